#include "NATTraver/Socket.h"

#include <netinet/in.h>
#include <openssl/rand.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Net/Socket"

namespace Velkor {
namespace NATTraver {

namespace {
const int kSendBuffer = 65536;
const int kRecvBuffer = 262144;
const unsigned kFirstPort = 16759;
const unsigned kPortSpan = 48777;  // kFirstPort + kPortSpan - 1 == 65535
const unsigned kBindAttempts = 30000;

// Loading the socket unit ignores SIGPIPE for the whole process.
const bool s_sigpipeIgnored = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

unsigned s_bindBase = 0;
std::atomic<uint16_t> s_bindCounter{0};  // sockets are bound from several threads

void applyDefaults(int fd, bool stream) {
    setNoBlock(fd, true);
    setSendBufferSize(fd, kSendBuffer);
    setRecvBufferSize(fd, kRecvBuffer);
    setNoSigPipe(fd, 1);
    if (stream)
        setNoDelay(fd, 1);
}

// Keeps errno: callers still read it after the line is written.
void logErrno(int level, const char* format, int value) {
    const int saved = errno;
    char text[128];
    strError(saved, text, sizeof text);
    PROXY_LOG(PROXY_LOG_SOURCE, level, format, value, text);
    errno = saved;
}

bool retryable(int error) { return error == 0 || error == EINTR || error == EAGAIN || error == EWOULDBLOCK; }
}  // namespace

Socket::Socket() = default;

Socket::Socket(SOCKET_TYPE type) : m_type(type == SOCKET_TYPE_TCP ? SOCKET_TYPE_TCP : SOCKET_TYPE_UDP) {}

Socket::Socket(int fd, bool autoClose) : m_fd(fd), m_autoClose(autoClose) {
    sockaddr_storage address;
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        m_family = address.ss_family;
    int type = 0;
    if (getSockType(fd, type) != 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "getOption[SOCKTYPE] failed\n");
        m_type = -1;
    } else {
        m_type = type == SOCK_STREAM ? SOCKET_TYPE_TCP : SOCKET_TYPE_UDP;
    }
    setNoBlock(fd, true);
}

Socket::~Socket() {
    if (m_autoClose && m_fd >= 0)
        ::close(m_fd);
}

int Socket::createSocket(const Address& address) {
    if (m_fd >= 0)
        return m_fd;
    m_family = address.family() != SOCK_FAMILY_IPV4 ? AF_INET6 : AF_INET;
    const bool stream = m_type == SOCKET_TYPE_TCP;
    m_fd = ::socket(m_family, (stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, m_protocol);
    if (m_fd < 0) {
        logErrno(1, "[Socket::createSocket]create socket error, errno %d, info: %s\n", errno);
        return -1;
    }
    applyDefaults(m_fd, stream);
    return m_fd;
}

int Socket::bind(Address& address) {
    if (createSocket(address) < 0)
        return -1;
    if (address.getPort() != 0)
        return ::bind(m_fd, address.sockAddr(), address.length());
    static std::once_flag seeded;
    std::call_once(seeded, [] {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&s_bindBase), sizeof s_bindBase) != 1)
            s_bindBase = static_cast<unsigned>(std::time(nullptr));
    });
    const unsigned first = static_cast<uint16_t>(s_bindCounter.fetch_add(1) + 1);
    for (unsigned i = 0; i < kBindAttempts; ++i) {
        const unsigned port = (first + s_bindBase + i) % kPortSpan + kFirstPort;
        address.setPort(static_cast<unsigned short>(port));
        if (::bind(m_fd, address.sockAddr(), address.length()) == 0) {
            s_bindCounter.fetch_add(static_cast<uint16_t>(i));
            return 0;
        }
    }
    return -1;
}

int Socket::waitFor(short events, unsigned timeout) {
    timeval tv;
    ms2Timeval(&tv, timeout);
    return poll(events, &tv);
}

int Socket::connect(const Address& address, unsigned timeout) {
    if (m_connected)
        return 0;
    if (createSocket(address) < 0)
        return -1;
    const int result = ::connect(m_fd, address.sockAddr(), address.length());
    if (result == 0) {
        m_connected = true;
        return 0;
    }
    if (errno != EINPROGRESS) {
        // A refused or unreachable peer is the caller's to report: only it knows what it means.
        logErrno(3, "[Socket::connect] errno = %d, strerror = %s\n", errno);
        return -1;
    }
    if (timeout == 0)
        return result;
    const int ready = waitFor(2, timeout);
    if (ready == 0)
        return -1;
    if (ready < 0) {
        char text[128];
        strError(errno, text, sizeof text);
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "[Socket::connect] selct return %d, errno = %d, strerror = %s\n", ready, errno, text);
        return -1;
    }
    // Writable also means refused: only a clean socket error is a connection.
    const int error = getSysErrno(m_fd);
    if (error != 0) {
        errno = error;
        logErrno(3, "[Socket::connect] errno = %d, strerror = %s\n", error);
        return -1;
    }
    m_connected = true;
    return 0;
}

