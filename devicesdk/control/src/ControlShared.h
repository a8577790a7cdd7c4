// What several device-control files share: the device behind a login
// handle, the manager's network wait and the device's ability query.
#pragma once

#include "manager/Manager.h"
#include "manager/NetParam.h"

namespace ctlshared {

// The ability query's function number and the answer it is given room for.
const int kFunctionAbility = 26;
const int kAbilityAnswer = 2048;

inline afk_device_s* deviceOf(long login) { return reinterpret_cast<afk_device_s*>(login); }

// The manager's network wait in milliseconds.
inline int netWaitTime(CManager& manager)
{
    NET_PARAM net{};
    manager.GetNetParameter(&net);
    return net.nWaittime;
}

} // namespace ctlshared
