#include "Tou/ProxyServerImpl.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyServerImpl"

namespace Velkor {
namespace Tou {

CProxyServerImpl::CProxyServerImpl(const char* server, unsigned short port, const char* id, const char* key,
                                   const char*, unsigned int, const char* info)
    : Infra::CThread("Proxy Server Thread", 64),
      m_config(new CProxyServerConfig()),
      m_lastLongTime(Infra::CTime::getCurrentMilliSecond()) {
    const std::string host = server != nullptr ? server : "";
    if (host.find(':') != std::string::npos) {
        NATTraver::Address::enableIpv6(true);
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Enable Ipv6\n");
        NATTraver::Address::calcIpv6Prefix(host.c_str());
    }
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    m_linkServer = new CLinkThroughServer(host.c_str(), port, key, id,
                                          LinkThroughNotifyProc(&CProxyServerImpl::onLinkThroughNotify, this),
                                          m_config, info);
    createThread();
}

CProxyServerImpl::~CProxyServerImpl() {
    delete m_linkServer;
    if (!isThreadOver())
        destroyThread();
    std::list<Memory::TSharedPtr<CProxyChannelServer>> channels;
    Infra::CGuard guard(m_mutex);
    channels.swap(m_channels);
}

void CProxyServerImpl::onLinkThroughNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info,
                                           LinkThroughType type) {
    if (state != LinkThroughNotifySuccess) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Invalid notify State!\n");
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Link Through Success!\n");
    Memory::TSharedPtr<CProxyChannelServer> channel(
        new CProxyChannelServer(info.devId.c_str(), info.socket, info.connInfo, info.mediaType, m_config, type,
                                SwitchHandler(&CProxyServerImpl::onPtcpChannelSwitch, this)));
    {
        Infra::CGuard guard(m_mutex);
        m_channels.push_back(channel);
    }
    channel->listen();
}

void CProxyServerImpl::threadProc() {
    while (looping()) {
        heartbeat();
        Infra::CThread::sleep(static_cast<int>(PROXY_EVENT_SPACE));
    }
}

void CProxyServerImpl::heartbeat() {
    const unsigned long long now = Infra::CTime::getCurrentMilliSecond();
    if (now >= m_lastLongTime + PROXY_LONG_TIME_SPACE) {
        m_lastLongTime = now;
        std::list<Memory::TSharedPtr<CProxyChannelServer>> released;  // freed after the lock is left
        Infra::CGuard guard(m_mutex);
        for (auto it = m_channels.begin(); it != m_channels.end();) {
            if ((*it)->longTimeTaskDeal(now)) {
                ++it;
                continue;
            }
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "release proxy channel server\n");
            released.push_back(*it);
            it = m_channels.erase(it);
        }
    }
    std::list<Memory::TSharedPtr<CProxyChannelServer>> pass;
    {
        Infra::CGuard guard(m_mutex);
        pass = m_channels;
    }
    // Outside the list mutex: a channel's receive path takes it for a switch.
    for (auto& channel : pass)
        channel->heartbeat();
}

bool CProxyServerImpl::onPtcpChannelSwitch(unsigned int id1, unsigned int id2) {
    if (id1 == id2) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "onPtcpChannelSwitch:: id1 is equal to id2[%u]\r\n", id1);
        return false;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "switch channel between [%u] and [%u]\r\n", id1, id2);
    Memory::TSharedPtr<CProxyChannelServer> first, second;
    Infra::CGuard guard(m_mutex);
    for (auto& channel : m_channels) {
        const unsigned int id = channel->getChannelId();
        if (id == id1 || id == id2) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "channel %u found.\r\n", id);
            (id == id1 ? first : second) = channel;
        }
        if (first.get() != nullptr && second.get() != nullptr)
            break;
    }
    if (first.get() == nullptr || second.get() == nullptr)
        return false;
    first->setSwitchChannelId(id2);
    second->setSwitchChannelId(id1);
    return true;
}

void CProxyServerImpl::query(Memory::TSharedPtr<P2PStat>& stat) {
    Infra::CGuard guard(m_mutex);
    stat = Memory::TSharedPtr<P2PStat>(new P2PStat(static_cast<uint32_t>(m_channels.size())));
    uint32_t at = 0;
    for (auto& channel : m_channels) {
        P2PStat::Entry& entry = stat->entries[at++];
        entry.state = 1;
        channel->query(entry.stat);
        channel->query(entry.rate);
    }
}

void CProxyServerImpl::getPTCPInfo(std::vector<PTCPInfo>& infos) {
    bool audio = false, video = false;
    Infra::CGuard guard(m_mutex);
    for (auto& channel : m_channels) {
        const unsigned type = channel->getType();
        bool& seen = type == 1 ? audio : video;
        if ((type != 1 && type != 2) || seen)
            continue;
        PTCPInfo info;
        channel->getPTCPInfo(info);
        infos.push_back(info);
        seen = true;
    }
}

void CProxyServerImpl::setProxyLogLevel(P2PLogLevel level) { NATTraver::setProxyLogLevel(level); }

size_t CProxyServerImpl::channelCount() {
    Infra::CGuard guard(m_mutex);
    return m_channels.size();
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
