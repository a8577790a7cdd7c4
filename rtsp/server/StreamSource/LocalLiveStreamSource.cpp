#include "LocalLiveStreamSource.h"

#include "../Rtsp/Server/ServerLog.h"
#include "CheckedJson.h"
#include "StreamApp/FrameInfoParser.h"
#include "Media/MediaComponents.h"
#include "Stream/IStreamSource.h"
#include "StreamRuv/StreamDebugPoint.h"

#include <algorithm>
#include <cstring>

#define RUVLOG_PATH "StreamSource/LocalLiveStreamSource"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;

std::string styled(const Json::Value& v) { return Json::StyledWriter().write(v); }
} // namespace

CLocalLiveStreamSource* CLocalLiveStreamSource::create(int channel, int subtype)
{
    if (channel <= 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "channel:%d  invalid \n", channel);
        return nullptr;
    }
    return new CLocalLiveStreamSource(channel, subtype);
}

CLocalLiveStreamSource::CLocalLiveStreamSource(int channel, int subtype) : m_channel(channel - 1), m_subtype(subtype)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create local live streamsource: channel:%d, subtype:%d\n", channel, subtype);
    m_sdpParser.addAttributeToSession("range", "npt=now-");
}

CLocalLiveStreamSource::~CLocalLiveStreamSource()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy local live streamsource: channel:%d, subtype:%d\n", m_channel + 1, m_subtype);
}

int CLocalLiveStreamSource::SetChannelNo(int channelNo)
{
    if (channelNo <= 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "ChannelNo maybe too small, ChannelNo:%d.\n", channelNo);
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "SetChannelNo:%d.\n", channelNo);
    m_channelNo = channelNo - 1;
    return 0;
}

int CLocalLiveStreamSource::audioEncoderChannel(int audioChannel) const
{
    return m_audioMix ? 0 : m_channelNo + audioChannel;
}

int CLocalLiveStreamSource::init(StreamRuv::StreamEventProc proc)
{
    if (!takeEventProc(proc, RUVLOG_PATH))
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_stopping = false;
    }
    if (init_local_encoder() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init_local_encoder failed!\n");
        return -1;
    }
    if (m_videoInfo.videoEnc) {
        const bool ok = m_videoInfo.videoEnc->start(Media::EncodedFrameProc(&CLocalLiveStreamSource::on_video_proc, this));
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "m_videoInfo.videoEnc->start, ret = %d!\n", int(ok));
        setIFrame();
    }
    for (int c = 0; c < 2; ++c) {
        if (!m_audioInfo[c].audioEnc)
            continue;
        for (int i = 0; i < m_audioChannelNum && i < kAudioChannels; ++i)
            if (m_audioChannels[i].audioChannelNO == c) {
                const bool ok =
                    m_audioInfo[c].audioEnc->start(Media::EncodedFrameProc(&CLocalLiveStreamSource::on_audio_proc, this));
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "m_audioInfo[%d].audioEnc->start, ret = %d!\n", c, int(ok));
            }
    }
    return 0;
}

