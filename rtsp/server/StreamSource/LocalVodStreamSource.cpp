#include "LocalVodStreamSource.h"

#include "../Rtsp/Server/ServerLog.h"
#include "CheckedJson.h"
#include "StreamApp/FrameInfoParser.h"
#include "../Rtsp/Server/StreamTypeNames.h"
#include "Media/MediaComponents.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamRuv/StreamDebugPoint.h"

#include <json/json.h>

#include <cstring>

#define RUVLOG_PATH "StreamSource/LocalVodStreamSource"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const int kTimeMask = 3;  // separators and date order from the pattern

std::string timeText(const Infra::CTime& t)
{
    char text[64] = {0};
    t.format(text, "yyyy-MM-dd HH:mm:ss", kTimeMask);
    return text;
}

bool isZero(const Infra::CTime& t) { return t == Infra::CTime(); }
} // namespace

bool CLocalVodStreamSource::readPlayback(const char* content, CRtspUrlParser::PlaybackInfo& info, const char* logPath,
                                         const char* const messages[4])
{
    if (content == nullptr) {
        RUVLOG(logPath, SRLOG_ERR, messages[0], "create", __LINE__);
        return false;
    }
    CRtspUrlParser parser;
    if (!parser.parseContent(content)) {
        RUVLOG(logPath, SRLOG_ERR, messages[1], "create", __LINE__);
        return false;
    }
    if (parser.getUrlType() != 1) {
        RUVLOG(logPath, SRLOG_ERR, messages[2], "create", __LINE__, parser.getUrlType());
        return false;
    }
    if (parser.getPlaybackInfo(info) != 0) {
        RUVLOG(logPath, SRLOG_ERR, messages[3], "create", __LINE__);
        return false;
    }
    return true;
}

CLocalVodStreamSource* CLocalVodStreamSource::create(const char* content)
{
    static const char* const messages[4] = {"%s:%d,invalid content!\n", "%s:%d,parser url content failed!\n",
                                            "%s %d, invalid url type:%d\n", "%s:%d get playback info failed!\n"};
    CRtspUrlParser::PlaybackInfo info;
    if (!readPlayback(content, info, RUVLOG_PATH, messages))
        return nullptr;
    CLocalVodStreamSource* source = new CLocalVodStreamSource(content);
    source->m_playbackInfo = info;
    return source;
}

CLocalVodStreamSource::CLocalVodStreamSource(const char* content) : m_content(content)
{
    for (auto& flag : m_mediaEnabled)
        flag = false;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create local vod streamsource ,content:%s create!\n", m_content.c_str());
}

CLocalVodStreamSource::~CLocalVodStreamSource()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy local vod streamsource ,content:%s destroy!\n", m_content.c_str());
}

int CLocalVodStreamSource::get_data_source()
{
    const CRtspUrlParser::PlaybackInfo& p = m_playbackInfo;
    if (p.type == 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "get_data_source, filename=%s\n", p.file.c_str());
        m_streamSource = Component::createComponentObject<Stream::IStreamSource>(
            p.file.c_str(), "Velkor", "Local.MediaFileStream", Component::ServerInfo::none);
    } else if (p.type == 2) {
        if (p.subtype < 0 || p.subtype > 4) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_playbackInfo.time_section.playbackInfoSubtype = %d ,out of 0 -- %d \n",
                   p.subtype, 4);
            return -1;
        }
        int startChannel = 0;
        Json::Value request(Json::objectValue);
        request["Channel"] = CRtspServiceLoader::instance()->getConfig(RtspRuvConfigStartChannel, &startChannel) == 0
                                 ? p.channel - 1 + startChannel
                                 : p.channel - 1;
        request["VideoStream"] = kStreamTypes[p.subtype];
        if (isZero(m_playbackInfo.end))
            m_playbackInfo.end = m_playbackInfo.start + 7200;
        request["StartTime"] = timeText(m_playbackInfo.start);
        request["EndTime"] = timeText(m_playbackInfo.end);
        if (p.count_one)
            request["Count"] = 1;
        m_streamSource = Component::createComponentObject<Stream::IStreamSource>(
            request, "Velkor", "Local.MediaFileStream", Component::ServerInfo::none);
    }
    if (!m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create stream source failed!playbackType=%d\n", p.type);
        return -1;
    }
    return 0;
}

