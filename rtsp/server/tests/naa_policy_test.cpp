/*
 * Pushes synthetic frames into adaptation policies and checks what their queues keep, drop or
 * refuse, and how the manager splits one buffer budget among them. Policies come from the public
 * create call and are cast to the implementation where a test needs the queue capacity or the
 * congestion state. The manager is shared by the whole process, so each test takes channel numbers
 * of its own and edits a copy of g_configDefault.
 */
#include <gtest/gtest.h>

#include "NAAManagerImp.h"
#include "NAAPolicyImp.h"
#include "NaaTestSupport.h"

using namespace Velkor::NetAutoAdaptor;
using NaaTest::frame;
using Velkor::Memory::TSharedPtr;

namespace {

// The user id is fixed at 1, so policies made for the same channel and stream differ only as
// objects; the budget test relies on them counting as one group.
TSharedPtr<INAAPolicy> makePolicy(int channel, int stream = 0) {
    return INAAPolicy::create(UserInfo{channel, stream, 1});
}

// The cast is unchecked and the pointer is borrowed: it holds only while the policy is held.
CNAAPolicyImp* imp(const TSharedPtr<INAAPolicy>& policy) {
    return static_cast<CNAAPolicyImp*>(policy.get());
}

// One second of 25 fps video starting at pts: a key frame, then 24 P frames.
int pushSecond(INAAPolicy& policy, uint64_t pts, int& accepted) {
    // Counts this call alone, while accepted keeps adding up over calls.
    int refused = 0;
    for (int i = 0; i < 25; ++i) {
        // Frames are 40 ms apart, so a batch covers pts to pts + 960 and the next one can follow
        // at pts + 1000 without a gap.
        auto f = frame(i == 0 ? 1 : 3, 2000, pts + 40 * i);
        (policy.pushFrame(f) == 0 ? accepted : refused)++;
    }
    return refused;
}

}  // namespace

TEST(NaaPolicy, ConfigurationIsValidatedBeforeUse) {
    auto policy = makePolicy(101);
    NAAConfig config = g_configDefault;
    // Equal is already refused: the longest delay has to lie above the threshold.
    config.maxQueueDelay = config.threshold;
    EXPECT_EQ(policy->config(config), -1);
    config = g_configDefault;
    config.statSlot = 999;
    EXPECT_EQ(policy->config(config), -1);
    config = g_configDefault;
    config.flags |= NAA_FLAG_ADJUST_BITRATE;
    // With bit rate adjustment on, a resume slot 1 ms shorter than the longest queue delay is
    // refused.
    config.resumeSlot = config.maxQueueDelay - 1;
    EXPECT_EQ(policy->config(config), -1);
    NAAConfig current;
    // The last refused attempt had altered the flags, so they would show a configuration applied
    // halfway.
    policy->getConfig(current);
    EXPECT_EQ(current.flags, g_configDefault.flags) << "a refused configuration changes nothing";

    config = g_configDefault;
    // The size is in KiB: 4 gives a queue of 4096 bytes.
    config.bufferSize = 4;
    EXPECT_EQ(policy->config(config), 0);
    EXPECT_EQ(imp(policy)->queueCapacity(), 4096u);
    // The manager's offer of 1 MiB is answered with success and yet changes nothing.
    EXPECT_EQ(imp(policy)->adjustBufferSize(1u << 20), 0);
    EXPECT_EQ(imp(policy)->queueCapacity(), 4096u) << "its own buffer size wins over the manager's budget";
}

TEST(NaaPolicy, WithoutFlagsItNeverDropsAndRefusesWhatDoesNotFit) {
    auto policy = makePolicy(102);
    NAAConfig config = g_configDefault;
    config.flags = 0;
    // 10240 bytes take five frames (10000 bytes); a sixth would need 12000, so 20 of the 25 are
    // refused.
    config.bufferSize = 10;
    ASSERT_EQ(policy->config(config), 0);
    int accepted = 0;
    EXPECT_EQ(pushSecond(*policy, 10000, accepted), 20) << "10 KiB holds five 2000-byte frames";
    EXPECT_EQ(accepted, 5);
    pushSecond(*policy, 20000, accepted);
    EXPECT_FALSE(imp(policy)->congested());
    // Type 0 counts all frames, here one key frame and four P frames; types 1 and 3 count one kind
    // each.
    EXPECT_EQ(policy->frameSize(0), 5u);
    TSharedPtr<IMediaFrame> f;
    EXPECT_EQ(policy->popFrame(f), 0);
    EXPECT_EQ(f->getPts(), 10000u) << "nothing was dropped from the head";
}

