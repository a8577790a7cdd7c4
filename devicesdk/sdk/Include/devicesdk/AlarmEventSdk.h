/* Alarms, events and pushed states: an alarm output set, the extension
 * modules and the telephone line of an alarm host, a bridge login's event
 * log, the actions linked to events, and the subscriptions to restored
 * events and point-of-sale trade data. Attach functions answer a handle
 * (0 on failure, the last error set); records begin with their dwSize.
 * Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ALARMEVENTSDK_H
#define STROVIN_DEVICESDK_ALARMEVENTSDK_H

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct tagNET_IN_SET_ALARMOUT {
    uint32_t dwSize;
    int nChannel;
    int nTime;
    int nLevel;
} tagNET_IN_SET_ALARMOUT;

typedef struct tagNET_OUT_SET_ALARMOUT {
    uint32_t dwSize;
} tagNET_OUT_SET_ALARMOUT;

typedef struct tagNET_IN_EXMODULE_INFO {
    uint32_t dwSize;
} tagNET_IN_EXMODULE_INFO;

/* Bus type 0 not given, 1 "M-BUS", 2 "RS-485". */
typedef struct tagNET_EXMODULE_INFO {
    int emBusType;
    int nChannel;
    int nAddrCount;
    int anAddr[256];
    uint8_t byReserved[1024];
} tagNET_EXMODULE_INFO;

typedef struct tagNET_OUT_EXMODULE_INFO_ALL {
    uint32_t dwSize;
    int nModuleCount;
    tagNET_EXMODULE_INFO stuModule[16];
} tagNET_OUT_EXMODULE_INFO_ALL;

typedef struct tagNET_IN_PSTN_MANUALCHECK_STATE {
    uint32_t dwSize;
} tagNET_IN_PSTN_MANUALCHECK_STATE;

typedef struct tagNET_OUT_PSTN_MANUALCHECK_STATE {
    uint32_t dwSize;
    int emState;
} tagNET_OUT_PSTN_MANUALCHECK_STATE;

typedef struct tagNET_IN_ATTACH_EVENT_RESTORE {
    uint32_t dwSize;
    char szUUID[36]; /* the client's identity, kept by the device for its replays */
} tagNET_IN_ATTACH_EVENT_RESTORE;

typedef struct tagNET_POS_TRADE_STORE {
    char szDealNum[32];
    char szStoreNameNo[32];
    char szStoreName[32];
    char szEmployeeID[32];
    int nServiceType;
    int nAmount;
    char reserved[256];
} tagNET_POS_TRADE_STORE;

typedef struct tagNET_POS_TRADE_PRODUCT {
    char szDealNum[32];
    char szNameNo[32];
    char szName[32];
    char szCategory[32];
    int nPrice;
    double dbQuantity;
    char reserved[256];
} tagNET_POS_TRADE_PRODUCT;

/* One push of a POS terminal: the trade, the comment bytes that followed the */
/* JSON text (valid during the callback only) and a store or product detail. */
typedef struct tagNET_POS_TRADE_NOTIFY {
    uint32_t nPosID;
    NET_TIME stuTime;
    char* pComment;
    uint32_t nCommentLen;
    int emDataType; /* 0 unknown, 1 store, 2 product */
    int bEnd;
    void* pDetail;
    char reserved[512];
} tagNET_POS_TRADE_NOTIFY;

/* A push of the trade subscription, on the SDK's receive thread. */
typedef void (*fPosTradeInfoCallBack)(long lLoginID, long lAttachHandle, tagNET_POS_TRADE_NOTIFY* pInfo,
                                      unsigned int nCommentLen, long long dwUser);

typedef struct tagNET_IN_POS_TRADE_ATTACH {
    uint32_t dwSize;
    fPosTradeInfoCallBack cbPosTradeInfo;
    long long dwUser;
} tagNET_IN_POS_TRADE_ATTACH;

typedef struct tagNET_OUT_POS_TRADE_ATTACH {
    uint32_t dwSize;
} tagNET_OUT_POS_TRADE_ATTACH;

typedef struct tagNET_IN_EVENT_LINK {
    uint32_t dwSize;
    int nEventCount;
    int emEventType[8]; /* event kinds by number */
} tagNET_IN_EVENT_LINK;

typedef struct tagNET_OUT_EVENT_LINK {
    uint32_t dwSize;
    int emEventLinkType[8][16]; /* a row per event asked for: the linked actions by number */
} tagNET_OUT_EVENT_LINK;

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

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ALARM_EVENT_LOG) == 8, "tagNET_IN_GET_ALARM_EVENT_LOG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ALARM_EVENT_LOG) == 24, "tagNET_OUT_GET_ALARM_EVENT_LOG");

struct tagNET_IN_GET_ALARM_EVENT_LOG;
struct tagNET_OUT_GET_ALARM_EVENT_LOG;

CLIENT_SDK_API BOOL CLIENT_SetAlarmOut(LLONG lLoginID, const struct tagNET_IN_SET_ALARMOUT* pInBuf,
                                       struct tagNET_OUT_SET_ALARMOUT* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetExModuleState(LLONG lLoginID, const struct tagNET_IN_EXMODULE_INFO* pInParam,
                                            struct tagNET_OUT_EXMODULE_INFO_ALL* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ManualCheckPSTN(LLONG lLoginID, const struct tagNET_IN_PSTN_MANUALCHECK_STATE* pInBuf,
                                           struct tagNET_OUT_PSTN_MANUALCHECK_STATE* pOutBuf, int nWaitTime);
/* Served by the outside AV network library only: any other login is refused. */
CLIENT_SDK_API BOOL CLIENT_GetEventLog(LLONG lLoginID, const struct tagNET_IN_GET_ALARM_EVENT_LOG* pstuInParam,
                                       struct tagNET_OUT_GET_ALARM_EVENT_LOG* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEventLink(LLONG lLoginID, const struct tagNET_IN_EVENT_LINK* pInParam,
                                        struct tagNET_OUT_EVENT_LINK* pOutParam, int nWaitTime);
/* Events the device kept while the client was away are replayed to the
 * message callback (CLIENT_SetDVRMessCallBackEx1) and acknowledged, until
 * the detach. */
CLIENT_SDK_API LLONG CLIENT_AttachEventRestore(LLONG lLoginID, const struct tagNET_IN_ATTACH_EVENT_RESTORE* pInParam,
                                               int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachEventRestore(LLONG lAttachHandle);
/* Trade data of a point-of-sale source; these two write no log line. */
CLIENT_SDK_API LLONG CLIENT_AttachPosTrade(LLONG lLoginID, const struct tagNET_IN_POS_TRADE_ATTACH* pInParam,
                                           struct tagNET_OUT_POS_TRADE_ATTACH* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachPosTrade(LLONG lAttachHandle);

#endif
