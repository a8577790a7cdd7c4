#include <gtest/gtest.h>

#include "NaaTestSupport.h"
#include "NetAutoAdaptor/FrameQueue.h"

using namespace Velkor::NetAutoAdaptor;
using NaaTest::frame;

namespace {

const UserInfo kQueueUser = {1, 0, 1};

struct QueueFixture : ::testing::Test {
    CSharedOptions options{kQueueUser};
    CFrameQueue queue{options, 1u << 20};

    void push(std::initializer_list<int> levels, int length = 100) {
        for (int level : levels)
            ASSERT_EQ(queue.pushFrame(frame(level, length)), 0) << level;
    }
    std::vector<int> popLevels() {
        std::vector<int> levels;
        CFrameQueue::FramePtr f;
        while (queue.popFrame(f) == 0)
            levels.push_back(f->getLevel());
        return levels;
    }
};

}  // namespace

TEST_F(QueueFixture, AudioLeavesFirstAndCountsApart) {
    queue.pushFrame(frame(1, 300, 1000));
    queue.pushFrame(frame(-11, 20, 1010));
    queue.pushFrame(frame(3, 100, 1040));
    queue.pushFrame(frame(-11, 20, 1050));
    EXPECT_EQ(queue.busyCount(0), 4u);
    EXPECT_EQ(queue.busySize(0), 440u);
    EXPECT_EQ(queue.busySize(-11), 40u);
    EXPECT_EQ(queue.busyCount(3), 1u);
    EXPECT_EQ(queue.maxBusyLevel(), 3);
    EXPECT_EQ(queue.idleSize(), (1u << 20) - 440u);
    EXPECT_EQ(queue.delay(1500), 500u) << "measured from the oldest video frame";
    EXPECT_EQ(popLevels(), (std::vector<int>{-11, -11, 1, 3}));
    EXPECT_EQ(queue.busyCount(0), 0u);
    EXPECT_EQ(queue.busySize(0), 0u);

    queue.pushFrame(frame(-11, 20, 1000));
    EXPECT_EQ(queue.delay(5000), 0u) << "audio alone has no delay";
    EXPECT_EQ(queue.pushFrame(frame(0, 10)), -1) << "unknown level";
    EXPECT_EQ(queue.pushFrame(frame(11, 10)), -1);
}

TEST_F(QueueFixture, GopCutToTheEndStartsATailDrop) {
    push({1, 3, 4, 3});
    EXPECT_EQ(queue.clearGOP(DropMethod{1}), 4);
    EXPECT_EQ(queue.tailDropLevel(), 1) << "the key frame itself was the lowest level dropped";

    queue.reset();
    push({3, 4, 3, 4});
    EXPECT_EQ(queue.clearGOP(DropMethod{1}), 4);
    EXPECT_EQ(queue.tailDropLevel(), 3);
    EXPECT_EQ(queue.pushFrame(frame(5, 10)), -1);
    EXPECT_EQ(queue.pushFrame(frame(2, 10)), -1) << "without SVC only a key frame resumes";
    EXPECT_EQ(queue.pushFrame(frame(1, 10)), 0);
    EXPECT_EQ(queue.tailDropLevel(), 0);

    queue.reset();
    options.setAlgorithm(ALG_SVC, 1, nullptr, 0);
    push({3, 4});
    queue.clearGOP(DropMethod{1});
    EXPECT_EQ(queue.pushFrame(frame(2, 10)), 0) << "with SVC a lower layer resumes";

    queue.reset();
    push({1, 5, 6, 1, 5});
    EXPECT_EQ(queue.clearGOP(DropMethod{1}), 3) << "stops before the next key frame";
    EXPECT_EQ(queue.tailDropLevel(), 0);
    EXPECT_EQ(popLevels(), (std::vector<int>{1, 5}));
}

TEST_F(QueueFixture, NoRoomForANonKeyFrameRefusesItsLevelUntilAKeyFrame) {
    CFrameQueue small(options, 1000);
    ASSERT_EQ(small.pushFrame(frame(1, 600)), 0);
    ASSERT_EQ(small.pushFrame(frame(3, 300)), 0);
    EXPECT_EQ(small.reserveBufferSize(200, 4), -1);
    EXPECT_EQ(small.tailDropLevel(), 4);
    EXPECT_EQ(small.pushFrame(frame(4, 10)), -1);
    EXPECT_EQ(small.pushFrame(frame(5, 10)), -1);

    // A key frame without room first drops everything above level 1, newest first.
    EXPECT_EQ(small.reserveBufferSize(350, 1), 1);
    EXPECT_EQ(small.pushFrame(frame(1, 350)), 0);
    EXPECT_EQ(small.busyCount(3), 0u);
    EXPECT_EQ(small.reserveBufferSize(500, 1), -1) << "only key frames left: no room to make";
    EXPECT_EQ(small.reserveBufferSize(50, -11), 0);
    EXPECT_EQ(small.reserveBufferSize(51, -11), -1);
}

TEST_F(QueueFixture, ClearAboveALevelFromTheNewestEnd) {
    push({1, 3, 5, 3, 6});
    EXPECT_EQ(queue.clearGTLevel(DropMethod{4}), 2);
    EXPECT_EQ(queue.tailDropLevel(), 5) << "the newest frame was cut: its level, lowered by each dropped level";
    EXPECT_EQ(queue.busyCount(0), 3u);
    queue.pushFrame(frame(-11, 10));
    EXPECT_EQ(queue.clearGTLevel(DropMethod{0}), 3);
    EXPECT_EQ(queue.busyCount(0), 1u);
    EXPECT_EQ(queue.busySize(0), 10u);
    EXPECT_EQ(queue.tailDropLevel(), 0);
    EXPECT_EQ(queue.clearGTLevel(DropMethod{-11}), 1);
    EXPECT_EQ(queue.busyCount(0), 0u);
}

TEST_F(QueueFixture, ShrinkingDropsGroupsThenAudio) {
    push({1, 3, 1, 3});
    queue.pushFrame(frame(-11, 50));
    EXPECT_EQ(queue.adjustBufferSize(250), 250u);
    EXPECT_EQ(queue.busyCount(0), 3u) << "the oldest group went";
    EXPECT_EQ(queue.adjustBufferSize(0), 0u);
    EXPECT_EQ(queue.busyCount(0), 0u);
    EXPECT_LT(queue.reserveBufferSize(1, 1), 0) << "capacity 0 refuses every frame";

    CFrameQueue audioOnly(options, 1000);
    audioOnly.pushFrame(frame(-11, 500));
    audioOnly.adjustBufferSize(100);
    EXPECT_EQ(audioOnly.busyCount(-11), 0u);
    EXPECT_EQ(audioOnly.tailDropLevel(), 10) << "an empty video list counts as cut to its end";
    EXPECT_EQ(audioOnly.pushFrame(frame(2, 10)), -1);
    EXPECT_EQ(audioOnly.pushFrame(frame(1, 10)), 0);
}

TEST_F(QueueFixture, ShieldLevelsAndDump) {
    EXPECT_EQ(queue.setShieldLevel(0), -1);
    EXPECT_EQ(queue.setShieldLevel(11), -1);
    EXPECT_EQ(queue.setShieldLevel(3), 0);
    push({1, 1});
    NaaTest::LogCapture log;
    queue.dump();
    EXPECT_EQ(log.count("ShieldSet:00010000000, Size:0 KB, Count:2, Buffer Queue Details:"), 1u);
    EXPECT_EQ(log.count(" Level:"), 1u) << "key frames only: just the audio line";
}
