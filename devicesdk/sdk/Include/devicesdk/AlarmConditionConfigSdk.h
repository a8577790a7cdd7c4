/* Records of the configurations "alarm.getAlarmCaps", "FlashLight",
 * "VBSMSet", "TimeSpeedLimit", "VoiceAlert", which CLIENT_ParseData fills
 * and CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMCONDITIONCONFIGSDK_H
#define STROVIN_DEVICESDK_ALARMCONDITIONCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ExtensionAlarmConfigSdk.h"

typedef struct CFG_CAP_ALARM_INFO {
    int bAlarmPir;
    int bFlashLight;
    int nDefenceAreaTypeNum;
    int emDefenceAreaType[8];
    int nMaxDelay;
    int nAlarmChannelNum;
    CFG_SENSE_METHOD_LIST stuAlarmChannel[32];
    int nAlarmBellCount;
    int nMaxBackupAlarmServer;
    int nMaxPSTNAlarmServer;
} CFG_CAP_ALARM_INFO;

typedef struct CFG_FLASHLIGHT_INFO {
    int bEnable;
    int nBrightness;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} CFG_FLASHLIGHT_INFO;

typedef struct CFG_GOODS_WEIGHT_INFO {
    uint32_t dwMaxGoodsWeight;
    uint32_t dwMinGoodsWeight;
    uint32_t dwSelfWeight;
    uint32_t dwStandardWeight;
    uint32_t dwAlarmWeight;
    int nCheckTime;
} CFG_GOODS_WEIGHT_INFO;

typedef struct CFG_TIMESPEEDLIMIT_ITEM {
    int bEnable;
    int nBeginMonth;
    int nBeginDay;
    int nEndMonth;
    int nEndDay;
    int nDaySpeedLimit;
    int nNightSpeedLimit;
    tagCFG_TIME_SECTION stuDayTime;
} CFG_TIMESPEEDLIMIT_ITEM;

typedef struct CFG_TIMESPEEDLIMIT_INFO {
    int nTimeSpeedLimitCount;
    CFG_TIMESPEEDLIMIT_ITEM stuTimeSpeedLimit[16];
} CFG_TIMESPEEDLIMIT_INFO;

typedef struct CFG_VOICEALERT_ITEM {
    int nHour;
    int nMinute;
    int nInterval;
    char szText[256];
} CFG_VOICEALERT_ITEM;

typedef struct CFG_VOICEALERT_INFO {
    int nVoiceAlertCount;
    CFG_VOICEALERT_ITEM stuVoiceAlert[64];
} CFG_VOICEALERT_INFO;

#endif /* STROVIN_DEVICESDK_ALARMCONDITIONCONFIGSDK_H */