int Socket::listen() { return m_fd < 0 ? -1 : ::listen(m_fd, 32); }

int Socket::accept(Address& from, unsigned timeout) {
    if (m_fd < 0)
        return -1;
    if (timeout != 0 && waitFor(1, timeout) < 0)
        return -1;
    sockaddr_storage address;
    socklen_t length = sizeof address;
    const int fd = ::accept4(m_fd, reinterpret_cast<sockaddr*>(&address), &length, SOCK_CLOEXEC);
    if (fd >= 0) {
        applyDefaults(fd, true);
        from.assign(reinterpret_cast<sockaddr*>(&address), length);
        return fd;
    }
    return -1;
}

int Socket::send(const void* data, unsigned len, unsigned timeout) {
    iovec piece{const_cast<void*>(data), len};
    return send(&piece, 1, timeout);
}

int Socket::send(iovec* pieces, int count, unsigned timeout) {
    if (m_fd < 0 || pieces == nullptr || count <= 0)
        return -1;
    size_t total = 0;
    for (int i = 0; i < count; ++i)
        total += pieces[i].iov_len;
    const uint64_t deadline = Infra::CTime::getCurrentMilliSecond() + timeout;
    size_t sent = 0;
    int first = 0;
    while (sent < total) {
        msghdr message{};
        message.msg_iov = pieces + first;
        message.msg_iovlen = static_cast<size_t>(count - first);
        const ssize_t n = ::sendmsg(m_fd, &message, MSG_NOSIGNAL);
        if (n < 0 && !retryable(errno))
            return -1;
        if (n > 0) {
            sent += static_cast<size_t>(n);
            // Shorten the pieces by what went out.
            size_t rest = static_cast<size_t>(n);
            while (first < count && rest >= pieces[first].iov_len) {
                rest -= pieces[first].iov_len;
                pieces[first].iov_len = 0;
                ++first;
            }
            if (rest > 0) {
                pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + rest;
                pieces[first].iov_len -= rest;
            }
        }
        if (sent == total || timeout == 0 || Infra::CTime::getCurrentMilliSecond() >= deadline)
            break;
        if (n <= 0)
            ::usleep(10000);
    }
    return static_cast<int>(sent);
}

int Socket::sendTo(const void* data, unsigned len, const Address& to) {
    if (createSocket(to) < 0)
        return -1;
    const int n = static_cast<int>(::sendto(m_fd, data, len, MSG_NOSIGNAL, to.sockAddr(), to.length()));
    return n > 0 ? n : getRetErrCode(n, SOCKET_OPT_SEND);
}

int Socket::recv(void* data, int size, unsigned timeout) {
    if (!m_connected || m_fd < 0)
        return -1;
    if (timeout != 0 && waitFor(1, timeout) <= 0)
        return -1;
    const int n = static_cast<int>(::recv(m_fd, data, static_cast<size_t>(size), 0));
    return n > 0 ? n : getRetErrCode(n, SOCKET_OPT_RECV);
}

int Socket::recvFrom(void* data, unsigned size, Address& from, unsigned timeout) {
    if (m_fd < 0)
        return -1;
    if (timeout != 0 && waitFor(1, timeout) <= 0)
        return -1;
    sockaddr_storage address;
    socklen_t length = sizeof address;
    const int n = static_cast<int>(::recvfrom(m_fd, data, size, 0, reinterpret_cast<sockaddr*>(&address), &length));
    if (n > 0)
        from.assign(reinterpret_cast<sockaddr*>(&address), length);
    return n > 0 ? n : getRetErrCode(n, SOCKET_OPT_RECV);
}

// poll rather than select for both: descriptors above 1023 must work too.
int Socket::poll(short events, timeval* timeout) {
    if (m_fd < 0)
        return -1;
    pollfd entry{m_fd, static_cast<short>(((events & 1) ? POLLIN : 0) | ((events & 2) ? POLLOUT : 0)), 0};
    const int ms = timeout == nullptr ? -1 : static_cast<int>(timeout->tv_sec * 1000 + timeout->tv_usec / 1000);
    for (;;) {
        const int n = ::poll(&entry, 1, ms);
        if (n >= 0)
            return n;
        if (errno != EAGAIN && errno != EINTR) {
            logErrno(1, "[Socket::poll] errno = %d, strerror = %s\n", errno);
            return -1;
        }
    }
}

