#include "StreamRuv/Rtp2Frame.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/Ts2Frame.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

uint16_t be16(const unsigned char* p) { return uint16_t(p[0] << 8 | p[1]); }
uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

} // namespace

CRtp2Frame::CRtp2Frame() : m_cur(&m_list)
{
    std::memset(&m_list, 0, sizeof(m_list));
    std::memset(&m_frame_param, 0, sizeof(m_frame_param));
}

CRtp2Frame::~CRtp2Frame()
{
    delete_list(&m_list);
    delete m_ts;
}

int CRtp2Frame::SetRtpParams(int enc_type, unsigned char pt, int sample_rate, int channels, unsigned clock)
{
    m_enc_type = enc_type;
    m_pt = pt;
    m_channels = unsigned(channels);
    if (sample_rate > 0)
        m_sample_rate = unsigned(sample_rate);
    if (clock != 0)
        m_clock = clock;
    if (enc_type == encMp2t && m_ts == nullptr)
        m_ts = new CTs2Frame;
    return 0;
}

int CRtp2Frame::SetH264SpsPps(const unsigned char* sps, int sps_len, const unsigned char* pps, int pps_len)
{
    if (sps == nullptr || pps == nullptr || sps_len < 1 || pps_len < 1 || sps_len + pps_len + 8 > 1023)
        return -1;
    unsigned char* d = m_frame_param.param;
    std::memcpy(d, h264_cut_mark, 4);
    std::memcpy(d + 4, sps, size_t(sps_len));
    std::memcpy(d + 4 + sps_len, h264_cut_mark, 4);
    std::memcpy(d + 8 + sps_len, pps, size_t(pps_len));
    m_frame_param.param_len = sps_len + pps_len + 8;
    return 0;
}

int CRtp2Frame::SetMpeg4Vos(const unsigned char* vos, int len)
{
    if (vos == nullptr || len <= 0 || len >= 1024)
        return -1;
    std::memcpy(m_frame_param.param, vos, size_t(len));
    m_frame_param.param_len = len;
    return 0;
}

void CRtp2Frame::Clean()
{
    m_count = 0;
    m_cur = &m_list;
    if (m_ts != nullptr)
        m_ts->Clean();
}

void CRtp2Frame::discardPartial()
{
    m_count = 0;
    m_cur = &m_list;
    if (m_ts != nullptr)
        m_ts->Clean();
}

void CRtp2Frame::countLoss(uint16_t seq)
{
    if (m_notify != nullptr)
        m_notify->seq_disorder(m_last_seq, seq);
    m_lost = true;
    m_lost_period += uint16_t(seq - m_last_seq);
    m_lost_total += m_lost_period;
}

void CRtp2Frame::logMakeError(const char* text, int ret)
{
    if (m_err_count == 0)
        SRLOG(SRLOG_ERR, text, ret);
}

bool CRtp2Frame::append(const unsigned char* buf, int len)
{
    RtpPackNode* node = m_cur;
    wash_node(node);
    node->ext_count = 0;
    int header = 12 + 4 * (buf[0] & 0x0F);
    if (header >= len)
        return false;
    const unsigned char* ext = nullptr;
    int extLen = 0;
    if (buf[0] & 0x10) {
        if (header + 4 > len)
            return false;
        ext = buf + header;
        extLen = 4 + 4 * be16(buf + header + 2);
        header += extLen;
        if (header >= len)
            return false;
    }
    int payload = len - header;
    if (buf[0] & 0x20)
        payload -= buf[len - 1];
    if (payload <= 0)
        return false;
    if (ext != nullptr) {
        if (m_enc_type == encJpeg) {
            if (extLen <= int(sizeof(node->head))) {
                std::memcpy(node->head, ext, size_t(extLen));
                node->head_len = extLen;
            } else {
                SRLOG(SRLOG_ERR, "stream code error for ext_len(%d)\n", extLen);
            }
        }
        if (be16(ext) == 0xABAC && extLen >= 8 && be32(ext + 4) != 0)
            m_frame_utc = be32(ext + 4);
    }
    node->data = buf + header;
    node->data_len = payload;
    RtpPackNode* next = next_node(node);
    if (next == nullptr)
        return false;
    ++m_count;
    m_cur = next;
    return true;
}

