// Public records of the device states read with one typed JSON-RPC call:
// the road list (0x1576), the low-rate wireless devices (0x1579) and the
// redundant power supplies (0x157A). Each starts with its size field.
#pragma once

#include <cstdint>

#include "manager/DeviceStateRecords.h"

struct tagNET_ROAD_LIST_INFO {
    uint32_t dwSize;
    char szCity[32];
    char szRoadList[2048][256];
    int nRoadNum;
};

// One low-rate wireless device; no size field of its own.
struct tagNET_WIRELESS_DEVICE_STATE {
    char szSN[32];
    int emOnline;   // 1 or 2, anything else 0
    int emLowPower; // 1 or 2, anything else 0
    char reserved[128];
};

struct tagNET_GET_WIRELESS_DEVICE_STATE {
    uint32_t dwSize;
    int nStartIndex; // in
    int nCount;      // in: the entries wanted and the room of the array
    int nRetCount;   // out
    tagNET_WIRELESS_DEVICE_STATE* pstuDeviceInfo;
};

