// The light-colour block and the analysis text tables it reads through.
#include <gtest/gtest.h>

#include "JsonText.h"
#include "rpc/AdjustLightColor.h"
#include "rpc/VideoAnalyseTexts.h"

using rpctest::json;
using DuzADE::Json::Value;

TEST(AdjustLightColor, FourLevelsOrNone)
{
    tagCFG_ADJUST_LIGHT_COLOR color{};
    EXPECT_TRUE(VideoAnalyse::deserialize(
        json(R"({"Mode": 2, "LevelSeparate": [{"Type": "Picture", "Time": "Night", "Level": 5}, {"Type": "video",
             "Time": "Dawn"}, {}, {}]})"),
        color));
    EXPECT_EQ(color.nMode, 2);
    EXPECT_EQ(color.stuLevelSeparate[0].emType, 2);
    EXPECT_EQ(color.stuLevelSeparate[0].emTime, 2);
    EXPECT_EQ(color.stuLevelSeparate[0].nLevel, 5);
    EXPECT_EQ(color.stuLevelSeparate[1].emType, 0);
    EXPECT_EQ(color.stuLevelSeparate[1].emTime, 0);

    // Three levels fail, with the plain members already stored.
    tagCFG_ADJUST_LIGHT_COLOR three{};
    EXPECT_FALSE(VideoAnalyse::deserialize(
        json(R"({"Enable": true, "VideoEnable": true, "Level": 4, "Mode": 1, "LevelSeparate": [{}, {}, {}]})"), three));
    EXPECT_EQ(three.bEnable, 1);
    EXPECT_EQ(three.bVideoEnable, 1);
    EXPECT_EQ(three.nLevel, 4);
    EXPECT_EQ(three.nMode, 1);

    color.stuLevelSeparate[2].emType = 3;
    color.stuLevelSeparate[3].emTime = -1;
    Value out;
    VideoAnalyse::serialize(color, out);
    EXPECT_EQ(DuzADE::Json::WriteFastText(out["LevelSeparate"]),
              "[ { \"Level\" : 5, \"Time\" : \"Night\", \"Type\" : \"Picture\" }, "
              "{ \"Level\" : 0, \"Time\" : \"\", \"Type\" : \"\" }, { \"Level\" : 0, \"Time\" : \"\", \"Type\" : \"\" }, "
              "{ \"Level\" : 0, \"Time\" : \"\", \"Type\" : \"\" } ]\n");
}

TEST(VideoAnalyseTexts, LookUpExactlyAndWriteInsideTheTable)
{
    using namespace VideoAnalyse;
    EXPECT_EQ(textToIndex(s_strReportMode, "all"), 1);
    EXPECT_EQ(textToIndex(s_strReportMode, "All"), 0);
    EXPECT_EQ(textToIndex(s_strSnapShotType, "Far"), 2);
    EXPECT_STREQ(indexToText(s_strJudgment, 3), "Both");
    EXPECT_STREQ(indexToText(s_strJudgment, 4), "");
    EXPECT_STREQ(indexToText(s_strJudgment, -1), "");
    EXPECT_STREQ(indexToText(s_strAdjustLightTime, 1), "Day");
}
