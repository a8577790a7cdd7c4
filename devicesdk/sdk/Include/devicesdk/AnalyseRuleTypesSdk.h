/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSERULETYPESSDK_H
#define STROVIN_DEVICESDK_ANALYSERULETYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The fixed head of every record of the rule buffer; the rule structure of
 * `nRuleStructSize` bytes follows it directly. */
typedef struct tagCFG_RULE_INFO {
    uint32_t dwRuleType;
    int nRuleStructSize;
    tagCFG_RULE_COMM_INFO stuRuleCommInfo;
} tagCFG_RULE_INFO;

/* The members every rule carries, as parsed from one rule object. */
typedef struct tagCFG_RULE_GENERAL_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    bool bTrackEnable;
} tagCFG_RULE_GENERAL_INFO;

typedef struct tagCFG_CROSSFENCEDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nDirection; /* 0 "LeftToRight", 1 "RightToLeft", 2 "Both" */
    int nUpstairsLinePointNumber;
    tagCFG_POLYLINE stuUpstairsLine[20];
    int nDownstairsLinePointNumber;
    tagCFG_POLYLINE stuDownstairsLine[20];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nTrackDuration;
} tagCFG_CROSSFENCEDETECTION_INFO;

typedef struct tagCFG_CROSSREGION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nDirection; /* 0 "Enter", 1 "Leave", 2 "Both" */
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int bDisableTimeSection;
    int nPtzPresetId;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nActionType;
    unsigned char bActionType[4]; /* 0 "Appear", 1 "Disappear", 2 "Inside", 3 "Cross" */
    int nMinTargets;
    int nMaxTargets;
    int nMinDuration;
    int nReportInterval;
    int nTrackDuration;
} tagCFG_CROSSREGION_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSERULETYPESSDK_H */
