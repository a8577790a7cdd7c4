// Video motion and local alarms, and the codes that build no record, read
// from events python3 wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/IntelligentSdk.h"

using namespace realpicturetest;

TEST(AlarmInfoRecord, MotionAndLocalAlarmShareOneRecord)
{
    const std::string data = "{'Name': '" + std::string(128, 'n') + "', 'PTS': 3.25, 'EventID': 4, 'GroupID': 6, "
                             "'CommInfo': {'Drivers': [{'ObjectID': 1, 'Image': {'FilePath': '/d.jpg'}}]}}";
    const Decoded out = notification("'FilePath': '/pic/a.jpg', 'Events': [{'Code': 'VideoMotion', 'Data': " + data +
                                     "}, {'Code': 'AlarmLocal', 'Data': " + data + "}]");
    ASSERT_EQ(out.nodes.size(), 2u);
    EXPECT_EQ(out.nodes[0]->dwAlarmType, 0x11Cu);
    EXPECT_EQ(out.nodes[1]->dwAlarmType, 0x11Du);
    const auto& motion = out.record<tagDEV_EVENT_ALARM_INFO>(0);
    const auto& local = out.record<tagDEV_EVENT_ALARM_INFO>(1);
    EXPECT_EQ(std::string(motion.szName), std::string(127, 'n'));
    EXPECT_EQ(motion.PTS, 3.25);
    EXPECT_EQ(motion.nEventID, 4);
    EXPECT_EQ(motion.stuFileInfo.nGroupId, 6u);
    ASSERT_NE(motion.stCommInfo.pszFilePath, nullptr);
    EXPECT_STREQ(motion.stCommInfo.pszFilePath, "/pic/a.jpg");
    EXPECT_EQ(motion.stCommInfo.nDriversNum, 1);
    // Equal apart from the buffers each owns.
    EXPECT_EQ(memcmp(&motion, &local, offsetof(tagDEV_EVENT_ALARM_INFO, stCommInfo)), 0);
    EXPECT_STREQ(local.stCommInfo.pszFilePath, motion.stCommInfo.pszFilePath);
}

TEST(UnrecordedCodes, BuildNoNodeAndTheNextEventIsStillDecoded)
{
    const char* elements[] = {
        "{'Code': 'CameraCoverdDetection', 'Data': {}}", "{'Code': 'CameraMovedDetection', 'Data': {}}",
        "{'Code': 'VideoBadDetection', 'Data': {}}", "{'Code': 'TrafficTollGate', 'Data': {'Lane': 1}}",
        "{'Code': 'VideoDiagnosieResult', 'Data': {}}", "{'Code': 'VehicleLargeAngle', 'Data': {}}",
        "{'Code': 'Common', 'Data': {}}", "{'Code': 'VideoLoss', 'Data': {}}",
        "{'Code': 'NoAnswerCall', 'Data': {}}", "{'Code': 'StorageNotExist', 'Data': {}}",
        "{'Code': 'StorageLowSpace', 'Data': {}}", "{'Code': 'StorageFailure', 'Data': {}}",
        "{'Code': 'ProfileAlarmTransmit', 'Data': {}}", "{'Code': 'HeatMap', 'Data': {}}",
        "{'Code': 'StandUpDetection', 'Data': {}}", "{'Code': 'ZoTrack', 'Data': {}}",
        "{'Code': 'ObjectAction', 'Data': {}}", "{'Code': 'EQState', 'Data': {}}",
        "{'Code': 'AlarmIPC', 'Data': {}}", "{'Code': 'Pos', 'Data': {}}",
        "{'Code': 'VehicleAnalyse', 'Data': {}}", "{'Code': 'StereoNumberStat', 'Data': {}}",
        "{'Code': 'All', 'Data': {}}", "{'Code': 'VideoAnalyse', 'Data': {}}",
        "{'Code': 'NoSuchEvent', 'Data': {}}", "{'Data': {}}",
        "{'Code': 'trafficstay', 'Data': {}}", "{'Code': 'TrafficStay'}",
    };
    for (const char* element : elements) {
        SCOPED_TRACE(element);
        const Decoded out = notification(std::string("'Events': [{'Code': 'VideoMotion', 'Data': {'EventID': 1}}, ") + element +
                                         ", {'Code': 'TrafficStay', 'Data': {'Lane': 5}}]");
        ASSERT_EQ(out.nodes.size(), 2u);
        EXPECT_EQ(out.nodes[0]->dwAlarmType, 0x11Cu);
        EXPECT_EQ(out.nodes[1]->dwAlarmType, 0x11Au);
        EXPECT_EQ(out.record<tagDEV_EVENT_TRAFFIC_STAY_INFO>(1).nLane, 5);
    }
}
