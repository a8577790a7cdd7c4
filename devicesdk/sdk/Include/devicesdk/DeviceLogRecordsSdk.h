/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DEVICELOGRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICELOGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/TimeFunctionsSdk.h"

typedef struct tagNET_IN_START_QUERYLOG {
    uint32_t dwSize;
} tagNET_IN_START_QUERYLOG;

typedef struct tagNET_OUT_START_QUERYLOG {
    uint32_t dwSize;
} tagNET_OUT_START_QUERYLOG;

typedef struct tagNET_LOG_MESSAGE {
    uint32_t dwSize;
    char szLogMessage[1024];
} tagNET_LOG_MESSAGE;

typedef struct tagNET_LOG_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    char szUserName[32];
    char szLogType[128];
    tagNET_LOG_MESSAGE stuLogMsg;
} tagNET_LOG_INFO;

typedef struct tagNET_IN_QUERYNEXTLOG {
    uint32_t dwSize;
    int nGetCount;
} tagNET_IN_QUERYNEXTLOG;

typedef struct tagNET_OUT_QUERYNEXTLOG {
    uint32_t dwSize;
    int nMaxCount;
    tagNET_LOG_INFO* pstuLogInfo;
    int nRetCount;
} tagNET_OUT_QUERYNEXTLOG;

/* The log query by type, time and index range. */
typedef struct _QUERY_DEVICE_LOG_PARAM {
    int emLogType;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nStartNum;
    int nEndNum;
    /* 0 standard entries, 1 detailed entries; only this byte is read. */
    uint8_t nLogStuType;
    uint8_t reserved[3];
    unsigned int channelid;
} _QUERY_DEVICE_LOG_PARAM;

/* The counted query of the log service. */
typedef struct tagNET_IN_GETCOUNT_LOG_PARAM {
    uint32_t dwSize;
    _QUERY_DEVICE_LOG_PARAM stuQueryParam;
} tagNET_IN_GETCOUNT_LOG_PARAM;

typedef struct tagNET_OUT_GETCOUNT_LOG_PARAM {
    uint32_t dwSize;
    int nLogCount;
} tagNET_OUT_GETCOUNT_LOG_PARAM;

typedef struct tagNET_QUERYLOG_CONDITION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    /* "All" (any case) for no type filter. */
    char szLogType[128];
    int nStartNum;
} tagNET_QUERYLOG_CONDITION;

/* One entry of the legacy log read, in an array filling the caller's buffer. */
typedef struct QX_DEVICE_LOG_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t byReserved[68];
    char szOperation[32];
    char szDetailContext[4096];
} QX_DEVICE_LOG_ENTRY;

#endif /* STROVIN_DEVICESDK_DEVICELOGRECORDSSDK_H */
