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
#include "ParserPushes.h"
#include "UnboundedVideoPackets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using parser_pushes::Bytes;
using parser_pushes::Output;
using parser_pushes::PushInTurns;
using parser_pushes::SameFrames;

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

// Times the stream whole and in each push size, the sizes taking turns;
// false when a push size gives other frames or another type than the whole
// push.
bool Row(const char* label, const Bytes& stream, int rounds)
{
    const std::vector<size_t> blocks = {stream.size(), 8192, 64, 7, 1};
    const parser_pushes::Timed t = PushInTurns(stream, blocks, rounds);
    bool same = true;
    std::printf("%s (type %d, %zu frames): whole %.1f ms", label, t.outputs[0].type, t.outputs[0].frames,
                t.seconds[0] * 1e3);
    for (size_t k = 1; k < blocks.size(); ++k) {
        const bool equal = t.outputs[k].type == t.outputs[0].type && SameFrames(t.outputs[k], t.outputs[0]);
        same = same && equal;
        std::printf(", %zu-byte %.1f ms (%.0f ns/byte%s)", blocks[k], t.seconds[k] * 1e3,
                    t.seconds[k] * 1e9 / static_cast<double>(stream.size()), equal ? "" : ", DIFFERENT");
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
        char label[32];
        std::snprintf(label, sizeof(label), "%4zu KB", kb);
        same = Row(label, WithStrayCodes(es, kb * 1024), rounds) && same;
    }
    for (size_t kb : {300, 600}) {
        const Bytes stream = RepeatedStrayCode(kb * 1024);
        const parser_pushes::Timed t = PushInTurns(stream, {stream.size(), 1}, rounds);
        const bool equal = t.outputs[1].type == t.outputs[0].type && SameFrames(t.outputs[1], t.outputs[0]);
        same = same && equal;
        std::printf("%4zu KB of one stray code repeated (type %d): whole %.1f ms (%.0f ns/byte), 1-byte %.1f ms "
                    "(%.0f ns/byte%s)\n",
                    kb, t.outputs[0].type, t.seconds[0] * 1e3, t.seconds[0] * 1e9 / static_cast<double>(stream.size()),
                    t.seconds[1] * 1e3, t.seconds[1] * 1e9 / static_cast<double>(stream.size()), equal ? "" : ", DIFFERENT");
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
