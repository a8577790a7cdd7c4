// HIK private streams built here from the header layouts, carrying ffmpeg's
// H.264 pictures.
#include "H264Pictures.h"
#include "FileReadBack.h"
#include "MediaFixtures.h"
#include "formats/HikPrivateStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {


// Packs a time into 32 bits: year since 2000 from bit 26, month from 22, day from 17, hour from
// 12, minute from 6, second from 0. 2006-08-21 19:49:13 becomes 0x1A2B3C4D. Fields are not masked,
// so a value too large for its field spills into the next one.
uint32_t Date(int y, int mo, int d, int h, int mi, int s)
{
    return uint32_t(y - 2000) << 26 | uint32_t(mo) << 22 | uint32_t(d) << 17 | uint32_t(h) << 12 | uint32_t(mi) << 6 |
           uint32_t(s);
}

// The 40-byte header that carries a video standard at offset 18, which a group's size code needs
// to become a picture size.
Bytes OldHeader(uint16_t audioCodec = 0x7111, uint16_t standard = 0x1001)
{
    Bytes h = {'4', 'H', 'K', 'H'};
    PutLE(h, 18, standard, 2);
    PutLE(h, 20, 0x1001, 2);
    PutLE(h, 22, 16, 2);
    PutLE(h, 24, 8000);
    PutLE(h, 32, audioCodec, 2);
    // The last field ends at byte 34, so the rest is filled with zeros up to the fixed 40 bytes.
    h.resize(40, 0);
    return h;
}

// Same length as the old header but with no video standard; it has its own bit rate at offset 20
// instead.
Bytes NewHeader(uint16_t audioCodec, uint32_t bitsPerSecond)
{
    Bytes h = {'I', 'M', 'K', 'H'};
    PutLE(h, 8, 1, 2);
    PutLE(h, 10, 1, 2);
    PutLE(h, 12, audioCodec, 2);
    // Must come before the two direct writes below: the fields so far end at byte 14, so h[14] and
    // h[15] do not exist until the resize.
    h.resize(40, 0);
    h[14] = 1;
    h[15] = 16;
    PutLE(h, 16, 8000);
    PutLE(h, 20, bitsPerSecond);
    return h;
}

// Builds the 48-byte header that precedes a run of blocks. The block count is stored with 0x1000
// added, so 3 blocks give 0x1003, and the frame rate of 25 is stored the same way.
Bytes Group(uint32_t kind, uint32_t blocks, uint32_t sizeCode, uint16_t width = 0, uint16_t height = 0)
{
    Bytes g;
    PutLE(g, 0, 1);
    PutLE(g, 4, 0x1000);
    PutLE(g, 12, kind);
    PutLE(g, 16, 0x1000 + blocks);
    // Offset 20 has two readings: one 32-bit size code, or width and height as 16 bits each. A
    // nonzero code wins, and the width and height passed in are then ignored.
    if (sizeCode)
        PutLE(g, 20, sizeCode);
    else {
        PutLE(g, 20, width, 2);
        PutLE(g, 22, height, 2);
    }
    PutLE(g, 24, 0x1001);
    PutLE(g, 28, 0x1000 + 25);
    PutLE(g, 44, Date(2006, 8, 21, 19, 49, 13));
    return g;
}

// A 20-byte block header followed by the payload; the size at offset 16 counts the payload alone.
Bytes Block(uint16_t type, const Bytes& payload, bool progressive = false)
{
    Bytes b;
    PutLE(b, 0, type, 2);
    // Flag 0x20 is what the frame tests see as deinterlace 0; without it they expect 2.
    PutLE(b, 8, progressive ? 0x20 : 0);
    PutLE(b, 16, uint32_t(payload.size()));
    return Concat(b, payload);
}


// Old header, then per picture a video group (explicit size) and, every
// third picture, a group of two sound blocks and a data block.
Bytes HikStream(const Pictures& p)
{
    Bytes s = OldHeader();
    for (size_t i = 0; i < p.units.size(); ++i) {
        s = Concat(s, Group(0x1000, 1, 0, 176, 144));
        s = Concat(s, Block(p.key[i] ? 0x1003 : 0x1004, p.units[i], i == 0));
        if (i % 3 == 2) {
            s = Concat(s, Group(0x1001, 3, 0));
            s = Concat(s, Block(0x1001, Bytes(160, 0x31)));
            s = Concat(s, Block(0x2001, Bytes(30, 0x32)));
            s = Concat(s, Block(0x1002, Bytes(160, 0x33)));
        }
    }
    return Concat(s, Bytes(64, 0));
}