int CLocalLiveStreamSource::init_local_encoder()
{
    auto encode = Media::objectOf<Media::IEncode>();
    if (!encode) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get encode manager fail! \n");
        return -1;
    }
    if (m_subtype == 5) {
        m_audioChannelNum = 1;
        m_audioChannels[0] = AudioChannelEntry{0, true, 0, 0, 0};
        m_configInfo.audioEnable = true;
        if (!m_audioInfo[0].audioEnc)
            m_audioInfo[0].audioEnc = Media::instanceOf<Media::IDevAudioEnc>(m_channelNo, 5);
        if (!m_audioInfo[0].audioEnc) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR,
                   "<channel:%d subtype:%d> audioEnc[0--0]getComponentInstance failed! audioChannelNO:0\n", m_channel,
                   m_subtype);
            return -1;
        }
        m_waitAudioChannels[0] = true;
        return 0;
    }
    Json::Value table;
    if (!encode->getConfig(m_channelNo, table)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get Encode config failed, m_channelNo:%d \n", m_channelNo);
        return -1;
    }
    if (m_subtype < 0 || !table.isArray() || table.size() <= unsigned(m_subtype)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid m_subtype:%d \n", m_subtype);
        return -1;
    }
    Json::Value config;
    {
        std::lock_guard<std::mutex> lock(m_configInfo.lock);
        m_configInfo.config = table[m_subtype];
        config = m_configInfo.config;
    }
    if (!encode->attachRealEncodeProc(Media::IEncode::RealEncodeProc(&CLocalLiveStreamSource::onEncodeConfig, this))) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "attachRealEncodeProc failed \n");
        return -1;
    }
    std::lock_guard<std::recursive_mutex> state(m_stateMutex);
    if (update_config(config) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_config failed \n");
        return -1;
    }
    if (m_configInfo.videoEnable) {
        m_videoInfo.videoEnc = Media::instanceOf<Media::IDevVideoEnc>(m_channelNo, 0, m_subtype);
        if (!m_videoInfo.videoEnc) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d subtype:%d> videoEnc getComponentInstance failed! \n", m_channel,
                   m_subtype);
            return -1;
        }
    }
    if (m_configInfo.audioEnable) {
        for (int i = 0; i < m_audioChannelNum && i < kAudioChannels; ++i) {
            const int c = m_audioChannels[i].audioChannelNO;
            if (c != 0 && c != 1)
                continue;
            if (!m_audioInfo[c].audioEnc)
                m_audioInfo[c].audioEnc = Media::instanceOf<Media::IDevAudioEnc>(audioEncoderChannel(c), m_subtype);
            if (!m_audioInfo[c].audioEnc) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR,
                       c == 1 ? "<channel:%d subtype:%d> audioEnc[1--%d]getComponentInstance failed! audioChannelNO:%d\n"
                              : "<channel:%d subtype:%d> audioEnc[0--%d]getComponentInstance failed! audioChannelNO:%d\n",
                       m_channel, m_subtype, i, c);
                return -1;
            }
        }
    }
    if (!m_videoInfo.videoEnc && !m_audioInfo[0].audioEnc && !m_audioInfo[1].audioEnc) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "audio and video all unenable, create encoder failed: channel:%d subtype:%d\n",
               m_channel, m_subtype);
        return -1;
    }
    for (int c = 0; c < 2; ++c)
        if (m_audioInfo[c].audioEnc)
            m_waitAudioChannels[c] = true;
    return 0;
}

int CLocalLiveStreamSource::update_config(const Json::Value& config)
{
    bool audioEnable = false, videoEnable = false;
    if (!CheckedJson::ToBool(CheckedJson::Member(config, "AudioEnable"), audioEnable) ||
        !CheckedJson::ToBool(CheckedJson::Member(config, "VideoEnable"), videoEnable)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "config invalid: [%s] \n", styled(config).c_str());
        return -1;
    }
    m_configInfo.audioEnable = audioEnable;
    m_configInfo.videoEnable = videoEnable;
    const int inputs = Media::inputChannelCount<Media::IDevAudioIn>();
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "audio_channnel_num is:%d \n", inputs);
    if (inputs == 0)
        m_configInfo.audioEnable = false;
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "config: [%s] \n", styled(config).c_str());
    const bool hasLayer = CheckedJson::ToInt(CheckedJson::Member(config["Video"], "SVCTLayer"), m_svctLayer);
    clearAudioChannels();
    const Json::Value& audio = config["Audio"];
    CheckedJson::ToBool(CheckedJson::Member(audio, "Mix"), m_audioMix);
    const Json::Value& channels = CheckedJson::Member(audio, "Channels");
    if (channels.isArray() && channels.size() > 0 && !m_audioMix) {
        m_audioChannelNum = std::min(int(channels.size()), int(kAudioChannels));
        for (int i = 0; i < m_audioChannelNum; ++i) {
            m_audioChannels[i].audioChannelNO = CheckedJson::IntOr(channels[i], -1);
            m_audioChannels[i].enable = true;
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "[subtype=%d][%d]audioChannelNO=%d \n", m_subtype, i,
                   m_audioChannels[i].audioChannelNO);
        }
    } else {
        m_audioChannelNum = 1;
        m_audioChannels[0].audioChannelNO = 0;
        m_audioChannels[0].enable = true;
    }
    if (!hasLayer)
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "config invalid: [%s] \n", styled(config).c_str());
    return 0;
}

