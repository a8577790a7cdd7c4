/* The device configurations: general and status settings, the local preview, custom settings,
 * serial peripherals, lighting and IoT, smart home, buildings and intercom homes. */
#ifndef STROVIN_DEVICESDK_DEVICECONFIGSDK_H
#define STROVIN_DEVICESDK_DEVICECONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/PtzSdk.h"
#include "devicesdk/ShapesSdk.h"

/* Data bits, stop bits, parity and baud rate as indexes into their tables. */
typedef struct QX_COMM_PROP {
    unsigned char byDataBit;
    unsigned char byStopBit;
    unsigned char byParity;
    unsigned char byBaudRate;
} QX_COMM_PROP;
typedef struct CFG_BUILDING_INFO {
    char szIssueNumber[16];
    char szSectionNumber[16];
    char szBuildingNumber[16];
    char szBuildingUnitNumber[16];
    char szSectionUnitNumber[16];
    int nUnitFloorNumber;
    int nFloorPerRoomNumber;
    int bCreateRoom;
    int emSystemType; /* 1 or 2, 0 for any other */
} CFG_BUILDING_INFO;
typedef struct CFG_BUILDING_EXTERNAL_INFO {
    int nFloorCount;
    int nRoomCount;
    int nBeginNumberCount;
    char szBeginNumber[128][16];
    int nTotalBuildingNumber;
    int nBuildingPerUintNumber;
} CFG_BUILDING_EXTERNAL_INFO;
typedef struct tagCFG_VT_NOANSWER_FORWARD_GROUP {
    char szRoomNumber[32];
    int nForwardNumberNum;
    char szForwardNumbers[32][64];
} tagCFG_VT_NOANSWER_FORWARD_GROUP;

/* nGroupNum counts the device's groups, also those beyond the 32 held. */
typedef struct CFG_VT_NOANSWER_FORWARD_INFO {
    int bEnable;
    int nGroupNum;
    tagCFG_VT_NOANSWER_FORWARD_GROUP stGroups[32];
} CFG_VT_NOANSWER_FORWARD_INFO;
typedef struct CFG_VTOCALL_INFO {
    int bAreaEnable;
    char szAreaNumber[32];
    int bMiddleNumberCallEnable;
    char szVTHMiddleNumberPrefix[16];
    char szVTHLongNumberPrefix[32];
    char szVTOShortNumber[16];
    char szVTOMiddleNumberPrefix[16];
    char szVTOLongNumbrPrefix[32];
    char szVTSLongNumber[32];
    char szVillaCallVTHNum[32];
} CFG_VTOCALL_INFO;
typedef struct CFG_DIAL_RULE_INFO {
    int bBuildingModeEnable;
    int bUnitModeEnable;
    int bExtentionModeEnable;
    char chSeperator;
} CFG_DIAL_RULE_INFO;
typedef struct tagCFG_DEV_LIST {
    char szDevType[128];
    char szDevName[128];
    char szIP[256];
    int nPort;
    char szUserName[64];
    char szPassWord[64];
    char szDevID[128];
    char szParentID[128];
} tagCFG_DEV_LIST;

/* The caller's array and its capacity; nRetCount is the device's length. */
typedef struct CFG_DEV_LIST_INFO {
    tagCFG_DEV_LIST* pstDevList;
    int nMaxCount;
    int nRetCount;
} CFG_DEV_LIST_INFO;
typedef struct CFG_VTP_CALL_TIME_LIMIT {
    int nMaxRingingTime;
    int nMaxConnectingTime;
} CFG_VTP_CALL_TIME_LIMIT;
typedef struct CFG_VIDEO_TALK_PHONE_GENERAL_INFO {
    char szRingFile[260];
    int nRingVolume;
    int nTalkVolume;
    tagCFG_NET_TIME stDisableRingStartTime;
    tagCFG_NET_TIME stDisableRingEndTime;
    CFG_VTP_CALL_TIME_LIMIT stTimeLimit[3];
    int nMaxMonitorTime;
    int nMaxRecordTime;
    int bSnapEnable;
} CFG_VIDEO_TALK_PHONE_GENERAL_INFO;

/* 0 none, 1 "Supermarket", 2 "Restaurant", 3 "Hospital", 4 "Manager",
 * 5 "Custom", 6 "Fruitstore". */
typedef struct tagCFG_SHORTCUT_CALL {
    char szCallNumber[64];
    int emPositionType;
} tagCFG_SHORTCUT_CALL;
typedef struct tagCFG_SHORTCUT_CALL_INFO {
    int nMaxNum;
    tagCFG_SHORTCUT_CALL* pstShortcutCall;
    int nRetNum;
} tagCFG_SHORTCUT_CALL_INFO;
typedef struct CFG_DEV_GENERAL_INFO {
    int nLocalNo;
    char szMachineName[256];
    char szMachineAddress[256];
    char szMachineGroup[256];
    char szMachineID[64];
    int nLockLoginTimes;
    int nLoginFailLockTime;
    int bLockLoginEnable;
    char byReserved[948];
} CFG_DEV_GENERAL_INFO;
typedef struct AV_CFG_DSTTime {
    int nStructSize;
    int nYear;
    int nMonth;
    int nWeek;
    int nDay;
    int nHour;
    int nMinute;
} AV_CFG_DSTTime;
typedef struct AV_CFG_Locales {
    int nStructSize;
    char szTimeFormat[32];
    int bDSTEnable;
    AV_CFG_DSTTime stuDstStart;
    AV_CFG_DSTTime stuDstEnd;
} AV_CFG_Locales;
typedef struct AV_CFG_Language {
    int nStructSize;
    int emLanguage; /* 0 "English" .. 37 "Bosnian" */
} AV_CFG_Language;
typedef struct AV_CFG_AccessFilter {
    int nStructSize;
    int bEnable;
    int nType; /* 1 trust list, 0 banned list */
    int nTrustListNum;
    char szTrustList[1024][96];
    int nBannedListNum;
    char szBannedList[1024][96];
    int bTrustListEnable[1024];
    int bBannedListEnable[1024];
} AV_CFG_AccessFilter;
typedef struct AV_CFG_AutoMaintain {
    int nStructSize;
    int nAutoRebootDay;
    int nAutoRebootHour;
    int nAutoRebootMinute;
    int nAutoShutdownDay;
    int nAutoShutdownHour;
    int nAutoShutdownMinute;
    int nAutoStartupDay;
    int nAutoStartupHour;
    int nAutoStartupMinute;
    int bAutoRebootEnable;
} AV_CFG_AutoMaintain;
typedef struct tagCFG_CLIENT_CUSTOM_INFO {
    char szDescription[260];
    char* pData; /* the caller's buffer of nDataLen bytes */
    int nDataLen;
    unsigned char bBinaryData;
    int nBinaryNum;
    uint32_t nBinary[128];
} tagCFG_CLIENT_CUSTOM_INFO;
typedef struct tagCFG_DEVICE_KEEPALIVE_SETTING {
    int bEnable;
    int nInterval; /* at least 10 to pack */
    int nFailTimes;
    int nWaitBootTime;
} tagCFG_DEVICE_KEEPALIVE_SETTING;
typedef struct tagCFG_NTP_STANDBY_SERVER {
    int bEnable;
    char szAddress[256];
    int nPort;
} tagCFG_NTP_STANDBY_SERVER;
typedef struct tagCFG_NTP_SETTING {
    int bEnable;
    char szAddress[256];
    int nPort;
    int nUpdatePeriod;
    int emTimeZone;
    char szTimeZoneDesc[128];
    int nStandbyServerNum;
    tagCFG_NTP_STANDBY_SERVER stuStandbyServers[4];
} tagCFG_NTP_SETTING;
typedef struct tagCFG_DEVSTATUS_INFO {
    int nPowerNum;
    unsigned char byPowerStatus[8];
    int nCPUNum;
    int nCPUTemperature[8];
    int nFanNum;
    int nFanSpeed[8];
} tagCFG_DEVSTATUS_INFO;
typedef struct tagCFG_ACTIVEUSER_INFO {
    int dwSize;
    int nUserID;
    char szUser[64];
    char szGroup[64];
    int nGroupLevel;
    char szClientType[64];
    char szClientAddress[256];
    tagCFG_NET_TIME stuLoginTime;
} tagCFG_ACTIVEUSER_INFO;
typedef struct tagCFG_ACTIVEALLUSER_INFO {
    int dwSize;
    int nCount;
    tagCFG_ACTIVEUSER_INFO stuUsers[64];
} tagCFG_ACTIVEALLUSER_INFO;
typedef struct tagCFG_VIDEOSTAT_SUBTOTAL {
    int nTotal;
    int nToday;
    int nThisMonth;
    int nThisYear;
    int nMaxDaily;
} tagCFG_VIDEOSTAT_SUBTOTAL;
typedef struct tagCFG_VIDEOSTAT_INSIDE {
    int nTotal;
    int nToday;
    int nThisMonth;
    int nThisYear;
} tagCFG_VIDEOSTAT_INSIDE;
typedef struct tagCFG_CFG_VIDEOSATA_SUMMARY_INFO {
    int dwSize;
    int nChannel;
    char szRuleName[128];
    tagCFG_NET_TIME_EX stuTime;
    tagCFG_VIDEOSTAT_SUBTOTAL stuEnteredSubtotal;
    tagCFG_VIDEOSTAT_SUBTOTAL stuExitedSubtotal;
    tagCFG_VIDEOSTAT_INSIDE stuAvgInside;
    tagCFG_VIDEOSTAT_INSIDE stuMaxInside;
} tagCFG_CFG_VIDEOSATA_SUMMARY_INFO;
typedef struct tagCFG_NETCOLLECTION_INFO {
    char szIP[256];
    int nPort;
} tagCFG_NETCOLLECTION_INFO;

/* emType: 0 none, 1 "Comm", 2 "NetCollection". */
typedef struct tagCFG_ALARMSLOTBOND_INFO {
    int emType;
    int nChannel;
} tagCFG_ALARMSLOTBOND_INFO;
typedef struct tagCFG_LIGHTING_LIGHT {
    int bEnable;
    int nLight;
    int nAngle;
} tagCFG_LIGHTING_LIGHT;
typedef struct tagCFG_LIGHTING_DETAIL {
    int nCorrection;
    int nSensitive;
    int emMode; /* tagEM_CFG_LIGHTING_MODE */
    int nNearLightNum;
    tagCFG_LIGHTING_LIGHT stuNearLights[16];
    int nFarLightNum;
    tagCFG_LIGHTING_LIGHT stuFarLights[16];
} tagCFG_LIGHTING_DETAIL;

