// Ssav and Star containers built here from their layouts, carrying ffmpeg's
// H.264 pictures directly, in HIK private groups, in HIK program-stream
// chunks and in the N264 layout.
#include "H264Pictures.h"
#include "HikPsBuilder.h"
#include "FileReadBack.h"
#include "MediaFixtures.h"
#include "formats/WrapStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

Bytes SsavPacket(int kind, const Bytes& payload)
{
    Bytes h = {'S', 'S', 'A', 'V', uint8_t(kind)};
    PutLE(h, 21, uint32_t(payload.size()));
    return Concat(h, payload);
}

Bytes ImkhHeader(uint16_t system)
{
    Bytes h = {'I', 'M', 'K', 'H'};
    PutLE(h, 8, system, 2);
    h.resize(40, 0);
    return h;
}

// A HIK private group of one I or P block with the picture size given.
Bytes HikGroup(const Bytes& picture, bool key)
{
    Bytes g;
    PutLE(g, 0, 1);
    PutLE(g, 12, 0x1000);
    PutLE(g, 16, 0x1001);
    PutLE(g, 20, 176, 2);
    PutLE(g, 22, 144, 2);
    PutLE(g, 24, 0x1001);
    PutLE(g, 28, 0x1000 + 25);
    PutLE(g, 47, 0, 1);
    Bytes b;
    PutLE(b, 0, key ? 0x1003 : 0x1004, 2);
    PutLE(b, 16, uint32_t(picture.size()));
    return Concat(Concat(g, b), picture);
}

TEST(WrapStreams, SsavCarriesHikPrivate)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    Bytes s = SsavPacket(0, Bytes(30, 1)); // before the data flow starts: dropped
    s = Concat(s, SsavPacket(1, ImkhHeader(1)));
    for (size_t i = 0; i < p.units.size(); ++i)
        s = Concat(s, SsavPacket(0, HikGroup(p.units[i], p.key[i])));
    s = Concat(s, SsavPacket(0, Bytes(64, 0)));
    s = Concat(s, Bytes{'S', 'S', 'A', 'V'});
    for (size_t block : {size_t(7), size_t(1000), s.size()}) {
        const std::vector<OwnedFrame> video = OfType(StreamPass(149, s, block), SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(video.size(), p.units.size()) << block;
        for (size_t i = 0; i < video.size(); ++i) {
            EXPECT_EQ(video[i].body, p.units[i]) << i;
            EXPECT_EQ(video[i].info.streamType, 144);
            EXPECT_EQ(video[i].info.width, 176);
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]);
        }
    }
}

TEST(WrapStreams, SsavCarriesAHikProgramStream)
{
    const std::string path = Fixture("ssav_src.vob", "-f lavfi -i testsrc=size=320x240:rate=25 -t 1 -c:v libx264 "
                                                     "-pix_fmt yuv420p -g 25 -bf 0 -f vob");
    ASSERT_FALSE(path.empty());
    const Bytes ps = ReadAll(path);
    Bytes s = SsavPacket(1, ImkhHeader(2));
    for (size_t at = 0; at < ps.size(); at += 3000)
        s = Concat(s, SsavPacket(0, Bytes(ps.begin() + long(at), ps.begin() + long(std::min(ps.size(), at + 3000)))));
    s = Concat(s, Bytes{'S', 'S', 'A', 'V'});
    const std::vector<OwnedFrame> video = OfType(StreamPass(149, s, 4096), SP_FRAME_TYPE_VIDEO);
    const std::vector<ProbePacket> probe = OfKind(Probe(path), true);
    // The end of the stream flushes the inner parser too.
    ASSERT_EQ(video.size(), probe.size());
    for (size_t i = 0; i < video.size(); ++i)
        EXPECT_EQ(static_cast<long>(video[i].body.size()), probe[i].size) << i;
}

// A kind-1 payload too short for a header: its packets carry stream type -1
// and go out as they are.
TEST(WrapStreams, SsavShortHeader)
{
    Bytes s = Concat(SsavPacket(1, Bytes(30, 2)), SsavPacket(0, Bytes(50, 3)));
    s = Concat(s, Bytes{'S', 'S', 'A', 'V'});
    const std::vector<OwnedFrame> all = StreamPass(149, s, s.size());
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[0].info.streamType, -1);
    EXPECT_EQ(all[0].body, Bytes(30, 2));
    EXPECT_EQ(all[1].body, Bytes(50, 3));
}

