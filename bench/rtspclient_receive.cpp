// RTSP receive CPU per stream over TCP interleaving, for 1 and 32 sessions of
// the function interface against as many `ffmpeg -rtsp_transport tcp -i URL
// -c copy -f null -` on the same GStreamer server (one shared live H.264
// 640x360 25 fps stream), in one run. CPU is this process's (ours) or the
// finished children's (ffmpeg), per stream and per second of streaming.

#include "StreamApp/RtspClientApi.h"
#include "StreamApp/StreamAppComponent.h"

#include "DudEzevorovu/NetThread.h"
#include "StreamRuv/PrintLog.h"
#include "ResourceUsage.h"
#include "RtspServerStandIn.h"
#include "SpawnedProcess.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

const int kSeconds = 10;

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

double ours(const std::string& url, int sessions, long& frames)
{
    std::vector<std::unique_ptr<Counter>> counters;
    const rtsp_client_cb callbacks = {&Counter::onFrame, &Counter::onState, 0};
    for (int i = 0; i < sessions; ++i) {
        counters.emplace_back(new Counter);
        Counter& c = *counters.back();
        c.handle = create_handler(&callbacks, &c);
        rtsp_start_param param = {};
        std::strncpy(param.url, url.c_str(), sizeof(param.url) - 1);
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
    long before = 0;
    int streaming = 0;
    for (auto& c : counters) {
        before += c->frames;
        streaming += c->frames > 0;
    }
    if (streaming < sessions)
        std::fprintf(stderr, "only %d of %d sessions stream\n", streaming, sessions);
    const double cpu0 = CpuSeconds(RUSAGE_SELF);
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    const double cpu = CpuSeconds(RUSAGE_SELF) - cpu0;
    frames = -before;
    for (auto& c : counters)
        frames += c->frames;
    for (auto& c : counters) {
        stream_close(c->handle);
        destroy_handler(c->handle);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return cpu / sessions / kSeconds;
}

double ffmpeg(const std::string& url, int sessions)
{
    const double cpu0 = CpuSeconds(RUSAGE_CHILDREN);
    std::vector<std::unique_ptr<MediaTools::SpawnedProcess>> runs;
    const std::string log = MediaTools::FixtureDir("rtspclient") + "/bench_ffmpeg.log";
    for (int i = 0; i < sessions; ++i)
        runs.emplace_back(new MediaTools::SpawnedProcess(
            {"/usr/bin/ffmpeg", "-nostdin", "-loglevel", "error", "-rtsp_transport", "tcp", "-i", url, "-t",
             std::to_string(kSeconds), "-c", "copy", "-f", "null", "-"},
            log));
    for (auto& r : runs)
        if (r->waitExit(kSeconds + 30) == -1)
            r->stop(SIGKILL);
    return (CpuSeconds(RUSAGE_CHILDREN) - cpu0) / sessions / kSeconds;
}

} // namespace

int main()
{
    setenv("STROVIN_SOURCE_DIR", STROVIN_SOURCE_DIR, 0);
    setenv("STROVIN_BINARY_DIR", STROVIN_BINARY_DIR, 0);
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(6);
    Velkor::StreamRuv::CPrintLog::instance()->setConsoleLog(false);
    if (::CreateThreadPool(4, 0) != 0)
        return 1;
    Velkor::StreamApp::initStreamAppComponentLibrary();
    MediaTools::RtspServerStandIn server({"( videotestsrc is-live=true ! video/x-raw,width=640,height=360,"
                                          "framerate=25/1 ! x264enc tune=zerolatency bitrate=1500 key-int-max=50 ! "
                                          "rtph264pay name=pay0 pt=96 )"});
    if (server.port() == 0) {
        std::fprintf(stderr, "the GStreamer RTSP server did not start\n");
        return 1;
    }
    std::printf("sessions  ours CPU%%/stream  frames/s/stream  ffmpeg CPU%%/stream\n");
    for (int sessions : {1, 32}) {
        long frames = 0;
        const double our = ours(server.url(), sessions, frames);
        const double their = ffmpeg(server.url(), sessions);
        std::printf("%8d  %16.2f  %15.1f  %18.2f\n", sessions, 100 * our, double(frames) / sessions / kSeconds,
                    100 * their);
        std::fflush(stdout);
    }
    return 0;
}
