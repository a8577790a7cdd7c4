/* Field and vehicle peripherals: buses and their schedules, missions, low-rate wireless
 * networks, CAN and vehicle states. */
#ifndef STROVIN_DEVICESDK_FIELDPERIPHERALSDK_H
#define STROVIN_DEVICESDK_FIELDPERIPHERALSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/ShapesSdk.h"

/* One right of a red-list vehicle: type 0 unknown, 1 open the gate. */
typedef struct tagNET_AUTHORITY_TYPE {
    uint32_t dwSize;
    int emAuthorityType;
    BOOL bAuthorityEnable;
} tagNET_AUTHORITY_TYPE;

/* A vehicle of the red list (with its rights) or the black list (with its
 * control type); nRecNo is the device's, read only. */
typedef struct tagNET_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int nRecNo;
    char szMasterOfCar[16];
    char szPlateNumber[32];
    int emPlateType;
    int emPlateColor;
    int emVehicleType;
    int emVehicleColor;
    NET_TIME stuBeginTime;
    NET_TIME stuCancelTime;
    int nAuthorityNum; /* entries used of stuAuthorityTypes */
    tagNET_AUTHORITY_TYPE stuAuthorityTypes[16];
    int emControlType;
} tagNET_TRAFFIC_LIST_RECORD;

CLIENT_SDK_ASSERT(sizeof(tagNET_AUTHORITY_TYPE) == 12, "tagNET_AUTHORITY_TYPE");
CLIENT_SDK_ASSERT(sizeof(tagNET_TRAFFIC_LIST_RECORD) == 320, "tagNET_TRAFFIC_LIST_RECORD");

/* Bytes received on a CAN channel; they live only during the callback. */
typedef struct tagNET_CB_CANDATA {
    uint32_t dwSize;
    int nDataLen;
    unsigned char* pData;
} tagNET_CB_CANDATA;

/* One paired low-rate wireless peripheral: type 1-7 (keyboard, defence,
 * remote control, magnetometer, alarm bell, switcher, smart lock), mode 1
 * normal, 2 polling; 0 for a text not known. */
typedef struct tagNET_CODEID_INFO {
    uint32_t dwSize;
    uint64_t nWirelessId;
    int emType;
    char szUser[8];
    BOOL bEnable;
    char szName[64];
    int nChannelID;
    int emMode;
    int emSenseMethod;
    char szSN[32];
} tagNET_CODEID_INFO;
typedef struct tagNET_EVENT_INFO_TO_CONFIRM {
    uint32_t dwSize;
    int emEventType;
    NET_TIME stuTime;
    int nUTC;
} tagNET_EVENT_INFO_TO_CONFIRM;
typedef struct tagNET_IN_BUS_CONFIRM_EVENT {
    uint32_t dwSize;
    int nEventNum;
    tagNET_EVENT_INFO_TO_CONFIRM stuEvents[8];
} tagNET_IN_BUS_CONFIRM_EVENT;
typedef struct tagNET_IN_CHECK_BUS_LINE {
    uint32_t dwSize;
    char szLineID[32];
    char szDesignation[32];
    int emDirection;
    int nSiteCount;
    char szDirectionName[32];
    char szVersion[32];
} tagNET_IN_CHECK_BUS_LINE;
typedef struct tagNET_OUT_CHECK_BUS_LINE {
    uint32_t dwSize;
    char szDeviceID[32];
    char szLineID[32];
    int emRecvStatus;
} tagNET_OUT_CHECK_BUS_LINE;
typedef struct tagNET_BUS_GPS_POINT {
    int nLongitude;
    int nLatitude;
} tagNET_BUS_GPS_POINT;

