// The talk facade: a talk by URL and by serial number against GStreamer's
// RTSP server as an ONVIF server with a back channel (the talk URL from the
// cloud stand-in), stale and superseded requests, the device path's
// failure, and the listener's replacement.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>

#include "AlsaFileDevice.h"
#include "CloudRestStandIn.h"
#include "KqsdkRestAtStandIn.h"
#include "KQSDK/KQSDK_AudioTalk.h"
#include "RtspServerStandIn.h"
#include "KQSDK_AudioTalk_Inside.h"
#include "TalkTestSupport.h"

#include <json/json.h>

using cloudtest::CloudRestStandIn;

namespace {

// Payload type 8 is RTP's static number for A-law at 8000 Hz, the coding the talk itself captures
// and sends.
const char* const kServedAudio = "( audiotestsrc ! audio/x-raw,rate=8000 ! alawenc ! rtppcmapay name=pay0 pt=8 )";

class Listener : public KQSDK_TalkerListener {
public:
    void onTalkResult(int error, int type) override
    {
        // The flag goes up before the pause and down after the report is stored. A listener
        // replaced too early would thus be caught with inCall still true and one report short.
        inCall = true;
        if (slow)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        reports.onTalkResult(error, type);
        inCall = false;
    }
    talktest::Reports reports;
    // Atomic because reports arrive on other threads while the test polls it.
    std::atomic<bool> inCall{false};
    bool slow = false;
};

struct TalkScene {
    TalkScene()
    {
        const std::string pcm = talktest::chirpPath(8000);
        EXPECT_FALSE(pcm.empty()) << "ffmpeg made no capture fixture";
        const std::string dir = MediaTools::FixtureDir("kqsdk_audiotalk");
        // Process id and object address keep the files of parallel runs and of several scenes
        // apart.
        const std::string tag = std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this));
        audiotest::useAlsaFileDevice("facade_talk_" + tag, dir + "/played_" + tag + ".raw", pcm);
        received = dir + "/backchannel_" + tag + ".raw";
        requests = dir + "/requests_" + tag + ".log";
        // Leftovers have to go before the server starts, since the tests judge by the size of one
        // file and the line count of the other.
        std::remove(received.c_str());
        std::remove(requests.c_str());
        // The server is made last, in the body, because its arguments are the paths built above.
        server.reset(new MediaTools::RtspServerStandIn({kServedAudio}, {"--backchannel=" + received, "--request-log=" + requests}));
    }
    // Counts the lines of the server's request log, which the tests take as the number of sessions
    // begun: 0 after a cancelled request, 1 after two starts in a row.
    size_t describes() const
    {
        const MediaTools::Bytes log = MediaTools::ReadFile(requests);
        return size_t(std::count(log.begin(), log.end(), '\n'));
    }
    std::string received, requests;
    std::unique_ptr<MediaTools::RtspServerStandIn> server;
};

}  // namespace

TEST(AudioTalkFacade, TalkByUrlAndTheListenerItsResultsReach)
{
    TalkScene scene;
    ASSERT_NE(0, scene.server->port());
    KQSDK_AudioTalk* talk = KQSDK_AudioTalk::getInstance();
    EXPECT_EQ(talk, KQSDK_AudioTalk::getInstance());
    Listener listener;
    talk->setTalkerListener(&listener);
    EXPECT_EQ(&listener, talk->getTalkerListener());
    // No adapter exists before the first start, so the -1 is the inside object's own answer and
    // not a talker's.
    EXPECT_EQ(-1, talk->playSound()) << "no talk yet";
    EXPECT_EQ(-1, talk->stopSound());

    ASSERT_EQ(0, talk->startTalkWithUrl(scene.server->url().c_str(), false, ""));
    // startTalkWithUrl can return 0 before the session is up, so the test waits for the relayed
    // state before it looks for audio.
    ASSERT_TRUE(talktest::waitUntil([&] { return listener.reports.has(4, 0); }));
    EXPECT_TRUE(talktest::waitUntil([&] { return MediaTools::ReadFile(scene.received).size() >= 4096; }))
        << "no audio reached the back channel";
    // 1 is the talker's answer handed through; the facade does not turn it into 0 as it does for a
    // start.
    EXPECT_EQ(1, talk->playSound());
    EXPECT_EQ(1, talk->stopSound());
    EXPECT_EQ(0, talk->stopTalk());
    EXPECT_EQ(-1, talk->playSound());
    EXPECT_EQ(0, talk->stopTalk()) << "a stop without a talk";

    // A URL whose talker does not start answers -1 and reports (-1, 5) first.
    EXPECT_EQ(-1, talk->startTalkWithUrl("no url", false, ""));
    // A null URL is refused before any JSON is written, yet takes the same failure branch and so
    // reports (-1, 5) too.
    EXPECT_EQ(-1, talk->startTalkWithUrl(nullptr, false, ""));
    EXPECT_TRUE(listener.reports.has(-1, 5));
    // Clears the adapter that the start with "no url" left behind.
    talk->stopTalk();

    // A delivery in progress finishes before the listener is replaced, and
    // the old listener hears nothing afterwards.
    listener.slow = true;
    const size_t before = listener.reports.results().size();
    ASSERT_EQ(0, talk->startQXTalk("NO-SUCH-DEVICE", 0, false, true));  // fails on its thread
    // The test has to catch the listener inside its 300 ms pause; replacing it earlier or later
    // would not meet a delivery in progress.
    ASSERT_TRUE(talktest::waitUntil([&] { return listener.inCall.load(); }));
    talk->setTalkerListener(nullptr);
    // False right after the return shows that the replacement waited for the callback, and the
    // count below shows that its report was completed.
    EXPECT_FALSE(listener.inCall);
    EXPECT_EQ(before + 1, listener.reports.results().size());
    EXPECT_TRUE(listener.reports.has(-1, 3)) << "no login came for the device";
    ASSERT_EQ(0, talk->startQXTalk("NO-SUCH-DEVICE", 0, false, true));
    // Gives the second failing request time to report. With no listener set, the count must stay
    // at before + 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(before + 1, listener.reports.results().size());
    EXPECT_EQ(nullptr, talk->getTalkerListener());
    talk->stopTalk();
}

