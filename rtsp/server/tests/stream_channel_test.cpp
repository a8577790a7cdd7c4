/*
 * Checks how queued frames are paced and sent: first the shapers and the slot settings by
 * themselves, then whole channels served by sending threads. A pushed frame waits in its policy's
 * queue until a pool thread offers it to the channel's procedure, which returns how many bytes it
 * took. The slot and the thread pool belong to the whole process, so tests put the slot back to 10
 * and destroy the pool they created. The pool must exist before a channel can be served, and
 * channels local to a test are closed before TearDown destroys it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "NaaTestSupport.h"
#include "NetAutoAdaptor/Assistance.h"
#include "NetAutoAdaptor/SendWakeBatch.h"
#include "NetAutoAdaptor/StreamChannel.h"
#include "StreamChannel/Shapers.h"
#include "Infra/Time.h"

using namespace Velkor::NetAutoAdaptor;
using NaaTest::eventually;
using NaaTest::frame;
using Velkor::Memory::TSharedPtr;

namespace {

// A consumer whose network takes at most `room` bytes per call (0: stalled).
struct Consumer {
    // The counters are atomic because sending threads change them while the test reads them.
    std::atomic<int> bytes{0};
    std::atomic<int> calls{0};
    // About a billion bytes, in effect no limit, until a test sets it to 0.
    std::atomic<int> room{1 << 30};
    std::atomic<int> frames{0};
    int consume(INAAPolicy::FramePtr& f, int len, bool, const UserInfo&) {
        ++calls;
        const int sent = std::min(len, room.load());
        bytes += sent;
        // A frame counts once, when its last byte is taken: at offset 3000 of a 4000-byte frame,
        // taking 1000 completes it. Calls that take nothing never count.
        if (sent > 0 && f->seek(0) + sent == f->length())
            ++frames;
        return sent;
    }
};

// Ties a policy, its channel and a consumer together. The procedure holds the consumer's address,
// so a Channel must stay where it was built.
struct Channel {
    TSharedPtr<INAAPolicy> policy;
    TSharedPtr<CStreamChannel> channel;
    Consumer consumer;

    Channel(int id, ChannelInfo info = ChannelInfo()) {
        // The three numbers come back in the log as the tag UI[id:0:1], which the stalled consumer
        // test searches for.
        policy = INAAPolicy::create(UserInfo{id, 0, 1});
        channel = CStreamChannel::create(policy);
        EXPECT_EQ(channel->config(info, CStreamChannel::HandleProc(&Consumer::consume, &consumer)), 0);
    }
    // Runs before the members are destroyed, so the channel is closed while its consumer still
    // exists.
    ~Channel() { channel->close(); }
    int push(int level, int length) {
        // Frames carry the current time, so a queue's delay grows in real time and a test of
        // congestion has to spread its pushes out.
        auto f = frame(level, length, Velkor::Infra::CTime::getCurrentMilliSecond());
        return policy->pushFrame(f);
    }
};

struct PoolFixture : ::testing::Test {
    void SetUp() override {
        CAssistance::setSlot(10);
        CAssistance::init(2);
    }
    void TearDown() override { CAssistance::destroy(); }
};

}  // namespace

TEST(SendShapers, ConstrainLimitsEachWindow) {
    CConstrain constrain;
    // The expected quota follows from 1000 kilobits a second over a 500 ms window: 1000 * 1024 / 8
    // / 2 = 64000 bytes.
    constrain.config(1000, 500);
    int len = 100000;
    // tryPush() cuts the length in place to what the window has left.
    constrain.tryPush(len, 1000);
    EXPECT_EQ(len, 64000);
    len = 36000;
    constrain.tryPush(len, 1200);
    EXPECT_EQ(len, 0) << "the window's quota is spent";
    // 1501 is 501 ms after the first window opened at 1000, so the full quota is back, and 36000
    // of it is used.
    constrain.tryPush(len = 36000, 1501);
    EXPECT_EQ(len, 36000) << "a new window";
    // Gives back 30000 bytes of the 36000 used, which leaves 64000 - 6000 = 58000 for the next
    // push.
    constrain.correct(30000, CORRECT_SUB);
    constrain.tryPush(len = 64000, 1600);
    EXPECT_EQ(len, 58000);
}

TEST(SendShapers, UniformSpreadsKeyFramesInEqualSlices) {
    CAssistance::setSlot(30);
    CUniform uniform;
    // A level 1 frame is cut into four slices at this slot, 30000 / 4 = 7500 bytes each, and
    // getLen() returns true with the last one.
    uniform.push(1, 30000);
    std::vector<std::pair<int, bool>> pieces;
    for (int i = 0; i < 4; ++i) {
        int len = 0;
        const bool last = uniform.getLen(len);
        pieces.emplace_back(len, last);
    }
    EXPECT_EQ(pieces, (std::vector<std::pair<int, bool>>{{7500, false}, {7500, false}, {7500, false}, {7500, true}}));
    uniform.push(2, 3000);
    int len = 0;
    EXPECT_TRUE(uniform.getLen(len));
    EXPECT_EQ(len, 3000) << "one slice for other levels at a 30 ms slot";
    CAssistance::setSlot(10);
}

TEST(Assistance, SlotClampsAndChannelsNeedThePool) {
    AssistanceOption option;
    CAssistance::setSlot(0);
    CAssistanceImp::instance()->getOption(option);
    EXPECT_EQ(option.slot, 1);
    CAssistance::setSlot(100);
    CAssistanceImp::instance()->getOption(option);
    EXPECT_EQ(option.slot, 40);
    CAssistance::setSlot(10);
    // Without a pool the count is -1, which tells this case from a pool that has no channels.
    EXPECT_EQ(CAssistanceImp::instance()->amountChannel(), -1);
    Channel c(301);
    EXPECT_EQ(c.channel->start(c.channel), 0) << "started, but no thread serves it";
    EXPECT_EQ(c.channel->state(), 2);

    // A negative number asks for that many threads per CPU: -2 on eight CPUs gives 16.
    CAssistance::init(-2);
    CAssistanceImp::instance()->getOption(option);
    EXPECT_EQ(option.threadNum, 2 * getCPUNum());
    CAssistance::init(3);
    CAssistanceImp::instance()->getOption(option);
    EXPECT_EQ(option.threadNum, 2 * getCPUNum()) << "a second init does nothing";
    // Needed for the tests that follow, since their own init() would do nothing while this pool
    // exists.
    CAssistance::destroy();
}

TEST_F(PoolFixture, QueuedFramesReachTheConsumerWhole) {
    Channel c(302);
    Channel other(303);
    EXPECT_EQ(c.channel->start(other.channel), -1) << "another channel's pointer";
    ASSERT_EQ(c.channel->start(c.channel), 0);
    EXPECT_EQ(CAssistanceImp::instance()->amountChannel(), 1);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(c.push(i == 0 ? 1 : 3, 40000), 0);
    EXPECT_TRUE(eventually([&] { return c.consumer.frames == 10; })) << c.consumer.frames;
    // Ten frames of 40000 bytes; the exact sum also shows that no part was sent twice.
    EXPECT_EQ(c.consumer.bytes, 400000);

    c.channel->close();
    EXPECT_TRUE(eventually([&] { return CAssistanceImp::instance()->amountChannel() == 0; }))
        << "the thread forgets a closed channel";
}

TEST_F(PoolFixture, PausingAndStartingAgainDiscardsTheQueue) {
    Channel c(304);
    c.consumer.room = 0;
    ASSERT_EQ(c.channel->start(c.channel), 0);
    c.push(1, 1000);
    c.push(3, 1000);
    ASSERT_EQ(c.channel->pause(), 0);
    // The sending thread may already have taken a frame from the queue to offer it, so a call to
    // the consumer counts as one frame. Pausing by itself must not have emptied the queue.
    EXPECT_EQ(c.policy->frameSize(0) + (c.consumer.calls > 0 ? 1u : 0u) >= 1u, true);
    ASSERT_EQ(c.channel->start(c.channel), 0);
    EXPECT_EQ(c.policy->frameSize(0), 0u);
}

TEST_F(PoolFixture, AStalledConsumerDoesNotHoldUpAnother) {
    ChannelInfo fast = ChannelInfo();
    fast.SendMode = SendModeFast;
    Channel stalled(305, fast);
    Channel healthy(306, fast);
    // Congested above 200 ms of queue, judged at most once a second.
    NAAConfig config = g_configDefault;
    config.threshold = 200;
    config.maxQueueDelay = 400;
    config.statSlot = 1000;
    ASSERT_EQ(stalled.policy->config(config), 0);
    ASSERT_EQ(healthy.policy->config(config), 0);
    stalled.consumer.room = 0;
    ASSERT_EQ(stalled.channel->start(stalled.channel), 0);
    ASSERT_EQ(healthy.channel->start(healthy.channel), 0);
    NaaTest::LogCapture log;
    // Three seconds of frames, ten per key frame, produced in real time.
    const int count = 150;
    // 150 frames 20 ms apart span about three judging periods of 1000 ms, and the stalled queue
    // passes the 200 ms threshold after some ten frames.
    for (int i = 0; i < count; ++i) {
        stalled.push(i % 10 == 0 ? 1 : 3, 4000);
        healthy.push(i % 10 == 0 ? 1 : 3, 4000);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(eventually([&] { return healthy.consumer.frames == count; })) << healthy.consumer.frames;
    EXPECT_EQ(stalled.consumer.bytes, 0);
    EXPECT_LT(stalled.policy->frameSize(0), static_cast<unsigned>(count)) << "the stalled consumer's queue was cut";
    EXPECT_GE(log.count("UI[305:0:1]K:"), 1u) << "and the engine said so";
    EXPECT_EQ(log.count("UI[306:0:1]K:"), 0u);
}

// A transport configures its channel under the lock its procedure takes:
// sending and configuring never wait for each other.
TEST_F(PoolFixture, ConsumerConfiguresUnderTheLockItsProcedureTakes) {
    // If config() waited for a send in progress, that send would wait in consume() for the lock
    // the test holds, and the test would hang.
    struct Transport {
        std::mutex lock;
        Consumer consumer;
        int consume(INAAPolicy::FramePtr& f, int len, bool last, const UserInfo& user) {
            std::lock_guard<std::mutex> guard(lock);
            return consumer.consume(f, len, last, user);
        }
    } transport;
    Channel c(307);
    const CStreamChannel::HandleProc proc(&Transport::consume, &transport);
    // Replaces the procedure set by Channel's constructor, so frames are counted in
    // transport.consumer and not in c.consumer.
    ASSERT_EQ(c.channel->config(ChannelInfo(), proc), 0);
    ASSERT_EQ(c.channel->start(c.channel), 0);
    const int count = 200;
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(c.push(i % 10 == 0 ? 1 : 3, 4000), 0);
        // Held for one config() call and released at the end of each pass, so the sending thread
        // gets its turn.
        std::lock_guard<std::mutex> guard(transport.lock);
        EXPECT_EQ(c.channel->config(ChannelInfo(), proc), 0);
    }
    EXPECT_TRUE(eventually([&] { return transport.consumer.frames == count; })) << transport.consumer.frames;
}

namespace {

// One sending thread whose slot becomes a minute: a frame that waits for the
// next slot instead of waking the idle thread is not sent within the test.
struct IdlePoolFixture : ::testing::Test {
    void SetUp() override {
        CAssistance::setSlot(10);
        // With a single thread, the channels are visited one after another and not in parallel.
        CAssistance::init(1);
    }
    void TearDown() override {
        CAssistance::setSlot(10);
        CAssistance::destroy();
    }
    // Goes to the implementation directly, because CAssistance::setSlot() would stop at 40 ms.
    static void slotOfAMinute() { CAssistanceImp::instance()->setSlot(60000, true); }
};

}  // namespace

TEST_F(IdlePoolFixture, AFrameQueuedOnAnIdleThreadIsSentAtOnce) {
    slotOfAMinute();
    Channel c(310);
    ASSERT_EQ(c.channel->start(c.channel), 0);
    // Lets the thread finish its first rounds and go idle; otherwise a round still running might
    // pick the frame up and no wake would be tested.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(c.push(1, 1000), 0);
    EXPECT_TRUE(eventually([&] { return c.consumer.frames == 1; }));
}

// The frame arrives after its channel was looked at and before the thread
// waits: the round that missed it must not be followed by a full slot.
TEST_F(IdlePoolFixture, AFrameQueuedDuringAnEmptyRoundIsNotLeftForTheNextSlot) {
    Channel first(311);
    Channel second(312);
    struct Supplier {
        Channel* target;
        std::atomic<int> calls{0};
        std::atomic<bool> armed{false};
        // Asked for a frame of the second channel, after the first was visited.
        int supply(INAAPolicy::FramePtr&) {
            ++calls;
            // The exchange lets a single call push the frame, although this procedure is asked
            // again in later rounds.
            if (armed.exchange(false)) {
                // The slot stays at 10 ms until this moment so that rounds keep coming; from here
                // on a missed frame would wait a minute.
                slotOfAMinute();
                target->push(1, 1000);
            }
            // Reports that there is no frame, so the second channel stays empty and the round
            // sends nothing.
            return -1;
        }
    } supplier{&first};
    second.policy->setPushProc(INAAPolicy::PushProc(&Supplier::supply, &supplier));
    ASSERT_EQ(first.channel->start(first.channel), 0);
    ASSERT_EQ(second.channel->start(second.channel), 0);
    ASSERT_TRUE(eventually([&] { return supplier.calls > 0; })) << "both channels are served";
    supplier.armed = true;
    EXPECT_TRUE(eventually([&] { return first.consumer.frames == 1; }));
    EXPECT_FALSE(supplier.armed);
    // The supplier is destroyed before the channels, which were declared earlier, so the policy
    // must let go of it first.
    second.policy->setPushProc(INAAPolicy::PushProc());
}

// A round that sent all it had leaves the thread idle: the next frame wakes
// it, and so does closing the channel, which is then forgotten.
TEST_F(IdlePoolFixture, AfterASendingRoundTheNextFrameAndAClosingWakeTheThread) {
    slotOfAMinute();
    Channel c(313);
    ASSERT_EQ(c.channel->start(c.channel), 0);
    // Each frame is awaited before the next is pushed, so every push follows a round that sent
    // something.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(c.push(1, 1000), 0);
        EXPECT_TRUE(eventually([&] { return c.consumer.frames == i; })) << "frame " << i;
    }
    c.channel->close();
    EXPECT_TRUE(eventually([&] { return CAssistanceImp::instance()->amountChannel() == 0; }));
}

TEST_F(IdlePoolFixture, FramesQueuedInABatchWakeTheThreadWhenTheOuterBatchCloses) {
    slotOfAMinute();
    Channel a(314);
    Channel b(315);
    ASSERT_EQ(a.channel->start(a.channel), 0);
    ASSERT_EQ(b.channel->start(b.channel), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        CSendWakeBatch outer;
        {
            CSendWakeBatch inner;
            ASSERT_EQ(a.push(1, 1000), 0);
            ASSERT_EQ(b.push(1, 1000), 0);
        }
        // The inner batch has closed by now; the pause gives a wrongly woken thread time to send
        // and be noticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(a.consumer.frames + b.consumer.frames, 0) << "the idle thread was woken inside the batch";
    }
    EXPECT_TRUE(eventually([&] { return a.consumer.frames == 1 && b.consumer.frames == 1; }));
}
