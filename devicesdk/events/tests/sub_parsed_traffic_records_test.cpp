// The later traffic records a shared reader fills, and the pedestrian,
// throw, idle and pedestrian red-light records, read from events python3
// wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "events/SubParsedTrafficRecords.h"

using namespace realpicturetest;

TEST(SubParsedTrafficRecords, PedestrianKeepsTwoCarTextsCutToTheirFields)
{
    const Decoded cut = oneEvent("TrafficPedestrain", "{'Lane': 3, 'Class': 'Normal', 'TrafficCar': {'MachineName': '" +
                                                      std::string(200, 'm') + "', 'RoadwayNo': '" +
                                                      std::string(40, 'r') + "'}}");
    const auto& pedestrian = cut.record<tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO>(0);
    EXPECT_EQ(std::string(pedestrian.szMachineName), std::string(127, 'm'));
    EXPECT_EQ(std::string(pedestrian.szRoadwayNo), std::string(31, 'r'));
    EXPECT_EQ(pedestrian.nLane, 3);
    EXPECT_EQ(pedestrian.stuIntelliCommInfo.emClassType, 7);
    const Decoded none = oneEvent("TrafficThrow", "{'Lane': 3}");
    EXPECT_EQ(none.nodes.at(0)->dwAlarmType, 0x12Eu);
    EXPECT_EQ(none.record<tagDEV_EVENT_TRAFFIC_THROW_INFO>(0).szMachineName[0], '\0');
    EXPECT_EQ(none.record<tagDEV_EVENT_TRAFFIC_THROW_INFO>(0).szRoadwayNo[0], '\0');
}

TEST(SubParsedTrafficRecords, PedestrianRedLightClearsTheGroupKeysForLaterEvents)
{
    const Decoded out = notification("'Events': ["
                                     "{'Code': 'TrafficIdle', 'Data': {'GroupID': 5, 'CountInGroup': 2, 'IndexInGroup': 1}},"
                                     "{'Code': 'TrafficPedestrianRunRedLight', 'Data': {}},"
                                     "{'Code': 'TrafficIdle', 'Data': {'Lane': 4}}]");
    ASSERT_EQ(out.nodes.size(), 3u);
    EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_IDLE_INFO>(0).stuFileInfo.nGroupId, 5u);
    const auto& red = out.record<tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO>(1);
    EXPECT_EQ(red.stuFileInfo.nGroupId, 0u);
    EXPECT_EQ(red.nLane, 0);
    const auto& later = out.record<tagDEV_EVENT_TRAFFIC_IDLE_INFO>(2).stuFileInfo;
    EXPECT_EQ(later.nGroupId, 0u);
    EXPECT_EQ(later.bCount, 0u);
    EXPECT_EQ(later.bIndex, 0u);
}

TEST(SubParsedTrafficRecords, ReadersFillTheirRecordsAndTheBranchAddsTheContext)
{
    const tagNET_CAR_WEIGTH_INFO zero{};
    const Decoded weight = oneEvent("TWKTrafficCarWeight", "{'Lane': 6}");
    const auto& car = weight.record<tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO>(0);
    EXPECT_EQ(memcmp(&car.stuCarWeightInfo, &zero, sizeof zero), 0);
    EXPECT_EQ(car.stuJunctionInfo.nLane, 6);
    const Decoded weighed = oneEvent("TWKTrafficCarWeight", "{'CarWeightInfo': {'AxleNum': 2, 'AxleWeightInfo': [7, 8]}}");
    EXPECT_EQ(weighed.record<tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO>(0).stuCarWeightInfo.nAxleWeight[1], 8u);

    EXPECT_EQ(oneEvent("TrafficParkingSpaceParking", "{'ParkingInfo': None}")
                  .record<tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO>(0)
                  .stuParkingInfo.nFeaturePicAreaPointNum,
              0);
    EXPECT_EQ(oneEvent("TrafficParkingSpaceNoParking", "{'ParkingInfo': [[1, 2], [3, 4]]}")
                  .record<tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO>(0)
                  .stuParkingInfo.nFeaturePicAreaPointNum,
              2);
    const Decoded overLine = oneEvent("TrafficParkingSpaceOverLine", "{'PTS': 7.8, 'Name': 'n'}");
    EXPECT_EQ(overLine.record<tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO>(0).PTS, 7);
    EXPECT_STREQ(overLine.record<tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO>(0).szName, "n");

    const Decoded yellow = decode("{'params': {'info': {'Repeat': 3, 'Events': [{'Code': 'TrafficRunYellowLight', "
                                  "'Action': 'Stop', 'Data': {'SourceDevice': '" +
                                  std::string(300, 'd') + "', 'Lane': 2}}]}}}");
    const auto& light = yellow.record<tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO>(0);
    EXPECT_EQ(std::string(light.szSourceDevice), std::string(259, 'd'));
    EXPECT_EQ(light.byImageIndex, 3u);
    EXPECT_EQ(light.bEventAction, 2u);
    EXPECT_EQ(light.nLane, 2);
    EXPECT_EQ(oneEvent("TrafficVideoAnalysePreSnap", "{'Lane': 9}").record<tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO>(0).nLane, 9);
}
