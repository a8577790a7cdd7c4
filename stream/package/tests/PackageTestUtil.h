/*
 * Drives a packer through the public SG_ calls without touching the disk. Frame, Video and Audio
 * describe a payload, StreamWriter::Put feeds that record in, and the data callback adds each
 * delivered chunk to a Collector, from which Put takes what its own call produced. The handle
 * knows its collector by address and a record borrows its payload by pointer, so both must stay in
 * place while in use.
 */
#pragma once
// Collects what a writer handle delivers, and builds frame records.

#include "StreamPackage/StreamPackageApi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace PackageTest {

typedef std::vector<unsigned char> Bytes;

struct Chunk {
    Bytes data;
    uint32_t seekMode;
    int64_t offset;
};

struct Collector {
    std::vector<Chunk> chunks;

    static void OnData(SGOutputData* out, void* user)
    {
        // Copies the bytes, so a collected chunk stays intact whatever the writer later does with
        // its buffer.
        static_cast<Collector*>(user)->chunks.push_back(
            {Bytes(out->pData, out->pData + out->nDataLen), out->nSeekMode, out->llOffset});
    }

    SGCreateParam Param()
    {
        SGCreateParam param;
        std::memset(&param, 0, sizeof(param));
        param.dwSize = sizeof(param);
        param.pUserData = this;
        param.pfnDataCallback = &Collector::OnData;
        return param;
    }

    // Everything delivered in append mode, in order.
    Bytes Stream() const
    {
        Bytes all;
        for (const Chunk& c : chunks)
            all.insert(all.end(), c.data.begin(), c.data.end());
        return all;
    }
};

// A handle of one streaming packer type (everything in append mode) whose
// chunks are collected.
struct StreamWriter {
    Collector sink;
    void* handle;

    explicit StreamWriter(unsigned type)
    {
        SGCreateParam param = sink.Param();
        handle = SG_CreateHandle(type, &param);
        EXPECT_NE(handle, nullptr);
    }
    ~StreamWriter() { SG_DestroyHandle(handle); }
    // A copy would destroy the same handle twice, and its callback would still fill the first
    // object's sink.
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    // The bytes the frame produced, in order (empty when none).
    Bytes Put(SGFrameInfo frame, int expected = 0)
    {
        // Chunks from earlier calls stay in the sink; with 3 there already, the loop below starts
        // at index 3 and returns just this frame's output.
        const size_t before = sink.chunks.size();
        EXPECT_EQ(SG_InputFrame(handle, &frame), expected);
        Bytes out;
        for (size_t i = before; i < sink.chunks.size(); ++i) {
            EXPECT_EQ(sink.chunks[i].seekMode, 1u);
            out.insert(out.end(), sink.chunks[i].data.begin(), sink.chunks[i].data.end());
        }
        return out;
    }
};

// Bytes start + i % 200: no zero byte for a start of 1 to 56, so no start code.
inline Bytes Filler(size_t n, unsigned char start = 0x10)
{
    Bytes b(n);
    // The top value is start + 199: 56 gives 255, while 57 would give 256, which wraps to a zero
    // byte.
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>(start + i % 200);
    return b;
}

inline SGFrameInfo Frame(uint32_t type, uint32_t subType, uint32_t encodeType, Bytes& payload)
{
    SGFrameInfo frame;
    // Fields not set below, the time stamp among them, stay 0.
    std::memset(&frame, 0, sizeof(frame));
    frame.dwSize = sizeof(frame);
    frame.pData = payload.data();
    frame.nDataLen = static_cast<uint32_t>(payload.size());
    frame.nFrameType = type;
    frame.nFrameSubType = subType;
    frame.nEncodeType = encodeType;
    return frame;
}

inline SGFrameInfo Video(uint32_t subType, Bytes& payload, uint32_t width = 704, uint32_t height = 576,
                         uint32_t rate = 25, uint32_t encodeType = 2)
{
    SGFrameInfo frame = Frame(1, subType, encodeType, payload);
    frame.nWidth = width;
    frame.nHeight = height;
    frame.nFrameRate = rate;
    return frame;
}

inline SGFrameInfo Audio(uint32_t encodeType, uint32_t rate, uint32_t channels, uint32_t bitRate, Bytes& payload)
{
    SGFrameInfo frame = Frame(2, 0, encodeType, payload);
    frame.nSampleRate = rate;
    frame.nChannels = channels;
    // Fixed at 16 whatever the encoding, so an A-law record (type 14) carries it too.
    frame.nBitsPerSample = 16;
    frame.nBitRate = bitRate;
    return frame;
}

} // namespace PackageTest
