// The later traffic records with plate and vehicle objects, and the codes
// of their range that build nothing, read from events python3 wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "Utils/NameTables.h"
#include "events/PlateVehicleRecords.h"

using namespace realpicturetest;

TEST(PlateVehicleRecords, CodesWithoutARecordBuildNothingAndTheNextEventStillDecodes)
{
    const struct {
        const char* code;
        unsigned int value;
    } dropped[] = {{"VehicleLargeAngle", 0x133}, {"Common", 0x152},           {"VideoLoss", 0x154},
                   {"NoAnswerCall", 0x158},      {"StorageNotExist", 0x159},  {"StorageLowSpace", 0x15A},
                   {"StorageFailure", 0x15B},    {"ProfileAlarmTransmit", 0x15C}, {"HeatMap", 0x15F},
                   {"StandUpDetection", 0x167},  {"ZoTrack", 0x16E},          {"ObjectAction", 0x16F},
                   {"EQState", 0x171},           {"AlarmIPC", 0x172},         {"Pos", 0x173}};
    for (const auto& d : dropped) {
        SCOPED_TRACE(d.code);
        EXPECT_EQ(AlarmTypeToInt(d.code), d.value);
        const Decoded out = notification(std::string("'Events': [{'Code': '") + d.code +
                                         "', 'Data': {'Lane': 1}}, {'Code': 'TrafficBacking', 'Data': {'Lane': 7}}]");
        ASSERT_EQ(out.nodes.size(), 1u);
        EXPECT_EQ(out.nodes[0]->dwAlarmType, 0x125u);
        EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_BACKING_INFO>(0).nLane, 7);
    }
}

TEST(PlateVehicleRecords, GroupKeysCarryOrAreClearedByPassNotInOrder)
{
    const Decoded out = notification("'Events': ["
                                     "{'Code': 'TrafficBacking', 'Data': {'GroupID': 9, 'CountInGroup': 3, 'IndexInGroup': 2}},"
                                     "{'Code': 'TrafficRestrictedPlate', 'Data': {}},"
                                     "{'Code': 'TrafficComparePlate', 'Data': {'GroupID': 4}},"
                                     "{'Code': 'TrafficPassNotInOrder', 'Data': {'TrafficCar': {'GroupID': 6}}},"
                                     "{'Code': 'TrafficBacking', 'Data': {}}]");
    ASSERT_EQ(out.nodes.size(), 5u);
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO>(1).stuFileInfo.nGroupId, 9u);
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO>(1).stuFileInfo.bCount, 3u);
    // The compare record takes no group keys: its own GroupID changes nothing.
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO>(2).stuFileInfo.nGroupId, 9u);
    const auto& order = out.record<tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO>(3);
    EXPECT_EQ(order.stuFileInfo.nGroupId, 6u); // the car's group changes this record only
    EXPECT_EQ(order.stuFileInfo.bCount, 0u);
    EXPECT_EQ(order.nLane, 0);
    const auto& after = out.record<tagDEV_EVENT_TRAFFIC_BACKING_INFO>(4).stuFileInfo;
    EXPECT_EQ(after.nGroupId, 0u);
    EXPECT_EQ(after.bCount, 0u);
    EXPECT_EQ(after.bIndex, 0u);
}

TEST(PlateVehicleRecords, HeadsSeatsPlatesAndSnapTimes)
{
    const Decoded plateEvent = oneEvent("TrafficRestrictedPlate", "{'TriggerType': 3, 'PTS': 12.9, 'Sequence': 2, 'Lane': 5}");
    const auto& restricted = plateEvent.record<tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO>(0);
    EXPECT_EQ(restricted.nTriggerType, 3);
    EXPECT_EQ(restricted.PTS, 12);
    EXPECT_EQ(restricted.nSequence, 2);
    EXPECT_EQ(restricted.nLane, 5);
    const Decoded belt = oneEvent("TrafficWithoutSafeBelt", "{'MainSeat': 'WithoutSafeBelt', 'SlaveSeat': 'Unknown'}");
    EXPECT_EQ(belt.record<tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO>(0).emMainSeat, 2);
    EXPECT_EQ(belt.record<tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO>(0).emSlaveSeat, 0);

    const Decoded plate = oneEvent("TrafficPassNotInOrder", "{'Object': {'Text': 'OBJ'}, 'TrafficCar': {'PlateNumber': 'CAR1'}}");
    EXPECT_STREQ(plate.record<tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO>(0).stuObject.szText, "CAR1");

    // No action is kept by the jammed-junction record.
    const Decoded started = notification("'Events': [{'Code': 'TrafficJamForbidInto', 'Action': 'Start', 'Data': {'Lane': 1}}]");
    const Decoded plain = oneEvent("TrafficJamForbidInto", "{'Lane': 1}");
    ASSERT_EQ(started.nodes.size(), 1u);
    ASSERT_EQ(plain.nodes.size(), 1u);
    EXPECT_EQ(memcmp(started.nodes[0]->pAlarmInfo, plain.nodes[0]->pAlarmInfo, sizeof(tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO)), 0);

    const std::string paths = "'FilePath': '/pic/a.jpg', 'FTPPath': 'ftp://x'";
    const Decoded front = oneEvent("TrafficComparePlate", "{'SnapTimeInfo': {'FrontUTC': 0}, 'CommInfo': None}", paths);
    const auto& compare = front.record<tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO>(0);
    EXPECT_EQ(compare.stuFrontSnapTime.dwYear, 1970u);
    EXPECT_EQ(compare.stuFrontSnapTime.dwMonth, 1u);
    EXPECT_EQ(compare.stuFrontSnapTime.dwDay, 1u);
    EXPECT_EQ(compare.stuBackSnapTime.dwYear, 1970u);
    EXPECT_EQ(compare.stCommInfo.pszFTPPath, nullptr);
    const Decoded none = oneEvent("TrafficComparePlate", "{}", paths);
    EXPECT_EQ(none.record<tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO>(0).stuFrontSnapTime.dwYear, 0u);
    const Decoded backing = oneEvent("TrafficBacking", "{}", paths);
    const char* ftp = backing.record<tagDEV_EVENT_TRAFFIC_BACKING_INFO>(0).stCommInfo.pszFTPPath;
    ASSERT_NE(ftp, nullptr);
    EXPECT_STREQ(ftp, "ftp://x");
}