/* One channel's lights. */
typedef struct tagCFG_LIGHTING_INFO {
    int nLightingDetailNum;
    tagCFG_LIGHTING_DETAIL stuLightingDetail[16];
} tagCFG_LIGHTING_INFO;
typedef struct tagCFG_EMERGENCY_RECORD_ENTRY {
    char szName[128];
    int bEnable;
    int nMaxTime;
} tagCFG_EMERGENCY_RECORD_ENTRY;
typedef struct tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO {
    int nEntryNum;
    tagCFG_EMERGENCY_RECORD_ENTRY stuEntries[8];
} tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO;
typedef struct tagCFG_RTMP_INFO {
    int bEnable;
    char szAddr[256];
    int nPort;
    int nMainChnNum;
    int nMainChannels[1024];
    int nExtraChnNum;
    int nExtraChannels[1024];
    char szCustomPath[256];
    char szStreamPath[256];
} tagCFG_RTMP_INFO;
typedef struct tagCFG_EQUALIZER_STEP {
    int nMinFrequency;
    int nMaxFrequency;
    int nGain;
} tagCFG_EQUALIZER_STEP;
typedef struct tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL {
    int nChannel;
    int nStepNum;
    tagCFG_EQUALIZER_STEP stuSteps[16];
} tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL;
typedef struct tagCFG_AUDIO_OUT_EQUALIZER_INFO {
    int nChannelNum;
    tagCFG_AUDIO_OUT_EQUALIZER_CHANNEL stuChannels[16];
} tagCFG_AUDIO_OUT_EQUALIZER_INFO;
typedef struct tagCFG_TELNET_INFO {
    int bEnable;
} tagCFG_TELNET_INFO;
typedef struct tagCFG_IOT_INFRARED_DETECT_INFO {
    int bEnable[8];
    int nDetectRadius;
} tagCFG_IOT_INFRARED_DETECT_INFO;
typedef struct tagCFG_IOT_RECORD_HANDLE_INFO {
    int bEnable;
    int nRecordTime;
} tagCFG_IOT_RECORD_HANDLE_INFO;
typedef struct tagCFG_IOT_SNAP_HANDLE_INFO {
    int bEnable;
    int nSnapNum;
} tagCFG_IOT_SNAP_HANDLE_INFO;
typedef struct tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL {
    int nChannel;
    int bAutoFrequencyControl;
    int bAutoEchoCancellation;
} tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL;
typedef struct tagCFG_AUDIO_OUT_SUPPRESSION_INFO {
    int nChannelNum;
    tagCFG_AUDIO_OUT_SUPPRESSION_CHANNEL stuChannels[16];
} tagCFG_AUDIO_OUT_SUPPRESSION_INFO;
typedef struct tagCFG_AUDIO_IN_CONTROL_CHANNEL {
    int nChannel;
    int bPower;
    int bSquishSuppression;
} tagCFG_AUDIO_IN_CONTROL_CHANNEL;
typedef struct tagCFG_AUDIO_IN_CONTROL_INFO {
    int nChannelNum;
    tagCFG_AUDIO_IN_CONTROL_CHANNEL stuChannels[32];
} tagCFG_AUDIO_IN_CONTROL_INFO;
typedef struct tagCFG_COMM_SUBSCRIBE_SETTING {
    int nSubscribeNum;
    int nReadCycle[16];
} tagCFG_COMM_SUBSCRIBE_SETTING;
typedef struct tagCFG_AIRCONDITION_COMM {
    int nAddressNum;
    int nAddress[16];
} tagCFG_AIRCONDITION_COMM;
typedef struct tagCFG_AIRCONDITION_DEVICE {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_AIRCONDITION_COMM stuComm;
    int nState; /* 1 "Open", 0 "Close" */
    int nRange;
    int emMode;     /* tagEM_CFG_AIRCONDITION_MODE */
    int emWindMode; /* tagEM_CFG_AIRCONDITION_WINDMODE */
} tagCFG_AIRCONDITION_DEVICE;
typedef struct tagCFG_AIRCONDITION_LIST {
    int nAirConditionNum;
    tagCFG_AIRCONDITION_DEVICE stuAirConditions[16];
} tagCFG_AIRCONDITION_LIST;
typedef struct tagCFG_OILMASS_SETTING {
    int nTankVolume;
    int nNotifyInterval;
    int nLowOil;
    int nAlarmInterval;
} tagCFG_OILMASS_SETTING;
typedef struct tagCFG_VSP_GAYS_ITEM {
    char szID[64];
    int nAlarmLevel;
} tagCFG_VSP_GAYS_ITEM;
typedef struct tagCFG_VSP_GAYS_SETTING {
    int bEnable;
    char szSipRuvId[64];
    char szDomain[256];
    char szSipRuvIp[32];
    char szDeviceId[64];
    char szPassword[64];
    uint16_t nLocalSipPort;
    uint16_t nSipRuvPort;
    int nSipRegExpires;
    int nKeepAliveCircle;
    int nMaxTimeoutTimes;
    char szCivilCode[64];
    char szIntervideoID[64];
    uint16_t nChannelNum;
    uint16_t nAlarmInNum;
    tagCFG_VSP_GAYS_ITEM stuChannelInfo[256];
    tagCFG_VSP_GAYS_ITEM stuAlarmInfo[32];
} tagCFG_VSP_GAYS_SETTING;
typedef struct tagCFG_COMM_INFO {
    char szProtocolName[32];
    tagCFG_COMM_PROP stuCommAttr;
    int nAddress;
} tagCFG_COMM_INFO;
typedef struct tagCFG_COMM_LIST {
    int nCommCount;
    tagCFG_COMM_INFO stuComms[16];
} tagCFG_COMM_LIST;
typedef struct tagCFG_SPLIT_TOUR_VIEW {
    int nViewMode;
    uint32_t dwViewParam;
} tagCFG_SPLIT_TOUR_VIEW;
typedef struct tagCFG_SPLIT_TOUR_ITEM {
    int bEnable;
    int nTourPeriod;
    int nQueueNum;
    tagCFG_SPLIT_TOUR_VIEW stuQueue[16];
} tagCFG_SPLIT_TOUR_ITEM;
typedef struct tagCFG_SPLIT_TOUR_INFO {
    int nSupportSplitNum;
    unsigned char bySupportSplit[16];
    int nTourInfoNum;
    tagCFG_SPLIT_TOUR_ITEM stuTourInfo[4];
} tagCFG_SPLIT_TOUR_INFO;
typedef struct tagCFG_CAN_FILTER_INFO {
    int nResponseTimeout;
    int nRequestTimeout;
    int nMaxPIDCount;
    int nRetPIDCount;
    int* pnPIDs;
    int emPolicy; /* 0 unknown, 1 "None", 2 "White", 3 "Black" */
} tagCFG_CAN_FILTER_INFO;
typedef struct tagCFG_CAN_FILTER_LIST {
    int nMaxCount;
    int nRetCount;
    tagCFG_CAN_FILTER_INFO stuFilters[16];
} tagCFG_CAN_FILTER_LIST;
typedef struct tagCFG_VIDEO_IN_ZOOM_UNIT {
    int nSpeed;
    int bDigitalZoom;
    int nZoomLimit;
} tagCFG_VIDEO_IN_ZOOM_UNIT;
typedef struct tagCFG_VIDEO_IN_ZOOM {
    int nChannel;
    int nConfigNum;
    tagCFG_VIDEO_IN_ZOOM_UNIT stuZoom[32];
} tagCFG_VIDEO_IN_ZOOM;
typedef struct tagCFG_VIDEO_IN_FOCUS_UNIT {
    int nMode;
    int nSensitivity;
    int nIRCorrection;
    int emFocusLimitSelectMode; /* 0 "Manual", 1 "Auto", 2 other */
    int nFocusLimit;
} tagCFG_VIDEO_IN_FOCUS_UNIT;
typedef struct tagCFG_VIDEO_IN_FOCUS {
    int nChannel;
    int nConfigNum;
    tagCFG_VIDEO_IN_FOCUS_UNIT stuFocus[32];
} tagCFG_VIDEO_IN_FOCUS;
typedef struct tagCFG_INFRARED_KEY {
    char szName[32];
    char szText[64];
} tagCFG_INFRARED_KEY;
typedef struct tagCFG_INFRARED_BOARD_TEMPLATE {
    unsigned int nID;
    char szName[64];
    int emCategory; /* 0 "DVR", 1 "TV" */
    int nKeyNum;
    tagCFG_INFRARED_KEY stuKeys[128];
} tagCFG_INFRARED_BOARD_TEMPLATE;
typedef struct tagCFG_INFRARED_BOARD_TEMPLATE_GROUP {
    int nTemplateNum;
    tagCFG_INFRARED_BOARD_TEMPLATE stuTemplates[16];
} tagCFG_INFRARED_BOARD_TEMPLATE_GROUP;
typedef struct tagCFG_INFRARED_BOARD {
    unsigned int nID;
    char szName[64];
    int emCategory;
    unsigned int nCommPort;
    unsigned int nTemplateID;
} tagCFG_INFRARED_BOARD;
typedef struct tagCFG_INFRARED_BOARD_GROUP {
    int nBoardNum;
    tagCFG_INFRARED_BOARD stuBoards[16];
} tagCFG_INFRARED_BOARD_GROUP;
typedef struct tagCFG_ENCLOSURE_SCHEDULE_ITEM {
    int nEnclosureID;
    tagCFG_TIME_SECTION stuTimeSection[8][6];
} tagCFG_ENCLOSURE_SCHEDULE_ITEM;
typedef struct tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO {
    int nEnclosureNum;
    tagCFG_ENCLOSURE_SCHEDULE_ITEM stuEnclosure[128];
    char szVersion[64];
} tagCFG_ENCLOSURE_TIME_SCHEDULE_INFO;
typedef struct tagCFG_CALLFORWARD_INFO {
    int bAlwaysForwardEnable;
    char szAlwaysForwardNumber[32];
    int bBusyForwardEnable;
    char szBusyForwardNumber[32];
    int bNoAnswerForwardEnable;
    char szNoAnswerForwardNumber[32];
} tagCFG_CALLFORWARD_INFO;
typedef struct tagCFG_ALARMLAMP_INFO {
    int emAlarmLamp; /* 0, 1 or 2; -1 when the entry has none */
} tagCFG_ALARMLAMP_INFO;
typedef struct tagCFG_DEFENCE_ARMMODE_INFO {
    int bEnableDefenceArm;
} tagCFG_DEFENCE_ARMMODE_INFO;
typedef struct tagCFG_LASER_DIST_MEASURE_INFO {
    int bEncodeBlend;
    int bEnable;
} tagCFG_LASER_DIST_MEASURE_INFO;
typedef struct tagCFG_RADAR_SPEED_MEASURE_INFO {
    float fSpeedMeasureLimit;
    float fSpeedUpperLimit;
} tagCFG_RADAR_SPEED_MEASURE_INFO;
typedef struct tagCFG_SENSORMODE_INFO {
    int emSensorMode; /* 1 "TwoState", 2 "FourState" */
} tagCFG_SENSORMODE_INFO;
typedef struct tagCFG_COMMADDR_INFO {
    int nAddressNum;
    int anAddress[16];
} tagCFG_COMMADDR_INFO;
typedef struct tagCFG_FRESH_AIR_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
} tagCFG_FRESH_AIR_INFO;
typedef struct tagCFG_GROUND_HEAT_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
    int emState;
    int nRange;
} tagCFG_GROUND_HEAT_INFO;
typedef struct tagCFG_SCENE_PROFILE {
    int nSceneID;
    char szBrand[64];
    int emName; /* 1 "AtHome", 2 "LeaveHome", 3 "InSleeping" */
    tagCFG_COMMADDR_INFO stuCommAddr;
} tagCFG_SCENE_PROFILE;
typedef struct tagCFG_SCENE_MODE_INFO {
    int nCurrentProfileID;
    int nProfileNum;
    tagCFG_SCENE_PROFILE stuProfiles[54];
} tagCFG_SCENE_MODE_INFO;
typedef struct tagCFG_ARMLINK_INFO {
    int bMMSEnable;
    int bNeedReport;
    int nDestinationNum;
    uint8_t byDestination[8];
    int bPersonAlarmEnable;
} tagCFG_ARMLINK_INFO;
typedef struct tagCFG_AUDIO_MIX_CHANNEL_INFO {
    int nChannelNum;
    int nChannels[32];
} tagCFG_AUDIO_MIX_CHANNEL_INFO;
typedef struct tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL {
    int nMixChannelNum;
    tagCFG_AUDIO_MIX_CHANNEL_INFO stuMixChannel[16];
} tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL;
typedef struct tagCFG_AUDIO_TOUCH_INFO_ALL {
    int bEnable;
    int nAudioTouchNum;
    int nPitch[64]; /* -999: no setting */
} tagCFG_AUDIO_TOUCH_INFO_ALL;
typedef struct tagCFG_CHECKCODE_INFO {
    int bEnable;
    int nCodeNum;
    char szCode[10][32];
} tagCFG_CHECKCODE_INFO;
typedef struct tagCFG_G3G4AUTOCHANGE {
    int bEnable;
} tagCFG_G3G4AUTOCHANGE;
typedef struct tagCFG_MASTER_DEV_INFO {
    int nChannel;
    char szSerial[48];
} tagCFG_MASTER_DEV_INFO;
typedef struct tagCFG_PSTN_PERSON_SERVER_INFO {
    char szName[128];
    char szNumber[32];
} tagCFG_PSTN_PERSON_SERVER_INFO;
typedef struct tagCFG_PSTN_PERSON_SERVER_INFO_ALL {
    int bEnable;
    int nServerCount;
    tagCFG_PSTN_PERSON_SERVER_INFO stuServers[8];
} tagCFG_PSTN_PERSON_SERVER_INFO_ALL;
typedef struct tagCFG_PSTN_TESTPLAN_INFO {
    int bEnable;
    int nPeriod;
    int nAlarmServerCount;
    int nAlarmServer[8];
} tagCFG_PSTN_TESTPLAN_INFO;
typedef struct tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO {
    int bEnable;
    int nTrustListNum;
    char szTrustList[1024][96];
} tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO;
typedef struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO {
    int bEnable;
    int bLanes[64]; /* 0 or 1; -1 for anything else read */
    int nLanesNum;
    int bAcceptNetCtrl;
} tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO;
typedef struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL {
    int nCfgNum;
    tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO stuLightGroupInfo[8];
} tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL;
typedef struct tagCFG_VSP_SCYDKD_INFO {
    int bEnable;
    char szServerIP[128];
    int nServerPort;
    char szDeviceID[32];
    char szUserName[32];
} tagCFG_VSP_SCYDKD_INFO;
typedef struct tagCFG_VIDEO_MOSAIC_INFO {
    int bEnable;
    int nMosaic;
    int nRegionNum;
    int stuRegion[4][4];
} tagCFG_VIDEO_MOSAIC_INFO;
typedef struct tagCFG_VTH_REMOTE_IPC {
    char szAddress[128];
    char szMachineAddress[64];
    char szUserName[128];
    char szPassword[128];
    int nPort;
    int emProtocolType;
    int emStreamType;
    int nChannel;
} tagCFG_VTH_REMOTE_IPC;
typedef struct tagCFG_VTH_REMOTE_IPC_INFO {
    int nRemoteIPCNum;
    tagCFG_VTH_REMOTE_IPC stuCfg[32];
} tagCFG_VTH_REMOTE_IPC_INFO;
typedef struct tagCFG_PLATFORMMONITORIPC_INFO {
    int bEnable;
    char szAddress[128];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    int emStreamType; /* 1 main, 2 extra 1 */
    int emProtocol;   /* 0 "Velkor3", 1 "Onvif" */
    int nChannel;
} tagCFG_PLATFORMMONITORIPC_INFO;

