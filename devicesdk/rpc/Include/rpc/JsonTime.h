// Times as the devices write them in JSON, and conversions between seconds
// since 1970 and calendar times. Readers store the numbers they read before
// a mismatch and answer true only when the whole format was read; a value
// that is not a text reads as the empty text.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/ShapesSdk.h"

// "YYYY-MM-DD hh:mm:ss"
struct JsonTime {
    template <class T>
    static bool parse(const DuzADE::Json::Value& value, T& time);
    // Checks nothing: members print as they are; always true.
    template <class T>
    static bool pack(DuzADE::Json::Value& value, const T& time);
};
template <>
bool JsonTime::parse<NET_TIME>(const DuzADE::Json::Value& value, NET_TIME& time);
template <>
bool JsonTime::pack<NET_TIME>(DuzADE::Json::Value& value, const NET_TIME& time);

// "YYYY-MM-DD hh:mm:ss.m" (the millisecond without leading zeros).
struct JsonTimeEx {
    template <class T>
    static bool parse(const DuzADE::Json::Value& value, T& time);
    template <class T>
    static bool pack(DuzADE::Json::Value& value, const T& time);
};
template <>
bool JsonTimeEx::parse<NET_TIME_EX>(const DuzADE::Json::Value& value, NET_TIME_EX& time);
template <>
bool JsonTimeEx::pack<NET_TIME_EX>(DuzADE::Json::Value& value, const NET_TIME_EX& time);
template <>
bool JsonTimeEx::parse<tagCFG_NET_TIME_EX>(const DuzADE::Json::Value& value, tagCFG_NET_TIME_EX& time);
template <>
bool JsonTimeEx::pack<tagCFG_NET_TIME_EX>(DuzADE::Json::Value& value, const tagCFG_NET_TIME_EX& time);

bool GetJsonTime(const DuzADE::Json::Value& value, NET_TIME_EX& time);
bool SetJsonTime(DuzADE::Json::Value& value, const NET_TIME_EX& time);
bool GetJsonTime(const DuzADE::Json::Value& value, tagCFG_NET_TIME_EX& time);
bool SetJsonTime(DuzADE::Json::Value& value, const tagCFG_NET_TIME_EX& time);
// "hh:mm:ss"
bool GetJsonTime(const DuzADE::Json::Value& value, tagCFG_TIME& time);
bool SetJsonTime(DuzADE::Json::Value& value, const tagCFG_TIME& time);
// The packed device time, its year counted from 2000.
bool SetJsonTime(DuzADE::Json::Value& value, const _QXDEVTIME& time);
// "YYYYMMDD hhmmss"
bool GetJsonTimeB(const DuzADE::Json::Value& value, NET_TIME& time);
bool SetJsonTimeB(DuzADE::Json::Value& value, const NET_TIME& time);
// "YYYY-MM-DD": the time of day is not touched.
bool GetJsonDate(const DuzADE::Json::Value& value, NET_TIME& time);

// The UTC calendar time of seconds since 1970; a time the calendar cannot
// hold gives 1900-01-01 00:00:00.
NET_TIME_EX GetNetTimeByUTCTime(long seconds);
NET_TIME GetNetTimeByUTCTimeNew(long seconds);
// The members read as the machine's local time (daylight saving as the
// system decides); a negative result gives 0.
long GetUTCTimebyNetTime(const NET_TIME_EX& time);
long GetUTCTimebyNetTimeNew(const NET_TIME& time);
// The local reading less the zone's standard offset: the wall clock as if
// it were UTC.
long GetLocalTimebyNetTimeNew(const NET_TIME& time);
