#include "TPLayer_Select/TPTCPClient.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include "Platform/log_interface.h"
#include "Platform/osIndependent.h"
#include "TPThreadPool.h"

namespace NET_TOOL {

namespace {

constexpr int kLinkError = static_cast<int>(0x9001000d);
constexpr int kReceiveError = static_cast<int>(0x90010007);
constexpr int kSubCreateFailed = static_cast<int>(0x90002003);
constexpr int kSubConnectFailed = static_cast<int>(0x90002002);
constexpr unsigned int kReconnectWaitMs = 3000;

#define TP_LOG(level, code, ...)                          \
    do {                                                  \
        SetBasicInfo(__FILE__, __LINE__, level);          \
        SDKLogTraceOut(code, __VA_ARGS__);                \
    } while (0)

bool connectStarted(int rc)
{
    return rc == 0 || errno == EINPROGRESS || errno == EISCONN;
}

} // namespace

TPTCPClient::TPTCPClient(long engine, int receiveBufferSize, ITPListener* listener)
    : TPObject(engine), m_lastReceiveTick(GetTickCountEx()), m_receiveCapacity(receiveBufferSize)
{
    m_listener = listener;
}

TPTCPClient::~TPTCPClient()
{
    TPTCPClient::Close();
}

int TPTCPClient::SetIPPort(const char* ip, int port)
{
    storePeer(ip, port, false);
    return 0;
}

int TPTCPClient::CreateClientEnvironment()
{
    if (!m_receiveBuffer) m_receiveBuffer = new (std::nothrow) char[m_receiveCapacity > 0 ? m_receiveCapacity : 1];
    return m_receiveBuffer ? 1 : 0;
}

int TPTCPClient::IsConnected()
{
    if (m_socket == -1) return 0;
    pollfd entry{m_socket, POLLOUT, 0};
    if (poll(&entry, 1, 0) != 1 || !(entry.revents & POLLOUT) || (entry.revents & (POLLERR | POLLHUP))) return 0;
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return 0;
    // A refused connect can leave a writable socket with no error pending: only a
    // socket with a peer is connected.
    sockaddr_storage peer;
    socklen_t peerLength = sizeof peer;
    return getpeername(m_socket, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0 ? 1 : 0;
}

bool TPTCPClient::ConnectFailed()
{
    if (m_socket == -1 || m_bOnline) return false;
    pollfd entry{m_socket, POLLOUT, 0};
    // A connect under way is neither writable nor in error.
    if (poll(&entry, 1, 0) != 1) return false;
    if (entry.revents & (POLLERR | POLLHUP)) return true;
    return (entry.revents & POLLOUT) && !IsConnected();
}

int TPTCPClient::SetTcpNoDelay(unsigned int on)
{
    const int value = on ? 1 : 0;
    if (m_socket == -1 || setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0) {
        TP_LOG(LOG_LEVEL_ERROR, 0x90002019, "Set tcp no delay err");
        return -1;
    }
    return 0;
}

void TPTCPClient::leavePool()
{
    m_registered = 0;
    DelSocketFromThread(static_cast<unsigned int>(m_socket), this);
    m_socket = -1;
    m_pollEntry = nullptr;
}

void TPTCPClient::dropQueue()
{
    QXTools::CReadWriteMutexLock lock(m_queueLock);
    for (__TP_DATA_ROW* row : m_queue) delete row;
    m_queue.clear();
    m_frontSent = 0;
}

size_t TPTCPClient::queuedRows()
{
    QXTools::CReadWriteMutexLock lock(m_queueLock);
    return m_queue.size();
}

int TPTCPClient::Connect(const char* ip, int port, int timeoutMs)
{
    SetIPPort(ip, port);
    if (Create(TP_SOCK_TCP) != 0) {
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "Failed to create connection");
        return -1;
    }
    if (!CreateClientEnvironment()) {
        closeSocketHandle();
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "Failed to create environment");
        return -1;
    }
    m_bOnline = 0;
    // A non-blocking connect is under way when it answers EINPROGRESS: its
    // outcome is known once the socket is writable, or not in time.
    int failure = 0;
    if (connect(m_socket, reinterpret_cast<sockaddr*>(m_address), static_cast<socklen_t>(m_addressLength)) != 0 &&
        errno != EINPROGRESS)
        failure = errno;
    pollfd entry{m_socket, POLLOUT, 0};
    const bool answered = failure == 0 && poll(&entry, 1, timeoutMs < 0 ? 0 : timeoutMs) == 1;
    const bool connected = answered && (entry.revents & POLLOUT) && IsConnected();
    if (connected) {
        m_receiveFill = 0;
        m_bOnline = 1;
        m_lastReceiveTick = GetTickCountEx();
        if (AddSocketToThread(static_cast<unsigned int>(m_socket), this, 0, 0) == 0) return 0;
        m_bOnline = 0;
    }
    if (answered && failure == 0) {
        socklen_t length = sizeof failure;
        getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &failure, &length);
    }
    if (failure == ECONNREFUSED)
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "connect() to %s:%d refused", ip ? ip : "", port);
    else if (failure != 0)
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "connect() to %s:%d failed: %s", ip ? ip : "", port, strerror(failure));
    else if (!answered)
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "connect() to %s:%d: no answer within %d ms", ip ? ip : "", port, timeoutMs);
    else if (!connected)
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "connect() to %s:%d: no peer", ip ? ip : "", port);
    closeSocketHandle();
    delete[] m_receiveBuffer;
    m_receiveBuffer = nullptr;
    return -1;
}

