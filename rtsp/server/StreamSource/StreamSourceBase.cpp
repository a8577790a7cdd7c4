#include "StreamSourceBase.h"

#include "../Rtsp/Server/ServerLog.h"
#include "StreamApp/FrameInfoParser.h"
#include "Stream/IStreamSource.h"
#include "Utils/Base64.h"
#include "Utils/StartCodeSearch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/stat.h>

#define RUVLOG_PATH "StreamSource/StreamSource"

namespace Velkor {
namespace StreamApp {

namespace {

const int kFmtpSize = 2048;
const int kBase64Limit = 1024;
const char kStartCode[4] = {0, 0, 0, 1};

// The stream-dump settings, read by every source for each frame and written
// by the console: one lock keeps a reader from seeing half a text.
struct DumpSettings {
    std::mutex mutex;
    std::string content, direct;
    bool option = false;
};

DumpSettings& dumpSettings()
{
    // Never destroyed: frame threads may still read it while the process exits.
    static DumpSettings* const settings = new DumpSettings();
    return *settings;
}

int headerLength(const unsigned char* frame, unsigned size)
{
    return size >= unsigned(kFrameHeaderLength) ? kFrameHeaderLength + frame[22] : kFrameHeaderLength;
}

// The base64 text of a byte run; empty when it would reach the limit.
std::string base64Of(const std::string& bytes)
{
    if (Utils::base64EncodeLen(int(bytes.size())) > kBase64Limit)
        return std::string();
    std::string out(size_t(Utils::base64EncodeLen(int(bytes.size()))) + 1, '\0');
    Utils::base64Encode(&out[0], bytes.data(), int(bytes.size()));
    out.resize(std::strlen(out.c_str()));
    return out.size() < size_t(kBase64Limit) ? out : std::string();
}

// The next 00 00 00 01 at or after `from` that begins no later than `limit`:
// a 00 00 01 from `from` + 1 on with a zero before it.
size_t findStartCode(const std::string& s, size_t from, size_t limit)
{
    const auto* data = reinterpret_cast<const unsigned char*>(s.data());
    const size_t end = limit < s.size() ? std::min(s.size(), limit + 4) : s.size();
    for (long at = Utils::FindStartCode(data, from + 1, end); at >= 0;
         at = Utils::FindStartCode(data, size_t(at) + 1, end))
        if (data[at - 1] == 0)
            return size_t(at) - 1;
    return std::string::npos;
}

// A NAL unit never ends in a zero byte (the parser leaves the first zero of
// a four-byte start code on the unit before it); what the SDP carries must be
// the unit itself.
std::string parameterSet(const unsigned char* unit, int length)
{
    while (length > 0 && unit[length - 1] == 0)
        --length;
    return std::string(kStartCode, 4) + std::string(reinterpret_cast<const char*>(unit), size_t(length > 0 ? length : 0));
}

int frameType(const StreamRuv::CMediaFrame& frame) { return frame.getType(); }

// What the parser fills: no channel yet.
AudioChannelInfo noAudioChannels()
{
    AudioChannelInfo info;
    info.count = 0;
    for (AudioChannelEntry& e : info.channels)
        e = AudioChannelEntry{-1, false, 0, 0, 0};
    return info;
}

// The QXAV header length of a frame that holds its whole header, else -1.
int checkedHeader(const StreamRuv::CMediaFrame& frame)
{
    const unsigned size = frame.size();
    const int header = headerLength(frame.getBuffer(), size);
    if (frame.getBuffer() == nullptr || int(size) < header) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "header_len:%d > media_frame.size:%d\n", header, int(size));
        return -1;
    }
    return header;
}

// The audio channels named by a frame's QXAV header.
bool parseAudioHeader(const StreamRuv::CMediaFrame& frame, AudioChannelInfo& parsed)
{
    const int header = checkedHeader(frame);
    if (header < 0)
        return false;
    CFrameInfoParser parser;
    if (parser.parseAudioInfo(frame.getBuffer(), header, parsed) != 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "parser audio info failed!\n");
        return false;
    }
    return true;
}

} // namespace

CStreamSource::CStreamSource()
{
    clearAudioChannels();
    InitSdpHead();
}

CStreamSource::~CStreamSource() { closeDump(); }

void CStreamSource::clearAudioChannels()
{
    for (AudioChannelEntry& entry : m_audioChannels)
        entry = AudioChannelEntry{-1, false, 0, 0, 0};
}

