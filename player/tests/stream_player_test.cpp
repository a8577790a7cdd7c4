// Stream players on real ports: every block is reported, refused blocks
// too; end of stream for live and playback; the playback flow control; the
// live-player set guarding late callbacks.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Infra/ReadWriteMutex.h"
#include "KQCommon/Camera.h"
#include "KQCommon/PlayHandleSet.h"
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
    testing::internal::CaptureStdout();
    FRAME_INFO_EX info = {};
    Player::onRender(101, nullptr, &info, &b);
    Player::onDemux(101, nullptr, 0, nullptr, nullptr, &b);
    const std::string log = testing::internal::GetCapturedStdout();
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
