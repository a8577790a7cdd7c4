/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SNAPINTERCOMLIGHTSRECORDSSDK_H
#define STROVIN_DEVICESDK_SNAPINTERCOMLIGHTSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct tagCFG_SCENE_MOVE_DETECT {
    int bEnable;
    int nSensitivity;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} tagCFG_SCENE_MOVE_DETECT;

#endif /* STROVIN_DEVICESDK_SNAPINTERCOMLIGHTSRECORDSSDK_H */
