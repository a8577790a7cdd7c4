#pragma once
// What the device table needs of the P2P tunnel and of time. The program
// uses the real tunnel client and the monotonic clock; tests put scripted
// stand-ins behind these interfaces.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velkor {
namespace Tou {
struct MapPortStat;
}
namespace KQCommon {

class IProxyClient {
public:
    // device id, device address, device port, client address, client port, result
    using TraversalHandler = std::function<void(const char*, const char*, int, const char*, int, int)>;

    virtual ~IProxyClient() = default;
    virtual bool addPort(const char* deviceId, unsigned short devicePort, unsigned short& localPort,
                         unsigned int option) = 0;
    virtual bool addPortSync(const char* deviceId, unsigned short devicePort, unsigned short& localPort,
                             unsigned int timeoutMs, unsigned int option) = 0;
    virtual bool deletePort(unsigned short localPort) = 0;
    // 1 up, 0 being set up, 2 failed or not mapped.
    virtual int query(unsigned short localPort, Tou::MapPortStat& stat) = 0;
    // 3 online, 2 offline.
    virtual int getState(const char* deviceId) = 0;
    virtual void regP2PTraversalInfoHandler(const TraversalHandler& handler) = 0;
};

// The tunnel client registered with the P2P server at host and port.
std::unique_ptr<IProxyClient> makeProxyClient(const std::string& host, unsigned short port, const std::string& key,
                                              const std::string& clientName, int logLevel);

class IConnectClock {
public:
    virtual ~IConnectClock() = default;
    virtual uint64_t now() = 0;
    // The poll thread's pause between sweeps.
    virtual void pause(int ms) = 0;
};

IConnectClock& monotonicClock();

}  // namespace KQCommon
}  // namespace Velkor
