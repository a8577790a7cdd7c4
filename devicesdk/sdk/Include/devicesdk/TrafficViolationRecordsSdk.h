/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICVIOLATIONRECORDSSDK_H
#define STROVIN_DEVICESDK_TRAFFICVIOLATIONRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

typedef struct tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLightState;
    int nSpeed;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stRedLightUTC;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t byRedLightMargin;
    int nRedLightPeriod;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO;

/* Over line; the turns and the U-turn share its layout. */
typedef struct tagDEV_EVENT_TRAFFIC_OVERLINE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERLINE_INFO;
typedef tagDEV_EVENT_TRAFFIC_OVERLINE_INFO tagDEV_EVENT_TRAFFIC_UTURN_INFO;
typedef tagDEV_EVENT_TRAFFIC_OVERLINE_INFO tagDEV_EVENT_TRAFFIC_TURNRIGHT_INFO;
typedef tagDEV_EVENT_TRAFFIC_OVERLINE_INFO tagDEV_EVENT_TRAFFIC_TURNLEFT_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int bIsExistAlarmRecord;
    uint32_t dwAlarmRecordSize;
    char szAlarmRecordPath[256];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO;

/* The limits: the upper (second "SpeedLimit" value) first. */
typedef struct tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSpeed;
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved1[1024];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSpeed;
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nUnderSpeedingPercentage;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_PARKING_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    NET_TIME_EX stuStartParkingTime;
    int nSequence;
    int nAlarmIntervalTime;
    int nParkingAllowedTime;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int bIsExistAlarmRecord;
    uint32_t dwAlarmRecordSize;
    char szAlarmRecordPath[256];
    char szFTPPath[256];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t byPreAlarm;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKING_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO;

/* The car block leaves the plate object as "Object" gave it. */
typedef struct tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int bIsExistAlarmRecord;
    uint32_t dwAlarmRecordSize;
    char szAlarmRecordPath[256];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICVIOLATIONRECORDSSDK_H */
