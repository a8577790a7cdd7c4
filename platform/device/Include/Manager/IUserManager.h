#pragma once
// The device's user accounts ("UserManager"). Nothing of the interface is
// called: a login travels in the server information of the component
// lookup, the framework logs the user in at the "Client" factory of the
// class id, and the client it hands back answers the rights of that user
// (checkAuthorityString with "Monitor_%02d", "Replay_%02d").

#include "Component/ComponentHelper.h"
#include "Component/IUnknown.h"

#include <string>

namespace Velkor {
namespace Manager {

class IUserManager : public Component::IUnknown {
public:
    class IFactory : public Component::IFactoryUnknown {
    public:
        static const char* iid() { return "UserManager"; }
        virtual IUserManager* instance() = 0;
    };
};

// One login as the server describes it, and its form in the lookup's server
// information (the client type as server name, the address, user name and
// credential, the rest in the extra text, one field a line).
struct UserLogin {
    UserLogin() = default;
    UserLogin(const std::string& type, const std::string& user, const std::string& credential)
        : loginType(type), userName(user), password(credential)
    {
    }

    std::string loginType; // "Plain" or "HttpDigest"
    std::string clientType = "RtspClient";
    std::string userName;
    // The password ("Plain") or the client's Digest response ("HttpDigest").
    std::string password;
    // The nonce the Digest challenge issued.
    std::string random;
    std::string address;
    // "Onvif" for ONVIF accounts, else empty.
    std::string method;
    // The partial digest of a "HttpDigest" login.
    std::string authorityInfo;

    // Points into this record, which must outlive the result.
    Component::ServerInfo toServerInfo();
    // False when the information is not a login made by toServerInfo.
    static bool fromServerInfo(const Component::ServerInfo& info, UserLogin& login);

private:
    std::string m_extra;
};

} // namespace Manager
} // namespace Velkor
