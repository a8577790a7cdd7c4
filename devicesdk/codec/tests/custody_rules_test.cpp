// Custody, classroom, duty and tracking rules: every type with every member
// packs back to its bytes, and their edge cases.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/SceneRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

// Takes eight custody, classroom, duty and tracking rule types through a byte-exact round trip,
// then pins how odd input and odd record values are handled. Parsing is tested by reading fields
// after parsed, packing by changing fields and calling packed with the type's numeric code.
// Records from zeroed serve where only the counts matter. The limits differ by type, so a bound
// seen for one region or list does not hold for the next.
TEST(CustodyRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    const std::string filter = rulefixture::kEmptyFilter;
    // The tracking rule at the end is spelled out by hand, because it has no "Config" member while
    // rule() takes one as an argument.
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("PrisonerRiseDetection",
             "{ \"BedMiddleLine\" : [ [ 0, 5 ], [ 10, 5 ] ], \"BedSide\" : 1, \"DetectRegion\" : [ [ 1, 1 ], [ 2, 2 ] "
             "], \"Direction\" : [ [ 3, 3 ], [ 4, 4 ] ], \"MinDuration\" : 6, \"ReportInterval\" : 7, \"SizeFilter\" : " +
                 filter + " }"),
        rule("GetOutBedDetection",
             "{ \"AssisDectLine\" : [ [ 5, 6 ], [ 7, 8 ] ], \"DetectRegion\" : [ [ 1, 2 ] ], \"MinDuration\" : 3, "
             "\"ReportInterval\" : 4 }"),
        rule("PatrolDetection", "{ \"DetectRegion\" : [ [ 9, 9 ] ], \"MinDuration\" : 5, \"PatrolTime\" : 600, "
                                "\"ReportInterval\" : 6, \"SizeFilter\" : " + filter + " }"),
        rule("OnDutyDetection",
             "{ \"DetectRegion\" : [ [ 0, 0 ], [ 4, 4 ] ], \"MinDuration\" : 8, \"ReportInterval\" : 9, "
             "\"TemplateRegion\" : [ [ [ 1, 2 ], [ 3, 4 ] ], [ [ 5, 6 ], [ 7, 8 ] ] ] }"),
        rule("LeaveDetection",
             "{ \"DetectRegion\" : [ [ 2, 2 ] ], \"MinDuration\" : 10, \"Mode\" : \"BySentry\", \"ReportInterval\" : "
             "11, \"SizeFilter\" : " + filter + ", \"TriggerMode\" : [ \"NoPerson\", \"Static\", \"Leave\" ] }"),
        rule("StandUpDetection",
             "{ \"DetectRegion\" : [ [ 1, 1 ], [ 9, 9 ] ], \"Direction\" : [ [ 5, 9 ], [ 5, 1 ] ], \"Region\" : { "
             "\"Max\" : [ 0, 0, 100, 200 ], \"Min\" : [ 1, 2, 30, 40 ] } }"),
        rule("ShootingScoreRecognition", "{ \"DetectRegion\" : [ [ 3, 3 ] ], \"Round\" : 5, \"Sensitivity\" : 2 }"),
        "{ \"Class\" : \"ZoTrack\", \"Enable\" : true, \"EventHandler\" : " + rulefixture::handler() +
            ", \"Id\" : 1, \"Name\" : \"Track\", \"ObjectTypes\" : [ \"Human\" ], \"PtzPresetId\" : 2, \"Type\" : "
            "\"ZoTrack\" }",
    }));
}

