#pragma once
// The client side's signalling object: asks the P2P server whether it and a
// device are on line, fetches device information (from the device server,
// then the LAN), and sends requests whose responses come back through INotify.
#include <atomic>
#include <set>
#include <string>

#include "Infra/Mutex.h"
#include "Tou/P2PMessage.h"
#include "Tou/UdpClient.h"

namespace Velkor {
namespace Tou {

enum P2PSDKEventType {
    p2pEventClosing = 0,
    p2pEventRegistered = 1,
    p2pEventOffline = 2,
    p2pEventUnauthorized = 3,
    p2pEventForbidden = 4,
};

class INotify {
public:
    virtual ~INotify() = default;
    virtual void onEvent(P2PSDKEventType event) = 0;
    virtual void onRequest(const Request& request) = 0;
    virtual void onResponse(const Response& response) = 0;
};

class IP2PClient {
public:
    // Switches the "QX" method words on; null when notify is null.
    static IP2PClient* create(INotify* notify);

    virtual void destroy() = 0;
    virtual bool isServerOnline(const ServerInfo& server, int timeoutMs) = 0;
    virtual bool isDeviceOnline(const ServerInfo& server, char* deviceId, int timeoutMs) = 0;
    // Sends without waiting; a CSeq of 0 is drawn and written back.
    virtual bool sendRequest(const ServerInfo& server, Request& request, bool authenticate) = 0;
    virtual bool getDeviceInfo(const ServerInfo& server, const char* deviceId, int bufferSize, char* buffer,
                               int timeoutMs) = 0;
    virtual bool getFromServer(const ServerInfo& server, const char* deviceId, int bufferSize, char* buffer,
                               int timeoutMs) = 0;
    virtual bool getFromDevice(const char* deviceId, int bufferSize, char* buffer, int timeoutMs) = 0;

protected:
    virtual ~IP2PClient() = default;
};

class CP2PClientImpl : public IP2PClient, public IUdpClientNotify {
public:
    explicit CP2PClientImpl(INotify* notify);

    void destroy() override;
    bool isServerOnline(const ServerInfo& server, int timeoutMs) override;
    bool isDeviceOnline(const ServerInfo& server, char* deviceId, int timeoutMs) override;
    bool sendRequest(const ServerInfo& server, Request& request, bool authenticate) override;
    bool getDeviceInfo(const ServerInfo& server, const char* deviceId, int bufferSize, char* buffer,
                       int timeoutMs) override;
    bool getFromServer(const ServerInfo& server, const char* deviceId, int bufferSize, char* buffer,
                       int timeoutMs) override;
    bool getFromDevice(const char* deviceId, int bufferSize, char* buffer, int timeoutMs) override;

    void onPacket() override;
    void onClose() override;
    int serverTimeOffset() const { return m_serverTimeOffset.load(std::memory_order_relaxed); }

private:
    // The device server holding the device, from "/online/p2psrv/<id>".
    bool findDeviceServer(const ServerInfo& server, const char* deviceId, int timeoutMs, std::string& host, int& port);
    static bool copyBody(const HTTP_REC& reply, int bufferSize, char* buffer);

    INotify* m_notify;
    CUdpClient m_udp;
    // Written by the receiving thread on a 401, read by every thread that signs.
    std::atomic<int> m_serverTimeOffset{0};
    // Responses are taken only from servers this client sent requests to.
    Infra::CMutex m_peersLock;
    std::set<std::string> m_peers;
};

}  // namespace Tou
}  // namespace Velkor
