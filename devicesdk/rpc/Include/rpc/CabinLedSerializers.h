// The cabin LED display's schedule switch, a configuration entry. (The
// display's requests belong to device control.)
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/VideoInConfigSdk.h"

bool serialize(const tagCFG_CABINLED_TIME_SCHEDULE& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_CABINLED_TIME_SCHEDULE& out);
