// One instance per user: two processes of the start-up probe under a private
// Xvfb, windows found with xdotool, a stale socket after kill -9, no socket
// after an ending signal, and a restart after the loop.
#include "MediaTools.h"
#include "SpawnedProcess.h"
#include "WindowManager.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <gtest/gtest.h>
#include <csignal>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <sys/stat.h>

#include <chrono>
#include <sstream>
#include <thread>

namespace {

using namespace cloudtest;

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start());
        dir = makeTempDir("single");
        mkdir((dir + "/run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (dir + "/run").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        setenv("PROBE_DIR", dir.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("PROBE_RESTART");
    }
    // The probes are ended by their handles, which the test body has gone
    // through by now: killing their ids again here would hit whatever
    // process of a parallel test was given the id since.
    void TearDown() override { display.Stop(); }
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        std::istringstream text(readText(dir + "/started"));
        for (std::string line; std::getline(text, line);)
            out.push_back(line);
        return out;
    }
    bool waitForLines(size_t n) {
        for (int i = 0; i < 400 && lines().size() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return lines().size() >= n;
    }
    std::unique_ptr<MediaTools::SpawnedProcess> spawn(std::vector<std::string> args = {}) {
        args.insert(args.begin(), QUENTOR_STARTUP_PROBE);
        return std::make_unique<MediaTools::SpawnedProcess>(args, dir + "/probe.log");
    }
    std::string socket() const { return dir + "/run/quentor_startup_probe"; }

    videotest::XvfbDisplay display;
    std::string dir;
};