/* One entry of the two paired-name lists, NUL-terminated texts. */
typedef struct QX_INFRARED_NAME_PAIR {
    char szFirst[64];
    char szSecond[96];
} QX_INFRARED_NAME_PAIR;
typedef struct QX_VIDEO_MATRIX_OUTPUT {
    uint32_t bTourEnable; /* the enable flag */
    uint32_t dwSecondValue;
    uint32_t dwFirstValue;
    uint8_t reserved[20];
} QX_VIDEO_MATRIX_OUTPUT;
typedef struct QXDEV_VIDEO_MATRIX_CFG {
    uint32_t dwSize;
    int32_t nMatrixNum; /* 0-16 */
    QX_VIDEO_MATRIX_OUTPUT struMatrix[16];
    uint8_t reserved[128];
} QXDEV_VIDEO_MATRIX_CFG;
typedef struct QXDEV_SYSTEM_ATTR_CFG {
    uint8_t reserved0[198];
    uint8_t byOverWrite; /* 1: full storage is overwritten */
    uint8_t byPacketLength; /* of recordings */
    uint8_t byDSTEnable;
    uint8_t reserved1;
    uint16_t wDevNo;
    uint8_t byVideoStandard; /* 0 PAL, 1 NTSC */
    uint8_t byDateFormat;    /* 0 year-month-day, 1 month-day-year, 2 day-month-year */
    uint8_t reserved2;
    uint8_t byTimeFormat; /* 0 24-hour */
    uint8_t byLanguage;
    uint8_t reserved3[3];
} QXDEV_SYSTEM_ATTR_CFG;

