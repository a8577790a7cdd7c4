#pragma once
// The device side of link-through: keeps the device registered at the P2P
// server, answers the clients' "p2p-channel", "relay-channel" and
// "local-channel" requests with one device-side link each, and reports each
// link that comes up to its owner, the device-side proxy server.
#include <list>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "Tou/LinkThroughInfo.h"
#include "Tou/P2PLinkThrough.h"
#include "Tou/ProxyP2PClient.h"
#include "Tou/ProxyServerConfig.h"

namespace Velkor {
namespace Tou {

class CP2PLinkThroughServer : public CP2PLinkThrough {
public:
    CP2PLinkThroughServer(Memory::TSharedPtr<CProxyP2PClient> p2pClient, const char* devId,
                          LinkThroughNotifyProc notify, bool portGuess, bool multiHolePunch, unsigned int mediaType,
                          unsigned int seq);
    ~CP2PLinkThroughServer() override = default;

    void setPeerVersion(std::string version) { m_peerVersion = version; }
    // false when the link is finished and is to be dropped.
    bool heartbeat();
    void onChannelStateStunSucess();
    void setRelayAgentAddr(const NATTraver::Address& agent);
    void onLocalChannel(const Request& request);

private:
    void reportUp();
    // The link socket's buffers and the far end into the connection record; the link is up.
    void upTowards(const std::string& ip, int port);
};

class CLinkThroughServerImpl : public Infra::CThread {
public:
    CLinkThroughServerImpl(const char* serverAddress, unsigned short serverPort, const char* password,
                           const char* devId, LinkThroughNotifyProc notify,
                           Memory::TSharedPtr<CProxyServerConfig> config, const char* user);
    ~CLinkThroughServerImpl() override;

    ProxyState getState();
    unsigned getCount();
    bool setProxyOption(ProxyOption option, int value) { return m_config->setConfig(option, value); }
    int getProxyOption(ProxyOption option) { return m_config->getConfig(option); }
    void setDeviceInfo(const char* info) { m_p2pClient->setDeviceInfo(info); }

    void heartbeat();
    void dealP2PMessage();
    bool onP2PChannelHandler(const Request& request);
    void onRelayChannelHandler(const Request& request);
    void onLocalChannelHandler(const Request& request);

    static unsigned int mediaTypeOf(const Request& request);

private:
    void threadProc() override;
    Memory::TSharedPtr<CP2PLinkThroughServer> newLink(const Request& request, unsigned int mediaType);

    ProxyState m_state = proxyStateOffline;
    Memory::TSharedPtr<CProxyP2PClient> m_p2pClient;
    Infra::CMutex m_mutex;
    std::list<Memory::TSharedPtr<CP2PLinkThroughServer>> m_links;
    LinkThroughNotifyProc m_notify;
    ServerInfo m_server;
    NATTraver::StunConfigInfo m_stunConfig;
    std::string m_devId;
    Memory::TSharedPtr<CProxyServerConfig> m_config;
};

class CLinkThroughServer {
public:
    CLinkThroughServer(const char* serverAddress, unsigned short serverPort, const char* password, const char* devId,
                       LinkThroughNotifyProc notify, Memory::TSharedPtr<CProxyServerConfig> config,
                       const char* user);
    ~CLinkThroughServer() { delete m_impl; }
    CLinkThroughServer(const CLinkThroughServer&) = delete;
    CLinkThroughServer& operator=(const CLinkThroughServer&) = delete;

    ProxyState getState() { return m_impl->getState(); }
    unsigned getCount() { return m_impl->getCount(); }
    bool setProxyOption(ProxyOption option, int value) { return m_impl->setProxyOption(option, value); }
    int getProxyOption(ProxyOption option) { return m_impl->getProxyOption(option); }
    void setDeviceInfo(const char* info) { m_impl->setDeviceInfo(info); }

private:
    CLinkThroughServerImpl* m_impl;
};

}  // namespace Tou
}  // namespace Velkor
