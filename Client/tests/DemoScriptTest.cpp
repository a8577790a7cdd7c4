// The developer script tools/run-demo under a private Xvfb, as a user would
// drive it: its login page loads from nginx under the test root, a click on
// "Sign in" reaches the main window, whose page gets the bridge's replies and
// finds the stand-in cameras playable (ffprobe); "Logout" brings the login
// back, "Quit" ends the script with status 0 and every stand-in with it. A
// second run in the same folder works too, and a signal stops it cleanly.
#include "HangWatchdog.h"
#include "XvfbDisplay.h"
#include "cloud/CloudStandIn.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <future>
#include <regex>
#include <thread>

namespace {

using namespace cloudtest;

// Inside the windows: the sign-in button fills rows 360-460 of the login
// page; the main window's page starts below its 60-row title bar.
const char kSignIn[] = "165 410";
const char kLogout[] = "170 188";
const char kQuit[] = "170 258";

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

bool accepts(int port) {
    int status = -1;
    runCommand("timeout 5 bash -c ': > /dev/tcp/127.0.0.1/" + std::to_string(port) + "' 2>/dev/null", &status);
    return status == 0;
}

class DemoScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::armHangWatchdog(std::chrono::seconds(280), "DemoScriptTest");
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start("1600x1000x24"));
        state = makeTempDir("demo") + "/state";
    }
    // Starts the script; the future holds its output and wait status.
    std::future<std::pair<std::string, int>> start() {
        return std::async(std::launch::async, [this] {
            int status = -1;
            // Under the sanitizers the program is checked for memory errors
            // but not leaks, as every test running the web engine is: the
            // engine's process-lifetime allocations cannot be told from ours.
            runCommand("ASAN_OPTIONS=detect_leaks=0 DEMO_STATE=" + state + " QUENTOR=" + QUENTOR_PROGRAM +
                           " QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu sh -c 'echo $$ > " + state +
                           ".pid; exec \"$0\" \"$1\"' " + sourceDir() + "/tools/run-demo " + binaryDir() + " > " +
                           state + ".out 2>&1",
                       &status);
            return std::make_pair(readText(state + ".out"), status);
        });
    }
    std::string log() { return readText(state + "/quentor.log"); }
    std::string requests() { return readText(state + "/nginx/access.log"); }
    // Waits until `ready` holds.
    template <typename Ready>
    bool waitFor(Ready ready, int seconds = 90) {
        for (int i = 0; i < seconds * 10; ++i) {
            if (ready())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
    // The visible window titled "quentor" of `size`, as "x y", or "".
    std::string windowAt(const std::string& size) {
        std::string at;
        waitFor([&] {
            const std::string out =
                runCommand("xdotool search --onlyvisible --name '^quentor$' getwindowgeometry %@ 2>/dev/null");
            const auto found = out.find("Geometry: " + size);
            if (found == std::string::npos)
                return false;
            const auto from = out.rfind("Position: ", found) + 10;
            at = out.substr(from, out.find(' ', from) - from);
            at[at.find(',')] = ' ';
            return true;
        });
        return at;
    }
    void click(const std::string& window, const char* offset) {
        std::istringstream a(window), b(offset);
        int x, y, dx, dy;
        a >> x >> y;
        b >> dx >> dy;
        runCommand("xdotool mousemove --sync " + std::to_string(x + dx) + " " + std::to_string(y + dy) + " click 1");
    }
    // Signs in on the login page that nginx served for the `served`-th time
    // and the program's output shows as its `shown`-th; returns the main
    // window's place.
    std::string signIn(int served, int shown) {
        const std::string login = windowAt("330x500");
        EXPECT_NE(login, "") << requests();
        EXPECT_TRUE(waitFor([&] { return count(requests(), "GET /online/mac1.0/login.html ") == served; })) << requests();
        // The button takes clicks once the client said "Login".
        EXPECT_TRUE(waitFor([&] { return count(log(), "js: demo message Login \"\"") == shown; })) << log();
        click(login, kSignIn);
        const std::string main = windowAt("1022x670");
        EXPECT_NE(main, "") << log();
        EXPECT_TRUE(waitFor([&] { return count(log(), "js: demo ready") == shown; })) << log();
        return main;
    }
    // The ports of nginx, the push stand-in and the RTSP server of this run.
    std::vector<int> ports() {
        const std::string config = readText(state + "/www/online/mac1.0/demo-config.js");
        std::vector<int> out{std::stoi(runCommand("jq -r '.url.Domain' " + state +
                                                  "/config/quentor/LocalSetting.json | cut -d: -f2"))};
        std::smatch m;
        if (std::regex_search(config, m, std::regex("port: (\\d+)")))
            out.push_back(std::stoi(m[1]));
        if (std::regex_search(config, m, std::regex("rtsp://127.0.0.1:(\\d+)/")))
            out.push_back(std::stoi(m[1]));
        return out;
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
    std::string state;
};

TEST_F(DemoScriptTest, SignsInCallsTheBridgeLogsOutAndQuits) {
    auto script = start();
    const std::string main = signIn(1, 1);
    const std::string out = log();
    // Each call with its reply, as the main page logged it.
    for (const char* line :
         {"call SetPushMsgAddress {\"host\":\"127.0.0.1\",\"port\":", "call NotifyGetDevlistFinished  -> \"\"",
          "call ShowRealPlay  -> \"\"", "call SetWndNum 4 -> \"\"", "call StartVideo {\"rtspUrl\":\"rtsp://127.0.0.1:",
          "call GetDeviceInfoByIndex 0 -> \"{\\n   \\\"ChannelName\\\" : \\\"Test pattern\\\",",
          "call GetSelectWinState  -> \"{\\n   \\\"AudioState\\\" : 1,"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(count(out, "call StartVideo "), 2) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("call GetCurLanIndex  -> \"-?\\d+\""))) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("call AddDevices \\[\\{\"Sn\":\"DEMO-RTSP-1\".* -> \"\""))) << out;
    // The cameras the page plays are live H.264 test patterns.
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), 3u);
    for (const char* mount : {"test", "test1"})
        EXPECT_EQ(runCommand("timeout 60 ffprobe -v error -rtsp_transport tcp -show_entries stream=codec_name,width -of "
                             "csv=p=0 rtsp://127.0.0.1:" + std::to_string(used[2]) + "/" + mount),
                  "h264,640\n")
            << mount;

    click(main, kLogout);
    // The restarted program writes on into the same output.
    signIn(2, 2);
    click(main, kQuit);
    ASSERT_EQ(script.wait_for(std::chrono::seconds(90)), std::future_status::ready) << log();
    const auto [output, status] = script.get();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << output;
    expectStopped(used);
}

TEST_F(DemoScriptTest, RunsAgainInItsFolderAndStopsOnASignal) {
    for (int run = 0; run < 2; ++run) {
        auto script = start();
        signIn(1 + run, 1);  // nginx's log is kept between runs, the program's is not
        const std::vector<int> used = ports();
        kill(std::stoi(readText(state + ".pid")), SIGTERM);
        ASSERT_EQ(script.wait_for(std::chrono::seconds(60)), std::future_status::ready) << log();
        const auto [output, status] = script.get();
        EXPECT_NE(WEXITSTATUS(status), 0) << output;
        expectStopped(used);
    }
}

}  // namespace