// Twelve pictures give four sound groups, after pictures 3, 6, 9 and 12, hence 8 sound frames.
TEST(HikPrivate, FramesOfFfmpegPicturesForEveryPushSize)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    const Bytes s = HikStream(p);
    // Pushes of 7 bytes split every header, as the shortest is 20 bytes long; the last size hands
    // over the whole stream at once.
    for (size_t block : {size_t(7), size_t(1000), s.size()}) {
        SCOPED_TRACE(block);
        const std::vector<OwnedFrame> all = StreamPass(144, s, block);
        const std::vector<OwnedFrame> video = OfType(all, SP_FRAME_TYPE_VIDEO);
        const std::vector<OwnedFrame> audio = OfType(all, SP_FRAME_TYPE_AUDIO);
        ASSERT_EQ(video.size(), p.units.size());
        ASSERT_EQ(audio.size(), 8u);
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(video[i].body, p.units[i]);
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]);
            EXPECT_EQ(video[i].info.width, 176);
            EXPECT_EQ(video[i].info.height, 144);
            EXPECT_EQ(video[i].info.frameRate, 25);
            EXPECT_EQ(video[i].info.encodeType, 129);
            EXPECT_EQ(video[i].info.streamType, 144);
            // Video frames are numbered 1 to 12 without gaps, so the sound frames between them do
            // not advance the count.
            EXPECT_EQ(video[i].info.frameSeq, static_cast<int>(i + 1));
            EXPECT_EQ(video[i].info.deinterlace, i == 0 ? 0u : 2u);
        }
        EXPECT_EQ(video[0].info.frameTime.year, 2006);
        EXPECT_EQ(video[0].info.frameTime.month, 8);
        EXPECT_EQ(video[0].info.frameTime.day, 21);
        EXPECT_EQ(video[0].info.frameTime.hour, 19);
        EXPECT_EQ(video[0].info.frameTime.minute, 49);
        EXPECT_EQ(video[0].info.frameTime.second, 13);
        EXPECT_EQ(audio[0].info.encodeType, 14);
        EXPECT_EQ(audio[0].info.samplesPerSec, 8000);
        EXPECT_EQ(audio[0].info.channels, 1);
        // The second sound frame is the group's third block: the 0x2001 block between them gives
        // no sound frame.
        EXPECT_EQ(audio[1].body, Bytes(160, 0x33));
    }
    CHikPrivateFile reader;
    // 12 pictures and 8 sound frames; the four 0x2001 blocks add nothing to the index.
    EXPECT_EQ(ScanAndExpectReadBack(&reader, WriteFixture("hik_private.bin", s)).frames.size(), 20u);
}

