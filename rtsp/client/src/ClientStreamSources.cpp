// The push and talk-back sources of a client session.
#include "StreamApp/ClientStreamSources.h"

#include "StreamAppLog.h"

#include "StreamApp/FrameInfoParser.h"
#include "Utils/Base64.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
// Holds the callbacks of a client session's sources and, for the push source, builds an SDP out of
// media frames. InitSdp parses a video or audio frame and appends a media section to m_sdp;
// getTransformatParam copies that text into the parameter it hands out, and refuses until a frame
// has been parsed. put passes frames on to the callback that start stored. m_mutex guards the
// stored callbacks and the parameter.
const char* const kClientStreamSourcesLogPath = "Src/Rtsp/Client/ClientStreamSource";
const char kStartCode[4] = {0, 0, 0, 1};
// Exclusive limit on the Base64 text of each parameter set: padded text grows by fours, so 1020
// characters pass and 1024 fail.
const int kMaxBase64 = 1024;

std::string base64(const std::string& bytes)
{
    // The extra zeroed byte terminates the text, which the return statement reads as a C string.
    std::vector<char> text(size_t(Utils::base64EncodeLen(int(bytes.size()))) + 1);
    Utils::base64Encode(text.data(), bytes.data(), int(bytes.size()));
    return text.data();
}

// A parameter set found before a four-byte start code ends with that code's
// leading zero; a NAL unit itself never ends in a zero byte.
size_t nalLength(const unsigned char* unit, int length)
{
    // The bytes 68 CE 3C 80 00 give length 4; a unit of zeros alone gives 0.
    while (length > 0 && unit[length - 1] == 0)
        --length;
    return size_t(length);
}

// Header length of a QXAV frame (24 plus its extensions), or -1 when the
// frame is shorter than that.
int qxavHeaderLength(const CMediaFrame& frame)
{
    // The extension length is read from byte 22, so the fixed 24 bytes must be present first. A
    // value of 8 there makes a header of 32 bytes.
    if (frame.size() < 24)
        return -1;
    const int length = 24 + frame.getBuffer()[22];
    if (length > int(frame.size())) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "header_len:%d > media_frame.size:%d\n", length, int(frame.size()));
        return -1;
    }
    return length;
}
} // namespace

int CClientSourceBase::init(StreamEventProc proc)
{
    if (proc.empty()) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "init %s source failed,invalid parameter\n", m_name);
        return -1;
    }
    TransformatParameter parameter;
    {
        // The parameter is copied under the lock, so the callback below gets a snapshot that a
        // concurrent setter cannot change halfway.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_parameterProc = proc;
        parameter = m_parameter;
    }
    // Told outside the source's lock: the data source holds its own lock
    // while it starts and stops this source, which takes the source's lock.
    proc(0, parameter);
    return 0;
}

int CClientSourceBase::start(StreamDataProc proc)
{
    if (proc.empty()) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "start %s source failed, invalid parameter\n", m_name);
        return -1;
    }
    // A repeated start replaces the callback, and later frames go to the new one.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_frameProc = proc;
    m_started = true;
    return 0;
}

int CClientSourceBase::setPacketType(int type)
{
    // A type outside 0 to 10 is refused and the previous one stays in force.
    if (type < 0 || type > 10)
        return -1;
    m_packetType = type;
    return 0;
}

// Splits a key of start code, SPS, start code, PPS and turns it into the fmtp value for payload
// type 96. Everything after the second start code counts as the PPS. An empty result means
// failure, so callers must test for it.
std::string makeH264Fmtp(const std::string& key)
{
    if (key.size() < 4 || key.compare(0, 4, kStartCode, 4) != 0)
        return std::string();
    // The search begins at offset 4 to pass over the leading start code. With a 10-byte SPS the
    // second code is found at 14, and the PPS starts at 18.
    const size_t second = key.size() >= 9 ? key.find(std::string(kStartCode, 4), 4) : std::string::npos;
    if (second == std::string::npos)
        return std::string();
    const std::string sps = key.substr(4, second - 4);
    const std::string pps = key.substr(second + 4);
    // Bytes 1 to 3 of the SPS are read for the profile below, so it needs at least four bytes.
    if (sps.size() <= 3)
        return std::string();
    const std::string spsText = base64(sps), ppsText = base64(pps);
    if (spsText.size() >= size_t(kMaxBase64) || ppsText.size() >= size_t(kMaxBase64)) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "encode h264 key info failed for sps(%d: %d), pps(%d: %d)\n", int(sps.size()),
              int(spsText.size()), int(pps.size()), int(ppsText.size()));
        return std::string();
    }
    char profile[8];
    // An SPS starting 67 42 00 1F gives 42001F. The uint8_t casts keep bytes of 0x80 and above
    // from sign-extending into more than two hex digits.
    std::snprintf(profile, sizeof(profile), "%02X%02X%02X", uint8_t(sps[1]), uint8_t(sps[2]), uint8_t(sps[3]));
    return std::string("96 packetization-mode=1;profile-level-id=") + profile + ";sprop-parameter-sets=" + spsText +
           "," + ppsText;
}

