/*
 * Delivers live frames of one channel, from a local media source if there is one and otherwise
 * from the remote device named in the configuration. init already starts the media source: the
 * first frames are not delivered but examined by stateStep until the SDP can be built, and start
 * then opens delivery. Configuration and frame callbacks share m_stateMutex; they queue their
 * events under it and send them after releasing it. stop and destroy set flags first and then stop
 * the media source, and the object deletes itself in handle_close.
 */
#include "RemoteLiveStreamSource.h"

#include "../Rtsp/Server/ServerLog.h"
#include "StreamApp/FrameInfoParser.h"
#include "Component/Client.h"
#include "Infra/Error.h"
#include "Media/MediaComponents.h"
#include "StreamApp/ConfigSupplier.h"
#include "StreamRuv/StreamDebugPoint.h"

#include <atomic>

#define RUVLOG_PATH "StreamSource/RemoteLiveStreamSource"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;

// Serves both to register the observer and to tell the records apart in onConfig.
const char* const kRemoteChannel = "RemoteChannel";
const char* const kRemoteDevice = "RemoteDevice";
// Counts sources between destroy and the end of their deletion.
std::atomic<int> g_remoteSourcesClosing{0};

// Compares whole words with regard to case: "private2" does not match "Private2".
bool isOneOf(const std::string& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text == word)
            return true;
    return false;
}

// Returns null for other types, such as "Rtsp" or "General". The texts are literals, so the
// pointer may be kept.
const char* protocolText(const std::string& protocolType)
{
    if (isOneOf(protocolType, {"Velkor2", "Private", "Private2"}))
        return "Velkor2.0-DVRIP";
    if (isOneOf(protocolType, {"Velkor3", "Private3"}))
        return "Velkor3.0-RPC";
    return nullptr;
}
} // namespace

// Channels count from 1 here and from 0 inside: channel 1 is kept as 0, and 0 or less is refused.
CRemoteLiveStreamSource* CRemoteLiveStreamSource::create(int channel, int subtype)
{
    if (channel < 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "channel:%d  invalid \n", channel);
        return nullptr;
    }
    return new CRemoteLiveStreamSource(channel, subtype);
}

CRemoteLiveStreamSource::CRemoteLiveStreamSource(int channel, int subtype) : m_channel(channel - 1), m_subtype(subtype)
{
    m_info.streamType = subtype;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create remote live streamsource, channel=%d, stream=%d\n", m_channel, m_subtype);
}

CRemoteLiveStreamSource::~CRemoteLiveStreamSource()
{
    if (m_configSupplier != nullptr)
        m_configSupplier->destoryConfigSupplier();
    // The source is released before the client, because its factory was obtained together with
    // that client. m_client stays null when the source is a local one.
    if (m_streamSource != nullptr)
        m_streamSource->release();
    if (m_client != nullptr)
        Component::Detail::CComponentHelper::release(m_client);
    closeDump();
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy remote live streamsource, chanel=%d, stream=%d\n", m_channel, m_subtype);
}

// Also takes a number from 1: 5 is kept as 4. It selects the channel of the local media source
// only, while the configuration lookup goes by m_channel. It has to be called before init, which
// obtains the source once.
int CRemoteLiveStreamSource::SetChannelNo(int channelNo)
{
    if (channelNo <= 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "ChannelNo maybe too small, ChannelNo:%d.\n", channelNo);
        return -1;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "SetChannelNo:%d.\n", channelNo);
    m_channelNo = channelNo - 1;
    return 0;
}

// Start and stop both build their handler here, so that they name the same object and method.
Stream::IStreamSource::FrameProc CRemoteLiveStreamSource::frameHandler()
{
    return Stream::IStreamSource::FrameProc(&CRemoteLiveStreamSource::handle_frame, this);
}

