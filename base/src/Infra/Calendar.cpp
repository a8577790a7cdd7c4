// Gregorian calendar arithmetic over the years 1970 to 2038, and the
// process-wide time-zone offset.

#include <time.h>

#include <atomic>

#include "Infra/Mutex.h"
#include "Infra/Time.h"

namespace Velkor {
namespace Infra {

namespace {

const int kMinYear = 1970;
const int kMaxYear = 2038;
const int64_t kSecondsPerDay = 86400;

const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

bool isLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(int year, int month) {
    return month == 2 && isLeapYear(year) ? 29 : kMonthDays[month - 1];
}

// Leap days in the years [1, year) of the proleptic Gregorian calendar.
int64_t leapDaysBefore(int64_t year) {
    int64_t y = year - 1;
    return y / 4 - y / 100 + y / 400;
}

// Days from 1970-01-01 to the first day of the year (any year >= 1).
int64_t daysBeforeYear(int64_t year) {
    return (year - kMinYear) * 365 + leapDaysBefore(year) - leapDaysBefore(kMinYear);
}

// Days since 1970-01-01 of a date whose month is 1 to 12.
int64_t daysSinceEpoch(int64_t year, int month, int64_t day) {
    int64_t days = daysBeforeYear(year) + kDaysBeforeMonth[month - 1] + day - 1;
    if (month > 2 && isLeapYear(year))
        ++days;
    return days;
}

int weekdayOfDays(int64_t days) {
    int w = static_cast<int>((days + 4) % 7);  // 1970-01-01 was a Thursday
    return w < 0 ? w + 7 : w;
}

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// The date and time clamps shared by normalize_time and time_to_seconds.
void clampFields(SystemTime& t) {
    t.year = clampInt(t.year, kMinYear, kMaxYear);
    t.month = clampInt(t.month, 1, 12);
    t.day = clampInt(t.day, 1, monthLength(t.year, t.month));
    if (t.hour > 23) {
        t.hour = 23;
        t.minute = 59;
        t.second = 59;
    } else if (t.hour < 0) {
        t.hour = 0;
    }
    t.minute = clampInt(t.minute, 0, 59);
    t.second = clampInt(t.second, 0, 59);
}

// Last representable second: 2038-12-31 23:59:59.
const uint64_t kMaxSeconds =
    static_cast<uint64_t>(daysSinceEpoch(kMaxYear, 12, 31) * kSecondsPerDay + kSecondsPerDay - 1);

// The time-zone offset (seconds west of UTC), read once on first use.
std::atomic<bool> s_timezoneEnabled{true};
std::atomic<bool> s_timezoneRead{false};
long s_timezoneOffset = 0;

CMutex& timezoneMutex() {
    static CMutex* mutex = new CMutex;  // lives to the end of the process
    return *mutex;
}

long timezoneOffset() {
    if (!s_timezoneEnabled.load(std::memory_order_acquire))
        return 0;
    if (!s_timezoneRead.load(std::memory_order_acquire)) {
        CGuard guard(timezoneMutex());
        if (!s_timezoneRead.load(std::memory_order_relaxed)) {
            tzset();
            s_timezoneOffset = ::timezone;
            s_timezoneRead.store(true, std::memory_order_release);
        }
    }
    return s_timezoneOffset;
}

}  // namespace

void normalize_time(SystemTime& t) {
    clampFields(t);
    t.wday = Date_to_weekday(t.year, t.month, t.day);
}

int64_t time_to_seconds(const SystemTime& t) {
    SystemTime c = t;
    clampFields(c);
    return daysSinceEpoch(c.year, c.month, c.day) * kSecondsPerDay + c.hour * 3600 + c.minute * 60 +
           c.second;
}

void seconds_to_time(uint64_t seconds, SystemTime& t) {
    // Beyond the calendar's range the last second of 2038 stands in.
    if (seconds > kMaxSeconds)
        seconds = kMaxSeconds;
    int64_t days = static_cast<int64_t>(seconds / kSecondsPerDay);
    int secondOfDay = static_cast<int>(seconds % kSecondsPerDay);

    // Estimate the year from the mean year length, then correct it by one
    // where the estimate crossed a year boundary.
    int64_t year = kMinYear + days * 400 / 146097;
    while (daysBeforeYear(year) > days)
        --year;
    while (daysBeforeYear(year + 1) <= days)
        ++year;
    int dayOfYear = static_cast<int>(days - daysBeforeYear(year));
    const int leap = isLeapYear(year) ? 1 : 0;
    int month = 12;
    while (kDaysBeforeMonth[month - 1] + (month > 2 ? leap : 0) > dayOfYear)
        --month;
    t.year = static_cast<int>(year);
    t.month = month;
    t.day = dayOfYear - kDaysBeforeMonth[month - 1] - (month > 2 ? leap : 0) + 1;
    t.wday = weekdayOfDays(static_cast<int64_t>(seconds / kSecondsPerDay));
    t.hour = secondOfDay / 3600;
    t.minute = secondOfDay / 60 % 60;
    t.second = secondOfDay % 60;
}

int64_t time_to_utc(const SystemTime& t) {
    return time_to_seconds(t) + timezoneOffset();
}

void utc_to_time(uint64_t utcSeconds, SystemTime& t) {
    if (utcSeconds > kMaxSeconds + kSecondsPerDay)
        utcSeconds = kMaxSeconds + kSecondsPerDay;
    int64_t local = static_cast<int64_t>(utcSeconds) - timezoneOffset();
    seconds_to_time(local < 0 ? 0 : static_cast<uint64_t>(local), t);
}

int Date_to_weekday(int year, int month, int day) {
    // Any month is folded into 1 to 12 by carrying into the year, so that
    // unnormalised input still gives a weekday without leaving the tables.
    int64_t y = year;
    int64_t m = month - 1;
    y += m / 12;
    m %= 12;
    if (m < 0) {
        m += 12;
        --y;
    }
    // Keep the arithmetic away from overflow for absurd years.
    if (y < 1)
        y = 1;
    if (y > 1000000)
        y = 1000000;
    return weekdayOfDays(daysSinceEpoch(y, static_cast<int>(m) + 1, day));
}

void disable_timezone() {
    s_timezoneEnabled.store(false, std::memory_order_release);
}

}  // namespace Infra
}  // namespace Velkor
