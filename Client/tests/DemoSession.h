#pragma once
// One run of the developer script tools/run-demo, driven as a user would:
// start it, find its windows, click them, read what the page and the
// stand-ins logged. The X display is the caller's.
#include "cloud/CloudStandIn.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

namespace demotest {

using namespace cloudtest;

// Inside the windows: the sign-in button fills rows 360-460 of the login
// page; the main window's page starts below its 60-row title bar, and its
// buttons are the left column's (Client/demo/index.html).
const char kSignIn[] = "165 410";
const char kLogout[] = "143 160";
const char kQuit[] = "143 210";
const char kMessage[] = "79 260";
const char kTip[] = "207 260";
const char kSteerUp[] = "143 310";
const char kSnapshot[] = "143 360";
const char kRecord[] = "143 410";
const char kTalk[] = "79 460";
const char kCloud[] = "207 460";

// The ports of a run's stand-ins, as `DemoSession::ports` lists them: nginx's
// pages, the push stand-in, the cameras' RTSP server, the talk peer and
// nginx's cloud recording.
enum DemoPort { kHttpsPort, kPushPort, kRtspPort, kTalkPort, kHlsPort, kPortCount };

// A file's size, or -1 when it is not there.
inline long fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<long>(size);
}

inline int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

inline bool accepts(int port) {
    int status = -1;
    runCommand("timeout 5 bash -c ': > /dev/tcp/127.0.0.1/" + std::to_string(port) + "' 2>/dev/null", &status);
    return status == 0;
}

