#include "AuthSchemes.h"
#include "CredentialReaders.h"

#include "../Rtsp/Server/ServerLog.h"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const char* const kLogPath = "AuthCenter/BasicAuth";
const int kMaxDecoded = 1023;
} // namespace

CBasicAuth::CBasicAuth(int accountType) : CChannelAuth(accountType)
{
    RUVLOG(kLogPath, SRLOG_INFO, "create Basic Auth Module\n");
}

int CBasicAuth::checkAuth(authTypeInfo* entries, int& count)
{
    if (entries == nullptr || count < 1) {
        return 1;
    }
    entries[0].name = "WWW-Authenticate";
    entries[0].value = "Basic realm=\"MediaServer3.0\"";
    count = 1;
    return 1;
}

int CBasicAuth::challenge(const std::string& authDetail, std::string clientIp)
{
    if (!remember(authDetail, clientIp)) {
        return 1;
    }
    std::string user;
    std::string password;
    if (!readBasicCredentials(authDetail, kMaxDecoded, user, password)) {
        RUVLOG(kLogPath, SRLOG_ERR, "get_auth_info failed");
        return verdictOf(-1);
    }
    const bool general = m_accountType == GeneralAccount;
    return verdictOf(checkPlain(user, password, general, general ? "get client failed!username:%s"
                                                                 : "Get client failed!username:%s"));
}

} // namespace StreamApp
} // namespace Velkor
