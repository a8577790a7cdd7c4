// The behaviour-analysis records among the traffic vehicle codes, read from
// events python3 wrote.
#include <cstring>

#include "RealPictureDecode.h"
#include "devicesdk/IntelligentSdk.h"
#include "events/IntelliCommonInfo.h"

using namespace realpicturetest;

namespace {

std::string points(int n)
{
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", [" : "[") + std::to_string(i + 1) + ", " + std::to_string(-i) + "]";
    return "[" + list + "]";
}

} // namespace

TEST(BehaviourAnalysisRecords, PointListsKeepPlacesAndStopAtTwenty)
{
    const Decoded run = oneEvent("RunDetection", "{'DetectRegion': " + points(25) + ", 'Track': [[1, 2], [3], [5, 6]], "
                                                 "'Speed': 2.5, 'TriggerSpeed': 1.5, 'Type': 'abruptspeedup'}");
    const auto& record = run.record<tagDEV_EVENT_RUNDETECTION_INFO>(0);
    EXPECT_EQ(record.stuDetectRegion.nPointNum, 20);
    EXPECT_EQ(record.stuDetectRegion.stuPoints[19].nx, 20);
    EXPECT_EQ(record.stuTrack.nPointNum, 2);
    EXPECT_EQ(record.stuTrack.stuPoints[1].nx, 0);
    EXPECT_EQ(record.stuTrack.stuPoints[2].ny, 6);
    EXPECT_EQ(record.dSpeed, 2.5);
    EXPECT_EQ(record.dTriggerSpeed, 1.5);
    EXPECT_EQ(record.bRunType, 1);
    EXPECT_EQ(oneEvent("RunDetection", "{'Type': 'Sprint'}").record<tagDEV_EVENT_RUNDETECTION_INFO>(0).bRunType, 0);
    EXPECT_EQ(oneEvent("RunDetection", "{'Type': 'AbruptSlowdown'}").record<tagDEV_EVENT_RUNDETECTION_INFO>(0).bRunType, 2);

    // The density region holds as many points as every region; what follows
    // it is not touched by the extra points.
    const Decoded density = oneEvent("DensityDetection", "{'DetectRegion': " + points(100) +
                                                             ", 'Class': 'Normal', 'Unit': 3, 'Value': 40, 'GroupID': 9}");
    const auto& crowd = density.record<DEV_EVENT_DENSITYDETECTION_INFO>(0);
    EXPECT_EQ(crowd.stuDetectRegion.nPointNum, 20);
    EXPECT_EQ(crowd.stuIntelliCommInfo.emClassType, 7);
    EXPECT_EQ(crowd.stuIntelliCommInfo.nPresetID, 0);
    EXPECT_EQ(crowd.nUnit, 3);
    EXPECT_EQ(crowd.nValue, 40);

    const Decoded fence = oneEvent("CrossFenceDetection", "{'UpstairsLine': [[1, 1], [2, 2]], 'DownstairsLine': [None, [4, 4]], "
                                                          "'Direction': 'righttoleft', 'Class': 'Normal', 'PresetID': 12}");
    const auto& crossing = fence.record<tagDEV_EVENT_CROSSFENCEDETECTION_INFO>(0);
    EXPECT_EQ(crossing.stuUpstairsLine.nPointNum, 2);
    EXPECT_EQ(crossing.stuDownstairsLine.nPointNum, 1);
    EXPECT_EQ(crossing.stuDownstairsLine.stuPoints[1].nx, 4);
    EXPECT_EQ(crossing.bDirection, 1);
    EXPECT_EQ(crossing.stuIntelliCommInfo.nPresetID, 12);
}

