/* The records of the device, storage, camera, wall-attribute, schedule,
 * screen-control, tour, source and cascade exports (SplitWallSdk.h), as C
 * callers see them. Most live in DeviceMatrixCommonRecordsSdk.h, which the
 * library compiles against; those left here have a library copy of their
 * own. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_DEVICEMATRIXRECORDSSDK_H
#define STROVIN_DEVICESDK_DEVICEMATRIXRECORDSSDK_H

#include "devicesdk/DeviceMatrixCommonRecordsSdk.h"

#include "devicesdk/SplitWallRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct tagQX_IN_MONITORWALL_SET_SCENE {
    uint32_t dwSize;
    int nMonitorWallID;
    tagQX_MONITORWALL_SCENE stuScene;
} tagQX_IN_MONITORWALL_SET_SCENE;

typedef struct tagNET_WM_TOUR_STATUS_INFO {
    uint32_t dwSize;
    int emStatus; /* 0 other or none, 1 started, 2 stopped */
    tagQX_MONITORWALL_SCENE stuScene;
} tagNET_WM_TOUR_STATUS_INFO;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_DEVICEMATRIXRECORDSSDK_H */
