// The analysis rules as callers hold them: the rule set descriptor, the
// record header of the rule buffer, the common rule fields, the geometry
// records the rule types share, and the crossing rule structures. Every rule
// structure embeds a whole event handler and runs to hundreds of KiB: keep
// them off the stack.
#pragma once

#include <cstdint>

#include "codec/AlarmEventHandler.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "devicesdk/AnalyseRulesSdk.h"

static_assert(sizeof(tagCFG_RULE_INFO) == 528, "callers walk records by this header");

constexpr int kMaxObjectTypes = 16;
constexpr int kMaxRuleNameLen = 128;
constexpr int kRulePoints = 20;
constexpr int kRuleDays = 7;
constexpr int kRuleSectionsPerDay = 10;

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

constexpr int kMaxRegionActions = 4;

// The device's own structure-size table holds these sizes for the codes.
static_assert(sizeof(tagCFG_CROSSLINE_INFO) == 341944, "rule record size");
static_assert(sizeof(tagCFG_CROSSFENCEDETECTION_INFO) == 342112, "rule record size");
static_assert(sizeof(tagCFG_CROSSREGION_INFO) == 341960, "rule record size");
static_assert(sizeof(tagCFG_IVS_CLIMBDETECTION_INFO) == 341920, "rule record size");
