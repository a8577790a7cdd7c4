/* The events a device reports of itself, delivered through the alarm callbacks: health,
 * recording, storage, transport and terminal events. */
#ifndef STROVIN_DEVICESDK_DEVICEEVENTSSDK_H
#define STROVIN_DEVICESDK_DEVICEEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/EventBlocksSdk.h"

typedef struct tagAV_CFG_TemperatureAlarm {
    int nStructSize;
    int bEnable;
    char szName[128];
    float fNormalTempMin;
    float fNormalTempMax;
    tagAV_CFG_EventHandler stuEventHandler;
} tagAV_CFG_TemperatureAlarm;
typedef struct tagAV_CFG_FanSpeedAlarm {
    int nStructSize;
    int bEnable;
    char szName[128];
    uint32_t nNormalSpeedMin;
    uint32_t nNormalSpeedMax;
    tagAV_CFG_EventHandler stuEventHandler;
} tagAV_CFG_FanSpeedAlarm;

/* "CommPortInfo"."UPSInfo" of 0x2177. */
typedef struct tagNET_UPS_INFO {
    int dwSize;
    float fInputVoltage;
    float fInputAbnormalVoltage;
    float fOutputVoltage;
    float fOutputCurrent;
    float fInputFrequency;
    float fVoltage;
    float fTemperature;
    uint8_t byStatus[8]; /* the "Status" digits, the first in the last byte */
    uint8_t byReserved[64];
    char szVersion[64];
} tagNET_UPS_INFO;
typedef struct tagALARM_BATTERYLOWPOWER_INFO { /* 0x2134 */
    int dwSize;
    int bStopped;
    int nPercent;
    NET_TIME stuTime;
} tagALARM_BATTERYLOWPOWER_INFO;
typedef struct tagALARM_TEMPERATURE_INFO { /* 0x2135 */
    int dwSize;
    char szSensorName[64];
    int nReserved;
    int bStopped;
    float fTemperature;
    uint8_t byReserved[1024];
} tagALARM_TEMPERATURE_INFO;
typedef struct tagALARM_FAN_SPEED_INFO { /* 0x2162 */
    int dwSize;
    int bStopped;
    int nChannelID;
    char szName[64];
    uint8_t byReserved[64];
    unsigned int nCurrent;
} tagALARM_FAN_SPEED_INFO;
typedef struct tagALARM_RECORD_FAILED_INFO { /* 0x2164 */
    int dwSize;
    int bStopped;
    int nChannelID;
} tagALARM_RECORD_FAILED_INFO;
typedef struct tagALARM_STORAGE_BREAKDOWN_INFO { /* 0x2165 */
    int dwSize;
    int bStopped;
} tagALARM_STORAGE_BREAKDOWN_INFO;
typedef struct tagALARM_VIDEO_ININVALID_INFO { /* 0x2166 */
    int dwSize;
    int nChannelID;
} tagALARM_VIDEO_ININVALID_INFO;
typedef struct tagALARM_VIDEO_TIMING_INFO { /* 0x2176 */
    int dwSize;
    int nAction;
    int nChannelID;
} tagALARM_VIDEO_TIMING_INFO;
typedef struct tagALARM_COMM_PORT_EVENT_INFO { /* 0x2177 "UPSInfoReport" */
    int dwSize;
    int nAction;
    tagNET_UPS_INFO stuUPSInfo;
} tagALARM_COMM_PORT_EVENT_INFO;
typedef struct tagALARM_AUDIO_ANOMALY_INFO { /* 0x2178 */
    int dwSize;
    int bStopped; /* 1 for "Stop" */
    int nChannelID;
    int nDecibel;
    int nFrequency;
} tagALARM_AUDIO_ANOMALY_INFO;
typedef struct tagALARM_AUDIO_MUTATION_INFO { /* 0x2179 */
    int dwSize;
    int bStopped;
    int nChannelID;
} tagALARM_AUDIO_MUTATION_INFO;
typedef struct tagALARM_FALLING_INFO { /* 0x2184 */
    int dwSize;
    uint8_t bEventAction;
} tagALARM_FALLING_INFO;
typedef struct tagALARM_HOTPLUG_INFO { /* 0x2191 */
    int bStopped;
    int emAction; /* "Add" 1, "Remove" 2 */
    char szDevice[128];
    char szMedia[32];
    char szBUS[32];
    char szMountOn[128];
    int nPhysicNo;
    int nLogicNo;
    uint8_t byReserved[1024];
} tagALARM_HOTPLUG_INFO;
typedef struct tagALARM_STORAGE_NOT_EXIST_INFO { /* 0x3167 */
    int dwSize;
    int bStopped;
    char szGroup[128];
    NET_TIME stuTime;
} tagALARM_STORAGE_NOT_EXIST_INFO;
typedef struct tagALARM_POWERFAULT_INFO { /* 0x3172 */
    int dwSize;
    int emPowerType; /* "Main" 0, "Backup" 1 */
    int emPowerFaultEvent; /* "Lost" 0 */
    NET_TIME stuTime;
    int bStopped;
} tagALARM_POWERFAULT_INFO;
typedef struct tagALARM_BATTERYPOWER_INFO { /* 0x3190 */
    int dwSize;
    int nReserved;
    NET_TIME stuTime;
    int nPercent;
    float fVoltage;
    int bCharging;
} tagALARM_BATTERYPOWER_INFO;
typedef struct tagALARM_LOGIN_FAILIUR_INFO { /* 0x3194 */
    int dwSize;
    int bStopped;
    int nReserved;
    char szName[128];
    char szType[128];
    char szAddr[128];
    int nError;
} tagALARM_LOGIN_FAILIUR_INFO;
typedef struct tagALARM_PSTN_BREAK_LINE_INFO { /* 0x3196 */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
} tagALARM_PSTN_BREAK_LINE_INFO;
typedef struct tagALARM_VIDEO_STATIC_INFO { /* 0x319F */
    int dwSize;
    int bStopped;
    int emSceneType; /* "Indoor" 1, "Outdoor" 2 */
    int nChannelID;
} tagALARM_VIDEO_STATIC_INFO;
typedef struct tagALARM_REGISTER_REONLINE_INFO { /* 0x31A0 */
    int dwSize;
} tagALARM_REGISTER_REONLINE_INFO;
typedef struct tagALARM_ISCSI_STATUS_INFO { /* 0x31A1 */
    int dwSize;
    int nChannelID;
    char szAddress[32];
    char szName[64];
    char szUserName[64];
    int emStatus; /* "Connected" 1 .. "NotExist" 6 */
} tagALARM_ISCSI_STATUS_INFO;
typedef struct tagALARM_STORAGE_LOW_SPACE_INFO { /* 0x2145 */
    int dwSize;
    int bStopped;
    char szName[128];
    char szDevice[128];
    char szGroup[128];
    int64_t nTotalSpace;
    int64_t nFreeSpace;
    int nPercent;
} tagALARM_STORAGE_LOW_SPACE_INFO;
typedef struct tagALARM_STORAGE_FAILURE_EX_INFO { /* 0x2163 */
    int dwSize;
    int bStopped;
    char szName[128];
    char szDevice[128];
    char szGroup[128];
    char szPath[260];
    int emError;
    int nPhysicNo;
} tagALARM_STORAGE_FAILURE_EX_INFO;
typedef struct tagDEV_SRC_INFO {
    char szSrcEvent[32];
    NET_TIME_EX stuSrcTime;
    int nSrcChannel;
} tagDEV_SRC_INFO;
typedef struct tagNET_CITIZEN_IMAGE_INFO {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    uint8_t byReserved[256];
} tagNET_CITIZEN_IMAGE_INFO;
typedef struct tagNET_MAN_STAND_LIST_INFO {
    QX_POINT stuCenter;
    uint8_t bReserved[128];
} tagNET_MAN_STAND_LIST_INFO;
typedef struct tagNET_MAN_NUM_LIST_INFO {
    QX_RECT stuBoudingBox;
    int nStature;
    uint8_t bReserved[124];
} tagNET_MAN_NUM_LIST_INFO;

