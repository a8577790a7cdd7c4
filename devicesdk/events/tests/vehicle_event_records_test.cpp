// The traffic vehicle records read from events python3 wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/IntelligentSdk.h"

using namespace realpicturetest;

// Checks traffic vehicle records, mainly what is shared between codes and between the events of
// one call. Two yellow-plate codes must yield identical records, and the car's plate may replace
// the object's text for some codes but not for others. Group numbers come from the event, from its
// car or from an earlier event in the same notification, and the tests fix which one wins. The
// last two tests cover number conversion and text that is longer than its field.
TEST(VehicleEventRecords, BothYellowPlateNamesGiveOneRecord)
{
    const std::string data = "{'Lane': 3, 'Speed': 40, 'Name': 'y', 'PTS': 2.5, 'Object': {'ObjectID': 7}}";
    const Decoded route = oneEvent("TrafficYellowInRoute", data);
    const Decoded lane = oneEvent("TrafficYellowPlateInLane", data);
    // The checks below index node 0 directly, so each result must hold one.
    ASSERT_EQ(route.nodes.size(), 1u);
    ASSERT_EQ(lane.nodes.size(), 1u);
    // The alarm type is the same for both names, so after decoding nothing here tells which one
    // was sent.
    EXPECT_EQ(route.nodes[0]->dwAlarmType, 0x10Eu);
    EXPECT_EQ(lane.nodes[0]->dwAlarmType, 0x10Eu);
    const auto& record = route.record<tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO>(0);
    EXPECT_EQ(record.nLane, 3);
    EXPECT_EQ(record.nSpeed, 40);
    EXPECT_EQ(record.stuObject.nObjectID, 7);
    // The whole record is compared, so a field filled for one name and not for the other would
    // show up even if it has no check of its own.
    EXPECT_EQ(memcmp(route.nodes[0]->pAlarmInfo, lane.nodes[0]->pAlarmInfo, sizeof record), 0);
}

// Object text and car plate differ on purpose, 'OBJ' against 'CAR9', so the result shows which
// source was used. The first row has a car without a plate, which must not blank the object's
// text.
TEST(VehicleEventRecords, TheCarCompletesThePlateOnlyOnTheShoulderAndYellowRecords)
{
    struct Case {
        const char* code;
        const char* car;
        const char* text;
    } cases[] = {
        {"TrafficDrivingOnShoulder", "{'Speed': 1}", "OBJ"},
        {"TrafficDrivingOnShoulder", "{'PlateNumber': 'CAR9'}", "CAR9"},
        {"TrafficYellowPlateInLane", "{'PlateNumber': 'CAR9'}", "CAR9"},
        {"TrafficStay", "{'PlateNumber': 'CAR9'}", "OBJ"},
        {"TrafficVehicleInBusRoute", "{'PlateNumber': 'CAR9'}", "OBJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.car);
        const Decoded out = oneEvent(c.code, std::string("{'Object': {'Text': 'OBJ'}, 'TrafficCar': ") + c.car + "}");
        ASSERT_EQ(out.nodes.size(), 1u);
        // The plate object lies at the same place in these three records.
        const auto* shoulder = static_cast<const tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO*>(out.nodes[0]->pAlarmInfo);
        EXPECT_STREQ(shoulder->stuObject.szText, c.text);
    }
    // The event says group 4 and its car says 8: the car wins for this record, and its
    // CountInGroup is used as well.
    const Decoded group = oneEvent("TrafficDrivingOnShoulder", "{'GroupID': 4, 'TrafficCar': {'GroupID': 8, 'CountInGroup': 3}}");
    EXPECT_EQ(group.record<tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO>(0).stuFileInfo.nGroupId, 8u);
    EXPECT_EQ(group.record<tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO>(0).stuFileInfo.bCount, 3);
}

// The first event sets group and count, the second sends neither, and the third sends just an
// index. Keys that are not sent keep their value from earlier in the call, and keys that are sent
// replace it.
TEST(VehicleEventRecords, GroupKeysCarryToLaterEventsOfTheCall)
{
    const Decoded out = notification("'Events': ["
                                     "{'Code': 'TrafficStay', 'Data': {'GroupID': -5, 'CountInGroup': 2, 'TrafficCar': {'GroupID': 9}}},"
                                     "{'Code': 'TrafficManualSnap', 'Data': {'Lane': 1}},"
                                     "{'Code': 'TrafficVehicleInRoute', 'Data': {'IndexInGroup': 1, 'Class': 'Highway'}}]");
    ASSERT_EQ(out.nodes.size(), 3u);
    // A car's group changes only its own record, never the working copy.
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO>(1).stuFileInfo.nGroupId, static_cast<unsigned int>(-5));
    // The second event sent nothing but a lane, so its count of 2 can come only from the first.
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO>(1).stuFileInfo.bCount, 2);
    const auto& route = out.record<tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO>(2);
    // The group is still carried two events later, and -5 is seen as 4294967291 because the field
    // is unsigned.
    EXPECT_EQ(route.stuFileInfo.nGroupId, static_cast<unsigned int>(-5));
    // The index comes from this event itself, beside the inherited group.
    EXPECT_EQ(route.stuFileInfo.bIndex, 1);
    EXPECT_EQ(route.stuIntelliCommInfo.emClassType, 24);
}

