#pragma once
// QXAV frames to RTP, TS, PS or TS-over-RTP packets through the writers.
// An encoder holds one input frame's packets at a time.

#include "StreamRuv/FrameStatis.h"
#include "StreamRuv/StreamParser.h"

#include <memory>

namespace Velkor {
namespace StreamRuv {

class CFrame2Ts;

class CStreamEnc : public CStreamParser {
public:
    static CStreamParser* New(int src, int dst);

    CStreamEnc(int src, int dst);
    ~CStreamEnc() override;

    int Input(CMediaFrame& frame) override;
    CMediaFrame Output() override;
    int SetParam(TSendHeadParam& param) override;
    int SetParam(TRtpSendParam& param) override;
    int GetParam(TRtpSendParam& param) override;
    int SetParam(TTsSendParam& param) override;
    int SetParam(TPsSendParam& param) override;
    int GetStatis(TStreamStatis& statis) override;
    void PrintInfo() override {}

private:
    bool carriesRtp() const { return dst_type == StreamType_RTP || dst_type == StreamType_Ts_Over_Rtp; }
    // Room one packet may take in the output beyond GetPackLen: the interleave
    // header and an RTP header extension.
    static const int kPackOverhead = 4 + 20;
    int writePacket(unsigned char* dst);

    CMediaFrame m_frame;
    TSendHeadParam m_head;
    TRtpSendParam m_rtp_param;
    TTsSendParam m_ts_param;
    TPsSendParam m_ps_param;
    std::unique_ptr<CFrame2Rtp> m_writer;
    std::unique_ptr<CFrame2Ts> m_inner_ts;
    CFrameStatis m_statis;
    int m_frame_type = 0;
};

} // namespace StreamRuv
} // namespace Velkor
