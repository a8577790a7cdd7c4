// The light-colour adjustment block that traffic scenes carry: mode, level,
// the two switches and four levels kept apart by picture kind and time of day.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/VideoInConfigSdk.h"

static_assert(sizeof(tagCFG_ADJUST_LIGHT_COLOR) == 64, "exported layout");

namespace VideoAnalyse {

// The four plain members are read whatever else the block holds; false when
// "LevelSeparate" is not an array of exactly four.
bool deserialize(const DuzADE::Json::Value& value, tagCFG_ADJUST_LIGHT_COLOR& color);
bool serialize(const tagCFG_ADJUST_LIGHT_COLOR& color, DuzADE::Json::Value& value);

} // namespace VideoAnalyse
