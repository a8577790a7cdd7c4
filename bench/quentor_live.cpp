// CPU and memory of quentor playing live 1080p25 H.264 cameras in
// 4 windows of its 2x2 grid and in 16 windows of its 4x4 grid (four cameras,
// each in four windows), against as many gst-launch-1.0 players (rtspsrc !
// decodebin ! videoconvert ! ximagesink) of the same cameras from the same
// GStreamer RTSP server. Both run under one private Xvfb through
// tools/run-demo; the players are measured while quentor still waits at its
// sign-in, quentor after it signed in and started its windows. Memory is
// given as summed resident and proportional sizes, and quentor's own split
// from its web engine helpers. The time to first picture is each window's
// start call (StartVideo or PlayQXRTStream from the page) until its
// NotifyPlayFirstFrame, both as first seen in quentor's log, which is read
// every 5 ms while the windows start. One run:
//   build/bench/quentor_live_bench
#include "DemoSession.h"
#include "XvfbDisplay.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <thread>

extern char** environ;

namespace {

using namespace demotest;

constexpr int kCameras = 4;  // the server's mounts; windows take them in turn
constexpr auto kWarmUp = std::chrono::seconds(10);
constexpr auto kMeasured = std::chrono::seconds(20);

// User plus system CPU seconds a process has used so far.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / sysconf(_SC_CLK_TCK);
}

// A field of a /proc file, in MiB ("VmRSS:" of status, "Pss:" of smaps_rollup).
double fieldMiB(pid_t pid, const char* file, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + field.size()) / 1024;
    return 0;
}

bool isMainProgram(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name == "quentor";
}

struct Usage {
    double cpuPercent;  // of one core
    // Summed resident sizes count a page shared by several processes (the
    // libraries of the web engine's helpers, of every player) once in each;
    // the proportional size splits it among them, so its sum is what the
    // processes together cost.
    double residentMiB;
    double proportionalMiB;
    double mainProportionalMiB;  // of the quentor process itself, without its web engine helpers
    // Its pages no other process maps: unlike the proportional size, this
    // does not move with what else runs on the machine.
    double mainPrivateMiB;
};

// The processes' CPU share over the measured span after the warm-up, and
// their summed memory at its end.
Usage measure(const std::vector<pid_t>& pids) {
    std::this_thread::sleep_for(kWarmUp);
    double before = 0, after = 0;
    for (pid_t pid : pids)
        before += cpuSeconds(pid);
    std::this_thread::sleep_for(kMeasured);
    Usage usage{};
    for (pid_t pid : pids) {
        after += cpuSeconds(pid);
        usage.residentMiB += fieldMiB(pid, "status", "VmRSS:");
        const double pss = fieldMiB(pid, "smaps_rollup", "Pss:");
        usage.proportionalMiB += pss;
        if (isMainProgram(pid)) {
            usage.mainProportionalMiB += pss;
            usage.mainPrivateMiB += fieldMiB(pid, "smaps_rollup", "Private_Clean:") +
                                    fieldMiB(pid, "smaps_rollup", "Private_Dirty:");
        }
    }
    usage.cpuPercent = 100 * (after - before) / std::chrono::seconds(kMeasured).count();
    return usage;
}

pid_t spawnPlayer(const std::string& url) {
    std::vector<std::string> args{"/usr/bin/gst-launch-1.0", "-q", "rtspsrc", "location=" + url, "!", "decodebin", "!",
                                  "videoconvert", "!", "ximagesink"};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The quentor processes writing into the demo's output FIFO.
std::vector<pid_t> quentors(const std::string& state) {
    std::vector<pid_t> out;
    std::istringstream pids(runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " + state +
                                       "/out ] && echo ${f#/proc/} | cut -d/ -f1; done; true"));
    for (pid_t pid; pids >> pid;)
        out.push_back(pid);
    return out;
}