CClientPushStreamSource::CClientPushStreamSource() : CClientSourceBase("client push") { init_sdp_head(); }

// Runs from the constructor, so the session-level lines are in place before InitSdp adds a media
// section.
void CClientPushStreamSource::init_sdp_head()
{
    // An SDP needs its origin line; left empty it reads as malformed.
    m_sdp.addOrigin("-", 0, 0, "IN", "IP4", "0.0.0.0");
    m_sdp.addName("Media Server");
    m_sdp.addAttributeToSession("control", "*");
}

void CClientPushStreamSource::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = false;
}

// Does not free the object, unlike destroy of the talk source below.
void CClientPushStreamSource::destroy() { stop(); }

// The callback runs with the non-recursive mutex held, so it must not call start, stop or put on
// this source, or it would deadlock.
int CClientPushStreamSource::put(CMediaFrame& frame, int mediaIndex)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_frameProc.empty())
        m_frameProc(mediaIndex, frame);
    return 0;
}

int CClientPushStreamSource::InitSdp(CMediaFrame& frame, int mediaIndex)
{
    if (!frame.valid() || mediaIndex < 0) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "frame maybe is invalid, mediaIndex = %d.\n", mediaIndex);
        return -1;
    }
    const int type = frame.getType();
    // 'I', 'J' and 1 take the video path and 'A' the audio path. Any other type is logged and
    // returns 0 with no section added.
    if (type == 'I' || type == 'J' || type == 1) {
        if (initVideoSdp(frame, mediaIndex) != 0) {
            SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "Init video Sdp fail.\n");
            return -1;
        }
        return 0;
    }
    if (type == 'A') {
        if (initAudioSdp(frame, mediaIndex) != 0) {
            SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "Init audio Sdp fail.\n");
            return -1;
        }
        return 0;
    }
    SALOG(kClientStreamSourcesLogPath, SRLOG_DEBUG, "frame type=%c.\n", type);
    return 0;
}

int CClientPushStreamSource::initVideoSdp(const CMediaFrame& frame, int mediaIndex)
{
    // Two views of the frame are needed: parseVideoInfo reads it from its header on, while
    // getH264Specific starts at the payload behind this length.
    const int headerLength = qxavHeaderLength(frame);
    if (headerLength < 0)
        return -1;
    CFrameInfoParser parser;
    QXVideoInfo video = {};
    if (parser.parseVideoInfo(frame.getBuffer(), int(frame.size()), video) != 0) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "parseVideoInfo failed !\n");
        return -1;
    }
    // The rest of the method writes H.264 attributes, so other encode types stop here.
    if (video.encodeType != 2) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "Cannot Support this Type=%d.\n", video.encodeType);
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, " parser key info failed!\n");
        return -1;
    }
    H264KeyInfo key = {};
    // Starts from the frame's own flag, goes through getH264Specific, and then picks the encoding
    // name in the rtpmap line.
    bool svc = video.svc;
    if (parser.getH264Specific(frame.getBuffer() + headerLength, int(frame.size()) - headerLength, key, svc) != 0) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "cann't find h264 sps and pps info!\n");
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, " parser key info failed!\n");
        return -1;
    }
    // Stored in exactly the layout that makeH264Fmtp splits again; a missing start code would make
    // it return an empty string.
    m_keyInfo.assign(kStartCode, 4);
    m_keyInfo.append(reinterpret_cast<const char*>(key.sps), nalLength(key.sps, key.spsLen));
    m_keyInfo.append(kStartCode, 4);
    m_keyInfo.append(reinterpret_cast<const char*>(key.pps), nalLength(key.pps, key.ppsLen));
    m_videoReady = true;

    const std::string fmtp = makeH264Fmtp(m_keyInfo);
    if (fmtp.empty()) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "H264 make fmtp info fail\n");
        return -1;
    }
    // The section is added only after the fmtp text exists, so unusable parameter sets leave no
    // half-described video section in the SDP.
    if (m_sdp.addMedia("video", 0, 1, "RTP/AVP", "96", mediaIndex) != 0)
        return -1;
    // The attributes belong to the section just added, which is addressed as the last one.
    const int at = m_sdp.getMediaTotal() - 1;
    char rate[32];
    std::snprintf(rate, sizeof(rate), "%f", double(video.frameRate));
    m_sdp.addAttributeToMedia(at, "framerate", rate);
    m_sdp.addAttributeToMedia(at, "rtpmap", svc ? "96 H264-SVC/90000" : "96 H264/90000");
    m_sdp.addAttributeToMedia(at, "fmtp", fmtp.c_str());
    m_sdp.addAttributeToMedia(at, "recvonly", "");
    return 0;
}

