#include "Manager/IUserManager.h"

#include <sstream>

namespace Velkor {
namespace Manager {

namespace {
// Marks the server information as a user login; no remote server uses it.
const int kUserLoginFlag = 0x55534552;
} // namespace

Component::ServerInfo UserLogin::toServerInfo()
{
    m_extra = loginType + '\n' + random + '\n' + method + '\n' + authorityInfo;
    Component::ServerInfo info{};
    info.serverName = clientType.c_str();
    info.address = address.c_str();
    info.userName = userName.c_str();
    info.password = password.c_str();
    info.extra = m_extra.c_str();
    info.flags = kUserLoginFlag;
    return info;
}

bool UserLogin::fromServerInfo(const Component::ServerInfo& info, UserLogin& login)
{
    if (info.flags != kUserLoginFlag || info.extra == nullptr) {
        return false;
    }
    const auto text = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    login.clientType = text(info.serverName);
    login.address = text(info.address);
    login.userName = text(info.userName);
    login.password = text(info.password);
    std::istringstream extra(info.extra);
    std::getline(extra, login.loginType);
    std::getline(extra, login.random);
    std::getline(extra, login.method);
    std::getline(extra, login.authorityInfo);
    return true;
}

} // namespace Manager
} // namespace Velkor
