#pragma once
// The device connection table: one entry per device (or device port), a poll
// thread that maps each device's port through the P2P tunnel, logs devices of
// the maker's protocol in with the device SDK, watches both and retries, and
// the on-demand operations that hand a caller a tunnel port or a login handle.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "KQLogin/ConnectSeams.h"
#include "KQLogin/DeviceConnectInfo.h"
#include "KQLogin/P2PTraversalReport.h"

struct NET_DEVICEINFO_Ex;

namespace Velkor {
namespace KQCommon {

class CDeviceConnect : public Infra::CThread, public ITraversalReportOwner {
public:
    static constexpr uint64_t kRetryDelayMs = 60000;
    static constexpr int kSweepIntervalMs = 500;

    CDeviceConnect(const std::string& host, unsigned short port, const std::string& clientName,
                   const std::string& key, int logLevel);
    // The same over a given tunnel client and clock.
    CDeviceConnect(std::unique_ptr<IProxyClient> proxyClient, IConnectClock& clock, bool ipv6);
    ~CDeviceConnect() override;

    bool addDevices(const std::vector<DeviceInfo>& list);
    bool delDevices(const std::vector<std::string>& serials);
    bool delAllDevices();
    bool disConnectAll();
    bool reConnectAll();
    void setMaxDeviceNum(unsigned int num);
    void setListener(ILoginListener* listener);
    ILoginListener* getListener();
    bool getDeviceInfo(const std::string& key, DeviceConnectInfo& out);

    unsigned short getP2PPort(const DeviceInfo& dev, unsigned int timeoutMs);
    unsigned short getP2PPort(const std::string& devSn, unsigned int port, unsigned int timeoutMs);
    long getDuzADEHandler(const DeviceInfo& dev, unsigned int timeoutMs);

    static void onDuzADELoginCallBack(long loginId, char* ip, int port, unsigned int online, NET_DEVICEINFO_Ex info,
                                      int error, long user, void* reserved);
    static void onDuzADEDisConnect(long loginId, char* ip, int port, long long user);
    void onP2PtraversalInfo(const char* deviceId, const char* devIp, int devPort, const char* clientIp,
                            int clientPort, int result);
    void reportDuzAdeDisconnect(const std::string& devSn) override;
    bool hasDeviceInfo(const std::string& key) override;

    short getErrNo(const std::string& key, std::string& text);
    short getDevState(const std::string& devSn);
    std::string getDevLogInfo(const std::string& key);

protected:
    void threadProc() override;

private:
    class TableLock;
    using DeviceMap = std::map<std::string, DeviceConnectInfo>;

    void start();
    void sweep();
    void sweepEntry(DeviceConnectInfo& e, uint64_t now);
    void setState(DeviceStatus s, DeviceConnectInfo& e);
    bool disconnectDevice(DeviceConnectInfo& e);
    void disconnectDuzADE(DeviceConnectInfo& e);
    void checkInvalidP2PConnection(const DeviceConnectInfo& e);
    uint16_t getActiveDevNum() const;
    void delDevByPolicy();
    bool addADevice(const DeviceConnectInfo& e);
    bool addADevice(const std::string& key, const DeviceConnectInfo& e);
    void store(const std::string& key, const DeviceConnectInfo& e, bool evictAlways);
    int queryPort(uint16_t localPort);
    bool reuseMappedPort(DeviceMap::iterator it, DeviceInfo& d, unsigned short& port);
    unsigned short mapPort(const std::string& key, const DeviceInfo& d, unsigned int timeoutMs);
    DeviceConnectInfo* findByHandle(long loginId);
    void onLoginResult(long loginId, bool online, const NET_DEVICEINFO_Ex& info, int error);
    void onDisconnect(long loginId);

    std::unique_ptr<IProxyClient> m_proxyClient;
    IConnectClock& m_clock;
    unsigned int m_maxDeviceNum = 5;
    DeviceMap m_deviceMap;
    Infra::CMutex m_deviceMutex;
    // Device-SDK logouts and stopped logins decided under the table lock and
    // made after it is released: the SDK's callbacks take that lock.
    std::vector<std::pair<int64_t, bool>> m_pendingRelease;
    std::unique_ptr<CP2PTraversalReport> m_traversalReport;
    ILoginListener* m_listener = nullptr;
    Infra::CMutex m_listenerMutex;
    std::string m_localIp;
};

}  // namespace KQCommon
}  // namespace Velkor
