#include "DudEzevorovu/SockAddr.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>

#include "DudEzevorovu/GetHostByName.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

namespace {
const uint32_t kResolveTimeoutMs = 2000;
const unsigned char kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

// Looks one address of the family up through the shared resolver.
bool resolve(const char* host, int family, sockaddr* out, uint32_t len) {
    CGetHostByName* resolver = CGetHostByName::Instance();
    bool ok = resolver->GetAddressInfo(host, family, out, len, kResolveTimeoutMs);
    CGetHostByName::Destroy();
    return ok;
}

// The IPv4 rules of SetIp: empty is "any", a mapped IPv6 literal, a dotted literal or a name.
int parseIPv4(const char* text, in_addr& out) {
    if (text == nullptr || text[0] == '\0') {
        out.s_addr = htonl(INADDR_ANY);
        return 0;
    }
    in6_addr v6;
    if (inet_pton(AF_INET6, text, &v6) == 1) {
        if (std::memcmp(v6.s6_addr, kMappedPrefix, 12) != 0) return -1;
        std::memcpy(&out.s_addr, v6.s6_addr + 12, 4);
        return 0;
    }
    if (inet_pton(AF_INET, text, &out) == 1) return 0;
    sockaddr_in found{};
    if (!resolve(text, AF_INET, reinterpret_cast<sockaddr*>(&found), sizeof found)) return -1;
    out = found.sin_addr;
    return 0;
}

// The IPv6 rules of SetIp; a resolved name fills the whole socket address.
int parseIPv6(const char* text, sockaddr_in6& addr) {
    if (text == nullptr) return -1;
    if (inet_pton(AF_INET6, text, &addr.sin6_addr) == 1) return 0;
    in_port_t port = addr.sin6_port;
    sockaddr_in6 found{};
    int rc = 0;
    if (resolve(text, AF_INET6, reinterpret_cast<sockaddr*>(&found), sizeof found)) {
        addr = found;
    } else {
        sockaddr_in v4{};
        if (resolve(text, AF_INET, reinterpret_cast<sockaddr*>(&v4), sizeof v4)) {
            std::memcpy(addr.sin6_addr.s6_addr, kMappedPrefix, 12);
            std::memcpy(addr.sin6_addr.s6_addr + 12, &v4.sin_addr, 4);
            addr.sin6_family = AF_INET6;
        } else {
            rc = -1;
        }
    }
    addr.sin6_port = port;
    return rc;
}
}  // namespace

int sockAddrFamilyType(const CSockAddr& addr) {
    if (addr.GetType() == SOCKADDR_TYPE_STORAGE) return static_cast<const CSockAddrStorage&>(addr).GetInputType();
    return addr.GetType();
}

bool CSockAddr::IsReserved() {
    if (m_type != SOCKADDR_TYPE_IPV4) return false;
    unsigned port = static_cast<CSockAddrIPv4*>(this)->GetPort();
    static const unsigned listed[] = {1900, 3800, 5000, 5050, 9999, 37776, 37777, 37778, 39999};
    for (unsigned p : listed)
        if (port == p) return true;
    return port <= 1024 || (port >= 37780 && port <= 37880) || (port >= 8090 && port <= 8121);
}

// ---- IPv4 ----

CSockAddrIPv4::CSockAddrIPv4() : CSockAddr(SOCKADDR_TYPE_IPV4), m_addrin(new sockaddr_in{}) {}
CSockAddrIPv4::CSockAddrIPv4(unsigned int ip, unsigned short port) : CSockAddrIPv4() { SetAddr(ip, port); }
CSockAddrIPv4::CSockAddrIPv4(const char* text, unsigned short port) : CSockAddrIPv4() { SetAddr(text, port); }
CSockAddrIPv4::CSockAddrIPv4(const sockaddr_in& addr) : CSockAddrIPv4() { *m_addrin = addr; }
CSockAddrIPv4::CSockAddrIPv4(const CSockAddrIPv4& other) : CSockAddrIPv4() { *this = other; }
CSockAddrIPv4& CSockAddrIPv4::operator=(const CSockAddrIPv4& other) {
    if (this != &other) {
        *m_addrin = sockaddr_in{};
        m_addrin->sin_family = AF_INET;
        m_addrin->sin_addr = other.m_addrin->sin_addr;
        m_addrin->sin_port = other.m_addrin->sin_port;
    }
    return *this;
}
CSockAddrIPv4::~CSockAddrIPv4() { delete m_addrin; }

