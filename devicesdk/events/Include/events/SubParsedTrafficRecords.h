// Later traffic records: the car-weight record around a junction record,
// and the pedestrian, throw, idle and pedestrian red-light records.
#pragma once

#include "events/SubParsedEventRecords.h"

// The axle weights, then the junction record of the same pass.
struct tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO {
    tagNET_CAR_WEIGTH_INFO stuCarWeightInfo;
    tagDEV_EVENT_TRAFFICJUNCTION_INFO stuJunctionInfo;
};

// A pedestrian on the carriageway; something thrown from a vehicle has the
// same record.
struct tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO {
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
};
using tagDEV_EVENT_TRAFFIC_THROW_INFO = tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO;

struct tagDEV_EVENT_TRAFFIC_IDLE_INFO {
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
};

struct tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO {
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
};