/* One end of the daylight-saving period: a week of 0 means it is a date. */
typedef struct QXDEV_DST_POINT {
    int32_t nYear;
    int32_t nMonth;
    int32_t nHour;
    int32_t nMinute;
    int32_t nWeek;
    int32_t nDay;
} QXDEV_DST_POINT;
typedef struct QXDEV_DST_CFG {
    uint32_t dwSize;
    int32_t nDSTType; /* 1 by week of the month, 0 by date */
    QXDEV_DST_POINT stDSTStart;
    uint8_t reserved1[32];
    QXDEV_DST_POINT stDSTEnd;
    uint8_t reserved2[32];
    int32_t nReserved[16]; /* the first holds the device's leading number */
} QXDEV_DST_CFG;
typedef struct __QXDEV_MACHINE_CFG {
    char szMachineName[64];
    char szMachineAddress[64];
    uint8_t reserved[128];
} __QXDEV_MACHINE_CFG;
typedef struct QXDEV_AUTOMT_CFG {
    uint32_t dwSize;
    uint8_t byAutoRebootDay; /* 0 none, 1 every day, 2..8 one week day */
    uint8_t byAutoRebootTime;
    uint8_t byFileHoldTime;
    uint8_t reserved[13];
} QXDEV_AUTOMT_CFG;

