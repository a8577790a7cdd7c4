#include "MulticastPushChannel.h"
#include "SendOnlyTransport.h"

#include "../Rtsp/Server/ServerLog.h"
#include "../Rtsp/Server/StreamTypeNames.h"

#include "Manager/DeviceComponent.h"
#include "Manager/IMagicBox.h"
#include "Media/MediaComponents.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamSourceFactory.h"

#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"
#include "StreamRuv/MediaSession.h"

#include "CheckedJson.h"

#include <json/value.h>

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
// This model numbers its remote channels from 0.
const char* const kModelWithoutLocalOffset = "ZWRP2736-MT9K-E";

int subtypeOf(const std::string& streamType)
{
    for (int i = 0; i < 4; ++i) { // a multicast carries no snapshot stream
        if (streamType == kStreamTypes[i]) {
            return i;
        }
    }
    return 4;
}
} // namespace

int localVideoInputs()
{
    bool counted = false;
    const int inputs = Media::inputChannelCount<Media::IDevVideoIn>(&counted);
    Component::TComPtr<Manager::IMagicBox> box = Manager::getDeviceComponent<Manager::IMagicBox>();
    if (!box) {
        RUVLOG("Multicast/MulticastPushChannel", SRLOG_ERR, "get IMagicBox failed \n");
        return counted ? inputs : 0;
    }
    Json::Value model;
    if (box->getProductDefinition("Device", model) && CheckedJson::TextOr(model) == kModelWithoutLocalOffset) {
        return 0;
    }
    if (counted) {
        return inputs;
    }
    Json::Value count;
    int channels = 0;
    if (!box->getProductDefinition("VideoInputChannels", count) || !CheckedJson::ToInt(count, channels)) {
        RUVLOG("Multicast/MulticastPushChannel", SRLOG_ERR, "getProductDefinition failed \n");
        return 0;
    }
    return channels;
}

CMulticastPushChannel::CMulticastPushChannel(const char* logPath)
    : m_log_path(logPath),
      m_transportChannel(makeSendOnlyTransport()),
      m_mediaSession(StreamRuv::CMediaSession::create(this), [](StreamRuv::CMediaSession* session) {
          if (session != nullptr) {
              session->destroy();
          }
      })
{
    m_info.enable = false;
    m_info.channel = 0;
    m_info.port = 0;
    m_info.ttl = 0;
    if (!m_mediaSession) {
        RUVLOG(m_log_path, SRLOG_ERR, "media session create failed! \n");
    }
}

// The media session goes before the transport it sends on.
CMulticastPushChannel::~CMulticastPushChannel()
{
    m_mediaSession.reset();
    m_transportChannel.reset();
}

CMulticastPushChannel::MulticastInfo CMulticastPushChannel::info()
{
    Infra::CGuard guard(m_mutex);
    return m_info;
}

void CMulticastPushChannel::setInfo(const MulticastInfo& info)
{
    Infra::CGuard guard(m_mutex);
    m_info = info;
}

bool CMulticastPushChannel::started()
{
    Infra::CGuard guard(m_mutex);
    return m_started;
}

bool CMulticastPushChannel::streaming()
{
    Infra::CGuard guard(m_mutex);
    return m_streaming;
}

bool CMulticastPushChannel::leaveStreaming()
{
    Infra::CGuard guard(m_mutex);
    const bool was = m_streaming;
    m_streaming = false;
    return was;
}

void CMulticastPushChannel::setStreaming()
{
    Infra::CGuard guard(m_mutex);
    m_streaming = true;
}

int CMulticastPushChannel::startMulticast()
{
    if (!m_mediaSession) {
        return -1;
    }
    const MulticastInfo entry = info();
    {
        Infra::CGuard guard(m_mutex);
        m_started = true;
    }
    m_mediaSession->setTransport(m_transportChannel.get(), nullptr);
    StreamRuv::MediaCreateInfoRequest request;
    request.dataAttribute = 2;
    request.dataSourceType = 0;
    snprintf(request.dataSourceID, sizeof request.dataSourceID, "cam/realmonitor?channel=%d&subtype=%d",
             entry.channel + 1, subtypeOf(entry.streamType));
    request.liveCreate = StreamRuv::LiveSourceCreateProc(&TStreamSourceFactory<StreamRuv::ILiveStreamSource>::create);
    return m_mediaSession->createMedia(request);
}

void CMulticastPushChannel::stopMedia()
{
    if (m_mediaSession) {
        m_mediaSession->stopMedia(StreamRuv::MediaStopInfoRequest{-1});
    }
    {
        Infra::CGuard guard(m_mutex);
        m_started = false;
    }
    Infra::CGuard guard(m_event_mutex);
    m_events.clear();
}

