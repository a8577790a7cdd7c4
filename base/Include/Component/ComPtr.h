#pragma once
// Smart pointer over a component interface, holding one reference to the
// object and one to the client it was reached through (null when local).

#include "Component/ComponentHelper.h"
#include "Infra/Error.h"

namespace Velkor {
namespace Component {

template <class I>
class TComPtr {
public:
    TComPtr() : m_ptr(nullptr), m_client(nullptr) {}

    // Takes over both references. An object that is not an I gives an empty
    // pointer, and its reference is dropped rather than leaked.
    explicit TComPtr(IUnknown* object, IClient* client = nullptr)
        : m_ptr(dynamic_cast<I*>(object)), m_client(client)
    {
        if (m_ptr == nullptr && object != nullptr)
            Detail::CComponentHelper::release(object);
    }

    TComPtr(const TComPtr& other) : m_ptr(other.m_ptr), m_client(other.m_client)
    {
        Detail::CComponentHelper::addRef(m_ptr);
        Detail::CComponentHelper::addRef(m_client);
    }

    ~TComPtr()
    {
        Detail::CComponentHelper::release(m_ptr);
        Detail::CComponentHelper::release(m_client);
    }

    TComPtr& operator=(const TComPtr& other)
    {
        TComPtr copy(other);
        swap(copy);
        return *this;
    }

    void swap(TComPtr& other)
    {
        I* p = m_ptr;
        m_ptr = other.m_ptr;
        other.m_ptr = p;
        IClient* c = m_client;
        m_client = other.m_client;
        other.m_client = c;
    }

    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator!() const { return m_ptr == nullptr; }

    I* operator->() const
    {
        Detail::CComponentHelper::setAsCurrentUser(m_client);
        INFRA_ASSERT(m_ptr != NULL);
        return m_ptr;
    }

    I* get() const { return m_ptr; }
    IClient* getClient() const { return m_client; }

private:
    I* m_ptr;
    IClient* m_client;
};

namespace Detail {

template <class I>
typename I::IFactory* findFactory(const ClassID& clsid, const ServerInfo& info, IClient*& client)
{
    IFactoryUnknown* found = CComponentHelper::getComponentFactory(I::IFactory::iid(), clsid, info, client);
    typename I::IFactory* factory = dynamic_cast<typename I::IFactory*>(found);
    if (factory == nullptr && client != nullptr) {
        CComponentHelper::release(client);
        client = nullptr;
    }
    return factory;
}

} // namespace Detail

// A new component object of interface I from the factory registered under
// (I::IFactory::iid(), clsid); empty when there is none or it made nothing.
template <class I, class A1>
TComPtr<I> createComponentObject(const A1& a1, const ClassID& clsid = ClassID::local,
                                 const ServerInfo& info = ServerInfo::none)
{
    IClient* client = nullptr;
    typename I::IFactory* factory = Detail::findFactory<I>(clsid, info, client);
    if (factory == nullptr)
        return TComPtr<I>();
    return TComPtr<I>(Detail::CComponentHelper::makeComponentObject(factory->create(a1)), client);
}

template <class I, class A1, class A2>
TComPtr<I> createComponentObject(const A1& a1, const A2& a2, const ClassID& clsid, const ServerInfo& info)
{
    IClient* client = nullptr;
    typename I::IFactory* factory = Detail::findFactory<I>(clsid, info, client);
    if (factory == nullptr)
        return TComPtr<I>();
    return TComPtr<I>(Detail::CComponentHelper::makeComponentObject(factory->create(a1, a2)), client);
}

// The same for factories that hand out one shared object.
template <class I, class A1>
TComPtr<I> getComponentInstance(const A1& a1, const ClassID& clsid = ClassID::local,
                                const ServerInfo& info = ServerInfo::none)
{
    IClient* client = nullptr;
    typename I::IFactory* factory = Detail::findFactory<I>(clsid, info, client);
    if (factory == nullptr)
        return TComPtr<I>();
    return TComPtr<I>(Detail::CComponentHelper::makeComponentInstance(factory->create(a1)), client);
}

template <class I, class A1, class A2>
TComPtr<I> getComponentInstance(const A1& a1, const A2& a2, const ClassID& clsid, const ServerInfo& info)
{
    IClient* client = nullptr;
    typename I::IFactory* factory = Detail::findFactory<I>(clsid, info, client);
    if (factory == nullptr)
        return TComPtr<I>();
    return TComPtr<I>(Detail::CComponentHelper::makeComponentInstance(factory->create(a1, a2)), client);
}

} // namespace Component
} // namespace Velkor