/* One serial port: data bits minus 5 and the codes of its other settings. */
typedef struct QX_SERIAL_SETTING {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
    uint8_t byProtocol; /* index into the protocol names */
    uint8_t reserved[3];
} QX_SERIAL_SETTING;

/* The PTZ decoder of one channel: its serial line as a port's, its protocol,
 * bus address and number in the video matrix. */
typedef struct QX_DECODER_PROP {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate;
    uint8_t byProtocol; /* index into the decoder protocol names */
    uint8_t reserved; /* a further byte the device keeps, carried both ways */
    uint8_t byAddress;
    uint8_t byMartixID;
} QX_DECODER_PROP;

/* The serial ports and the PTZ decoders. */
typedef struct QXDEV_COMM_CFG_EX {
    uint32_t dwSize;
    int32_t dwDecProListNum;
    char DecProName[100][16];
    QX_DECODER_PROP stDecoder[16];
    int32_t dwProtocolNum;
    char szProtocolName[10][16];
    uint32_t dwCommNum;
    QX_SERIAL_SETTING stComms[16];
} QXDEV_COMM_CFG_EX;

/* One RS-232 port with its function (byProtocol: index into the function
 * names) and the PTZ decoders with their protocol names. */
typedef struct QXDEV_COMM_CFG {
    uint32_t dwSize;
    uint32_t dwDecProListNum;
    char DecProName[100][16];
    QX_DECODER_PROP stDecoder[16];
    uint32_t dw232FuncNameNum;
    char s232FuncName[10][16];
    QX_SERIAL_SETTING st232;
    uint8_t reserved[32];
} QXDEV_COMM_CFG;
typedef struct tagNET_EXTERNAL_DEVICE {
    uint32_t dwSize;
    int emType; /* 1 "Projector", 2 "SequencePower", 0 any other */
    char szDeviceID[128];
    char szName[128];
} tagNET_EXTERNAL_DEVICE;
typedef struct tagNET_OUT_AUDIO_ENCODE_CAPS {
    uint32_t dwSize;
    int bSupportSourceSelect;
    int nSourceTypeNum;
    char szSourceType[32][32];
} tagNET_OUT_AUDIO_ENCODE_CAPS;

