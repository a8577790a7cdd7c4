// FLV: files and streams from ffmpeg-made H.264 and PCM, checked by flvmeta
// and ffprobe; tag times, audio flags and the sequence header.

#include "WriterFixture.h"

#include <gtest/gtest.h>

using namespace PackageTest;

namespace {

uint32_t Be24(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 16 | b[at + 1] << 8 | b[at + 2];
}

struct Tag {
    uint8_t type;
    uint32_t time; // with the extended byte
    Bytes data;
};

// The tags from `from` on (13: behind the file header).
std::vector<Tag> Tags(const Bytes& file, size_t from = 0)
{
    std::vector<Tag> tags;
    for (size_t at = from; at + 15 <= file.size();) {
        Tag t;
        t.type = file[at];
        const uint32_t size = Be24(file, at + 1);
        t.time = Be24(file, at + 4) | uint32_t(file[at + 7]) << 24;
        if (at + 11 + size + 4 > file.size())
            break;
        t.data.assign(file.begin() + at + 11, file.begin() + at + 11 + size);
        tags.push_back(t);
        at += 11 + size + 4;
    }
    return tags;
}

} // namespace

TEST(FlvPacket, FilePassesFlvmetaAndPlaysLikeTheSource)
{
    const Source& source = H264Pcm();
    ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
    const Bytes file = WriteAll(4, source);
    const std::string path = SaveTemp("out_flv_4.flv", file);
    int status = 0;
    const std::string check = RunCommand("flvmeta --check '" + path + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << check;
    EXPECT_EQ(file[4], 5); // audio and video, rewritten at the end
    const std::vector<ProbeStream> streams = ProbeStreams(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].codec, "h264");
    EXPECT_EQ(streams[0].frames, 200);
    EXPECT_EQ(streams[1].codec, "pcm_s16le");
    EXPECT_EQ(VideoFrameMd5(path), VideoFrameMd5(source.path));
    const std::string times = RunCommand("ffprobe -v error -select_streams v -show_entries packet=pts -of csv=p=0 '" +
                                         path + "' | head -4 | tr '\\n' ' '");
    EXPECT_EQ(times, "0 40 80 120 ");
}

TEST(FlvPacket, TagsOfAStream)
{
    StreamWriter w(8);
    Bytes mpeg4 = Filler(50);
    EXPECT_TRUE(w.Put(Video(0, mpeg4, 352, 288, 25, 1), 3).empty()); // MPEG-4: refused, nothing at all
    // A key frame without parameter sets: configuration version 0, no SPS.
    Bytes key = {0, 0, 0, 1, 0x65, 1, 2, 3};
    const Bytes head = w.Put(Video(0, key));
    ASSERT_EQ(head.size(), 13u + 283 + 31 + 28);
    EXPECT_EQ(head[4], 5);
    const std::vector<Tag> first = Tags(head, 13);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].type, 18);
    EXPECT_EQ(first[0].data.size(), 268u);
    EXPECT_EQ(Bytes(first[1].data.begin(), first[1].data.begin() + 11),
              (Bytes{0x17, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xE0}));
    EXPECT_EQ(first[2].data, (Bytes{0x17, 1, 0, 0, 0, 0, 0, 0, 4, 0x65, 1, 2, 3}));
    Bytes p = {0, 0, 0, 1, 0x41, 9};
    for (uint32_t i = 1; i <= 3; ++i) {
        const std::vector<Tag> tags = Tags(w.Put(Video(1, p)));
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0].time, 40 * i);
    }
    // 8,000 Hz mono 16-bit PCM after video frame 3 (120 ms): 120, then 140.
    Bytes pcm = Filler(320);
    const std::vector<Tag> a1 = Tags(w.Put(Audio(16, 8000, 1, 0, pcm)));
    const std::vector<Tag> a2 = Tags(w.Put(Audio(16, 8000, 1, 0, pcm)));
    ASSERT_EQ(a1.size(), 1u);
    ASSERT_EQ(a2.size(), 1u);
    EXPECT_EQ(a1[0].type, 8);
    EXPECT_EQ(a1[0].data[0], 0x32);
    EXPECT_EQ(a1[0].time, 120u);
    EXPECT_EQ(a2[0].time, 140u);
    Bytes alaw = Filler(160);
    EXPECT_TRUE(w.Put(Audio(14, 8000, 1, 0, alaw), 3).empty());
    EXPECT_TRUE(w.Put(Audio(26, 8000, 1, 0, alaw), 3).empty()); // no AAC either
    // A stream writes nothing at the end.
    const size_t chunks = w.sink.chunks.size();
    EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 0);
    EXPECT_EQ(w.sink.chunks.size(), chunks);
}

TEST(FlvPacket, TimesPastTwentyFourBitsUseTheExtendedByte)
{
    StreamWriter w(8);
    Bytes key = {0, 0, 0, 1, 0x65, 1};
    w.Put(Video(0, key, 352, 288, 1)); // one frame a second
    Bytes p = {0, 0, 0, 1, 0x41, 2};
    const uint32_t frames = (1u << 24) / 1000 + 1; // 16,778 s
    for (uint32_t i = 1; i < frames; ++i)
        w.Put(Video(1, p, 352, 288, 1));
    const std::vector<Tag> tags = Tags(w.Put(Video(1, p, 352, 288, 1)));
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].time, frames * 1000u);
    EXPECT_GT(tags[0].time, 0xFFFFFFu);
}

TEST(FlvPacket, RefusedFrames)
{
    StreamWriter w(4);
    Bytes key = {0, 0, 0, 1, 0x65, 1};
    EXPECT_TRUE(w.Put(Video(0, key, 352, 288, 0), 3).empty()); // no rate: every time would divide by 0
    EXPECT_TRUE(w.Put(Frame(3, 0, 0, key), 3).empty());
    Bytes huge = Filler(2 * 1024 * 1024);
    EXPECT_TRUE(w.Put(Video(0, huge), 3).empty());
    EXPECT_FALSE(w.Put(Video(0, key)).empty()); // a rate starts it
}
