// The traffic-violation records read from events python3 wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/TrafficSdk.h"

using namespace realpicturetest;

// Checks violation records where several sources compete for one field or a value is incomplete.
// Times, speed limits and regions are sent with parts missing, plate and group number are sent
// both by the event and by its TrafficCar, and one record layout is shared by two event codes.
// Most checks decode a single event, but the group test needs one notification with two events,
// since an event without a GroupID takes the one left by the event before it.
TEST(TrafficViolationRecords, TimesLimitsAndRegions)
{
    // RedLightUTC 0 is a real time and not a missing one: it must become 1 January 1970, with the
    // 500 milliseconds placed in the same structure.
    const Decoded redLight = oneEvent("TrafficRunRedLight", "{'RedLightUTC': 0, 'RedLightUTCMS': 500, 'RedLightPeriod': 9}");
    const auto& red = redLight.record<tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO>(0);
    EXPECT_EQ(red.stRedLightUTC.dwYear, 1970u);
    EXPECT_EQ(red.stRedLightUTC.dwDay, 1u);
    EXPECT_EQ(red.stRedLightUTC.dwMillisecond, 500u);
    EXPECT_EQ(red.nRedLightPeriod, 9);
    const Decoded millisecond = oneEvent("TrafficRunRedLight", "{'RedLightUTCMS': 500}");
    const auto& onlyMs = millisecond.record<tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO>(0);
    // Without the seconds the date is not computed and the year stays 0, but the milliseconds are
    // stored all the same.
    EXPECT_EQ(onlyMs.stRedLightUTC.dwYear, 0u);
    EXPECT_EQ(onlyMs.stRedLightUTC.dwMillisecond, 500u);

    const Decoded fast = oneEvent("TrafficOverSpeed", "{'SpeedLimit': [60, 120], 'Speed': 130}");
    EXPECT_EQ(fast.record<tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO>(0).nSpeedUpperLimit, 120);
    EXPECT_EQ(fast.record<tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO>(0).nSpeedLowerLimit, 60);
    // A list with one element leaves the upper limit at 0.
    EXPECT_EQ(oneEvent("TrafficUnderSpeed", "{'SpeedLimit': [60]}").record<tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO>(0).nSpeedUpperLimit, 0);

    std::string many = "[";
    // Builds [0, 1], [1, 1] up to [24, 1]. The outer list is closed in the next statement, and of
    // its 25 points 20 are kept.
    for (int i = 0; i < 25; ++i) many += (i ? ", [" : "[") + std::to_string(i) + ", 1]";
    EXPECT_EQ(oneEvent("TrafficParking", "{'DetectRegion': " + many + "]}").record<tagDEV_EVENT_TRAFFIC_PARKING_INFO>(0).nDetectRegionNum, 20);
    const Decoded parking = oneEvent("TrafficParking", "{'DetectRegion': [[1, 2], [3], [5, 6]]}", "'FTPPath': 'ftp://p'");
    const auto& parked = parking.record<tagDEV_EVENT_TRAFFIC_PARKING_INFO>(0);
    // [3] lacks its second coordinate, so it is not counted. It still uses up its place: slot 1
    // stays zero and [5, 6] lands in slot 2. The number is thus a count of complete points, not
    // the last index plus one.
    EXPECT_EQ(parked.nDetectRegionNum, 2);
    EXPECT_EQ(parked.DetectRegion[1].nx, 0);
    EXPECT_EQ(parked.DetectRegion[2].ny, 6);
    // The FTP path is given beside the event list and not in Data.
    EXPECT_STREQ(parked.szFTPPath, "ftp://p");
}

// The same Data goes through two codes to show that the car's plate replaces the object's text for
// the wrong-route record but not for the cross-lane record.
TEST(TrafficViolationRecords, PlateAndGroupFromTheCar)
{
    const std::string data = "{'Object': {'Text': 'OBJ'}, 'TrafficCar': {'PlateNumber': 'CAR9', 'GroupID': -5}, "
                             "'Speed': 3, 'Lane': 2}";
    const Decoded wrong = oneEvent("TrafficWrongRoute", data);
    EXPECT_STREQ(wrong.record<tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO>(0).stuObject.szText, "CAR9");
    // The car's negative GroupID is not taken. The event has none of its own, so the group stays
    // 0.
    EXPECT_EQ(wrong.record<tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO>(0).stuFileInfo.nGroupId, 0u);
    const Decoded lane = oneEvent("TrafficCrossLane", data);
    EXPECT_STREQ(lane.record<tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO>(0).stuObject.szText, "OBJ");
    // The cross-lane record still carries the car's plate, in its own car structure.
    EXPECT_STREQ(lane.record<tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO>(0).stTrafficCar.szPlateNumber, "CAR9");

    // A negative GroupID is accepted from the event itself, unlike from the car. The car's 8 then
    // wins for the first record alone.
    const Decoded group = notification("'Events': ["
                                       "{'Code': 'TrafficRetrograde', 'Data': {'GroupID': -5, 'TrafficCar': {'GroupID': 8}}},"
                                       "{'Code': 'TrafficOverYellowLine', 'Data': {}}]");
    EXPECT_EQ(group.record<tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO>(0).stuFileInfo.nGroupId, 8u);
    // The second event sends no group and receives the first event's -5, which reads as 4294967291
    // in the unsigned field, and not the car's 8.
    EXPECT_EQ(group.record<tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO>(1).stuFileInfo.nGroupId, static_cast<unsigned int>(-5));
}

// Both codes must give the same bytes from the same Data, so the alarm type on the node is what
// separates an over-line event from a U-turn.
TEST(TrafficViolationRecords, TurnsShareTheOverLineRecord)
{
    const std::string data = "{'Lane': 4, 'Speed': 50, 'Sequence': 2, 'Name': 'v', 'PTS': 1.5}";
    const Decoded over = oneEvent("TrafficOverLine", data);
    const Decoded turn = oneEvent("TrafficU-Turn", data);
    // at() throws when no node was decoded, which fails the test instead of reading past the end.
    EXPECT_EQ(over.nodes.at(0)->dwAlarmType, 0x101u);
    EXPECT_EQ(turn.nodes.at(0)->dwAlarmType, 0x105u);
    // The size decides how many bytes memcmp reads from both records, so it has to match first.
    ASSERT_EQ(turn.nodes[0]->dwAlarmInfoSize, over.nodes[0]->dwAlarmInfoSize);
    EXPECT_EQ(memcmp(over.nodes[0]->pAlarmInfo, turn.nodes[0]->pAlarmInfo, over.nodes[0]->dwAlarmInfoSize), 0);
}
