// Traffic driver, pedestrian and seat-belt rules: every own type with every
// member packs back to its bytes, and their edge cases.
#include <gtest/gtest.h>

#include "RuleTypeFixture.h"
#include "codec/TrafficRuleTypes.h"

namespace {

using rulefixture::packed;
using rulefixture::parsed;
using rulefixture::rule;

TEST(TrafficDriverRules, EveryTypeAndMemberPacksBackToTheSameBytes)
{
    rulefixture::expectPacksBack(rulefixture::rules({
        rule("TrafficWithoutSafeBelt", "{ \"LaneNumber\" : 1, \"Seats\" : [ \"MainSeat\", \"SlaveSeat\" ] }"),
        rule("TrafficDriverSmoking", "{ \"LaneNumber\" : 2 }"),
        rule("TrafficPedestrain", "{ \"DetectRegion\" : [ [ 1, 2 ], [ 3, 4 ] ], \"LaneNumber\" : 3, \"MinDuration\" : 5 }"),
        rule("TrafficPedestrainPriority", "{ \"LaneNumber\" : 4 }"),
    }));
}

TEST(TrafficDriverRules, SeatsReadAndWriteAsTheirRulesSay)
{
    const struct {
        const char* seats;
        int count;
        int first, second, third;
        const char* packedSeats; // the "Seats" member written back, or null for none
    } cases[] = {
        {R"(["mainseat","SlaveSeat","Window"])", 3, 1, 2, 0, R"(["MainSeat","SlaveSeat"])"},
        {R"([0,"SlaveSeat"])", 2, 0, 2, 0, R"([null,"SlaveSeat"])"},
        {R"(["MainSeat","MainSeat","MainSeat","MainSeat","MainSeat","MainSeat","MainSeat","MainSeat","MainSeat",
            "MainSeat","MainSeat","MainSeat"])", 8, 1, 1, 1, nullptr},
        {R"("MainSeat")", 0, 0, 0, 0, nullptr},
        {"[]", 0, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        auto belt = parsed<tagCFG_TRAFFIC_WITHOUT_SAFEBELT>("TrafficWithoutSafeBelt",
                                                            std::string("{\"Seats\":") + c.seats + "}");
        EXPECT_EQ(belt->nSeatNum, c.count) << c.seats;
        EXPECT_EQ(belt->emSeatType[0], c.first) << c.seats;
        EXPECT_EQ(belt->emSeatType[1], c.second) << c.seats;
        EXPECT_EQ(belt->emSeatType[2], c.third) << c.seats;
        const DuzADE::Json::Value config = packed(0x138, *belt)["Config"];
        if (c.packedSeats) {
            EXPECT_EQ(DuzADE::Json::WriteText(config["Seats"]), c.packedSeats) << c.seats;
        } else if (c.count == 0) {
            EXPECT_FALSE(config.isMember("Seats")) << c.seats;
        }
    }
    // A count past the array writes the array.
    auto belt = rulefixture::zeroed<tagCFG_TRAFFIC_WITHOUT_SAFEBELT>();
    belt->nSeatNum = 40;
    belt->emSeatType[7] = 2;
    EXPECT_EQ(packed(0x138, *belt)["Config"]["Seats"].size(), 8u);
}

TEST(TrafficDriverRules, LaneNumbersAndRegionsReadAsTheirRulesSay)
{
    const struct {
        const char* lane;
        int stored;
    } lanes[] = {{"3", 3}, {"\"3\"", 0}, {"3.5", 0}, {"3.0", 0}, {"4294967296", 0}, {"null", 0}, {"-2", -2}};
    for (const auto& l : lanes)
        EXPECT_EQ(parsed<tagCFG_TRAFFIC_DRIVER_SMOKING>("TrafficDriverSmoking",
                                                        std::string("{\"LaneNumber\":") + l.lane + "}")
                      ->nLaneNumber,
                  l.stored)
            << l.lane;
    auto walker = parsed<tagCFG_TRAFFIC_PEDESTRAIN_INFO>("TrafficPedestrain", R"({"LaneNumber":1})");
    EXPECT_FALSE(packed(0x12D, *walker)["Config"].isMember("DetectRegion"));
}

} // namespace
