// Traffic lane and direction rules, with the conventions all traffic rules
// share: every own type with every member packs back to its bytes, and the
// edge cases of their members.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/TrafficRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

// Traffic rules write their track flag inside "Config", read from the rule's
// own "TrackEnable": only a false one comes back as written.
TEST(TrafficLaneRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    // "LaneNumber" -1294967296 in the retrograde rule is 3000000000 read as a signed 32-bit number
    // (3000000000 - 4294967296). The member itself is unsigned, so the bytes match only while the
    // packer writes it signed. The texts are compared byte for byte, so spacing and key order in
    // them matter as much as the values.
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("TrafficRunRedLight",
             "{ \"Direction\" : 1, \"LaneNumber\" : 2, \"MiddleLine\" : [ [ 3, 3 ], [ 4, 4 ] ], \"PostLine\" : [ [ 5, "
             "5 ] ], \"PreLine\" : [ [ 1, 1 ], [ 2, 2 ] ] }"),
        rule("TrafficWrongRoute",
             "{ \"DetectRegion\" : [ [ 0, 0 ], [ 9, 0 ], [ 9, 9 ] ], \"Direction\" : [ [ 1, 9 ], [ 1, 0 ] ], "
             "\"LaneNumber\" : 3, \"Sensitivity\" : 5, \"TrackEnable\" : false }"),
        rule("TrafficYellowInRoute",
             "{ \"DetectRegion\" : [ [ 2, 2 ] ], \"Direction\" : [ [ 3, 3 ] ], \"LaneNumber\" : 1, \"Sensitivity\" : "
             "0, \"TrackEnable\" : false }"),
        rule("TrafficRetrograde",
             "{ \"DetectRegion\" : [ [ 1, 2 ] ], \"Direction\" : [ [ 3, 4 ], [ 5, 6 ] ], \"LaneNumber\" : -1294967296, "
             "\"Legal\" : true, \"MinDuration\" : 7, \"TrackEnable\" : false }"),
        rule("TrafficU-Turn",
             "{ \"DetectRegion\" : [ [ 4, 4 ] ], \"LaneNumber\" : 2, \"SizeFilter\" : " +
                 std::string(rulefixture::kEmptyFilter) + ", \"TrackEnable\" : false, \"TriggerAngle\" : 150 }"),
        rule("TrafficOverYellowLine", "{ \"DetectRegion\" : [ [ 6, 6 ], [ 7, 7 ] ], \"LaneNumber\" : 4 }"),
        rule("TrafficVehicleInBusRoute",
             "{ \"CarTypeInBusLane\" : 2, \"DetectRegion\" : [ [ 8, 8 ] ], \"Enclosure\" : 1, \"LaneNumber\" : 5, "
             "\"Sensitivity\" : 44, \"TrackEnable\" : false }"),
        rule("TrafficPassNotInOrder", "{ \"FollowTime\" : 3, \"LaneNumber\" : 6 }"),
    }));
}

TEST(TrafficLaneRules, MembersReadAndWriteAsTheirRulesSay)
{
    // With an empty "Config" the numbers go out as 0 and the three point lists as null. The keys
    // stay present, so a reader of the packed rule finds each member even when nothing was set.
    auto red = parsed<tagCFG_TRAFFIC_RUNREDLIGHT_INFO>("TrafficRunRedLight", "{}");
    EXPECT_EQ(rulefixture::packedConfig(0x100, *red),
              R"({"Direction":0,"LaneNumber":0,"MiddleLine":null,"PostLine":null,"PreLine":null})");

    auto plain = parsed<tagCFG_TRAFFIC_UTURN_INFO>("TrafficU-Turn", "{}");
    // The flag records whether the text carried a size filter. At 0 the packer still writes the
    // "SizeFilter" key, with null as its value; at 1 it writes the filter object.
    EXPECT_EQ(plain->abSizeFileter, 0);
    const DuzADE::Json::Value unfiltered = packed(0x105, *plain)["Config"];
    EXPECT_TRUE(unfiltered.isMember("SizeFilter") && unfiltered["SizeFilter"].isNull());
    auto filtered = parsed<tagCFG_TRAFFIC_UTURN_INFO>("TrafficU-Turn", R"({"SizeFilter":{"BySize":true}})");
    EXPECT_EQ(filtered->abSizeFileter, 1);
    EXPECT_TRUE(packed(0x105, *filtered)["Config"]["SizeFilter"]["BySize"].asBool());

    // 3000000000 lies above 2147483647, the largest signed 32-bit value. Parsing has to keep it
    // whole in the unsigned member, while packing gives the same 32 bits back as -1294967296.
    auto retro = parsed<tagCFG_TRAFFIC_RETROGRADE_INFO>("TrafficRetrograde", R"({"Legal":true,"LaneNumber":3000000000})");
    EXPECT_EQ(retro->bLegal, 1);
    EXPECT_EQ(retro->nLaneNumber, 3000000000u);
    EXPECT_EQ(packed(0x102, *retro)["Config"]["LaneNumber"].asInt(), -1294967296);
    // Parsing stores true as 1, but a caller may set another non-zero value; 5 still packs as a
    // true "Legal".
    retro->bLegal = 5;
    EXPECT_TRUE(packed(0x102, *retro)["Config"]["Legal"].asBool());

    auto route = parsed<tagCFG_TRAFFIC_WRONGROUTE_INFO>(
        "TrafficWrongRoute", R"({"Direction":[[1,1],[2,2],[3,3]],"DetectRegion":)" + codectest::arrayOf("[1,1]", 30) + "}");
    // Both lists come from the same rule: the three direction points fit and are all kept, while
    // the 30 region points are cut at 20.
    EXPECT_EQ(route->nDirectionPoint, 3);
    EXPECT_EQ(route->nDetectRegionPoint, 20);
    EXPECT_EQ(packed(0x109, *route)["Config"]["Direction"].size(), 3u);

    // The sensitivity is kept in one byte, so 300 wraps to 300 - 256 = 44. No error is raised for
    // a value out of range.
    EXPECT_EQ(parsed<tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO>("TrafficVehicleInBusRoute", R"({"Sensitivity":300})")
                  ->bSensitivity,
              44);
}

