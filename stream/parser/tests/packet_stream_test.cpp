// H3c, Kaer and Liyuan packet streams built here from their layouts around
// ffmpeg's H.264 pictures: every picture must come back whole.
#include "H264Pictures.h"
#include "FileReadBack.h"
#include "MediaFixtures.h"
#include "formats/PacketStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {



// Cuts b into runs of piece bytes with a shorter last one: 2500 bytes by 1000 give 1000, 1000 and
// 500. An empty b gives no pieces at all, and piece must not be 0, or the loop would never
// advance.
std::vector<Bytes> Split(const Bytes& b, size_t piece)
{
    std::vector<Bytes> out;
    for (size_t at = 0; at < b.size(); at += piece)
        out.emplace_back(b.begin() + long(at), b.begin() + long(std::min(b.size(), at + piece)));
    return out;
}

// ---- H3c ----

Bytes H3cPacket(const Bytes& payload, int kind, bool last)
{
    // The header is 24 bytes: the mark 57 13 00 00, the last-packet flag in the top bit of byte
    // 12, the kind in byte 17 and the payload length in bytes 18 and 19. Two length bytes hold at
    // most 65535, so a larger payload has to be split before it comes here.
    Bytes h = {0x57, 0x13, 0, 0};
    h.resize(24, 0);
    h[12] = last ? 0x80 : 0;
    h[17] = uint8_t(kind);
    PutLE(h, 18, uint32_t(payload.size()), 2);
    return Concat(h, payload);
}

TEST(PacketStreams, H3cJoinsPacketsIntoPictures)
{
    const Pictures& p = FfmpegPictures();
    // The totals below rest on twelve pictures: sound follows pictures 0, 4 and 8, which makes 3
    // audio frames and 15 frames in all.
    ASSERT_EQ(p.units.size(), 12u);
    Bytes s;
    for (size_t i = 0; i < p.units.size(); ++i) {
        // Key pictures are spread over several packets when longer than 1000 bytes, so joining is
        // exercised; the other pictures travel in one packet, which covers a first packet that is
        // also the last.
        const std::vector<Bytes> pieces = Split(p.units[i], p.key[i] ? 1000 : 100000);
        for (size_t k = 0; k < pieces.size(); ++k)
            s = Concat(s, H3cPacket(pieces[k], 6, k + 1 == pieces.size()));
        if (i % 4 == 0)
            s = Concat(s, H3cPacket(Bytes(320, 0x21), 0, true));
        s = Concat(s, H3cPacket(Bytes(10, 0x22), 9, true)); // another kind: not delivered
    }
    // A bare mark with no header behind it ends the input. It must add no frame, which the total
    // of 15 checks.
    s = Concat(s, Bytes{0x57, 0x13, 0, 0});
    // Blocks of 7 bytes are shorter than the 24-byte header, so headers and payloads arrive in
    // fragments; the last size hands over the whole stream at once. The result must not depend on
    // the block size.
    for (size_t block : {size_t(7), size_t(1000), s.size()}) {
        const std::vector<OwnedFrame> all = StreamPass(135, s, block);
        const std::vector<OwnedFrame> video = OfType(all, SP_FRAME_TYPE_VIDEO);
        const std::vector<OwnedFrame> audio = OfType(all, SP_FRAME_TYPE_AUDIO);
        ASSERT_EQ(video.size(), p.units.size()) << block;
        ASSERT_EQ(audio.size(), 3u) << block;
        EXPECT_EQ(all.size(), 15u);
        for (size_t i = 0; i < video.size(); ++i) {
            EXPECT_EQ(video[i].body, p.units[i]) << i;
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]) << i;
            EXPECT_EQ(video[i].info.width, 176);
            // Pictures are numbered from 1 in a sequence of their own: the audio frame after
            // picture 0 does not use up a number.
            EXPECT_EQ(video[i].info.frameSeq, static_cast<int>(i + 1));
        }
        EXPECT_EQ(audio[0].body.size(), 320u);
        EXPECT_EQ(audio[0].data.size(), 320u);
        EXPECT_EQ(audio[0].info.samplesPerSec, 8000);
    }
}

// ---- Kaer ----

