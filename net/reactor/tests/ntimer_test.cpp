// Shared fixed-rate timer ticks and the events hung on them.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DudEzevorovu/NTimer.h"
#include "Infra/Time.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::PoolGuard;
using reactortest::waitFor;

namespace {
class CountingEvent : public CNTimerEvent {
public:
    std::atomic<int> calls{0}, closes{0};
    int32_t handle_timer_event() override {
        ++calls;
        return 0;
    }
    int32_t handle_close(CNetHandler*) override {
        ++closes;
        return 0;
    }
};

int64_t nowUs() { return static_cast<int64_t>(Velkor::Infra::CTime::getCurrentMicroSecond()); }
}  // namespace

TEST(NTimer, TicksAtAFixedRateAndResynchronisesAfterLongStalls) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    // A long period keeps the real tick out of the way while the rule is checked by hand.
    const int64_t period = 100000000;
    CNTimer* timer = CNTimer::Create(period);
    int64_t start = nowUs();
    // A tick that ran 30% of a period late is followed after the rest of the period (no drift).
    int64_t delay = timer->NextTickDelay(start + period + 30000000);
    EXPECT_NEAR(delay, 70000000, 100000);
    // More than 20 periods late: start again from now with a full period.
    EXPECT_EQ(timer->NextTickDelay(start + 30 * period), period);
    // Late by less than a tick: the next one comes after the minimum of 2 ms.
    EXPECT_EQ(timer->NextTickDelay(start + 30 * period + 2 * period), 2000);
    timer->Close();
}

TEST(NTimer, OnlyRunningEventsAreCalledAndClosedOnesEndOnce) {
    PoolGuard pool;
    ASSERT_TRUE(pool.ok);
    CNTimer* timer = CNTimer::Create(10000);
    CountingEvent running, idle, closing, never;
    timer->PushTimerEvent(&running);
    timer->PushTimerEvent(&idle);
    timer->PushTimerEvent(&closing);
    running.Start();
    idle.Stop();  // only logged: it was never running
    EXPECT_EQ(idle.GetState(), static_cast<uint32_t>(CNTimerEvent::STATE_READY));
    closing.Start();
    closing.Close();
    never.Close();  // never pushed: closed at once
    ASSERT_TRUE(waitFor([&] { return running.calls >= 3; }));
    ASSERT_TRUE(waitFor([&] { return closing.closes == 1 && never.closes == 1; }));
    int closedCalls = closing.calls;  // a tick already under way may have called it once
    EXPECT_LE(closedCalls, 1);
    EXPECT_EQ(idle.calls, 0) << "pushed but never started";
    running.Stop();
    // Ticks counted by an event started after the stop: once it saw two, a tick
    // under way at the stop has finished; two more ticks must leave the stopped one alone.
    CountingEvent marker;
    timer->PushTimerEvent(&marker);
    marker.Start();
    ASSERT_TRUE(waitFor([&] { return marker.calls >= 2; }));
    int seen = running.calls;
    ASSERT_TRUE(waitFor([&] { return marker.calls >= 4; }));
    EXPECT_EQ(running.calls, seen);
    EXPECT_EQ(closing.calls, closedCalls);
    marker.Close();
    running.Close();
    idle.Close();
    ASSERT_TRUE(waitFor([&] { return running.closes == 1 && idle.closes == 1 && marker.closes == 1; }, 5000));
    timer->Close();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(closing.closes, 1);
}
