// What the intelligent module's tests share: the session, id and object a
// request test sends under, and a transfer-session module that grants every
// session at once.
#pragma once

#include "manager/Ipdu.h"
#include "manager/ManagerModule.h"
#include "manager/TransferSessions.h"

namespace inteltest {

inline const tagReqPublicParam kRequestParam{9, 0x12B, 21};

// Sub-connections granted at once with nothing set up: a device that speaks
// an older protocol keeps its pushes on the login's own link.
struct OpenSessions : IManagerModule, ITransferSessions {
    int Init() override { return 0; }
    int Uninit() override { return 0; }
    int CloseChannelOfDevice(afk_device_s*) override { return 0; }
    int SetupSession(long, int, afk_connect_param_t*, int) override { return 0; }
    int DestroySession(long, int) override { return 0; }
    int AsyncDestroySession(long, int) override { return 0; }
};

} // namespace inteltest
