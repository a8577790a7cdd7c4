#pragma once
// A socket address that also knows the process-wide IPv6 mode (IPv6-only
// networks reach IPv4 hosts through a NAT64 prefix).
#include <sys/socket.h>

#include <set>
#include <string>

namespace Velkor {
namespace NATTraver {

enum SockFamilyType { SOCK_FAMILY_IPV4 = 0, SOCK_FAMILY_IPV6 = 1, SOCK_FAMILY_OTHER = 3 };

class Address {
public:
    Address();
    Address(const char* ip, unsigned short port);
    Address(const Address& other);
    Address& operator=(const Address& other);
    bool operator==(const Address& other) const;
    bool operator!=(const Address& other) const { return !(*this == other); }

    void init(SockFamilyType family);
    void setFamily(SockFamilyType family);
    // Resolves host names; a null or unresolvable text changes nothing.
    void setIp(const char* text);
    void setPort(unsigned short port);
    const char* getIP();
    unsigned short getPort() const;

    SockFamilyType family() const { return m_family; }
    socklen_t length() const { return m_length; }
    const sockaddr* sockAddr() const { return reinterpret_cast<const sockaddr*>(&m_storage); }
    sockaddr* sockAddr() { return reinterpret_cast<sockaddr*>(&m_storage); }
    // Takes a system address as it came from recvfrom, accept or getsockname.
    void assign(const sockaddr* address, socklen_t length);

    static void enableIpv6(bool enable);
    static bool ipv6Enabled();
    static void calcIpv6Prefix(const char* ipv6);
    // Addresses of the interfaces that are up, without loopback and 0.0.0.x.
    static bool getLocalIP(std::set<std::string>& addresses);

private:
    void setMappedIpv4(const char* text);

    SockFamilyType m_family;
    socklen_t m_length;
    sockaddr_storage m_storage;
    char m_text[46];
};

}  // namespace NATTraver
}  // namespace Velkor
