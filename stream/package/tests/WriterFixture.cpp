/*
 * Makes test media with ffmpeg, has the parser split it into frames, pushes these through a writer
 * handle and reads the result back with ffprobe or ffmpeg. LoadSource yields a Source, WriteAll or
 * WriteMp4 turns it into a file image in memory, and SaveTemp puts such an image on disk for
 * ProbeStreams and VideoFrameMd5. The image is filled by callbacks that hold its address, so it
 * has to outlive the writer handle.
 */
#include "WriterFixture.h"

#include "MediaTools.h"

#include "Infra/PrintLog.h"

#include <cstdio>
#include <sstream>

namespace PackageTest {

void FileImage::OnData(SGOutputData* out, void* user)
{
    FileImage& file = *static_cast<FileImage*>(user);
    EXPECT_NE(out->nSeekMode, 2u);
    // With 100 bytes written, a 44-byte chunk at position 0 overwrites the start and the size
    // stays 100, while an appended chunk of 10 bytes lands at 100 and makes it 110.
    const size_t at = out->nSeekMode == 1 ? file.bytes.size() : static_cast<size_t>(out->llOffset);
    // The 32-bit offset has to equal the low half of the 64-bit one, in append mode too.
    EXPECT_EQ(out->nOffset, static_cast<uint32_t>(out->llOffset));
    // A chunk that starts beyond the end leaves a gap, which resize fills with zeros.
    if (file.bytes.size() < at + out->nDataLen)
        file.bytes.resize(at + out->nDataLen);
    // An empty chunk may come with a null pointer, which memcpy must not be given; it is still
    // counted below.
    if (out->nDataLen)
        std::memcpy(file.bytes.data() + at, out->pData, out->nDataLen);
    ++file.chunks;
}

FileWriter::FileWriter(unsigned type, bool header)
{
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.pUserData = &file;
    param.pfnDataCallback = &FileImage::OnData;
    handle = SG_CreateHandle(type, &param);
    EXPECT_NE(handle, nullptr);
    if (header) {
        EXPECT_EQ(SG_CreateHeader(handle, nullptr), 0);
    }
}

// The reference points into this writer, so it is valid only as long as the writer lives; the
// handle stays open until the destructor.
const Bytes& FileWriter::Finish()
{
    EXPECT_EQ(SG_CreateTailer(handle, nullptr), 0);
    return file.bytes;
}

Source LoadSource(const std::string& name, const std::string& ffmpegArgs, uint32_t frameRate, int parserType)
{
    Source source;
    source.path = ParserTest::MakeMedia(name, ffmpegArgs);
    // Without media the source has no frames, which callers can test for before they compare
    // anything.
    if (source.path.empty())
        return source;
    // The parser warns about every unbounded video PES of ffmpeg's streams.
    Velkor::Infra::setPrintLogLevel(2);
    const std::vector<ParserTest::PulledFrame> pulled =
        ParserTest::StreamPass(parserType, ParserTest::ReadAll(source.path), 65536);
    for (const ParserTest::PulledFrame& p : pulled) {
        SourceFrame f;
        f.data = p.body; // the elementary-stream bytes, without any container header
        std::memset(&f.info, 0, sizeof(f.info));
        f.info.dwSize = sizeof(f.info);
        f.info.nFrameType = static_cast<uint32_t>(p.info.frameType);
        f.info.nFrameSubType = static_cast<uint32_t>(p.info.frameSubType);
        f.info.nEncodeType = static_cast<uint32_t>(p.info.encodeType);
        f.info.nTimeStamp = static_cast<uint32_t>(p.info.timeStamp);
        f.info.nWidth = static_cast<uint32_t>(p.info.width);
        f.info.nHeight = static_cast<uint32_t>(p.info.height);
        f.info.nFrameRate = frameRate; // the rate ffmpeg was asked for; samples are timed from it
        f.info.nSampleRate = static_cast<uint32_t>(p.info.samplesPerSec);
        f.info.nBitsPerSample = static_cast<uint32_t>(p.info.bitsPerSample);
        f.info.nChannels = static_cast<uint32_t>(p.info.channels);
        source.frames.push_back(std::move(f));
    }
    // Each record borrows the bytes of its own SourceFrame. Moving the Source keeps those buffers,
    // but in a copy pData would still point into the original.
    for (SourceFrame& f : source.frames) {
        f.info.pData = f.data.data();
        f.info.nDataLen = static_cast<uint32_t>(f.data.size());
    }
    return source;
}

namespace {
// 25 frames a second for 20 s make 500 frames, with at most 50 from one key frame to the next.
// Without B-frames, decoding order is also display order. The PES payload minimum of 0 keeps the
// muxer from gathering several audio frames into one PES packet.
std::string H264At25(const char* audioCodec)
{
    return std::string("-f lavfi -i testsrc2=size=1280x720:rate=25 -f lavfi -i sine=r=48000 -t 20 -c:v libx264 "
                       "-g 50 -bf 0 -c:a ") + audioCodec + " -pes_payload_size 0 -f mpegts";
}
} // namespace

const Source& H264Aac()
{
    // The first call runs ffmpeg and the parser; later calls in the same process share the result,
    // even an empty one.
    static const Source source = LoadSource("package_h264_aac_25.ts", H264At25("aac"), 25);
    return source;
}

const Source& H264Mp2()
{
    static const Source source = LoadSource("package_h264_mp2_25.ts", H264At25("mp2"), 25);
    return source;
}

namespace {
std::string H264InAvi(const char* audioCodec)
{
    // 25 frames a second for 8 s make 200 frames, and a key frame interval of 25 gives one per
    // second, 8 in all.
    return std::string("-f lavfi -i testsrc2=size=320x240:rate=25 -f lavfi -i sine=r=8000:f=500 -t 8 -c:v libx264 "
                       "-g 25 -bf 0 -c:a ") + audioCodec + " -ac 1 -f avi";
}
} // namespace

const Source& H264Pcm()
{
    static const Source source = LoadSource("package_h264_pcm_25.avi", H264InAvi("pcm_s16le"), 25, 14);
    return source;
}

const Source& H264Alaw()
{
    static const Source source = LoadSource("package_h264_alaw_25.avi", H264InAvi("pcm_alaw"), 25, 14);
    return source;
}

Bytes WriteAll(unsigned type, const Source& source, SGHeaderInfo* header)
{
    // The constructor is told to skip the header, because the next line writes it with the
    // caller's record.
    FileWriter writer(type, false);
    EXPECT_EQ(SG_CreateHeader(writer.handle, header), 0);
    for (const SourceFrame& f : source.frames)
        writer.Put(f.info);
    return writer.Finish();
}

// Ends in one of two ways: with the tail written, or with the writer's backup record taken in its
// place, as if recording had stopped midway. The limit counts video and audio frames together.
WriteResult WriteMp4(unsigned type, const Source& source, uint32_t reserve, size_t limit, bool finish)
{
    WriteResult result;
    SGCreateParam param;
    std::memset(&param, 0, sizeof(param));
    param.pUserData = &result.file;
    param.pfnDataCallback = &PositionedFile::OnData;
    void* handle = SG_CreateHandle(type, &param);
    EXPECT_NE(handle, nullptr);
    SGHeaderInfo header;
    std::memset(&header, 0, sizeof(header));
    header.dwSize = sizeof(header);
    header.nReserveSize = reserve;
    EXPECT_EQ(SG_CreateHeader(handle, &header), 0);
    size_t samples = 0;
    for (const SourceFrame& f : source.frames) {
        if (samples >= limit)
            break;
        // The source is const and shared between tests, so the call gets a copy of the record.
        SGFrameInfo frame = f.info;
        EXPECT_EQ(SG_InputFrame(handle, &frame), 0);
        ++samples;
    }
    if (finish) {
        EXPECT_EQ(SG_CreateTailer(handle, nullptr), 0);
    } else {
        std::memset(&result.backup, 0, sizeof(result.backup));
        EXPECT_GT(SG_GetBackup(handle, &result.backup), 0);
        // Copied while the handle still exists, since the bytes behind pData belong to the writer;
        // after the return, use backupBytes rather than backup.pData.
        result.backupBytes.assign(result.backup.pData, result.backup.pData + result.backup.nDataLen);
    }
    SG_DestroyHandle(handle);
    return result;
}

// An existing file of that name is overwritten, and the path is returned even if the file could
// not be opened.
std::string SaveTemp(const std::string& name, const Bytes& bytes)
{
    const std::string path = ParserTest::FixtureDir() + "/" + name;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }
    return path;
}

