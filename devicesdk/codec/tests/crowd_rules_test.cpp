// Crowd and counting rules: every own type with every "Config" member packs
// back to its bytes, and the edge cases of their members.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/SceneRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

// Packs seven crowd and counting rule types back to their own bytes, then checks single members
// where reading or writing is not plain copying. The round trip hands one text with every type to
// expectPacksBack, so member order and spacing must match the packer's. The second test gets a
// record from parsed, sometimes changes a field, and passes it to packed under a numeric rule
// code. Several codes share one record type there, so the code and not the record decides which
// members are written.
TEST(CrowdRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("ManStandDetection",
             "{ \"DetectLine\" : [ [ 1, 2 ], [ 3, 4 ] ], \"DetectRegion\" : [ [ 5, 6 ] ], \"MaxHeight\" : 190, "
             "\"MinHeight\" : 50, \"Sensitivity\" : 4, \"Threshold\" : 3 }",
             "true"),
        rule("ManNumDetection",
             "{ \"DetectLine\" : [ [ 1, 1 ] ], \"DetectRegion\" : [ [ 2, 2 ], [ 3, 3 ] ], \"DetectType\" : 2, "
             "\"MaxHeight\" : 180, \"MinHeight\" : 40, \"Sensitivity\" : 5, \"Threshold\" : 6 }",
             "false"),
        rule("RioterDetection",
             "{ \"AreaPercent\" : 40, \"DetectRegion\" : [ [ 0, 0 ], [ 8, 8 ] ], \"MinDetectRect\" : [ [ 1, 2 ], "
             "[ 30, 40 ] ], \"MinDuration\" : 5, \"ReportInterval\" : 60, \"Sensitivity\" : 7, \"TrackDuration\" : 9 }",
             "true"),
        rule("FlowStat", "{ \"DetectLine\" : [ [ 4, 4 ], [ 9, 9 ] ], \"Period\" : 15, \"UpperLimit\" : 100 }"),
        rule("NumberStat",
             "{ \"DetectRegion\" : [ [ 1, 1 ], [ 2, 2 ], [ 3, 3 ] ], \"Direction\" : [ [ 0, 5 ], [ 10, 5 ] ], "
             "\"EnterThreshold\" : 7, \"ExitThreshold\" : 8, \"InsideThreshold\" : 9, \"RecordInterval\" : 30, "
             "\"ReportInterval\" : 10, \"Type\" : \"Entrance\", \"UpperLimit\" : 50 }"),
        rule("DensityDetection",
             "{ \"DetectRegion\" : [ [ 6, 7 ] ], \"MinAlarmDensity\" : 20, \"MinDuration\" : 0, \"Sensitivity\" : 3, "
             "\"Unit\" : 1 }"),
        rule("QueueDetection",
             "{ \"DetectLine\" : [ [ 1, 2 ], [ 3, 4 ] ], \"OccupyLineMargin\" : 12, \"TriggerTime\" : 30 }"),
    }));
}

TEST(CrowdRules, MembersReadAndWriteAsTheirRulesSay)
{
    auto stand = parsed<tagCFG_STEREO_VISION_INFO>("ManStandDetection", R"({"DetectType":2})", R"(,"Enable":true)");
    EXPECT_EQ(stand->nDetectRegionPoint, 0);
    EXPECT_EQ(stand->bRuleEnable, 1);
    // The parser stored "DetectType" even for "ManStandDetection", but these three codes leave it
    // out. Only 0x20E below writes the stored 2.
    for (unsigned int code : {0x20Du, 0x174u, 0x20Fu})
        EXPECT_FALSE(packed(code, *stand)["Config"].isMember("DetectType")) << code;
    EXPECT_EQ(packed(0x20E, *stand)["Config"]["DetectType"].asInt(), 2);
    // A 32-bit enable flag of any non-zero value is on.
    stand->bRuleEnable = 2;
    EXPECT_TRUE(packed(0x20D, *stand)["Enable"].asBool());

    auto three = parsed<tagCFG_RIOTER_INFO>("RioterDetection", R"({"AreaPercent":260,"MinDetectRect":[[1,2],[3,4],[5,6]]})");
    // The percentage is kept in one byte, so 260 becomes 260 - 256 = 4.
    EXPECT_EQ(three->bAreaPercent, 4);
    // The rectangle needs exactly two corners. With three points it stays zero and is not cut to
    // the first two; the two-point input below is stored.
    EXPECT_EQ(three->stuMinDetectRect[0][0], 0u);
    auto two = parsed<tagCFG_RIOTER_INFO>("RioterDetection", R"({"MinDetectRect":[[1,2],[3,4]]})");
    EXPECT_EQ(two->stuMinDetectRect[1][1], 4u);

    const struct {
        const char* type;
        int stored;
    } types[] = {{"\"entrance\"", 1}, {"\"\"", 2}, {"\"REGION\"", 0}, {"\"Corridor\"", 0}};
    // Type names match in any letter case, and the empty text is a name of its own, stored as 2.
    // The unknown "Corridor" ends up as 0, the same value as "REGION".
    for (const auto& t : types)
        EXPECT_EQ(parsed<tagCFG_NUMBERSTAT_INFO>("NumberStat", std::string("{\"Type\":") + t.type + "}")->emType,
                  t.stored)
            << t.type;
    auto empty = parsed<tagCFG_NUMBERSTAT_INFO>("NumberStat", R"({"Type":""})");
    EXPECT_EQ(packed(0x10, *empty)["Config"]["Type"].asString(), "");
    // A statistics type without a name writes no "Type".
    empty->emType = 3;
    EXPECT_FALSE(packed(0x10, *empty)["Config"].isMember("Type"));

    auto density = parsed<tagCFG_DENSITYDETECTION_INFO>("DensityDetection", R"({"MinDuration":30})");
    // The 30 from the input is not written back; "MinDuration" packs as 0, which is why the
    // round-trip text above carries 0.
    EXPECT_EQ(packed(0x121, *density)["Config"]["MinDuration"].asInt(), 0);

    // A detect line has exactly two points, so a third one makes the parser skip the whole line
    // and both points pack as [0,0].
    auto queue = parsed<tagCFG_IVS_QUEUEDETECTION_INFO>("QueueDetection", R"({"DetectLine":[[1,2],[3,4],[5,6]]})");
    EXPECT_EQ(rulefixture::packedConfig(0x123, *queue),
              R"({"DetectLine":[[0,0],[0,0]],"OccupyLineMargin":0,"TriggerTime":0})");
}

} // namespace
