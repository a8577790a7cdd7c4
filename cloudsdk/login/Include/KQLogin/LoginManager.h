#pragma once
// The login component's only entry: a process-wide object that reads the
// callers' device descriptions (JSON text), keeps a device list that comes
// before init, and forwards to the device table.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "Infra/Mutex.h"
#include "Infra/ReadWriteMutex.h"
#include "KQLogin/DeviceInfo.h"

namespace Velkor {
namespace KQCommon {

class CDeviceConnect;
class CLoginManagerImp;

class CLoginManager {
public:
    // Makes the device table of an init: host, port, client name, key, log level.
    using DeviceConnectFactory = std::function<std::unique_ptr<CDeviceConnect>(
        const std::string&, unsigned short, const std::string&, const std::string&, int)>;

    static CLoginManager* getInstance();
    ~CLoginManager();
    CLoginManager(const CLoginManager&) = delete;
    CLoginManager& operator=(const CLoginManager&) = delete;

    bool init(const std::string& host, unsigned short port, const std::string& clientName, const std::string& key);
    void unInit();
    void setLogLevel(int level);
    // Tables made by later inits come from `factory` (the real tunnel when empty).
    void setDeviceConnectFactory(const DeviceConnectFactory& factory);

    bool addDevices(const std::string& json);
    bool delDevices(const std::string& json);
    bool delAllDevices();
    bool disConnectAll();
    bool reConnectAll();
    void setMaxDeviceNum(unsigned int num);
    unsigned short getP2PPort(const std::string& json, unsigned int timeoutMs);
    unsigned short getP2PPort(const std::string& devSn, unsigned int port, unsigned int timeoutMs);
    long getDuzADEHandler(const std::string& json, unsigned int timeoutMs);
    int getErrNo(const std::string& devSn, std::string& text);
    int getDevState(const std::string& devSn);
    std::string getDevLogInfo(const std::string& devSn);
    void setListener(ILoginListener* listener);
    ILoginListener* getListener();

private:
    CLoginManager();
    bool addDevicesLocked(const std::string& json, bool initialised);
    // The table, or null with the "please init before" line logged at `level`.
    CDeviceConnect* table(const char* operation, int level = 1);

    std::atomic<int> m_logLevel{5};  // set under the read lock
    std::unique_ptr<CLoginManagerImp> m_loginManagerImp;
    Infra::CReadWriteMutex m_rwMutex{Infra::CReadWriteMutex::priorityWriteFirst};
    Infra::CMutex m_bufferMutex;
    std::string m_deviceInfoJason_buffer;
    DeviceConnectFactory m_factory;
};

}  // namespace KQCommon
}  // namespace Velkor
