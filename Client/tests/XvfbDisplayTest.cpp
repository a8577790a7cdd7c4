// The display's stop against stand-ins for its server: one that, like Xvfb
// when a SIGTERM lands just before it waits for its clients, ends only at
// the second signal, and one that never ends by itself.
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// A shell running `script` once it says it is ready (its traps are set).
pid_t startStandIn(const std::string& script) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(ready[1], STDOUT_FILENO);
        close(ready[0]);
        close(ready[1]);
        execl("/bin/sh", "sh", "-c", (script + "; echo ready; while :; do sleep 1 & wait $!; done").c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    char line[8] = {};
    const bool up = read(ready[0], line, sizeof line) > 0;
    close(ready[0]);
    return up ? pid : -1;
}

TEST(XvfbDisplayTest, AServerThatMissedTheFirstSignalEndsAtTheNext) {
    const pid_t pid = startStandIn("n=0; trap 'n=$((n+1)); [ $n -ge 2 ] && exit 3' TERM");
    ASSERT_GT(pid, 0);
    const int status = videotest::XvfbDisplay::StopServer(pid);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

TEST(XvfbDisplayTest, AServerThatIgnoresTheSignalIsKilled) {
    const pid_t pid = startStandIn("trap '' TERM");
    ASSERT_GT(pid, 0);
    const int status = videotest::XvfbDisplay::StopServer(pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace
