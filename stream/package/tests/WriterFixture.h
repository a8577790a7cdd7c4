#pragma once
// Streams made by ffmpeg, split into frames by our stream parser, fed
// through an MP4-family writer handle; chunks land at their positions in an
// in-memory file that ffprobe, ffmpeg and AtomicParsley then read.

#include "MediaFixture.h"
#include "PackageTestUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace PackageTest {

struct SourceFrame {
    SGFrameInfo info; // pData points into data
    Bytes data;
};

struct Source {
    std::string path;
    std::vector<SourceFrame> frames;
};

// A file written chunk by chunk at the chunks' absolute positions.
struct PositionedFile {
    Bytes bytes;
    size_t chunks = 0;
    static void OnData(SGOutputData* out, void* user)
    {
        PositionedFile& file = *static_cast<PositionedFile*>(user);
        EXPECT_EQ(out->nSeekMode, 0u);
        EXPECT_EQ(out->nOffset, static_cast<uint32_t>(out->llOffset));
        const size_t end = static_cast<size_t>(out->llOffset) + out->nDataLen;
        if (file.bytes.size() < end)
            file.bytes.resize(end);
        std::memcpy(file.bytes.data() + out->llOffset, out->pData, out->nDataLen);
        ++file.chunks;
    }
};

// A file written chunk by chunk: chunks with a position at it, appended
// chunks after everything written so far.
struct FileImage {
    Bytes bytes;
    size_t chunks = 0;
    static void OnData(SGOutputData* out, void* user);
};

// A writer handle of `type` whose chunks build a FileImage; the header is
// written at once unless `header` is false.
struct FileWriter {
    FileImage file;
    void* handle;
    explicit FileWriter(unsigned type, bool header = true);
    ~FileWriter() { SG_DestroyHandle(handle); }
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    int Put(SGFrameInfo frame) { return SG_InputFrame(handle, &frame); }
    // The tail written; the whole file.
    const Bytes& Finish();
};

// ffmpeg output parsed by our parser (stream type 12 TS, 14 AVI); frames
// carry the rate ffmpeg was asked for.
Source LoadSource(const std::string& name, const std::string& ffmpegArgs, uint32_t frameRate, int parserType = 12);

// ffmpeg's 1280x720 25 fps 20 s H.264 stream (no B-frames) with 48 kHz mono
// AAC or MPEG audio layer II, split by our parser; made once per build.
const Source& H264Aac();
const Source& H264Mp2();

// Writes every frame (or the first `limit`) through a writer of `type`;
// the handle is finished unless `finish` is false.
struct WriteResult {
    PositionedFile file;
    SGOutputData backup = {};
    Bytes backupBytes;
};
WriteResult WriteMp4(unsigned type, const Source& source, uint32_t reserve, size_t limit = SIZE_MAX,
                     bool finish = true);

// ffmpeg's 320x240 25 fps 8 s H.264 stream (no B-frames, a key frame each
// second) with 8,000 Hz mono 16-bit PCM or A-law, in AVI, split by our parser.
const Source& H264Pcm();
const Source& H264Alaw();

// Every frame through a finished writer of `type`.
Bytes WriteAll(unsigned type, const Source& source, SGHeaderInfo* header = nullptr);

std::string SaveTemp(const std::string& name, const Bytes& bytes);
std::string RunCommand(const std::string& command, int* status = nullptr);
// ffprobe's codec name, decoded frame count and duration per stream.
struct ProbeStream {
    std::string codec;
    long frames = 0;
    double duration = 0;
};
std::vector<ProbeStream> ProbeStreams(const std::string& path);
// The MD5 column of ffmpeg's framemd5 of a file's first video stream.
std::vector<std::string> VideoFrameMd5(const std::string& path, const std::string& inputOptions = "");

} // namespace PackageTest
