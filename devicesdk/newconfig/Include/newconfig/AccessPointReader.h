// The reader of one network interface's wireless access points.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include <cstddef>
#include "devicesdk/AccessControlSdk.h"

// "ssid" then "ssid1", each present one into the next free work pattern
// (never past the second).
void ParseAccessPointInfo(const DuzADE::Json::Value& interfaceObject, tagNET_ACCESSPOINT_INFO& info);
// Every member into its field; the filter list only into the caller's
// array (`pstuFilterList`, `nMaxListNum` entries) when there is one.
void ParseWorkPatternInfo(const DuzADE::Json::Value& pattern, tagNET_AP_WORKPATTERN& out);
