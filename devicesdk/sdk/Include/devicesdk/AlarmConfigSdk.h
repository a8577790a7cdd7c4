/* The alarm configurations: alarm inputs and conditions, detections, the device's own alarms,
 * alarm decoders, the alarm host, extension modules, schedules and the event handler they share. */
#ifndef STROVIN_DEVICESDK_ALARMCONFIGSDK_H
#define STROVIN_DEVICESDK_ALARMCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagAV_CFG_PtzLink {
    int nStructSize;
    int emType; /* 0 none, 1 preset, 2 tour, 3 pattern */
    int nParam1;
    int nParam2;
    int nParam3;
    int nParam4;
} tagAV_CFG_PtzLink;
typedef struct tagAV_CFG_EventTitle {
    int nStructSize;
    char szText[64];
    tagAV_CFG_Point stuPoint;
    tagAV_CFG_Size stuSize;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
} tagAV_CFG_EventTitle;
typedef struct tagAV_CFG_TourLink {
    int nStructSize;
    int bEnable;
    int emSplitMode; /* tagCFG_SPLITMODE */
    int nChannels[1024];
    int nChannelCount;
} tagAV_CFG_TourLink;
typedef struct tagAV_CFG_EventHandler {
    int nStructSize;
    AV_CFG_TimeSection stuTimeSect[7][6];
    int bRecordEnable;
    int bRecordChannels[1024];
    int abRecordLatch;
    int nRecordLatch;
    int bAlarmOutEnable;
    int bAlarmOutChannels[1024];
    int abAlarmOutLatch;
    int nAlarmOutLatch;
    int bExAlarmOutEnable;
    int bExAlarmOutChannels[1024];
    int bPtzLinkEnable;
    int nPtzLinkNum;
    tagAV_CFG_PtzLink stuPtzLink[1024];
    int bSnapshotEnable;
    int bSnapshotChannels[1024];
    int abSnapshotPeriod;
    int nSnapshotPeriod;
    int nSnapshotReserved[2];
    int bSnapshotTitleEnable;
    int nSnapTitleNum;
    tagAV_CFG_EventTitle stuSnapTitles[32];
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    int abDejitter;
    int nDejitter;
    int bLogEnable;
    int abDelay;
    int nDelay;
    int bVideoTitleEnable;
    int nVideoTitleNum;
    tagAV_CFG_EventTitle stuVideoTitles[32];
    int bMMSEnable;
    int nTourNum;
    tagAV_CFG_TourLink stuTour[128];
    int nDBKeysNum;
    char szDBKeys[64][32];
    int nDBReserved;
    char szJpegSummary[1024];
} tagAV_CFG_EventHandler;

/* Sensing methods of one input: -1 for a text outside the table. */
typedef struct CFG_SENSE_METHOD_LIST {
    int nSupportSenseMethodNum;
    int emSupportSenseMethod[16];
} CFG_SENSE_METHOD_LIST;
typedef struct CFG_EXALARMOUTPUT_INFO {
    char szChnName[64];
    int nOutputMode;
} CFG_EXALARMOUTPUT_INFO;

/* The keypad's fields, for an alarm box on a serial bus. */
typedef struct tagCFG_EXALARMBOX_INFO {
    int bEnable;
    char szProtocolName[32];
    int nPort;
    int nAddress;
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
} tagCFG_EXALARMBOX_INFO;
typedef struct CFG_CAP_EXALARM_INFO {
    int nAlarmInCount;
    int nAlarmOutCount;
    int nMaxDelay;
    int nDefenceAreaTypeNum;
    int emDefenceAreaType[8];
    int nExAlarmChannelNum;
    CFG_SENSE_METHOD_LIST stuExAlarmChannel[256];
    int nProtocolNum;
    int nAlarmBoxProtocol[8]; /* 1 for "QX_AlarmBox" */
} CFG_CAP_EXALARM_INFO;
typedef struct CFG_CAP_EXALARMBOX_INFO {
    int nAlarmInCount;
    int nAlarmOutCount;
} CFG_CAP_EXALARMBOX_INFO;
typedef struct CFG_CAP_ANALOGALARM_INFO {
    int nLocalNum;
    int nExLocalNum;
    int nAnalogAlarmChannelNum;
    CFG_SENSE_METHOD_LIST stuAnalogAlarmChannel[256];
} CFG_CAP_ANALOGALARM_INFO;
typedef struct CFG_SENSORSAMPLING_INFO {
    int nDetectionPeriod;
    int nStorageItem;
} CFG_SENSORSAMPLING_INFO;
typedef struct tagCFG_ALARM_SUBSYSTEM_INFO {
    char szName[128];
    int nZoneNum;
    int anZone[256];
    int nExZoneNum;
    int anExZone[256];
    int nDisableDelay;
    int nEnableDelay;
    int bIsPublic;
    int nPublicSubSystem;
    int anPublicSubSystem[256];
} tagCFG_ALARM_SUBSYSTEM_INFO;
typedef struct CFG_SNAPLINKAGE_INFO {
    int nAnalogAlarm;
    int anAnalogAlarm[256];
} CFG_SNAPLINKAGE_INFO;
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

