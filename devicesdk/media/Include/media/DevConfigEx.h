// The transfer sessions of the extended configuration: where a channel's
// sub-connection goes (address, port, connection id) and telling a device a
// connection id is no longer used. The rest of the extended configuration
// lives with its own module; these are what the media modules need.
#pragma once

#include "manager/ManagerModule.h"

class CManager;
struct afk_connect_param_t;

class CDevConfigEx : public IManagerModule {
public:
    explicit CDevConfigEx(CManager* manager) : m_pManager(manager) {}

    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // 0, or an SDK error code.
    int SetupSession(long lLoginID, int nChannel, afk_connect_param_t* pConnParam, int nStreamType);
    // The device's answer, 0 for older devices, 0x80000007 for no login.
    int DestroySession(long lLoginID, int nConnectionID);
    // The same, sent without waiting for the answer.
    int AsyncDestroySession(long lLoginID, int nConnectionID);

    // Reads the session reply of a newer device into the parameters:
    // 0, or 0x80000015 when a key is missing. `fallbackIp`/`fallbackPort`
    // replace "0.0.0.0" and port 0; `idKey` names the connection-id key.
    static int ReadSessionReply(const char* reply, int length, const char* idKey, const char* fallbackIp,
                                int fallbackPort, afk_connect_param_t& conn);

private:
    CManager* m_pManager;
};
