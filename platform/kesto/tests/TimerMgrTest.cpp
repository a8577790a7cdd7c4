// Timers of the base library on the base runtime's timer manager. Long periods
// are reached by moving the manager's clock, never by sleeping them out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Infra/Timer.h"
#include "kesto/DTimerMgr.h"

namespace {

// The counters are atomic because the test reads them while the timer may be writing them.
class CountingHandler : public kesto::DTimerHandler {
public:
    void OnTimer(unsigned timerId) override
    {
        lastId = timerId;
        ++ticks;
    }
    std::atomic<int> ticks{0};
    std::atomic<unsigned> lastId{0};
};

bool waitFor(const std::function<bool()>& done)
{
    // Polls for up to 2000 steps of 5 ms, about ten seconds, and returns as soon as the condition
    // holds.
    for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

void skipClock(uint64_t ms) { Velkor::Infra::CTimerManager::instance()->skipTime(ms); }

TEST(TimerMgr, PeriodicTimerTicksOnTheMovedClockUntilPaused)
{
    auto* handler = new CountingHandler;
    {
        kesto::DTimerMgr timers;
        const unsigned id = timers.CreateTimer(handler);
        ASSERT_NE(id, 0u);
        EXPECT_EQ(handler->refCount(), 2) << "the manager holds the handler";
        ASSERT_TRUE(timers.StartTimer(id, 60000));
        skipClock(60000);
        ASSERT_TRUE(waitFor([&] { return handler->ticks >= 1; }));
        EXPECT_EQ(handler->lastId, id);
        // StartTimer uses the same value for the first delay and the period, so a second move by
        // 60000 must bring a second tick.
        skipClock(60000);
        ASSERT_TRUE(waitFor([&] { return handler->ticks >= 2; }));

        ASSERT_TRUE(timers.PauseTimer(id));
        const int paused = handler->ticks;
        // Three whole periods pass on the moved clock; the short real sleep then gives a wrong
        // tick time to show up.
        skipClock(180000);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(handler->ticks, paused);

        EXPECT_TRUE(timers.DestroyTimer(id));
        EXPECT_FALSE(timers.StartTimer(id, 10)) << "a destroyed id is unknown";
        // Destroying the timer gave back the manager's reference, leaving only the test's own,
        // which is released after the manager is gone.
        EXPECT_EQ(handler->refCount(), 1);
    }
    handler->destroy();
}

TEST(TimerMgr, HandlerReleasedByItsOwnerLivesUntilTheManagerGoes)
{
    auto* handler = new CountingHandler;
    kesto::DTimerMgr timers;
    const unsigned id = timers.CreateTimer(handler);
    ASSERT_TRUE(timers.StartTimer(id, 5));
    handler->destroy();  // the owner lets go while the timer still ticks
    // Reading the handler after destroy() is valid here only because the manager still holds a
    // reference.
    const int seen = handler->ticks;
    // Passing seen + 2 takes at least three ticks after the owner's release.
    ASSERT_TRUE(waitFor([&] { return handler->ticks > seen + 2; }));
    // Under the sanitizers a tick on a deleted handler would be reported here.
}

TEST(TimerMgr, BadArgumentsAreRefused)
{
    kesto::DTimerMgr timers;
    EXPECT_EQ(timers.CreateTimer(nullptr), 0u);
    // No timer has been created yet, so 42 is an unknown id for all three calls.
    EXPECT_FALSE(timers.StartTimer(42, 100));
    EXPECT_FALSE(timers.PauseTimer(42));
    EXPECT_FALSE(timers.DestroyTimer(42));
    auto* handler = new CountingHandler;
    const unsigned id = timers.CreateTimer(handler);
    EXPECT_FALSE(timers.StartTimer(id, 0));
    EXPECT_FALSE(timers.StartTimer(id, -1));
    // One handler may serve several timers; each gets its own id and its own reference.
    EXPECT_NE(timers.CreateTimer(handler), id);
    handler->destroy();
}

}  // namespace
