// The analysis rules as callers hold them: the rule set descriptor, the
// record header of the rule buffer, the common rule fields, the geometry
// records the rule types share, and the crossing rule structures. Every rule
// structure embeds a whole event handler and runs to hundreds of KiB: keep
// them off the stack.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "codec/CfgStructures.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

// The fixed head of every record of the rule buffer; the rule structure of
// `nRuleStructSize` bytes follows it directly.
struct tagCFG_RULE_INFO {
    uint32_t dwRuleType;
    int nRuleStructSize;
    tagCFG_RULE_COMM_INFO stuRuleCommInfo;
};
static_assert(sizeof(tagCFG_RULE_INFO) == 528, "callers walk records by this header");

constexpr int kMaxObjectTypes = 16;
constexpr int kMaxRuleNameLen = 128;
constexpr int kRulePoints = 20;
constexpr int kRuleDays = 7;
constexpr int kRuleSectionsPerDay = 10;

// The members every rule carries, as parsed from one rule object.
struct tagCFG_RULE_GENERAL_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    bool bTrackEnable;
};

constexpr int kMaxCalibrateBoxes = 10;

static_assert(sizeof(tagCFG_SIZEFILTER_INFO::stuCalibrateBoxs) ==
                  sizeof(tagCFG_SIZEFILTER_INFO::stuCalibrateBoxs[0]) * kMaxCalibrateBoxes,
              "tagCFG_SIZEFILTER_INFO::stuCalibrateBoxs holds kMaxCalibrateBoxes");

constexpr int kMaxTriggerPositions = 8;

static_assert(sizeof(tagCFG_CROSSLINE_INFO::szRuleName) ==
                  sizeof(tagCFG_CROSSLINE_INFO::szRuleName[0]) * kMaxRuleNameLen,
              "tagCFG_CROSSLINE_INFO::szRuleName holds kMaxRuleNameLen");
static_assert(sizeof(tagCFG_CROSSLINE_INFO::szObjectTypes) ==
                  sizeof(tagCFG_CROSSLINE_INFO::szObjectTypes[0][0]) * kMaxObjectTypes * 128,
              "tagCFG_CROSSLINE_INFO::szObjectTypes holds kMaxObjectTypes x 128");
static_assert(sizeof(tagCFG_CROSSLINE_INFO::stuDetectLine) ==
                  sizeof(tagCFG_CROSSLINE_INFO::stuDetectLine[0]) * kRulePoints,
              "tagCFG_CROSSLINE_INFO::stuDetectLine holds kRulePoints");
static_assert(sizeof(tagCFG_CROSSLINE_INFO::stuTimeSection) ==
                  sizeof(tagCFG_CROSSLINE_INFO::stuTimeSection[0][0]) * kRuleDays * kRuleSectionsPerDay,
              "tagCFG_CROSSLINE_INFO::stuTimeSection holds kRuleDays x kRuleSectionsPerDay");
static_assert(sizeof(tagCFG_CROSSLINE_INFO::bTriggerPosition) ==
                  sizeof(tagCFG_CROSSLINE_INFO::bTriggerPosition[0]) * kMaxTriggerPositions,
              "tagCFG_CROSSLINE_INFO::bTriggerPosition holds kMaxTriggerPositions");

struct tagCFG_CROSSFENCEDETECTION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nPtzPresetId;
    int nDirection; // 0 "LeftToRight", 1 "RightToLeft", 2 "Both"
    int nUpstairsLinePointNumber;
    tagCFG_POLYLINE stuUpstairsLine[kRulePoints];
    int nDownstairsLinePointNumber;
    tagCFG_POLYLINE stuDownstairsLine[kRulePoints];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[kMaxTriggerPositions];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int nTrackDuration;
};

constexpr int kMaxRegionActions = 4;

struct tagCFG_CROSSREGION_INFO {
    char szRuleName[kMaxRuleNameLen];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[kMaxObjectTypes][128];
    int nDirection; // 0 "Enter", 1 "Leave", 2 "Both"
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[kRulePoints];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[kRuleDays][kRuleSectionsPerDay];
    int bDisableTimeSection;
    int nPtzPresetId;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nActionType;
    unsigned char bActionType[kMaxRegionActions]; // 0 "Appear", 1 "Disappear", 2 "Inside", 3 "Cross"
    int nMinTargets;
    int nMaxTargets;
    int nMinDuration;
    int nReportInterval;
    int nTrackDuration;
};

// The device's own structure-size table holds these sizes for the codes.
static_assert(sizeof(tagCFG_CROSSLINE_INFO) == 341944, "rule record size");
static_assert(sizeof(tagCFG_CROSSFENCEDETECTION_INFO) == 342112, "rule record size");
static_assert(sizeof(tagCFG_CROSSREGION_INFO) == 341960, "rule record size");
static_assert(sizeof(tagCFG_IVS_CLIMBDETECTION_INFO) == 341920, "rule record size");
