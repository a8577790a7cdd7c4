// Traffic control, accident, junction and gate records read from events
// python3 wrote.
#include <cstdint>
#include <functional>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"

using namespace realpicturetest;

// Decodes gate, control, accident and junction events from Python-style text and checks the fields
// of the records they become. The gate test runs a table in which every row pairs the event's Data
// with a check on the resulting record, and shows which values the nested TrafficCar replaces. The
// second test sends several events in one notification, because the group number carries from one
// event to the next within a call. Records are read by node index and by a type the test names, so
// index and type must follow the order of the events.
TEST(TrafficEventRecords, GateReadsItsEventThenItsCar)
{
    // The rows differ in record contents but share one check signature, so std::function can hold
    // each generic lambda. In the 'Breaking' row, 0x104 is two bits, 0x100 and 0x004, gathered
    // from a list of four entries that includes a None.
    const struct {
        std::string data;
        std::function<void(const tagDEV_EVENT_TRAFFIC_GATE_INFO&)> check;
    } cases[] = {
        {"{'SpeedLimit': [40, 120]}",
         [](const auto& r) {
             // The SpeedLimit pair is ordered lower, then upper. Without a TrafficCar the
             // direction stays 0.
             EXPECT_EQ(r.nSpeedLowerLimit, 40);
             EXPECT_EQ(r.nSpeedUpperLimit, 120);
             EXPECT_EQ(r.byDirection, 0);
         }},
        {"{'SpeedLimit': [40, 120], 'TrafficCar': {'UpperSpeedLimit': 100}}",
         [](const auto& r) {
             // The car is applied after the event, so its UpperSpeedLimit of 100 replaces the 120
             // from SpeedLimit.
             EXPECT_EQ(r.nSpeedUpperLimit, 100);
             // A TrafficCar that carries no Direction gives 8, not the 0 seen when there is no car
             // at all; a Direction of 2 comes through as 2 in a later row.
             EXPECT_EQ(r.byDirection, 8);
         }},
        {"{'Breaking': ['OVERSPEED', None, 'YellowVehicleInRoute', 'U-Turn']}",
         [](const auto& r) { EXPECT_EQ(r.dwBreakingRule, 0x104u); }},
        {"{'Vehicle': {'Category': 'Truck'}, 'TrafficCar': {'Direction': 2}}",
         [](const auto& r) {
             EXPECT_STREQ(r.szVehicleType, "Truck");
             EXPECT_EQ(r.byDirection, 2);
         }},
        {"{'TrafficCar': {'ViolationCode': '" + std::string(16, 'c') + "', 'ViolationDesc': 'red', 'VehicleSize': '" +
             std::string(32, 's') + "', 'VehicleLength': 5}}",
         [](const auto& r) {
             // Text that is too long is cut to leave room for the terminator: 16 characters become
             // 15 here, and the 32 of VehicleSize become 31.
             EXPECT_EQ(std::string(r.szViolationCode), std::string(15, 'c'));
             EXPECT_STREQ(r.szViolationDesc, "red");
             // VehicleSize from the car lands in the same field that Vehicle.Category fills in the
             // row above.
             EXPECT_EQ(std::string(r.szVehicleType), std::string(31, 's'));
             EXPECT_EQ(r.byVehicleLenth, 5);
         }},
        {"{'TrafficCar': {'Redundance': [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}}",
         [](const auto& r) { EXPECT_EQ(r.byRedundance[7], 8); }},
        {"{'TrafficCar': {'Redundance': [300]}}", [](const auto& r) { EXPECT_EQ(r.byRedundance[0], 44); }},
        {"{'SnapTimes': 3, 'IndexInGroup': 2}",
         [](const auto& r) {
             // With no car, SnapTimes supplies the count and the event's own IndexInGroup the
             // index. The next row adds a car whose CountInGroup 5 and IndexInGroup 4 win over 3
             // and 2.
             EXPECT_EQ(r.stuFileInfo.bCount, 3);
             EXPECT_EQ(r.stuFileInfo.bIndex, 2);
         }},
        {"{'SnapTimes': 3, 'IndexInGroup': 2, 'TrafficCar': {'CountInGroup': 5, 'IndexInGroup': 4}}",
         [](const auto& r) {
             EXPECT_EQ(r.stuFileInfo.bCount, 5);
             EXPECT_EQ(r.stuFileInfo.bIndex, 4);
         }},
        {"{'TrafficCar': {'DeviceAddress': 'North gate', 'PlateNumber': 'AB123', 'PlateColor': 'Blue'}, "
         "'CardInfo': [{'CardNumber': '77'}], 'OpenStrobeState': 'Auto', 'Name': 'gate'}",
         [](const auto& r) {
             // The address is a pointer, so it must be known to be set before the string
             // comparison reads through it. A failed ASSERT leaves just this lambda, and the loop
             // goes on to the next row.
             ASSERT_NE(r.szDeviceAddress, nullptr);
             EXPECT_STREQ(r.szDeviceAddress, "North gate");
             EXPECT_STREQ(r.stuObject.szText, "AB123");
             // Blue fills the third byte from the top and leaves the lowest byte zero, so the
             // value is 0x0000FF00 and not 0x000000FF.
             EXPECT_EQ(r.stuObject.rgbaMainColor, 0x0000FF00u);
             EXPECT_EQ(r.bCardNum, 1);
             EXPECT_STREQ(r.stuCardInfo[0].szCardNumber, "77");
             EXPECT_EQ(r.byOpenStrobeState, 2);
             EXPECT_STREQ(r.szName, "gate");
             // The path is not part of Data: it comes from the extra text given to oneEvent, which
             // the loop below passes for every row.
             EXPECT_STREQ(r.szFilePath, "/pic/g.jpg");
             ASSERT_NE(r.stCommInfo.pszFilePath, nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The decoded result is held in a named object so that it is still alive while the check
        // reads the record and the strings it points to.
        const Decoded d = oneEvent("TrafficGate", c.data, "'FilePath': '/pic/g.jpg'");
        c.check(d.record<tagDEV_EVENT_TRAFFIC_GATE_INFO>(0));
    }
}

// Just the first event names a GroupID, yet all three records must report 6, so the order of the
// events in the text matters. Resolution stands beside the event list instead of inside an event,
// and still reaches the junction record.
TEST(TrafficEventRecords, ControlAccidentAndJunctionTakeTheGroupOfTheCall)
{
    const Decoded d = notification(
        "'Resolution': [1920, 1080], 'Events': ["
        "{'Code': 'TrafficControl', 'Data': {'GroupID': 6, 'Object': {'ObjectID': 2}}},"
        "{'Code': 'TrafficAccident', 'Data': {'Objects': [{'ObjectID': 3}], 'TrafficCar': {'MachineName': '" +
        std::string(200, 'm') + "', 'RoadwayNo': 'R1', 'DeviceAddress': 'addr'}}},"
        "{'Code': 'TrafficJunction', 'Action': 'Start', 'Data': {'Lane': 2, 'CountInGroup': 4}}]");
    // The reads below use indices 0 to 2, so a wrong node count has to end the test here.
    ASSERT_EQ(d.nodes.size(), 3u);
    EXPECT_EQ(d.record<tagDEV_EVENT_TRAFFIC_CONTROL_INFO>(0).stuFileInfo.nGroupId, 6u);
    EXPECT_EQ(d.record<tagDEV_EVENT_TRAFFIC_CONTROL_INFO>(0).stuObject.nObjectID, 2);
    const auto& accident = d.record<tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO>(1);
    EXPECT_EQ(accident.stuFileInfo.nGroupId, 6u);
    // The accident event sends a list of objects, and the record keeps how many there were.
    EXPECT_EQ(accident.nObjectNum, 1);
    // The 200 characters sent are cut to 127.
    EXPECT_EQ(std::string(accident.szMachineName), std::string(127, 'm'));
    EXPECT_STREQ(accident.szRoadwayNo, "R1");
    const auto& junction = d.record<tagDEV_EVENT_TRAFFICJUNCTION_INFO>(2);
    EXPECT_EQ(junction.nLane, 2);
    EXPECT_EQ(junction.stuFileInfo.nGroupId, 6u);
    EXPECT_EQ(junction.stuFileInfo.bCount, 4);
    // The 'Start' action is stored as 1.
    EXPECT_EQ(junction.bEventAction, 1);
    EXPECT_EQ(junction.stuResolution.snWidth, 1920);
}
