// The periodic timer: a null callback starts nothing; a short interval calls
// on every wake-up; a stop waits for a running callback.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "FakeDevice.h"
#include "manager/QXTimer.h"

namespace {
std::atomic<int> g_calls{0};
std::atomic<bool> g_inside{false};
void count(void*) { ++g_calls; }
void slow(void*)
{
    g_inside = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ++g_calls;
    g_inside = false;
}
} // namespace

TEST(DevSdkTimer, RunsAndStops)
{
    CQXTimer timer;
    EXPECT_EQ(0, timer.SetTimer(100, nullptr, nullptr));

    g_calls = 0;
    ASSERT_EQ(1, timer.SetTimer(0, &count, nullptr));
    EXPECT_TRUE(devsdktest::waitFor([] { return g_calls >= 3; }));
    EXPECT_EQ(1, timer.KillTimer());
    const int after = g_calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(after, g_calls.load());

    g_calls = 0;
    ASSERT_EQ(1, timer.SetTimer(10, &slow, nullptr));
    ASSERT_TRUE(devsdktest::waitFor([] { return g_inside.load(); }));
    timer.KillTimer();
    EXPECT_FALSE(g_inside.load()); // the running call finished first
    EXPECT_EQ(1, g_calls.load());
}