TEST(BehaviourAnalysisRecords, ObjectsAndTracksOfARegion)
{
    const std::string track = "[[1, 1], [2, 2]]";
    const Decoded out = oneEvent("InRegionDetection", "{'Objects': " + repeated("{'ObjectID': 4}", 20) +
                                                          ", 'Tracks': [None, " + track + "]}");
    const auto& record = out.record<tagDEV_EVENT_INREGIONDETECTION_INFO>(0);
    EXPECT_EQ(record.nObjectNum, 16);
    EXPECT_EQ(record.stuObjectIDs[15].nObjectID, 4);
    EXPECT_EQ(record.nTrackNum, 1);
    EXPECT_EQ(record.stuTrackInfo[0].nPointNum, 0);
    EXPECT_EQ(record.stuTrackInfo[1].nPointNum, 2);

    std::string many;
    for (int i = 0; i < 20; ++i) many += (i ? ", " : "") + points(25);
    const Decoded tracks = oneEvent("InRegionDetection", "{'Tracks': [" + many + "], 'Objects': [None, {'ObjectID': 2}]}");
    const auto& cut = tracks.record<tagDEV_EVENT_INREGIONDETECTION_INFO>(0);
    EXPECT_EQ(cut.nTrackNum, 16);
    EXPECT_EQ(cut.stuTrackInfo[15].nPointNum, 20);
    EXPECT_EQ(cut.nObjectNum, 2); // a null object counts, as a zero object
    EXPECT_EQ(cut.stuObjectIDs[1].nObjectID, 2);
}

TEST(BehaviourAnalysisRecords, PresetsQueuesAndGroupKeys)
{
    const std::string preset = "{'PresetID': 70000, 'PresetName': '" + std::string(70, 'p') + "', 'Object': {'ObjectID': 3}}";
    const auto taken = oneEvent("TakenAwayDetection", preset);
    EXPECT_EQ(taken.record<tagDEV_EVENT_TAKENAWAYDETECTION_INFO>(0).nPresetID, static_cast<int16_t>(70000));
    EXPECT_EQ(std::string(taken.record<tagDEV_EVENT_TAKENAWAYDETECTION_INFO>(0).szPresetName), std::string(63, 'p'));
    const auto parking = oneEvent("ParkingDetection", preset);
    EXPECT_EQ(parking.record<tagDEV_EVENT_PARKINGDETECTION_INFO>(0).stuObject.nObjectID, 3);

    const struct {
        const char* line;
        int x1;
    } lines[] = {{"[[1, 2], [3, 4]]", 3}, {"[[1, 2], [3, 4], [5, 6]]", 0}, {"[[1, 2]]", 0}};
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        const Decoded queue = oneEvent("QueueDetection", std::string("{'DetectLine': ") + l.line + ", 'Count': 5}");
        EXPECT_EQ(queue.record<tagDEV_EVENT_QUEUEDETECTION_INFO>(0).stuDetectLine[1].nx, l.x1);
        EXPECT_EQ(queue.record<tagDEV_EVENT_QUEUEDETECTION_INFO>(0).nOccurrenceCount, 5u);
    }

    // A spark neither sets nor resets the group: it sees the working copy.
    const Decoded group = notification("'Events': ["
                                       "{'Code': 'RetrogradeDetection', 'Data': {'GroupID': 7, 'SourceIndex': 2, 'SourceDevice': 'cam'}},"
                                       "{'Code': 'ElectroSparkDetection', 'Data': {'GroupID': 99}},"
                                       "{'Code': 'PrisonerRiseDetection', 'Data': {'InitialUTC': 4.5}}]");
    ASSERT_EQ(group.nodes.size(), 3u);
    EXPECT_EQ(group.record<tagDEV_EVENT_RETROGRADEDETECTION_INFO>(0).nSourceIndex, 2);
    EXPECT_STREQ(group.record<tagDEV_EVENT_RETROGRADEDETECTION_INFO>(0).szSourceDevice, "cam");
    EXPECT_EQ(group.record<tagDEV_EVENT_ELECTROSPARKDETECTION_INFO>(1).stuFileInfo.nGroupId, 7u);
    EXPECT_EQ(group.record<tagDEV_EVENT_PRISONERRISEDETECTION_INFO>(2).stuFileInfo.nGroupId, 7u);
    EXPECT_EQ(group.record<tagDEV_EVENT_PRISONERRISEDETECTION_INFO>(2).nSourceIndex, -1);
    EXPECT_EQ(group.record<tagDEV_EVENT_PRISONERRISEDETECTION_INFO>(2).dInitialUTC, 4.5);
}
