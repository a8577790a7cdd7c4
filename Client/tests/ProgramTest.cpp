// The program quentor as a process under a private Xvfb against pages from
// nginx under the test root: the login page signs in, the main page reports
// its device list and the main window shows, centred; the page's "Quit" ends
// the program with status 0 and stores its answer; "Logout" starts the
// program again, which shows the login page.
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
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace {

using namespace cloudtest;

// Runs `early` at once and `body` once `native` is there; `whenNative(f)`
// waits for it too.
std::string page(const std::string& body, const std::string& early = "") {
    return "<!doctype html><html><head><meta charset='utf-8'><title>page</title></head><body><script>"
           "function whenNative(f) { if (typeof native === 'object' && native !== null) f(); "
           "else setTimeout(function() { whenNative(f); }, 100); }" +
           early + "whenNative(function() {" + body + "});</script></body></html>";
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::armHangWatchdog(std::chrono::seconds(140), "ProgramTest");
        ASSERT_TRUE(testPki().error.empty()) << testPki().error;
        ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is missing (tools/install-deps)";
        ASSERT_TRUE(display.Start("1600x1000x24"));
        dir = makeTempDir("program");
        int status = -1;
        const std::string db = "sql:" + dir + "/home/.pki/nssdb";
        const std::string out = runCommand("mkdir -p " + dir + "/home/.pki/nssdb " + dir + "/www/online/mac1.0 " + dir +
                                               "/nginx " + dir + "/config/quentor " + dir + "/run && chmod 700 " +
                                               dir + "/run && certutil -N -d " + db + " --empty-password && certutil -A -d " +
                                               db + " -n testroot -t C,, -i " + testPki().path("ca.pem") + " 2>&1",
                                           &status);
        ASSERT_EQ(status, 0) << "certutil (libnss3-tools): " << out;
        const std::string www = dir + "/www/online/mac1.0/";
        // Signs in when start-up tells it the dialog waits ("Login"). Its
        // listener is there from the start, as a message that finds none is
        // dropped; the bridge may come later.
        std::ofstream(www + "login.html")
            << page("", "window.util = {message: {onMessage: function(name) { if (name === 'Login') whenNative(function() {"
                        "native.query('LoginComplete', '{\"username\":\"u1\",\"password\":\"p1\",\"autoLogin\":false}', "
                        "function() {}); }); }}};");
        // The main page reports its devices, then runs the command it finds in action.txt.
        std::ofstream(www + "index.html")
            << page("native.query('NotifyGetDevlistFinished', '', function() {});"
                    "(function poll() { fetch('action.txt', {cache: 'no-store'}).then(function(r) { return r.ok ? r.text() : ''; })"
                    ".then(function(t) { if (t) { var i = t.indexOf('|'); native.query(t.slice(0, i), t.slice(i + 1), "
                    "function() {}); } else setTimeout(poll, 200); }, function() { setTimeout(poll, 200); }); })();");
        server = std::make_unique<NginxStandIn>(dir + "/www", testPki().path("server.pem"), testPki().path("server.key"),
                                                dir + "/nginx");
        ASSERT_TRUE(server->ready()) << server->error();
        std::ofstream(dir + "/config/quentor/LocalSetting.json")
            << "{\"url\": {\"Domain\": \"127.0.0.1:" << server->port() << "\"}, \"config\": {\"firstinstall\": false}}";
        environment = "QT_QPA_PLATFORM=xcb HOME=" + dir + "/home XDG_RUNTIME_DIR=" + dir + "/run XDG_CONFIG_HOME=" + dir +
                      "/config XDG_DATA_HOME=" + dir + "/data XDG_CACHE_HOME=" + dir +
                      "/cache QTWEBENGINE_DISABLE_SANDBOX=1 QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu ";
    }
    // A test that failed half-way must not wait for the program it started.
    void TearDown() override {
        const std::string pid = readText(dir + "/program.pid");
        if (program.valid() && program.wait_for(std::chrono::seconds(0)) != std::future_status::ready && !pid.empty())
            kill(pid_t(std::stoi(pid)), SIGKILL);
    }
    void start() {
        program = std::async(std::launch::async, [this] {
            int status = -1;
            // Into a file: a restarted program inherits the output and would hold a pipe open.
            runCommand("echo $$ > " + dir + "/program.pid; " + environment + "exec " + QUENTOR_PROGRAM + " > " + dir +
                           "/out.log 2>&1",
                       &status);
            return std::make_pair(readText(dir + "/out.log"), status);
        });
    }
    // The visible window titled "quentor" of the main window's size, "x,y".
    std::string mainWindowAt() {
        for (int i = 0; i < 300; ++i) {
            const std::string out =
                runCommand("xdotool search --onlyvisible --name '^quentor$' getwindowgeometry %@ 2>/dev/null");
            const auto size = out.find("Geometry: 1022x670");
            if (size != std::string::npos) {
                const auto at = out.rfind("Position: ", size);
                return out.substr(at + 10, out.find(' ', at + 10) - at - 10);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return "";
    }
    int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    videotest::XvfbDisplay display;
    std::unique_ptr<NginxStandIn> server;
    std::future<std::pair<std::string, int>> program;
    std::string dir, environment;
};

// Without a display (none set, one that does not answer, a Wayland session
// without a compositor, where the program still asks for X11) it says which
// display it could not open and ends with the failed start's status, not by
// an abort.
TEST(ProgramWithoutADisplayTest, SaysWhichDisplayAndEndsWithAFailureStatus) {
    const std::string dir = makeTempDir("nodisplay");
    int unused = 77;
    while (access(("/tmp/.X11-unix/X" + std::to_string(unused)).c_str(), F_OK) == 0 ||
           access(("/tmp/.X" + std::to_string(unused) + "-lock").c_str(), F_OK) == 0)
        ++unused;
    const std::string none = ":" + std::to_string(unused);
    const std::string nothingSet = "quentor: no display to show its windows on: DISPLAY is not set.";
    const struct {
        std::string environment, said;
    } cases[] = {
        {"-u DISPLAY", nothingSet},
        {"DISPLAY=" + none, "quentor: cannot connect to the X display \"" + none + "\" that DISPLAY names"},
        {"-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-" + std::to_string(unused), nothingSet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment);
        int status = -1;
        runCommand("mkdir -p " + dir + "/run && chmod 700 " + dir + "/run && env " + c.environment + " HOME=" + dir +
                       "/home XDG_RUNTIME_DIR=" + dir + "/run " + QUENTOR_PROGRAM + " < /dev/null > " + dir +
                       "/out 2> " + dir + "/err",
                   &status);
        const std::string err = readText(dir + "/err");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status << err;
        EXPECT_EQ(readText(dir + "/out"), "");
        EXPECT_EQ(err.rfind(c.said, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(ProgramTest, SignsInShowsTheMainWindowAndQuits) {
    start();
    // Centred on the 1600x1000 screen.
    EXPECT_EQ(mainWindowAt(), std::to_string((1600 - 1022) / 2) + "," + std::to_string((1000 - 670) / 2))
        << runCommand("xdotool search --onlyvisible --name '' getwindowname %@ getwindowgeometry %@ 2>&1") << server->accessLog();
    EXPECT_EQ(count(server->accessLog(), "/online/mac1.0/login.html"), 1);
    std::ofstream(dir + "/www/online/mac1.0/action.txt") << "Quit|{\"askBeforeQuit\": 1}";
    ASSERT_EQ(program.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    const auto [out, status] = program.get();
    EXPECT_TRUE(WIFEXITED(status)) << out;
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_EQ(runCommand("jq -c '.status.askBeforeQuit' " + dir + "/config/quentor/LocalSetting.json"), "1\n");
    // The signed-in account is kept without its password in clear.
    EXPECT_EQ(runCommand("grep -c p1 " + dir + "/config/quentor/LocalSetting.json"), "0\n");
}

TEST_F(ProgramTest, LogoutStartsTheProgramAgainAtItsLogin) {
    start();
    ASSERT_NE(mainWindowAt(), "") << readText(dir + "/out.log") << server->accessLog();
    std::ofstream(dir + "/www/online/mac1.0/action.txt") << "Logout|true";
    ASSERT_EQ(program.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    // The new process must not log out again.
    std::remove((dir + "/www/online/mac1.0/action.txt").c_str());
    const auto [out, status] = program.get();
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    EXPECT_EQ(runCommand("jq -c '.user.auto' " + dir + "/config/quentor/LocalSetting.json"),
              "{\"autoLogin\":false,\"name\":\"u1\",\"password\":\"\"}\n");
    bool again = false;
    for (int i = 0; i < 400 && !again; ++i) {
        again = count(server->accessLog(), "/online/mac1.0/login.html") == 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(again) << server->accessLog();
    // End the restarted program: the process behind its window. A window
    // found while the program is still building its dialogs may be gone
    // before its pid is read, so the search is repeated.
    std::string pid;
    for (int i = 0; i < 400 && pid.empty(); ++i) {
        pid = runCommand("xdotool search --onlyvisible --name '^quentor$' getwindowpid %1 2>/dev/null");
        if (pid.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_NE(pid, "");
    const pid_t restarted = pid_t(std::stoi(pid));
    ASSERT_GT(restarted, 1);
    kill(restarted, SIGTERM);
    for (int i = 0; i < 100 && kill(restarted, 0) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace
