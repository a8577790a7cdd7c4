#include "TPLayer_Select/TPTCPServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Platform/AddressFunctions.h"
#include "Platform/log_interface.h"

namespace NET_TOOL {

namespace {

void logError(int line, int code, const char* text, const char* detail = nullptr)
{
    SetBasicInfo(__FILE__, line, LOG_LEVEL_ERROR);
    if (detail)
        SDKLogTraceOut(code, text, detail);
    else
        SDKLogTraceOut(code, "%s", text);
}

} // namespace

TPTCPServer::TPTCPServer(long engine, ITPListener* listener) : TPObject(engine)
{
    m_listener = listener;
}

TPTCPServer::~TPTCPServer()
{
    TPTCPServer::Close();
}

int TPTCPServer::Listen(const char* ip, int port)
{
    m_localAddress = ip ? inet_addr(ip) : 0;
    m_localPort = htons(static_cast<uint16_t>(port));
    if (Create(TP_SOCK_TCP) != 0) return -1;
    if (listen(m_socket, 5) != 0) {
        closeSocketHandle();
        return -1;
    }
    if (CreateEventEx(m_stopEvent, 1, 0) != 0) {
        closeSocketHandle();
        return -1;
    }
    if (CreateThreadEx(m_acceptThread, 0, acceptThread, this, 0, nullptr) != 0) {
        CloseEventEx(m_stopEvent);
        closeSocketHandle();
        return -1;
    }
    return 1;
}

int TPTCPServer::listeningPort() const
{
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (m_socket == -1 || getsockname(m_socket, reinterpret_cast<sockaddr*>(&local), &length) != 0) return -1;
    return ntohs(local.sin_port);
}

int TPTCPServer::acceptOne(int threadIndex)
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int accepted = accept4(m_socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (accepted == -1) {
        logError(__LINE__, 0x90002001, "ListenSocket: accept error, error is %s", strerror(errno));
        return 0;
    }
    const int on = 1;
    setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fcntl(accepted, F_SETFL, fcntl(m_socket, F_GETFL, 0) | O_NONBLOCK);
    if (m_receiveBufferSize > 0)
        setsockopt(accepted, SOL_SOCKET, SO_RCVBUF, &m_receiveBufferSize, sizeof m_receiveBufferSize);
    if (m_sendBufferSize > 0)
        setsockopt(accepted, SOL_SOCKET, SO_SNDBUF, &m_sendBufferSize, sizeof m_sendBufferSize);
    if (!m_listener) {
        logError(__LINE__, 0x90000001, "this->m_listener is NULL");
        close(accepted);
        return 1;
    }
    char ip[16] = {};
    const unsigned size = sizeof ip;
    NET_inet_ntoa(peer.sin_addr, ip, size);
    if (m_listener->onAccept(m_engine, accepted, ip, ntohs(peer.sin_port), threadIndex) == 1) close(accepted);
    return 1;
}

unsigned int TPTCPServer::acceptThread(void* raw)
{
    auto* self = static_cast<TPTCPServer*>(raw);
    SetCurrentThreadNameEx("devsdk-accept");
    if (self->m_socket == -1) {
        logError(__LINE__, 0x90000001, "ListenThreadFunc: Parameter invalid, m_socket is INVALID_SOCKET!");
        return 0;
    }
    do {
        pollfd entry{self->m_socket, POLLIN, 0};
        const int ready = poll(&entry, 1, 300);
        if (ready < 0) {
            logError(__LINE__, 0x90002001, "ListenSocket: poll error, error is %s", strerror(errno));
            return 0;
        }
        if (ready == 0 || !(entry.revents & POLLIN)) continue;
        self->acceptOne(0);
    } while (WaitForSingleObjectEx(self->m_stopEvent, 0) != 0);
    return 0;
}

void TPTCPServer::GatherSocket(pollfd* array, unsigned int& count)
{
    if (m_socket == -1) return;
    array[count] = {m_socket, POLLIN | POLLOUT, 0};
    m_pollEntry = &array[count];
    ++count;
}

int TPTCPServer::ProcessSocket(fd_set&, fd_set&, int threadIndex)
{
    if (m_socket == -1 || !m_pollEntry || m_pollEntry->fd != m_socket || !(m_pollEntry->revents & POLLIN)) return 0;
    return acceptOne(threadIndex);
}

int TPTCPServer::Close()
{
    // A server that never listened has no accept thread to stop.
    if (m_acceptThread.started) {
        SetEventEx(m_stopEvent);
        WaitForSingleObjectEx(m_acceptThread, 0xFFFFFFFFu);
    }
    CloseThreadEx(m_acceptThread);
    CloseEventEx(m_stopEvent);
    closeSocketHandle();
    return 0;
}

} // namespace NET_TOOL