/* "LinkSD": the head keeps 8 reserved bytes and the PTS as a whole number. */
typedef struct tagDEV_EVENT_LINKSD_INFO {
    int nChannelID;
    char szName[128];
    char bReserved1[8];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    tagDEV_SRC_INFO* pstuSrcInfo; /* the library's until fRealLoadPicCallBack returns; null without "SrcInfo" */
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    int nPresetID;
} tagDEV_EVENT_LINKSD_INFO;
typedef struct tagDEV_EVENT_OIL4GFLOWRATE_INFO {
    int nChannelID;
    char szName[128];
    char bReserved1[12];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint32_t nFlowRate;
} tagDEV_EVENT_OIL4GFLOWRATE_INFO;
typedef struct tagDEV_EVENT_ACCESSCONTROL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    int emEventType; /* 1 "Entry", 2 "Exit" */
    int bStatus;
    int emCardType; /* 0-6 or 255; -1 otherwise */
    int emOpenMethod;
    char szCardNo[32];
    char szPwd[64];
    char szReaderID[32];
    char szUserID[64];
    char szSnapURL[128];
    int nErrorCode;
    int nPunchingRecNo;
    int nNumbers;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int emAttendanceState;
} tagDEV_EVENT_ACCESSCONTROL_INFO;
typedef struct tagDEV_EVENT_SNAPMANUAL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    void* pSelf; /* the record's own address */
    uint8_t bReserved[36];
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_SNAPMANUAL_INFO;
typedef struct tagDEV_EVENT_TRAFFICELETAG_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    tagNET_RFIDELETAG_INFO stuEleTagInfo;
} tagDEV_EVENT_TRAFFICELETAG_INFO;
typedef struct tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    _NET_GPS_STATUS_INFO stuGPSStatus;
} tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO;
typedef tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO tagDEV_EVENT_BUSSHARPTURN_INFO;

