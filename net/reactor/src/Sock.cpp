#include "DudEzevorovu/Sock.h"

#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "DudEzevorovu/SockAddr.h"
#include "NetLog.h"
#include "SockIo.h"

namespace Velkor {
namespace DudEzevorovu {

int waitReady(int fd, bool forWrite, int64_t timeout_us) {
    pollfd p{fd, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0};
    int ms = timeout_us <= 0 ? 0 : static_cast<int>((timeout_us + 999) / 1000);
    int rc = ::poll(&p, 1, ms);
    if (rc < 0) return -1;
    if (rc == 0) return 0;
    if (p.revents & (forWrite ? (POLLOUT | POLLHUP) : (POLLIN | POLLHUP))) return 1;
    if (p.revents & (POLLERR | POLLPRI | POLLNVAL)) return -2;
    return -1;
}

int storeSockAddr(const void* raw, CSockAddr* out) {
    const sockaddr* sa = static_cast<const sockaddr*>(raw);
    if (out == nullptr) return -1;
    switch (out->GetType()) {
    case SOCKADDR_TYPE_IPV4:
        if (sa->sa_family != AF_INET) return -1;
        return static_cast<CSockAddrIPv4*>(out)->SetAddr(*reinterpret_cast<const sockaddr_in*>(sa));
    case SOCKADDR_TYPE_IPV6:
        if (sa->sa_family != AF_INET6) return -1;
        return static_cast<CSockAddrIPv6*>(out)->SetAddr(reinterpret_cast<const sockaddr_in6*>(sa));
    case SOCKADDR_TYPE_STORAGE:
        return static_cast<CSockAddrStorage*>(out)->SetAddr(reinterpret_cast<const sockaddr_in*>(sa));
    default:
        return -1;
    }
}

// ---- CSock ----

CSock::CSock() : m_fd(-1), m_type(SOCK_TYPE_RAW), m_block(false) {}
CSock::CSock(int fd, unsigned int type) : m_fd(fd), m_type(type), m_block(false) {}
CSock::~CSock() {
    if (m_fd >= 0) ::close(m_fd);
}

int CSock::Close() {
    if (m_fd < 0) return -1;
    int rc = ::close(m_fd);
    m_fd = -1;
    return rc == 0 ? 0 : -1;
}

int CSock::applyBlock() {
    if (m_fd < 0) return 0;
    int flags = ::fcntl(m_fd, F_GETFL);
    if (flags < 0 || ::fcntl(m_fd, F_SETFL, m_block ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) != 0) {
        NET_OBJ_LOG(2, "%s : set socket block failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return 0;
}

int CSock::SetBlockOpt(bool block) {
    if (block == m_block) return 0;
    m_block = block;
    if (applyBlock() != 0) {
        NET_OBJ_LOG(2, "%s : SetBlockOpt failed! \n", __FUNCTION__);
        return -1;
    }
    return 0;
}

int CSock::Attach(int fd) {
    if (m_fd != -1) return -1;
    m_fd = fd;
    if (fd > 0 && applyBlock() != 0) return -1;
    return 0;
}

int CSock::Detach() {
    int fd = m_fd;
    m_fd = -1;
    return fd;
}

int CSock::GetLocalAddr(CSockAddr* out) {
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    if (out == nullptr || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) return -1;
    return storeSockAddr(&ss, out);
}

int CSock::GetRemoteAddr(CSockAddr* out) {
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    if (out == nullptr) return -1;
    if (::getpeername(m_fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0) {
        NET_OBJ_LOG(2, "%s : getpeername failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    int rc = storeSockAddr(&ss, out);
    if (rc != 0) NET_OBJ_LOG(2, "%s : Unkonw Sockaddr Type.\n", __FUNCTION__);
    return rc;
}

// ---- CSockStream ----

CSockStream::CSockStream() : CSock(-1, SOCK_TYPE_STREAM) {}

int CSockStream::Connect(const CSockAddr& remote, CSockAddr* local) {
    int family = sockAddrFamilyType(remote);
    if ((family != SOCKADDR_TYPE_IPV4 && family != SOCKADDR_TYPE_IPV6) ||
        (local != nullptr && sockAddrFamilyType(*local) != family)) {
        NET_OBJ_LOG(2, "%s : SockAddr type error\n", __FUNCTION__);
        return -1;
    }
    if (m_fd >= 0) Close();
    m_fd = ::socket(family == SOCKADDR_TYPE_IPV4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        NET_OBJ_LOG(2, "%s : create socket failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    if (applyBlock() != 0) return -1;
    sockaddr_storage ss{};
    if (local != nullptr) {
        local->GetAddr(reinterpret_cast<sockaddr*>(&ss));
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&ss), static_cast<socklen_t>(local->GetAddrLen())) != 0) {
            int port = ss.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port)
                                               : ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
            NET_OBJ_LOG(2, "%s : bind failed! This port is %d %s\n", __FUNCTION__, port, std::strerror(errno));
            return -1;
        }
    }
    remote.GetAddr(reinterpret_cast<sockaddr*>(&ss));
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&ss), static_cast<socklen_t>(remote.GetAddrLen())) == 0 ||
        errno == EINPROGRESS || errno == EAGAIN)
        return 0;
    NET_OBJ_LOG(2, "%s : connect faield! %s, errno=%d, VELKOR_EWOULDBLOCK=%d\n", __FUNCTION__, std::strerror(errno), errno,
                EWOULDBLOCK);
    Close();
    return -1;
}

int CSockStream::GetConnectStatus() {
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0) {
        NET_OBJ_LOG(2, "%s : getsockopt error, %s\n", __FUNCTION__, std::strerror(errno));
        return -2;
    }
    if (err != 0) {
        // The owner hears of it (-2) and reports the failed connect as its
        // own; a refused connect to a peer that is down is routine there.
        NET_OBJ_LOG(3, "%s : error: %d\n", __FUNCTION__, err);
        return -2;
    }
    return 0;
}

int CSockStream::Send(const char* data, unsigned int len, bool more) {
    if (data == nullptr) return -1;
    ssize_t n = ::send(m_fd, data, len, MSG_NOSIGNAL | (more ? MSG_MORE : 0));
    if (n >= 0) return static_cast<int>(n);
    if (wouldBlock(errno)) return 0;
    if (errno != EPIPE) NET_OBJ_LOG(2, "%s : send failed! %s\n", __FUNCTION__, std::strerror(errno));
    return -1;
}

int CSockStream::WriteV(const iovec* vec, int count) {
    if (vec == nullptr) return -1;
    return sendVector(m_fd, vec, count, this);
}

int CSockStream::Recv(char* buf, unsigned int size) {
    if (buf == nullptr) return -1;
    ssize_t n = ::recv(m_fd, buf, size, 0);
    if (n > 0) return static_cast<int>(n);
    if (n == 0) {
        if (size == 0) return 0;
        errno = ECONNRESET;  // a close and a reset look alike to callers
        return -1;
    }
    if (wouldBlock(errno)) return 0;
    if (errno != ECONNRESET) NET_OBJ_LOG(2, "%s : recv failed, %s\n", __FUNCTION__, std::strerror(errno));
    return -1;
}

int CSockStream::Send_n(const char* data, unsigned int len, int timeout_us) {
    return sendWithin(*this, data, len, timeout_us);
}

int CSockStream::Recv_n(char* buf, unsigned int size, int timeout_us) {
    if (buf == nullptr) return -1;
    if (timeout_us == 0) return 0;
    return recvWithin(*this, buf, size, timeout_us, false);
}

namespace {
int setIntOpt(int fd, int level, int name, int value) { return ::setsockopt(fd, level, name, &value, sizeof value); }
}  // namespace

int CSock::SetSockRecvBuf(unsigned int size) {
    int rc = setIntOpt(m_fd, SOL_SOCKET, SO_RCVBUF, static_cast<int>(size));
    if (rc != 0) NET_OBJ_LOG(2, "%s : setsockopt failed! %s\n", __FUNCTION__, std::strerror(errno));
    return rc;
}
int CSock::SetSockSendBuf(unsigned int size) {
    int rc = setIntOpt(m_fd, SOL_SOCKET, SO_SNDBUF, static_cast<int>(size));
    if (rc != 0) NET_OBJ_LOG(2, "%s : setsockopt failed! %s\n", __FUNCTION__, std::strerror(errno));
    return rc;
}
int CSock::GetSockRecvBuf() {
    int v = 0;
    socklen_t len = sizeof v;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &v, &len) != 0) {
        NET_OBJ_LOG(2, "%s : getsockopt failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return v;
}
int CSock::GetSockSendBuf() {
    int v = 0;
    socklen_t len = sizeof v;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &v, &len) != 0) {
        NET_OBJ_LOG(2, "%s : getsockopt failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return v;
}
int CSockStream::SetSockKeepAlive(bool on) {
    int rc = setIntOpt(m_fd, SOL_SOCKET, SO_KEEPALIVE, on ? 1 : 0);
    if (rc != 0) NET_OBJ_LOG(2, "%s : setsockopt failed! %s\n", __FUNCTION__, std::strerror(errno));
    return rc;
}
int CSockStream::SetSockNoDelay(bool on) {
    int rc = setIntOpt(m_fd, IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0);
    if (rc != 0) NET_OBJ_LOG(2, "%s : setsockopt failed! %s\n", __FUNCTION__, std::strerror(errno));
    return rc;
}

// ---- CSockAcceptor ----

CSockAcceptor::CSockAcceptor() : CSock(-1, SOCK_TYPE_ACCEPTOR) {}

int CSockAcceptor::Open(const CSockAddr& local) {
    int family = sockAddrFamilyType(local);
    if (m_fd >= 0) Close();
    if (family != SOCKADDR_TYPE_IPV4 && family != SOCKADDR_TYPE_IPV6) {
        NET_OBJ_LOG(2, "%s : invalid local addresst type!\n", __FUNCTION__);
        return -1;
    }
    m_fd = ::socket(family == SOCKADDR_TYPE_IPV4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        NET_OBJ_LOG(2, "%s : socket failed, %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    if (setIntOpt(m_fd, SOL_SOCKET, SO_REUSEADDR, 1) != 0) {
        NET_OBJ_LOG(2, "%s : set reuseaddr failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    sockaddr_storage ss{};
    local.GetAddr(reinterpret_cast<sockaddr*>(&ss));
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&ss), static_cast<socklen_t>(local.GetAddrLen())) != 0) {
        int port = ss.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port)
                                           : ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
        NET_OBJ_LOG(2, "%s : bind failed! This port is %d %s\n", __FUNCTION__, port, std::strerror(errno));
        return -1;
    }
    if (::listen(m_fd, 1024) != 0) {
        NET_OBJ_LOG(2, "%s : listen failed! %s\n", __FUNCTION__, std::strerror(errno));
        return -1;
    }
    return applyBlock();
}

