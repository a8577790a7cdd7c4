#pragma once
// The record a client factory wrapper attaches to each client, and the
// matching rules of the client instance list.

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

#include "Component/ClientFactory.h"
#include "Infra/RecursiveMutex.h"
#include "Infra/Signal.h"
#include "Infra/Timer.h"

namespace Velkor {
namespace Component {

// A server description with its texts copied.
struct ServerRecord {
    std::string serverName;
    std::string address;
    std::string userName;
    std::string password;
    std::string extra;
    int port = 0;
    int protocol = 0;
    int loginType = 0;
    int flags = 0;

    explicit ServerRecord(const ServerInfo& info);
    // Every field equal; a null text equals an empty one.
    bool matches(const ServerInfo& info) const;
    // Texts point into this record.
    void copyTo(ServerInfo& info) const;
};

enum ClientState { clientCreated = 0, clientLoggedIn = 1, clientBroken = 2 };

struct IClient::ClientInternal {
    ClientInternal(const char* classId, const ServerInfo& info, bool keepClient);

    std::string classId;
    ServerRecord server;
    uint8_t userNameSaved = 0;
    std::atomic<int32_t> state{clientCreated};
    Infra::CTime loginTime;
    std::atomic<uint64_t> lastUse;
    // Made through an explicit "Client" factory: never removed as idle.
    bool keep;
    std::atomic<int64_t> inUse{0};
    void* customData = nullptr;
    Infra::TSignal5<void*, ClassID, TComPtr<IClient>, IClient::Status, int> statusSignal{8};
};

// The runtime's own sources reach a client's record through this.
struct ClientAccess {
    static IClient::ClientInternal*& of(IClient* client) { return client->m_internal; }
};

struct CClientInstanceList::Internal {
    Infra::CRecursiveMutex mutex;
    std::list<IClient*> clients;
    Infra::CTimer timer{"ClientCheck"};
};

struct ClientListAccess {
    static CClientInstanceList::Internal& of(CClientInstanceList* list) { return *list->m_internal; }
};

// The class id text up to its first ".".
std::string baseClassId(const char* clsid);

// A client of that class id (already cut) and server; null when none. The
// list's mutex must be held.
IClient* findListedClient(CClientInstanceList::Internal& list, const std::string& classId, const ServerInfo& info,
                          bool skipBroken);
// A client of that class id whose getUserID yields userId; null when none.
// The list's mutex must be held.
IClient* findListedClientForUser(CClientInstanceList::Internal& list, const std::string& classId, int userId);

namespace Detail {
// Makes the client's user id (-1 unless getUserID sets one) the calling
// thread's current user; null changes nothing.
void setClientAsCurrentUser(IClient* client);
} // namespace Detail

} // namespace Component
} // namespace Velkor
