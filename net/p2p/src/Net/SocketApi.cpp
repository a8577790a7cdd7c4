// The socket calls and options, one wrapper each.
#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "NATTraver/Socket.h"

namespace Velkor {
namespace NATTraver {

// Close-on-exec, as every descriptor of the library: a program the caller
// starts must not keep a peer's connection or a port open.
int socket(int domain, int type, int protocol) { return ::socket(domain, type | SOCK_CLOEXEC, protocol); }
int close(int fd) { return ::close(fd); }
int bind(int fd, const sockaddr* address, socklen_t length) { return ::bind(fd, address, length); }
int listen(int fd, int backlog) { return ::listen(fd, backlog); }
int accept(int fd, sockaddr* address, socklen_t* length) { return ::accept4(fd, address, length, SOCK_CLOEXEC); }
int connect(int fd, const sockaddr* address, socklen_t length) { return ::connect(fd, address, length); }
// MSG_NOSIGNAL: a closed peer must not raise SIGPIPE in the caller.
ssize_t send(int fd, const void* data, size_t length, int flags) { return ::send(fd, data, length, flags | MSG_NOSIGNAL); }
ssize_t sendto(int fd, const void* data, size_t length, int flags, const sockaddr* to, socklen_t toLength) {
    return ::sendto(fd, data, length, flags | MSG_NOSIGNAL, to, toLength);
}
ssize_t recv(int fd, void* data, size_t length, int flags) { return ::recv(fd, data, length, flags); }
ssize_t recvfrom(int fd, void* data, size_t length, int flags, sockaddr* from, socklen_t* fromLength) {
    return ::recvfrom(fd, data, length, flags, from, fromLength);
}
ssize_t readv(int fd, const iovec* pieces, int count) { return ::readv(fd, pieces, count); }
ssize_t writev(int fd, const iovec* pieces, int count) { return ::writev(fd, pieces, count); }
int select(int n, fd_set* readable, fd_set* writable, fd_set* failed, timeval* timeout) {
    return ::select(n, readable, writable, failed, timeout);
}
int getSockName(int fd, sockaddr* address, socklen_t* length) { return ::getsockname(fd, address, length); }
int getPeerName(int fd, sockaddr* address, socklen_t* length) { return ::getpeername(fd, address, length); }

int getSockOpt(int fd, int level, int name, void* value, socklen_t* length) {
    if (value == nullptr || length == nullptr)
        return -1;
    return ::getsockopt(fd, level, name, value, length);
}
int setSockOpt(int fd, int level, int name, const void* value, socklen_t length) {
    return ::setsockopt(fd, level, name, value, length);
}

namespace {
int setInt(int fd, int level, int name, int value) { return setSockOpt(fd, level, name, &value, sizeof value); }
int getInt(int fd, int level, int name, int& value) {
    socklen_t length = sizeof value;
    return getSockOpt(fd, level, name, &value, &length);
}
int setMs(int fd, int name, int ms) {
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    return setSockOpt(fd, SOL_SOCKET, name, &tv, sizeof tv);
}
int getMs(int fd, int name, int& ms) {
    timeval tv{};
    socklen_t length = sizeof tv;
    const int result = getSockOpt(fd, SOL_SOCKET, name, &tv, &length);
    if (result == 0)
        ms = static_cast<int>(tv.tv_sec * 1000 + tv.tv_usec / 1000);
    return result;
}
}  // namespace

int setNoBlock(int fd, bool on) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return flags;
    return ::fcntl(fd, F_SETFL, on ? flags | O_NONBLOCK : 0);
}
int getNoBlock(int fd, int& value) {
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return flags;
    value = (flags & O_NONBLOCK) != 0 ? 1 : 0;
    return 0;
}
int setNoDelay(int fd, int value) { return setInt(fd, IPPROTO_TCP, TCP_NODELAY, value); }
int getNoDelay(int fd, int& value) { return getInt(fd, IPPROTO_TCP, TCP_NODELAY, value); }
int setReuseAddressEnable(int fd, int value) { return setInt(fd, SOL_SOCKET, SO_REUSEADDR, value); }
int getReuseAddressEnable(int fd, int& value) { return getInt(fd, SOL_SOCKET, SO_REUSEADDR, value); }
int setReusePortEnable(int fd, int value) { return setInt(fd, SOL_SOCKET, SO_REUSEPORT, value); }
int getReusePortEnable(int fd, int& value) { return getInt(fd, SOL_SOCKET, SO_REUSEPORT, value); }
int setRecvBufferSize(int fd, int value) { return setInt(fd, SOL_SOCKET, SO_RCVBUF, value); }
int getRecvBufferSize(int fd, int& value) { return getInt(fd, SOL_SOCKET, SO_RCVBUF, value); }
int setSendBufferSize(int fd, int value) { return setInt(fd, SOL_SOCKET, SO_SNDBUF, value); }
int getSendBufferSize(int fd, int& value) { return getInt(fd, SOL_SOCKET, SO_SNDBUF, value); }
int setSendTimeOut(int fd, int ms) { return setMs(fd, SO_SNDTIMEO, ms); }
int getSendTimeOut(int fd, int& ms) { return getMs(fd, SO_SNDTIMEO, ms); }
int setRecvTimeOut(int fd, int ms) { return setMs(fd, SO_RCVTIMEO, ms); }
int getRecvTimeOut(int fd, int& ms) { return getMs(fd, SO_RCVTIMEO, ms); }
int setBroadcast(int fd, int value) { return setInt(fd, SOL_SOCKET, SO_BROADCAST, value); }
int getBroadcast(int fd, int& value) { return getInt(fd, SOL_SOCKET, SO_BROADCAST, value); }
int setMulticastTTL(int, int) { return -1; }
int getMulticastTTL(int, int&) { return -1; }
int setMulticastLoop(int fd, int value, bool ipv6) {
    return ipv6 ? setInt(fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, value) : -1;
}
int getMulticastLoop(int fd, int& value, bool ipv6) {
    return ipv6 ? getInt(fd, IPPROTO_IPV6, IPV6_MULTICAST_LOOP, value) : -1;
}

namespace {
// The membership request for an IPv4 group on any interface.
bool groupRequest(const char* group, ip_mreq& request) {
    std::memset(&request, 0, sizeof request);
    request.imr_interface.s_addr = htonl(INADDR_ANY);
    return group != nullptr && inet_pton(AF_INET, group, &request.imr_multiaddr) == 1;
}

// The IPv4 address of a named interface, when it has one.
void interfaceAddress(int fd, const char* name, in_addr& out) {
    ifreq entry;
    std::memset(&entry, 0, sizeof entry);
    std::snprintf(entry.ifr_name, sizeof entry.ifr_name, "%.15s", name);
    if (::ioctl(fd, SIOCGIFADDR, &entry) == 0)
        out = reinterpret_cast<sockaddr_in*>(&entry.ifr_addr)->sin_addr;
}
}  // namespace

int addMulticastMembership(int fd, const char* group, bool ipv6, const char* interfaceName, int interfaceIndex) {
    ip_mreq request;
    if (ipv6 || !groupRequest(group, request))
        return -1;
    if (interfaceIndex > 0) {
        char name[IF_NAMESIZE] = {0};
        if (if_indextoname(static_cast<unsigned>(interfaceIndex), name) == nullptr) {
            errno = ENXIO;
            return -1;
        }
        interfaceAddress(fd, name, request.imr_interface);
    } else if (interfaceName != nullptr && *interfaceName != '\0') {
        interfaceAddress(fd, interfaceName, request.imr_interface);
    }
    return setSockOpt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request);
}