/* Enumeration fields are held as plain int: a device may send any number.
 * EM_WIRELESS_APN 0 "CTNET"; EM_DAY3GFLUX_TACTIC 0 "ByFlux", 1 "ByTime";
 * EM_DAY3GFLUX_ACTION 0 "Nothing", 1 "3GNetDown". */
typedef struct tagCFG_WIRELESS_INFO {
    int bEnable;
    int nKeepAlive;
    int emAPN;
    char szUseName[64];
    char szPassword[64];
    int emDay3GFluxTactic;
    uint32_t dwDay3GFluxUp;
    uint32_t dwDay3GFluxUse;
    int emDay3GFluxAction;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} tagCFG_WIRELESS_INFO;
typedef struct tagCFG_ALARMSERVER_INFO {
    int bEnable;
    char szProtocol[32];
    char szConnection[32];
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPsw[64];
    int nReportWeekDay;
    int nHour;
    int nMinute;
    int nSecond;
} tagCFG_ALARMSERVER_INFO;
typedef struct CFG_ALARMSERVER_TABLE_INFO {
    tagCFG_ALARMSERVER_INFO stuMainServer;
    int nBackupAlarmServerNum;
    tagCFG_ALARMSERVER_INFO stuBackupAlarmServer[8];
} CFG_ALARMSERVER_TABLE_INFO;

/* The channel array is the caller's: its capacity goes in nAlarmInChannels
 * before a parse, which leaves there the number stored. */
typedef struct CFG_COMMGLOBAL_PROFILE_INFO {
    int emName;
    int nAlarmInChannels;
    int nRetAlarmInChannels;
    int* pnAlarmInChannels;
} CFG_COMMGLOBAL_PROFILE_INFO;
typedef struct CFG_COMMGLOBAL_INFO {
    int bAlarmEnable;
    int bProfileEnable;
    int emCurrentProfile;
    int nProfileNum;
    CFG_COMMGLOBAL_PROFILE_INFO stuProfiles[8];
} CFG_COMMGLOBAL_INFO;
typedef struct tagCFG_ALARMOUT_INFO {
    int nChannelID; /* carried as it is */
    char szChnName[64];
    char szOutputType[128];
    int nOutputMode;
    int nPulseDelay;
    int nSlot;
    int nLevel1;
    bool abLevel2;
    int nLevel2;
} tagCFG_ALARMOUT_INFO;

/* emProtocol 1 "CID"; emMode 1 "DTMF 5/S", 2 "DTMF 10/S"; 0 any other. */
typedef struct tagCFG_PSTN_ALARM_SERVER_INFO {
    char szName[128];
    char szNumber[32];
    int emProtocol;
    int emMode;
    int nTryCount;
    int nDelay;
    char szAccount[32];
} tagCFG_PSTN_ALARM_SERVER_INFO;
typedef struct CFG_PSTNALARMSERVER_TABLE_INFO {
    int bEnable;
    int nServerCount;
    tagCFG_PSTN_ALARM_SERVER_INFO stuPSTNAlarmServer[8];
} CFG_PSTNALARMSERVER_TABLE_INFO;

/* The serial attributes are indexes into the baud, data-bit, stop-bit and
 * parity tables. */
