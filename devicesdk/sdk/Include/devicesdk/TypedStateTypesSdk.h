/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_TYPEDSTATETYPESSDK_H
#define STROVIN_DEVICESDK_TYPEDSTATETYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_ROAD_LIST_INFO {
    uint32_t dwSize;
    char szCity[32];
    char szRoadList[2048][256];
    int nRoadNum;
} tagNET_ROAD_LIST_INFO;

/* One low-rate wireless device; no size field of its own. */
typedef struct tagNET_WIRELESS_DEVICE_STATE {
    char szSN[32];
    int emOnline;   /* 1 or 2, anything else 0 */
    int emLowPower; /* 1 or 2, anything else 0 */
    char reserved[128];
} tagNET_WIRELESS_DEVICE_STATE;

typedef struct tagNET_GET_WIRELESS_DEVICE_STATE {
    uint32_t dwSize;
    int nStartIndex; /* in */
    int nCount;      /* in: the entries wanted and the room of the array */
    int nRetCount;   /* out */
    tagNET_WIRELESS_DEVICE_STATE* pstuDeviceInfo;
} tagNET_GET_WIRELESS_DEVICE_STATE;

#endif /* STROVIN_DEVICESDK_TYPEDSTATETYPESSDK_H */
