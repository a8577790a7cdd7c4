// Face searches: the recognition and detection filters as the device reads
// them, the records of a batch with the buffers their readers own, and a
// detection search over the stand-in device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SearchTestSupport.h"

using devsdktest::jqTrue;
using searchtest::firstLine;

namespace {

std::string searchText(int kind, const __MEDIAFILE_FACERECOGNITION_PARAM* recognition,
                       const __MEDIAFILE_FACE_DETECTION_PARAM* detection)
{
    CReqSearch search;
    search.m_nRequestType = kind;
    search.SetRequestInfo(9, 1303, 77);
    search.m_pFaceRecognitionParam = recognition;
    search.m_pFaceDetectionParam = detection;
    int len = 0;
    std::unique_ptr<char[]> text(search.Serialize(len));
    return text ? std::string(text.get(), static_cast<size_t>(len)) : std::string();
}

__MEDIAFILE_FACE_DETECTION_PARAM morningFaces()
{
    __MEDIAFILE_FACE_DETECTION_PARAM in{};
    in.dwSize = sizeof in;
    in.nChannelID = 1;
    in.stuStartTime = {2026, 12, 17, 8, 0, 0};
    in.stuEndTime = {2026, 12, 17, 9, 0, 0};
    return in;
}

} // namespace

TEST(FaceSearch, DetectionFilterAsTheDeviceReadsIt)
{
    __MEDIAFILE_FACE_DETECTION_PARAM in = morningFaces();
    EXPECT_TRUE(jqTrue(searchText(kFaceDetectionQueryCode, nullptr, &in),
                       R"(.method == "mediaFileFind.findFile" and .object == 77 and .params.condition == {)"
                       R"("Channel": 1, "StartTime": "2026-12-17 08:00:00", "EndTime": "2026-12-17 09:00:00", )"
                       R"("Types": ["jpg"], "Events": ["FaceDetection"], "Glasses": 0, )"
                       R"("DB": {"FaceDetectionRecord Filter": null}})"));

    searchtest::FarZone zone("America/St_Johns");
    in.emPicType = 2;
    in.emSex = 3;
    in.bAgeEnable = 1;
    in.nAgeRange[0] = 20, in.nAgeRange[1] = 40;
    in.nEmotionValidNum = 3;
    in.emEmotions[0] = 2, in.emEmotions[1] = 11, in.emEmotions[2] = 10;
    in.emGlasses = 1;
    in.bDetailEnable = 1;
    in.stuDetail = {sizeof in.stuDetail, 42, 7, {2026, 12, 17, 8, 30, 15, 250, 0, 0}};
    const std::string local = firstLine("date -d '2026-12-17 08:30:15' +%s");
    ASSERT_FALSE(local.empty());
    EXPECT_TRUE(jqTrue(searchText(kFaceDetectionQueryCode, nullptr, &in),
                       R"(.params.condition | .Sex == "" and .Age == [20, 40] and )"
                       R"(.Emotion == ["Smile", "", "NoGlasses"] and .Glasses == 1 and )"
                       R"(.DB."FaceDetectionRecord Filter" == {"ImageType": "Small", "ObjectID": 42, "Sequence": 7, )"
                       R"("TimeStamp": {"UTC": )" + local + R"(, "UTCMS": 250}})"));
    in.emSex = 2;
    EXPECT_TRUE(jqTrue(searchText(kFaceDetectionQueryCode, nullptr, &in), R"(.params.condition.Sex == "Woman")"));

    for (int kind : {kFaceDetectionQueryCode, kFaceRecognitionQueryCode})
        EXPECT_TRUE(jqTrue(searchText(kind, nullptr, nullptr), R"(has("params") and .params == null)"));
}

