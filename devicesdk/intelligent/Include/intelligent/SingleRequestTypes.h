// The records of three single device requests: a snapshot on an event, the
// data flux of a SIM card (the request layer's records) and the lock chosen
// for a remote upgrade.
#pragma once

#include <cstdint>

#include "rpc/DeviceIdentitySerializers.h"
#include "rpc/NetworkServiceSerializers.h"
#include "rpc/ReqRes.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/SnapshotSdk.h"
#include "devicesdk/UavSdk.h"

template <>
struct reqres_reply<tagNET_OUT_SNAP_BY_EVENT> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_reply<tagNET_OUT_SELECT_UPDATE_LOCK_INFO> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

bool serialize(const tagNET_IN_SNAP_BY_EVENT& in, DuzADE::Json::Value& params);
