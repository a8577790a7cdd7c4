/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLERAILEVENTSSDK_H
#define STROVIN_DEVICESDK_VEHICLERAILEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/IntelligentRecordsSdk.h"
#include "devicesdk/EventStreamBlocksSdk.h"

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

#endif /* STROVIN_DEVICESDK_VEHICLERAILEVENTSSDK_H */