TEST(FaceSearch, RecognitionFilterAsTheDeviceReadsIt)
{
    auto in = std::make_unique<__MEDIAFILE_FACERECOGNITION_PARAM>();
    in->dwSize = sizeof *in;
    in->nChannelId = 4;
    in->stStartTime = {2026, 12, 17, 8, 0, 0};
    snprintf(in->szMachineAddress, sizeof in->szMachineAddress, "hall");
    in->nAlarmType = 2;
    in->nGroupIdNum = 2;
    snprintf(in->szGroupId[0], sizeof in->szGroupId[0], "g1");
    snprintf(in->szGroupId[1], sizeof in->szGroupId[1], "g2");
    const char* const filter = R"(.params.condition.DB.FaceRecognitionRecordFilter)";
    EXPECT_TRUE(jqTrue(searchText(kFaceRecognitionQueryCode, in.get(), nullptr),
                       R"(.params.condition.Channel == 4 and )" + std::string(filter) +
                           R"( == {"MachineAddress": "hall", "AlarmType": "BlackList", "StartTime": "2026-12-17 08:00:00", )"
                           R"("EndTime": "0000-00-00 00:00:00", "GroupID": ["g1", "g2"]})"));
    in->nAlarmType = 4;
    in->nGroupIdNum = -1;
    in->abPersonInfo = 1;
    snprintf(in->stPersonInfo.szPersonName, sizeof in->stPersonInfo.szPersonName, "Ana");
    EXPECT_TRUE(jqTrue(searchText(kFaceRecognitionQueryCode, in.get(), nullptr),
                       std::string(filter) + R"( | (has("AlarmType") or has("GroupID") | not) and (.Person | type) == "object")"));

    // A caller's layout short of the group ids takes none of them.
    auto local = std::make_unique<__MEDIAFILE_FACERECOGNITION_PARAM>();
    local->dwSize = sizeof *local;
    in->dwSize = offsetof(__MEDIAFILE_FACERECOGNITION_PARAM, szGroupId) + 64;
    InterfaceParamConvert(in.get(), local.get());
    EXPECT_EQ(sizeof *local, local->dwSize);
    EXPECT_EQ(4, local->nChannelId);
    EXPECT_STREQ("", local->szGroupId[0]);
}

namespace {

const char* const kRecognitionBatch =
    R"({"params":{"found":2,"infos":[{"StartTime":"2026-12-17 08:01:02","Channel":3,"SummaryNew":[{)"
    R"("Key":"faceRecognitionRecord","Value":{"MachineAddress":"hall","IsGlobalScene":true,)"
    R"("ImageInfo":{"Length":100,"FilePath":"/scene.jpg"},"Object":{"ObjectID":5,"Image":{"Length":20,)"
    R"("FilePath":"/face.jpg"}},"Candidates":[{"Similarity":90,"Person":{"Name":"Ana","Comment":"door",)"
    R"("Image":[{"FilePath":"/ana1.jpg","Length":1},{"FilePath":"/ana2.jpg","Length":2}]}},)"
    R"({"Person":{"Comment":"","Image":[{"FilePath":"/bo.jpg"}]}}]}}]},)"
    R"({"StartTime":"2026-12-17 08:05:00","Channel":9,"SummaryNew":[{"Key":"FaceDetectionRecord","Value":{}}]}]}})";

} // namespace

// Run under AddressSanitizer, this also shows the readers' buffers are freed
// once and nothing in a caller's copy points at them.
TEST(FaceSearch, RecognitionRecordsOwnTheirCandidatesBuffers)
{
    CReqSearch search;
    search.m_nRequestType = kFaceRecognitionQueryCode;
    ASSERT_TRUE(search.Deserialize(kRecognitionBatch, static_cast<int>(strlen(kRecognitionBatch)), 0));
    ASSERT_EQ(2, search.m_nFoundCount);
    const auto* records = static_cast<const __MEDIAFILE_FACERECOGNITION_INFO*>(search.m_pFileInfo);
    ASSERT_NE(nullptr, records);
    const __MEDIAFILE_FACERECOGNITION_INFO& r = records[0];
    EXPECT_EQ(sizeof r, r.dwSize);
    EXPECT_EQ(3, r.nChannelId);
    EXPECT_STREQ("hall", r.szAddress);
    EXPECT_EQ(1, r.bGlobalScenePic);
    EXPECT_STREQ("/scene.jpg", r.stGlobalScenePic.szFilePath);
    EXPECT_EQ(100, r.stGlobalScenePic.nFileLength);
    EXPECT_EQ(5, r.stuObject.nObjectID);
    ASSERT_NE(nullptr, r.stuObject.stPicInfo.pszFilePath);
    EXPECT_STREQ("/face.jpg", r.stObjectPic.szFilePath);
    ASSERT_EQ(2, r.nCandidateNum);
    EXPECT_EQ(90, r.stuCandidates[0].bySimilarity);
    ASSERT_NE(nullptr, r.stuCandidates[0].stPersonInfo.pszComment);
    EXPECT_STREQ("door", r.stuCandidates[0].stPersonInfo.pszComment);
    EXPECT_EQ(2, r.stuCandidatesPic[0].nFileCount);
    EXPECT_STREQ("/ana2.jpg", r.stuCandidatesPic[0].stFiles[1].szFilePath);
    EXPECT_EQ(1, r.stuCandidatesPic[1].nFileCount);

    // A detection summary in a recognition search leaves all but the time.
    const __MEDIAFILE_FACERECOGNITION_INFO& other = records[1];
    EXPECT_EQ(0u, other.dwSize);
    EXPECT_EQ(0, other.nChannelId);
    EXPECT_EQ(5u, other.stTime.dwMinute);

    auto copy = std::make_unique<__MEDIAFILE_FACERECOGNITION_INFO>();
    copy->dwSize = sizeof *copy;
    InterfaceParamConvert(&r, copy.get());
    EXPECT_EQ(nullptr, copy->stuObject.stPicInfo.pszFilePath);
    EXPECT_EQ(nullptr, copy->stuCandidates[0].stPersonInfo.pszComment);
    EXPECT_EQ(nullptr, copy->stuCandidates[0].stPersonInfo.szFacePicInfo[0].pszFilePath);
    EXPECT_STREQ("/ana1.jpg", copy->stuCandidatesPic[0].stFiles[0].szFilePath);
    search.DeletFileInfo();
    EXPECT_EQ(nullptr, search.m_pFileInfo);
    search.DeletFileInfo();
}

