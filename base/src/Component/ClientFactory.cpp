#include "Component/ClientFactory.h"

#include <cstring>
#include <map>
#include <memory>

#include "ClientInternal.h"
#include "ComponentErrors.h"
#include "Infra/Error.h"
#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace Component {

namespace {

// Serialises every client creation through a wrapper. Never destroyed, like
// the registry whose lookups use it.
Infra::CRecursiveMutex& creationMutex()
{
    static Infra::CRecursiveMutex* mutex = new Infra::CRecursiveMutex;
    return *mutex;
}

// One wrapper per client factory, kept for the life of the process.
struct WrapperMap {
    Infra::CMutex mutex;
    std::map<IFactoryUnknown*, std::unique_ptr<IClientFactoryWrap> > wrappers;
};

WrapperMap& wrapperMap()
{
    static WrapperMap* map = new WrapperMap;
    return *map;
}

CClientInstanceList::Internal& instanceList()
{
    return ClientListAccess::of(CClientInstanceList::instance());
}

} // namespace

IClientFactoryWrap::IClientFactoryWrap(IClient::IFactory* wrapped) : m_wrapped(wrapped) {}

const char* IClientFactoryWrap::clsid()
{
    return m_wrapped->clsid();
}

IClient* IClientFactoryWrap::create(const ServerInfo& info)
{
    return make(info, true);
}

IClient* IClientFactoryWrap::createAndMake(const ServerInfo& info)
{
    return make(info, false);
}

IClient* IClientFactoryWrap::make(const ServerInfo& info, bool keep)
{
    Infra::CRecursiveGuard creation(creationMutex());
    CClientInstanceList::Internal& list = instanceList();
    const std::string classId = baseClassId(clsid());
    const bool local = std::strcmp(clsid(), "Local") == 0;
    if (!local) {
        Infra::CRecursiveGuard guard(list.mutex);
        if (IClient* listed = findListedClient(list, classId, info, true)) {
            listed->addRef();
            return listed;
        }
    }

    IClient* client = m_wrapped->create(info);
    if (client == nullptr)
        return nullptr;
    INFRA_ASSERT(client != NULL && client->m_internal == NULL);
    client->m_internal = new IClient::ClientInternal(classId.c_str(), info, keep);
    if (keep) {
        client->m_internal->inUse.store(1);
    } else {
        Detail::CComponentHelper::makeComponentObject(client);
        client->addRef();
    }

    Infra::CRecursiveGuard guard(list.mutex);
    if (!local) {
        if (IClient* other = findListedClient(list, classId, info, false))
            INFRA_LOG(2, "[%s:%d] this:%p tid:%d, remote client instance %p has been in CClientInstanceList already.\n",
                      __FILE__, __LINE__, static_cast<void*>(this), Infra::CThread::getCurrentThreadID(),
                      static_cast<void*>(other));
    }
    list.clients.push_back(client);
    Detail::setClientAsCurrentUser(client);
    return client;
}

IUnknown* ClientFactory::getAndMakeClientInstance(const ClassID& clsid, const ServerInfo& info)
{
    CClientInstanceList::Internal& list = instanceList();
    Infra::CRecursiveGuard guard(list.mutex);
    IClient* client = findListedClient(list, baseClassId(clsid.name), info, false);
    return client != nullptr ? Detail::CComponentHelper::makeComponentInstance(client) : nullptr;
}

IUnknown* ClientFactory::getAndMakeClientInstance(const ClassID& clsid, int userId)
{
    CClientInstanceList::Internal& list = instanceList();
    Infra::CRecursiveGuard guard(list.mutex);
    IClient* client = findListedClientForUser(list, baseClassId(clsid.name), userId);
    return client != nullptr ? Detail::CComponentHelper::makeComponentInstance(client) : nullptr;
}

IClient* ClientFactory::createAndMakeClientObject(const ClassID& clsid, const ServerInfo& info)
{
    const std::string classId = baseClassId(clsid.name);
    IClient* unused = nullptr;
    IFactoryUnknown* factory = Detail::CComponentHelper::getComponentFactory(
        IClient::IFactory::iid(), ClassID(classId.c_str()), ServerInfo::none, unused);
    IClientFactoryWrap* wrapper = dynamic_cast<IClientFactoryWrap*>(factory);
    if (wrapper == nullptr) {
        Infra::setLastError(kClientNotFound);
        return nullptr;
    }
    IClient* client = wrapper->createAndMake(info);
    if (client == nullptr)
        Infra::setLastError(kClientNotExist);
    return client;
}

int ClientFactory::releaseClientObject(IClient* client)
{
    INFRA_ASSERT(client != NULL);
    CClientInstanceList::Internal& list = instanceList();
    int left;
    {
        Infra::CRecursiveGuard guard(list.mutex);
        left = decreaseRefCount(client);
        if (left == 0)
            list.clients.remove(client);
    }
    if (left == 0) {
        client->logout();
        client->destroy();
    }
    return left;
}

