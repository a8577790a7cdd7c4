// Audio capability replies and a few small device configurations as JSON:
// one serialize/deserialize pair per structure. Readers are lenient (missing
// or mistyped members read as 0, false or empty); enumerations that travel as
// names use tables whose entry 0 is the empty text.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/DeviceConfigSdk.h"

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_AUDIO_ENCODE_CAPS& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_IN_AUDIO_OUT_CAPS& out);
bool serialize(const tagCFG_NET_AUTO_ADAPT_ENCODE& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_NET_AUTO_ADAPT_ENCODE& out);
bool serialize(const tagCFG_CALLFORWARD_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_CALLFORWARD_INFO& out);
// False, writing nothing, for a mode above 2.
bool serialize(const tagCFG_ALARMLAMP_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_ALARMLAMP_INFO& out);
bool serialize(const tagCFG_DEFENCE_ARMMODE_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_DEFENCE_ARMMODE_INFO& out);
bool serialize(const tagCFG_LASER_DIST_MEASURE_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_LASER_DIST_MEASURE_INFO& out);
bool serialize(const tagCFG_RADAR_SPEED_MEASURE_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_RADAR_SPEED_MEASURE_INFO& out);
bool serialize(const tagCFG_SENSORMODE_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_SENSORMODE_INFO& out);
