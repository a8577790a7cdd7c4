#pragma once
// The maker's program-stream flavour: one frame per pack, with the video
// and audio parameters and a wall-clock date taken from private areas of
// the stream map.

#include "CutFrames.h"
#include "DynamicBuffer.h"
#include "FileParseBase.h"
#include "SPBuffers.h"
#include "StreamParseBase.h"
#include "es/FrameHelper.h"

#include <vector>

namespace Velkor {
namespace StreamParser {

class CQXPSStream : public CStreamParseBase, public CFrameHelper {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;
    int GetType() override { return 31; }
    // Fills the record from one pack; -1 (as unsigned) for an empty pack.
    unsigned int ParsePacket(const unsigned char* pack, int length, SP_FRAME_INFO& frame);

    // Adds ms milliseconds to a clock, carrying into the calendar.
    static void AdvanceClock(SP_TIME& clock, uint32_t ms);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x1BA; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override { return true; }
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    struct Entry {
        int encodeType = 0;
        int width = 0;
        int height = 0;
        int rateNumerator = 0;
        int rateDenominator = 0;
        int samplesPerSec = 0;
        int bitsPerSample = 0;
        int channels = 0;
    };
    void DecodeMap(const unsigned char* map, int length);
    void TakePES(const unsigned char* pes, int length, bool audio);

    Entry m_video;
    Entry m_audio;
    SP_TIME m_videoClock{0, 0, 0, 0, 0, 0, 0};
    SP_TIME m_audioClock{0, 0, 0, 0, 0, 0, 0};
    uint32_t m_videoStamp = 0;
    uint32_t m_audioStamp = 0;
    uint32_t m_prevVideoStamp = 0;
    uint32_t m_prevAudioStamp = 0;
    bool m_mapSeen = false;
    CDynamicBuffer m_payload;
    CLinkedBuffer m_copies;
    CCutFrames m_cutter;
};

class CQXPSFile : public CFileParseBase {
public:
    CQXPSFile();
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    // Appends the payloads of the frame's PES packets of one kind.
    static void GetStreamData(int kind, const unsigned char* data, int length, std::vector<unsigned char>& out);

private:
    std::vector<unsigned char> m_extracted;
};

} // namespace StreamParser
} // namespace Velkor