void CLocalLiveStreamSource::InitLiveStreamSourceSdpHead()
{
    InitSdpHead();
    m_sdpParser.addAttributeToSession("range", "npt=now-");
    m_waitAudioChannels.clear();
    for (int i = 0; i < 2; ++i)
        if (m_audioChannels[i].enable)
            m_waitAudioChannels[m_audioChannels[i].audioChannelNO] = true;
}

void CLocalLiveStreamSource::sendEvent(int code, bool withSdp)
{
    StreamRuv::TransformatParameter param;
    if (withSdp) {
        param = StreamRuv::TransformatParameter(m_sdpParser.getStream());
        param.change = m_videoEncodeInfo.videoInfo.layered ? 1 : 0;
    }
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.emplace_back(code, param);
    ++m_queued;
}

uint64_t CLocalLiveStreamSource::queuedEvents()
{
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    return m_queued;
}

bool CLocalLiveStreamSource::dispatchEvents(uint64_t upTo)
{
    // One thread sends at a time, in queue order; another thread's events
    // are sent by the one already sending. No lock is held while the
    // session runs: it may stop this source's encoders from the event. A
    // thread whose step made events, or came after steps that did, delivers
    // its frame only once those are sent (the session hears of a format
    // change before a frame of the new format), unless the source stops:
    // the stop waits for this thread's encoder, which waits for it.
    std::unique_lock<std::mutex> lock(m_pendingMutex);
    if (m_dispatching) {
        m_eventsSent.wait(lock, [&] { return m_sent >= upTo || m_stopping; });
        return !m_stopping;
    }
    m_dispatching = true;
    while (!m_pending.empty() && !m_stopping) {
        const std::pair<int, StreamRuv::TransformatParameter> event = m_pending.front();
        m_pending.pop_front();
        lock.unlock();
        if (!m_sdpProc.empty())
            m_sdpProc(event.first, event.second);
        lock.lock();
        ++m_sent;
        m_eventsSent.notify_all();
    }
    m_dispatching = false;
    return !m_stopping;
}

StreamRuv::StreamDataProc CLocalLiveStreamSource::frameProc()
{
    std::lock_guard<std::mutex> lock(m_procMutex);
    return m_frameProc;
}

bool CLocalLiveStreamSource::check_match(const std::string& content) const
{
    size_t at = content.find("cam/realmonitor?");
    if (at == std::string::npos)
        return false;
    const std::string channel = "channel=" + std::to_string(m_channel + 1);
    at = content.find(channel, at);
    if (at == std::string::npos)
        return false;
    const std::string subtype = "subtype=" + std::to_string(m_subtype);
    at = content.find(subtype, at + channel.size());
    if (at == std::string::npos)
        return false;
    return (content.find("encrypt", at) != std::string::npos) == m_encrypt;
}

void CLocalLiveStreamSource::dumpFrame(const unsigned char* data, unsigned size)
{
    std::string content, direct;
    bool option = false;
    GetWriteSettings(content, direct, option);
    if (option && m_writeFile == nullptr && check_match(content) && makesure_directory_exist(direct.c_str())) {
        char path[512];
        snprintf(path, sizeof path, "%s/realmonitor_%d_%d_%p.kav", direct.c_str(), m_channel + 1, m_subtype,
                 static_cast<void*>(this));
        m_writeFile = fopen(path, "wbe");
        if (m_writeFile == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "creat debug file error, path = %s \n", path);
            SetWriteOption(false);
        }
    }
    if (option && m_writeFile != nullptr)
        writeDump(data, size, RUVLOG_PATH);
    else if (!option)
        closeDump();
}