// Captures standard output alone; a caller that wants error messages too adds 2>&1 to the command.
// The status is the raw value of pclose, not the exit code: 0 means success, but exit code 1
// arrives as 256 on Linux.
std::string RunCommand(const std::string& command, int* status)
{
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        if (status)
            *status = -1;
        return text;
    }
    char buffer[4096];
    size_t n;
    // Reads to the end before pclose, so the command can't block on a full pipe or lose its reader
    // halfway.
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        text.append(buffer, n);
    const int rc = ::pclose(pipe);
    if (status)
        *status = rc;
    return text;
}

std::vector<ProbeStream> ProbeStreams(const std::string& path)
{
    std::vector<ProbeStream> streams;
    // ffprobe prints fields in its own order, not the requested one, so duration comes before the
    // frame count: "h264,8.000000,200" is read as 8 seconds and 200 frames.
    const std::string text = RunCommand("ffprobe -v error -count_frames -show_entries "
                                        "stream=codec_name,nb_read_frames,duration -of csv=p=0 '" + path + "'");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        ProbeStream s;
        std::string duration, frames;
        std::getline(fields, s.codec, ',');
        std::getline(fields, duration, ',');
        std::getline(fields, frames, ',');
        // Text that is no number, such as N/A, becomes 0.
        s.duration = std::atof(duration.c_str());
        s.frames = std::atol(frames.c_str());
        streams.push_back(s);
    }
    return streams;
}

std::vector<std::string> VideoFrameMd5(const std::string& path, const std::string& inputOptions)
{
    // The options go before -i, so ffmpeg applies them to the input rather than to the output.
    return MediaTools::FrameMd5(inputOptions + " -i " + MediaTools::Quote(path), "0:v:0");
}

} // namespace PackageTest
