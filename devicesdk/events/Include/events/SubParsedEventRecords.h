// The intelligent-event records of the traffic and alarm families that have
// a reader of their own (run-yellow-light, parking spaces, climb and leave,
// analog alarm, picture and net-play checks, PTZ presets, RFID readings,
// car weight, junction, pre-snap). Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/SubParsedEventRecordsSdk.h"

// Starts with a copy of the whole general information.
struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nParkingSpaceStatus;
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    uint8_t bTextSource;
    tagEVENT_COMM_INFO stCommInfo;
};

// The same without the parking-space status.
struct tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    uint8_t bTextSource;
    tagEVENT_COMM_INFO stCommInfo;
};

// The PTS as a whole number.
struct tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagDEV_TRAFFIC_PARKING_INFO stuParkingInfo;
    tagEVENT_COMM_INFO stCommInfo;
};

struct tagDEV_EVENT_IVS_LEAVE_INFO : tagDEV_EVENT_IVS_CLIMB_INFO {};

