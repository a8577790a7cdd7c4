// Demux throughput of a large MP4 file: our file reader (index pass that
// reads every frame, adds parameter sets and ADTS headers and rewrites NAL
// lengths) against libavformat reading the same file (av_read_frame loop).
// The input is made once with ffmpeg into the working directory. After the
// benchmarks the ratio ours / libavformat is printed. It times the index
// pass alone (frames handed to the index callback, none fetched back), best
// of three runs, unpinned: the whole scan followed by fetching every frame,
// pinned beside the peer in alternating rounds, is parser_rows.sh's.
#include "BestSeconds.h"
#include "StreamParser/StreamParserApi.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char kInput[] = "parser_files_input.mp4";
const char kSource[] = "-f lavfi -i testsrc=size=1280x720:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
                       "-t 60 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 50 -b:v 4M -c:a aac";

long long InputSize()
{
    std::ifstream probe(kInput, std::ios::binary | std::ios::ate);
    if (!probe.good() || probe.tellg() <= 0) {
        const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " " + kInput;
        if (std::system(make.c_str()) != 0)
            std::fprintf(stderr, "ffmpeg failed\n");
        probe = std::ifstream(kInput, std::ios::binary | std::ios::ate);
    }
    return probe.good() ? static_cast<long long>(probe.tellg()) : 0;
}

struct Scan {
    std::atomic<bool> done{false};
    std::atomic<size_t> frames{0};
    std::atomic<size_t> bytes{0};
};

int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void* user)
{
    Scan* scan = static_cast<Scan*>(user);
    if (!frame && !index) {
        scan->done = true;
        return 0;
    }
    if (frame) {
        ++scan->frames;
        scan->bytes += frame->frameDataLen;
    }
    return 0;
}

size_t OursOnce()
{
    Scan scan;
    const intptr_t h = SP_CreateFileParserEx(15, kInput, OnIndex, &scan);
    if (!h)
        return 0;
    while (!scan.done)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    SP_Destroy(h);
    return scan.frames;
}

size_t LavfOnce()
{
    AVFormatContext* ctx = nullptr;
    size_t frames = 0;
    if (avformat_open_input(&ctx, kInput, nullptr, nullptr) == 0) {
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(ctx, packet) >= 0) {
            ++frames;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        avformat_close_input(&ctx);
    }
    return frames;
}

void BM_OursMp4(benchmark::State& state)
{
    const long long size = InputSize();
    size_t frames = 0;
    for (auto _ : state)
        frames = OursOnce();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_LavfMp4(benchmark::State& state)
{
    const long long size = InputSize();
    size_t frames = 0;
    for (auto _ : state)
        frames = LavfOnce();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
    state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK(BM_OursMp4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LavfMp4)->Unit(benchmark::kMillisecond);

void PrintRatio()
{
    const double mib = InputSize() / 1048576.0;
    size_t ourFrames = 0;
    size_t lavfFrames = 0;
    const double ours = BestSeconds([&] { ourFrames = OursOnce(); });
    const double lavf = BestSeconds([&] { lavfFrames = LavfOnce(); });
    std::printf("mp4: %.1f MiB, ours %.1f MiB/s (%zu frames), libavformat %.1f MiB/s (%zu packets), "
                "ratio ours/libavformat %.2f\n",
                mib, mib / ours, ourFrames, mib / lavf, lavfFrames, lavf / ours);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintRatio();
    return 0;
}
