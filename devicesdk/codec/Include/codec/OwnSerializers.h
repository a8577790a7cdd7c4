// The six small configurations the generic codec converts with serializers
// of its own: GPS modules, the door station's basic information, work time,
// Wi-Fi search, the GPS location version and the lighting schedule.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonTime.h"
#include "devicesdk/DeviceSdk.h"

bool deserialize(const DuzADE::Json::Value& table, tagCFG_GPS_INFO_ALL& out);
bool serialize(const tagCFG_GPS_INFO_ALL& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_VTO_BASIC_INFO& out);
bool serialize(const tagCFG_VTO_BASIC_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_WORK_TIME_INFO& out);
bool serialize(const tagCFG_WORK_TIME_INFO& in, DuzADE::Json::Value& target);
// An array (or null) element is refused and nothing written.
bool deserialize(const DuzADE::Json::Value& element, tagCFG_WIFI_SEARCH_INFO& out);
bool serialize(const tagCFG_WIFI_SEARCH_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_LOCATION_VER_INFO& out);
bool serialize(const tagCFG_LOCATION_VER_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_LIGHTINGSCHEDULE_INFO& out);
bool serialize(const tagCFG_LIGHTINGSCHEDULE_INFO& in, DuzADE::Json::Value& target);
