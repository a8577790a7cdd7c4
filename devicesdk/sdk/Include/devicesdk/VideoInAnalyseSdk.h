/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINANALYSESDK_H
#define STROVIN_DEVICESDK_VIDEOINANALYSESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseModuleInfoSdk.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/AnalyseScenesRecordsSdk.h"
#include "devicesdk/AnalyseScenesSdk.h"
#include "devicesdk/CalibrateAreaSdk.h"
#include "devicesdk/AnalyseGlobalInfoRecordsSdk.h"

typedef struct CFG_VIDEO_IN_RULE_TYPE_INFO {
    unsigned int dwRuleType;
    int nRuleSize; /* bytes of one rule record of this type */
    int bEnable;
    int bEventHandler;
    tagCFG_ALARM_MSG_HANDLE stEventHandler;
    tagCFG_TIME_SCHEDULE stTimeSection;
    int nRuleNum;
    char* pRuleBuf; /* the caller's, nRuleBufLen bytes */
    int nRuleBufLen;
} CFG_VIDEO_IN_RULE_TYPE_INFO;

/* The details of the template's scene, by its class. */
typedef union CFG_VIDEOINANALYSE_SCENE_DETAIL {
    CFG_NORMAL_SCENE_INFO stNormalScene;
    tagCFG_TRAFFIC_SCENE_INFO stTrafficScene;
    CFG_TRAFFIC_PATROL_INFO stTrafficPatrolScene;
    CFG_FACE_SCENE_INFO stFaceScene;
} CFG_VIDEOINANALYSE_SCENE_DETAIL;

typedef struct tagCFG_VIDEOINANALYSE_GLOBAL_INFO {
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stCalibrateArea[10];
    int nClassType; /* index in the class table, 0 for a type outside it */
    int nPtzPresetId;
    CFG_VIDEOINANALYSE_SCENE_DETAIL stSceneDetail;
} tagCFG_VIDEOINANALYSE_GLOBAL_INFO;

typedef struct tagCFG_VIDEOINANALYSE_MODULE_INFO {
    tagCFG_MODULE_INFO stModuleInfo;
} tagCFG_VIDEOINANALYSE_MODULE_INFO;

typedef struct tagCFG_VIDEO_IN_ANALYSER_INFO {
    tagCFG_ANALYSEGLOBAL_INFO stGlobal;
    tagCFG_ANALYSEMODULES_INFO stModules;
    CFG_VIDEO_IN_RULE_TYPE_INFO stRuleTypes[8];
    int nRuleTypeNum;
} tagCFG_VIDEO_IN_ANALYSER_INFO;

typedef struct tagCFG_VIDEO_IN_ANALYSE_RULE_INFO {
    int nAnalyserNum;
    tagCFG_VIDEO_IN_ANALYSER_INFO stAnalysers[3];
} tagCFG_VIDEO_IN_ANALYSE_RULE_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOINANALYSESDK_H */
