// Face recognition and video synopsis exports through the C interface: a
// face search started, paged after its stop and refused, the selectors of
// the synopsis pause and query, and the checks made before the modules.
#include <cstring>
#include <string>

#include "ApiTestSupport.h"
#include "CCaller.h"
#include "ScriptedDevice.h"
#include "codec/ConfigCodec.h"

namespace {

using apitest::kAnswerWaitMs;

} // namespace

TEST(FamilyFaceSynopsis, FaceSearchAndItsHandles)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"faceRecognitionServer.factory.instance", "faceRecognitionServer.startFind",
                  "faceRecognitionServer.doFind", "faceRecognitionServer.stopFind", "faceRecognitionServer.destroy"});
    script.answerJson("faceRecognitionServer.factory.instance", R"({"result": 31})");
    script.answerJson("faceRecognitionServer.startFind", R"({"result": true, "params": {"token": 6, "totalCount": 2}})");
    for (const char* method : {"faceRecognitionServer.stopFind", "faceRecognitionServer.destroy"})
        script.answerJson(method, R"({"result": true})");
    script.start();

    auto in = std::make_unique<__NET_IN_STARTFIND_FACERECONGNITION>();
    in->dwSize = sizeof *in;
    __NET_OUT_STARTFIND_FACERECONGNITION out{};
    out.dwSize = sizeof out;
    ASSERT_TRUE(CLIENT_StartFindFaceRecognition(login, in.get(), &out, kAnswerWaitMs)) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(2, out.nTotalCount);
    EXPECT_EQ(6u, out.nToken);
    EXPECT_EQ(31u, script.sentOf("faceRecognitionServer.startFind").at(0).first["object"].asUInt());
    EXPECT_TRUE(CLIENT_StopFindFaceRecognition(static_cast<LLONG>(out.lFindHandle)));
    __NET_IN_DOFIND_FACERECONGNITION page{sizeof page, out.lFindHandle, 0, 10};
    auto found = std::make_unique<__NET_OUT_FINDNEXT_FACERECONGNITION>();
    found->dwSize = sizeof *found;
    EXPECT_FALSE(CLIENT_DoFindFaceRecognition(&page, found.get(), kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError()) << "a stopped search";
    EXPECT_FALSE(CLIENT_DetachFaceFindState(12345));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

    tagNET_IN_ATTACH_PERSONINFOCOLLECT collect{sizeof collect, 1000, nullptr, 0};
    tagNET_OUT_ATTACH_PERSONINFOCOLLECT collected{sizeof collected};
    EXPECT_EQ(0, CLIENT_AttachPersonInfoCollect(login, &collect, &collected));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << "no callback";
    tagNET_IN_DETACH_PERSONINFOCOLLECT detach{sizeof detach, 0};
    tagNET_OUT_DETACH_PERSONINFOCOLLECT detached{sizeof detached};
    EXPECT_FALSE(CLIENT_DetachPersonInfoColloect(&detach, &detached));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}

TEST(FamilyFaceSynopsis, SynopsisSelectorsAndLoginChecks)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.start();

    uint32_t ids[] = {3};
    tagNET_IN_PAUSE_VIDEOSYNOPSIS pause{sizeof pause, 2, ids, 1, 1000};
    CLIENT_QueryVideoSynopsisInfo(login, nullptr, nullptr);
    ASSERT_EQ(0x80000007u, CLIENT_GetLastError()) << "a missing record";
    EXPECT_FALSE(CLIENT_PauseVideoSynopsisTask(login, &pause));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError()) << "selector 2 calls nothing and leaves the last error";
    EXPECT_TRUE(script.sentOf("videoSynopsisServer.pause").empty());
    EXPECT_TRUE(script.sentOf("videoSynopsisServer.resume").empty());

    tagNET_QUERY_VSTASK_INFO task{sizeof task, 1};
    tagNET_IN_QUERY_VIDEOSYNOPSIS query{sizeof query, 5, 1, 0, &task, 1000};
    tagNET_OUT_QUERY_VIDEOSYNOPSIS result{sizeof result, 0, 0, nullptr, 0};
    EXPECT_FALSE(CLIENT_QueryVideoSynopsisInfo(login, &query, &result)) << "query type 5";

    tagNET_IN_ADD_VIDEOSYNOPSIS* none = nullptr;
    EXPECT_FALSE(CLIENT_AddVideoSynopsisTask(login + 1, none, nullptr));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError()) << "an unknown login";
    tagNET_IN_FINDNEXT_SYNOPSISFILE next{sizeof next, 1, 0, nullptr, 0, 1000};
    EXPECT_FALSE(CLIENT_FindNextSynopsisFile(0, &next, nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_SynopsisFindClose(99));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}

