/* Records of the configurations "BurnRecordFormat", "MultiBurn",
 * "BurnManager.getCaps", "BurnPlan", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_BURNCONFIGSDK_H
#define STROVIN_DEVICESDK_BURNCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgStructuresSdk.h"

typedef struct tagCFG_BURN_RECORD_FORMAT {
    char szRecordPack[260];
} tagCFG_BURN_RECORD_FORMAT;

typedef struct tagCFG_MULTIBURN_INFO {
    int bEnable;
    int bDataCheck;
    char szDataCheckSpeed[260];
} tagCFG_MULTIBURN_INFO;

typedef struct tagCFG_CAP_BURN_MANAGER {
    int bSupportMultiBurn;
    int nMultiBurnGroups;
} tagCFG_CAP_BURN_MANAGER;

typedef struct tagCFG_BURN_SESSION {
    int nSessionId;
    int nDevicesNum;
    int nDevices[32];
    int nChannelsNum;
    int nChannels[32];
    int emRecordPack; /* tagEM_CFG_BURN_RECORD_PACK */
    int emMode;       /* tagEM_CFG_BURN_MODE */
    tagCFG_NET_TIME stuStartTime; /* converted only when its size field is set */
} tagCFG_BURN_SESSION;

typedef struct tagCFG_BURNPLAN_INFO {
    int nSessionNum;
    tagCFG_BURN_SESSION stuSessions[32];
} tagCFG_BURNPLAN_INFO;

#endif /* STROVIN_DEVICESDK_BURNCONFIGSDK_H */
