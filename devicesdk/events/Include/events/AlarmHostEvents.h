// Records of the event stream's alarm-host, access-control and intercom
// events: local inputs, arming and bypass changes, doors, cards and
// fingerprints, analog sensors, sub-systems, bus modules and guard tours.
// Part of the SDK's function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/LegacyEventHandler.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AlarmHostEventsSdk.h"

struct tagALARM_ACCESS_CTL_NOT_CLOSE_INFO { // 0x3177
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    int bStopped;
    unsigned int nEventID;
};

struct tagALARM_ACCESS_CTL_BREAK_IN_INFO { // 0x3178
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    unsigned int nEventID;
};

struct tagALARM_ACCESS_CTL_REPEAT_ENTER_INFO { // 0x3179
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    char szCardNo[32];
    unsigned int nEventID;
};

struct tagALARM_ACCESS_CTL_DURESS_INFO { // 0x3180
    int dwSize;
    int nDoor;
    char szDoorName[128];
    char szCardNo[32];
    NET_TIME stuTime;
    unsigned int nEventID;
};