int CSockAddrIPv4::SetAddr(unsigned int ip, unsigned short port) {
    m_addrin->sin_family = AF_INET;
    m_addrin->sin_addr.s_addr = htonl(ip);
    m_addrin->sin_port = htons(port);
    return 0;
}
int CSockAddrIPv4::SetAddr(const char* text, unsigned short port) {
    if (SetIp(text) != 0) return -1;
    m_addrin->sin_port = htons(port);
    return 0;
}
int CSockAddrIPv4::SetAddr(const sockaddr_in& addr) {
    *m_addrin = sockaddr_in{};
    *m_addrin = addr;
    return 0;
}
int CSockAddrIPv4::SetIp(unsigned int ip) {
    m_addrin->sin_addr.s_addr = htonl(ip);
    return 0;
}
int CSockAddrIPv4::SetIp(const char* text) {
    in_addr a{};
    if (parseIPv4(text, a) != 0) return -1;
    m_addrin->sin_family = AF_INET;
    m_addrin->sin_addr = a;
    return 0;
}
int CSockAddrIPv4::SetPort(unsigned short port) {
    m_addrin->sin_port = htons(port);
    return 0;
}
unsigned int CSockAddrIPv4::GetIp() const { return ntohl(m_addrin->sin_addr.s_addr); }
unsigned short CSockAddrIPv4::GetPort() const { return ntohs(m_addrin->sin_port); }
char* CSockAddrIPv4::GetIpStr(char* buf, unsigned int size) const {
    if (buf == nullptr || size <= 6) return nullptr;
    if (inet_ntop(AF_INET, &m_addrin->sin_addr, buf, size) == nullptr) {
        NET_OBJ_LOG(2, "inet_ntop error:%s\n", std::strerror(errno));
        return nullptr;
    }
    return buf;
}
sockaddr* CSockAddrIPv4::GetAddr(sockaddr* out) const {
    if (out != nullptr) std::memcpy(out, m_addrin, sizeof *m_addrin);
    return out;
}
int CSockAddrIPv4::GetAddrLen() const { return sizeof(sockaddr_in); }
bool CSockAddrIPv4::IsValid() const {
    if (m_addrin->sin_addr.s_addr == INADDR_NONE && m_addrin->sin_port == 0) {
        NET_OBJ_LOG(2, "%s :Invalid addr, m_addrin.sin_port:%u \n", __FUNCTION__, m_addrin->sin_port);
        return false;
    }
    return true;
}
bool CSockAddrIPv4::operator==(const CSockAddrIPv4& other) const {
    return IsValid() && other.IsValid() && m_type == other.m_type &&
           m_addrin->sin_addr.s_addr == other.m_addrin->sin_addr.s_addr && m_addrin->sin_port == other.m_addrin->sin_port;
}

// ---- IPv6 ----

CSockAddrIPv6::CSockAddrIPv6() : CSockAddr(SOCKADDR_TYPE_IPV6), m_addr(new sockaddr_in6{}) {}
CSockAddrIPv6::CSockAddrIPv6(const char* text, unsigned short port) : CSockAddrIPv6() { SetAddr(text, port); }
CSockAddrIPv6::CSockAddrIPv6(const char* text, unsigned short port, unsigned int scopeId) : CSockAddrIPv6() {
    SetAddr(text, port, scopeId);
}
CSockAddrIPv6::CSockAddrIPv6(const sockaddr_in6* addr) : CSockAddrIPv6() { SetAddr(addr); }
CSockAddrIPv6::CSockAddrIPv6(const CSockAddrIPv6& other) : CSockAddrIPv6() { *m_addr = *other.m_addr; }
CSockAddrIPv6& CSockAddrIPv6::operator=(const CSockAddrIPv6& other) {
    if (this != &other) *m_addr = *other.m_addr;
    return *this;
}
CSockAddrIPv6::~CSockAddrIPv6() { delete m_addr; }