// The callback is required, because the outcome of the SDP step is reported only through events. A
// zero return means that frames are on their way, not that the SDP is ready.
int CRemoteLiveStreamSource::init(StreamRuv::StreamEventProc proc)
{
    if (proc.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, stream:%d> invalid param!\n", m_channel, m_subtype);
        return -1;
    }
    m_sdpProc = proc;
    if (obtainStreamSource() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get streamsource failed!\n");
        return -1;
    }
    // The pointer is copied under the lock and used outside it: handle_frame takes m_mutex too, so
    // a media source that waits for or calls the handler during start would otherwise deadlock.
    Stream::IStreamSource* source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_streamSource;
    }
    if (!source->start(frameHandler())) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "IStreamSource start failed\n");
        return -1;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // handle_frame drops everything while this flag is set.
    m_stopped = false;
    return 0;
}

// Tries the local factory first and turns to the configured remote device only when that yields
// nothing. A source that is already there is kept, so calling init again does not create a second
// one.
int CRemoteLiveStreamSource::obtainStreamSource()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_streamSource != nullptr)
            return 0;
    }
    Stream::IStreamSource* source = nullptr;
    if (auto* local = Media::Detail::localFactory<Stream::IStreamSource>("Local.MediaRealStream"))
        source = local->instance(m_channelNo, m_subtype, nullptr);
    if (source != nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO,
               "<channel:%d, stream:%d> Get IStreamSource Success: streamsourc=%p, class_id = \"Local.MediaRealStream\"\n",
               m_channel, m_subtype, static_cast<void*>(source));
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO,
               "<channel:%d, stream:%d> Get IStreamSource failed, classID = \"Local.MediaRealStream\", error_no[%d]\n",
               m_channel, m_subtype, Infra::getLastError());
        StreamSourceInfo info;
        if (getServerInfo(info) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get server info failed\n");
            return -1;
        }
        // Holds pointers into the strings of info, so info must live, unchanged, as long as server
        // is used.
        const Component::ServerInfo server = serverInfoOf(info);
        Component::IClient* client = nullptr;
        // The cast gives null for a missing factory as well as for one of another type; both then
        // end in the failure branch below.
        auto* factory = dynamic_cast<Stream::IStreamSource::IFactory*>(
            Component::Detail::CComponentHelper::getComponentFactory(Stream::IStreamSource::IFactory::iid(),
                                                                     info.classId.c_str(), server, client));
        if (factory != nullptr)
            source = factory->instance(info.remoteChannel, info.streamType, info.vendor.c_str());
        if (source == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, stream1:%d> get IStreamSource failed, classID = %s, error_no[%d]\n",
                   m_channel, m_subtype, info.classId.c_str(), Infra::getLastError());
            // A client may have been handed out even though no source came of it; it is not yet in
            // m_client, so the destructor would not release it.
            if (client != nullptr)
                Component::Detail::CComponentHelper::release(client);
            return -1;
        }
        RUVLOG(RUVLOG_PATH, SRLOG_INFO,
               "streamsource paramters:channel=%d, subtype=%d, streamsourc=%p, url_rule = %s, class_id = %s\n",
               info.remoteChannel, info.streamType, static_cast<void*>(source), info.vendor.c_str(),
               info.classId.c_str());
        // Kept for the destructor, as the source depends on this connection.
        m_client = client;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_streamSource = source;
    return 0;
}

// Copies no text: the result points into info and is valid only while info is. The caller must not
// pass a temporary.
Component::ServerInfo CRemoteLiveStreamSource::serverInfoOf(const StreamSourceInfo& info)
{
    Component::ServerInfo server = {};
    server.address = info.address.c_str();
    server.port = info.port;
    server.userName = info.userName.c_str();
    server.password = info.password.c_str();
    // The protocol text, the stream URL, the transport (1 UDP) and the stream
    // type ride in the members the remote clients read them from.
    server.serverName = protocolText(info.protocolType);
    // A stream URL is passed only for "General", the one type for which onConfig fills it in.
    server.extra = info.protocolType == "General" ? info.streamUrl.c_str() : nullptr;
    server.protocol = info.transport == "UDP" ? 1 : 0;
    server.loginType = info.streamType;
    server.flags = 2000;
    return server;
}

