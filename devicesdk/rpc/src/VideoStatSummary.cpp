#include "rpc/VideoStatSummary.h"

#include <cmath>
#include <ctime>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"


bool GetJsonNetTimeByUTC(const DuzADE::Json::Value& value, NET_TIME_EX& time)
{
    const double seconds = CheckedJson::DoubleOr(value);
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
    if (CheckedJson::Has(root, "Total")) subtotal.nTotal = CheckedJson::IntOr(root["Total"]);
    if (CheckedJson::Has(root, "Hour")) subtotal.nHour = CheckedJson::IntOr(root["Hour"]);
    if (CheckedJson::Has(root, "Today")) subtotal.nToday = CheckedJson::IntOr(root["Today"]);
    if (CheckedJson::Has(root, "TotalInTimeSection")) subtotal.nTotalInTimeSection = CheckedJson::IntOr(root["TotalInTimeSection"]);
    return true;
}

bool JsonAnalysis(const DuzADE::Json::Value& root, const char* name, tagNET_VIDEOSTAT_SUMMARY& summary)
{
    const DuzADE::Json::Value& value = CheckedJson::Member(root, name);
    if (CheckedJson::Has(value, "Channel")) summary.nChannel = CheckedJson::IntOr(value["Channel"]);
    if (CheckedJson::Has(value, "RuleName")) GetJsonString(value["RuleName"], summary.szRuleName, sizeof summary.szRuleName, true);
    if (CheckedJson::Has(value, "UTC")) GetJsonNetTimeByUTC(value["UTC"], summary.stuTime);
    if (CheckedJson::Has(value, "EnteredSubtotal")) deserialize(value["EnteredSubtotal"], summary.stuEnteredSubtotal);
    if (CheckedJson::Has(value, "ExitedSubtotal")) deserialize(value["ExitedSubtotal"], summary.stuExitedSubtotal);
    return true;
}

bool deserialize(const DuzADE::Json::Value& root, tagNET_VIDEOSTAT_SUMMARY& summary)
{
    return JsonAnalysis(root, CheckedJson::Member(root, "VideoStatSummary").isNull() ? "summary" : "VideoStatSummary", summary);
}
