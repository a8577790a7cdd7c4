// The real tunnel client behind the device table's seam, and the real clock.
#include "KQLogin/ConnectSeams.h"

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Tou/ProxyClient.h"

namespace Velkor {
namespace KQCommon {

namespace {

class ProxyClientAdapter : public IProxyClient {
public:
    ProxyClientAdapter(const std::string& host, unsigned short port, const std::string& key,
                       const std::string& clientName, int logLevel)
        : m_client(host.c_str(), port, key.c_str(), Tou::ProxyEventProc(&ProxyClientAdapter::onEvent, this),
                   clientName.c_str()) {
        m_client.setProxyLogLevel(logLevel);
    }

    bool addPort(const char* deviceId, unsigned short devicePort, unsigned short& localPort,
                 unsigned int option) override {
        return m_client.addPort(deviceId, devicePort, localPort, option);
    }
    bool addPortSync(const char* deviceId, unsigned short devicePort, unsigned short& localPort,
                     unsigned int timeoutMs, unsigned int option) override {
        return m_client.addPortSync(deviceId, devicePort, localPort, timeoutMs, option);
    }
    bool deletePort(unsigned short localPort) override { return m_client.deletePort(localPort); }
    int query(unsigned short localPort, Tou::MapPortStat& stat) override { return m_client.query(localPort, stat); }
    int getState(const char* deviceId) override { return int(m_client.getState(deviceId)); }
    void regP2PTraversalInfoHandler(const TraversalHandler& handler) override {
        m_traversal = handler;
        m_client.regP2PTraversalInfoHandler(Tou::TraversalInfoProc(&ProxyClientAdapter::onTraversal, this));
    }

private:
    // The table has no use for the tunnel's port events.
    void onEvent(unsigned short, Tou::EventType, const char*) {}
    void onTraversal(const char* deviceId, const char* devIp, const int devPort, const char* clientIp,
                     const int clientPort, const int result) {
        if (m_traversal)
            m_traversal(deviceId, devIp, devPort, clientIp, clientPort, result);
    }

    TraversalHandler m_traversal;  // set before the tunnel may call it
    Tou::CProxyClient m_client;
};

class MonotonicClock : public IConnectClock {
public:
    uint64_t now() override { return Infra::CTime::getCurrentMilliSecond(); }
    void pause(int ms) override { Infra::CThread::sleep(ms); }
};

}  // namespace

std::unique_ptr<IProxyClient> makeProxyClient(const std::string& host, unsigned short port, const std::string& key,
                                              const std::string& clientName, int logLevel) {
    return std::unique_ptr<IProxyClient>(new ProxyClientAdapter(host, port, key, clientName, logLevel));
}

IConnectClock& monotonicClock() {
    static MonotonicClock clock;
    return clock;
}

}  // namespace KQCommon
}  // namespace Velkor
