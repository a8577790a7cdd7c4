/* The records of CLIENT_OperateSplit (by operation type: backgrounds,
 * pre-pulled sources, highlighting, window order and tours, scenes, opening
 * and closing windows, work modes, players, fish-eye correction, corridor
 * mode, volume columns) and of CLIENT_OperateMonitorWall (adding, touring,
 * status, collection schedules, removing, enabling, names). Every record
 * that starts with dwSize is versioned: set it to sizeof the record. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SPLITOPERATESDK_H
#define STROVIN_DEVICESDK_SPLITOPERATESDK_H

#include "devicesdk/SplitOperateRecordsSdk.h"

#include "devicesdk/ObjectAnalysisSdk.h"
#include "devicesdk/SplitWallSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct tagNET_IN_SPLIT_SET_ZORDER {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int emZOrder;
} tagNET_IN_SPLIT_SET_ZORDER;
typedef struct tagNET_IN_SPLIT_SET_TOUR {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int emAction;
} tagNET_IN_SPLIT_SET_TOUR;
typedef struct tagNET_OUT_SPLIT_GET_SCENE {
    uint32_t dwSize;
    tagQX_SPLIT_SCENE stuScene;
} tagNET_OUT_SPLIT_GET_SCENE;
typedef struct tagNET_IN_SPLIT_SET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int emMode;
} tagNET_IN_SPLIT_SET_WORK_MODE;
typedef struct tagNET_IN_SPLIT_GET_PLAYER {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int emType;
    int nWindow;
} tagNET_IN_SPLIT_GET_PLAYER;
typedef struct tagNET_IN_WM_SET_WORK_MODE {
    uint32_t dwSize;
    int nChannel;
    const char* pszCompositeID;
    int nWindow;
    int emMode;
} tagNET_IN_WM_SET_WORK_MODE;
typedef struct tagNET_OUT_WM_GET_WORK_MODE {
    uint32_t dwSize;
    int emMode;
} tagNET_OUT_WM_GET_WORK_MODE;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_SPLITOPERATESDK_H */
