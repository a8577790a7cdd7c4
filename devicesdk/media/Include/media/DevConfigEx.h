// The transfer sessions of the extended configuration: where a channel's
// sub-connection goes (address, port, connection id) and telling a device a
// connection id is no longer used. The rest of the extended configuration
// lives with its own module; these are what the media modules need.
#pragma once

#include "manager/ManagerModule.h"

class CManager;
struct afk_connect_param_t;

// The stream-media protocol a device offers: 0 none named, 1 "SIP", 2 "RTSP".
struct QX_STREAM_MEDIA_EN {
    int emProtocolType;
    char reserved[16];
};
static_assert(sizeof(QX_STREAM_MEDIA_EN) == 20, "the capability answer's size");

class CDevConfigEx : public IManagerModule {
public:
    // Offers its stream-media query to the manager's other modules.
    explicit CDevConfigEx(CManager* manager);

    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }

    // 0, or an SDK error code.
    int SetupSession(long lLoginID, int nChannel, afk_connect_param_t* pConnParam, int nStreamType);
    // The device's answer, 0 for older devices, 0x80000007 for no login.
    int DestroySession(long lLoginID, int nConnectionID);
    // The same, sent without waiting for the answer.
    int AsyncDestroySession(long lLoginID, int nConnectionID);
    // The device's stream-media protocol: 0, 0x80000007 for no record or a
    // wait of 0 or less, 0x80000172 when the device names none of the three.
    int GetDevNewConfig_SIPAbility(long lLoginID, QX_STREAM_MEDIA_EN* pMedia, int nWaitTime);

    // Reads the session reply of a newer device into the parameters:
    // 0, or 0x80000015 when a key is missing. `fallbackIp`/`fallbackPort`
    // replace "0.0.0.0" and port 0; `idKey` names the connection-id key.
    static int ReadSessionReply(const char* reply, int length, const char* idKey, const char* fallbackIp,
                                int fallbackPort, afk_connect_param_t& conn);
    // An older device's multicast group of the channel and stream into the
    // parameters; false when its login left none for the channel.
    static bool MulticastGroup(afk_device_s* device, int nChannel, int nStreamType, afk_connect_param_t& conn);

private:
    CManager* m_pManager;
};