int dropMulticastMembership(int fd, const char* group, bool ipv6) {
    ip_mreq request;
    if (ipv6 || !groupRequest(group, request))
        return -1;
    return setSockOpt(fd, IPPROTO_IP, IP_DROP_MEMBERSHIP, &request, sizeof request);
}

// Linux has no per-socket SIGPIPE switch: SIGPIPE is ignored process-wide and
// every send passes MSG_NOSIGNAL, so there is nothing left to set.
int setNoSigPipe(int fd, int) { return fd >= 0 ? 0 : -1; }
int getSockType(int fd, int& value) { return getInt(fd, SOL_SOCKET, SO_TYPE, value); }
int setIPTTL(int fd, int value) { return setInt(fd, IPPROTO_IP, IP_TTL, value); }
int getIPTTL(int fd, int& value) { return getInt(fd, IPPROTO_IP, IP_TTL, value); }

int getSysErrno(int fd) {
    int error = 0;
    return getInt(fd, SOL_SOCKET, SO_ERROR, error) == 0 ? error : errno;
}

void strError(int err, char* buffer, int length) {
    if (buffer == nullptr || length <= 0)
        return;
    std::strncpy(buffer, std::strerror(err), static_cast<size_t>(length - 1));
    buffer[length - 1] = '\0';
}

}  // namespace NATTraver
}  // namespace Velkor
