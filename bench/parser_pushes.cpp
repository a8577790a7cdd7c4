// The stream parser over small pushes: an old-format stream with sound, its
// type left to detection, pushed whole, in 64-byte and in 6-byte pieces,
// every frame pulled after each push (as a device or network read hands
// them over). Two shapes are built from ffmpeg's MPEG-4 pictures:
//   wrapped: QXPT pictures with sound after every third (the format is
//            settled at once);
//   bare:    sound frames between bare pictures, which show video without
//            settling a format, so that the parser holds every byte from
//            the first picture on.
// The cost is linear in the length whatever the push size: the time per
// byte of a push size stays the same for a longer stream (run it on two
// lengths), and the 6-byte run stays within a small factor of the whole push
// (what is left is the fixed cost of the two calls each push makes). The
// frames of every push size must equal those of the whole push.
//
// A second table takes AVI chunks whose size fields no recorder writes
// (0xFFFFFFFF), each measured up to the next chunk id instead, in streams of
// 32 KB and 128 KB made of chunks of 8 KB and 32 KB: the search for the
// next id must go on where the last push stopped it, not start again from
// the chunk on every push, so the 1-byte run stays linear in the length.
//
//
// A third table takes raw MPEG-4 part 2 and MPEG-2 video of large pictures
// (32 KB and 128 KB, no start code inside) in the same pushes: a picture
// ends only at the next picture's code, and the search for it must go on
// where the last push stopped it, not from the picture's start.
//
// Usage: strovin_parser_pushes_bench <mpeg-4 elementary stream> [rounds]
#include "ParserPushes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using parser_pushes::Bytes;

