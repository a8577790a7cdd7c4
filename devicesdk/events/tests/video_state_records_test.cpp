// Flow and number counts of a rule region and the video channel's state,
// read from events python3 wrote.
#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/DeviceSdk.h"

using namespace realpicturetest;

TEST(VideoStateRecords, CountsAndAbnormalityWords)
{
    const Decoded d = notification(
        "'Repeat': 3, 'Flags': ['Event'], 'Events': ["
        "{'Code': 'FlowStat', 'Action': 'Start', 'Data': {'Right': 4, 'UpperLimit': 9, 'Count': 2, 'Name': 'f'}},"
        "{'Code': 'NumberStat', 'Data': {'Number': 5, 'EnteredNumber': 6, 'ExitedNumber': 7, 'Class': 'NumberStat'}},"
        "{'Code': 'VideoAbnormalDetection', 'Data': {'Type': 'Blind'}},"
        "{'Code': 'VideoAbnormalDetection', 'Data': {'Type': 'blind'}},"
        "{'Code': 'CameraMovedDetection', 'Data': {}},"
        "{'Code': 'VideoAbnormalDetection', 'Data': {}}]");
    ASSERT_EQ(d.nodes.size(), 5u);
    const auto& flow = d.record<tagDEV_EVENT_FLOWSTAT_INFO>(0);
    EXPECT_STREQ(flow.szName, "f");
    EXPECT_EQ(flow.nNumberLeft, 0);
    EXPECT_EQ(flow.nNumberRight, 4);
    EXPECT_EQ(flow.nUpperLimit, 9);
    EXPECT_EQ(flow.bEventAction, 1);
    EXPECT_EQ(flow.byImageIndex, 3);
    EXPECT_EQ(flow.dwSnapFlagMask, 0x10u);
    EXPECT_EQ(flow.nEventCount, 2u);
    const auto& number = d.record<tagDEV_EVENT_NUMBERSTAT_INFO>(1);
    EXPECT_EQ(number.nNumber, 5);
    EXPECT_EQ(number.nExitedNumber, 7);
    EXPECT_EQ(number.stuIntelliCommInfo.emClassType, 13);
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(2).bType, 2);
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(3).bType, 0xFF);
    EXPECT_EQ(d.nodes[4]->dwAlarmType, 0x13u); // after the event without a record
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(4).bType, 0);
}

TEST(VideoStateRecords, GroupDataCarriesToLaterEventsOfTheCall)
{
    const Decoded d = notification(
        "'CountInGroup': 2, 'Events': ["
        "{'Code': 'FlowStat', 'Data': {'GroupID': 5}},"
        "{'Code': 'VideoAbnormalDetection', 'Data': {'GroupID': 9, 'IndexInGroup': 1}},"
        "{'Code': 'NumberStat', 'Data': {}}]");
    ASSERT_EQ(d.nodes.size(), 3u);
    EXPECT_EQ(d.record<tagDEV_EVENT_FLOWSTAT_INFO>(0).stuFileInfo.nGroupId, 0u); // counts do not update the group
    EXPECT_EQ(d.record<tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO>(1).stuFileInfo.nGroupId, 9u);
    const QX_EVENT_FILE_INFO& later = d.record<tagDEV_EVENT_NUMBERSTAT_INFO>(2).stuFileInfo;
    EXPECT_EQ(later.nGroupId, 9u);
    EXPECT_EQ(later.bIndex, 1);
    EXPECT_EQ(later.bCount, 2);
    // The next packet starts from its own group data again.
    const Decoded next = notification("'Events': [{'Code': 'NumberStat', 'Data': {}}]");
    EXPECT_EQ(next.record<tagDEV_EVENT_NUMBERSTAT_INFO>(0).stuFileInfo.nGroupId, 0u);
}
