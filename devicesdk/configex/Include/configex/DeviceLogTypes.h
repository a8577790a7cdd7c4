// The device log's public records: the caller's query, the GPS query, the
// entries written into the caller's buffer and the device's packed time.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"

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

// The device's log service: a find condition, the page asked for and
// returned, and the counted query.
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

struct tagNET_IN_GETCOUNT_LOG_PARAM {
    uint32_t dwSize;
    _QUERY_DEVICE_LOG_PARAM stuQueryParam;
};

struct tagNET_OUT_GETCOUNT_LOG_PARAM {
    uint32_t dwSize;
    int nLogCount;
};
