/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ALARMCONDITIONCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMCONDITIONCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct CFG_BURNFULL_ITEM {
    char szBurnDisk[128];
    int bEnable;
    uint32_t dwLowerLimit;
    int bBurnStop;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    int bChangeDisk;
} CFG_BURNFULL_ITEM;

typedef struct CFG_BURNFULL_INFO {
    int nBurnDev;
    CFG_BURNFULL_ITEM stuBurns[32];
} CFG_BURNFULL_INFO;

typedef struct CFG_FLUXALARM_INFO {
    int bEnable;
    uint32_t nDataFlowMin;
    uint32_t nDataFlowMax;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    uint8_t byReserved[784];
} CFG_FLUXALARM_INFO;

#endif /* STROVIN_DEVICESDK_ALARMCONDITIONCONFIGRECORDSSDK_H */
