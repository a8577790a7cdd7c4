/* Point-of-sale devices: trades and their exchange records. */
#ifndef STROVIN_DEVICESDK_POSSDK_H
#define STROVIN_DEVICESDK_POSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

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

/* A push of the trade subscription, on the SDK's receive thread. */
typedef void (*fPosTradeInfoCallBack)(long lLoginID, long lAttachHandle, tagNET_POS_TRADE_NOTIFY* pInfo,
                                      unsigned int nCommentLen, long long dwUser);
typedef struct tagNET_IN_POS_TRADE_ATTACH {
    uint32_t dwSize;
    fPosTradeInfoCallBack cbPosTradeInfo;
    long long dwUser;
} tagNET_IN_POS_TRADE_ATTACH;

/* Trade data of a point-of-sale source; these two write no log line. */
CLIENT_SDK_API LLONG CLIENT_AttachPosTrade(LLONG lLoginID, const struct tagNET_IN_POS_TRADE_ATTACH* pInParam,
                                           struct tagNET_OUT_POS_TRADE_ATTACH* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachPosTrade(LLONG lAttachHandle);

typedef struct tagNET_POS_INFO {
    int bEnable;
    uint32_t nPosID;
    char szName[64];
    int emConnectType; /* index in PosMng::s_connectType */
    char szSrcIP[40];  /* the net attributes: connection type 1 only */
    int nSrcPort;
    char szDstIP[40];
    int nDstPort;
    int nCommChannel;
    int nAddress;
    /* Serial attributes, connection type 3 only: data bits, stop-bit code,
     * parity code, the low byte of the baud rate. */
    unsigned char byDataBits;
    unsigned char byStopBits;
    unsigned char byParity;
    unsigned char byBaudRate;
    int emProtocol; /* index in PosMng::s_connectProt */
    char szStartStr[32];
    int bAnyCharater;
    char szEndStr[32];
    char szLineDelimiter[32];
    int nMoreLine;
    char szIgnoreStr[32];
    int bCaseSensitive;
    char reserved1[1024];
    int nTimeOut;
    int nLinkChannels[32];
    int nLinkChannelNum;
    int nPlayBackTime;
    int bPreviewBlend;
    char reserved2[1020];
} tagNET_POS_INFO;
CLIENT_SDK_ASSERT(sizeof(tagNET_POS_INFO) == 2508, "tagNET_POS_INFO");
typedef struct tagNET_POS_PTZ_LINK {
    int emAction; /* 1 "Preset" .. 6 "QuickFocus", 0 anything else */
    int nParams[4];
} tagNET_POS_PTZ_LINK;
typedef struct tagNET_POS_MONITOR_TOUR {
    int bEnable;
    int nChannels[256];
    int nChannelNum;
    char reserved[32];
} tagNET_POS_MONITOR_TOUR;
typedef struct tagNET_OUT_POSEXCHANGE_STARTFIND {
    uint32_t dwSize;
    uint32_t nToken;
    uint32_t nTotalCount;
} tagNET_OUT_POSEXCHANGE_STARTFIND;
typedef struct tagNET_IN_POSEXCHANGE_DOFIND {
    uint32_t dwSize;
    uint32_t nToken;
    uint32_t nBeginNumber;
    uint32_t nCount;
} tagNET_IN_POSEXCHANGE_DOFIND;

/* One transaction: its terminal and the receipt's raw bytes. */
typedef struct tagNET_POSEXCHANGE_INFO_EX {
    int nPosID;
    char szDetail[512];
    int nDetailLen;
    char byReserved[1024];
} tagNET_POSEXCHANGE_INFO_EX;
typedef struct tagNET_OUT_POSEXCHANGE_DOFIND {
    uint32_t dwSize;
    int nFound; /* as the device reports it, even above the 64 slots */
    NET_TIME stuTime[64];
    tagNET_POSEXCHANGE_INFO_EX stuInfo[64];
} tagNET_OUT_POSEXCHANGE_DOFIND;
typedef struct tagNET_IN_POSEXCHANGE_STOPFIND {
    uint32_t dwSize;
    uint32_t nToken;
} tagNET_IN_POSEXCHANGE_STOPFIND;
typedef struct tagNET_OUT_POSEXCHANGE_STOPFIND {
    uint32_t dwSize;
} tagNET_OUT_POSEXCHANGE_STOPFIND;
typedef struct tagNET_IN_POSEXCHANGE_STARTFIND {
    uint32_t dwSize;
    int nChannel;
    NET_TIME_EX stuStartTime; /* the first six members travel */
    NET_TIME_EX stuEndTime;
    char szGoods[4][32];
    int nFuzzy[4]; /* 1: the goods name matches loosely */
    int nPosID;
} tagNET_IN_POSEXCHANGE_STARTFIND;

/* Channel masks: bit c of word c / 32 for channel c (0..511). */
typedef struct tagNET_POS_EVENT_LINK {
    uint32_t dwSize;
    tagQX_TSECT stuTimeSection[8][6];
    int bRecordEnable;
    int bRecordCloudEnable;
    uint32_t dwRecordChannels[16];
    int nRecordLatch;
    int bAlarmOutEnable;
    uint32_t dwAlarmOutChannels[16];
    int nAlarmOutLatch;
    int nPtzLinkNum;
    tagNET_POS_PTZ_LINK stuPtzLinks[256];
    int bPtzLinkEnable;
    int nPtzLinkDelay;
    int bSnapshotEnable;
    int bSnapshotCloudEnable;
    uint32_t dwSnapshotChannels[16];
    int nSnapshotPeriod;
    int nSnapshotTimes;
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    uint32_t dwVoiceChannels[16];
    char szAudioFileName[260];
    int nPlayTimes;
    int nDejitter;
    int bLogEnable;
    int nMonitorTourNum;
    tagNET_POS_MONITOR_TOUR stuMonitorTours[32];
} tagNET_POS_EVENT_LINK;
CLIENT_SDK_ASSERT(sizeof(tagNET_POS_EVENT_LINK) == 41116, "tagNET_POS_EVENT_LINK");
typedef struct tagNET_IN_POS_ADD {
    uint32_t dwSize;
    tagNET_POS_INFO stuPosInfo;
    tagNET_POS_EVENT_LINK stuEventLink;
} tagNET_IN_POS_ADD;
typedef struct tagNET_POS_ALL_INFO {
    uint32_t dwSize;
    int nCapacity;  /* in: the entries and event links wanted */
    int nRetPosNum; /* out */
    tagNET_POS_INFO stuPosInfo[256];
    /* The caller's event links, one after another at the current record's size. */
    tagNET_POS_EVENT_LINK* pstuEventLinks;
} tagNET_POS_ALL_INFO;

typedef struct tagNET_OUT_POS_ADD {
    uint32_t dwSize;
    uint32_t nPosID;
    int nStatus;
} tagNET_OUT_POS_ADD;
typedef struct tagNET_IN_POS_REMOVE {
    uint32_t dwSize;
    uint32_t nPosID;
} tagNET_IN_POS_REMOVE;
typedef struct tagNET_OUT_POS_REMOVE {
    uint32_t dwSize;
    int nStatus;
} tagNET_OUT_POS_REMOVE;
typedef struct tagNET_IN_POS_REMOVE_MULTI {
    uint32_t dwSize;
    uint32_t nPosID[16];
    int nCount;
} tagNET_IN_POS_REMOVE_MULTI;
typedef struct tagNET_OUT_POS_REMOVE_MULTI {
    uint32_t dwSize;
    int nStatus;
    uint32_t nFailedID[16];
    int nFailedCount;
} tagNET_OUT_POS_REMOVE_MULTI;

#endif /* STROVIN_DEVICESDK_POSSDK_H */
