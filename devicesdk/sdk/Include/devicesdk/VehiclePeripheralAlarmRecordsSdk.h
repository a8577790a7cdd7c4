/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLEPERIPHERALALARMRECORDSSDK_H
#define STROVIN_DEVICESDK_VEHICLEPERIPHERALALARMRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmEventHandlerSdk.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct CFG_PARKING_CARD_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_PARKING_CARD_INFO;

/* emMode: 0 none, 1 "Keyboard", 2 "WirelessControl". emAlarmType: 0 none,
 * 1 "Fire", 2 "Duress", 3 "Robber", 4 "Medical". */
typedef struct CFG_RCEMERGENCY_CALL_INFO {
    int bEnable;
    int emMode;
    int emAlarmType;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_RCEMERGENCY_CALL_INFO;

typedef struct tagCFG_SCADA_DEV_INFO {
    int bEnable;
    char szDevType[64];
    char szDevName[64];
    int nSlot;
    int nLevel;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} tagCFG_SCADA_DEV_INFO;

typedef struct CFG_UNFOCUS_DETECT_INFO {
    int bEnable;
    int nSensitivity;
    __CFG_UNION_EVENT_HANDLE stuEventHandler;
} CFG_UNFOCUS_DETECT_INFO;

typedef struct CFG_VEHICLE_HIGHSPEED_INFO {
    int bEnable;
    int nSpeedHighLine;
    int nTime;
    int nAlertSpeed;
    int nInstantSpeed;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_VEHICLE_HIGHSPEED_INFO;

typedef struct CFG_VEHICLE_LOWSPEED_INFO {
    int bEnable;
    int nSpeedLowLine;
    int nTime;
    int nSpeedMotion;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_VEHICLE_LOWSPEED_INFO;

typedef struct CFG_GPS_NOT_ALIGNED_INFO {
    int bEnable;
    unsigned int dwNotifyTimes;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_GPS_NOT_ALIGNED_INFO;

typedef struct CFG_WIRELESS_NOT_CONNECTED_INFO {
    int bEnable;
    unsigned int dwNotifyTimes;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_WIRELESS_NOT_CONNECTED_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLEPERIPHERALALARMRECORDSSDK_H */
