// The face-recognition record read from events python3 wrote.
#include <cstdint>
#include <cstring>

#include "RealPictureDecode.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/FaceRecognitionSdk.h"

using namespace realpicturetest;

namespace {

// A candidate that owns pictures and a comment.
std::string candidate(int i)
{
    return "{'Similarity': " + std::to_string(i) + ", 'Person': {'Name': 'p" + std::to_string(i) +
           "', 'Comment': 'note', 'Image': [{'FilePath': '/face/" + std::to_string(i) + "a.jpg'}, {'FilePath': '/face/b.jpg'}]}}";
}

std::string candidates(int n)
{
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ", " : "") + candidate(i);
    return "[" + list + "]";
}

} // namespace

TEST(FaceRecognitionRecord, CandidatesKeepTheirPlacesUpToFifty)
{
    const struct {
        std::string candidates;
        int count;
        int firstFilled;
        int lastFilled;
    } cases[] = {
        {candidates(60), 50, 0, 49},
        {"[None, " + candidate(7) + "]", 1, 1, 1},
        {"[]", 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.candidates.substr(0, 40));
        const Decoded out = oneEvent("FaceRecognition", "{'Candidates': " + c.candidates + "}");
        const auto& record = out.record<tagDEV_EVENT_FACERECOGNITION_INFO>(0);
        EXPECT_EQ(record.nCandidateNum, c.count);
        static const tagCANDIDATE_INFO empty{};
        for (int i = 0; i < 50; ++i) {
            const bool filled = i >= c.firstFilled && i <= c.lastFilled && c.firstFilled >= 0;
            EXPECT_EQ(memcmp(&record.stuCandidates[i], &empty, sizeof empty) != 0, filled) << "slot " << i;
        }
    }
    const Decoded absent = oneEvent("FaceRecognition", "{}");
    EXPECT_EQ(absent.record<tagDEV_EVENT_FACERECOGNITION_INFO>(0).nCandidateNum, 0);
}

TEST(FaceRecognitionRecord, SceneFlagHeadAndContext)
{
    const struct {
        const char* member;
        int scene;
    } scenes[] = {{"'IsGlobalScene': True", 1}, {"'IsGlobalScene': False", 0}, {"'Other': 1", 0}};
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.member);
        const Decoded out = oneEvent("FaceRecognition", std::string("{") + s.member + "}");
        EXPECT_EQ(out.record<tagDEV_EVENT_FACERECOGNITION_INFO>(0).bGlobalScenePic, s.scene);
    }
    const Decoded out = notification("'Channel': 2, 'Repeat': 257, 'Events': [{'Code': 'FaceRecognition', 'Action': 'Start', "
                                     "'Data': {'UTC': 1, 'UTCMS': 640, 'EventID': 9, 'Name': 'f', 'Count': 3, 'GroupID': 5, "
                                     "'Address': 'gate 4', 'Class': 'FaceRecognition', "
                                     "'ImageInfo': {'Offset': 8, 'Length': 100, 'FilePath': '/scene.jpg'}}}]");
    const auto& record = out.record<tagDEV_EVENT_FACERECOGNITION_INFO>(0);
    EXPECT_EQ(record.nChannelID, 2);
    EXPECT_EQ(record.UTC.dwSecond, 1u);
    EXPECT_EQ(record.UTC.dwMillisecond, 640u);
    EXPECT_EQ(record.nEventID, 9);
    EXPECT_STREQ(record.szName, "f");
    EXPECT_EQ(record.nOccurrenceCount, 3u);
    EXPECT_EQ(record.bEventAction, 1);
    EXPECT_EQ(record.byImageIndex, 1);
    EXPECT_STREQ(record.szSnapDevAddress, "gate 4");
    EXPECT_EQ(record.stuIntelliCommInfo.emClassType, 12);
    EXPECT_EQ(record.stuGlobalScenePicInfo.dwFileLenth, 100u);
    ASSERT_NE(record.stuGlobalScenePicInfo.pszFilePath, nullptr);
    EXPECT_STREQ(record.stuGlobalScenePicInfo.pszFilePath, "/scene.jpg");
}

// Under the sanitizers: pictures and comments of all 50 slots, with gaps.
TEST(FaceRecognitionRecord, ReleaseWalksEverySlot)
{
    std::string list = "[None";
    for (int i = 1; i < 50; ++i) list += ", " + candidate(i);
    list += "]";
    Decoded out = oneEvent("FaceRecognition", "{'Object': {'Image': {'FilePath': '/o.jpg'}}, 'Candidates': " + list +
                                                  ", 'ImageInfo': {'FilePath': '/scene.jpg'}}");
    const auto& record = out.record<tagDEV_EVENT_FACERECOGNITION_INFO>(0);
    ASSERT_EQ(record.nCandidateNum, 49);
    ASSERT_NE(record.stuCandidates[49].stPersonInfo.pszComment, nullptr);
    EXPECT_EQ(record.stuCandidates[49].stPersonInfo.wFacePicNum, 2);
    out.request->DelLoadAlarmData(out.nodes[0]);
    EXPECT_EQ(out.nodes[0]->pAlarmInfo, nullptr);
}