TEST(TrafficRuleConventions, PointListsSkipShortElementsAndStopAtTwenty)
{
    // Inline and through the point reader alike.
    auto accident = parsed<tagCFG_TRAACCIDENT_INFO>("TrafficAccident", R"({"DetectRegion":[[1,2],[7],null,[3,4]]})");
    // A point keeps the position it had in the text. [7] and null are skipped, so [3,4] lands in
    // slot 3, slots 1 and 2 stay zero, and the count is 2. The count is therefore the number of
    // points read, not the index after the last one.
    EXPECT_EQ(accident->nDetectRegionPoint, 2);
    EXPECT_EQ(accident->stuDetectRegion[1].nX, 0);
    EXPECT_EQ(accident->stuDetectRegion[3].nY, 4);
    auto yellow = parsed<tagCFG_TRAFFIC_OVERYELLOWLINE_INFO>("TrafficOverYellowLine",
                                                             R"({"DetectRegion":[[1,2],[7],null,[3,4]]})");
    EXPECT_EQ(yellow->nDetectRegionPoint, 2);
    // 25 points are offered and 20 kept. Packing then writes 20, so the stored count stays within
    // what the packer puts out.
    auto many = parsed<tagCFG_TRAFFIC_PEDESTRAIN_INFO>("TrafficPedestrain",
                                                       R"({"DetectRegion":)" + codectest::arrayOf("[5,5]", 25) + "}");
    EXPECT_EQ(many->nDetectRegionPoint, 20);
    EXPECT_EQ(packed(0x12D, *many)["Config"]["DetectRegion"].size(), 20u);
}

TEST(TrafficRuleConventions, ParsersAddToTheCountsOfTheStructureTheyAreGiven)
{
    // Inline lists grow from the count they find; the point reader restarts.
    const DuzADE::Json::Value rule = codectest::jsonOf(R"({"Config":{"DetectRegion":[[1,1],[2,2]]}})");
    auto accident = rulefixture::zeroed<tagCFG_TRAACCIDENT_INFO>();
    // The starting 5 stands for a structure used before. The two points of the text bring it to 5
    // + 2 = 7, so a caller of an inline-list type has to zero the count before parsing.
    accident->nDetectRegionPoint = 5;
    ASSERT_EQ(ParseAnalyseRuleDetail(0x16, rule, accident.get()), 1);
    EXPECT_EQ(accident->nDetectRegionPoint, 7);
    auto yellow = rulefixture::zeroed<tagCFG_TRAFFIC_OVERYELLOWLINE_INFO>();
    // The same start and the same text end at 2 here, because this type's count is set anew and
    // not added to.
    yellow->nDetectRegionPoint = 5;
    ASSERT_EQ(ParseAnalyseRuleDetail(0x10B, rule, yellow.get()), 1);
    EXPECT_EQ(yellow->nDetectRegionPoint, 2);
}

// Sister types answer 1 for any parse, as their owner's record is the one
// that matters; the owners refuse a missing structure.
TEST(TrafficRuleConventions, NullStructuresFailBothWays)
{
    const DuzADE::Json::Value rule = codectest::jsonOf(R"({"Config":{}})");
    tagCFG_RULE_COMM_INFO comm{};
    // The rule has a valid, empty "Config" and the common part is a real structure, so the null
    // pointer is the one thing that can make these calls return 0. Each code is tried in both
    // directions, and the streamed code tells which one failed.
    for (unsigned int code : {0x100u, 0x109u, 0x13Cu, 0x15u, 0x106u, 0x138u, 0x12Du}) {
        EXPECT_EQ(ParseAnalyseRuleDetail(code, rule, nullptr), 0) << code;
        DuzADE::Json::Value object;
        EXPECT_EQ(PacketAnalyseRuleDetail(code, comm, object, nullptr, 1), 0) << code;
    }
}

} // namespace
