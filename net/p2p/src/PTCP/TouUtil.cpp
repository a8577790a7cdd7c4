#include "Tou/TouUtil.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "Infra/Time.h"
#include "NATTraver/Address.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Proxy/DomainParse"

namespace Velkor {
namespace Tou {

namespace {
const size_t kOutSize = 64;

bool isLiteral(const char* host) {
    if (*host == '\0' || std::strchr(host, ':') != nullptr)
        return true;
    for (const char* p = host; *p != '\0'; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != '.')
            return false;
    return true;
}
}  // namespace

bool CDomainParse::getDomainIP(const char* host, int, char* out) {
    if (host == nullptr || out == nullptr)
        return false;
    if (isLiteral(host)) {
        std::strncpy(out, host, kOutSize - 1);
        out[kOutSize - 1] = '\0';
        return true;
    }
    addrinfo* result = nullptr;
    if (getaddrinfo(host, nullptr, nullptr, &result) != 0 || result == nullptr)
        return false;
    bool ok = true;
    if (result->ai_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(result->ai_addr);
        if (inet_ntop(AF_INET6, &a->sin6_addr, out, INET6_ADDRSTRLEN) == nullptr) {
            PROXY_LOG(PROXY_LOG_SOURCE, 2, "CDomainParse::getDomainIP inet_ntop NULL\n");
            ok = false;
        }
    } else if (result->ai_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(result->ai_addr);
        if (inet_ntop(AF_INET, &a->sin_addr, out, INET_ADDRSTRLEN) == nullptr) {
            PROXY_LOG(PROXY_LOG_SOURCE, 2, "CDomainParse::getDomainIP inet_ntoa NULL\n");
            ok = false;
        }
    }
    freeaddrinfo(result);
    return ok;
}

CDebugPtcp::CDebugPtcp() : startTime(Infra::CTime::getCurrentMilliSecond()), counters{} {}

void CDebugPtcp::clear() {
    startTime = Infra::CTime::getCurrentMilliSecond();
    for (int i : {0, 1, 2, 3, 9, 10})
        counters[i] = 0;
}

int StrSplit(const char* text, char separator, std::vector<std::string>& out) {
    if (text == nullptr)
        return 0;
    int count = 0;
    for (const char* p = std::strchr(text, separator); p != nullptr; ++count) {
        const char* next = std::strchr(p + 1, separator);
        out.emplace_back(p + 1, next != nullptr ? next : p + 1 + std::strlen(p + 1));
        p = next;
    }
    return count;
}

int32_t GetStaticCount() {
    static std::atomic<int32_t> count{0};
    return ++count;
}

// CSeq values and WSSE nonces: drawn from the cryptographic generator so a
// peer cannot predict them, then mixed with the clock and counter as before.
int32_t GetRandomInt() {
    uint32_t value = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
        value = static_cast<uint32_t>(Infra::CTime::getCurrentMicroSecond() * 2654435761u);
    value ^= static_cast<uint32_t>(Infra::CTime::getCurrentMicroSecond());
    return static_cast<int32_t>(value + static_cast<uint32_t>(GetStaticCount()));
}

int base64(char* in, int length, char* out) {
    if (in == nullptr || out == nullptr || length <= 0)
        return -1;
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out), reinterpret_cast<const unsigned char*>(in), length);
    return 0;
}

unsigned long long nowMs() { return Infra::CTime::getCurrentMilliSecond(); }

long wallSeconds() { return static_cast<long>(std::time(nullptr)); }

std::string peerKey(NATTraver::Address address) { return std::string(address.getIP()) + ":" + std::to_string(address.getPort()); }

void copyText(char* out, size_t size, const char* text) {
    std::snprintf(out, size, "%s", text != nullptr ? text : "");
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