// By serial number: the cloud gives the talk URL (path "talk", or
// "talk/encrypt" for an encrypted talk). A request stopped or superseded
// before its URL arrives starts nothing.
TEST(AudioTalkFacade, TalkBySerialNumberStaleAndSupersededRequests)
{
    // The scripted answers serve the four requests in turn. The first is delayed 1.5 s and its
    // request is stopped at once, so the 2.5 s wait outlasts it and must show no session. The next
    // two belong to the double start: the delayed answer, 1.0 s, falls within the 1.5 s wait after
    // the talk is up, and the count must still be 1. The last has a null resource, which gives
    // (-1, 5). The recorded paths show that cancelled requests did reach the cloud.
    CLOUD_IN_OWN_NAMESPACE({
        TalkScene scene;
        ASSERT_NE(0, scene.server->port());
        CloudRestStandIn cloud;
        const std::string url = scene.server->url();
        ASSERT_TRUE(cloud.start("{\"dms.base.GetTransferStream\": [{\"delay\": 1.5, \"resource\": \"" + url +
                                "\"}, {\"delay\": 1.0, \"resource\": \"" + url + "\"}, {\"resource\": \"" + url +
                                "\"}, {\"resource\": null}]}"))
            << cloud.error();
        ASSERT_TRUE(cloudtest::useRestStandIn());

        KQSDK_AudioTalk* talk = KQSDK_AudioTalk::getInstance();
        Listener listener;
        talk->setTalkerListener(&listener);

        // Stopped before the URL came: nothing starts, nothing is reported.
        ASSERT_EQ(0, talk->startTalk("SN1", false, ""));
        EXPECT_EQ(0, talk->stopTalk());
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        EXPECT_TRUE(listener.reports.results().empty());
        EXPECT_EQ(0u, scene.describes());

        // Twice in a row: only the second request talks.
        ASSERT_EQ(0, talk->startTalk("SN1", false, ""));
        ASSERT_EQ(0, talk->startTalk("SN1", false, ""));
        ASSERT_TRUE(talktest::waitUntil([&] { return listener.reports.has(4, 0); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(1u, scene.describes()) << "the superseded request started a session";
        talk->stopTalk();

        // The cloud gives no URL: (-1, 5).
        ASSERT_EQ(0, talk->startTalk("SN2", true, "k3y"));
        ASSERT_TRUE(talktest::waitUntil([&] { return listener.reports.has(-1, 5); }));
        talk->stopTalk();
        talk->setTalkerListener(nullptr);

        std::vector<std::string> paths;
        for (const auto& r : cloud.requests())
            if (r.path.find("/transfer-stream/") != std::string::npos)
                paths.push_back(r.path);
        EXPECT_EQ((std::vector<std::string>{"/device/SN1/transfer-stream/talk", "/device/SN1/transfer-stream/talk",
                                            "/device/SN1/transfer-stream/talk", "/device/SN2/transfer-stream/talk/encrypt"}),
                  paths);
    })
}

// The JSON builders are static, so their texts are checked without a server, an adapter or a
// facade.
TEST(AudioTalkFacade, TalkerJsonTexts)
{
    Json::Value root;
    // 4294967297 is 2^32 + 1: a handle cut to 32 bits on the way would come out as "1".
    Json::Reader().parse(KQSDK_AudioTalk_Inside::deviceTalkerJson(4294967297L, true, 2, false), root);
    EXPECT_EQ("4294967297", root["loginHandle"].asString());
    EXPECT_EQ(1, root["talkerType"].asInt());
    EXPECT_EQ(14, root["encodeType"].asInt());
    EXPECT_EQ(8000, root["sampleRate"].asInt());
    EXPECT_EQ(16, root["sampleDepth"].asInt());
    EXPECT_EQ(0, root["packType"].asInt());
    EXPECT_TRUE(root["isTalkWithChannel"].asBool());
    EXPECT_EQ(2, root["talkChannel"].asInt());
    // `root` is used again; the parse replaces the device talker's fields, so the checks below see
    // the RTSP text alone.
    Json::Reader().parse(KQSDK_AudioTalk_Inside::rtspTalkerJson("rtsp://h/t", true, "k"), root);
    EXPECT_EQ(0, root["talkerType"].asInt());
    EXPECT_EQ("rtsp://h/t", root["url"].asString());
    EXPECT_EQ("k", root["psk"].asString());
    EXPECT_TRUE(root["isEncrypt"].asBool());
}
