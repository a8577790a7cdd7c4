// Throughput of the stream parser: a large QXAV stream pushed in blocks of
// 1 KiB, 64 KiB and 1 MiB, every frame pulled. Reports bytes per second.
#include "StreamParser/StreamParserApi.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Appends the low `bytes` bytes, lowest first: 360 in four bytes becomes 68 01 00 00. Higher bits
// are dropped, so a two-byte field wraps at 65536.
void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// 64 MiB of video and audio frames with a few extension heads each.
const std::vector<uint8_t>& Stream()
{
    static std::vector<uint8_t> stream;
    // The static buffer is filled on the first call; later benchmark runs get the same bytes.
    if (!stream.empty())
        return stream;
    uint32_t seq = 0;
    uint32_t x = 12345;
    while (stream.size() < (64u << 20)) {
        const bool audio = seq % 4 == 3;
        // Audio is tested first: frame 0 gets the 60000-byte body, but frame 75, also a multiple
        // of 25, is audio (75 % 4 == 3) and gets 320.
        const uint32_t bodyLength = audio ? 320 : (seq % 25 == 0 ? 60000 : 6000);
        const uint8_t heads[] = {0x80, 1, 80, 60, 0x81, 0, 8, 25};
        // Header, heads, body and trailer together: 24 + 8 + 320 + 8 = 360 for an audio frame.
        // Both the header and the trailer carry this total.
        const uint32_t length = 24 + sizeof(heads) + bodyLength + 8;
        const size_t start = stream.size();
        stream.insert(stream.end(), {'Q', 'X', 'A', 'V'});
        stream.push_back(audio ? 0xF0 : (seq % 25 == 0 ? 0xFD : 0xFC));
        stream.push_back(0);
        stream.push_back(1);
        stream.push_back(0);
        // `seq` moves on here, so the stamp below uses the next number: frame 0 is stamped 40.
        PutLE(stream, seq++, 4);
        PutLE(stream, length, 4);
        PutLE(stream, 0, 4);
        PutLE(stream, seq * 40, 2);
        stream.push_back(sizeof(heads));
        uint8_t sum = 0;
        // Byte sum modulo 256 over the 23 header bytes so far, so the other header fields must be
        // written before it.
        for (size_t i = start; i < stream.size(); ++i)
            sum = static_cast<uint8_t>(sum + stream[i]);
        stream.push_back(sum);
        stream.insert(stream.end(), heads, heads + sizeof(heads));
        for (uint32_t i = 0; i < bodyLength; ++i) {
            x = x * 1103515245u + 12345u;
            stream.push_back(static_cast<uint8_t>(x >> 24) | 0x80); // never forms a marker
        }
        stream.insert(stream.end(), {'q', 'x', 'a', 'v'});
        PutLE(stream, length, 4);
    }
    return stream;
}

void BM_PushQxav(benchmark::State& state)
{
    const std::vector<uint8_t>& stream = Stream();
    const size_t block = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> copy(stream);
    size_t frames = 0;
    for (auto _ : state) {
        // A new parser per iteration keeps leftover bytes of one pass out of the next; creating
        // and destroying it is timed too.
        intptr_t h = SP_CreateStreamParserEx(8, 0x100000);
        SP_FRAME_INFO frame;
        for (size_t off = 0; off < copy.size(); off += block) {
            const size_t n = copy.size() - off < block ? copy.size() - off : block;
            SP_ParseData(h, copy.data() + off, static_cast<int>(n));
            // One block can complete several frames, or none when it is smaller than a frame, so
            // pull until the parser has no more.
            while (SP_GetOneFrame(h, &frame) == 0)
                ++frames;
        }
        SP_Destroy(h);
    }
    benchmark::DoNotOptimize(frames);
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(copy.size());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_PushQxav)->Arg(1 << 10)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
