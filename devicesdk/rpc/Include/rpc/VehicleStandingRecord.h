// The vehicle-standing-over-time record, which both the event stream (event
// 0x319A) and the bus subscription (its type 10) hand to callers.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "rpc/PersonReaders.h"

struct tagALARM_VEHICLE_STANDING_OVER_TIME_INFO {
    uint32_t dwSize;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    NET_TIME_EX stuUTCTime;
    uint32_t nUTC;
    int bEventConfirm;
};