void Le(Bytes& b, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Append(Bytes& to, const Bytes& from) { to.insert(to.end(), from.begin(), from.end()); }

Bytes Audio(uint8_t fill)
{
    Bytes b = {0, 0, 1, 0xF0, 14, 4};
    Le(b, 32, 2);
    b.resize(b.size() + 32, fill);
    return b;
}

Bytes Qxpt(const Bytes& body)
{
    Bytes b = {'Q', 'X', 'P', 'T'};
    Le(b, static_cast<uint32_t>(body.size()), 4);
    Append(b, body);
    return b;
}

// The pictures, each from its start code (00 00 01 B6) on; the first keeps
// the headers in front of it.
std::vector<Bytes> Pictures(const Bytes& es)
{
    std::vector<Bytes> cut;
    size_t from = 0;
    for (size_t i = 4; i <= es.size(); ++i) {
        if (i < es.size() && !(es[i] == 0 && es[i + 1] == 0 && es[i + 2] == 1 && es[i + 3] == 0xB6))
            continue;
        cut.emplace_back(es.begin() + static_cast<long>(from), es.begin() + static_cast<long>(i));
        from = i;
    }
    return cut;
}

// Chunks of `chunk` bytes (header included) whose size fields are 0xFFFFFFFF,
// each followed by a sound chunk of 800 bytes, up to `length` bytes.
Bytes UnboundedChunks(size_t length, size_t chunk)
{
    Bytes out;
    for (uint8_t fill = 0x40; out.size() < length; ++fill) {
        Append(out, {'0', '1', 'w', 'b', 0xFF, 0xFF, 0xFF, 0xFF});
        out.resize(out.size() + chunk - 8, static_cast<uint8_t>(0x40 | (fill & 0x3F)));
        Append(out, {'0', '1', 'w', 'b'});
        Le(out, 800, 4);
        out.resize(out.size() + 800, 1);
    }
    out.resize(out.size() + 16, 0);
    return out;
}

// Pictures of `picture` bytes behind the given start code, up to `length`
// bytes; the fill holds no start code.
Bytes LargePictures(size_t length, size_t picture, uint8_t code)
{
    Bytes out;
    for (uint8_t fill = 0x40; out.size() < length; ++fill) {
        Append(out, {0, 0, 1, code});
        out.resize(out.size() + picture - 4, static_cast<uint8_t>(0x40 | (fill & 0x3F)));
    }
    Append(out, {0, 0, 1, code});
    out.resize(out.size() + 100, 0x55);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <mpeg-4 elementary stream> [rounds]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes es((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 101;
    const std::vector<Bytes> pictures = Pictures(es);
    if (pictures.size() < 3) {
        std::fprintf(stderr, "%s: not an MPEG-4 stream with pictures\n", argv[1]);
        return 1;
    }
    Bytes wrapped, bare;
    for (size_t i = 0; i < pictures.size(); ++i) {
        Append(wrapped, Qxpt(pictures[i]));
        if (i % 3 == 2)
            Append(wrapped, Audio(static_cast<uint8_t>(i)));
        Append(bare, Audio(static_cast<uint8_t>(i)));
        Append(bare, pictures[i]);
    }
    for (Bytes* s : {&wrapped, &bare})
        Append(*s, {0xFF, 0xFF, 0xFF, 0xFF});

    bool same = true;
    const struct {
        const char* name;
        const Bytes& bytes;
    } shapes[] = {{"wrapped", wrapped}, {"bare", bare}};
    for (const auto& shape : shapes) {
        const std::vector<size_t> blocks = {shape.bytes.size(), 64, 6};
        const parser_pushes::Timed t = parser_pushes::PushInTurns(shape.bytes, blocks, rounds);
        const double whole = t.seconds[0];
        std::printf("%-7s %6zu bytes: whole %7.1f us (%zu frames)", shape.name, shape.bytes.size(), whole * 1e6,
                    t.outputs[0].frames);
        for (size_t k = 1; k < blocks.size(); ++k) {
            const bool equal = parser_pushes::SameFrames(t.outputs[k], t.outputs[0]);
            same = same && equal;
            std::printf(", %zu-byte %7.1f us = %.2fx, %.1f ns/byte (%zu frames, %s)", blocks[k],
                        t.seconds[k] * 1e6, t.seconds[k] / whole,
                        t.seconds[k] * 1e9 / static_cast<double>(shape.bytes.size()), t.outputs[k].frames,
                        equal ? "same" : "DIFFERENT");
        }
        std::printf("\n");
    }

    // The rest of a row: each push size's time against the whole push, and
    // whether it gave the same frames; whether every size did.
    auto printPushes = [](const Bytes& stream, const std::vector<size_t>& blocks, const parser_pushes::Timed& t) {
        bool equal = true;
        for (size_t k = 1; k < blocks.size(); ++k) {
            const bool same = parser_pushes::SameFrames(t.outputs[k], t.outputs[0]);
            equal = equal && same;
            std::printf(", %zu-byte %.1f us = %.2fx, %.1f ns/byte (%s)", blocks[k], t.seconds[k] * 1e6,
                        t.seconds[k] / t.seconds[0], t.seconds[k] * 1e9 / static_cast<double>(stream.size()),
                        same ? "same" : "DIFFERENT");
        }
        std::printf("\n");
        return equal;
    };
    const int aviRounds = std::min(rounds, 5);
    for (const size_t kb : {size_t(32), size_t(128)}) {
        const Bytes stream = UnboundedChunks(kb * 1024, kb * 1024 / 4);
        const std::vector<size_t> blocks = {stream.size(), 8192, 64, 7, 1};
        const parser_pushes::Timed t = parser_pushes::PushInTurns(stream, blocks, aviRounds, 14);
        std::printf("avi, %3zu KB chunks of size 0xFFFFFFFF, %6zu bytes: whole %7.1f us (%zu frames)", kb / 4,
                    stream.size(), t.seconds[0] * 1e6, t.outputs[0].frames);
        same = printPushes(stream, blocks, t) && same;
    }

    const struct {
        const char* name;
        int streamType;
        uint8_t code;
    } raws[] = {{"mpeg-4", 21, 0xB6}, {"mpeg-2", 25, 0x00}};
    for (const auto& raw : raws) {
        for (const size_t kb : {size_t(32), size_t(128)}) {
            const Bytes stream = LargePictures(kb * 1024 * 4, kb * 1024, raw.code);
            const std::vector<size_t> blocks = {stream.size(), 8192, 64, 7, 1};
            const parser_pushes::Timed t = parser_pushes::PushInTurns(stream, blocks, aviRounds, raw.streamType);
            std::printf("raw %s, %3zu KB pictures, %6zu bytes: whole %7.1f us (%zu frames)", raw.name, kb,
                        stream.size(), t.seconds[0] * 1e6, t.outputs[0].frames);
            same = printPushes(stream, blocks, t) && same;
        }
    }
    return same ? 0 : 1;
}