void ClientFactory::markClientUsing(IClient* client)
{
    IClient::ClientInternal* m_internal = ClientAccess::of(client);
    INFRA_ASSERT(m_internal);
    if (m_internal->inUse.exchange(1) == 0)
        releaseClientObject(client);
}

IClientFactoryWrap* ClientFactory::wrapClientFactory(IFactoryUnknown* factory)
{
    if (IClientFactoryWrap* wrapper = dynamic_cast<IClientFactoryWrap*>(factory))
        return wrapper;
    IClient::IFactory* clientFactory = dynamic_cast<IClient::IFactory*>(factory);
    if (clientFactory == nullptr)
        return nullptr;
    WrapperMap& map = wrapperMap();
    Infra::CGuard guard(map.mutex);
    std::unique_ptr<IClientFactoryWrap>& wrapper = map.wrappers[factory];
    if (!wrapper)
        wrapper.reset(new IClientFactoryWrap(clientFactory));
    return wrapper.get();
}

IClient* ClientFactory::loginClient(const char* iid, const ClassID& clsid, const ServerInfo& info)
{
    enum { listedClient, brokenClient, newClient } kind;
    IClient* client = dynamic_cast<IClient*>(getAndMakeClientInstance(clsid, info));
    if (client != nullptr) {
        IClient::ClientInternal* m_internal = ClientAccess::of(client);
        INFRA_ASSERT(m_internal);
        switch (m_internal->state.load()) {
        case clientCreated:
            kind = listedClient;
            break;
        case clientLoggedIn:
            m_internal->lastUse = Infra::CTime::getCurrentMilliSecond();
            if (!client->isBroken())
                return client;
            m_internal->state = clientBroken;
            kind = brokenClient;
            break;
        case clientBroken:
            kind = brokenClient;
            break;
        default:
            INFRA_LOG(2, "[%s:%d] tid:%d, Infra.getComponentFactory(): client state is unknown!\n", __FILE__,
                      __LINE__, Infra::CThread::getCurrentThreadID());
            releaseClientObject(client);
            return nullptr;
        }
    } else {
        client = createAndMakeClientObject(clsid, info);
        if (client == nullptr) {
            INFRA_LOG(2, "[%s:%d] tid:%d, iid (%s) could not been got because clientInstance could not be created.\n",
                      __FILE__, __LINE__, Infra::CThread::getCurrentThreadID(), iid);
            return nullptr;
        }
        kind = newClient;
    }

    IClient::ClientInternal* record = ClientAccess::of(client);
    record->lastUse = Infra::CTime::getCurrentMilliSecond();
    if (!client->login()) {
        // A new local client is not listed, so no idle removal would ever
        // take it: the reference a successful lookup hands over on first use
        // goes too.
        if (kind == newClient && baseClassId(clsid.name) == "Local")
            markClientUsing(client);
        releaseClientObject(client);
        const int tid = Infra::CThread::getCurrentThreadID();
        if (kind == listedClient)
            INFRA_LOG(6, "[%s:%d] tid:%d, iid=%s could not been got because log failed.\n", __FILE__, __LINE__, tid,
                      iid);
        else if (kind == brokenClient)
            INFRA_LOG(6, "[%s:%d] tid:%d, iid=%s could not been got because re-log failed.\n", __FILE__, __LINE__,
                      tid, iid);
        else
            INFRA_LOG(6, "[%s:%d] tid:%d, iid=%s could not been generated because log failed.\n", __FILE__, __LINE__,
                      tid, iid);
        return nullptr;
    }
    record->loginTime = Infra::CTime::getCurrentTime();
    record->state = clientLoggedIn;
    return client;
}

namespace {

// How the component lookup reaches this file.
IClient* asClient(IUnknown* object)
{
    return dynamic_cast<IClient*>(object);
}

IClient* clientForUser(const ClassID& clsid, int userId)
{
    return dynamic_cast<IClient*>(ClientFactory::getAndMakeClientInstance(clsid, userId));
}

void addRefClient(IClient* client)
{
    if (client != nullptr)
        client->addRef();
}

void releaseClient(IClient* client)
{
    if (client != nullptr)
        ClientFactory::releaseClientObject(client);
}

IFactoryUnknown* wrapFactory(IFactoryUnknown* factory)
{
    IClientFactoryWrap* wrapper = ClientFactory::wrapClientFactory(factory);
    return wrapper != nullptr ? wrapper : factory;
}

struct ClientRoadInstaller {
    ClientRoadInstaller()
    {
        Detail::ClientRoad road{};
        road.loginForLookup = &ClientFactory::loginClient;
        road.clientForUser = &clientForUser;
        road.asClient = &asClient;
        road.addRef = &addRefClient;
        road.release = &releaseClient;
        road.markUsing = &ClientFactory::markClientUsing;
        road.setAsCurrentUser = &Detail::setClientAsCurrentUser;
        road.wrapFactory = &wrapFactory;
        Detail::installClientRoad(road);
    }
} s_clientRoadInstaller;

} // namespace
} // namespace Component
} // namespace Velkor
