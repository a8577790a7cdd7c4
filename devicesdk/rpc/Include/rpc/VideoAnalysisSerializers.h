// Video-analysis settings that travel as JSON entries: the light-colour
// adjustment block of the traffic scenes, the traffic snapshot mosaic, and
// the snapshots each preset's rules take.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/AdjustLightColor.h"
#include "devicesdk/IntelligentSdk.h"

static_assert(sizeof(tagCFG_TRAFFIC_SNAP_MOSAIC_INFO) == 12, "the mosaic configuration's layout");

static_assert(sizeof(tagCFG_SCENE_SNAPSHOT_RULE_INFO) == 41220, "the scene snapshot configuration's layout");

bool serialize(const tagCFG_TRAFFIC_SNAP_MOSAIC_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_TRAFFIC_SNAP_MOSAIC_INFO& out);
// The value is an array of presets; a rule without exactly four snapshot
// types and four intervals fails the read.
bool serialize(const tagCFG_SCENE_SNAPSHOT_RULE_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_SCENE_SNAPSHOT_RULE_INFO& out);