bool CStreamSource::takeEventProc(const StreamRuv::StreamEventProc& proc, const char* logPath)
{
    if (proc.empty()) {
        RUVLOG(logPath, StreamRuv::SRLOG_ERR, "invalid proc !\n");
        return false;
    }
    m_sdpProc = proc;
    return true;
}

void CStreamSource::InitSdpHead()
{
    StreamRuv::CSdpParser fresh;
    m_sdpParser = fresh;
    m_sdpParser.addName("Media Server");
    m_sdpParser.addAttributeToSession("control", "*");
    m_sdpParser.addAttributeToSession("packetization-supported", "QX");
    m_sdpParser.addAttributeToSession("rtppayload-supported", "QX");
}

int CStreamSource::init_video_sdp()
{
    const QXVideoInfo& info = m_videoEncodeInfo.videoInfo;
    char rate[64];
    snprintf(rate, sizeof rate, "%f", double(info.frameRate));
    std::string fmtp(kFmtpSize, '\0');
    const char* payload = "96";
    const char* rtpmap = nullptr;
    int built = 0;
    const char* failure = nullptr;
    switch (info.encodeType) {
    case 1:
        rtpmap = "96 MP4V-ES/90000";
        built = get_mpeg4_fmtp_info(&fmtp[0], kFmtpSize);
        failure = "MPEG4 make fmtp info fail\n";
        break;
    case 2:
        rtpmap = info.svc ? "96 H264-SVC/90000" : "96 H264/90000";
        built = get_h264_fmtp_info(&fmtp[0], kFmtpSize);
        failure = "H264 make fmtp info fail\n";
        break;
    case 11:
        rtpmap = info.svc ? "96 H264-SVC/90000" : "96 SVAC/90000";
        built = get_h264_fmtp_info(&fmtp[0], kFmtpSize);
        failure = "H264 make fmtp info fail\n";
        break;
    case 5:
        payload = "26";
        rtpmap = "26 JPEG/90000";
        fmtp.clear();
        break;
    case 12:
        payload = "98";
        rtpmap = "98 H265/90000";
        built = get_h265_fmtp_info(&fmtp[0], kFmtpSize);
        failure = "H265 make fmtp info fail\n";
        break;
    default:
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "encode_type:%d not support by rtsp \n", info.encodeType);
        return -1;
    }
    if (built < 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "%s", failure);
        return -1;
    }
    if (m_sdpParser.addMedia("video", m_videoPort, 1, "RTP/AVP", payload, TrackVideo) < 0)
        return -1;
    const int index = m_sdpParser.getMediaTotal() - 1;
    m_sdpParser.addAttributeToMedia(index, "framerate", rate);
    m_sdpParser.addAttributeToMedia(index, "rtpmap", rtpmap);
    if (!fmtp.empty())
        m_sdpParser.addAttributeToMedia(index, "fmtp", fmtp.c_str());
    m_sdpParser.addAttributeToMedia(index, "recvonly", "");
    return 0;
}

int CStreamSource::get_mpeg4_fmtp_info(char* buf, int size)
{
    const std::string& key = m_videoEncodeInfo.keyInfo;
    if (buf == nullptr || size <= 0 || key.size() < 5 || key.compare(0, 4, "\x00\x00\x01\xB0", 4) != 0)
        return -1;
    int used = snprintf(buf, size_t(size), "96 profile-level-id=%u;config=", unsigned(uint8_t(key[4])));
    for (size_t i = 0; i < key.size() && used + 2 < size; ++i)
        used += snprintf(buf + used, size_t(size - used), "%02X", unsigned(uint8_t(key[i])));
    return 0;
}

