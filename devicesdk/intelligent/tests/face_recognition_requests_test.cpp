// The face recognition requests as jq reads them, and what their replies
// and pushes leave behind.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "IntelligentTestSupport.h"
#include "JqRequest.h"
#include "RequestText.h"
#include "intelligent/ReqFaceGroups.h"
#include "intelligent/ReqFaceRecognition.h"
#include "intelligent/ReqPersonInfoCollect.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::replyTo;
using devsdktest::requestText;
using inteltest::kRequestParam;
using sdktest::kBadReply;

TEST(FaceRecognitionRequests, PersonWithShortNameSixtyPicturesAndCustomType)
{
    auto person = std::make_unique<tagFACERECOGNITION_PERSON_INFO>();
    strcpy(person->szPersonName, "Guard");
    person->wYear = 1990;
    person->byMonth = 1;
    person->byDay = 2;
    person->wFacePicNum = 60;
    for (int i = 0; i < 48; ++i) person->szFacePicInfo[i] = {static_cast<uint32_t>(i * 10), 10, 64, 48, {}, nullptr, 0, {}};
    person->byType = 4;
    person->byIsCustomType = 1;
    CReqAddFaceRecognitionDB add;
    add.SetRequestInfo(kRequestParam, *person);
    const std::string text = requestText(add);
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.method == "faceRecognitionServer.append" and .object == 21)"));
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.person | .Name == "Guard" and .Type == "Guard" and .IsCustomType == 1)"))
        << "the short name stands in for an empty long name and names the custom type";
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.person.Birthday == "1990-1-2")"));
    EXPECT_TRUE(devsdktest::jqHolds(text, ".params.person.Image | length == 48")) << "sixty pictures send 48";
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.person.Image[47] == {"Offset":470,"Length":10,"Width":64,"Height":48})"));
}

TEST(FaceRecognitionRequests, SearchConditionAndOptions)
{
    auto in = std::make_unique<__NET_IN_STARTFIND_FACERECONGNITION>();
    in->stFilterInfo.nRangeNum = 3;
    in->stFilterInfo.szRange[0] = 2;
    in->stFilterInfo.szRange[1] = 9;
    in->stFilterInfo.szRange[2] = 4;
    in->stFilterInfo.stStartTime = {2026, 12, 1, 8, 0, 0};
    in->stFilterInfo.emFaceRecognitionType = 2;
    in->stFilterInfo.nGroupIdNum = -1;
    in->stMatchOptions = {sizeof in->stMatchOptions, 3, 2, 2, {3, 8}, 1, 80, 5};
    in->nChannelID = 2;
    CReqStartFindFaceDB start;
    start.SetRequestInfo(kRequestParam, *in);
    const std::string text = requestText(start);
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.condition.Range == ["BlackListDB", null, "AlarmDB"])"));
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.condition | .StartTime == "2026-12-01 08:00:00" and .Type == "RecSuccess")"));
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.condition | has("GroupID") | not)")) << "a negative count sends no ids";
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params | has("person") | not)")) << "no person condition asked for";
    EXPECT_TRUE(devsdktest::jqHolds(text, R"(.params.options == {"Important":3,"Accuracy":1,"Similarity":80,)"
                                          R"("MaxCandidate":5,"Mode":"Area","Areas":["Nose"]} and .params.channel == 2)"));
    EXPECT_EQ(0, replyTo(start, R"({"result": true, "params": {"token": 77, "totalCount": 130}})"));
    EXPECT_EQ(77u, start.GetToken());
    EXPECT_EQ(130, start.GetTotalCount());
}

