// Calendar time: conversions checked against the C library and date(1),
// clamps, arithmetic, pattern format and parse, clocks, and setting the
// system clock through a fake writer (the real clocks are never touched).

#include <gtest/gtest.h>

#include <sys/time.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Infra/Error.h"
#include "Infra/Time.h"

using namespace Velkor::Infra;

namespace {

// The weekday stays 0 even where that is wrong for the date, so the conversions have to work
// without it.
SystemTime fields(int y, int mo, int d, int h, int mi, int s) {
    SystemTime t = {y, mo, d, 0, h, mi, s, 0};
    return t;
}

// struct tm counts years from 1900 and months from 0: November 2017 becomes 117 and 10.
struct tm toTm(const SystemTime& t) {
    struct tm tm = {};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    return tm;
}

// format is not told the size of the buffer, so the pattern's output has to fit in these 128
// bytes.
std::string text(const CTime& t, const char* pattern, int mask = 0) {
    char buf[128];
    t.format(buf, pattern, mask);
    return buf;
}

// Restores the process-wide display settings that format and parse read.
class TimeFormat : public ::testing::Test {
protected:
    // Runs even when a test fails halfway. Tests that change the settings need this fixture, or
    // later ones would format with their leftovers.
    void TearDown() override { CTime::setFormat("yyyy-MM-dd HH:mm:ss"); }
};

}  // namespace

TEST(Calendar, DatesAgreeWithTheCLibrary) {
    const SystemTime dates[] = {
        fields(1970, 1, 1, 0, 0, 0),     fields(1970, 1, 1, 23, 59, 59), fields(1972, 2, 29, 12, 0, 0),
        fields(1972, 3, 1, 0, 0, 0),     fields(1999, 12, 31, 23, 59, 59), fields(2000, 2, 29, 6, 7, 8),
        fields(2000, 3, 1, 0, 0, 0),     fields(2016, 2, 29, 10, 0, 0),  fields(2017, 11, 3, 9, 5, 7),
        fields(2038, 1, 19, 3, 14, 7),   fields(2038, 12, 31, 23, 59, 59),
    };
    for (const SystemTime& d : dates) {
        struct tm tm = toTm(d);
        // timegm reads the fields as UTC and also fills in tm_wday, which serves as the reference
        // for the weekday checks below.
        const time_t expected = timegm(&tm);
        EXPECT_EQ(time_to_seconds(d), static_cast<int64_t>(expected))
            << d.year << "-" << d.month << "-" << d.day;
        SystemTime back = {};
        seconds_to_time(static_cast<uint64_t>(expected), back);
        EXPECT_EQ(time_to_seconds(back), static_cast<int64_t>(expected));
        EXPECT_EQ(back.wday, tm.tm_wday);
        EXPECT_EQ(Date_to_weekday(d.year, d.month, d.day), tm.tm_wday);
    }
}

