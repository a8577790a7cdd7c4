#pragma once
// The transport-stream push: every enabled "TS" entry of the multicast
// configuration sends its channel's stream as one MPEG transport stream
// (1316-byte datagrams, seven transport packets) to its group. A stopped
// channel is never restarted in place: it is retired and replaced by a new
// one a few seconds later, which starts again when its entry is enabled.

#include "MulticastPushChannel.h"

#include "Infra/Timer.h"

#include <atomic>
#include <list>

namespace Velkor {
namespace StreamApp {

class CTsMulticastChannel : public CMulticastPushChannel {
public:
    CTsMulticastChannel();
    ~CTsMulticastChannel() override;

    void updateConfig(const MulticastInfo& info, bool force);
    using CMulticastPushChannel::updateConfig;
    void applyEntry(const MulticastInfo& info) override { updateConfig(info, false); }
    void stopMulticast() override;

private:
    void handleSdpEvent(int event, const StreamRuv::TransformatParameter* param) override;
    int takeDescription(const StreamRuv::TransformatParameter* param);

    // Stopped and waiting for its replacement.
    std::atomic<bool> m_retired{false};
};

class CTsMulticastService : public CMulticastPushService {
public:
    static CTsMulticastService* instance();

    // Queues a stopped channel for replacement.
    int collect(CTsMulticastChannel* channel);
    Infra::CVersion getVersion() override;

private:
    CTsMulticastService();
    ~CTsMulticastService() override;
    const std::vector<MulticastInfo>& entriesOf(const CMulticastConfig& config) const override
    {
        return config.m_ts_multicast;
    }
    ChannelPtr makeChannel() override { return std::make_shared<CTsMulticastChannel>(); }
    void onRelease(unsigned long);

    Infra::CMutex m_queue_mutex;
    std::list<std::pair<CTsMulticastChannel*, uint64_t>> m_inactive;
    uint64_t m_tick = 0;
    Infra::CTimer m_timer;
};

} // namespace StreamApp
} // namespace Velkor
