/*
 * Checks the conversions between UTC and local time for numbered zones. Valid numbers must shift
 * the hour and carry into the neighbouring day, month or year, while numbers outside the table
 * must give -1 and leave the output's year alone. Inputs come from the at helper, and the return
 * code is asserted before the fields are compared.
 */
#include "StreamApp/TimeZone.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velkor::StreamApp;
using Velkor::StreamRuv::UtcTime;

namespace {
UtcTime at(int y, int mo, int d, int h, int mi, int s)
{
    UtcTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
    return t;
}
} // namespace

TEST(TimeZone, ConvertsByTheTablesOffsetAcrossDayBorders)
{
    UtcTime local;
    // Zone 13 is eight hours ahead, so midnight becomes 08:00 on the same day.
    ASSERT_EQ(utcTime2localTime(at(2020, 1, 1, 0, 0, 0), local, 13), 0);
    EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour}), (std::vector<int>{2020, 1, 1, 8}));
    ASSERT_EQ(utcTime2localTime(at(2020, 1, 1, 2, 0, 0), local, 28), 0);  // GMT-08:00
    EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour}), (std::vector<int>{2019, 12, 31, 18}));

    UtcTime utc;
    ASSERT_EQ(localTime2utcTime(at(2021, 3, 4, 10, 0, 0), utc, 20), 0);  // GMT-01:00
    EXPECT_EQ((std::vector<int>{utc.day, utc.hour, utc.minute}), (std::vector<int>{4, 11, 0}));
    // 05:00 less 5:45 is 23:15 on the day before, so the minutes borrow from the hour and the hour
    // from the day.
    ASSERT_EQ(localTime2utcTime(at(2021, 3, 4, 5, 0, 0), utc, 9), 0);  // GMT+05:45
    EXPECT_EQ((std::vector<int>{utc.day, utc.hour, utc.minute}), (std::vector<int>{3, 23, 15}));
}

TEST(TimeZone, RejectsZonesOutsideTheTableAndKeepsTheOutput)
{
    UtcTime out = at(1999, 9, 9, 9, 9, 9);
    for (int tz : {-1, 33}) {
        EXPECT_EQ(utcTime2localTime(at(2020, 1, 1, 0, 0, 0), out, tz), -1);
        EXPECT_EQ(localTime2utcTime(at(2020, 1, 1, 0, 0, 0), out, tz), -1);
    }
    EXPECT_EQ(out.year, 1999);

    Velkor::Infra::CTime local(2001, 1, 1, 0, 0, 0);
    ASSERT_EQ(utcTime2localTime(UtcTime(), local, 13), 0);  // no time given: the epoch
    EXPECT_TRUE(local == Velkor::Infra::CTime(uint64_t(0)));
}
