#include "UdpMulticastService.h"

#include "../Rtsp/Server/ServerLog.h"

#include "StreamApp/TransformatFactory.h"

#include "StreamRuv/MediaSession.h"
#include "StreamRuv/TransportChannel.h"

#include <mutex>

#define RUVLOG_CHANNEL_PATH "Multicast/UdpMulticastChannel"
#define RUVLOG_PATH "Multicast/UdpMulticastService"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;

class CUdpMulticastServiceFactory : public IMulticastService::IFactory {
public:
    ~CUdpMulticastServiceFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "UdpMulticast"; }
    IMulticastService* instance() override { return CUdpMulticastService::instance(); }
};
} // namespace

void initStreamAppUdpMulticastServiceComponent()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "[StreamAppComponent] initStreamAppUdpMulticastServiceComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        static CUdpMulticastServiceFactory factory;
        factory.registerFactory(IMulticastService::IFactory::iid());
    });
}

CUdpMulticastChannel::CUdpMulticastChannel() : CMulticastPushChannel(RUVLOG_CHANNEL_PATH)
{
    int header = 0;
    m_transportChannel->setOption("PKTHDR", &header, sizeof header);
}

void CUdpMulticastChannel::updateConfig(const MulticastInfo& info)
{
    if (info == this->info()) {
        RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, "udp multicast config is not change .\n");
        return;
    }
    setInfo(info);
    // Also a channel still waiting for its description stops first.
    if (started()) {
        stopMulticast();
        leaveStreaming();
    }
    if (info.enable) {
        startMulticast();
    }
}

void CUdpMulticastChannel::stopMulticast()
{
    stopMedia();
    for (int i = 0; i < m_sdp.getMediaTotal(); ++i) {
        if (isSentMedia(i)) {
            m_transportChannel->removeDataChannel(i);
        }
    }
}

// A streaming channel has taken the description already (a joiner may hear
// it twice).
void CUdpMulticastChannel::handleSdpEvent(int event, const StreamRuv::TransformatParameter* param)
{
    if (event == StreamRuv::streamEventInitSdpSuccess && !streaming()) {
        takeDescription(param);
    }
}

// Every video and audio track goes out raw on its own data channel.
int CUdpMulticastChannel::takeDescription(const StreamRuv::TransformatParameter* param)
{
    if (param == nullptr) {
        RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_ERR, " data is NULL!\n");
        return -1;
    }
    RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, " streamEventInitSdpSuccess !!!\n");
    if (m_sdp.attach(param->sdp) < 0) {
        RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_ERR, "sdpparser attach  fail! sdp:%s\n", param->sdp);
        return -1;
    }
    for (int i = 0; i < m_sdp.getMediaTotal(); ++i) {
        if (!isSentMedia(i)) {
            continue;
        }
        StreamRuv::MediaConfigInfoRequest config;
        config.mediaIndex = i;
        config.dataDirection = 2;
        config.interleavedChannel = i;
        config.pkttype = PacketType_Raw;
        config.sourceTransformat = StreamRuv::TransformatCreateProc(&CTransformatFactory::createTransformat);
        StreamRuv::MediaConfigInfoResponse configured;
        if (m_mediaSession->configMedia(config, configured) < 0) {
            RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_ERR, " m_mediaSession configMedia  fail! i:%d\n", i);
            return -1;
        }
        if (addGroupChannel(i, i) < 0) {
            return -1;
        }
    }
    playAll();
    return 0;
}

// Never destroyed, for the reason the transport-stream service gives.
CUdpMulticastService* CUdpMulticastService::instance()
{
    static CUdpMulticastService* const service = new CUdpMulticastService;
    return service;
}

CUdpMulticastService::CUdpMulticastService()
    : CMulticastPushService({RUVLOG_PATH, "multCfg.m_udp_element_size is 0!\n",
                             "m_udpMulticastInfo is same as multCfg! no changed!\n"})
{
}

Infra::CVersion CUdpMulticastService::getVersion()
{
    return Infra::CVersion("UdpMulticastService", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
#undef RUVLOG_CHANNEL_PATH
