#include "Tou/ProxySession.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/TouUtil.h"
#include "Tou/TouUtil.h"
#include "Tou/ProxyThreadPool.h"
#include "Tou/StateHelp.h"
#include "Tou/TouMessage.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxySession"

namespace Velkor {
namespace Tou {

namespace {
const int kAcceptedBuffer = 524288;
}  // namespace

CProxySession::CProxySession(unsigned int id, SessionHandler handler, const char* ip, unsigned short port, int mtu)
    : m_id(id),
      m_socket(new NATTraver::Socket(NATTraver::SOCKET_TYPE_TCP)),
      m_start(nowMs()),
      m_handler(handler),
      m_readBuffer(PROXY_SESSION_BUFFER_LENGTH),
      m_ip(ip != nullptr ? ip : ""),
      m_port(port),
      m_mtu(mtu > 0 ? static_cast<unsigned>(mtu) : PROXY_SESSION_MTU) {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "CProxySession MTU :%d\n", static_cast<int>(m_mtu));
}

CProxySession::~CProxySession() {
    sendConnectAck(touStateDisconnect);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "[%p][%u]CProxySession::~CProxySession state:[%s]()\n", static_cast<void*>(this), m_id,
              state2String(getState()).c_str());
}

bool CProxySession::setSessionFd(int fd) {
    m_socket = Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(fd, true));
    m_socket->setOption(NATTraver::OPT_RECV_BUFFER, kAcceptedBuffer);
    m_socket->setOption(NATTraver::OPT_SEND_BUFFER, kAcceptedBuffer);
    return true;
}

void CProxySession::requestSent() { m_start = nowMs(); }

void CProxySession::handOverConnection() { m_socket->setAutoClose(false); }

int CProxySession::getFd() const { return m_socket->getFd(); }

bool CProxySession::connect(const char* ip, unsigned short port, int recvBuf, int sendBuf) {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "session connect <%s:%d>\n", ip, port);
    NATTraver::Address target(ip, port);
    if (m_socket->createSocket(target) < 0)
        return false;
    m_socket->setOption(NATTraver::OPT_RECV_BUFFER, recvBuf);
    m_socket->setOption(NATTraver::OPT_SEND_BUFFER, sendBuf);
    if (m_socket->connect(target, 0) != 0 && errno != EINPROGRESS) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "session [%u] connect <%s:%u> failed[%d].\r\n", m_id, ip, port, errno);
        return false;
    }
    m_start = nowMs();
    setState(sessionConn);
    return true;
}

void CProxySession::heartbeat() {
    const SessionState state = getState();
    if (state == sessionConnSucess)
        return;
    if (state == 5) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "session [%u] connect success.\r\n", m_id);
        setState(sessionConnSucess);
        return;
    }
    if (state == sessionDisConnect || state == sessionConnTimeout || state == sessionConnFail)
        return;  // ended: the owner erases it
    if (nowMs() - m_start > PROXY_SESSION_TIMEOUT) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "connect time out, session[%u], current state[%d]\n", m_id, state);
        sendConnectAck(touStateDisconnect);
        setState(sessionConnTimeout);
        return;
    }
    if (state != sessionConn)
        return;
    pollfd entry{m_socket->getFd(), POLLOUT, 0};
    if (::poll(&entry, 1, 0) <= 0 || (entry.revents & (POLLOUT | POLLERR | POLLHUP)) == 0)
        return;
    // Writable also means a refused connect: only a clean one is reported as up.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(m_socket->getFd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "session [%u] connect <%s:%u> failed[%d].\r\n", m_id, m_ip.c_str(), m_port, error);
        sendConnectAck(touStateDisconnect);
        setState(sessionConnFail);
        return;
    }
    sendConnectAck(touStateConnect);
    setState(sessionConnSucess);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "session [%u] connect success.\r\n", m_id);
}

unsigned int CProxySession::wantedBytes(unsigned int room, unsigned int mtu) {
    const unsigned int unit = mtu + TOU_DATA_HEADER_LENGTH;
    const unsigned int n = room / unit;
    const long rest = static_cast<long>(room) - static_cast<long>(n) * unit - TOU_DATA_HEADER_LENGTH;
    return rest > 0 ? n * mtu + static_cast<unsigned>(rest) : n * mtu;
}

