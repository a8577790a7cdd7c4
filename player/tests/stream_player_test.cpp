// Stream players on real ports: every block is reported, refused blocks
// too; end of stream for live and playback; the playback flow control; the
// live-player set guarding late callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "Infra/ReadWriteMutex.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "play/PlayApi.h"

using namespace Velkor::KQCommon;
using namespace playertest;

namespace {

// Binds a test stream player to a camera, a listener, the set and a port.
template <class P>
void start(P& player, EventLog& events, const char* context) {
    auto* camera = new CRTSPCamera;
    camera->context = context;
    player.setCamera(camera);
    player.setListener(&events);
    CPlayHandleSet::addPlayHandle(&player);
    player.attachWindow(nullptr);
}

template <class P>
void finish(P& player) {
    CPlayHandleSet::removePlayHandle(&player);
    player.detachWindow();
    player.setListener(nullptr);
}

int feed(StreamPlayer& player, std::string bytes) {
    return player.inputData(reinterpret_cast<unsigned char*>(&bytes[0]), 0, static_cast<int>(bytes.size()));
}

}  // namespace

TEST(StreamPlayer, EveryBlockIsReportedAndOnlyPlayingOrPausedPlayersTakeIt) {
    EventLog events;
    TestLivePlayer player;
    start(player, events, "live");
    for (int status : {1, 3, 4, 5}) {
        player.setPlayerStatus(status);
        EXPECT_EQ(feed(player, "abcd"), -1) << status;
    }
    player.setPlayerStatus(0);
    EXPECT_EQ(feed(player, "abcd"), 0);
    EXPECT_EQ(events.count("data"), 5u) << "refused blocks are reported too";
    EXPECT_EQ(events.named("data")[0].a, 4);
    // Pause and resume reach the source after the port; a stopped player
    // touches neither.
    EXPECT_EQ(player.pause(), 0);
    EXPECT_EQ(player.pauses, 1);
    EXPECT_EQ(player.resume(), 0);
    EXPECT_EQ(player.resumes, 1);
    EXPECT_EQ(player.play(), 0);
    EXPECT_EQ(player.opens, 1);
    finish(player);
    EXPECT_EQ(player.pause(), -1);
    EXPECT_EQ(player.pauses, 1);
    EXPECT_EQ(feed(player, "abcd"), -1) << "no port";
}

// A live player stopped (as its manager stops it) from its own listener
// call, which runs inside the engine port's picture callback: the close the
// engine refuses there is made once the callbacks are out. The device,
// cloud and direct players close their ports the same way.
TEST(StreamPlayer, StoppedFromItsOwnCallLeavesNoPortOpen) {
    const std::string stream = readFile(qxavStream());
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the stream";
    const int first = firstFreePort();
    ASSERT_GT(first, 0);
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        TestLivePlayer player;
        ActingLog events("time", [&] { player.detachWindow(); });
        start(player, events, "self");
        player.setPlayerStatus(0);
        ASSERT_EQ(feed(player, stream), 0);
        ASSERT_TRUE(events.waitFor([&](EventLog&) { return events.acted.load(); })) << "round " << round;
        EXPECT_EQ(player.port(), -1);
        finish(player);
    }
    const int now = firstFreePortBecomes(first);
    EXPECT_EQ(now, first) << now - first << " ports of " << kRounds << " plays left open";
}

TEST(StreamPlayer, LiveEndIsReportedOnceAtOnceWhenNothingWasFed) {
    EventLog events;
    TestLivePlayer player;
    start(player, events, "live-end");
    player.notifyStreamDataEnd();
    player.notifyStreamDataEnd();
    EXPECT_EQ(events.count("finished"), 1u);
    player.notifyStreamDataReStart();
    EXPECT_FALSE(player.getExternalStreamEndFlag());
    player.setPlayerStatus(0);
    ASSERT_EQ(feed(player, readFile(qxavStream())), 0);
    player.notifyStreamDataEnd();
    ASSERT_TRUE(events.waitForCount("finished", 2)) << "when the buffer runs out";
    finish(player);
}

TEST(StreamPlayer, PlaybackFlowControlHoldsAndReleasesTheSource) {
    EventLog events;
    TestPlaybackPlayer player;
    start(player, events, "pb");
    player.setPlayerStatus(2);
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyFull);
    EXPECT_EQ(player.pauses, 0) << "a user's pause is never a flow-control pause";
    player.setPlayerStatus(0);
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyFull - 1);
    EXPECT_EQ(player.pauses, 0);
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyFull);
    EXPECT_EQ(player.pauses, 1);
    EXPECT_TRUE(player.getExternalPauseFlag() && player.getComponentPauseFlag());
    player.clock += 1500;
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyEmpty + 1);
    EXPECT_EQ(player.resumes, 0);
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyEmpty);
    EXPECT_EQ(player.resumes, 1);
    EXPECT_FALSE(player.getExternalPauseFlag());
    // Each step keeps 2000 ms from the last of its kind.
    player.clock += 499;
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyFull);
    EXPECT_EQ(player.pauses, 1) << "1999 ms since the last pause";
    player.clock += 2;
    player.onPlaysdkBufferInfo(StreamPlaybackPlayer::kNearlyFull);
    EXPECT_EQ(player.pauses, 2);
    player.onPlaysdkBufferInfo(0);
    EXPECT_EQ(player.resumes, 1) << "501 ms since the last resume";
    player.clock += 1500;
    player.onPlaysdkBufferInfo(0);
    EXPECT_EQ(player.resumes, 2);

    // The end comes only with an empty buffer, once until a restart.
    player.notifyStreamDataEnd();
    EXPECT_EQ(events.count("finished"), 0u);
    player.onPlaysdkBufferInfo(0);
    player.onPlaysdkBufferInfo(0);
    EXPECT_EQ(events.count("finished"), 1u);
    EXPECT_EQ(player.seekByTime(5), 0);
    EXPECT_FALSE(player.getExternalStreamEndFlag());
    player.notifyStreamDataEnd();
    player.onPlaysdkBufferInfo(0);
    EXPECT_EQ(events.count("finished"), 2u);
    finish(player);
}

