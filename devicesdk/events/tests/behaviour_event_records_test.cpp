// The line and region behaviour records read from events python3 wrote.
#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/IntelligentSdk.h"

using namespace realpicturetest;

namespace {

std::string unitPoints(int n)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += (i ? ", [" : "[") + std::to_string(i + 1) + ", 1]";
    return list + "]";
}

std::string objects(int n)
{
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += std::string(i ? ", " : "") + "{'ObjectID': 1}";
    return list + "]";
}

} // namespace

TEST(BehaviourEventRecords, CrossingChoosesItsRecordAndReadsItsWords)
{
    const struct {
        const char* data;
        unsigned int code;
    } choices[] = {
        {"{'Objects': []}", 0x151},
        {"{'Object': {'ObjectID': 1, 'Person': {}}}", 0x151},
        {"{'Object': {'ObjectID': 1}}", 0x02},
        {"{'Objects': None}", 0x02},
    };
    for (const auto& c : choices) {
        const Decoded d = oneEvent("CrossLineDetection", c.data);
        ASSERT_EQ(d.nodes.size(), 1u) << c.data;
        EXPECT_EQ(d.nodes[0]->dwAlarmType, c.code) << c.data;
    }
    const Decoded extended = oneEvent("CrossLineDetection", "{'Objects': [{'ObjectID': 4}, {'ObjectID': 5}], "
                                                            "'Direction': 'righttoleft', 'Name': 'line'}");
    const auto& ex = extended.record<tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO>(0);
    EXPECT_EQ(ex.dwSize, sizeof(ex));
    EXPECT_STREQ(ex.szName, "line");
    EXPECT_EQ(ex.nObjectNum, 2);
    ASSERT_NE(ex.pstuObjects, nullptr);
    EXPECT_EQ(ex.pstuObjects[1].nObjectID, 5);
    EXPECT_EQ(ex.bDirection, 1);
    EXPECT_EQ(oneEvent("CrossLineDetection", "{'Objects': []}").record<tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO>(0).nObjectNum, 0);

    const Decoded plain = oneEvent("CrossLineDetection", "{'Direction': 'Upwards', 'DetectLine': [[1, 2], None, [3, 4]]}");
    const auto& line = plain.record<tagDEV_EVENT_CROSSLINEDETECTION_INFO>(0);
    EXPECT_EQ(line.bDirection, 0);
    EXPECT_EQ(line.nDetectLineNum, 2);
    EXPECT_EQ(line.DetectLine[1].nx, 0);
    EXPECT_EQ(line.DetectLine[2].ny, 4);
}

TEST(BehaviourEventRecords, PointsTracksAndObjectListsStopAtCapacity)
{
    const Decoded stay = oneEvent("StayDetection", "{'DetectRegion': " + unitPoints(30) + "}");
    EXPECT_EQ(stay.record<tagDEV_EVENT_STAYDETECTION_INFO>(0).nDetectRegionNum, 20);

    std::string tracks = "[";
    for (int t = 0; t < 20; ++t) tracks += (t ? ", " : "") + unitPoints(25);
    const Decoded region = oneEvent("CrossRegionDetection", "{'Tracks': " + tracks + "], 'Direction': 'DISAPPEAR', " +
                                                                "'Action': 'Inside', 'PresetID': 6, 'Objects': " +
                                                                objects(20) + "}");
    const auto& cross = region.record<tagDEV_EVENT_CROSSREGIONDETECTION_INFO>(0);
    EXPECT_EQ(cross.nTrackNum, 16);
    EXPECT_EQ(cross.stuTrackInfo[15].nPointNum, 20);
    EXPECT_EQ(cross.nObjectNum, 16);
    EXPECT_EQ(cross.bDirection, 3);
    EXPECT_EQ(cross.bActionType, 2);
    EXPECT_EQ(cross.stuIntelliCommInfo.nPresetID, 6);
    const Decoded nullTrack = oneEvent("CrossRegionDetection", "{'Tracks': [None, [[1, 2]]]}");
    EXPECT_EQ(nullTrack.record<tagDEV_EVENT_CROSSREGIONDETECTION_INFO>(0).nTrackNum, 1);
    EXPECT_EQ(nullTrack.record<tagDEV_EVENT_CROSSREGIONDETECTION_INFO>(0).stuTrackInfo[1].nPointNum, 1);

    const struct {
        const char* track;
        int count;
    } moves[] = {{"[[1, 2]]", 0}, {"[[1, 2], [3]]", 2}};
    for (const auto& m : moves) {
        const Decoded move = oneEvent("MoveDetection", std::string("{'Track': ") + m.track + "}");
        const auto& moved = move.record<tagDEV_EVENT_MOVEDETECTION_INFO>(0);
        EXPECT_EQ(moved.nTrackLineNum, m.count) << m.track;
        EXPECT_EQ(moved.stuTrackLine[0].nx, m.count ? 1 : 0) << m.track;
        EXPECT_EQ(moved.stuTrackLine[1].nx, 0) << m.track;
    }
}

