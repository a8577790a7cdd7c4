#include "StreamApp/AuthModule.h"

#include "../Rtsp/Server/ServerLog.h"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
const char* const kLogPath = "AuthCenter/AuthModule";
const int kAuthTypeCount = 4;
const int kAccountTypeCount = 2;
} // namespace

IAuthModule* CAuthModule::create(int authType, int accountType)
{
    if (unsigned(authType) >= unsigned(kAuthTypeCount)) {
        RUVLOG(kLogPath, SRLOG_ERR, "invalid authType:%d\n", authType);
        return nullptr;
    }
    if (unsigned(accountType) >= unsigned(kAccountTypeCount)) {
        RUVLOG(kLogPath, SRLOG_ERR, "invalid accountType:%d\n", accountType);
        return nullptr;
    }
    // Basic, Digest and the alternative scheme log in at the device's user
    // manager, which this build has no supplier for.
    return authType == 0 ? new CAuthModule(accountType) : nullptr;
}

int CAuthModule::checkAuth(authTypeInfo* entries, int& count)
{
    if (entries != nullptr && count > 0) {
        entries[0].name = "WWW-Authenticate";
        entries[0].value.clear();
        count = 1;
    }
    return 0;
}

int CAuthModule::challenge(const std::string& authDetail, std::string clientIp)
{
    m_authDetail = authDetail;
    m_client_ip = clientIp;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
