#pragma once
// Other makers' streams that cut frames into packets: H3c and Kaer packets
// are joined into whole frames, Liyuan frames carry MPEG-4, H.264 pieces or
// the "N264" layout that is repacked into plain H.264.

#include "../DynamicBuffer.h"
#include "../FileParseBase.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/ESParser.h"
#include "../es/FrameHelper.h"

#include <cstdint>
#include <memory>

namespace Velkor {
namespace StreamParser {

class CH3cStream : public CStreamParseBase {
public:
    int GetType() override { return 135; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int BuildVideoFrame(SP_FRAME_INFO* frame);
    int BuildAudioFrame(SP_FRAME_INFO* frame);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x57130000; }
    bool IsBorderID(int value) override { return static_cast<uint32_t>(value) == 0x58130000; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    std::unique_ptr<CESParser> m_es;
    CDynamicBuffer m_frame;
    CLinkedBuffer m_copies;
    bool m_lastPacket = false;
    uint32_t m_videoSeq = 1;
    uint32_t m_audioSeq = 1;
};

struct KAER_FRAME_HEAD {
    unsigned char bytes[16];
};

class CKaerStream : public CStreamParseBase, public CFrameHelper {
public:
    CKaerStream();
    int GetType() override { return 148; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    bool ParsePacket(CLogicData* window, int start, KAER_FRAME_HEAD& current, KAER_FRAME_HEAD& previous);
    bool BuildVideoFrame(const unsigned char* packet, int length);
    bool BuildAuidoFrame(const unsigned char* packet, int length);
    static bool IsNewFrame(const KAER_FRAME_HEAD* a, const KAER_FRAME_HEAD* b);
    static bool IsPacket(const KAER_FRAME_HEAD* head);
    // The payload of one packet (its header included in length): where it
    // starts and how long it is; false for a packet too short to hold one.
    static bool Payload(const unsigned char* packet, int length, bool audio, int& offset, int& size);

protected:
    bool CheckFrameID(int) override { return false; }
    bool IsBorderID(int) override { return false; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;

private:
    void CallBackVideoFrame(SP_FRAME_INFO& frame);
    void CallBackAudioFrame(SP_FRAME_INFO& frame);
    bool Join(SP_FRAME_INFO& frame);
    int Finish(CLogicData* window);

    bool m_started = false;
    int m_frameStart = 0;
    KAER_FRAME_HEAD m_current{};
    KAER_FRAME_HEAD m_previous{};
    KAER_FRAME_HEAD m_firstCurrent{};
    KAER_FRAME_HEAD m_firstPrevious{};
    bool m_haveFirstPrevious = false;
    int m_rateFrames = 0;
    int m_rateSum = 0;
    int m_rate = 0;
    CDynamicBuffer m_payload;
    CDynamicBuffer m_raw;
    CLinkedBuffer m_copies;
    std::unique_ptr<CESParser> m_es;
};

class CLiyuanStream : public CStreamParseBase, public CFrameHelper {
public:
    int GetType() override { return 147; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    // Repacks an "N264" body into plain H.264 units appended to out; -1 for
    // null data or buffer.
    static int ParseN264(const unsigned char* data, int length, CDynamicBuffer* out);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x4E574A4B; } // "NWJK"
    bool IsBorderID(int value) override { return static_cast<uint32_t>(value) == 0x6E776A6B; }   // "nwjk"
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    CESParser* Parser(int encodeType);

    std::unique_ptr<CESParser> m_es;
    CDynamicBuffer m_repack;
    CDynamicBuffer m_pieces;
    CLinkedBuffer m_copies;
};

// Kaer recordings read back with the packets' payloads behind the frame.
class CKaerFile : public CFileParseBase {
public:
    CKaerFile() : CFileParseBase(new CKaerStream()) {}
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    CLinkedBuffer m_blocks;
};

} // namespace StreamParser
} // namespace Velkor
