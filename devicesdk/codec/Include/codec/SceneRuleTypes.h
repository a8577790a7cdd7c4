// The rule structures of the object, scene, crowd, face, audio, custody and
// tracking rule types. Each carries its own copy of the common rule fields
// where its layout puts them; sister types share one structure. Like every
// rule structure they embed a whole event handler: keep them off the stack.
#pragma once

#include "codec/AnalyseRuleTypes.h"

constexpr int kMaxRuleDetectTypes = 4;

// Fire and smoke; paste detection has the same layout.
struct tagCFG_FIRE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nSensitivity;
};
typedef tagCFG_FIRE_INFO tagCFG_PASTE_INFO;

// Preservation, tail and electric spark.
struct tagCFG_PRESERVATION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
};

struct tagCFG_FIGHT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nSensitivity;
    int emDetectMode; // 0 none, 1 "ByVideo", 2 "ByAudio", 3 "Both", 255 unknown
};

struct tagCFG_MOVE_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bSensitivity;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nTriggerSpeed;
    int nTriggerPosition;
    unsigned char bTriggerPosition[kMaxTriggerPositions];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nDetectType;
    unsigned char bDetectType[kMaxRuleDetectTypes]; // 0 "FastMove", 1 "AbruptSpeedup", 2 "AbruptSlowdown"
    int nTrackDuration;
};

// Stay and wander.
struct tagCFG_STAY_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nTriggerPosition;
    unsigned char bTriggerPosition[kMaxTriggerPositions];
    int nTriggerTargetsNumber;
    int nReportInterval;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTrackDuration;
};

// Left object, taken away and parking.
struct tagCFG_LEFT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nTriggerPosition;
    unsigned char bTriggerPosition[kMaxTriggerPositions];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTrackDuration;
};

struct tagCFG_RETROGRADEDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[kRulePoints];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[kMaxTriggerPositions];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

struct tagCFG_ABNORMALRUNDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bSensitivity;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[kMaxTriggerPositions];
    int nDetectType;
    unsigned char bDetectType[kMaxRuleDetectTypes]; // 0 "FastRun", 1 "AbruptSpeedup", 2 "AbruptSlowdown"
    int nTriggerSpeed;
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

// Heat map; vehicle analysis has the same layout.
struct tagCFG_IVS_HEATMAP_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
};
typedef tagCFG_IVS_HEATMAP_INFO tagCFG_IVS_VEHICLEANALYSE_INFO;

// Man standing, man number, near distance and stereo number statistics.
struct tagCFG_STEREO_VISION_INFO {
    char szRuleName[kMaxRuleNameLen];
    int bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[kRulePoints];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nThreshold;
    int nDetectType;
    int nSensitivity;
    int nMaxHeight;
    int nMinHeight;
    // Room the device's size table keeps for the rule; nothing converts it.
    char bReserved[512];
};

struct tagCFG_RIOTER_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bAreaPercent;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    unsigned int nReportInterval;
    unsigned int stuMinDetectRect[2][2]; // two corners, x then y
    int nTrackDuration;
    bool bTrackEnable;
};

struct tagCFG_FLOWSTAT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nUpperLimit;
    int nPeriod;
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
};

struct tagCFG_NUMBERSTAT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nUpperLimit;
    int nReportInterval;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int emType; // 0 "Region", 1 "Entrance", 2 the empty name
    int stDirection[2][2]; // two points, x then y
    int nRecordInterval;
    int nEnterThreshold;
    int nExitThreshold;
    int nInsideThreshold;
};

struct tagCFG_DENSITYDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bUnit;
    unsigned char bSensitivity;
    unsigned char bMinAlarmDensity;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
};

struct tagCFG_IVS_QUEUEDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    tagCFG_POLYLINE stuDetectLine[2];
    int nOccupyLineMargin;
    int nTriggerTime;
};

constexpr int kMaxFaceAreas = 8;
constexpr int kMaxHumanFaceTypes = 8;
constexpr int kMaxVideoAbnormalTypes = 32;

struct tagCFG_FACERECOGNITION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    unsigned char bySimilarity;
    unsigned char byAccuracy;
    unsigned char byMode; // 0 "Normal", 1 "Area", 2 "Auto"
    unsigned char byImportance;
    int nAreaNum;
    unsigned char byAreas[kMaxFaceAreas]; // 0 "Eyebrow", 1 "Eye", 2 "Nose", 3 "Mouth", 4 "Cheek"
    int nMaxCandidate;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

struct tagCFG_FACEDETECT_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nHumanFaceTypeCount;
    char szHumanFacetype[kMaxHumanFaceTypes][128];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nPtzPresetId;
    int nMinDuration;
    int nSensitivity;
    int nReportInterval;
    int bSizeFilter;
    tagCFG_SIZEFILTER_INFO stuSizeFilter;
};

