#pragma once
// The client side's link-through coordinator: for one device and one mapped
// port it races the P2P, relay and local links, drives them from one
// process-wide heartbeat thread and records which are still linking,
// which succeeded (with the socket to use) and which failed.
#include <string>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"
#include "Memory/SharedPtr.h"
#include "Tou/LinkThroughInfo.h"
#include "Tou/P2PLinkThrough.h"
#include "Tou/P2PLinkThroughLocal.h"
#include "Tou/P2PLinkThroughRelay.h"
#include "Tou/ProxyClientConfig.h"
#include "Tou/ProxyP2PClient.h"

namespace Velkor {
namespace Tou {

struct LinkThroughState {
    LinkThroughNotifyState localState = LinkThroughNotifyNone;
    LinkThroughNotifyState p2pState = LinkThroughNotifyNone;
    LinkThroughNotifyState relayState = LinkThroughNotifyNone;
    P2PLinkThroughInfo localInfo, p2pInfo, relayInfo;
    bool peerSupportLinkSwitch = true;
};

class CLinkThroughClientImpl {
public:
    CLinkThroughClientImpl(Memory::TSharedPtr<CProxyP2PClient>& p2pClient, const ServerInfo& server,
                           Memory::TSharedPtr<CProxyClientConfig>& config, const char* devId,
                           unsigned short localPort, unsigned int mediaType, bool useMultiStunValueT);
    CLinkThroughClientImpl(Memory::TSharedPtr<CProxyP2PClient>& p2pClient, const ServerInfo& server, bool relay,
                           bool portGuess, bool local, bool linkSwitch, bool multiHolePunch, const char* devId,
                           unsigned short localPort, unsigned int mediaType, bool useMultiStunValueT);
    virtual ~CLinkThroughClientImpl() = default;

    void creatLink(const char* devId, unsigned short localPort, unsigned int mediaType, bool useMultiStunValueT);
    bool heartbeat();
    bool checkState();
    void onLinkThroughClientNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info, LinkThroughType type);
    void onLinkThroughRelayNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info, LinkThroughType type);
    void onLinkThroughLocalNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info, LinkThroughType type);
    void onVersionNotify(std::string& version);
    static bool isPeerSupportLinkSwitchAndLocalP2P(const std::string& version);
    LinkThroughState getLinkState();

private:
    Memory::TSharedPtr<CProxyP2PClient> m_p2pClient;
    ServerInfo m_server;
    Memory::TSharedPtr<CP2PLinkThroughClient> m_p2pLink;
    Memory::TSharedPtr<CP2PLinkThroughRelay> m_relayLink;
    Memory::TSharedPtr<CP2PLinkThroughLocal> m_localLink;
    Infra::CMutex m_mutex;
    LinkThroughState m_state;
    // The link switch option steers nothing here: the client proxy channel runs the switch.
    bool m_relay, m_local, m_portGuess, m_multiHolePunch;
    bool m_p2pRunning = false, m_relayRunning = false, m_localRunning = false;
};

class CLinkThroughSingleThread : public Infra::CThread {
public:
    static CLinkThroughSingleThread* instance();
    void attach(Memory::TSharedPtr<CLinkThroughClientImpl> client);
    void detach(Memory::TSharedPtr<CLinkThroughClientImpl> client);
    void stop();
    ~CLinkThroughSingleThread() override;

    static Infra::CMutex s_lock;

private:
    CLinkThroughSingleThread();
    void threadProc() override;

    std::vector<Memory::TSharedPtr<CLinkThroughClientImpl>> m_clients;
    Infra::CMutex m_mutex;
    Infra::CSemaphore m_attached;  // a count for each attach, and one to stop
};

class CLinkThroughClient {
public:
    CLinkThroughClient(Memory::TSharedPtr<CProxyP2PClient>& p2pClient, const ServerInfo& server,
                       Memory::TSharedPtr<CProxyClientConfig>& config, const char* devId, unsigned short localPort,
                       unsigned int mediaType, bool useMultiStunValueT);
    CLinkThroughClient(Memory::TSharedPtr<CProxyP2PClient>& p2pClient, const ServerInfo& server, bool relay,
                       bool portGuess, bool local, bool linkSwitch, bool multiHolePunch, const char* devId,
                       unsigned short localPort, unsigned int mediaType, bool useMultiStunValueT);
    ~CLinkThroughClient();
    CLinkThroughClient(const CLinkThroughClient&) = delete;
    CLinkThroughClient& operator=(const CLinkThroughClient&) = delete;

    LinkThroughState getLinkState();

private:
    Memory::TSharedPtr<CLinkThroughClientImpl> m_impl;
};

}  // namespace Tou
}  // namespace Velkor
