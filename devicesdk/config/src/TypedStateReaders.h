// The parameter writer and reply readers of the typed state queries.
#pragma once

#include "Jsoncpp/DuzADEJson.h"

struct tagNET_ROAD_LIST_INFO;
struct tagNET_GET_WIRELESS_DEVICE_STATE;
struct tagNET_GET_REDUNDANCE_POWER_INFO;

// "info"."City" and at most 2048 names of "info"."RoadList"; always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_ROAD_LIST_INFO& list);
// {"startIndex", "num"}.
bool serialize(const tagNET_GET_WIRELESS_DEVICE_STATE& state, DuzADE::Json::Value& params);
// "info" into the caller's array, at most its count (none without an array);
// without "info" nothing changes. Always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_GET_WIRELESS_DEVICE_STATE& state);
// False when "state" is not an array.
bool deserialize(const DuzADE::Json::Value& params, tagNET_GET_REDUNDANCE_POWER_INFO& power);
