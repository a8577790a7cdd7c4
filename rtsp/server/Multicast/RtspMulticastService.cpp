#include "RtspMulticastService.h"
#include "SendOnlyTransport.h"

#include "../Rtsp/Server/RuvSessionBase.h"
#include "../Rtsp/Server/ServerLog.h"

#include "DudEzevorovu/SockAddr.h"
#include "DudEzevorovu/SockDgram.h"

#include <set>

#define RUVLOG_CHANNEL_PATH "Multicast/RtspMulticastChannel"
#define RUVLOG_PATH "Multicast/RtspMulticastService"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;

CRuvSessionBase* asSession(StreamRuv::IMediaEventObserver* observer)
{
    return dynamic_cast<CRuvSessionBase*>(observer);
}

CRtspMulticastChannel::SdpSignal::Proc sdpHandlerOf(CRuvSessionBase* session)
{
    return CRtspMulticastChannel::SdpSignal::Proc(&CRuvSessionBase::onSharedSdpEvent, session);
}
} // namespace

std::shared_ptr<CRtspMulticastChannel> CRtspMulticastChannel::create()
{
    return std::shared_ptr<CRtspMulticastChannel>(new CRtspMulticastChannel,
                                                  [](CRtspMulticastChannel* channel) { channel->destroy(); });
}

// The media session's observer is the channel itself, so the shared source's
// descriptions reach the channel before the sessions.
CRtspMulticastChannel::CRtspMulticastChannel()
    : StreamRuv::IMediaEventObserver(), StreamRuv::CMediaSession(this), m_sdp_signal(128)
{
}

CRtspMulticastChannel::~CRtspMulticastChannel()
{
    RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, "~CRtspMulticastChannel\n");
    Infra::CGuard guard(m_list_mutex);
    for (MultInfoBolok& destination : m_destinations) {
        destination.transport->removeDataChannel(destination.channel);
    }
    m_destinations.clear();
}

int CRtspMulticastChannel::createMedia(const StreamRuv::MediaCreateInfoRequest& request,
                                       StreamRuv::IMediaEventObserver* observer)
{
    m_media_mutex.enter();
    if (m_state == 0) {
        m_state = 1;
        m_media_mutex.leave();
        return CMediaSession::createMedia(request);
    }
    if (m_state == 2 && observer != nullptr) {
        const StreamRuv::TransformatParameter description = m_description;
        const int last = m_last_event;
        m_media_mutex.leave();
        if (last == StreamRuv::streamEventSourceReady) {
            observer->onSdpEvent(StreamRuv::streamEventInitSdpSuccess, &description);
        }
        observer->onSdpEvent(last, &description);
        return 0;
    }
    m_media_mutex.leave();
    return 0;
}

bool CRtspMulticastChannel::attach(const MulticastAddr& addr, int& channel, const SessionConfig& config)
{
    Infra::CGuard guard(m_list_mutex);
    bool channelTaken = false;
    for (MultInfoBolok& destination : m_destinations) {
        if (destination.channel != channel) {
            continue;
        }
        if (destination.addr == addr) {
            ++destination.users;
            return true;
        }
        channelTaken = true;
        break;
    }
    std::shared_ptr<DudEzevorovu::CSockDgram> sock(new DudEzevorovu::CSockDgram);
    DudEzevorovu::CSockAddrStorage local("0.0.0.0", uint16_t(addr.port));
    if (sock->Open(&local, true) != 0) {
        RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_ERR, "sock->Open fail! addr[%s:%d]\n", addr.addr.c_str(), addr.port);
        return false;
    }
    MultInfoBolok destination;
    destination.addr = addr;
    destination.sock = sock;
    destination.channel = channel;
    destination.users = 1;
    if (channelTaken || m_destinations.empty()) {
        destination.transport = makeSendOnlyTransport();
    } else {
        destination.transport = m_destinations.front().transport;
    }
    destination.transport->addDataChannel(sock->GetHandle(), channel, addr.addr.c_str(), addr.port, false);
    destination.transport->setDataChannelOption(channel, kDataChannelTtl, addr.ttl);
    if (config.udpSndBufLen != 0) {
        destination.transport->setDataChannelOption(channel, kDataChannelSendBuffer, config.udpSndBufLen);
    }
    m_destinations.push_back(destination);
    return true;
}

