// Matroska: H.264 and MPEG-4 files read back by mkvmerge and ffprobe;
// cluster, block and cue layout on small inputs and the empty file.

#include "WriterFixture.h"

#include <gtest/gtest.h>

using namespace PackageTest;

namespace {

uint32_t Be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// Value of an 8-byte size field (first byte 0x01).
uint64_t Size8(const Bytes& b, size_t at)
{
    uint64_t v = 0;
    for (int i = 1; i < 8; ++i)
        v = v << 8 | b[at + i];
    return b[at] == 0x01 ? v : UINT64_MAX;
}

const Source& Mpeg4At30()
{
    static const Source source = LoadSource("package_mpeg4_30.ts",
                                            "-f lavfi -i testsrc2=size=640x360:rate=30 -t 4 -c:v mpeg4 -g 30 -bf 0 "
                                            "-f mpegts",
                                            30);
    return source;
}

struct CodecCase {
    const char* name;
    const Source& (*source)();
    const char* codecId;
    const char* defaultDuration;
    long frames;
};

} // namespace

TEST(MkvPacket, FilesReadByMkvmergeAndFfprobe)
{
    const CodecCase cases[] = {{"h264", &H264Aac, "V_MPEG4/ISO/AVC", "40000000", 500},
                               {"mpeg4", &Mpeg4At30, "V_MPEG4/ISO/ASP", "33333333", 120}};
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Source& source = c.source();
        ASSERT_FALSE(source.frames.empty()) << "ffmpeg or the parser gave no fixture";
        const std::string path = SaveTemp(std::string("out_mkv_") + c.name + ".mkv", WriteAll(13, source));
        const std::string tracks = RunCommand("mkvmerge -J '" + path + "' | jq -c '[.tracks[] | [.type, "
                                              ".properties.codec_id, .properties.default_duration]]'");
        EXPECT_EQ(tracks, std::string("[[\"video\",\"") + c.codecId + "\"," + c.defaultDuration + "]]\n");
        const std::vector<ProbeStream> streams = ProbeStreams(path);
        ASSERT_EQ(streams.size(), 1u);
        EXPECT_EQ(streams[0].frames, c.frames);
        int status = 0;
        EXPECT_EQ(RunCommand("ffmpeg -nostdin -v error -i '" + path + "' -f null - 2>&1 | head -5", &status), "");
        EXPECT_EQ(VideoFrameMd5(path), VideoFrameMd5(source.path));
    }
}

TEST(MkvPacket, ClustersBlocksAndCues)
{
    FileWriter w(13);
    Bytes p = {0, 0, 0, 1, 0x41, 7};
    Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0x00, 0x1E, 0xAB, 0, 0, 0, 1, 0x68, 0xCE, 0, 0, 0, 1, 0x65, 0x88};
    SGFrameInfo frame = Video(1, p);
    EXPECT_EQ(w.Put(frame), 0); // before the first key frame: dropped
    EXPECT_EQ(w.file.bytes.size(), 625u);
    SGFrameInfo audio = Audio(26, 8000, 1, 0, p);
    EXPECT_EQ(w.Put(audio), 3);
    for (int i = 0; i < 31; ++i) {
        frame = i % 25 ? Video(1, p) : Video(0, key);
        EXPECT_EQ(w.Put(frame), 0);
    }
    EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 0);
    const Bytes& b = w.file.bytes;
    // Cluster 0 at 1059; the key frame's block right behind its Timecode, time 0,
    // its three NAL units with 4-byte lengths.
    EXPECT_EQ(Be32(b, 1059), 0x1F43B675u);
    EXPECT_EQ(Be32(b, 1059 + 14), 0u);
    const size_t block = 1059 + 18;
    EXPECT_EQ(b[block], 0xA3);
    EXPECT_EQ(b[block + 1], 0x80 | (4 + 21)); // 5-, 2- and 2-byte units with their lengths
    EXPECT_EQ(Bytes(b.begin() + block + 2, b.begin() + block + 6), (Bytes{0x81, 0, 0, 0x80}));
    EXPECT_EQ(Be32(b, block + 6), 5u);
    // 25 blocks per cluster: cluster 1 (Timecode 1000) holds frame 30 at 200 ms.
    const uint64_t cluster0 = Size8(b, 1059 + 4);
    const size_t cluster1 = 1059 + 12 + cluster0;
    EXPECT_EQ(Be32(b, cluster1), 0x1F43B675u);
    EXPECT_EQ(Be32(b, cluster1 + 14), 1000u);
    const size_t last = cluster1 + 18 + 27 + 4 * 12; // behind a key block and four P blocks
    EXPECT_EQ(b[last + 3] << 8 | b[last + 4], 200);
    EXPECT_EQ(Size8(b, cluster1 + 4), 6u + 27 + 5 * 12);
    // Cues: two points of 23 bytes; the track entry holds the AVC configuration.
    const size_t cues = cluster1 + 12 + Size8(b, cluster1 + 4);
    EXPECT_EQ(Be32(b, cues), 0x1C53BB6Bu);
    EXPECT_EQ(Size8(b, cues + 4), 46u);
    EXPECT_EQ(b[cues + 12], 0xBB);
    EXPECT_EQ(b[cues + 13], 0x95);
    EXPECT_EQ(Size8(b, 51), 46 + 12 + 1000 + (cues - 1059));
    const Bytes avcc = {0x63, 0xA2, 0x80 | 18, 1, 0x42, 0x00, 0x1E, 0xFF, 0xE1, 0, 5};
    EXPECT_NE(std::search(b.begin() + 633, b.begin() + 1059, avcc.begin(), avcc.end()), b.begin() + 1059);
}

