#pragma once
// The transport-stream push: every enabled "TS" entry of the multicast
// configuration sends its channel's stream as one MPEG transport stream
// (1316-byte datagrams, seven transport packets) to its group. A stopped
// channel is never restarted in place: it is retired and replaced by a new
// one a few seconds later, which starts again when its entry is enabled.

#include "MulticastPushChannel.h"

#include "StreamApp/IMulticastService.h"

#include "Infra/Timer.h"

#include <list>
#include <map>

namespace Velkor {
namespace StreamApp {

class CTsMulticastChannel : public CMulticastPushChannel {
public:
    CTsMulticastChannel();
    ~CTsMulticastChannel() override;

    void updateConfig(const MulticastInfo& info, bool force);
    using CMulticastPushChannel::updateConfig;
    void stopMulticast() override;
    int onSdpEvent(int event, const StreamRuv::TransformatParameter* param) override;

private:
    int takeDescription(const StreamRuv::TransformatParameter* param);
};

class CTsMulticastService : public IMulticastService {
public:
    typedef std::shared_ptr<CTsMulticastChannel> ChannelPtr;

    static CTsMulticastService* instance();

    bool updateConfig(const CMulticastConfig& config) override;
    bool updateConfig(const CRemoteChannelsConfig& config) override;
    // Queues a stopped channel for replacement.
    int collect(CTsMulticastChannel* channel);

    void destroy() override {}
    Infra::CVersion getVersion() override;

    // The channel of an entry index (tests read it).
    ChannelPtr channelOf(int index);

private:
    CTsMulticastService();
    ~CTsMulticastService() override;
    void onRelease(unsigned long);

    Infra::CMutex m_map_mutex;
    std::map<int, ChannelPtr> m_channels;
    CMulticastConfig m_tsMulticastInfo;
    Infra::CMutex m_queue_mutex;
    std::list<std::pair<CTsMulticastChannel*, uint64_t>> m_inactive;
    uint64_t m_tick = 0;
    Infra::CTimer m_timer;
};

} // namespace StreamApp
} // namespace Velkor
