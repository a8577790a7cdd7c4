/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_PLATEVEHICLERECORDSSDK_H
#define STROVIN_DEVICESDK_PLATEVEHICLERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"

/* Reversing. */
typedef struct tagDEV_EVENT_TRAFFIC_BACKING_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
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
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_BACKING_INFO;

/* Stopping on the yellow box. */
typedef struct tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nInterval1;
    int nInterval2;
    int nFollowTime;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO;

/* Restricted plates, and the records that share its head. */
typedef struct tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nFrameSequence;
    int nSource;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nFrameSequence;
    int nSource;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nSpeed;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nMark;
    int nFrameSequence;
    int nSource;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nSpeed;
    int emMainSeat; /* 1 with belt, 2 without, 0 otherwise */
    int emSlaveSeat;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO;

/* Smoking; calling at the wheel has the same record. */
typedef struct tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nMark;
    int nFrameSequence;
    int nSource;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO;

/* Passing out of order. */
typedef struct tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO {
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
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO;

/* Entering a jammed junction; it keeps no action. */
typedef struct tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nSource;
    int nSequence;
    int nFrameSequence;
    int nLane;
    uint8_t byImageIndex;
    QX_MSG_OBJECT stuObject; /* the plate */
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
    QX_MSG_OBJECT stuVehicle;
    QX_RESOLUTION_INFO stuResolution;
} tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO;

/* Front and back plates compared. */
typedef struct tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nSource;
    int nFrameSequence;
    int nSpeed;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagNET_PLATE_INFO stuPlateInfo;
    tagEVENT_COMM_INFO stCommInfo;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stuFrontSnapTime;
    NET_TIME_EX stuBackSnapTime;
} tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO;

#endif /* STROVIN_DEVICESDK_PLATEVEHICLERECORDSSDK_H */
