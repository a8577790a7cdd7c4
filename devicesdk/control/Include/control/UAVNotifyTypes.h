// The callbacks of the drone subscriptions: the attach handle, the pushed
// record(s), then the record's size (for parameters the number of
// values), then the caller's value.
#pragma once

#include <cstdint>
#include "devicesdk/PointStateRecordsSdk.h"

struct tagNET_UAVMISSION_STATE;
struct tagNET_UAVINFO;
struct tagNET_UAVPARAM_VALUE;

using fUAVMissionStateCallBack = void (*)(long lAttachHandle, tagNET_UAVMISSION_STATE* pstuState, unsigned int nBufLen,
                                          long long dwUser);
using fUAVInfoCallBack = void (*)(long lAttachHandle, tagNET_UAVINFO* pstuUAVInfo, unsigned int nBufLen,
                                  long long dwUser);
using fUAVParamCallBack = void (*)(long lAttachHandle, tagNET_UAVPARAM_VALUE* pstuValues, unsigned int nCount,
                                   long long dwUser);

// The callers' records of the three drone attaches; the output records
// carry nothing back.
struct tagNET_IN_ATTACH_UAVINFO {
    uint32_t dwSize;
    fUAVInfoCallBack cbNotify;
    long long dwUser;
};
struct tagNET_IN_ATTACH_UAVPARAM {
    uint32_t dwSize;
    fUAVParamCallBack cbNotify;
    long long dwUser;
};
struct tagNET_IN_ATTACH_UAVMISSION_STATE {
    uint32_t dwSize;
    fUAVMissionStateCallBack cbNotify;
    long long dwUser;
};
