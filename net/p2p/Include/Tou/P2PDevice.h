#pragma once
// The device side's signalling object: registers a device id with its
// device server, keeps the registration alive with heartbeats, takes the
// requests clients send it through that server and answers the LAN's
// device-information and local-link broadcasts.
#include <atomic>
#include <string>

#include "Infra/Mutex.h"
#include "Memory/SharedPtr.h"
#include "NATTraver/Address.h"
#include "Tou/MsgFilter.h"
#include "Tou/P2PClient.h"
#include "Tou/ProxyServerConfig.h"
#include "Tou/UdpClient.h"

namespace Velkor {
namespace Tou {

// The device server's address kept in "DS.addr" of the working directory.
bool saveDeviceServer(const char* address, int port);
// `address` needs 256 bytes.
bool loadDeviceServer(char* address, int& port);

class IP2PDevice {
public:
    // Switches the "QX" method words on; null when deviceId or notify is null.
    static IP2PDevice* create(const char* deviceId, INotify* notify, Memory::TSharedPtr<CProxyServerConfig> config);

    virtual void destroy() = 0;
    virtual bool start(const ServerInfo& server) = 0;
    virtual bool stop() = 0;
    virtual bool isWoring() = 0;
    // fd -1: from the request socket to the device server; otherwise from the
    // given (borrowed) socket to `to`.
    virtual bool sendResponse(Response& response, int fd, NATTraver::Address* to) = 0;
    virtual bool setDeviceInfo(const char* text) = 0;

protected:
    virtual ~IP2PDevice() = default;
};

class CP2PDeviceImpl : public IP2PDevice, public IUdpClientNotify {
public:
    enum { stateIdle = 0, stateLookingUp = 1, stateSettingUp = 2, stateRegistered = 3 };
    static const int kMaxDeviceInfo = 8192;

    // `clock` is a test seam for the registration's seconds (timer, answer
    // times and the duplicate filter); by default the wall clock.
    CP2PDeviceImpl(const char* deviceId, INotify* notify, Memory::TSharedPtr<CProxyServerConfig> config,
                   SecondsProc clock = nullptr);

    void destroy() override;
    bool start(const ServerInfo& server) override;
    bool stop() override;
    bool isWoring() override { return m_state == stateRegistered; }
    bool sendResponse(Response& response, int fd, NATTraver::Address* to) override;
    bool setDeviceInfo(const char* text) override;

    void onPacket() override;
    void onBroadCast() override;
    void onClose() override;
    void onTimer() override;

    int state() const { return m_state; }

private:
    bool lookUpDeviceServer();
    bool takeDeviceServer(const BodyMap& body);
    int setUp();
    void heartbeatStep();
    void sendHeartbeat();
    bool fromDeviceServer(NATTraver::Address& from);
    void onServerRequest(HTTP_REC& rec, NATTraver::Address& from);
    void answerBroadcast(const char* text, NATTraver::Address& from);
    bool sendText(const char* text, int length, int fd, NATTraver::Address* to);

    std::string m_deviceId;
    INotify* m_notify;
    SecondsProc m_clock;
    std::atomic<int> m_state{stateIdle};
    ServerInfo m_server;
    std::string m_dsHost;
    unsigned short m_dsPort = 0;
    std::atomic<bool> m_startRequest{false};
    std::atomic<bool> m_stopRequest{false};
    long m_lastAnswer = 0;
    bool m_answered = true;
    CMsgFilter m_filter;
    Infra::CMutex m_infoLock;
    std::string m_deviceInfo;
    Memory::TSharedPtr<CProxyServerConfig> m_config;
    CUdpClient m_udp;
    bool m_broadcastBound = false;
};

}  // namespace Tou
}  // namespace Velkor