TEST(Calendar, EveryDayOf1970To2038RoundTripsLikeGmtime) {
    // Day numbers count from 0 on 1970-01-01, so the last one is 25201.
    const int64_t lastDay = time_to_seconds(fields(2038, 12, 31, 0, 0, 0)) / 86400;
    for (int64_t day = 0; day <= lastDay; ++day) {
        // Moves the time of day by 7919 seconds each day, so the loop sees many different times:
        // day 1 is tested at 02:11:59, day 11 at 00:11:49.
        const uint64_t s = static_cast<uint64_t>(day * 86400 + (day * 7919) % 86400);
        SystemTime t = {};
        seconds_to_time(s, t);
        const time_t tt = static_cast<time_t>(s);
        struct tm tm;
        gmtime_r(&tt, &tm);
        ASSERT_EQ(t.year, tm.tm_year + 1900) << s;
        ASSERT_EQ(t.month, tm.tm_mon + 1) << s;
        ASSERT_EQ(t.day, tm.tm_mday) << s;
        ASSERT_EQ(t.wday, tm.tm_wday) << s;
        // Compared as one number of seconds within the day, which covers hour, minute and second
        // together.
        ASSERT_EQ(t.hour * 3600 + t.minute * 60 + t.second, tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
        ASSERT_EQ(time_to_seconds(t), static_cast<int64_t>(s));
    }
}

TEST(Calendar, SecondsAgreeWithDateCommand) {
    const char* dates[] = {"1970-01-01 00:00:00", "1996-02-29 13:45:10", "2000-01-01 00:00:00",
                           "2024-12-31 23:59:59", "2038-01-19 03:14:07", "2038-12-31 23:59:59"};
    for (const char* d : dates) {
        // -u makes date(1) read the text as UTC, matching time_to_seconds, which applies no
        // time-zone offset.
        std::string command = std::string("date -u -d '") + d + "' +%s";
        FILE* p = popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        long long expected = -1;
        ASSERT_EQ(std::fscanf(p, "%lld", &expected), 1);
        pclose(p);
        CTime t;
        ASSERT_TRUE(t.parse(d, "yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(time_to_seconds(t), expected) << d;
        SystemTime back = {};
        seconds_to_time(static_cast<uint64_t>(expected), back);
        EXPECT_EQ(text(CTime(back), "yyyy-MM-dd HH:mm:ss"), d);
    }
}

TEST(Calendar, FieldsAreClampedIntoRange) {
    struct Case {
        SystemTime in;
        SystemTime out;  // with its weekday
    } cases[] = {
        {fields(2017, 2, 29, 10, 0, 0), {2017, 2, 28, 2, 10, 0, 0, 0}},
        {fields(2016, 2, 29, 10, 0, 0), {2016, 2, 29, 1, 10, 0, 0, 0}},
        {fields(1969, 13, 0, 25, 70, -1), {1970, 12, 1, 2, 23, 59, 59, 0}},
        {fields(2045, 4, 31, -3, -1, 60), {2038, 4, 30, 5, 0, 0, 59, 0}},
        {fields(2000, 0, 99, 23, 59, 59), {2000, 1, 31, 1, 23, 59, 59, 0}},
    };
    for (const Case& c : cases) {
        // The day is limited by the length of the month after year and month are in range: month 0
        // of 2000 becomes January, so day 99 becomes 31, while 29 February stays in 2016 and
        // becomes the 28th in 2017.
        CTime t(c.in.year, c.in.month, c.in.day, c.in.hour, c.in.minute, c.in.second);
        // Compares all the fields at once, including the weekday, which the constructor has to
        // work out from the clamped date. The cast picks the SystemTime part out of the CTime.
        EXPECT_EQ(std::memcmp(static_cast<const SystemTime*>(&t), &c.out, sizeof(SystemTime)), 0)
            << text(t, "yyyy-MM-dd HH:mm:ss") << " wday " << t.wday;
        // time_to_seconds has to clamp raw fields in the same way, so both routes give the same
        // second.
        EXPECT_EQ(time_to_seconds(c.in), time_to_seconds(t));
    }
    // Beyond the last second of 2038 the calendar stops there.
    SystemTime far = {};
    seconds_to_time(UINT64_MAX, far);
    EXPECT_EQ(text(CTime(far), "yyyy-MM-dd HH:mm:ss"), "2038-12-31 23:59:59");
    // The largest signed 32-bit value is an ordinary moment here; the calendar runs on to the end
    // of 2038.
    EXPECT_EQ(time_to_seconds(fields(2038, 1, 19, 3, 14, 7)), 2147483647);
    // 86399 is the last second of day 0, a Thursday, so neither date nor weekday may move on yet.
    seconds_to_time(86399, far);
    EXPECT_EQ(text(CTime(far), "yyyy-MM-dd HH:mm:ss"), "1970-01-01 23:59:59");
    EXPECT_EQ(far.wday, 4);
}

TEST(Calendar, ComparisonAndArithmetic) {
    const CTime a(2017, 3, 1, 0, 0, 0), b(2017, 2, 28, 0, 0, 0);
    // 2017 has no 29 February, so the two dates are one day apart. The difference is signed, as
    // the reverse shows.
    EXPECT_EQ(a - b, 86400);
    EXPECT_EQ(b - a, -86400);
    EXPECT_TRUE(b < a && a > b && b <= a && a >= b && a != b && !(a == b));

    CTime copy = a;
    copy.wday = 0;
    copy.isdst = 1;  // neither takes part in comparison
    EXPECT_TRUE(copy == a);
    EXPECT_TRUE(CTime(2017, 1, 1, 0, 0, 1) > CTime(2016, 12, 31, 23, 59, 59));
    EXPECT_TRUE(CTime(2017, 1, 2, 0, 0, 0) > CTime(2017, 1, 1, 23, 59, 59));

    // One second carries through every field up to the year, and the weekday is worked out anew: 1
    // January 2017 was a Sunday, 0.
    const CTime next = CTime(2016, 12, 31, 23, 59, 59) + 1;
    EXPECT_EQ(text(next, "yyyy-MM-dd HH:mm:ss"), "2017-01-01 00:00:00");
    EXPECT_EQ(next.wday, 0);

    CTime moved = CTime(2016, 3, 1, 0, 0, 0);
    moved -= 86400;
    EXPECT_EQ(text(moved, "yyyy-MM-dd"), "2016-02-29");
    // 366 days, not 365, lead from 29 February 2016 to 1 March 2017.
    moved += 366 * 86400;
    EXPECT_EQ(text(moved, "yyyy-MM-dd"), "2017-03-01");
    // 5 - 10 would fall before 1970, so the result stops at the first second.
    EXPECT_EQ(text(CTime(1970, 1, 1, 0, 0, 5) - 10, "yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
    // INT64_MIN has no positive counterpart, so it cannot simply be negated and added; the result
    // has to stop at the end of the calendar.
    EXPECT_EQ(text(CTime(1970, 1, 1, 0, 0, 0) - INT64_MIN, "yyyy"), "2038");
}

// The time-zone offset is read once per process, and disable_timezone
// cannot be undone: each zone runs in a process of its own.
TEST(Calendar, TimeZoneOffsetAndItsSwitch) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // In a TZ string the minus sign means east of UTC, so this zone is UTC+8 and second 0 reads
    // 08:00. TZ is set before the first CTime, which would fix the offset. The child's checks
    // reach the test only through its exit code.
    EXPECT_EXIT(
        {
            setenv("TZ", "CST-8", 1);
            const CTime t(0);
            bool ok = text(t, "yyyy-MM-dd HH:mm:ss") == "1970-01-01 08:00:00" && t.makeTime() == 0;
            ok = ok && CTime(2017, 11, 3, 9, 0, 0).makeTime() == time_to_seconds(fields(2017, 11, 3, 1, 0, 0));
            disable_timezone();
            const CTime u(0);
            ok = ok && text(u, "yyyy-MM-dd HH:mm:ss") == "1970-01-01 00:00:00" && u.makeTime() == 0;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            setenv("TZ", "EST5", 1);  // west of UTC: local midnight is 05:00 UTC
            const CTime t(5 * 3600);
            bool ok = text(t, "yyyy-MM-dd HH:mm:ss") == "1970-01-01 00:00:00" && t.makeTime() == 5 * 3600;
            // Before local 1970 the calendar stops at its first second.
            ok = ok && text(CTime(0), "yyyy-MM-dd HH:mm:ss") == "1970-01-01 00:00:00";
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TimeFormat, PatternsWithTheInitialSettings) {
    const CTime t(2017, 11, 3, 9, 5, 7);
    struct Case {
        const char* pattern;
        // Bits that let the pattern overrule the settings: 1 for the separator, 2 for the order of
        // the date, 4 for the twelve-hour clock. With 0 the pattern says only which parts appear
        // and how they are padded.
        int mask;
        const char* expected;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", 0, "2017-11-03 09:05:07"},
        {"yyyy_MM_dd_HH_mm_ss", 0, "2017_11_03_09_05_07"},
        {"yy-M-d H:m:s", 0, "17-11-3 9:5:7"},
        {"yyyy/MM/dd", 0, "2017-11-03"},
        {"yyyy/MM/dd", 1, "2017/11/03"},
        {"HH:mm:ss tt", 0, "09:05:07"},
        {"dd.MM.yyyy", 3, "03.11.2017"},
        {"dd.MM.yyyy", 1, "2017.11.03"},  // order from the settings, separator from the pattern
        {"MM-dd", 0, "11-03"},            // an empty year slot is skipped
        {"hh:mm tt", 4, "09:05 AM"},
        {"yyyy-MM-dd-yyyy", 0, "2017-11-03-"},  // a fourth date run has no slot
        {"at HH o'clock", 0, "a 09 o'clock"},   // 't' dropped, other letters copied
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(t, c.pattern, c.mask), c.expected) << c.pattern << " mask " << c.mask;
    // Single letters print without leading zeros, in the date and the time alike.
    EXPECT_EQ(text(CTime(2017, 1, 2, 3, 4, 5), "yy-M-d H:m:s"), "17-1-2 3:4:5");
    // A null pattern still leaves a terminated, empty string in the buffer; a null buffer is a
    // broken precondition.
    EXPECT_EQ(text(t, nullptr), "");
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(t.format(nullptr, "yyyy"), "assertion \\(buf\\) failed");
}

TEST_F(TimeFormat, SettingsDriveOrderSeparatorAndTwelveHours) {
    EXPECT_EQ(CTime::getFormat(), "yyyy-MM-dd HH:mm:ss");
    // One string sets three things: month first gives date format 1, the slash becomes the
    // separator, and hh selects twelve hours.
    CTime::setFormat("MM/dd/yyyy hh:mm:ss tt");
    EXPECT_EQ(CTime::getFormat(), "MM/dd/yyyy hh:mm:ss tt");
    EXPECT_EQ(CTime::getDateFormat(), 1);
    EXPECT_EQ(CTime::getSeparator(), '/');
    EXPECT_TRUE(CTime::get12Hour());

    // Asks for year first and dashes, but with mask 0 the settings win, so the output has month
    // first and slashes.
    const char* pattern = "yyyy-MM-dd hh:mm:ss tt";
    EXPECT_EQ(text(CTime(2017, 11, 3, 9, 5, 7), pattern), "11/03/2017 09:05:07 AM");
    EXPECT_EQ(text(CTime(2017, 11, 3, 21, 5, 7), pattern), "11/03/2017 09:05:07 PM");
    // On the twelve-hour clock both midnight and noon show as 12; only AM and PM tell them apart.
    EXPECT_EQ(text(CTime(2017, 11, 3, 0, 30, 0), pattern), "11/03/2017 12:30:00 AM");
    EXPECT_EQ(text(CTime(2017, 11, 3, 12, 0, 0), pattern), "11/03/2017 12:00:00 PM");

    CTime::setFormatString("dd.MM.yyyy HH:mm");
    EXPECT_EQ(CTime::getDateFormat(), 2);
    EXPECT_EQ(CTime::getSeparator(), '.');
    EXPECT_FALSE(CTime::get12Hour());
    EXPECT_EQ(text(CTime(2017, 11, 3, 9, 5, 7), "yyyy-MM-dd"), "03.11.2017");

    // Patterns without a separator or a date order are refused whole.
    for (const char* bad : {"yyyyMMdd", "dd-yyyy-MM", "HH:mm:ss", "", static_cast<const char*>(nullptr)}) {
        // A refused string must change nothing, so the values of the last accepted format are
        // expected each time.
        CTime::setFormatString(bad);
        EXPECT_EQ(CTime::getFormat(), "dd.MM.yyyy HH:mm");
        EXPECT_EQ(CTime::getDateFormat(), 2);
        EXPECT_EQ(CTime::getSeparator(), '.');
    }
}

TEST_F(TimeFormat, ParseReadsNumbersInPatternOrder) {
    struct Case {
        const char* text;
        const char* pattern;
        bool ok;
        const char* expected;  // formatted "yyyy-MM-dd HH:mm:ss" after the parse
    } cases[] = {
        {"2017-11-03 09:05:07", "yyyy-MM-dd HH:mm:ss", true, "2017-11-03 09:05:07"},
        {"03/11/2017 21:05:07", "dd/MM/yyyy HH:mm:ss", true, "2017-11-03 21:05:07"},
        {"11.03.2017 21:05:07", "MM.dd.yyyy HH:mm:ss", true, "2017-11-03 21:05:07"},
        {"2017-02-30 25:00:00", "yyyy-MM-dd HH:mm:ss", true, "2017-02-28 23:59:59"},
        {"2017-11-03 12:30:00 AM", "yyyy-MM-dd hh:mm:ss tt", true, "2017-11-03 00:30:00"},
        {"2017-11-03 12:30:00 PM", "yyyy-MM-dd hh:mm:ss tt", true, "2017-11-03 12:30:00"},
        {"2017-11-03 01:30:00 PM", "yyyy-MM-dd hh:mm:ss tt", true, "2017-11-03 13:30:00"},
        {"2017-11-03 12:30:00", "yyyy-MM-dd hh:mm:ss tt", false, "0000-00-00 00:00:00"},
        {"2017-11-03 13:30:00 PM", "yyyy-MM-dd hh:mm:ss tt", false, "0000-00-00 00:00:00"},
        {"2017-11-03 09:05", "yyyy-MM-dd HH:mm:ss", false, "0000-00-00 00:00:00"},
        {"", "yyyy-MM-dd HH:mm:ss", false, "0000-00-00 00:00:00"},
        // A leading non-digit counts as a first number 0.
        {"T2017-11-03 09:05:07", "yyyy-MM-dd HH:mm:ss", true, "1970-12-11 03:09:05"},
        {"99999999999999999999-1-1 0:0:0", "yyyy-MM-dd HH:mm:ss", true, "2038-01-01 00:00:00"},
    };
    for (const Case& c : cases) {
        // Starts with non-zero fields, so the zeros expected after a failed parse prove that the
        // fields were cleared and not just left alone.
        CTime t(2001, 1, 1, 1, 1, 1);
        EXPECT_EQ(t.parse(c.text, c.pattern), c.ok) << c.text;
        char buf[64];
        // Prints the raw fields without going through format, so the test sees exactly what parse
        // stored.
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        // In the row with the leading T the numbers are 0, 2017, 11, 3, 9, 5: year 0 is raised to
        // 1970, month 2017 is cut to 12, then come day 11 and the time 03:09:05. The final 07 is
        // left over.
        EXPECT_STREQ(buf, c.expected) << c.text;
    }
    // A pattern without a date order leaves the date fields alone.
    CTime t(2001, 2, 3, 4, 5, 6);
    // The first three numbers are still read as the date part and then dropped, so the time starts
    // at 10.
    EXPECT_TRUE(t.parse("1 2 3 10:20:30", "HH:mm:ss"));
    EXPECT_EQ(text(t, "yyyy-MM-dd HH:mm:ss"), "2001-02-03 10:20:30");
    EXPECT_FALSE(t.parse(nullptr, nullptr));
}

TEST(Clocks, MonotonicUtcAndLocalReadersAgree) {
    const uint64_t ms = CTime::getCurrentMilliSecond();
    const uint64_t us = CTime::getCurrentMicroSecond();
    struct timespec mono;
    ::clock_gettime(CLOCK_MONOTONIC, &mono);
    // The library's clock was read first, so it can't be ahead of this later reading.
    EXPECT_LE(ms, static_cast<uint64_t>(mono.tv_sec) * 1000 + mono.tv_nsec / 1000000);
    // Unsigned, so a microsecond clock that lagged behind the millisecond one would wrap to a huge
    // value and fail as well.
    EXPECT_LE(us / 1000 - ms, 1000u);
    EXPECT_GE(CTime::getCurrentMilliSecond(), ms);

    const uint64_t utc = CTime::getCurrentUTCtime();
    const uint64_t utcMs = CTime::getCurrentUTCMilliSecond();
    // time() reads a coarse clock that may lag the precise one a little.
    const long long now = static_cast<long long>(time(nullptr));
    EXPECT_LE(std::llabs(now - static_cast<long long>(utc)), 2);
    EXPECT_LE(utcMs / 1000 - utc, 2u);

    const CTime local = CTime::getCurrentTime();
    const time_t tt = time(nullptr);
    struct tm tm;
    localtime_r(&tt, &tm);
    EXPECT_EQ(local.year, tm.tm_year + 1900);
    // The weekday is checked against the date of the same reading, so midnight passing between two
    // readings cannot upset it.
    EXPECT_EQ(local.wday, Date_to_weekday(local.year, local.month, local.day));
    const SystemTimeEx ex = CTime::getCurrentTimeEx();
    EXPECT_GE(ex.millisecond, 0);
    EXPECT_LE(ex.millisecond, 999);
    for (int r : ex.reserved)
        EXPECT_EQ(r, 0);

    // The log's cached time stays within the refresh period of the clock.
    const CTime printed = CTime::getCurTimeForPrint();
    EXPECT_LE(std::llabs(static_cast<long long>(CTime::getCurrentTime() - printed)), 2);
}

TEST(Clocks, ClockIdsOfClockGettime) {
    struct timespec a, b, sys;
    // The qualified name selects the library's function; the C library has one of the same name,
    // called with a leading :: below.
    ASSERT_EQ(Velkor::Infra::clock_gettime(-1, &a), 0);
    ASSERT_EQ(Velkor::Infra::clock_gettime(-1, &b), 0);
    EXPECT_TRUE(b.tv_sec > a.tv_sec || (b.tv_sec == a.tv_sec && b.tv_nsec >= a.tv_nsec));
    EXPECT_LT(b.tv_nsec, 1000000000L);

    // These ids are not the Linux numbers: here 0 is compared with the monotonic clock and 1 with
    // the real-time clock.
    ASSERT_EQ(Velkor::Infra::clock_gettime(0, &a), 0);
    ::clock_gettime(CLOCK_MONOTONIC, &sys);
    EXPECT_LE(sys.tv_sec - a.tv_sec, 1);
    ASSERT_EQ(Velkor::Infra::clock_gettime(1, &a), 0);
    ::clock_gettime(CLOCK_REALTIME, &sys);
    EXPECT_LE(sys.tv_sec - a.tv_sec, 1);
    EXPECT_NE(Velkor::Infra::clock_gettime(42, &a), 0);
}

TEST(Clocks, ForcedDaylightSavingShiftsUtcByAnHour) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The switch acts on the whole process, so it is thrown in a child. Forced daylight saving
    // takes 3600 seconds off UTC; one second either way allows for the clock ticking between the
    // readings.
    EXPECT_EXIT(
        {
            const uint64_t before = CTime::getCurrentUTCtime();
            CTime::setDst(true);
            const uint64_t after = CTime::getCurrentUTCtime();
            const bool ok = before - after >= 3599 && before - after <= 3601 && CTime::getCurrentTime().isdst == 1;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

namespace {

// A fake for the machine's clocks: records what would have been set.
struct FakeClocks {
    // Static, because the two functions are handed over without an object and have nowhere else to
    // keep their state.
    static int wallCalls;
    static int64_t lastSeconds;
    static int lastMicroseconds;
    static bool refuseWall;
    static int hwclockResult;

    static bool setWall(int64_t seconds, int microseconds) {
        ++wallCalls;
        lastSeconds = seconds;
        lastMicroseconds = microseconds;
        // Records the request even when it is refused, so a test can count attempts as well as
        // successes.
        return !refuseWall;
    }
    static int writeHardware() { return hwclockResult; }
};
int FakeClocks::wallCalls = 0;
int64_t FakeClocks::lastSeconds = 0;
int FakeClocks::lastMicroseconds = 0;
bool FakeClocks::refuseWall = false;
int FakeClocks::hwclockResult = 0;

class SetClock : public ::testing::Test {
protected:
    // The recorded time is not reset, so a test should read it only after a call that reaches the
    // fake. The writer is replaced before the test body runs; otherwise the calls would go to the
    // machine's own clocks.
    void SetUp() override {
        FakeClocks::wallCalls = 0;
        FakeClocks::refuseWall = false;
        FakeClocks::hwclockResult = 0;
        m_previous = Velkor::Infra::Detail::setSystemClockWriter({&FakeClocks::setWall, &FakeClocks::writeHardware});
        // Clears the code an earlier test may have left, so that a later check sees only this
        // test's failures.
        setLastError(0);
    }
    void TearDown() override { Velkor::Infra::Detail::setSystemClockWriter(m_previous); }
    Velkor::Infra::Detail::SystemClockWriter m_previous;
};

int s_modifyCalls = 0;
SystemTime s_modifiedTo;
// Keeps a copy of the time for the test to look at after the call.
bool recordModify(const SystemTime& t) {
    ++s_modifyCalls;
    s_modifiedTo = t;
    return true;
}

CTime s_hookTime;
int s_hookTolerance = 0;
void recordingHook(const CTime& t, int tolerance) {
    s_hookTime = t;
    s_hookTolerance = tolerance;
}

}  // namespace

TEST_F(SetClock, ToleranceAndClampsOfTheDefaultHook) {
    // Three seconds off is within the tolerance of five, so the clock must be left as it is.
    const CTime near = CTime::getCurrentTime() + 3;
    CTime::setCurrentTime(near, 5);
    EXPECT_EQ(FakeClocks::wallCalls, 0);

    CTime::setCurrentTime(CTime::getCurrentTime() + 3600, 5);
    EXPECT_EQ(FakeClocks::wallCalls, 1);

    // Tolerance 0 makes sure that the call is not skipped as close enough.
    CTime::setCurrentTime(CTime(2037, 1, 1, 0, 0, 0) + 8 * 365 * 86400, 0);  // lands in 2038, after maxTime
    EXPECT_EQ(FakeClocks::lastSeconds, CTime::maxTime.makeTime());
    CTime::setCurrentTime(CTime(1990, 5, 5, 5, 5, 5), 0);
    EXPECT_EQ(FakeClocks::lastSeconds, CTime::minTime.makeTime());

    SystemTimeEx ex = {};
    ex.year = 2020;
    ex.month = 6;
    ex.day = 31;  // clamped to June 30
    ex.hour = 12;
    ex.millisecond = 250;
    EXPECT_TRUE(CTime::setCurrentTime(ex, 0));
    EXPECT_EQ(FakeClocks::lastSeconds, CTime(2020, 6, 30, 12, 0, 0).makeTime());
    // The milliseconds must not be lost on the way: 250 ms arrive as 250000 microseconds.
    EXPECT_EQ(FakeClocks::lastMicroseconds, 250000);
}

TEST_F(SetClock, FailuresReachTheLastErrorAndTheResult) {
    const CTime t(2020, 1, 1, 0, 0, 0);
    FakeClocks::refuseWall = true;
    EXPECT_FALSE(CTime::setCurrentTimeEx(t, 0));
    EXPECT_EQ(getLastError(), 0x1000000e);

    // A stale failure of an earlier call is not taken for this one's.
    FakeClocks::refuseWall = false;
    EXPECT_TRUE(CTime::setCurrentTimeEx(t, 0));
    // Success does not clear the code either; callers have to go by the return value.
    EXPECT_EQ(getLastError(), 0x1000000e);

    // Reset first, so the check below cannot be met by the code of the refused wall clock.
    setLastError(0);
    // Any failure of the hardware clock has a code of its own, although the wall clock was set by
    // then.
    FakeClocks::hwclockResult = 1;
    EXPECT_FALSE(CTime::setCurrentTimeEx(t, 0));
    EXPECT_EQ(getLastError(), 0x1000000f);

    // With a listener, a failed hardware clock is no longer an error. The
    // listener stays attached for the rest of the process (there is no detach).
    setLastError(0);
    EXPECT_TRUE(CTime::attachModifyProc(ModifyTimeProc(&recordModify)));
    // The constructor already brings 2050 down to 2038; the listener must then receive maxTime,
    // the time after the limit and not the one asked for. The hardware clock still fails here.
    EXPECT_TRUE(CTime::setCurrentTimeEx(CTime(2050, 1, 1, 0, 0, 0), 0));
    EXPECT_EQ(getLastError(), 0);
    EXPECT_EQ(s_modifyCalls, 1);
    EXPECT_EQ(time_to_seconds(s_modifiedTo), time_to_seconds(CTime::maxTime));
}

TEST_F(SetClock, ReplacedHookReceivesTheNormalisedTime) {
    // Attaching returns the hook that was active, which is needed to put it back at the end.
    const SetCurrentTimeHook previous = CTime::attachSetCurrentTimeHook(SetCurrentTimeHook(&recordingHook));
    EXPECT_TRUE(previous == SetCurrentTimeHook(&setSysCurrentTime));
    // Writing the fields directly goes round the constructor's clamping, so 30 February reaches
    // setCurrentTime as it stands.
    CTime raw;
    raw.year = 2019;
    raw.month = 2;
    raw.day = 30;
    raw.hour = 8;
    CTime::setCurrentTime(raw, 7);
    EXPECT_EQ(text(s_hookTime, "yyyy-MM-dd HH:mm:ss"), "2019-02-28 08:00:00");
    EXPECT_EQ(s_hookTime.wday, 4);
    EXPECT_EQ(s_hookTolerance, 7);
    // The hook takes the place of the whole setting step, so no clock is written unless the hook
    // does it.
    EXPECT_EQ(FakeClocks::wallCalls, 0);

    // The hook belongs to the process, so it has to be restored for tests that rely on the default
    // one.
    const SetCurrentTimeHook mine = CTime::attachSetCurrentTimeHook(previous);
    EXPECT_TRUE(mine == SetCurrentTimeHook(&recordingHook));
}