// A running script: its output and wait status once it ended. One left
// running when its owner goes (a test that failed half-way) is stopped by a
// signal, which ends its stand-ins and the program with it, rather than
// waited for.
class DemoScript {
public:
    DemoScript(std::string pidFile, std::future<std::pair<std::string, int>> run)
        : m_pidFile(std::move(pidFile)), m_run(std::move(run)) {}
    DemoScript(DemoScript&&) = default;
    ~DemoScript() {
        if (m_run.valid() && m_run.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            stop();
    }
    std::future_status wait_for(std::chrono::seconds limit) const { return m_run.wait_for(limit); }
    std::pair<std::string, int> get() { return m_run.get(); }
    // Sends the script the signal that stops it; its pid is known once it
    // started.
    void stop() const {
        for (int i = 0; i < 300 && readText(m_pidFile).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int pid = std::atoi(readText(m_pidFile).c_str());
        if (pid > 0)
            kill(pid, SIGTERM);
    }

private:
    std::string m_pidFile;
    std::future<std::pair<std::string, int>> m_run;
};

// One run of the script in its own folder under the build tree.
class DemoSession {
public:
    // Starts the script with `environment` ("NAME=value ...").
    DemoScript start(const std::string& environment = "") {
        if (state.empty())
            state = makeTempDir("demo") + "/state";
        // The script makes its cloud recording once per folder, seconds of
        // ffmpeg at every start of a test; the runs of the default video
        // size share the first one's, kept in the build tree under the
        // script's checksum (a changed script makes its own again).
        const std::string recording =
            binaryDir() + "/demo-cloud-recording-" +
            runCommand("cksum < " + sourceDir() + "/tools/run-demo | cut -d' ' -f1 | tr -d '\\n'");
        const bool shared = environment.find("DEMO_VIDEO_SIZE") == std::string::npos;
        if (shared)
            runCommand("[ ! -s " + recording + "/keyed.m3u8 ] || [ -e " + state + "/hls ] || { mkdir -p " + state +
                       " && cp -r " + recording + " " + state + "/hls; }");
        return DemoScript(state + ".pid", std::async(std::launch::async, [this, environment, recording, shared] {
            int status = -1;
            // Under the sanitizers the program is checked for memory errors
            // but not leaks, as every test running the web engine is: the
            // engine's process-lifetime allocations cannot be told from ours.
            runCommand("ASAN_OPTIONS=detect_leaks=0 DEMO_STATE=" + state + " QUENTOR=" + QUENTOR_PROGRAM +
                           " QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu " + environment + " sh -c 'echo $$ > " + state +
                           ".pid; exec \"$0\" \"$1\"' " + sourceDir() + "/tools/run-demo " + binaryDir() + " > " +
                           state + ".out 2>&1",
                       &status);
            if (shared)  // kept whole, whichever runs end at once
                runCommand("[ -e " + recording + " ] || [ ! -s " + state + "/hls/keyed.m3u8 ] || { cp -r " + state +
                           "/hls " + recording + ".$$ && mv -T " + recording + ".$$ " + recording + " 2>/dev/null || "
                           "rm -rf " + recording + ".$$; }");
            return std::make_pair(readText(state + ".out"), status);
        }));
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
    // The visible window titled "quentor" of `size`, as "x y", or "" after
    // `seconds`.
    std::string windowAt(const std::string& size, int seconds = 90) {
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
        }, seconds);
        return at;
    }
    // Moves the visible window titled "quentor" of `size` to (x, y) of the
    // screen; its new place as `windowAt` gives it.
    std::string moveWindow(const std::string& size, int x, int y) {
        runCommand("for w in $(xdotool search --onlyvisible --name '^quentor$'); do xdotool getwindowgeometry $w | "
                   "grep -q 'Geometry: " + size + "$' && xdotool windowmove --sync $w " + std::to_string(x) + " " +
                   std::to_string(y) + "; done; true");
        return windowAt(size);
    }
    void click(const std::string& window, const char* offset) {
        std::istringstream a(window), b(offset);
        int x, y, dx, dy;
        a >> x >> y;
        b >> dx >> dy;
        // A synchronous move to where the pointer already is waits for a
        // motion event that never comes (about 17 s), so a second click at
        // one spot first leaves it for the corner.
        runCommand("xdotool mousemove 0 0 mousemove --sync " + std::to_string(x + dx) + " " + std::to_string(y + dy) +
                   " click 1");
    }
    // Clicks at `offset` until the page asks the program for `command` (a
    // click that arrives while the program moves the focus among its
    // windows can be lost; a user clicks again); false after three tries.
    bool clickFor(const std::string& window, const char* offset, const std::string& command) {
        const std::string asked = "query->name:" + command + ",";
        const int before = count(log(), asked);
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(window, offset);
            if (waitFor([&] { return count(log(), asked) > before; }, 20))
                return true;
        }
        return false;
    }
    // Signs in on the login page that nginx served for the `served`-th time
    // and the program's output shows as its `shown`-th; returns the main
    // window's place once its page is ready, or "" with `failure` set.
    std::string signIn(int served, int shown) {
        // Generous: the whole suite may run beside it.
        const std::string login = windowAt("330x500", 180);
        if (login.empty())
            return fail("no login window\nthe script said:\n" + readText(state + ".out") + "\nthe program's log ends:\n" +
                        runCommand("tail -n 60 " + state + "/quentor.log 2>&1; true") + "\nits windows:\n" +
                        runCommand("echo \"DISPLAY=$DISPLAY\"; xdotool search --name . getwindowname %@ getwindowgeometry %@ 2>&1; "
                                   "ls -l /tmp/.X11-unix; cat /tmp/.X*-lock; true") +
                        "\nits processes:\n" + runCommand("ls -l " + state + "/quentor.log* " + state + "/out; ps -eo pid,ppid,etimes,stat,args | "
                                   "grep -F -e " + state + " -e /quentor | grep -v grep; true") +
                        "\nrequests:\n" + requests());
        if (!waitFor([&] { return count(requests(), "GET /online/mac1.0/login.html ") == served; }))
            return fail("login page not served\n" + requests());
        // The button takes clicks once the client said "Login".
        if (!waitFor([&] { return count(log(), "js: demo message Login \"\"") == shown; }))
            return fail("no \"Login\" message\n" + log());
        click(login, kSignIn);
        const std::string main = windowAt("1022x670");
        if (main.empty())
            return fail("no main window\n" + log());
        if (!waitFor([&] { return count(log(), "js: demo ready") == shown; }))
            return fail("main page not ready\n" + log());
        return main;
    }
    // The ports of this run by `DemoPort`; none before the script wrote the
    // settings and the page's configuration.
    std::vector<int> ports() {
        const std::string config = readText(state + "/www/online/mac1.0/demo-config.js");
        const std::string https = runCommand("jq -r '.url.Domain // empty' " + state +
                                             "/config/quentor/LocalSetting.json 2>/dev/null | cut -s -d: -f2");
        if (https.find_first_of("0123456789") != 0)
            return {};
        std::vector<int> out{std::stoi(https)};
        for (const char* pattern : {"port: (\\d+)", "rtsp://127.0.0.1:(\\d+)/", "talk: \"rtsp://127.0.0.1:(\\d+)/",
                                    "m3u8: \"http://127.0.0.1:(\\d+)/"}) {
            std::smatch m;
            if (!std::regex_search(config, m, std::regex(pattern)))
                return {};
            out.push_back(std::stoi(m[1]));
        }
        return out;
    }
    // The programs of this run now: the quentor processes holding its
    // output (on a descriptor of their own: their standard output is their
    // log's pipe).
    std::vector<int> programs() {
        std::vector<int> pids;
        std::istringstream out(runCommand("find /proc/[0-9]*/fd -mindepth 1 -maxdepth 1 -lname '" + state +
                                          "/out' -printf '%h\\n' 2>/dev/null | cut -d/ -f3 | sort -u; true"));
        for (int pid; out >> pid;)
            if (readText("/proc/" + std::to_string(pid) + "/comm") == "quentor\n")
                pids.push_back(pid);
        return pids;
    }
    // The web engine's helper processes that `program` started, its
    // helpers' helpers included.
    static std::vector<int> webEngineHelpers(int program) {
        std::istringstream table(runCommand("ps -e -o pid= -o ppid= -o comm="));
        std::map<int, int> parents;
        std::vector<int> helpers;
        for (std::string line; std::getline(table, line);) {
            std::istringstream fields(line);
            int pid = 0, parent = 0;
            std::string name;
            if (fields >> pid >> parent >> name) {
                parents[pid] = parent;
                if (name.rfind("QtWebEngine", 0) == 0)  // the name is cut at 15 characters
                    helpers.push_back(pid);
            }
        }
        std::vector<int> out;
        for (int helper : helpers) {
            int up = parents[helper];
            while (up > 1 && up != program)
                up = parents.count(up) ? parents[up] : 0;
            if (up == program)
                out.push_back(helper);
        }
        return out;
    }
    // Whether `pid` is still a web engine helper (not gone, nor a zombie).
    static bool isWebEngineHelper(int pid) {
        return readText("/proc/" + std::to_string(pid) + "/cmdline").find("QtWebEngineProcess") != std::string::npos;
    }
    // The stand-in device's own port (behind its P2P tunnel), or 0.
    int devicePort() {
        std::smatch m;
        const std::string config = readText(state + "/www/online/mac1.0/demo-config.js");
        return std::regex_search(config, m, std::regex("device: \\{.*port: (\\d+)\\}")) ? std::stoi(m[1]) : 0;
    }
    std::string deviceLog() { return readText(state + "/device.out"); }
    std::string state;
    std::string failure;

private:
    std::string fail(const std::string& why) {
        failure = why;
        return std::string();
    }
};

}  // namespace demotest
