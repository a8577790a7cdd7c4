// The hang watchdog's last words: a process that outlives its limit says
// which threads it has and where they wait, and what it started, so that a
// hang seen once under load can be found from the log.
#include "HangWatchdog.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace {

[[noreturn]] void hangWithAThreadAndAChild() {
    std::thread([] {
        pthread_setname_np(pthread_self(), "stuck-worker");
        pause();
    }).detach();
    // The child stands for an X tool the test waits on: a sleep by the name
    // of one, whose stack the report takes too. Kept in the test's working
    // folder (the build tree) for the next run.
    const std::string tool = "hang-watchdog/xdotool";
    mkdir("hang-watchdog", 0755);
    if (symlink("/bin/sleep", tool.c_str()) != 0 && errno != EEXIST)
        _exit(2);
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // goes with the hung process
        execl(tool.c_str(), "xdotool", "300", static_cast<char*>(nullptr));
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
                "--- processes under .*xdotool 300.*"
                "--- (stacks of [0-9]+:.*\"stuck-worker\".*--- stacks of [0-9]+ \\(xdotool\\):.*nanosleep"
                "|no gdb installed: no stacks)");
}

}  // namespace
