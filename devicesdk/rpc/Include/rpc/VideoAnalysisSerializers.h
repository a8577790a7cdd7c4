// Video-analysis settings that travel as JSON entries: the light-colour
// adjustment block of the traffic scenes, the traffic snapshot mosaic, and
// the snapshots each preset's rules take.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/AdjustLightColor.h"

struct tagCFG_TRAFFIC_SNAP_MOSAIC_INFO {
    int bEnable;
    int nPicCompressRate;
    int bUploadNormalSnap;
};
static_assert(sizeof(tagCFG_TRAFFIC_SNAP_MOSAIC_INFO) == 12, "the mosaic configuration's layout");

struct tagCFG_SNAPSHOT_RULE {
    uint32_t dwRuleType; // an analysis event code
    int nRepeatInterval;
    int emSnapShotType[4]; // 1 "Near", 2 "Far"
    int nSingleInterval[4];
};
struct tagCFG_PRESET_SNAPSHOT {
    int nPresetID;
    int nRetSnapShotRuleNum;
    tagCFG_SNAPSHOT_RULE stuSnapShotRule[32];
};
struct tagCFG_SCENE_SNAPSHOT_RULE_INFO {
    int nPresetNum;
    tagCFG_PRESET_SNAPSHOT stuPreset[32];
};
static_assert(sizeof(tagCFG_SCENE_SNAPSHOT_RULE_INFO) == 41220, "the scene snapshot configuration's layout");

bool serialize(const tagCFG_TRAFFIC_SNAP_MOSAIC_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_TRAFFIC_SNAP_MOSAIC_INFO& out);
// The value is an array of presets; a rule without exactly four snapshot
// types and four intervals fails the read.
bool serialize(const tagCFG_SCENE_SNAPSHOT_RULE_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_SCENE_SNAPSHOT_RULE_INFO& out);
