#include "StreamDecRtp.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/RtpPayload.h"
#include "WireNumbers.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

bool carriesQxav(int enc) { return enc == 9 || enc == 15; }

// Tells the separator how far the bytes of an external packet may go.
void markSeparator(CMediaFrame& packet, long endOffset, int state, const char* missing)
{
    if (packet.getFrameMemType() != CMediaFrame::memExternal)
        return;
    CMediaFrame::ext_rtp_info_opt* info = packet.getFrameRtpExtInfo();
    if (info == nullptr || info->state == nullptr) {
        SRLOG(SRLOG_ERR, "%s", missing);
        return;
    }
    if (endOffset >= 0 && info->frameEndOffset != nullptr)
        *info->frameEndOffset = int(endOffset);
    *info->state = state;
}

int qxavFrameType(const unsigned char* head)
{
    switch (head[4]) {
    case 0xF0: return 'A';
    case 0xF1: return head[5] == 0 ? 'M' : head[5] == 6 ? 'W' : 0;
    case 0xFB: return 'J';
    case 0xFC: return 'P';
    case 0xFD: return 'I';
    default: return 0;
    }
}

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

} // namespace

void CStreamDecRtpNotify::seq_disorder(unsigned short, unsigned short) { ++m_owner.m_out_seq; }

CStreamDecRtp::CStreamDecRtp(int src, int dst)
    : CStreamParser(src, dst), m_rtp(new CRtp2Frame), m_notify(*this)
{
    m_packets.reserve(kMaxPackets);
    m_rtp->SetNotify(&m_notify);
}

CStreamDecRtp::~CStreamDecRtp() { Clean(); }

int CStreamDecRtp::putRun(unsigned char* buf, int len)
{
    int result = 0;
    for (int at = 0; at < len;) {
        if (len - at < 4 || buf[at] != '$') {
            SRLOG_OBJ(SRLOG_ERR, "interleaved packet header broken at %d of %d\n", at, len);
            return -1;
        }
        const int n = buf[at + 2] << 8 | buf[at + 3];
        if (n > len - at - 4) {
            SRLOG_OBJ(SRLOG_ERR, "interleaved packet of %d bytes exceeds the buffer\n", n);
            return -1;
        }
        const bool first = at == 0;
        at += 4 + n;
        result = m_rtp->PutPacket(buf + at - n, n);
        if (result == 0)
            continue;
        // One call carries one frame's worth: a frame may only end with the
        // run's last packet, or before its first.
        const bool inside = ((result == 1 || result == 3) && at != len) || (result == 2 && !first);
        if (inside) {
            SRLOG_OBJ(SRLOG_ERR, "a frame ended inside an interleaved run, %d bytes dropped\n", len - at);
            return -1;
        }
        return result;
    }
    return result;
}

int CStreamDecRtp::Input(CMediaFrame& packet)
{
    if (!m_rtp)
        return resultNoConverter;
    CMediaFrame::ext_rtp_info_opt* ext = packet.getFrameRtpExtInfo();
    const long buffered = ext != nullptr ? long(ext->bufferedBytes) : -1;
    if (m_count >= kMaxPackets) {
        SRLOG_OBJ(SRLOG_ERR, "frame packet count exceed %d! clean to go ahead.\n", int(kMaxPackets));
        markSeparator(packet, buffered, 1, "tmp_ext_rtp_info is NULL. \n");
        Clean();
    }
    if (m_status > 0 && m_status != 3) {
        SRLOG_OBJ(SRLOG_ERR, "frame not taken yet, take it first. \n");
        Clean();
    }
    unsigned char* buf = packet.getBuffer();
    const int len = int(packet.size());
    const int status = (len > 0 && buf[0] == '$') ? putRun(buf, len) : m_rtp->PutPacket(buf, len);
    if (status < 0) {
        markSeparator(packet, buffered >= 0 ? buffered - len : -1, 1, "tmp_ext_rtp_info is NULL. \n");
        Clean();
        return resultFailed;
    }
    m_packets.push_back(packet);
    ++m_count;
    if (status == CRtp2Frame::putParamsOnly) {
        markSeparator(packet, -1, 3, "tmp_ext_rtp_info is NULL. \n");
        m_status = 0;
        return resultMore;
    }
    m_status = status;
    return status == CRtp2Frame::putFrame || status == CRtp2Frame::putFrameBefore ? resultReady : resultMore;
}

