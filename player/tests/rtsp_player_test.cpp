// RTSP players against real and scripted peers: a live H.264 + PCMA mount of
// GStreamer's RTSP server plays with the play steps in order; a recording
// mount of an ffmpeg MP4 records frames ffmpeg decodes like the source,
// seeks, pauses and resumes; a scripted server shows the tunnel header, the
// requests behind pause, resume and seek, and the session's failures and
// notices as results.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "DudEzevorovu/NetThread.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerManager.h"
#include "KQPlayer/RTSPPlayers.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "RtspServerStandIn.h"
#include "ScriptedRtspServer.h"

using namespace Velkor::KQCommon;
using namespace playertest;
using MediaTools::ScriptedRtspServer;

namespace {

// The players start the reactor's pool for the process and leave it running,
// as the layers above release it; the test program releases it before its
// statics go, so no reactor thread logs into a destroyed log.
class ReactorRelease : public testing::Environment {
public:
    void TearDown() override { Velkor::DudEzevorovu::CNetThread::DestroyThreadPool(); }
};
const testing::Environment* const kReactorRelease = testing::AddGlobalTestEnvironment(new ReactorRelease);

CRTSPCamera* rtspCamera(const std::string& url, bool playback, const char* context) {
    auto* camera = new CRTSPCamera;
    camera->rtspURL = url;
    camera->isPlayBack = playback;
    camera->context = context;
    return camera;
}

bool waitStatus(IPlayer* player, int status) {
    for (int i = 0; i < 600 && player->getPlayerStatus() != status; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return player->getPlayerStatus() == status;
}

std::vector<long> results(EventLog& events) {
    std::vector<long> codes;
    for (const Event& e : events.named("result")) {
        EXPECT_EQ(e.b, 0) << "result source RTSP";
        codes.push_back(e.a);
    }
    return codes;
}

bool waitResult(EventLog& events, long code, size_t times = 1) {
    return events.waitFor([&](EventLog& l) {
        const std::vector<long> codes = results(l);
        return size_t(std::count(codes.begin(), codes.end(), code)) >= times;
    });
}

// A minute of numbered pictures, H.264 in MP4 (a key frame a second).
std::string recordingMp4() {
    return MediaTools::MakeOnce(
        fixtureDir() + "/rtsp_recording60.mp4",
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25:duration=60 -c:v libx264 -preset ultrafast "
                           "-g 25 -pix_fmt yuv420p -f mp4 {out}"));
}

const char kSdp[] =
    "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\n"
    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=0\r\n"
    "m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\na=control:trackID=1\r\n";

// A camera that answers everything, or DESCRIBE with `describeStatus`.
ScriptedRtspServer::Script camera(int describeStatus, const std::string& base) {
    return [describeStatus, base](const ScriptedRtspServer::Request& r, int) {
        const std::string head = "RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\n";
        if (r.method == "DESCRIBE") {
            if (describeStatus != 200)
                return "RTSP/1.0 " + std::to_string(describeStatus) + " Unavailable\r\nCSeq: $CSEQ\r\n\r\n";
            return head + "Content-Base: " + base + "/\r\nContent-Type: application/sdp\r\nContent-Length: " +
                   std::to_string(sizeof(kSdp) - 1) + "\r\n\r\n" + kSdp;
        }
        if (r.method == "SETUP") {
            const std::string channels = r.text.find("trackID=1") != std::string::npos ? "2-3" : "0-1";
            return head + "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=" + channels +
                   "\r\n\r\n";
        }
        if (r.method == "OPTIONS")
            return head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN, GET_PARAMETER\r\n\r\n";
        return head + "Session: 4711\r\n\r\n";
    };
}

size_t countWith(ScriptedRtspServer& server, const std::string& method, const std::string& text) {
    size_t n = 0;
    for (const ScriptedRtspServer::Request& r : server.requests())
        n += r.method == method && r.text.find(text) != std::string::npos;
    return n;
}

std::string pushNotice(ScriptedRtspServer& server, const std::string& notice) {
    const std::string body = "OffLine: " + notice + "\r\n";
    server.push("GET_PARAMETER " + server.url() + " RTSP/1.0\r\nCSeq: 77\r\nContent-Type: text/parameters\r\n"
                "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return body;
}

}  // namespace

TEST(RtspPlayers, FactoryMakesThePlayerOfTheCamera) {
    EventLog events;
    for (bool playback : {false, true}) {
        std::unique_ptr<IPlayer> player(
            PlayerFactory::createPlayer(rtspCamera("rtsp://127.0.0.2/x", playback, "f"), &events, 30, nullptr));
        ASSERT_TRUE(player);
        EXPECT_EQ(player->getPlayerType(), playback ? IPlayer::PLAYER_PLAYBACK : IPlayer::PLAYER_LIVE);
        EXPECT_TRUE(player->isAsyncPlayer());
        EXPECT_EQ(player->stop(), 0) << "closing a player that never started";
    }
}

TEST(RtspPlayers, LiveMountPlaysWithThePlayStepsInOrder) {
    MediaTools::RtspServerStandIn server(
        {"( videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=25/1 ! "
         "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 "
         "audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! alawenc ! rtppcmapay name=pay1 pt=8 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    setMobileLogLevel(5, "LOG_PLAY_STEP");
    testing::internal::CaptureStderr();
    std::string log;
    {
        BoundPlayer live(new RTSPRTPlayer, rtspCamera(server.url(), false, "ctx-live"));
        ASSERT_EQ(live.play(), 0);
        EXPECT_TRUE(waitResult(live.events, 4));
        EXPECT_TRUE(live.events.waitForCount("began", 1)) << "a picture was shown";
        EXPECT_EQ(results(live.events), std::vector<long>{4});
        EXPECT_EQ(live.events.named("began")[0].id, "ctx-live");
        // Pause and resume hold on the live session.
        EXPECT_EQ(live->pause(), 0);
        EXPECT_TRUE(waitResult(live.events, 6));
        EXPECT_EQ(live->resume(), 0);
        EXPECT_TRUE(waitResult(live.events, 4, 2));
    }
    log = testing::internal::GetCapturedStderr();
    size_t at = 0;
    for (const char* step : {"ctx-live_RtspBegin_", "ctx-live_RtspDescript_", "ctx-live_RtspSetup_",
                             "ctx-live_RtspPlay_", "ctx-live_PlaySuccess_"}) {
        const size_t found = log.find(step, at);
        EXPECT_NE(found, std::string::npos) << step << " in order";
        at = found == std::string::npos ? at : found;
    }
}

TEST(RtspPlayers, RecordingMountRecordsSeeksPausesAndResumes) {
    const std::string source = recordingMp4();
    ASSERT_FALSE(source.empty()) << "ffmpeg could not make the recording";
    MediaTools::RtspServerStandIn server(
        {"( filesrc location=" + source + " ! qtdemux ! h264parse ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    BoundPlayer pb(new RTSPPBPlayer, rtspCamera(server.url(), true, "ctx-pb"));
    ASSERT_EQ(pb.play(), 0);
    ASSERT_TRUE(waitResult(pb.events, 4));
    ASSERT_TRUE(pb.events.waitForCount("began", 1));

    const std::string out = fixtureDir() + "/rtsp_recorded_" + std::to_string(::getpid()) + ".mp4";
    ASSERT_EQ(pb->startRecordToPath(out.c_str(), 1), 0);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    EXPECT_EQ(pb->stopRecord(), 0);
    EXPECT_EQ(pb.events.named("recordstop").at(0).a, 0);
    // The recorded pictures are a run of the source's pictures, not re-encoded.
    const std::vector<std::string> all = MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v");
    const std::vector<std::string> got = MediaTools::FrameMd5("-i " + MediaTools::Quote(out), "0:v");
    ASSERT_GE(got.size(), 25u) << "at least a second recorded";
    const auto first = std::find(all.begin(), all.end(), got.front());
    ASSERT_NE(first, all.end()) << "the first recorded picture is a source picture";
    EXPECT_TRUE(all.end() - first >= long(got.size()) && std::equal(got.begin(), got.end(), first))
        << "every recorded picture follows the source";
    EXPECT_EQ(MediaTools::RunOutput("ffmpeg -v error -i " + MediaTools::Quote(out) + " -f null - 2>&1"), "");
    std::remove(out.c_str());

    EXPECT_EQ(pb->pause(), 0);
    EXPECT_TRUE(waitResult(pb.events, 6));
    EXPECT_EQ(pb->resume(), 0);
    EXPECT_TRUE(waitResult(pb.events, 4, 2));

    // Seek: status 3 during the call, 5 after it, 0 when PLAY is answered;
    // pictures flow again.
    ASSERT_EQ(pb.seek(30), 0);
    EXPECT_FALSE(pb->isStreamPlayed());
    EXPECT_TRUE(waitResult(pb.events, 4, 3));
    EXPECT_TRUE(waitStatus(pb.player.get(), IPlayer::STATUS_PLAYING));
    const size_t pictures = pb.events.count("time");
    EXPECT_TRUE(pb.events.waitFor([&](EventLog& l) { return l.count("time") >= pictures + 25; }));
    EXPECT_TRUE(pb->isStreamPlayed());
    EXPECT_EQ(results(pb.events), (std::vector<long>{4, 6, 4, 4}));
}

TEST(RtspPlayers, TunnelHeaderOnlyThroughTheLocalPortAnd503IsReported) {
    const struct {
        const char* address;
        size_t marked;
    } cases[] = {{"127.0.0.1", 2}, {"127.0.0.2", 0}};
    for (const auto& c : cases) {
        ScriptedRtspServer* holder = nullptr;
        ScriptedRtspServer server(
            [&](const ScriptedRtspServer::Request& r, int n) { return camera(503, holder->url())(r, n); }, c.address);
        holder = &server;
        ASSERT_GT(server.port(), 0) << c.address;
        BoundPlayer live(new RTSPRTPlayer, rtspCamera(server.url(), false, "ctx-503"));
        ASSERT_EQ(live.play(), 0);
        EXPECT_TRUE(waitResult(live.events, 99)) << c.address;
        EXPECT_EQ(countWith(server, "OPTIONS", "\r\nConnect-Type: p2p\r\n") +
                      countWith(server, "DESCRIBE", "\r\nConnect-Type: p2p\r\n"),
                  c.marked)
            << c.address;
        EXPECT_EQ(countWith(server, "DESCRIBE", "User-Agent: Rtsp Client/2.0 KOVR\r\n"), 1u);
    }
}

TEST(RtspPlayers, PlaybackRequestsAndNoticesAgainstAScriptedServer) {
    ScriptedRtspServer* holder = nullptr;
    auto owned = std::make_unique<ScriptedRtspServer>(
        [&](const ScriptedRtspServer::Request& r, int n) { return camera(200, holder->url())(r, n); });
    ScriptedRtspServer& server = *owned;
    holder = &server;
    BoundPlayer pb(new RTSPPBPlayer, rtspCamera(server.url(), true, "ctx-script"));
    ASSERT_EQ(pb.play(), 0);
    ASSERT_TRUE(waitResult(pb.events, 4));
    EXPECT_EQ(server.count("SETUP"), 2u) << "every medium";
    EXPECT_EQ(server.count("PLAY"), 1u);

    // A second pause or resume sends nothing and answers at once.
    EXPECT_EQ(pb->pause(), 0);
    ASSERT_TRUE(waitResult(pb.events, 6));
    EXPECT_EQ(pb->pause(), 0);
    EXPECT_TRUE(waitResult(pb.events, 6, 2));
    EXPECT_EQ(server.count("PAUSE"), 1u);
    EXPECT_EQ(pb->resume(), 0);
    ASSERT_TRUE(waitResult(pb.events, 4, 2));
    EXPECT_EQ(pb->resume(), 0);
    EXPECT_TRUE(waitResult(pb.events, 4, 3));
    EXPECT_EQ(server.count("PLAY"), 2u);
    EXPECT_EQ(countWith(server, "PLAY", "Range"), 1u) << "a resume continues without a range";

    ASSERT_EQ(pb.seek(30), 0);
    EXPECT_TRUE(waitResult(pb.events, 4, 4));
    EXPECT_TRUE(waitStatus(pb.player.get(), IPlayer::STATUS_PLAYING));
    EXPECT_EQ(countWith(server, "PLAY", "npt=30"), 1u);

    pushNotice(server, "UserCode:5");
    EXPECT_TRUE(waitResult(pb.events, 105));
    // The end of the recording, then the server going away: neither is a result.
    testing::internal::CaptureStderr();
    pushNotice(server, "File Over");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    owned.reset();
    for (int i = 0; i < 200; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("state_procc state = 5"), std::string::npos);
    EXPECT_NE(log.find("receive file over"), std::string::npos);
    EXPECT_NE(log.find("state_procc state = 1"), std::string::npos) << "the failure came and was not reported";
    EXPECT_EQ(results(pb.events), (std::vector<long>{4, 6, 6, 4, 4, 4, 105})) << "the end is no result";
}

// GCC guesses stop()'s target among the test players of this file, inlines
// that guess next to a freshly made RTSP player and warns about a path never
// taken; an out-of-line call leaves it nothing to guess from.
__attribute__((noinline)) static int stopPlayer(IPlayer& player) { return player.stop(); }

// Stopped or released while frames arrive on the reactor threads: a
// released player ends its session itself, and nothing reaches it after.
TEST(RtspPlayers, StopAndReleaseWhileDataArrives) {
    MediaTools::RtspServerStandIn server(
        {"( videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=25/1 ! "
         "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    for (int round = 0; round < 6; ++round) {
        EventLog events;
        auto* player = new RTSPRTPlayer;
        player->setListener(&events);
        player->setCamera(rtspCamera(server.url(), false, "ctx-release"));
        CPlayHandleSet::addPlayHandle(player);
        player->attachWindow(nullptr);
        ASSERT_EQ(player->play(), 0);
        player->setPlayerStatus(IPlayer::STATUS_PLAYING);
        EXPECT_TRUE(events.waitForCount("data", 5u + round)) << round;
        if (round % 2 == 0) {
            EXPECT_EQ(stopPlayer(*player), 0);
        }
        CPlayHandleSet::removePlayHandle(player);
        player->setListener(nullptr);
        delete player;  // odd rounds: released with the session still open
    }
}
