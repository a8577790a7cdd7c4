// The engine's event, thread and mutex objects.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "SFPlatform.h"

using namespace qxplay;

namespace {

// Generous bound for anything that waits on another thread.
constexpr auto kBound = std::chrono::seconds(20);

}  // namespace

TEST(SFEvent, AutoResetCountsEverySignal)
{
    CSFEvent event;
    ASSERT_EQ(event.SFCreateEvent(0, 0), 1);
    EXPECT_EQ(event.WaitForEvent(0), -1);
    EXPECT_EQ(event.SetEvent(), 1);
    EXPECT_EQ(event.SetEvent(), 1);
    EXPECT_EQ(event.WaitForEvent(0), 0);
    EXPECT_EQ(event.WaitForEvent(0), 0);
    EXPECT_EQ(event.WaitForEvent(0), -1);
}

TEST(SFEvent, ManualResetStaysSetUntilReset)
{
    CSFEvent event;
    ASSERT_EQ(event.SFCreateEvent(1, 1), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(event.WaitForEvent(0), 0) << i;
    EXPECT_EQ(event.ResetEvent(), 1);
    EXPECT_EQ(event.WaitForEvent(0), -1);
}

TEST(SFEvent, InitialStateGivesOneSignalAndResetTakesAllPending)
{
    CSFEvent event;
    ASSERT_EQ(event.SFCreateEvent(1, 0), 1);
    EXPECT_EQ(event.WaitForEvent(0), 0);
    EXPECT_EQ(event.WaitForEvent(0), -1);
    event.SetEvent();
    event.SetEvent();
    event.SetEvent();
    EXPECT_EQ(event.ResetEvent(), 1);
    EXPECT_EQ(event.WaitForEvent(0), -1);
}

TEST(SFEvent, OperationsOnAnEventNotCreatedOrClosedFail)
{
    CSFEvent never;
    EXPECT_EQ(never.SetEvent(), 0);
    EXPECT_EQ(never.ResetEvent(), 0);
    EXPECT_EQ(never.WaitForEvent(0), -1);
    EXPECT_EQ(never.WaitForEvent(10), -1);
    EXPECT_EQ(never.CloseEvent(), 1);

    CSFEvent closed;
    ASSERT_EQ(closed.SFCreateEvent(1, 0), 1);
    EXPECT_EQ(closed.CloseEvent(), 1);
    EXPECT_EQ(closed.SetEvent(), 0);
    EXPECT_EQ(closed.WaitForEvent(0), -1);
    // It may be created again after closing.
    ASSERT_EQ(closed.SFCreateEvent(0, 0), 1);
    EXPECT_EQ(closed.SetEvent(), 1);
    EXPECT_EQ(closed.WaitForEvent(0), 0);
}

TEST(SFEvent, TimedWaitOnAnUnsetEventRunsOut)
{
    CSFEvent event;
    ASSERT_EQ(event.SFCreateEvent(0, 0), 1);
    auto waited = std::async(std::launch::async, [&event] { return event.WaitForEvent(100); });
    ASSERT_EQ(waited.wait_for(kBound), std::future_status::ready);
    EXPECT_EQ(waited.get(), -1);
    // A signal that came while nobody waited is still there afterwards.
    event.SetEvent();
    EXPECT_EQ(event.WaitForEvent(100), 0);
}

// Signals given to blocked waiters are not lost however the waiters are
// scheduled: three sets release exactly three waiters.
TEST(SFEvent, EachSignalReleasesOneBlockedWaiter)
{
    CSFEvent event;
    ASSERT_EQ(event.SFCreateEvent(0, 0), 1);
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            if (event.WaitForEvent(static_cast<unsigned>(-1)) == 0) ++released;
        });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(event.SetEvent(), 1);
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (released < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(released.load(), 3);
    // The fourth waiter is still blocked; closing the event lets it go with -1.
    EXPECT_EQ(event.CloseEvent(), 1);
    for (auto& t : waiters) t.join();
    EXPECT_EQ(released.load(), 3);
}

