// The device log service's records: a find condition and the page asked
// for and returned. Shared by the log requests and the module that runs them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DeviceLogRecordsSdk.h"

struct tagNET_QUERYLOG_CONDITION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    // "All" (any case) for no type filter.
    char szLogType[128];
    int nStartNum;
};

// One entry of the legacy log read, in an array filling the caller's buffer.
struct QX_DEVICE_LOG_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t byReserved[68];
    char szOperation[32];
    char szDetailContext[4096];
};
static_assert(sizeof(QX_DEVICE_LOG_ENTRY) == 4220 && offsetof(QX_DEVICE_LOG_ENTRY, szOperation) == 92 &&
                  offsetof(QX_DEVICE_LOG_ENTRY, szDetailContext) == 124,
              "the legacy log entry");
