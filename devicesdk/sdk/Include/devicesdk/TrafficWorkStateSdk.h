/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICWORKSTATESDK_H
#define STROVIN_DEVICESDK_TRAFFICWORKSTATESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PointStateRecordsSdk.h"

typedef struct tagNET_QUERY_WORK_STATE {
    uint32_t dwSize;
    char reserved[4];
    tagNET_WORKSTATE stuWorkState;
} tagNET_QUERY_WORK_STATE;

#endif /* STROVIN_DEVICESDK_TRAFFICWORKSTATESDK_H */