DecodedInfo CStreamDecRtp::frameInfo(const unsigned char* frame, int len)
{
    DecodedInfo info;
    info.channel = m_config.channel;
    if (carriesQxav(m_config.enc_type) && frame != nullptr && len >= 24) {
        info.type = qxavFrameType(frame);
        const uint32_t packed = le32(frame + 16);
        const Infra::CTime t(int(packed >> 26) + 2000, int(packed >> 22 & 0xF), int(packed >> 17 & 0x1F),
                             int(packed >> 12 & 0x1F), int(packed >> 6 & 0x3F), int(packed & 0x3F));
        const unsigned long long seconds = (unsigned long long)t.makeTime();
        const uint16_t ms = uint16_t(frame[20] | frame[21] << 8);
        if (m_last_pts_ms == 0)
            m_last_pts_ms = seconds * 1000 + ms;
        else
            m_last_pts_ms += ms >= m_last_ms ? ms - m_last_ms : ms + 65536 - m_last_ms;
        m_last_ms = ms;
        info.pts = m_last_pts_ms;
        info.utc = seconds;
        info.sequence = int(le32(frame + 8));
        return info;
    }
    info.type = m_rtp->GetFrameType();
    info.pts = m_rtp->GetFramePts();
    const unsigned long long ntp = m_rtp->GetFrameUtc();
    info.utc = ntp > kNtpToUnix ? ntp - kNtpToUnix : nowSeconds();
    info.sequence = int(m_out_seq++);
    return info;
}

CMediaFrame CStreamDecRtp::wrapQxav(int len, const DecodedInfo& info)
{
    const int enc = m_config.enc_type;
    m_qx.SetChannelID(m_config.channel);
    m_qx.SetFrameType(uint8_t(info.type));
    m_qx.SetFrameSeq(unsigned(info.sequence));
    m_qx.SetFramePts(uint16_t(info.pts));
    m_qx.SetFrameUtc(info.utc);
    if (enc == 5 || enc == 6)
        m_qx.SetSubType(m_rtp->GetAssistSubType());
    if (enc == 4)
        m_config.qx_type = uint8_t(m_rtp->GetVideoEncType());
    m_qx.SetQXType(m_config.qx_type);
    if (isKeyFrameType(info.type)) {
        m_qx.SetFrameCodec(m_rtp->GetCodec());
        m_qx.SetFrameRes(uint16_t(m_rtp->GetVideoWidth()), uint16_t(m_rtp->GetVideoHeight()));
        if (m_statis.m_frame_rate > 0) {
            m_qx.SetFrameRate(uint8_t(m_statis.m_frame_rate));
        } else {
            SRLOG_OBJ(SRLOG_INFO, "m_statis.m_frame_rate:%f invalid, frame_rate:%d \n", double(m_statis.m_frame_rate),
                      m_config.frame_rate);
            m_qx.SetFrameRate(m_config.frame_rate);
        }
    } else if (info.type == 'A') {
        if (enc == 12 && m_rtp->GetAudioLayer() == 3) {
            m_qx.SetQXType(33);
            m_qx.SetAudioParams(uint8_t(m_rtp->GetAudioTone()), uint8_t(m_rtp->GetAudioFreq()));
        } else {
            const uint8_t* pair = m_config.audioPair(m_config.audio_channel);
            m_qx.SetAudioParams(pair[0], pair[1]);
        }
        m_qx.SetAudioChannel(m_config.audio_total_num, m_config.audio_channel);
    }
    CRtp2Frame* rtp = m_rtp.get();
    return makeQxavFrame(m_qx, len, info, [rtp](unsigned char* dst) { rtp->GetFrame(dst); });
}