// The milliseconds go both to a field of their own and into the UTC time. The remaining keys get
// distinct values from 4 to 9, so that two swapped fields could not pass unnoticed.
TEST(VehicleEventRecords, NoPassingKeepsWholeSecondsAndTheMillisecondsTwice)
{
    const Decoded out = oneEvent("TrafficNoPassing", "{'PTS': 12.9, 'UTC': 60, 'UTCMS': 250, 'TriggerType': 4, 'Mark': 5, "
                                                     "'FrameSequence': 6, 'Source': 7, 'Sequence': 8, 'Lane': 9, 'Name': 'n'}",
                                 "'Repeat': 300");
    const auto& record = out.record<tagDEV_EVENT_TRAFFIC_NOPASSING_INFO>(0);
    // The fraction is dropped and not rounded: 12.9 becomes 12.
    EXPECT_EQ(record.PTS, 12);
    EXPECT_EQ(record.UTCMS, 250);
    EXPECT_EQ(record.UTC.dwMillisecond, 250u);
    // 60 seconds after the epoch is minute 1 of the first hour.
    EXPECT_EQ(record.UTC.dwMinute, 1u);
    EXPECT_EQ(record.nTriggerType, 4);
    EXPECT_EQ(record.nMark, 5);
    EXPECT_EQ(record.nFrameSequence, 6);
    EXPECT_EQ(record.nSource, 7);
    EXPECT_EQ(record.nSequence, 8);
    EXPECT_EQ(record.nLane, 9);
    EXPECT_STREQ(record.szName, "n");
    // Repeat is sent beside the event list and lands in a single byte, so 300 is stored as 300 -
    // 256 = 44.
    EXPECT_EQ(record.byImageIndex, 300 & 0xFF);
    // Truncation goes towards zero: -3.7 gives -3, where rounding down would give -4.
    EXPECT_EQ(oneEvent("TrafficNoPassing", "{'PTS': -3.7}").record<tagDEV_EVENT_TRAFFIC_NOPASSING_INFO>(0).PTS, -3);
    // 1e300 fits no integer field, and the result is 0.
    EXPECT_EQ(oneEvent("TrafficNoPassing", "{'PTS': 1e300}").record<tagDEV_EVENT_TRAFFIC_NOPASSING_INFO>(0).PTS, 0);
}

TEST(VehicleEventRecords, ALongSerialNumberStopsAtItsField)
{
    const Decoded out = oneEvent("TrafficManualSnap", "{'SerialNo': '" + std::string(70, 'S') + "', 'Object': {'ObjectID': 11}}");
    const auto& record = out.record<tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO>(0);
    // 70 characters are cut to 63, and the text must end there for the comparison to hold.
    EXPECT_EQ(std::string(record.szSerialNo), std::string(63, 'S'));
    // The object of the same event still comes through next to the cut text.
    EXPECT_EQ(record.stuObject.nObjectID, 11);
    // This field keeps its fraction, unlike the whole-second PTS of the no-passing record.
    EXPECT_EQ(oneEvent("TrafficPedestrainPriority", "{'InitialUTC': 5.5}").record<tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO>(0).dInitialUTC, 5.5);
}
