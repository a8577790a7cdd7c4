#pragma once
// The UDP push: every enabled "UDP" entry of the multicast configuration
// sends each track's raw frames to the group, track i to the entry's port + i.
// A changed entry restarts its channel in place.

#include "MulticastPushChannel.h"

#include "StreamApp/IMulticastService.h"

#include <map>

namespace Velkor {
namespace StreamApp {

class CUdpMulticastChannel : public CMulticastPushChannel {
public:
    CUdpMulticastChannel();

    void updateConfig(const MulticastInfo& info);
    using CMulticastPushChannel::updateConfig;
    void stopMulticast() override;
    int onSdpEvent(int event, const StreamRuv::TransformatParameter* param) override;
};

class CUdpMulticastService : public IMulticastService {
public:
    typedef std::shared_ptr<CUdpMulticastChannel> ChannelPtr;

    static CUdpMulticastService* instance();

    bool updateConfig(const CMulticastConfig& config) override;
    bool updateConfig(const CRemoteChannelsConfig& config) override;

    void destroy() override {}
    Infra::CVersion getVersion() override;

    ChannelPtr channelOf(int index);

private:
    CUdpMulticastService() = default;
    ~CUdpMulticastService() override = default;

    // Updates arrive from the loader one at a time; the lock also keeps
    // them apart from anyone else who reaches the service.
    Infra::CMutex m_map_mutex;
    std::map<int, ChannelPtr> m_channels;
    CMulticastConfig m_udpMulticastInfo;
};

} // namespace StreamApp
} // namespace Velkor
