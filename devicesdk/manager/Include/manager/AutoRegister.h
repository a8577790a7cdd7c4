// The device side of active registration, configured over a logged-in
// device: its list of registration servers and their states, switching
// registration to one of them on and off, and registering once to another
// server.
#pragma once

#include <cstdint>

#include "manager/ManagerModule.h"
#include "devicesdk/RegistrationSdk.h"

class CManager;

static_assert(sizeof(DEV_SERVER_AUTOREGISTER_ENTRY) == 44, "one registration server");

static_assert(sizeof(tagNET_IN_REGISTER_INFO) == 48, "the current version of the input");

class CAutoRegister : public IManagerModule {
public:
    explicit CAutoRegister(CManager* manager) : m_pManager(manager) {}

    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // Not offered: 0 with CLIENT_ERR_OPERATION_UNSUPPORTED as last error.
    long ConnectRegServer(long handle, char* ip, int port, int timeout);
    // 0 or an SDK error code; missing arguments also set the last error.
    int QueryRegServerInfo(long handle, __DEV_SERVER_AUTOREGISTER* out, int waitTime);
    int ControlRegister(long handle, int connectionId, int waitTime);
    int DisConnectRegServer(long handle, int connectionId);
    // 0 or an SDK error code; the output is not written.
    int ControlRegOtherServer(long handle, tagNET_IN_REGISTER_INFO* in, tagNET_OUT_REGISTER_INFO* out, int waitTime);

private:
    CManager* m_pManager;
};
