// Calibration areas and the small analysis helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/AnalyseUtils.h"
#include "codec/CalibrateArea.h"

namespace {

using codectest::jsonOf;
using DuzADE::Json::Value;

std::vector<tagCFG_CALIBRATEAREA_INFO> marked(size_t n)
{
    std::vector<tagCFG_CALIBRATEAREA_INFO> areas(n);
    memset(areas.data(), 0x5a, n * sizeof(tagCFG_CALIBRATEAREA_INFO));
    return areas;
}

TEST(CalibrateArea, ElementsKeepTheirRecordsAndCapacityBounds)
{
    auto areas = marked(12);
    unsigned int count = 99;
    parseCalibrateArea(jsonOf(codectest::arrayOf(R"({"Length":1})", 12)), areas.data(), 10, &count);
    EXPECT_EQ(count, 10u);
    EXPECT_EQ(areas[10].nLinePoint, 0x5a5a5a5a);

    auto spaced = marked(3);
    parseCalibrateArea(jsonOf(R"([{"Type":"groud"}, null, {"Type":"VERTICAL"}, 5])"), spaced.data(), 3, &count);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(spaced[0].emType, 1);
    EXPECT_EQ(spaced[1].emType, 0x5a5a5a5a); // untouched
    EXPECT_EQ(spaced[2].emType, 3);

    auto number = marked(1);
    parseCalibrateArea(jsonOf("[5]"), number.data(), 1, &count);
    EXPECT_EQ(count, 1u); // counted, nothing filled
    EXPECT_EQ(number[0].fLenth, spaced[1].fLenth);

    for (int capacity : {0, -1}) {
        count = 7;
        parseCalibrateArea(jsonOf("[{}]"), areas.data(), capacity, &count);
        EXPECT_EQ(count, 7u);
    }
    parseCalibrateArea(jsonOf("{}"), areas.data(), 1, &count);
    EXPECT_EQ(count, 7u);
    parseCalibrateArea(jsonOf("[{}]"), areas.data(), 1, nullptr);
}

TEST(CalibrateArea, PointsStaffsAndWords)
{
    std::vector<tagCFG_CALIBRATEAREA_INFO> areas(1);
    memset(areas.data(), 0, sizeof areas[0]);
    unsigned int count = 0;
    parseCalibrateArea(jsonOf(R"([{"Line":[[1,2],null,[5,6],[7]],"Area":)" + codectest::arrayOf("[3,4]", 25) +
                              R"(,"Method":"scene","Type":"Ground",
        "Staffs":[{"Start":[1,1],"End":[2,2],"Length":3.5,"Type":"cross"},null,{"Type":"Up"}]}])"),
                       areas.data(), 1, &count);
    const tagCFG_CALIBRATEAREA_INFO& a = areas[0];
    EXPECT_EQ(a.nLinePoint, 3); // [7] counts but stores nothing
    EXPECT_EQ(a.stuLine[2].nX, 5);
    EXPECT_EQ(a.stuLine[3].nX, 0);
    EXPECT_EQ(a.nAreaPoint, 20);
    EXPECT_EQ(a.emMethod, 0); // method words are exact
    EXPECT_EQ(a.emType, 0);       // "Ground" is no area type
    EXPECT_EQ(a.nStaffNum, 3);
    EXPECT_EQ(a.stuStaffs[0].emType, 4);
    EXPECT_EQ(a.stuStaffs[0].nLenth, 3.5f);
    EXPECT_EQ(a.stuStaffs[2].emType, 0);
}

