// The later behaviour and scene analysis records, read from events python3
// wrote.
#include <cstdint>

#include "RealPictureDecode.h"
#include "events/SceneAnalysisRecords.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"

using namespace realpicturetest;

namespace {

std::string objectsWithImages(int n)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i)
        list += (i ? ", " : "") + std::string("{'ObjectID': ") + std::to_string(i) + ", 'Image': {'FilePath': '/o.jpg'}}";
    return list + "]";
}

} // namespace

TEST(SceneAnalysisRecords, ObjectDetectionKeepsEveryObject)
{
    const Decoded many = oneEvent("ObjectDetection", "{'Objects': " + objectsWithImages(300) + ", 'Class': 'Normal'}");
    const auto& found = many.record<tagDEV_EVENT_OBJECTDETECTION_INFO>(0);
    ASSERT_EQ(found.nObjectNum, 300);
    ASSERT_NE(found.pObjects, nullptr);
    EXPECT_EQ(found.pObjects[299].nObjectID, 299);
    EXPECT_EQ(found.nSourceIndex, -1);
    EXPECT_EQ(found.stuIntelliCommInfo.emClassType, 7);
    for (const char* list : {"[]", "{'a': 1}"}) {
        SCOPED_TRACE(list);
        const Decoded none = oneEvent("ObjectDetection", std::string("{'Objects': ") + list + "}");
        EXPECT_EQ(none.record<tagDEV_EVENT_OBJECTDETECTION_INFO>(0).nObjectNum, 0);
        EXPECT_EQ(none.record<tagDEV_EVENT_OBJECTDETECTION_INFO>(0).pObjects, nullptr);
    }
}

TEST(SceneAnalysisRecords, BedRegionsKeepPositionsAndTakeOnlyIntegerGroupKeys)
{
    const Decoded bed = oneEvent("GetOutBedDetection", "{'DetectRegion': [[1, 2], [3], [5, 6]]}");
    const auto& region = bed.record<tagDEV_EVENT_GETOUTBEDDETECTION_INFO>(0);
    EXPECT_EQ(region.nDetectRegionNum, 2);
    EXPECT_EQ(region.DetectRegion[0].nx, 1);
    EXPECT_EQ(region.DetectRegion[1].nx, 0);
    EXPECT_EQ(region.DetectRegion[2].ny, 6);
    std::string pairs = "[";
    for (int i = 0; i < 25; ++i) pairs += (i ? ", [" : "[") + std::to_string(i) + ", 1]";
    EXPECT_EQ(oneEvent("PatrolDetection", "{'DetectRegion': " + pairs + "]}").record<tagDEV_EVENT_PATROLDETECTION_INFO>(0).nDetectRegionNum,
              20);
    const Decoded groups = notification("'Events': [{'Code': 'OnDutyDetection', 'Data': {'GroupID': 4}},"
                                        "{'Code': 'OnDutyDetection', 'Data': {'GroupID': '5'}},"
                                        "{'Code': 'PatrolDetection', 'Data': {'GroupID': 5}}]");
    EXPECT_EQ(groups.record<tagDEV_EVENT_ONDUTYDETECTION_INFO>(0).stuFileInfo.nGroupId, 4u);
    EXPECT_EQ(groups.record<tagDEV_EVENT_ONDUTYDETECTION_INFO>(1).stuFileInfo.nGroupId, 4u);
    EXPECT_EQ(groups.record<tagDEV_EVENT_PATROLDETECTION_INFO>(2).stuFileInfo.nGroupId, 5u);
}

TEST(SceneAnalysisRecords, ScoresScenesNamesAndFalls)
{
    EXPECT_EQ(oneEvent("ShootingScoreRecognition", "{'BulletHoles': " + objectsWithImages(12) + ", 'DetectRegion': [3, 4]}")
                  .record<tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO>(0)
                  .nBulletHolesNum,
              10);
    EXPECT_EQ(oneEvent("ShootingScoreRecognition", "{}").record<tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO>(0).nBulletHolesNum, 0);
    const Decoded scene = notification("'Events': [{'Code': 'SceneChange', 'Action': 'Start', 'Data': {'PTS': 2.0}},"
                                       "{'Code': 'MultiSceneSwitch', 'Action': 'Stop', 'Data': {}}]");
    EXPECT_EQ(scene.record<tagDEV_EVENT_SCENECHANGE_INFO>(0).nEventAction, 1);
    EXPECT_DOUBLE_EQ(scene.record<tagDEV_EVENT_SCENECHANGE_INFO>(0).PTS, 2.0);
    EXPECT_EQ(scene.record<tagDEV_EVENT_MULTISCENESWITCH_INFO>(1).bEventAction, 2u);

    EXPECT_EQ(std::string(oneEvent("NearDistanceDetection", "{'Name': '" + std::string(130, 'n') + "'}")
                              .record<tagDEV_EVENT_NEARDISTANCEDETECTION_INFO>(0)
                              .szName),
              std::string(127, 'n'));
    EXPECT_EQ(oneEvent("NearDistanceDetection", "{}").record<tagDEV_EVENT_NEARDISTANCEDETECTION_INFO>(0).szName[0], '\0');

    const struct {
        std::string data;
        int eventClass;
        int right;
    } falls[] = {{"{'Class': 'ATM', 'Object': {'BoundingBox': [1, 2, 3, 4]}}", 9, 3},
                 {"{'Class': 'Unknown', 'Object': {'BoundingBox': [1, 2, 3]}}", 0, 0},
                 {"{}", 0, 0}};
    for (const auto& f : falls) {
        SCOPED_TRACE(f.data);
        const Decoded out = oneEvent("TumbleDetection", f.data);
        EXPECT_EQ(out.record<tagDEV_EVENT_TUMBLEDETECTION_INFO>(0).emClassType, f.eventClass);
        EXPECT_EQ(out.record<tagDEV_EVENT_TUMBLEDETECTION_INFO>(0).stuBoundingBox.nRight, f.right);
    }

    const Decoded climb = oneEvent("ClimbDetection", "{'Count': 3}");
    EXPECT_EQ(climb.record<tagDEV_EVENT_IVS_CLIMB_INFO>(0).nEventCount, 3u);
    EXPECT_EQ(oneEvent("LeaveDetection", "{'Count': 3}").record<tagDEV_EVENT_IVS_LEAVE_INFO>(0).nEventCount, 0u);
}
