// The rule structures of the traffic rule types. Each carries its own copy
// of the common rule fields where its layout puts them; sister types share
// one structure. Every one embeds a whole event handler: keep them off the
// stack.
#pragma once

#include "codec/AnalyseRuleTypes.h"

// Run red light and pedestrian run red light.
struct tagCFG_TRAFFIC_RUNREDLIGHT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDirection;
    int nPreLinePoint;
    tagCFG_POLYLINE stuPreLine[kRulePoints];
    int nMiddleLinePoint;
    tagCFG_POLYLINE stuMiddleLine[kRulePoints];
    int nPostLinePoint;
    tagCFG_POLYLINE stuPostLine[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

// Wrong route and its seven sisters (cross lane, over line, turns, yellow
// plate in lane, vehicle in route, backing).
struct tagCFG_TRAFFIC_WRONGROUTE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bSensitivity;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[kRulePoints];
};

struct tagCFG_TRAFFIC_RETROGRADE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    unsigned int nLaneNumber;
    int bLegal;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[kRulePoints];
    int nMinDuration;
};

struct tagCFG_TRAFFIC_UTURN_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nTriggerAngle;
    int abSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
};

struct tagCFG_TRAFFIC_OVERYELLOWLINE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
};

struct tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bCarType;
    unsigned char bSensitivity;
    unsigned char bEnclosure;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

struct tagCFG_TRAFFIC_PASSNOTINORDER_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
    int nFollowTime;
};

constexpr int kTrafficScheduleSections = 6;
constexpr int kMaxVehicleSizes = 4;
constexpr int kMaxPlateTypes = 32;
constexpr int kMaxTrafficTriggerModes = 32;

struct tagCFG_TRAFFICCONTROL_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[kRulePoints];
    tagCFG_TIME_SECTION stuTimeSchedule[kRuleDays][kTrafficScheduleSections];
    int nVehicleSizeNum;
    char szVehicleSizeList[kMaxVehicleSizes][128];
    int nPlateTypeNum;
    char szPlateTypesList[kMaxPlateTypes][128];
    int nPlateNumber; // 0 "Odd", 1 "Even", 2 "Both"
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
};

struct tagCFG_TRAACCIDENT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
};

struct tagCFG_TRAJUNCTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nLane;
    int nDirection;
    int nPreLinePoint;
    tagCFG_POLYLINE stuPreLine[kRulePoints];
    int nMiddleLinePoint;
    tagCFG_POLYLINE stuMiddleLine[kRulePoints];
    int nPostLinePoint;
    tagCFG_POLYLINE stuPostLine[kRulePoints];
    int nFlowLimit;
    int nSpeedDownLimit; // "SpeedLimit" member 0
    int nSpeedUpLimit;   // "SpeedLimit" member 1
    int nTriggerModeNum;
    char szTriggerMode[kMaxTrafficTriggerModes][128];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;    // Room the device's size table keeps for the rule; nothing converts it.
    char bReserved[4];
};

struct tagCFG_TRAFFICGATE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nLane;
    int nDetectLinePoint1;
    tagCFG_POLYLINE stuDetectLine1[kRulePoints];
    int nDetectLinePoint2;
    tagCFG_POLYLINE stuDetectLine2[kRulePoints];
    int nLeftLinePoint;
    tagCFG_POLYLINE stuLeftLine[kRulePoints];
    int nRightLinePoint;
    tagCFG_POLYLINE stuRightLine[kRulePoints];
    int nSpeedWeight;
    double MetricDistance;
    int nSpeedUpperLimit; // "SpeedLimit" member 1
    int nSpeedLowerLimit; // "SpeedLimit" member 0
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDirection;
    int nTriggerModeNum;
    char szTriggerMode[kMaxTrafficTriggerModes][128];
    int nPtzPresetId;    // Room the device's size table keeps for the rule; nothing converts it.
    char bReserved[8];
};

struct tagCFG_TRAFFICTOLLGATE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    unsigned int nLaneNumber;
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

// Over speed and under speed.
struct tagCFG_TRAFFIC_OVERSPEED_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    unsigned int nMaxSpeed; // "SpeedLimit" member 1
    unsigned int nMinSpeed; // "SpeedLimit" member 0
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

// Traffic jam and traffic idle.
struct tagCFG_TRAFFICJAM_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bJamLineMargin;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDelay;
    int nIntervalTime;
    int nReportTimes;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
};

struct tagCFG_TRAFFIC_PARKING_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDelay;
    int nParkingAllowedTime;
    int nReportTimes;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
};

struct tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
    int nInterval1;
    int nInterval2;
    int nFollowTime;
};

// Parking in a space; parking where no space is has the same layout.
struct tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
    int nDelay;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
};
typedef tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO tagCFG_TRAFFIC_PARKINGSPACENOPARKING_INFO;

struct tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bAllowParkingSpaceParkingSnap;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
};

constexpr int kMaxSeats = 8;

struct tagCFG_TRAFFIC_WITHOUT_SAFEBELT {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
    int nSeatNum;
    int emSeatType[kMaxSeats]; // 0 other, 1 "MainSeat", 2 "SlaveSeat"
};

// Driver smoking and driver calling.
struct tagCFG_TRAFFIC_DRIVER_SMOKING {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
};

// Pedestrian and throwing from a vehicle.
struct tagCFG_TRAFFIC_PEDESTRAIN_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nLaneNumber;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nMinDuration;
};
typedef tagCFG_TRAFFIC_PEDESTRAIN_INFO tagCFG_TRAFFIC_THROW_INFO;

struct tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

// The device's own structure-size table holds these sizes for the codes.
static_assert(sizeof(tagCFG_TRAFFIC_RUNREDLIGHT_INFO) == 341772, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_WRONGROUTE_INFO) == 341604, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_RETROGRADE_INFO) == 341612, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_UTURN_INFO) == 341928, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_OVERYELLOWLINE_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PASSNOTINORDER_INFO) == 341280, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICCONTROL_INFO) == 347232, "rule record size");
static_assert(sizeof(tagCFG_TRAACCIDENT_INFO) == 341436, "rule record size");
static_assert(sizeof(tagCFG_TRAJUNCTION_INFO) == 345888, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICGATE_INFO) == 346064, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICTOLLGATE_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_OVERSPEED_INFO) == 341288, "rule record size");
static_assert(sizeof(tagCFG_TRAFFICJAM_INFO) == 341452, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKING_INFO) == 341452, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO) == 341288, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO) == 341276, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_WITHOUT_SAFEBELT) == 341312, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_DRIVER_SMOKING) == 341276, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PEDESTRAIN_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO) == 341276, "rule record size");