TEST(MkvPacket, EmptyFile)
{
    FileWriter w(13);
    Bytes key = {0, 0, 0, 1, 0x65, 1};
    SGFrameInfo noRate = Video(0, key, 352, 288, 0);
    EXPECT_EQ(w.Put(noRate), 3); // no clusters without a rate
    EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 0);
    SGOutputData backup;
    std::memset(&backup, 0x5A, sizeof(backup));
    EXPECT_EQ(SG_GetBackup(w.handle, &backup), 0);
    EXPECT_EQ(backup.nDataLen, 0x5A5A5A5Au);
    const Bytes& b = w.file.bytes;
    ASSERT_EQ(b.size(), 1059u + 12);
    EXPECT_EQ(Size8(b, 625), 0u);    // Tracks without entries
    EXPECT_EQ(b[633], 0xEC);
    EXPECT_EQ(Size8(b, 634), 417u);  // the Void
    EXPECT_EQ(Be32(b, 1059), 0x1C53BB6Bu);
    EXPECT_EQ(Size8(b, 1063), 0u);   // Cues of 12 bytes
    EXPECT_EQ(Size8(b, 51), 1012u);  // segment size
    EXPECT_EQ(Be32(b, 64 + 2 * 17 + 13), 1059u - 59); // the Cues' seek position
}

TEST(MkvPacket, ClusterTableFullRefusesFrames)
{
    // One key frame a second: every frame opens a cluster and adds a cue.
    FileWriter w(13);
    Bytes picture = {0xFF, 0xD8, 0xFF, 0xD9};
    for (int i = 0; i < 102400; ++i) {
        SGFrameInfo frame = Video(0, picture, 64, 64, 1, 3);
        ASSERT_EQ(w.Put(frame), 0) << i;
    }
    SGFrameInfo frame = Video(0, picture, 64, 64, 1, 3);
    EXPECT_EQ(w.Put(frame), 3);
    EXPECT_EQ(SG_CreateTailer(w.handle, nullptr), 0);
    const Bytes& b = w.file.bytes;
    const size_t cues = 1059 + 102400 * (18 + 10);
    ASSERT_EQ(Be32(b, cues), 0x1C53BB6Bu);
    const uint64_t cueBytes = Size8(b, cues + 4);
    EXPECT_EQ(cueBytes % 23, 0u);
    EXPECT_LE(12 + cueBytes, 2097152u); // as many cues as the work buffer holds
    EXPECT_EQ(b.size(), cues + 12 + cueBytes);
}
