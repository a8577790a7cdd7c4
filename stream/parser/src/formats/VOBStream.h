#pragma once
// Stream parser of DVD-video style program streams in packs of 2048 bytes:
// MPEG audio packets are delivered one by one, MPEG-2 video packets are fed
// to a raw MPEG-2 parser whose pictures are delivered with the video PTS.

#include "../LogicData.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/RawStreams.h"

namespace Velkor {
namespace StreamParser {

class CVOBStream : public CStreamParseBase, public IFrameCallBack {
public:
    CVOBStream();
    int GetType() override { return 28; }
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int ClearInsideMemory();

    static const int kPackSize = 2048;

protected:
    bool CheckFrameID(int window) override;
    bool IsBorderID(int window) override { return static_cast<uint32_t>(window) == 0x000001BA; }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    void DoInit() override { m_delivered.Clear(); }

private:
    int ParseVob(SP_FRAME_INFO& frame);
    void OnVOBFrame(SP_FRAME_INFO* frame);
    void OnRawFrame(SP_FRAME_INFO* frame);

    int m_audioCounter = 1;
    int m_lastVideoPts = 0;
    int m_pendingOffset = 0;
    CLinkedBuffer m_delivered;
    CLogicData m_videoWindow;
    CRawMPEG2Stream m_mpeg2;
};

} // namespace StreamParser
} // namespace Velkor
