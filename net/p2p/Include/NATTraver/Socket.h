#pragma once
// A thin owner of one BSD socket with the tunnel's defaults (non-blocking,
// 64 KiB send and 256 KiB receive buffers, no SIGPIPE, random port choice),
// and the socket calls and options wrapped one by one.
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>

#include "NATTraver/Address.h"

namespace Velkor {
namespace NATTraver {

enum SOCKET_TYPE { SOCKET_TYPE_TCP = 0, SOCKET_TYPE_UDP = 1 };
enum SocketOpt { SOCKET_OPT_SEND = 1, SOCKET_OPT_RECV = 2 };
enum OptionName {
    OPT_REUSE_ADDRESS = 0,
    OPT_REUSE_PORT = 1,
    OPT_SEND_BUFFER = 2,
    OPT_RECV_BUFFER = 3,
    OPT_NO_BLOCK = 4,
    OPT_NO_DELAY = 5,
    OPT_SEND_TIMEOUT = 6,
    OPT_RECV_TIMEOUT = 7,
    OPT_BROADCAST = 8,
    OPT_MULTICAST_TTL = 9,
    OPT_MULTICAST_LOOP = 10,
    OPT_NO_SIGPIPE = 11,
    OPT_SOCKET_TYPE = 12,
    OPT_IP_TTL = 13,
};

class Socket {
public:
    Socket();
    explicit Socket(SOCKET_TYPE type);
    // Adopts a descriptor: reads its family and type, makes it non-blocking.
    Socket(int fd, bool autoClose);
    virtual ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int createSocket(const Address& address);
    // Port 0 picks a random free port between 16759 and 65535.
    int bind(Address& address);
    int connect(const Address& address, unsigned timeout);
    int listen();
    int accept(Address& from, unsigned timeout);
    int send(const void* data, unsigned len, unsigned timeout);
    int send(iovec* pieces, int count, unsigned timeout);
    int sendTo(const void* data, unsigned len, const Address& to);
    int recv(void* data, int size, unsigned timeout);
    int recvFrom(void* data, unsigned size, Address& from, unsigned timeout);
    // events: bit 1 readable, bit 2 writable.
    int poll(short events, timeval* timeout);
    int select(short events, timeval* timeout);
    static void ms2Timeval(timeval* tv, unsigned ms);
    int getSockName(Address& address);
    int getPeername(Address& address);
    void close();
    void setAutoClose(bool autoClose) { m_autoClose = autoClose; }
    int addMulticastMembership(const char* group, const char* interfaceName, int interfaceIndex);
    int dropMulticastMembership(const char* group);
    int getRetErrCode(int ret, SocketOpt operation);
    int getOption(OptionName name, int* value);
    int setOption(OptionName name, int value);

    int getFd() const { return m_fd; }
    bool isConnected() const { return m_connected; }
    int type() const { return m_type; }

private:
    int waitFor(short events, unsigned timeout);

    int m_fd = -1;
    int m_family = AF_INET;
    int m_type = SOCKET_TYPE_TCP;
    int m_protocol = 0;
    bool m_autoClose = true;
    bool m_connected = false;
};

// Direct wrappers of the system calls and options.
int socket(int domain, int type, int protocol);
int close(int fd);
int bind(int fd, const sockaddr* address, socklen_t length);
int listen(int fd, int backlog);
int accept(int fd, sockaddr* address, socklen_t* length);
int connect(int fd, const sockaddr* address, socklen_t length);
ssize_t send(int fd, const void* data, size_t length, int flags);
ssize_t sendto(int fd, const void* data, size_t length, int flags, const sockaddr* to, socklen_t toLength);
ssize_t recv(int fd, void* data, size_t length, int flags);
ssize_t recvfrom(int fd, void* data, size_t length, int flags, sockaddr* from, socklen_t* fromLength);
ssize_t readv(int fd, const iovec* pieces, int count);
ssize_t writev(int fd, const iovec* pieces, int count);
int select(int n, fd_set* readable, fd_set* writable, fd_set* failed, timeval* timeout);
int getSockName(int fd, sockaddr* address, socklen_t* length);
int getPeerName(int fd, sockaddr* address, socklen_t* length);
int getSockOpt(int fd, int level, int name, void* value, socklen_t* length);
int setSockOpt(int fd, int level, int name, const void* value, socklen_t length);
int setNoBlock(int fd, bool on);
int getNoBlock(int fd, int& value);
int setNoDelay(int fd, int value);
int getNoDelay(int fd, int& value);
int setReuseAddressEnable(int fd, int value);
int getReuseAddressEnable(int fd, int& value);
int setReusePortEnable(int fd, int value);
int getReusePortEnable(int fd, int& value);
int setRecvBufferSize(int fd, int value);
int getRecvBufferSize(int fd, int& value);
int setSendBufferSize(int fd, int value);
int getSendBufferSize(int fd, int& value);
int setSendTimeOut(int fd, int ms);
int getSendTimeOut(int fd, int& ms);
int setRecvTimeOut(int fd, int ms);
int getRecvTimeOut(int fd, int& ms);
int setBroadcast(int fd, int value);
int getBroadcast(int fd, int& value);
int setMulticastTTL(int fd, int value);
int getMulticastTTL(int fd, int& value);
int setMulticastLoop(int fd, int value, bool ipv6);
int getMulticastLoop(int fd, int& value, bool ipv6);
int addMulticastMembership(int fd, const char* group, bool ipv6, const char* interfaceName, int interfaceIndex);
int dropMulticastMembership(int fd, const char* group, bool ipv6);
int setNoSigPipe(int fd, int value);
int getSockType(int fd, int& value);
int setIPTTL(int fd, int value);
int getIPTTL(int fd, int& value);
int getSysErrno(int fd);
void strError(int err, char* buffer, int length);

}  // namespace NATTraver
}  // namespace Velkor