int Socket::select(short events, timeval* timeout) { return poll(events, timeout); }

void Socket::ms2Timeval(timeval* tv, unsigned ms) {
    tv->tv_sec = ms / 1000;
    tv->tv_usec = (ms % 1000) * 1000;
}

int Socket::getSockName(Address& address) {
    sockaddr_storage storage;
    socklen_t length = sizeof storage;
    const int result = ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&storage), &length);
    if (result == 0)
        address.assign(reinterpret_cast<sockaddr*>(&storage), length);
    return result;
}

int Socket::getPeername(Address& address) {
    sockaddr_storage storage;
    socklen_t length = sizeof storage;
    const int result = ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&storage), &length);
    if (result == 0)
        address.assign(reinterpret_cast<sockaddr*>(&storage), length);
    return result;
}

void Socket::close() {
    if (m_autoClose && m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_connected = false;
}

int Socket::addMulticastMembership(const char* group, const char* interfaceName, int interfaceIndex) {
    return NATTraver::addMulticastMembership(m_fd, group, m_family == AF_INET6, interfaceName, interfaceIndex);
}

int Socket::dropMulticastMembership(const char* group) {
    return NATTraver::dropMulticastMembership(m_fd, group, m_family == AF_INET6);
}

int Socket::getRetErrCode(int ret, SocketOpt operation) {
    if (ret != -1)
        return (ret == 0 && operation == SOCKET_OPT_RECV) ? -1 : ret;
    if (operation != SOCKET_OPT_SEND && operation != SOCKET_OPT_RECV)
        return -1;
    const int saved = errno;
    int error = getSysErrno(m_fd);
    if (error == 0)
        error = saved;
    return retryable(error) ? 0 : -1;
}

int Socket::getOption(OptionName name, int* value) {
    if (m_fd < 0 || value == nullptr)
        return -1;
    const bool ipv6 = m_family == AF_INET6;
    switch (name) {
    case OPT_REUSE_ADDRESS: return getReuseAddressEnable(m_fd, *value);
    case OPT_REUSE_PORT: return getReusePortEnable(m_fd, *value);
    case OPT_SEND_BUFFER: return getSendBufferSize(m_fd, *value);
    case OPT_RECV_BUFFER: return getRecvBufferSize(m_fd, *value);
    case OPT_NO_BLOCK: return getNoBlock(m_fd, *value);
    case OPT_NO_DELAY: return getNoDelay(m_fd, *value);
    case OPT_SEND_TIMEOUT: return getSendTimeOut(m_fd, *value);
    case OPT_RECV_TIMEOUT: return getRecvTimeOut(m_fd, *value);
    case OPT_BROADCAST: return getBroadcast(m_fd, *value);
    case OPT_MULTICAST_TTL: return getMulticastTTL(m_fd, *value);
    case OPT_MULTICAST_LOOP: return getMulticastLoop(m_fd, *value, ipv6);
    case OPT_SOCKET_TYPE: return getSockType(m_fd, *value);
    case OPT_IP_TTL: return getIPTTL(m_fd, *value);
    default: return -1;
    }
}

int Socket::setOption(OptionName name, int value) {
    if (m_fd < 0)
        return -1;
    const bool ipv6 = m_family == AF_INET6;
    switch (name) {
    case OPT_REUSE_ADDRESS: return setReuseAddressEnable(m_fd, value);
    case OPT_REUSE_PORT: return setReusePortEnable(m_fd, value);
    case OPT_SEND_BUFFER: return setSendBufferSize(m_fd, value);
    case OPT_RECV_BUFFER: return setRecvBufferSize(m_fd, value);
    case OPT_NO_BLOCK: return setNoBlock(m_fd, value != 0);
    case OPT_NO_DELAY: return setNoDelay(m_fd, value);
    case OPT_SEND_TIMEOUT: return setSendTimeOut(m_fd, value);
    case OPT_RECV_TIMEOUT: return setRecvTimeOut(m_fd, value);
    case OPT_BROADCAST: return setBroadcast(m_fd, value);
    case OPT_MULTICAST_TTL: return setMulticastTTL(m_fd, value);
    case OPT_MULTICAST_LOOP: return setMulticastLoop(m_fd, value, ipv6);
    case OPT_NO_SIGPIPE: return setNoSigPipe(m_fd, value);
    case OPT_IP_TTL: return setIPTTL(m_fd, value);
    default: return -1;
    }
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
