// Server cost and first pictures as viewers meet a camera that is already
// streaming: one 720p25 H.264 stream at 4 Mbit/s (with its G.711 sound), fed
// in real time and looping, played by 32 `ffmpeg -c copy` clients over TCP
// for 20 s, one client first and the other 31 at once 2 s later
// (rtsp_joiners_clients.sh). Our server runs in this process on the fake live
// camera; GStreamer's RTSP server (rtsp_server.py, one shared medium for all
// clients) serves the same pictures and sound from a QuickTime file and, as
// a camera does, ignores PLAY's Range, so a joiner meets the medium where it
// is instead of seeking every client back to the start. Both
// servers run on the same three cores, the clients on four others; rounds
// alternate and the order flips each round. The server's CPU (user + system,
// /proc) is taken just before the first client starts and after the last
// ends. Prints per round each side's CPU seconds, the late joiners' median
// and slowest first frame (from the client's start), the frames per client
// and the server's threads while serving; then the medians, peak resident
// memory and the ratios "GStreamer / ours" (CPU above 1: we spend less).
// A round in which a client failed or played short is played again (up to
// kAttempts times, a fresh GStreamer server each time).
//
// usage: strovin_rtsp_server_joiners_bench [server-cores [client-cores [rounds [ours]]]]
// (ranges such as "12-14" and "8-11", the defaults; 5 rounds; "ours" plays
// only our server, for a profiler).
#include "MediaTools.h"
#include "ResourceUsage.h"
#include "RtspServerBench.h"
#include "RtspServerStandIn.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace rtsp_bench;

const int kClients = 32;
const int kSeconds = 20;
const int kLeadSeconds = 2;
const int kAttempts = 3;
// A whole run: ffmpeg counts its 20 s from the first packet, and a joiner
// that meets the stream between key frames copies nothing before the next,
// up to a second later.
const int kFramesWanted = (kSeconds - 1) * 25;
const char* kServerCores = "12-14";
const char* kClientCores = "8-11";

struct Round {
    double cpu = 0;
    double joinerMedian = 0;  // seconds from a late joiner's start to its first frame
    double joinerSlowest = 0;
    double firstClient = 0;
    int fewestFrames = 0;
    int mostFrames = 0;
    int threads = 0;
    bool ok = false;
};

// Plays the clients against url while `usage` reads the server's process;
// the round's figures, ok when every client played its whole run.
template <typename Usage>
Round PlayRound(const std::string& url, Usage usage)
{
    const std::string out = MediaTools::FixtureDir("rtsp") + "/joiners_" + std::to_string(getpid());
    const std::string command = "rm -rf " + MediaTools::Quote(out) + " && mkdir -p " + MediaTools::Quote(out) + " && " +
                                MediaTools::Quote(std::string(STROVIN_SOURCE) + "/bench/rtsp_joiners_clients.sh") + " " +
                                MediaTools::Quote(url) + " " + kClientCores + " " + std::to_string(kSeconds) + " " +
                                std::to_string(kClients) + " " + std::to_string(kLeadSeconds) + " " +
                                MediaTools::Quote(out);
    Round round;
    const double before = usage().cpu;
    FILE* clients = ::popen(command.c_str(), "r");
    if (clients == nullptr)
        return round;
    std::this_thread::sleep_for(std::chrono::seconds(kLeadSeconds + kSeconds / 2));
    round.threads = usage().threads;
    ::pclose(clients);
    round.cpu = usage().cpu - before;
    std::vector<double> joiners;
    round.ok = true;
    round.fewestFrames = 1 << 30;
    for (int i = 0; i < kClients; ++i) {
        std::ifstream line(out + "/" + std::to_string(i));
        long long start = 0, first = 0;
        int frames = 0, status = 1;
        if (!(line >> start >> first >> frames >> status) || status != 0 || frames < kFramesWanted) {
            round.ok = false;
            std::printf("  client %d: status %d, %d frames; %s\n", i, status, frames,
                        MediaTools::Quote(out + "/" + std::to_string(i) + ".err").c_str());
            std::system(("tail -n 3 " + MediaTools::Quote(out + "/" + std::to_string(i) + ".err")).c_str());
        }
        const double seconds = double(first - start) / 1e9;
        if (i == 0)
            round.firstClient = seconds;
        else
            joiners.push_back(seconds);
        round.fewestFrames = std::min(round.fewestFrames, frames);
        round.mostFrames = std::max(round.mostFrames, frames);
    }
    round.joinerMedian = Median(joiners);
    round.joinerSlowest = *std::max_element(joiners.begin(), joiners.end());
    if (round.ok)
        std::system(("rm -rf " + MediaTools::Quote(out)).c_str());
    return round;
}

