#pragma once
// The signalling object the proxy stands on: a P2P client in client mode, a
// P2P device in device mode, with the P2P state it reports and queues of
// the requests and responses that arrive.
#include <atomic>
#include <deque>

#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "Tou/P2PClient.h"
#include "Tou/P2PDevice.h"
#include "Tou/States.h"

namespace Velkor {
namespace Tou {

enum P2PMode { p2pModeDevice = 0, p2pModeClient = 1 };

class CProxyP2PClient : public INotify {
public:
    explicit CProxyP2PClient(P2PMode mode);
    // Releases the signalling object and waits (60 s at most) for it to close.
    ~CProxyP2PClient() override;

    bool setConfig(const ServerInfo& server);
    bool setConfig(const ServerInfo& server, const char* devId, Memory::TSharedPtr<CProxyServerConfig> config);
    bool start();
    bool stop();
    bool sendResponse(Response& response, int fd, NATTraver::Address* to);
    bool sendResponse(unsigned cseq, unsigned status, const std::string& body);
    bool setDeviceInfo(const char* text);
    bool sendRequest(unsigned short localPort, Request& request);
    bool isServerOnline(unsigned timeoutMs);
    bool isDeviceOnline(const char* devId, unsigned timeoutMs);
    bool getDeviceInfo(const char* devId, int size, char* buffer, unsigned timeoutMs);
    bool getRequest(Request& request);
    bool getResponse(Response& response);
    P2PState getState();
    void setState(P2PState state);
    void getServerInfo(ServerInfo& server);

    void onEvent(P2PSDKEventType event) override;
    void onRequest(const Request& request) override;
    void onResponse(const Response& response) override;

private:
    P2PMode m_mode;
    Infra::CMutex m_stateLock;
    P2PState m_state = p2pStateInit;
    Memory::TSharedPtr<IP2PDevice> m_device;
    Memory::TSharedPtr<IP2PClient> m_client;
    ServerInfo m_server;
    Infra::CMutex m_requestLock, m_responseLock;
    std::deque<Request> m_requests;
    std::deque<Response> m_responses;
    std::atomic<bool> m_destroyed{false};
};

}  // namespace Tou
}  // namespace Velkor
