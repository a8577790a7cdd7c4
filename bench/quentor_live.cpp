// CPU, memory, threads and time to first picture of quentor playing live
// 640x360 25 fps H.264 cameras in 1, 4 and 16 windows of its grid (at 1 the
// demo's page also plays its stand-in device in a second window), against
// as many GStreamer players (rtspsrc ! rtph264depay ! h264parse ! avdec_h264
// ! videoscale ! videoconvert ! ximagesink, one pipeline per window, scaled
// to the size of quentor's cells) of the same cameras of the same RTSP
// server, on one private Xvfb. The player of the device's window plays the
// device's own encoding of its picture over RTSP (GStreamer cannot reach the
// device through the P2P tunnel), so both sides decode the same streams.
//
// Like with like: in every round both sides play at the same time and are
// measured over the same span, pinned to the same cores; which side starts
// first alternates from round to round; each side's delivered frames (the
// pictures it handed to the X server, counted by bench/frame_count_shim
// preloaded into both) are reported, and their ratio. Medians of the rounds.
// The fixed part is quentor with its web engine at the sign-in window, no
// window playing; the cost of each added window is the PSS from 4 to 16
// windows over 12, for both sides.
//   build/bench/quentor_live_bench
// Environment: QUENTOR_LIVE_ROUNDS (default 3), QUENTOR_LIVE_CORES (the
// cores both sides are pinned to, default 8-11), QUENTOR (another program
// to measure, such as an older build), QUENTOR_LIVE_PERF (a folder: perf
// records quentor's main process over each measured span into it).
#include "DemoSession.h"
#include "XvfbDisplay.h"
#include "devicesdk/DeviceTestPattern.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

extern char** environ;

