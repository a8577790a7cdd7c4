#include <cstdlib>
#include <vector>

#include "ClientInternal.h"
#include "Infra/Error.h"
#include "Infra/PrintLog.h"

namespace Velkor {
namespace Component {

namespace {

// Clients that never logged in are dropped after five minutes without use.
const uint64_t kIdleLimitMs = 300000;
// The check runs every 60 ms.
const unsigned kCheckPeriodMs = 60;
const unsigned kCheckTimeoutMs = 60000;

CClientInstanceList* s_list = nullptr;

} // namespace

std::string baseClassId(const char* clsid)
{
    const std::string text = clsid != nullptr ? clsid : "";
    return text.substr(0, text.find('.'));
}

IClient* findListedClient(CClientInstanceList::Internal& list, const std::string& classId, const ServerInfo& info,
                          bool skipBroken)
{
    for (IClient* client : list.clients) {
        const IClient::ClientInternal* record = ClientAccess::of(client);
        if (record->classId == classId && record->server.matches(info) &&
            !(skipBroken && record->state.load() == clientBroken))
            return client;
    }
    return nullptr;
}

IClient* findListedClientForUser(CClientInstanceList::Internal& list, const std::string& classId, int userId)
{
    for (IClient* client : list.clients) {
        if (ClientAccess::of(client)->classId != classId)
            continue;
        int id = -1;
        client->getUserID(id);
        if (id == userId)
            return client;
    }
    return nullptr;
}

CClientInstanceList* CClientInstanceList::instance()
{
    static CClientInstanceList* list = [] {
        s_list = new CClientInstanceList;
        if (std::atexit(&CClientInstanceList::destroyAtExit) != 0)
            INFRA_LOG(2, "%s:%s atexit failed, line : %d\n", __FILE__, "instance", __LINE__);
        return s_list;
    }();
    return list;
}

CClientInstanceList::CClientInstanceList() : m_internal(new Internal)
{
    m_internal->timer.start(Infra::TimerProc(&CClientInstanceList::onTimer, this), 0, kCheckPeriodMs, 0,
                            kCheckTimeoutMs);
}

// At exit the check stops and the list forgets its clients without releasing
// them; the object itself stays, so a late release finds an empty list.
void CClientInstanceList::destroyAtExit()
{
    if (s_list == nullptr)
        return;
    s_list->m_internal->timer.stopAndWait();
    Infra::CRecursiveGuard guard(s_list->m_internal->mutex);
    s_list->m_internal->clients.clear();
}

void CClientInstanceList::onTimer(unsigned long)
{
    removeIdleClients(Infra::CTime::getCurrentMilliSecond());
}

void CClientInstanceList::removeIdleClients(uint64_t nowMs)
{
    std::vector<IClient*> removed;
    {
        Infra::CRecursiveGuard guard(m_internal->mutex);
        for (auto it = m_internal->clients.begin(); it != m_internal->clients.end();) {
            IClient* client = *it;
            const IClient::ClientInternal* record = ClientAccess::of(client);
            const uint64_t lastUse = record->lastUse.load();
            if (record->state.load() == clientCreated && !record->keep && nowMs > lastUse &&
                nowMs - lastUse > kIdleLimitMs && getRefCount(client) <= 1) {
                removed.push_back(client);
                it = m_internal->clients.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Logging out may take a while: outside the list's lock.
    for (IClient* client : removed) {
        if (decreaseRefCount(client) == 0) {
            client->logout();
            client->destroy();
        }
    }
}

} // namespace Component
} // namespace Velkor
