#pragma once
// How callers reach the device's media components: the channel counts of
// the input factories, and a shared instance or new object of an interface
// from its factory under the local class id, whatever the number of
// creation arguments. An empty pointer means the component is missing.

#include "Component/ComPtr.h"
#include "Media/IDevInputs.h"

namespace Velkor {
namespace Media {

namespace Detail {
template <class I>
typename I::IFactory* localFactory(const Component::ClassID& clsid = Component::ClassID::local)
{
    Component::IClient* client = nullptr;
    return Component::Detail::findFactory<I>(clsid, Component::ServerInfo::none, client);
}
} // namespace Detail

// 0 when the factory is missing or cannot tell.
template <class Input>
int inputChannelCount(bool* known = nullptr)
{
    int count = 0;
    typename Input::IFactory* factory = Detail::localFactory<Input>();
    const bool ok = factory != nullptr && factory->getChannelCount(count);
    if (known != nullptr)
        *known = ok;
    return ok ? count : 0;
}

template <class I, class... Args>
Component::TComPtr<I> instanceOf(Args... args)
{
    typename I::IFactory* factory = Detail::localFactory<I>();
    if (factory == nullptr)
        return Component::TComPtr<I>();
    return Component::TComPtr<I>(Component::Detail::CComponentHelper::makeComponentInstance(factory->create(args...)));
}

// A new object from the factory of `clsid` (an implementation of our own,
// such as "Local.MikeyEncrypt").
template <class I, class... Args>
Component::TComPtr<I> objectOfClass(const Component::ClassID& clsid, Args... args)
{
    typename I::IFactory* factory = Detail::localFactory<I>(clsid);
    if (factory == nullptr)
        return Component::TComPtr<I>();
    return Component::TComPtr<I>(Component::Detail::CComponentHelper::makeComponentObject(factory->create(args...)));
}

template <class I, class... Args>
Component::TComPtr<I> objectOf(Args... args)
{
    return objectOfClass<I>(Component::ClassID::local, args...);
}

} // namespace Media
} // namespace Velkor
