// The device log service's records: a find condition and the page asked
// for and returned. Shared by the log requests and the module that runs them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"

struct tagNET_QUERYLOG_CONDITION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    // "All" (any case) for no type filter.
    char szLogType[128];
    int nStartNum;
};

struct tagNET_IN_START_QUERYLOG {
    uint32_t dwSize;
};

struct tagNET_OUT_START_QUERYLOG {
    uint32_t dwSize;
};

struct tagNET_LOG_MESSAGE {
    uint32_t dwSize;
    char szLogMessage[1024];
};

struct tagNET_LOG_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    char szUserName[32];
    char szLogType[128];
    tagNET_LOG_MESSAGE stuLogMsg;
};

struct tagNET_IN_QUERYNEXTLOG {
    uint32_t dwSize;
    int nGetCount;
};

struct tagNET_OUT_QUERYNEXTLOG {
    uint32_t dwSize;
    int nMaxCount;
    tagNET_LOG_INFO* pstuLogInfo;
    int nRetCount;
};

// The log query by type, time and index range.
struct _QUERY_DEVICE_LOG_PARAM {
    int emLogType;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nStartNum;
    int nEndNum;
    // 0 standard entries, 1 detailed entries; only this byte is read.
    uint8_t nLogStuType;
    uint8_t reserved[3];
    unsigned int channelid;
};

// The counted query of the log service.
struct tagNET_IN_GETCOUNT_LOG_PARAM {
    uint32_t dwSize;
    _QUERY_DEVICE_LOG_PARAM stuQueryParam;
};

struct tagNET_OUT_GETCOUNT_LOG_PARAM {
    uint32_t dwSize;
    int nLogCount;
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
