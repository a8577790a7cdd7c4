/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_POSEXCHANGESDK_H
#define STROVIN_DEVICESDK_POSEXCHANGESDK_H

#include "devicesdk/SdkBase.h"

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

#endif /* STROVIN_DEVICESDK_POSEXCHANGESDK_H */