// Creates the supplier on the first call and afterwards works from m_info, which onConfig keeps up
// to date. Fails when the channel is disabled.
int CRemoteLiveStreamSource::getServerInfo(StreamSourceInfo& info)
{
    if (m_configSupplier == nullptr) {
        CConfigSupplier* supplier = CConfigSupplier::createConfigSupplier();
        if (supplier == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init config failed.\n");
            return -1;
        }
        const CConfigSupplier::Observer observer(&CRemoteLiveStreamSource::onConfig, this);
        if (supplier->registerConfigObserver(kRemoteChannel, observer) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "register remote channel observer failed.\n");
            supplier->destoryConfigSupplier();
            return -1;
        }
        if (supplier->registerConfigObserver(kRemoteDevice, observer) < 0) {
            // Takes back the first registration, so that no observer pointing at this object is
            // left behind.
            supplier->unregisterConfigObserver(kRemoteChannel, observer);
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "register remote device observer failed.\n");
            supplier->destoryConfigSupplier();
            return -1;
        }
        // Stored before the records are loaded, so the destructor disposes of it even if loading
        // fails.
        m_configSupplier = supplier;
        // The channel record must come first: it sets the deviceId by which onConfig then finds
        // the device record.
        if (supplier->initConfig(kRemoteChannel) < 0 || supplier->initConfig(kRemoteDevice) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init config failed.\n");
            return -1;
        }
    }
    // onConfig may change these fields from another thread, so the caller gets a copy taken under
    // the lock.
    std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
    if (!m_info.enable) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "channel[%d] is disable.\n", m_channel);
        return -1;
    }
    info = m_info;
    return 0;
}

// Handles both records: the channel record gives the device id and the remote channel, the device
// record gives address, login and class. A change that affects a running stream ends in a failure
// event, which is queued under the lock and sent after it, so the owner's callback does not run
// under this function's hold on m_stateMutex.
void CRemoteLiveStreamSource::onConfig(const std::string& name, const Memory::TSharedPtr<IConfigItems>& record)
{
    bool fail = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
        if (name == kRemoteChannel) {
            const auto* config = dynamic_cast<const CRemoteChannelsConfig*>(record.get());
            if (config == nullptr)
                return;
            // m_channel counts from 0, so four configured channels allow 0 to 3.
            if (m_channel >= int(config->channels.size())) {
                RUVLOG(RUVLOG_PATH, SRLOG_WARN, "remote channel config, config channel nums=%d, req channel=%d \n",
                       int(config->channels.size()), m_channel);
                return;
            }
            const CRemoteChannelsConfig::ChannelInfo& entry = config->channels[size_t(m_channel)];
            // Compared before the next line overwrites the old id.
            const bool deviceChanged = entry.deviceId != m_info.deviceId;
            m_info.deviceId = entry.deviceId;
            m_info.enable = entry.enable;
            m_info.remoteChannel = entry.channel;
            m_info.streamType = m_subtype;
            // Only a running stream is reported as failed; before the SDP is ready the new values
            // are simply taken over.
            if ((!m_info.enable || deviceChanged) && m_initFlag == 2 && !m_sdpProc.empty()) {
                RUVLOG(RUVLOG_PATH, SRLOG_WARN, "source (channel:%d) disabled.\n", m_channel);
                fail = true;
            }
        } else if (name == kRemoteDevice) {
            const auto* config = dynamic_cast<const CRemoteDevicesConfig*>(record.get());
            if (config == nullptr)
                return;
            const CRemoteDevicesConfig::DeviceInfo* device = nullptr;
            for (const auto& entry : config->devices)
                if (entry.deviceId == m_info.deviceId) {
                    device = &entry;
                    break;
                }
            if (device == nullptr) {
                RUVLOG(RUVLOG_PATH, SRLOG_WARN, "devicesId can't find DeviceId=%s, req channel=%d \n",
                       m_info.deviceId.c_str(), m_channel);
                return;
            }
            // A new login or stream URL alone does not count as a move; those are stored without
            // ending the stream.
            const bool moved = device->address != m_info.address || device->port != m_info.port ||
                               device->protocolType != m_info.protocolType;
            if (moved && m_initFlag == 2) {
                // The running stream stays with the device it came from.
                fail = !m_sdpProc.empty();
            } else {
                m_info.userName = device->userName;
                m_info.password = device->password;
                m_info.address = device->address;
                m_info.port = device->port;
                m_info.protocolType = device->protocolType;
                m_info.transport = device->serviceType;
                // The type picks the component that will be asked for a source. Types not listed
                // name their own: "General" gives "General.MediaRealStream" with vendor "General".
                const std::string& type = device->protocolType;
                if (isOneOf(type, {"Velkor2", "Private", "Private2"})) {
                    m_info.classId = "Velkor2.MediaRealStream";
                    m_info.vendor = "Velkor";
                } else if (isOneOf(type, {"Velkor3", "Private3", "Rtsp"})) {
                    m_info.classId = "Rtsp.MediaRealStream";
                    m_info.vendor = "Velkor";
                } else {
                    m_info.classId = type + ".MediaRealStream";
                    m_info.vendor = type;
                }
                // Subtype 0 plays the main stream's URL, any other the extra one.
                if (type == "General")
                    m_info.streamUrl = m_subtype != 0 ? device->extraStreamUrl : device->mainStreamUrl;
            }
        }
        if (fail)
            queueEvent(StreamRuv::streamEventSourceFailed, false);
    }
    sendQueuedEvents();
}

