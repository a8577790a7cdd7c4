#pragma once
// The three transformats: QXAV frames to RTP, TS in RTP or TS (also in the
// interleaved form of the frame stream), and RTP to QXAV frames.

#include "StreamRuv/Transformat.h"

namespace Velkor {
namespace StreamRuv {

class CTransformatQX : public CTransformat {
public:
    explicit CTransformatQX(int dst);
    ~CTransformatQX() override;

    int setParameter(const TransformatParameter& param) override;
    int getPacket(int track, CMediaFrame& out) override;
    int getTrackInfo(int track, TrackInfo& info) override;
    int setTrackInfo(int track) override;

protected:
    // The interleaved form logs its own name.
    CTransformatQX(int dst, bool quiet);

private:
    bool sendsRtp() const
    {
        return m_dst_packet_type == PacketType_RTP || m_dst_packet_type == PacketType_TsOverRtp ||
               m_dst_packet_type == PacketType_RtpQX;
    }
    TSendHeadParam headParam(int track) const;

    TRtpSendParam m_rtp_param[kTracks];
    bool m_init = false;
};

class CTransformatQXInterleave : public CTransformatQX {
public:
    explicit CTransformatQXInterleave(int dst);
    ~CTransformatQXInterleave() override;

    int putPacket(int track, CMediaFrame& frame) override;
};

class CTransformatRtpRaw : public CTransformat {
public:
    CTransformatRtpRaw(int dst, int src);
    ~CTransformatRtpRaw() override;

    int setParameter(const TransformatParameter& param) override;
    int getTrackInfo(int track, TrackInfo& info) override;

private:
    bool m_configured = false;
};

} // namespace StreamRuv
} // namespace Velkor