struct tagCFG_VIDEOABNORMALDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nDetectType;
    unsigned char bDetectType[kMaxVideoAbnormalTypes];
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nThresholdNum;
    int nThreshold[kMaxVideoAbnormalTypes];
};

// No object types, preset or track flag: the rule level holds only name,
// enable flag and event handler.
struct tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nDecibel;
    int nFrequency;
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

struct tagCFG_PRISONRISEDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[10];
    int stuDirection[2][2];      // rising direction: two points, x then y
    int stuBedMiddleLine[2][2];  // two points, x then y
    int nBedSide;
    int nMinDuration;
    int nReportInterval;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
};

struct tagCFG_IVS_GETOUTBEDDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    int nAssisDectLinePointNum;
    tagCFG_POLYLINE stuAssisDectLine[kRulePoints];
};

struct tagCFG_IVS_PATROLDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    unsigned int nPatrolTime;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
};

constexpr int kMaxTemplateRegions = 32;

struct tagCFG_IVS_ONDUTYDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    int nTemplateRegionPointPairNum;
    unsigned int stuTemplateRegion[kMaxTemplateRegions][2][2]; // two corners, x then y
};

constexpr int kMaxLeaveTriggerModes = 64;

struct tagCFG_IVS_LEAVEDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int emMode; // 0 none, 1 "ByPatrol", 2 "BySentry", 255 unknown
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nTriggerModeCount;
    int emTriggerMode[kMaxLeaveTriggerModes]; // 1 "NoPerson", 2 "Leave", 3 "Static", 0 other
};

struct tagCFG_IVS_STANDUPDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[kRulePoints];
    tagCFG_RECT stuMaxRect;
    tagCFG_RECT stuMinRect;
};

struct tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    int nRound;
    int nSensitivity;
};

struct tagCFG_IVS_ZOTRACK_INFO {
    char szRuleName[kMaxRuleNameLen];
    int bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    // Room the device's size table keeps for the rule; nothing converts it.
    char bReserved[512];
};

// The device's own structure-size table holds these sizes for the codes.
static_assert(sizeof(tagCFG_FIRE_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_PRESERVATION_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_FIGHT_INFO) == 341448, "rule record size");
static_assert(sizeof(tagCFG_MOVE_INFO) == 341960, "rule record size");
static_assert(sizeof(tagCFG_STAY_INFO) == 341952, "rule record size");
static_assert(sizeof(tagCFG_LEFT_INFO) == 341944, "rule record size");
static_assert(sizeof(tagCFG_RETROGRADEDETECTION_INFO) == 342096, "rule record size");
static_assert(sizeof(tagCFG_ABNORMALRUNDETECTION_INFO) == 341952, "rule record size");
static_assert(sizeof(tagCFG_IVS_HEATMAP_INFO) == 341920, "rule record size");
static_assert(sizeof(tagCFG_STEREO_VISION_INFO) == 342136, "rule record size");
static_assert(sizeof(tagCFG_RIOTER_INFO) == 341468, "rule record size");
static_assert(sizeof(tagCFG_FLOWSTAT_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_NUMBERSTAT_INFO) == 341480, "rule record size");
static_assert(sizeof(tagCFG_DENSITYDETECTION_INFO) == 341440, "rule record size");
static_assert(sizeof(tagCFG_IVS_QUEUEDETECTION_INFO) == 341296, "rule record size");
static_assert(sizeof(tagCFG_FACERECOGNITION_INFO) == 341292, "rule record size");
static_assert(sizeof(tagCFG_FACEDETECT_INFO) == 342960, "rule record size");
static_assert(sizeof(tagCFG_VIDEOABNORMALDETECTION_INFO) == 341608, "rule record size");
static_assert(sizeof(tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO) == 339228, "rule record size");
static_assert(sizeof(tagCFG_PRISONRISEDETECTION_INFO) == 341888, "rule record size");
static_assert(sizeof(tagCFG_IVS_GETOUTBEDDETECTION_INFO) == 341608, "rule record size");
static_assert(sizeof(tagCFG_IVS_PATROLDETECTION_INFO) == 341936, "rule record size");
static_assert(sizeof(tagCFG_IVS_ONDUTYDETECTION_INFO) == 341960, "rule record size");
static_assert(sizeof(tagCFG_IVS_LEAVEDETECTION_INFO) == 342192, "rule record size");
static_assert(sizeof(tagCFG_IVS_STANDUPDETECTION_INFO) == 341632, "rule record size");
static_assert(sizeof(tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO) == 341444, "rule record size");
static_assert(sizeof(tagCFG_IVS_ZOTRACK_INFO) == 341784, "rule record size");
