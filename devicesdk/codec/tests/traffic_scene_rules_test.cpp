// Traffic control, accident, junction, gate and toll gate rules: every type
// with every member packs back to its bytes, and their edge cases.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/TrafficRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

// Seven days of six sections, section 0 of day 0 as `first`.
std::string schedule(const std::string& first)
{
    // Builds the text in the packer's spaced form, since it is compared byte for byte. Of the 7 *
    // 6 = 42 sections, 41 hold the zero text, so a section written to the wrong day or slot
    // changes the result.
    std::string all = "[ ";
    for (int d = 0; d < 7; ++d) {
        all += d ? ", [ " : "[ ";
        for (int s = 0; s < 6; ++s)
            all += std::string(s ? ", " : "") + "\"" + (d == 0 && s == 0 ? first : "0 00:00:00-00:00:00") + "\"";
        all += " ]";
    }
    return all + " ]";
}

TEST(TrafficSceneRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    // Reals are spelled with 16 significant digits, so 12.5 has to appear as 12.50000000000000.
    // Shortening such a number in the expected text breaks the comparison even though the value is
    // the same.
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("TrafficControl",
             "{ \"DetectLine\" : [ [ 1, 2 ], [ 3, 4 ] ], \"PlateNumber\" : \"Even\", \"PlateTypes\" : [ \"Yellow\", "
             "\"Blue\" ], \"TimeSchedule\" : " +
                 schedule("1 07:00:00-09:30:00") + ", \"VehicleSizes\" : [ \"Large\", \"Small\" ] }"),
        rule("TrafficAccident", "{ \"DetectRegion\" : [ [ 0, 0 ], [ 9, 9 ] ] }"),
        rule("TrafficJunction",
             "{ \"Direction\" : 1, \"FlowLimit\" : 30, \"Lane\" : 2, \"MiddleLine\" : [ [ 3, 3 ] ], \"PostLine\" : [ "
             "[ 4, 4 ] ], \"PreLine\" : [ [ 2, 2 ] ], \"SpeedLimit\" : [ 20, 80 ], \"TriggerMode\" : [ \"Video\", "
             "\"Coil\" ] }"),
        rule("TrafficGate",
             "{ \"DetectLine1\" : [ [ 1, 1 ] ], \"DetectLine2\" : [ [ 2, 2 ] ], \"Direction\" : 0, \"Lane\" : 3, "
             "\"LeftLine\" : [ [ 3, 3 ] ], \"MetricDistance\" : 12.50000000000000, \"RightLine\" : [ [ 4, 4 ] ], "
             "\"SpeedLimit\" : [ 30, 90 ], \"SpeedWeight\" : 2, \"TriggerMode\" : [ \"Radar\" ] }"),
        rule("TrafficTollGate", "{ \"DetectLine\" : [ [ 5, 5 ], [ 6, 6 ] ], \"LaneNumber\" : 4 }"),
    }));
}

