// Device players against the stand-in device: the live view of a logged-in
// device and the playback of its recording play an H.264 program stream
// whose recorded pictures ffmpeg decodes like the source; a dropped media
// link is reported as a device SDK failure; the playback is held at the
// device while the port's buffer is full, finishes once, and seeks in local
// time; players stopped or released while blocks arrive stay clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

#include "FakeDeviceMedia.h"
#include "FakeDeviceRecords.h"
#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/DirectPlayers.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerManager.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "devicesdk/ClientSdk.h"

using namespace Velkor::KQCommon;
using namespace playertest;
using devsdktest::FakeDevice;

namespace {

// Four seconds of numbered pictures, H.264 in an MPEG program stream.
std::string programStream() {
    return MediaTools::MakeOnce(
        fixtureDir() + "/direct_live.ps",
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=320x240:rate=25:duration=4 -c:v libx264 -preset ultrafast "
                           "-g 25 -bf 0 -pix_fmt yuv420p -f dvd {out}"));
}

// Twenty seconds of small numbered pictures, more than the playback port
// buffers before it holds the device.
std::string longProgramStream() {
    return MediaTools::MakeOnce(
        fixtureDir() + "/direct_playback.ps",
        MediaTools::Ffmpeg("-f lavfi -i testsrc=size=160x120:rate=25:duration=20 -c:v libx264 -preset ultrafast "
                           "-g 25 -bf 0 -pix_fmt yuv420p -f dvd {out}"));
}

// The recorded pictures are a run of the source's pictures, not re-encoded.
void expectRunOfSource(const std::string& source, const std::string& recorded, size_t atLeast) {
    const std::vector<std::string> all = MediaTools::FrameMd5("-i " + MediaTools::Quote(source), "0:v");
    const std::vector<std::string> got = MediaTools::FrameMd5("-i " + MediaTools::Quote(recorded), "0:v");
    ASSERT_GE(got.size(), atLeast) << "pictures recorded";
    const auto first = std::find(all.begin(), all.end(), got.front());
    ASSERT_NE(first, all.end()) << "the first recorded picture is a source picture";
    EXPECT_TRUE(all.end() - first >= long(got.size()) && std::equal(got.begin(), got.end(), first))
        << "every recorded picture follows the source";
}

// The device SDK started for the test and one device logged in to it.
class LoggedInDevice {
public:
    LoggedInDevice() {
        EXPECT_TRUE(CLIENT_Init(nullptr, 0));
        auto login = std::async(std::launch::async, [this] {
            int error = 0;
            return CLIENT_Login("127.0.0.1", device.port(), "admin", "secret", nullptr, &error);
        });
        // The answer of a newer device (protocol 6, session 9).
        device.serveLogin(devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
        handle = login.get();
    }
    ~LoggedInDevice() {
        if (handle != 0)
            CLIENT_Logout(handle);
        CLIENT_Cleanup();
    }

    CDirectRTCamera* liveCamera(const char* context, int streamType = 0) const {
        auto* camera = new CDirectRTCamera;
        camera->context = context;
        camera->loginHandle = handle;
        camera->streamType = streamType;
        return camera;
    }

    // Plays `player` on a thread of its own, as the play task does, while
    // this side serves the live-view start; the start request, or empty.
    std::string startLive(const std::function<int()>& play, int& result) {
        auto started = std::async(std::launch::async, play);
        media.reset(new FakeDevice);  // each view gets a media link of its own
        const std::string request = devsdktest::serveLiveStart(device, *media, 5);
        // The start waits for the first answer on the media link.
        media->sendBytes(devsdktest::mediaPacket(0, ""));
        result = started.get();
        return request;
    }

    // Answers the requests that end a view, up to the session's removal.
    void serveTeardown() {
        for (int i = 0; i < 4; ++i) {
            const std::string request = devsdktest::nextTextRequest(device);
            devsdktest::answerText(device, request, "FaultCode:OK\r\n");
            if (request.empty() || request.find("DeleteObject") != std::string::npos)
                return;
        }
    }

    void feed(const std::string& bytes, size_t block = 4096) {
        for (size_t at = 0; at < bytes.size(); at += block) {
            ASSERT_TRUE(media->sendBytes(devsdktest::mediaPacket(0, bytes.substr(at, block))));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    FakeDevice device;
    std::unique_ptr<FakeDevice> media;
    long handle = 0;
};

}  // namespace

TEST(DirectPlayers, FactoryMakesTheLivePlayerAndAStartWithoutLoginFails) {
    EventLog events;
    auto* camera = new CDirectRTCamera;
    camera->context = "ctx-none";
    std::unique_ptr<IPlayer> player(PlayerFactory::createPlayer(camera, &events, 30, nullptr));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getPlayerType(), IPlayer::PLAYER_LIVE);
    EXPECT_FALSE(player->isAsyncPlayer());
    EXPECT_EQ(player->play(), -1) << "no login handle";
    EXPECT_EQ(player->stop(), 0);
    EXPECT_EQ(player->stop(), 0) << "closing a closed player";
}

TEST(DirectPlayers, LiveViewPlaysTheDevicesStreamAndReportsALostLink) {
    const std::string source = programStream();
    ASSERT_FALSE(source.empty()) << "ffmpeg could not make the program stream";
    const std::string stream = readFile(source);
    LoggedInDevice sdk;
    ASSERT_NE(sdk.handle, 0) << "login to the stand-in device";

    setMobileLogLevel(5, "LOG_PLAY_STEP");
    testing::internal::CaptureStderr();
    BoundPlayer live(new CDirectRTPlayer, sdk.liveCamera("ctx-direct", 1));
    int result = -2;
    const std::string request = sdk.startLive([&] { return live.play(); }, result);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(result, 0) << request;
    EXPECT_NE(request.find("Monitor.General"), std::string::npos) << request;
    EXPECT_NE(log.find("ctx-direct_DuzADEBegin_"), std::string::npos);
    EXPECT_NE(log.find("ctx-direct_DuzADEPlay_"), log.npos);
    // A second start of the open view opens nothing more.
    EXPECT_EQ(live->play(), 0);

    const std::string out = fixtureDir() + "/direct_recorded_" + std::to_string(::getpid()) + ".mp4";
    ASSERT_EQ(live->startRecordToPath(out.c_str(), 1), 0);
    sdk.feed(stream);
    EXPECT_TRUE(live.events.waitForCount("began", 1)) << "a picture was shown";
    // The port records as it plays, in real time; the stream carries no
    // wall-clock time to wait for.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(live->stopRecord(), 0);
    expectRunOfSource(source, out, 40);
    std::remove(out.c_str());

    // The device drops the media link: one device SDK failure for the player.
    EXPECT_TRUE(live.events.named("result").empty());
    sdk.media->dropClient();
    ASSERT_TRUE(live.events.waitForCount("result", 1));
    const Event lost = live.events.named("result").at(0);
    EXPECT_EQ(lost.id, "ctx-direct");
    EXPECT_EQ(lost.a, -1);
    EXPECT_EQ(lost.b, 3);
}

TEST(DirectPlayers, PlaybackPlaysHeldAtTheDeviceFinishesOnceAndSeeksInLocalTime) {
    // The recordings' clock is the device's local time, UTC+8 here.
    setenv("TZ", "CST-8", 1);
    tzset();
    const std::string source = longProgramStream();
    ASSERT_FALSE(source.empty()) << "ffmpeg could not make the program stream";
    LoggedInDevice sdk;
    ASSERT_NE(sdk.handle, 0);
    devsdktest::FakeRecorder recorder(sdk.device, devsdktest::recordingsOf({readFile(source)}, 20));
    std::string functions(2048, '\0');
    functions[0] = functions[88] = functions[132] = 1;  // continued queries, playback control
    recorder.answerSystemInfo(26, functions);

    auto* camera = new CDirectPBCamera;
    camera->context = "ctx-pb";
    camera->loginHandle = sdk.handle;
    camera->startTime = 1797465600;  // 2026-12-17 00:00:00 UTC, 08:00:00 at the device
    camera->endTime = camera->startTime + 3600;
    BoundPlayer pb(PlayerFactory::createPlayer(camera, nullptr, 30, nullptr), camera);
    ASSERT_EQ(pb->getPlayerType(), IPlayer::PLAYER_PLAYBACK);
    const std::string out = fixtureDir() + "/direct_pb_recorded_" + std::to_string(::getpid()) + ".mp4";
    ASSERT_EQ(pb.play(), 0);
    ASSERT_EQ(pb->startRecordToPath(out.c_str(), 1), 0);
    ASSERT_FALSE(recorder.queryStarts().empty());
    EXPECT_EQ(recorder.queryStarts().front(), "2026-12-17 08:00:00");

    // The device sends faster than the port plays: the buffer control holds
    // it at the device until the port has drained.
    EXPECT_TRUE(devsdktest::waitFor([&] { return !recorder.texts("PlayBack.Pause").empty(); }, 60000));
    ASSERT_TRUE(pb.events.waitForCount("finished", 1, 90)) << "the end of the span after the port drained";
    EXPECT_EQ(pb->stopRecord(), 0);
    // The recording starts at a key frame after the play has begun.
    expectRunOfSource(source, out, 400);
    std::remove(out.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(pb.events.count("finished"), 1u);
    EXPECT_TRUE(pb.events.named("result").empty());

    // A seek asks the device for the span from start + 600 s, in its time.
    pb.seek(600);
    EXPECT_EQ(recorder.queryStarts().back(), "2026-12-17 08:10:00");
    EXPECT_EQ(pb->stop(), 0);
    EXPECT_EQ(pb->stop(), 0) << "closing a closed playback";
    unsetenv("TZ");
    tzset();
}

TEST(DirectPlayers, PlaybackBlocksThePortRefusesStayWithTheDeviceSdk) {
    BoundPlayer pb(new CDirectPBPlayer, new CDirectPBCamera);
    unsigned char block[] = {0x00, 0x00, 0x01, 0xBA, 0x44, 0x00, 0x04, 0x00, 0x04, 0x01};
    const long user = reinterpret_cast<long>(pb.player.get());
    // The first blocks can come while the play task is still setting the
    // status: the port refuses them, so the device SDK keeps them.
    pb->setPlayerStatus(IPlayer::STATUS_BUSY);
    EXPECT_EQ(dataProc(0, 0, block, sizeof block, user), 0);
    EXPECT_EQ(dataProc(0, 7, block, sizeof block, user), 1) << "other data types count as taken";
    pb->setPlayerStatus(IPlayer::STATUS_SEEK_DONE);
    EXPECT_EQ(dataProc(0, 0, block, sizeof block, user), 1);
    EXPECT_EQ(pb->getPlayerStatus(), IPlayer::STATUS_PLAYING) << "the first block after a seek";
    int notAPlayer = 0;
    EXPECT_EQ(dataProc(0, 0, block, sizeof block, reinterpret_cast<long>(&notAPlayer)), 0);
}

TEST(DirectPlayers, StopAndReleaseWhileDataArrives) {
    const std::string stream = readFile(programStream());
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the program stream";
    LoggedInDevice sdk;
    ASSERT_NE(sdk.handle, 0);
    for (int round = 0; round < 4; ++round) {
        EventLog events;
        auto* player = new CDirectRTPlayer;
        player->setListener(&events);
        player->setCamera(sdk.liveCamera("ctx-release"));
        CPlayHandleSet::addPlayHandle(player);
        player->attachWindow(nullptr);
        int result = -2;
        const std::string request = sdk.startLive([&] { return player->play(); }, result);
        ASSERT_EQ(result, 0) << round << request;
        player->setPlayerStatus(IPlayer::STATUS_PLAYING);
        std::atomic<bool> feeding{true};
        std::thread feeder([&] {
            for (size_t at = 0; feeding && at < stream.size(); at += 1024)
                if (!sdk.media->sendBytes(devsdktest::mediaPacket(0, stream.substr(at, 1024))))
                    break;
        });
        EXPECT_TRUE(events.waitForCount("data", 5)) << round;
        if (round % 2 == 0) {
            EXPECT_EQ(player->stop(), 0);
        }
        CPlayHandleSet::removePlayHandle(player);
        player->setListener(nullptr);
        delete player;  // odd rounds: released with the live view still open
        feeding = false;
        feeder.join();
        sdk.serveTeardown();
    }
}
