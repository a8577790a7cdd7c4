/*
 * Checks logins against accounts held in memory and records the attempts for tests to read. A
 * UserClient carries one login: it is filled from the server information when created, then asks
 * the shared UserManager for the verdict and for the user's rights. Accounts, realm and attempts
 * share one mutex.
 */
#include "UserManagerStandIn.h"

#include "DeviceStandIns.h"

#include "Utils/Md5.h"

namespace StandIn {

namespace {
std::string md5Hex(const std::string& text)
{
    Velkor::Utils::CMd5 md5;
    md5.init();
    md5.update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    // An MD5 digest is 16 bytes, so 32 hex digits and the closing zero.
    char hex[33] = {};
    md5.hex(hex);
    return hex;
}
} // namespace

UserManager& UserManager::instance()
{
    static UserManager one;
    return one;
}

Velkor::Infra::CVersion UserManager::getVersion()
{
    return Velkor::Infra::CVersion("UserManager", 1, 0, 0, "", __DATE__);
}

// Adding an existing name replaces both its password and its rights.
void UserManager::addUser(const std::string& name, const std::string& password, const std::set<std::string>& rights)
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_accounts[name] = Account{password, rights};
}

void UserManager::clear()
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_accounts.clear();
    // With the realm empty, verify() goes back to the one built from the serial number.
    m_realm.clear();
    m_attempts.clear();
}

void UserManager::setRealm(const std::string& realm)
{
    Velkor::Infra::CGuard guard(m_mutex);
    m_realm = realm;
}

std::vector<UserManager::Attempt> UserManager::attempts()
{
    Velkor::Infra::CGuard guard(m_mutex);
    return m_attempts;
}

// An unknown user, a client type other than RtspClient or an unlisted login type is refused, yet
// still recorded as an attempt.
bool UserManager::verify(const Velkor::Manager::UserLogin& login)
{
    Velkor::Infra::CGuard guard(m_mutex);
    auto account = m_accounts.find(login.userName);
    bool accepted = false;
    if (account != m_accounts.end() && login.clientType == "RtspClient") {
        if (login.loginType == "Plain") {
            accepted = login.password == account->second.password;
        } else if (login.loginType == "HttpDigest") {
            std::string realm = m_realm;
            if (realm.empty()) {
                MagicBox::instance().getSerialNo(realm);
                // With the serial number from MagicBox this gives "Login to STANDIN0123456789".
                realm = "Login to " + realm;
            }
            // HTTP digest in its form without qop: the hash of user, realm and password is hashed
            // again with the nonce (random) and authorityInfo, which takes the place of the
            // request hash. The login's password field holds the client's digest here, not the
            // password.
            const std::string ha1 = md5Hex(login.userName + ":" + realm + ":" + account->second.password);
            accepted = login.password == md5Hex(ha1 + ":" + login.random + ":" + login.authorityInfo);
        }
    }
    Attempt attempt{login, accepted};
    // Clears the recorded copy only; the comparison above has already used the caller's login.
    attempt.login.password.clear();
    m_attempts.push_back(attempt);
    return accepted;
}

bool UserManager::hasRight(const std::string& user, const std::string& right)
{
    Velkor::Infra::CGuard guard(m_mutex);
    auto account = m_accounts.find(user);
    return account != m_accounts.end() && account->second.rights.count(right) != 0;
}

Velkor::Component::IClient* UserClient::Factory::create(const Velkor::Component::ServerInfo& info)
{
    return new UserClient(info);
}

// If the information does not yield a login, login() fails without asking the manager, so no
// attempt is recorded.
UserClient::UserClient(const Velkor::Component::ServerInfo& info)
    : m_valid(Velkor::Manager::UserLogin::fromServerInfo(info, m_login))
{
}

Velkor::Infra::CVersion UserClient::getVersion()
{
    return Velkor::Infra::CVersion("UserClient", 1, 0, 0, "", __DATE__);
}

bool UserClient::login()
{
    return m_valid && UserManager::instance().verify(m_login);
}

bool UserClient::getUserID(int& userId)
{
    // The same id for each client, whatever the account.
    userId = 1;
    return true;
}

bool UserClient::checkAuthority(const std::string& authority)
{
    return UserManager::instance().hasRight(m_login.userName, authority);
}

bool UserClient::checkAuthorityString(const char* authority)
{
    // Null is refused before it would be turned into a std::string.
    return authority != nullptr && checkAuthority(authority);
}

} // namespace StandIn
