// Server cost of one 720p25 stream (2 Mbit/s) played by 32 `ffmpeg -c copy` clients at
// once over TCP for 8 s: our server in this process, fed by the fake live
// camera, against GStreamer's RTSP server (rtsp_server.py, one shared medium
// for all clients) serving the same pictures and sound from a QuickTime file.
// Both servers run on the same two cores, the clients on others; rounds
// alternate and the order flips each round. Prints each side's median CPU
// seconds per round, each side's peak resident memory, and the ratios
// "GStreamer / ours" (above 1: we spend less). A round in which a client
// failed is played again (up to kAttempts times) and counts only when all
// clients played.
//
// usage: strovin_rtsp_server_streams_bench [server-cores [client-cores]]
// (ranges such as "0-1" and "2-13", the defaults).
#include "FakeLiveSource.h"
#include "MediaTools.h"
#include "ResourceUsage.h"
#include "RtspServerStandIn.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamApp/RtspServiceLoader.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamSenderCreater.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const int kClients = 32;
const int kSeconds = 8;
const int kRounds = 5;
const int kAttempts = 3;
const char* kServerCores = "0-1";
const char* kClientCores = "2-13";

// Plays kClients copies of url at once; the number of clients that failed.
// A failed client's last lines of errors are shown.
int PlayClients(const std::string& url)
{
    const std::string logs = MediaTools::FixtureDir("rtsp") + "/clients_" + std::to_string(getpid());
    std::string command = "mkdir -p " + MediaTools::Quote(logs) + "; failed=0; ";
    for (int i = 0; i < kClients; ++i)
        command += std::string("taskset -c ") + kClientCores +
                   " timeout 40 ffmpeg -nostdin -loglevel error -rtsp_transport tcp -i " + MediaTools::Quote(url) +
                   " -c copy -t " + std::to_string(kSeconds) + " -f null - 2>" +
                   MediaTools::Quote(logs + "/" + std::to_string(i)) + " & pids=\"$pids $!\"; ";
    command += "n=0; for p in $pids; do wait $p || { failed=$((failed+1)); last=$n; }; n=$((n+1)); done; "
               "[ $failed -eq 0 ] || { echo \"client $last, exit status:\"; tail -n 3 " +
               MediaTools::Quote(logs) + "/$last; }; rm -rf " + MediaTools::Quote(logs) + "; exit $failed";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : kClients;
}

