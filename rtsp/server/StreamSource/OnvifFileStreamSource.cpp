/*
 * Replays the recording that an ONVIF playback token names, in two passes over one recorded-media
 * source. The first pass starts in init: frames reach handle_frame, which hands them to init_sdp
 * while m_initFlag is at most 1, until gather has seen enough to describe the tracks. init_sdp
 * then builds the SDP, sets m_initFlag to 2 or 3, sends the events and stops the source. The
 * second pass begins when start stores the caller's callback and starts the source again, so
 * handle_frame can relay frames of enabled tracks. Callers wait for the result event between init
 * and start.
 */
#include "OnvifFileStreamSource.h"

#include "../Rtsp/Server/ServerLog.h"
#include "CheckedJson.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamSourceFactory.h"

#include <json/json.h>

#define RUVLOG_PATH "StreamSource/OnvifFileStreamSource"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
} // namespace

// Parses the id before allocating, so a bad one returns null with nothing to free. The caller ends
// the returned object with destroy, not delete.
COnvifFileStreamSource* COnvifFileStreamSource::create(const char* content)
{
    // The order is fixed by readPlayback: missing id, unreadable id, wrong URL type, no playback
    // information. Each format takes function and line first, and the third also takes the type.
    static const char* const messages[4] = {"%s: %d invalid content!\n", "%s: %d parser url content failed!\n",
                                            "%s: %d invalid url type:%d\n", "%s: %d get playback info failed!\n"};
    CRtspUrlParser::PlaybackInfo info;
    if (!readPlayback(content, info, RUVLOG_PATH, messages))
        return nullptr;
    COnvifFileStreamSource* source = new COnvifFileStreamSource(content);
    source->m_playbackInfo = info;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s: %d COnvifFileStreamSource::create end\n", __FUNCTION__, __LINE__);
    return source;
}

// Asks the host's callback for the token's tracks and opens the media source on that JSON. Each
// failure returns -1 before m_streamSource is set.
int COnvifFileStreamSource::open_recording()
{
    void* proc = nullptr;
    if (CRtspServiceLoader::instance()->getConfig(RtspRuvConfigOnvifPlaybackSdpProc, &proc) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get onvif sdp info failed. \n");
        return -1;
    }
    if (proc == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "onvif playback streamsource callback == 0. \n");
        return -1;
    }
    Json::Value tracks;
    // The host hands the callback over as a bare pointer, so the compiler cannot check that its
    // signature matches OnvifPlaybackSdpProc.
    if (reinterpret_cast<OnvifPlaybackSdpProc>(proc)(m_playbackInfo.token, tracks) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "callback failed, token=%s. \n", m_playbackInfo.token);
        return -1;
    }
    int startChannel = 0;
    const bool haveStart = CRtspServiceLoader::instance()->getConfig(RtspRuvConfigStartChannel, &startChannel) == 0;
    // Wide arithmetic: a channel near the ends of the range must not wrap.
    int channel = 0;
    // Channels are shifted from counting at 1 to the configured start channel: 3 becomes 2 with no
    // start value or with 0, and stays 3 with 1. Entries without a usable integer channel are left
    // as they are.
    if (tracks.isArray())
        for (Json::Value& track : tracks)
            if (CheckedJson::ToInt(CheckedJson::Member(track, "Channel"), channel))
                track["Channel"] = Json::Int64(channel) - 1 + (haveStart ? startChannel : 0);
    m_streamSource = Component::createComponentObject<Stream::IStreamSource>(tracks, "Velkor", "Local.MediaFileStream",
                                                                             Component::ServerInfo::none);
    if (!m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "create streamsource failed\n");
        return -1;
    }
    return 0;
}

int COnvifFileStreamSource::measure()
{
    const char* content = m_content.c_str();
    // The end is measured first and the beginning last, which leaves the source positioned at the
    // beginning for the start call in init.
    const bool end = m_streamSource->seek(0, Stream::seekEnd);
    if (!end || !m_streamSource->getTime(m_fileInfo.endTime) || !m_streamSource->seek(0, Stream::seekBegin) ||
        !m_streamSource->getTime(m_fileInfo.beginTime)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, end ? "content: %s getTime fail\n" : "content: %s seek fail\n", content);
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get file range failed!\n");
        return -1;
    }
    // Equal times pass and give a duration of 0; only an end before the beginning is refused.
    if (m_fileInfo.endTime < m_fileInfo.beginTime) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid time !\n");
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get file range failed!\n");
        return -1;
    }
    // Seconds become microseconds, so 90 s gives 90000000. The LL suffix keeps the product 64 bits
    // wide; 32 bits would overflow beyond 2147 s.
    m_fileInfo.duration = (m_fileInfo.endTime - m_fileInfo.beginTime) * 1000000LL;
    return 0;
}