TEST(FaceRecognitionRequests, GroupIdsAndPersonTypes)
{
    auto in = std::make_unique<tagNET_IN_SET_GROUPINFO_FOR_CHANNEL>();
    in->nChannelID = 1;
    in->nGroupIdNum = 200;
    for (int i = 0; i < 128; ++i) snprintf(in->szGroupId[i], sizeof in->szGroupId[i], "g%d", i);
    CReqSetFaceRecognitionGroup set;
    set.SetRequestInfo(kRequestParam, *in);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(set), R"(.params.groupID | length == 128 and .[127] == "g127")"))
        << "200 group ids send 128";
    in->nGroupIdNum = -1;
    CReqSetFaceRecognitionGroup none;
    none.SetRequestInfo(kRequestParam, *in);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(none), R"(.params | has("groupID") | not)"));

    tagNET_FACERECONGNITION_GROUP_INFO group{sizeof group, 7, "G1", "Staff", "", 0};
    CReqAddFaceRecognitionGroup create;
    create.SetRequestInfo(kRequestParam, &group);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(create), R"({"method":"faceRecognitionServer.createGroup","object":21,)"
                                                             R"("params":{"group":{"GroupID":"G1","GroupName":"Staff","GroupDetail":""}}})"))
        << "database type 7 sends no GroupType";
    EXPECT_NE(0, replyTo(create, R"({"result": false, "params": {"groupID": "G9"}})"));
    EXPECT_STREQ("G9", create.GetResult().szGroupId) << "the id is kept whatever the result";

    CReqFindFaceRecognitionGroup find;
    const std::string detail(100, 'd');
    EXPECT_EQ(0, replyTo(find, R"({"result": true, "params": {"GroupList": [{"groupID": "a", "groupType": "blacklistdb",)"
                               R"("groupSize": 4, "groupDetail": ")" + detail + R"("}, {"groupType": "Other"}]}})"));
    ASSERT_EQ(2u, find.GetGroups().size());
    EXPECT_EQ(2, find.GetGroups().front().emFaceDBType);
    EXPECT_EQ(4, find.GetGroups().front().nGroupSize);
    EXPECT_EQ(63u, strlen(find.GetGroups().front().szGroupRemarks));
    EXPECT_EQ(0, find.GetGroups().back().emFaceDBType);

    CReqGetFaceRecognitionServerPersonType get;
    std::string types;
    for (int i = 0; i < 70; ++i) types += (i ? "," : "") + std::string("\"t") + std::to_string(i) + "\"";
    EXPECT_EQ(0, replyTo(get, R"({"result": true, "params": {"Types": [)" + types + "]}}"));
    EXPECT_EQ(64, get.GetResult().nTypeNum);
    EXPECT_STREQ("t63", get.GetResult().szTypes[63]);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(get), ".params == null and (has(\"object\") | not)"));
}

TEST(FaceRecognitionRequests, CandidatesDetectionAndComparison)
{
    CReqDoFindFaceDB page;
    std::string candidates;
    for (int i = 0; i < 25; ++i)
        candidates += std::string(i ? "," : "") + (i == 3 ? "null" : R"({"Similarity": 90, "Person": {"Name": "p", "Comment": "c",)"
                                                                   R"("Image": [{"FilePath": "/a.jpg"}]}})");
    EXPECT_EQ(0, replyTo(page, R"({"result": true, "params": {"results": {"found": 25, "candidates": [)" + candidates + "]}}}"));
    std::list<tagCANDIDATE_INFO> taken = page.TakeCandidates();
    EXPECT_EQ(19u, taken.size()) << "the first 20 entries, the null among them skipped";
    EXPECT_STREQ("p", taken.front().stPersonInfo.szPersonNameEx);
    EXPECT_STREQ("", taken.front().stPersonInfo.szPersonName) << "Name reads into the long name only";
    for (auto& candidate : taken) FreePersonTexts(candidate.stPersonInfo);
    // Parsed and never taken: the request frees the texts itself (ASan).
    CReqDoFindFaceDB untaken;
    EXPECT_EQ(0, replyTo(untaken, R"({"result": true, "params": {"results": {"candidates": [)" + candidates + "]}}}"));
    EXPECT_EQ(kBadReply, replyTo(untaken, R"({"result": true, "params": {}})")) << "no results";

    CReqDetectFace detect;
    EXPECT_NE(0, replyTo(detect, R"({"result": false, "params": {"imageinfo": [{"Length": 3}]}})"));
    EXPECT_TRUE(detect.GetFaces().empty());

    tagNET_MATCH_TWO_FACE_IN match{sizeof match, {0, 100, 64, 64, {}}, {100, 50, 32, 32, {}}, nullptr, 150};
    CReqFaceRecognitionMatchTwoImage compare;
    compare.SetRequestInfo(kRequestParam, match);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(compare), R"(.params.imageinfo[1] == {"Offset":100,"Length":50,"Width":32,"Height":32})"));
    EXPECT_EQ(kBadReply, replyTo(compare, R"({"result": true})"));
    EXPECT_EQ(0, replyTo(compare, R"({"result": true, "params": {"similarity": 87}})"));
    EXPECT_EQ(87, compare.GetResult().nSimilarity);

    auto image = std::make_unique<tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO>();
    memset(image->szFilePath, 'p', sizeof image->szFilePath);
    CReqFaceRecognitionServerSetSearchImageInfo search;
    search.SetRequestInfo(kRequestParam, image.get());
    EXPECT_TRUE(devsdktest::jqHolds(requestText(search), ".params.filePath | length == 255"));

    CReqDeleteByUIDFaceRecognitionDB noUids(-1, nullptr);
    EXPECT_EQ("", requestText(noUids)) << "no UIDs, no request";
}

namespace {

int g_findStates = 0;
tagNET_FACE_FIND_STATE g_lastState{};
void keepFindState(long, long, tagNET_FACE_FIND_STATE* states, long count, long long)
{
    ++g_findStates;
    g_lastState = states[count - 1];
}

} // namespace

