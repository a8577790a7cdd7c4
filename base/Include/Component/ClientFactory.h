#pragma once
// The process-wide list of client instances and the factory wrapper that
// routes every client creation through it, so that one client serves each
// class id and server.

#include <cstdint>

#include "Component/Client.h"

namespace Velkor {
namespace Component {

// The factory of interface "Client" of one class id, wrapped: creation first
// looks for a listed client of that class id and server.
class IClientFactoryWrap : public IClient::IFactory {
public:
    explicit IClientFactoryWrap(IClient::IFactory* wrapped);

    const char* clsid() override;
    // A listed client that is not broken (a reference added), or a new listed
    // client kept until its last release.
    IClient* create(const ServerInfo& info) override;
    // A new listed client made for a component lookup: handed out, with one
    // reference for the list and one for the caller.
    IClient* createAndMake(const ServerInfo& info);

private:
    IClient* make(const ServerInfo& info, bool keep);

    IClient::IFactory* m_wrapped;
};

class ClientFactory {
public:
    // The listed client of the class id (up to its first ".") and server, or
    // of that user id, passed through makeComponentInstance; or null.
    static IUnknown* getAndMakeClientInstance(const ClassID& clsid, const ServerInfo& info);
    static IUnknown* getAndMakeClientInstance(const ClassID& clsid, int userId);
    // Null with the last error 0x10030002 (no client factory) or 0x10030003
    // (the factory made no client).
    static IClient* createAndMakeClientObject(const ClassID& clsid, const ServerInfo& info);
    // Lowers the count; the last release unlists the client, logs it out and
    // destroys it. Returns the remaining count.
    static int releaseClientObject(IClient* client);
    // The first use hands the lookup's reference over; later uses leave it
    // to the component pointer.
    static void markClientUsing(IClient* client);
    // The factory's wrapper, made once and kept for the life of the process;
    // null when the factory is not a client factory.
    static IClientFactoryWrap* wrapClientFactory(IFactoryUnknown* factory);
    // A logged-in client for a component lookup with a server description
    // (one reference for the lookup), or null.
    static IClient* loginClient(const char* iid, const ClassID& clsid, const ServerInfo& info);
};

// The list itself. A timer ("ClientCheck") removes clients that never logged
// in and have not been used for five minutes.
class CClientInstanceList {
public:
    static CClientInstanceList* instance();

    // The idle removal as of the given monotonic millisecond; the timer calls
    // it with the current one.
    void removeIdleClients(uint64_t nowMs);

    CClientInstanceList(const CClientInstanceList&) = delete;
    CClientInstanceList& operator=(const CClientInstanceList&) = delete;

    struct Internal;

private:
    friend struct ClientListAccess;

    // Never destroyed: at exit its timer stops and it forgets its clients.
    CClientInstanceList();
    void onTimer(unsigned long param);
    static void destroyAtExit();

    Internal* m_internal;
};

} // namespace Component
} // namespace Velkor
