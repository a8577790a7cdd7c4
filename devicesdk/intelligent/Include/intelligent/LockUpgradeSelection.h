// The locks a remote upgrade is to reach, chosen on the device's
// "RemoteUpgrader" object. The choice itself is the request framework's
// tagNET_IN_SELECT_UPDATE_LOCK_INFO; the device's answer carries nothing.
#pragma once

#include <cstdint>

#include "rpc/DeviceIdentitySerializers.h"
#include "rpc/ReqRes.h"

struct tagNET_OUT_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
};

template <>
struct reqres_reply<tagNET_OUT_SELECT_UPDATE_LOCK_INFO> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
