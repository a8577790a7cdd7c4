/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ALARMHOSTCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMHOSTCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmEventHandlerSdk.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_ANALOGALARM_INFO {
    int bEnable;
    char szChnName[64];
    float fUpperLimit;
    float fLowerLimit;
    int nSensitivity;
    float fCompensation;
    float fLimit1;
    float fLimit2;
    float fLimit3;
    float fLimit4;
    uint8_t byMode; /* bit i: the mode of alarm limit i */
    __CFG_UNION_EVENT_HANDLE stuEventHandler;
    int emSense;
    char szSensorType[64];
    int nSlot;
    int nLevel1;
    bool abLevel2;
    int nLevel2;
    int nAlarmLimitNum;
    float fAlarmLimits[8];
    int nNotifyInterval;
    int nAlarmInterval;
} tagCFG_ANALOGALARM_INFO;

typedef struct CFG_POWERFAULT_ITEM {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    int nDelay;
    int bEncodeBlend;
    tagCFG_RECT stuPosition;
} CFG_POWERFAULT_ITEM;

typedef struct CFG_POWERFAULT_INFO {
    int nPowerCount;
    CFG_POWERFAULT_ITEM stuPowerFault[8];
} CFG_POWERFAULT_INFO;

typedef struct CFG_CHASSISINTRUSION_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_CHASSISINTRUSION_INFO;

typedef struct CFG_EMERGENCY_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_EMERGENCY_INFO;

#endif /* STROVIN_DEVICESDK_ALARMHOSTCONFIGRECORDSSDK_H */
