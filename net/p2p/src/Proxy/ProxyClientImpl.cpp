#include "Tou/ProxyClientImpl.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/MultiStunClient.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyClientImpl"

namespace Velkor {
namespace Tou {

namespace {
const unsigned kAskTimeoutMs = 3000;
// Mapped ports serve this computer only.
const char* const kListenAddress = "127.0.0.1";
}  // namespace

CProxyClientImpl::CProxyClientImpl(const char* server, unsigned short port, const char* key,
                                   const ProxyEventProc& callback, const char* clientName)
    : m_p2pClient(new CProxyP2PClient(p2pModeClient)),
      m_lastLongTime(Infra::CTime::getCurrentMilliSecond()),
      m_callback(callback),
      m_config(new CProxyClientConfig()) {
    const std::string host = server != nullptr ? server : "";
    if (host.find(':') != std::string::npos) {
        NATTraver::Address::enableIpv6(true);
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Enable Ipv6\n");
        NATTraver::Address::calcIpv6Prefix(host.c_str());
    }
    m_server.host = host;
    m_server.port = port;
    m_server.password = key != nullptr ? key : "";
    m_server.user = clientName != nullptr && clientName[0] != '\0' ? clientName : "P2PClient";
    m_p2pClient->setConfig(m_server);
    CMultiStunClient::instance()->setConfig(m_server);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_driver = Memory::TSharedPtr<CProxyEventDriver>(
        new CProxyEventDriver(Infra::TFunction0<void>(&CProxyClientImpl::heartbeat, this), 64));
    m_reactor = m_driver->getRactor();
    if (m_reactor.get() == nullptr)
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "get socket reactor fail!");
}

CProxyClientImpl::~CProxyClientImpl() {
    m_driver->stop();
    TunnelTable tunnels;
    LinkTable links;
    {
        Infra::CGuard guard(m_tunnelLock);
        tunnels.swap(m_tunnels);
    }
    {
        Infra::CGuard guard(m_linkLock);
        links.swap(m_links);
    }
}

void CProxyClientImpl::report(unsigned short port, EventType type, const char* message) {
    if (!m_callback.empty())
        m_callback(port, type, message);
}

bool CProxyClientImpl::addPort(const char* devId, const char* targetIp, unsigned short targetPort,
                               unsigned short& localPort, unsigned int mediaType) {
    if (devId == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "invalid uuid\n");
        return false;
    }
    CEventNotifier notifier(&m_callback);
    Memory::TSharedPtr<NATTraver::Socket> socket(new NATTraver::Socket(NATTraver::SOCKET_TYPE_TCP));
    NATTraver::Address address(kListenAddress, localPort);
    if (socket->bind(address) != 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "[%s] bind socket fail\n", devId);
        notifier.set(localPort, eventTypeAddPortFail, "bind socket fail");
        return false;
    }
    localPort = address.getPort();
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "[%s] bind local port[%d] success\n", devId, localPort);
    if (m_ports.isKeyExist(localPort)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "local Port[%d] has mapped, remove it.\n", localPort);
        release(localPort);
    }
    if (socket->listen() != 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "listen socket fail\n");
        notifier.set(localPort, eventTypeAddPortFail, "listen socket fail");
        return false;
    }
    Memory::TSharedPtr<CLinkThroughClient> link(
        new CLinkThroughClient(m_p2pClient, m_server, m_config, devId, localPort, mediaType, false));
    {
        Infra::CGuard guard(m_linkLock);
        m_links[localPort] = link;
    }
    m_ports.add(localPort, PortKey(devId, std::make_pair(std::string(targetIp != nullptr ? targetIp : ""), targetPort)),
                socket);
    m_reactor->registFd(socket->getFd(), FdHandler(&CProxyClientImpl::onTcpAccept, this));
    notifier.set(localPort, eventTypeAddPortSuccess, "add port success");
    return true;
}

bool CProxyClientImpl::onTcpAccept(int fd) {
    unsigned short port = 0;
    PortKey key;
    Memory::TSharedPtr<NATTraver::Socket> socket;
    if (!m_ports.get(fd, port, key, socket)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "can't find info with fd[%d]\n", fd);
        return false;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "ProxyClient accept fd[%d]\n", fd);
    NATTraver::Address from;
    const int accepted = socket->accept(from, 0);
    if (accepted < 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "accept fail, ret[%d]\n", accepted);
        // The port stops taking connections: say so rather than go quiet.
        report(port, eventTypeAddPortFail, "accept fail");
        return false;
    }
    Memory::TSharedPtr<CProxyChannelClient> channel;
    if (query(port, channel) == 1)
        return channel->createTcpSession(accepted, key.second.first, key.second.second);
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "can't find channel or channel on connecting, please wait!\n");
    ::close(accepted);
    return true;
}