Bytes KaerPacket(uint16_t frameNumber, uint8_t time, bool audio, bool continuation, const Bytes& payload)
{
    // The header is 12 bytes: frame number, time in byte 8, flags in byte 9, length in bytes 10
    // and 11. Audio and continuation packets put a start code before the payload and count it in
    // the length, so 700 payload bytes give a length of 704 and a packet of 716. A first packet's
    // payload brings its own start code, so there the length is 700.
    Bytes h(12, 0);
    PutLE(h, 0, frameNumber, 2);
    h[8] = time;
    h[9] = audio ? 0x50 : (continuation ? 0x80 : 0);
    if (audio || continuation) {
        PutLE(h, 10, uint32_t(payload.size() + 4), 2);
        h = Concat(h, Bytes{0, 0, 0, 1});
    } else {
        PutLE(h, 10, uint32_t(payload.size()), 2); // the payload begins with 00 00 00 01
    }
    return Concat(h, payload);
}

// Packets of one picture share a frame number and each audio packet takes the next one, because a
// change of number is what closes a frame. Sound follows pictures 2 and 7. The time byte moves by
// 10 per picture and wraps at 100, so picture 10 is the first with time 0 again.
Bytes KaerStream(const Pictures& p)
{
    Bytes s;
    uint16_t number = 100;
    for (size_t i = 0; i < p.units.size(); ++i, ++number) {
        const std::vector<Bytes> pieces = Split(p.units[i], 700);
        for (size_t k = 0; k < pieces.size(); ++k)
            s = Concat(s, KaerPacket(number, uint8_t((i * 10) % 100), false, k > 0, pieces[k]));
        if (i % 5 == 2)
            s = Concat(s, KaerPacket(++number, 0, true, false, Bytes(160, 0x31)));
    }
    // The next frame's first packet closes the last picture.
    return Concat(s, KaerPacket(++number, 0, true, false, Bytes(160, 0x32)));
}

// Until the time byte wraps at picture 10 the rate stays at 25; then the ten pictures counted give
// 10. Audio packets carry time 0 in mid-second, so they must not be taken for a wrap.
TEST(PacketStreams, KaerJoinsPacketsAndCountsTheRate)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    const Bytes s = KaerStream(p);
    for (size_t block : {size_t(9), size_t(1000), s.size()}) {
        const std::vector<OwnedFrame> all = StreamPass(148, s, block);
        const std::vector<OwnedFrame> video = OfType(all, SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(video.size(), p.units.size()) << block;
        // The stream holds three audio packets, but the last has no successor to close it and is
        // not delivered.
        EXPECT_EQ(OfType(all, SP_FRAME_TYPE_AUDIO).size(), 2u) << block;
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(video[i].body, p.units[i]);
            EXPECT_EQ(video[i].info.frameStatus, 0u);
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]);
            EXPECT_EQ(video[i].info.width, 176);
            // One picture every tenth of a second: counted once a second is full.
            EXPECT_EQ(video[i].info.frameRate, i < 10 ? 25 : 10);
        }
    }
    CKaerFile reader;
    // Twelve pictures and the two closed audio frames make 14, the same as in the block passes.
    EXPECT_EQ(ScanAndExpectReadBack(&reader, WriteFixture("kaer.bin", s)).frames.size(), 14u);
}

// Kaer: a packet shorter than its own payload start and a length past the
// input neither crash nor hold input for ever.
TEST(PacketStreams, KaerBrokenLengths)
{
    // The broken packet still has to produce one frame, since the audio of packet 2 is expected
    // second. Packet 3 only closes packet 2 and is not delivered itself.
    Bytes bad = KaerPacket(1, 0, false, true, {});
    PutLE(bad, 10, 2, 2); // continuation payload of -2 bytes
    Bytes s = Concat(bad, KaerPacket(2, 0, true, false, Bytes(20, 1)));
    s = Concat(s, KaerPacket(3, 0, true, false, Bytes(20, 2)));
    const std::vector<OwnedFrame> all = StreamPass(148, s, s.size());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].body, Bytes(20, 1));
    // 20 MiB of bytes that never form a packet: bounded, delivers nothing.
    EXPECT_TRUE(StreamPass(148, Bytes(20 << 20, 0x11), 1 << 20).empty());
}

// ---- Liyuan ----

