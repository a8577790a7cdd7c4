// The asynchronous open of a traffic camera's barrier (its "strobe"), whose
// outcome comes back through a callback, beside the barrier's other records.
#pragma once

#include <cstdint>

#include "rpc/StrobeRecords.h"
#include "devicesdk/ClientTrafficRecordsSdk.h"

// The outcome of an asynchronous open, on the SDK's response thread: 0 done,
// 2 no answer in time, 3 refused or unreadable, 4 an empty answer, -1 a
// broken delivery.
using fOpenStrobeCallBack = void (*)(long lRequestHandle, int nResult, tagNET_OPEN_STROBE_INFO info, int64_t dwUser);

struct tagNET_CTRL_OPEN_STROBE_ASYN {
    uint32_t dwSize;
    // Must not be 0: it tells the caller's opens apart.
    unsigned int nValue;
    int nChannelID;
    char szPlateNumber[64];
    fOpenStrobeCallBack cbOpenStrobe;
    int64_t dwUser;
};
