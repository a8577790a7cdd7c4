#include "Component/ComponentHelper.h"

#include <cstring>
#include <map>
#include <string>

#include "Infra/Error.h"
#include "Infra/RecursiveMutex.h"
#include "ComponentErrors.h"
#include "UnknownInternal.h"

namespace Velkor {
namespace Component {

namespace {

struct Registry {
    Infra::CRecursiveMutex mutex;
    std::map<std::string, std::map<std::string, IFactoryUnknown*> > factories;
    Detail::ClientRoad road{};
    bool hasRoad = false;
};

// Created on first use and never destroyed: factories unregister from exit
// handlers, which may run after any static destructor.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

// A copy of the client road taken under the registry lock.
bool clientRoad(Detail::ClientRoad& road)
{
    Registry& r = registry();
    Infra::CRecursiveGuard guard(r.mutex);
    road = r.road;
    return r.hasRoad;
}

bool isClientInterface(const char* iid) { return std::strcmp(iid, "Client") == 0; }

bool sameText(const char* a, const char* b)
{
    return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}

} // namespace

const ClassID ClassID::local("Local");
const ServerInfo ServerInfo::none = {};

bool ServerInfo::sameAs(const ServerInfo& o) const
{
    return sameText(serverName, o.serverName) && sameText(address, o.address) && sameText(userName, o.userName) &&
           sameText(password, o.password) && sameText(extra, o.extra) && port == o.port && protocol == o.protocol &&
           loginType == o.loginType && flags == o.flags;
}

bool IFactoryUnknown::registerFactory(const char* iid)
{
    initComponent();
    Registry& r = registry();
    Infra::CRecursiveGuard guard(r.mutex);
    r.factories[iid][clsid()] = this;
    return true;
}

bool IFactoryUnknown::unregisterFactory(const char* iid)
{
    Registry& r = registry();
    Infra::CRecursiveGuard guard(r.mutex);
    r.factories[iid][clsid()] = nullptr;
    return true;
}

std::vector<std::string> ClassID::getClassIDs(const char* iid)
{
    std::vector<std::string> ids;
    if (iid == nullptr)
        return ids;
    Registry& r = registry();
    Infra::CRecursiveGuard guard(r.mutex);
    auto found = r.factories.find(iid);
    if (found != r.factories.end())
        for (const auto& entry : found->second)
            ids.push_back(entry.first);
    return ids;
}

struct ClassIDList::Internal {
    std::vector<Infra::CString> ids;
};

ClassIDList::ClassIDList(const char* iid) : m_internal(new Internal)
{
    for (const std::string& id : ClassID::getClassIDs(iid))
        m_internal->ids.push_back(Infra::CString(id.c_str(), id.size()));
}

ClassIDList::~ClassIDList() { delete m_internal; }

int ClassIDList::count() const { return int(m_internal->ids.size()); }

Infra::CString ClassIDList::operator[](int index) const
{
    INFRA_ASSERT((size_t)index < m_internal->ids.size());
    return m_internal->ids[size_t(index)];
}

namespace Detail {

void installClientRoad(const ClientRoad& road)
{
    Registry& r = registry();
    Infra::CRecursiveGuard guard(r.mutex);
    r.road = road;
    r.hasRoad = true;
}

IFactoryUnknown* CComponentHelper::getComponentFactory(const char* iid, const ClassID& clsid,
                                                       const ServerInfo& info, IClient*& client)
{
    client = nullptr;
    if (iid == nullptr || clsid.name == nullptr) {
        Infra::setLastError(iid == nullptr ? kInterfaceNotFound : kClassNotFound);
        return nullptr;
    }
    ClientRoad road{};
    const bool remoteAvailable = clientRoad(road);
    if (&info != &ServerInfo::none && !isClientInterface(iid)) {
        if (!remoteAvailable || road.loginForLookup == nullptr) {
            Infra::setLastError(kClientNotFound);
            return nullptr;
        }
        client = road.loginForLookup(iid, clsid, info);
        if (client == nullptr)
            return nullptr;
    }

    int error = 0;
    IFactoryUnknown* factory = nullptr;
    {
        Registry& r = registry();
        Infra::CRecursiveGuard guard(r.mutex);
        auto byInterface = r.factories.find(iid);
        if (byInterface == r.factories.end()) {
            error = kInterfaceNotFound;
        } else {
            auto byClass = byInterface->second.find(clsid.name);
            if (byClass == byInterface->second.end())
                error = kClassNotFound;
            else
                factory = byClass->second;
        }
    }
    if (error != 0) {
        // The client goes back outside the registry's lock: its release may log out.
        release(client);
        client = nullptr;
        Infra::setLastError(error);
        return nullptr;
    }
    setAsCurrentUser(client);
    if (isClientInterface(iid))
        return factory != nullptr && road.wrapFactory != nullptr ? road.wrapFactory(factory) : factory;
    if (client != nullptr && road.markUsing != nullptr)
        road.markUsing(client);
    return factory;
}

IFactoryUnknown* CComponentHelper::getComponentFactory(const char* iid, const ClassID& clsid, int userId,
                                                       IClient*& client)
{
    if (userId == -1)
        return getComponentFactory(iid, clsid, ServerInfo::none, client);
    client = nullptr;
    ClientRoad road{};
    if (!clientRoad(road) || road.clientForUser == nullptr) {
        Infra::setLastError(kClientNotFound);
        return nullptr;
    }
    IClient* chosen = road.clientForUser(clsid, userId);
    if (chosen == nullptr) {
        Infra::setLastError(kClientNotExist);
        return nullptr;
    }
    IClient* unused = nullptr;
    IFactoryUnknown* factory = getComponentFactory(iid, clsid, ServerInfo::none, unused);
    if (factory == nullptr) {
        release(chosen);
        return nullptr;
    }
    setAsCurrentUser(chosen);
    client = chosen;
    return factory;
}

IUnknown* CComponentHelper::makeComponentObject(IUnknown* object)
{
    if (object == nullptr) {
        Infra::setLastError(kCreatingObjectFailed);
        return nullptr;
    }
    UnknownAccess::of(object).instanceMark.exchange(1);
    return object;
}

IUnknown* CComponentHelper::makeComponentInstance(IUnknown* object)
{
    if (object == nullptr) {
        Infra::setLastError(kGettingInstanceFailed);
        return nullptr;
    }
    if (UnknownAccess::of(object).instanceMark.exchange(1) != 0)
        object->addRef();
    return object;
}

void CComponentHelper::addRef(IUnknown* object)
{
    if (object != nullptr)
        object->addRef();
}

void CComponentHelper::addRef(IClient* client)
{
    ClientRoad road{};
    if (client != nullptr && clientRoad(road) && road.addRef != nullptr)
        road.addRef(client);
}

void CComponentHelper::release(IUnknown* object)
{
    if (object == nullptr)
        return;
    ClientRoad road{};
    if (clientRoad(road) && road.asClient != nullptr && road.release != nullptr) {
        if (IClient* client = road.asClient(object)) {
            road.release(client);
            return;
        }
    }
    object->release();
}

void CComponentHelper::release(IClient* client)
{
    ClientRoad road{};
    if (client != nullptr && clientRoad(road) && road.release != nullptr)
        road.release(client);
}

void CComponentHelper::setAsCurrentUser(IClient* client)
{
    ClientRoad road{};
    if (client != nullptr && clientRoad(road) && road.setAsCurrentUser != nullptr)
        road.setAsCurrentUser(client);
}

} // namespace Detail
} // namespace Component
} // namespace Velkor
