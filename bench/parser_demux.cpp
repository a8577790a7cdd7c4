// Demux throughput of a large transport stream, program stream and FLV
// stream: our stream parser (64 KiB pushes, every frame pulled) against
// libavformat reading the same bytes from memory (av_read_frame loop). The
// inputs are made once with ffmpeg into the working directory. After the
// benchmarks, a digest of every frame we deliver (to check that a change of
// the parser keeps its output) and the ratio libavformat / ours of the
// medians of alternating rounds are printed per format. Pin it (taskset).
#include "AlternatingRounds.h"
#include "StreamParser/StreamParserApi.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

const char kSource[] = "-f lavfi -i testsrc=size=1280x720:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
                       "-t 60 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 50 -b:v 4M -pes_payload_size 0 "
                       "-f mpegts";

// libavformat's program stream reader takes audio packets (id 0xC0) for
// MPEG audio whatever the stream map says, so the program stream is made
// from a transport stream with MP2 sound: both readers then see the same
// packets. The transport stream itself carries AAC.
std::string MakeTs(const std::string& path, const char* audio)
{
    std::ifstream probe(path, std::ios::binary);
    if (!probe.good()) {
        const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " -c:a " + audio + " " + path;
        if (std::system(make.c_str()) != 0)
            std::fprintf(stderr, "ffmpeg failed\n");
    }
    return path;
}

const Bytes& Input(const std::string& kind)
{
    static std::map<std::string, Bytes> cache;
    auto found = cache.find(kind);
    if (found != cache.end())
        return found->second;
    if (kind == "flv") {
        const std::string flv = "parser_demux_input.flv";
        std::ifstream probe(flv, std::ios::binary);
        if (!probe.good()) {
            const std::string make = std::string("ffmpeg -nostdin -y -loglevel error ") + kSource + " -c:a aac -f flv " + flv;
            if (std::system(make.c_str()) != 0)
                std::fprintf(stderr, "ffmpeg failed\n");
        }
        std::ifstream in(flv, std::ios::binary);
        return cache[kind] = Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    const std::string ts = MakeTs("parser_demux_input_aac.ts", "aac");
    const std::string ps = "parser_demux_input_mp2.ps";
    std::ifstream probePs(ps, std::ios::binary);
    if (!probePs.good()) {
        const std::string source = MakeTs("parser_demux_input_mp2.ts", "mp2");
        const std::string make = std::string("/usr/bin/python3 ") + STROVIN_TS_TO_PS + " " + source + " " + ps;
        if (std::system(make.c_str()) != 0)
            std::fprintf(stderr, "ts_to_ps failed\n");
    }
    std::ifstream in(kind == "ts" ? ts : ps, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return cache[kind] = std::move(bytes);
}

// FNV-1a over every frame's bytes and main fields, so that a change of the
// parser can be checked to deliver the same frames.
struct FrameDigest {
    unsigned long long value = 1469598103934665603ull;
    void Add(const void* data, size_t n)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    void Add(const SP_FRAME_INFO& f)
    {
        const int32_t fields[] = {f.frameType, f.frameSubType, f.encodeType, f.timeStamp, f.width, f.height,
                                  static_cast<int32_t>(f.frameStatus), static_cast<int32_t>(f.frameBodyLen)};
        Add(fields, sizeof fields);
        if (f.frameBody) Add(f.frameBody, f.frameBodyLen);
    }
};

size_t OursOnce(const Bytes& bytes, int streamType, FrameDigest* digest = nullptr)
{
    const intptr_t h = SP_CreateStreamParserEx(streamType, 0);
    size_t frames = 0;
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    const size_t block = 64 * 1024;
    for (size_t off = 0; off < bytes.size(); off += block) {
        const size_t n = std::min(block, bytes.size() - off);
        SP_ParseData(h, const_cast<unsigned char*>(bytes.data() + off), static_cast<int>(n));
        while (SP_GetOneFrameEx(h, &frame, &ext) == 0) {
            ++frames;
            if (digest) digest->Add(frame);
        }
    }
    SP_FlushBuffer(h);
    while (SP_GetOneFrameEx(h, &frame, &ext) == 0) {
        ++frames;
        if (digest) digest->Add(frame);
    }
    SP_Destroy(h);
    return frames;
}

struct MemoryReader {
    const Bytes* bytes;
    size_t pos;
};

int ReadPacket(void* opaque, uint8_t* buf, int size)
{
    MemoryReader* r = static_cast<MemoryReader*>(opaque);
    const size_t left = r->bytes->size() - r->pos;
    if (left == 0)
        return AVERROR_EOF;
    const size_t n = std::min(left, static_cast<size_t>(size));
    std::memcpy(buf, r->bytes->data() + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

size_t LavfOnce(const Bytes& bytes, const char* format)
{
    MemoryReader reader{&bytes, 0};
    const int block = 64 * 1024;
    unsigned char* buffer = static_cast<unsigned char*>(av_malloc(block));
    AVIOContext* io = avio_alloc_context(buffer, block, 0, &reader, ReadPacket, nullptr, nullptr);
    AVFormatContext* ctx = avformat_alloc_context();
    ctx->pb = io;
    size_t frames = 0;
    if (avformat_open_input(&ctx, nullptr, av_find_input_format(format), nullptr) == 0) {
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(ctx, packet) >= 0) {
            ++frames;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        avformat_close_input(&ctx);
    }
    av_freep(&io->buffer);
    avio_context_free(&io);
    return frames;
}

void BM_Ours(benchmark::State& state, const std::string& kind, int streamType)
{
    const Bytes& bytes = Input(kind);
    size_t frames = 0;
    for (auto _ : state)
        frames = OursOnce(bytes, streamType);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["frames"] = static_cast<double>(frames);
}

void BM_Lavf(benchmark::State& state, const std::string& kind, const char* format)
{
    const Bytes& bytes = Input(kind);
    size_t frames = 0;
    for (auto _ : state)
        frames = LavfOnce(bytes, format);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["frames"] = static_cast<double>(frames);
}

BENCHMARK_CAPTURE(BM_Ours, ts, std::string("ts"), 12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lavf, ts, std::string("ts"), "mpegts")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, ps, std::string("ps"), 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lavf, ps, std::string("ps"), "mpeg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ours, flv, std::string("flv"), 18)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Lavf, flv, std::string("flv"), "flv")->Unit(benchmark::kMillisecond);

void PrintRatios()
{
    struct Row {
        const char* kind;
        int streamType;
        const char* format;
    };
    for (const Row& row : {Row{"ts", 12, "mpegts"}, Row{"ps", 7, "mpeg"}, Row{"flv", 18, "flv"}}) {
        const Bytes& bytes = Input(row.kind);
        FrameDigest digest;
        const size_t frames = OursOnce(bytes, row.streamType, &digest);
        const size_t packets = LavfOnce(bytes, row.format);
        const AlternatingMedians m = TimeAlternating(
            9, [&] { OursOnce(bytes, row.streamType); }, [&] { return LavfOnce(bytes, row.format) > 0; });
        const double mib = bytes.size() / 1048576.0;
        std::printf("%-3s %.1f MiB: ours %zu frames (digest %016llx) %.1f MiB/s, libavformat %zu packets %.1f MiB/s, ",
                    row.kind, mib, frames, digest.value, mib / m.ours, packets, m.peer > 0 ? mib / m.peer : 0.0);
        PrintRatio("libavformat", m);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintRatios();
    return 0;
}
