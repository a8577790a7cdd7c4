#pragma once
// The device's user accounts for tests. A login reaches it through the
// component lookup: the framework asks its "Client" factory (class id
// "Local") for a client of the login and logs that client in. "Plain"
// logins compare the password; "HttpDigest" logins compare the client's
// response with MD5(HA1:nonce:partial digest), HA1 being MD5(user:realm:
// password) under the realm the server's challenge named. Each user holds
// rights by name ("Monitor_02", ...).

#include "Manager/IUserManager.h"

#include "Component/Client.h"
#include "Infra/Mutex.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace StandIn {

class UserManager : public Velkor::Manager::IUserManager {
public:
    static UserManager& instance();

    void addUser(const std::string& name, const std::string& password, const std::set<std::string>& rights);
    void clear();
    // The realm Digest responses are computed under; by default the one
    // the server's challenge names ("Login to " and the device identity).
    void setRealm(const std::string& realm);
    // Every login the framework asked for, accepted or not (no passwords).
    struct Attempt {
        Velkor::Manager::UserLogin login;
        bool accepted;
    };
    std::vector<Attempt> attempts();

    bool verify(const Velkor::Manager::UserLogin& login);
    bool hasRight(const std::string& user, const std::string& right);

    void destroy() override {}
    Velkor::Infra::CVersion getVersion() override;

private:
    UserManager() = default;
    struct Account {
        std::string password;
        std::set<std::string> rights;
    };
    Velkor::Infra::CMutex m_mutex;
    std::map<std::string, Account> m_accounts;
    std::string m_realm;
    std::vector<Attempt> m_attempts;
};

// The client a login yields: logged in when the user manager accepts the
// login, answering that user's rights.
class UserClient : public Velkor::Component::IClient {
public:
    class Factory : public Velkor::Component::IClient::IFactory {
    public:
        const char* clsid() override { return "Local"; }
        IClient* create(const Velkor::Component::ServerInfo& info) override;
    };

    explicit UserClient(const Velkor::Component::ServerInfo& info);
    void destroy() override { delete this; }
    Velkor::Infra::CVersion getVersion() override;
    bool isBroken() override { return false; }
    bool login() override;
    bool logout() override { return true; }
    bool getUserID(int& userId) override;
    bool checkAuthority(const std::string& authority) override;
    bool checkAuthorityString(const char* authority) override;

private:
    Velkor::Manager::UserLogin m_login;
    bool m_valid;
};

} // namespace StandIn