// Only adds to the list. It is called with m_stateMutex held, and the caller must run
// sendQueuedEvents once that lock is gone, or the event stays unsent until the next round.
void CRemoteLiveStreamSource::queueEvent(int code, bool withSdp)
{
    StreamRuv::TransformatParameter param;
    if (withSdp) {
        param = StreamRuv::TransformatParameter(m_sdpParser.getStream());
        param.change = m_videoEncodeInfo.videoInfo.layered ? 1 : 0;
    }
    std::lock_guard<std::mutex> lock(m_eventMutex);
    m_events.emplace_back(code, param);
}

// m_sendMutex is held across both the swap and the calls, so events queued by two threads keep
// their order. It is recursive because the owner may call destroy from inside the callback, and
// destroy takes it as well. The list is swapped out so that new events can be queued meanwhile,
// and m_eventsClosed is tested before each event because the previous one may have led to destroy.
void CRemoteLiveStreamSource::sendQueuedEvents()
{
    std::lock_guard<std::recursive_mutex> sending(m_sendMutex);
    std::vector<std::pair<int, StreamRuv::TransformatParameter>> events;
    {
        std::lock_guard<std::mutex> lock(m_eventMutex);
        events.swap(m_events);
    }
    for (const auto& event : events)
        if (!m_eventsClosed && !m_sdpProc.empty())
            m_sdpProc(event.first, event.second);
}

