// Traffic speed, jam and parking rules: every own type with every member
// packs back to its bytes, and their edge cases.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/TrafficRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

TEST(TrafficSpeedRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("TrafficOverSpeed", "{ \"LaneNumber\" : 1, \"MinDuration\" : 2, \"SpeedLimit\" : [ 60, 120 ] }"),
        rule("TrafficJam",
             "{ \"Delay\" : 30, \"DetectRegion\" : [ [ 1, 1 ], [ 2, 2 ] ], \"Interval\" : 60, \"JamLineMargin\" : 4, "
             "\"LaneNumber\" : 2, \"ReportTimes\" : 3 }"),
        rule("TrafficParking",
             "{ \"Delay\" : 10, \"DetectRegion\" : [ [ 3, 3 ] ], \"LaneNumber\" : 3, \"ParkingAllowedTime\" : 120, "
             "\"ReportTimes\" : 2, \"Sensitivity\" : 5, \"TrackEnable\" : false }"),
        rule("TrafficParkingOnYellowBox",
             "{ \"FollowTime\" : 4, \"Interval1\" : 5, \"Interval2\" : 6, \"LaneNumber\" : 7 }"),
        rule("TrafficParkingSpaceParking", "{ \"Delay\" : 8, \"DetectRegion\" : [ [ 4, 4 ] ], \"LaneNumber\" : 9 }"),
        rule("TrafficParkingSpaceNoParking", "{ \"Delay\" : 1, \"DetectRegion\" : null, \"LaneNumber\" : 2 }"),
        rule("TrafficParkingSpaceOverLine", "{ \"AllowParkingSpaceParkingSnap\" : true, \"LaneNumber\" : 3 }"),
    }));
}

TEST(TrafficSpeedRules, MembersReadAndWriteAsTheirRulesSay)
{
    auto speed = parsed<tagCFG_TRAFFIC_OVERSPEED_INFO>("TrafficOverSpeed", R"({"SpeedLimit":[60,120]})");
    EXPECT_EQ(speed->nMinSpeed, 60u);
    EXPECT_EQ(speed->nMaxSpeed, 120u);
    auto one = parsed<tagCFG_TRAFFIC_OVERSPEED_INFO>("TrafficOverSpeed", R"({"SpeedLimit":[60]})");
    EXPECT_EQ(one->nMinSpeed + one->nMaxSpeed, 0u);

    auto parking = parsed<tagCFG_TRAFFIC_PARKING_INFO>("TrafficParking", "{}");
    EXPECT_EQ(parking->bSensitivity, 0);
    EXPECT_TRUE(packed(0x108, *parking)["Config"].isMember("Sensitivity"));

    auto jam = parsed<tagCFG_TRAFFICJAM_INFO>("TrafficJam", R"({"JamLineMargin":260})");
    EXPECT_EQ(jam->bJamLineMargin, 4);
    const DuzADE::Json::Value config = packed(0x1B, *jam)["Config"];
    EXPECT_EQ(config["JamLineMargin"].asInt(), 4);
    EXPECT_TRUE(config.isMember("DetectRegion") && config["DetectRegion"].isNull());

    EXPECT_TRUE(parsed<tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO>("TrafficParkingSpaceOverLine",
                                                                 R"({"AllowParkingSpaceParkingSnap":1})")
                    ->bAllowParkingSpaceParkingSnap);
}

} // namespace
