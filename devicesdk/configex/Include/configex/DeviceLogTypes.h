// The device log's public records: the caller's query, the GPS query, the
// entries written into the caller's buffer and the device's packed time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogSdk.h"

struct _QUERY_GPS_LOG_PARAM {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nStartNum;
};

static_assert(sizeof(QX_DEVLOG_ENTRY) == 108, "log entry");

static_assert(sizeof(QX_DEVLOG_DETAIL_ENTRY) == 4220, "detailed log entry");
