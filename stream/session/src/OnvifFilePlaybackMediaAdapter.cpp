#include "StreamRuv/OnvifFilePlaybackMediaAdapter.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpHelper.h"
#include "StreamRuv/SdpParser.h"
#include "DecodedFrame.h"
#include "WireNumbers.h"

#include <cmath>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

// Minutes east of UTC of each table entry.
const int kZoneMinutes[33] = {0,    60,   120,  180,  210,  240,  270,  300,  330,  345,  360,
                              390,  420,  480,  540,  570,  600,  660,  720,  780,  -60,  -120,
                              -180, -210, -240, -300, -360, -420, -480, -540, -600, -660, -720};

void putBe32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (24 - 8 * i));
}

} // namespace

IMediaAdapter* create_mediaAdapter(const char* url)
{
    if (url != nullptr && std::strstr(url, "token=") != nullptr)
        return new COnvifFilePlaybackMediaAdapter;
    SRLOG(SRLOG_INFO, "this url [%s] is not support. \n", url != nullptr ? url : "");
    return nullptr;
}

int COnvifFilePlaybackMediaAdapter::zoneOffset(int index)
{
    return (index >= 0 && index < 33 ? kZoneMinutes[index] : kZoneMinutes[13]) * 60;
}

COnvifFilePlaybackMediaAdapter::COnvifFilePlaybackMediaAdapter()
{
    std::memset(m_RtpOnvifExtra, 0, sizeof(m_RtpOnvifExtra));
}

COnvifFilePlaybackMediaAdapter::~COnvifFilePlaybackMediaAdapter()
{
    SRLOG(SRLOG_INFO, "%s :%d ~COnvifFilePlaybackMediaAdapter\n", __FILE__, __LINE__);
}

void COnvifFilePlaybackMediaAdapter::destroy()
{
    SRLOG(SRLOG_INFO, "destroy onvifFilePlaybackMediaAdapter..\n");
    m_preframe_video_utctime = m_preframe_audio_utctime = 0;
    m_media_names.clear();
    m_playing_stream = false;
    m_applied = false;
    delete this;
}

int COnvifFilePlaybackMediaAdapter::setParameter(const IMediaAdapterParameter& base)
{
    const auto* param = dynamic_cast<const COnvifFilePlaybackMediaAdapterParameter*>(&base);
    if (param == nullptr)
        return -1;
    m_param = *param;
    if (m_applied)
        return 0;
    CSdpParser sdp;
    if (sdp.attach(m_param.m_description.sdp) < 0) {
        SRLOG(SRLOG_ERR, "attach sdp failed, sdp len=%u\n", unsigned(std::strlen(m_param.m_description.sdp)));
        return -1;
    }
    CSdpHelper helper(&sdp);
    const int total = sdp.getMediaTotal();
    if (total <= 0) {
        SRLOG(SRLOG_ERR, "get total medianum is 0. \n");
        return -1;
    }
    SRLOG(SRLOG_INFO, "total medianum is %d. \n", total);
    m_head.head_enable = 1;
    m_head.magic = '$';
    m_head.pack_all = 1;
    m_head.pack_size = 1500;
    for (int i = 0; i < total; ++i) {
        const int track = sdp.getTrackIdByURL(sdp.getMediaURLByIndex(i));
        if (track < 0 || track >= kTracks) {
            SRLOG(SRLOG_ERR, "track id error! trackid=%d \n", track);
            return -1;
        }
        if (m_parser[track].get() == nullptr) {
            m_parser[track] = CStreamParser::Create(StreamType_Frame_Auto, StreamType_RTP);
            if (m_parser[track].get() == nullptr) {
                SRLOG(SRLOG_ERR, "transformat QX create streamparser failed!\n");
                return -1;
            }
        }
        m_head.channel = uint8_t(2 * track);
        m_parser[track]->SetParam(m_head);
        const int type = sdp.getMediaTypeByIndex(i);
        m_media_names[type == 3 ? "onvifmetadata" : type == 1 ? "video" : "audio_0"] = track;
        int kind = -1;
        unsigned char code = 0;
        TRtpSendParam& rtp = m_rtp[track];
        rtp = TRtpSendParam();  // random sequence, time base and SSRC
        rtp.enc_type = helper.getEncSubType(i, kind, &code);
        rtp.pt = uint8_t(helper.getPayloadType(i));
        rtp.clock = uint32_t(helper.getSample(i));
        m_parser[track]->SetParam(rtp);
        unsigned char* ext = m_RtpOnvifExtra[track];
        std::memset(ext, 0, kExtensionSize);
        ext[0] = 0xAB;
        ext[1] = 0xAC;
        ext[3] = 3;
    }
    m_applied = true;
    return 0;
}