namespace {

struct SynopsisRule {
    unsigned int type = 0;
    int outputType = -1;
    std::string detail;
};

int keepSynopsisRule(unsigned int type, void* info, unsigned int, unsigned char*, unsigned int, long user)
{
    auto* seen = reinterpret_cast<SynopsisRule*>(user);
    const auto* rule = static_cast<tagNET_VIDEOSYNOPSISRULE_INFO*>(info);
    seen->type = type;
    seen->outputType = rule->byOutputType;
    seen->detail.assign(rule->pszDetailRule, strnlen(rule->pszDetailRule, rule->nBufferLen));
    return 0;
}

} // namespace

TEST(FamilyFaceSynopsis, AnalyserDataHandsOnTheSynopsisRule)
{
    apitest::Session sdk;
    SynopsisRule seen;
    std::string text = R"({"VideoSynopsisAnalyseRule": {"OutputType": ["SynopsisVideo"], "DetailRule": {"Lines": [1, 2, 3]}}})";
    EXPECT_EQ(1, CLIENT_ParseDataByCallback(&text[0], static_cast<unsigned int>(text.size()), keepSynopsisRule,
                                            reinterpret_cast<long>(&seen)));
    EXPECT_EQ(0x1000005u, seen.type);
    EXPECT_EQ(2, seen.outputType);
    EXPECT_EQ(R"({"params":{"table":{"Lines":[1,2,3]}}})", seen.detail) << "the whole detail rule fits its buffer";
}

// The texts a page of the search hands a C caller are the library's until
// the next page and the stop: the caller reads them and frees nothing.
TEST(FamilyFaceSynopsis, CallerInCReadsTheLibrarysFaceTexts)
{
    devsdktest::FakeDevice fake;
    apitest::CCaller program(FACE_TEXTS_CALLS_PATH, fake, "face_texts_calls");
    ASSERT_TRUE(program.running());
    fake.serveLogin(apitest::newerDeviceLogin());
    devsdktest::ScriptedDevice script(fake);
    script.offer({"faceRecognitionServer.factory.instance", "faceRecognitionServer.startFind",
                  "faceRecognitionServer.doFind", "faceRecognitionServer.stopFind", "faceRecognitionServer.destroy"});
    script.answerJson("faceRecognitionServer.factory.instance", R"({"result": 31})");
    script.answerJson("faceRecognitionServer.startFind", R"({"result": true, "params": {"token": 6, "totalCount": 2}})");
    script.answerJson("faceRecognitionServer.doFind",
                      R"({"result": true, "params": {"results": {"found": 2, "candidates": [)"
                      R"({"Similarity": 90, "Person": {"Name": "A", "Comment": "night shift",)"
                      R"( "Image": [{"FilePath": "/faces/a.jpg", "Length": 10}]}},)"
                      R"({"Similarity": 70, "Person": {"Name": "B", "Comment": "visitor",)"
                      R"( "Image": [{"FilePath": "/faces/b.jpg", "Length": 12}]}}]}}})");
    for (const char* method : {"faceRecognitionServer.stopFind", "faceRecognitionServer.destroy"})
        script.answerJson(method, R"({"result": true})");
    script.start();
    EXPECT_EQ(0, program.waitExit(60)) << program.said();
    EXPECT_EQ(2u, script.sentOf("faceRecognitionServer.doFind").size());
    EXPECT_EQ(1u, script.sentOf("faceRecognitionServer.stopFind").size());
}
