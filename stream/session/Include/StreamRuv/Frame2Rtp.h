#pragma once
// Cuts one elementary-stream frame at a time into RTP packets: the stream's
// packetiser describes each payload with pointers into the frame, and the
// packets are written one by one (RTP header, optional header extension,
// payload). The frame must stay unchanged until its last packet was written.

#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/RtpPayload.h"

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

struct TRtpSendParam {
    int32_t enc_type = 0;
    uint8_t pt = 0;
    uint8_t reserved = 0;
    uint16_t seq;
    uint32_t timestamp;
    uint32_t ssrc;
    uint32_t clock = 90000;
    int32_t ext_flags = 0;
    int32_t ext_owned = 0;
    unsigned char* ext_data = nullptr;

    TRtpSendParam();
};

// Unpredictable values from the cryptographic generator, for SSRCs and the
// bases of sequence numbers and timestamps.
unsigned short random_s16();
uint32_t random_u32();

class CFrame2Rtp {
public:
    CFrame2Rtp();
    virtual ~CFrame2Rtp();
    CFrame2Rtp(const CFrame2Rtp&) = delete;
    CFrame2Rtp& operator=(const CFrame2Rtp&) = delete;

    virtual int PutFrame(unsigned char* frame, int len, int enc_type, unsigned long long pts, int frame_kind);
    virtual int GetPackCount() const { return m_pack_count; }
    virtual int GetPackLen() const;
    virtual int GetPack(unsigned char* dst);
    virtual int NextPack();
    virtual int GetTotalLen() const;

    int SetRtpParams(unsigned ssrc, unsigned char pt, unsigned short seq, unsigned ts_base, unsigned clock);
    int GetRtpParams(unsigned& ssrc, unsigned char& pt, unsigned short& seq, unsigned& ts, unsigned& clock) const;
    int SetRtpParamsEx(int flags, const void* ext);

private:
    bool pending() const { return m_cur != nullptr && m_pack_index >= 0 && m_pack_index < m_pack_count; }

    int m_enc_type = 0;
    unsigned m_ssrc = 0;
    unsigned char m_pt = 0;
    unsigned short m_seq = 0;
    unsigned m_ts_base = 0;
    unsigned m_clock = 90000;
    unsigned m_ticks_per_ms = 90;
    unsigned long long m_pts_offset = 0;
    unsigned long long m_first_pts = 0;
    bool m_have_first_pts = false;
    RtpPackNode m_list;
    RtpPackNode* m_cur = nullptr;
    int m_pack_count = 0;
    int m_pack_index = 0;
    int m_ext_flags = 0;
    unsigned char m_ext_area[16] = {0};
    unsigned char m_assist_head[8] = {0};
    uint8_t m_err_count = 0;
    CMediaFrame m_l16_frame;
    int m_frame_kind = 0;
};

} // namespace StreamRuv
} // namespace Velkor
