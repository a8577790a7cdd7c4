/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLEEVENTRECORDSSDK_H
#define STROVIN_DEVICESDK_VEHICLEEVENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

/* The general information without its reserved tail. */
#define QX_VEHICLE_EVENT_HEAD \
    int nChannelID;           \
    char szName[128];         \
    double PTS;               \
    NET_TIME_EX UTC;          \
    int nEventID

typedef struct tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO {
    QX_VEHICLE_EVENT_HEAD;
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
} tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    double dInitialUTC;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO;

/* Its own head: the PTS is whole seconds and the milliseconds come twice. */
typedef struct tagDEV_EVENT_TRAFFIC_NOPASSING_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int UTCMS;
    int nMark;
    int nSequence;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nFrameSequence;
    int nSource;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_NOPASSING_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO {
    QX_VEHICLE_EVENT_HEAD;
    int nLane;
    char szSerialNo[64];
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_STAY_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_STAY_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    int nSequence;
    int nSpeed;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO;

/* Video motion and local alarms share this record; the node's code tells
 * them apart. */
typedef struct tagDEV_EVENT_ALARM_INFO {
    QX_VEHICLE_EVENT_HEAD;
    QX_EVENT_FILE_INFO stuFileInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_ALARM_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLEEVENTRECORDSSDK_H */
