// The program's entry as a process under a private Xvfb, on doubles of its
// web windows: a login page that never loads ends at the network box with a
// failure status; however it is started, its whole log goes to its state
// folder and standard error shows only its warnings and words to the user;
// a second start while one runs prints its notice and ends with 0; with the
// web engine running, a lost display ends it at once, and so does SIGTERM at
// every step of start-up, leaving no socket.
#include "HangWatchdog.h"
#include "NginxStandIn.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>

namespace {

using namespace cloudtest;

class EntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::armHangWatchdog(std::chrono::seconds(110), "EntryTest");
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start());
        dir = makeTempDir("entry");
        mkdir((dir + "/run").c_str(), 0700);
        environment = "QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=" + dir + "/run XDG_CONFIG_HOME=" + dir +
                      "/config XDG_DATA_HOME=" + dir + "/data XDG_CACHE_HOME=" + dir +
                      "/cache XDG_STATE_HOME=" + dir + "/state PROBE_SCALE=0.05 ";
    }
    // Runs the probe in the background, its process id in "pid"; its output
    // and exit status. With `into` standard output and error go to the files
    // `into`.out and `into`.err, and the output given back is empty.
    // `streams` in place of both gives the probe's standard streams.
    std::future<std::pair<std::string, int>> start(const std::string& settings, const std::string& into = "",
                                                   const std::string& streams = "") {
        std::remove((dir + "/pid").c_str());
        return std::async(std::launch::async, [this, settings, into, streams] {
            int status = -1;
            const std::string output = !streams.empty() ? " " + streams
                                       : into.empty()   ? " < /dev/null 2>&1"
                                                        : " < /dev/null > " + into + ".out 2> " + into + ".err";
            std::string out = runCommand("echo $$ > " + dir + "/pid; exec env " + environment + settings + " " +
                                             QUENTOR_ENTRY_PROBE + output,
                                         &status);
            return std::make_pair(out, status);
        });
    }
    pid_t pid() {
        for (int i = 0; i < 200 && readText(dir + "/pid").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string text = readText(dir + "/pid");
        return text.empty() ? -1 : pid_t(std::stoi(text));
    }
    std::string socket() const { return dir + "/run/quentor_entry_probe"; }
    bool exists(const std::string& path) const {
        struct stat st {};
        return stat(path.c_str(), &st) == 0;
    }
    std::string stateLog() const { return readText(dir + "/state/quentor/quentor.log"); }
    // The box waits for the user: a key press on it ends it. A press that
    // comes before the box takes input is lost, so it is repeated.
    bool closeNetworkBox(std::future<std::pair<std::string, int>>& program) {
        if (runCommand("timeout 40 xdotool search --sync --name '^Prompt$' 2>&1").empty())
            return false;
        for (int i = 0; i < 30; ++i) {
            runCommand("xdotool search --name '^Prompt$' key --window %1 Return 2>&1");
            if (program.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
                return true;
        }
        return false;
    }

    // Cuts the X connection of the window's client, as a window manager's
    // kill does, until the program ends or 30 s pass; what xdotool said.
    // A kill now and then leaves the program's connection standing (seen
    // under load, the cause not found), so it is repeated.
    static std::string killWindowClient(std::future<std::pair<std::string, int>>& program, const std::string& search) {
        std::string said;
        for (int i = 0; i < 10; ++i) {
            said += runCommand("xdotool search " + search + " windowkill 2>&1; echo \"xdotool: $?\"");
            if (program.wait_for(std::chrono::seconds(3)) == std::future_status::ready)
                break;
        }
        return said;
    }

    videotest::XvfbDisplay display;
    std::string dir, environment;
};

// The network box after the login page's wait, and without a server set the
// box that says so before any page: either ends the start with status 2.
// Started as a menu starts it (output to files, no runtime folder set), its
// whole log, Qt's word on the missing runtime folder from before the log was
// set up included, is in the state folder; standard output stays empty and
// standard error shows only its words to the user.
TEST_F(EntryTest, NetworkBoxEndsTheProgramWithAFailureStatus) {
    environment = "-u XDG_RUNTIME_DIR " + environment.substr(environment.find("XDG_CONFIG_HOME"));
    const std::string socketWithoutRuntime = dir + "/config/quentor/quentor_entry_probe";
    for (const bool serverSet : {true, false}) {
        SCOPED_TRACE(serverSet ? "server set" : "no server set");
        // Each start on a display of its own: on the same server the second
        // program's box gets the first one's window id, and a Return pressed
        // for the first box while it closed reached the second under load.
        if (!serverSet) {
            display.Stop();
            ASSERT_TRUE(display.Start());
        }
        mkdir((dir + "/config").c_str(), 0700);
        mkdir((dir + "/config/quentor").c_str(), 0700);
        std::ofstream(dir + "/config/quentor/LocalSetting.json")
            << (serverSet ? R"({"url": {"Domain": "127.0.0.1:1"}})" : "{}");
        auto program = start("", dir + "/program");
        if (!closeNetworkBox(program)) {
            FAIL() << "no box closed; the program said:\n" << readText(dir + "/program.err") << stateLog()
                   << "\nwindows: " << runCommand("xdotool search --name '.' getwindowname %@ 2>&1");
        }
        const int status = program.get().second;
        const std::string out = readText(dir + "/program.out"), err = readText(dir + "/program.err");
        const std::string log = stateLog();
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << err << log;
        EXPECT_EQ(out, "");
        // One line, the box's words to the user.
        EXPECT_EQ(err.rfind(serverSet ? "quentor: Network is not good" : "quentor: No cloud server is set", 0), 0u)
            << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(log.find("Login Dialog Url") != std::string::npos, serverSet) << log;
        EXPECT_EQ(log.find("No cloud server is set") != std::string::npos, !serverSet) << log;
        EXPECT_NE(log.find("XDG_RUNTIME_DIR not set"), std::string::npos) << log;
        EXPECT_FALSE(exists(socketWithoutRuntime));
    }
}

// Started with a standard stream closed, as a launcher may start it, the
// program starts as with all three open: its box comes and its words reach
// its log (the display's connection took the closed number, and the
// program waited on its own requests).
TEST_F(EntryTest, StartedWithAStandardStreamClosedItStartsAsUsual) {
    mkdir((dir + "/config").c_str(), 0700);
    mkdir((dir + "/config/quentor").c_str(), 0700);
    std::ofstream(dir + "/config/quentor/LocalSetting.json") << R"({"url": {"Domain": "127.0.0.1:1"}})";
    for (const char* closed : {"<&- > /dev/null 2>&1", "< /dev/null >&- 2> /dev/null", "< /dev/null > /dev/null 2>&-",
                               "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closed);
        display.Stop();
        ASSERT_TRUE(display.Start());
        auto program = start("", "", closed);
        ASSERT_TRUE(closeNetworkBox(program)) << stateLog();
        const int status = program.get().second;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << stateLog();
        EXPECT_NE(stateLog().find("quentor: Network is not good"), std::string::npos) << stateLog();
    }
}

// Both starts without a runtime folder: Qt's word on it from the second,
// which ends before it splits its output, goes on in the first one's log.
TEST_F(EntryTest, SecondStartWhileOneRunsEndsWithZero) {
    environment = "-u XDG_RUNTIME_DIR " + environment.substr(environment.find("XDG_CONFIG_HOME"));
    auto first = start("PROBE_LOAD_MS=0");
    // The first shows its login window (the double has no title).
    const auto shown = [] { return !runCommand("xdotool search --onlyvisible --class quentor_entry_probe 2>/dev/null").empty(); };
    // Generous: the browser starts slowly while the suite loads the machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!shown() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(shown());
    auto second = start("");
    ASSERT_EQ(second.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto [out, status] = second.get();
    EXPECT_EQ(out, "quentor_entry_probe already running.\n");
    EXPECT_EQ(status, 0);
    const std::string log = stateLog();
    size_t said = 0;
    for (size_t at = log.find("XDG_RUNTIME_DIR not set"); at != std::string::npos;
         at = log.find("XDG_RUNTIME_DIR not set", at + 1))
        ++said;
    EXPECT_EQ(said, 2u) << log;
    // The first is still there; its loop ends when its last window closes.
    ASSERT_NE(first.wait_for(std::chrono::milliseconds(100)), std::future_status::ready);
    const std::string killed = killWindowClient(first, "--class quentor_entry_probe");
    ASSERT_EQ(first.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
}

// The real sign-in dialog: the login page from nginx under the test root
// (trusted through an NSS database in HOME) is shown; with nothing listening
// the network box ends the start.
class RealLoginTest : public EntryTest {
protected:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_TRUE(testPki().error.empty()) << testPki().error;
        int status = -1;
        const std::string db = "sql:" + dir + "/home/.pki/nssdb";
        const std::string out = runCommand("mkdir -p " + dir + "/home/.pki/nssdb " + dir + "/www/online/mac1.0 " + dir +
                                               "/nginx " + dir + "/config/quentor && certutil -N -d " + db +
                                               " --empty-password && certutil -A -d " + db +
                                               " -n testroot -t C,, -i " + testPki().path("ca.pem") + " 2>&1",
                                           &status);
        ASSERT_EQ(status, 0) << "certutil (libnss3-tools): " << out;
        std::ofstream(dir + "/www/online/mac1.0/login.html") << "<!doctype html><html><body>login</body></html>";
        environment += "HOME=" + dir + "/home PROBE_REAL_LOGIN=1 QTWEBENGINE_DISABLE_SANDBOX=1 "
                       "QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu ";
    }
    // With the web engine running, a lost display ends the program at once:
    // not by a crash or a hang in its exit handlers.
    static void expectEndedOnALostDisplay(const std::pair<std::string, int>& ended) {
        const auto& [out, status] = ended;
        EXPECT_TRUE(WIFEXITED(status)) << status << ": " << out;
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        EXPECT_NE(out.find("the connection to the display is lost"), std::string::npos) << out;
    }
    void settings(int port) {
        std::ofstream(dir + "/config/quentor/LocalSetting.json")
            << "{\"url\": {\"Domain\": \"127.0.0.1:" << port << "\"}, \"config\": {\"firstinstall\": false}}";
    }
};

TEST_F(RealLoginTest, LoginPageIsShown) {
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    ASSERT_TRUE(server.ready()) << server.error();
    settings(server.port());
    auto program = start("PROBE_SCALE=1");
    EXPECT_NE(runCommand("timeout 40 xdotool search --sync --onlyvisible --name '^quentor$' 2>&1"), "");
    EXPECT_NE(server.accessLog().find("/online/mac1.0/login.html"), std::string::npos) << server.accessLog();
    const std::string killed = killWindowClient(program, "--name '^quentor$'");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
    expectEndedOnALostDisplay(program.get());
}

// The box waits in an event loop: the platform's own exit on the broken
// connection comes from there rather than from a request.
TEST_F(RealLoginTest, ALostDisplayAtTheNetworkBoxEndsTheProgram) {
    settings(1);
    auto program = start("PROBE_SCALE=0.3");
    ASSERT_NE(runCommand("timeout 40 xdotool search --sync --onlyvisible --name '^Prompt$' 2>&1"), "");
    const std::string killed = killWindowClient(program, "--name '^Prompt$'");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << killed;
    expectEndedOnALostDisplay(program.get());
}

TEST_F(RealLoginTest, NetworkBoxWhenTheCloudIsDown) {
    settings(1);  // nothing listens on port 1
    auto program = start("PROBE_SCALE=0.3");
    ASSERT_TRUE(closeNetworkBox(program));
    const auto [out, status] = program.get();
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
}

// As root the web engine runs only with its sandbox turned off, a choice
// the program leaves to its user: without it, it says so and what to do
// (the tests, run as root, turn it off) and ends as a failed start.
TEST_F(RealLoginTest, AsRootWithTheSandboxOnItSaysWhatToDoAndEnds) {
    if (geteuid() != 0)
        GTEST_SKIP() << "runs as root only";
    const std::string off = "QTWEBENGINE_DISABLE_SANDBOX=1 ";
    environment.erase(environment.find(off), off.size());
    settings(1);
    auto program = start("PROBE_SCALE=0.3", dir + "/program");
    ASSERT_EQ(program.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const int status = program.get().second;
    const std::string err = readText(dir + "/program.err");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err << stateLog();
    EXPECT_EQ(readText(dir + "/program.out"), "");
    EXPECT_EQ(err.rfind("quentor: it runs as root", 0), 0u) << err;
    EXPECT_NE(err.find("QTWEBENGINE_DISABLE_SANDBOX=1"), std::string::npos) << err;
    EXPECT_NE(stateLog().find("quentor: it runs as root"), std::string::npos) << stateLog();
    EXPECT_FALSE(exists(socket()));
}

// SIGTERM at each step of start-up, with and without a server that answers,
// ends the program by that signal at once and leaves no socket behind.
TEST_F(RealLoginTest, SigtermAtEveryStepOfStartUpEndsItAndLeavesNoSocket) {
    NginxStandIn server(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"), dir + "/nginx");
    ASSERT_TRUE(server.ready()) << server.error();
    struct Step {
        const char* name;
        int port;  // 0: no server set
        std::string reached;  // a shell command that ends once the step is reached
    };
    const std::string socketMade = "while [ ! -S " + socket() + " ]; do sleep 0.001; done";
    const Step steps[] = {
        {"the socket just made", 1, socketMade},
        {"waiting for a server that does not answer", 1, socketMade + "; sleep 2"},
        {"the network box", 1, "xdotool search --sync --onlyvisible --name '^Prompt$'"},
        {"no server set: its box", 0, "xdotool search --sync --onlyvisible --name '^Prompt$'"},
        {"the login page shown", server.port(), "xdotool search --sync --onlyvisible --name '^quentor$'"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.port != 0)
            settings(step.port);
        else
            std::ofstream(dir + "/config/quentor/LocalSetting.json") << "{}";
        auto program = start("PROBE_SCALE=1", dir + "/program");
        const pid_t probe = pid();
        ASSERT_GT(probe, 0);
        runCommand("timeout 60 sh -c \"" + step.reached + "\" > /dev/null 2>&1");
        ASSERT_NE(program.wait_for(std::chrono::seconds(0)), std::future_status::ready) << readText(dir + "/program.err");
        kill(probe, SIGTERM);
        // Ended by the signal itself (the status below), at once; the wait
        // only leaves a loaded machine the time to reap it.
        ASSERT_EQ(program.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "still running";
        const int status = program.get().second;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << readText(dir + "/program.err");
        EXPECT_FALSE(exists(socket()));
    }
}

}  // namespace
