// CPU and memory of quentor playing live 1080p25 H.264 cameras in
// 4 windows of its 2x2 grid and in 16 windows of its 4x4 grid (four cameras,
// each in four windows), against as many gst-launch-1.0 players (rtspsrc !
// decodebin ! videoconvert ! ximagesink) of the same cameras from the same
// GStreamer RTSP server. Both run under one private Xvfb through
// tools/run-demo; the players are measured while quentor still waits at its
// sign-in, quentor after it signed in and started its windows. Memory is
// given as summed resident and proportional sizes, and quentor's own split
// from its web engine helpers. One run:
//   build/bench/quentor_live_bench
#include "DemoSession.h"
#include "XvfbDisplay.h"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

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
        if (demo.signIn(1, 1).empty())
            return state.SkipWithError(demo.failure.c_str());
        // Every window shows its camera before the measure starts.
        if (!demo.waitFor([&] { return count(demo.log(), "js: demo message NotifyPlayFirstFrame ") >= windows; }))
            return state.SkipWithError("not every window showed a first frame");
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
