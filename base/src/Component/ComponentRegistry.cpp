#include "Component/ComponentRegistry.h"

#include <dlfcn.h>
#include <link.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <string>

#include "Infra/Error.h"
#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"
#include "UnknownInternal.h"

namespace Velkor {
namespace Component {

namespace {

// The server description an instance was made for, with its texts copied.
struct ServerCopy {
    std::string serverName, address, userName, password, extra;
    int port = 0, protocol = 0, loginType = 0, flags = 0;

    explicit ServerCopy(const ServerInfo& i)
        : serverName(i.serverName ? i.serverName : ""), address(i.address ? i.address : ""),
          userName(i.userName ? i.userName : ""), password(i.password ? i.password : ""),
          extra(i.extra ? i.extra : ""), port(i.port), protocol(i.protocol), loginType(i.loginType), flags(i.flags)
    {
    }
    ServerCopy() = default;

    bool matches(const ServerInfo& i) const
    {
        const ServerInfo mine = {serverName.c_str(), address.c_str(), userName.c_str(), password.c_str(),
                                 extra.c_str(),      port,            protocol,         loginType,
                                 flags};
        return mine.sameAs(i);
    }
};

struct Instance {
    IUnknown* object;
    bool forServer;
    ServerCopy server;
};

struct ComponentRecord {
    ComponentCreator creator = nullptr;
    std::list<Instance> instances;
    void* library = nullptr;
    bool libraryTried = false;
};

struct OlderRegistry {
    Infra::CMutex mutex;
    std::map<std::string, ComponentRecord> components;
};

// Never destroyed: instances may be released from exit handlers.
OlderRegistry& older()
{
    static OlderRegistry* r = new OlderRegistry;
    return *r;
}

// The directory of the file this code was loaded from (the shared library,
// or the program when linked statically), with a trailing '/'.
std::string findOwnDirectory()
{
    Dl_info info;
    struct link_map* map = nullptr;
    if (dladdr1(reinterpret_cast<void*>(&getDynamicCreator), &info, reinterpret_cast<void**>(&map),
                RTLD_DL_LINKMAP) == 0 ||
        map == nullptr)
        return std::string();
    // The main program's entry carries no file name of its own.
    const char* file = map->l_name != nullptr && *map->l_name != '\0' ? map->l_name : "/proc/self/exe";
    char resolved[PATH_MAX];
    if (realpath(file, resolved) == nullptr)
        return std::string();
    std::string path(resolved);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const std::string& ownDirectory()
{
    static const std::string dir = findOwnDirectory();
    return dir;
}

// Found when the library loads, before anyone can change the working
// directory under a relative library path.
const bool s_ownDirectoryKnown = !ownDirectory().empty();

// Only plain names: no path separators, and short enough that the file name
// is not cut (a cut name would load some other library).
bool loadableName(const char* name)
{
    const size_t kLongestName = 31 - std::strlen("./lib.so");
    return name != nullptr && *name != '\0' && std::strchr(name, '/') == nullptr && std::strlen(name) <= kLongestName;
}

ComponentCreator dynamicCreatorLocked(const char* name)
{
    if (!loadableName(name))
        return nullptr;
    ComponentRecord& record = older().components[name];
    if (record.library == nullptr && !record.libraryTried) {
        record.libraryTried = true;
        const std::string& dir = ownDirectory();
        if (!dir.empty())
            record.library = dlopen((dir + "lib" + name + ".so").c_str(), RTLD_LAZY);
    }
    if (record.library == nullptr)
        return nullptr;
    char symbol[32];
    std::snprintf(symbol, sizeof(symbol), "create%sObject", name);
    void* proc = dlsym(record.library, symbol);
    if (proc == nullptr) {
        INFRA_LOG(2, "getDynamicCreator get proc '%s' failed for '%s'!\n", symbol, name);
        return nullptr;
    }
    return reinterpret_cast<ComponentCreator>(proc);
}

// Creator of a name: the registered one, else one from a library. Called under the mutex.
ComponentCreator creatorOf(const char* name)
{
    auto found = older().components.find(name);
    if (found != older().components.end() && found->second.creator != nullptr)
        return found->second.creator;
    return dynamicCreatorLocked(name);
}

} // namespace

bool registerComponent(const char* name, ComponentCreator creator)
{
    OlderRegistry& r = older();
    Infra::CGuard guard(r.mutex);
    auto found = r.components.find(name);
    if (found == r.components.end()) {
        r.components[name].creator = creator;
    } else {
        INFRA_LOG(3, "registerComponentCreator creator for '%s' already exist!\n", name);
        found->second.creator = creator;
    }
    return true;
}

ComponentCreator getDynamicCreator(const char* name)
{
    Infra::CGuard guard(older().mutex);
    return dynamicCreatorLocked(name);
}

IUnknown* getComponentInstance(const char* name, const ServerInfo* info)
{
    if (name == nullptr)
        return nullptr;
    OlderRegistry& r = older();
    r.mutex.enter();
    ComponentRecord& record = r.components[name];
    for (Instance& instance : record.instances) {
        const bool same = info == nullptr ? !instance.forServer : instance.forServer && instance.server.matches(*info);
        // An instance whose count already reached 0 is on its way out
        // (its release waits for this mutex): it is not handed out again.
        if (same && instance.object->addRef() > 1) {
            r.mutex.leave();
            return instance.object;
        }
        if (same)
            decreaseRefCount(instance.object);
    }
    ComponentCreator creator = creatorOf(name);
    r.mutex.leave();
    if (creator == nullptr)
        return nullptr;
    IUnknown* object = creator(info);
    if (object == nullptr)
        return nullptr;
    Infra::CGuard guard(r.mutex);
    Instance instance{object, info != nullptr, info != nullptr ? ServerCopy(*info) : ServerCopy()};
    r.components[name].instances.push_back(instance);
    Detail::UnknownAccess::of(object).dynamic = true;
    Detail::UnknownAccess::of(object).className = name;
    return object;
}

IUnknown* createComponentObject(const char* name, const ServerInfo* info)
{
    if (name == nullptr)
        return nullptr;
    OlderRegistry& r = older();
    r.mutex.enter();
    ComponentCreator creator = creatorOf(name);
    r.mutex.leave();
    if (creator == nullptr)
        return nullptr;
    IUnknown* object = creator(info);
    if (object != nullptr)
        Detail::UnknownAccess::of(object).className = name;
    return object;
}

void destroyComponent(IUnknown* object, const char* name, bool dynamic)
{
    if (dynamic) {
        OlderRegistry& r = older();
        Infra::CGuard guard(r.mutex);
        std::map<std::string, ComponentRecord>& s_componentMap = r.components;
        auto pi = s_componentMap.find(name);
        INFRA_ASSERT(pi != s_componentMap.end());
        std::list<Instance>& instances = pi->second.instances;
        auto pj = instances.begin();
        while (pj != instances.end() && pj->object != object)
            ++pj;
        INFRA_ASSERT(pj != (*pi).second.instances.end());
        instances.erase(pj);
    }
    object->destroy();
}

} // namespace Component
} // namespace Velkor