// A payload shorter than a marker, in the last packet of a push: the frame is
// its payload, which sits behind the header and ends where the push ends, so
// it must keep its own length and not reach past the pushed bytes.
TEST(WrapStreams, SsavShortPayloadAtTheEndOfAPush)
{
    for (size_t length : {size_t(0), size_t(1), size_t(3), size_t(4)}) {
        for (bool alone : {true, false}) {
            const Bytes last = SsavPacket(alone ? 2 : 0, Bytes(length, 7));
            Bytes s = alone ? last : Concat(SsavPacket(2, Bytes(8, 5)), last);
            const intptr_t h = SP_CreateStreamParserEx(149, 1 << 20);
            ASSERT_NE(h, 0);
            SP_ParseData(h, s.data(), static_cast<int>(s.size()));
            std::vector<Bytes> payloads;
            SP_FRAME_INFO frame;
            SP_FRAME_INFO_EX ext;
            while (SP_GetOneFrameEx(h, &frame, &ext) == 0) {
                // Frames wholly inside the push point into it.
                const unsigned char* begin = frame.frameData;
                ASSERT_TRUE(begin >= s.data() && begin <= s.data() + s.size()) << length << alone;
                EXPECT_LE(begin + frame.frameDataLen, s.data() + s.size()) << length << alone;
                payloads.emplace_back(begin, begin + std::min<size_t>(frame.frameDataLen, s.data() + s.size() - begin));
            }
            SP_Destroy(h);
            const std::vector<Bytes> expected =
                alone ? std::vector<Bytes>{Bytes(length, 7)} : std::vector<Bytes>{Bytes(8, 5), Bytes(length, 7)};
            EXPECT_EQ(payloads, expected) << length << alone;
        }
    }
}

// ---- Star ----

Bytes StarEntry(uint32_t size, uint32_t time, const char* fourcc, int kind, uint16_t width = 176, uint16_t height = 144)
{
    Bytes e;
    PutLE(e, 0, size);
    PutLE(e, 4, time);
    e.resize(8);
    e.insert(e.end(), fourcc, fourcc + 4);
    PutLE(e, 14, width, 2);
    PutLE(e, 16, height, 2);
    PutLE(e, 18, uint32_t(kind), 2);
    return e;
}

struct StarFrame {
    Bytes bytes;
    const char* fourcc;
    int kind;
};

Bytes StarSegment(const std::vector<StarFrame>& frames, uint32_t firstTime, uint32_t step, int count = -1)
{
    Bytes h = {'F', 'G', 'G', 'F'};
    PutLE(h, 8, 500); // time base
    PutLE(h, 16, uint32_t(count < 0 ? frames.size() : size_t(count)), 2);
    h.resize(20, 0);
    Bytes table, body;
    for (size_t i = 0; i < frames.size(); ++i) {
        table = Concat(table, StarEntry(uint32_t(frames[i].bytes.size()), firstTime + uint32_t(i) * step, frames[i].fourcc,
                                        frames[i].kind));
        body = Concat(body, frames[i].bytes);
    }
    return Concat(Concat(h, table), body);
}

