#pragma once
// The developer script under a private Xvfb, for tests: sign-in and the
// checks that everything stopped.
#include "DemoSession.h"
#include "HangWatchdog.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

namespace demotest {

class DemoRun : public ::testing::Test, public DemoSession {
protected:
    void SetUp() override {
        testsupport::armHangWatchdog(std::chrono::seconds(280),
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start("1600x1000x24"));
    }
    std::string signIn(int served, int shown) {
        const std::string main = DemoSession::signIn(served, shown);
        EXPECT_NE(main, "") << failure;
        return main;
    }
    void expectStopped(const std::vector<int>& ports) {
        EXPECT_EQ(ports.size(), 3u);
        for (int port : ports)
            EXPECT_FALSE(accepts(port)) << port;
        EXPECT_EQ(runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " + state +
                             "/out ] && echo $f; done; true"),
                  "");
    }

    videotest::XvfbDisplay display;
};

}  // namespace demotest
