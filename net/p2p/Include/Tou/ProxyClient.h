#pragma once
// The one entry into the tunnel for the rest of the program: maps a TCP port
// of a device known only by its id to a local TCP port on 127.0.0.1, so a
// program connecting there reaches the device through whichever link won.
#include "Memory/SharedPtr.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/ProxyClientConfig.h"
#include "Tou/TouDefs.h"

namespace Velkor {
namespace Tou {

class CProxyClientImpl;

class CProxyClient {
public:
    CProxyClient(const char* server, unsigned short port, const char* key, const ProxyEventProc& callback,
                 const char* clientName = nullptr);
    ~CProxyClient();
    CProxyClient(const CProxyClient&) = delete;
    CProxyClient& operator=(const CProxyClient&) = delete;

    // localPort 0: a free port, written back. mediaType 0 none, 1 audio, 2 video.
    bool addPort(const char* devId, unsigned short devPort, unsigned short& localPort, unsigned int mediaType = 0);
    bool addPort(const char* devId, const char* targetIp, unsigned short targetPort, unsigned short& localPort,
                 unsigned int mediaType = 0);
    // Waits until the tunnel is up (true), the mapping failed or timeoutMs passed (0: no limit).
    bool addPortSync(const char* devId, unsigned short devPort, unsigned short& localPort, unsigned int timeoutMs,
                     unsigned int mediaType = 0);
    bool deletePort(unsigned short localPort);
    // 0 linking, 1 connected, 2 failed or not mapped.
    int query(unsigned short localPort, MapPortStat& stat);
    int query(unsigned short localPort, MapPortRate& rate);
    void query(Memory::TSharedPtr<P2PStat>& stat);
    ProxyState getState();
    ProxyState getState(const char* devId);
    bool setRemoteInfo(const char* targetIp, unsigned short targetPort, unsigned short localPort);
    bool setProxyOption(ProxyOption option, int value);
    int getProxyOption(ProxyOption option);
    void setProxyLogLevel(P2PLogLevel level);
    bool getDeviceInfo(const char* devId, int size, char* buffer);
    void regP2PTraversalInfoHandler(const TraversalInfoProc& handler);

private:
    CProxyClientImpl* m_impl;
};

}  // namespace Tou
}  // namespace Velkor