typedef struct tagCFG_ALARMKEYBOARD_INFO {
    int bEnable;
    char szProtocolName[32];
    int nPort;
    int nAddress;
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
} tagCFG_ALARMKEYBOARD_INFO;
typedef struct tagCFG_ALARMBELL_SETTING {
    int nDelay;
} tagCFG_ALARMBELL_SETTING;
typedef struct tagCFG_PHONE_EVENT_NOTIFY_SETTING {
    int bEnable;
    int nContactsNum;
    char szContacts[100][32];
} tagCFG_PHONE_EVENT_NOTIFY_SETTING;
typedef struct tagCFG_CAPS_RANGE {
    int bSupport;
    int nMin;
    int nMax;
} tagCFG_CAPS_RANGE;
typedef struct tagCFG_EVENTMANAGER_CAPS {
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
    int bMMSEnable;
    int bSupportAlarmBell;
    int bSupportAccessControl;
    int bSupportAlarmServer;
    int bSupportPtzLinkDelay;
    int bSupportPSTNAlarmServer;
    int bVoiceEnable;
    int bLogEnable;
    tagCFG_CAPS_RANGE stuRecordLatch;
    tagCFG_CAPS_RANGE stuAlarmOutLatch;
    tagCFG_CAPS_RANGE stuDejitterRange;
} tagCFG_EVENTMANAGER_CAPS;
typedef struct tagCFG_TRAFFICSNAP_DEVSTATUS {
    char szType[260];
    char szSerialNo[260];
    char szVendor[260];
    int nWorkingState;
    unsigned char byLightState;
} tagCFG_TRAFFICSNAP_DEVSTATUS;
typedef struct tagCFG_TRAFFICSNAP_DEVSTATUS_LIST {
    int nDevNum;
    tagCFG_TRAFFICSNAP_DEVSTATUS stuDevStatus[16];
} tagCFG_TRAFFICSNAP_DEVSTATUS_LIST;
typedef struct tagCFG_NETAPP_ACCESS_CAPS {
    int nNetCardCount;
    int nNetTypeNum;
    char szNetTypes[8][64];
} tagCFG_NETAPP_ACCESS_CAPS;
typedef struct CFG_FETCHMONEYOVERTIME_INFO {
    int nTimeLimit;
} CFG_FETCHMONEYOVERTIME_INFO;
typedef struct CFG_MOTIONDETECT_WINDOW {
    int nThreshold;
    int nSensitive;
    int nWindow[4];
} CFG_MOTIONDETECT_WINDOW;
typedef struct CFG_MOTIONDETECT_REGION {
    int nRegionID;
    char szRegionName[64];
    int nThreshold;
    int nSenseLevel;
    int nMotionRow;
    int nMotionCol;
    uint8_t byRegion[32][32];
} CFG_MOTIONDETECT_REGION;

/* The PTZ reaction of one channel: type 0 none, 1 preset, 2 tour, 3 pattern,
 * and the preset, tour or pattern number. */