int CMulticastPushChannel::onSdpEvent(int event, const StreamRuv::TransformatParameter* param)
{
    {
        Infra::CGuard guard(m_event_mutex);
        m_events.push_back(PendingEvent{event, param != nullptr, StreamRuv::TransformatParameter()});
        if (param != nullptr) {
            m_events.back().param = *param;
        }
        if (m_handling) {
            return 0;
        }
        m_handling = true;
    }
    for (;;) {
        PendingEvent next;
        {
            Infra::CGuard guard(m_event_mutex);
            if (m_events.empty()) {
                m_handling = false;
                return 0;
            }
            next = m_events.front();
            m_events.pop_front();
        }
        handleSdpEvent(next.event, next.described ? &next.param : nullptr);
    }
}

int CMulticastPushChannel::addGroupChannel(int channel, int offset)
{
    const MulticastInfo entry = info();
    const int port = entry.port + offset;
    DudEzevorovu::CSockDgram sock;
    DudEzevorovu::CSockAddrStorage local("0.0.0.0", uint16_t(port));
    if (sock.Open(&local, true) != 0) {
        RUVLOG(m_log_path, SRLOG_ERR, "CSockDgram sock Open fail! addr[%s:%d], ttl=%d\n", entry.multicastAddr.c_str(),
               port, entry.ttl);
        return -1;
    }
    const int fd = sock.Detach();
    if (m_transportChannel->addDataChannel(fd, channel, entry.multicastAddr.c_str(), port, true) != 0) {
        RUVLOG(m_log_path, SRLOG_ERR, "m_transportChannel->addDataChannel error! fd:%d, chn:%d, mult ip:%s, port:%d\n",
               fd, channel, entry.multicastAddr.c_str(), port);
        return -1;
    }
    int sendBuffer = 0;
    CRtspServiceLoader::instance()->getConfig(RtspRuvConfigUdpSndBufLen, &sendBuffer);
    if (sendBuffer > 0) {
        m_transportChannel->setDataChannelOption(channel, kDataChannelSendBuffer, sendBuffer);
    }
    m_transportChannel->setDataChannelOption(channel, kDataChannelTtl, entry.ttl);
    return 0;
}

bool CMulticastPushChannel::firstAudioIsAac() const
{
    for (int i = 0; i < m_sdp.getMediaTotal(); ++i) {
        if (m_sdp.getMediaTypeByIndex(i) != 0) {
            continue;
        }
        char name[32] = {};
        m_sdp.getPayloadName(i, name, sizeof name);
        return strcasecmp(name, "MP4A-LATM") == 0 || strcasecmp(name, "MPEG4-GENERIC") == 0;
    }
    return false;
}

bool CMulticastPushChannel::isSentMedia(int index) const
{
    const int type = m_sdp.getMediaTypeByIndex(index);
    return (type == 0 || type == 1) && m_sdp.getSendRecvAttr(index) != 1;
}

void CMulticastPushChannel::playAll()
{
    StreamRuv::MediaPlayInfoRequest play;
    play.mediaIndex = -1;
    StreamRuv::MediaPlayInfoResponse played;
    m_mediaSession->playMedia(play, played);
    m_mediaSession->startStreaming(StreamRuv::CMediaSession::FrameProc());
    setStreaming();
}

bool CMulticastPushService::updateConfig(const CMulticastConfig& config)
{
    const std::vector<MulticastInfo>& entries = entriesOf(config);
    if (entries.empty()) {
        RUVLOG(m_texts.logPath, SRLOG_ERR, "%s", m_texts.empty);
        return false;
    }
    Infra::CGuard guard(m_map_mutex);
    if (config == m_applied) {
        RUVLOG(m_texts.logPath, SRLOG_INFO, "%s", m_texts.unchanged);
        return true;
    }
    m_applied = config;
    for (size_t i = 0; i < entries.size(); ++i) {
        ChannelPtr& channel = m_channels[int(i)];
        if (!channel) {
            channel = makeChannel();
        }
        channel->applyEntry(entries[i]);
    }
    return true;
}

bool CMulticastPushService::updateConfig(const CRemoteChannelsConfig& config)
{
    Infra::CGuard guard(m_map_mutex);
    for (auto& entry : m_channels) {
        entry.second->updateConfig(config);
    }
    return true;
}

CMulticastPushService::ChannelPtr CMulticastPushService::channelOf(int index)
{
    Infra::CGuard guard(m_map_mutex);
    const auto at = m_channels.find(index);
    return at != m_channels.end() ? at->second : ChannelPtr();
}

void CMulticastPushChannel::updateConfig(const CRemoteChannelsConfig& remote)
{
    const int local = localVideoInputs();
    const int channel = info().channel;
    for (const auto& entry : remote.channels) {
        if (entry.channel + local != channel) {
            continue;
        }
        if (!entry.enable && leaveStreaming()) {
            stopMulticast();
        }
        return;
    }
}

} // namespace StreamApp
} // namespace Velkor