/* The reply of "devAudioInput.getCaps". */
typedef struct tagNET_IN_AUDIO_OUT_CAPS {
    uint32_t dwSize;
    int nMicNum;
    int nLineInNum;
} tagNET_IN_AUDIO_OUT_CAPS;
typedef struct tagCFG_NET_AUTO_ADAPT_ENCODE {
    int nMainIPSmooth;
    char byReserved[28];
    struct {
        int nIPSmooth;
        int bAdaptEnable;
    } stuExtra[4];
} tagCFG_NET_AUTO_ADAPT_ENCODE;

/* Seven day rows and a holiday row of six sections each. */
typedef struct tagNET_YUEQING_SUPPLYLIGHTING_INFO {
    uint32_t dwSize;
    int bTimeEnable;
    int bManualEnable;
    tagQX_TSECT stuTimeSection[8][6];
} tagNET_YUEQING_SUPPLYLIGHTING_INFO;

/* `emTextAlign` 1..9 number the device's alignment codes 0, 1, 16, 17, 2, 32,
 * 64, 128, 256; 0 any other code. */
typedef struct tagNET_OSD_NUMBER_PLAN {
    int nPlanID;
    int bEncodeBlend;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
    int emTextAlign;
    tagNET_RECT stuRect;
    int bShowEnterNum;
    int bShowExitNum;
    unsigned char byReserved[128];
} tagNET_OSD_NUMBER_PLAN;
typedef struct tagNET_OSD_NUMBER_STATPLAN {
    uint32_t dwSize;
    int nPlanNum;
    tagNET_OSD_NUMBER_PLAN stuPlan[32];
} tagNET_OSD_NUMBER_STATPLAN;
typedef struct tagNET_SNAP_MODE {
    uint32_t dwSize;
    int nSnapMode;
    uint32_t nDirectStorageMode;
} tagNET_SNAP_MODE;
typedef struct tagNET_DEV_CAR_COACH_INFO {
    uint32_t dwSize;
    char szCarNo[20];
    char szCoachNo[12];
} tagNET_DEV_CAR_COACH_INFO;

/* `emSnapFormatAs` 1 main, 2 extra, 3 extra 2, 4 extra 3 format. */
typedef struct tagNET_MEDIA_GLOBAL_INFO {
    uint32_t dwSize;
    int nPacketType;
    unsigned char byPacketLength;
    uint32_t nPacketSize;
    int bLogRecord;
    int bLogEncode;
    int emSnapFormatAs;
} tagNET_MEDIA_GLOBAL_INFO;
typedef struct tagNET_STEREO_CALIBRATE_INFO {
    uint32_t dwSize;
    int nCameraHeight;
    float fCameraAngle;
} tagNET_STEREO_CALIBRATE_INFO;
typedef struct tagNET_CALIBRATE_POINT_PAIR {
    QX_POINT stuMasterPoint;
    QX_POINT stuSlavePoint;
    unsigned char byReserved[256];
} tagNET_CALIBRATE_POINT_PAIR;
typedef struct tagNET_CALIBRATE_SCENE {
    unsigned char byReserved1[32];
    int nCaliSceneID;
    uint32_t nSlaveCenter[3];
    unsigned char byReserved2[32];
    tagNET_CALIBRATE_POINT_PAIR stuPoint[16];
    int nPointNum;
    unsigned char byReserved3[224];
} tagNET_CALIBRATE_SCENE;
typedef struct tagNET_CFG_VTH_PASSWORD_INFO {
    uint32_t dwSize;
    char szUser[8];
} tagNET_CFG_VTH_PASSWORD_INFO;

/* `nProtocol` 1: the protocol named "Velkor" (the only one whose "Config"
 * members are carried). */
typedef struct tagDEV_RADAR_CONFIG {
    uint32_t dwSize;
    int bEnable;
    int nPort;
    QX_COMM_PROP stuCommAttr;
    int nAddress;
    int nPreSpeedWait;
    int nDelaySpeedWait;
    int nProtocol;
    int nAngle;
    int bLowSpeedTrigger;
    int bSpeedLimitForSize;
    int nSmallCarTriggerSpeed[2];
    int nSmallCarSpeedLimit[2];
    int nMediumCarTriggerSpeed[2];
    int nMediumCarSpeedLimit[2];
    int nBigCarTriggerSpeed[2];
    int nBigCarSpeedLimit[2];
    char szName[256];
    int nSensitivity;
    int nDetectMode;
    unsigned char byReserved[1024];
} tagDEV_RADAR_CONFIG;
typedef struct tagNET_CALIBRATE_MATRIX_ELEMENT_EX {
    char szMasterSN[48];
    char szSlaveSN[48];
    int nExpectRatio[3];
    tagNET_CALIBRATE_SCENE stuPointPairEx[8];
    unsigned char byReserved[32];
    int nPointPairNum;
} tagNET_CALIBRATE_MATRIX_ELEMENT_EX;

