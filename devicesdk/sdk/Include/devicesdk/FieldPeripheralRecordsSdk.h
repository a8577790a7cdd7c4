/* The records of FieldPeripheralSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_FIELDPERIPHERALRECORDSSDK_H
#define STROVIN_DEVICESDK_FIELDPERIPHERALRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* A position report as a vehicle device gives it. */
typedef struct _NET_GPS_STATUS_INFO {
    NET_TIME revTime;
    char DvrSerial[52];
    double longitude;
    double latidude;
    double height;
    double angle;
    double speed;
    uint16_t starCount;
    int antennaState;     /* 0, 1, or 2 when not reported */
    int orientationState; /* 0, 1, or 2 when not reported */
    int workStae;
    int nAlarmCount;
    int nAlarmState[128];
    uint8_t bOffline;
    uint8_t bSNR;
    int emSource; /* 0 satellite, 1 inertial navigation */
} _NET_GPS_STATUS_INFO;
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
/* One pushed call state: 1 idle, 2 calling, 3 called, 4 ringing,
 * 5 connecting, 6 connecting2, 7 disconnect; 0 unknown. */
typedef struct tagNET_VTP_CALL_STATE_INFO {
    uint32_t dwSize;
    char szNumber[128];
    char szCallID[128];
    int emCallState;
} tagNET_VTP_CALL_STATE_INFO;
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
typedef struct tagNET_OUT_VTP_CALL_STATE_ATTACH {
    uint32_t dwSize;
} tagNET_OUT_VTP_CALL_STATE_ATTACH;
typedef struct tagNET_OUT_ANALOGALARM_DATA {
    uint32_t dwSize;
} tagNET_OUT_ANALOGALARM_DATA;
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

/* One reading of an analog alarm channel; emStatus -1 when unknown,
 * emUnit 1 Centigrade, 2 Fahrenheit. */
typedef struct tagNET_ANALOGALARM_SENSE_INFO {
    uint32_t dwSize;
    int nChannelID;
    int emSensorType;
    float fValue;
    NET_TIME stuCollectTime;
    int emStatus;
    _NET_GPS_STATUS_INFO stuGPS;
    int emUnit;
    int nChannel;
    uint8_t byReserved[120];
} tagNET_ANALOGALARM_SENSE_INFO;

typedef void (*fMissionInfoCallBack)(LLONG lAttachHandle, int emMissionType, void* pMissionInfo, int nInfoLen,
                                     LLONG dwUser);
typedef void (*fAnalogAlarmDataCB)(LLONG loginHandle, LLONG attachHandle, tagNET_ANALOGALARM_SENSE_INFO* readings,
                                   int length, LLONG user);
typedef void (*fNotifyCANData)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CB_CANDATA* pData, LLONG dwUser);
typedef void (*fAttachLowRateWPANCB)(LLONG loginHandle, LLONG attachHandle, tagNET_CODEID_INFO* info, int errorType,
                                     LLONG user);
typedef void (*fBusStateCallBack)(LLONG lAttachHandle, int nEventType, char* pEventData, uint32_t nDataLen,
                                  LLONG dwUser);
typedef void (*fVTPCallStateCallBack)(LLONG lAttachHandle, tagNET_VTP_CALL_STATE_INFO* pInfo, int nInfoLen,
                                      LDWORD dwUser);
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
typedef struct tagNET_IN_VTP_CALL_STATE_ATTACH {
    uint32_t dwSize;
    int emSubClassID;
    fVTPCallStateCallBack cbCallState;
    long long dwUser;
    const char* pszTarget;
} tagNET_IN_VTP_CALL_STATE_ATTACH;
typedef struct tagNET_IN_ANALOGALARM_DATA {
    uint32_t dwSize;
    int nChannel;
    fAnalogAlarmDataCB cbNotify;
    long dwUser;
} tagNET_IN_ANALOGALARM_DATA;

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

#endif /* STROVIN_DEVICESDK_FIELDPERIPHERALRECORDSSDK_H */
