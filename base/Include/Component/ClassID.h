#pragma once
// Class ids name the implementation behind an interface ("Local", or a dotted
// form such as "Local.MikeyEncrypt"); ServerInfo names a remote server, with
// the all-zero ServerInfo::none standing for a local component.

#include <string>
#include <vector>

#include "Infra/String.h"

namespace Velkor {
namespace Component {

struct ClassID {
    constexpr ClassID(const char* id) : name(id) {}
    // The class ids registered for the interface, in text order.
    static std::vector<std::string> getClassIDs(const char* iid);
    static const ClassID local;

    const char* name;
};

struct ServerInfo {
    const char* serverName;
    const char* address;
    const char* userName;
    const char* password;
    const char* extra;
    int port;
    int protocol;
    int loginType;
    int flags;

    // Every field equal; texts by content, a null text equal to an empty one.
    bool sameAs(const ServerInfo& other) const;

    // The local "server"; compared by identity.
    static const ServerInfo none;
};

// The class ids of an interface as CString values.
class ClassIDList {
public:
    explicit ClassIDList(const char* iid);
    ~ClassIDList();
    ClassIDList(const ClassIDList&) = delete;
    ClassIDList& operator=(const ClassIDList&) = delete;

    int count() const;
    Infra::CString operator[](int index) const;

private:
    struct Internal;
    Internal* m_internal;
};

} // namespace Component
} // namespace Velkor
