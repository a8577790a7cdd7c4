/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICFLOWSTATSDK_H
#define STROVIN_DEVICESDK_TRAFFICFLOWSTATSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct CFG_TRAFFIC_FLOWSTAT_ALARM_INFO {
    bool bEnable;
    int nPeriod;
    int nLimit;
    int nRestore;
    int nDelay;
    int nInterval;
    int nReportTimes;
    tagCFG_TIME_SECTION stCurrentTimeSection[7][10];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_TRAFFIC_FLOWSTAT_ALARM_INFO;

typedef struct tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL {
    bool abEnable; /* "Enable" was given; the channel is written only then */
    bool bEnable;
    CFG_TRAFFIC_FLOWSTAT_ALARM_INFO stuAlarmUpperInfo;
    CFG_TRAFFIC_FLOWSTAT_ALARM_INFO stuAlarmLowInfo;
    int nDetectRegionPoint;
    tagCFG_POLYLINE stuDetectRegion[20];
    char szName[128];
    int nPresetID;
    int abDetectLine;
    tagCFG_POLYLINE stuDetectLine[2];
} tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL;

typedef struct tagCFG_TRAFFIC_FLOWSTAT_INFO {
    bool abPeriod;
    int nPeriod;
    int nTrafficFlowStatNum;
    tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL stuTrafficFlowChnl[8];
    int nMaxExtraChnl;  /* records in pstuExtraChnl, set by the caller */
    int nRetExtraChnl;  /* records filled */
    tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL* pstuExtraChnl; /* "Config" elements from the ninth on */
} tagCFG_TRAFFIC_FLOWSTAT_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICFLOWSTATSDK_H */