bool CRtspMulticastChannel::detach(const MulticastAddr& addr, int channel)
{
    Infra::CGuard guard(m_list_mutex);
    for (auto at = m_destinations.begin(); at != m_destinations.end(); ++at) {
        if (at->channel != channel || at->addr != addr) {
            continue;
        }
        if (--at->users <= 0) {
            at->transport->removeDataChannel(at->channel);
            m_destinations.erase(at);
        }
        break;
    }
    return true;
}

int CRtspMulticastChannel::addRef(StreamRuv::IMediaEventObserver* observer)
{
    CRuvSessionBase* session = asSession(observer);
    if (session == nullptr) {
        return -1;
    }
    Infra::CGuard guard(m_media_mutex);
    if (m_users.insert(observer).second) {
        m_sdp_signal.attach(sdpHandlerOf(session));
    }
    return int(m_users.size());
}

int CRtspMulticastChannel::delRef(StreamRuv::IMediaEventObserver* observer)
{
    Infra::CGuard guard(m_media_mutex);
    if (m_users.erase(observer) == 0) {
        return -1;
    }
    m_sdp_signal.detach(sdpHandlerOf(asSession(observer)), false);
    RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, "delref : session = %p, users = %d\n", static_cast<void*>(observer),
           int(m_users.size()));
    return int(m_users.size());
}

// Without the lock: stopping waits for the source's thread to leave
// onSdpEvent, which takes it.
void CRtspMulticastChannel::stopShared()
{
    CMediaSession::stopMedia(StreamRuv::MediaStopInfoRequest{-1});
    Infra::CGuard guard(m_media_mutex);
    m_played = false;
    m_state = 0;
}

// A strategy drives one transport only (it sends through that transport's
// callback): it goes to the first transport that takes it, and a strategy
// no transport took stays the caller's.
bool CRtspMulticastChannel::setTransStrategyProcessor(StreamRuv::CTransportStrategy* processor)
{
    Infra::CGuard guard(m_list_mutex);
    std::set<StreamRuv::CTransportChannelIndepent*> tried;
    for (MultInfoBolok& destination : m_destinations) {
        if (tried.insert(destination.transport.get()).second &&
            destination.transport->setTransStrategyProcessor(processor) == 0) {
            return true;
        }
    }
    return false;
}

// Configuration, play and start of the one media reach it one at a time
// through the strand, with no lock held: they call into the source, whose
// thread may be inside onSdpEvent (a stop waits for it to leave) or may set
// a viewer up from there.
int CRtspMulticastChannel::configMedia(const StreamRuv::MediaConfigInfoRequest& request,
                                       StreamRuv::MediaConfigInfoResponse& response)
{
    int configured = -1;
    m_setup.run([&] { configured = CMediaSession::configMedia(request, response); });
    return configured;
}

int CRtspMulticastChannel::playMedia(const StreamRuv::MediaPlayInfoRequest& request,
                                     StreamRuv::MediaPlayInfoResponse& response)
{
    int played = -1;
    m_setup.run([&] {
        bool first = false;
        {
            Infra::CGuard guard(m_media_mutex);
            first = !m_played;
        }
        if (!first) {
            played = getPlayResponseInfo(request, response);
            return;
        }
        played = CMediaSession::playMedia(request, response);
        Infra::CGuard guard(m_media_mutex);
        m_played = true;
    });
    return played;
}

// Nobody waits for a start (its answer is sent already): one asked for while
// another thread sets up is left to that thread, and dropped when every
// viewer has left by then (the media stops or has stopped).
int CRtspMulticastChannel::startStreaming(FrameProc)
{
    m_setup.post([this] {
        {
            Infra::CGuard guard(m_media_mutex);
            if (m_users.empty()) {
                return;
            }
        }
        CMediaSession::startStreaming(FrameProc(&CRtspMulticastChannel::handleFrame, this));
    });
    return 0;
}

int CRtspMulticastChannel::onSdpEvent(int event, const StreamRuv::TransformatParameter* param)
{
    m_media_mutex.enter();
    if (event != StreamRuv::streamEventInitSdpChange && event != StreamRuv::streamEventInitSdpChanging) {
        m_last_event = event;
    }
    if ((event == StreamRuv::streamEventInitSdpSuccess || event == StreamRuv::streamEventInitSdpChange) &&
        param != nullptr) {
        m_description = *param;
    }
    m_state = 2;
    m_media_mutex.leave();
    m_sdp_signal(param, event);
    return 0;
}

void CRtspMulticastChannel::handleFrame(int track, StreamRuv::CMediaFrame& frame)
{
    Infra::CGuard guard(m_list_mutex);
    for (MultInfoBolok& destination : m_destinations) {
        if (destination.channel == 2 * track) {
            destination.transport->sendMedia(frame, 2 * track, 1);
        }
    }
}