void Print(const char* side, const Round& r)
{
    std::printf("%-9s CPU %.3f s, first frame: first client %.2f s, late joiners median %.2f s, slowest %.2f s; "
                "frames %d-%d; %d threads serving%s\n",
                side, r.cpu, r.firstClient, r.joinerMedian, r.joinerSlowest, r.fewestFrames, r.mostFrames, r.threads,
                r.ok ? "" : " (failed)");
}

struct Side {
    std::vector<double> cpu, joiners;
    long peakKiB = 0;
    int idleThreads = 0, servingThreads = 0;
    void Take(const Round& r)
    {
        cpu.push_back(r.cpu);
        joiners.push_back(r.joinerMedian);
        servingThreads = std::max(servingThreads, r.threads);
    }
};

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IOLBF, 0);
    TakeCores(argc, argv, kServerCores, kClientCores);
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    const bool oursOnly = argc > 4 && std::string(argv[4]) == "ours";
    setenv("STROVIN_FAKE_LIVE_RATE", "4M", 0);
    // The shared medium plays the file once from the first client on: five
    // times the camera's 10 s loop outlasts a round on a loaded machine.
    const std::string movie = CameraMovieOnCores(5, kServerCores);
    if (movie.empty())
        return 1;
    Side ours, peer;
    // Both servers and their threads inherit this process's cores.
    const std::string url = StartOurServer();
    if (url.empty()) {
        std::printf("our server did not start\n");
        return 1;
    }
    ours.idleThreads = UsageOfPid("self").threads;
    const std::string launch = PeerLaunch(movie);
    auto runOurs = [&] {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Round r = PlayRound(url, [] { return UsageOfPid("self"); });
            Print("ours", r);
            if (r.ok)
                return ours.Take(r);
        }
    };
    auto runPeer = [&] {
        for (int attempt = oursOnly ? kAttempts : 0; attempt < kAttempts; ++attempt) {
            MediaTools::RtspServerStandIn server({launch}, {"--ignore-range"});
            const std::string pid = std::to_string(server.pid());
            if (server.port() == 0 || pid == "0") {
                std::printf("the GStreamer server did not start\n");
                continue;
            }
            peer.idleThreads = UsageOfPid(pid).threads;
            const Round r = PlayRound(server.url(), [&] { return UsageOfPid(pid); });
            peer.peakKiB = std::max(peer.peakKiB, UsageOfPid(pid).peakKiB);
            Print("GStreamer", r);
            if (r.ok)
                return peer.Take(r);
        }
    };
    AlternateRounds(rounds, runOurs, runPeer);
    ours.peakKiB = PeakKiB(RUSAGE_SELF);
    const double oursCpu = Median(ours.cpu), peerCpu = Median(peer.cpu);
    std::printf("medians (%d clients, %d s, %d joining %d s after the first): CPU s ours %.3f (%zu rounds), "
                "GStreamer %.3f (%zu rounds); late joiners' first frame ours %.2f s, GStreamer %.2f s\n",
                kClients, kSeconds, kClients - 1, kLeadSeconds, oursCpu, ours.cpu.size(), peerCpu, peer.cpu.size(),
                Median(ours.joiners), Median(peer.joiners));
    std::printf("peak RSS KiB: ours %ld, GStreamer %ld; threads idle -> serving: ours %d -> %d, GStreamer %d -> %d\n",
                ours.peakKiB, peer.peakKiB, ours.idleThreads, ours.servingThreads, peer.idleThreads,
                peer.servingThreads);
    if (oursCpu > 0 && peerCpu > 0)
        std::printf("GStreamer / ours: CPU %.2f, peak RSS %.2f\n", peerCpu / oursCpu,
                    double(peer.peakKiB) / double(ours.peakKiB));
    return 0;
}
