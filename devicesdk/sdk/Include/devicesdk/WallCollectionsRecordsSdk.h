/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_WALLCOLLECTIONSRECORDSSDK_H
#define STROVIN_DEVICESDK_WALLCOLLECTIONSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/WallBackupVideoInSdk.h"
#include "devicesdk/WallCollectionsSdk.h"

typedef struct tagCFG_SPLIT_WINDOW {
    int bEnable;
    int nWindowID;
    char szControlID[128];
    tagCFG_RECT stuRect;
    int bDirectable;
    int nZOrder;
    tagCFG_DISPLAY_SOURCE stuSource;
} tagCFG_SPLIT_WINDOW;

typedef struct tagCFG_BLOCK_COLLECTION {
    char szName[128];
    char szControlID[128];
    int emSplitMode; /* tagCFG_SPLITMODE */
    tagCFG_SPLIT_WINDOW* pstuWindows;
    int nMaxWindows;
    int nRetWindows;
} tagCFG_BLOCK_COLLECTION;

typedef struct tagCFG_MONITORWALL_COLLECTION {
    char szName[128];
    char szControlID[128];
    AV_CFG_MonitorWall stuMonitorWall;
    tagCFG_BLOCK_COLLECTION* pstuBlockCollections;
    int nMaxBlockCollections;
    int nRetBlockCollections;
} tagCFG_MONITORWALL_COLLECTION;

typedef struct tagCFG_MONITORWALL_COLLECTION_LIST {
    tagCFG_MONITORWALL_COLLECTION* pstuCollections;
    int nMaxCollections; /* at least 1 */
    int nRetCollections;
} tagCFG_MONITORWALL_COLLECTION_LIST;

#endif /* STROVIN_DEVICESDK_WALLCOLLECTIONSRECORDSSDK_H */