// A return of 0 only means that frames have been asked for. Whether the tracks could be described
// is told later by the events init_sdp sends.
int COnvifFileStreamSource::init(StreamRuv::StreamEventProc proc)
{
    if (!takeEventProc(proc, RUVLOG_PATH))
        return -1;
    if (open_recording() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get data source failed!\n");
        return -1;
    }
    bool started = false;
    if (measure() == 0) {
        started = m_streamSource->start(frameHandler());
        if (!started)
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource start failed\n");
    }
    if (!started) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init data source failed.\n");
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "COnvifFileStreamSource init finished.\n");
    return 0;
}

// Counts one frame and learns the encoding from it. Returns 0 to ask for more frames, 1 when
// init_sdp may describe what is known, and -1 when a key or audio frame could not be parsed.
int COnvifFileStreamSource::gather(StreamRuv::CMediaFrame& frame)
{
    const char* url = m_content.c_str();
    const int type = frame.getType();
    if (type == 1 || type == 'I' || type == 'J') {
        if (!m_videoEncodeInfo.inited && init_video_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init video failed!\n", url);
            return -1;
        }
        // From the first key frame on, the total limit is about one second of frames instead of
        // the default 100.
        m_initInfo.frameLimit = m_videoEncodeInfo.videoInfo.frameRate;
        ++m_initInfo.video_count;
    } else if (type == 'A') {
        if (!m_audioInfoReady && init_audio_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init audio failed!\n", url);
            return -1;
        }
        ++m_initInfo.audio_count;
    } else if (type == 2 || type == 'P' || type == 'B') {
        ++m_initInfo.video_count;
    }
    const bool video = m_videoEncodeInfo.inited != 0;
    const int v = m_initInfo.video_count, a = m_initInfo.audio_count;
    // Video frames without a parsed key frame are counted up to 51; then video is given up and the
    // description goes on without it.
    if (v > 0 && !video) {
        if (v >= 51) {
            RUVLOG(RUVLOG_PATH, SRLOG_WARN, "No video, acount=%d, ainitflag=%d,url=%s \n", a, int(m_audioInfoReady), url);
            return 1;
        }
    } else if (v > 0) {
        // Video is known but audio is not: wait until the 16th or 26th video frame, depending on
        // the encoding, before settling for video alone.
        if (v >= (m_videoEncodeInfo.videoInfo.encodeType == 5 ? 16 : 26)) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "No audio!url=%s \n", url);
            return 1;
        }
        if (m_audioInfoReady) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s onvif streamsource init success!\n", url);
            return 1;
        }
    } else {
        if (a >= 51) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "No video!url=%s \n", url);
            return 1;
        }
        if (video && m_audioInfoReady) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s onvif streamsource init success!\n", url);
            return 1;
        }
    }
    // Upper bound when no rule above has decided. With a frame rate of 10 and no audio, the 11th
    // video frame ends the wait, well before 16 or 26.
    if (v + a <= m_initInfo.frameLimit)
        return 0;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s frame count reach max[%d], we think init finished!\n", url,
           m_initInfo.frameLimit);
    return 1;
}

int COnvifFileStreamSource::init_sdp(StreamRuv::CMediaFrame& frame)
{
    int r = gather(frame);
    if (r == 0)
        return 0;
    // Tracks are added in the order video, audio, assist. A failure sets r to -1, which skips the
    // tracks after it and leads to the failure event.
    if (r == 1 && m_videoEncodeInfo.inited) {
        if (init_video_sdp() < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init video sdp failed!\n", m_content.c_str());
            r = -1;
        } else {
            m_videoIndex = TrackVideo;
            // The attribute goes to the last media in the SDP, so this must directly follow the
            // call that added the track.
            m_sdpParser.addAttributeToMedia(m_sdpParser.getMediaTotal() - 1, "x-onvif-track", "VIDEO001");
        }
    }
    if (r == 1 && m_audioInfoReady) {
        if (init_audio_sdp(0, 0) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s init audio sdp failed!\n", m_content.c_str());
            r = -1;
        } else {
            m_audioIndex = TrackAudio0;
            m_sdpParser.addAttributeToMedia(m_sdpParser.getMediaTotal() - 1, "x-onvif-track", "AUDIO001");
        }
    }
    if (r == 1) {
        init_assist_sdp();
        m_assistIndex = TrackAssist;
    }
    if (r < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "init sdp failed\n");
        m_initFlag = 3;
        sendEvent(StreamRuv::streamEventSourceFailed, false);
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "init sdp success\n");
        // Set before the events go out, because start refuses to run while the flag is below 2.
        m_initFlag = 2;
        sendEvent(StreamRuv::streamEventInitSdpSuccess, true);
        sendEvent(StreamRuv::streamEventSourceReady, true);
    }
    // Ends the learning pass, after success and failure alike. start attaches the same handler
    // again for playback.
    m_streamSource->stop(frameHandler());
    return r;
}