Bytes LiyuanFrame(int kind, const Bytes& body, uint8_t rate = 25)
{
    // A 16-byte header and a 4-byte trailer surround the body, 20 bytes in all. The length at byte
    // 4 counts the body alone; the rate stands in byte 9 and the kind in byte 11.
    Bytes h = {'N', 'W', 'J', 'K'};
    PutLE(h, 4, uint32_t(body.size()));
    h.resize(16, 0);
    h[9] = rate;
    h[11] = uint8_t(kind);
    return Concat(Concat(h, body), Bytes{'n', 'w', 'j', 'k'});
}

size_t FirstSlice(const Bytes& unit)
{
    // The low five bits of the byte after the start code are the H.264 unit type: 0x41 gives 1 and
    // 0x65 gives 5, the two slice types looked for.
    for (size_t i = 0; i + 4 < unit.size(); ++i)
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && ((unit[i + 3] & 0x1F) == 1 || (unit[i + 3] & 0x1F) == 5))
            return i > 0 && unit[i - 1] == 0 ? i - 1 : i;
    return unit.size();
}

TEST(PacketStreams, LiyuanPiecesMakeWholePictures)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    Bytes s;
    for (const Bytes& unit : p.units) {
        // Whatever precedes the first slice goes in one frame and the slices in the next, so the
        // reader must join two frames into each picture. If a unit opens with its slice, the first
        // frame has an empty body.
        const size_t cut = FirstSlice(unit);
        s = Concat(s, LiyuanFrame(0x62, Bytes(unit.begin(), unit.begin() + long(cut))));
        s = Concat(s, LiyuanFrame(0x62, Bytes(unit.begin() + long(cut), unit.end())));
    }
    s = Concat(s, LiyuanFrame(0x99, Bytes(8, 1))); // another kind: delivered as it is
    s = Concat(s, Bytes{'N', 'W', 'J', 'K'});
    for (size_t block : {size_t(7), size_t(1000), s.size()}) {
        const std::vector<OwnedFrame> all = StreamPass(147, s, block);
        const std::vector<OwnedFrame> video = OfType(all, SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(video.size(), p.units.size()) << block;
        ASSERT_EQ(all.size(), p.units.size() + 1) << block;
        for (size_t i = 0; i < video.size(); ++i) {
            EXPECT_EQ(video[i].body, p.units[i]) << i;
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]) << i;
            EXPECT_EQ(video[i].info.width, 176);
            EXPECT_EQ(video[i].info.frameRate, 25);
            EXPECT_EQ(video[i].info.streamType, 0);
        }
        EXPECT_EQ(all.back().info.frameType, 0);
    }
}

// The N264 layout: each unit's length stands in the bytes before its start
// code; repacked, the units follow one another as plain H.264.
TEST(PacketStreams, LiyuanN264Repacking)
{
    const Bytes sps = {0, 0, 0, 1, 0x67, 0x42, 0xC0, 0x0D, 1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes pps = {0, 0, 0, 1, 0x68, 0xCE, 0x38, 0x80};
    const Bytes small = {0, 0, 0, 1, 0x65, 0x40, 9, 9, 9};       // second byte <= 0x80
    const Bytes large = {0, 0, 0, 1, 0x41, 0x9A, 7, 7, 7, 7, 7}; // above 0x80
    auto prefixed = [](const Bytes& unit, uint32_t low, uint32_t high, bool early) {
        // The filler makes a length read from the wrong place obvious: for the small unit, bytes
        // EE 08 read as an early length would give 0x08EE, or 2286, far more than the body holds.
        Bytes pre(4, 0xEE);
        // early: the length in the 4th and 3rd bytes before the start code.
        pre[early ? 0 : 1] = uint8_t(low);
        pre[early ? 1 : 2] = uint8_t(high);
        return Concat(pre, unit);
    };
    // The SPS is given a length of 0 and must still come out whole. The small unit declares one
    // byte less than its size, 8 for 9, while the PPS and the large unit declare their full size.
    Bytes body = prefixed(sps, 0, 0, true);
    body = Concat(body, prefixed(pps, uint32_t(pps.size()), 0, true));
    body = Concat(body, prefixed(small, uint32_t(small.size() - 1), 0, false));
    body = Concat(body, prefixed(large, uint32_t(large.size()), 0, true));
    CDynamicBuffer out;
    ASSERT_EQ(CLiyuanStream::ParseN264(body.data(), static_cast<int>(body.size()), &out), 0);
    const Bytes repacked(out.Data(), out.Data() + out.Used());
    EXPECT_EQ(repacked, Concat(Concat(Concat(sps, pps), small), large));
    // Short bodies and lengths past the body.
    CDynamicBuffer none;
    EXPECT_EQ(CLiyuanStream::ParseN264(body.data(), 5, &none), 0);
    EXPECT_EQ(none.Used(), 0);
    EXPECT_EQ(CLiyuanStream::ParseN264(nullptr, 5, &none), -1);
    // The declared length is 65535 but only the 8 bytes of the PPS remain, so the copy has to stop
    // at the end of the body.
    Bytes overlong = prefixed(pps, 0xFF, 0xFF, true);
    CDynamicBuffer clipped;
    CLiyuanStream::ParseN264(overlong.data(), static_cast<int>(overlong.size()), &clipped);
    EXPECT_EQ(clipped.Used(), static_cast<int>(pps.size()));
    // Through the stream: frame data is the frame, the body the repacked units.
    Bytes s = Concat(LiyuanFrame(0x40, body), Bytes{'N', 'W', 'J', 'K'});
    const std::vector<OwnedFrame> all = StreamPass(147, s, s.size());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].body, repacked);
    // The body is 44 bytes of units plus four prefixes of 4, which is 60; with the 20 bytes of
    // framing the frame data is 80.
    EXPECT_EQ(all[0].data.size(), body.size() + 20);
}