bool CProxySession::readTcp(bool& full) {
    if (getState() == sessionDisConnect) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "session disconnect!\n");
        return false;
    }
    bool sent = false;
    for (;;) {
        unsigned int room = m_handler.room();
        if (room > PROXY_SESSION_BUFFER_LENGTH)
            room = PROXY_SESSION_BUFFER_LENGTH;
        const unsigned int want = wantedBytes(room, m_mtu);
        if (want < m_mtu / 2) {
            if (!sent)
                full = true;
            return true;
        }
        const ssize_t got = ::recv(m_socket->getFd(), m_readBuffer.data(), want, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            // The local end closing is the ordinary end of a session; an error is not.
            PROXY_LOG(PROXY_LOG_SOURCE, got == 0 ? 3 : 2, "[%u] CProxySession::read recv < 0 !\n", m_id);
            setState(sessionDisConnect);
            return false;
        }
        if (got < 0)
            return true;
        std::vector<Memory::CPacket> messages;
        for (size_t at = 0; at < static_cast<size_t>(got); at += m_mtu) {
            const unsigned int n = static_cast<unsigned>(std::min<size_t>(m_mtu, static_cast<size_t>(got) - at));
            Memory::CPacket message(n + TOU_DATA_HEADER_LENGTH);
            writeDataHeader(message.getBuffer(), n, m_id);
            std::memcpy(message.getBuffer() + TOU_DATA_HEADER_LENGTH, m_readBuffer.data() + at, n);
            messages.push_back(message);
        }
        int done = 0;
        m_handler.sendv(messages.data(), static_cast<int>(messages.size()), done);
        if (done < static_cast<int>(messages.size()))
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "not send complete, need send %d, actual send %d\r\n",
                      static_cast<int>(messages.size()), done);
        sent = true;
        if (static_cast<unsigned>(got) < want)
            return true;
    }
}

bool CProxySession::onData(Memory::CPacket& message, bool& consumed) {
    switch (touType(message)) {
    case touTypeSyn:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "error message! syn message deal must on p2pchannel!\n");
        return false;
    case touTypeAck: {
        const char* code = reinterpret_cast<const char*>(message.getBuffer() + 12);
        if (std::memcmp(code, s_ackInfo[touStateInvalid], 4) == 0) {
            setState(sessionConnRepeatId);
        } else if (std::memcmp(code, s_ackInfo[touStateDisconnect], 4) == 0) {
            PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv dissconn tou message![%d]\n", getFd());
            setState(sessionDisConnect);
        } else if (std::memcmp(code, s_ackInfo[touStateConnect], 4) == 0) {
            setState(static_cast<SessionState>(5));
        }
        return true;
    }
    default:
        break;
    }
    if (!isBufferEmpty()) {
        sendBufferMessage();
        if (!isBufferEmpty()) {
            consumed = false;
            return true;
        }
    }
    unsigned int offset = 0;
    sendMessage(message, offset);
    if (offset != 0 && offset < message.size()) {
        // Only the part not yet written is kept: the caller's view of the
        // stream's buffer is gone once the message is popped.
        const unsigned int rest = static_cast<unsigned>(message.size()) - offset;
        Memory::CPacket copy(rest);
        std::memcpy(copy.getBuffer(), message.getBuffer() + offset, rest);
        m_pending = copy;
        m_offset = 0;
    }
    return true;
}

void CProxySession::sendConnectAck(TouState state) {
    Memory::CPacket ack = makeAck(m_id, state);
    m_handler.send(ack);
}

bool CProxySession::isBufferEmpty() { return !m_pending.valid() || m_pending.size() == 0; }

void CProxySession::sendBufferMessage() {
    if (isBufferEmpty())
        return;
    if (getState() == sessionDisConnect || getState() == sessionConnTimeout) {
        m_pending = Memory::CPacket();  // nobody left to write to
        m_offset = 0;
        return;
    }
    if (sendNode(m_pending, m_offset) == 0 && m_offset >= m_pending.size()) {
        m_pending = Memory::CPacket();
        m_offset = 0;
    }
}

void CProxySession::sendMessage(Memory::CPacket& packet, unsigned int& offset) {
    const SessionState state = getState();
    if (state == sessionDisConnect || state == sessionConnTimeout) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "socket has closed!\n");
        return;
    }
    if (offset == 0)
        offset = TOU_DATA_HEADER_LENGTH;
    sendNode(packet, offset);
}

int CProxySession::sendNode(Memory::CPacket& packet, unsigned int& offset) {
    if (offset >= packet.size())
        return 0;
    const ssize_t n = ::send(m_socket->getFd(), packet.getBuffer() + offset, packet.size() - offset,
                             MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n >= 0) {
        offset += static_cast<unsigned>(n);
        return 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
        return 0;
    if (getState() != sessionDisConnect)
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "send message fail![%d]\n", getFd());
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "CProxySession::sendNode sessionDisConnect !\n");
    setState(sessionDisConnect);
    return -1;
}

SessionState CProxySession::getState() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CProxySession::setState(SessionState state) {
    {
        Infra::CGuard guard(m_mutex);
        m_state = state;
    }
    // Whether its channel's reading job reads this session may have changed.
    CProxyThreadPool::instance(1)->wake();
}

void CProxySession::setsockopt(ProxyOption option, unsigned short value) {
    if (option == proxyOptionSessionSendBuffer)
        m_socket->setOption(NATTraver::OPT_SEND_BUFFER, value);
    else if (option == proxyOptionSessionRecvBuffer)
        m_socket->setOption(NATTraver::OPT_RECV_BUFFER, value);
    else
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Invalid option[%u].\r\n", static_cast<unsigned>(option));
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
