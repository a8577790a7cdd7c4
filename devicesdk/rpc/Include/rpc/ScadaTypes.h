// The callers' records of the SCADA queries that carry an array of their own.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/PointStateRecordsSdk.h"

// Input and result holder of "SCADA.get".
struct tagNET_SCADA_INFO_BY_ID {
    uint32_t dwSize;
    char szDeviceID[64];
    int nIDNum;
    char szIDs[128][64];
    int nMaxCount;
    int nRetCount;
    tagNET_SCADA_POINT_BY_ID_INFO* pstuInfo;
};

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
