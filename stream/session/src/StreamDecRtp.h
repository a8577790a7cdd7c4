#pragma once
// RTP packets (plain, or runs with the 4-byte interleave header) to raw
// frames, QXAV frames or the packets of whole frames, through the RTP
// reassembler. The packets of the frame being collected are held, not copied.

#include "DecodedFrame.h"
#include "StreamRuv/FrameStatis.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/Rtp2Frame.h"
#include "StreamRuv/StreamParser.h"

#include <memory>
#include <vector>

namespace Velkor {
namespace StreamRuv {

class CStreamDecRtp;

class CStreamDecRtpNotify : public IRtpNotify {
public:
    explicit CStreamDecRtpNotify(CStreamDecRtp& owner) : m_owner(owner) {}
    void ssrc_changes(unsigned, unsigned) override {}
    void seq_disorder(unsigned short last_seq, unsigned short seq) override;
    void pt_another(unsigned char, unsigned char) override {}

private:
    CStreamDecRtp& m_owner;
};

class CStreamDecRtp : public CStreamParser {
public:
    enum { kMaxPackets = 1024 };

    CStreamDecRtp(int src, int dst);
    ~CStreamDecRtp() override;

    int Input(CMediaFrame& packet) override;
    CMediaFrame Output() override;
    void Clean() override;
    int SetParam(TFrameConfig& config) override;
    int GetStatis(TStreamStatis& statis) override;
    void PrintInfo() override {}

private:
    friend class CStreamDecRtpNotify;

    int putRun(unsigned char* buf, int len);
    DecodedInfo frameInfo(const unsigned char* frame, int len);
    CMediaFrame rawOrQxav();
    CMediaFrame wrapQxav(int len, const DecodedInfo& info);
    void finishFrame();

    std::vector<CMediaFrame> m_packets;
    std::unique_ptr<CRtp2Frame> m_rtp;
    int m_count = 0;
    int m_status = 0;
    int m_out_index = 0;
    CStreamDecRtpNotify m_notify;
    unsigned m_out_seq = 0;
    TFrameConfig m_config;
    CQXFrame m_qx;
    CFrameStatis m_statis;
    DecodedInfo m_out_info;
    unsigned long long m_last_pts_ms = 0;
    uint16_t m_last_ms = 0;
};

} // namespace StreamRuv
} // namespace Velkor