int CSockAcceptor::Accept(CSockStream& stream, CSockAddr* peer) {
    if (peer != nullptr && peer->GetType() != SOCKADDR_TYPE_IPV4 && peer->GetType() != SOCKADDR_TYPE_IPV6 &&
        peer->GetType() != SOCKADDR_TYPE_STORAGE) {
        NET_OBJ_LOG(2, "%s : invalid local addresst type!\n", __FUNCTION__);
        return -1;
    }
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    int fd = ::accept4(m_fd, reinterpret_cast<sockaddr*>(&ss), &len, SOCK_CLOEXEC);
    if (fd < 0) return -1;
    if (peer != nullptr) {
        if (peer->GetType() == SOCKADDR_TYPE_IPV4 && ss.ss_family != AF_INET)
            NET_OBJ_LOG(3, "a ipv6 address can't be put into CSockAddrIPv4!\n");
        else
            storeSockAddr(&ss, peer);
    }
    if (stream.Attach(fd) != 0) {
        if (stream.GetHandle() != fd) ::close(fd);
        return -1;
    }
    return 0;
}

CSockStream* CSockAcceptor::Accept(CSockAddr* peer) {
    CSockStream* stream = new CSockStream;
    if (Accept(*stream, peer) != 0) {
        delete stream;
        return nullptr;
    }
    return stream;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