TEST(CalibrateArea, PacksByNumberAndOnlyTheTypesItHas)
{
    std::vector<tagCFG_CALIBRATEAREA_INFO> areas(2);
    memset(areas.data(), 0, 2 * sizeof areas[0]);
    areas[1].emType = 2;
    areas[1].emMethod = 3;
    areas[1].nLinePoint = 1;
    areas[1].stuLine[0] = {4, 5};
    areas[1].nStaffNum = 1;
    areas[1].stuStaffs[0] = {{1, 2}, {3, 4}, 0.5f, 0};
    Value parent;
    PacketCalibrateArea(parent, areas.data(), 2, 0);
    PacketCalibrateArea(parent, areas.data(), 1, 3);
    PacketCalibrateArea(parent, areas.data(), 0, 4);
    EXPECT_EQ(DuzADE::Json::WriteFastText(parent),
              "{ \"CalibrateArea\" : [ { \"Length\" : 0.000000000000000, \"Method\" : \"\" }, { \"Length\" : 0.000000000000000, \"Line\" : [ [ 4, 5 ] "
              "], \"Method\" : \"Plate\", \"Staffs\" : [ { \"End\" : [ 3, 4 ], \"Length\" : 0.5000000000000000, "
              "\"Start\" : [ 1, 2 ] } ], \"Type\" : \"Horizontal\" } ], \"CalibrateArea3\" : [ { \"Length\" : 0.000000000000000, "
              "\"Method\" : \"\" } ] }\n");
    areas[0].emType = 9;
    areas[0].emMethod = -1;
    areas[0].nStaffNum = 500;
    Value odd;
    PacketCalibrateArea(odd, areas.data(), 1, 0);
    EXPECT_FALSE(odd["CalibrateArea"][0u].isMember("Type"));
    EXPECT_EQ(odd["CalibrateArea"][0u]["Staffs"].size(), 20u);
}

TEST(AnalyseUtils, TimesOfDay)
{
    tagCFG_TIME t{1, 1, 1};
    EXPECT_EQ(GetCfgTimeFromStr(t, "08:30:15"), 1);
    EXPECT_EQ(t.dwHour * 10000 + t.dwMinute * 100 + t.dwSecond, 83015);
    t.dwSecond = 44;
    EXPECT_EQ(GetCfgTimeFromStr(t, "09:31"), 0);
    EXPECT_EQ(t.dwMinute, 31);
    EXPECT_EQ(t.dwSecond, 44);
    EXPECT_EQ(GetCfgTimeFromStr(t, ""), 0);
    EXPECT_EQ(t.dwHour, 9);

    char text[16];
    EXPECT_EQ(GetStrFromCfgTime(text, sizeof text, tagCFG_TIME{7, 5, 0}), 1);
    EXPECT_STREQ(text, "07:05:00");
    EXPECT_EQ(GetStrFromCfgTime(text, 6, tagCFG_TIME{7, 5, 0}), 1);
    EXPECT_STREQ(text, "07:05");
    EXPECT_EQ(GetStrFromCfgTime(nullptr, 6, tagCFG_TIME{}), 0);
}

TEST(AnalyseUtils, TextsAndSpeedBands)
{
    char buffer[8] = "old";
    parseStrtoUtf8(Value(), buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "old");
    parseStrtoUtf8(Value(5), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(sizeof buffer, '\0'));
    Value text;
    char word[] = "Speed";
    EXPECT_EQ(packetUtf8toStr(text, word, 0), 1);
    EXPECT_EQ(text.asString(), "Speed");

    const struct {
        std::vector<int> lows;
        std::string bands;
    } cases[] = {
        {{10, 20, 50, 0, 0}, "[10,20][20,50][50,-1]"},
        {{10, 20, 30, 40, 50}, "[10,20][20,30][30,40][40,50][50,-1]"},
        {{0, 0, 0, 0, 0}, "[0,-1]"},
    };
    for (const auto& c : cases) {
        tagOVERSPEED_INFO levels[5] = {};
        for (int i = 0; i < 5; ++i) levels[i].nSpeedingPercentage[0] = c.lows[i];
        strcpy(levels[0].szCode, "A1");
        Value written;
        parseSpeedingPercentage(written, levels);
        std::string bands;
        for (unsigned i = 0; i < written.size(); ++i) {
            const Value& level = written[i];
            bands += "[" + std::to_string(level["SpeedingPercentage"][0u].asInt()) + "," +
                     std::to_string(level["SpeedingPercentage"][1u].asInt()) + "]";
        }
        EXPECT_EQ(bands, c.bands);
        EXPECT_EQ(written[0u]["Code"].asString(), "A1");
    }
}

} // namespace
