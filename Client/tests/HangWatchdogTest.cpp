// The hang watchdog's last words: a process that outlives its limit says
// which threads it has and where they wait, and what it started, so that a
// hang seen once under load can be found from the log.
#include "HangWatchdog.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <thread>

namespace {

[[noreturn]] void hangWithAThreadAndAChild() {
    std::thread([] {
        pthread_setname_np(pthread_self(), "stuck-worker");
        pause();
    }).detach();
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // goes with the hung process
        execl("/bin/sleep", "sleep", "300", static_cast<char*>(nullptr));
        _exit(127);
    }
    testsupport::armHangWatchdog(std::chrono::seconds(1), "stuck probe");
    for (;;)
        pause();
}

TEST(HangWatchdogTest, GivingUpReportsThreadsChildrenAndStacks) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(hangWithAThreadAndAChild(), testing::ExitedWithCode(124),
                "stuck probe: still running after 1s, giving up\n"
                "--- threads of [0-9]+ .*\n[0-9]+ stuck-worker S .*"
                "--- processes under .*sleep 300.*"
                "--- (stacks of [0-9]+:.*\"stuck-worker\"|no gdb installed: no stacks)");
}

}  // namespace
