/* Records of the configurations "TrafficSnapMosaic",
 * "SceneSnapShotWithRule", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOANALYSISSDK_H
#define STROVIN_DEVICESDK_VIDEOANALYSISSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_TRAFFIC_SNAP_MOSAIC_INFO {
    int bEnable;
    int nPicCompressRate;
    int bUploadNormalSnap;
} tagCFG_TRAFFIC_SNAP_MOSAIC_INFO;

typedef struct tagCFG_SNAPSHOT_RULE {
    uint32_t dwRuleType; /* an analysis event code */
    int nRepeatInterval;
    int emSnapShotType[4]; /* 1 "Near", 2 "Far" */
    int nSingleInterval[4];
} tagCFG_SNAPSHOT_RULE;

typedef struct tagCFG_PRESET_SNAPSHOT {
    int nPresetID;
    int nRetSnapShotRuleNum;
    tagCFG_SNAPSHOT_RULE stuSnapShotRule[32];
} tagCFG_PRESET_SNAPSHOT;

typedef struct tagCFG_SCENE_SNAPSHOT_RULE_INFO {
    int nPresetNum;
    tagCFG_PRESET_SNAPSHOT stuPreset[32];
} tagCFG_SCENE_SNAPSHOT_RULE_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOANALYSISSDK_H */
