/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_LOCALALARMCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_LOCALALARMCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/LocalAlarmConfigSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Enumeration fields are held as plain int: a device may send any number. */
typedef struct CFG_ALARMINPUT_INFO {
    int nChannelID;
    int bEnable;
    char szChnName[64];
    int nAlarmType; /* 0 "NC", 1 "NO" */
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    int abDevID;
    char szDevID[128];
    int nPole;
    int emSense;
    int emCtrl;
    int nDisDelay;
    int emDefenceAreaType;
    int nEnableDelay;
    int nSlot;   /* -1 when absent */
    int nLevel1; /* -1 when absent */
    bool abLevel2;
    int nLevel2; /* -1 when absent */
} CFG_ALARMINPUT_INFO;

typedef struct CFG_NETALARM_INFO {
    int nChannelID;
    int bEnable;
    char szChnName[64];
    int nAlarmType;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} CFG_NETALARM_INFO;

typedef struct CFG_LOSSDETECT_INFO {
    int nChannelID;
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} CFG_LOSSDETECT_INFO;

typedef struct CFG_BLINDDETECT_INFO {
    int nChannelID;
    int bEnable;
    int nLevel;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} CFG_BLINDDETECT_INFO;

typedef struct CFG_ABNORMAL_EVENT_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_ABNORMAL_EVENT_INFO;

typedef struct CFG_STORAGELOWSPACE_INFO {
    int bEnable;
    int nLowerLimit;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_STORAGELOWSPACE_INFO;

/* "MotionDetectWindow" fills both window arrays: element i is window i in
 * its older form and region window i in the region form. */
typedef struct CFG_MOTIONDETECT_INFO {
    int nChannelID;
    int bEnable;
    int nLevel;
    int nRow;
    int nCol;
    uint8_t byRegion[32][32];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    int bTextRead; /* set once the text is JSON */
    int bLevelEn;
    int bVRatioEn;
    int nVolumeRatio;
    int bSRatioEn;
    int nSubRatio;
    int abWindow;
    int nWindowCount;
    CFG_MOTIONDETECT_WINDOW stuWindows[10];
    int abDetectRegion;
    int nRegionCount;
    CFG_MOTIONDETECT_REGION stuRegion[10];
} CFG_MOTIONDETECT_INFO;

#endif /* STROVIN_DEVICESDK_LOCALALARMCONFIGRECORDSSDK_H */