int CClientPushStreamSource::initAudioSdp(const CMediaFrame& frame, int mediaIndex)
{
    if (qxavHeaderLength(frame) < 0)
        return -1;
    CFrameInfoParser parser;
    AudioChannelInfo audio = {};
    // -1 marks an entry the parser did not fill. The zero from the initializer would pass for a
    // channel number in the search below.
    for (AudioChannelEntry& entry : audio.channels)
        entry.audioChannelNO = -1;
    if (parser.parseAudioInfo(frame.getBuffer(), int(frame.size()), audio) != 0) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "parser audio info failed!\n");
        return -1;
    }
    m_audioReady = true;
    const AudioChannelEntry* channel = nullptr;
    // The first entry that is both filled and enabled wins; later ones are ignored.
    for (const AudioChannelEntry& entry : audio.channels)
        if (channel == nullptr && entry.audioChannelNO != -1 && entry.enable)
            channel = &entry;
    if (channel == nullptr) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "Cannot find audio channel enable.\n");
        return -1;
    }
    unsigned rate = unsigned(channel->frequency);
    int payloadType = 0;
    const char* name = CQXAudioHeader::getAudioPlayload(channel->encode_type, rate, payloadType);
    // The rtpmap line needs both an encoding name and a clock rate, so either one missing ends the
    // method before a section is added.
    if (name == nullptr || rate == 0) {
        SALOG(kClientStreamSourcesLogPath, SRLOG_ERR, "get_audio_playload faile\n");
        return -1;
    }
    char text[512];
    std::snprintf(text, sizeof(text), "%d", payloadType);
    if (m_sdp.addMedia("audio", 0, 1, "RTP/AVP", text, mediaIndex) != 0)
        return -1;
    const int at = m_sdp.getMediaTotal() - 1;
    std::snprintf(text, sizeof(text), "%d %s/%u", payloadType, name, rate);
    m_sdp.addAttributeToMedia(at, "rtpmap", text);
    // AAC receivers need the decoder configuration from the SDP, hence the extra fmtp line. A size
    // of 13 bits and an index of 3 fill a two-byte header for each access unit, which allows units
    // of up to 8191 bytes.
    if (channel->encode_type == 26) {
        char config[64] = {0};
        CQXAudioHeader::GetAACConfig(config, sizeof(config), rate, unsigned(channel->soundChannels));
        std::snprintf(text, sizeof(text),
                      "%d streamtype=%d;profile-level-id=%d;mode=%s;sizelength=%d;indexlength=%d;indexdeltalength=%d;"
                      "config=%s",
                      payloadType, 5, 1, "AAC-hbr", 13, 3, 3, config);
        m_sdp.addAttributeToMedia(at, "fmtp", text);
    }
    m_sdp.addAttributeToMedia(at, "recvonly", "");
    return 0;
}

int CClientPushStreamSource::getTransformatParam(TransformatParameter& out)
{
    if (!m_videoReady && !m_audioReady)
        return -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Each call copies the SDP afresh, so sections added since the last call are included. strncpy
    // zero-fills behind a shorter text, which leaves no tail of an earlier, longer one.
    std::strncpy(m_parameter.sdp, m_sdp.getStream(), TransformatParameter::kSdpSize - 1);
    out = m_parameter;
    return 0;
}

void COnvifTalkStreamSource::setTransformatParam(const TransformatParameter& parameter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_parameter = parameter;
}

void COnvifTalkStreamSource::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Dropping the callback means a new start is needed before frames flow again. put holds the
    // same lock during its callback, so none is still running once stop returns.
    m_frameProc = StreamDataProc();
    m_started = false;
}

// Frees the object itself: it must come from new, and the pointer is dead after the call.
void COnvifTalkStreamSource::destroy()
{
    m_started = false;
    delete this;
}

int COnvifTalkStreamSource::put(int mediaIndex, CMediaFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Frames that come before start or after stop are dropped, and put still returns 0.
    if (m_started && !m_frameProc.empty())
        m_frameProc(mediaIndex, frame);
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
