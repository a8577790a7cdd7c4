// A record of the red and black vehicle lists: read by the record finder and
// carried by the event stream's suspicious-car event.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

struct tagNET_AUTHORITY_TYPE {
    uint32_t dwSize;
    int emAuthorityType; // 0 unknown, 1 open gate
    int bAuthorityEnable;
};
static_assert(sizeof(tagNET_AUTHORITY_TYPE) == 12, "an authority entry's layout");

const int kMaxAuthorityTypes = 16;

// Types 1 (red list) and 2 (black list).
struct tagNET_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int nRecNo;
    char szMasterOfCar[16];
    char szPlateNumber[32];
    int emPlateType;
    int emPlateColor;
    int emVehicleType;
    int emVehicleColor;
    NET_TIME stuBeginTime;
    NET_TIME stuCancelTime;
    int nAuthorityNum; // entries used of stuAuthorityTypes
    tagNET_AUTHORITY_TYPE stuAuthorityTypes[kMaxAuthorityTypes]; // red list only
    int emControlType;                                           // black list only
};
