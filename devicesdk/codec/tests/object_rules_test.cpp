// Object and scene rules: every own type with every "Config" member packs
// back to its bytes, and the edge cases of their members.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/SceneRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

// Puts the shared empty size filter between two halves of a config. The first half has to end
// right after the "SizeFilter" key and its colon, the second has to go on with a comma or the
// closing brace.
std::string withFilter(const std::string& before, const std::string& after)
{
    return before + rulefixture::kEmptyFilter + after;
}

// The comparison is by bytes, so each config is spelled the way the packer writes it: members in
// alphabetical order, with the same blanks. A member added to a type has to go into its sorted
// place here. Arrays keep the order they are given in, which is why the detect types of
// "MoveDetection" are deliberately unsorted.
TEST(ObjectRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("FireDetection", "{ \"DetectRegion\" : [ [ 1, 2 ], [ 3, 4 ], [ 5, 6 ] ], \"MinDuration\" : 10, "
                              "\"Sensitivity\" : 5 }"),
        rule("PasteDetection", "{ \"DetectRegion\" : [ [ 7, 8 ] ], \"MinDuration\" : 2, \"Sensitivity\" : 9 }"),
        rule("Preservation", "{ \"DetectRegion\" : [ [ 0, 0 ], [ 9, 9 ] ], \"MinDuration\" : 3 }"),
        rule("FightDetection", "{ \"DetectMode\" : \"ByAudio\", \"DetectRegion\" : [ [ 1, 1 ] ], \"MinDuration\" : 4, "
                               "\"Sensitivity\" : 6 }"),
        rule("MoveDetection",
             withFilter("{ \"DetectRegion\" : [ [ 2, 3 ] ], \"DetectType\" : [ \"FastMove\", \"AbruptSlowdown\", "
                        "\"AbruptSpeedup\" ], \"MinDuration\" : 5, \"Sensitivity\" : 44, \"SizeFilter\" : ",
                        ", \"TrackDuration\" : 8, \"TriggerPosition\" : [ \"Center\" ], \"TriggerSpeed\" : 12 }"),
             "true"),
        rule("StayDetection",
             withFilter("{ \"DetectRegion\" : [ [ 4, 5 ], [ 6, 7 ] ], \"MinDuration\" : 6, \"ReportInterval\" : 30, "
                        "\"SizeFilter\" : ",
                        ", \"TrackDuration\" : 9, \"TriggerPosition\" : [ \"LeftCenter\", \"TopCenter\" ], "
                        "\"TriggerTargetsNumber\" : 2 }"),
             "false"),
        rule("LeftDetection", withFilter("{ \"DetectRegion\" : [ [ 8, 9 ] ], \"MinDuration\" : 7, \"SizeFilter\" : ",
                                         ", \"TrackDuration\" : 1, \"TriggerPosition\" : [ \"BottomCenter\" ] }")),
        rule("RetrogradeDetection",
             withFilter("{ \"DetectRegion\" : [ [ 1, 3 ], [ 5, 7 ] ], \"Direction\" : [ [ 0, 0 ], [ 10, 10 ] ], "
                        "\"Sensitivity\" : 200, \"SizeFilter\" : ",
                        ", \"TriggerPosition\" : [ \"RightCenter\" ] }")),
        rule("RunDetection",
             withFilter("{ \"DetectRegion\" : [ [ 2, 4 ] ], \"DetectType\" : [ \"FastRun\", \"AbruptSpeedup\" ], "
                        "\"MinDuration\" : 11, \"Sensitivity\" : 3, \"SizeFilter\" : ",
                        ", \"TriggerPosition\" : [ \"Center\" ], \"TriggerSpeed\" : 20 }"),
             "true"),
        rule("HeatMap", withFilter("{ \"DetectRegion\" : [ [ 0, 1 ], [ 2, 3 ] ], \"SizeFilter\" : ", " }")),
        rule("VehicleAnalyse", "{ \"DetectRegion\" : [ [ 6, 6 ] ], \"SizeFilter\" : null }"),
    }));
}

// Each case parses a single rule into its record, then packs that record under a rule type number.
// The number has to match the record type: 0xC for fire, 0xE for fight, 9 for move, 6 for stay and
// 5 for left.
TEST(ObjectRules, MembersReadAndWriteAsTheirRulesSay)
{
    // An absent sensitivity is read as 0 and written.
    auto fire = parsed<tagCFG_FIRE_INFO>("FireDetection", "{}");
    EXPECT_EQ(fire->nSensitivity, 0);
    EXPECT_TRUE(packed(0xC, *fire)["Config"].isMember("Sensitivity"));

    // Names are matched without regard to case and written back in one spelling. An unknown name
    // is stored as 255, an empty or null one as 0, and neither of these two values is written:
    // "Loud" becomes 255 and then no member at all.
    const struct {
        const char* mode;
        int stored;
        const char* packedAs; // null: no "DetectMode"
    } modes[] = {{"\"BYAUDIO\"", 2, "ByAudio"}, {"\"byvideo\"", 1, "ByVideo"}, {"\"Loud\"", 255, nullptr},
                 {"\"\"", 0, nullptr},          {"null", 0, nullptr}};
    for (const auto& m : modes) {
        auto fight = parsed<tagCFG_FIGHT_INFO>("FightDetection", std::string("{\"DetectMode\":") + m.mode + "}");
        EXPECT_EQ(fight->emDetectMode, m.stored) << m.mode;
        // Keep this const. On a Value that is not const, operator[] adds a missing member as null,
        // and the isMember check below would then find "DetectMode" every time.
        const DuzADE::Json::Value config = packed(0xE, *fight)["Config"];
        EXPECT_EQ(config["DetectMode"].asString(), m.packedAs ? m.packedAs : "") << m.mode;
        EXPECT_EQ(config.isMember("DetectMode"), m.packedAs != nullptr) << m.mode;
    }
    auto fight = parsed<tagCFG_FIGHT_INFO>("FightDetection", "{}");
    // Unlike 0 and 255, a stored value of 7, which no name in the table above gives, is still
    // written, as "Both".
    fight->emDetectMode = 7;
    EXPECT_EQ(packed(0xE, *fight)["Config"]["DetectMode"].asString(), "Both");

    // Low 8 bits of the sensitivity; four detect types of six; unknown names keep their byte.
    auto move = parsed<tagCFG_MOVE_INFO>(
        "MoveDetection", R"({"Sensitivity":300,"DetectType":["AbruptSlowdown","Dash",null,"fastmove","FastMove","AbruptSpeedup"]})");
    // 300 does not fit in the byte: 300 - 256 leaves 44, and 44 is what packs back.
    EXPECT_EQ(move->bSensitivity, 44);
    // Only the first four names are looked at, so the valid "FastMove" and "AbruptSpeedup" at the
    // end are dropped. Of those four the null is not counted but the unknown "Dash" and "fastmove"
    // are, which gives 3.
    EXPECT_EQ(move->nDetectType, 3);
    EXPECT_EQ(move->bDetectType[0], 2);
    EXPECT_EQ(move->bDetectType[1], 0);
    EXPECT_EQ(move->bDetectType[3], 0);
    EXPECT_EQ(packed(9, *move)["Config"]["Sensitivity"].asInt(), 44);

    auto stay = parsed<tagCFG_STAY_INFO>("StayDetection", "{}", R"(,"Enable":true,"TrackEnable":false)");
    const DuzADE::Json::Value stayed = packed(6, *stay);
    EXPECT_FALSE(stayed["TrackEnable"].asBool());
    EXPECT_TRUE(stayed["Enable"].asBool());
    // For this type "TrackEnable" goes one way: it is read into the record but not written, while
    // the stay rule above writes it back.
    auto left = parsed<tagCFG_LEFT_INFO>("LeftDetection", "{}", R"(,"TrackEnable":true)");
    EXPECT_TRUE(left->bTrackEnable);
    EXPECT_FALSE(packed(5, *left).isMember("TrackEnable"));
}

TEST(ObjectRules, DetectTypeCountsPastTheArrayAreClamped)
{
    auto move = rulefixture::zeroed<tagCFG_MOVE_INFO>();
    // The array has four slots, so a count of 1000 must stop at index 3.
    move->nDetectType = 1000;
    move->bDetectType[0] = 1;
    move->bDetectType[1] = 9; // no name: its element stays unwritten
    move->bDetectType[3] = 2;
    // Slot 2 was never set and its 0 packs as "FastMove". Searching the text checks the order, the
    // null left for slot 1 and the end after four elements in one go.
    const std::string config = rulefixture::packedConfig(9, *move);
    EXPECT_NE(config.find(R"("DetectType":["AbruptSpeedup",null,"FastMove","AbruptSlowdown"])"), std::string::npos)
        << config;
    auto run = rulefixture::zeroed<tagCFG_ABNORMALRUNDETECTION_INFO>();
    // One past the array is the smallest count that needs the clamp.
    run->nDetectType = 5;
    EXPECT_EQ(packed(0x112, *run)["Config"]["DetectType"].size(), 4u);
}

} // namespace