TEST(HikPrivate, HeaderAndGroupRules)
{
    const Bytes payload = {0, 0, 0, 1, 0x65, 1, 2, 3};
    // Only a new header: a size code has no video standard, so no frames.
    {
        Bytes s = Concat(NewHeader(0x7111, 0), Group(0x1000, 1, 0x1001));
        s = Concat(Concat(s, Block(0x1003, payload)), Bytes(64, 0));
        EXPECT_TRUE(OfType(StreamPass(144, s, s.size()), SP_FRAME_TYPE_VIDEO).empty());
    }
    // A size code with the old header's standard; a payload without a start
    // code keeps its block header in the body.
    {
        Bytes s = Concat(OldHeader(), Group(0x1000, 2, 0x1001));
        s = Concat(s, Block(0x1003, payload));
        s = Concat(s, Block(0x1004, Bytes{9, 9, 9, 9, 9}));
        s = Concat(s, Bytes(64, 0));
        const std::vector<OwnedFrame> v = OfType(StreamPass(144, s, s.size()), SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[0].info.width, 352);
        EXPECT_EQ(v[0].info.height, 288);
        EXPECT_EQ(v[0].body, payload);
        EXPECT_EQ(v[1].info.frameSubType, 1);
        // 20 bytes of block header plus the 5 payload bytes.
        EXPECT_EQ(v[1].body.size(), 25u);
    }
    // Width and height given outright.
    {
        Bytes s = Concat(OldHeader(), Group(0x1000, 1, 0, 1920, 1080));
        s = Concat(Concat(s, Block(0x1003, payload)), Bytes(64, 0));
        const std::vector<OwnedFrame> v = OfType(StreamPass(144, s, s.size()), SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].info.width, 1920);
        EXPECT_EQ(v[0].info.height, 1080);
    }
    // A group of kind 0x1001 holds at most six blocks.
    {
        CHikPrivateStream hik;
        unsigned int w = 0, h = 0;
        EXPECT_TRUE(hik.IsGroupHeader(Group(0x1001, 6, 0).data(), w, h));
        EXPECT_FALSE(hik.IsGroupHeader(Group(0x1001, 7, 0).data(), w, h));
        EXPECT_FALSE(hik.IsGroupHeader(Group(0x1000, 4, 0, 16, 16).data(), w, h));
    }
    // Audio codec 0x1012: the new header's bit rate replaces the table's.
    for (bool newHeader : {true, false}) {
        Bytes s = newHeader ? NewHeader(0x1012, 0) : OldHeader(0x1012);
        s = Concat(s, Group(0x1001, 1, 0));
        s = Concat(Concat(s, Block(0x1001, Bytes(40, 1))), Bytes(64, 0));
        const std::vector<OwnedFrame> a = OfType(StreamPass(144, s, s.size()), SP_FRAME_TYPE_AUDIO);
        ASSERT_EQ(a.size(), 1u);
        // The new header holds a rate of 0 here, and that 0 is still taken over the 24000 the old
        // header leads to.
        EXPECT_EQ(a[0].info.encodeType, 34);
        EXPECT_EQ(a[0].info.bitsPerSec, newHeader ? 0u : 24000u);
    }
}

// Another reader's frame (a group and its I block) re-typed in place.
TEST(HikPrivate, RetypesAFrameCutElsewhere)
{
    Bytes f = Concat(Group(0x1000, 1, 0, 176, 144), Block(0x1005, Bytes(40, 7)));
    SP_INDEX_INFO index{};
    SP_FRAME_INFO frame{};
    frame.frameData = f.data();
    frame.frameDataLen = static_cast<uint32_t>(f.size());
    CHikPrivateStream hik;
    ASSERT_EQ(hik.ParseData(&index, &frame), 0);
    EXPECT_EQ(frame.frameSubType, 2);
    EXPECT_EQ(frame.width, 176);
    // The payload of sevens has no start code, so the body begins at the block header, right after
    // the 48-byte group. It points into f, which must outlive the frame.
    EXPECT_EQ(frame.frameBody, f.data() + 48);
    EXPECT_EQ(frame.frameBodyLen, f.size() - 48);
    // One byte short of a group header, so the frame must be refused.
    frame.frameDataLen = 47;
    EXPECT_NE(hik.ParseData(&index, &frame), 0);
}

// Broken bytes and cuts: never a crash, and every picture that comes back
// is one put in (or a block whose payload lost its start code).
TEST(HikPrivate, DamageNeverYieldsForeignPictures)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    const Bytes s = HikStream(p);
    // A fixed seed repeats the same damage on each run, so a failing round can be reproduced.
    std::mt19937 random(144);
    for (int round = 0; round < 60; ++round) {
        Bytes broken = s;
        // Odd rounds cut the stream at a random length, possibly to nothing; even rounds change
        // bytes at six random places. The XOR value is 1 to 255, so no single hit leaves its byte
        // as it was.
        if (round % 2)
            broken.resize(random() % s.size());
        else
            for (int k = 0; k < 6; ++k)
                broken[random() % broken.size()] ^= uint8_t(1 + random() % 255);
        for (const OwnedFrame& x : OfType(StreamPass(144, broken, 1 + random() % 3000), SP_FRAME_TYPE_VIDEO)) {
            EXPECT_LE(x.data.size(), broken.size());
            // Only cut streams are held to exact pictures: one cut short must be withheld, not
            // delivered in part. Changed bytes may lie inside a picture, so those rounds check
            // just the size.
            if (round % 2) {
                EXPECT_NE(std::find(p.units.begin(), p.units.end(), x.body), p.units.end()) << round;
            }
        }
    }
}

} // namespace