int COnvifFilePlaybackMediaAdapter::put(int mediaIndex, const CMediaFrame& frame)
{
    if (mediaIndex < 0 || mediaIndex >= kTracks) {
        SRLOG(SRLOG_ERR, "media index[%d] out of range[%d]\n", mediaIndex, int(kTracks));
        return -1;
    }
    if (!frame.valid()) {
        SRLOG(SRLOG_ERR, "inData frame is not valid. \n");
        return -1;
    }
    const unsigned char* buf = frame.getBuffer();
    if (frame.size() < 4 || std::memcmp(buf, "QXAV", 4) != 0) {
        SRLOG(SRLOG_INFO, "not media frame, may be rtcp data. mediaIndex:%d \n", mediaIndex);
        m_pending = frame;
        return 1;
    }
    if (frame.size() >= 6 && buf[4] == 0xF1 && buf[5] == 0x0D)
        SRLOG(SRLOG_INFO, "frame type is [0x%x] .\n", buf[4]);
    unsigned char* ext = m_RtpOnvifExtra[mediaIndex];
    const uint8_t cseq = uint8_t(m_param.m_rtsp_play_seq);
    const bool newPlay = m_playing_stream && ext[13] != cseq;
    ext[13] = cseq;
    int zone = m_param.m_time_zone;
    if (zone < 0) {
        SRLOG(SRLOG_WARN, "m_time_zone frame config is [%d] .\n", zone);
        zone = 13;
    }
    const double t = frame.getUtc();
    uint32_t fraction = 0;
    if (t < 0)
        SRLOG(SRLOG_ERR, "the time less than 0\n");
    else
        fraction = uint32_t((t - std::floor(t)) * 4294967296.0);
    const int type = frame.getType();
    uint8_t flags = ext[12];
    flags = uint8_t(type == 'I' || type == 'J' || type == 1 ? flags | 0x80 : flags & ~0x80);
    auto discontinuity = [&](double& previous) {
        flags = uint8_t(std::fabs(t - previous) > 1.0 ? flags | 0x20 : flags & ~0x20);
        previous = t;
    };
    if (type == 'A')
        discontinuity(m_preframe_audio_utctime);
    else if (isVideoFrameType(type))
        discontinuity(m_preframe_video_utctime);
    if (m_param.m_end_flag == 0 || m_param.m_end_flag == 1)
        flags = uint8_t(m_param.m_end_flag ? flags | 0x40 : flags & ~0x40);
    if (newPlay)
        flags |= 0x20;
    ext[12] = flags;
    if (flags & 0x60)
        SRLOG(SRLOG_INFO,
              " \nframeType:[%c]\n \t\t\t\t\t\t\tmediaIndex :[%d]\n \t\t\t\t\t\t\tm_RtpOnvifExtra[%d].d :[%d]\n \t\t\t\t\t\t\tm_RtpOnvifExtra[%d].e :[%d] \n",
              type, mediaIndex, mediaIndex, (flags >> 5) & 1, mediaIndex, (flags >> 6) & 1);
    const int64_t whole = t < 0 ? 0 : int64_t(std::floor(t));
    putBe32(ext + 4, uint32_t(uint64_t(whole - zoneOffset(zone) + int64_t(kNtpToUnix))));
    putBe32(ext + 8, fraction);
    CStreamParser* parser = m_parser[mediaIndex].get();
    if (parser == nullptr) {
        SRLOG(SRLOG_ERR, "this mediaIndex:[%d] stream parser is not create \n", mediaIndex);
        return -1;
    }
    TRtpSendParam& rtp = m_rtp[mediaIndex];
    rtp.ext_flags |= 1;
    rtp.ext_data = ext;
    rtp.ext_owned = 0;
    parser->SetParam(rtp);
    CMediaFrame input = frame;
    const int r = parser->Input(input);
    if (r != CStreamParser::resultReady) {
        parser->Clean();
        SRLOG(SRLOG_ERR, "MediaFrame Input fail, ret:%d, frame_type() = %c \n", r, type);
        return -1;
    }
    m_pending = parser->Output();
    if (!m_pending.valid()) {
        parser->Clean();
        return -1;
    }
    m_pending.setType(type);
    m_pending.setLevel(frame.getLevel());
    m_playing_stream = true;
    return 1;
}

int COnvifFilePlaybackMediaAdapter::get(int mediaIndex, CMediaFrame& frame)
{
    if (mediaIndex < 0 || mediaIndex >= kTracks) {
        SRLOG(SRLOG_ERR, "media index[%d] out of range[%d]\n", mediaIndex, int(kTracks));
        return -1;
    }
    if (!m_pending.valid())
        return -1;
    frame = m_pending;
    m_pending = CMediaFrame();
    return 1;
}

int COnvifFilePlaybackMediaAdapter::getParam(int mediaIndex, unsigned short& seq, unsigned& rtpTime, unsigned& ssrc)
{
    if (mediaIndex < 0 || mediaIndex >= kTracks) {
        SRLOG(SRLOG_ERR, "index[%d] is valid.\n", mediaIndex);
        return -1;
    }
    CStreamParser* parser = m_parser[mediaIndex].get();
    TRtpSendParam& rtp = m_rtp[mediaIndex];
    if (m_playing_stream && parser != nullptr) {
        TRtpSendParam current;
        parser->GetParam(current);
        seq = current.seq;
        rtpTime = current.timestamp;
        rtp.seq = current.seq;
        rtp.timestamp = current.timestamp;
    } else {
        rtp.seq = seq;
        rtp.timestamp = rtpTime;
        rtp.ssrc = ssrc;
        if (parser == nullptr) {
            SRLOG(SRLOG_ERR, "stream parser [%d] is not create.\n", mediaIndex);
            return -1;
        }
    }
    // Bit 31 keeps the numbering; the extension bit waits for the next put.
    rtp.ext_flags = int32_t(0x80000000u);
    parser->SetParam(rtp);
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
