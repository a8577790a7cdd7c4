#include "rpc/JsonTime.h"

#include <cstdio>
#include <ctime>
#include <string>
#include "CheckedJson.h"

namespace {

const char kDateTime[] = "%04d-%02d-%02d %02d:%02d:%02d";
const char kDateTimeMs[] = "%04d-%02d-%02d %02d:%02d:%02d.%d";
const char kTimeOfDay[] = "%02d:%02d:%02d";
const char kDateTimeB[] = "%04d%02d%02d %02d%02d%02d";
const char kDate[] = "%04d-%02d-%02d";

// Scans the value's text with `format` (at most seven numbers) and stores
// each number read into its member; true when all `members` were read.
template <class Member, size_t N>
bool scan(const DuzADE::Json::Value& value, const char* format, Member* const (&members)[N])
{
    static_assert(N <= 7, "formats hold at most seven numbers");
    const std::string text = CheckedJson::StringOrBoolText(value);
    int n[7] = {};
    const int read = sscanf(text.c_str(), format, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6]);
    for (int i = 0; i < read && i < static_cast<int>(N); ++i) *members[i] = static_cast<Member>(n[i]);
    return read == static_cast<int>(N);
}

// Formats up to seven numbers into the value as a text.
template <class Member, size_t N>
bool print(DuzADE::Json::Value& value, const char* format, const Member (&members)[N])
{
    static_assert(N <= 7, "formats hold at most seven numbers");
    int n[7] = {};
    for (size_t i = 0; i < N; ++i) n[i] = static_cast<int>(members[i]);
    char text[256] = {};
    snprintf(text, sizeof text, format, n[0], n[1], n[2], n[3], n[4], n[5], n[6]);
    value = text;
    return true;
}

template <class T>
bool parseWithMs(const DuzADE::Json::Value& value, T& t)
{
    return scan(value, kDateTimeMs, {&t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute, &t.dwSecond, &t.dwMillisecond});
}

bool toCalendar(long seconds, struct tm& out)
{
    const time_t t = static_cast<time_t>(seconds);
    return gmtime_r(&t, &out) != nullptr && out.tm_year + 1900L <= 0xFFFFFFFFL;
}

long fromLocal(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second)
{
    struct tm t = {};
    t.tm_year = static_cast<int>(year) - 1900;
    t.tm_mon = static_cast<int>(month) - 1;
    t.tm_mday = static_cast<int>(day);
    t.tm_hour = static_cast<int>(hour);
    t.tm_min = static_cast<int>(minute);
    t.tm_sec = static_cast<int>(second);
    t.tm_isdst = -1;
    const time_t result = mktime(&t);
    return result < 0 ? 0 : static_cast<long>(result);
}

} // namespace

template <>
bool JsonTime::parse<NET_TIME>(const DuzADE::Json::Value& value, NET_TIME& t)
{
    return scan(value, kDateTime, {&t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute, &t.dwSecond});
}

template <>
bool JsonTime::pack<NET_TIME>(DuzADE::Json::Value& value, const NET_TIME& t)
{
    return print(value, kDateTime, {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond});
}

template <>
bool JsonTimeEx::parse<NET_TIME_EX>(const DuzADE::Json::Value& value, NET_TIME_EX& t)
{
    return parseWithMs(value, t);
}

template <>
bool JsonTimeEx::pack<NET_TIME_EX>(DuzADE::Json::Value& value, const NET_TIME_EX& t)
{
    return print(value, kDateTimeMs, {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond, t.dwMillisecond});
}

template <>
bool JsonTimeEx::parse<tagCFG_NET_TIME_EX>(const DuzADE::Json::Value& value, tagCFG_NET_TIME_EX& t)
{
    return scan(value, kDateTimeMs, {&t.nYear, &t.nMonth, &t.nDay, &t.nHour, &t.nMinute, &t.nSecond, &t.nMillisecond});
}

template <>
bool JsonTimeEx::pack<tagCFG_NET_TIME_EX>(DuzADE::Json::Value& value, const tagCFG_NET_TIME_EX& t)
{
    return print(value, kDateTimeMs, {t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond, t.nMillisecond});
}

bool GetJsonTime(const DuzADE::Json::Value& value, NET_TIME_EX& time)
{
    return JsonTimeEx::parse(value, time);
}
bool SetJsonTime(DuzADE::Json::Value& value, const NET_TIME_EX& time)
{
    return JsonTimeEx::pack(value, time);
}
bool GetJsonTime(const DuzADE::Json::Value& value, tagCFG_NET_TIME_EX& time)
{
    return JsonTimeEx::parse(value, time);
}
bool SetJsonTime(DuzADE::Json::Value& value, const tagCFG_NET_TIME_EX& time)
{
    return JsonTimeEx::pack(value, time);
}

bool GetJsonTime(const DuzADE::Json::Value& value, tagCFG_TIME& t)
{
    return scan(value, kTimeOfDay, {&t.dwHour, &t.dwMinute, &t.dwSecond});
}

bool SetJsonTime(DuzADE::Json::Value& value, const tagCFG_TIME& t)
{
    return print(value, kTimeOfDay, {t.dwHour, t.dwMinute, t.dwSecond});
}

bool SetJsonTime(DuzADE::Json::Value& value, const _QXDEVTIME& t)
{
    return print(value, "%d-%02d-%02d %02d:%02d:%02d",
                 {2000u + t.year, uint32_t{t.month}, uint32_t{t.day}, uint32_t{t.hour}, uint32_t{t.minute}, uint32_t{t.second}});
}

bool GetJsonTimeB(const DuzADE::Json::Value& value, NET_TIME& t)
{
    return scan(value, kDateTimeB, {&t.dwYear, &t.dwMonth, &t.dwDay, &t.dwHour, &t.dwMinute, &t.dwSecond});
}

bool SetJsonTimeB(DuzADE::Json::Value& value, const NET_TIME& t)
{
    return print(value, kDateTimeB, {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond});
}

bool GetJsonDate(const DuzADE::Json::Value& value, NET_TIME& t)
{
    return scan(value, kDate, {&t.dwYear, &t.dwMonth, &t.dwDay});
}

NET_TIME GetNetTimeByUTCTimeNew(long seconds)
{
    struct tm t = {};
    if (!toCalendar(seconds, t)) return NET_TIME{1900, 1, 0, 0, 0, 0};
    return NET_TIME{static_cast<uint32_t>(t.tm_year + 1900), static_cast<uint32_t>(t.tm_mon + 1),
                    static_cast<uint32_t>(t.tm_mday),        static_cast<uint32_t>(t.tm_hour),
                    static_cast<uint32_t>(t.tm_min),         static_cast<uint32_t>(t.tm_sec)};
}

NET_TIME_EX GetNetTimeByUTCTime(long seconds)
{
    const NET_TIME t = GetNetTimeByUTCTimeNew(seconds);
    return NET_TIME_EX{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond, 0, 0, 0};
}

long GetUTCTimebyNetTime(const NET_TIME_EX& t)
{
    return fromLocal(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
}

long GetUTCTimebyNetTimeNew(const NET_TIME& t)
{
    return fromLocal(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
}

long GetLocalTimebyNetTimeNew(const NET_TIME& t)
{
    const long utc = fromLocal(t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond);
    tzset();
    // `timezone`: seconds west of UTC without daylight saving.
    const long local = utc - (timezone / 60) * 60;
    return local < 0 ? 0 : local;
}