int CLocalVodStreamSource::get_file_range()
{
    const char* content = m_content.c_str();
    if (!m_streamSource->seek(0, Stream::seekEnd)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content: %s seek end fail\n", content);
        return -1;
    }
    if (!m_streamSource->getTime(m_fileInfo.endTime)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content: %s getTime end time fail\n", content);
        return -1;
    }
    if (!m_streamSource->seek(0, Stream::seekBegin)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content: %s seek begin fail\n", content);
        return -1;
    }
    if (!m_streamSource->getTime(m_fileInfo.beginTime)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content: %s getTime begin time fail\n", content);
        return -1;
    }
    if (m_fileInfo.endTime < m_fileInfo.beginTime) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid time, end_time(%s) < begin_time(%s)!\n", timeText(m_fileInfo.endTime).c_str(),
               timeText(m_fileInfo.beginTime).c_str());
        return -1;
    }
    if (m_playbackInfo.type == 2) {
        if (m_fileInfo.beginTime < m_playbackInfo.start)
            m_fileInfo.beginTime = m_playbackInfo.start;
        if (m_fileInfo.endTime > m_playbackInfo.end)
            m_fileInfo.endTime = m_playbackInfo.end > m_fileInfo.beginTime ? m_playbackInfo.end : m_fileInfo.beginTime;
    }
    m_fileInfo.duration = (m_fileInfo.endTime - m_fileInfo.beginTime) * 1000000LL;
    return 0;
}

int CLocalVodStreamSource::init(StreamRuv::StreamEventProc proc)
{
    if (!takeEventProc(proc, RUVLOG_PATH))
        return -1;
    if (get_data_source() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get data source failed!\n");
        return -1;
    }
    if (get_file_range() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get file range failed!\n");
        return -1;
    }
    if (!isZero(m_fileInfo.beginTime)) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "VodStreamSource init, seekbytime to find first I frame.\n");
        seekByTime(m_fileInfo.beginTime);
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "VodStreamSource init, fileInfo begin time is zero, not go to seekbytime.\n");
    }
    if (!m_streamSource->setSpeed(8.0f))
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "Vod init sdp m_streamSource->setSpeed 8.0 false! \n");
    if (!m_streamSource->start(frameHandler())) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource start failed\n");
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalVodStreamSource::init success \n");
    return 0;
}

int CLocalVodStreamSource::getEncodeFormat(Json::Value& format)
{
    if (!m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid streamsource ptr!\n");
        return -1;
    }
    if (!m_streamSource->getEncodeFormat(format))
        return -1;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "getEncodeFormat success!\n");
    return 0;
}

