// A device recording over RTSP whose P2P tunnel peer answers 503: the window
// falls back to the cloud's transfer server without telling the caller, and
// the recording plays from GStreamer's RTSP server. Every peer runs on
// loopback in the test's own network namespace.
#include <gtest/gtest.h>

#include <json/json.h>

#include "CloudRestParameter.h"
#include "CloudRestStandIn.h"
#include "KQReport/P2pInfoReporter.h"
#include "KQReport/ReporterManager.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "KQSDK/KQSDK_VideoPlay.h"
#include "MediaTools.h"
#include "RtspServerStandIn.h"
#include "ScriptedRtspServer.h"
#include "StatisticsStandIn.h"
#include "VideoPlayFixture.h"

using namespace Velkor::KQCommon;
using namespace playtest;

namespace {

// The statistics server lets the device be watched over P2P (limit 2, one viewer).
std::string p2pAllowed(const std::string& device) {
    Json::Value answers;
    answers[URL_GET_P2P_LIMIT][0]["status"] = 200;
    answers[URL_GET_P2P_LIMIT][0]["body"] = cloudtest::StatisticsStandIn::accepted("{\"" + device + "\":2}");
    answers[URL_GET_P2P_COUNT][0]["status"] = 200;
    answers[URL_GET_P2P_COUNT][0]["body"] = cloudtest::StatisticsStandIn::accepted("{\"online\":1}");
    for (const char* report : {URL_REPORT_PULL_STREAM, URL_REPORT_STOP_PULL_STREAM}) {
        answers[report][0]["status"] = 200;
        answers[report][0]["body"] = cloudtest::StatisticsStandIn::accepted("null");
    }
    return Json::writeString(Json::StreamWriterBuilder(), answers);
}

void recordPlayFallsBack() {
    const std::string mp4 = MediaTools::MakeOnce(
        MediaTools::FixtureDir("kqsdk_videoplay") + "/record.mp4",
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25:duration=20 -c:v libx264 -preset ultrafast "
                           "-g 25 -pix_fmt yuv420p -f mp4 {out}"));
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the recording";
    MediaTools::RtspServerStandIn relay(
        {"( filesrc location=" + mp4 + " ! qtdemux ! h264parse ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(relay.port(), 0) << "GStreamer's RTSP server did not start";
    // The device behind the tunnel refuses the stream.
    MediaTools::ScriptedRtspServer device([](const MediaTools::ScriptedRtspServer::Request&, int) {
        return std::string("RTSP/1.0 503 Service Unavailable\r\nCSeq: $CSEQ\r\n\r\n");
    });

    cloudtest::StatisticsStandIn statistics;
    ASSERT_TRUE(statistics.start(p2pAllowed("SNP"))) << statistics.error();
    CReporterManager::getInstance()->init("127.0.0.1", statistics.port(), PROTOCOL_HTTPS, 3000);
    cloudtest::CloudRestStandIn cloud;
    ASSERT_TRUE(cloud.start(R"({"dms.base.GetTransferStream": {"resource": ")" + relay.url() + R"("}})"))
        << cloud.error();
    KQSDK_RestApiParameter parameter = cloudtest::cloudRestParameter("client-9");
    ASSERT_TRUE(KQSDK_RestManager::shareInstance()->initRestApi(&parameter));
    LoginComponent login;
    ASSERT_TRUE(login.manager->init("p2p.cloud.test", 8800, "client", "0123456789abcdef"));
    login.mapTo("SNP", static_cast<unsigned short>(device.port()));

    ConsoleCapture out;
    RecordingListener heard;
    KQSDK_VideoPlay play;
    ASSERT_EQ(0, play.initVideoPlay(3, nullptr));
    play.setPlayerListener(&heard);
    ASSERT_EQ(0, play.playDevRecordStream("SNP", "file-1.dav", 0, false, ""));
    ASSERT_TRUE(heard.waitFor([&] { return !heard.named("began").empty(); })) << "the relay's recording plays";
    EXPECT_EQ(1u, out.count("try P2P failed, try MTS again."));
    EXPECT_EQ(1, play.getCurrentStreamMode()) << "through the transfer server";
    for (const Heard& result : heard.named("result"))
        EXPECT_TRUE(result.a != 99 && result.a != 3) << "the P2P failure was not reported: " << result.a;
    // The tunnel peer was asked for the file, by the URL with the tunnel's credential.
    bool askedOverTunnel = false;
    for (const auto& request : device.requests())
        askedOverTunnel |= request.text.find(":" + std::to_string(device.port()) + "/file-1.dav") != std::string::npos;
    EXPECT_TRUE(askedOverTunnel);
    EXPECT_EQ(1u, out.count("rtsp://***@127.0.0.1:" + std::to_string(device.port()) + "/file-1.dav"));
    bool relayed = false;
    for (const auto& request : cloud.requests())
        relayed |= request.path.find("/transfer-stream/playback/file-1.dav") != std::string::npos;
    EXPECT_TRUE(relayed);

    play.stopPlay();
    play.uninitVideoPlay();
    CReporterManager::getInstance()->uninit();
    KQSDK_RestManager::shareInstance()->unintRestApi();
}

}  // namespace

TEST(VideoPlayFallback, RecordPlayRefusedOverP2PIsReplayedOverTheTransferServerUnreported) {
    CLOUD_IN_OWN_NAMESPACE(recordPlayFallsBack();)
}
