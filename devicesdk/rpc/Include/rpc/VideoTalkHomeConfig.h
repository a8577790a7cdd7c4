// The video-talk home unit's "TSPoint" and "VTHNumberInfo" configurations:
// their records and JSON converters, shared by the status requests and the
// configuration codec.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/AccessControlSdk.h"

static_assert(sizeof(tagCFG_TSPOINT_INFO) == 48, "the touch-screen points' layout");

static_assert(sizeof(tagCFG_VTH_NUMBER_INFO) == 364, "the home unit's numbers' layout");

bool serialize(const tagCFG_TSPOINT_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_TSPOINT_INFO& out);
bool serialize(const tagCFG_VTH_NUMBER_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VTH_NUMBER_INFO& out);