bool CLocalLiveStreamSource::stateStep(StreamRuv::CMediaFrame& frame, bool audio)
{
    int flag = m_initFlag;
    if (flag == 2 && check_format(frame) == 1) {
        InitLiveStreamSourceSdpHead();
        m_initFlag = flag = 4;
        m_state = 4;
        if (audio)
            m_audioInfoReady = false;
        else
            m_videoEncodeInfo.inited = 0;
        sendEvent(StreamRuv::streamEventInitSdpChanging, true);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO,
               audio ? "<channel:%d, subtype:%d> audio encode format exchange!\n"
                     : "<channel:%d, subtype:%d> video encode format exchange!\n",
               m_channel, m_subtype);
    }
    if (flag == 2 || flag == 4) {
        if (flag == 4) {
            const int r = init_sdp(frame);
            if (r < 0) {
                m_initFlag = 3;
                m_state = 3;
                sendEvent(1, false);
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "update sdp error !\n");
                return false;
            }
            if (r == 1) {
                m_initFlag = 2;
                m_state = 2;
                sendEvent(StreamRuv::streamEventInitSdpChange, true);
            }
        }
        return true;
    }
    if (flag == 0 || flag == 1) {
        const int r = init_sdp(frame);
        if (r < 0) {
            m_initFlag = 3;
            m_state = 3;
            sendEvent(1, false);
        } else if (r == 1) {
            m_initFlag = 2;
            m_state = 2;
            sendEvent(StreamRuv::streamEventInitSdpSuccess, true);
            sendEvent(StreamRuv::streamEventSourceReady, true);
        }
    }
    return false;
}

void CLocalLiveStreamSource::on_video_proc(int, Memory::CPacket& packet)
{
    if (m_state == 3)
        return;
    const unsigned char* info = packet.getExtraData();
    if (!packet.valid() || info == nullptr || packet.getExtraSize() < Stream::MediaFrameInfo::size) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "invalid frame, igored.\n");
        return;
    }
    const char kind = char(info[Stream::MediaFrameInfo::kind]);
    if (kind != 'V' && kind != 'X') {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "invalid video type:%c\n", kind);
        return;
    }
    if (m_assistInfo.enableCount == 0 && m_metadataInfo.enableCount == 0) {
        const char videoType = char(info[Stream::MediaFrameInfo::videoType]);
        if (kind == 'X' || videoType == 'G' || videoType == 'M' || videoType == 'W')
            return;
    }
    if (merge_video_frame(packet) != 1)
        return;
    StreamRuv::CMediaFrame frame(&m_videoEncodeInfo.mergePacket);
    const unsigned char* data = frame.getBuffer();
    if (!checkQxFrame(data, frame.size(), RUVLOG_PATH, "frame.size"))
        return;
    if (gStreamDebugPoint.names("Src/StreamSource/LocalLiveStreamSource", "on_video_proc"))
        RUVLOG(RUVLOG_PATH, SRLOG_INFO,
               "vframe type=%c, frame_type=%d, size=%u, head->length=%u, pts=%llu, sequence=%d, getNewFormat = %d\n", kind,
               frame.getType(), frame.size(), unsigned(data[12] | data[13] << 8 | data[14] << 16 | data[15] << 24),
               frame.getPts(), frame.getSequence(), frame.getNewFormat());
    int mediaIndex;
    bool deliverable;
    uint64_t events;
    {
        std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
        if (m_initFlag == 3)
            return;
        dumpFrame(data, frame.size());
        // A picture still in flight from an encoder the configuration just
        // switched off must not fail the rebuilt SDP.
        if (!m_configInfo.videoEnable && m_initFlag == 4)
            return;
        deliverable = stateStep(frame, false);
        events = queuedEvents();
        mediaIndex = isVideoType(frame.getType()) ? m_videoInfo.mediaIndex.load()
                     : data[5] == 13             ? m_metadataInfo.mediaIndex.load()
                                                 : m_assistInfo.mediaIndex.load();
    }
    if (!dispatchEvents(events))
        return;
    const StreamRuv::StreamDataProc deliver = frameProc();
    if (!deliverable || deliver.empty())
        return;
    if (mediaIndex >= TrackCount || mediaIndex < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "mediaIndex(%d) is too large \n", mediaIndex);
        return;
    }
    deliver(mediaIndex, frame);
}

