// The light-colour adjustment block and the scene snapshot rules: the reads
// that must fail on a wrong element count, and the caps on the arrays.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "JsonText.h"
#include "Utils/NameTables.h"
#include "rpc/VideoAnalysisSerializers.h"

using rpctest::json;

namespace {

std::string rule(const char* types)
{
    return std::string(R"({"RuleType":"CrossLineDetection","RepeatInterval":3,"SnapShotType":)") + types +
           R"(,"SingleInterval":[1,2,3,4]})";
}

} // namespace

TEST(DevSdkVideoAnalysis, LightColourBlock)
{
    tagCFG_ADJUST_LIGHT_COLOR in{2, 1, 7, 0, {{1, 2, 5}, {2, 1, 6}, {3, 0, 0}, {0, 9, 1}}};
    DuzADE::Json::Value value;
    ASSERT_TRUE(VideoAnalyse::serialize(in, value));
    EXPECT_EQ(R"([{"Level":5,"Time":"Night","Type":"Video"},{"Level":6,"Time":"Day","Type":"Picture"},)"
              R"({"Level":0,"Time":"","Type":""},{"Level":1,"Time":"","Type":""}])",
              DuzADE::Json::WriteText(value["LevelSeparate"]));
    tagCFG_ADJUST_LIGHT_COLOR back{};
    ASSERT_TRUE(VideoAnalyse::deserialize(value, back));
    EXPECT_EQ(2, back.stuLevelSeparate[0].emTime);
    EXPECT_EQ(0, back.stuLevelSeparate[3].emTime);
    EXPECT_EQ(7, back.nLevel);

    tagCFG_ADJUST_LIGHT_COLOR three{};
    EXPECT_FALSE(VideoAnalyse::deserialize(
        json(R"({"Enable":true,"VideoEnable":true,"Level":4,"Mode":1,"LevelSeparate":[{},{},{}]})"), three));
    EXPECT_EQ(1, three.bEnable);
    EXPECT_EQ(1, three.bVideoEnable);
    EXPECT_EQ(4, three.nLevel);
    EXPECT_EQ(1, three.nMode);
    tagCFG_ADJUST_LIGHT_COLOR dusk{};
    ASSERT_TRUE(VideoAnalyse::deserialize(json(R"({"LevelSeparate":[{"Time":"Dusk","Type":"Video"},{},{},{}]})"), dusk));
    EXPECT_EQ(0, dusk.stuLevelSeparate[0].emTime);
    EXPECT_EQ(1, dusk.stuLevelSeparate[0].emType);
}

TEST(DevSdkVideoAnalysis, SceneSnapshotRules)
{
    std::string forty = "[";
    for (int i = 0; i < 40; ++i) forty += std::string(i ? "," : "") + rule(R"(["Near","Far","x",""])");
    auto out = std::make_unique<tagCFG_SCENE_SNAPSHOT_RULE_INFO>();
    memset(out.get(), 0, sizeof *out);
    ASSERT_TRUE(deserialize(json(R"([{"PresetID":9,"SnapShotWithRule":)" + forty + "]}]"), *out));
    EXPECT_EQ(1, out->nPresetNum);
    const tagCFG_PRESET_SNAPSHOT& preset = out->stuPreset[0];
    EXPECT_EQ(9, preset.nPresetID);
    EXPECT_EQ(32, preset.nRetSnapShotRuleNum);
    EXPECT_EQ(AlarmTypeToInt("CrossLineDetection"), preset.stuSnapShotRule[31].dwRuleType);
    EXPECT_NE(0u, preset.stuSnapShotRule[31].dwRuleType);
    EXPECT_EQ(2, preset.stuSnapShotRule[0].emSnapShotType[1]);
    EXPECT_EQ(0, preset.stuSnapShotRule[0].emSnapShotType[2]);
    EXPECT_EQ(4, preset.stuSnapShotRule[0].nSingleInterval[3]);

    EXPECT_FALSE(deserialize(json("[{\"SnapShotWithRule\":[" + rule(R"(["Near","Near","Near","Near","Near"])") + "]}]"),
                             *out));
    EXPECT_FALSE(deserialize(json("{}"), *out));
    EXPECT_TRUE(deserialize(json("[]"), *out));
    EXPECT_EQ(0, out->nPresetNum);
}
