// ASF: files and broadcast streams written from ffmpeg-made frames, read
// back by ffprobe and ffmpeg; header, padding, packet and index layouts.

#include "WriterFixture.h"

#include <gtest/gtest.h>

using namespace PackageTest;

namespace {

uint32_t Le32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint64_t Le64(const Bytes& b, size_t at)
{
    return Le32(b, at) | uint64_t(Le32(b, at + 4)) << 32;
}

// Position of the object whose GUID starts with `first` (little-endian data1), or npos.
size_t FindObject(const Bytes& b, uint32_t first, size_t from = 0)
{
    for (size_t at = from; at + 24 <= b.size(); ++at)
        if (Le32(b, at) == first)
            return at;
    return std::string::npos;
}

// Send time and key flag of a stream's first packets, a line each.
std::string SendTimes(const std::string& path, const char* stream, int count)
{
    return RunCommand("ffprobe -v error -select_streams " + std::string(stream) +
                      " -show_entries packet=dts_time,flags -of csv=p=0 '" + path + "' | head -" +
                      std::to_string(count) + " | cut -c1-10");
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

const uint32_t kPaddingGuid = 0x1806D474, kSimpleIndexGuid = 0x33000890, kStreamGuid = 0xB7DC0791;

} // namespace

TEST(AsfPacket, FileAndStreamPlayLikeTheSource)
{
    const Source& source = H264Alaw();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    const std::vector<std::string> expected = VideoFrameMd5(source.path);
    ASSERT_EQ(expected.size(), 200u);
    for (unsigned type : {1u, 5u}) {
        SCOPED_TRACE(type);
        const std::string path = SaveTemp("out_asf_" + std::to_string(type) + ".asf", WriteAll(type, source));
        int status = 0;
        EXPECT_EQ(RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1", &status), "");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(VideoFrameMd5(path), expected);
        // Send times step by 40 ms from 0 with key frames once a second;
        // A-law by its bytes: 1,024 bytes are 128 ms.
        EXPECT_EQ(SendTimes(path, "v", 4), "0.000000,K\n0.040000,_\n0.080000,_\n0.120000,_\n");
        const std::string times = SendTimes(path, "v", 200);
        EXPECT_EQ(Count(times, "K"), 8u);
        EXPECT_NE(times.find("\n1.000000,K\n"), std::string::npos);
        EXPECT_NE(times.find("\n7.960000,_\n"), std::string::npos);
        EXPECT_EQ(SendTimes(path, "a", 3), "0.000000,K\n0.128000,K\n0.256000,K\n");
        // A broadcast header is out before any sound: it declares the default PCM.
        const std::vector<ProbeStream> streams = ProbeStreams(path);
        ASSERT_EQ(streams.size(), 2u);
        EXPECT_EQ(streams[1].codec, type == 1 ? "pcm_alaw" : "pcm_s16le");
        EXPECT_EQ(streams[1].frames, 63);
    }
}

TEST(AsfPacket, HeaderPaddingAndIndexSizes)
{
    // Video only: 3 header objects, padding 332; with audio declared 4 and 216.
    for (bool audio : {false, true}) {
        FileWriter w(1);
        Bytes key = Filler(100), sound = Filler(320);
        if (audio) {
            EXPECT_EQ(w.Put(Audio(14, 8000, 1, 0, sound)), 0); // before the key frame: declared, lost
        }
        for (int i = 0; i < 60; ++i)
            EXPECT_EQ(w.Put(Video(i % 25 ? 1 : 0, key)), 0);
        const Bytes& file = w.Finish();
        EXPECT_EQ(Le64(file, 16), 768u);
        EXPECT_EQ(Le32(file, 24), audio ? 4u : 3u);
        const size_t padding = FindObject(file, kPaddingGuid);
        ASSERT_NE(padding, std::string::npos);
        EXPECT_EQ(Le64(file, padding + 16), audio ? 216u : 332u);
        EXPECT_EQ(Le64(file, 768 + 16), 50u + 60 * 2076); // Data Object size
        EXPECT_EQ(Le64(file, 768 + 40), 60u);             // Total Data Packets
        // Index entries at send times 40, 1040, 2040 (the frames 1, 26 and 51).
        const size_t index = 818 + 60 * 2076;
        ASSERT_EQ(FindObject(file, kSimpleIndexGuid, index), index);
        EXPECT_EQ(Le32(file, index + 52), 3u);
        EXPECT_EQ(Le64(file, index + 16), 56u + 3 * 6);
        EXPECT_EQ(Le32(file, index + 56 + 6), 25u); // the key frame of 1040 ms is packet 25
        EXPECT_EQ(file.size(), index + 56 + 3 * 6);
        EXPECT_EQ(Le64(file, 30 + 16 + 16 + 8), file.size()); // File Size after the tail
    }
}

TEST(AsfPacket, PacketsOfAFrame)
{
    struct Case {
        size_t length;
        size_t packets;
        uint16_t lastPadding;
    } cases[] = {{2048, 1, 0}, {2049, 2, 2047}, {1, 1, 2047}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        FileWriter w(5);
        Bytes key = Filler(c.length);
        EXPECT_EQ(w.Put(Video(0, key)), 0);
        const Bytes& file = w.file.bytes;
        ASSERT_EQ(file.size(), 818 + c.packets * 2076);
        const size_t last = 818 + (c.packets - 1) * 2076;
        EXPECT_EQ(file[last], 0x82);
        EXPECT_EQ(file[last + 5] | file[last + 6] << 8, c.lastPadding);
        EXPECT_EQ(file[last + 13], 0x81); // key frame of stream 1
        EXPECT_EQ(Le32(file, last + 20), c.length);
        // A broadcast stream writes nothing at the end.
        const size_t before = w.file.chunks;
        EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 0);
        EXPECT_EQ(w.file.chunks, before);
    }
}

TEST(AsfPacket, Mpeg4ConfigurationGoesIntoTheHeader)
{
    // Visual object sequence, then a 20-byte configuration from the video
    // object start code, then the picture.
    Bytes frame = {0x00, 0x00, 0x01, 0xB0, 0x01, 0x00, 0x00, 0x01, 0x00};
    const Bytes config = Filler(16, 0x20);
    frame.insert(frame.end(), config.begin(), config.end()); // 4 + 16 = 20 bytes of configuration
    const Bytes picture = {0x00, 0x00, 0x01, 0xB6, 0x10, 0x20, 0x30};
    frame.insert(frame.end(), picture.begin(), picture.end());
    FileWriter w(1);
    EXPECT_EQ(w.Put(Video(0, frame, 352, 288, 25, 1)), 0);
    const Bytes& file = w.Finish();
    const size_t stream = FindObject(file, kStreamGuid, 30);
    ASSERT_NE(stream, std::string::npos);
    EXPECT_EQ(Le64(file, stream + 16), 149u);
    EXPECT_EQ(Le64(file, 16), 768u);
    EXPECT_EQ(Le32(file, stream + 78 + 11 + 16), 0x3253344Du); // "M4S2"
    EXPECT_EQ(Le32(file, 818 + 20), picture.size());             // the packet carries the picture alone
}

TEST(AsfPacket, RefusedAndIgnoredFrames)
{
    FileWriter w(1);
    Bytes payload = Filler(10);
    SGFrameInfo none = Video(0, payload);
    none.nDataLen = 0;
    EXPECT_EQ(w.Put(none), 3);
    EXPECT_EQ(w.Put(Frame(3, 0, 0, payload)), 3);
    const size_t before = w.file.bytes.size();
    EXPECT_EQ(w.Put(Audio(26, 8000, 1, 0, payload)), 3); // AAC has no WAVE tag: refused, nothing written
    EXPECT_EQ(w.file.bytes.size(), before);
    // A frame whose packets cannot fit the 2 MiB buffer is refused whole.
    Bytes huge = Filler(2 * 1024 * 1024);
    EXPECT_EQ(w.Put(Video(0, huge)), 3);
}