namespace {

// Callers built with older records, whose nested records are older too: the
// compiler lays them out, so the copies must find every member where it does.
struct OlderPicture {
    uint32_t dwSize;
    int nFileLength;
};

struct OlderCandidatePictures {
    uint32_t dwSize;
    int nFileCount;
    OlderPicture stFiles[48];
};

struct OlderRecognitionRecord {
    uint32_t dwSize;
    int bGlobalScenePic;
    OlderPicture stGlobalScenePic;
    QX_MSG_OBJECT stuObject;
    tagQX_PIC_INFO_EX stObjectPic;
    int nCandidateNum;
    tagCANDIDATE_INFO stuCandidates[50];
    OlderCandidatePictures stuCandidatesPic[50];
    NET_TIME stTime;
    char szAddress[260];
    int nChannelId;
};

struct OlderDetail {
    uint32_t dwSize;
    uint32_t nObjectID;
};

struct OlderDetectionFilter {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emPicType;
    int bDetailEnable;
    OlderDetail stuDetail;
    int emSex;
    int bAgeEnable;
    int nAgeRange[2];
    int nEmotionValidNum;
    int emEmotions[32];
    int emGlasses;
};

} // namespace

TEST(FaceSearch, CallersWithOlderNestedRecordsGetTheirOwnLayout)
{
    CReqSearch search;
    search.m_nRequestType = kFaceRecognitionQueryCode;
    ASSERT_TRUE(search.Deserialize(kRecognitionBatch, static_cast<int>(strlen(kRecognitionBatch)), 0));
    const auto& record = static_cast<const __MEDIAFILE_FACERECOGNITION_INFO*>(search.m_pFileInfo)[0];

    auto older = std::make_unique<OlderRecognitionRecord>();
    older->dwSize = sizeof *older;
    older->stGlobalScenePic.dwSize = sizeof(OlderPicture);
    // Never set: counts as the whole picture, and says so afterwards.
    older->stObjectPic.dwSize = 0;
    for (OlderCandidatePictures& pictures : older->stuCandidatesPic) {
        pictures.dwSize = sizeof pictures;
        for (OlderPicture& file : pictures.stFiles) file.dwSize = sizeof file;
    }
    InterfaceParamConvert(&record, reinterpret_cast<__MEDIAFILE_FACERECOGNITION_INFO*>(older.get()));
    EXPECT_EQ(sizeof *older, older->dwSize);
    EXPECT_EQ(1, older->bGlobalScenePic);
    EXPECT_EQ(sizeof(OlderPicture), older->stGlobalScenePic.dwSize);
    EXPECT_EQ(100, older->stGlobalScenePic.nFileLength);
    EXPECT_EQ(5, older->stuObject.nObjectID);
    EXPECT_EQ(nullptr, older->stuObject.stPicInfo.pszFilePath);
    EXPECT_EQ(sizeof(tagQX_PIC_INFO_EX), older->stObjectPic.dwSize);
    EXPECT_STREQ("/face.jpg", older->stObjectPic.szFilePath);
    ASSERT_EQ(2, older->nCandidateNum);
    EXPECT_EQ(90, older->stuCandidates[0].bySimilarity);
    EXPECT_EQ(nullptr, older->stuCandidates[0].stPersonInfo.pszComment);
    EXPECT_EQ(2, older->stuCandidatesPic[0].nFileCount);
    EXPECT_EQ(2, older->stuCandidatesPic[0].stFiles[1].nFileLength);
    EXPECT_EQ(1, older->stuCandidatesPic[1].nFileCount);
    EXPECT_EQ(8u, older->stTime.dwHour);
    EXPECT_STREQ("hall", older->szAddress);
    EXPECT_EQ(3, older->nChannelId);

    // A caller's record that ends inside the candidates' pictures: nothing
    // past its size is touched.
    auto shorter = std::make_unique<OlderRecognitionRecord>();
    const size_t cut = offsetof(OlderRecognitionRecord, stuCandidatesPic[1]);
    shorter->dwSize = static_cast<uint32_t>(cut);
    shorter->stGlobalScenePic.dwSize = sizeof(OlderPicture);
    shorter->stuCandidatesPic[0].dwSize = sizeof(OlderCandidatePictures);
    for (OlderPicture& file : shorter->stuCandidatesPic[0].stFiles) file.dwSize = sizeof file;
    memset(&shorter->stuCandidatesPic[1], 0x5a, sizeof *shorter - cut);
    InterfaceParamConvert(&record, reinterpret_cast<__MEDIAFILE_FACERECOGNITION_INFO*>(shorter.get()));
    EXPECT_EQ(2, shorter->stuCandidatesPic[0].nFileCount);
    const auto* rest = reinterpret_cast<const unsigned char*>(shorter.get()) + cut;
    EXPECT_TRUE(std::all_of(rest, rest + (sizeof *shorter - cut), [](unsigned char c) { return c == 0x5a; }));
    search.DeletFileInfo();

    OlderDetectionFilter filter{};
    filter.dwSize = sizeof filter;
    filter.nChannelID = 6;
    filter.bDetailEnable = 1;
    filter.stuDetail = {sizeof(OlderDetail), 42};
    filter.emSex = 2;
    filter.bAgeEnable = 1;
    filter.nAgeRange[0] = 20, filter.nAgeRange[1] = 40;
    filter.emGlasses = 1;
    __MEDIAFILE_FACE_DETECTION_PARAM local{};
    local.dwSize = sizeof local;
    InterfaceParamConvert(reinterpret_cast<const __MEDIAFILE_FACE_DETECTION_PARAM*>(&filter), &local);
    EXPECT_EQ(sizeof local, local.dwSize);
    EXPECT_EQ(6, local.nChannelID);
    EXPECT_EQ(42u, local.stuDetail.nObjectID);
    EXPECT_EQ(0u, local.stuDetail.nFrameSequence);
    EXPECT_EQ(2, local.emSex);
    EXPECT_EQ(40, local.nAgeRange[1]);
    EXPECT_EQ(1, local.emGlasses);
}

