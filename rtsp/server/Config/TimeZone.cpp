#include "StreamApp/TimeZone.h"

#include "../Rtsp/Server/ServerLog.h"

#define RUVLOG_PATH "Config/TimeZone"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;

bool validZone(int tz)
{
    if (unsigned(tz) >= unsigned(kTimeZoneCount)) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Time Zone Error!\n");
        return false;
    }
    return true;
}

void copyFields(const Infra::SystemTime& from, StreamRuv::UtcTime& to)
{
    to.year = from.year;
    to.month = from.month;
    to.day = from.day;
    to.hour = from.hour;
    to.minute = from.minute;
    to.second = from.second;
    to.reserved = 0;
}
} // namespace

const TimeZoneEntry g_TimeZone[kTimeZoneCount] = {
    {0, "GMT+00:00", 0},       {1, "GMT+01:00", 3600},    {2, "GMT+02:00", 7200},
    {3, "GMT+03:00", 10800},   {4, "GMT+03:30", 12600},   {5, "GMT+04:00", 14400},
    {6, "GMT+04:30", 16200},   {7, "GMT+05:00", 18000},   {8, "GMT+05:30", 19800},
    {9, "GMT+05:45", 20700},   {10, "GMT+06:00", 21600},  {11, "GMT+06:30", 23400},
    {12, "GMT+07:00", 25200},  {13, "GMT+08:00", 28800},  {14, "GMT+09:00", 32400},
    {15, "GMT+09:30", 34200},  {16, "GMT+10:00", 36000},  {17, "GMT+11:00", 39600},
    {18, "GMT+12:00", 43200},  {19, "GMT+13:00", 46800},  {20, "GMT-01:00", -3600},
    {21, "GMT-02:00", -7200},  {22, "GMT-03:00", -10800}, {23, "GMT-03:30", -12600},
    {24, "GMT-04:00", -14400}, {25, "GMT-05:00", -18000}, {26, "GMT-06:00", -21600},
    {27, "GMT-07:00", -25200}, {28, "GMT-08:00", -28800}, {29, "GMT-09:00", -32400},
    {30, "GMT-10:00", -36000}, {31, "GMT-11:00", -39600}, {32, "GMT-12:00", -43200},
};

int utcTime2localTime(StreamRuv::UtcTime utc, Infra::CTime& local, int tz)
{
    if (!validZone(tz)) {
        return -1;
    }
    local = Infra::CTime(uint64_t(0));
    if (utc.year != 0) {
        const Infra::CTime fields(utc.year, utc.month, utc.day, utc.hour, utc.minute, utc.second);
        local.breakTime(uint64_t(fields.makeTime() + g_TimeZone[tz].offset));
    }
    return 0;
}

int utcTime2localTime(StreamRuv::UtcTime utc, StreamRuv::UtcTime& local, int tz)
{
    if (!validZone(tz)) {
        return -1;
    }
    Infra::CTime time;
    if (utcTime2localTime(utc, time, tz) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Time Covert Error!\n");
        return -1;
    }
    copyFields(time, local);
    return 0;
}

int localTime2utcTime(Infra::CTime local, StreamRuv::UtcTime& utc, int tz)
{
    if (!validZone(tz)) {
        return -1;
    }
    const int64_t seconds = local.makeTime();
    Infra::CTime time;
    time.breakTime(uint64_t(seconds != 0 ? seconds - g_TimeZone[tz].offset : 0));
    copyFields(time, utc);
    return 0;
}

int localTime2utcTime(StreamRuv::UtcTime local, StreamRuv::UtcTime& utc, int tz)
{
    if (!validZone(tz)) {
        return -1;
    }
    return localTime2utcTime(Infra::CTime(local.year, local.month, local.day, local.hour, local.minute, local.second),
                             utc, tz);
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
