// CPU the server spends per stream while 32 `ffmpeg -c copy` clients play for
// 8 s over TCP: our server in this process, fed by the fake live camera,
// against GStreamer's RTSP server (rtsp_server.py) serving the same pictures
// and sound from a QuickTime file. Counter: server CPU seconds per stream
// and second of play, given only when every client of that server played.
#include <benchmark/benchmark.h>

#include "FakeLiveSource.h"
#include "MediaTools.h"
#include "ResourceUsage.h"
#include "RtspServerStandIn.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <dirent.h>
#include <sys/wait.h>
#include <fstream>
#include <string>
#include <sstream>
#include <thread>
#include <chrono>
#include <unistd.h>

namespace {

const int kClients = 32;
const int kSeconds = 8;

// Plays kClients copies of url at once; the number of clients that failed.
int PlayClients(const std::string& url)
{
    std::string command = "failed=0; ";
    for (int i = 0; i < kClients; ++i)
        command += "timeout 40 ffmpeg -nostdin -loglevel quiet -rtsp_transport tcp -i " + MediaTools::Quote(url) + " -c copy -t " +
                   std::to_string(kSeconds) + " -f null - & pids=\"$pids $!\"; ";
    command += "for p in $pids; do wait $p || failed=$((failed+1)); done; exit $failed";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : kClients;
}

// CPU seconds of the process whose command line holds `marker`.
double ProcessCpu(const std::string& marker)
{
    DIR* proc = opendir("/proc");
    double seconds = -1;
    for (dirent* entry; proc != nullptr && (entry = readdir(proc)) != nullptr;) {
        const std::string dir = std::string("/proc/") + entry->d_name;
        std::ifstream cmdline(dir + "/cmdline");
        std::string text((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
        if (text.find(marker) == std::string::npos || text.compare(0, 2, "sh") == 0)
            continue;
        std::ifstream stat(dir + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14)
                utime = std::stoull(field);
            if (i == 15)
                stime = std::stoull(field);
        }
        seconds = double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    }
    if (proc != nullptr)
        closedir(proc);
    return seconds;
}

// A server whose clients did not all play did less work than the other: it
// gets no figure to compare, only the count of failed clients.
void Report(benchmark::State& state, double cpu, int failed)
{
    if (failed > 0) {
        const std::string why = std::to_string(failed) + " of " + std::to_string(kClients * state.iterations()) +
                                " clients failed: no figure to compare";
        state.SkipWithError(why.c_str());
        return;
    }
    state.counters["cpu_s_per_stream_s"] = cpu / (double(kClients) * kSeconds);
}

void BM_OurServer(benchmark::State& state)
{
    if (!FakeLive::TheMedia().ok) {
        state.SkipWithError("no camera media");
        return;
    }
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(Velkor::StreamRuv::SRLOG_ERR);
    Velkor::DudEzevorovu::CNetThread::CreateThreadPool(4, false);
    Velkor::StreamApp::initStreamAppComponentLibrary();
    Velkor::StreamRuv::initStreamSenderCreaterComponent();
    auto* loader = Velkor::StreamApp::CRtspServiceLoader::instance();
    int none = 0;
    for (auto item : {Velkor::StreamApp::RtspRuvConfigRtspAuthType, Velkor::StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                      Velkor::StreamApp::RtspRuvConfigOnvifAuthType})
        loader->setConfig(item, &none);
    Velkor::Infra::TFunction1<Velkor::StreamRuv::ILiveStreamSource*, const char*> create(&FakeLive::Create);
    loader->setConfig(Velkor::StreamApp::RtspRuvConfigLiveSrcCreateProc, &create);
    const int port = 20000 + getpid() % 20000;
    if (loader->startRtspRuv(port) != 0) {
        state.SkipWithError("the server did not start");
        return;
    }
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/cam/realmonitor?channel=1&subtype=0";
    double cpu = 0;
    int failed = 0;
    for (auto _ : state) {
        const double before = CpuSeconds(RUSAGE_SELF);
        failed += PlayClients(url);
        cpu += CpuSeconds(RUSAGE_SELF) - before;
    }
    loader->stopRtspRuv(true);
    Report(state, cpu / double(state.iterations()), failed);
}

void BM_GStreamerServer(benchmark::State& state)
{
    const FakeLive::Media& media = FakeLive::TheMedia();
    const std::string movie = MediaTools::MakeOnce(
        MediaTools::FixtureDir("rtspserver") + "/fake_live_camera.mov",
        MediaTools::Ffmpeg("-fflags +genpts -r 25 -f h264 -i " + MediaTools::Quote(media.h264Path) + " -f mulaw -ar 8000 -i " +
                           MediaTools::Quote(media.mulawPath) + " -c copy -f mov {out}"));
    if (movie.empty()) {
        state.SkipWithError("no QuickTime file");
        return;
    }
    MediaTools::RtspServerStandIn server({"filesrc location=" + movie + " ! qtdemux name=d d.video_0 ! queue ! "
                                          "h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 d.audio_0 ! queue ! "
                                          "rtppcmupay name=pay1"});
    if (server.port() == 0) {
        state.SkipWithError("the GStreamer server did not start");
        return;
    }
    // Clients arriving at once right after the server came up all stall on
    // its shared media; a few seconds later they play.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    double cpu = 0;
    int failed = 0;
    for (auto _ : state) {
        const double before = ProcessCpu(movie);
        failed += PlayClients(server.url());
        cpu += ProcessCpu(movie) - before;
    }
    Report(state, cpu / double(state.iterations()), failed);
}

const bool g_sourceDir = setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0) == 0;

BENCHMARK(BM_OurServer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_GStreamerServer)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