int CLocalVodStreamSource::init_encode_info(StreamRuv::CMediaFrame& frame)
{
    const char* url = m_content.c_str();
    const bool videoReady = m_videoEncodeInfo.inited != 0;
    if (m_getEncStat == 0) {
        Json::Value format;
        if (getEncodeFormat(format) != 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "getEncodeFormat failed!\n");
            m_getEncStat = 3;
        } else {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "getEncodeFormat success!\nformat:\n%s\n", Json::StyledWriter().write(format).c_str());
            const Json::Value& audio = CheckedJson::Member(format, "Audio");
            const Json::Value& channels = CheckedJson::Member(audio, "Channels");
            if (!CheckedJson::BoolOr(CheckedJson::Member(format, "AudioEnable"), true)) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "audio unenable!\n");
                m_getEncStat = 2;
                if (videoReady)
                    return 1;
            } else if (!channels.isArray() || channels.empty()) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "getEncodeFormat channel is empty!\n");
                m_getEncStat = 3;
            } else {
                int code = 7;
                CQXAudioHeader::getAudioEncodeType(CheckedJson::TextPtr(CheckedJson::Member(audio, "Compression")), code);
                const int soundChannels = Media::inputChannelCount<Media::IDevAudioIn>();
                m_audioChannelNum = std::min(int(channels.size()), int(kAudioChannels));
                for (int i = 0; i < m_audioChannelNum; ++i)
                    m_audioChannels[i] = AudioChannelEntry{CheckedJson::IntOr(channels[i], -1), true, code,
                                                           CheckedJson::IntOr(CheckedJson::Member(audio, "Frequency")),
                                                           soundChannels};
                m_audioInfoReady = true;
                m_getEncStat = 1;
            }
        }
    }
    const int type = frame.getType();
    if (type == 1 || type == 'I' || type == 'J') {
        if (!m_videoEncodeInfo.inited && init_video_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init video failed!\n", url);
            return -1;
        }
        const QXVideoInfo& info = m_videoEncodeInfo.videoInfo;
        if (info.formatByte != 0)
            m_initInfo.videoFrameLimit = info.formatByte;
        if (info.frameRate != 0)
            m_initInfo.frameLimit = 2 * info.frameRate + 50;
        ++m_initInfo.video_count;
    } else if (type == 2 || type == 'P' || type == 'B') {
        ++m_initInfo.video_count;
    } else if (type == 'A') {
        if (!m_audioInfoReady && init_audio_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init audio failed!\n", url);
            return -1;
        }
        ++m_initInfo.audio_count;
    }
    const bool video = m_videoEncodeInfo.inited != 0;
    bool limitRule = false;
    if (m_initInfo.video_count >= 1 && !video) {
        if (m_initInfo.video_count > m_initInfo.videoFrameLimit) {
            RUVLOG(RUVLOG_PATH, SRLOG_WARN, "No video, acount=%d, ainitflag=%d,url=%s \n", m_initInfo.audio_count,
                   int(m_audioInfoReady), url);
            return 1;
        }
        limitRule = true;
    } else if (m_initInfo.video_count == 0) {
        if (m_initInfo.audio_count >= 51) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "No video!url=%s \n", url);
            return 1;
        }
        limitRule = !video;
    }
    if (!limitRule) {
        if (video && m_initInfo.video_count > m_initInfo.videoFrameLimit && m_initInfo.audio_count == 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "No audio!url=%s \n", url);
            return 1;
        }
        if (video && (m_audioInfoReady || m_getEncStat == 2)) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "videoEnc initFlag:%d, audioEnc initFlag:%d, GetEncStat:%d \n",
                   m_videoEncodeInfo.inited, int(m_audioInfoReady), m_getEncStat);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s local vod streamsource init success!\n", url);
            return 1;
        }
    }
    if (m_initInfo.video_count + m_initInfo.audio_count <= m_initInfo.frameLimit)
        return 0;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s frame count reach max[%d], we think init finished!\n", url,
           m_initInfo.frameLimit);
    return 1;
}

void CLocalVodStreamSource::sendEvent(int code, bool withSdp)
{
    if (m_sdpProc.empty())
        return;
    m_sdpProc(code, withSdp ? StreamRuv::TransformatParameter(m_sdpParser.getStream()) : StreamRuv::TransformatParameter());
}

int CLocalVodStreamSource::init_sdp(StreamRuv::CMediaFrame& frame)
{
    int r = init_encode_info(frame);
    if (r == 0)
        return 0;
    if (r == 1) {
        char range[64];
        snprintf(range, sizeof range, "npt=0-%f", double(m_fileInfo.duration) / 1000000.0);
        m_sdpParser.addAttributeToSession("range", range);
        if (m_videoEncodeInfo.inited) {
            if (init_video_sdp() < 0) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init video sdp failed!\n", m_content.c_str());
                r = -1;
            } else {
                m_videoIndex = TrackVideo;
            }
        }
        if (r == 1 && m_audioInfoReady) {
            for (int i = 0; i < m_audioChannelNum && i <= 4; ++i) {
                const AudioChannelEntry& e = m_audioChannels[i];
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "Audio>>[i--%d]enable:%d audioChannelNO:%d\n", i, int(e.enable),
                       e.audioChannelNO);
                if (e.enable && i <= 1 && e.audioChannelNO < 2 && e.audioChannelNO >= 0) {
                    if (init_audio_sdp(e.audioChannelNO, i) < 0) {
                        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init audio sdp failed!\n");
                        r = -1;
                        break;
                    }
                } else {
                    RUVLOG(RUVLOG_PATH, SRLOG_WARN, "init audio sdp warning !, audiochannel=%d, i=%d \n", e.audioChannelNO, i);
                }
            }
            m_audioIndex = TrackAudio0;
        }
        if (r == 1) {
            init_assist_sdp();
            m_assistIndex = TrackAssist;
        }
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalVodStreamSource::init_sdp  m_streamSource->stop\n");
    m_streamSource->stop(frameHandler());
    if (r < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "init sdp failed\n");
        m_initFlag = 3;
        sendEvent(StreamRuv::streamEventSourceFailed, false);
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "init sdp success\n");
        m_initFlag = 2;
        sendEvent(StreamRuv::streamEventInitSdpSuccess, true);
        sendEvent(StreamRuv::streamEventSourceReady, true);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalVodStreamSource::init_sdp  m_streamSource->stop end\n");
    return r;
}

