#include "AuthSchemes.h"
#include "CredentialReaders.h"

#include "Component/ComPtr.h"
#include "Manager/DeviceComponent.h"
#include "Manager/IMagicBox.h"
#include "Utils/Md5.h"

#include "../Rtsp/Server/ServerLog.h"

#include <strings.h>
#include <sys/random.h>

#define RUVLOG_PATH "AuthCenter/DigestAuth"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
const int kMaxFallbackDecoded = 511;
const size_t kChallengeRoom = 511;
const size_t kNcLength = 8;

std::string md5Hex(const std::string& text)
{
    Utils::CMd5 md5;
    md5.init();
    md5.update(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    char hex[33] = {};
    md5.hex(hex);
    return hex;
}

// 32 lower-case hex digits from the system's cryptographic generator: a
// nonce a client cannot guess from the clock.
std::string newNonce()
{
    unsigned char bytes[16] = {};
    size_t got = 0;
    while (got < sizeof(bytes)) {
        const ssize_t n = getrandom(bytes + got, sizeof(bytes) - got, 0);
        if (n > 0) {
            got += size_t(n);
        }
    }
    static const char kHex[] = "0123456789abcdef";
    std::string nonce;
    for (unsigned char b : bytes) {
        nonce += kHex[b >> 4];
        nonce += kHex[b & 15];
    }
    return nonce;
}

std::string realm()
{
    std::string identity;
    Component::TComPtr<Manager::IMagicBox> box = Manager::getDeviceComponent<Manager::IMagicBox>();
    if (box) {
        box->getSerialNo(identity);
    }
    return "Login to " + identity;
}

bool stringContainsCase(const std::string& text, const char* needle)
{
    return strcasestr(text.c_str(), needle) != nullptr;
}
} // namespace

int CDigestAuth::checkAuth(authTypeInfo* entries, int& count)
{
    m_auth.realm = realm();
    m_auth.nonce = newNonce();
    // No qop, algorithm, opaque or stale is offered: realm and nonce only.
    std::string value = "Digest realm=\"" + m_auth.realm + "\", nonce=\"" + m_auth.nonce + "\"";
    if (value.size() > kChallengeRoom) {
        value.resize(kChallengeRoom);
    }
    if (entries != nullptr && count > 0) {
        entries[0].name = "WWW-Authenticate";
        entries[0].value = value;
        count = 1;
    }
    return 1;
}

int CDigestAuth::challenge(const std::string& authDetail, std::string clientIp)
{
    if (!remember(authDetail, clientIp)) {
        return 1;
    }
    if (stringContainsCase(authDetail, "authbasic=")) {
        std::string user;
        std::string password;
        if (!readBasicCredentials(authDetail, kMaxFallbackDecoded, user, password)) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get_auth_info failed");
            return 1;
        }
        return verdictOf(checkPlain(user, password, true, "get client failed!username:%s"));
    }
    return verdictOf(checkDigest(authDetail));
}

int CDigestAuth::checkDigest(const std::string& detail)
{
    std::string nonce;
    const std::pair<const char*, std::string*> params[] = {
        {"username", &m_userName},   {"realm", &m_auth.realm}, {"opaque", &m_auth.opaque},
        {"stale", &m_auth.stale},    {"algorithm", &m_auth.algorithm}, {"qop", &m_auth.qop},
        {"nc", &m_auth.nc},          {"cnonce", &m_auth.cnonce}, {"uri", &m_url},
        {"response", &m_response},
    };
    for (const auto& param : params) {
        readDigestParam(detail, param.first, *param.second);
    }
    // The nonce is compared with the one issued last, never stored from the client.
    readDigestParam(detail, "nonce", nonce);
    if (m_auth.nonce.empty() || nonce != m_auth.nonce) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Nouce is different from Server gives, server nouce=%s, client nouce=%s\n",
               m_auth.nonce.c_str(), nonce.c_str());
        return -1;
    }
    std::string method;
    readDigestParam(detail, "Method", method);
    m_partialDigest = partialDigest(method);
    Manager::UserLogin login("HttpDigest", m_userName, m_response);
    login.random = m_auth.nonce;
    login.authorityInfo = m_partialDigest;
    if (m_accountType == OnvifAccount) {
        login.method = "Onvif";
    }
    return checkUser(login, m_accountType == OnvifAccount ? "Local.SHA-1" : Component::ClassID::local.name, true,
                     "get client failed! username:%s \n", false);
}

std::string CDigestAuth::partialDigest(const std::string& method)
{
    if (method.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "method is null, auth=%s !\n", "(credentials)");
    }
    if (m_url.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "m_url is null !\n");
    }
    std::string a2 = method + ":" + m_url;
    if (stringContainsCase(m_auth.qop, "auth-int")) {
        a2 += ":" + md5Hex("");
    }
    const std::string ha2 = md5Hex(a2);
    if (!stringContainsCase(m_auth.qop, "auth")) {
        return ha2;
    }
    return md5Hex(m_auth.nc.substr(0, kNcLength) + ":" + m_auth.cnonce + ":" + m_auth.qop + ":" + ha2);
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
