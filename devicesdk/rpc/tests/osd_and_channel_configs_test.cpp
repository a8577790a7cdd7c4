// Day-night profiles, free combinations by split mode, and the OSD entries:
// the element counts that fail, the caller's capacities, and the members
// read only into shapes the caller sized.
#include <gtest/gtest.h>

#include <cstring>

#include "JsonText.h"
#include "rpc/LegacyOperationTypes.h"
#include "rpc/OsdWidgetSerializers.h"
#include "rpc/VideoChannelConfigSerializers.h"

using rpctest::json;

namespace {

// Split modes n ↔ "Split<n>".
const SplitModeNames kSplitNames{
    [](int mode, std::string& text) {
        text = mode > 0 ? "Split" + std::to_string(mode) : "";
        return mode > 0;
    },
    [](const std::string& text, int& mode) {
        mode = text.rfind("Split", 0) == 0 ? atoi(text.c_str() + 5) : 0;
        return mode > 0;
    }};

struct SplitNamesInUse {
    SplitNamesInUse() : previous(RegisteredSplitModeNames()) { RegisterSplitModeNames(&kSplitNames); }
    ~SplitNamesInUse() { RegisterSplitModeNames(previous); }
    const SplitModeNames* previous;
};

} // namespace

TEST(DevSdkVideoChannelConfig, DayNightProfiles)
{
    tagCFG_VIDEOIN_DAYNIGHT_INFO in{{{1, 7, 3, 4}, {2, 8, 0, 0}, {3, 0, 1, 2}}};
    DuzADE::Json::Value value;
    ASSERT_TRUE(serialize(in, value));
    EXPECT_EQ(R"([{"Delay":4,"Mode":"IO","Sensitivity":3,"Type":"Electron"},)"
              R"({"Delay":0,"Mode":"","Sensitivity":0,"Type":"Mechanism"},)"
              R"({"Delay":2,"Mode":"","Sensitivity":1,"Type":""}])",
              DuzADE::Json::WriteText(value));
    tagCFG_VIDEOIN_DAYNIGHT_INFO back{};
    ASSERT_TRUE(deserialize(value, back));
    EXPECT_EQ(7, back.stuSection[0].emMode);
    EXPECT_EQ(0, back.stuSection[1].emMode);
    EXPECT_FALSE(deserialize(json("[{}, {}]"), back));
    EXPECT_FALSE(deserialize(json("{}"), back));
}

TEST(DevSdkVideoChannelConfig, FreeCombinationsWithinCapacities)
{
    int numbers[2][4] = {{1, 2, 3, 4}, {9}};
    tagCFG_FREECOMBINATION_WINDOW windows[2] = {{4, 3, numbers[0]}, {4, 1, numbers[1]}};
    tagCFG_FREECOMBINATION_SPLIT splits[1] = {{4, 2, 2, windows}};
    tagCFG_FREECOMBINATION_INFO in{1, 1, splits};
    DuzADE::Json::Value value;
    EXPECT_FALSE(serialize(in, value)); // no split-mode names yet
    SplitNamesInUse names;
    value = DuzADE::Json::Value();
    ASSERT_TRUE(serialize(in, value));
    EXPECT_EQ(R"({"Split4":[{"Combination":[1,2,3]},{"Combination":[9]}]})", DuzADE::Json::WriteText(value));
    EXPECT_FALSE(serialize(tagCFG_FREECOMBINATION_INFO{1, 1, nullptr}, value));
    tagCFG_FREECOMBINATION_SPLIT unnamed[1] = {{0, 0, 0, nullptr}};
    EXPECT_FALSE(serialize(tagCFG_FREECOMBINATION_INFO{1, 1, unnamed}, value));

    // Five modes into three slots; combinations cut to each window's capacity.
    int got[3][2][2] = {};
    tagCFG_FREECOMBINATION_WINDOW outWindows[3][2];
    tagCFG_FREECOMBINATION_SPLIT outSplits[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) outWindows[i][j] = {2, 0, got[i][j]};
        outSplits[i] = {0, 2, 0, outWindows[i]};
    }
    tagCFG_FREECOMBINATION_INFO out{3, 0, outSplits};
    ASSERT_TRUE(deserialize(json(R"({"Split1":[{"Combination":[5,6,7]},{"Combination":"x"},{}],"Split2":[],
        "Split3":null,"Split4":[],"Split5":[]})"),
                            out));
    EXPECT_EQ(3, out.nRetSplit);
    EXPECT_EQ(1, outSplits[0].emSplitMode);
    EXPECT_EQ(2, outSplits[0].nRetWindow);
    EXPECT_EQ(2, outWindows[0][0].nRetCombination);
    EXPECT_EQ(6, got[0][0][1]);
    EXPECT_EQ(0, outWindows[0][1].nRetCombination);
    EXPECT_EQ(0, outSplits[2].nRetWindow);
    tagCFG_FREECOMBINATION_INFO noRoom{0, 0, outSplits};
    EXPECT_FALSE(deserialize(json(R"({"Split1":[]})"), noRoom));
}

TEST(DevSdkOsdWidgets, SizedShapesAndAlignment)
{
    tagCFG_OSD_SYSABNORMAL_INFO abnormal{};
    abnormal.stuBackColor = {20, 1, 2, 3, 4};
    abnormal.bNetAbort = 1;
    DuzADE::Json::Value value;
    ASSERT_TRUE(serialize(abnormal, value));
    EXPECT_EQ("[1,2,3,4]", DuzADE::Json::WriteText(value["BackColor"]));
    EXPECT_TRUE(value.isMember("Rect") && value["Rect"].isNull());
    EXPECT_TRUE(value.isMember("FrontColor") && value["FrontColor"].isNull());
    EXPECT_EQ(1, value["NetAbort"].asInt());
    for (const char* netAbort : {"1", "true"}) {
        tagCFG_OSD_SYSABNORMAL_INFO back{};
        deserialize(json(std::string(R"({"NetAbort":)") + netAbort + R"(,"Rect":[1,2,3,4]})"), back);
        EXPECT_EQ(1, back.bNetAbort) << netAbort;
        EXPECT_EQ(0, back.stuRect.nLeft); // not sized by the caller: not read
    }

    tagCFG_VIDEOWIDGET_NUMBERSTAT_INFO stat{};
    stat.stuFrontColor = {7, 9, 9, 9, 9};
    deserialize(json(R"({"FrontColor":[1,2,3],"TextAlign":17,"Rect":[5,6,7,8]})"), stat);
    EXPECT_EQ(20, stat.stuFrontColor.nStructSize);
    EXPECT_EQ(9, stat.stuFrontColor.nRed);
    EXPECT_EQ(4, stat.emTextAlign);
    EXPECT_EQ(8, stat.stuRect.nBottom);
    deserialize(json(R"({"TextAlign":3})"), stat);
    EXPECT_EQ(0, stat.emTextAlign);
    stat.emTextAlign = 6;
    deserialize(json("{}"), stat);
    EXPECT_EQ(6, stat.emTextAlign);
    value = DuzADE::Json::Value();
    serialize(stat, value);
    EXPECT_EQ(32, value["TextAlign"].asInt());
    stat.emTextAlign = 10;
    value = DuzADE::Json::Value();
    serialize(stat, value);
    EXPECT_FALSE(value.isMember("TextAlign"));
}