int CSockAddrIPv6::SetAddr(const char* text, unsigned short port) {
    *m_addr = sockaddr_in6{};
    if (SetIp(text) != 0) return -1;
    m_addr->sin6_family = AF_INET6;
    m_addr->sin6_port = htons(port);
    return 0;
}
int CSockAddrIPv6::SetAddr(const char* text, unsigned short port, unsigned int scopeId) {
    if (SetAddr(text, port) != 0) return -1;
    m_addr->sin6_scope_id = scopeId;
    return 0;
}
int CSockAddrIPv6::SetAddr(const sockaddr_in6* addr) {
    if (addr == nullptr || addr->sin6_family != AF_INET6) return -1;
    *m_addr = *addr;
    return 0;
}
int CSockAddrIPv6::SetIp(const char* text) { return parseIPv6(text, *m_addr); }
int CSockAddrIPv6::SetPort(unsigned short port) {
    m_addr->sin6_family = AF_INET6;
    m_addr->sin6_port = htons(port);
    return 0;
}
int CSockAddrIPv6::SetScopeID(unsigned int scopeId) {
    m_addr->sin6_scope_id = scopeId;
    return 0;
}
unsigned short CSockAddrIPv6::GetPort() const { return ntohs(m_addr->sin6_port); }
unsigned int CSockAddrIPv6::GetScopeID() const { return m_addr->sin6_scope_id; }
char* CSockAddrIPv6::GetIpStr(char* buf, unsigned int size) const {
    if (buf == nullptr || size <= 16) return nullptr;
    if (inet_ntop(AF_INET6, &m_addr->sin6_addr, buf, size) == nullptr) {
        NET_OBJ_LOG(2, "inet_ntop error:%s\n", std::strerror(errno));
        return nullptr;
    }
    return buf;
}
sockaddr* CSockAddrIPv6::GetAddr(sockaddr* out) const {
    if (out != nullptr) std::memcpy(out, m_addr, sizeof *m_addr);
    return out;
}
int CSockAddrIPv6::GetAddrLen() const { return sizeof(sockaddr_in6); }
bool CSockAddrIPv6::IsValid() const {
    static const unsigned char zero[16] = {};
    if (m_addr->sin6_port != 0 && std::memcmp(m_addr->sin6_addr.s6_addr, zero, 16) != 0) return true;
    NET_OBJ_LOG(2, "%s :Invalid addr: m_addr.sin6_port:%u \n", __FUNCTION__, m_addr->sin6_port);
    return false;
}
bool CSockAddrIPv6::operator==(const CSockAddrIPv6& other) const {
    return IsValid() && other.IsValid() && m_type == other.m_type && m_addr->sin6_family == other.m_addr->sin6_family &&
           m_addr->sin6_port == other.m_addr->sin6_port &&
           std::memcmp(m_addr->sin6_addr.s6_addr, other.m_addr->sin6_addr.s6_addr, 16) == 0;
}

// ---- storage ----

struct CSockAddrStorage::Record {
    int real_type = 0;
    int input_type = 0;
    char text[128] = {};
    unsigned short port = 0;
    sockaddr_in6 v6{};
    sockaddr_in v4{};
};

CSockAddrStorage::CSockAddrStorage() : CSockAddr(SOCKADDR_TYPE_STORAGE), m_record(new Record) {}
CSockAddrStorage::CSockAddrStorage(const char* text, unsigned short port) : CSockAddrStorage() { SetAddr(text, port); }
CSockAddrStorage::CSockAddrStorage(const CSockAddrStorage& other) : CSockAddrStorage() { *m_record = *other.m_record; }
CSockAddrStorage& CSockAddrStorage::operator=(const CSockAddrStorage& other) {
    if (this != &other) *m_record = *other.m_record;
    return *this;
}
CSockAddrStorage::~CSockAddrStorage() { delete m_record; }

int CSockAddrStorage::SetAddr(const char* text, unsigned short port) {
    if (SetIp(text) != 0) return -1;
    return SetPort(port);
}