// Runs on the media source's delivery thread. It examines the frame under m_stateMutex, then sends
// the queued events, then delivers the frame, so the owner hears of a format change before it gets
// the frame that brought it.
void CRemoteLiveStreamSource::handle_frame(const Stream::CMediaFrame& packet)
{
    if (m_state == 3 || m_stopped)
        return;
    int mediaIndex = -1;
    StreamRuv::CMediaFrame frame;
    {
        std::lock_guard<std::recursive_mutex> lock(m_stateMutex);
        // An invalid packet is taken as a lost connection. Before the SDP is ready that is a
        // failed source, afterwards an internal error; in states 3 and 4 nothing is reported.
        if (!packet.valid()) {
            RUVLOG(RUVLOG_PATH, SRLOG_WARN, "maybe remote streamsource disconnect!\n");
            if (m_initFlag == 0 || m_initFlag == 1)
                queueEvent(StreamRuv::streamEventSourceFailed, false);
            else if (m_initFlag == 2)
                queueEvent(StreamRuv::streamEventInternalError, false);
        } else {
            Memory::CPacket copy(packet);
            frame = StreamRuv::CMediaFrame(&copy);
            const unsigned char* data = frame.getBuffer();
            if (!checkQxFrame(data, frame.size(), RUVLOG_PATH, "media_frame.size"))
                return;
            // The logged length is put together from bytes 12 to 15, lowest first: 0x10, 0x02, 0,
            // 0 give 528.
            if (gStreamDebugPoint.names("Src/StreamSource/RemoteLiveStreamSource", "handle_frame"))
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "frame_type=%d, size=%u, head->length=%u, pts=%llu, sequence=%d \n",
                       frame.getType(), frame.size(),
                       unsigned(data[12] | data[13] << 8 | data[14] << 16 | data[15] << 24), frame.getPts(),
                       frame.getSequence());
            mediaIndex = stateStep(frame);
        }
    }
    sendQueuedEvents();
    // A negative index marks a frame that was used up by the SDP step or belongs to no wanted
    // track. Until start sets m_delivering, the others end here too.
    if (mediaIndex < 0 || mediaIndex >= TrackCount || !m_delivering)
        return;
    // The callback is copied under the lock and called without it, so that it may itself call
    // start or stop, which lock m_mutex.
    StreamRuv::StreamDataProc deliver;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        deliver = m_frameProc;
    }
    if (!deliver.empty())
        deliver(mediaIndex, frame);
}

// Returns the track a frame belongs to, or -1 when it is not to be delivered. m_initFlag steers
// it: below 2 frames go to the SDP step, 2 is ready, 3 is failed and 4 follows a change of
// encoding. The caller holds m_stateMutex.
int CRemoteLiveStreamSource::stateStep(StreamRuv::CMediaFrame& frame)
{
    const int type = frame.getType();
    if (m_initFlag == 2 || m_initFlag == 4) {
        const int changed = check_format(frame);
        if (changed == 2) {
            queueEvent(StreamRuv::streamEventContentChange, false);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d, stream:%d> stream content change for type(%d), init_flag(%d)!\n",
                   m_channel, m_subtype, type, m_initFlag);
        } else if (changed == 1) {
            InitSdpHead();
            m_sdpParser.addAttributeToSession("range", "npt=now-");
            m_initFlag = 4;
            m_state = 4;
            // Only the kind whose encoding changed is marked unknown; what is known of the other
            // stays.
            if (type == 'A')
                m_audioInfoReady = false;
            else
                m_videoEncodeInfo.inited = 0;
            queueEvent(StreamRuv::streamEventInitSdpChanging, true);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d, stream:%d> encode format exchange for type(%d), init_flag(%d)!\n",
                   m_channel, m_subtype, type, m_initFlag);
        }
    }
    if (m_initFlag > 1) {
        if (type == 'A')
            return m_audioMediaIndex;
        if (isVideoType(type))
            return m_videoMediaIndex;
        // Assist frames pass only while someone has enabled that track, and those with 13 in byte
        // 5 are held back even then.
        if (frame.getBuffer()[5] == 13 || m_assistCount <= 0)
            return -1;
        return m_assistMediaIndex;
    }
    if (type == 'A' && m_waitAudioChannels.empty())
        m_waitAudioChannels[0] = true;
    // A virtual call: the encrypted variant adds its key message here before the result counts as
    // ready.
    const int result = init_sdp(frame);
    if (result < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "init sdp failed\n");
        m_initFlag = 3;
        m_state = 3;
        queueEvent(StreamRuv::streamEventSourceFailed, false);
    } else if (result == 1) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "init sdp success\n");
        // The state is set before the events are sent, because an owner that calls start in
        // response needs m_state to be at least 2. The frame that completed the SDP is not
        // delivered itself.
        m_initFlag = 2;
        m_state = 2;
        queueEvent(StreamRuv::streamEventInitSdpSuccess, true);
        queueEvent(StreamRuv::streamEventSourceReady, true);
    }
    return -1;
}

