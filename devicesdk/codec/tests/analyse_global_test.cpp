// "VideoAnalyseGlobal": the whole configuration end to end, and its
// numbered members, capacities and envelopes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AnalyseSceneFixtures.h"
#include "CodecTestSupport.h"
#include "codec/AnalyseGlobal.h"

namespace {

using codectest::jsonOf;
using DuzADE::Json::Value;

std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> cleared()
{
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> info(new tagCFG_ANALYSEGLOBAL_INFO);
    memset(info.get(), 0, sizeof *info);
    return info;
}

// The members of a compact object text, without its braces and line end.
std::string membersOf(const std::string& object)
{
    return object.substr(2, object.size() - 5);
}

std::string area(const std::string& type)
{
    return "{ \"Area\" : [ [ 0, 0 ], [ 9, 0 ], [ 9, 9 ] ], \"Length\" : 2.500000000000000, \"Line\" : [ [ 1, 1 ], [ 1, "
           "5 ] ], \"Method\" : \"Lane\", \"Staffs\" : [ { \"End\" : [ 4, 4 ], \"Length\" : 1.500000000000000, \"Start\" "
           ": [ 3, 3 ], \"Type\" : \"Cross\" } ], \"Type\" : \"" +
           type + "\" }";
}

std::string period(const char* mode, int longitude)
{
    return "{ \"Day\" : [ \"07:00:00\", \"19:30:00\" ], \"Latitude\" : 31, \"Longitude\" : " +
           std::to_string(longitude) + ", \"Night\" : [ \"19:30:00\", \"07:00:00\" ], \"SwitchMode\" : \"" + mode + "\" }";
}

// Every member the global codec owns, the main "Traffic" scene with the type
// list ["FaceDetection"] and its one "Detail", and five numbered scenes.
std::string globalText()
{
    return "{ \"CalibrateArea\" : [ " + area("Groud") + " ], \"CalibrateArea1\" : [ " + area("Any") + ", " +
           area("Vertical") + " ], \"CalibrateArea2\" : \"null\", \"Scene\" : { \"Dejitter\" : true, \"Depth\" : "
           "\"Middle\", \"Detail\" : " +
           std::string(kMainTrafficDetailText).substr(0, strlen(kMainTrafficDetailText) - 1) +
           ", \"Jitter\" : 5, \"PtzPresetId\" : 2, \"Staffs\" : [ { \"End\" : [ 10, 20 ], \"Length\" : "
           "3.000000000000000, \"Start\" : [ 10, 10 ] } ], \"Type\" : \"Traffic\", \"TypeList\" : [ \"FaceDetection\" "
           "] }, " +
           membersOf(kNumberedScenesText) + ", \"TimePeriod\" : " + period("ByBrightness", 120) +
           ", \"TimePeriod1\" : " + period("ByColor", 121) + ", \"TimePeriod2\" : " + period("ByPos", 122) + " }\n";
}

// A structure with room for numbered members behind its pointers.
struct Global {
    Global()
        : info(cleared()), periods(40), groups(new tagCFG_CALIBRATEAREA_GROUP_INFO[40])
    {
        memset(periods.data(), 0, periods.size() * sizeof periods[0]);
        memset(groups.get(), 0, 40 * sizeof groups[0]);
        info->nTimePeriodNum = 40;
        info->pstuTimePeriod = periods.data();
        info->nCalibrateAreaGroupNum = 40;
        info->pstuCalibrateAreaGroup = groups.get();
    }
    int parse(const std::string& table, unsigned size = sizeof(tagCFG_ANALYSEGLOBAL_INFO))
    {
        return codectest::parse("VideoAnalyseGlobal", codectest::reply(table), info.get(), size);
    }
    std::string pack() const
    {
        return codectest::pack("VideoAnalyseGlobal", info.get(), sizeof *info, 1 << 20);
    }
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> info;
    std::vector<tagCFG_TIME_PERIOD_INFO> periods;
    std::unique_ptr<tagCFG_CALIBRATEAREA_GROUP_INFO[]> groups;
};

TEST(AnalyseGlobal, EveryMemberPacksBackToTheSameBytes)
{
    const std::string text = globalText();
    ASSERT_TRUE(codectest::jqAccepts(text));
    for (const std::string& form : {text, codectest::pythonRewritten(text)}) {
        Global g;
        ASSERT_EQ(g.parse(form), 1);
        EXPECT_EQ(g.info->nRetTimePeriodNum, 2u);
        EXPECT_EQ(g.info->nRetCalibrateAreaGroupNum, 2u);
        EXPECT_EQ(g.info->nSceneNum, 5);
        EXPECT_EQ(g.pack(), text);
    }
}

TEST(AnalyseGlobal, EnvelopeAndSizes)
{
    Global g;
    g.info->nPtzPresetId = 77;
    EXPECT_EQ(g.parse(R"({"Scene":{"PtzPresetId":1}})", sizeof(tagCFG_ANALYSEGLOBAL_INFO) - 1), 0);
    EXPECT_EQ(codectest::parse("VideoAnalyseGlobal", codectest::reply(R"({"Scene":{"PtzPresetId":1}})", "false"),
                               g.info.get(), sizeof *g.info),
              0);
    EXPECT_EQ(g.info->nPtzPresetId, 77);
    unsigned length = 0;
    EXPECT_EQ(codectest::parse("VideoAnalyseGlobal", R"({"params":{"table":{"Scene":{"PtzPresetId":1}}}})",
                               g.info.get(), sizeof *g.info, &length),
              1);
    EXPECT_EQ(g.info->nPtzPresetId, 1);
    EXPECT_EQ(length, sizeof(tagCFG_ANALYSEGLOBAL_INFO));

    const std::string text = g.pack();
    std::vector<char> out(text.size(), 'x');
    EXPECT_EQ(VideoAnalyse_Global_Packet(g.info.get(), sizeof *g.info, out.data(), out.size()), 0);
    EXPECT_EQ(out, std::vector<char>(out.size(), 0));
    std::fill(out.begin(), out.end(), 'x');
    EXPECT_EQ(VideoAnalyse_Global_Packet(g.info.get(), sizeof *g.info - 1, out.data(), out.size()), 0);
    EXPECT_EQ(out, std::vector<char>(out.size(), 'x'));
}

std::string numberedPeriods(const std::vector<int>& numbers)
{
    std::string text = "{";
    for (int n : numbers)
        text += std::string(text.size() > 1 ? "," : "") + "\"TimePeriod" + std::to_string(n) + R"(":{"Latitude":)" +
                std::to_string(n) + "}";
    return text + "}";
}

TEST(AnalyseGlobal, NumberedTimePeriodsFollowTheCallersCapacity)
{
    std::vector<int> forty;
    for (int n = 1; n <= 40; ++n) forty.push_back(n);
    const struct {
        unsigned capacity;
        bool pointer;
        std::vector<int> numbers;
        unsigned count;
        int lastFilled; // index of the last record filled, -1 for none
    } cases[] = {
        {3, true, {1, 2, 4}, 2, 1},
        {3, true, {1, 2, 3}, 3, 2},
        {40, true, forty, 32, 31},
        {0, true, {1}, 99, -1},
        {3, false, {1}, 0, -1},
        {5, true, {1, 3}, 1, 2}, // a record after the gap is filled, the count stops at it
    };
    for (const auto& c : cases) {
        Global g;
        g.info->nTimePeriodNum = c.capacity;
        g.info->nRetTimePeriodNum = 99;
        if (!c.pointer) g.info->pstuTimePeriod = nullptr;
        ASSERT_EQ(g.parse(numberedPeriods(c.numbers)), 1);
        EXPECT_EQ(g.info->nRetTimePeriodNum, c.count) << c.capacity;
        int last = -1;
        for (int k = 0; k < 40; ++k)
            if (g.periods[k].nLatitude != 0) last = k;
        EXPECT_EQ(last, c.lastFilled) << c.capacity;
    }
}

TEST(AnalyseGlobal, NumberedScenesAndTypeListsAreBounded)
{
    const struct {
        std::vector<int> scenes;
        int count;
    } cases[] = {{{1, 2, 4}, 2}, {{}, 0}, {std::vector<int>(33), 32}};
    for (const auto& c : cases) {
        std::string table = "{";
        for (size_t i = 0; i < c.scenes.size(); ++i) {
            const int number = c.scenes[i] ? c.scenes[i] : static_cast<int>(i) + 1;
            table += std::string(i ? "," : "") + "\"Scene" + std::to_string(number) + R"(":{"Type":"Normal"})";
        }
        Global g;
        g.info->nSceneNum = 7;
        ASSERT_EQ(g.parse(table + "}"), 1);
        EXPECT_EQ(g.info->nSceneNum, c.count);
    }
    Global g;
    ASSERT_EQ(g.parse(R"({"Scene":{"Type":"Other","TypeList":)" + codectest::arrayOf(R"("Normal")", 10) + "}}"), 1);
    EXPECT_EQ(g.info->nSceneCount, 8);
    const Value packed = jsonOf(g.pack());
    EXPECT_EQ(packed["Scene"]["TypeList"].size(), 8u);
    g.info->nSceneCount = -3;
    EXPECT_EQ(jsonOf(g.pack())["Scene"]["TypeList"].size(), 0u);
}

