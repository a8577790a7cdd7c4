// Traffic radar and parking-space indicator configurations. (The per-space
// light plan request is in LegacyOperationTypes.h.)
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/TrafficConfigSdk.h"

static_assert(sizeof(tagCFG_VELKOR_RADAR) == 324, "the radar configuration's layout");

static_assert(sizeof(tagCFG_PARK_SPACE_OUT_LIGHT_INFO) == 192, "the space light configuration's layout");

bool serialize(const tagCFG_VELKOR_RADAR& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VELKOR_RADAR& out);
bool serialize(const tagCFG_PARK_SPACE_OUT_LIGHT_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_PARK_SPACE_OUT_LIGHT_INFO& out);