// Collects what the SDP needs and returns 1 when there is enough, 0 to wait for more and -1 on
// failure. The encoding is read once per kind, for video from a key frame; later frames are only
// counted.
int CRemoteLiveStreamSource::init_encode_info(StreamRuv::CMediaFrame& frame)
{
    const int type = frame.getType();
    if (isKeyType(type)) {
        if (!m_videoEncodeInfo.inited) {
            if (init_video_encode_info(frame) < 0) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d stream:%d> init video failed!\n", m_channel, m_subtype);
                return -1;
            }
            RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "frame_type:%#x \n", unsigned(type));
        }
        // The frame rate becomes the limit, so the wait for audio below lasts about a second of
        // video.
        m_initInfo.frameLimit = int(m_videoEncodeInfo.videoInfo.frameRate);
        ++m_initInfo.videoCount;
    } else if (type == 'P' || type == 'B' || type == 2) {
        ++m_initInfo.videoCount;
    } else if (type == 'A') {
        if (!m_audioInfoReady && init_audio_encode_info(frame) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, stream:%d> init audio failed!\n", m_channel, m_subtype);
            return -1;
        }
        ++m_initInfo.audioCount;
    }
    // With both kinds known there is nothing to wait for. Audio alone suffices once it exceeds its
    // limit and no video frame at all was seen. Video alone waits for audio: at 25 frames a second
    // the 26th video frame ends the wait, since 26 is the first count above 25. Subtype 4 does not
    // wait.
    const bool video = m_videoEncodeInfo.inited != 0;
    bool done = false;
    if (video && m_audioInfoReady)
        done = true;
    else if (m_audioInfoReady)
        done = m_initInfo.audioCount > m_initInfo.audioWaitLimit && m_initInfo.videoCount == 0;
    else if (video)
        done = m_subtype == 4 || m_initInfo.videoCount > m_initInfo.frameLimit;
    if (!done)
        return 0;
    RUVLOG(RUVLOG_PATH, SRLOG_INFO,
           "remote live streamsource init success! m_initInfo.video_count=%d,m_initInfo.audio_count=%d \n",
           m_initInfo.videoCount, m_initInfo.audioCount);
    return 1;
}

// Passes on 0 or -1 until the encoding is known, then adds the medias. A failed video or audio
// part does not cut the work short: the assist and back-channel parts are still added, but the
// result is -1 and stateStep gives the source up.
int CRemoteLiveStreamSource::init_sdp(StreamRuv::CMediaFrame& frame)
{
    const int ready = init_encode_info(frame);
    if (ready != 1)
        return ready;
    int result = 1;
    if (m_videoEncodeInfo.inited && init_video_sdp() < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, stream:%d> init video sdp failed!\n", m_channel, m_subtype);
        m_videoMediaIndex = TrackVideo;
        init_assist_sdp();
        m_assistMediaIndex = TrackAssist;
        init_backchannel_audio_sdp();
        return -1;
    }
    m_videoMediaIndex = TrackVideo;
    if (m_audioInfoReady) {
        if (init_audio_sdp(0, 0) < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "<channel:%d, stream:%d> init audio sdp failed!\n", m_channel, m_subtype);
            result = -1;
        }
        m_audioMediaIndex = TrackAudio0;
    }
    init_assist_sdp();
    m_assistMediaIndex = TrackAssist;
    init_backchannel_audio_sdp();
    return result;
}