void CLocalLiveStreamSource::on_audio_proc(int channel, Memory::CPacket& packet)
{
    if (m_state == 3)
        return;
    if (!packet.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "invalid frame, igored\n");
        return;
    }
    StreamRuv::CMediaFrame frame(&packet);
    const unsigned char* data = frame.getBuffer();
    if (!checkQxFrame(data, frame.size(), RUVLOG_PATH, "media_frame.size"))
        return;
    if (gStreamDebugPoint.names("Src/StreamSource/LocalLiveStreamSource", "on_audio_proc"))
        RUVLOG(RUVLOG_PATH, SRLOG_INFO,
               "channel=%d, aframe type=%c, size=%u, head->length=%u, pts=%llu, sequence=%d, getNewFormat = %d\n", channel,
               char(frame.getType()), frame.size(),
               unsigned(data[12] | data[13] << 8 | data[14] << 16 | data[15] << 24), frame.getPts(),
               frame.getSequence(), frame.getNewFormat());
    int mediaIndex;
    bool deliverable;
    uint64_t events;
    {
        std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
        if (m_initFlag == 3)
            return;
        dumpFrame(data, frame.size());
        if (frame.getType() != 'A' || (!m_configInfo.audioEnable && m_initFlag == 4))
            return;
        deliverable = stateStep(frame, true);
        events = queuedEvents();
        const int c = m_channel == 0 ? channel : 0;
        mediaIndex = c == 0 || c == 1 ? m_audioInfo[c].mediaIndex.load() : int(TrackCount);
    }
    if (!dispatchEvents(events))
        return;
    const StreamRuv::StreamDataProc deliver = frameProc();
    if (!deliverable || deliver.empty())
        return;
    if (mediaIndex >= TrackCount || mediaIndex < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "audio index = %d is too large \n", mediaIndex);
        return;
    }
    deliver(mediaIndex, frame);
}

int CLocalLiveStreamSource::init_encode_info(StreamRuv::CMediaFrame& frame)
{
    const int type = frame.getType();
    if (isKeyType(type)) {
        if (!m_configInfo.videoEnable) {
            RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "<channel:%d subtype:%d> video enable false!\n", m_channel, m_subtype);
            return -1;
        }
        if (!m_videoEncodeInfo.inited && init_video_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d subtype:%d> init video failed!\n", m_channel, m_subtype);
            return -1;
        }
    } else if (type == 'A') {
        if (!m_configInfo.audioEnable) {
            RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "<channel:%d subtype:%d> audio enable false!\n", m_channel, m_subtype);
            return -1;
        }
        if (!m_audioInfoReady && init_audio_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d subtype:%d> init audio failed!\n", m_channel, m_subtype);
            return -1;
        }
    }
    const bool video = m_configInfo.videoEnable, audio = m_configInfo.audioEnable;
    if (video && audio)
        return m_videoEncodeInfo.inited && m_audioInfoReady ? 1 : 0;
    if (video)
        return m_videoEncodeInfo.inited ? 1 : 0;
    if (audio)
        return m_audioInfoReady ? 1 : 0;
    return 0;
}

