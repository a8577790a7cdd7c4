#include "NATTraver/Address.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Net/Address"

namespace Velkor {
namespace NATTraver {

namespace {
// Written at start-up, before any address is built.
bool s_enabelIpv6 = false;
unsigned char s_ipv6Prefix[16] = {0};
int s_ipv6PrefixLen = 12;
}  // namespace

Address::Address() { init(s_enabelIpv6 ? SOCK_FAMILY_IPV6 : SOCK_FAMILY_IPV4); }

Address::Address(const char* ip, unsigned short port) : Address() {
    setIp(ip);
    setPort(port);
}

Address::Address(const Address& other) { *this = other; }

Address& Address::operator=(const Address& other) {
    if (this != &other) {
        m_family = other.m_family;
        m_length = other.m_length;
        std::memcpy(&m_storage, &other.m_storage, sizeof m_storage);
        std::memcpy(m_text, other.m_text, sizeof m_text);
    }
    return *this;
}

bool Address::operator==(const Address& other) const {
    return std::memcmp(&m_storage, &other.m_storage, m_length) == 0;
}

void Address::setFamily(SockFamilyType family) {
    m_family = family;
    if (family == SOCK_FAMILY_IPV4)
        m_storage.ss_family = AF_INET;
    else if (family == SOCK_FAMILY_IPV6)
        m_storage.ss_family = AF_INET6;
}

void Address::init(SockFamilyType family) {
    std::memset(&m_storage, 0, sizeof m_storage);
    std::memset(m_text, 0, sizeof m_text);
    m_length = family == SOCK_FAMILY_IPV4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    setFamily(family);
}

void Address::assign(const sockaddr* address, socklen_t length) {
    init(address->sa_family == AF_INET ? SOCK_FAMILY_IPV4
                                        : address->sa_family == AF_INET6 ? SOCK_FAMILY_IPV6 : SOCK_FAMILY_OTHER);
    std::memcpy(&m_storage, address, std::min<size_t>(length, sizeof m_storage));
}

void Address::setMappedIpv4(const char* text) {
    init(SOCK_FAMILY_IPV6);
    if (s_ipv6PrefixLen > 12) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Wrong IPv6PrefixLen: %d", s_ipv6PrefixLen);
        return;
    }
    in_addr v4;
    if (inet_aton(text, &v4) == 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "inet_aton failed\n");
        return;
    }
    auto* a = reinterpret_cast<sockaddr_in6*>(&m_storage);
    unsigned char* bytes = a->sin6_addr.s6_addr;
    std::memcpy(bytes, s_ipv6Prefix, s_ipv6PrefixLen);
    const auto* v4Bytes = reinterpret_cast<const unsigned char*>(&v4.s_addr);
    // RFC 6052: byte 8 (bits 64-71) stays zero; IPv4 bytes that would land
    // on it move one place on.
    int at = s_ipv6PrefixLen;
    for (int i = 0; i < 4; ++i, ++at) {
        if (s_ipv6PrefixLen != 12 && at == 8)
            ++at;
        bytes[at] = v4Bytes[i];
    }
}

void Address::setIp(const char* text) {
    if (text == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Invalid IP Address\n");
        return;
    }
    if (s_enabelIpv6) {
        if (std::strcmp(text, "0.0.0.0") == 0)
            text = "::";
        else if (std::strcmp(text, "127.0.0.1") == 0)
            text = "::1";
        if (std::strchr(text, ':') == nullptr) {
            setMappedIpv4(text);
            return;
        }
    }
    addrinfo* result = nullptr;
    const int error = getaddrinfo(text, nullptr, nullptr, &result);
    if (error != 0 || result == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "getaddrinfo failed with error: %d\n", error);
        return;
    }
    if (result->ai_family == AF_INET6) {
        init(SOCK_FAMILY_IPV6);
    } else if (result->ai_family == AF_INET) {
        init(SOCK_FAMILY_IPV4);
    } else {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "Address family: unknown\n");
        init(SOCK_FAMILY_OTHER);
    }
    std::memcpy(&m_storage, result->ai_addr, std::min<size_t>(result->ai_addrlen, sizeof m_storage));
    freeaddrinfo(result);
    setPort(0);
}

void Address::setPort(unsigned short port) {
    if (m_family == SOCK_FAMILY_IPV4)
        reinterpret_cast<sockaddr_in*>(&m_storage)->sin_port = htons(port);
    else if (m_family == SOCK_FAMILY_IPV6)
        reinterpret_cast<sockaddr_in6*>(&m_storage)->sin6_port = htons(port);
}

unsigned short Address::getPort() const {
    if (m_storage.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&m_storage)->sin_port);
    if (m_storage.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&m_storage)->sin6_port);
    return 0;
}

const char* Address::getIP() {
    m_text[0] = '\0';
    if (m_storage.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&m_storage)->sin6_addr, m_text, sizeof m_text);
    else if (m_storage.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&m_storage)->sin_addr, m_text, sizeof m_text);
    return m_text;
}

void Address::enableIpv6(bool enable) { s_enabelIpv6 = enable; }
bool Address::ipv6Enabled() { return s_enabelIpv6; }

void Address::calcIpv6Prefix(const char* ipv6) {
    if (ipv6 == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Invalid IPv6 Address\n");
        return;
    }
    in6_addr address;
    const int result = inet_pton(AF_INET6, ipv6, &address);
    if (result != 1) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "inet_pton failed, return: %d, errno: %d", result, errno);
        return;
    }
    std::memset(s_ipv6Prefix, 0, sizeof s_ipv6Prefix);
    std::memcpy(s_ipv6Prefix, address.s6_addr, 12);
    s_ipv6PrefixLen = 12;
    char text[INET6_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET6, s_ipv6Prefix, text, sizeof text);
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "IPv6Prefix:[%s]\n", text);
}

bool Address::getLocalIP(std::set<std::string>& addresses) {
    addresses.clear();
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "socket failed, fd=%d.\r\n", fd);
        return false;
    }
    ifreq entries[4000 / sizeof(ifreq)];
    ifconf list;
    list.ifc_len = sizeof entries;
    list.ifc_req = entries;
    if (ioctl(fd, SIOCGIFCONF, &list) < 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "ioctl error, errno=%d.\r\n", errno);
        ::close(fd);
        return false;
    }
    // Linux lays the entries out at the fixed size of ifreq.
    const int count = list.ifc_len / static_cast<int>(sizeof(ifreq));
    for (int i = 0; i < count; ++i) {
        if (entries[i].ifr_addr.sa_family != AF_INET)
            continue;
        ifreq flags;
        std::memset(&flags, 0, sizeof flags);
        std::memcpy(flags.ifr_name, entries[i].ifr_name, IFNAMSIZ - 1);
        if (char* colon = std::strchr(flags.ifr_name, ':'))
            *colon = '\0';
        if (ioctl(fd, SIOCGIFFLAGS, &flags) < 0) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "ioctl failed,errno=%d.", errno);
            continue;
        }
        if ((flags.ifr_flags & IFF_UP) == 0)
            continue;
        char text[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&entries[i].ifr_addr)->sin_addr, text, sizeof text);
        if (std::strncmp(text, "127.0.0", 7) != 0 && std::strncmp(text, "0.0.0", 5) != 0)
            addresses.insert(text);
    }
    ::close(fd);
    return true;
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
