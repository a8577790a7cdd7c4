// The junction-car and lane-state queries over the stand-in device: the
// trafficSnap object each makes and destroys, what is sent, the lane
// reader's tables and capacities, and the refusals that send nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JqRequest.h"
#include "ScriptedConfigEx.h"
#include "configex/DevConfigEx.h"
#include "rpc/TrafficLaneRequests.h"

using devsdktest::pythonJson;

namespace {

using TrafficSnapQueries = cfgextest::ScriptedConfigEx;

const std::vector<std::string> kListed = {"trafficSnap.factory.instance", "trafficSnap.destroy",
                                          "trafficSnap.getLanesState", "trafficSnap.getJunctionCarInfo"};

std::unique_ptr<tagNET_OUT_GET_LANES_STATE> lanesOut()
{
    auto out = std::make_unique<tagNET_OUT_GET_LANES_STATE>();
    PrepareLanesState(*out);
    return out;
}

} // namespace

TEST_F(TrafficSnapQueries, LaneStatesOnTheObjectOfChannelZero)
{
    ASSERT_NE(nullptr, logged.device);
    device.offer(kListed);
    device.answerJson("trafficSnap.factory.instance", pythonJson("{'result': 9}"));
    device.answerJson("trafficSnap.destroy", pythonJson("{'result': True}"));
    std::string lanes = "{'LaneNumber': 3, 'Direction': ['Left', 'UTurn', 'Sideways'], 'JamState': 'jammed',"
                        " 'Flow': {'LargeVehicle': 4, 'Moto': 7}}, {'JamState': 'Jammed'}";
    for (int i = 0; i < 38; ++i) lanes += ", {}";
    device.answerJson("trafficSnap.getLanesState",
                      pythonJson("{'result': True, 'params': {'state': {'LaneInfo': [" + lanes +
                                 "], 'LightInfo': {'Straight': 'Red', 'UTurn': 'Yellow', 'Left': 'red'}}}}"));
    device.start();
    tagNET_IN_GET_LANES_STATE in{sizeof in, 5};
    auto out = lanesOut();
    ASSERT_EQ(0, config.QueryDevInfo(login(), 4, &in, out.get(), nullptr, 5000));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficSnap.factory.instance"),
                                        R"({"method":"trafficSnap.factory.instance","params":{"channel":0}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficSnap.getLanesState"),
                                        R"({"method":"trafficSnap.getLanesState","object":9,)"
                                        R"("params":{"condition":{"LaneNumber":5}}})"));
    EXPECT_EQ(32, out->nLaneNum) << "forty lanes cut to the capacity";
    const tagNET_TRAFFIC_LANE_INFO& first = out->stuLaneInfo[0];
    EXPECT_EQ(3u, first.nLaneNumber);
    ASSERT_EQ(3, first.nDirectionNum);
    EXPECT_EQ(2, first.emDirection[0]);
    EXPECT_EQ(4, first.emDirection[1]);
    EXPECT_EQ(0, first.emDirection[2]);
    EXPECT_EQ(0, first.emJamState) << "the jam table is case-sensitive";
    EXPECT_EQ(2, out->stuLaneInfo[1].emJamState);
    EXPECT_EQ(4u, first.nLargeVehicleFlow);
    EXPECT_EQ(7u, first.nMotoFlow);
    EXPECT_EQ(1, out->stuLightInfo.emStraightLight);
    EXPECT_EQ(0, out->stuLightInfo.emLeftLight);
    EXPECT_EQ(3, out->stuLightInfo.emUTurnLight);
    EXPECT_TRUE(devsdktest::waitFor([&] { return !device.sentOf("trafficSnap.destroy").empty(); }));
    EXPECT_EQ(9u, device.sentOf("trafficSnap.destroy")[0].first["object"].asUInt());

    // A lane record without its size: refused before anything is sent.
    const size_t before = device.jsonRequests().size();
    out->stuLaneInfo[31].dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), config.QueryDevInfo(login(), 4, &in, out.get(), nullptr, 5000));
    out = lanesOut();
    out->stuLightInfo.dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x800001a7), config.QueryDevInfo(login(), 4, &in, out.get(), nullptr, 5000));
    EXPECT_EQ(before, device.jsonRequests().size());
}

TEST_F(TrafficSnapQueries, JunctionCarByRecencyAndItsRefusedReply)
{
    ASSERT_NE(nullptr, logged.device);
    device.offer(kListed);
    device.answerJson("trafficSnap.factory.instance", pythonJson("{'result': 12}"));
    device.answerJson("trafficSnap.destroy", pythonJson("{'result': True}"));
    device.answerJson("trafficSnap.getJunctionCarInfo",
                      pythonJson("{'result': True, 'params': {'info': {'TrafficCar': {'PlateNumber': 'QX-123'}}}}"));
    device.start();
    tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO in{sizeof in, 2, 3, 6};
    auto out = std::make_unique<tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO>();
    out->dwSize = sizeof *out;
    ASSERT_EQ(0, config.QueryDevInfo(login(), 3, &in, out.get(), nullptr, 5000));
    EXPECT_STREQ("QX-123", out->stuTrafficCar.szPlateNumber);
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficSnap.factory.instance"),
                                        R"({"method":"trafficSnap.factory.instance","params":{"channel":2}})"));
    EXPECT_TRUE(devsdktest::jqRequestIs(sentText("trafficSnap.getJunctionCarInfo"),
                                        R"({"method":"trafficSnap.getJunctionCarInfo","object":12,)"
                                        R"("params":{"condition":{"Recency":"","Index":6}}})"))
        << "a recency outside the table travels as the empty text";

    // A reply without "info" is unusable and leaves the caller's record as it was.
    device.answerJson("trafficSnap.getJunctionCarInfo", pythonJson("{'result': True, 'params': {}}"));
    out->stuTrafficCar.szPlateNumber[0] = 'Z';
    out->stuTrafficCar.szPlateNumber[1] = 0;
    EXPECT_EQ(static_cast<int>(0x80000015), config.QueryDevInfo(login(), 3, &in, out.get(), nullptr, 5000));
    EXPECT_STREQ("Z", out->stuTrafficCar.szPlateNumber);

    // No object: the query is not sent.
    device.answerJson("trafficSnap.factory.instance", pythonJson("{'result': 0}"));
    const size_t asked = device.sentOf("trafficSnap.getJunctionCarInfo").size();
    EXPECT_EQ(static_cast<int>(0x80000181), config.QueryDevInfo(login(), 3, &in, out.get(), nullptr, 5000));
    EXPECT_EQ(asked, device.sentOf("trafficSnap.getJunctionCarInfo").size());
}
