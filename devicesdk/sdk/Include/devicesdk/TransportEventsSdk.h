/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TRANSPORTEVENTSSDK_H
#define STROVIN_DEVICESDK_TRANSPORTEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"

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
    tagNET_TYRE_INFO* pstuTyres; /* owned by the record */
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

#endif /* STROVIN_DEVICESDK_TRANSPORTEVENTSSDK_H */
