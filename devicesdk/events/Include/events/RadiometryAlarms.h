// The payloads of a thermal camera's two alarms on the event stream: the
// heat-image temperature alarm and the fire warning. Part of the SDK's
// function interface: field order and widths are fixed.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/RadiometrySdk.h"

// Every member read, absent ones as 0; texts outside their table give 0.
// Both fields the caller fills (the action, the channel) are left alone.
bool deserialize(const DuzADE::Json::Value& data, tagALARM_HEATIMG_TEMPER_INFO& info);
bool deserialize(const DuzADE::Json::Value& data, tagALARM_FIREWARNING_INFO& info);
