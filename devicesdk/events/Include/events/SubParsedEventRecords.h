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

struct tagDEV_TRAFFIC_PARKING_INFO {
    int nFeaturePicAreaPointNum;
    QX_POINT stFeaturePicArea[16];
};

// Starts with a copy of the whole general information.
struct tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; // the plate
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLightState;
    int nSpeed;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stRedLightUTC;
    int nYellowLightPeriod;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bRedLightMargin;
    char szSourceDevice[260];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
};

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

// Climb and leave share one layout; the leave event leaves the count zero.
struct tagDEV_EVENT_IVS_CLIMB_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_RESOLUTION_INFO stuResolution;
    int nDetectLineNum;
    QX_POINT DetectLine[20];
    uint8_t bEventAction;
    uint8_t byImageIndex;
    unsigned int nEventCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
};
struct tagDEV_EVENT_IVS_LEAVE_INFO : tagDEV_EVENT_IVS_CLIMB_INFO {};

struct tagDEV_EVENT_ALARM_ANALOGALRM_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nIndex;
    int emSensorType; // StrToSenseType's value, -1 for a word it does not know
    int nStatus; // -1 absent or unknown, 0 normal, 1 invalid, 2-5 upper, 6-9 lower
    float fValue;
    NET_TIME stuCollectTime;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
};

struct tagDEV_EVENT_ALARM_PIC_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuTime;
    int nAlarmType;
    int nSpeed;
    int nSpeedHighLine;
    int nDisk;
    int nCluster;
    int nPartition;
    char szHappenAddress[128];
    char szPicID[32];
    char szPlate[16];
};

struct tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuTime;
    char szIC[32];
    char szNetBarName[32];
    char szNetBarID[32];
    char szAddress[64];
};

struct tagDEV_EVENT_ALARM_PTZ_PRESET_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    float fPosition[3];
    int nPresetID;
};

struct tagDEV_EVENT_ALARM_RFID_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emState; // 0 when the event started, else 1
    int nRFIDCount;
    char szRFID[10][12];
};

// Starts with a copy of the whole general information; the four bytes after
// the name are set afterwards.
struct tagDEV_EVENT_TRAFFICJUNCTION_INFO {
    int nChannelID;
    char szName[128];
    uint8_t bMainSeatBelt;
    uint8_t bSlaveSeatBelt;
    uint8_t byVehicleDirection; // 1 "Head", 2 "Tail"
    uint8_t byOpenStrobeState;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nLane;
    uint32_t dwBreakingRule;
    NET_TIME_EX RedLightUTC;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byDirection; // 1 "Obverse", 2 "Reverse"
    uint8_t byLightState;
    uint8_t byImageIndex;
    QX_MSG_OBJECT stuVehicle;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    char szRecordFile[128];
    tagEVENT_JUNCTION_CUSTOM_INFO stuCustomInfo;
    uint8_t byPlateTextSource;
    int nTriggerType;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nCardNum;
    tagNET_JUNCTION_CARD_INFO stuCardInfo[16];
    tagEVENT_COMM_INFO stCommInfo;
};

// Starts with a copy of the whole general information.
struct tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    unsigned int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    QX_MSG_OBJECT stuObject;
    QX_MSG_OBJECT stuVehicle;
    int nMark;
    int nSource;
    int nFrameSequence;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nParkingSpaceStatus;
    tagEVENT_COMM_INFO stCommInfo;
};
