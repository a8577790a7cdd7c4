/*
 * Cuts an encoded frame into RTP packets and hands them out one at a time. SetRtpParams comes
 * first, since it sets the clock rate and numbering. PutFrame lets the cutter for the encoding
 * fill m_list; GetPack then writes header, optional extension and payload, and NextPack steps
 * along the list until it returns -1. Sequence numbers run on across frames, while the packets of
 * one frame share a timestamp.
 */
#include "StreamRuv/Frame2Rtp.h"

#include "StreamRuv/PrintLog.h"

#include <openssl/rand.h>

#include <cstring>
#include <random>

namespace Velkor {
namespace StreamRuv {

uint32_t random_u32()
{
    // Peers tell streams apart by SSRC and an off-path attacker must not guess
    // sequence or timestamp bases, so none of them may follow the clock.
    unsigned char bytes[4];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
        std::random_device device;
        return device();
    }
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

unsigned short random_s16() { return static_cast<unsigned short>(random_u32() & 0xFFFF); }

TRtpSendParam::TRtpSendParam() : seq(random_s16()), timestamp(random_u32()), ssrc(random_u32()) {}

// m_list is the first node, held inside the object; zeroing it gives delete_list an empty chain
// even if no frame was ever put.
CFrame2Rtp::CFrame2Rtp() { std::memset(&m_list, 0, sizeof(m_list)); }

CFrame2Rtp::~CFrame2Rtp() { delete_list(&m_list); }

int CFrame2Rtp::SetRtpParams(unsigned ssrc, unsigned char pt, unsigned short seq, unsigned ts_base, unsigned clock)
{
    m_ssrc = ssrc;
    m_pt = pt;
    m_seq = seq;
    m_ts_base = ts_base;
    m_clock = clock;
    // 90000 Hz gives 90 ticks per millisecond, 8000 Hz gives 8. Clearing the first pts below makes
    // the next frame start again at ts_base.
    m_ticks_per_ms = clock / 1000;
    m_first_pts = 0;
    m_have_first_pts = false;
    m_pts_offset = 0;
    return 0;
}

// seq is the number the next packet will carry, while ts belongs to the frame last put.
int CFrame2Rtp::GetRtpParams(unsigned& ssrc, unsigned char& pt, unsigned short& seq, unsigned& ts,
                             unsigned& clock) const
{
    ssrc = m_ssrc;
    pt = m_pt;
    seq = m_seq;
    ts = unsigned(m_ticks_per_ms * m_pts_offset + m_ts_base);
    clock = m_clock;
    return 0;
}

int CFrame2Rtp::SetRtpParamsEx(int flags, const void* ext)
{
    // Flags accumulate and this call cannot clear them. With bit 0 set, a non-null ext has to
    // point to at least sizeof(m_ext_area) bytes.
    m_ext_flags |= flags;
    if ((m_ext_flags & 1) && ext != nullptr)
        std::memcpy(m_ext_area, ext, sizeof(m_ext_area));
    return 0;
}

int CFrame2Rtp::PutFrame(unsigned char* frame, int len, int enc_type, unsigned long long pts, int frame_kind)
{
    int r = -1;
    switch (enc_type) {
    case encH264:
    case encH264Svc:
        r = velkor_stmp_RtpCutH264(&m_list, frame, len, frame_kind, enc_type == encH264Svc);
        break;
    case encMpeg4:
        r = velkor_stmp_RtpCutMpeg4(&m_list, frame, len, 1440);
        break;
    case encJpeg:
        r = velkor_stmp_RtpCutJpeg(&m_list, frame, len);
        break;
    case encMp2t:
        r = velkor_stmp_RtpCutFrame(&m_list, frame, len, 1316);
        break;
    case encAssist:
        m_assist_head[0] = uint8_t(frame_kind);
        r = velkor_stmp_RtpCutAssistFrame(&m_list, frame, len, m_assist_head);
        break;
    case encAssistM:
    case encQxVideo:
    case encAudioOther:
    case encQxAudio:
        r = velkor_stmp_RtpCutFrame(&m_list, frame, len, 1440);
        break;
    case encH265:
        r = velkor_stmp_RtpCutH265(&m_list, frame, len);
        break;
    case encMpegAudio:
        r = velkor_stmp_RtpCutMpeg1or2Audio(&m_list, frame, len);
        break;
    case encAac:
        r = velkor_stmp_RtpCutAac(&m_list, frame, len);
        break;
    case encL16:
        if (len < 1 || frame == nullptr) {
            SRLOG(SRLOG_ERR, "len = %d is invalid\n", len);
            break;
        }
        // The cutter gets a copy owned by this object, so the caller's samples are not altered and
        // the copy outlives this call.
        m_l16_frame = CMediaFrame(unsigned(len), CMediaFrame::memPacket);
        if (!m_l16_frame.valid() || m_l16_frame.putBuffer(frame, unsigned(len)) != unsigned(len)) {
            SRLOG(SRLOG_ERR, "not enough mem, len = %d\n", len);
            break;
        }
        r = velkor_stmp_RtpCutL16(&m_list, m_l16_frame.getBuffer(), len, frame_kind);
        break;
    default:
        ++m_err_count;
        if (m_err_count <= 1)
            SRLOG(SRLOG_ERR, "not support encType(%d), num = %d\n", enc_type, m_err_count);
        break;
    }
    if (r < 1) {
        // A failed cut also drops the packets of the previous frame, so nothing stale can be read.
        m_cur = nullptr;
        m_pack_count = 0;
        if (m_err_count == 0)
            SRLOG(SRLOG_ERR, "CFrame2Rtp::PutFrame error for encType = %d, ret = %d\n", enc_type, r);
        return -1;
    }
    m_enc_type = enc_type;
    m_frame_kind = frame_kind;
    m_pack_count = r;
    m_cur = &m_list;
    m_pack_index = 0;
    // A first frame stamped 0 still fixes the origin: the next frame must not
    // take over its timestamp.
    if (!m_have_first_pts) {
        m_first_pts = pts;
        m_have_first_pts = true;
    }
    // With 90 ticks per millisecond, base 5000 and first pts 100, a frame at pts 140 has offset 40
    // and is sent with timestamp 8600.
    m_pts_offset = pts - m_first_pts;
    return 0;
}

int CFrame2Rtp::GetPackLen() const { return pending() ? buflen(m_cur) + 12 : 0; }

int CFrame2Rtp::GetTotalLen() const
{
    if (!pending())
        return 0;
    int total = 0;
    const RtpPackNode* node = &m_list;
    for (int i = 0; i < m_pack_count && node != nullptr; ++i, node = node->next)
        total += buflen(node) + 12;
    return total;
}

int CFrame2Rtp::GetPack(unsigned char* dst)
{
    if (!pending() || dst == nullptr)
        return 0;
    const bool last = m_pack_index >= m_pack_count - 1;
    const uint32_t ts = uint32_t(m_ticks_per_ms * m_pts_offset + m_ts_base);
    dst[0] = 0x80;
    dst[1] = uint8_t((last ? 0x80 : 0) | (m_pt & 0x7F));
    dst[2] = uint8_t(m_seq >> 8);
    dst[3] = uint8_t(m_seq);
    // Each GetPack call uses up a sequence number, so call it once per packet; a second call would
    // give the same payload under a new number.
    ++m_seq;
    for (int i = 0; i < 4; ++i) {
        dst[4 + i] = uint8_t(ts >> (24 - 8 * i));
        dst[8 + i] = uint8_t(m_ssrc >> (24 - 8 * i));
    }
    int at = 12;
    const bool kindMarked = m_frame_kind == 1 || m_frame_kind == 2;
    // An extension is written when the caller supplied one or the frame kind is 1 or 2. Its length
    // field of 3 counts the 32-bit words after its 4-byte head, so it takes 16 bytes and the
    // payload starts at 28.
    if ((m_ext_flags & 1) || kindMarked) {
        if (!(m_ext_flags & 1)) {
            m_ext_area[0] = 0xAB;
            m_ext_area[1] = 0xAC;
            m_ext_area[2] = 0;
            m_ext_area[3] = 3;
        }
        if (kindMarked) {
            m_ext_area[14] = 0;
            m_ext_area[15] = uint8_t(m_frame_kind);
        }
        std::memcpy(dst + 12, m_ext_area, 16);
        dst[0] |= 0x10;
        at = 28;
        if ((m_ext_flags & 1) && m_enc_type == encJpeg) {
            // For JPEG the word added here raises the length to 4 and moves the payload to 32;
            // only the packet is changed, not m_ext_area.
            dst[14] = 0;
            dst[15] = 4;
            const unsigned char soi[4] = {0xFF, 0xD8, 0x00, 0x02};
            std::memcpy(dst + 28, soi, 4);
            at = 32;
        }
    }
    int usedHead = 0;
    const int n = makebuf(m_cur, dst + at, &usedHead);
    if (usedHead)
        dst[0] |= 0x10;
    return at + n;
}

// Returns 0 while another packet is ready and -1 once the frame is used up.
int CFrame2Rtp::NextPack()
{
    if (!pending())
        return -1;
    ++m_pack_index;
    if (m_pack_index >= m_pack_count || m_cur->next == nullptr) {
        m_cur = nullptr;
        return -1;
    }
    m_cur = m_cur->next;
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
