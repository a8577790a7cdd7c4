/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_SUBPARSEDTRAFFICRECORDSSDK_H
#define STROVIN_DEVICESDK_SUBPARSEDTRAFFICRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/IntelliCommonInfoSdk.h"
#include "devicesdk/ResolutionInfoSdk.h"
#include "devicesdk/SubParsedEventRecordsSdk.h"

/* The axle weights, then the junction record of the same pass. */
typedef struct tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO {
    tagNET_CAR_WEIGTH_INFO stuCarWeightInfo;
    tagDEV_EVENT_TRAFFICJUNCTION_INFO stuJunctionInfo;
} tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO;

/* A pedestrian on the carriageway; something thrown from a vehicle has the
 * same record. */
typedef struct tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_RESOLUTION_INFO stuResolution;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    char szMachineName[128];
    char szRoadwayNo[32];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_IDLE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_RESOLUTION_INFO stuResolution;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_IDLE_INFO;

typedef struct tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO;

#endif /* STROVIN_DEVICESDK_SUBPARSEDTRAFFICRECORDSSDK_H */
