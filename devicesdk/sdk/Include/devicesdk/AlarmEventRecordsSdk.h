/* The records of AlarmEventSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_ALARMEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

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

/* A push of the trade subscription, on the SDK's receive thread. */
typedef void (*fPosTradeInfoCallBack)(long lLoginID, long lAttachHandle, tagNET_POS_TRADE_NOTIFY* pInfo,
                                      unsigned int nCommentLen, long long dwUser);
typedef struct tagNET_IN_POS_TRADE_ATTACH {
    uint32_t dwSize;
    fPosTradeInfoCallBack cbPosTradeInfo;
    long long dwUser;
} tagNET_IN_POS_TRADE_ATTACH;

#endif /* STROVIN_DEVICESDK_ALARMEVENTRECORDSSDK_H */