CMediaFrame CStreamDecRtp::rawOrQxav()
{
    const int len = m_rtp->GetFrameLen();
    if (len <= 0)
        return CMediaFrame();
    CMediaFrame frame;
    if (dst_type == StreamType_Raw_Frame || carriesQxav(m_config.enc_type)) {
        CRtp2Frame* rtp = m_rtp.get();
        frame = makeRawFrame(len, DecodedInfo(), [rtp](unsigned char* dst) { rtp->GetFrame(dst); });
        if (frame.valid())
            writeInfo(frame, frameInfo(frame.getBuffer(), len));
    } else {
        frame = wrapQxav(len, frameInfo(nullptr, 0));
    }
    if (!frame.valid())
        SRLOG_OBJ(SRLOG_ERR, "CStreamDecRtp::Output frame alloc failed!\n");
    else
        m_statis.DoStatis(frame);
    return frame;
}

void CStreamDecRtp::finishFrame()
{
    if (m_status == CRtp2Frame::putFrameBefore && m_count > 0) {
        // The last packet opened the next frame: it starts collecting anew.
        CMediaFrame again = m_packets[size_t(m_count - 1)];
        markSeparator(again, -1, 2, "tmp_ext_rtp_info is NULL!\n");
        Clean();
        Input(again);
    } else {
        Clean();
    }
}

CMediaFrame CStreamDecRtp::Output()
{
    if (!m_rtp || m_status == 0)
        return CMediaFrame();
    if (dst_type != StreamType_RTP) {
        CMediaFrame frame = rawOrQxav();
        finishFrame();
        return frame;
    }
    const int limit = m_count - (m_status == CRtp2Frame::putFrameBefore ? 1 : 0);
    if (m_out_index >= limit) {
        finishFrame();
        return CMediaFrame();
    }
    if (m_out_index == 0) {
        std::vector<unsigned char> whole;
        if (carriesQxav(m_config.enc_type) && m_rtp->GetFrameLen() > 0) {
            whole.resize(size_t(m_rtp->GetFrameLen()));
            m_rtp->GetFrame(whole.data());
        }
        m_out_info = frameInfo(whole.empty() ? nullptr : whole.data(), int(whole.size()));
    }
    CMediaFrame packet = m_packets[size_t(m_out_index)];
    writeInfo(packet, m_out_info);
    if (m_out_index == 0)
        m_statis.DoStatis(packet);
    if (++m_out_index >= limit)
        finishFrame();
    return packet;
}

void CStreamDecRtp::Clean()
{
    if (m_rtp)
        m_rtp->Clean();
    m_packets.clear();
    m_count = 0;
    m_status = 0;
    m_out_index = 0;
}

int CStreamDecRtp::SetParam(TFrameConfig& config)
{
    if (!m_rtp)
        return resultNoConverter;
    uint8_t* pair = config.audioPair(config.audio_channel);
    if (pair == nullptr) {
        SRLOG_OBJ(SRLOG_WARN, "audio channel %d has no audio pair, pair 0 used\n", config.audio_channel);
        pair = config.audio;
    }
    int rate = 8000;
    if (pair[1] < 1 || pair[1] > 13) {
        SRLOG_OBJ(SRLOG_INFO, "sample rate(%d) invalid max is %d\n", pair[1], 14);
        pair[1] = 2;
    } else {
        rate = velkor_audio_rate_table[pair[1]];
    }
    const bool audio = config.enc_type > 10;
    m_rtp->SetRtpParams(config.enc_type, config.pt, rate, pair[0], audio ? 0 : config.clock);
    if (config.enc_type == 1 || config.enc_type == 8)
        m_rtp->SetH264SpsPps(config.sps, config.sps_len, config.pps, config.pps_len);
    else if (config.enc_type == 2)
        m_rtp->SetMpeg4Vos(config.sps, config.sps_len);
    m_rtp->drop_on_loss = config.drop_on_loss != 0;
    m_qx.setOptimizingFlag(config.optimizing_flag);
    m_config = config;
    return 0;
}

int CStreamDecRtp::GetStatis(TStreamStatis& statis)
{
    statis.bit_rate = m_statis.m_bit_rate;
    statis.frame_rate = m_statis.m_frame_rate;
    if (m_rtp) {
        statis.ssrc = m_rtp->GetSSRC();
        statis.last_seq = m_rtp->GetLastSeq();
        m_rtp->GetStatisInfo(statis.lost_total, statis.lost);
    }
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
