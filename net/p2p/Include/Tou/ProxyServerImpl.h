#pragma once
// The device end of the port-mapping tunnel: registers the device through
// the link-through server, puts a server channel on every link a client
// establishes, drives the channels from its own thread, pairs two of them
// for a link switch, and answers statistics and option queries.
#include <list>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/LinkThroughServer.h"
#include "Tou/ProxyChannelServer.h"
#include "Tou/ProxyServerConfig.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

class CProxyServerImpl : public Infra::CThread {
public:
    // The fifth and sixth arguments are not used.
    CProxyServerImpl(const char* server, unsigned short port, const char* id, const char* key, const char*,
                     unsigned int, const char* info);
    ~CProxyServerImpl() override;

    void onLinkThroughNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info, LinkThroughType type);
    bool onPtcpChannelSwitch(unsigned int id1, unsigned int id2);
    void query(Memory::TSharedPtr<P2PStat>& stat);
    ProxyState getState() { return m_linkServer->getState(); }
    bool setProxyOption(ProxyOption option, int value) { return m_config->setConfig(option, value); }
    int getProxyOption(ProxyOption option) { return m_config->getConfig(option); }
    // Where a client may have the device end connect (see CProxyServerConfig).
    void setAllowedTargets(const std::vector<CProxyServerConfig::Target>& targets) {
        m_config->setAllowedTargets(targets);
    }
    void getPTCPInfo(std::vector<PTCPInfo>& infos);
    void setProxyLogLevel(P2PLogLevel level);
    void setDeviceInfo(const char* info) { m_linkServer->setDeviceInfo(info); }
    size_t channelCount();

private:
    void threadProc() override;
    void heartbeat();

    Memory::TSharedPtr<CProxyServerConfig> m_config;
    Infra::CMutex m_mutex;
    std::list<Memory::TSharedPtr<CProxyChannelServer>> m_channels;
    unsigned long long m_lastLongTime;
    CLinkThroughServer* m_linkServer = nullptr;  // owned; stopped before the channels go
};

}  // namespace Tou
}  // namespace Velkor