int CStreamSource::get_h264_fmtp_info(char* buf, int size)
{
    const std::string& key = m_videoEncodeInfo.keyInfo;
    if (buf == nullptr || key.size() < 4 || key.compare(0, 4, kStartCode, 4) != 0)
        return -1;
    const size_t len = key.size();
    size_t second = len >= 9 ? findStartCode(key, 4, len - 4) : std::string::npos;
    size_t ppsStart = second != std::string::npos ? second + 4 : len - 4;
    if (second == std::string::npos)
        second = len >= 4 ? len - 4 : 0;
    const int spsLen = int(second) - 4;
    const int ppsLen = int(len) - int(ppsStart);
    if (ppsLen < 0 || spsLen < 4)
        return -1;
    const std::string sps = key.substr(4, size_t(spsLen));
    const std::string pps = key.substr(ppsStart, size_t(ppsLen));
    const std::string sps64 = base64Of(sps), pps64 = base64Of(pps);
    if (sps64.empty() || (pps64.empty() && !pps.empty())) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "encode h264 key info failed for sps(%d: %d), pps(%d: %d)\n", spsLen,
               Utils::base64EncodeLen(spsLen), ppsLen, Utils::base64EncodeLen(ppsLen));
        return -1;
    }
    const int n = snprintf(buf, size_t(size), "96 packetization-mode=1;profile-level-id=%02X%02X%02X;sprop-parameter-sets=%s,%s",
                           unsigned(uint8_t(sps[1])), unsigned(uint8_t(sps[2])), unsigned(uint8_t(sps[3])),
                           sps64.c_str(), pps64.c_str());
    return n > 0 && n < size ? 0 : -1;
}

int CStreamSource::get_h265_fmtp_info(char* buf, int size)
{
    const std::string& key = m_videoEncodeInfo.keyInfo;
    if (buf == nullptr || key.size() < 4 || key.compare(0, 4, kStartCode, 4) != 0)
        return -1;
    const size_t len = key.size();
    const size_t limit = len >= 4 ? len - 4 : 0;
    // A missing start code ends the piece at the search limit.
    size_t second = findStartCode(key, 4, limit);
    if (second == std::string::npos)
        second = limit;
    size_t third = findStartCode(key, second + 4, limit);
    if (third == std::string::npos)
        third = limit;
    const int spsLen = int(second) - 4;
    const int ppsLen = int(third) - int(second + 4);
    const int vpsLen = int(len) - int(third + 4);
    if (spsLen < 4 || ppsLen < 0 || vpsLen < 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "sps_len = %d, pps_len = %d, vps_len = %d\n", spsLen, ppsLen, vpsLen);
        return -1;
    }
    const std::string sps64 = base64Of(key.substr(4, size_t(spsLen)));
    const std::string pps64 = base64Of(key.substr(second + 4, size_t(ppsLen)));
    const std::string vps64 = base64Of(key.substr(third + 4, size_t(vpsLen)));
    if (sps64.empty() || (pps64.empty() && ppsLen > 0) || (vps64.empty() && vpsLen > 0)) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "encode key word failed for sps(%d: %d), pps(%d: %d), vps(%d: %d)\n",
               spsLen, Utils::base64EncodeLen(spsLen), ppsLen, Utils::base64EncodeLen(ppsLen), vpsLen,
               Utils::base64EncodeLen(vpsLen));
        return -1;
    }
    const int n = snprintf(buf, size_t(size), "98 profile-id=1;sprop-sps=%s;sprop-pps=%s;sprop-vps=%s", sps64.c_str(),
                           pps64.c_str(), vps64.c_str());
    return n > 0 && n < size ? 0 : -1;
}

int CStreamSource::init_audio_sdp(int track, int entry)
{
    if (entry < 0 || entry >= kAudioChannels)
        return -1;
    const AudioChannelEntry& channel = m_audioChannels[entry];
    unsigned rate = unsigned(channel.frequency);
    int payloadType = 0;
    const char* name = CQXAudioHeader::getAudioPlayload(channel.encode_type, rate, payloadType);
    if (name == nullptr || channel.frequency == 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "get_audio_playload faile\n");
        return -1;
    }
    const std::string pt = std::to_string(payloadType);
    if (m_sdpParser.addMedia("audio", m_audioPort, 1, "RTP/AVP", pt.c_str(), track + 1) < 0)
        return -1;
    const int index = m_sdpParser.getMediaTotal() - 1;
    char text[512];
    snprintf(text, sizeof text, "%s %s/%d", pt.c_str(), name, channel.frequency);
    m_sdpParser.addAttributeToMedia(index, "rtpmap", text);
    if (channel.encode_type == 26) {
        char config[16] = {0};
        CQXAudioHeader::GetAACConfig(config, sizeof config, unsigned(channel.frequency), unsigned(channel.soundChannels));
        snprintf(text, sizeof text,
                 "%s streamtype=%d;profile-level-id=%d;mode=%s;sizelength=%d;indexlength=%d;indexdeltalength=%d;config=%s",
                 pt.c_str(), 5, 1, "AAC-hbr", 13, 3, 3, config);
        m_sdpParser.addAttributeToMedia(index, "fmtp", text);
    }
    m_sdpParser.addAttributeToMedia(index, "recvonly", "");
    return 0;
}

