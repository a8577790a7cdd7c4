/* Records of the JSON-RPC request family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_PERSONREADERSSDK_H
#define STROVIN_DEVICESDK_PERSONREADERSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagEVENT_JUNCTION_CUSTOM_INFO {
    uint32_t nRoughWeight;
    uint32_t nTareWeight;
    uint32_t nNetWeight;
} tagEVENT_JUNCTION_CUSTOM_INFO;

typedef struct tagDEV_SRC_INFO {
    char szSrcEvent[32];
    NET_TIME_EX stuSrcTime;
    int nSrcChannel;
} tagDEV_SRC_INFO;

/* A call to the device (the event stream's "Invite") and who may answer it. */
typedef struct tagALARM_TALKING_INVITE_INFO {
    int dwSize;
    int emCaller; /* 0 other, 1 platform */
    NET_TIME stuTime;
    char szCallID[64];
    int nLevel;
    char szAddress[128];
    int nPort;
    int emProtocol; /* 1 for the one named protocol, else 0 */
    char szUserName[128];
    char szPassword[128];
    uint8_t byReserved[1024];
} tagALARM_TALKING_INVITE_INFO;

#endif /* STROVIN_DEVICESDK_PERSONREADERSSDK_H */