int TPTCPClient::Connect(const char* localIp, int localPort, const char* ip, int port, int timeoutMs)
{
    if (localIp) m_localAddress = inet_addr(localIp);
    if (localPort > 0) m_localPort = htons(static_cast<uint16_t>(localPort));
    return Connect(ip, port, timeoutMs);
}

int TPTCPClient::SetSocket(unsigned int socket, const char* ip, int port, unsigned int inThread, int threadIndex)
{
    m_socket = static_cast<int>(socket);
    SetIPPort(ip, port);
    m_receiveFill = 0;
    const int on = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (CreateClientEnvironment()) {
        m_bOnline = 1;
        m_lastReceiveTick = GetTickCountEx();
        if (AddSocketToThread(socket, this, inThread, threadIndex) == 0) return 0;
        m_bOnline = 0;
    }
    closeSocketHandle();
    delete[] m_receiveBuffer;
    m_receiveBuffer = nullptr;
    return -1;
}

int TPTCPClient::Send(int id, QXTools::CReferableObj<CAutoBuffer> buffer)
{
    int result = 0;
    {
        QXTools::CReadWriteMutexLock state(m_stateLock, false);
        if (!m_bOnline) {
            result = -2;
        } else {
            QXTools::CReadWriteMutexLock queue(m_queueLock);
            if (id != -1 && static_cast<int>(m_queue.size()) > m_maxSendQueue) {
                result = -3;
            } else if (auto* row = new (std::nothrow) __TP_DATA_ROW{id, m_socket, buffer}) {
                // The keep-alive packet goes ahead of queued data, but never
                // into the middle of a buffer that is half written.
                if (id == -1)
                    m_queue.insert(m_queue.begin() + (m_frontSent > 0 && !m_queue.empty() ? 1 : 0), row);
                else
                    m_queue.push_back(row);
            } else {
                result = -1;
            }
        }
    }
    if (result == 0) NotifyFromPipe();
    TP_LOG(LOG_LEVEL_ERROR, 0, "TPTCPClient::Send bRet = %d m_bOnline=%d", result, m_bOnline.load());
    return result;
}

int TPTCPClient::SetKeepLifePacket(unsigned char* data, int length, unsigned int intervalSec,
                                   unsigned int timeoutSec)
{
    m_noDataTimeout = static_cast<int>(timeoutSec);
    m_keepAliveInterval = static_cast<int>(intervalSec);
    if (!data || length <= 0) return -1;
    m_keepAlive = CAutoBuffer::CreateBuffer(length, reinterpret_cast<const char*>(data));
    m_keepAliveLength = m_keepAlive ? length : 0;
    return m_keepAlive ? 0 : -1;
}

void TPTCPClient::GatherSocket(pollfd* array, unsigned int& count)
{
    if (m_socket == -1 || !m_bOnline || !m_receiveBuffer) return;
    array[count] = {m_socket, POLLIN | POLLOUT, 0};
    m_registered = 1;
    m_pollEntry = &array[count];
    ++count;
}

void TPTCPClient::ArmSocket()
{
    QXTools::CReadWriteMutexLock queue(m_queueLock, false);
    armPollEntry(!m_queue.empty());
}