typedef struct QX_PTZ_LINK {
    int32_t iType;
    int32_t iValue;
} QX_PTZ_LINK;
typedef struct QX_MSG_HANDLE {
    uint32_t dwSupportedActions;
    uint32_t dwLinkFlags;
    uint8_t byAlarmOutChannels[16];
    uint32_t dwAlarmOutLatch;
    uint8_t byRecordChannels[16];
    uint32_t dwRecordLatch;
    uint8_t bySnapshotChannels[16];
    uint8_t byTourChannels[16];
    QX_PTZ_LINK stPtzLink[16];
    uint32_t dwDejitter;
    uint8_t byChannelsEx[16];
    uint8_t byMessageEnable;
    uint8_t byMmsEnable;
    uint8_t byFlagEx;
    uint8_t byMatrixEnable;
    uint32_t dwValueEx;
    uint8_t byLogEnable;
    uint8_t bySnapshotPeriod;
    uint8_t byMailAttachmentType;
    uint8_t byMailMaxSizeKB;
    uint8_t byMailMaxTimeLength;
    uint8_t reserved[99];
} QX_MSG_HANDLE;
typedef struct QX_MSG_HANDLE_EX {
    uint32_t dwSupportedActions;
    uint32_t dwLinkFlags;
    uint8_t byAlarmOutChannels[32];
    uint32_t dwAlarmOutLatch;
    uint8_t byRecordChannels[32];
    uint32_t dwRecordLatch;
    uint8_t bySnapshotChannels[32];
    uint8_t byTourChannels[32];
    QX_PTZ_LINK stPtzLink[32];
    uint32_t dwDejitter;
    uint8_t byChannelsEx[32];
    uint8_t byMessageEnable;
    uint8_t byMmsEnable;
    uint8_t byFlagEx;
    uint8_t byMatrixEnable;
    uint32_t dwValueEx;
    uint8_t byLogEnable;
    uint8_t bySnapshotPeriod;
    uint8_t byTourChannelsHigh[32]; /* tour channels 32 to 63 */
    uint8_t byMailAttachmentType;   /* 0 picture, 1 video */
    uint8_t byMailMaxSizeKB;
    uint8_t byMailMaxTimeLength;
    uint8_t reserved[475];
} QX_MSG_HANDLE_EX;
typedef struct QX_NETBROKEN_ALARM_CFG {
    uint8_t byEnable;
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_NETBROKEN_ALARM_CFG;
typedef struct QX_NETBROKEN_ALARM_CFG_EX {
    uint8_t byEnable;
    uint8_t reserved[3];
    QX_MSG_HANDLE_EX stHandle;
} QX_NETBROKEN_ALARM_CFG_EX;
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

/* The handler with a week table of its own, as the alarm records and the
 * analysis rules carry it. */
typedef struct __CFG_UNION_EVENT_HANDLE {
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
} __CFG_UNION_EVENT_HANDLE;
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
typedef struct tagCFG_AUDIO_DETECT_INFO {
    int bEnable;
    int nMinVolume;
    int nMaxVolume;
    int bAnomalyDetect;
    int nAnomalySensitive;
    int bMutationDetect;
    int nMutationThreshold;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} tagCFG_AUDIO_DETECT_INFO;
typedef struct AV_CFG_RemoteEvent {
    int nStructSize;
    int bEnable;
    char szDeviceID[64];
    char szCode[64];
    int nIndex;
    int bSensorType;
    int nSensorType; /* 1 normally open ("NO"), 0 normally closed ("NC") */
    tagAV_CFG_EventHandler stuEventHandler;
} AV_CFG_RemoteEvent;
typedef struct CFG_BATTERYLOWPOWER_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_BATTERYLOWPOWER_INFO;
typedef struct QX_ALARMIN_CFG {
    uint8_t byAlarmType; /* 0 normally closed, 1 normally open */
    uint8_t byAlarmEn;
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_ALARMIN_CFG;
typedef struct QX_MOTION_DETECT_CFG {
    uint8_t byMotionEn;
    uint16_t wSenseLevel;
    uint16_t wMotionRow;
    uint16_t wMotionCol;
    uint8_t byDetected[32][32]; /* [row][column], 1 = watched */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_MOTION_DETECT_CFG;
typedef struct QX_VIDEO_LOST_CFG {
    uint8_t byAlarmEn;
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_VIDEO_LOST_CFG;
typedef struct QX_BLIND_CFG {
    uint8_t byBlindEnable;
    uint8_t byBlindLevel;
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_BLIND_CFG;

/* The three disk alarms, each laid out as a blinding record; their
 * schedules are neither read nor written. */
typedef struct QX_DISK_ALARM_CFG {
    uint8_t byNoDiskEn;
    uint8_t reserved1;
    tagQX_TSECT stNDSect[7][6];
    QX_MSG_HANDLE struNDHandle;
    uint8_t reserved2[96];

    uint8_t byLowCapEn;
    uint8_t byLowerLimit;
    tagQX_TSECT stLCSect[7][6];
    QX_MSG_HANDLE struLCHandle;
    uint8_t reserved3[96];

    uint8_t byDiskErrEn;
    uint8_t bDiskNum; /* the disk-error setting of configuration type 263 */
    tagQX_TSECT stEDSect[7][6];
    QX_MSG_HANDLE struEDHandle;
    uint8_t reserved4[96];
} QX_DISK_ALARM_CFG;
typedef struct QXDEV_ALARM_SCHEDULE {
    uint32_t dwSize;
    QX_ALARMIN_CFG struLocalAlmIn[16];
    QX_ALARMIN_CFG struNetAlmIn[16];
    QX_MOTION_DETECT_CFG struMotion[16];
    QX_VIDEO_LOST_CFG struVideoLost[16];
    QX_BLIND_CFG struBlind[16];
    QX_DISK_ALARM_CFG struDiskAlarm;
    QX_NETBROKEN_ALARM_CFG struNetBrokenAlarm;
} QXDEV_ALARM_SCHEDULE;

/* One audio-detection channel: the device's three settings, 128 bytes this
 * module leaves alone, the schedule and the handling. */
typedef struct QX_AUDIO_DETECT_INFO {
    int32_t nSettings[3];
    uint8_t byUnfilled[128];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved[96];
} QX_AUDIO_DETECT_INFO;
typedef struct QX_AUDIO_DETECT_CFG {
    uint32_t dwSize;
    int32_t nChannelCount; /* at most 16 */
    QX_AUDIO_DETECT_INFO stAudioInfo[16];
    uint8_t reserved[256];
} QX_AUDIO_DETECT_CFG;

/* The device's handling of one alarm entry (248 bytes, little-endian).
 * The eleven action enables are 0 or 1. */
typedef struct tagEVENT_HANDLER {
    uint32_t dwRecord; /* bit j: channel j records */
    uint32_t dwRecLatch;
    uint32_t dwTour; /* channels 0-31 */
    uint32_t dwSnapShot;
    uint32_t dwAlarmOut;
    uint32_t dwAOLatch;
    QX_PTZ_LINK PtzLink[16];
    uint32_t bRecordEn;
    uint32_t bTourEn;
    uint32_t bSnapEn;
    uint32_t bAlarmOutEn;
    uint32_t bPtzEn;
    uint32_t bTipEn;
    uint32_t bMailEn;
    uint32_t bAction0En;
    uint32_t bBeepEn;
    uint32_t bVoiceEn;
    uint32_t bAction7En;
    uint32_t dwUnused;
    uint32_t dwValueEx;
    uint32_t bMatrixEn; /* low byte read */
    uint32_t bLogEn;    /* low byte read */
    uint32_t dwEventLatch; /* dejitter */
    uint32_t bMessageToNetEn; /* low byte read */
    uint32_t dwChannelsEx;
    uint8_t bMMSEn;
    uint8_t byFlagEx;
    uint8_t bySnapshotPeriod;
    uint8_t byUnused;
    uint32_t dwTourHigh; /* channels 32-63 */
    uint8_t byEmailType; /* 1 video, 0 picture */
    uint8_t byEmailMaxLength; /* kilobytes */
    uint8_t byEmailMaxTime;
    uint8_t reserved[13];
} tagEVENT_HANDLER;
typedef struct QX_ALARMIN_CFG_EX {
    uint8_t bySensorType; /* 0 normally closed, 1 normally open */
    uint8_t byEnable;
    uint8_t reserved[2];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_ALARMIN_CFG_EX;

/* One disk alarm; the lower limit belongs to the low-space alarm only. */
typedef struct QX_DISK_ALARM_PART_EX {
    uint8_t byEnable;
    uint8_t byLowerLimit;
    uint8_t reserved[2];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_DISK_ALARM_PART_EX;
typedef struct QX_DISK_ALARM_CFG_EX {
    QX_DISK_ALARM_PART_EX stNoDisk;
    QX_DISK_ALARM_PART_EX stLowSpace;
    QX_DISK_ALARM_PART_EX stDiskError;
} QX_DISK_ALARM_CFG_EX;
typedef struct QX_VIDEO_LOST_CFG_EX {
    uint8_t byEnable;
    uint8_t reserved[3];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_VIDEO_LOST_CFG_EX;
typedef struct QX_BLIND_CFG_EX {
    uint8_t byEnable;
    uint8_t byLevel;
    uint8_t reserved[2];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_BLIND_CFG_EX;
typedef struct QX_MOTION_DETECT_CFG_EX {
    uint8_t byEnable;
    uint8_t reserved;
    uint16_t wLevel;
    uint16_t wRows;
    uint16_t wCols;
    uint8_t byRegion[32][32]; /* [row][column], 1 = detect */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
} QX_MOTION_DETECT_CFG_EX;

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

/* Command 52: one alarm decoder with its eight inputs' handlers. */
typedef struct QX_ALARMDEC_CFG {
    uint32_t dwValue1; /* the device's bytes 0-3 */
    uint32_t dwValue2; /* and 4-7 */
    uint8_t byDevice[32]; /* the device's bytes 8-39 */
    uint8_t byFilled[32]; /* 0xFF */
    int32_t nInputNum;   /* 8 */
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE stuInputs[8];
    uint8_t reserved0[2720];
    int32_t nInputNum2; /* 8 */
    uint8_t reserved1[120];
} QX_ALARMDEC_CFG;

/* Commands 50 and 51: per channel, up to 16. */
typedef struct QX_CHANNEL_EVENT_ITEM {
    int32_t bEnable;
    uint8_t reserved0[20];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE stuHandle;
} QX_CHANNEL_EVENT_ITEM;
CLIENT_SDK_ASSERT(sizeof(QX_CHANNEL_EVENT_ITEM) == 1540, "QX_CHANNEL_EVENT_ITEM");

/* Command 89: the ACC power-off alarm. */
typedef struct _QXDEV_ACC_POWEROFF_CFG {
    int32_t bEnable;
    int32_t nDelayTime; /* the device's second ACC setting */
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_ACC_POWEROFF_CFG;

/* Commands 90, 104 and 105: one enable word and its handler. */
typedef struct _QXDEV_EXPLOSION_PROOF_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_EXPLOSION_PROOF_CFG;

typedef struct _QXDEV_RAID_EVENT_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} _QXDEV_RAID_EVENT_CFG;

typedef struct QXDEV_FIRE_ALARM_CFG {
    int32_t bEnable;
    QX_MSG_HANDLE_EX stuMsg;
    uint8_t reserved[128];
} QXDEV_FIRE_ALARM_CFG;

/* Command 72: static detection of one channel. Older devices' callers know
 * the layout without its last 68 bytes. */
typedef struct QX_STATIC_DETECT_CFG_EX {
    uint8_t byEnable;
    uint8_t byStaticSetting;
    uint16_t wSenseLevel;
    uint16_t wRegionRow;
    uint16_t wRegionCol;
    uint8_t byDetected[32][32];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE_EX stHandle;
    uint32_t dwStaticSetting;
    uint8_t reserved[64];
} QX_STATIC_DETECT_CFG_EX;

/* Command 50: the panorama-switch alarm of up to 16 channels. */
typedef struct __ALARM_PANORAMA_SWITCH_CFG {
    int32_t nAlarmChnNum;
    QX_CHANNEL_EVENT_ITEM stuAlarm[16];
} __ALARM_PANORAMA_SWITCH_CFG;
CLIENT_SDK_ASSERT(sizeof(__ALARM_PANORAMA_SWITCH_CFG) == 24644, "__ALARM_PANORAMA_SWITCH_CFG");

/* Command 51: the lost-focus alarm of up to 16 channels. */
typedef struct __ALARM_LOST_FOCUS_CFG {
    int32_t nAlarmChnNum;
    QX_CHANNEL_EVENT_ITEM stuAlarm[16];
} __ALARM_LOST_FOCUS_CFG;
CLIENT_SDK_ASSERT(sizeof(__ALARM_LOST_FOCUS_CFG) == 24644, "__ALARM_LOST_FOCUS_CFG");

/* Command 55: the address-collision alarm. */
typedef struct __ALARM_IP_COLLISION_CFG {
    uint8_t byEnable;
    uint8_t reserved0[3];
    QX_MSG_HANDLE stHandle;
    uint8_t reserved1[1200];
} __ALARM_IP_COLLISION_CFG;

/* Command 75: the hardware-address collision alarm. */
typedef struct __ALARM_MAC_COLLISION_CFG {
    uint8_t byEnable;
    uint8_t reserved0[3];
    QX_MSG_HANDLE stHandle;
    uint8_t reserved1[1200];
} __ALARM_MAC_COLLISION_CFG;

/* Commands 78 and 79: a COM card's signal link and its alarm handler. */
typedef struct __COM_CARD_SIGNAL_LINK_CFG {
    uint8_t byLink[96];
    QX_MSG_HANDLE stuHandle;
    uint8_t reserved[24];
} __COM_CARD_SIGNAL_LINK_CFG;
CLIENT_SDK_ASSERT(sizeof(__COM_CARD_SIGNAL_LINK_CFG) == 460, "__COM_CARD_SIGNAL_LINK_CFG");

#endif /* STROVIN_DEVICESDK_ALARMCONFIGSDK_H */
