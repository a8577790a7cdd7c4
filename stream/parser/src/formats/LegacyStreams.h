#pragma once
// The maker's stream formats from before QXAV, all framed by MPEG-style
// 32-bit ids: QXPT (MPEG-4 frames behind "QXPT"), NEW (key and predicted
// frames behind 00 00 01 FA..FD, in three header layouts) and HB (fixed
// 1,040-byte blocks carrying a raw MPEG-4 stream cut at any point). Each
// also carries audio frames behind 00 00 01 F0.

#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/FrameHelper.h"
#include "../es/MPEG4ESParser.h"
#include "../es/RawStreams.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

enum : uint32_t {
    kOldAudioId = 0x000001F0,
    kOldDataId = 0x000001F1,
    kOldBlockId = 0x000001F2,
    kOldQXPTId = 0x51585054, // "QXPT"
    kOldEndId = 0xFFFFFFFF,
};

// Reads an audio frame header (8 bytes, or 16 with the long layout) at
// start. False when the header or its body is not in the window.
bool BuildOldAudioFrame(CLogicData* window, int start, int headerLength, SP_FRAME_INFO& frame);

class CQXPTStream : public CStreamParseBase, public CFrameHelper {
public:
    int GetType() override { return 3; }

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    void ReadKeyFrame(SP_FRAME_INFO& frame);

    uint32_t m_id = 0;
    // The kind whose count numbers the frame built last (0: none). A frame
    // is numbered when it is delivered: one whose end is searched for is
    // built again at each push until its end has come.
    int m_numberAs = 0;
    CMPEG4ESParser m_es;
};

class CNewStream : public CStreamParseBase, public CFrameHelper {
public:
    // variant: 4, 192 or 193, the layout of the video headers.
    explicit CNewStream(int variant) : m_variant(variant) {}
    int GetType() override { return 4; }

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    bool BuildData(CLogicData* data, int start, SP_FRAME_INFO& frame);
    bool BuildKeyFrame(CLogicData* data, int start, bool extended, SP_FRAME_INFO& frame);
    bool BuildPredictedFrame(CLogicData* data, int start, bool extended, SP_FRAME_INFO& frame);

    int m_variant;
    uint32_t m_id = 0;
    uint32_t m_dataSeq = 0;
};

class CHBStream : public CStreamParseBase, public IFrameCallBack {
public:
    int GetType() override { return 5; }
    int Init() override;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    void ClearInsideMemory();

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override;
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    void DoInit() override { m_copies.Clear(); }

private:
    enum { kDrop = 0, kWaitKey = 1, kDeliver = 2 };
    void OnInnerFrame(SP_FRAME_INFO& frame);
    void ResetInner();

    uint32_t m_lastSeq = 0;
    int m_state = kDeliver;
    SP_FRAME_INFO m_lastBlock{};
    uint32_t m_audioSeq = 0;
    CLogicData m_inner;
    CRawMPEG4Stream m_innerParser;
    CLinkedBuffer m_copies;
};

} // namespace StreamParser
} // namespace Velkor
