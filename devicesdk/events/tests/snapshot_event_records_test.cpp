// Traffic snapshot, traffic jam and face detection records read from events
// python3 wrote.
#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/SnapshotSdk.h"

using namespace realpicturetest;

TEST(SnapshotEventRecords, LanesWithSignalsArePackedInOrder)
{
    const std::string lane = "{'SigInfo': [{'Speed': 40}]}";
    EXPECT_EQ(oneEvent("TrafficSnapshot", "{'CarWayInfo': " + repeated(lane, 10) + "}")
                  .record<tagDEV_EVENT_TRAFFICSNAPSHOT_INFO>(0)
                  .bCarWayCount,
              8);
    const Decoded d = oneEvent("TrafficSnapshot", "{'GroupID': 9, 'CarWayInfo': [None, {'SigInfo': []}, "
                                                  "{'SigInfo': [None, {'Type': 2, 'RedTime': 2.5, 'SnapFlag': '" +
                                                      std::string(20, 'f') + "'}]}, {'SigInfo': " +
                                                      repeated("{'Speed': 1}", 5) + "}]}");
    const auto& snap = d.record<tagDEV_EVENT_TRAFFICSNAPSHOT_INFO>(0);
    EXPECT_EQ(snap.stuFileInfo.nGroupId, 0u); // snapshots read no group keys
    ASSERT_EQ(snap.bCarWayCount, 2);
    const tagDEV_TRAFFIC_SNAPSHOT_LANE& first = snap.stCarWayInfo[0];
    EXPECT_EQ(first.bCarWayID, 2);
    EXPECT_EQ(first.bSigCount, 1);
    EXPECT_EQ(first.stSig[0].bType, 0);
    EXPECT_EQ(first.stSig[1].bType, 2);
    EXPECT_EQ(first.stSig[1].fRedTime, 2.5f);
    EXPECT_EQ(std::string(first.stSig[1].szSnapFlag, 16), std::string(16, 'f'));
    EXPECT_EQ(snap.stCarWayInfo[1].bCarWayID, 3);
    EXPECT_EQ(snap.stCarWayInfo[1].bSigCount, 3);
}

TEST(SnapshotEventRecords, JamTimesLengthsAndItsCarsGroup)
{
    const Decoded d = notification("'Events': ["
                                   "{'Code': 'TrafficJam', 'Data': {'StartJaming': 86400, 'JamLenght': 300, "
                                   "'GroupID': 4, 'TrafficCar': {'GroupID': 12, 'DeviceAddress': 'x'}}},"
                                   "{'Code': 'TrafficJam', 'Data': {}}]");
    const auto& jam = d.record<tagDEV_EVENT_TRAFFICJAM_INFO>(0);
    EXPECT_EQ(jam.stuStartJamTime.dwYear, 1970u);
    EXPECT_EQ(jam.stuStartJamTime.dwDay, 2u);
    EXPECT_EQ(jam.stuStartJamTime.dwHour, 0u);
    EXPECT_EQ(jam.bJamLenght, 44);
    EXPECT_EQ(jam.stuFileInfo.nGroupId, 12u);
    EXPECT_EQ(d.record<tagDEV_EVENT_TRAFFICJAM_INFO>(1).stuFileInfo.nGroupId, 4u);
}

TEST(SnapshotEventRecords, FaceDetectionWordsListsAndGroup)
{
    const struct {
        const char* data;
        int sex, age;
    } people[] = {{"{'Sex': 'Woman', 'Age': 0}", 2, 0}, {"{'Sex': 'woman'}", 0, -1}, {"{'Sex': '', 'Age': 30.5}", 0, -1},
                  {"{'Sex': 2, 'Age': 41}", 0, 41}};
    for (const auto& p : people) {
        const Decoded d = oneEvent("FaceDetection", p.data);
        const auto& face = d.record<tagDEV_EVENT_FACEDETECTION_INFO>(0);
        EXPECT_EQ(face.emSex, p.sex) << p.data;
        EXPECT_EQ(face.nAge, p.age) << p.data;
    }
    const Decoded d = oneEvent("FaceDetection", "{'Feature': ['Smile', 'Frown', 'NoGlasses'], 'GroupID': -3, 'Faces': " +
                                                    repeated("{'BoundingBox': [-1, 2, 3, 4], 'Center': [5, 6]}", 12) + "}");
    const auto& face = d.record<tagDEV_EVENT_FACEDETECTION_INFO>(0);
    EXPECT_EQ(face.nFeatureValidNum, 3);
    EXPECT_EQ(face.emFeature[0], 2);
    EXPECT_EQ(face.emFeature[1], 0);
    EXPECT_EQ(face.emFeature[2], 10);
    EXPECT_EQ(face.nFacesNum, 10);
    EXPECT_EQ(face.stuFaces[9].BoundingBox.nLeft, -1);
    EXPECT_EQ(face.stuFaces[9].Center.ny, 6);
    EXPECT_EQ(face.stuFileInfo.nGroupId, 0u);
    EXPECT_EQ(d.nodes[0]->dwAlarmInfoSize, sizeof(tagDEV_EVENT_FACEDETECTION_INFO));

    EXPECT_EQ(oneEvent("FaceDetection", "{'Feature': " + repeated("'Smile'", 40) + "}").record<tagDEV_EVENT_FACEDETECTION_INFO>(0).nFeatureValidNum, 32);
    EXPECT_EQ(oneEvent("FaceDetection", "{'Faces': {'a': 1}}").record<tagDEV_EVENT_FACEDETECTION_INFO>(0).nFacesNum, 0);
    const Decoded shortBox = oneEvent("FaceDetection", "{'Faces': [{'BoundingBox': [1, 2, 3]}]}");
    EXPECT_EQ(shortBox.record<tagDEV_EVENT_FACEDETECTION_INFO>(0).stuFaces[0].BoundingBox.nLeft, 0);
}