// A whole file under /proc, empty when the process has gone meanwhile.
std::string ReadProcFile(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

struct ProcessUsage {
    double cpu = -1;  // seconds
    long peakKiB = 0;
};

// The process whose command line holds `marker` (not a shell).
ProcessUsage UsageOf(const std::string& marker)
{
    ProcessUsage usage;
    DIR* proc = opendir("/proc");
    for (dirent* entry; proc != nullptr && (entry = readdir(proc)) != nullptr;) {
        const std::string dir = std::string("/proc/") + entry->d_name;
        const std::string text = ReadProcFile(dir + "/cmdline");
        if (text.find(marker) == std::string::npos || text.compare(0, 2, "sh") == 0)
            continue;
        const std::string line = ReadProcFile(dir + "/stat");
        if (line.rfind(')') == std::string::npos)
            continue;
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14)
                utime = std::stoull(field);
            if (i == 15)
                stime = std::stoull(field);
        }
        usage.cpu = double(utime + stime) / double(sysconf(_SC_CLK_TCK));
        std::istringstream status(ReadProcFile(dir + "/status"));
        std::string entryLine;
        while (std::getline(status, entryLine))
            if (entryLine.compare(0, 6, "VmHWM:") == 0)
                usage.peakKiB = std::stol(entryLine.substr(6));
    }
    if (proc != nullptr)
        closedir(proc);
    return usage;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool PinTo(const char* cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    int first = 0, last = 0;
    if (std::sscanf(cores, "%d-%d", &first, &last) != 2)
        return false;
    for (int c = first; c <= last; ++c)
        CPU_SET(c, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

std::string StartOurServer()
{
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(Velkor::StreamRuv::SRLOG_ERR);
    Velkor::DudEzevorovu::CNetThread::CreateThreadPool(4, false);
    Velkor::StreamApp::initStreamAppComponentLibrary();
    Velkor::StreamRuv::initStreamSenderCreaterComponent();
    auto* loader = Velkor::StreamApp::CRtspServiceLoader::instance();
    int none = 0;
    for (auto item : {Velkor::StreamApp::RtspRuvConfigRtspAuthType, Velkor::StreamApp::RtspRuvConfigRtspOverHttpAuthType,
                      Velkor::StreamApp::RtspRuvConfigOnvifAuthType})
        loader->setConfig(item, &none);
    static Velkor::Infra::TFunction1<Velkor::StreamRuv::ILiveStreamSource*, const char*> create(&FakeLive::Create);
    loader->setConfig(Velkor::StreamApp::RtspRuvConfigLiveSrcCreateProc, &create);
    const int port = 20000 + getpid() % 20000;
    if (loader->startRtspRuv(port) != 0)
        return "";
    return "rtsp://127.0.0.1:" + std::to_string(port) + "/cam/realmonitor?channel=1&subtype=0";
}

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc > 1)
        kServerCores = argv[1];
    if (argc > 2)
        kClientCores = argv[2];
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
    setenv("STROVIN_FAKE_LIVE_SIZE", "1280x720", 0);
    const FakeLive::Media& media = FakeLive::TheMedia();
    if (!media.ok) {
        std::printf("no camera media\n");
        return 1;
    }
    // Three times the camera's loop: the shared medium plays the file once from
    // the first client on, and clients that a loaded machine starts seconds
    // later must still find kSeconds of it.
    const std::string movie = MediaTools::MakeOnce(
        media.h264Path.substr(0, media.h264Path.rfind('.')) + "_x3.mov",
        MediaTools::Ffmpeg("-fflags +genpts -r 25 -stream_loop 2 -f h264 -i " + MediaTools::Quote(media.h264Path) +
                           " -stream_loop 2 -f mulaw -ar 8000 -i " + MediaTools::Quote(media.mulawPath) +
                           " -c copy -f mov {out}"));
    if (movie.empty() || !PinTo(kServerCores)) {
        std::printf("no QuickTime file, or the cores %s cannot be had\n", kServerCores);
        return 1;
    }
    // Both servers and their threads inherit this process's cores.
    const std::string ours = StartOurServer();
    if (ours.empty()) {
        std::printf("our server did not start\n");
        return 1;
    }
    const std::string launch = "filesrc location=" + movie + " ! qtdemux name=d d.video_0 ! queue ! "
                               "h264parse ! rtph264pay name=pay0 pt=96 config-interval=-1 d.audio_0 ! queue ! "
                               "rtppcmupay name=pay1";
    std::vector<double> oursCpu, peerCpu;
    long peerPeak = 0;
    auto runOurs = [&] {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const double before = CpuSeconds(RUSAGE_SELF);
            const int failed = PlayClients(ours);
            std::printf("ours: %d of %d clients failed\n", failed, kClients);
            if (failed == 0) {
                oursCpu.push_back(CpuSeconds(RUSAGE_SELF) - before);
                return;
            }
        }
    };
    // A fresh GStreamer server each attempt: its shared medium plays the file
    // once, and clients arriving at once before it has prerolled all stall on
    // it. A DESCRIBE answered means the medium is prepared.
    auto runPeer = [&] {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            MediaTools::RtspServerStandIn peer({launch});
            if (peer.port() == 0) {
                std::printf("the GStreamer server did not start\n");
                continue;
            }
            for (int i = 0; i < 20 && peer.Describe().empty(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const double before = UsageOf(movie).cpu;
            const int failed = PlayClients(peer.url());
            const ProcessUsage after = UsageOf(movie);
            peerPeak = std::max(peerPeak, after.peakKiB);
            std::printf("GStreamer: %d of %d clients failed\n", failed, kClients);
            if (failed == 0) {
                peerCpu.push_back(after.cpu - before);
                return;
            }
        }
    };
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 1)
            runPeer();
        runOurs();
        if (round % 2 == 0)
            runPeer();
    }
    const double oursMedian = Median(oursCpu), peerMedian = Median(peerCpu);
    const long oursPeak = PeakKiB(RUSAGE_SELF);
    std::printf("CPU s per round (%d clients, %d s): ours %.3f (%zu rounds), GStreamer %.3f (%zu rounds)\n", kClients,
                kSeconds, oursMedian, oursCpu.size(), peerMedian, peerCpu.size());
    std::printf("peak RSS KiB: ours %ld, GStreamer %ld\n", oursPeak, peerPeak);
    if (oursMedian > 0 && peerMedian > 0)
        std::printf("GStreamer / ours: CPU %.2f, peak RSS %.2f\n", peerMedian / oursMedian,
                    double(peerPeak) / double(oursPeak));
    return 0;
}