TEST_F(SingleInstanceTest, SecondStartKnocksAndEndsAndRestartGoesOn) {
    auto first = spawn();
    ASSERT_TRUE(waitForLines(1));
    const std::string firstPid = std::to_string(std::stoi(lines()[0]));
    struct stat st {};
    ASSERT_EQ(stat(socket().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0077, 0u);  // only the user may knock

    // "restart" goes on starting beside the running instance.
    auto restarted = spawn({"restart"});
    ASSERT_TRUE(waitForLines(2));
    EXPECT_NE(lines()[1].find(" second"), std::string::npos);
    const std::string secondPid = std::to_string(std::stoi(lines()[1]));
    EXPECT_EQ(runCommand("xdotool search --sync --name 'probe " + secondPid + "' getwindowname 2>&1"),
              "probe " + secondPid + "\n");

    int status = -1;
    const std::string said = runCommand(std::string(QUENTOR_STARTUP_PROBE) + " 2>&1", &status);
    EXPECT_EQ(said, "quentor_startup_probe already running.\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(lines().size(), 2u);
    // The first instance still holds its window after the knock.
    EXPECT_EQ(runCommand("xdotool search --name 'probe " + firstPid + "' getwindowname 2>&1"),
              "probe " + firstPid + "\n");
}

// Under a window manager the knock brings the first instance's window to the
// front and gives it the focus, taken from a newer window.
TEST_F(SingleInstanceTest, KnockGivesTheFirstInstanceTheFocus) {
    ASSERT_TRUE(videotest::WindowManager::Available()) << "openbox is missing (tools/install-deps)";
    videotest::WindowManager manager;
    ASSERT_TRUE(manager.Start(dir + "/wm.log"));
    auto first = spawn();
    ASSERT_TRUE(waitForLines(1));
    const std::string firstWindow = "probe " + std::to_string(std::stoi(lines()[0])) + "\n";
    // The newer window must be mapped after the first one, which a loaded
    // machine may map late; focus goes to the window mapped last.
    const auto focused = [] { return runCommand("xdotool getwindowfocus getwindowname 2>/dev/null"); };
    const auto waitForFocus = [&](const std::string& name, int tries) {
        for (int i = 0; i < tries && focused() != name; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return focused();
    };
    // Where the window manager left a new window without the focus (seen
    // once on a loaded machine: the focus stayed on its own window), the
    // test gives it, so that the knock has a focus to take back.
    const auto focusOn = [&](const std::string& name) {
        if (waitForFocus(name, 200) == name) return name;
        const std::string title = name.substr(0, name.size() - 1);
        runCommand("xdotool search --name '" + title + "' windowactivate --sync 2>&1");
        return waitForFocus(name, 200);
    };
    ASSERT_EQ(focusOn(firstWindow), firstWindow);
    auto other = spawn({"restart"});
    ASSERT_TRUE(waitForLines(2));
    const std::string otherWindow = "probe " + std::to_string(std::stoi(lines()[1])) + "\n";
    ASSERT_EQ(focusOn(otherWindow), otherWindow);

    int status = -1;
    EXPECT_EQ(runCommand(std::string(QUENTOR_STARTUP_PROBE) + " 2>&1", &status),
              "quentor_startup_probe already running.\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(waitForFocus(firstWindow, 600), firstWindow);  // generous: the suite runs under load
}

TEST_F(SingleInstanceTest, StaleSocketOfAKilledInstanceIsRemoved) {
    auto killed = spawn();
    ASSERT_TRUE(waitForLines(1));
    killed->stop(SIGKILL);
    struct stat st {};
    ASSERT_EQ(stat(socket().c_str(), &st), 0);  // left behind

    auto next = spawn();
    ASSERT_TRUE(waitForLines(2));
    EXPECT_NE(lines()[1].find(" first"), std::string::npos);
    int status = -1;
    EXPECT_EQ(runCommand(std::string(QUENTOR_STARTUP_PROBE) + " 2>&1", &status),
              "quentor_startup_probe already running.\n");
    EXPECT_EQ(status, 0);
}

// Ended by a signal of a terminal or a session's end, the instance removes
// its socket and still ends by that signal.
TEST_F(SingleInstanceTest, AnInstanceEndedByASignalLeavesNoSocket) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const size_t before = lines().size();
        auto probe = spawn();
        ASSERT_TRUE(waitForLines(before + 1));
        struct stat st {};
        ASSERT_EQ(stat(socket().c_str(), &st), 0);
        const int status = probe->stop(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_NE(stat(socket().c_str(), &st), 0) << "the socket stays";
    }
    // Started with SIGHUP ignored (nohup), it goes on ignoring it.
    const size_t before = lines().size();
    std::signal(SIGHUP, SIG_IGN);
    auto probe = spawn();
    std::signal(SIGHUP, SIG_DFL);
    ASSERT_TRUE(waitForLines(before + 1));
    kill(std::stoi(lines()[before]), SIGHUP);
    EXPECT_EQ(probe->waitExit(1), -1) << "SIGHUP ended it";
    EXPECT_TRUE(WIFSIGNALED(probe->stop(SIGTERM)));
}

// The socket is made in a temporary folder beside its place and moved
// there: a signal that comes in between still ends the program by that
// signal, once the socket stands, and leaves neither folder nor socket.
TEST_F(SingleInstanceTest, ASignalWhileTheSocketIsMadeLeavesNothingInTheRuntimeFolder) {
    int status = -1;
    const std::string said =
        runCommand(std::string("exec env LD_PRELOAD=") + QUENTOR_SIGNAL_AT_RENAME +
                       " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 " + QUENTOR_STARTUP_PROBE + " 2>&1",
                   &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << ": " << said;
    EXPECT_TRUE(lines().empty()) << "it went on starting";
    EXPECT_EQ(runCommand("ls -A " + dir + "/run"), "");
}

TEST_F(SingleInstanceTest, RestartStartsANewProcessAfterTheLoop) {
    setenv("PROBE_RESTART", "1", 1);
    auto first = spawn();
    ASSERT_TRUE(waitForLines(2));
    const std::vector<std::string> started = lines();
    EXPECT_NE(started[0], started[1]);
    // The old process closed its socket before the new one started: the new
    // one is the first instance.
    EXPECT_NE(started[1].find(" first"), std::string::npos);
}

}  // namespace
