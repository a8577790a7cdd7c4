#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

#include "NATTraver/ICEAgent.h"
#include "NATTraver/ProxyLog.h"
#include "Infra/Time.h"

#define PROXY_LOG_SOURCE "Src/ICEAgent/ICESession"

namespace Velkor {
namespace NATTraver {

namespace {
const int kAckCopies = 5;
const unsigned kStaggerMs = 40;
}  // namespace

CICESession::CICESession(const char* remoteIp, unsigned remotePort, unsigned index, Memory::TSharedPtr<Socket>& socket,
                         Memory::TSharedPtr<CSCLink>& link, unsigned long long timeoutMs, unsigned char*,
                         unsigned char*, bool invert)
    : m_remote(remoteIp, static_cast<unsigned short>(remotePort)),
      m_socket(socket),
      m_link(link),
      m_start(Infra::CTime::getCurrentMilliSecond()),
      m_timeout(timeoutMs),
      m_invert(invert) {
    // The first SYN leaves index x 40 ms after creation.
    m_lastSend = m_start + index * kStaggerMs - timeoutMs / 10;
}

void CICESession::failed() {
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "<ICE> send message fail, dos or socket close?\n");
    m_state = iceFailed;
}

void CICESession::sendSyn(unsigned long long now) {
    m_lastSend = now;
    if (m_link->sendContrRequest(m_remote, nullptr, m_invert) < 0)
        failed();
    else
        m_state = iceSynSent;
}

bool CICESession::heartbeat(unsigned long long now) {
    if (m_state > iceAckReceived) {
        m_state = iceFinished;
        return false;
    }
    switch (m_state) {
    case iceIdle:
    case iceChecking:
        if (m_lastSend + m_timeout / 10 < now)
            sendSyn(now);
        break;
    case iceSynSent:
        if (m_lastSend + m_timeout / 3 < now)
            sendSyn(now);
        break;
    case iceSynReceived:
        if (m_lastSend + static_cast<unsigned long long>(m_synAckInterval) < now) {
            m_synAckInterval *= 2;
            m_lastSend = now;
            m_link->setTransactionId(m_transactionId, sizeof m_transactionId);
            if (m_link->sendContrAddrResponse(m_remote, m_invert) < 0)
                failed();
        }
        break;
    case iceSynAckReceived: {
        m_link->setTransactionId(m_transactionId, sizeof m_transactionId);
        bool sent = true;
        for (int i = 0; i < kAckCopies; ++i)
            sent = m_link->sendContrResponse(m_remote, m_invert) >= 0 && sent;
        if (!sent)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "<ICE> send message fail, dos or socket close?\n");
        m_state = iceConnected;
        break;
    }
    case iceAckReceived:
        m_state = iceConnected;
        break;
    default:
        break;
    }
    if (m_start + m_timeout < now && m_state != iceFinished)
        m_state = iceTimeout;
    return true;
}

void CICESession::onMessage(CStunMSG& message, Address& from) {
    const turn_message& m = message.getMessage();
    if (m.msg == nullptr)
        return;
    if (ntohs(m.msg->type) == STUN_BINDING_SUCCESS) {
        message.getMessageId(m_transactionId);
        if (m.source_addr == nullptr) {
            if (m.ice_controlled != nullptr)
                m_state = iceAckReceived;
            return;
        }
        m_remote = from;
        CSCLink::getLocalAddr(m, m_local);
        m_state = m_state == iceSynAckReceived ? iceConnected : iceSynAckReceived;
        return;
    }
    if (message.getMessageType() != STUN_BINDING) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "<ICE> recv unkown message! drop it\n");
        return;
    }
    if (m.source_addr == nullptr || m.ice_controlling == nullptr)
        return;
    message.getMessageId(m_transactionId);
    if (m_state > iceSynSent)
        return;
    m_synAckInterval = 100;
    m_state = iceSynReceived;
    CSCLink::getLocalAddr(m, m_local);
    m_remote = from;
}

void CICESession::notifyFinish(unsigned) {
    if (m_state == iceIdle || m_state == iceChecking || m_state == iceSynSent)
        m_state = iceFinished;
}

void CICESession::getConnInfo(ConnectionInfo& info) {
    info.sockfd = getFd();
    std::snprintf(info.localIp, sizeof info.localIp, "%.127s", m_local.getIP());
    info.localPort = m_local.getPort();
    std::snprintf(info.remoteIp, sizeof info.remoteIp, "%.127s", m_remote.getIP());
    info.remotePort = m_remote.getPort();
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "ConnInfo:fd[%d], lca[%s:%d], rca[%s:%d]\n", info.sockfd, info.localIp, info.localPort,
              info.remoteIp, info.remotePort);
}

int CICESession::getRemoteIp(char* buffer, int length) {
    if (buffer == nullptr || length < 0)
        return -1;
    std::snprintf(buffer, static_cast<size_t>(length), "%s", m_remote.getIP());
    return 0;
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
