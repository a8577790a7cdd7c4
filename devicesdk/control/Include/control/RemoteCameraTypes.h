// The traffic-camera state subscription: its callback and the caller's
// records (the output record carries nothing back).
#pragma once

#include <cstdint>
#include "devicesdk/PointStateRecordsSdk.h"

struct tagNET_REMOTECAMERA_NOTIFY_INFO;

// The attach handle, the pushed state, the record's size, the caller's value.
using fRemoteCameraStateCallBack = void (*)(long lAttachHandle, tagNET_REMOTECAMERA_NOTIFY_INFO* pstuNotifyInfo,
                                            unsigned int nBufLen, long long dwUser);

struct tagNET_IN_REMOTECAMERA_ATTACH_INFO {
    uint32_t dwSize;
    fRemoteCameraStateCallBack cbNotify;
    long long dwUser;
};
