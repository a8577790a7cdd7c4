#pragma once
// Pulls frames out of a stream handle into owned copies, so frames of
// different passes can be compared after their pointers have expired.

#include "QxavBuilder.h"
#include "StreamParser/StreamParserApi.h"

#include <cstring>
#include <random>
#include <vector>

namespace ParserTest {

struct PulledFrame {
    SP_FRAME_INFO info;   // pointers cleared
    SP_FRAME_INFO_EX ext;
    Bytes data;
    Bytes body;
    Bytes signature;
};

inline PulledFrame Own(const SP_FRAME_INFO& frame, const SP_FRAME_INFO_EX& ext)
{
    PulledFrame out;
    out.info = frame;
    out.ext = ext;
    if (frame.frameData)
        out.data.assign(frame.frameData, frame.frameData + frame.frameDataLen);
    if (frame.frameBody)
        out.body.assign(frame.frameBody, frame.frameBody + frame.frameBodyLen);
    if (frame.signData)
        out.signature.assign(frame.signData, frame.signData + frame.signLen);
    out.info.frameData = out.info.frameBody = out.info.signData = out.info.b0Data = out.info.b1Data = nullptr;
    return out;
}

inline void PullAll(intptr_t handle, std::vector<PulledFrame>& frames)
{
    SP_FRAME_INFO frame;
    SP_FRAME_INFO_EX ext;
    for (;;) {
        std::memset(&frame, 0, sizeof(frame));
        std::memset(&ext, 0, sizeof(ext));
        if (SP_GetOneFrameEx(handle, &frame, &ext) != 0)
            break;
        frames.push_back(Own(frame, ext));
    }
}

// Pushes the stream in chunks of the given sizes (cycled); each chunk lives in
// its own block that is freed right after the following push, so a parser
// that kept a pointer into an old block would be caught by the sanitizers.
inline std::vector<PulledFrame> PushInChunks(intptr_t handle, const Bytes& stream, const std::vector<size_t>& sizes)
{
    std::vector<PulledFrame> frames;
    Bytes previous;
    size_t k = 0;
    for (size_t off = 0; off < stream.size(); ++k) {
        const size_t n = std::min(sizes[k % sizes.size()], stream.size() - off);
        Bytes block(stream.begin() + static_cast<long>(off), stream.begin() + static_cast<long>(off + n));
        SP_ParseData(handle, block.data(), static_cast<int>(block.size()));
        PullAll(handle, frames);
        previous.swap(block);
        off += n;
    }
    return frames;
}

inline std::vector<size_t> RandomSizes(unsigned seed, size_t count, size_t maxSize)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> pick(1, maxSize);
    std::vector<size_t> sizes(count);
    for (size_t& s : sizes)
        s = pick(rng);
    return sizes;
}

inline bool SameFrame(const PulledFrame& a, const PulledFrame& b)
{
    return std::memcmp(&a.info, &b.info, sizeof(a.info)) == 0 && std::memcmp(&a.ext, &b.ext, sizeof(a.ext)) == 0 &&
           a.data == b.data && a.body == b.body && a.signature == b.signature;
}

} // namespace ParserTest