// Serves both passes, with m_initFlag choosing between them. Frames of the learning pass are used
// for the description only and are not relayed.
void COnvifFileStreamSource::handle_frame(const Stream::CMediaFrame& packet)
{
    if (!packet.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "packet is not valid. \n");
        return;
    }
    Memory::CPacket copy(packet);
    StreamRuv::CMediaFrame frame(&copy);
    if (m_initFlag <= 1) {
        // If no audio channel is awaited yet, the first audio frame enters channel 0, before
        // init_sdp looks at the frame.
        if (m_waitAudioChannels.empty() && frame.getType() == 'A')
            m_waitAudioChannels[0] = true;
        init_sdp(frame);
        return;
    }
    // Neither outcome here stops the frame: after an internal error or play-complete event it is
    // still relayed below.
    int type = 0;
    if (!m_streamSource->getPacketType(type)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource do not implement getPacketType()!\n");
        sendEvent(StreamRuv::streamEventInternalError, false);
    } else if (type == 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "content:%s play complete!\n", m_content.c_str());
        sendEvent(StreamRuv::streamEventFilePlayComplete, false);
    }
    const int frameType = frame.getType();
    const int index = frameType == 'A' ? m_audioIndex
                      : (frameType == 1 || frameType == 2 || frameType == 'I' || frameType == 'P' || frameType == 'B' ||
                         frameType == 'J')
                          ? m_videoIndex
                          : -1;
    // A track that was not described keeps the index TrackCount and an unknown frame type gets -1,
    // so the range test drops both and must come before the array access.
    if (index >= 0 && index < TrackCount && m_mediaEnabled[index] && !m_frameProc.empty())
        m_frameProc(index, frame);
}

int COnvifFileStreamSource::start(StreamRuv::StreamDataProc proc)
{
    if (m_initFlag < 2 || !m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "content:%s stream source has not inited!!\n", m_content.c_str());
        return -1;
    }
    // Stored before the source starts, since frames arriving while it is empty are dropped.
    m_frameProc = proc;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, " onvif playback Istreamsource start!\n\n");
    if (!m_streamSource->start(frameHandler())) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource start failed\n");
        return -1;
    }
    return 0;
}

// Only detaches the handler. The source and the callback are kept, so start can be called again.
int COnvifFileStreamSource::stop()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "onvif playback IStreamSource stop.\n");
    if (m_streamSource)
        m_streamSource->stop(frameHandler());
    return 0;
}

void COnvifFileStreamSource::destroy()
{
    // The source holds a handler bound to this object, so it is detached before the object is
    // deleted.
    if (m_streamSource)
        m_streamSource->stop(frameHandler());
    delete this;
}

// Returns 1 when the source accepts the section, 0 when it refuses and -1 without a source, so 0
// does not mean success here.
int COnvifFileStreamSource::limit(const Infra::CTime& begin, const Infra::CTime& end)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "limit startTime: %04d%02d%02dT%02d%02d%02d\n", begin.year, begin.month, begin.day,
           begin.hour, begin.minute, begin.second);
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "limit endTime: %04d%02d%02dT%02d%02d%02d\n", end.year, end.month, end.day, end.hour,
           end.minute, end.second);
    if (!m_streamSource)
        return -1;
    return m_streamSource->limit(begin, end) ? 1 : 0;
}

// False can mean either that there is no source or that the source itself answered false.
bool COnvifFileStreamSource::newPlay()
{
    if (!m_streamSource) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid streamsource ptr!\n");
        return false;
    }
    return m_streamSource->newPlay();
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