namespace {

using namespace demotest;

constexpr int kMaxCameras = 4;  // the server's mounts; windows take them in turn
constexpr auto kWarmUp = std::chrono::seconds(10);
constexpr auto kMeasured = std::chrono::seconds(20);

// The demo's page lays out a 2x2 grid, 4x4 for more than four windows, and
// plays its stand-in device (a 640x360 25 fps test pattern too) in the first
// free cell: the windows quentor plays for `cameraWindows` camera windows,
// which is how many players the peer runs.
int playedWindows(int cameraWindows) {
    const int grid = cameraWindows > 4 ? 16 : 4;
    return cameraWindows < grid ? cameraWindows + 1 : cameraWindows;
}

// The size of one cell of quentor's grid (its main window is 1022x670).
std::string cellSize(int cameraWindows) {
    return cameraWindows > 4 ? "168x118" : "338x238";
}

std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

int rounds() {
    return std::max(1, std::atoi(envOr("QUENTOR_LIVE_ROUNDS", "3").c_str()));
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// User plus system CPU seconds a process has used so far.
double cpuSeconds(pid_t pid) {
    const std::string text = readText("/proc/" + std::to_string(pid) + "/stat");
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / sysconf(_SC_CLK_TCK);
}

// A numeric field of a /proc file ("Pss:" of smaps_rollup, in KiB;
// "Threads:" of status).
double procField(pid_t pid, const char* file, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + field.size());
    return 0;
}

double pssMiB(pid_t pid) {
    return procField(pid, "smaps_rollup", "Pss:") / 1024;
}

// What the frame-count shim wrote for a process: frames shown so far and
// the wall time of the first one (0, 0 before any).
std::pair<long, double> shownFrames(const std::string& dir, pid_t pid) {
    std::istringstream in(readText(dir + "/" + std::to_string(pid)));
    long frames = 0;
    double first = 0;
    in >> frames >> first;
    return {frames, first};
}

// One side's processes: its main processes (quentor; every player) and
// quentor's web engine helpers, kept apart.
struct Side {
    std::vector<pid_t> main;
    std::vector<pid_t> helpers;
    std::vector<pid_t> all() const {
        std::vector<pid_t> out = main;
        out.insert(out.end(), helpers.begin(), helpers.end());
        return out;
    }
};

struct Usage {
    double cpuPercent = 0;  // of one core
    double pssMiB = 0;      // main processes and helpers
    double mainPssMiB = 0;
    double helperPssMiB = 0;
    double threads = 0;
    double frames = 0;  // shown over the measured span
    double firstPictureMs = 0;  // median over the windows
};

// The measured span: both sides' CPU and frames between its ends, their
// memory and threads at its end.
struct Span {
    std::map<pid_t, double> cpu;
    std::map<pid_t, long> frames;
    void start(const std::vector<const Side*>& sides, const std::string& counts) {
        for (const Side* side : sides)
            for (pid_t pid : side->all()) {
                cpu[pid] = cpuSeconds(pid);
                frames[pid] = shownFrames(counts, pid).first;
            }
    }
    Usage end(const Side& side, const std::string& counts) const {
        Usage u;
        for (pid_t pid : side.all()) {
            // A process the span did not start with (the fixed part's
            // reading has no span) counts for memory and threads only.
            if (cpu.count(pid)) {
                u.cpuPercent += 100 * (cpuSeconds(pid) - cpu.at(pid)) / std::chrono::seconds(kMeasured).count();
                u.frames += double(shownFrames(counts, pid).first - frames.at(pid));
            }
            u.threads += procField(pid, "status", "Threads:");
        }
        for (pid_t pid : side.main)
            u.mainPssMiB += pssMiB(pid);
        for (pid_t pid : side.helpers)
            u.helperPssMiB += pssMiB(pid);
        u.pssMiB = u.mainPssMiB + u.helperPssMiB;
        return u;
    }
};

pid_t spawnShell(const std::string& command) {
    std::vector<std::string> args{"/bin/sh", "-c", command};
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

// Everything a side's processes need to be counted and pinned alike.
struct Instruments {
    std::string shim = FRAME_COUNT_SHIM;
    std::string counts;  // the shim's folder
    std::string cores = envOr("QUENTOR_LIVE_CORES", "8-11");
    std::string prefix() const {
        return "LD_PRELOAD=" + shim + " STROVIN_FRAME_COUNT_DIR=" + counts + " exec taskset -c " + cores + " ";
    }
};

// Pins every thread of a side's processes to the cores once more, and
// answers how many threads had left them: a process does not always keep
// the mask it was started with (its main thread has been seen moved to
// every core, and the threads it starts after that inherit the move).
int pin(const Side& side, const Instruments& with) {
    int moved = 0;
    for (pid_t pid : side.all()) {
        const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
        std::istringstream ids(runCommand("ls " + tasks + " 2>/dev/null"));
        for (std::string id; ids >> id;) {
            std::istringstream status(readText(tasks + "/" + id + "/status"));
            for (std::string line; std::getline(status, line);)
                if (line.rfind("Cpus_allowed_list:", 0) == 0 && line.find("\t" + with.cores) == std::string::npos)
                    ++moved;
        }
        const pid_t taskset = spawnShell("exec taskset -a -cp " + with.cores + " " + std::to_string(pid));
        waitpid(taskset, nullptr, 0);
    }
    return moved;
}

// A player of `url` drawing into an X window of `size` ("WxH"); the shell
// execs it, so the pid is the player's.
pid_t spawnPlayer(const Instruments& with, const std::string& url, const std::string& size) {
    const auto x = size.find('x');
    return spawnShell(with.prefix() + "/usr/bin/gst-launch-1.0 -q rtspsrc location=" + url +
                      " ! rtph264depay ! h264parse ! avdec_h264 ! videoscale ! video/x-raw,width=" +
                      size.substr(0, x) + ",height=" + size.substr(x + 1) + " ! videoconvert ! ximagesink");
}

// The stand-in device's picture for a player: the same ffmpeg encoding of
// the same pattern, made once into a file long enough for a round, served
// at its own rate by the RTSP server helper for one round.
class DeviceStream {
public:
    DeviceStream() {
        const std::string folder = makeTempDir("device-stream");
        const std::string hold = folder + "/hold", out = folder + "/out";
        mkfifo(hold.c_str(), 0600);
        // The server runs until this closes; no child may hold it open.
        m_hold = open(hold.c_str(), O_RDWR | O_CLOEXEC);
        m_server = spawnShell("exec /usr/bin/python3 " + std::string(STROVIN_SOURCE) +
                              "/tests/support/rtsp_server.py '( filesrc location=" + clip() +
                              " ! qtdemux ! h264parse ! rtph264pay name=pay0 pt=96 )' < " + hold + " > " + out);
        for (int i = 0; i < 300 && m_port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::string text = readText(out);
            if (const auto at = text.find("PORT "); at != std::string::npos && text.find('\n', at) != std::string::npos)
                m_port = std::atoi(text.c_str() + at + 5);
        }
    }
    ~DeviceStream() {
        close(m_hold);
        waitpid(m_server, nullptr, 0);
    }
    // Empty when the server did not start.
    std::string url() const { return m_port ? "rtsp://127.0.0.1:" + std::to_string(m_port) + "/test" : ""; }

private:
    static std::string clip() {
        static const std::string path = [] {
            const std::string file = makeTempDir("device-clip") + "/device.mp4";
            runCommand("ffmpeg -nostdin -loglevel error -y " + devsdktest::deviceTestPatternInput("640x360") +
                       " -t 120 " + devsdktest::deviceTestPatternCodec() + " " + file);
            return file;
        }();
        return path;
    }

    int m_hold = -1;
    pid_t m_server = -1;
    int m_port = 0;
};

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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Round {
    Usage ours, peer, fixed;
};

// quentor through a wrapper that preloads the shim and pins it (its web
// engine helpers inherit both); the demo script starts it by this name.
std::string writeWrapper(const Instruments& with) {
    const std::string path = makeTempDir("quentor-live") + "/quentor";
    std::ofstream(path) << "#!/bin/sh\n" << with.prefix() << envOr("QUENTOR", QUENTOR_PROGRAM) << " \"$@\"\n";
    chmod(path.c_str(), 0755);
    return path;
}

// One round at `windows` windows; empty `failure` when it measured.
Round playRound(int windows, bool playersFirst, std::string& failure) {
    Instruments with;
    with.counts = makeTempDir("frames");
    const int cameras = std::min(windows, kMaxCameras);
    DemoSession demo;
    auto script = demo.start("DEMO_CAMERAS=" + std::to_string(cameras) + " DEMO_WINDOWS=" + std::to_string(windows) +
                             " QUENTOR=" + writeWrapper(with));
    Round round;
    if (!demo.waitFor([&] { return demo.ports().size() == size_t(kPortCount) && demo.programs().size() == 1; })) {
        failure = "the demo did not start";
        return round;
    }
    // The fixed part: the program and its web engine at the sign-in window.
    if (!demo.waitFor([&] { return count(demo.log(), "js: demo message Login \"\"") == 1; })) {
        failure = "no sign-in window";
        return round;
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Side ours;
    ours.main = demo.programs();
    ours.helpers = DemoSession::webEngineHelpers(ours.main.front());
    // Before the first window plays: the play engine counts its render
    // workers by the cores it may use when it starts them.
    pin(ours, with);
    round.fixed = Span{}.end(ours, with.counts);

    const std::string cameraUrl = "rtsp://127.0.0.1:" + std::to_string(demo.ports()[kRtspPort]) + "/test";
    Side peer;
    std::vector<double> spawned;
    const int played = playedWindows(windows);
    // The windows past the cameras' play the device.
    std::unique_ptr<DeviceStream> device;
    if (played > windows && (device = std::make_unique<DeviceStream>())->url().empty()) {
        failure = "the device's stream for the players did not start";
        return round;
    }
    const auto startPlayers = [&] {
        for (int i = 0; i < played; ++i) {
            spawned.push_back(wallSeconds());
            const std::string url =
                i < windows ? cameraUrl + (i % cameras ? std::to_string(i % cameras) : "") : device->url();
            peer.main.push_back(spawnPlayer(with, url, cellSize(windows)));
        }
    };
    FirstPictures firsts(demo, played);
    const auto startOurs = [&] {
        firsts.start();
        if (demo.signIn(1, 1).empty())
            return false;
        const bool shown = demo.waitFor(
            [&] { return count(demo.log(), "js: demo message NotifyPlayFirstFrame ") >= played; });
        firsts.stop();
        return shown;
    };
    bool oursStarted;
    if (playersFirst) {
        startPlayers();
        oursStarted = startOurs();
    } else {
        oursStarted = startOurs();
        startPlayers();
    }
    firsts.stop();
    const auto endPlayers = [&] {
        for (pid_t pid : peer.main) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    };
    if (!oursStarted) {
        failure = demo.failure.empty() ? "not every window showed a first picture" : demo.failure;
        endPlayers();
        return round;
    }
    const bool playersShown = demo.waitFor([&] {
        return std::all_of(peer.main.begin(), peer.main.end(),
                           [&](pid_t pid) { return shownFrames(with.counts, pid).first > 0; });
    }, 30);
    if (!playersShown) {
        failure = "a player showed no picture";
        endPlayers();
        return round;
    }
    std::vector<double> peerFirsts;
    for (size_t i = 0; i < peer.main.size(); ++i)
        peerFirsts.push_back(1000 * (shownFrames(with.counts, peer.main[i]).second - spawned[i]));
    // The helpers as they are once the main page plays.
    ours.helpers = DemoSession::webEngineHelpers(ours.main.front());

    pin(ours, with);
    pin(peer, with);
    std::this_thread::sleep_for(kWarmUp);
    Span span;
    span.start({&ours, &peer}, with.counts);
    pid_t perf = -1;
    if (const char* dir = std::getenv("QUENTOR_LIVE_PERF"))
        perf = spawnShell("exec perf record -g -o " + std::string(dir) + "/quentor-" + std::to_string(windows) +
                          ".data -p " + std::to_string(ours.main.front()) + " -- sleep " +
                          std::to_string(std::chrono::seconds(kMeasured).count()));
    std::this_thread::sleep_for(kMeasured);
    round.ours = span.end(ours, with.counts);
    round.peer = span.end(peer, with.counts);
    if (const int moved = pin(ours, with) + pin(peer, with))
        std::fprintf(stderr, "%d threads had left the cores %s during the span\n", moved, with.cores.c_str());
    round.ours.firstPictureMs = median(firsts.delaysMs());
    round.peer.firstPictureMs = median(peerFirsts);
    bool ended = false;
    for (pid_t pid : peer.main)
        ended |= waitpid(pid, nullptr, WNOHANG) == pid;
    if (perf > 0)
        waitpid(perf, nullptr, 0);
    endPlayers();
    script.stop();
    script.wait_for(std::chrono::seconds(60));
    if (ended)
        failure = "a player ended early";
    return round;
}

struct Medians {
    Usage ours, peer, fixed;
};
std::map<int, Medians> g_results;

Usage medianUsage(const std::vector<Round>& rounds, Usage Round::*side) {
    const auto of = [&](double Usage::*field) {
        std::vector<double> v;
        for (const Round& r : rounds)
            v.push_back(r.*side.*field);
        return median(v);
    };
    Usage u;
    u.cpuPercent = of(&Usage::cpuPercent);
    u.pssMiB = of(&Usage::pssMiB);
    u.mainPssMiB = of(&Usage::mainPssMiB);
    u.helperPssMiB = of(&Usage::helperPssMiB);
    u.threads = of(&Usage::threads);
    u.frames = of(&Usage::frames);
    u.firstPictureMs = of(&Usage::firstPictureMs);
    return u;
}

void BM_LiveWindows(benchmark::State& state) {
    const int windows = static_cast<int>(state.range(0));
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
    setenv("STROVIN_BINARY_DIR", STROVIN_BINARY, 0);
    videotest::XvfbDisplay display;
    if (!display.Start("1920x1080x24"))
        return state.SkipWithError("Xvfb did not start");
    for (auto _ : state) {
        std::vector<Round> done;
        for (int r = 0; r < rounds(); ++r) {
            std::string failure;
            const bool playersFirst = r % 2 == 0;
            Round round = playRound(windows, playersFirst, failure);
            if (!failure.empty())
                return state.SkipWithError(failure.c_str());
            std::fprintf(stderr,
                         "%2d windows, round %d (%s first): cpu %.1f%% / %.1f%%, pss %.1f / %.1f MiB, frames %.0f / "
                         "%.0f (ours / players)\n",
                         windows, r + 1, playersFirst ? "players" : "quentor", round.ours.cpuPercent,
                         round.peer.cpuPercent, round.ours.pssMiB, round.peer.pssMiB, round.ours.frames,
                         round.peer.frames);
            done.push_back(round);
        }
        Medians m{medianUsage(done, &Round::ours), medianUsage(done, &Round::peer), medianUsage(done, &Round::fixed)};
        g_results[windows] = m;
        state.counters["cpu_ratio_peer_ours"] = m.peer.cpuPercent / std::max(m.ours.cpuPercent, 1e-9);
        state.counters["frames_ratio_ours_peer"] = m.ours.frames / std::max(m.peer.frames, 1.0);
        state.counters["quentor_cpu_percent"] = m.ours.cpuPercent;
        state.counters["gst_cpu_percent"] = m.peer.cpuPercent;
        state.counters["quentor_pss_MiB"] = m.ours.pssMiB;
        state.counters["gst_pss_MiB"] = m.peer.pssMiB;
    }
}
BENCHMARK(BM_LiveWindows)->Arg(1)->Arg(4)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void printTable() {
    if (g_results.empty())
        return;
    std::printf("\nmedians of %d rounds; ours = quentor, peer = gst-launch-1.0 players\n", rounds());
    std::printf("%8s %9s %9s %6s %10s %10s %10s %9s %8s %8s %9s %9s %7s\n", "windows", "cpu ours", "cpu peer",
                "ratio", "pss ours", "main", "helpers", "pss peer", "thr ours", "thr peer", "frm ours", "frm peer",
                "1st ms");
    for (const auto& [windows, m] : g_results)
        std::printf("%8d %8.1f%% %8.1f%% %6.2f %9.1fM %9.1fM %9.1fM %8.1fM %8.0f %8.0f %9.0f %9.0f %4.0f/%.0f\n",
                    windows, m.ours.cpuPercent, m.peer.cpuPercent, m.peer.cpuPercent / std::max(m.ours.cpuPercent, 1e-9),
                    m.ours.pssMiB, m.ours.mainPssMiB, m.ours.helperPssMiB, m.peer.pssMiB, m.ours.threads,
                    m.peer.threads, m.ours.frames, m.peer.frames, m.ours.firstPictureMs, m.peer.firstPictureMs);
    const Medians& any = g_results.begin()->second;
    std::printf("fixed part (quentor at its sign-in window): %.1f MiB PSS (main %.1f, web engine helpers %.1f), "
                "%.0f threads\n",
                any.fixed.pssMiB, any.fixed.mainPssMiB, any.fixed.helperPssMiB, any.fixed.threads);
    if (g_results.count(4) && g_results.count(16)) {
        const Medians& four = g_results[4];
        const Medians& sixteen = g_results[16];
        std::printf("each added window (PSS 4 -> 16 windows over 12): ours %.2f MiB (main %.2f), peer %.2f MiB\n",
                    (sixteen.ours.pssMiB - four.ours.pssMiB) / 12, (sixteen.ours.mainPssMiB - four.ours.mainPssMiB) / 12,
                    (sixteen.peer.pssMiB - four.peer.pssMiB) / 12);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