TEST(CustodyRules, MembersReadAndWriteAsTheirRulesSay)
{
    auto prison = parsed<tagCFG_PRISONRISEDETECTION_INFO>("PrisonerRiseDetection",
                                                          R"({"DetectRegion":)" + codectest::arrayOf("[1,2]", 15) + "}");
    // This region holds ten points, half as many as the get-out-of-bed region tested further down.
    EXPECT_EQ(prison->nDetectRegionPoint, 10);
    EXPECT_EQ(packed(0x11E, *prison)["Config"]["DetectRegion"].size(), 10u);

    auto duty = parsed<tagCFG_IVS_ONDUTYDETECTION_INFO>(
        "OnDutyDetection", R"({"MinDuration":"5","ReportInterval":4.5,"TemplateRegion":[[[1,2],[3,4]],[[9,9]],[[5,6],[7]]]})");
    // The text "5" and the fraction 4.5 are not integers, so both members stay 0 and are neither
    // converted nor rounded.
    EXPECT_EQ(duty->nMinDuration, 0u);
    EXPECT_EQ(duty->nReportInterval, 0u);
    // The middle entry has one point instead of two and is not counted, yet it keeps its slot:
    // index 1 stays zero and the third entry is found at index 2. Within that entry the incomplete
    // point [7] also stays zero.
    EXPECT_EQ(duty->nTemplateRegionPointPairNum, 2);
    EXPECT_EQ(duty->stuTemplateRegion[0][1][1], 4u);
    EXPECT_EQ(duty->stuTemplateRegion[1][0][0], 0u);
    EXPECT_EQ(duty->stuTemplateRegion[2][0][1], 6u);
    EXPECT_EQ(duty->stuTemplateRegion[2][1][0], 0u);

    auto leave = parsed<tagCFG_IVS_LEAVEDETECTION_INFO>(
        "LeaveDetection", R"({"Mode":"BYSENTRY","TriggerMode":)" + codectest::arrayOf(R"("Leave")", 70) + "}");
    EXPECT_EQ(leave->emMode, 2);
    // Seventy modes are cut to 64, and the last slot is checked to show that the array is filled
    // to its end.
    EXPECT_EQ(leave->nTriggerModeCount, 64);
    EXPECT_EQ(leave->emTriggerMode[63], 2);
    // A trigger mode without a name is written as "Unknown", so the list keeps its length and
    // order.
    leave->emTriggerMode[0] = 7;
    EXPECT_EQ(packed(0x129, *leave)["Config"]["TriggerMode"].subscript(0).asString(), "Unknown");
    // Mode 0 writes no member at all, while the out-of-range 9 packs as "BySentry", just as 2
    // does. In the other direction an unknown word is stored as 255, not as 0.
    leave->emMode = 0;
    EXPECT_FALSE(packed(0x129, *leave)["Config"].isMember("Mode"));
    leave->emMode = 9;
    EXPECT_EQ(packed(0x129, *leave)["Config"]["Mode"].asString(), "BySentry");
    EXPECT_EQ(parsed<tagCFG_IVS_LEAVEDETECTION_INFO>("LeaveDetection", R"({"Mode":"Roaming"})")->emMode, 255);

    auto stand = parsed<tagCFG_IVS_STANDUPDETECTION_INFO>("StandUpDetection",
                                                          R"({"Region":{"Max":[1,2,3],"Min":[1,2,3,4]}})");
    // A rectangle is taken only with all four numbers. "Max" has three and stays zero, while the
    // fourth value of "Min" becomes the bottom edge.
    EXPECT_EQ(stand->stuMaxRect.nRight, 0);
    EXPECT_EQ(stand->stuMinRect.nBottom, 4);

    auto score = parsed<tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO>("ShootingScoreRecognition",
                                                                  R"({"Round":"3","Sensitivity":2})");
    // A number given as text is not converted, and it does not stop "Sensitivity" from being read.
    EXPECT_EQ(score->nRound, 0);
    EXPECT_EQ(score->nSensitivity, 2);

    // Tracking writes only the common members, and any enable value is on.
    auto track = parsed<tagCFG_IVS_ZOTRACK_INFO>("ZoTrack", R"({"Anything":1})", R"(,"Enable":true)");
    EXPECT_EQ(track->bRuleEnable, 1);
    track->bRuleEnable = 2;
    const DuzADE::Json::Value object = packed(0x16E, *track);
    EXPECT_FALSE(object.isMember("Config"));
    EXPECT_TRUE(object["Enable"].asBool());
}

TEST(CustodyRules, AssistingLineCountsPastTheArrayAreClamped)
{
    auto bed = rulefixture::zeroed<tagCFG_IVS_GETOUTBEDDETECTION_INFO>();
    bed->nAssisDectLinePointNum = 500;
    // 21 is one past the array, the smallest count that has to be cut.
    bed->nDetectRegionPoint = 21;
    const DuzADE::Json::Value config = packed(0x155, *bed)["Config"];
    EXPECT_EQ(config["AssisDectLine"].size(), 20u);
    EXPECT_EQ(config["DetectRegion"].size(), 20u);
    auto duty = rulefixture::zeroed<tagCFG_IVS_ONDUTYDETECTION_INFO>();
    duty->nTemplateRegionPointPairNum = 40;
    // Template regions have a limit of their own, 32 pairs, so 40 is cut to that.
    EXPECT_EQ(packed(0x157, *duty)["Config"]["TemplateRegion"].size(), 32u);
}

} // namespace