// The media source has been running since init, so this only opens delivery. It must wait for the
// SDP step, which raises m_state to 2.
int CRemoteLiveStreamSource::start(StreamRuv::StreamDataProc proc)
{
    Stream::IStreamSource* source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_streamSource;
    }
    if (m_state < 2 || source == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_WARN, "<channel:%d, stream:%d> has not init!\n", m_channel, m_subtype);
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delivering = true;
        m_frameProc = proc;
    }
    // The frames so far went into the SDP, so a fresh key frame is requested to give the new
    // receiver a point from which it can decode.
    source->setIFrame();
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CRemoteLiveStreamSource::start\n");
    return 0;
}

// Works in two steps: the flags make handle_frame turn frames away at once, and the media source
// itself is stopped later, when handle_message gets the notification. A frame already past the
// checks can still reach the callback.
void CRemoteLiveStreamSource::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delivering = false;
        m_stopped = true;
    }
    // The media source may wait for its delivery thread, which may be in
    // this source's frame handler: stop it from the reactor's thread.
    Notify(GetID(), kStopMessage, 0);
}

int CRemoteLiveStreamSource::setIFrame()
{
    Stream::IStreamSource* source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_streamSource;
    }
    // Without a source there is nothing to ask, which is not treated as an error.
    if (source == nullptr)
        return 0;
    if (!source->setIFrame()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set I frame failed! \n");
        return -1;
    }
    return 0;
}

// Only the assist track is switched; video and audio flow regardless. The calls are counted, so
// after two enables and one disable the track is still delivered.
int CRemoteLiveStreamSource::enableOneMedia(int mediaIndex)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d, stream:%d> enable media is not implemenet!\n", m_channel, m_subtype);
    if (mediaIndex == m_assistMediaIndex)
        ++m_assistCount;
    return 0;
}

int CRemoteLiveStreamSource::disableOneMedia(int mediaIndex)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "<channel:%d, stream:%d> disable media is not implemenet!\n", m_channel, m_subtype);
    if (mediaIndex == m_assistMediaIndex)
        --m_assistCount;
    return 0;
}

// Calls the media source without holding m_mutex: it may wait for its delivery thread, which may
// need that lock in handle_frame to finish. It can run twice, from the stop message and from
// destroy.
void CRemoteLiveStreamSource::stopStreamSource()
{
    Stream::IStreamSource* source;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        source = m_streamSource;
    }
    if (source != nullptr)
        source->stop(frameHandler());
}

// Ends delivery, then events, then the media source, and finally closes the handler, which leads
// to handle_close and the deletion. The caller must not use the object afterwards.
void CRemoteLiveStreamSource::destroy()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delivering = false;
        m_stopped = true;
    }
    {
        // The configuration's or the frames' thread may be telling the owner
        // something right now: the owner goes once destroy returns.
        std::lock_guard<std::recursive_mutex> sending(m_sendMutex);
        // Taking m_sendMutex waits for a callback running on another thread. Once the flag is set,
        // no further event reaches the owner.
        m_eventsClosed = true;
    }
    stopStreamSource();
    // Counted before Close, because handle_close may run on another thread and count down at once.
    ++g_remoteSourcesClosing;
    Close();
}

// Reacts only to the message this object sent to itself in stop.
int32_t CRemoteLiveStreamSource::handle_message(int64_t from_id, uint32_t msg, int64_t)
{
    if (from_id == GetID() && msg == kStopMessage)
        stopStreamSource();
    return 0;
}

// After the deletion only the global counter may be touched. It goes down last, so a count of zero
// means that the destructors have finished as well.
int32_t CRemoteLiveStreamSource::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    --g_remoteSourcesClosing;
    return 0;
}

// Lets a shutdown wait until sources that were told to go are really gone.
int CRemoteLiveStreamSource::closingCount() { return g_remoteSourcesClosing.load(); }

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
