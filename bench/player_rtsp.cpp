// Sixteen live RTSP players (window-less) on one 1080p25 H.264 mount of
// GStreamer's RTSP server, against sixteen `ffmpeg -rtsp_transport tcp -i URL
// -f null -` on the same mount. Prints the CPU time of each half and their
// ratio: both receive and decode every picture.
//
// Usage: strovin_bench_player_rtsp [seconds] [players]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/RTSPPlayers.h"
#include "ResourceUsage.h"
#include "RtspServerStandIn.h"

using namespace Velkor::KQCommon;

namespace {

// Runs the two halves one after the other and never together, so neither competes with the other
// for the processor. The players live in this process, and their cost is the growth of its own CPU
// time from before the first is built until the sleep ends. The ffmpeg clients are descendants
// started through a shell, and their cost is the growth of the children's CPU time. One listener
// is shared by the players and only adds up what they report; those counts are printed beside the
// CPU figures and do not enter the ratio.
class CountingListener : public IPlayerListener {
public:
    // Adds 1 for code 4 and 0 for others. It counts reports, not players, so one player reporting
    // 4 twice adds 2.
    void onPlayerResult(std::string, int code, int) override { playing += code == 4; }
    void onResolutionChanged(std::string, int, int) override {}
    void onFrameLost(std::string) override {}
    void onPlayBegan(std::string) override { ++began; }
    void onRecordStop(std::string, int) override {}
    void onReceiveData(std::string, int size) override { bytes += size; }
    void onStreamCallback(std::string, const unsigned char*, unsigned int) override {}
    void onPlayFinished(std::string) override {}
    void onFileTime(std::string, long, long) override {}
    void onPlayerTime(std::string, long) override { ++pictures; }
    void onNetworkDisconnected(std::string) override {}
    void onBadFile(std::string) override {}
    // Atomic because the players share these counters and main reads them while the players still
    // run.
    std::atomic<int> playing{0}, began{0};
    std::atomic<long> pictures{0}, bytes{0};
};

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int count = argc > 2 ? std::atoi(argv[2]) : 16;
    // The last argument 0 keeps a value that the caller has already exported.
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE, 0);
    setMobileLogLevel(2, "");
    MediaTools::RtspServerStandIn server(
        {"( videotestsrc is-live=true ! video/x-raw,width=1920,height=1080,framerate=25/1 ! "
         "x264enc tune=zerolatency speed-preset=ultrafast key-int-max=50 bitrate=4000 ! "
         "rtph264pay name=pay0 pt=96 )"});
    if (server.port() <= 0) {
        std::fprintf(stderr, "GStreamer's RTSP server did not start\n");
        return 1;
    }
    CountingListener listener;
    std::vector<std::unique_ptr<RTSPRTPlayer>> players;
    // Taken before the first player is built, so connecting and starting up count, as process
    // start does for ffmpeg.
    const double before = CpuSeconds(RUSAGE_SELF);
    for (int i = 0; i < count; ++i) {
        players.emplace_back(new RTSPRTPlayer);
        RTSPRTPlayer& p = *players.back();
        auto* camera = new CRTSPCamera;
        camera->rtspURL = server.url();
        camera->context = "bench-" + std::to_string(i);
        p.setListener(&listener);
        p.setCamera(camera);
        // The address stays valid when the vector grows: growing moves the unique_ptr, not the
        // player it owns.
        CPlayHandleSet::addPlayHandle(&p);
        p.attachWindow(nullptr);
        p.play();
        p.setPlayerStatus(IPlayer::STATUS_PLAYING);
    }
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // Read before the stop calls, so taking the players down is not part of their figure.
    const double playersCpu = CpuSeconds(RUSAGE_SELF) - before;
    const long pictures = listener.pictures, bytes = listener.bytes;
    // Each player is stopped, taken out of the handle set and cut off from the listener before
    // clear() destroys it.
    for (auto& p : players) {
        p->stop();
        CPlayHandleSet::removePlayHandle(p.get());
        p->detachWindow();
        p->setListener(nullptr);
    }
    players.clear();

    // Each client's errors go to its own log: a client that failed or logged
    // input errors did not do the same work, and then there is no ratio.
    char logDir[] = "/tmp/strovin_bench_player_rtsp_XXXXXX";
    // mkdtemp writes the final name over the X characters, which is why logDir is a writable
    // array.
    if (mkdtemp(logDir) == nullptr)
        return 1;
    std::string command = "failed=0; ";
    for (int i = 0; i < count; ++i)
        command += "ffmpeg -nostdin -loglevel error -rtsp_transport tcp -i '" + server.url() + "' -t " +
                   std::to_string(seconds) + " -f null - 2>" + logDir + "/" + std::to_string(i) +
                   ".log & pids=\"$pids $!\"; ";
    // The shell waits for each client by pid, so with 16 clients of which 2 fail it exits with 2.
    // The waiting also matters for the measurement: RUSAGE_CHILDREN holds only descendants that
    // have ended and been waited for.
    command += "for p in $pids; do wait $p || failed=$((failed+1)); done; exit $failed";
    // The children's total runs from the start of this process, so what earlier children used is
    // subtracted.
    const double childrenBefore = CpuSeconds(RUSAGE_CHILDREN);
    const int status = std::system(command.c_str());
    const double ffmpegCpu = CpuSeconds(RUSAGE_CHILDREN) - childrenBefore;
    // If the shell was killed or could not be started, every client counts as failed.
    const int failed = WIFEXITED(status) ? WEXITSTATUS(status) : count;
    int logged = 0;
    std::string firstError;
    for (int i = 0; i < count; ++i) {
        const std::string log = std::string(logDir) + "/" + std::to_string(i) + ".log";
        std::ifstream in(log);
        std::string line;
        // One line is enough to mark a client, so logged counts clients with errors, not error
        // lines.
        if (std::getline(in, line)) {
            ++logged;
            if (firstError.empty()) firstError = line;
        }
        std::remove(log.c_str());
    }
    // rmdir removes only an empty folder, so the logs are deleted first.
    rmdir(logDir);
    std::printf("%d RTSP players, %d s: %d playing, %d began, %ld picture-time reports, %.1f MB received, CPU %.2f s\n",
                count, seconds, int(listener.playing), int(listener.began), pictures, bytes / 1e6, playersCpu);
    std::printf("%d ffmpeg clients, %d s: CPU %.2f s, %d failed, %d logged errors\n", count, seconds, ffmpegCpu, failed,
                logged);
    // Below 1 the players were cheaper: 8 s against ffmpeg's 10 s prints 0.800.
    if (failed > 0 || logged > 0)
        std::printf("ffmpeg clients failed or logged errors (first: %s): no ratio\n", firstError.c_str());
    else
        std::printf("CPU ratio players/ffmpeg: %.3f\n", playersCpu / ffmpegCpu);
    return 0;
}
