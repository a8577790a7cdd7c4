#include "rpc/VideoStatSummary.h"

#include <cmath>
#include <ctime>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

using jsonread::has;
using jsonread::member;

bool GetJsonNetTimeByUTC(const DuzADE::Json::Value& value, NET_TIME_EX& time)
{
    const double seconds = jsonread::toDouble(value);
    const bool representable = std::isfinite(seconds) && std::fabs(seconds) < 6.7e13;
    const double whole = representable ? std::trunc(seconds) : 0.0;
    const time_t t = static_cast<time_t>(whole);
    struct tm parts {};
    if (!gmtime_r(&t, &parts)) parts = tm{};
    time.dwYear = static_cast<uint32_t>(parts.tm_year + 1900);
    time.dwMonth = static_cast<uint32_t>(parts.tm_mon + 1);
    time.dwDay = static_cast<uint32_t>(parts.tm_mday);
    time.dwHour = static_cast<uint32_t>(parts.tm_hour);
    time.dwMinute = static_cast<uint32_t>(parts.tm_min);
    time.dwSecond = static_cast<uint32_t>(parts.tm_sec);
    time.dwMillisecond = representable ? static_cast<uint32_t>(std::fabs(seconds - whole) * 1000.0) : 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& root, tagNET_VIDEOSTAT_SUBTOTAL& subtotal)
{
    if (has(root, "Total")) subtotal.nTotal = jsonread::toInt(root["Total"]);
    if (has(root, "Hour")) subtotal.nHour = jsonread::toInt(root["Hour"]);
    if (has(root, "Today")) subtotal.nToday = jsonread::toInt(root["Today"]);
    if (has(root, "TotalInTimeSection")) subtotal.nTotalInTimeSection = jsonread::toInt(root["TotalInTimeSection"]);
    return true;
}

bool JsonAnalysis(const DuzADE::Json::Value& root, const char* name, tagNET_VIDEOSTAT_SUMMARY& summary)
{
    const DuzADE::Json::Value& value = member(root, name);
    if (has(value, "Channel")) summary.nChannel = jsonread::toInt(value["Channel"]);
    if (has(value, "RuleName")) GetJsonString(value["RuleName"], summary.szRuleName, sizeof summary.szRuleName, true);
    if (has(value, "UTC")) GetJsonNetTimeByUTC(value["UTC"], summary.stuTime);
    if (has(value, "EnteredSubtotal")) deserialize(value["EnteredSubtotal"], summary.stuEnteredSubtotal);
    if (has(value, "ExitedSubtotal")) deserialize(value["ExitedSubtotal"], summary.stuExitedSubtotal);
    return true;
}

bool deserialize(const DuzADE::Json::Value& root, tagNET_VIDEOSTAT_SUMMARY& summary)
{
    return JsonAnalysis(root, member(root, "VideoStatSummary").isNull() ? "summary" : "VideoStatSummary", summary);
}
