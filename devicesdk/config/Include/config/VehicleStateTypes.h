// Public records of the network-user state (state type 19), the vehicle
// recorder's summary (type 66) and its 3G modules (type 68).
#pragma once

#include <cstdint>
#include "devicesdk/FieldPeripheralSdk.h"

static_assert(sizeof(QXDEV_TOTAL_NET_STATE) == 42116, "the answer of state type 19");

static_assert(sizeof(QXDEV_VEHICLE_DISK) == 76, "the current disk record");

static_assert(sizeof(QXDEV_VEHICLE_3GMODULE) == 56, "the current module record");

static_assert(sizeof(QXDEV_VEHICLE_INFO) == 20144, "the answer of state type 66");

// Size-tolerant copies: each field only when it lies inside both records'
// sizes; nothing when a pointer is missing or a size is 0. Texts stay terminated.
void InterfaceParamConvert(const QXDEV_VEHICLE_DISK* source, QXDEV_VEHICLE_DISK* destination);
void InterfaceParamConvert(const QXDEV_VEHICLE_3GMODULE* source, QXDEV_VEHICLE_3GMODULE* destination);
void InterfaceParamConvert(const QXDEV_VEHICLE_INFO* source, QXDEV_VEHICLE_INFO* destination);
