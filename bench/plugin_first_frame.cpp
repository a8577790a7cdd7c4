// How long a live picture takes to appear: `StartVideo` on a real `strovin`
// widget (under a private Xvfb) until its NotifyPlayFirstFrame reaches the
// main thread, against `gst-launch-1.0 rtspsrc ! decodebin ! fakesink` until
// its sink takes the first decoded buffer. Both read the same 640x480 25 fps
// H.264 picture from GStreamer's RTSP server (the test stand-in) over TCP,
// each on a mount of its own, so each starts a fresh stream that opens with a
// key frame. gst-launch-1.0 is timed twice: from its start, and from the
// moment its pipeline is built (its plug-in registry and parsing excluded),
// once with rtspsrc's default 2000 ms jitter-buffer latency, once with none,
// and once more without latency into a window of its own (`videoconvert !
// identity ! ximagesink`), as the widget too opens a view and draws.
// One run:
//   build/bench/strovin_bench_plugin_first_frame
#include "RtspServerStandIn.h"
#include "XvfbDisplay.h"
#include "strovin.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char kMount[] =
    "( videotestsrc is-live=true pattern=red ! video/x-raw,width=640,height=480,framerate=25/1 ! "
    "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 )";
constexpr auto kGiveUp = std::chrono::seconds(30);

// Mounts /test (the widget), /test1 to /test3 (gst-launch-1.0).
std::unique_ptr<MediaTools::RtspServerStandIn> server;

double millisecondsSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_StrovinFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        strovin widget;
        widget.resize(640, 480);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget))
            return state.SkipWithError("the widget was not shown");
        QEventLoop loop;
        Clock::time_point shown;
        QObject::connect(&widget, &strovin::NotifyPlayFirstFrame, &loop, [&] {
            shown = Clock::now();
            loop.quit();
        });
        QTimer::singleShot(std::chrono::milliseconds(kGiveUp).count(), &loop, &QEventLoop::quit);
        const Clock::time_point start = Clock::now();
        if (!widget.StartVideo(QString::fromStdString(server->url("/test")), false, false, "", "CAM1", 0, "Bench", 1))
            return state.SkipWithError("StartVideo refused the address");
        if (shown == Clock::time_point())
            loop.exec();
        if (shown == Clock::time_point())
            return state.SkipWithError("no first frame");
        const double ms = millisecondsSince(start, shown);
        state.SetIterationTime(ms / 1000);
        state.counters["first_frame_ms"] = ms;
        widget.Stop();
        QTest::qWait(500);  // the stop's reports
    }
}
BENCHMARK(BM_StrovinFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// gst-launch-1.0 with its standard output on a pipe; ended with SIGINT so
// that it tears its session down.
class GstLaunch {
public:
    explicit GstLaunch(std::vector<std::string> args) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(&arg[0]);
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], &files, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&files);
        close(fds[1]);
        m_out = fds[0];
    }
    ~GstLaunch() {
        if (m_pid > 0) {
            kill(m_pid, SIGINT);
            for (int i = 0; i < 50 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
                usleep(100000);
            if (waitpid(m_pid, nullptr, WNOHANG) == 0) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, nullptr, 0);
            }
        }
        if (m_out >= 0)
            close(m_out);
    }
    GstLaunch(const GstLaunch&) = delete;
    GstLaunch& operator=(const GstLaunch&) = delete;

    // The time its output first holds `text`, or a default time point when
    // it ended or the wait gave up. Output read on the way is kept.
    Clock::time_point waitForOutput(const std::string& text, Clock::time_point deadline) {
        for (;;) {
            if (m_seen.find(text) != std::string::npos)
                return Clock::now();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd p = {m_out, POLLIN, 0};
            if (left <= 0 || poll(&p, 1, int(left)) <= 0)
                return Clock::time_point();
            char buffer[4096];
            const ssize_t n = read(m_out, buffer, sizeof buffer);
            if (n <= 0)
                return Clock::time_point();
            // The marks sought are short: the tail of what came before is
            // enough to find one split across two reads.
            m_seen = m_seen.substr(m_seen.size() > 256 ? m_seen.size() - 256 : 0) + std::string(buffer, size_t(n));
        }
    }

private:
    pid_t m_pid = 0;
    int m_out = -1;
    std::string m_seen;
};

void BM_GstLaunchFirstBuffer(benchmark::State& state) {
    const int latency = int(state.range(0));
    const bool drawn = state.range(1) != 0;
    const std::string mount = drawn ? "/test3" : latency == 0 ? "/test1" : "/test2";
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // -v prints the last message of an element that is not silent, which
        // changes with every buffer. The drawn form does what the widget does
        // before its first picture (a window opened, the picture converted
        // and handed to it), timed as the picture enters the window's sink.
        std::vector<std::string> args = {"/usr/bin/gst-launch-1.0", "-v", "rtspsrc", "location=" + server->url(mount),
                                         "protocols=tcp", "latency=" + std::to_string(latency), "!", "decodebin", "!"};
        if (drawn)
            args.insert(args.end(), {"videoconvert", "!", "identity", "silent=false", "!", "ximagesink"});
        else
            args.insert(args.end(), {"fakesink", "silent=false"});
        GstLaunch gst(args);
        const Clock::time_point deadline = start + kGiveUp;
        const Clock::time_point built = gst.waitForOutput("Setting pipeline to PAUSED", deadline);
        const Clock::time_point buffer = gst.waitForOutput("last-message = chain", deadline);
        if (built == Clock::time_point() || buffer == Clock::time_point())
            return state.SkipWithError("gst-launch-1.0 took no buffer");
        state.SetIterationTime(millisecondsSince(start, buffer) / 1000);
        state.counters["first_buffer_ms"] = millisecondsSince(start, buffer);
        state.counters["from_pipeline_ms"] = millisecondsSince(built, buffer);
    }
}
BENCHMARK(BM_GstLaunchFirstBuffer)
    ->ArgNames({"latency_ms", "drawn"})
    ->Args({2000, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
    setenv("LANG", "C.UTF-8", 1);
    videotest::XvfbDisplay display;
    if (!display.Start("1280x800x24")) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QApplication app(argc, argv);
    server.reset(new MediaTools::RtspServerStandIn({kMount, kMount, kMount, kMount}));
    if (server->port() <= 0) {
        std::fprintf(stderr, "GStreamer's RTSP server did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server.reset();
    return 0;
}
