#pragma once
// The permanent multicast pushes: a component per kind ("TsMulticast" sends a
// channel's stream as an MPEG transport stream, "UdpMulticast" each track's
// raw frames), both fed every new multicast and remote-channel configuration.

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"
#include "StreamApp/ConfigItems.h"
#include "StrovinExport.h"

namespace Velkor {
namespace StreamApp {

class IMulticastService : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "IMulticastService"; }
        virtual IMulticastService* instance() = 0;
    };

    // false for a configuration without entries of this kind.
    virtual bool updateConfig(const CMulticastConfig& config) = 0;
    virtual bool updateConfig(const CRemoteChannelsConfig& config) = 0;
};

// Each registers its factory once per process.
STROVIN_API void initStreamAppTsMulticastServiceComponent();
STROVIN_API void initStreamAppUdpMulticastServiceComponent();

} // namespace StreamApp
} // namespace Velkor
