#include "TsMulticastService.h"

#include "../Rtsp/Server/ServerLog.h"

#include "StreamApp/TransformatFactory.h"

#include "StreamRuv/MediaSession.h"
#include "StreamRuv/Transformat.h"
#include "StreamRuv/TransportChannel.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#define RUVLOG_CHANNEL_PATH "Multicast/TsMulticastChannel"
#define RUVLOG_PATH "Multicast/TsMulticastService"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const int kTsPacket = 188;
const int kMtu = 1460;
// A retired channel is replaced after this many ticks of the release timer.
const uint64_t kRetireTicks = 3;

class CTsMulticastServiceFactory : public IMulticastService::IFactory {
public:
    ~CTsMulticastServiceFactory() override { unregisterFactory(iid()); }
    const char* clsid() override { return "TsMulticast"; }
    IMulticastService* instance() override { return CTsMulticastService::instance(); }
};

// The track number a control URL names after "trackID=", or -1.
int trackOf(const char* url)
{
    const char* at = url != nullptr ? strstr(url, "trackID=") : nullptr;
    if (at == nullptr || at[8] < '0' || at[8] > '9') {
        return -1;
    }
    const long track = strtol(at + 8, nullptr, 10);
    return track >= 0 && track < 8 ? int(track) : -1;
}
} // namespace

void initStreamAppTsMulticastServiceComponent()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "[StreamAppComponent] initStreamAppTsMulticastServiceComponent \n");
    static std::once_flag once;
    std::call_once(once, [] {
        static CTsMulticastServiceFactory factory;
        factory.registerFactory(IMulticastService::IFactory::iid());
    });
}

CTsMulticastChannel::CTsMulticastChannel() : CMulticastPushChannel(RUVLOG_CHANNEL_PATH)
{
    int size = kTsPacket;
    int header = 0;
    int mtu = kMtu;
    m_transportChannel->setOption("PKTSIZE", &size, sizeof size);
    m_transportChannel->setOption("PKTHDR", &header, sizeof header);
    m_transportChannel->setOption("MTU", &mtu, sizeof mtu);
}

CTsMulticastChannel::~CTsMulticastChannel()
{
    RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, "~CTsMulticastChannel\n");
}

void CTsMulticastChannel::updateConfig(const MulticastInfo& info, bool force)
{
    if (!force && info == this->info()) {
        RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, "ts multicast config is not change .\n");
        return;
    }
    setInfo(info);
    // A started channel only stops (also while it waits for its
    // description): its replacement starts the new entry. A retired one
    // never starts again.
    if (m_retired) {
        return;
    }
    if (started()) {
        leaveStreaming();
        stopMulticast();
        return;
    }
    if (info.enable && startMulticast() < 0) {
        stopMulticast();
    }
}

void CTsMulticastChannel::stopMulticast()
{
    stopMedia();
    m_transportChannel->removeDataChannel(0);
    if (!m_retired.exchange(true)) {
        CTsMulticastService::instance()->collect(this);
    }
}

// A joiner may hear the first description twice (from the source and from
// its replay): a streaming channel has taken it already.
void CTsMulticastChannel::handleSdpEvent(int event, const StreamRuv::TransformatParameter* param)
{
    if (event == StreamRuv::streamEventInitSdpSuccess) {
        if (!streaming()) {
            takeDescription(param);
        }
        return;
    }
    if (event == StreamRuv::streamEventInitSdpChange || event == StreamRuv::streamEventInitSdpChanging) {
        RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_INFO, " %s!!!\n",
               event == StreamRuv::streamEventInitSdpChange ? "streamEventInitSdpChange" : "streamEventInitSdpChanging");
        if (leaveStreaming()) {
            stopMulticast();
        }
    }
}

// Video, and audio only when the description's audio is AAC, all go out as
// one transport stream on data channel 0, to the port of the first track.
int CTsMulticastChannel::takeDescription(const StreamRuv::TransformatParameter* param)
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
    const bool aac = firstAudioIsAac();
    bool first = true;
    for (int i = 0; i < m_sdp.getMediaTotal(); ++i) {
        const int type = m_sdp.getMediaTypeByIndex(i);
        if (!isSentMedia(i) || (type == 0 && !aac)) {
            continue;
        }
        const int track = trackOf(m_sdp.getMediaURLByIndex(i));
        if (track < 0) {
            RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_ERR, "index: %d trackID not find, sdp: %s \n", i, param->sdp);
            continue;
        }
        StreamRuv::MediaConfigInfoRequest config;
        config.mediaIndex = track;
        config.dataDirection = 2;
        config.interleavedChannel = 0;
        config.pkttype = StreamRuv::PacketType_TS;
        config.packetSize = kTsPacket;
        config.sourceTransformat = StreamRuv::TransformatCreateProc(&CTransformatFactory::createTransformat);
        StreamRuv::MediaConfigInfoResponse configured;
        if (m_mediaSession->configMedia(config, configured) < 0) {
            RUVLOG(RUVLOG_CHANNEL_PATH, SRLOG_ERR, " m_mediaSession configMedia  fail! i:%d\n", i);
            continue;
        }
        if (first) {
            first = false;
            if (addGroupChannel(0, i) < 0) {
                return -1;
            }
        }
    }
    playAll();
    return 0;
}

// Never destroyed: channels live until exit with the stream library's own
// process-wide objects, which they need while they end.
CTsMulticastService* CTsMulticastService::instance()
{
    static CTsMulticastService* const service = new CTsMulticastService;
    return service;
}

CTsMulticastService::CTsMulticastService()
    : CMulticastPushService({RUVLOG_PATH, "multCfg.m_ts_element_size is 0!\n",
                             "m_tsMulticastInfo is same as multCfg! no changed!\n"}),
      m_timer("tsMulticastRelease")
{
    m_timer.start(Infra::TimerProc(&CTsMulticastService::onRelease, this), 10, 1000, 0, 60000);
}

CTsMulticastService::~CTsMulticastService()
{
    m_timer.stopAndWait();
}

Infra::CVersion CTsMulticastService::getVersion()
{
    return Infra::CVersion("TsMulticastService", 1, 0, 0, "$Rev: 0 $", "Jan  6 2017");
}

int CTsMulticastService::collect(CTsMulticastChannel* channel)
{
    if (channel == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "collect session[%p] to queue\n", static_cast<void*>(channel));
        return -1;
    }
    Infra::CGuard guard(m_queue_mutex);
    m_inactive.emplace_back(channel, m_tick);
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CTsMulticastService::collect, session=%p\n", static_cast<void*>(channel));
    return 0;
}

// Stopped channels wait a few ticks (their media thread may still be in
// them), then a new channel takes the entry and starts it when enabled.
void CTsMulticastService::onRelease(unsigned long)
{
    m_queue_mutex.enter();
    while (!m_inactive.empty() && m_tick - m_inactive.front().second >= kRetireTicks) {
        CTsMulticastChannel* retired = m_inactive.front().first;
        m_inactive.pop_front();
        m_queue_mutex.leave();
        {
            Infra::CGuard guard(m_map_mutex);
            for (auto& entry : m_channels) {
                if (entry.second.get() != retired) {
                    continue;
                }
                entry.second = makeChannel();
                if (size_t(entry.first) < m_applied.m_ts_multicast.size()) {
                    entry.second->applyEntry(m_applied.m_ts_multicast[size_t(entry.first)]);
                }
                break;
            }
        }
        m_queue_mutex.enter();
    }
    ++m_tick;
    m_queue_mutex.leave();
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
#undef RUVLOG_CHANNEL_PATH