TEST(SFEvent, ManualResetReleasesEveryWaiter)
{
    CSFEvent event;
    ASSERT_EQ(event.SFCreateEvent(0, 1), 1);
    std::vector<std::future<int>> waits;
    for (int i = 0; i < 3; ++i)
        waits.push_back(std::async(std::launch::async, [&event] { return event.WaitForEvent(static_cast<unsigned>(-1)); }));
    event.SetEvent();
    for (auto& w : waits) {
        ASSERT_EQ(w.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(w.get(), 0);
    }
}

namespace {

struct ThreadProbe {
    std::atomic<int> runs{0};
    std::atomic<bool> release{false};
    char name[16] = {};
};

void* Probe(void* argument)
{
    auto* probe = static_cast<ThreadProbe*>(argument);
    pthread_getname_np(pthread_self(), probe->name, sizeof probe->name);
    ++probe->runs;
    while (!probe->release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return nullptr;
}

}  // namespace

TEST(SFThread, CreateWaitAndResults)
{
    ThreadProbe probe;
    CSFThread thread;
    EXPECT_EQ(thread.WaitThreadExit(0), -1);
    EXPECT_EQ(thread.SetThreadDetachAttr(), 0);
    unsigned int id = 0;
    ASSERT_EQ(thread.CreateThread(0, &Probe, &probe, 0, &id, "qxplay-probe"), 1);
    EXPECT_NE(id, 0u);
    // A second create while the thread runs starts nothing and still answers 1.
    EXPECT_EQ(thread.CreateThread(0, &Probe, &probe, 0, nullptr), 1);
    probe.release = true;
    EXPECT_EQ(thread.WaitThreadExit(static_cast<unsigned>(-1)), 0);
    EXPECT_EQ(probe.runs.load(), 1);
    EXPECT_STREQ(probe.name, "qxplay-probe");
    EXPECT_EQ(thread.WaitThreadExit(0), -1);
    // After the wait the object can run a thread again.
    probe.release = true;
    ASSERT_EQ(thread.CreateThread(0, &Probe, &probe, 0, nullptr), 1);
    EXPECT_EQ(thread.WaitThreadExit(0), 0);
    EXPECT_EQ(probe.runs.load(), 2);
    EXPECT_STREQ(probe.name, "qxplay");
}

TEST(SFThread, DetachedThreadRunsOnAlone)
{
    // Static: the detached routine may still be finishing when the test ends.
    static ThreadProbe probe;
    {
        CSFThread thread;
        ASSERT_EQ(thread.CreateThread(0, &Probe, &probe, 0, nullptr), 1);
        EXPECT_EQ(thread.SetThreadDetachAttr(), 1);
        EXPECT_EQ(thread.WaitThreadExit(0), -1);
    }
    const auto deadline = std::chrono::steady_clock::now() + kBound;
    while (probe.runs == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(probe.runs.load(), 1);
    probe.release = true;
}

// An object that goes out of scope without a wait still joins its thread, so
// the routine never outlives what it was given.
TEST(SFThread, DestructorJoinsAThreadNobodyWaitedFor)
{
    ThreadProbe probe;
    {
        CSFThread thread;
        ASSERT_EQ(thread.CreateThread(0, &Probe, &probe, 0, nullptr), 1);
        probe.release = true;
    }
    EXPECT_EQ(probe.runs.load(), 1);
}

TEST(SFMutex, RecursiveAndTryLockFromAnotherThread)
{
    CSFMutex mutex;
    mutex.Lock();
    EXPECT_TRUE(mutex.TryLock());  // the owner may lock again
    auto other = std::async(std::launch::async, [&mutex] { return mutex.TryLock(); });
    ASSERT_EQ(other.wait_for(kBound), std::future_status::ready);
    EXPECT_FALSE(other.get());
    mutex.Unlock();
    mutex.Unlock();
    auto after = std::async(std::launch::async, [&mutex] {
        bool taken = mutex.TryLock();
        if (taken) mutex.Unlock();
        return taken;
    });
    ASSERT_EQ(after.wait_for(kBound), std::future_status::ready);
    EXPECT_TRUE(after.get());

    CSFAutoMutexLock guard(mutex);
    guard.Unlock();
    guard.Unlock();  // a second early release does nothing
    auto free = std::async(std::launch::async, [&mutex] {
        bool taken = mutex.TryLock();
        if (taken) mutex.Unlock();
        return taken;
    });
    EXPECT_TRUE(free.get());
}
