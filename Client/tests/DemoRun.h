#pragma once
// The developer script under a private Xvfb, for tests: sign-in and the
// checks that everything stopped.
#include "DemoSession.h"
#include "HangWatchdog.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace demotest {

class DemoRun : public ::testing::Test, public DemoSession {
protected:
    void SetUp() override {
        testsupport::armHangWatchdog(std::chrono::seconds(560),
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start("1600x1000x24"));
    }
    std::string signIn(int served, int shown) {
        const std::string main = DemoSession::signIn(served, shown);
        EXPECT_NE(main, "") << failure;
        return main;
    }
    // Signs in and waits until the page has shown the first frame of
    // windows 0 to `windows` - 1; the main window's place, or "" on failure.
    std::string playing(int windows = 2) {
        const std::string main = signIn(1, 1);
        if (main.empty())
            return main;
        for (int window = 0; window < windows; ++window)
            if (!waitFor([&] {
                    return log().find("js: demo message NotifyPlayFirstFrame \"" + std::to_string(window) + "\"") !=
                           std::string::npos;
                })) {
                ADD_FAILURE() << "window " << window << " never played\n" << log();
                return "";
            }
        return main;
    }
    // "Quit" on the main page: the script ends with status 0 and leaves
    // nothing running.
    void quitAndExpectStopped(const std::string& main, DemoScript& script,
                              const std::vector<int>& ports) {
        EXPECT_TRUE(clickFor(main, kQuit, "Quit")) << log();
        ASSERT_EQ(script.wait_for(std::chrono::seconds(90)), std::future_status::ready) << log();
        const auto [output, status] = script.get();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << output;
        expectStopped(ports);
    }
    void expectStopped(const std::vector<int>& ports) {
        EXPECT_EQ(ports.size(), size_t(kPortCount));
        for (int port : ports)
            EXPECT_FALSE(accepts(port)) << port;
        EXPECT_EQ(runCommand("find /proc/[0-9]*/fd -mindepth 1 -maxdepth 1 -lname '" + state + "/out' 2>/dev/null; true"),
                  "");
        // Nor does any program listen on the demo's single-instance socket:
        // the next run's program would hand over to it.
        EXPECT_EQ(runCommand("awk '$4 == \"00010000\" && $NF == \"" + state + "/run/quentor\"' /proc/net/unix"), "");
    }

    videotest::XvfbDisplay display;
};

}  // namespace demotest
