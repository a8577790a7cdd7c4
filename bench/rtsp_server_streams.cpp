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
#include "MediaTools.h"
#include "ResourceUsage.h"
#include "RtspServerBench.h"
#include "RtspServerStandIn.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {
using namespace rtsp_bench;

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

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    TakeCores(argc, argv, kServerCores, kClientCores);
    // Three times the camera's loop: the shared medium plays the file once from
    // the first client on, and clients that a loaded machine starts seconds
    // later must still find kSeconds of it.
    const std::string movie = CameraMovieOnCores(3, kServerCores);
    if (movie.empty())
        return 1;
    // Both servers and their threads inherit this process's cores.
    const std::string ours = StartOurServer();
    if (ours.empty()) {
        std::printf("our server did not start\n");
        return 1;
    }
    const std::string launch = PeerLaunch(movie);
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
    AlternateRounds(kRounds, runOurs, runPeer);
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
