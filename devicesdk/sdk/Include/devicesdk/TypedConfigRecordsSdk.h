/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TYPEDCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_TYPEDCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/TypedConfigSdk.h"

typedef struct tagCFG_MASTERSLAVE_LINKAGE_INFO {
    int bEnable;
    int bAutoTrack;
    int nAutoTrackTime[2];
    int nLocateUnlockTime;
    int nPriorityAreaNum;
    tagCFG_RECT stuPriorityArea[8];
} tagCFG_MASTERSLAVE_LINKAGE_INFO;

typedef struct tagCFG_SLAVER_DEV_INFO {
    int nChannel;
    char szSerial[48];
    int nPointNum;
    tagCFG_POLYGON stuRegion[20];
} tagCFG_SLAVER_DEV_INFO;

typedef struct tagCFG_MASTERSLAVE_GROUP_INFO {
    char szName[64];
    int nGroup;
    int emMasterType; /* 0 none, 1 fish-eye, 2 camera */
    int nMasterNum;
    tagCFG_MASTER_DEV_INFO stuMaster[5];
    int nSlaverNum;
    tagCFG_SLAVER_DEV_INFO stuSlaver[5];
} tagCFG_MASTERSLAVE_GROUP_INFO;

#endif /* STROVIN_DEVICESDK_TYPEDCONFIGRECORDSSDK_H */
