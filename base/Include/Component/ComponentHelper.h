#pragma once
// Factories, the registry that maps (interface name, class id) to them, and
// the class-wide helpers of component creation.

#include "Component/ClassID.h"
#include "Component/IUnknown.h"

namespace Velkor {
namespace Component {

class IClient;

// Base of every factory. Each interface I adds a factory I::IFactory with a
// class-wide iid() (the interface name) and create(...).
class IFactoryUnknown {
public:
    virtual ~IFactoryUnknown() {}
    virtual const char* clsid() = 0;

    // Stores this factory under (iid, clsid()), replacing any factory there.
    bool registerFactory(const char* iid);
    // Stores null under (iid, clsid()); the class id stays listed.
    bool unregisterFactory(const char* iid);
};

namespace Detail {

// How the component lookup reaches remote components. The client instances
// install it when they are linked in; without it every lookup with a server
// description fails with "client not found" and the local road is unchanged.
struct ClientRoad {
    // A logged-in client for (class id, server) for a lookup of iid, or null.
    IClient* (*loginForLookup)(const char* iid, const ClassID& clsid, const ServerInfo& info);
    // An existing client of that class id and user id (a reference for the caller), or null.
    IClient* (*clientForUser)(const ClassID& clsid, int userId);
    // The object as a client, or null when it is not one.
    IClient* (*asClient)(IUnknown* object);
    void (*addRef)(IClient* client);
    void (*release)(IClient* client);
    void (*markUsing)(IClient* client);
    void (*setAsCurrentUser)(IClient* client);
    // The factory of interface "Client" wrapped so that clients are shared.
    IFactoryUnknown* (*wrapFactory)(IFactoryUnknown* factory);
};

void installClientRoad(const ClientRoad& road);

class CComponentHelper {
public:
    // Null with the last error 0x10030000 (unknown interface) or 0x10030001
    // (unknown class id); an unregistered factory is null with no new error.
    // client receives the client a remote component is reached through.
    static IFactoryUnknown* getComponentFactory(const char* iid, const ClassID& clsid, const ServerInfo& info,
                                                IClient*& client);
    // The same with an existing client chosen by user id (-1: local).
    static IFactoryUnknown* getComponentFactory(const char* iid, const ClassID& clsid, int userId,
                                                IClient*& client);
    // Marks a new object as handed out; null sets 0x1003000d.
    static IUnknown* makeComponentObject(IUnknown* object);
    // The first call hands out the creation reference, later calls add one; null sets 0x1003000e.
    static IUnknown* makeComponentInstance(IUnknown* object);
    static void addRef(IUnknown* object);
    static void addRef(IClient* client);
    // Clients go back to the client list, other objects get release().
    static void release(IUnknown* object);
    static void release(IClient* client);
    static void setAsCurrentUser(IClient* client);
};

} // namespace Detail
} // namespace Component
} // namespace Velkor
