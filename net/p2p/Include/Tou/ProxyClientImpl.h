#pragma once
// The proxy client engine: for each mapped port a listening socket on
// 127.0.0.1, a link-through coordinator racing the links to the device and,
// once one is usable, the tunnel that carries every accepted connection.
// One event thread dispatches the listening sockets and runs the heartbeat.
#include <map>
#include <vector>

#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "Tou/LinkThroughClient.h"
#include "Tou/PortResource.h"
#include "Tou/ProxyChannelClient.h"
#include "Tou/ProxyClientConfig.h"
#include "Tou/ProxyEventDriver.h"
#include "Tou/ProxyP2PClient.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

class CProxyClientImpl {
public:
    CProxyClientImpl(const char* server, unsigned short port, const char* key, const ProxyEventProc& callback,
                     const char* clientName);
    ~CProxyClientImpl();

    bool addPort(const char* devId, const char* targetIp, unsigned short targetPort, unsigned short& localPort,
                 unsigned int mediaType);
    bool deletePort(unsigned short localPort);
    int query(unsigned short localPort, MapPortStat& stat);
    int query(unsigned short localPort, MapPortRate& rate);
    void query(Memory::TSharedPtr<P2PStat>& stat);
    int query(unsigned short localPort, Memory::TSharedPtr<CProxyChannelClient>& channel);
    ProxyState getState();
    ProxyState getState(const char* devId);
    bool setRemoteInfo(const char* targetIp, unsigned short targetPort, unsigned short localPort);
    bool setRemoteOption(ProxyOption option, int value, unsigned short localPort);
    bool setProxyOption(ProxyOption option, int value) { return m_config->setConfig(option, value); }
    int getProxyOption(ProxyOption option) { return m_config->getConfig(option); }
    bool getDeviceInfo(const char* devId, int size, char* buffer);
    void regP2PTraversalInfoHandler(const TraversalInfoProc& handler);
    unsigned getChannelCount();

    void heartbeat();
    bool onTcpAccept(int fd);
    void release(unsigned short localPort);
    void longTimeTaskDeal(unsigned long long now);
    void queryLinkState();

private:
    typedef std::map<unsigned short, Memory::TSharedPtr<CLinkThroughClient>> LinkTable;
    typedef std::map<unsigned short, Memory::TSharedPtr<CProxyChannelClient>> TunnelTable;

    void report(unsigned short port, EventType type, const char* message);
    // A tunnel for the port over a link that succeeded, unless it has one; false when it has.
    bool openTunnel(unsigned short port, P2PLinkThroughInfo& info, LinkThroughType type);
    void unregister(const std::vector<int>& fds);

    Memory::TSharedPtr<CProxyP2PClient> m_p2pClient;
    ServerInfo m_server;
    Infra::CMutex m_linkLock;
    LinkTable m_links;
    Infra::CMutex m_tunnelLock;
    TunnelTable m_tunnels;
    unsigned long long m_lastLongTime;
    ProxyEventProc m_callback;
    Memory::TSharedPtr<CProxyClientConfig> m_config;
    CPortResource m_ports;
    TraversalInfoProc m_traversalHandler;
    Memory::TSharedPtr<IReactorImp> m_reactor;
    Memory::TSharedPtr<CProxyEventDriver> m_driver;  // last: its first heartbeat may come at once
};

}  // namespace Tou
}  // namespace Velkor