int CLocalLiveStreamSource::init_sdp(StreamRuv::CMediaFrame& frame)
{
    const int ready = init_encode_info(frame);
    if (ready <= 0)
        return ready;
    if (m_configInfo.videoEnable) {
        if (init_video_sdp() < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d subtype:%d> init video sdp failed!\n", m_channel, m_subtype);
            return -1;
        }
        m_videoInfo.mediaIndex = TrackVideo;
    }
    if (m_configInfo.audioEnable) {
        for (int i = 0; i < m_audioChannelNum && i < kAudioChannels; ++i) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "Audio>>[i--%d]enable:%d audioChannelNO:%d\n", i,
                   int(m_audioChannels[i].enable), m_audioChannels[i].audioChannelNO);
            const int c = m_audioChannels[i].enable ? m_audioChannels[i].audioChannelNO : -1;
            if ((i == 0 || i == 1) && (c == 0 || c == 1)) {
                if (init_audio_sdp(c, i) < 0) {
                    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d subtype:%d> init audio sdp failed!\n", m_channel,
                           m_subtype);
                    return -1;
                }
                m_audioInfo[c].mediaIndex = c + 1;
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<m_audioInfo[%d].meidaIndex:%d > \n", c, c + 1);
            } else {
                RUVLOG(RUVLOG_PATH, SRLOG_WARN, "<channel:%d subtype:%d> init audio sdp warning !, audiochannel=%d, i=%d \n",
                       m_channel, m_subtype, c, i);
            }
        }
    }
    init_assist_sdp();
    m_assistInfo.mediaIndex = TrackAssist;
    init_onvifmetadata_sdp();
    m_metadataInfo.mediaIndex = TrackOnvifMetadata;
    init_backchannel_audio_sdp();
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "init sdp success.  \n");
    return 1;
}

int CLocalLiveStreamSource::start(StreamRuv::StreamDataProc proc)
{
    if (proc.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid proc !\n");
        return -1;
    }
    if (m_state == 0 || m_state == 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d subtype:%d> stream source has not inited!!\n", m_channel, m_subtype);
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_procMutex);
        m_frameProc = proc;
    }
    setIFrame();
    return 0;
}

int CLocalLiveStreamSource::setIFrame()
{
    Component::TComPtr<Media::IDevVideoEnc> encoder;
    {
        std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
        encoder = m_videoInfo.videoEnc;
    }
    if (!encoder)
        return 0;
    if (!encoder->setIFrame()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set I frame failed! \n");
        return -1;
    }
    return 0;
}

CLocalLiveStreamSource::Track* CLocalLiveStreamSource::trackOf(int mediaIndex)
{
    if (m_videoInfo.mediaIndex == mediaIndex)
        return &m_videoInfo;
    for (AudioInfo& audio : m_audioInfo)
        if (audio.mediaIndex == mediaIndex)
            return &audio;
    if (m_assistInfo.mediaIndex == mediaIndex)
        return &m_assistInfo;
    if (m_metadataInfo.mediaIndex == mediaIndex)
        return &m_metadataInfo;
    return nullptr;
}

// A track without a consumer count: the back channel, or none of this source.
int CLocalLiveStreamSource::untracked(int mediaIndex, const char* backChannelLine)
{
    if (mediaIndex == TrackBackAudioChan) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s", backChannelLine);
        return 0;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, subtype:%d> can't find mediaIndex:%d\n", m_channel, m_subtype, mediaIndex);
    return -1;
}

int CLocalLiveStreamSource::enableOneMedia(int mediaIndex)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalLiveStreamSource::enableOneMedia, mediaIndex:%d\n", mediaIndex);
    if (Track* track = trackOf(mediaIndex)) {
        ++track->enableCount;
        return 0;
    }
    return untracked(mediaIndex, "enableOneMedia TrackBackAudioChan \n");
}

