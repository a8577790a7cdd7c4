// RTSP receive CPU per stream, ours against ffmpeg, side by side: sessions of
// the function interface and as many `ffmpeg -rtsp_transport tcp|udp -i URL
// -c copy -f null -` take turns on the same GStreamer server (one shared live
// H.264 1280x720 25 fps stream of 4 Mbit/s), over TCP interleaving and UDP,
// for 1 and 16 streams. CPU is this process's (ours) or the finished
// children's (ffmpeg, over its whole run), per stream and per second; the last
// column is ours over ffmpeg's of the round.
// Usage: strovin_rtspclient_receive_bench [rounds] [seconds] [tcp|udp]

#include "StreamApp/RtspClientApi.h"
#include "StreamApp/StreamAppComponent.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamRuv/PrintLog.h"
#include "ResourceUsage.h"
#include "RtspServerStandIn.h"
#include "SpawnedProcess.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct Counter {
    std::atomic<long> frames{0};
    std::atomic<long> bytes{0};
    rtsp_client_handle* handle = nullptr;
    static void onFrame(const char*, int length, void* user)
    {
        Counter* c = static_cast<Counter*>(user);
        ++c->frames;
        c->bytes += length;
    }
    static void onState(int state, void* user)
    {
        Counter* c = static_cast<Counter*>(user);
        if (state != 2)
            return;
        for (int i = 0; i < stream_getMediaTotal(c->handle); ++i)
            stream_setup(c->handle, i);
        rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
        stream_play(c->handle, &play);
    }
};

struct Measure {
    double cpu;    // CPU seconds per stream and second
    double rate;   // frames per stream and second (ours only)
    double mbits;  // Mbit per stream and second (ours only)
};

Measure ours(const std::string& url, conn_type conn, int sessions, int seconds)
{
    std::vector<std::unique_ptr<Counter>> counters;
    const rtsp_client_cb callbacks = {&Counter::onFrame, &Counter::onState, 0};
    for (int i = 0; i < sessions; ++i) {
        counters.emplace_back(new Counter);
        Counter& c = *counters.back();
        c.handle = create_handler(&callbacks, &c);
        rtsp_start_param param = {};
        std::strncpy(param.url, url.c_str(), sizeof(param.url) - 1);
        param.conn = conn;
        stream_start(c.handle, &param);
    }
    // Measured once every session streams.
    for (int i = 0; i < 600; ++i) {
        bool all = true;
        for (auto& c : counters)
            all = all && c->frames > 0;
        if (all)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    long before = 0, bytesBefore = 0;
    int streaming = 0;
    for (auto& c : counters) {
        before += c->frames;
        bytesBefore += c->bytes;
        streaming += c->frames > 0;
    }
    if (streaming < sessions)
        std::fprintf(stderr, "only %d of %d sessions stream\n", streaming, sessions);
    const double cpu0 = CpuSeconds(RUSAGE_SELF);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = CpuSeconds(RUSAGE_SELF) - cpu0;
    long frames = -before;
    long bytes = -bytesBefore;
    for (auto& c : counters) {
        frames += c->frames;
        bytes += c->bytes;
    }
    for (auto& c : counters) {
        stream_close(c->handle);
        destroy_handler(c->handle);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return Measure{cpu / sessions / seconds, double(frames) / sessions / seconds,
                   8e-6 * double(bytes) / sessions / seconds};
}

// Per second of its whole run: ffmpeg streams from its connect on (probing
// included) and only then counts its `seconds`.
Measure ffmpeg(const std::string& url, const char* transport, int sessions, int seconds)
{
    const double cpu0 = CpuSeconds(RUSAGE_CHILDREN);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<MediaTools::SpawnedProcess>> runs;
    const std::string log = MediaTools::FixtureDir("rtspclient") + "/bench_ffmpeg.log";
    for (int i = 0; i < sessions; ++i)
        runs.emplace_back(new MediaTools::SpawnedProcess(
            {"/usr/bin/ffmpeg", "-nostdin", "-loglevel", "error", "-rtsp_transport", transport, "-i", url, "-t",
             std::to_string(seconds), "-c", "copy", "-f", "null", "-"},
            log));
    for (auto& r : runs)
        if (r->waitExit(seconds + 30) == -1)
            r->stop(SIGKILL);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return Measure{(CpuSeconds(RUSAGE_CHILDREN) - cpu0) / sessions / wall, 0, 0};
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    const std::string only = argc > 3 ? argv[3] : "";
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE_DIR, 0);
    setenv("STROVIN_BINARY_DIR", STROVIN_BINARY_DIR, 0);
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(6);
    Velkor::StreamRuv::CPrintLog::instance()->setConsoleLog(false);
    if (stream_start_up() != RTSP_CLIENT_OK)
        return 1;
    MediaTools::RtspServerStandIn server({"( videotestsrc is-live=true pattern=snow ! video/x-raw,width=1280,height=720,"
                                          "framerate=25/1 ! x264enc tune=zerolatency speed-preset=superfast "
                                          "bitrate=4000 vbv-buf-capacity=1000 key-int-max=50 ! "
                                          "rtph264pay name=pay0 pt=96 )"});
    if (server.port() == 0) {
        std::fprintf(stderr, "the GStreamer RTSP server did not start\n");
        return 1;
    }
    std::printf("transport  streams  round  ours CPU%%/stream  frames/s  Mbit/s  ffmpeg CPU%%/stream  ours/ffmpeg\n");
    struct Way {
        const char* name;
        conn_type conn;
    } const ways[] = {{"tcp", 0}, {"udp", 1}};
    for (const Way& way : ways)
        for (int sessions : {1, 16}) {
            if (!only.empty() && only != way.name)
                continue;
            std::vector<double> ratios;
            for (int round = 1; round <= rounds; ++round) {
                const Measure our = ours(server.url(), way.conn, sessions, seconds);
                const Measure their = ffmpeg(server.url(), way.name, sessions, seconds);
                ratios.push_back(their.cpu > 0 ? our.cpu / their.cpu : 0);
                std::printf("%9s  %7d  %5d  %16.2f  %8.1f  %6.2f  %18.2f  %11.2f\n", way.name, sessions, round,
                            100 * our.cpu, our.rate, our.mbits, 100 * their.cpu, ratios.back());
                std::fflush(stdout);
            }
            std::sort(ratios.begin(), ratios.end());
            std::printf("%9s  %7d  median ours/ffmpeg %.2f\n", way.name, sessions, ratios[ratios.size() / 2]);
        }
    return 0;
}