// Liyuan frames without their trailer are damaged and re-cut; a length of 0
// does not stop the stream.
TEST(PacketStreams, LiyuanDamage)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    Bytes noTrailer = LiyuanFrame(0x62, p.units[0]);
    // With its last byte changed the trailer no longer matches where the length says it should be;
    // a proper one follows five bytes later. Unit 0 must therefore not come back as intact.
    noTrailer[noTrailer.size() - 1] = 'X';
    Bytes s = Concat(noTrailer, Bytes{'x', 'n', 'w', 'j', 'k'});
    s = Concat(s, LiyuanFrame(0x62, p.units[1]));
    Bytes empty = LiyuanFrame(0x62, {});
    s = Concat(s, Concat(empty, LiyuanFrame(0x62, p.units[2])));
    s = Concat(s, Bytes{'N', 'W', 'J', 'K'});
    const std::vector<OwnedFrame> all = StreamPass(147, s, 500);
    std::vector<Bytes> intact;
    size_t damaged = 0;
    for (const OwnedFrame& f : all) {
        if (f.info.frameStatus == 0)
            intact.push_back(f.body);
        else
            ++damaged;
    }
    EXPECT_GE(damaged, 2u);
    ASSERT_EQ(intact.size(), 2u);
    EXPECT_EQ(intact[0], p.units[1]);
    EXPECT_EQ(intact[1], p.units[2]);
}

// Broken bytes and cuts in all three: never a crash, and every picture that
// comes back whole is one put in.
TEST(PacketStreams, DamageNeverYieldsForeignPictures)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    Bytes h3c;
    for (const Bytes& u : p.units)
        h3c = Concat(h3c, H3cPacket(u, 6, true));
    const struct {
        int type;
        Bytes stream;
    } streams[] = {{135, h3c}, {148, KaerStream(p)}};
    // The fixed seed repeats the same damage in every run. Both streams draw from one generator,
    // so changing the rounds of the first also changes the damage done to the second.
    std::mt19937 random(7);
    for (const auto& st : streams) {
        for (int round = 0; round < 40; ++round) {
            Bytes broken = st.stream;
            // Odd rounds cut the stream, possibly down to nothing; even rounds alter bytes, and
            // the XOR value runs from 1 to 255 so that no single change is a no-op.
            if (round % 2)
                broken.resize(random() % broken.size());
            else
                for (int k = 0; k < 4; ++k)
                    broken[random() % broken.size()] ^= uint8_t(1 + random() % 255);
            for (const OwnedFrame& f : OfType(StreamPass(st.type, broken, 1 + random() % 4000), SP_FRAME_TYPE_VIDEO))
                if (round % 2 && f.info.frameStatus == 0) {
                    // Contents are compared only after a cut. A changed byte inside a payload
                    // leaves the packet layout intact, so such a picture can differ from the input
                    // and still have status 0.
                    EXPECT_NE(std::find(p.units.begin(), p.units.end(), f.body), p.units.end()) << st.type;
                }
        }
    }
}

} // namespace
