// A burner-state subscription on the device's "BurnerManager" object, which
// the holder creates and, when released, destroys.
#pragma once

#include "manager/AsynCallInfo.h"
#include "rpc/ProtocolManager.h"
#include "storage/BurnStructs.h"

class CBurnAttachDevStateInfo : public CAsynCallInfo {
public:
    // Creates the manager object; GetObjectId() is 0 when the device did not.
    CBurnAttachDevStateInfo(afk_device_s* device, const tagNET_IN_ATTACH_BURN_DEV_STATE& in, int nWaitTime);

    bool OnAttachRespond(const char* text, int length) override;
    bool OnNotifyRespond(const char* text, int length) override;

private:
    fAttachBurnDevStateCB m_cbAttach;
    long m_dwUser;
    CProtocolManager m_manager;
};