TEST(AnalyseGlobal, WordsCustomDataAndAlwaysWrittenMembers)
{
    Global g;
    ASSERT_EQ(g.parse(R"({"TimePeriod":{"SwitchMode":"bycolor"},"Scene":{"Depth":"far","CustomData":"QUJD","Type":"Unheard"}})"), 1);
    EXPECT_EQ(g.info->emSwitchMode, 1);
    EXPECT_EQ(g.info->emDepthType, 0);
    EXPECT_EQ(g.info->nCustomDataLen, 4); // three bytes and the zero after them
    EXPECT_EQ(std::string(reinterpret_cast<char*>(g.info->byCustomData), 4), std::string("ABC\0", 4));
    g.info->bDejitter = 9;
    const Value packed = jsonOf(g.pack());
    EXPECT_EQ(packed["Scene"]["CustomData"].asString(), "QUJDAA==");
    EXPECT_TRUE(packed["Scene"]["Dejitter"].asBool());
    for (const char* member : {"Jitter", "Dejitter", "Depth", "PtzPresetId"})
        EXPECT_TRUE(packed["Scene"].isMember(member)) << member;
    EXPECT_TRUE(packed["TimePeriod"].isMember("Longitude") && packed["TimePeriod"].isMember("Latitude"));
    EXPECT_FALSE(packed["Scene"].isMember("Staffs"));
    EXPECT_FALSE(packed["Scene"]["Detail"].isObject() && packed["Scene"]["Detail"].size() > 0);
    // A length above the field writes no more than the field holds.
    g.info->nCustomDataLen = 5000;
    EXPECT_EQ(jsonOf(g.pack())["Scene"]["CustomData"].asString().size(), 1368u);
}

TEST(AnalyseGlobal, EmptyGroupsPackAsTheTextNull)
{
    Global g;
    g.info->nRetCalibrateAreaGroupNum = 2;
    g.groups[1].nCalibrateAreaNum = 1;
    const Value packed = jsonOf(g.pack());
    EXPECT_EQ(packed["CalibrateArea1"].asString(), "null");
    EXPECT_EQ(packed["CalibrateArea2"].size(), 1u);
    g.info->nRetCalibrateAreaGroupNum = 41; // beyond the caller's capacity
    EXPECT_FALSE(jsonOf(g.pack()).isMember("CalibrateArea1"));
}

} // namespace