TEST(TrafficSceneRules, ControlMembersReadAndWriteAsTheirRulesSay)
{
    // Each row gives the text sent, the number stored and the word packed. Case is ignored on
    // reading. "Any" is not a known word, is stored as 0 and so comes back as "Odd"; an unknown
    // word cannot be told from "Odd" afterwards.
    const struct {
        const char* plate;
        int stored;
        const char* packedAs;
    } plates[] = {{"\"even\"", 1, "Even"}, {"\"BOTH\"", 2, "Both"}, {"\"Any\"", 0, "Odd"}};
    for (const auto& p : plates) {
        auto control = parsed<tagCFG_TRAFFICCONTROL_INFO>("TrafficControl", std::string("{\"PlateNumber\":") + p.plate + "}");
        EXPECT_EQ(control->nPlateNumber, p.stored) << p.plate;
        EXPECT_EQ(packed(0x15, *control)["Config"]["PlateNumber"].asString(), p.packedAs) << p.plate;
    }

    // One day offers seven entries for six slots, with a number in place of the third, and the day
    // is repeated eight times for seven places. Both limits and the wrong type are thus met in a
    // single parse.
    const std::string day = R"(["1 01:00:00-02:00:00","0 00:00:00-00:00:00",5,"0 00:00:00-00:00:00",)"
                            R"("0 00:00:00-00:00:00","0 00:00:00-00:00:00","1 03:00:00-04:00:00"])";
    auto control = parsed<tagCFG_TRAFFICCONTROL_INFO>(
        "TrafficControl", R"({"TimeSchedule":)" + codectest::arrayOf(day, 8) +
                              R"(,"VehicleSizes":["A",null,"B","C","D","E"],"PlateTypes":[")" + std::string(200, 'p') +
                              R"("]})");
    // Hour 2 is the end of the first entry, "1 01:00:00-02:00:00", in the last day that fits. The
    // number 5 in the third entry leaves that section's mask at 0 without failing the parse.
    EXPECT_EQ(control->stuTimeSchedule[6][0].nEndHour, 2);
    EXPECT_EQ(control->stuTimeSchedule[0][2].dwRecordMask, 0);
    // Elements keep their slots: A, null, B and C take slots 0 to 3. The null is not counted,
    // which gives 3, and D and E find no room.
    EXPECT_EQ(control->nVehicleSizeNum, 3);
    EXPECT_EQ(control->szVehicleSizeList[1][0], 0);
    EXPECT_STREQ(control->szVehicleSizeList[3], "C");
    // A text of 200 characters is cut to 127, with the terminator behind it.
    EXPECT_EQ(std::string(control->szPlateTypesList[0]), std::string(127, 'p'));

    // In a zeroed record the empty lists are left out altogether, while the schedule is written in
    // full with all 42 zero sections and the plate number as "Odd".
    auto zero = rulefixture::zeroed<tagCFG_TRAFFICCONTROL_INFO>();
    const std::string config = rulefixture::packedConfig(0x15, *zero);
    EXPECT_EQ(config, R"({"PlateNumber":"Odd","TimeSchedule":)" +
                          codectest::arrayOf(codectest::arrayOf(R"("0 00:00:00-00:00:00")", 6), 7) + "}");
}

TEST(TrafficSceneRules, JunctionAndGateMembersReadAndWriteAsTheirRulesSay)
{
    // A speed limit needs both values. The single 60 is not taken as a lower limit, so the member
    // stays 0; with [20,80] the first is the lower and the second the upper.
    auto junction = parsed<tagCFG_TRAJUNCTION_INFO>("TrafficJunction", R"({"SpeedLimit":[60]})");
    EXPECT_EQ(junction->nSpeedDownLimit, 0);
    EXPECT_FALSE(packed(0x17, *junction)["Config"].isMember("TriggerMode"));
    auto limited = parsed<tagCFG_TRAJUNCTION_INFO>("TrafficJunction", R"({"SpeedLimit":[20,80]})");
    EXPECT_EQ(limited->nSpeedDownLimit, 20);
    EXPECT_EQ(limited->nSpeedUpLimit, 80);

    auto gate = parsed<tagCFG_TRAFFICGATE_INFO>(
        "TrafficGate", R"({"SpeedLimit":[20,80],"MetricDistance":12.5,"TriggerMode":[")" + std::string(200, 'm') + R"("]})");
    EXPECT_EQ(gate->nSpeedLowerLimit, 20);
    EXPECT_EQ(gate->nSpeedUpperLimit, 80);
    // 12.5 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_DOUBLE_EQ(gate->MetricDistance, 12.5);
    EXPECT_EQ(std::string(gate->szTriggerMode[0]), std::string(127, 'm'));
    EXPECT_NE(rulefixture::packedConfig(0x18, *gate).find(R"("SpeedLimit":[20,80])"), std::string::npos);
    EXPECT_EQ(parsed<tagCFG_TRAFFICGATE_INFO>("TrafficGate", R"({"SpeedLimit":[60]})")->nSpeedUpperLimit, 0);
    // The mode text is still in the array, but the count decides: at 0 the key is left out.
    gate->nTriggerModeNum = 0;
    EXPECT_FALSE(packed(0x18, *gate)["Config"].isMember("TriggerMode"));
    // Counts past the array write the array.
    gate->nTriggerModeNum = 99;
    // The count of 99 is held to the 32 entries of the array.
    EXPECT_EQ(packed(0x18, *gate)["Config"]["TriggerMode"].size(), 32u);
}

} // namespace