/* One stop of a line; emSiteNameType 1 sends szSiteNameEx as its name. */
typedef struct tagNET_BUS_SITE_INFO {
    uint32_t dwSize;
    char szLineID[32];
    int nSiteCount;
    int emDirection;
    int nSiteNum;
    char szSiteID[32];
    char szSiteName[32];
    int emAreaType; /* 0 enclosure, 1 circle */
    int nGPSPointNum;
    tagNET_BUS_GPS_POINT stuGPSPoints[64];
    int nRadius;
    int nSpeed;
    int nDriverTime;
    int nTicketPrice;
    tagQX_TSECT stuTimeSchedule[8][6];
    char szDesignation[64];
    char szDirectionName[64];
    char szVersion[32];
    int emSiteNameType;
    char szSiteNameEx[128];
} tagNET_BUS_SITE_INFO;
typedef struct tagNET_IN_DISPATCH_BUS_LINE_INFO {
    uint32_t dwSize;
    int nSiteNum;
    tagNET_BUS_SITE_INFO stuSiteInfos[32];
} tagNET_IN_DISPATCH_BUS_LINE_INFO;
typedef struct tagNET_OUT_DISPATCH_BUS_LINE_INFO {
    uint32_t dwSize;
} tagNET_OUT_DISPATCH_BUS_LINE_INFO;

