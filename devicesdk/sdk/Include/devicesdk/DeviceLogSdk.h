/* The device's logs: queries by type and by page, counts and GPS logs. */
#ifndef STROVIN_DEVICESDK_DEVICELOGSDK_H
#define STROVIN_DEVICESDK_DEVICELOGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DeviceSdk.h"

typedef void (*fLogDataCallBack)(LLONG lLoginID, unsigned char* pBuffer, unsigned int dwBufSize,
                                 unsigned int nValue, unsigned int bLast, void* dwUser);

CLIENT_SDK_API BOOL CLIENT_QueryLogCallback(LLONG lLoginID, fLogDataCallBack cbLogData, void* dwUser);
CLIENT_SDK_API BOOL CLIENT_QueryLog(LLONG lLoginID, char* pLogBuffer, int maxlen, int* nLogBufferlen, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryLogEx(LLONG lLoginID, int logType, char* pLogBuffer, int maxlen, int* nLogBufferlen,
                                      void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDeviceLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                          int* pRecLogNum, int waittime);
CLIENT_SDK_API LLONG CLIENT_StartQueryLog(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_QueryNextLog(LLONG lLogID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopQueryLog(LLONG lLogID);
CLIENT_SDK_API BOOL CLIENT_QueryDevLogCount(LLONG lLoginID, void* pInParam, void* pOutParam, int waittime);

/* The event log's records travel whole to the outside library; the caller
 * sets dwSize and, in the output, the buffer the log is written into. */
typedef struct tagNET_IN_GET_ALARM_EVENT_LOG {
    uint32_t dwSize;
    char byReserved[4];
} tagNET_IN_GET_ALARM_EVENT_LOG;
typedef struct tagNET_OUT_GET_ALARM_EVENT_LOG {
    uint32_t dwSize;
    unsigned char* byAlarmData; /* the caller's buffer */
    int nMaxDataLen;            /* its size in bytes */
} tagNET_OUT_GET_ALARM_EVENT_LOG;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ALARM_EVENT_LOG) == 8, "tagNET_IN_GET_ALARM_EVENT_LOG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ALARM_EVENT_LOG) == 24, "tagNET_OUT_GET_ALARM_EVENT_LOG");

/* Served by the outside AV network library only: any other login is refused. */
CLIENT_SDK_API BOOL CLIENT_GetEventLog(LLONG lLoginID, const struct tagNET_IN_GET_ALARM_EVENT_LOG* pstuInParam,
                                       struct tagNET_OUT_GET_ALARM_EVENT_LOG* pstuOutParam, int nWaitTime);

typedef struct QX_DEVLOG_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t reserved[3];
    /* 0 from a text reply, 1 from a binary reply. */
    uint8_t bySource;
    /* The context text, or the device's 16-byte record and 48 spare bytes. */
    char szContext[64];
    uint8_t reserved2[16];
} QX_DEVLOG_ENTRY;
typedef struct QX_DEVLOG_DETAIL_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t reserved[3];
    uint8_t bySource;
    char szContext[64];
    char szOperation[32];
    char szDetailContext[4096];
} QX_DEVLOG_DETAIL_ENTRY;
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

CLIENT_SDK_API BOOL CLIENT_QueryGPSLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                       int* pRecLogNum, BOOL* bContinue, int waittime);

#endif /* STROVIN_DEVICESDK_DEVICELOGSDK_H */