int CLocalVodStreamSource::mediaIndexOf(StreamRuv::CMediaFrame& frame)
{
    const int type = frame.getType();
    if (type == 'A') {
        const int channel = get_audio_channel(frame);
        return channel < 0 ? -1 : channel + 1;
    }
    if (isVideoType(type))
        return m_videoIndex;
    if (type == 'M' || type == 'W' || type == 'X')
        return m_assistIndex;
    return -1;
}

void CLocalVodStreamSource::handle_frame(const Stream::CMediaFrame& packet)
{
    if (m_initFlag == 3) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_initFlag failed!\n");
        return;
    }
    if (endedWith(packet))
        return;
    Memory::CPacket copy(packet);
    StreamRuv::CMediaFrame frame(&copy);
    const unsigned char* data = frame.getBuffer();
    if (!checkQxFrame(data, frame.size(), RUVLOG_PATH, "frame.size"))
        return;
    if (gStreamDebugPoint.names("Src/StreamSource/LocalVodStreamSource", "handle_frame"))
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "frame_type=%d, size=%u, head->length=%u, pts=%llu, sequence=%d \n",
               frame.getType(), frame.size(), unsigned(data[12] | data[13] << 8 | data[14] << 16 | data[15] << 24),
               frame.getPts(), frame.getSequence());
    if (m_initFlag <= 1) {
        RUVLOG(RUVLOG_PATH, StreamRuv::SRLOG_DEBUG, "have't init sdp yet\n");
        if (frame.getType() == 'A' && m_waitAudioChannels.empty() && !m_audioInfoReady)
            m_waitAudioChannels[0] = true;
        init_sdp(frame);
        return;
    }
    const int index = mediaIndexOf(frame);
    if (index < 0 || index >= TrackCount || !m_mediaEnabled[index])
        return;
    dumpFrame(data, frame.size());
    if (!m_frameProc.empty())
        m_frameProc(index, frame);
    noteFileEnd();
}

bool CLocalVodStreamSource::endedWith(const Stream::CMediaFrame& packet)
{
    if (packet.valid())
        return false;
    if (m_lastPacketType == 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "VOD StreamSource playback completed\n");
        sendEvent(StreamRuv::streamEventPlayOver, false);
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid packet!\n");
        sendEvent(StreamRuv::streamEventInternalError, false);
    }
    return true;
}

void CLocalVodStreamSource::dumpFrame(const unsigned char* data, unsigned size)
{
    std::string content, direct;
    bool option = false;
    GetWriteSettings(content, direct, option);
    if (option)
        writeDump(data, size, RUVLOG_PATH);
    else
        closeDump();
}

void CLocalVodStreamSource::noteFileEnd()
{
    m_lastPacketType = 0;
    int type = 0;
    if (!m_streamSource->getPacketType(type)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource do not implement getPacketType()!\n");
        sendEvent(StreamRuv::streamEventInternalError, false);
    } else if (type == 1) {
        m_lastPacketType = 1;
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s play complete!\n", m_content.c_str());
        sendEvent(StreamRuv::streamEventFilePlayComplete, false);
    }
}