// Gives the payload's transport packets from `from` on to the TS reader.
// Returns the number of packets, the index of a packet that starts the next
// frame while the previous one is complete (not taken), or -1.
int CRtp2Frame::putTransportPackets(const unsigned char* payload, int len, bool endOfFrame, int from)
{
    const int packets = len / 188;
    for (int k = from; k < packets; ++k) {
        const int r = m_ts->PutPacket(payload + 188 * k, 188, endOfFrame && k == packets - 1);
        if (r < 0) {
            m_ts->Clean();
            return -1;
        }
        if (r == 2)
            return k;
        if (r == 1)
            return packets;
    }
    return packets;
}

int CRtp2Frame::transportResult(int fed, int payloadLen, uint16_t seq, bool marker)
{
    if (fed < 0) {
        logMakeError("make frame err for ret(%d)\n", fed);
        return putError;
    }
    if (fed < payloadLen / 188) {
        m_ts_resume = fed;
        m_ts_resume_seq = seq;
        return putFrameBefore;
    }
    return marker && m_ts->GetFrameLen() > 0 ? putFrame : putTaken;
}

int CRtp2Frame::makeFrame()
{
    switch (m_enc_type) {
    case encH264:
    case encH264Svc:
        return velkor_stmp_RtpMakeH264(&m_list, m_count, &m_frame_param, m_enc_type == encH264Svc);
    case encMpeg4:
        return velkor_stmp_RtpMakeMpeg4(&m_list, m_count, &m_frame_param);
    case encJpeg:
        return velkor_stmp_RtpMakeJpeg(&m_list, m_count, &m_frame_param);
    case encMp2t:
        return m_ts != nullptr && m_ts->GetFrameLen() > 0 ? 1 : 0;
    case encAssist:
        return velkor_stmp_RtpMakeAssistFrame(&m_list, m_count, &m_assist_sub_type);
    case encAssistM: {
        const int r = velkor_stmp_RtpMakeFrame(&m_list, m_count);
        m_assist_sub_type = 13;
        return r;
    }
    case encH265:
        return velkor_stmp_RtpMakeH265(&m_list, m_count, &m_frame_param);
    case encMpegAudio: {
        MpegAudioInfo info = {m_audio_layer, m_audio_freq, m_audio_tone};
        const int r = velkor_stmp_RtpMakeMpeg1or2Audio(&m_list, m_count, &info);
        m_audio_layer = info.layer;
        m_audio_freq = info.rate_index;
        m_audio_tone = info.tone;
        return r;
    }
    case encAac:
        return velkor_stmp_RtpMakeAacFrame(&m_list, m_count, int(m_sample_rate), int(m_channels));
    case encQxVideo:
    case encAudioOther:
    case encQxAudio:
    case encL16:
        return velkor_stmp_RtpMakeFrame(&m_list, m_count);
    default:
        ++m_err_count;
        if (m_err_count <= 1)
            SRLOG(SRLOG_ERR, "CRtp2Frame enc_type[%d] not right, num = %d!\n", m_enc_type, m_err_count);
        return -1;
    }
}