int CStreamSource::init_backchannel_audio_sdp()
{
    const AudioChannelEntry& channel = m_audioChannels[0];
    unsigned rate = unsigned(channel.frequency);
    int payloadType = 0;
    const char* name = CQXAudioHeader::getAudioPlayload(channel.encode_type, rate, payloadType);
    if (name == nullptr || channel.frequency == 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "get_audio_playload fail, freq:%u \n", unsigned(channel.frequency));
        return -1;
    }
    const std::string pt = std::to_string(payloadType);
    if (m_sdpParser.addMedia("audio", m_audioPort, 1, "RTP/AVP", pt.c_str(), TrackBackAudioChan) < 0)
        return -1;
    const int index = m_sdpParser.getMediaTotal() - 1;
    char text[256];
    snprintf(text, sizeof text, "%s %s/%d", pt.c_str(), name, channel.frequency);
    m_sdpParser.addAttributeToMedia(index, "rtpmap", text);
    m_sdpParser.addAttributeToMedia(index, "sendonly", "");
    return 0;
}

namespace {
int applicationLine(StreamRuv::CSdpParser& sdp, const char* format, int track, const char* rtpmap)
{
    if (sdp.addMedia("application", 0, 1, "RTP/AVP", format, track) < 0)
        return 0;
    const int index = sdp.getMediaTotal() - 1;
    sdp.addAttributeToMedia(index, "rtpmap", rtpmap);
    sdp.addAttributeToMedia(index, "recvonly", "");
    return 0;
}
} // namespace

int CStreamSource::init_assist_sdp()
{
    return applicationLine(m_sdpParser, "100", TrackAssist, "100 stream-assist-frame/90000");
}

int CStreamSource::init_onvifmetadata_sdp()
{
    return applicationLine(m_sdpParser, "107", TrackOnvifMetadata, "107 vnd.onvif.metadata/90000");
}

int CStreamSource::init_video_encode_info(StreamRuv::CMediaFrame& frame)
{
    const unsigned char* data = frame.getBuffer();
    const int header = checkedHeader(frame);
    if (header < 0)
        return -1;
    QXVideoInfo info = {};
    CFrameInfoParser parser;
    if (parser.parseVideoInfo(data, header, info) != 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "parseVideoInfo failed !\n");
        return -1;
    }
    const QXVideoInfo before = m_videoEncodeInfo.videoInfo;
    m_videoEncodeInfo.videoInfo = info;
    if (parse_video_key_info(frame, info.encodeType) != 0) {
        m_videoEncodeInfo.videoInfo = before;
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, " parser key info failed!\n");
        return -1;
    }
    m_videoEncodeInfo.inited = 1;
    return 0;
}

int CStreamSource::parse_video_key_info(const StreamRuv::CMediaFrame& frame, int encodeType)
{
    std::string& key = m_videoEncodeInfo.keyInfo;
    key.clear();
    const unsigned char* data = frame.getBuffer();
    const int size = int(frame.size());
    CFrameInfoParser parser;
    switch (encodeType) {
    case 1: {
        int pos = 0;
        unsigned vosLen = 0;
        if (parser.getMpeg4Specific(data, size, pos, vosLen) != 0) {
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "No VOS in I frame\n");
            return -1;
        }
        key.assign(reinterpret_cast<const char*>(data) + pos, vosLen);
        return 0;
    }
    case 2:
    case 11: {
        H264KeyInfo found = {};
        const int r = encodeType == 2 ? parser.getH264Specific(data, size, found, m_videoEncodeInfo.videoInfo.svc)
                                      : parser.GetSVACSpecific(data, size, found);
        if (r != 0) {
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, encodeType == 2 ? "cann't find h264 sps and pps info!\n"
                                                                   : "cann't find SVAC sps and pps info!\n");
            return -1;
        }
        key = parameterSet(found.sps, found.spsLen) + parameterSet(found.pps, found.ppsLen);
        return 0;
    }
    case 12: {
        H265KeyInfo found = {};
        if (parser.getH265Specific(data, size, found) != 0) {
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "cann't find h265 sps, pps and vps info!\n");
            return -1;
        }
        key = parameterSet(found.sps, found.spsLen) + parameterSet(found.pps, found.ppsLen) +
              parameterSet(found.vps, found.vpsLen);
        return 0;
    }
    default: return 0;
    }
}

