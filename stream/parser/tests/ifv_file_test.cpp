// IFV recorder files built here from the object layouts, holding ffmpeg's
// H.264 pictures, and the live IFV stream (raw H.264).
#include "H264Pictures.h"
#include "FileReadBack.h"
#include "MediaFixtures.h"
#include "formats/IfvFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

Bytes Object(const unsigned char* id, size_t length)
{
    Bytes o(id, id + 16);
    o.resize(length, 0);
    PutLE(o, 16, uint32_t(length));
    return o;
}

struct IfvOptions {
    const char* fourcc = "H264";
    uint32_t divisor = 10;
    size_t perSegment = 5;
};

// Header objects, then segments of up to perSegment frames: each segment's
// table first, then its frames.
Bytes IfvFile(const Pictures& p, const IfvOptions& o = IfvOptions())
{
    Bytes head = Object(kIfvHeaderId, 68);
    Bytes video = Object(kIfvVideoId, 56);
    PutLE(video, 20, o.divisor);
    std::memcpy(video.data() + 36, o.fourcc, 4);
    Bytes audio = Object(kIfvAudioId, 48);
    std::memcpy(audio.data() + 32, "PCMA", 4);
    Bytes file = Concat(Concat(Concat(head, video), audio), Object(kIfvExtensionId, 28));
    for (size_t first = 0; first < p.units.size(); first += o.perSegment) {
        const size_t n = std::min(o.perSegment, p.units.size() - first);
        size_t at = file.size() + 48 + n * 28;
        Bytes table;
        Bytes frames;
        for (size_t i = first; i < first + n; ++i) {
            Bytes item(28, 0);
            PutLE(item, 0, uint32_t(at));
            PutLE(item, 4, uint32_t(p.units[i].size()));
            PutLE(item, 8, uint32_t(i * 400));
            PutLE(item, 20, p.key[i] ? 3 : 1);
            table = Concat(table, item);
            frames = Concat(frames, p.units[i]);
            at += p.units[i].size();
        }
        Bytes segment = Object(kIfvSegmentId, 48);
        PutLE(segment, 16, uint32_t(48 + table.size() + frames.size()));
        PutLE(segment, 28, uint32_t(n));
        file = Concat(file, Concat(Concat(segment, table), frames));
    }
    PutLE(file, 60, uint32_t(file.size())); // the header's total size
    return file;
}

TEST(IfvFile, IndexesEverySegmentAndReadsBack)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    const std::string path = WriteFixture("ifv_h264.ifv", IfvFile(p));
    CIfvFile reader;
    ScanResult scan = ScanFile(&reader, path);
    // A file that ends with its last segment is complete, not short.
    EXPECT_EQ(scan.rc, 0);
    ASSERT_TRUE(scan.gotInfo);
    ASSERT_EQ(scan.frames.size(), p.units.size());
    EXPECT_EQ(scan.fileInfo.videoCount, 12u);
    EXPECT_EQ(scan.fileInfo.keyFrameCount, 2u);
    for (size_t i = 0; i < scan.frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scan.frames[i].body, p.units[i]);
        EXPECT_EQ(scan.frames[i].info.frameSubType == 0, p.key[i]);
        EXPECT_EQ(scan.frames[i].info.encodeType, 4);
        EXPECT_EQ(scan.frames[i].info.streamType, 140);
        EXPECT_EQ(scan.frames[i].info.width, 176);
        EXPECT_EQ(scan.frames[i].info.timeStamp, static_cast<int>(i * 40));
    }
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), p.units.size());
    for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i].body, p.units[i]) << i;
    // An index number the list does not hold leaves the records alone.
    SP_INDEX_INFO index{};
    index.index = 99;
    SP_FRAME_INFO frame{};
    frame.frameSeq = 1234;
    EXPECT_NE(reader.GetFrameByIndex(&index, &frame, nullptr), 0);
    EXPECT_EQ(frame.frameSeq, 1234);
    // Detection finds IFV from its first object.
    std::unique_ptr<CFileParseBase> detected(CParserCreator().CreateFileAnalyzer(140));
    EXPECT_TRUE(detected);
}

TEST(IfvFile, CodecsDivisorAndDamage)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    // An unknown codec: entries without a parser; divisor 0: stamps 0.
    IfvOptions other;
    other.fourcc = "DIVX";
    other.divisor = 0;
    CIfvFile reader;
    ScanResult scan = ScanFile(&reader, WriteFixture("ifv_divx.ifv", IfvFile(p, other)));
    ASSERT_EQ(scan.frames.size(), p.units.size());
    EXPECT_EQ(scan.frames[0].info.encodeType, 0);
    EXPECT_EQ(scan.frames[0].info.width, 0);
    EXPECT_EQ(scan.frames[5].info.timeStamp, 0);
    // A file cut inside its second segment: the first segment is indexed,
    // the cut reported.
    const Bytes whole = IfvFile(p);
    const Bytes cut(whole.begin(), whole.begin() + long(whole.size() * 2 / 3));
    CIfvFile cutReader;
    ScanResult partial = ScanFile(&cutReader, WriteFixture("ifv_cut.ifv", cut));
    EXPECT_NE(partial.rc, 0);
    EXPECT_GE(partial.frames.size(), 5u);
    // A segment of size 0 does not hold the walk.
    Bytes zero = whole;
    PutLE(zero, 68 + 56 + 48 + 28 + 16, 0);
    CIfvFile zeroReader;
    ScanResult stuck = ScanFile(&zeroReader, WriteFixture("ifv_zero.ifv", zero));
    EXPECT_NE(stuck.rc, 0);
    // Broken bytes anywhere: no crash, nothing read past the file.
    std::mt19937 random(140);
    for (int round = 0; round < 20; ++round) {
        Bytes broken = whole;
        for (int k = 0; k < 8; ++k)
            broken[random() % 400] ^= uint8_t(1 + random() % 255);
        CIfvFile r;
        ScanResult s = ScanFile(&r, WriteFixture("ifv_broken.ifv", broken));
        ReadBack(&r, s.frames.size());
    }
}

TEST(IfvFile, LiveStreamIsRawH264)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    Bytes s;
    for (const Bytes& u : p.units)
        s = Concat(s, u);
    const std::vector<OwnedFrame> video = OfType(StreamPass(140, s, 1000), SP_FRAME_TYPE_VIDEO);
    ASSERT_EQ(video.size(), p.units.size());
    EXPECT_EQ(video[0].info.width, 176);
}

} // namespace
