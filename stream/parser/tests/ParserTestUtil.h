#pragma once
// Pulls frames out of a stream handle into owned copies, so frames of
// different passes can be compared after their pointers have expired, and
// pushes a stream in pieces of the sizes its frames must not depend on.

#include "QxavBuilder.h"
#include "StreamParser/StreamParserApi.h"

#include <cstring>
#include <random>
#include <string>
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

// One stream pass: the bytes pushed in pieces of the given sizes (cycled),
// then flushed. With a prefix, the handle first takes those bytes and is
// cleared, after which it must give what a fresh handle gives.
inline std::vector<PulledFrame> CutPass(int streamType, const Bytes& bytes, const std::vector<size_t>& sizes,
                                        const Bytes& prefix = Bytes())
{
    const intptr_t handle = streamType ? SP_CreateStreamParserEx(streamType, 0) : SP_CreateStreamParser(0);
    if (!prefix.empty()) {
        PushInChunks(handle, prefix, sizes);
        SP_ClearBuffer(handle);
    }
    std::vector<PulledFrame> frames = PushInChunks(handle, bytes, sizes);
    SP_FlushBuffer(handle);
    PullAll(handle, frames);
    SP_Destroy(handle);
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

// The push sizes a stream is cut by when its frames must not depend on the
// cut: single bytes and the sizes that fall across markers and start codes
// at every offset, a transport packet's size, and seeded random sizes.
struct PushCut {
    std::string name;
    std::vector<size_t> sizes;
};

inline std::vector<PushCut> PushCuts()
{
    std::vector<PushCut> cuts;
    for (size_t n : {1, 2, 3, 7, 13, 188})
        cuts.push_back({std::to_string(n), {n}});
    for (unsigned seed : {1u, 2u, 3u})
        cuts.push_back({"random " + std::to_string(seed), RandomSizes(seed, 997, 600)});
    return cuts;
}

// The stream with one byte in `every` changed, at seeded places past its
// first tenth (so that headers read once stay whole).
inline Bytes WithFlippedBytes(Bytes stream, size_t every, unsigned seed)
{
    if (every == 0 || stream.empty())
        return stream;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<size_t> at(stream.size() / 10, stream.size() - 1);
    std::uniform_int_distribution<int> mask(1, 255);
    for (size_t i = stream.size() / every; i > 0; --i)
        stream[at(rng)] ^= static_cast<uint8_t>(mask(rng));
    return stream;
}

// Where two passes first part, for a test's message; empty when they agree.
inline std::string FirstDifference(const std::vector<PulledFrame>& got, const std::vector<PulledFrame>& want)
{
    auto describe = [](const PulledFrame& f) {
        return std::to_string(f.data.size()) + " bytes, type " + std::to_string(f.info.frameType) + "/" +
               std::to_string(f.info.frameSubType) + ", number " + std::to_string(f.info.frameSeq) + ", stamp " +
               std::to_string(f.info.timeStamp) + ", status " + std::to_string(f.info.frameStatus);
    };
    for (size_t i = 0; i < got.size() && i < want.size(); ++i) {
        if (SameFrame(got[i], want[i]))
            continue;
        std::string what = "frame " + std::to_string(i) + ": " + describe(got[i]) + "; expected " + describe(want[i]);
        if (got[i].data == want[i].data && got[i].body == want[i].body) {
            const unsigned char* a = reinterpret_cast<const unsigned char*>(&got[i].info);
            const unsigned char* b = reinterpret_cast<const unsigned char*>(&want[i].info);
            size_t at = 0;
            while (at < sizeof(SP_FRAME_INFO) && a[at] == b[at])
                ++at;
            what += at < sizeof(SP_FRAME_INFO) ? "; the records part at byte " + std::to_string(at)
                                               : "; the extension records part";
        }
        return what;
    }
    if (got.size() != want.size())
        return std::to_string(got.size()) + " frames, expected " + std::to_string(want.size());
    return std::string();
}

} // namespace ParserTest
