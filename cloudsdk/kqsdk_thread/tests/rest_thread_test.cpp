// Request threads against the cloud stand-in: each REST step fills its
// record, a superseded request's late result is dropped, and a destroyed
// owner hears nothing but lives until its request has ended.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CloudRestStandIn.h"
#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "RequestOwner.h"
#include "TrelviClient/TrelviClientSdk.h"

using cloudtest::CloudRestStandIn;

namespace {

template <class Condition>
bool eventuallyWithin30s(Condition condition) {
    for (int i = 0; i < 3000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

void restSteps() {
    CloudRestStandIn cloud;
    ASSERT_TRUE(cloud.start(R"({
        "dms.base.GetTransferStream": [{"delay": 1.5}, {}],
        "civil.misc.GetServerConfig": [
            {"data": {"servers": [{"host": "p2p.cloud.test", "type": "p2p", "port": 8800},
                                  {"host": "pss.cloud.test", "type": "pss", "port": 443},
                                  {"host": "ice.cloud.test", "type": "stun", "port": 3478},
                                  {"host": "p2p2.cloud.test", "type": "p2p", "port": 8801}]}},
            {"data": {"servers": [{"host": "ice.cloud.test", "type": "stun", "port": 3478}]}}],
        "civil.storage.GenerateRecordUrlById": [
            {"data": {"url": "https://record.cloud.test/second.m3u8"}},
            {"data": {"url": "https://record.cloud.test/download.m3u8"}},
            {"delay": 1.5, "data": {"url": "https://record.cloud.test/late.m3u8"}}]
    })")) << cloud.error();
    KQSDK_RestApiParameter parameter;
    parameter.host = "127.0.0.1";
    parameter.port = 443;
    parameter.userName = CloudRestStandIn::kUser;
    parameter.password = CloudRestStandIn::kKey;
    ASSERT_TRUE(KQSDK_RestManager::shareInstance()->initRestApi(&parameter));

    OwnerGuard owner;
    // A slow talk request, then a cloud play: only the play acts.
    auto* talk = new KQSDK_RTSPTalkerParams;
    talk->serialNumber = "SN1";
    ASSERT_TRUE(owner->start(talk, 7));
    auto* play = new KQSDK_CloudPlayerParams;
    play->recordId = 99;
    play->recordType = 2;
    ASSERT_TRUE(owner->start(play, 5));
    RequestOwner::Report report = owner->next();
    ASSERT_TRUE(report.success);
    EXPECT_EQ(report.record.get(), play);
    EXPECT_EQ(play->playlistUrl, "https://record.cloud.test/second.m3u8");
    ASSERT_TRUE(eventuallyWithin30s([&] { return owner->dropped == 1; }));
    EXPECT_EQ(owner->reportCount(), 1u);

    auto* download = new KQSDK_DownloaderParams;
    download->recordId = 100;
    ASSERT_TRUE(owner->start(download, 6));
    report = owner->next();
    EXPECT_TRUE(report.success);
    EXPECT_EQ(download->playlistUrl, "https://record.cloud.test/download.m3u8");

    auto* encryptedTalk = new KQSDK_RTSPTalkerParams;
    encryptedTalk->serialNumber = "SN2";
    encryptedTalk->encrypt = true;
    ASSERT_TRUE(owner->start(encryptedTalk, 7));
    EXPECT_TRUE(owner->next().success);
    EXPECT_EQ(encryptedTalk->rtspUrl, "rtsp://relay.cloud.test:554/SN2/talk/encrypt?a=1&b=2");

    // Later entries of a type win; other types are skipped; a list without
    // either server still succeeds.
    auto* servers = new KQSDK_ServerConfigParams;
    ASSERT_TRUE(owner->start(servers, 9));
    EXPECT_TRUE(owner->next().success);
    EXPECT_EQ(servers->p2pServerHost, "p2p2.cloud.test");
    EXPECT_EQ(servers->p2pServerPort, 8801);
    EXPECT_EQ(servers->statServerHost, "pss.cloud.test");
    EXPECT_EQ(servers->statServerPort, 443);
    auto* none = new KQSDK_ServerConfigParams;
    ASSERT_TRUE(owner->start(none, 9));
    EXPECT_TRUE(owner->next().success);
    EXPECT_EQ(none->p2pServerHost, "");
    EXPECT_EQ(none->p2pServerPort, 0);
    EXPECT_EQ(none->statServerHost, "");
    EXPECT_EQ(none->statServerPort, 0);

    // An owner let go while its request runs: no report, and it goes only
    // when the release thread deletes the finished request thread.
    const int goneBefore = RequestOwner::gone;
    RequestOwner* late = RequestOwner::create();
    ASSERT_TRUE(late->start(new KQSDK_CloudPlayerParams, 5));
    late->destroy_inside();
    EXPECT_EQ(RequestOwner::gone, goneBefore);
    EXPECT_TRUE(eventuallyWithin30s([&] { return RequestOwner::gone == goneBefore + 1; }));

    size_t talkPaths = 0;
    for (const auto& request : cloud.requests())
        talkPaths += request.path == "/device/SN1/transfer-stream/talk" ||
                     request.path == "/device/SN2/transfer-stream/talk/encrypt";
    EXPECT_EQ(talkPaths, 2u);
    KQSDK_RestManager::shareInstance()->unintRestApi();
}

TEST(RestThread, RestStepsFillTheirRecordsAndStaleResultsAreDropped) {
    setMobileLogLevel(3, "");
    Velkor::KQSDK::TrelviClientApi::trelvi_client_set_logger([](int, const char*) {});
    CLOUD_IN_OWN_NAMESPACE(restSteps();)
}

}  // namespace
