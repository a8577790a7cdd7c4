// Sixteen live stream players (window-less, each on its own port) fed a
// 1080p25 H.264 transport stream at real time through inputData, against
// sixteen bare ports fed the same stream through PLAY_InputData. Prints the
// CPU time of each half and their ratio: what the player adds per block
// (listener report, locks, status test) over the engine's own input.
//
// Usage: strovin_bench_player_input [seconds] [players]  (the clip is made with ffmpeg)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "KQCommon/MobileLog.h"
#include "KQPlayer/Camera.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/PlayerListener.h"
#include "KQPlayer/StreamPlayer.h"
#include "ResourceUsage.h"
#include "play/PlayApi.h"

using namespace Velkor::KQCommon;

namespace {

// A live player whose stream control calls do nothing and answer 0: the bytes come straight from
// inputData, so there is no connection to open, pause or close.
class BenchPlayer : public StreamLiveBroadcastPlayer {
public:
    int getPlayerType() override { return PLAYER_LIVE; }
    bool isAsyncPlayer() override { return false; }
    int pauseStream() override { return 0; }
    int resumeStream() override { return 0; }
    int getStream() override { return 0; }
    int closeStream() override { return 0; }
};

// Empty callbacks, so the measured cost of reporting is the player's own and not that of a
// listener's work.
class QuietListener : public IPlayerListener {
public:
    void onPlayerResult(std::string, int, int) override {}
    void onResolutionChanged(std::string, int, int) override {}
    void onFrameLost(std::string) override {}
    void onPlayBegan(std::string) override {}
    void onRecordStop(std::string, int) override {}
    void onReceiveData(std::string, int) override {}
    void onStreamCallback(std::string, const unsigned char*, unsigned int) override {}
    void onPlayFinished(std::string) override {}
    void onFileTime(std::string, long, long) override {}
    void onPlayerTime(std::string, long) override {}
    void onNetworkDisconnected(std::string) override {}
    void onBadFile(std::string) override {}
};

// Feeds `bytes` to every sink at real time (one 25th of a second's share per
// tick); answers the CPU seconds the process spent.
double feedAtRealTime(std::vector<uint8_t>& bytes, int seconds, const std::vector<std::function<void(uint8_t*, int)>>& sinks) {
    // Counts CPU time of the whole process, decoding threads included, and not just of this
    // feeding thread. Sleeping between ticks costs next to nothing here.
    const double before = CpuSeconds(RUSAGE_SELF);
    // Needs `seconds` of at least 1, since `ticks` is a divisor. The + 1 keeps the share above
    // zero and the loop within `ticks` steps: 5,000,000 bytes over 10 s give 250 ticks of 20,001
    // bytes, the last one shorter.
    const size_t ticks = static_cast<size_t>(seconds) * 25, share = bytes.size() / ticks + 1;
    auto next = std::chrono::steady_clock::now();
    for (size_t at = 0; at < bytes.size(); at += share) {
        const int n = static_cast<int>(std::min(share, bytes.size() - at));
        for (const auto& sink : sinks)
            sink(bytes.data() + at, n);
        // The deadline advances by a fixed 40 ms from the previous deadline, not from now, so time
        // spent in the sinks does not add up as drift; a late tick returns at once and catches up.
        next += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(next);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // the last pictures
    return CpuSeconds(RUSAGE_SELF) - before;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int count = argc > 2 ? std::atoi(argv[2]) : 16;
    setMobileLogLevel(2, "");
    // The length is part of the name, so a clip made for another run length is not picked up.
    const std::string clip = "/tmp/strovin_bench_player_1080p25_" + std::to_string(seconds) + "s.ts";
    if (access(clip.c_str(), R_OK) != 0) {
        const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=1920x1080:rate=25 -t " +
                                 std::to_string(seconds) +
                                 " -pix_fmt yuv420p -c:v libx264 -preset veryfast -b:v 4M -g 50 -bf 0 -f mpegts " + clip;
        if (std::system(make.c_str()) != 0)
            return 1;
    }
    std::ifstream in(clip, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        return 1;

    // Declared before the players, so it outlives them on every way out of main; they are given
    // its raw address.
    QuietListener listener;
    // Held by pointer so that each player keeps its address while the vector grows: the sinks
    // capture references to the players.
    std::vector<std::unique_ptr<BenchPlayer>> players;
    std::vector<std::function<void(uint8_t*, int)>> sinks;
    for (int i = 0; i < count; ++i) {
        players.emplace_back(new BenchPlayer);
        BenchPlayer& p = *players.back();
        auto* camera = new CRTSPCamera;
        camera->context = "bench-" + std::to_string(i);
        p.setCamera(camera);
        p.setListener(&listener);
        CPlayHandleSet::addPlayHandle(&p);
        p.attachWindow(nullptr);
        // Set by hand, since no stream is opened here that could lead to this status.
        p.setPlayerStatus(IPlayer::STATUS_PLAYING);
        sinks.push_back([&p](uint8_t* data, int n) { p.inputData(data, 0, n); });
    }
    // Players are set up before this call and torn down after it, so neither is in the measured
    // time.
    const double playersCpu = feedAtRealTime(bytes, seconds, sinks);
    for (auto& p : players) {
        // Taken out of the handle set while the player still exists; the objects are destroyed
        // only by the clear below.
        CPlayHandleSet::removePlayHandle(p.get());
        p->detachWindow();
    }
    players.clear();

    // The old sinks refer to players that are now destroyed, so they must go before the second
    // feeding.
    sinks.clear();
    std::vector<int> ports;
    for (int i = 0; i < count; ++i) {
        unsigned port = 0;
        if (PLAY_GetFreePort(&port) == 0)
            return 1;
        const int p = static_cast<int>(port);
        PLAY_OpenStream(p, nullptr, 0, 2097152);
        PLAY_SetPlayMethod(p, 240, 0, 2000, 0);
        PLAY_SetStreamOpenMode(p, 0);
        PLAY_Play(p, nullptr);
        ports.push_back(p);
        // Captures the port number by value, as `p` ends with this loop pass.
        sinks.push_back([p](uint8_t* data, int n) { PLAY_InputData(p, data, static_cast<unsigned>(n)); });
    }
    // Same bytes, pacing and closing second as for the players, so the two CPU figures can be
    // compared directly.
    const double portsCpu = feedAtRealTime(bytes, seconds, sinks);
    for (int p : ports) {
        PLAY_Stop(p);
        PLAY_CloseStream(p);
    }
    // A ratio above 1 is the player's added cost: 5.50 s against 5.00 s prints 1.100, or 10% more.
    // Without any measured port time it prints 0.
    std::printf("%d players, %d s of 1080p25: players %.2f CPU s, bare ports %.2f CPU s, ratio %.3f\n", count,
                seconds, playersCpu, portsCpu, portsCpu > 0 ? playersCpu / portsCpu : 0.0);
    return 0;
}
