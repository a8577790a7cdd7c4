#pragma once
// Stream parser of AVI files pushed as bytes: reads the header list once,
// then delivers every "##dc", "##db" and "##wb" chunk as a frame, stepping
// over JUNK and index chunks, with time stamps counted from the stream
// rates. CCalculateTime gives the play time of a chunk of audio.

#include "../FileParseBase.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/ESParser.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CCalculateTime {
public:
    static double GetAudioDuration(const SP_FRAME_INFO* frame);
    static int GetAACFrameNum(const unsigned char* data, uint32_t length);
    static int GetMP2FrameNum(const unsigned char* data, uint32_t length, int samplesPerSecond);
    static int CalMPEGSampleBit(int versionBits, int layerBits);
    static int GetMPEGBitRateByIndex(int version, int layer, int index);
};

class CAVIStream : public CStreamParseBase {
public:
    int GetType() override { return 14; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;

    bool PreParse(CLogicData* window);
    void ParseInfoLists(const unsigned char* data, uint32_t length);
    int SkipIXID(CLogicData* window, int position);
    bool GetEsParser(const unsigned char* data, uint32_t length);
    int GetVideoEncodeType(uint32_t code);
    static int GetAudioEncodeType(int tag);

protected:
    bool CheckFrameID(int window) override;
    bool IsBorderID(int window) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void DoInit() override { m_adtsFrames.Clear(); }

private:
    // What a chunk whose extent is settled says: its coding, stamp and
    // number (the chunk as its size field gives it), or the period an
    // empty video chunk stands for.
    void Describe(CLogicData* data, int start, SP_FRAME_INFO& frame);
    void BuildAudio(SP_FRAME_INFO& frame);
    void BuildVideo(SP_FRAME_INFO& frame);
    void ApplyPicOrder(SP_FRAME_INFO& frame);
    double VideoStep() const;
    void ReadHeaderList(const unsigned char* list, uint32_t length);

    unsigned char m_videoStrh[56] = {};
    unsigned char m_videoStrf[40] = {};
    unsigned char m_audioStrh[56] = {};
    bool m_hasAudio = false;
    unsigned char m_audioFormat[16] = {};
    uint16_t m_cbSize = 0;
    unsigned char m_mainHeader[56] = {};
    int m_videoEncodeType = 0;
    int m_audioEncodeType = 0;
    int m_frameType = 0;
    int m_frameSubType = -1;
    int m_frameRate = 0;
    bool m_headerRead = false;
    bool m_searchDone = false;
    bool m_end = false;
    int m_videoSeq = 1;
    int m_audioSeq = 1;
    int m_openDml = 0;
    double m_videoClock = 0;
    double m_audioClock = 0;
    bool m_orderBaseSet = false;
    double m_orderBaseClock = 0;
    int m_orderBasePoc = 0;
    double m_lastPictureClock = -1;
    double m_picturePeriod = 0;
    SP_FRAME_INFO m_lastIFrame{};
    std::unique_ptr<CESParser> m_parser;
    CLinkedBuffer m_adtsFrames;
    std::vector<unsigned char> m_codecData;
    int m_walkFrom = 0;       // where the first data walk starts (behind the header list)
    int64_t m_skipPending = 0; // bytes of a stepped-over chunk not yet pushed
};

// File reader over the AVI stream parser; AAC frames read back carry their
// ADTS header with their own length (in a copy), other frames are the
// file's chunks as they are.
class CAVIFile : public CFileParseBase {
public:
    // Its frames are read back where the file's bytes lie: AAC frames are
    // rebuilt in a copy of their own, nothing is written into a frame.
    CAVIFile() : CFileParseBase(new CAVIStream()) { LetFramesLieInTheReadWindow(); }
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    unsigned char m_adts[7] = {};
    bool m_haveAdts = false;
    CLinkedBuffer m_copies;
};

} // namespace StreamParser
} // namespace Velkor