/* "CitizenPictureCompare" orders its head differently. */
typedef struct tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO {
    int nChannelID;
    int nEventAction;
    double PTS;
    char szName[128];
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bCompareResult;
    uint8_t nSimilarity;
    uint8_t nThreshold;
    int emSex; /* 1 man, 2 woman, 3 unstated */
    uint32_t nEthnicity;
    char szCitizen[64];
    char szAddress[256];
    char szNumber[64];
    char szAuthority[256];
    NET_TIME stuBirth;
    NET_TIME stuValidityStart;
    int bLongTimeValidFlag; /* "End" was "Endless": the end date stays zero */
    NET_TIME stuValidityEnd;
    tagNET_CITIZEN_IMAGE_INFO stuImageInfo[2];
} tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO;
typedef struct tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatus;
} tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO;
typedef tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO tagDEV_EVENT_TRAFFICDRIVERLOOKAROUND_INFO;
typedef tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO tagDEV_EVENT_TRAFFICDRIVERLEAVEPOST_INFO;
typedef tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO tagDEV_EVENT_TRAFFICDRIVERYAWN_INFO;
typedef struct tagDEV_EVENT_MANSTANDDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    int nManListCount;
    tagNET_MAN_STAND_LIST_INFO stuManList[64];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_MANSTANDDETECTION_INFO;
typedef struct tagDEV_EVENT_MANNUMDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nAction;
    int nManListCount;
    tagNET_MAN_NUM_LIST_INFO stuManList[64];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_MANNUMDETECTION_INFO;