// Both policies get the same input and only one is emptied, so any difference between them comes
// from the consumer.
TEST(NaaPolicy, AStalledConsumerDropsByPolicyAndSaysSo) {
    auto stalled = makePolicy(103);
    auto draining = makePolicy(104);
    NaaTest::LogCapture log;
    int stalledIn = 0, drainingIn = 0;
    for (int second = 0; second < 4; ++second) {
        const uint64_t pts = 10000 + 1000 * second;
        pushSecond(*stalled, pts, stalledIn);
        pushSecond(*draining, pts, drainingIn);
        TSharedPtr<IMediaFrame> f;
        while (draining->popFrame(f) == 0) {
        }
    }
    // The first judgement comes with the key frame more than 2 s after the first:
    // 3 s of queue is above the 2 s threshold, so the stalled consumer is congested
    // and its queued P frames go.
    EXPECT_TRUE(imp(stalled)->congested());
    // The judgement falls at pts 13000, 3000 ms after the first frame. Three key frames and 3 x 24
    // = 72 P frames are queued then; the 72 go, and the fourth key frame with its 24 P frames
    // follows.
    EXPECT_EQ(stalled->frameSize(1), 4u);
    EXPECT_EQ(stalled->frameSize(3), 24u) << "only the last second's P frames remain";
    EXPECT_GE(log.count("K:3, ND:72, RD:72, GTL:1"), 1u);
    EXPECT_FALSE(imp(draining)->congested());
    EXPECT_EQ(draining->frameSize(0), 0u);
    EXPECT_EQ(drainingIn, 100);
}

TEST(NaaPolicy, ProceduresAreInstalledOnce) {
    auto policy = makePolicy(105);
    struct Supplier {
        int calls = 0;
        int supply(TSharedPtr<IMediaFrame>& f) {
            ++calls;
            f = frame(1, 10);
            return 0;
        }
        // Fails on purpose: had it replaced supply, the next popFrame would return -1.
        int other(TSharedPtr<IMediaFrame>&) { return -1; }
        int sync(TSharedPtr<IMediaFrame>&, INAAPolicy::ILockHelper& helper, const UserInfo&) {
            helper.enter();
            ++calls;
            helper.leave();
            return 0;
        }
    } supplier;
    policy->setPushProc(INAAPolicy::PushProc(&Supplier::supply, &supplier));
    policy->setPushProc(INAAPolicy::PushProc(&Supplier::other, &supplier));
    TSharedPtr<IMediaFrame> f;
    EXPECT_EQ(policy->popFrame(f), 0) << "the first supplier stays";
    EXPECT_EQ(supplier.calls, 1);
    // An empty procedure removes the supplier, after which another could be installed.
    policy->setPushProc(INAAPolicy::PushProc());
    EXPECT_EQ(policy->popFrame(f), -1) << "back to the empty queue";

    EXPECT_EQ(policy->setSyncProc(INAAPolicy::SyncProc(&Supplier::sync, &supplier)), 0);
    // Unlike setPushProc, a second installation is reported as an error, even with the same
    // procedure.
    EXPECT_EQ(policy->setSyncProc(INAAPolicy::SyncProc(&Supplier::sync, &supplier)), -1);
    auto pushed = frame(1, 10, 5000);
    EXPECT_EQ(policy->pushFrame(pushed), 0);
    // One call from supply and one from sync, which share the counter.
    EXPECT_EQ(supplier.calls, 2) << "called after the frame was queued";
    EXPECT_EQ(policy->setNetInfoProc(INAAPolicy::NetInfoProc(), true), -1);
}

TEST(NaaManager, TheBudgetIsSharedAmongGroups) {
    const uint32_t total = 64u << 20;
    ASSERT_EQ(CNAAManagerImp::instance()->setBufferSize(total / 1024), 0);
    auto a = makePolicy(201);
    auto a2 = makePolicy(201);
    auto b = makePolicy(202);
    auto c = makePolicy(201, 1);
    // Three groups are alive: 201:0 with two consumers, 202:0 and 201:1. Each policy gets a third
    // of the 64 MiB, 22369621 bytes. A policy left alive by another test would change the divisor.
    for (auto* p : {imp(a), imp(a2), imp(b), imp(c)})
        EXPECT_EQ(p->queueCapacity(), total / 3) << "one consumer more in a group does not halve it";
    // Its group had no other consumer, so the group goes too and the rest are resized at once to
    // 32 MiB each.
    c.reset();
    EXPECT_EQ(imp(a)->queueCapacity(), total / 2);
    EXPECT_EQ(imp(b)->queueCapacity(), total / 2);
    // Channel 299 has no policy, so there is no group to set the algorithm on.
    EXPECT_EQ(CNAAManagerImp::instance()->setAlgorithm(299, 0, ALG_SVC, 1, 0), -1);
    EXPECT_EQ(CNAAManagerImp::instance()->setAlgorithm(201, 0, ALG_SVC, 1, 0), 0);

    NAAConfig invalid = g_configDefault;
    invalid.threshold = 0;
    EXPECT_EQ(CNAAManagerImp::instance()->setNAAConfig(invalid), -1);
}
