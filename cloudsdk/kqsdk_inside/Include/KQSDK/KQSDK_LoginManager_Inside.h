#pragma once
// The work of KQSDK_LoginManager: forwards to the login component and, when
// it starts without a server host, asks the cloud for the servers on a
// request thread and starts the component and the statistics reporter with
// the answer. Not exported.
#include <string>

#include "KQSDK/KQSDK_AsyncInsider.h"
#include "KQSDK/KQSDK_PlayerParams.h"

class KQSDK_LoginManager_Inside : public KQSDK_AsyncInsider<KQSDK_LoginManager_Inside> {
public:
    bool initComponent(const char* clientName, const char* key, const char* serverHost, int port);
    void unInit();
    bool addDevices(const std::string& deviceListJson);
    bool delDevices(const std::string& deviceListJson);
    bool delAllDevices();
    void setMaxDeviceNum(unsigned int count);
    bool disConnectAll();
    bool reConnectAll();
    long getDuzADEHandler(const std::string& deviceJson, unsigned int timeoutMs);
    unsigned short getP2PPort(const std::string& deviceJson, unsigned int timeoutMs);
    int getDevState(const std::string& serialNumber);
    int getErrNo(const std::string& serialNumber, std::string& description);

    // Starts the component and the statistics reporter from a configuration
    // answer; -1 for a null record.
    int doServerConfig(KQSDK_ServerConfigParams* record);
    void onRestThreadResult(bool success, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) override;
};
