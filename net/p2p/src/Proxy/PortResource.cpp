#include "Tou/PortResource.h"

#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Proxy/PortResource"

namespace Velkor {
namespace Tou {

void CPortResource::add(unsigned short port, const PortKey& key, const Memory::TSharedPtr<NATTraver::Socket>& socket) {
    Infra::CGuard guard(m_mutex);
    m_keys[port] = key;
    m_sockets[port] = socket;
    m_fds[socket->getFd()] = port;
}

bool CPortResource::get(int fd, unsigned short& port, PortKey& key, Memory::TSharedPtr<NATTraver::Socket>& socket) {
    Infra::CGuard guard(m_mutex);
    auto byFd = m_fds.find(fd);
    if (byFd == m_fds.end()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "can not find fd [%d]\r\n", fd);
        return false;
    }
    port = byFd->second;
    auto bySocket = m_sockets.find(port);
    if (bySocket == m_sockets.end()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "can not find socket with port [%d]\r\n", port);
        return false;
    }
    auto byKey = m_keys.find(port);
    if (byKey == m_keys.end()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "can not find key with port [%d]\r\n", port);
        return false;
    }
    socket = bySocket->second;
    key = byKey->second;
    return true;
}

bool CPortResource::getFd(unsigned short port, int& fd) {
    Infra::CGuard guard(m_mutex);
    auto it = m_sockets.find(port);
    if (it == m_sockets.end())
        return false;
    if (it->second.get() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "socket with port [%d] is not exist.\r\n", port);
        return false;
    }
    fd = it->second->getFd();
    return true;
}

bool CPortResource::getKey(unsigned short port, PortKey& key) {
    Infra::CGuard guard(m_mutex);
    auto it = m_keys.find(port);
    if (it == m_keys.end()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "key with port [%d] is not exist.\r\n", port);
        return false;
    }
    key = it->second;
    return true;
}

bool CPortResource::updateKey(unsigned short port, const PortKey& key) {
    Infra::CGuard guard(m_mutex);
    auto it = m_keys.find(port);
    if (it == m_keys.end()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "key with port [%d] is not exist.\r\n", port);
        return false;
    }
    it->second = key;
    return true;
}

bool CPortResource::isKeyExist(unsigned short port) {
    Infra::CGuard guard(m_mutex);
    if (m_keys.count(port) != 0)
        return true;
    // A question, not a failure: the caller decides what a missing key means.
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "key with port [%d] is not exist.\r\n", port);
    return false;
}

void CPortResource::remove(unsigned short port) {
    Memory::TSharedPtr<NATTraver::Socket> closing;  // closed after the lock is left
    Infra::CGuard guard(m_mutex);
    m_keys.erase(port);
    auto it = m_sockets.find(port);
    if (it == m_sockets.end())
        return;
    closing = it->second;
    if (closing.get() != nullptr)
        m_fds.erase(closing->getFd());
    m_sockets.erase(it);
}

CEventNotifier::~CEventNotifier() {
    if (m_type != eventTypeNone && m_callback != nullptr && !m_callback->empty())
        (*m_callback)(static_cast<unsigned short>(m_port), m_type, m_message.c_str());
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