int CSockAddrStorage::SetAddr(const sockaddr_in* addr) {
    if (addr == nullptr) return -1;
    char text[INET6_ADDRSTRLEN] = {};
    if (addr->sin_family == AF_INET) {
        if (inet_ntop(AF_INET, &addr->sin_addr, text, sizeof text) == nullptr) {
            NET_OBJ_LOG(2, "inet_ntop error:%s\n", std::strerror(errno));
            return -1;
        }
        return SetAddr(text, ntohs(addr->sin_port));
    }
    if (addr->sin_family == AF_INET6) {
        const sockaddr_in6* a6 = reinterpret_cast<const sockaddr_in6*>(addr);
        if (inet_ntop(AF_INET6, &a6->sin6_addr, text, sizeof text) == nullptr) {
            NET_OBJ_LOG(2, "inet_ntop error:%s\n", std::strerror(errno));
            return -1;
        }
        if (SetAddr(text, ntohs(a6->sin6_port)) != 0) return -1;
        m_record->v6.sin6_scope_id = a6->sin6_scope_id;
        return 0;
    }
    return -1;
}

int CSockAddrStorage::SetIp(const char* text) {
    Record& r = *m_record;
    if (text == nullptr) return -1;
    std::strncpy(r.text, text, sizeof r.text - 1);
    r.text[sizeof r.text - 1] = '\0';
    r.input_type = 0;
    bool colon = std::strchr(r.text, ':') != nullptr;
    in_addr a4{};
    if (!colon) {
        if (parseIPv4(r.text, a4) == 0) {
            r.real_type = r.input_type = 1;
            r.v4 = sockaddr_in{};
            r.v4.sin_family = AF_INET;
            r.v4.sin_addr = a4;
            r.v4.sin_port = htons(r.port);
            return 0;
        }
    }
    sockaddr_in6 a6{};
    if (parseIPv6(r.text, a6) != 0) {
        r.real_type = 0;
        return -1;
    }
    r.v6 = a6;
    r.v6.sin6_family = AF_INET6;
    r.v6.sin6_port = htons(r.port);
    r.input_type = 2;
    r.real_type = (colon && parseIPv4(r.text, a4) == 0) ? 1 : 2;
    return 0;
}

int CSockAddrStorage::SetPort(unsigned short port) {
    Record& r = *m_record;
    r.port = port;
    if (r.input_type == 1) r.v4.sin_port = htons(port);
    if (r.input_type == 2) r.v6.sin6_port = htons(port);
    return 0;
}
unsigned short CSockAddrStorage::GetPort() const { return IsValid() ? m_record->port : 0; }
char* CSockAddrStorage::GetIpStr(char* buf, unsigned int size) const {
    const Record& r = *m_record;
    if (buf == nullptr || r.real_type == 0 || std::strlen(r.text) >= size) return nullptr;
    std::memcpy(buf, r.text, std::strlen(r.text) + 1);
    return buf;
}
int CSockAddrStorage::GetRealType() const { return m_record->real_type; }
int CSockAddrStorage::GetInputType() const { return IsValid() ? m_record->input_type : 0; }
bool CSockAddrStorage::GetRealSockAddr(CSockAddr* out) {
    if (out == nullptr || out->GetType() != m_record->real_type) return false;
    if (out->GetType() == SOCKADDR_TYPE_IPV4)
        static_cast<CSockAddrIPv4*>(out)->SetAddr(m_record->text, m_record->port);
    else
        static_cast<CSockAddrIPv6*>(out)->SetAddr(m_record->text, m_record->port);
    return true;
}
sockaddr* CSockAddrStorage::GetAddr(sockaddr* out) const {
    const Record& r = *m_record;
    if (out == nullptr) return nullptr;
    if (r.input_type == 2) {
        std::memcpy(out, &r.v6, sizeof r.v6);
        return out;
    }
    if (r.input_type == 1) {
        std::memcpy(out, &r.v4, sizeof r.v4);
        return out;
    }
    return nullptr;
}
int CSockAddrStorage::GetAddrLen() const {
    return m_record->input_type == 1 ? sizeof(sockaddr_in) : m_record->input_type == 2 ? sizeof(sockaddr_in6) : 0;
}
bool CSockAddrStorage::IsValid() const {
    return (m_record->input_type == 1 || m_record->input_type == 2) && m_record->text[0] != '\0';
}
bool CSockAddrStorage::operator==(const CSockAddrStorage& other) const {
    const Record &a = *m_record, &b = *other.m_record;
    return IsValid() && other.IsValid() && m_type == other.m_type && a.input_type == b.input_type &&
           std::strncmp(a.text, b.text, sizeof a.text) == 0 && a.port == b.port;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
