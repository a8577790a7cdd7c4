#pragma once
// The process-wide entry to the device connection manager: start and stop
// it (fetching the P2P and statistics servers from the cloud first when no
// server host is given), hand it the user's devices as JSON, ask for device
// states and errors, and get device-SDK login handles. Calls are not
// serialised here: the connection manager locks itself.
#include <string>

#include "Infra/Mutex.h"
#include "StrovinExport.h"

class KQSDK_LoginManager_Inside;

class STROVIN_API KQSDK_LoginManager {
public:
    static KQSDK_LoginManager* getInstance();

    // False for a null client name or key, or when the component refuses;
    // without a server host true once the configuration request started.
    // With a server host the port must be 1..65535.
    bool initComponent(const char* clientName, const char* key, const char* serverHost, int port);
    void unInit();
    bool addDevices(const char* deviceListJson);
    bool delDevices(const char* deviceListJson);
    bool delAllDevices();
    void setMaxDeviceNum(unsigned int count);
    bool disConnectAll();
    bool reConnectAll();
    // Blocks until the device is logged in or the time-out passed; 0 on failure.
    long getDuzADEHandler(const char* deviceJson, unsigned int timeoutMs);
    int getDevState(const char* serialNumber);
    // The device's last error number; its description (the decimal sub-code
    // of some errors, else empty) is handed back in `description`.
    int getErrNo(const char* serialNumber, std::string& description);

private:
    KQSDK_LoginManager();
    ~KQSDK_LoginManager();
    KQSDK_LoginManager(const KQSDK_LoginManager&) = delete;
    KQSDK_LoginManager& operator=(const KQSDK_LoginManager&) = delete;

    KQSDK_LoginManager_Inside* m_inside;

    static KQSDK_LoginManager* gs_instance;
    static Velkor::Infra::CMutex gs_instanceLock;
};