int CStreamSource::init_audio_encode_info(StreamRuv::CMediaFrame& frame)
{
    AudioChannelInfo parsed = noAudioChannels();
    if (!parseAudioHeader(frame, parsed))
        return -1;
    for (int i = 0; i < parsed.count && i < kAudioChannels; ++i) {
        const AudioChannelEntry& got = parsed.channels[i];
        const int c = got.audioChannelNO;
        if (c < 0)
            continue;
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_DEBUG, "Frame audioChannelNO=%d\n", c);
        if (m_waitAudioChannels.find(c) == m_waitAudioChannels.end()) {
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_INFO, "can`t find this channel or have been erase:[%d]\n", c);
            continue;
        }
        if (m_audioChannelNum < 1) {
            m_audioChannelNum = 1;
            m_audioChannels[0] = got;
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_DEBUG, "Frame Audio>> enable=%d audioChannelNO=%d encode_type=%d frequency=%d\n",
                   int(got.enable), c, got.encode_type, got.frequency);
        } else {
            int j = 0;
            while (j < m_audioChannelNum && j < kAudioChannels && m_audioChannels[j].audioChannelNO != c)
                ++j;
            if (j >= m_audioChannelNum || j >= kAudioChannels)
                continue;
            AudioChannelEntry& mine = m_audioChannels[j];
            mine.enable = got.enable;
            mine.encode_type = got.encode_type;
            mine.frequency = got.frequency;
            mine.soundChannels = got.soundChannels;
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_DEBUG,
                   "Frame Audio>>j=%d enable=%d audioChannelNO=%d encode_type=%d frequency=%d\n", j, int(got.enable), c,
                   got.encode_type, got.frequency);
        }
        m_waitAudioChannels.erase(c);
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_DEBUG, "channel init finish erase:[%d]\n", c);
        if (m_waitAudioChannels.empty())
            m_audioInfoReady = true;
        return 0;
    }
    return 0;
}

int CStreamSource::merge_video_frame(Memory::CPacket& piece)
{
    const unsigned char* info = piece.getExtraData();
    if (!piece.valid() || info == nullptr || piece.getExtraSize() < Stream::MediaFrameInfo::size) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "invalid packet failed!\n");
        return -1;
    }
    const bool begin = info[Stream::MediaFrameInfo::beginMark] != 0;
    const bool end = info[Stream::MediaFrameInfo::endMark] != 0;
    Memory::CPacket& merged = m_videoEncodeInfo.mergePacket;
    if (begin && end) {
        merged = piece;
        return 1;
    }
    if (begin) {
        uint32_t total;
        std::memcpy(&total, info + Stream::MediaFrameInfo::frameLength, sizeof total);
        Memory::CPacket fresh(total, piece.getExtraSize());
        if (!fresh.valid()) {
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "Create packet failed!\n");
            merged = Memory::CPacket();
            return -1;
        }
        fresh.resize(0);
        fresh.putBuffer(piece.getBuffer(), piece.size());
        std::memcpy(fresh.getExtraData(), info, piece.getExtraSize());
        fresh.getExtraData()[Stream::MediaFrameInfo::endMark] = 1;
        merged = fresh;
        return 0;
    }
    if (!merged.valid()) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_ERR, "invalid packet failed!\n");
        return -1;
    }
    merged.putBuffer(piece.getBuffer(), piece.size());
    return end ? 1 : 0;
}

int CStreamSource::check_format(StreamRuv::CMediaFrame& frame)
{
    const int mark = frame.getNewFormat();
    if (mark == 0)
        return 0;
    if (mark == 3)
        return 2;
    CFrameInfoParser parser;
    if (frameType(frame) == 'A') {
        AudioChannelInfo parsed = noAudioChannels();
        if (parser.parseAudioInfo(frame.getBuffer(), int(frame.size()), parsed) != 0) {
            RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_WARN, "parser audio failed!\n");
            return 1;
        }
        for (const AudioChannelEntry& got : parsed.channels) {
            if (got.audioChannelNO == -1)
                continue;
            for (int j = 0; j < m_audioChannelNum && j < kAudioChannels; ++j) {
                const AudioChannelEntry& mine = m_audioChannels[j];
                if (mine.audioChannelNO == got.audioChannelNO &&
                    (mine.encode_type != got.encode_type || mine.frequency != got.frequency)) {
                    RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_INFO, " <audio encode exchange!\n");
                    return 1;
                }
            }
        }
        return 0;
    }
    QXVideoInfo info = {};
    if (parser.parseVideoInfo(frame.getBuffer(), int(frame.size()), info) != 0) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_WARN, "parser video failed!\n");
        return 1;
    }
    const QXVideoInfo& mine = m_videoEncodeInfo.videoInfo;
    if (info.encodeType != mine.encodeType || info.width != mine.width || info.height != mine.height) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_INFO, "video encode exchange!\n");
        return 1;
    }
    return 0;
}