int CLocalLiveStreamSource::disableOneMedia(int mediaIndex)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalLiveStreamSource::disableOneMedia, mediaIndex:%d\n", mediaIndex);
    if (Track* track = trackOf(mediaIndex)) {
        int count = track->enableCount.load();
        while (count > 0 && !track->enableCount.compare_exchange_weak(count, count - 1)) {
        }
        return 0;
    }
    return untracked(mediaIndex, "disableOneMedia TrackBackAudioChan \n");
}

int CLocalLiveStreamSource::getMediaCount(int mediaIndex)
{
    if (Track* track = trackOf(mediaIndex))
        return track->enableCount;
    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, subtype:%d> can't find mediaIndex:%d\n", m_channel, m_subtype, mediaIndex);
    return -1;
}

void CLocalLiveStreamSource::setInitConfig(bool video, bool audio)
{
    std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
    m_initConfig = true;
    m_configInfo.videoEnable = video;
    m_configInfo.audioEnable = audio;
}

void CLocalLiveStreamSource::updateConfig(bool, bool)
{
    if (!m_sdpProc.empty())
        m_sdpProc(StreamRuv::streamEventInitSdpChange, StreamRuv::TransformatParameter());
}

void CLocalLiveStreamSource::stop()
{
    // Nothing queued is sent once the stop has begun, and a thread waiting
    // for the events to be sent goes: the encoders' stops below wait for it.
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_stopping = true;
        m_sent += m_pending.size();  // dropped: a later start's steps wait for none of them
        m_pending.clear();
        m_eventsSent.notify_all();
    }
    // The manager may wait in its detach for a callback in progress, and that
    // callback takes the configuration lock: detach outside it.
    auto encode = Media::objectOf<Media::IEncode>();
    if (!encode || !encode->detachRealEncodeProc(Media::IEncode::RealEncodeProc(&CLocalLiveStreamSource::onEncodeConfig, this)))
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "detachRealEncodeProc Failed \r\n");
    stop_all_encoder();
}

void CLocalLiveStreamSource::stop_all_encoder()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CLocalLiveStreamSource::stop_all_encoder. \n");
    Component::TComPtr<Media::IDevVideoEnc> video;
    Component::TComPtr<Media::IDevAudioEnc> audio[2];
    {
        std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
        video = m_videoInfo.videoEnc;
        audio[0] = m_audioInfo[0].audioEnc;
        audio[1] = m_audioInfo[1].audioEnc;
    }
    if (video)
        video->stop(Media::EncodedFrameProc(&CLocalLiveStreamSource::on_video_proc, this));
    for (auto& encoder : audio)
        if (encoder)
            encoder->stop(Media::EncodedFrameProc(&CLocalLiveStreamSource::on_audio_proc, this));
}

void CLocalLiveStreamSource::destroy()
{
    stop();
    delete this;
}