void TPTCPClient::goOffline(int detail)
{
    {
        QXTools::CReadWriteMutexLock state(m_stateLock);
        m_bOnline = 0;
        m_reconnectState = 1;
        m_registered = 0;
    }
    TP_LOG(LOG_LEVEL_ERROR, kReceiveError, "Receive failed, errno is :%d m_bDisCallBack=%d", detail,
           m_bDisCallBack.load());
    if (m_listener && m_bDisCallBack.exchange(0)) {
        m_listener->onDisconnect(m_engine, m_socket);
        TP_LOG(LOG_LEVEL_ERROR, kReceiveError, "Receive failed, onDisconnect errno is :%d m_bDisCallBack=%d", detail,
               m_bDisCallBack.load());
    }
    // Leave the poll set: the dead descriptor would wake the thread on every pass.
    MarkDirtyInThread();
}

// Writes as much of the front row as the socket takes. 1 when the row is
// finished (ackId set), 0 when the socket's buffer filled first.
int TPTCPClient::sendFront(int& ackId)
{
    __TP_DATA_ROW* row = m_queue.front();
    const char* data = row->buffer ? row->buffer->GetBuf() : nullptr;
    const int size = row->buffer ? row->buffer->BufferSize() : 0;
    while (data && m_frontSent < size) {
        const ssize_t sent = send(m_socket, data + m_frontSent, static_cast<size_t>(size - m_frontSent), MSG_NOSIGNAL);
        if (sent > 0) {
            m_frontSent += static_cast<int>(sent);
            continue;
        }
        // A full socket buffer: continue with the rest when it is writable again.
        if (sent == 0 || errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        if (errno == EINTR) continue;
        break; // the rest is abandoned; the next receive finds the link broken
    }
    ackId = row->id;
    m_queue.pop_front();
    delete row;
    m_frontSent = 0;
    return 1;
}

int TPTCPClient::ProcessSocket(fd_set&, fd_set&, int)
{
    if (m_socket == -1 || !m_pollEntry || !m_pollEntry->revents || m_pollEntry->fd != m_socket || !m_bOnline)
        return 0;
    const short events = m_pollEntry->revents;
    int busy = 0;
    if (events & (POLLIN | POLLPRI | POLLHUP | POLLERR)) {
        const ssize_t received = recv(m_socket, m_receiveBuffer + m_receiveFill,
                                      static_cast<size_t>(m_receiveCapacity - m_receiveFill), 0);
        if (received == 0 || (received < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            goOffline(received == 0 ? 0 : errno);
            return 0;
        }
        if (received > 0) {
            const int held = m_receiveFill + static_cast<int>(received);
            m_receiveFill = m_listener ? m_listener->onData(m_engine, m_socket,
                                                            reinterpret_cast<unsigned char*>(m_receiveBuffer), held)
                                       : 0;
            if (m_receiveFill < 0 || m_receiveFill > held) m_receiveFill = 0;
            m_lastReceiveTick = GetTickCountEx();
            busy = 1;
        }
    }
    if ((events & POLLOUT) && m_registered && m_bOnline) {
        int ackId = -1;
        int finished = 0;
        bool more = false;
        {
            QXTools::CReadWriteMutexLock queue(m_queueLock);
            if (!m_queue.empty()) {
                finished = sendFront(ackId);
                more = !m_queue.empty();
            }
        }
        // What is left keeps POLLOUT armed (ArmSocket) for the next wait. A
        // row sent is work done: the pool thread's idle pause after it would
        // hold back the reply it asked for by that pause.
        if (finished || more) busy = 1;
        if (finished && ackId != -1 && m_listener) m_listener->onSendDataAck(m_engine, m_socket, ackId);
    }
    return busy;
}

bool TPTCPClient::startConnect()
{
    ReflushAddrInfo();
    const int rc =
        connect(m_socket, reinterpret_cast<sockaddr*>(m_address), static_cast<socklen_t>(m_addressLength));
    return connectStarted(rc);
}

int TPTCPClient::finishReconnect()
{
    m_reconnectState = 0;
    m_receiveFill = 0;
    m_lastReceiveTick = GetTickCountEx();
    m_bOnline = 1;
    const int rc = AddSocketToThread(static_cast<unsigned int>(m_socket), this, 0, 0);
    if (rc != 0) {
        m_bOnline = 0;
        return rc;
    }
    if (m_listener) m_listener->onReconnect(m_engine, m_socket);
    m_bDisCallBack = 1;
    // A pool thread serves the new connection from its registration on: a
    // loss it saw before the flag was raised again went untold, and is told
    // here, after the reconnection it follows.
    if (!m_bOnline && m_listener && m_bDisCallBack.exchange(0)) m_listener->onDisconnect(m_engine, m_socket);
    return 0;
}

int TPTCPClient::Heartbeat()
{
    const unsigned int now = GetTickCountEx();
    if (m_bOnline) {
        const unsigned int lastReceive = m_lastReceiveTick;
        if (m_detectDisconnect && lastReceive != 0 &&
            now - lastReceive > static_cast<unsigned int>(m_noDataTimeout) * 1000u) {
            {
                QXTools::CReadWriteMutexLock state(m_stateLock);
                m_bOnline = 0;
                m_reconnectState = 1;
            }
            TP_LOG(LOG_LEVEL_ERROR, 0, "Heartbeat disconnect socket:%d m_bDisCallBack=%d", m_socket,
                   m_bDisCallBack.load());
            if (m_listener && m_bDisCallBack.exchange(0)) {
                m_listener->onDisconnect(m_engine, m_socket);
                TP_LOG(LOG_LEVEL_ERROR, 0, "Heartbeat onDisconnect socket:%d", m_socket);
            }
            m_lastReceiveTick = now;
            return 0;
        }
        if (now - m_lastKeepAliveTick > static_cast<unsigned int>(m_keepAliveInterval) * 1000u ||
            now < m_lastKeepAliveTick) {
            if (m_keepAlive && m_keepAliveLength > 0) Send(-1, m_keepAlive);
            m_lastKeepAliveTick = now;
        }
        return 0;
    }
    if (!m_reconnect) return 0;
    switch (m_reconnectState.load()) {
    case 1:
        m_receiveFill = 0;
        leavePool();
        dropQueue();
        m_reconnectState = 2;
        [[fallthrough]];
    case 2:
        if (Create(TP_SOCK_TCP) != 0) return 0;
        m_reconnectState = 3;
        [[fallthrough]];
    case 3:
        if (!startConnect()) {
            TP_LOG(LOG_LEVEL_ERROR, 0, "connect failed, return %d, errno = %d", -1, errno);
            m_reconnectState = 1;
            return 0;
        }
        m_connectStartTick = GetTickCountEx();
        m_reconnectState = 4;
        [[fallthrough]];
    case 4:
        if (IsConnected()) return finishReconnect();
        if (GetTickCountEx() - m_connectStartTick >= kReconnectWaitMs || GetTickCountEx() < m_connectStartTick)
            m_reconnectState = 1;
        return 0;
    default:
        return 0;
    }
}

int TPTCPClient::ConnectSubConn()
{
    const unsigned int now = GetTickCountEx();
    if (m_bOnline) {
        m_connectStartTick = now;
        return 0;
    }
    if (m_connectStartTick != 0 && IsConnected()) return finishReconnect();
    // A connect under way is looked at again at the owner's next step: the
    // steps run under locks that callers take. One that failed stays failed
    // until the wait is over (ConnectFailed tells the owner at once).
    if (m_connectStartTick != 0 && now - m_connectStartTick < kReconnectWaitMs + 1)
        return ConnectFailed() ? kSubConnectFailed : -1;
    const bool first = m_connectStartTick == 0;
    leavePool();
    dropQueue();
    if (Create(TP_SOCK_TCP) != 0) {
        TP_LOG(LOG_LEVEL_ERROR, kSubCreateFailed, "Failed to create tcp socket");
        return kSubCreateFailed;
    }
    CreateClientEnvironment();
    int result = first ? 1 : 0;
    if (!startConnect()) {
        TP_LOG(LOG_LEVEL_ERROR, kSubConnectFailed, "Connect failed, IP:%s, Port:%s, return %d, errno = %d", m_host,
               m_service, -1, errno);
        result = kSubConnectFailed;
    }
    if (!first || result == kSubConnectFailed)
        TP_LOG(LOG_LEVEL_ERROR, kLinkError, "Connect failed, socket:%p, IP:%s, Port:%s", static_cast<void*>(this),
               m_host, m_service);
    m_connectStartTick = GetTickCountEx();
    return result;
}

int TPTCPClient::closeSocket()
{
    {
        QXTools::CReadWriteMutexLock state(m_stateLock);
        m_bOnline = 0;
        m_reconnectState = 1;
    }
    leavePool();
    dropQueue();
    return 0;
}

int TPTCPClient::Close()
{
    {
        QXTools::CReadWriteMutexLock state(m_stateLock);
        m_bOnline = 0;
        m_reconnect = 0;
    }
    if (m_socket != -1) leavePool();
    delete[] m_receiveBuffer;
    m_receiveBuffer = nullptr;
    dropQueue();
    return 0;
}

} // namespace NET_TOOL
