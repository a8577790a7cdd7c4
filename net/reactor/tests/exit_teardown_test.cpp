// Pool threads may still run while the process exits and its statics are
// destroyed: what they lock must outlive that. A child that touches a
// destroyed lock here ends with a sanitizer report instead of code 0.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/TsMemory.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;

namespace {

std::atomic<bool> g_allocating{false};  // trivially destroyed: safe to touch during exit

// The pool is started (its threads set up their caches under the shared
// pool's lock as they begin) and a thread keeps using the shared pool while
// the process exits.
[[noreturn]] void exitWhilePoolThreadsRun() {
    CNetThread::CreateThreadPool(1, false);
    std::thread([] {
        for (;;) {
            CTsMemory::Free(CTsMemory::Malloc(64));
            g_allocating = true;
        }
    }).detach();
    while (!g_allocating)
        std::this_thread::yield();
    std::exit(0);
}

TEST(ExitTeardown, SharedPoolLockOutlivesStaticDestruction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < 10; ++round)
        EXPECT_EXIT(exitWhilePoolThreadsRun(), ::testing::ExitedWithCode(0), "") << "round " << round;
}

// The console is up and a thread traces to it, as pool threads do with
// tracing on, while the process exits.
[[noreturn]] void exitWhileTracingToTheConsole() {
    if (R3ServerStart(reactortest::freePort(), "EXIT", true) != 0)
        std::exit(3);
    std::thread([] {
        for (;;) {
            R3Printf("thread:%d handle_netevent begin\n", 1);
            g_allocating = true;
        }
    }).detach();
    while (!g_allocating)
        std::this_thread::yield();
    std::exit(0);
}

TEST(ExitTeardown, ConsoleLockOutlivesStaticDestruction) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < 10; ++round)
        EXPECT_EXIT(exitWhileTracingToTheConsole(), ::testing::ExitedWithCode(0), "") << "round " << round;
}

}  // namespace