TEST(FaceRecognitionRequests, FindStateAttachAndPushes)
{
    int tokens[] = {5, 6};
    tagNET_IN_FACE_FIND_STATE in{sizeof in, 0, tokens, &keepFindState, 3};
    CReqFaceFindState none;
    none.SetRequestInfo(kRequestParam, in, 1, 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(none), R"({"object":21,"method":"faceRecognitionServer.attachFindState",)"
                                                           R"("params":{"proc":9,"tokens":null}})"));
    in.nTokenNum = 2;
    CReqFaceFindState two;
    two.SetRequestInfo(kRequestParam, in, 1, 2);
    EXPECT_TRUE(devsdktest::jqHolds(requestText(two), ".params.tokens == [5, 6]"));
    g_findStates = 0;
    EXPECT_EQ(0, replyTo(two, R"({"method": "client.notifyFaceFindState", "params": {"state": []}})"));
    EXPECT_EQ(0, g_findStates);
    EXPECT_EQ(0, replyTo(two, R"({"method": "client.notifyFaceFindState", "params": {"state": [{"Token": 5, "Progress": 40, "CurrentCount": 3}]}})"));
    EXPECT_EQ(1, g_findStates);
    EXPECT_EQ(16u, g_lastState.dwSize);
    EXPECT_EQ(40, g_lastState.nProgress);
    EXPECT_EQ(kBadReply, replyTo(two, R"({"method": "client.notifyOther", "params": {}})"));
    EXPECT_EQ(kBadReply, replyTo(two, R"({"method": 5, "params": {"state": []}})")) << "a method that is no text";
    EXPECT_EQ(kBadReply, replyTo(two, R"({"result": false})"));
}

namespace {

struct Collected {
    int calls = 0;
    int faces = 0;
    int prints = 0;
    std::string password;
    std::string cardName;
    std::string picture;
};
Collected g_collected;

int keepCollectedPerson(long, long, tagNET_PERSON_COLLECT_INFO* person, char* data, uint32_t length, long long, void*)
{
    ++g_collected.calls;
    g_collected.faces = person->nFaceDataNum;
    g_collected.prints = person->nFingerprintNum;
    g_collected.password = person->szPassword;
    g_collected.cardName = person->szCardName;
    g_collected.picture.assign(data, length);
    return 0;
}

} // namespace

TEST(FaceRecognitionRequests, PersonCollectionPushesBoundByTheMessage)
{
    tagNET_IN_ATTACH_PERSONINFOCOLLECT in{sizeof in, 0, &keepCollectedPerson, 0};
    CAttachPersonInfoCollect attach;
    attach.SetRequestInfo(1, {9, 0x12B, 0}, in, 2);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(attach), R"({"object":0,"method":"PersonInfoCollect.attach","params":null})"));
    EXPECT_EQ(kBadReply, replyTo(attach, R"({"result": true})")) << "an attach without its SID fails";
    EXPECT_EQ(0, replyTo(attach, R"({"result": true, "params": {"SID": 44}})"));
    EXPECT_EQ(44u, attach.GetSID());

    std::string faces, prints;
    for (int i = 0; i < 25; ++i) faces += std::string(i ? "," : "") + "\"f\"";
    for (int i = 0; i < 12; ++i) prints += std::string(i ? "," : "") + R"({"Index": 1, "FingerprintData": "x"})";
    const std::string json = R"({"method": "client.notifyPersonInfo", "params": {"SID": 44, "info": {"PicLength": 9999,)"
                             R"("CardName": "Ann", "FaceData": [)" + faces + "], \"FingerprintInfo\": [" + prints + "]}}}";
    const std::string message = json + std::string("JPEG\0DATA", 9);
    attach.m_nJsonLength = static_cast<int>(json.size());
    g_collected = {};
    EXPECT_EQ(0, replyTo(attach, message));
    ASSERT_EQ(1, g_collected.calls);
    EXPECT_EQ(20, g_collected.faces);
    EXPECT_EQ(10, g_collected.prints);
    EXPECT_EQ("", g_collected.password);
    EXPECT_EQ("\"Ann\"\n", g_collected.cardName) << "the card name keeps its styled form";
    EXPECT_EQ(std::string("JPEG\0DATA", 9), g_collected.picture) << "bounded by what came, not PicLength";
    EXPECT_EQ(2, attach.GetRespondTpye());

    CDetachPersonInfoCollect detach;
    detach.SetRequestInfo({9, 0x12B, 0}, 44);
    EXPECT_TRUE(devsdktest::jqRequestIs(requestText(detach), R"({"object":0,"method":"PersonInfoCollect.detach","params":{"SID":44}})"));
    EXPECT_NE(0, replyTo(detach, R"({"error": {"code": 268959743}})")) << "no result: the mapped error";
    EXPECT_EQ(0, replyTo(detach, R"({"result": true})"));
}
