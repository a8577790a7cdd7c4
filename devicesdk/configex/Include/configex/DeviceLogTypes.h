// The device log's public records: the caller's query, the GPS query, the
// entries written into the caller's buffer and the device's packed time.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "rpc/DeviceLogRecords.h"

struct _QUERY_GPS_LOG_PARAM {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nStartNum;
};


struct QX_DEVLOG_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t reserved[3];
    // 0 from a text reply, 1 from a binary reply.
    uint8_t bySource;
    // The context text, or the device's 16-byte record and 48 spare bytes.
    char szContext[64];
    uint8_t reserved2[16];
};
static_assert(sizeof(QX_DEVLOG_ENTRY) == 108, "log entry");

struct QX_DEVLOG_DETAIL_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t reserved[3];
    uint8_t bySource;
    char szContext[64];
    char szOperation[32];
    char szDetailContext[4096];
};
static_assert(sizeof(QX_DEVLOG_DETAIL_ENTRY) == 4220, "detailed log entry");

