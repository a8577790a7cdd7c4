#pragma once
// A stream pushed through the stream parser in pieces of one size, every
// frame pulled after each push (as a device or network read hands them
// over), and what came out: the type detection settled on, the frames and
// one digest of their bytes and fields in order, so that two push sizes can
// be told apart or found the same. The push sizes of a row are timed in
// turns, so that a change in the machine's load falls on all of them.
#include "StreamParser/StreamParserApi.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace parser_pushes {

using Bytes = std::vector<uint8_t>;

struct Output {
    int type = -1;
    size_t frames = 0;
    uint64_t digest = 1469598103934665603ull; // of every frame's bytes and fields, in order
};

inline bool SameFrames(const Output& a, const Output& b) { return a.frames == b.frames && a.digest == b.digest; }

inline void Mix(Output& out, const void* data, size_t n)
{
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i)
        out.digest = (out.digest ^ p[i]) * 1099511628211ull;
}

// A stream type of 0 leaves the type to detection.
inline Output Push(const Bytes& stream, size_t block, int streamType = 0)
{
    Output out;
    const intptr_t h = streamType ? SP_CreateStreamParserEx(streamType, 1 << 20) : SP_CreateStreamParser(1 << 20);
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

inline double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each push size's output and its median time in seconds.
struct Timed {
    std::vector<Output> outputs;
    std::vector<double> seconds;
};

inline Timed PushInTurns(const Bytes& stream, const std::vector<size_t>& blocks, int rounds, int streamType = 0)
{
    std::vector<std::vector<double>> seconds(blocks.size());
    Timed timed;
    timed.outputs.resize(blocks.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < blocks.size(); ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            timed.outputs[k] = Push(stream, blocks[k], streamType);
            seconds[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    for (const std::vector<double>& s : seconds)
        timed.seconds.push_back(Median(s));
    return timed;
}

} // namespace parser_pushes
