// Ticks are driven by hand through handle_timer_event: the shared timer's real
// period is 10 s.

#include "StreamApp/SessionAliveTimer.h"

#include "RtspClientTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using Velkor::StreamApp::CSessionAliveTimer;

namespace {

std::atomic<int> g_calls{0};
void countCall()
{
    ++g_calls;
}

// The shared alive timer goes before the pool that runs it.
struct Pool : rtsptest::ReactorPool {
    ~Pool() { CSessionAliveTimer::destroyNtimer(); }
};

// Ticks until the first callback.
int ticksToFirstCall(CSessionAliveTimer* timer)
{
    g_calls = 0;
    for (int tick = 1; tick <= 20; ++tick) {
        timer->handle_timer_event();
        if (g_calls > 0)
            return tick;
    }
    return -1;
}

struct TimerOwner : Velkor::DudEzevorovu::CNetHandler {
    std::atomic<uint32_t> message{0};
    int32_t handle_message(int64_t, uint32_t msg, int64_t) override
    {
        message = msg;
        return 0;
    }
    int32_t handle_close(Velkor::DudEzevorovu::CNetHandler*) override
    {
        delete this;
        return 0;
    }
};

} // namespace

TEST(SessionAliveTimer, PeriodInTenSecondTicks)
{
    Pool pool;
    ASSERT_TRUE(pool.ok);
    CSessionAliveTimer* timer = CSessionAliveTimer::create(0);
    struct {
        int seconds, ticks;
    } cases[] = {{2, 1}, {20, 2}, {25, 3}, {0, 1}};
    for (const auto& c : cases) {
        timer->startAliveTimer(c.seconds, CSessionAliveTimer::Callback(&countCall));
        EXPECT_EQ(c.ticks, ticksToFirstCall(timer)) << c.seconds << " s";
        EXPECT_EQ(c.ticks, ticksToFirstCall(timer)) << c.seconds << " s, again";
    }
    timer->startAliveTimer(20, CSessionAliveTimer::Callback(&countCall));
    timer->resetAliveTimer();
    EXPECT_EQ(3, ticksToFirstCall(timer));
    timer->stopAliveTimer();
    timer->stopAliveTimer();
    EXPECT_EQ(static_cast<uint32_t>(CSessionAliveTimer::STATE_STOPPED), timer->GetState());
    timer->destroy();
}

TEST(SessionAliveTimer, DestroyTellsTheOwner)
{
    Pool pool;
    ASSERT_TRUE(pool.ok);
    TimerOwner* owner = new TimerOwner;
    CSessionAliveTimer* timer = CSessionAliveTimer::create(static_cast<long>(owner->GetID()));
    timer->startAliveTimer(10, CSessionAliveTimer::Callback(&countCall));
    timer->destroy();
    // Closed events are swept about once a second.
    for (int i = 0; i < 10000 && owner->message == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(CSessionAliveTimer::kClosedMessage, owner->message.load());
    owner->Close();

    // Without an owner the timer just goes.
    CSessionAliveTimer::create(0)->destroy();
}