/* One tyre of 0x2180. */
typedef struct tagNET_TYRE_INFO {
    int nReserved;
    int nSensorIDCount;
    int nSensorIDs[20];
    unsigned int nTyreNum;
    unsigned int nTyrePlace;
    int emAlarmState; /* "Normal" 1 .. "HighTempLowPressure" 6, "None" 0, other 7 */
    int nTemp;
    int nTempLimit;
    float fPressure;
    float fUpperLimit;
    float fLowerLimit;
    float fVoltage;
} tagNET_TYRE_INFO;
typedef struct tagALARM_VBSM_INFO { /* 0x2141 "VBSMInfo" */
    int dwSize;
    unsigned int nGoodsWeight;
    unsigned int nSelfWeight;
    unsigned int nTotalWeight;
    unsigned int nStandardWeight;
    unsigned int nWeightScale;
    char szCardNo[32];
} tagALARM_VBSM_INFO;
typedef struct tagALARM_VBSM_ALARM_INFO { /* 0x2142 "VBSMAlarm" */
    int dwSize;
    int bStopped;
    int emAlarmType; /* "High" 0, "Low" 1, "Weight" 2 */
    unsigned int nGoodsWeight;
    unsigned int nSelfWeight;
    unsigned int nTotalWeight;
    unsigned int nStandardWeight;
    unsigned int nWeightScale;
    unsigned int nMaxGoodsWeight;
    unsigned int nMinGoodsWeight;
    unsigned int nAlarmWeight;
    int nWeightChange;
    int nCheckTime;
} tagALARM_VBSM_ALARM_INFO;
typedef struct tagALARM_VEHICLE_POSTURE_INFO { /* 0x2167 "VehicleTurnover", 0x2168 "VehicleCollision" */
    _NET_GPS_STATUS_INFO stuGPS;
    uint8_t bEventAction;
    uint8_t byReserved[1023];
} tagALARM_VEHICLE_POSTURE_INFO;
typedef struct tagALARM_VEHICLE_CONFIRM_INFO { /* 0x2169 */
    int dwSize;
    _NET_GPS_STATUS_INFO stuGPS;
    uint8_t bEventAction;
    char szInfo[128];
} tagALARM_VEHICLE_CONFIRM_INFO;
typedef struct tagALARM_VEHICLE_LARGE_ANGLE_INFO { /* 0x2170 */
    int dwSize;
    _NET_GPS_STATUS_INFO stuGPS;
    uint8_t bEventAction;
    int nChannelID;
} tagALARM_VEHICLE_LARGE_ANGLE_INFO;
typedef struct tagEVENT_TYRE_INFO { /* 0x2180 "TyreInfoEvent" */
    int dwSize;
    int nAction;
    int nTyreCount;
    tagNET_TYRE_INFO* pstuTyres; /* nTyreCount tyres: the library's until fMessCallBack returns */
} tagEVENT_TYRE_INFO;
typedef struct tagALARM_REGISTER_OFF_INFO { /* 0x2182 */
    int dwSize;
    _NET_GPS_STATUS_INFO stuGPS;
    uint8_t bEventAction;
} tagALARM_REGISTER_OFF_INFO;
typedef struct tagALARM_OIL_FLOW_RATE_INFO { /* 0x2192 "Oil4GFlowRate" */
    int nAction;
    int nChannelID;
    unsigned int nFlowRate;
    uint8_t byReserved[1024];
} tagALARM_OIL_FLOW_RATE_INFO;
typedef struct tagALARM_TRAFFIC_FLOW_INFO { /* 0x3009 "TrafficFlowInfo" */
    int nChannelID; /* the general information's */
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    unsigned int nEventID;
    int nLaneChannel; /* the event's own channel */
    uint8_t bEventAction;
    unsigned int nLane;
    unsigned int nCount;
    unsigned int nSpeed;
    unsigned int nOverPercent;
    unsigned int nMetersUints;
    uint8_t byReserved[1024];
} tagALARM_TRAFFIC_FLOW_INFO;
typedef struct tagALARM_LIGHTING_STATE_INFO { /* 0x300D "YueQingLightingState" */
    int bStopped;
    int nChannelID;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_LIGHTING_STATE_INFO;
typedef struct tagALARM_TICKET_STATISTIC_INFO { /* 0x3193 */
    int dwSize;
    _NET_GPS_STATUS_INFO stuGPS;
    NET_TIME stuTime;
    int nNormalCount;
    int nDiscountCount;
    int nSubsidyCount;
    int nDriverCount;
    int nNormalPrice;
    int nDiscountPrice;
    int nSubsidyPrice;
} tagALARM_TICKET_STATISTIC_INFO;
typedef struct tagALARM_MISSION_CONFIRM_INFO { /* 0x3198 */
    int dwSize;
    char szTitle[256];
    char szID[256];
    char szComment[256];
    _NET_GPS_STATUS_INFO stuGPS;
    int emConfirmType; /* "Yes" 1, "No" 2 */
} tagALARM_MISSION_CONFIRM_INFO;
typedef struct tagALARM_DEVICE_MSG_NOTIFY_INFO { /* 0x3199 */
    int dwSize;
    char szMsg[256];
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_DEVICE_MSG_NOTIFY_INFO;
typedef struct tagALARM_ENCLOSURE_ALARM_INFO { /* 0x319B */
    int dwSize;
    unsigned int dwAlarmType; /* bits: "LimitSpeed" 1 .. "UploadGoods" 16 */
    unsigned int dwAlarmDetail; /* bits: "DriveIn" 1 .. "SpeedClear" 8 */
    int emState; /* "Illegal" 1, "Legal" 2 */
    int nDriverNo;
    int nEnclosureID;
    int nLimitSpeed;
    int nCurrentSpeed;
    NET_TIME_EX stuTime;
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_ENCLOSURE_ALARM_INFO;
typedef struct tagALARM_AUXILIARY_DEV_STATE_INFO { /* 0x31A3 */
    int dwSize;
    int emCarDetectorState;
    int emLEDState;
    int emICDetectBoardState;
    int emICSenderBoardState;
    int emICCardStatus;
    int emWorkMode;
} tagALARM_AUXILIARY_DEV_STATE_INFO;
typedef struct tagALARM_PARKING_CARD_INFO { /* 0x31A4 */
    int dwSize;
    int emType; /* "Send" 1, "Detect" 2 */
    unsigned int dwCardNo;
    char szPlate[16];
} tagALARM_PARKING_CARD_INFO;
typedef struct tagNET_WIFI_DEV_INFO {
    char szMac[40];
    int nLinkQuality;
    NET_TIME_EX stuEnterTime;
    NET_TIME_EX stuLeaveTime;
    int nSearchedCount;
    char szSSID[24];
    NET_TIME_EX stuUTC;
    int emDevType; /* "Station" 1, "AccessPoint" 2 */
    int nChannel;
    int emAuthType;
    int emDataEncryptType;
    char szAPMac[40];
    int nAPChannel;
    char szAPSSID[24];
    int emAPEncryptType;
    int nRSSIQuality;
    uint8_t byReserved[420];
} tagNET_WIFI_DEV_INFO;
typedef struct tagNET_WIFI_VIRTUAL_INFO {
    NET_TIME_EX stuEnterTime;
    char szSrcMac[40];
    char szDstMac[40];
    int nProtocol;
    char szUrl[128];
    char szDomain[64];
    char szTitle[64];
    char szUsrName[32];
    char szPassword[32];
    char szPhoneNum[12];
    char szImei[16];
    char szImsi[16];
    char szLatitude[16];
    char szLongitude[16];
    char szSrcIp[40];
    char szDstIp[40];
    unsigned int nSrcPort;
    unsigned int nDstPort;
    char szSiteNum[16];
    char szDevNum[32];
    char szUsrID[32];
    char szIDFA[64];
    uint8_t byReserved[368];
} tagNET_WIFI_VIRTUAL_INFO;
typedef struct tagALARM_FINACE_SCHEME_INFO { /* 0x31A9 */
    int dwSize;
    int nChannelID;
    char szBusinessSeverID[64];
    int emBusinessSeverType; /* 1 to 5, else 0 */
    NET_TIME stuFinaceSchemeTime;
    NET_TIME stuSchemeStartTime;
    NET_TIME stuSchemeEndTime;
    char szProductName[128];
    char szCardNo[64];
    char szPersonID[64];
    char szPersonName[64];
    char szOrgNo[64];
    char szStuffID[64];
    NET_TIME stuRecStartTime;
    NET_TIME stuRecEndTime;
} tagALARM_FINACE_SCHEME_INFO;
typedef struct tagALARM_NEW_FILE_INFO { /* 0x31B3 */
    int dwSize;
    int nChannel;
    int nEventID;
    unsigned int dwEvent; /* the analysis-event code of "Event" */
    int nFileSize;
    int nIndex;
    unsigned int dwStorPoint;
    char szFileName[128];
} tagALARM_NEW_FILE_INFO;
typedef struct tagALARM_RECORD_LOSS_INFO { /* 0x31B6 "RecordLoss", 0x31B7 "VideoFrameLoss" */
    int nChannelID;
    int nAction;
    char szIP[40];
    int nPort;
    uint8_t byReserved[1024];
} tagALARM_RECORD_LOSS_INFO;
typedef struct tagALARM_CHANNEL_ACTION_INFO { /* 0x31B8 "RecordVolumeFailure" */
    int nChannelID;
    int nAction;
    uint8_t byReserved[1024];
} tagALARM_CHANNEL_ACTION_INFO;
typedef struct tagALARM_SNAP_UPLOAD_INFO { /* 0x31B9 */
    int nChannelID;
    int nAction;
    int bResult;
    char szFilePath[260];
    uint8_t byReserved[1024];
} tagALARM_SNAP_UPLOAD_INFO;
typedef struct tagALARM_UPLOADPIC_INFO { /* 0x31BB */
    int nFailCount;
    uint8_t byReserved[1024];
} tagALARM_UPLOADPIC_INFO;
typedef struct tagALARM_POS_MANAGE_INFO { /* 0x31BC */
    int nAction;
    int emOperation; /* "Add" 0, "Remove" 1, "Modify" 2 */
    unsigned int nPosID;
    char szName[64];
    int nLinkChannel[32];
    int nLinkChannelNum;
    int emProtocol; /* "NONE" 1, "POS" 2 */
    uint8_t byReserved[1024];
} tagALARM_POS_MANAGE_INFO;
typedef struct tagALARM_STOP_FLAG_INFO { /* 0x31C5 "UploadPicFail" */
    int bStopped;
    uint8_t byReserved[1024];
} tagALARM_STOP_FLAG_INFO;
typedef struct tagALARM_WIFI_SEARCH_INFO { /* 0x31C7 "AroudWifiSearch" */
    int nDevCnt;
    tagNET_WIFI_DEV_INFO stuDevInfo[1024];
    int nChannel;
    unsigned int nPeriodUTC;
    int nDeviceSum;
    int nCurDeviceCount;
    uint8_t byBasicReserved[500];
    int bGPSValid;
    int emPositioningState; /* 1 for result 0, 2 for result 1 */
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nSpeed;
    uint8_t byReserved[488];
} tagALARM_WIFI_SEARCH_INFO;
typedef struct tagALARM_BUF_DROP_FRAME_INFO { /* 0x31CD */
    int bStopped;
    int emBufType; /* "DevBuf" 1 .. "Extra1NetBuf" 4 */
    uint8_t byReserved[1024];
} tagALARM_BUF_DROP_FRAME_INFO;
typedef struct tagALARM_DOUBLE_DEV_VERSION_INFO { /* 0x31CF */
    int bStopped;
    char szMaster[64];
    char szSlave[64];
    uint8_t byReserved[1024];
} tagALARM_DOUBLE_DEV_VERSION_INFO;
typedef struct tagALARM_DCS_SWITCH_INFO { /* 0x31D0 */
    int bStopped;
    char szMaster[32];
    char szSlave[32];
    NET_TIME_EX stuStartTime;
    uint8_t byReserved[1024];
} tagALARM_DCS_SWITCH_INFO;
typedef struct tagALARM_POLLING_ALARM_INFO { /* 0x31E0 */
    NET_TIME_EX stuTime;
    uint8_t byReserved[1024];
} tagALARM_POLLING_ALARM_INFO;
typedef struct tagALARM_WIFI_VIRTUAL_INFO { /* 0x31EF "AroudWifiVirtualInfo" */
    int nVirtualInfoNum;
    tagNET_WIFI_VIRTUAL_INFO stuVirtualInfo[1024];
    int nChannel;
    uint8_t byReserved[512];
} tagALARM_WIFI_VIRTUAL_INFO;
typedef struct tagALARM_AIO_APP_CONFIG_INFO { /* 0x31FB */
    NET_TIME_EX stuTime; /* stays zero */
    char szAddress[16];
    uint8_t byReserved[1024];
} tagALARM_AIO_APP_CONFIG_INFO;
typedef struct tagALARM_RAID_INFO { /* 0x31FC "AlarmRaid" */
    int bStopped;
    char szDevice[16];
    int emError;
    uint8_t byReserved[1024];
} tagALARM_RAID_INFO;
typedef struct tagALARM_STOP_CHANNEL_INFO { /* 0x31FD "StorageIPCFailure", 0x31FE "DevStay", 0x3211 "Record" */
    int bStopped;
    int nChannelID;
    uint8_t byReserved[1024];
} tagALARM_STOP_CHANNEL_INFO;
typedef struct tagALARM_BITRATES_OVERLIMIT_INFO { /* 0x3210 */
    int nChannelID;
    int nAction;
    int nLimitBps;
    int nCurrentBps;
    uint8_t byReserved[1024];
} tagALARM_BITRATES_OVERLIMIT_INFO;
typedef struct tagALARM_POLICE_RECORD_PROGRESS_INFO { /* 0x321B */
    int nAction;
    int nChannelID;
    unsigned int nTotalSize;
    unsigned int nTransfer;
    uint8_t byReserved[1024];
} tagALARM_POLICE_RECORD_PROGRESS_INFO;
typedef struct tagALARM_POLICE_PLUGIN_INFO { /* 0x321C */
    int nAction;
    int nChannelID;
    unsigned int nState;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_POLICE_PLUGIN_INFO;
typedef struct tagALARM_SWITCH_SCREEN_INFO { /* 0x3220 */
    int nChannelID;
    uint8_t byReserved[512];
} tagALARM_SWITCH_SCREEN_INFO;
typedef struct tagALARM_MCS_INFO { /* 0x3224 to 0x3230, the storage cluster's events */
    char szEventInfo[128];
    uint8_t byReserved[1024];
} tagALARM_MCS_INFO;
typedef struct tagALARM_OFFLINE_LOG_SYNC_INFO { /* 0x3231 */
    int nAction;
    NET_TIME_EX UTC;
    int nDevAddrs;
    int emStatus; /* "Failed" 1, "Succeeded" 2 */
    uint8_t byReserved[1024];
} tagALARM_OFFLINE_LOG_SYNC_INFO;
typedef struct tagALARM_UPGRADE_INFO { /* 0x3232 */
    int emState;
    int nProgress;
    char szFileName[64];
    uint8_t byReserved[1024];
} tagALARM_UPGRADE_INFO;

#endif /* STROVIN_DEVICESDK_DEVICEEVENTSSDK_H */
