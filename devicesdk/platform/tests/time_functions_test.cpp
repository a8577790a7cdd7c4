// Date arithmetic, packed device time, record conversion and sorting, the
// resolution and response words and UTF-8 tail cutting.

#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "Utils/TimeFunctions.h"

namespace {

NET_TIME t(unsigned y, unsigned mo, unsigned d, unsigned h = 0, unsigned mi = 0, unsigned s = 0)
{
    return NET_TIME{y, mo, d, h, mi, s};
}

bool same(const NET_TIME& a, const NET_TIME& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(DevSdkTime, AddingSecondsCarriesThroughMonthsAndLeapYears)
{
    EXPECT_TRUE(same(GetSeekTimeByOffsetTime(t(2016, 12, 31, 23, 59, 59), 1), t(2017, 1, 1)));
    EXPECT_TRUE(same(GetSeekTimeByOffsetTime(t(2016, 2, 28, 12), 86400), t(2016, 2, 29, 12)));
    EXPECT_TRUE(same(GetSeekTimeByOffsetTime(t(2100, 2, 28), 86400), t(2100, 3, 1)));
    EXPECT_TRUE(same(GetSeekTimeByOffsetTime(t(2000, 2, 28), 86400), t(2000, 2, 29)));
    EXPECT_EQ(GetMonthDays(2017, 13), 0u);
    EXPECT_EQ(GetMonthDays(2017, 0), 0u);
    EXPECT_EQ(GetOffsetTime(t(2017, 1, 1), t(2017, 1, 1, 1)), 3600);
    EXPECT_EQ(GetOffsetTime(t(2017, 1, 1, 1), t(2017, 1, 1)), -3600);
}

TEST(DevSdkTime, ComparisonAndPackedTimes)
{
    EXPECT_TRUE(t(2017, 1, 2) > t(2016, 12, 31, 23, 59, 59));
    EXPECT_TRUE(t(2017, 1, 2, 8) < t(2017, 1, 2, 9));
    EXPECT_TRUE(t(2017, 1, 2, 8) <= t(2017, 1, 2, 8));
    EXPECT_FALSE(IsTimeValid(t(2017, 0, 2), t(2017, 1, 2)));

    _QXDEVTIME packed{};
    ConvertNetTimeToQXDEVTIME(t(2017, 11, 20, 10, 30, 15), packed);
    EXPECT_EQ(packed.year, 17u);
    EXPECT_EQ(packed.minute, 30u);
    qxtime hour24{};
    hour24.year = 17;
    hour24.month = 1;
    hour24.day = 2;
    hour24.hour = 24;
    qxtime lastSecond = hour24;
    lastSecond.hour = 23;
    lastSecond.minute = 59;
    lastSecond.second = 59;
    EXPECT_TRUE(hour24 >= lastSecond);
    EXPECT_TRUE(lastSecond >= hour24);

    char text[] = "17-11-20 10:30:15";
    ASSERT_EQ(ConvertTimeType(text, sizeof text - 1, &packed), 0);
    EXPECT_EQ(packed.year, 17u);
    char bad[] = "17-11-20";
    EXPECT_EQ(ConvertTimeType(bad, sizeof bad - 1, &packed), -1);
    QX_3G_TIMESECT section{};
    section.enable = 1;
    char range[] = "8:0:0-18:30:0";
    ASSERT_EQ(Convert3GDateType(range, sizeof range - 1, &section), 0);
    EXPECT_EQ(section.enable, 1);
    EXPECT_EQ(section.endHour, 18);
    EXPECT_EQ(section.endMinute, 30);
}

NET_OUT_MEDIA_QUERY_FILE kavFile(std::initializer_list<uint32_t> events, std::initializer_list<uint32_t> flags)
{
    NET_OUT_MEDIA_QUERY_FILE file{};
    file.byFileType = 2;
    for (uint32_t e : events) file.nEventLists[file.nEventCount++] = e;
    for (uint32_t f : flags) file.nFlagLists[file.nFlagCount++] = f;
    return file;
}

TEST(DevSdkRecords, RecordTypeRules)
{
    EXPECT_EQ(GetRecordType(nullptr), 0);
    auto file = kavFile({0x999, 0x11D, 0x11C}, {});
    EXPECT_EQ(GetRecordType(&file), 1);
    file = kavFile({0x999, 0x11D, 0x11C}, {14});
    EXPECT_EQ(GetRecordType(&file), 3);
    file = kavFile({}, {14});
    EXPECT_EQ(GetRecordType(&file), 0);
    file = kavFile({0x999}, {2});
    EXPECT_EQ(GetRecordType(&file), 5);
    EXPECT_EQ(IsMarkedRecord(&file), 1);
    file.byFileType = 1;
    EXPECT_EQ(GetRecordType(&file), 4);
}

TEST(DevSdkRecords, ConversionClipsToTheWindowAndFilters)
{
    auto file = kavFile({0x11C}, {});
    file.stuStartTime = t(2017, 5, 1, 9, 30);
    file.stuEndTime = t(2017, 5, 1, 10);
    file.nFileSize = 1023;
    file.byVideoStream = 1;
    strcpy(file.szFilePath, "/mnt/sd/2017-05-01/001.dav");
    NET_RECORDFILE_INFO info;
    EXPECT_EQ(MediaFileToRecordInfo(&file, &info, t(2017, 5, 1, 10), t(2017, 5, 1, 11), 1, 0), 0);
    file.byFileType = 1;
    EXPECT_EQ(MediaFileToRecordInfo(&file, &info, t(2017, 5, 1, 10), t(2017, 5, 1, 11), 1, 0), 1);
    file.byFileType = 2;
    file.stuEndTime = t(2017, 5, 1, 10, 30);
    EXPECT_EQ(MediaFileToRecordInfo(&file, &info, t(2017, 5, 1, 10), t(2017, 5, 1, 11), 1, 3), 1);
    EXPECT_EQ(info.size, 0u);
    EXPECT_EQ(info.bRecType, 0);
    EXPECT_TRUE(same(info.starttime, t(2017, 5, 1, 10)));
    EXPECT_STREQ(info.filename, "/mnt/sd/2017-05-01/001.dav");
    EXPECT_EQ(MediaFileToRecordInfo(&file, &info, t(2017, 5, 1, 10), t(2017, 5, 1, 11), 1, 2), 0);
    // A start after the end is refused.
    file.stuStartTime = t(2017, 5, 1, 10, 45);
    EXPECT_EQ(MediaFileToRecordInfo(&file, &info, t(2017, 5, 1), t(2017, 5, 2), 0, 0), 0);
}

TEST(DevSdkRecords, SortingIsStableByStartTime)
{
    NET_RECORDFILE_INFO a{}, b{}, c{};
    a.starttime = t(2017, 1, 1, 10);
    b.starttime = t(2017, 1, 1, 8);
    c.starttime = t(2017, 1, 1, 10);
    std::list<NET_RECORDFILE_INFO*> list{&a, &b, &c};
    SortRecordFileList(list);
    EXPECT_EQ(list, (std::list<NET_RECORDFILE_INFO*>{&b, &a, &c}));
}

TEST(DevSdkWords, ResolutionAndResponseWords)
{
    EXPECT_EQ(UtilParseResolution("vga"), 5);
    EXPECT_EQ(UtilParseResolution("2560x1920"), 27);
    EXPECT_EQ(UtilParseResolution(nullptr), 255);
    EXPECT_STREQ(UtilPacketResolution(19), "1_3M");
    EXPECT_STREQ(UtilPacketResolution(99), "Original");
    EXPECT_EQ(ParseDynamicResponseCode("previewopened"), 14);
    EXPECT_EQ(ParseDynamicResponseCode("nope"), -1);
}

TEST(DevSdkUtf8, TailCutNeverEndsInsideACharacter)
{
    unsigned char whole[] = "ab\xC3\xA9";
    EXPECT_EQ(Cut_UTF8_Tail(whole, 4), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(whole), "ab\xC3\xA9");
    unsigned char split[] = "abc\xC3\xA9z";
    EXPECT_EQ(Cut_UTF8_Tail(split, 4), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(split), "abc");
    unsigned char shortText[] = "ab";
    EXPECT_EQ(Cut_UTF8_Tail(shortText, 4), 0);
    EXPECT_EQ(Cut_UTF8_Tail(nullptr, 4), -1);
}

} // namespace
