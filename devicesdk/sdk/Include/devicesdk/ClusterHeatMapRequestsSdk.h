/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_CLUSTERHEATMAPREQUESTSSDK_H
#define STROVIN_DEVICESDK_CLUSTERHEATMAPREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

/* The device's place in its cluster: 0 not recognised, 1 "idle", 2 "master", 3 "slave". */
typedef struct tagNET_CLUSTER_STATE_INFO {
    uint32_t dwSize;
    int emState;
} tagNET_CLUSTER_STATE_INFO;

/* The caller's heat-map query and answer in one record. */
typedef struct tagNET_QUERY_HEAT_MAP {
    uint32_t dwSize;
    int nChannel;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    uint32_t nPlanID;
    char byReserved1[1024];
    int nWidth;
    int nHeight;
    char* pBufData;      /* the caller's picture buffer */
    uint32_t nBufLen;    /* its size */
    uint32_t nBufRet;    /* picture bytes received */
    int nAverage;
    uint32_t nPlanIDOut;
    char byReserved2[1024];
} tagNET_QUERY_HEAT_MAP;

#endif /* STROVIN_DEVICESDK_CLUSTERHEATMAPREQUESTSSDK_H */