void CLocalLiveStreamSource::onEncodeConfig(int channel, const Json::Value& configs)
{
    if (channel != m_channelNo || m_subtype < 0 || !configs.isArray() || configs.size() <= unsigned(m_subtype)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR,
               "channel is not same Or m_subtype error , channel=%d, m_channel=%d m_subtype = %d \n", channel,
               m_channelNo, m_subtype);
        return;
    }
    bool videoChanged = false, audioChanged = false, videoOn = false;
    bool wanted[2] = {false, false};
    Component::TComPtr<Media::IDevVideoEnc> video;
    Component::TComPtr<Media::IDevAudioEnc> audio[2];
    {
        std::lock_guard<std::mutex> config(m_configInfo.lock);
        std::lock_guard<std::recursive_mutex> state(m_stateMutex);
        const Json::Value fresh = configs[m_subtype];
        const Json::Value old = m_configInfo.config;
        if (gStreamDebugPoint.names("Src/StreamSource/LocalLiveStreamSource", "onEncodeConfig"))
            RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "chan[%d], subtype[%d] format_new:%s \n", channel, m_subtype,
                   styled(fresh).c_str());
        // What the frames taught about the audio channels survives a change
        // that leaves the audio alone (update_config clears the entries).
        AudioChannelEntry learnt[kAudioChannels];
        std::copy(std::begin(m_audioChannels), std::end(m_audioChannels), learnt);
        const int learntCount = m_audioChannelNum;
        update_config(fresh);
        const auto enables = [](const Json::Value& v) {
            return v.isObject() && v["AudioEnable"].isBool() && v["VideoEnable"].isBool();
        };
        if (enables(fresh) && enables(old)) {
            if (fresh["AudioEnable"] != old["AudioEnable"]) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d,subtype:%d> audio enable exchange!\n", m_channel, m_subtype);
                audioChanged = true;
            }
            if (fresh["VideoEnable"] != old["VideoEnable"]) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d,subtype:%d> video enable exchange !\n", m_channel, m_subtype);
                videoChanged = true;
            }
        }
        const auto channelsOf = [](const Json::Value& v) {
            return v.isObject() && v["Audio"].isObject() ? v["Audio"]["Channels"] : Json::Value();
        };
        const Json::Value a = channelsOf(fresh), b = channelsOf(old);
        if (!audioChanged && a.isArray() && b.isArray()) {
            if (a.size() != b.size()) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d,subtype:%d> audio count exchange!\n", m_channel, m_subtype);
                audioChanged = true;
            } else if (a != b) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO,
                       "<channel:%d,subtype:%d> the channelcount of audio channelinfo exchange!\n", m_channel, m_subtype);
                audioChanged = true;
            }
        }
        if (!audioChanged) {
            std::copy(std::begin(learnt), std::end(learnt), m_audioChannels);
            m_audioChannelNum = learntCount;
        }
        if (!audioChanged && !videoChanged) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "have not change. \n");
            return;
        }
        if (m_initFlag == 0 || m_initFlag == 1)
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d,subtype:%d> encode exchange in init processing sdp!\n",
                   m_channel, m_subtype);
        m_configInfo.config = fresh;
        videoOn = m_configInfo.videoEnable;
        if (videoChanged && videoOn && !m_videoInfo.videoEnc)
            m_videoInfo.videoEnc = Media::instanceOf<Media::IDevVideoEnc>(m_channelNo, 0, m_subtype);
        if (audioChanged) {
            m_audioInfoReady = false;
            for (int i = 0; i < m_audioChannelNum && i < kAudioChannels; ++i) {
                const int c = m_audioChannels[i].audioChannelNO;
                if (m_configInfo.audioEnable && (c == 0 || c == 1))
                    wanted[c] = true;
            }
            for (int c = 0; c < 2; ++c)
                if (wanted[c] && !m_audioInfo[c].audioEnc)
                    m_audioInfo[c].audioEnc = Media::instanceOf<Media::IDevAudioEnc>(audioEncoderChannel(c), m_subtype);
        }
        video = m_videoInfo.videoEnc;
        audio[0] = m_audioInfo[0].audioEnc;
        audio[1] = m_audioInfo[1].audioEnc;
        InitLiveStreamSourceSdpHead();
        m_initFlag = 4;
        m_state = 4;
    }
    // The encoders' threads take the state lock for every frame: start and
    // stop them outside it.
    const Media::EncodedFrameProc onVideo(&CLocalLiveStreamSource::on_video_proc, this);
    const Media::EncodedFrameProc onAudio(&CLocalLiveStreamSource::on_audio_proc, this);
    if (videoChanged && video) {
        const bool ok = videoOn ? video->start(onVideo) : video->stop(onVideo);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, videoOn ? "video encode enable, ret = %d \n" : "video encode disable, ret = %d \n",
               int(ok));
    }
    for (int c = 0; audioChanged && c < 2; ++c) {
        if (!audio[c])
            continue;
        const bool ok = wanted[c] ? audio[c]->start(onAudio) : audio[c]->stop(onAudio);
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, wanted[c] ? "audio[%d] encode enable, ret = %d \n" : "audio[%d] encode disable, ret = %d \n",
               c, int(ok));
    }
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
