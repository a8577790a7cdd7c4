// The callers' records of the SCADA queries that carry an array of their own.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/PointStateRecordsSdk.h"
#include "devicesdk/ScadaTypesSdk.h"

// No size field of its own: the records lie one after another.
struct tagNET_SCADA_DEVICE_ID_INFO {
    char szDeviceID[64];
    char szDevName[64];
    char byReserved[1024];
};
static_assert(sizeof(tagNET_SCADA_DEVICE_ID_INFO) == 1152, "SCADA device");

struct tagNET_SCADA_DEVICE_LIST {
    uint32_t dwSize;
    int nMaxCount;
    int nRetCount;
    tagNET_SCADA_DEVICE_ID_INFO* pstuDevices;
};