int CRtp2Frame::PutPacket(unsigned char* buf, int len)
{
    if (buf == nullptr) {
        SRLOG(SRLOG_ERR, "CRtp2Frame::PutPacket buf is null \n");
        return -1;
    }
    if (len > 4 && buf[0] == '$') {
        buf += 4;
        len -= 4;
    }
    if (len <= 12) {
        SRLOG(SRLOG_ERR, "CRtp2Frame::PutPacket input invalid. len[%d]\n", len);
        return -1;
    }
    const unsigned char pt = buf[1] & 0x7F;
    const uint16_t seq = be16(buf + 2);
    if (m_ts_resume >= 0) {
        const int from = m_ts_resume;
        m_ts_resume = -1;
        if (seq == m_ts_resume_seq && append(buf, len)) {
            m_count = 0;
            m_cur = &m_list;
            const int r = putTransportPackets(m_list.data, m_list.data_len, (buf[1] & 0x80) != 0, from);
            return transportResult(r, m_list.data_len, seq, (buf[1] & 0x80) != 0);
        }
    }
    const uint32_t ts = be32(buf + 4);
    const uint32_t ssrc = be32(buf + 8);
    const bool marker = (buf[1] & 0x80) != 0;

    if (pt != m_pt) {
        if (m_pt_shares_seq && m_last_seq != 0) {
            if (uint16_t(seq - m_last_seq) != 1)
                m_lost = true;
            m_last_seq = seq;
        } else if (!m_pt_decided) {
            m_other_pt_seen = true;
            m_other_pt_seq = seq;
        }
        return 0;
    }
    if (ts != m_last_ts)
        m_lost = false;
    if (ssrc != m_last_ssrc) {
        SRLOG(SRLOG_INFO, ">>> RTP SSRC CHANGES from [%08x] to [%08x]\n", m_last_ssrc, ssrc);
        if (m_notify != nullptr)
            m_notify->ssrc_changes(m_last_ssrc, ssrc);
    } else if (seq != uint16_t(m_last_seq + 1)) {
        if (seq == m_last_seq && m_rtp_count != 0)
            return 0;
        if (ts == m_last_ts) {
            countLoss(seq);
        } else {
            if (m_count > 0 && m_notify != nullptr)
                m_notify->seq_disorder(m_last_seq, seq);
            discardPartial();
            const unsigned char* payload = buf + 12;
            bool cleanStart = false;
            if (m_enc_type == encH264 || m_enc_type == encH264Svc) {
                const int t = payload[0] & 0x0F;
                cleanStart = t == 1 || t == 5 || t == 7;
            } else if (m_enc_type == encQxVideo || m_enc_type == encQxAudio) {
                cleanStart = len >= 17 && std::memcmp(payload, "QXAV", 4) == 0;
            }
            if (!cleanStart)
                countLoss(seq);
        }
    }
    if (m_rtp_count == 0) {
        m_last_ts = ts;
        m_lost = false;
    }
    if (!m_pt_decided && m_other_pt_seen) {
        m_pt_decided = true;
        m_pt_shares_seq = seq == uint16_t(m_other_pt_seq + 1);
        m_other_pt_seen = false;
    }
    if (m_count > 0 && ts != m_last_ts) {
        const int r = makeFrame();
        if (r < 0) {
            logMakeError("make frame failed, ret = %d\n", r);
            return -1;
        }
        if (r != 2 && r != 3)
            return putFrameBefore;
    }
    const bool appended = append(buf, len);
    int tsResult = 0;
    const unsigned char* tsPayload = m_list.data;
    const int tsLen = m_list.data_len;
    if (m_enc_type == encMp2t) {
        // The reader copies what it keeps; the node is not needed any more.
        m_count = 0;
        m_cur = &m_list;
        if (m_lost)
            m_ts->Clean();
        else if (appended)
            tsResult = putTransportPackets(tsPayload, tsLen, marker, 0);
    }
    // RTP time steps back for pictures sent before those they follow in
    // presentation order (B pictures): the step is a signed serial
    // difference, and the stamp is taken from the whole run so that steps
    // back and forth do not gather rounding errors.
    m_ticks += int32_t(ts - m_last_ts);
    const int64_t rate = isAudio() ? m_sample_rate : m_clock;
    if (rate != 0) {
        const int64_t scaled = m_ticks * 1000;
        m_frame_pts = (unsigned long long)(scaled / rate - (scaled % rate < 0 ? 1 : 0));
    }
    if (m_lost)
        SRLOG(SRLOG_ERR,
              "lost pack happen!! seq:%u,m_last_seq:%u,m_rtp_count:%d,now_ts:%u,m_last_ts:%u,m_pt:%u,rtp_hd->pt:%u \n",
              seq, m_last_seq, int(m_rtp_count), ts, m_last_ts, m_pt, pt);
    m_last_ts = ts;
    m_last_ssrc = ssrc;
    m_last_seq = seq;
    ++m_rtp_count;
    if (m_enc_type == encMp2t)
        return transportResult(tsResult, tsLen, seq, marker);
    if (m_lost && drop_on_loss) {
        discardPartial();
        return putTaken;
    }
    if (!marker)
        return putTaken;
    const int r = makeFrame();
    if (r < 0) {
        logMakeError("make frame err for ret(%d)\n", r);
        return -1;
    }
    if (r == 1)
        return putFrame;
    return r == 2 || r == 3 ? putParamsOnly : putTaken;
}