// When each window's start call and its first picture appear in the log.
class FirstPictures {
public:
    explicit FirstPictures(DemoSession& demo, int windows) : m_demo(demo), m_windows(windows) {}
    void start() { m_reader = std::thread([this] { read(); }); }
    void stop() {
        m_stop = true;
        if (m_reader.joinable())
            m_reader.join();
    }
    // Milliseconds from start call to first picture, one per window that had both.
    std::vector<double> delaysMs() const {
        std::vector<double> out;
        for (const auto& [window, started] : m_started) {
            const auto shown = m_shown.find(window);
            if (shown != m_shown.end())
                out.push_back(std::chrono::duration<double, std::milli>(shown->second - started).count());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    void read() {
        size_t seen = 0;
        int selected = 0;
        while (!m_stop && int(m_shown.size()) < m_windows) {
            const auto now = std::chrono::steady_clock::now();
            std::istringstream lines(m_demo.log());
            std::string line;
            for (size_t n = 0; std::getline(lines, line); ++n) {
                if (n < seen || lines.eof())  // a last line may still be being written
                    continue;
                seen = n + 1;
                static const std::string select = "NotifySelectWinChange \"{\\\"newWinIndex\\\":";
                static const std::string shown = "js: demo message NotifyPlayFirstFrame \"";
                if (const auto at = line.find(select); at != std::string::npos)
                    selected = std::atoi(line.c_str() + at + select.size());
                else if (line.find("js: demo call StartVideo ") != std::string::npos ||
                         line.find("js: demo call PlayQXRTStream ") != std::string::npos)
                    m_started.emplace(selected, now);
                else if (const auto at = line.find(shown); at != std::string::npos)
                    m_shown.emplace(std::atoi(line.c_str() + at + shown.size()), now);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    DemoSession& m_demo;
    const int m_windows;
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
    std::map<int, std::chrono::steady_clock::time_point> m_started, m_shown;
};

void BM_LiveWindows(benchmark::State& state) {
    const int windows = static_cast<int>(state.range(0));
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
    setenv("STROVIN_BINARY_DIR", STROVIN_BINARY, 0);
    videotest::XvfbDisplay display;
    if (!display.Start("1920x1080x24"))
        return state.SkipWithError("Xvfb did not start");
    DemoSession demo;
    auto script = demo.start("DEMO_CAMERAS=" + std::to_string(kCameras) + " DEMO_WINDOWS=" + std::to_string(windows) +
                             " DEMO_VIDEO_SIZE=1920x1080");
    if (!demo.waitFor([&] { return demo.ports().size() == size_t(kPortCount); }))
        return state.SkipWithError("the demo did not start");
    const std::string cameras = "rtsp://127.0.0.1:" + std::to_string(demo.ports()[kRtspPort]) + "/test";
    for (auto _ : state) {
        std::vector<pid_t> players;
        for (int i = 0; i < windows; ++i)
            players.push_back(spawnPlayer(cameras + (i % kCameras ? std::to_string(i % kCameras) : "")));
        const Usage gst = measure(players);
        bool ended = false;
        for (pid_t pid : players)
            ended |= waitpid(pid, nullptr, WNOHANG) == pid;
        state.counters["gst_cpu_percent"] = gst.cpuPercent;
        state.counters["gst_rss_MiB"] = gst.residentMiB;
        state.counters["gst_pss_MiB"] = gst.proportionalMiB;
        for (pid_t pid : players) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (ended)
            return state.SkipWithError("a gst-launch-1.0 player ended early");
        FirstPictures firsts(demo, windows);
        firsts.start();
        const bool signedIn = !demo.signIn(1, 1).empty();
        // Every window shows its camera before the measure starts.
        const bool shown = signedIn && demo.waitFor([&] {
            return count(demo.log(), "js: demo message NotifyPlayFirstFrame ") >= windows;
        });
        firsts.stop();
        if (!signedIn)
            return state.SkipWithError(demo.failure.c_str());
        if (!shown)
            return state.SkipWithError("not every window showed a first frame");
        const std::vector<double> delays = firsts.delaysMs();
        if (!delays.empty()) {
            state.counters["first_picture_windows"] = double(delays.size());
            state.counters["first_picture_min_ms"] = delays.front();
            state.counters["first_picture_median_ms"] = delays[delays.size() / 2];
            state.counters["first_picture_max_ms"] = delays.back();
        }
        const Usage quentor = measure(quentors(demo.state));
        state.counters["quentor_cpu_percent"] = quentor.cpuPercent;
        state.counters["quentor_rss_MiB"] = quentor.residentMiB;
        state.counters["quentor_pss_MiB"] = quentor.proportionalMiB;
        state.counters["quentor_main_pss_MiB"] = quentor.mainProportionalMiB;
        state.counters["quentor_main_private_MiB"] = quentor.mainPrivateMiB;
        state.counters["quentor_web_pss_MiB"] = quentor.proportionalMiB - quentor.mainProportionalMiB;
    }
}
BENCHMARK(BM_LiveWindows)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