TEST(FaceSearch, DetectionRecordsKeepTwoSequencesAndUtcStamps)
{
    searchtest::FarZone zone("America/St_Johns");
    const std::string batch =
        R"({"params":{"found":1,"infos":[{"Channel":2,"StartTime":"2026-12-17 08:01:02","Type":"JPG","Repeat":1,)"
        R"("FilePath":"/f.jpg","Length":300,"Flags":["Mosaic"],"WorkDirSN":3,"Disk":2,"Cluster":8,"PicIndex":4,)"
        R"("SummaryNew":[{"Key":"FaceDetectionRecord","Value":{"ImageType":"small","ObjectID":42,)"
        R"("Sequence":[1,2,3],"TimeStamp":[{"UTC":1798092063,"UTCMS":250}],"Sex":"Woman","Emotion":"Laugh",)"
        R"("Age":33,"Glasses":2}}]}]}})";
    CReqSearch search;
    search.m_nRequestType = kFaceDetectionQueryCode;
    ASSERT_TRUE(search.Deserialize(batch.c_str(), static_cast<int>(batch.size()), 0));
    ASSERT_EQ(1, search.m_nFoundCount);
    const auto& r = *static_cast<const __MEDIAFILE_FACE_DETECTION_INFO*>(search.m_pFileInfo);
    EXPECT_EQ(2, r.nChannelID);
    EXPECT_EQ(1, r.byFileType);
    EXPECT_EQ(1, r.byRepeat);
    EXPECT_EQ(1, r.byPictureType);
    EXPECT_EQ(300u, r.nFileSize);
    EXPECT_EQ(4, r.nPicIndex);
    EXPECT_EQ(2, r.emPicType);
    EXPECT_EQ(42u, r.nObjectID);
    ASSERT_EQ(2, r.nFrameSequenceNum);
    EXPECT_EQ(2u, r.nFrameSequence[1]);
    ASSERT_EQ(1, r.nTimeStampNum);
    const NET_TIME_EX& t = r.stuTimeStamps[0];
    char text[64] = {};
    snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute,
             t.dwSecond);
    EXPECT_EQ(firstLine("date -u -d @1798092063 '+%Y-%m-%d %H:%M:%S'"), text);
    EXPECT_EQ(250u, t.dwMillisecond);
    EXPECT_EQ(2, r.emSex);
    EXPECT_EQ(9, r.emEmotion);
    EXPECT_EQ(33, r.nAge);
    EXPECT_EQ(2, r.emGlasses);
    search.DeletFileInfo();

    const std::string empty = R"({"params":{"found":0,"infos":[]}})";
    CReqSearch ended;
    ended.m_nRequestType = kFaceDetectionQueryCode;
    ASSERT_TRUE(ended.Deserialize(empty.c_str(), static_cast<int>(empty.size()), 0));
    EXPECT_EQ(0, ended.m_nFoundCount);
    EXPECT_EQ(1, ended.m_bFindEnd);
    ended.DeletFileInfo();
}

namespace {

std::string detectionBatch(int found, int entries)
{
    std::string text = R"({"params":{"found":)" + std::to_string(found) + R"(,"infos":[)";
    for (int i = 0; i < entries; ++i)
        text += std::string(i ? "," : "") + R"({"Channel":1,"FilePath":"/f)" + std::to_string(i) +
                R"(.jpg","SummaryNew":[{"Key":"FaceDetectionRecord","Value":{"ObjectID":)" + std::to_string(i) + "}}]}";
    return text + "]}}";
}

} // namespace

TEST(FaceSearch, StandInDeviceServesFaceBatches)
{
    searchtest::FinderDevice d;
    ASSERT_NE(nullptr, d.device);
    __MEDIAFILE_FACE_DETECTION_PARAM in = morningFaces();
    const long find = d.files().FindFile(d.login(), 6, &in, nullptr, 5000);
    ASSERT_NE(0, find);
    EXPECT_TRUE(jqTrue(d.finder->requestsOf("mediaFileFind.findFile").at(0),
                       R"(.id % 256 == 23 and .params.condition.Events == ["FaceDetection"])"));

    std::vector<__MEDIAFILE_FACE_DETECTION_INFO> out(10);
    out[0].dwSize = sizeof out[0];
    const int size = static_cast<int>(out.size() * sizeof out[0]);
    int returned = 0;
    d.finder->serveNextBatch(detectionBatch(10, 4));
    ASSERT_EQ(0, d.files().FindNextFile(find, 10, out.data(), size, &returned, 5000, 0));
    ASSERT_EQ(4, returned);
    EXPECT_STREQ("/f3.jpg", out[3].szFilePath);
    EXPECT_EQ(3u, out[3].nObjectID);

    d.finder->serveNextBatch(detectionBatch(0, 0));
    returned = -1;
    EXPECT_EQ(0, d.files().FindNextFile(find, 10, out.data(), size, &returned, 5000, 0));
    EXPECT_EQ(0, returned);
    EXPECT_EQ(0, d.files().FindClose(find));

    auto recognition = std::make_unique<__MEDIAFILE_FACERECOGNITION_PARAM>();
    recognition->dwSize = sizeof *recognition;
    const long recognise = d.files().FindFile(d.login(), 3, recognition.get(), nullptr, 5000);
    ASSERT_NE(0, recognise);
    std::vector<__MEDIAFILE_FACERECOGNITION_INFO> faces(2);
    faces[0].dwSize = sizeof faces[0];
    d.finder->serveNextBatch(kRecognitionBatch);
    ASSERT_EQ(0, d.files().FindNextFile(recognise, 2, faces.data(), static_cast<int>(faces.size() * sizeof faces[0]),
                                        &returned, 5000, 0));
    ASSERT_EQ(2, returned);
    EXPECT_EQ(2, faces[0].nCandidateNum);
    EXPECT_EQ(nullptr, faces[0].stuCandidates[0].stPersonInfo.pszComment);
    EXPECT_EQ(0, d.files().FindClose(recognise));
}
