#include "HttpWsseImpl.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Utils/Base64.h"
#include "Utils/Md5.h"
#include "Utils/Sha1.h"

namespace Velkor {
namespace KQCommon {

namespace {

const size_t kNonceLength = 32;
const size_t kTokenLimit = 1022;

const char kLower[] = "abcdefghijklmnopqrstuvwxyz";
const char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kDigits[] = "0123456789";

// Nonce alphabet: a-z, A-Z, 0-9 in this order.
char nonceChar(signed char value) {
    const int n = std::abs(static_cast<int>(value)) % 62;
    if (n < 26)
        return kLower[n];
    if (n < 52)
        return kUpper[n - 26];
    return kDigits[n - 52];
}

// Device-password alphabet: 0-9, A-Z, a-z in this order.
char pwd8Char(int n) {
    if (n < 10)
        return kDigits[n];
    if (n < 36)
        return kUpper[n - 10];
    return kLower[n - 36];
}

}  // namespace

std::string wssePasswordDigest(const std::string& nonce, const std::string& created, const std::string& secret) {
    Utils::CSha1 sha1;
    for (const std::string* part : {&nonce, &created, &secret})
        sha1.update(reinterpret_cast<const unsigned char*>(part->data()), part->size());
    unsigned char hash[20];
    sha1.final(hash, sizeof hash);
    char text[32];
    Utils::base64Encode(text, reinterpret_cast<const char*>(hash), sizeof hash);
    return text;
}

void md5_calc(uint8_t* digest, const uint8_t* data, size_t length) {
    Utils::CMd5 md5;
    md5.update(data, length);
    md5.final(digest);
}

int64_t userabs(int64_t value) {
    return value < 0 ? -value : value;
}

CHttpWsseImpl::CHttpWsseImpl(CHttpWsse::Clock clock) : m_clock(std::move(clock)) {
    if (!m_clock)
        m_clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
}

int64_t CHttpWsseImpl::now() const {
    return m_clock() + m_timeOffset;
}

std::string CHttpWsseImpl::genWsseCreated() {
    const time_t t = static_cast<time_t>(now());
    tm utc{};
    gmtime_r(&t, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string CHttpWsseImpl::genWsseCreatedWithTimezone() {
    const time_t t = static_cast<time_t>(now());
    tm local{};
    localtime_r(&t, &local);
    char text[64];
    size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff;
    if (offset == 0) {
        std::snprintf(text + length, sizeof text - length, "Z");
    } else {
        const long minutes = std::labs(offset) / 60;
        std::snprintf(text + length, sizeof text - length, "%c%02ld:%02ld", offset > 0 ? '+' : '-', minutes / 60,
                      minutes % 60);
    }
    return text;
}

bool CHttpWsseImpl::setTimeOffset(const std::string& serverDate) {
    if (!CHttpWsse::isValidWsseDate(serverDate))
        return false;
    m_timeOffset = static_cast<int>(CHttpWsse::wsseDate2Timet(serverDate) - m_clock());
    return true;
}

std::string CHttpWsseImpl::makeNonce() {
    char bytes[kNonceLength];
    if (CRandom::readFromSystem(bytes, sizeof bytes) < static_cast<int>(sizeof bytes)) {
        Infra::CGuard guard(m_randomLock);
        for (char& byte : bytes)
            byte = m_random.nextChar();
    }
    std::string nonce(kNonceLength, '\0');
    for (size_t i = 0; i < kNonceLength; ++i)
        nonce[i] = nonceChar(static_cast<signed char>(bytes[i]));
    return nonce;
}

std::string CHttpWsseImpl::genWsse(HttpWsseInfo& info) {
    if (info.created.empty())
        info.created = genWsseCreated();
    if (info.password.empty())
        info.password = m_defaultPass;
    if (info.nonce.empty())
        info.nonce = makeNonce();

    std::string digest;
    if (info.algorithm == WSSE_ALGORITHM_PLAIN)
        digest = getBase64PasswordDigest(info.nonce, info.created, info.password);
    else
        digest = getBase64PasswordDigest(info.nonce, info.created, getPwd8(info.password)) +
                 getBase64PasswordDigest(info.nonce, info.created,
                                         getPwd32(info.user, info.password, info.deviceSerial));

    const std::string token = "UsernameToken Username=\"" + info.user + "\", PasswordDigest=\"" + digest +
                              "\", Nonce=\"" + info.nonce + "\", Created=\"" + info.created + "\"";
    // A cut token would carry a broken digest or nonce: none at all instead.
    return token.size() <= kTokenLimit ? token : std::string();
}

int CHttpWsseImpl::checkWsse(const HttpWsseInfo& info, const std::string& password) {
    if (userabs(CHttpWsse::wsseDate2Timet(info.created) - now()) > m_timeLimit)
        return 1;
    if (!checkNonce(info.nonce))
        return 2;
    if (password.empty())
        return 3;  // no secret, nothing can prove knowing it
    const std::string expected = getBase64PasswordDigest(info.nonce, info.created, password);
    // Constant time: a mismatch must not tell how many characters were right.
    if (info.password.size() != expected.size() ||
        CRYPTO_memcmp(info.password.data(), expected.data(), expected.size()) != 0)
        return 3;
    return 0;
}

bool CHttpWsseImpl::checkNonce(const std::string& nonce) {
    const int64_t current = m_clock();
    const int64_t keep = m_nonceTimeout < 0 ? m_timeLimit : m_nonceTimeout;
    Infra::CGuard guard(m_nonceLock);
    for (auto it = m_nonces.begin(); it != m_nonces.end();)
        it = current - it->second > keep ? m_nonces.erase(it) : std::next(it);
    if (m_nonces.count(nonce) != 0)
        return false;
    m_nonces.emplace(nonce, current);
    return true;
}

std::string CHttpWsseImpl::getBase64PasswordDigest(const std::string& nonce, const std::string& created,
                                                   const std::string& secret) {
    return wssePasswordDigest(nonce, created, secret);
}

std::string CHttpWsseImpl::md5(const std::string& text) {
    uint8_t digest[16];
    md5_calc(digest, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

std::string CHttpWsseImpl::md5_hexstr(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string result;
    for (unsigned char byte : md5(text)) {
        result += hex[byte >> 4];
        result += hex[byte & 15];
    }
    return result;
}

std::string CHttpWsseImpl::getPwd8(const std::string& password) {
    const std::string d = md5(password);
    std::string result(8, '\0');
    for (int i = 0; i < 8; ++i)
        result[i] = pwd8Char((static_cast<unsigned char>(d[2 * i]) + static_cast<unsigned char>(d[2 * i + 1])) % 62);
    return result;
}

std::string CHttpWsseImpl::getPwd32(const std::string& user, const std::string& password,
                                    const std::string& deviceSerial) {
    return md5_hexstr(user + ":Login to " + deviceSerial + ":" + password);
}

}  // namespace KQCommon
}  // namespace Velkor
