#pragma once
// How the server reaches the device's own components: the factory of the
// interface name under a class id, its shared instance, and for a login the
// client the framework logged in. An empty pointer means "not available";
// every caller has its own road for that.

#include "Component/ComPtr.h"

namespace Velkor {
namespace Manager {

template <class I>
Component::TComPtr<I> getDeviceComponent(const Component::ClassID& clsid = Component::ClassID::local,
                                         const Component::ServerInfo& info = Component::ServerInfo::none)
{
    Component::IClient* client = nullptr;
    typename I::IFactory* factory = Component::Detail::findFactory<I>(clsid, info, client);
    if (factory == nullptr) {
        return Component::TComPtr<I>();
    }
    return Component::TComPtr<I>(Component::Detail::CComponentHelper::makeComponentInstance(factory->instance()),
                                 client);
}

} // namespace Manager
} // namespace Velkor
