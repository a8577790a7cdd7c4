// Type detection over small pushes: raw H.264 that holds a few start codes
// of program-stream kinds (00 00 01 BC, whose next unit never follows) stays
// undecided until its end or the detection's 256 KB look-ahead, so every
// push goes back to those positions. The stream is cut to 41, 82 and 256 KB
// and pushed whole, in 8,192-, 64-, 7- and 1-byte pieces, its type left to
// detection and every frame pulled after each push. The cost must be linear
// in the bytes whatever the push size: twice the bytes in the same pieces
// cost about twice. The frames and the type of every push size must equal
// those of the whole push.
//
// A second table takes a stream made of one stray code only, 00 00 01 BC
// 00 02 11 over and over, at 300 and 600 KB, pushed whole and a byte at a
// time: each code's length ends inside the next unit, so the scan from every
// code steps over every other one up to the look-ahead, and the scans of
// the many codes must share the way they have in common.
//
// A third table, when a program stream is named, takes its first 256 KB and
// 1 MB through the same pushes, as written and with the length field of
// every video packet set to 0 (as some devices write video): a pack waits
// for the next pack's start code to end it, such a packet is stepped over
// byte by byte, and the walk over a pack's packets must go on where the last
// push left it rather than from the pack's start.
//
// Usage: strovin_parser_detect_bench <raw H.264 of 256 KB or more> [rounds]
//        [program stream of 1 MB or more]
// (ffmpeg -f lavfi -i testsrc=size=352x288:rate=25 -f lavfi -i sine -t 40
//  -c:v mpeg2video -c:a mp2 -f vob detect.vob)
#include "StreamParser/StreamParserApi.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Output {
    int type = -1;
    size_t frames = 0;
    uint64_t digest = 1469598103934665603ull; // of every frame's bytes and fields, in order
};

void Mix(Output& out, const void* data, size_t n)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i)
        out.digest = (out.digest ^ p[i]) * 1099511628211ull;
}

Output Push(const Bytes& stream, size_t block)
{
    Output out;
    const intptr_t h = SP_CreateStreamParser(1 << 20);
    auto pull = [&] {
        SP_FRAME_INFO f;
        while (SP_GetOneFrame(h, &f) == 0) {
            ++out.frames;
            const int32_t fields[] = {f.frameType, f.frameSubType, f.streamType, f.frameSeq,
                                      static_cast<int32_t>(f.frameStatus), f.width};
            Mix(out, fields, sizeof(fields));
            Mix(out, f.frameData, f.frameDataLen);
        }
    };
    for (size_t at = 0; at < stream.size(); at += block) {
        const size_t n = std::min(block, stream.size() - at);
        SP_ParseData(h, const_cast<uint8_t*>(stream.data() + at), static_cast<int>(n));
        pull();
    }
    SP_FlushBuffer(h);
    pull();
    SP_GetStreamType(h, &out.type);
    SP_Destroy(h);
    return out;
}

// The first `length` bytes of the stream with a stray code put in front of
// the first start codes from 256, 1,024, 2,048 and 3,072 bytes on: before
// the start-code statistics would settle the type at 4,096 bytes.
Bytes WithStrayCodes(const Bytes& es, size_t length)
{
    static const uint8_t stray[] = {0, 0, 1, 0xBC, 0, 2, 0x11, 0x11};
    Bytes out;
    size_t mark = 0;
    const size_t marks[] = {256, 1024, 2048, 3072};
    for (size_t i = 0; i < es.size() && out.size() < length; ++i) {
        if (mark < 4 && i >= marks[mark] && i + 2 < es.size() && es[i] == 0 && es[i + 1] == 0 && es[i + 2] == 1) {
            out.insert(out.end(), std::begin(stray), std::end(stray));
            ++mark;
        }
        out.push_back(es[i]);
    }
    out.resize(std::min(out.size(), length));
    return out;
}

Bytes RepeatedStrayCode(size_t length)
{
    static const uint8_t unit[] = {0, 0, 1, 0xBC, 0, 2, 0x11};
    Bytes out;
    while (out.size() < length)
        out.insert(out.end(), std::begin(unit), std::end(unit));
    out.resize(length);
    return out;
}

