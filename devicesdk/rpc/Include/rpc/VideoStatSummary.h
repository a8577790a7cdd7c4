// A video-statistics summary as the device pushes it to a summary
// subscription, and its reader.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonTime.h"
#include "devicesdk/StatisticsSdk.h"

// The summary of "VideoStatSummary", else of "summary"; members that are
// absent stay as they were. Always true.
bool deserialize(const DuzADE::Json::Value& root, tagNET_VIDEOSTAT_SUMMARY& summary);
// "Total", "Hour", "Today", "TotalInTimeSection".
bool deserialize(const DuzADE::Json::Value& root, tagNET_VIDEOSTAT_SUBTOTAL& subtotal);
// The summary read from the member `name` of `root`.
bool JsonAnalysis(const DuzADE::Json::Value& root, const char* name, tagNET_VIDEOSTAT_SUMMARY& summary);
// Seconds since 1970 (UTC, with a fraction) as a calendar time; a value
// beyond what the calendar holds reads as the epoch. Always true.
bool GetJsonNetTimeByUTC(const DuzADE::Json::Value& value, NET_TIME_EX& time);