TEST(BehaviourEventRecords, WordsPresetsAndPositions)
{
    EXPECT_EQ(oneEvent("PasteDetection", "{'SpecialRegion': 'highlight'}").record<tagDEV_EVENT_PASTEDETECTION_INFO>(0).bSpecialRegion, 0);
    EXPECT_EQ(oneEvent("PasteDetection", "{'SpecialRegion': 'IrregularBlink'}").record<tagDEV_EVENT_PASTEDETECTION_INFO>(0).bSpecialRegion, 3);
    for (const char* position : {"[1, 2]", "[1, 2, 3, 4]"}) {
        const Decoded smoke = oneEvent("SmokeDetection", std::string("{'Position': ") + position + "}");
        EXPECT_EQ(smoke.record<tagDEV_EVENT_SMOKEDETECTION_INFO>(0).nPosition[0], 0) << position;
    }
    EXPECT_EQ(oneEvent("SmokeDetection", "{'Position': [1, 2, 3]}").record<tagDEV_EVENT_SMOKEDETECTION_INFO>(0).nPosition[2], 3);

    EXPECT_EQ(oneEvent("LeftDetection", "{}").record<tagDEV_EVENT_LEFTDETECTION_INFO>(0).nPresetID, 0);
    const Decoded left = oneEvent("LeftDetection", "{'PresetID': 70000, 'PresetName': 'gate'}");
    EXPECT_EQ(left.record<tagDEV_EVENT_LEFTDETECTION_INFO>(0).nPresetID, 4464);
    EXPECT_STREQ(left.record<tagDEV_EVENT_LEFTDETECTION_INFO>(0).szPresetName, "gate");
    const Decoded wander = oneEvent("WanderDetection", "{'PresetID': 2, 'Name': 'w', 'Objects': [{'ObjectID': 3}]}");
    EXPECT_EQ(wander.record<tagDEV_EVENT_WANDERDETECTION_INFO>(0).nPresetID, 2);
    EXPECT_STREQ(wander.record<tagDEV_EVENT_WANDERDETECTION_INFO>(0).szName, "w");
    EXPECT_EQ(wander.record<tagDEV_EVENT_WANDERDETECTION_INFO>(0).stuObjectIDs[0].nObjectID, 3);
}

TEST(BehaviourEventRecords, SharedValuesAndGroupOfTheCall)
{
    const Decoded d = notification(
        "'Repeat': 1, 'Flags': ['Marked'], 'Events': ["
        "{'Code': 'VideoAbnormalDetection', 'Data': {'GroupID': 5}},"
        "{'Code': 'StayDetection', 'Action': 'Stop', 'Data': {'SourceIndex': 2, 'SourceDevice': 'd', 'Count': 3, "
        "'Class': 'Normal'}},"
        "{'Code': 'FightDetection', 'Data': {'Objects': [{'ObjectID': 8}]}}]");
    ASSERT_EQ(d.nodes.size(), 3u);
    const auto& stay = d.record<tagDEV_EVENT_STAYDETECTION_INFO>(1);
    EXPECT_EQ(stay.stuFileInfo.nGroupId, 5u);
    EXPECT_EQ(stay.bEventAction, 2);
    EXPECT_EQ(stay.byImageIndex, 1);
    EXPECT_EQ(stay.dwSnapFlagMask, 0x08u);
    EXPECT_EQ(stay.nSourceIndex, 2);
    EXPECT_STREQ(stay.szSourceDevice, "d");
    EXPECT_EQ(stay.nOccurrenceCount, 3u);
    EXPECT_EQ(stay.stuIntelliCommInfo.emClassType, 7);
    EXPECT_EQ(d.nodes[2]->dwAlarmType, 0x0Eu);
    EXPECT_EQ(d.record<tagDEV_EVENT_FIGHTDETECTION_INFO>(2).nObjectNum, 1);
}