TEST(WrapStreams, StarSegmentsOfEveryInnerFormat)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    std::vector<StarFrame> plain;
    for (size_t i = 0; i < 6; ++i)
        plain.push_back({p.units[i], i % 2 ? "x264" : "H264", p.key[i] ? 3 : 2});
    plain.push_back({Bytes(80, 0x44), "G711", 1});
    const Bytes chunk = HikKeyChunk(p.units[6], 176, 144);
    // A negative entry count and an empty segment are passed over.
    Bytes broken = {'F', 'G', 'G', 'F'};
    broken.resize(20, 0);
    PutLE(broken, 16, 0xFFF0, 2);
    Bytes empty = {'F', 'G', 'G', 'F'};
    empty.resize(20, 0);
    Bytes s = Concat(StarSegment(plain, 1000, 40), broken);
    s = Concat(s, empty);
    s = Concat(s, StarSegment({{chunk, "HKH4", 3}, {HikGroup(p.units[7], false), "HKH4", 2}}, 0, 40));
    s = Concat(s, Bytes{'F', 'G', 'G', 'F'});
    for (size_t block : {size_t(7), size_t(1000), s.size()}) {
        SCOPED_TRACE(block);
        const std::vector<OwnedFrame> all = StreamPass(146, s, block);
        const std::vector<OwnedFrame> video = OfType(all, SP_FRAME_TYPE_VIDEO);
        ASSERT_GE(video.size(), 7u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(video[i].body, p.units[i]) << i;
            EXPECT_EQ(video[i].info.encodeType, 4);
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]);
            EXPECT_EQ(video[i].info.frameRate, 25); // 6 pictures over 200 ms
            EXPECT_EQ(video[i].info.timeStamp, static_cast<int>(1500 + 40 * i));
        }
        EXPECT_EQ(OfType(all, SP_FRAME_TYPE_AUDIO).size(), 1u);
        // The program-stream chunk: its frame behind a copy of the chunk.
        const OwnedFrame& hik = video[6];
        EXPECT_EQ(hik.info.streamType, 145);
        EXPECT_EQ(hik.data.size(), chunk.size());
        EXPECT_EQ(Bytes(hik.data.begin(), hik.data.end()), chunk);
        EXPECT_EQ(hik.body, p.units[6]);
        // A HIK private group: re-typed, its block header kept in the body.
        ASSERT_EQ(video.size(), 8u);
        EXPECT_EQ(video[7].info.streamType, 144);
        EXPECT_EQ(video[7].info.frameSubType, 1);
        EXPECT_EQ(video[7].body.size(), p.units[7].size() + 20);
    }
}

TEST(WrapStreams, StarRatesAndN264)
{
    std::vector<StarFrame> four(4, StarFrame{Bytes(10, 1), "H264", 2});
    // Times 0, 40, 80, 120: the first time that is not 0 is 40, so 3 frame
    // periods over 80 ms.
    Bytes s = Concat(StarSegment(four, 0, 40), Bytes{'F', 'G', 'G', 'F'});
    std::vector<OwnedFrame> v = OfType(StreamPass(146, s, s.size()), SP_FRAME_TYPE_VIDEO);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].info.frameRate, 37);
    // A Liyuan N264 frame is repacked behind the frame.
    const Bytes pps = {0, 0, 0, 1, 0x68, 0xCE, 0x38, 0x80};
    Bytes n264 = {uint8_t(pps.size()), 0, 0xEE, 0xEE};
    n264 = Concat(n264, pps);
    s = Concat(StarSegment({{n264, "SVH4", 3}}, 0, 40), Bytes{'F', 'G', 'G', 'F'});
    v = OfType(StreamPass(146, s, s.size()), SP_FRAME_TYPE_VIDEO);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].info.streamType, 147);
    EXPECT_EQ(v[0].info.encodeType, 4);
    EXPECT_EQ(v[0].data, n264);
    EXPECT_EQ(v[0].body, pps);
}

TEST(WrapStreams, StarFileReadsBackUnwrapped)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    const Bytes chunk = HikKeyChunk(p.units[0], 176, 144);
    std::vector<StarFrame> frames = {{chunk, "HKH4", 3}};
    for (size_t i = 1; i < 4; ++i)
        frames.push_back({p.units[i], "H264", 2});
    const Bytes s = Concat(StarSegment(frames, 1000, 40), Bytes{'F', 'G', 'G', 'F'});
    CStarFile reader;
    ScanResult scan = ScanFile(&reader, WriteFixture("star.bin", s));
    ASSERT_EQ(scan.frames.size(), 4u);
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0].info.streamType, 145);
    EXPECT_EQ(back[0].data, chunk);
    EXPECT_EQ(back[0].body, p.units[0]);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(back[i].body, p.units[i]) << i;
    // The frames are indexed without the file summary: it gives only the length.
    ASSERT_TRUE(scan.gotInfo);
    EXPECT_EQ(scan.fileInfo.fileLength, s.size());
    EXPECT_EQ(scan.fileInfo.frameCount, 0u);
    EXPECT_EQ(scan.fileInfo.videoCount, 0u);
    EXPECT_EQ(scan.fileInfo.keyFrameCount, 0u);
    EXPECT_EQ(scan.fileInfo.maxFrameSize, 0u);
    EXPECT_EQ(scan.fileInfo.fileDuration, 0u);
}

} // namespace