int CRtp2Frame::GetFrameLen() const
{
    if (m_enc_type == encMp2t)
        return m_ts->GetFrameLen();
    int total = 0;
    const RtpPackNode* node = &m_list;
    for (int i = 0; i < m_count && node != nullptr; ++i, node = node->next)
        total += buflen(node);
    return total;
}

int CRtp2Frame::GetFrame(unsigned char* dst) const
{
    if (m_enc_type == encMp2t)
        return m_ts->GetFrame(dst);
    const int total = GetFrameLen();
    if (dst == nullptr || total == 0) {
        SRLOG(SRLOG_ERR, "data error, ret = %d, frame_len = %d\n", -1, total);
        return total;
    }
    unsigned char* p = dst;
    const RtpPackNode* node = &m_list;
    for (int i = 0; i < m_count && node != nullptr; ++i, node = node->next)
        p += makebuf(node, p, nullptr);
    if (m_enc_type == encL16) {
        if (total % 2 != 0) {
            SRLOG(SRLOG_ERR, "data error, ret = %d, frame_len = %d\n", -2, total);
            return total;
        }
        for (int i = 0; i + 1 < total; i += 2) {
            const unsigned char t = dst[i];
            dst[i] = dst[i + 1];
            dst[i + 1] = t;
        }
    }
    return total;
}

unsigned long long CRtp2Frame::GetFramePts() const
{
    if (m_enc_type == encMp2t)
        return m_ts->GetFramePts();
    return m_frame_pts;
}

int CRtp2Frame::GetFrameType() const
{
    if (m_enc_type == encAssist || m_enc_type == encAssistM)
        return 'W';
    if (isAudio())
        return 'A';
    if (m_enc_type == encMp2t)
        return m_ts->GetFrameType();
    switch (m_frame_param.frame_type) {
    case kindI: return 'I';
    case kindB: return 'B';
    case kindJpeg: return 'J';
    default: return 'P';
    }
}

int CRtp2Frame::GetVideoWidth() const
{
    return m_enc_type == encMp2t && m_ts ? m_ts->GetVideoWidth() : m_frame_param.width;
}

int CRtp2Frame::GetVideoHeight() const
{
    return m_enc_type == encMp2t && m_ts ? m_ts->GetVideoHeight() : m_frame_param.height;
}

int CRtp2Frame::GetCodec()
{
    if (m_enc_type == encMp2t && m_ts != nullptr) {
        m_frame_param.pic_flag = uint32_t(m_ts->GetCodecType());
        return m_ts->GetCodecType() == 0 ? 1 : 0;
    }
    return 0;
}

int CRtp2Frame::GetVideoEncType() const
{
    if (m_enc_type != encMp2t || m_ts == nullptr) {
        SRLOG(SRLOG_ERR, "error process crash!\n");
        return -1;
    }
    switch (m_ts->GetVideoEncodeType()) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 9;
    default:
        SRLOG(SRLOG_ERR, "do not support type: %d\n", m_ts->GetVideoEncodeType());
        return -1;
    }
}

void CRtp2Frame::GetStatisInfo(unsigned& total, unsigned& period)
{
    total = m_lost_total;
    period = m_lost_period;
    m_lost_period = 0;
}

} // namespace StreamRuv
} // namespace Velkor
