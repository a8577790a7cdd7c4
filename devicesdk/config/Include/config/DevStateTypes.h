// Public records of the device-state queries the legacy module answers itself.
#pragma once

#include <cstdint>

#include "manager/DeviceStateRecords.h"
#include "rpc/ChannelCounts.h"
#include "devicesdk/DeviceSdk.h"

// State types answered here (type 9, the talk formats, stands with its
// records).
enum : int {
    QX_DEVSTATE_PICINPIC_CHN = 70,
    QX_DEVSTATE_DEV_CHN_COUNT = 82,
    QX_DEVSTATE_MULTIPLAYBACK_SPLIT_CAP = 90,
};