/* The schedule and the event confirmation carry nothing back either. */
typedef tagNET_OUT_DISPATCH_BUS_LINE_INFO tagNET_OUT_BUS_SCHEDULE_INFO;
typedef tagNET_OUT_DISPATCH_BUS_LINE_INFO tagNET_OUT_BUS_CONFIRM_EVENT;
typedef struct tagNET_IN_BUS_SCHEDULE_INFO {
    uint32_t dwSize;
    char szLineID[64];
    int emDirection;
    NET_TIME_EX stuStartTime;
} tagNET_IN_BUS_SCHEDULE_INFO;
typedef struct NET_OUT_ATTACH_MISSION_PARAM {
    uint32_t dwSize;
    long lAttachHandle;
} NET_OUT_ATTACH_MISSION_PARAM;
typedef struct tagNET_IN_ADD_MISSION {
    uint32_t dwSize;
    char szTitle[256];
    char szID[256];
    char szComment[256];
    int emFeedBack;
    int nType;
    int bCommentEx;
    char szCommentEx[2048];
    int nChannels[16];
    int nDuration;
    int nChannelNum;
} tagNET_IN_ADD_MISSION;
typedef struct tagNET_OUT_ATTACH_LOWRATEWPAN {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_LOWRATEWPAN;
typedef struct tagNET_IN_SEND_CAN {
    uint32_t dwSize;
    int nChannelID;
    int nDataLen;
    const unsigned char* pData;
} tagNET_IN_SEND_CAN;

/* Outputs that carry nothing back but their size. */
typedef struct tagNET_OUT_BUS_ATTACH {
    uint32_t dwSize;
} tagNET_OUT_BUS_ATTACH;
typedef struct tagNET_OUT_ADD_MISSION {
    uint32_t dwSize;
} tagNET_OUT_ADD_MISSION;
typedef struct tagNET_OUT_ATTACH_CAN {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CAN;
typedef struct tagNET_OUT_SEND_CAN {
    uint32_t dwSize;
} tagNET_OUT_SEND_CAN;
typedef void (*fMissionInfoCallBack)(LLONG lAttachHandle, int emMissionType, void* pMissionInfo, int nInfoLen,
                                     LLONG dwUser);
typedef void (*fNotifyCANData)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CB_CANDATA* pData, LLONG dwUser);
typedef void (*fAttachLowRateWPANCB)(LLONG loginHandle, LLONG attachHandle, tagNET_CODEID_INFO* info, int errorType,
                                     LLONG user);
typedef void (*fBusStateCallBack)(LLONG lAttachHandle, int nEventType, char* pEventData, uint32_t nDataLen,
                                  LLONG dwUser);
typedef struct tagNET_IN_BUS_ATTACH {
    uint32_t dwSize;
    fBusStateCallBack cbBusState;
    long dwUser;
} tagNET_IN_BUS_ATTACH;
typedef struct __NET_IN_ATTACH_MISSION_PARAM {
    uint32_t dwSize;
    int emMissionType;
    fMissionInfoCallBack cbNotify;
    long dwUser;
} __NET_IN_ATTACH_MISSION_PARAM;
typedef struct tagNET_IN_ATTACH_LOWRATEWPAN {
    uint32_t dwSize;
    fAttachLowRateWPANCB cbAttachLowRateWPANCB;
    long dwUser;
} tagNET_IN_ATTACH_LOWRATEWPAN;
typedef struct tagNET_IN_ATTACH_CAN {
    uint32_t dwSize;
    int nChannelID;
    fNotifyCANData cbNotify;
    long dwUser;
} tagNET_IN_ATTACH_CAN;

/* The bus reports of a vehicle terminal, by the event type the bus-state
 * callback names them with. Event type 1. */
typedef struct tagALARM_BUS_DRIVER_CHECK_INFO {
    uint32_t dwSize;
    char szCarNo[32];
    char szDriverName[16];
    char szDriverID[32];
    char szOrganize[128];
    NET_TIME_EX stuUsefulLife;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    int emMethod;
    int emType;
} tagALARM_BUS_DRIVER_CHECK_INFO;

/* Arrival (2) and departure (3) share their layout. */
typedef struct tagALARM_BUS_IMPORT_SITE_INFO {
    uint32_t dwSize;
    char szSiteID[64];
    int nSiteNum;
    int emLineDirection;
    char szLineID[64];
    NET_TIME_EX stuTime;
    int nUTC;
    int emState;
    int emImportType;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    int nSiteCount;
    char szSiteName[64];
    char szDesignation[64];
    int emDataType;
    int bEventConfirm;
} tagALARM_BUS_IMPORT_SITE_INFO;
typedef struct tagALARM_BUS_EXPORT_SITE_INFO {
    uint32_t dwSize;
    char szSiteID[64];
    int nSiteNum;
    int emLineDirection;
    char szLineID[64];
    NET_TIME_EX stuTime;
    int nUTC;
    int emState;
    int emExportType;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    int nSiteCount;
    char szSiteName[64];
    char szDesignation[64];
    int emDataType;
    int bEventConfirm;
} tagALARM_BUS_EXPORT_SITE_INFO;

/* Event type 4. */
typedef struct tagALARM_BUS_ABNORMAL_INFO {
    uint32_t dwSize;
    int emEventType;
    char szCarNo[32];
    char szLineID[64];
    int emLineDirection;
    NET_TIME_EX stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
} tagALARM_BUS_ABNORMAL_INFO;

/* Event type 6. */
typedef struct tagALARM_BUS_CUR_MILEAGE_INFO {
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME stuStartTime;
    _NET_GPS_STATUS_INFO stuStartGPSStatus;
    uint32_t nMileage;
} tagALARM_BUS_CUR_MILEAGE_INFO;

/* Event type 7. */
typedef struct tagALARM_BUS_CUR_OIL_INFO {
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME stuStartTime;
    _NET_GPS_STATUS_INFO stuStartGPSStatus;
    uint32_t nCurOil;
    uint32_t nOilTankage;
    int nOilChange;
    char szCarNo[32];
} tagALARM_BUS_CUR_OIL_INFO;

/* Event type 8. */
typedef struct tagALARM_BUS_LOW_OIL_INFO {
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    uint32_t nCurOil;
    uint32_t nOilLine;
    uint32_t nOilTankage;
    char szCarNo[32];
} tagALARM_BUS_LOW_OIL_INFO;

/* Event type 14. */
typedef struct tagALARM_BUS_STEAL_OIL_INFO {
    uint32_t dwSize;
    int bEventConfirm;
    int nUTC;
    int emDataType;
    NET_TIME stuTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    uint32_t nCurOil;
    uint32_t nOilTankage;
    char szCarNo[32];
} tagALARM_BUS_STEAL_OIL_INFO;

/* Alarms 0x31AC to 0x31AF of the message callback: the bus's sharp movements. */
typedef struct tagALARM_BUS_DRIVING_INFO {
    int dwSize;
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_BUS_DRIVING_INFO;
typedef struct tagALARM_VEHICLE_DOOR_OPEN_INFO { /* 5 */
    uint32_t dwSize;
    int emState;
    int nNum;
    NET_TIME stuTime;
    int nUTC;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    int emDataType;
    int bEventConfirm;
} tagALARM_VEHICLE_DOOR_OPEN_INFO;
typedef struct tagALARM_PASSENGER_CARD_CHECK { /* 9, no size member */
    int bEventConfirm;
    char szCardNum[64];
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    int nUTC;
    int emType;
    char szMac[8];
    char byReserved[1012];
} tagALARM_PASSENGER_CARD_CHECK;
typedef struct tagALARM_DVRIVE_AFTER_WORK { /* 11, no size member */
    int bEventConfirm;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    uint32_t nUTC;
    char byReserved[1024];
} tagALARM_DVRIVE_AFTER_WORK;
typedef struct tagALARM_PAD_SHUTDOWN_INFO { /* 12, no size member */
    int nDelayTime;
    int bEventConfirm;
    NET_TIME_EX stuTime;
    uint32_t nUTC;
    char byReserved[512];
} tagALARM_PAD_SHUTDOWN_INFO;
typedef struct tagALARM_TIRED_DRIVE_CHECK_INFO { /* 13, no size member */
    int bEventConfirm;
    int bStop;
    int nDriveTime;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    int nUTC;
    char byReserved[1024];
} tagALARM_TIRED_DRIVE_CHECK_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_CODEID_INFO) == 144, "tagNET_CODEID_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BUS_CONFIRM_EVENT) == 4, "tagNET_OUT_BUS_CONFIRM_EVENT");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BUS_SCHEDULE_INFO) == 4, "tagNET_OUT_BUS_SCHEDULE_INFO");

CLIENT_SDK_API LLONG CLIENT_AttachBusState(LLONG lLoginID, tagNET_IN_BUS_ATTACH* pstuInBus,
                                           tagNET_OUT_BUS_ATTACH* pstuOutBus, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBusState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_BusConfirmEvent(LLONG lLoginID, tagNET_IN_BUS_CONFIRM_EVENT* pInParam,
                                           tagNET_OUT_BUS_CONFIRM_EVENT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_CheckBusLine(LLONG lLoginID, tagNET_IN_CHECK_BUS_LINE* pInParam,
                                        tagNET_OUT_CHECK_BUS_LINE* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DispatchBusLineInfo(LLONG lLoginID, tagNET_IN_DISPATCH_BUS_LINE_INFO* pInParam,
                                               tagNET_OUT_DISPATCH_BUS_LINE_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_BusSchedule(LLONG lLoginID, tagNET_IN_BUS_SCHEDULE_INFO* pInParam,
                                       tagNET_OUT_BUS_SCHEDULE_INFO* pOutParam, int nWaitTime);

/* The subscription's handle goes into pOutParam. */
CLIENT_SDK_API BOOL CLIENT_AttachMission(LLONG lLoginID, __NET_IN_ATTACH_MISSION_PARAM* pInParam,
                                         NET_OUT_ATTACH_MISSION_PARAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachMission(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_AddMission(LLONG lLoginID, tagNET_IN_ADD_MISSION* pInParam,
                                      tagNET_OUT_ADD_MISSION* pOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachLowRateWPAN(LLONG lLoginID, tagNET_IN_ATTACH_LOWRATEWPAN* pstInParam,
                                              tagNET_OUT_ATTACH_LOWRATEWPAN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachLowRateWPAN(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachCAN(LLONG lLoginID, tagNET_IN_ATTACH_CAN* pstInParam,
                                      tagNET_OUT_ATTACH_CAN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachCAN(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SendCAN(LLONG lLoginID, tagNET_IN_SEND_CAN* pstInParam, tagNET_OUT_SEND_CAN* pstOutParam,
                                   int nWaitTime);

typedef struct tagNET_IN_SET_LOWRATEWPAN_POWER {
    uint32_t dwSize;
    int nPower;
    char szSN[32];
} tagNET_IN_SET_LOWRATEWPAN_POWER;
typedef struct tagNET_BUS_WORK_PLAN {
    uint32_t dwSize;
    char szID[32];
    NET_TIME_EX stuStartTime;
    char szDriverName[64];
    char szStartSite[64];
    char szEndSite[64];
    int emState; /* 1 running, else closed */
} tagNET_BUS_WORK_PLAN;
typedef struct tagNET_IN_BUS_DISPATCH_WORK_PLAN {
    uint32_t dwSize;
    tagNET_BUS_WORK_PLAN stuPlan;
} tagNET_IN_BUS_DISPATCH_WORK_PLAN;

CLIENT_SDK_API BOOL CLIENT_SetLowRateWPANPower(LLONG lLoginID, const struct tagNET_IN_SET_LOWRATEWPAN_POWER* pstInParam,
                                               void* pstOutParam, int nWaitTime);

/* The output is not written. */
CLIENT_SDK_API BOOL CLIENT_DispatchWorkPlan(LLONG lLoginID, const struct tagNET_IN_BUS_DISPATCH_WORK_PLAN* pstInParam,
                                            void* pstOutParam, int nWaitTime);

typedef struct CFG_DEFENCE_AREA_DELAY_INFO {
    int nEnterDelay1;
    int nEnterDelay2;
    int nExitDelay;
} CFG_DEFENCE_AREA_DELAY_INFO;
typedef struct CFG_ALARM_SHIELD_RULE_INFO {
    int nPeriod;
    int nMaxCount;
} CFG_ALARM_SHIELD_RULE_INFO;
typedef struct CFG_OIL_4G_FLOW_INFO {
    int nFlowRateMode;
    int nFlowRateMax;
} CFG_OIL_4G_FLOW_INFO;
typedef struct CFG_VIDEOWIDGET_4G_FLOW_INFO {
    int bEncodeBlend;
    int stuRect[4];
} CFG_VIDEOWIDGET_4G_FLOW_INFO;
typedef struct CFG_AUTOSTARTUPDELAY_INFO {
    int bEnable;
    int nDelay;
} CFG_AUTOSTARTUPDELAY_INFO;
typedef struct CFG_ECK_CONFIG_INFO {
    int emWorkMode; /* EM_ECK_WORKMODE */
    int emStrobeMode; /* EM_ECK_STROBEMODE */
    int bForceOffline;
    int bLoopSense;
    int emLEDSpeed; /* EM_ECK_LED_SPEED */
    char szLEDCustomData[512];
} CFG_ECK_CONFIG_INFO;
typedef struct CFG_GUIDESCREEN_ARROW_INFO {
    int emDirection; /* tagEM_DIRECTION */
    int emPos; /* tagEM_GUIDESCREEN_POS */
    int emRoll; /* tagEM_GUIDESCREEN_ROLL */
} CFG_GUIDESCREEN_ARROW_INFO;
typedef struct CFG_GUIDESCREEN_INFO {
    char szText[128];
    int nArrowNum;
    CFG_GUIDESCREEN_ARROW_INFO stuArrow[8];
} CFG_GUIDESCREEN_INFO;

/* One connection of a network user, as the device lists it. */
typedef struct QXDEV_NET_CONNECTION {
    int nValue1;
    char szText[32];
    int nValue2;
    char reserved[32];
} QXDEV_NET_CONNECTION;

/* One network user: its two names, the pair and triple of numbers the device
 * sends with them, its connections and its trailing text, all as sent. */
typedef struct QXDEV_NET_USER_STATE {
    char szName1[32];
    char szName2[32];
    char reserved1[4];
    int nPair[2];
    int nTriple[3];
    int nConnectionCount; /* as the device reports it; at most 16 are kept */
    QXDEV_NET_CONNECTION stuConnections[16];
    char szTail[40];
    char reserved2[24];
} QXDEV_NET_USER_STATE;

/* No size field: the layout is fixed. */
typedef struct QXDEV_TOTAL_NET_STATE {
    int nUserCount; /* records in the device's answer; at most 32 are kept */
    QXDEV_NET_USER_STATE stuUsers[32];
    char reserved[256];
} QXDEV_TOTAL_NET_STATE;
typedef struct QXDEV_VEHICLE_DISK {
    uint32_t dwSize;
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    char szIdentity1[32];
    char szIdentity2[32];
} QXDEV_VEHICLE_DISK;
typedef struct QXDEV_VEHICLE_3GMODULE {
    uint32_t dwSize;
    char szIMSI[16];
    char szMDN[36];
} QXDEV_VEHICLE_3GMODULE;

/* Versioned by dwSize; the caller's disk and module arrays step by the
 * dwSize of their first element. */
typedef struct QXDEV_VEHICLE_INFO {
    uint32_t dwSize;
    uint32_t dwBuildDate; /* year * 65536 + month * 256 + day */
    char szVersion[32];
    char szSerialNo[48];
    char szDevType[32];
    int nDiskNum;
    QXDEV_VEHICLE_DISK stuDisks[256];
    int n3GModuleNum;
    QXDEV_VEHICLE_3GMODULE stu3GModules[10];
} QXDEV_VEHICLE_INFO;
typedef struct tagNET_IN_GET_LINKCHANNELS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_GET_LINKCHANNELS;
typedef struct tagNET_OUT_GET_LINKCHANNELS {
    uint32_t dwSize;
    int nChannelCount; /* at most 512 */
    int nChannels[512];
} tagNET_OUT_GET_LINKCHANNELS;
typedef struct tagNET_IN_GET_ALLLINKCHANNELS {
    uint32_t dwSize;
} tagNET_IN_GET_ALLLINKCHANNELS;
typedef struct tagNET_OUT_GET_ALLLINKCHANNELS {
    uint32_t dwSize;
    int nListCount; /* at most 64 */
    int nChannelCounts[64]; /* each at most 512 */
    int nChannels[64][512];
} tagNET_OUT_GET_ALLLINKCHANNELS;

/* A count of channels and the channels, in three widths. */
typedef struct NET_CHANNEL_LIST_4 {
    int nCount;
    int nChannels[4];
} NET_CHANNEL_LIST_4;
typedef struct NET_CHANNEL_LIST_64 {
    int nCount;
    int nChannels[64];
} NET_CHANNEL_LIST_64;
typedef struct NET_CHANNEL_LIST_128 {
    int nCount;
    int nChannels[128];
} NET_CHANNEL_LIST_128;
typedef struct tagNET_OUT_GET_VIDEOCHANNELSINFO {
    uint32_t dwSize;
    struct {
        NET_CHANNEL_LIST_64 stuThermography;
        NET_CHANNEL_LIST_4 stuMultiPreview;
        NET_CHANNEL_LIST_4 stuPIP;
        NET_CHANNEL_LIST_4 stuCompressPlay;
        NET_CHANNEL_LIST_64 stuSD;
        char reserved[252];
    } stuInputChannels;
    struct {
        NET_CHANNEL_LIST_128 stuVGA;
        NET_CHANNEL_LIST_128 stuTV;
    } stuOutputChannels;
    char reserved[512];
} tagNET_OUT_GET_VIDEOCHANNELSINFO;
typedef struct tagNET_IN_GET_VIDEOOUTPUTCHANNELS {
    uint32_t dwSize;
} tagNET_IN_GET_VIDEOOUTPUTCHANNELS;
typedef struct tagNET_OUT_GET_VIDEOOUTPUTCHANNELS {
    uint32_t dwSize;
    int nMaxLocal;
} tagNET_OUT_GET_VIDEOOUTPUTCHANNELS;
typedef struct tagNET_IN_WORKGROUP_NAMES {
    uint32_t dwSize;
} tagNET_IN_WORKGROUP_NAMES;
typedef struct tagNET_OUT_WORKGROUP_NAMES {
    uint32_t dwSize;
    int nCount; /* at most 64 */
    char szNames[64][32];
} tagNET_OUT_WORKGROUP_NAMES;

/* The group's name makes its object; the query itself sends nothing. */
typedef struct tagNET_IN_WORKGROUP_INFO {
    uint32_t dwSize;
    char szWorkGroup[32];
} tagNET_IN_WORKGROUP_INFO;
typedef struct tagNET_OUT_WORKGROUP_INFO {
    uint32_t dwSize;
    int emState; /* 0 not given, 1 "Normal", 2 "Ruined", 3 "Error" */
    int nTotalSpace;
    int nFreeSpace;
} tagNET_OUT_WORKGROUP_INFO;

/* Channel kind: 0 "All", 1 "Input", 2 "Output". */
typedef struct tagNET_IN_GET_VIDEOCHANNELSINFO {
    uint32_t dwSize;
    int emType;
} tagNET_IN_GET_VIDEOCHANNELSINFO;

/* The network name to look for (empty: every network). */
typedef struct tagNET_IN_WLAN_ACCESSPOINT {
    uint32_t dwSize;
    char szSSID[36];
} tagNET_IN_WLAN_ACCESSPOINT;
typedef struct tagNET_WLAN_ACCESSPOINT_INFO {
    char szSSID[36];
    int nStrength;
    int nAuthMode;
    int nEncrAlgr;
    char reserved[1016];
} tagNET_WLAN_ACCESSPOINT_INFO;
typedef struct tagNET_OUT_WLAN_ACCESSPOINT {
    uint32_t dwSize;
    int nCount; /* at most 64 */
    tagNET_WLAN_ACCESSPOINT_INFO stuInfo[64];
} tagNET_OUT_WLAN_ACCESSPOINT;
typedef struct tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE {
    uint32_t dwSize;
    int emWorkMode;
} tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE;
typedef struct tagALARM_VEHICLE_ACC_INFO { /* 0x31A6 */
    int dwSize;
    int emACCStatus; /* 1 "On", 2 another text */
    int bStopped;
    _NET_GPS_STATUS_INFO stuGPS;
    int emConstantElectricStatus;
} tagALARM_VEHICLE_ACC_INFO;
typedef struct tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO { /* 0x31A7 */
    int dwSize;
    int nActionCode; /* 2 for "Pulse", else -1 */
    QX_MSG_OBJECT stuVehicle;
    tagNET_TRAFFIC_LIST_RECORD stuCarInfo;
    tagEVENT_COMM_INFO stuCommInfo;
} tagALARM_TRAFFIC_SUSPICIOUS_CAR_INFO;
typedef struct tagALARM_PASSENGER_CARD_CHECK_INFO { /* 0x31BE */
    int bEventConfirm;
    char szCardNum[64];
    _NET_GPS_STATUS_INFO stuGPS;
    NET_TIME_EX stuTime;
    int nUTC;
    uint8_t byReserved[1024];
} tagALARM_PASSENGER_CARD_CHECK_INFO;
typedef struct tagALARM_FLOW_METER_INFO { /* 0x31C6 */
    int dwSize;
    float fInstantRate;
    float fInstantFlow;
    float fTotalFlow;
    float fCurDayFlow;
    unsigned int nCurDayWorkingTime;
    unsigned int nTotalWorkingTime;
    _NET_GPS_STATUS_INFO stuGPS;
    float fCurTemp;
} tagALARM_FLOW_METER_INFO;
typedef struct tagALARM_RADAR_CONNECT_STATE_INFO { /* 0x31D1 */
    int emConnectState; /* "Normal" 1, "Exception" 2 */
    uint8_t byReserved[1024];
} tagALARM_RADAR_CONNECT_STATE_INFO;
typedef struct tagALARM_TRAFFIC_PICTURE_ANALYSE_INFO { /* 0x31D7 */
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    char szFilePath[260];
    tagEVENT_COMM_INFO stuCommInfo;
    QX_MSG_OBJECT stuAnalyseObject;
    QX_MSG_OBJECT stuAnalyseVehicle;
    tagEVENT_COMM_INFO stuAnalyseCommInfo;
    uint8_t byReserved[2048];
} tagALARM_TRAFFIC_PICTURE_ANALYSE_INFO;
typedef struct tagALARM_RADAR_HIGH_SPEED_INFO { /* 0x31DF */
    NET_TIME_EX stuTime;
    float fSpeed;
    char szPlate[16];
    uint8_t byReserved[1008];
} tagALARM_RADAR_HIGH_SPEED_INFO;
typedef struct tagALARM_TRAFFIC_STROBE_STATE_INFO { /* 0x31E2 */
    int nAction;
    NET_TIME stuTime;
    int nChannelID;
    int emStrobeState;
    uint8_t byReserved[1024];
} tagALARM_TRAFFIC_STROBE_STATE_INFO;
typedef struct tagALARM_TIME_ONLY_INFO { /* 0x31E6 "SwipeOverTime", 0x31E7 "DrivingWithoutCard" */
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_TIME_ONLY_INFO;
typedef struct tagALARM_OIL_OVER_FLOW_INFO { /* 0x31EA */
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nFlowRateCur;
    int nFlowRateMax;
    uint8_t byReserved[1024];
} tagALARM_OIL_OVER_FLOW_INFO;

/* The train's records without a channel: 0x3202 "SubWayEmerHandle",
 * 0x3203 "SubWayCabCover", 0x3204 "SubWayDeraObst". */
typedef struct tagALARM_SUBWAY_CARRIAGE_INFO {
    int bStopped;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nState;
    unsigned int nCarriageNumber;
    uint8_t byReserved[1024];
} tagALARM_SUBWAY_CARRIAGE_INFO;
typedef struct tagALARM_GPS_NOT_ALIGNED_INFO { /* 0x321D */
    int nAction;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_GPS_NOT_ALIGNED_INFO;
typedef struct tagALARM_TRAFFIC_SPEED_INFO { /* 0x31F0 "TrafficOverSpeed", 0x31F1 "TrafficUnderSpeed" */
    tagEVENT_STREAM_HEAD_A stuHead;
    int nSpeed;
    int nSpeedUpperLimit; /* "SpeedLimit"[1] */
    int nSpeedLowerLimit; /* "SpeedLimit"[0] */
    uint8_t byReserved[1024];
} tagALARM_TRAFFIC_SPEED_INFO;
typedef struct tagALARM_SUBWAY_DOOR_STATE_INFO { /* 0x31FF */
    tagEVENT_STREAM_HEAD_B stuHead;
    int emDoorState; /* "Lost" 1 .. "Normal" 4 */
    unsigned int nCarriageNumber;
    uint8_t byReserved[1024];
} tagALARM_SUBWAY_DOOR_STATE_INFO;
typedef struct tagALARM_SUBWAY_SWITCH_INFO { /* 0x3200 "SubWayPECESwitch", 0x3205 "SubWayPECUCall" */
    tagEVENT_STREAM_HEAD_B stuHead;
    int nState;
    unsigned int nCarriageNumber;
    uint8_t byReserved[1024];
} tagALARM_SUBWAY_SWITCH_INFO;
typedef struct tagALARM_SUBWAY_FIRE_INFO { /* 0x3201 */
    tagEVENT_STREAM_HEAD_B stuHead;
    int bState;
    uint8_t byReserved[1024];
} tagALARM_SUBWAY_FIRE_INFO;
typedef struct tagDEV_EVENT_VEHICLEACC_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatusInfo;
    int nACCStatus; /* 1 "On", 2 any other text, 0 absent */
    uint8_t bEventAction;
    uint8_t bConstantElecStatus; /* as the ignition state */
} tagDEV_EVENT_VEHICLEACC_INFO;

/* Turnover; a collision has the same record, told apart by the node's code. */
typedef struct tagDEV_EVENT_VEHICLETURNOVER_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    _NET_GPS_STATUS_INFO stuGPSStatusInfo;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
} tagDEV_EVENT_VEHICLETURNOVER_INFO;

/* A fuel-dispensing transaction. */
typedef struct tagDEV_EVENT_TRAFFIC_FCC_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNum;
    int nLitre;
    int emType; /* fuel grade: 1 "98#" .. 12 "-50#", 0 otherwise */
    int dwMoney;
    char szText[16];
    char szTime[32];
    int nPicOffset;
    int nPicLength;
    uint16_t nPicWidth;
    uint16_t nPicHeight;
} tagDEV_EVENT_TRAFFIC_FCC_INFO;

/* A vehicle over its length, width or height limit. */
typedef struct tagDEV_EVENT_TRANSFINITE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    char szText[16];
    char szTime[20];
    double dbLength;
    double dbWidth;
    double dbHeight;
    char szViolationCode[16];
    char szDescribe[132];
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_TRANSFINITE_INFO;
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

#endif /* STROVIN_DEVICESDK_FIELDPERIPHERALSDK_H */
