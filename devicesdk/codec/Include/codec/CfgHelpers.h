// Conversions of the shared records to and from JSON that the configuration
// codecs use beside the request framework's own (rpc/JsonShapes.h,
// rpc/JsonSchedule.h, rpc/JsonTime.h). Readers store the numbers they read
// before a mismatch and answer true only when the whole form was read.
#pragma once

#include <string>

#include <cstdint>
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "rpc/JsonTime.h"

// The JSON library's integer reading as the codecs rely on it: an unsigned
// value of 2147483647 or more reads as 0 (see jsonread for the rest).
int CfgAsInt(const DuzADE::Json::Value& value);

bool getTimeScheduleFromStr(tagCFG_TIME_SECTION& section, const char* text);
bool GetTimeStructFromStr(const char* text, tagCFG_NET_TIME& time);

// A calendar time in UTC from seconds since 1970 with a fraction; always true.
template <class T>
bool GetJsonNetTimeByUTC(const DuzADE::Json::Value& value, T& time);
template <>
bool GetJsonNetTimeByUTC<tagCFG_NET_TIME_EX>(const DuzADE::Json::Value& value, tagCFG_NET_TIME_EX& time);

template <>
bool TimeSection::parse<AV_CFG_TimeSection>(const DuzADE::Json::Value& value, AV_CFG_TimeSection& section);
template <>
bool TimeSection::pack<AV_CFG_TimeSection>(DuzADE::Json::Value& value, const AV_CFG_TimeSection& section);

template <>
bool JsonTime::parse<tagCFG_NET_TIME>(const DuzADE::Json::Value& value, tagCFG_NET_TIME& time);
template <>
bool JsonTime::pack<tagCFG_NET_TIME>(DuzADE::Json::Value& value, const tagCFG_NET_TIME& time);

template <>
bool JsonRect::pack<tagCFG_RECT>(DuzADE::Json::Value& value, const tagCFG_RECT& rect);

// [x, y] and [width, height]: read only from an array of exactly two.
struct JsonPoint {
    template <class Point>
    static bool parse(const DuzADE::Json::Value& value, Point& point);
    template <class Point>
    static bool pack(DuzADE::Json::Value& value, const Point& point);
};
struct JsonSize {
    template <class Size>
    static bool parse(const DuzADE::Json::Value& value, Size& size);
    template <class Size>
    static bool pack(DuzADE::Json::Value& value, const Size& size);
};
template <>
bool JsonPoint::parse<tagAV_CFG_Point>(const DuzADE::Json::Value& value, tagAV_CFG_Point& point);
template <>
bool JsonPoint::pack<tagAV_CFG_Point>(DuzADE::Json::Value& value, const tagAV_CFG_Point& point);
template <>
bool JsonPoint::parse<tagCFG_POLYGON>(const DuzADE::Json::Value& value, tagCFG_POLYGON& point);
template <>
bool JsonPoint::pack<tagCFG_POLYGON>(DuzADE::Json::Value& value, const tagCFG_POLYGON& point);
template <>
bool JsonSize::parse<tagAV_CFG_Size>(const DuzADE::Json::Value& value, tagAV_CFG_Size& size);
template <>
bool JsonSize::pack<tagAV_CFG_Size>(DuzADE::Json::Value& value, const tagAV_CFG_Size& size);

// Connection words "AUTO", "TCP", "UDP", "MCAST" (exact case) and -1..2.
int ConvertConnetType(const std::string& text);
std::string ConvertConnetType(int type);