int CProxyClientImpl::query(unsigned short localPort, Memory::TSharedPtr<CProxyChannelClient>& channel) {
    {
        Infra::CGuard guard(m_tunnelLock);
        auto it = m_tunnels.find(localPort);
        if (it != m_tunnels.end()) {
            channel = it->second;
            return channel->getState() == proxyChannelConnSucess ? 1 : 0;
        }
    }
    Infra::CGuard guard(m_linkLock);
    return m_links.count(localPort) != 0 ? 0 : 2;
}

int CProxyClientImpl::query(unsigned short localPort, MapPortStat& stat) {
    std::memset(&stat, 0, sizeof stat);
    Memory::TSharedPtr<CProxyChannelClient> channel;
    const int state = query(localPort, channel);
    if (channel.get() != nullptr)
        channel->query(stat);
    return state;
}

int CProxyClientImpl::query(unsigned short localPort, MapPortRate& rate) {
    std::memset(&rate, 0, sizeof rate);
    Memory::TSharedPtr<CProxyChannelClient> channel;
    const int state = query(localPort, channel);
    if (channel.get() != nullptr)
        channel->query(rate);
    return state;
}

void CProxyClientImpl::query(Memory::TSharedPtr<P2PStat>& stat) {
    size_t links, tunnels;
    {
        Infra::CGuard guard(m_linkLock);
        links = m_links.size();
    }
    {
        Infra::CGuard guard(m_tunnelLock);
        tunnels = m_tunnels.size();
    }
    stat = Memory::TSharedPtr<P2PStat>(new P2PStat(static_cast<uint32_t>(links + tunnels)));
    uint32_t at = 0;
    {
        Infra::CGuard guard(m_linkLock);
        for (auto it = m_links.begin(); it != m_links.end() && at < stat->count; ++it, ++at) {
            stat->entries[at].state = 0;
            stat->entries[at].localPort = it->first;
        }
    }
    Infra::CGuard guard(m_tunnelLock);
    for (auto it = m_tunnels.begin(); it != m_tunnels.end() && at < stat->count; ++it, ++at) {
        P2PStat::Entry& entry = stat->entries[at];
        entry.localPort = it->first;
        entry.state = it->second->getState() == proxyChannelConnSucess ? 1 : 0;
        if (entry.state == 1) {
            it->second->query(entry.stat);
            it->second->query(entry.rate);
        }
    }
}

bool CProxyClientImpl::deletePort(unsigned short localPort) {
    Memory::TSharedPtr<CProxyChannelClient> channel;
    if (query(localPort, channel) == 2) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "can't find channel/link:[%d]\n", localPort);
        return false;
    }
    release(localPort);
    return true;
}

void CProxyClientImpl::release(unsigned short localPort) {
    Memory::TSharedPtr<CProxyChannelClient> tunnel;
    Memory::TSharedPtr<CLinkThroughClient> link;
    {
        Infra::CGuard guard(m_tunnelLock);
        auto it = m_tunnels.find(localPort);
        if (it != m_tunnels.end()) {
            tunnel = it->second;
            m_tunnels.erase(it);
        }
    }
    {
        Infra::CGuard guard(m_linkLock);
        auto it = m_links.find(localPort);
        if (it != m_links.end()) {
            link = it->second;
            m_links.erase(it);
        }
    }
    int fd;
    if (m_ports.getFd(localPort, fd))
        m_reactor->unregistFd(fd);
    m_ports.remove(localPort);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "release port[%d] success\n", localPort);
}

void CProxyClientImpl::heartbeat() {
    longTimeTaskDeal(Infra::CTime::getCurrentMilliSecond());
    queryLinkState();
    Infra::CGuard guard(m_tunnelLock);
    for (auto& entry : m_tunnels)
        entry.second->heartbeat();
}

void CProxyClientImpl::unregister(const std::vector<int>& fds) {
    for (int fd : fds)
        m_reactor->unregistFd(fd);
}

void CProxyClientImpl::longTimeTaskDeal(unsigned long long now) {
    if (now < m_lastLongTime + PROXY_LONG_TIME_SPACE)
        return;
    m_lastLongTime = now;
    std::vector<int> fds;
    std::vector<Memory::TSharedPtr<CProxyChannelClient>> dropped;  // freed outside the lock
    {
        Infra::CGuard guard(m_tunnelLock);
        for (auto it = m_tunnels.begin(); it != m_tunnels.end();) {
            if (it->second->longTimeTaskDeal(now)) {
                ++it;
                continue;
            }
            const unsigned short port = it->first;
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "release proxy channel client, localport[%d]\n", port);
            report(port, eventTypeChannelRelease, "proxy channel release");
            dropped.push_back(it->second);
            it = m_tunnels.erase(it);
            int fd;
            if (m_ports.getFd(port, fd))
                fds.push_back(fd);
            m_ports.remove(port);
        }
    }
    unregister(fds);
}

bool CProxyClientImpl::openTunnel(unsigned short port, P2PLinkThroughInfo& info, LinkThroughType type) {
    if (m_tunnels.count(port) != 0)
        return false;
    m_tunnels[port] = Memory::TSharedPtr<CProxyChannelClient>(
        new CProxyChannelClient(info, type, m_server, m_config, m_traversalHandler));
    return true;
}

