// The records of the remote-channel and remote-device tables, and the
// caller's composite-screen record of the monitor-wall request.
#pragma once

#include <cstdint>

#include "manager/RemoteDeviceRecord.h"
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(tagQX_COMPOSITE_CHANNEL) == 200, "the composite-screen record");

struct QXRemoteChannel {
    int bEnable;
    char szDeviceID[128];
    int nChannel;
};
static_assert(sizeof(QXRemoteChannel) == 136, "the remote-channel record");

// The remote device and its video inputs are the manager's records (its
// logic-camera list holds them).