/* `nMaxNum`: elements to write, or the room of the caller's array on a read,
 * which fills `nRetNum` of them (and gives `nMaxNum` back as 0). */
typedef struct tagNET_MULTI_SENSOR_INFO {
    uint32_t dwSize;
    int nMaxNum;
    int nRetNum;
    tagNET_CALIBRATE_MATRIX_ELEMENT_EX* pstuMatrixElement;
} tagNET_MULTI_SENSOR_INFO;

/* One wireless alarm input; the values and texts are the device's, carried as they are. */
typedef struct QX_INFRARED_ALARM_CFG {
    int32_t nValueA;
    char szTextA[64];
    int32_t nValueB;
    int32_t nValueC;
    char szTextB[64];
    int32_t nValueD;
    int32_t nValueE;
    int32_t nValueF;
    int32_t nValueG;
    uint8_t reserved0[32];
    tagQX_TSECT stSect[7][6];
    QX_MSG_HANDLE struHandle;
    uint8_t reserved1[96];
} QX_INFRARED_ALARM_CFG;
typedef struct QX_INFRARED_CFG {
    uint32_t dwSize;
    uint8_t byAlarmInNum;
    uint8_t byFirstListNum;
    QX_INFRARED_NAME_PAIR struFirstList[16];
    uint8_t bySecondListNum;
    QX_INFRARED_NAME_PAIR struSecondList[16];
    QX_INFRARED_ALARM_CFG struAlarmIn[16];
    uint8_t reserved[256];
} QX_INFRARED_CFG;

/* Each device table starts with its identifier, name, brand and addresses. */
typedef struct tagCFG_LIGHT_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
    int nPositionID;
    tagCFG_POLYGON stuPosition;
    int emState; /* 0 "Close", 1 "Open" */
    int nRange;
    int emType; /* 1 "CommLight", 2 "LevelLight" */
} tagCFG_LIGHT_INFO;
typedef struct tagCFG_CURTAIN_INFO {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_COMMADDR_INFO stuCommAddr;
    int nPositionID;
    tagCFG_POLYGON stuPosition;
    int emState;
} tagCFG_CURTAIN_INFO;
typedef struct tagCFG_MASTERSLAVE_LINKAGE_INFO {
    int bEnable;
    int bAutoTrack;
    int nAutoTrackTime[2];
    int nLocateUnlockTime;
    int nPriorityAreaNum;
    tagCFG_RECT stuPriorityArea[8];
} tagCFG_MASTERSLAVE_LINKAGE_INFO;
typedef struct tagCFG_SLAVER_DEV_INFO {
    int nChannel;
    char szSerial[48];
    int nPointNum;
    tagCFG_POLYGON stuRegion[20];
} tagCFG_SLAVER_DEV_INFO;
typedef struct tagCFG_MASTERSLAVE_GROUP_INFO {
    char szName[64];
    int nGroup;
    int emMasterType; /* 0 none, 1 fish-eye, 2 camera */
    int nMasterNum;
    tagCFG_MASTER_DEV_INFO stuMaster[5];
    int nSlaverNum;
    tagCFG_SLAVER_DEV_INFO stuSlaver[5];
} tagCFG_MASTERSLAVE_GROUP_INFO;

/* Command 87: the device's custom settings. */
typedef struct _QXDEV_CUSTOM_CFG {
    uint8_t byData[4096];
} _QXDEV_CUSTOM_CFG;

/* Command 92: up to 64 lights on serial lines. */
typedef struct QX_LIGHTCONTROL_ITEM {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate; /* the serial baud-rate code */
    uint8_t byData[32];
    uint8_t byAddress;
    uint8_t byState;
    uint8_t reserved[6];
} QX_LIGHTCONTROL_ITEM;
CLIENT_SDK_ASSERT(sizeof(QX_LIGHTCONTROL_ITEM) == 44, "QX_LIGHTCONTROL_ITEM");

typedef struct __QXDEV_LIGHTCONTROL_CFG {
    QX_LIGHTCONTROL_ITEM stuLights[64];
    uint8_t byLightNum;
    uint8_t reserved[1023];
} __QXDEV_LIGHTCONTROL_CFG;
CLIENT_SDK_ASSERT(sizeof(__QXDEV_LIGHTCONTROL_CFG) == 3840, "__QXDEV_LIGHTCONTROL_CFG");

/* The preview setting: only the low seven bits of its byte travel. */
typedef struct QXDEV_PREVIEW_CFG {
    uint32_t dwSize; /* 100 */
    uint8_t reserved0[5];
    uint8_t byPreview;
    uint8_t reserved1[90];
} QXDEV_PREVIEW_CFG;

/* Command 113: the elevator's attributes, versioned by its size member. */
typedef struct __DEV_ELEVATOR_ATTRI_CFG {
    uint32_t dwSize;
    int32_t nMAXFloorNum;
    int32_t nMAXFloorDelayTime;
    int32_t nMAXIntervalTime;
} __DEV_ELEVATOR_ATTRI_CFG;

#endif /* STROVIN_DEVICESDK_DEVICECONFIGSDK_H */
