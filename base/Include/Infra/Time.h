#pragma once
// Calendar time (local wall-clock fields, seconds since 1970, pattern
// formatting and parsing) and the clocks the whole library reads.

#include <cstdint>
#include <ctime>
#include <string>

#include "Infra/Function.h"

namespace Velkor {
namespace Infra {

// The six wall-clock fields of a date and time with their weekday.
struct SystemTime {
    int32_t year;    // four digits
    int32_t month;   // 1 to 12
    int32_t day;     // 1 to 31
    int32_t wday;    // 0 Sunday to 6 Saturday
    int32_t hour;    // 0 to 23
    int32_t minute;  // 0 to 59
    int32_t second;  // 0 to 59
    int32_t isdst;   // daylight-saving flag
};

// SystemTime with milliseconds; the reserved words are zero when filled by
// CTime::getCurrentTimeEx.
struct SystemTimeEx {
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t wday;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t millisecond;  // 0 to 999
    int32_t isdst;
    int32_t reserved[7];
};

class CTime;

typedef TFunction2<void, const CTime&, int> SetCurrentTimeHook;
typedef TFunction2<void, const SystemTimeEx&, int> SetCurrentTimeHookEx;
// Told about every change of the system clock made by the default hooks.
typedef TFunction1<bool, const SystemTime&> ModifyTimeProc;

// Clamps every field into range (years 1970 to 2038) and sets the weekday.
void normalize_time(SystemTime& t);
// Seconds of the fields since 1970-01-01 00:00:00, no time-zone offset.
int64_t time_to_seconds(const SystemTime& t);
// Inverse of time_to_seconds; the daylight-saving flag is left alone.
// Seconds past the end of 2038 give its last second.
void seconds_to_time(uint64_t seconds, SystemTime& t);
// Fields taken as local standard time, to UTC seconds.
int64_t time_to_utc(const SystemTime& t);
// UTC seconds to local standard time fields.
void utc_to_time(uint64_t utcSeconds, SystemTime& t);
// Weekday 0 (Sunday) to 6 of a Gregorian date.
int Date_to_weekday(int year, int month, int day);
// From now on local time and UTC coincide (time-zone offset 0).
void disable_timezone();

// The default clock-setting hooks: clamp, honour the tolerance, set the wall
// clock, write the hardware clock and tell the modify procedures.
void setSysCurrentTime(const CTime& t, int tolerance);
void setSysCurrentTimeEx(const SystemTimeEx& t, int tolerance);

// Clock reader: id -1 is a high-resolution clock counting from its first
// use, 0 the monotonic clock, 1 the calendar clock; other ids fail (-1).
int clock_gettime(int clockId, struct timespec* ts);

namespace Detail {
// What the default clock-setting hooks use to change the machine's clocks.
// Tests put fakes here so that they never touch the real clocks.
struct SystemClockWriter {
    bool (*setWallClock)(int64_t utcSeconds, int microseconds);  // false when refused
    int (*writeHardwareClock)();                                 // 0 when written
};
// Installs writer and returns the previous one.
SystemClockWriter setSystemClockWriter(const SystemClockWriter& writer);
}  // namespace Detail

class CTime : public SystemTime {
public:
    static const CTime minTime;  // 2000-01-01 00:00:00
    static const CTime maxTime;  // 2038-01-01 00:00:00

    CTime() : SystemTime() {}
    explicit CTime(uint64_t utcSeconds);
    CTime(int year, int month, int day, int hour, int minute, int second);
    constexpr explicit CTime(const SystemTime& t) : SystemTime(t) {}

    void breakTime(uint64_t utcSeconds);
    int64_t makeTime() const;

    bool operator==(const CTime& other) const;
    bool operator!=(const CTime& other) const;
    bool operator<(const CTime& other) const;
    bool operator>(const CTime& other) const;
    bool operator<=(const CTime& other) const;
    bool operator>=(const CTime& other) const;

    int64_t operator-(const CTime& other) const;
    CTime operator+(int64_t seconds) const;
    CTime operator-(int64_t seconds) const;
    CTime& operator+=(int64_t seconds);
    CTime& operator-=(int64_t seconds);

    // Mask bits: 1 separators from the pattern, 2 date order from the
    // pattern, 4 twelve-hour display from the pattern; 0 takes them from
    // the settings of setFormat. buf must hold the text.
    void format(char* buf, const char* pattern = "yyyy-MM-dd HH:mm:ss", int mask = 0) const;
    bool parse(const char* text, const char* pattern = "yyyy-MM-dd HH:mm:ss", int mask = 0);

    static CTime getCurrentTime();
    static SystemTimeEx getCurrentTimeEx();
    static uint64_t getCurrentUTCtime();
    static uint64_t getCurrentUTCMilliSecond();
    static uint64_t getCurrentMilliSecond();   // monotonic
    static uint64_t getCurrentMicroSecond();   // monotonic
    static CTime getCurTimeForPrint();         // cached, refreshed every 0.4 s

    static void setFormat(const std::string& pattern);
    static void setFormatString(const char* pattern);
    static std::string getFormat();
    static int getDateFormat();
    static bool get12Hour();
    static char getSeparator();
    static bool setDst(bool dst);
    static bool disableTimezone();

    static void setCurrentTime(const CTime& t, int tolerance);
    static bool setCurrentTimeEx(const CTime& t, int tolerance);
    static bool setCurrentTime(const SystemTimeEx& t, int tolerance);
    static SetCurrentTimeHook attachSetCurrentTimeHook(const SetCurrentTimeHook& hook);
    static SetCurrentTimeHookEx attachSetCurrentTimeHookEx(const SetCurrentTimeHookEx& hook);
    static bool attachModifyProc(const ModifyTimeProc& proc);
};

}  // namespace Infra
}  // namespace Velkor
