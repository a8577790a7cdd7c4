/* Records of the configurations "system.listService",
 * "capsManager.get&EventManagerEventHandler", "devAudioAnalyse.getCaps",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSESERVICECAPSSDK_H
#define STROVIN_DEVICESDK_ANALYSESERVICECAPSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_DEV_SERVICE_LIST_INFO {
    int nServiceNum;
    char szService[128][128];
} CFG_DEV_SERVICE_LIST_INFO;

typedef struct CFG_EVENTHANDLER_CAPS_INFO {
    int bTimeSectionEnable;
    int bRecordEnable;
    int bAlarmOutEnable;
    int bPtzLinkEnable;
    int bSnapshotEnable;
    int bMailEnable;
    int bBeepEnable;
    int bDejitterEnable;
    int bTipEnable;
    int bMonitorTourEnable;
} CFG_EVENTHANDLER_CAPS_INFO;

typedef struct CFG_AUDIOANALYSE_CAPS_INFO {
    int nSupportedRulesNum;
    uint32_t dwSupportedRules[128];
} CFG_AUDIOANALYSE_CAPS_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSESERVICECAPSSDK_H */
