#include "codec/CfgHelpers.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace {

const char kSectionFormat[] = "%d %02d:%02d:%02d-%02d:%02d:%02d";
const char kTimeFormat[] = "%04d-%02d-%02d %02d:%02d:%02d";

// Reads into consecutive ints; the count of numbers read.
int scanSection(const char* text, int* fields)
{
    return sscanf(text, kSectionFormat, &fields[0], &fields[1], &fields[2], &fields[3], &fields[4], &fields[5],
                  &fields[6]);
}

int scanTime(const char* text, uint32_t* fields)
{
    int values[6] = {};
    const int read = sscanf(text, kTimeFormat, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5]);
    for (int i = 0; i < read && i < 6; ++i) fields[i] = static_cast<uint32_t>(values[i]);
    return read;
}

std::string formatSection(int mask, const int* times)
{
    char text[96];
    snprintf(text, sizeof text, kSectionFormat, mask, times[0], times[1], times[2], times[3], times[4], times[5]);
    return text;
}

template <class Pair>
bool parsePair(const DuzADE::Json::Value& value, Pair& pair, int Pair::*first, int Pair::*second)
{
    if (!value.isArray() || value.size() != 2) return false;
    pair.*first = CfgAsInt(value[0u]);
    pair.*second = CfgAsInt(value[1u]);
    return true;
}

template <class Pair>
bool packPair(DuzADE::Json::Value& value, const Pair& pair, int Pair::*first, int Pair::*second)
{
    value.subscript(0) = pair.*first;
    value.subscript(1) = pair.*second;
    return true;
}

const char* const kConnectionWords[] = {"AUTO", "TCP", "UDP", "MCAST"};

} // namespace

int CfgAsInt(const DuzADE::Json::Value& value)
{
    if (value.type() == ::Json::uintValue && CheckedJson::UInt64Or(value) >= 2147483647u) return 0;
    return CheckedJson::IntOr(value);
}

bool getTimeScheduleFromStr(tagCFG_TIME_SECTION& section, const char* text)
{
    if (!text) return false;
    int fields[7];
    const int read = scanSection(text, fields);
    int* targets[7] = {&section.dwRecordMask, &section.nBeginHour, &section.nBeginMin, &section.nBeginSec,
                       &section.nEndHour,     &section.nEndMin,    &section.nEndSec};
    for (int i = 0; i < read && i < 7; ++i) *targets[i] = fields[i];
    return read == 7;
}

bool GetTimeStructFromStr(const char* text, tagCFG_NET_TIME& time)
{
    return text && scanTime(text, &time.dwYear) == 6;
}

template <>
bool GetJsonNetTimeByUTC<tagCFG_NET_TIME_EX>(const DuzADE::Json::Value& value, tagCFG_NET_TIME_EX& time)
{
    const double seconds = CheckedJson::DoubleOr(value);
    // Beyond what time_t and the calendar hold the time reads as the epoch.
    const bool representable = std::isfinite(seconds) && std::fabs(seconds) < 6.7e13;
    const double whole = representable ? std::trunc(seconds) : 0.0;
    const time_t t = static_cast<time_t>(whole);
    struct tm parts {};
    if (!gmtime_r(&t, &parts)) parts = tm{};
    time.nYear = parts.tm_year + 1900;
    time.nMonth = parts.tm_mon + 1;
    time.nDay = parts.tm_mday;
    time.nHour = parts.tm_hour;
    time.nMinute = parts.tm_min;
    time.nSecond = parts.tm_sec;
    time.nMillisecond = representable ? static_cast<int>((seconds - whole) * 1000.0) : 0;
    return true;
}

template <>
bool TimeSection::parse<AV_CFG_TimeSection>(const DuzADE::Json::Value& value, AV_CFG_TimeSection& section)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    if (text.empty()) return false;
    int fields[7];
    const int read = scanSection(text.c_str(), fields);
    int* targets = &section.nMask;
    for (int i = 0; i < read && i < 7; ++i) targets[i] = fields[i];
    return read == 7;
}

template <>
bool TimeSection::pack<AV_CFG_TimeSection>(DuzADE::Json::Value& value, const AV_CFG_TimeSection& section)
{
    value = formatSection(section.nMask, &section.nBeginHour);
    return true;
}

template <>
bool JsonTime::parse<tagCFG_NET_TIME>(const DuzADE::Json::Value& value, tagCFG_NET_TIME& time)
{
    return scanTime(CheckedJson::StringOrBoolText(value).c_str(), &time.dwYear) == 6;
}

template <>
bool JsonTime::pack<tagCFG_NET_TIME>(DuzADE::Json::Value& value, const tagCFG_NET_TIME& time)
{
    char text[96];
    snprintf(text, sizeof text, kTimeFormat, static_cast<int>(time.dwYear), static_cast<int>(time.dwMonth),
             static_cast<int>(time.dwDay), static_cast<int>(time.dwHour), static_cast<int>(time.dwMinute),
             static_cast<int>(time.dwSecond));
    value = text;
    return true;
}

template <>
bool JsonRect::pack<tagCFG_RECT>(DuzADE::Json::Value& value, const tagCFG_RECT& rect)
{
    value.subscript(0) = rect.nLeft;
    value.subscript(1) = rect.nTop;
    value.subscript(2) = rect.nRight;
    value.subscript(3) = rect.nBottom;
    return true;
}

template <>
bool JsonPoint::parse<tagAV_CFG_Point>(const DuzADE::Json::Value& value, tagAV_CFG_Point& point)
{
    return parsePair(value, point, &tagAV_CFG_Point::nX, &tagAV_CFG_Point::nY);
}

template <>
bool JsonPoint::pack<tagAV_CFG_Point>(DuzADE::Json::Value& value, const tagAV_CFG_Point& point)
{
    return packPair(value, point, &tagAV_CFG_Point::nX, &tagAV_CFG_Point::nY);
}

template <>
bool JsonPoint::parse<tagCFG_POLYGON>(const DuzADE::Json::Value& value, tagCFG_POLYGON& point)
{
    return parsePair(value, point, &tagCFG_POLYGON::nX, &tagCFG_POLYGON::nY);
}

template <>
bool JsonPoint::pack<tagCFG_POLYGON>(DuzADE::Json::Value& value, const tagCFG_POLYGON& point)
{
    return packPair(value, point, &tagCFG_POLYGON::nX, &tagCFG_POLYGON::nY);
}

template <>
bool JsonSize::parse<tagAV_CFG_Size>(const DuzADE::Json::Value& value, tagAV_CFG_Size& size)
{
    return parsePair(value, size, &tagAV_CFG_Size::nWidth, &tagAV_CFG_Size::nHeight);
}

template <>
bool JsonSize::pack<tagAV_CFG_Size>(DuzADE::Json::Value& value, const tagAV_CFG_Size& size)
{
    return packPair(value, size, &tagAV_CFG_Size::nWidth, &tagAV_CFG_Size::nHeight);
}

int ConvertConnetType(const std::string& text)
{
    for (int i = 0; i < 4; ++i)
        if (text == kConnectionWords[i]) return i - 1;
    return -1;
}

std::string ConvertConnetType(int type)
{
    return type >= -1 && type <= 2 ? kConnectionWords[type + 1] : kConnectionWords[0];
}
