/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_DOORINTERCOMRECORDSSDK_H
#define STROVIN_DEVICESDK_DOORINTERCOMRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_PATROL_STATUS_INFO {
    uint32_t dwSize;
    int emPatrolStatus; /* 1 "Start", 2 "End", 3 "Fail" */
} tagNET_IN_PATROL_STATUS_INFO;

typedef struct tagNET_OUT_PATROL_STATUS_INFO {
    uint32_t dwSize;
} tagNET_OUT_PATROL_STATUS_INFO;

#endif /* STROVIN_DEVICESDK_DOORINTERCOMRECORDSSDK_H */