void CProxyClientImpl::queryLinkState() {
    std::vector<int> fds;
    std::vector<Memory::TSharedPtr<CLinkThroughClient>> dropped;  // freed outside the lock
    {
        Infra::CGuard linkGuard(m_linkLock);
        for (auto it = m_links.begin(); it != m_links.end();) {
            const unsigned short port = it->first;
            LinkThroughState state = it->second->getLinkState();
            bool keep = false;
            if (state.p2pState == LinkThroughNotifySuccess || state.localState == LinkThroughNotifySuccess) {
                const bool p2p = state.p2pState == LinkThroughNotifySuccess;
                Infra::CGuard tunnelGuard(m_tunnelLock);
                if (openTunnel(port, p2p ? state.p2pInfo : state.localInfo,
                               p2p ? LinkThroughTypeP2P : LinkThroughTypeLocal)) {
                    m_tunnels[port]->notifyFirstP2PFinish();
                } else if (m_tunnels[port]->replaceLink(it->second)) {
                    m_tunnels[port]->notifyFirstP2PFinish();
                } else {
                    keep = true;
                }
                if (!keep)
                    PROXY_LOG(PROXY_LOG_SOURCE, 3, p2p ? "Use P2P Link! localPort:%d\n" : "Use Local Link! localPort:%d\n",
                              port);
            } else if (state.relayState == LinkThroughNotifySuccess) {
                const bool p2pFailed = state.p2pState == LinkThroughNotifyFail;
                Infra::CGuard tunnelGuard(m_tunnelLock);
                if ((state.peerSupportLinkSwitch || p2pFailed) &&
                    openTunnel(port, state.relayInfo, LinkThroughTypeRelay))
                    PROXY_LOG(PROXY_LOG_SOURCE, 3, "Use Relay Link! localPort:%d\n", port);
                if (p2pFailed) {
                    auto tunnel = m_tunnels.find(port);
                    if (tunnel != m_tunnels.end())
                        tunnel->second->notifyFirstP2PFinish();
                } else {
                    keep = true;
                }
            } else if (state.p2pState == LinkThroughNotifyFail &&
                       (state.relayState == LinkThroughNotifyFail || state.relayState == LinkThroughNotifyNone) &&
                       (state.localState == LinkThroughNotifyFail || state.localState == LinkThroughNotifyNone)) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "All Link failed! localPort:%d\n", port);
                // The caller learns of it at once rather than only by polling.
                report(port, eventTypeAddPortFail, "All Link failed");
                int fd;
                if (m_ports.getFd(port, fd))
                    fds.push_back(fd);
                m_ports.remove(port);
            } else {
                keep = true;
            }
            if (keep) {
                ++it;
            } else {
                dropped.push_back(it->second);
                it = m_links.erase(it);
            }
        }
    }
    unregister(fds);
}

bool CProxyClientImpl::setRemoteInfo(const char* targetIp, unsigned short targetPort, unsigned short localPort) {
    PortKey key;
    if (!m_ports.getKey(localPort, key)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "get device info with port[%d] failed.\n", localPort);
        return false;
    }
    key.second = std::make_pair(std::string(targetIp != nullptr ? targetIp : ""), targetPort);
    return m_ports.updateKey(localPort, key);
}

bool CProxyClientImpl::setRemoteOption(ProxyOption option, int value, unsigned short localPort) {
    Infra::CGuard guard(m_tunnelLock);
    if (localPort == 0) {
        for (auto& entry : m_tunnels)
            entry.second->setRemoteOption(option, value);
        return true;
    }
    auto it = m_tunnels.find(localPort);
    if (it == m_tunnels.end()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "can't find channel:[%d]\n", localPort);
        return true;
    }
    return it->second->setRemoteOption(option, value);
}

ProxyState CProxyClientImpl::getState() {
    return m_p2pClient->isServerOnline(kAskTimeoutMs) ? proxyStateOnline : proxyStateOffline;
}

ProxyState CProxyClientImpl::getState(const char* devId) {
    if (devId == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "invalid uuid\n");
        return proxyStateOffline;
    }
    return m_p2pClient->isDeviceOnline(devId, kAskTimeoutMs) ? proxyStateOnline : proxyStateOffline;
}

bool CProxyClientImpl::getDeviceInfo(const char* devId, int size, char* buffer) {
    return m_p2pClient->getDeviceInfo(devId, size, buffer, kAskTimeoutMs);
}

void CProxyClientImpl::regP2PTraversalInfoHandler(const TraversalInfoProc& handler) {
    Infra::CGuard guard(m_tunnelLock);
    if (handler == m_traversalHandler)
        return;
    m_traversalHandler = handler;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Register P2P Traversal Info Handler, this:[%p]\n", static_cast<void*>(this));
}

unsigned CProxyClientImpl::getChannelCount() {
    size_t n;
    {
        Infra::CGuard guard(m_linkLock);
        n = m_links.size();
    }
    Infra::CGuard guard(m_tunnelLock);
    return static_cast<unsigned>(n + m_tunnels.size());
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
