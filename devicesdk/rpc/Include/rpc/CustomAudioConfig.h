// The "CustomAudio" configuration: its record and JSON converters, shared by
// the speak requests and the configuration codec.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/AudioConfigSdk.h"

bool serialize(const tagCFG_CUSTOM_AUDIO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_CUSTOM_AUDIO& out);