int CLocalVodStreamSource::start(StreamRuv::StreamDataProc proc)
{
    if (m_initFlag < 2 || !m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s stream source has not inited!!\n", m_content.c_str());
        return -1;
    }
    m_frameProc = proc;
    std::string content, direct;
    bool option = false;
    GetWriteSettings(content, direct, option);
    if (m_writeFile == nullptr && !direct.empty() && content == m_content &&
        makesure_directory_exist(direct.c_str())) {
        char path[512];
        snprintf(path, sizeof path, "%s/playback_enc_%p.kav", direct.c_str(), static_cast<void*>(this));
        m_writeFile = fopen(path, "wbe");
        if (m_writeFile == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "creat debug file error, path = %s \n", path);
            SetWriteOption(false);
        }
    }
    if (!m_streamSource->start(frameHandler())) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource start failed\n");
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalVodStreamSource::start success \n");
    return 0;
}

int CLocalVodStreamSource::stop()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalVodStreamSource::stop success \n");
    if (m_streamSource)
        m_streamSource->stop(frameHandler());
    return 0;
}

void CLocalVodStreamSource::destroy()
{
    stop();
    delete this;
}

// Only the eight tracks of a server SDP exist.
int CLocalVodStreamSource::enableOneMedia(int index)
{
    if (index < 0 || index >= TrackCount)
        return -1;
    m_mediaEnabled[index] = true;
    return 0;
}

int CLocalVodStreamSource::disableOneMedia(int index)
{
    if (index < 0 || index >= TrackCount)
        return -1;
    m_mediaEnabled[index] = false;
    return 0;
}

#define VOD_FORWARD(call)                                              \
    if (!m_streamSource) {                                             \
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid streamsource ptr!\n");    \
        return -1;                                                     \
    }                                                                  \
    return m_streamSource->call ? 1 : 0;

int CLocalVodStreamSource::pause() { VOD_FORWARD(pause()) }
int CLocalVodStreamSource::resume() { VOD_FORWARD(resume()) }
int CLocalVodStreamSource::setSpeed(float speed) { VOD_FORWARD(setSpeed(speed)) }
int CLocalVodStreamSource::seekByTime(const Infra::CTime& time) { VOD_FORWARD(seekByTime(time)) }
int CLocalVodStreamSource::stepFrame(int count, bool forward) { VOD_FORWARD(stepFrame(count, forward)) }
int CLocalVodStreamSource::getTime(Infra::CTime& time) { VOD_FORWARD(getTime(time)) }
int CLocalVodStreamSource::getSpeed(float& speed) { VOD_FORWARD(getSpeed(speed)) }
#undef VOD_FORWARD

int CLocalVodStreamSource::getFileRange(unsigned long long& duration)
{
    if (!m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid streamsource ptr!\n");
        return -1;
    }
    duration = (unsigned long long)m_fileInfo.duration;
    return 0;
}

int CLocalVodStreamSource::getFileRange(Infra::CTime& begin, Infra::CTime& end)
{
    if (!m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid streamsource ptr!\n");
        return -1;
    }
    begin = m_fileInfo.beginTime;
    end = m_fileInfo.endTime;
    return 0;
}

int CLocalVodStreamSource::getFileRange(long long& begin, long long& end)
{
    if (!m_streamSource)
        return -1;
    begin = m_fileInfo.beginPos;
    end = m_fileInfo.endPos;
    return 0;
}

int CLocalVodStreamSource::getCurPos(long long& position)
{
    if (!m_streamSource)
        return -1;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "getPosition() has not been implemented yet, set cur_pos to 0!\n");
    position = 0;
    return 0;
}

int CLocalVodStreamSource::seekByByte(long long position)
{
    if (!m_streamSource)
        return -1;
    return m_streamSource->seek(int(position), Stream::seekBegin) ? 1 : 0;
}

int CLocalVodStreamSource::limit(const long long& begin, const long long& end)
{
    if (!m_streamSource)
        return -1;
    Infra::CTime from, to;
    m_streamSource->seek(int(begin), Stream::seekBegin);
    m_streamSource->getTime(from);
    m_streamSource->seek(int(end), Stream::seekBegin);
    m_streamSource->getTime(to);
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "starttime:%s, endtime:%s\n", timeText(from).c_str(), timeText(to).c_str());
    if (!m_streamSource->limit(from, to)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "limit Fail\n");
        return -1;
    }
    return 0;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
