#pragma once
// The UDP push: every enabled "UDP" entry of the multicast configuration
// sends each track's raw frames to the group, track i to the entry's port + i.
// A changed entry restarts its channel in place.

#include "MulticastPushChannel.h"


namespace Velkor {
namespace StreamApp {

class CUdpMulticastChannel : public CMulticastPushChannel {
public:
    CUdpMulticastChannel();

    void updateConfig(const MulticastInfo& info);
    using CMulticastPushChannel::updateConfig;
    void applyEntry(const MulticastInfo& info) override { updateConfig(info); }
    void stopMulticast() override;

private:
    void handleSdpEvent(int event, const StreamRuv::TransformatParameter* param) override;
    int takeDescription(const StreamRuv::TransformatParameter* param);
};

class CUdpMulticastService : public CMulticastPushService {
public:
    static CUdpMulticastService* instance();
    Infra::CVersion getVersion() override;

private:
    CUdpMulticastService();
    ~CUdpMulticastService() override = default;
    const std::vector<MulticastInfo>& entriesOf(const CMulticastConfig& config) const override
    {
        return config.m_udp_multicast;
    }
    ChannelPtr makeChannel() override { return std::make_shared<CUdpMulticastChannel>(); }
};

} // namespace StreamApp
} // namespace Velkor