TEST(PlayHandleSet, LateCallbacksTouchNothingAndRemovalWaitsForADelivery) {
    int a = 0, b = 0;
    CPlayHandleSet::addPlayHandle(&a);
    CPlayHandleSet::addPlayHandle(&a);
    CPlayHandleSet::removePlayHandle(&b);
    {
        Velkor::Infra::CGuardReading guard(CPlayHandleSet::getMutex());
        EXPECT_TRUE(CPlayHandleSet::containPlayHandle(&a));
    }
    CPlayHandleSet::removePlayHandle(&a);
    {
        Velkor::Infra::CGuardReading guard(CPlayHandleSet::getMutex());
        EXPECT_FALSE(CPlayHandleSet::containPlayHandle(&a)) << "one entry, removed once";
    }
    // A picture for an address outside the set is only logged: the address
    // names no player at all here, so any touch would crash.
    testing::internal::CaptureStderr();
    FRAME_INFO_EX info = {};
    Player::onRender(101, nullptr, &info, &b);
    Player::onDemux(101, nullptr, 0, nullptr, nullptr, &b);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("is destory, but callback still come"), std::string::npos);

    // A delivery in progress holds the read lock; removal returns after it.
    EventLog events;
    TestLivePlayer player;
    start(player, events, "guard");
    std::atomic<bool> delivering{false}, removed{false};
    std::thread delivery([&] {
        Velkor::Infra::CGuardReading guard(CPlayHandleSet::getMutex());
        delivering = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(removed.load()) << "removal overtook a delivery";
    });
    while (!delivering)
        std::this_thread::yield();
    CPlayHandleSet::removePlayHandle(&player);
    removed = true;
    delivery.join();
    player.detachWindow();
    player.setListener(nullptr);
}

// The received QXAV stream repackaged as PS or TS: ffmpeg reads the output,
// and its video is the source's from the first I frame on. The first video
// frame (an I frame) is left out, so the output must wait for the next one.
TEST(StreamPlayer, OutputRepackagesFromTheFirstVideoIFrame) {
    const std::string stream = qxavStream();
    ASSERT_FALSE(stream.empty()) << "ffmpeg could not make the fixture";
    std::vector<std::string> frames = splitQxav(readFile(stream));
    const std::vector<std::string> source = MediaTools::FrameMd5("-i " + MediaTools::Quote(qxavSourceTs()), "0:v:0");
    ASSERT_EQ(source.size(), 100u);
    // Byte 4 is the frame type: 0xFB to 0xFE are video, 0xFD the I frames.
    const auto isVideo = [](const std::string& f) { return uint8_t(f[4]) >= 0xFB && uint8_t(f[4]) <= 0xFE; };
    const auto firstVideo = std::find_if(frames.begin(), frames.end(), isVideo);
    ASSERT_NE(firstVideo, frames.end());
    ASSERT_EQ(uint8_t((*firstVideo)[4]), 0xFD);
    frames.erase(firstVideo);

    struct Case {
        IPlayer::OUTPUT_STREAM_FORMAT format;
        const char* demuxer;
    };
    for (const Case& c : {Case{IPlayer::OUTPUT_PS, "mpeg"}, Case{IPlayer::OUTPUT_TS, "mpegts"}}) {
        EventLog events;
        TestLivePlayer player;
        start(player, events, "out");
        player.setStreamCallback(c.format);
        for (const std::string& frame : frames)
            feed(player, frame);
        const std::string out = fixtureDir() + "/output." + c.demuxer;
        MediaTools::WriteFile(out, events.streamed().data(), events.streamed().size());
        EXPECT_EQ(run("ffprobe -v error -show_entries format=format_name -of csv=p=0 " + MediaTools::Quote(out)),
                  std::string(c.demuxer) + "\n");
        EXPECT_EQ(MediaTools::FrameMd5("-f " + std::string(c.demuxer) + " -i " + MediaTools::Quote(out), "0:v:0"),
                  std::vector<std::string>(source.begin() + 25, source.end()))
            << c.demuxer;

        // Switched off nothing comes out; switched on again the output waits
        // for an I frame afresh.
        player.setStreamCallback(IPlayer::OUTPUT_NONE);
        events.clear();
        for (const std::string& frame : frames)
            feed(player, frame);
        EXPECT_TRUE(events.streamed().empty());
        player.setStreamCallback(c.format);
        int video = 0;  // source index of the video frames; the first was left out
        for (const std::string& frame : frames)
            if (!isVideo(frame) || ++video > 30)  // starts past the I frame of picture 25
                feed(player, frame);
        MediaTools::WriteFile(out, events.streamed().data(), events.streamed().size());
        const std::vector<std::string> resumed =
            MediaTools::FrameMd5("-f " + std::string(c.demuxer) + " -i " + MediaTools::Quote(out), "0:v:0");
        ASSERT_FALSE(resumed.empty()) << c.demuxer;
        EXPECT_EQ(resumed.front(), source[50]) << c.demuxer;
        finish(player);
    }
}