// The program stream with the length field of every video packet set to 0.
Bytes WithUnboundedVideoPackets(Bytes ps)
{
    auto be32 = [&](size_t at) {
        return (uint32_t(ps[at]) << 24) | (uint32_t(ps[at + 1]) << 16) | (uint32_t(ps[at + 2]) << 8) | ps[at + 3];
    };
    size_t at = 0;
    while (at + 14 <= ps.size() && be32(at) == 0x1BA) {
        at += (ps[at + 4] & 0xF0) == 0x20 ? 12 : 14 + (ps[at + 13] & 7);
        while (at + 6 <= ps.size() && (be32(at) >> 8) == 1 && be32(at) != 0x1BA) {
            const size_t length = (size_t(ps[at + 4]) << 8) | ps[at + 5];
            if ((be32(at) & 0xF0) == 0xE0)
                ps[at + 4] = ps[at + 5] = 0;
            at += 6 + length;
        }
    }
    return ps;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times the stream whole and in each push size, the sizes taking turns so
// that a change in the machine's load falls on all of them; false when a
// push size gives other frames or another type than the whole push.
bool Row(const char* label, const Bytes& stream, int rounds)
{
    const size_t blocks[] = {stream.size(), 8192, 64, 7, 1};
    const int kinds = static_cast<int>(sizeof(blocks) / sizeof(blocks[0]));
    std::vector<double> seconds[5];
    Output outputs[5];
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < kinds; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            outputs[k] = Push(stream, blocks[k]);
            seconds[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    bool same = true;
    std::printf("%s (type %d, %zu frames): whole %.1f ms", label, outputs[0].type, outputs[0].frames,
                Median(seconds[0]) * 1e3);
    for (int k = 1; k < kinds; ++k) {
        const bool equal = outputs[k].type == outputs[0].type && outputs[k].frames == outputs[0].frames &&
                           outputs[k].digest == outputs[0].digest;
        same = same && equal;
        std::printf(", %zu-byte %.1f ms (%.0f ns/byte%s)", blocks[k], Median(seconds[k]) * 1e3,
                    Median(seconds[k]) * 1e9 / static_cast<double>(stream.size()), equal ? "" : ", DIFFERENT");
    }
    std::printf("\n");
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <raw H.264 of 256 KB or more> [rounds]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes es((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    if (es.size() < 256 * 1024) {
        std::fprintf(stderr, "%s: %zu bytes, 256 KB or more wanted\n", argv[1], es.size());
        return 1;
    }
    bool same = true;
    for (size_t kb : {41, 82, 256}) {
        const Bytes stream = WithStrayCodes(es, kb * 1024);
        const size_t blocks[] = {stream.size(), 8192, 64, 7, 1};
        const int kinds = static_cast<int>(sizeof(blocks) / sizeof(blocks[0]));
        std::vector<double> seconds[5];
        Output outputs[5];
        // The push sizes take turns, so that a change in the machine's load
        // falls on all of them.
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < kinds; ++k) {
                const auto t0 = std::chrono::steady_clock::now();
                outputs[k] = Push(stream, blocks[k]);
                seconds[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
        }
        std::printf("%4zu KB (type %d, %zu frames): whole %.1f ms", kb, outputs[0].type, outputs[0].frames,
                    Median(seconds[0]) * 1e3);
        for (int k = 1; k < kinds; ++k) {
            const bool equal = outputs[k].type == outputs[0].type && outputs[k].frames == outputs[0].frames &&
                               outputs[k].digest == outputs[0].digest;
            same = same && equal;
            std::printf(", %zu-byte %.1f ms (%.0f ns/byte%s)", blocks[k], Median(seconds[k]) * 1e3,
                        Median(seconds[k]) * 1e9 / static_cast<double>(stream.size()), equal ? "" : ", DIFFERENT");
        }
        std::printf("\n");
    }
    for (size_t kb : {300, 600}) {
        const Bytes stream = RepeatedStrayCode(kb * 1024);
        const size_t blocks[] = {stream.size(), 1};
        std::vector<double> seconds[2];
        Output outputs[2];
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                const auto t0 = std::chrono::steady_clock::now();
                outputs[k] = Push(stream, blocks[k]);
                seconds[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            }
        }
        const bool equal = outputs[1].type == outputs[0].type && outputs[1].frames == outputs[0].frames &&
                           outputs[1].digest == outputs[0].digest;
        same = same && equal;
        std::printf("%4zu KB of one stray code repeated (type %d): whole %.1f ms (%.0f ns/byte), 1-byte %.1f ms "
                    "(%.0f ns/byte%s)\n",
                    kb, outputs[0].type, Median(seconds[0]) * 1e3,
                    Median(seconds[0]) * 1e9 / static_cast<double>(stream.size()), Median(seconds[1]) * 1e3,
                    Median(seconds[1]) * 1e9 / static_cast<double>(stream.size()), equal ? "" : ", DIFFERENT");
    }
    if (argc > 3) {
        std::ifstream psIn(argv[3], std::ios::binary);
        const Bytes ps((std::istreambuf_iterator<char>(psIn)), std::istreambuf_iterator<char>());
        if (ps.size() < 1024 * 1024) {
            std::fprintf(stderr, "%s: %zu bytes, 1 MB or more wanted\n", argv[3], ps.size());
            return 1;
        }
        const Bytes unbounded = WithUnboundedVideoPackets(ps);
        for (const Bytes* source : {&ps, &unbounded}) {
            for (size_t kb : {256, 1024}) {
                const Bytes stream(source->begin(), source->begin() + static_cast<std::ptrdiff_t>(kb * 1024));
                char label[96];
                std::snprintf(label, sizeof(label), "%4zu KB of program stream%s", kb,
                              source == &ps ? "" : ", video packets of length 0");
                same = Row(label, stream, rounds) && same;
            }
        }
    }
    return same ? 0 : 1;
}