int CStreamSource::get_frame_level(const StreamRuv::CMediaFrame& frame)
{
    switch (frameType(frame)) {
    case 'I': case 'J': case 1: return 1;
    case 'P': case 'B': case 2: return m_videoEncodeInfo.videoInfo.layered ? 3 : 2;
    case 'A': return -11;
    default: return 1;
    }
}

int CStreamSource::get_audio_channel(const StreamRuv::CMediaFrame& frame)
{
    AudioChannelInfo parsed = noAudioChannels();
    if (!parseAudioHeader(frame, parsed))
        return -1;
    int channel = -1;
    for (const AudioChannelEntry& e : parsed.channels)
        if (e.audioChannelNO >= 0) {
            channel = e.audioChannelNO;
            break;
        }
    if (channel == 0 || channel == 1)
        return channel;
    RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_DEBUG, "parseAudioInfo channel:%d\n", channel);
    return 0;
}

bool CStreamSource::makesure_directory_exist(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    std::string copy(path, strnlen(path, 4095));
    for (size_t i = 1; i + 1 < copy.size(); ++i) {
        if (copy[i] != '/' && copy[i] != '\\')
            continue;
        const std::string part = copy.substr(0, i);
        struct stat st;
        if (::stat(part.c_str(), &st) != 0 && ::mkdir(part.c_str(), 0775) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool CStreamSource::SetWriteConfig(const char* content, const char* direct)
{
    DumpSettings& s = dumpSettings();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (content == nullptr || direct == nullptr || strnlen(content, 256) >= 256 || strnlen(direct, 256) >= 256) {
        s.content.clear();
        s.direct.clear();
        return false;
    }
    s.content = content;
    s.direct = direct;
    RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_INFO, "SetWriteConfig sm_content=[%s], sm_direct=[%s] \n", content, direct);
    return true;
}

void CStreamSource::SetWriteOption(bool option)
{
    DumpSettings& s = dumpSettings();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.option = option;
    RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_INFO, "SetWriteOption sm_option=%d \n", int(option));
}

void CStreamSource::GetWriteSettings(std::string& content, std::string& direct, bool& option)
{
    DumpSettings& s = dumpSettings();
    std::lock_guard<std::mutex> lock(s.mutex);
    content = s.content;
    direct = s.direct;
    option = s.option;
}

bool CStreamSource::checkQxFrame(const unsigned char* data, unsigned size, const char* logPath, const char* what)
{
    if (data == nullptr || size < unsigned(kFrameHeaderLength) || std::memcmp(data, "QXAV", 4) != 0) {
        RUVLOG(logPath, StreamRuv::SRLOG_ERR, "invalid QX frame.\n");
        return false;
    }
    const uint32_t length = data[12] | data[13] << 8 | data[14] << 16 | uint32_t(data[15]) << 24;
    if (length != size) {
        RUVLOG(logPath, StreamRuv::SRLOG_ERR,
               "the QX frame length parameter is not equal ro the real frame size, head->frame_len = %u, %s = %u.\n",
               length, what, size);
        return false;
    }
    return true;
}

void CStreamSource::writeDump(const unsigned char* data, unsigned size, const char* logPath)
{
    if (m_writeFile == nullptr)
        return;
    if (fwrite(data, 1, size, m_writeFile) != size) {
        RUVLOG(logPath, StreamRuv::SRLOG_ERR, "write debug file fail \n");
        SetWriteOption(false);
        return;
    }
    fflush(m_writeFile);
}

void CStreamSource::closeDump()
{
    if (m_writeFile != nullptr)
        fclose(m_writeFile);
    m_writeFile = nullptr;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
