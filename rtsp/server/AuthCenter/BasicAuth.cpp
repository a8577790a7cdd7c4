#include "AuthSchemes.h"
#include "CredentialReaders.h"

#include "../Rtsp/Server/ServerLog.h"

#define RUVLOG_PATH "AuthCenter/BasicAuth"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
const int kMaxBasicDecoded = 1023;
} // namespace

CBasicAuth::CBasicAuth(int accountType) : CChannelAuth(accountType)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create Basic Auth Module\n");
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
    if (!readBasicCredentials(authDetail, kMaxBasicDecoded, user, password)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_auth_info failed");
        return verdictOf(-1);
    }
    const bool general = m_accountType == GeneralAccount;
    return verdictOf(checkPlain(user, password, general, general ? "get client failed!username:%s"
                                                                 : "Get client failed!username:%s"));
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