int CRtspMulticastChannel::userCount()
{
    Infra::CGuard guard(m_media_mutex);
    return int(m_users.size());
}

std::list<CRtspMulticastChannel::MultInfoBolok> CRtspMulticastChannel::destinations()
{
    Infra::CGuard guard(m_list_mutex);
    return m_destinations;
}

// Never destroyed: channels still held at exit would outlive the stream
// library's own process-wide objects they end with.
CRtspMulticastService* CRtspMulticastService::instance()
{
    static CRtspMulticastService* const service = new CRtspMulticastService;
    return service;
}

StreamRuv::CMediaSession* CRtspMulticastService::getMediaSession(const char* sourceId,
                                                                 StreamRuv::IMediaEventObserver* observer)
{
    if (sourceId == nullptr) {
        return nullptr;
    }
    ChannelPtr channel;
    {
        Infra::CGuard guard(m_list_mutex);
        for (const auto& entry : m_channels) {
            if (entry.first == sourceId) {
                channel = entry.second;
                break;
            }
        }
        if (!channel) {
            channel = CRtspMulticastChannel::create();
            m_channels.emplace_back(sourceId, channel);
        }
        channel->addRef(observer);
    }
    Infra::CGuard guard(m_hold_mutex);
    const auto range = m_holds.equal_range(observer);
    for (auto at = range.first; at != range.second; ++at) {
        if (at->second == channel) {
            return channel.get();
        }
    }
    m_holds.emplace(observer, channel);
    return channel.get();
}

std::vector<CRtspMulticastService::ChannelPtr> CRtspMulticastService::heldBy(StreamRuv::IMediaEventObserver* observer)
{
    Infra::CGuard guard(m_hold_mutex);
    std::vector<ChannelPtr> held;
    const auto range = m_holds.equal_range(observer);
    for (auto at = range.first; at != range.second; ++at) {
        held.push_back(at->second);
    }
    return held;
}

// Joins and leaves of one URL are ordered by the list lock, so a channel
// that has just lost its last user is never found again: nobody starts its
// media any more, which stops outside the lock.
void CRtspMulticastService::leave(StreamRuv::IMediaEventObserver* observer)
{
    const std::vector<ChannelPtr> held = heldBy(observer);
    std::vector<ChannelPtr> emptied;
    {
        Infra::CGuard guard(m_list_mutex);
        for (const ChannelPtr& channel : held) {
            if (channel->delRef(observer) != 0) {
                continue;
            }
            emptied.push_back(channel);
            for (auto at = m_channels.begin(); at != m_channels.end(); ++at) {
                if (at->second == channel) {
                    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "multicast channel of %s has no user left\n", at->first.c_str());
                    m_channels.erase(at);
                    break;
                }
            }
        }
    }
    for (const ChannelPtr& channel : emptied) {
        channel->stopShared();
    }
}

int CRtspMulticastService::delMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer)
{
    if (sourceId == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "delMediaSession invalid parameter,NULL dataSource\n");
        return -1;
    }
    leave(observer);
    return 0;
}

int CRtspMulticastService::destroyMediaSession(const char* sourceId, StreamRuv::IMediaEventObserver* observer)
{
    if (sourceId == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "destroyMediaSession invalid parameter,NULL dataSource\n");
        return -1;
    }
    // A session that ends without its exit (a server shutting down) leaves
    // here, or its channel would count it forever.
    leave(observer);
    std::vector<ChannelPtr> released;
    size_t left = 0;
    {
        Infra::CGuard guard(m_hold_mutex);
        const auto range = m_holds.equal_range(observer);
        if (range.first == range.second) {
            return 0;
        }
        for (auto at = range.first; at != range.second; ++at) {
            released.push_back(at->second);
        }
        m_holds.erase(range.first, range.second);
        left = m_holds.size();
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy live data src:%s , map size = %d\n", sourceId, int(left));
    // The channel goes here, outside the lock, when this was its last hold.
    released.clear();
    return 0;
}

std::vector<CRtspMulticastService::ChannelPtr> CRtspMulticastService::channels()
{
    Infra::CGuard guard(m_list_mutex);
    std::vector<ChannelPtr> found;
    for (const auto& entry : m_channels) {
        found.push_back(entry.second);
    }
    return found;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
#undef RUVLOG_CHANNEL_PATH
