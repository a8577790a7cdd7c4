// Other makers' frame streams with fixed headers, built here from their
// header layouts around ffmpeg's H.264 pictures.
#include "H264Pictures.h"
#include "FileReadBack.h"
#include "MediaFixtures.h"
#include "formats/VendorFrameStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

// Writes the low n bytes of v at offset at, highest byte first, so a length of 300 in four bytes
// becomes 00 00 01 2C. n must not exceed 4, the width of v.
void Be(Bytes& b, size_t at, uint32_t v, int n = 4)
{
    // The buffer only grows, with zeros filling the gap, so fields may be written in any order and
    // a field past the end is no overrun.
    if (b.size() < at + n)
        b.resize(at + n, 0);
    for (int i = 0; i < n; ++i)
        b[at + i] = uint8_t(v >> (8 * (n - 1 - i)));
}
// Copies the text without its terminating zero: "H264" at 48 fills bytes 48 to 51 and leaves byte
// 52 as it was. Grows the buffer as Be does.
void Put(Bytes& b, size_t at, const char* text)
{
    const size_t n = std::strlen(text);
    if (b.size() < at + n)
        b.resize(at + n, 0);
    std::memcpy(b.data() + at, text, n);
}
// A header of exactly size bytes: the sync word, then zeros. A field that a builder below does not
// set therefore reads as zero. A size shorter than the sync word would cut it.
Bytes Head(std::initializer_list<uint8_t> sync, size_t size)
{
    Bytes b(sync);
    b.resize(size, 0);
    return b;
}


// One maker's format as a test case: how to wrap a picture or a sound block, and what the reader
// should report. The builders return whole frames, header included, while the tests compare
// bodies, so a picture must go in unchanged after its header.
struct Format {
    const char* name;
    int type;
    Bytes prefix;                                                // stream header or tag
    std::function<Bytes(const Bytes& body, size_t index)> video; // one frame around a picture
    // An empty function tests as false, which BuildStream and the expected sound count both rely
    // on.
    std::function<Bytes()> audio;                                // null: the format has none here
    Bytes end;                                                   // a word that may follow the last frame
    // Picture width every video frame must report, whether or not the header built here carries
    // one.
    int width;
};

// The order matters: FormatRules picks formats by position (0, 3, 4, 5, 7 and 9), so a new format
// belongs at the end unless those indexes are changed too. The type numbers also choose the length
// offset in HugeLengthsAreDamagedNotAwaited.
std::vector<Format> Formats()
{
    std::vector<Format> f;
    // The lambda is called on the spot, so the prefix is a finished 19-byte stream header.
    // FormatRules leaves it out and then expects a sample rate of 0.
    f.push_back({"HengYi", 129, [] {
                     Bytes h = Head({0, 0, 1, 0xC6}, 19);
                     PutLE(h, 10, 25, 2);
                     PutLE(h, 12, 8000, 2);
                     return h;
                 }(),
                 [](const Bytes& body, size_t) {
                     Bytes h = Head({0, 0, 1, 0xC7}, 22);
                     h[4] = 1;
                     // The length counts from byte 18, right after the field itself, so it
                     // includes the last 4 of the 22 header bytes: a picture of 1,000 bytes is
                     // written as 1,004.
                     PutLE(h, 14, uint32_t(body.size() + 4));
                     return Concat(h, body);
                 },
                 [] {
                     Bytes h = Head({0, 0, 1, 0xC7}, 22);
                     h[4] = 8;
                     // The same counting as for pictures: 4 header bytes plus 160 bytes of sound.
                     // Only byte 4 (8 instead of 1) tells the two kinds apart.
                     PutLE(h, 14, 164);
                     return Concat(h, Bytes(160, 0x55));
                 },
                 {0, 0, 1, 0xC7}, 176});
    f.push_back({"HuangHe", 130, {},
                 [](const Bytes& body, size_t i) {
                     Bytes h = Head({0, 0, 1, 0x0B}, 44);
                     // The length counts from byte 12 of the 44-byte header, hence 32 more than
                     // the picture: 1,000 bytes are written as 1,032.
                     PutLE(h, 4, uint32_t(body.size() + 32));
                     PutLE(h, 22, 176, 2);
                     PutLE(h, 24, 144, 2);
                     PutLE(h, 28, 25, 2);
                     // Stamps step by 40 ms, one picture at 25 a second, so the fourth picture (i
                     // = 3) carries 120.
                     PutLE(h, 36, uint32_t(i * 40));
                     return Concat(h, body);
                 },
                 nullptr, {0, 0, 1, 0x0E}, 176});
    f.push_back({"LangChi", 131, {},
                 [](const Bytes& body, size_t i) {
                     Bytes h = Head({0, 0, 1, 0xB3}, 88);
                     PutLE(h, 4, uint32_t(i * 40));
                     // Here the length is the picture alone, without the 88 header bytes.
                     PutLE(h, 20, uint32_t(body.size()));
                     Put(h, 28, "LAUNCHDIGITAL");
                     Put(h, 48, "H264");
                     PutLE(h, 56, 176, 2);
                     PutLE(h, 58, 144, 2);
                     return Concat(h, body);
                 },
                 [] {
                     // Sound shares the sync word with video but has a 28-byte header, and its
                     // length sits at 24 instead of 20. A reader must settle the kind before it
                     // knows the header size.
                     Bytes h = Head({0, 0, 1, 0xB3}, 28);
                     PutLE(h, 12, 16);
                     PutLE(h, 24, 80);
                     // The closing word is padded to 88 bytes, as long as a video header, with
                     // both length fields zero.
                     return Concat(h, Bytes(80, 0x66));
                 },
                 Concat({0, 0, 1, 0xB3}, Bytes(84, 0)), 176});
    f.push_back({"Tdwy", 132, {},
                 [](const Bytes& body, size_t i) {
                     Bytes h = Head({0, 0, 0, 2}, 32);
                     PutLE(h, 12, uint32_t(i + 1));
                     PutLE(h, 16, uint32_t(i * 40));
                     PutLE(h, 20, uint32_t(body.size()));
                     // Sound has no length field: a 4-byte word is followed directly by 320 bytes,
                     // so the reader must know that size.
                     return Concat(h, body);
                 },
                 [] { return Concat({0, 1, 0xA0, 0}, Bytes(320, 0x77)); }, Concat({0, 0, 0, 2}, Bytes(4, 0)), 176});
    // The tag stands once at the start of the stream, not before each frame. The numbers at 16 and
    // 20 are written highest byte first, unlike the other formats' lengths.
    f.push_back({"Dali", 133, Bytes{'D', 'A', 'L', 'I', '2', '6', '4'},
                 [](const Bytes& body, size_t i) {
                     Bytes h = Head({0x55, 0xAA, 0xAA, 0x55}, 24);
                     h[14] = 1;
                     h[15] = uint8_t(i * 4);
                     Be(h, 16, 1300000000u);
                     Be(h, 20, uint32_t(body.size()));
                     return Concat(h, body);
                 },
                 nullptr, {0x55, 0xAA, 0xAA, 0x55}, 176});
    f.push_back({"Lvff", 134, {},
                 [](const Bytes& body, size_t i) {
                     Bytes h = Head({'0', '0', 'd', 'c'}, 16);
                     // The length counts from byte 8 of the 16-byte header: a picture of 1,000
                     // bytes is written as 1,008.
                     PutLE(h, 4, uint32_t(body.size() + 8));
                     PutLE(h, 8, uint32_t(i * 40));
                     PutLE(h, 14, 25, 2);
                     return Concat(h, body);
                 },
                 nullptr, {'0', '0', 'd', 'c'}, 176});
    f.push_back({"Mdvrx", 137, {},
                 [](const Bytes& body, size_t i) {
                     // Pictures 0 and 6 get the "00dc" word and a 168-byte header, the others
                     // "01dc" and 64 bytes. No length is written, so the frame's end has to be
                     // found from what follows it.
                     const bool key = i % 6 == 0;
                     Bytes h = Head({'0', key ? uint8_t('0') : uint8_t('1'), 'd', 'c'}, key ? 168 : 64);
                     Put(h, 4, "H264");
                     return Concat(h, body);
                 },
                 nullptr, Concat({'0', '3', 'w', 'b'}, Bytes(200, 0)), 176});
    f.push_back({"Pu8000", 138, {},
                 [](const Bytes& body, size_t) {
                     Bytes h = Head({1, 0, 0, 0}, 24);
                     // Bytes 4-7 must hold 1, or the header is taken as damaged, as FormatRules
                     // checks. Sound is built the same way but leaves byte 21 zero.
                     PutLE(h, 4, 1);
                     PutLE(h, 16, uint32_t(body.size()));
                     h[21] = 5;
                     return Concat(h, body);
                 },
                 [] {
                     Bytes h = Head({1, 0, 0, 0}, 24);
                     PutLE(h, 4, 1);
                     PutLE(h, 16, 100);
                     return Concat(h, Bytes(100, 0x44));
                 },
                 {}, 176});
    f.push_back({"Dvr", 139, {},
                 [](const Bytes& body, size_t i) {
                     // The first byte alternates between 0x10 and 0x90, and the closing word
                     // starts with 0x11, so the reader has to accept more than one value there.
                     Bytes h = Head({uint8_t(i % 2 ? 0x90 : 0x10), 0, 9, 2}, 16);
                     PutLE(h, 4, uint32_t(body.size()));
                     return Concat(h, body);
                 },
                 nullptr, {0x11, 0, 9, 2}, 176});
    f.push_back({"Zwsj", 142, {},
                 [](const Bytes& body, size_t i) { return Concat(Head({'J', 'V', 'S', uint8_t(i)}, 8), body); },
                 nullptr, {'J', 'V', 'S', 0}, 176});
    f.push_back({"Sanli", 143, {},
                 [](const Bytes& body, size_t) {
                     Bytes h = Head({0, 0x0D, 0x53, 0x54}, 32);
                     PutLE(h, 4, uint32_t(body.size()));
                     h[15] = 1;
                     return Concat(h, body);
                 },
                 nullptr, {0, 0x0D, 0x53, 0x54}, 176});
    return f;
}

// Joins the prefix, the pictures in order and the closing word. Sound follows pictures 1, 5 and 9,
// so twelve pictures give the three sound frames the test expects.
Bytes BuildStream(const Format& f, const Pictures& p)
{
    Bytes s = f.prefix;
    for (size_t i = 0; i < p.units.size(); ++i) {
        s = Concat(s, f.video(p.units[i], i));
        if (f.audio && i % 4 == 1)
            s = Concat(s, f.audio());
    }
    return Concat(s, f.end);
}

// Drops damaged records (nonzero status) and records of frame type 0, which are neither video nor
// audio. Tests that look at such records must use the full list instead.
std::vector<OwnedFrame> Intact(const std::vector<OwnedFrame>& all)
{
    std::vector<OwnedFrame> out;
    for (const OwnedFrame& x : all)
        if (x.info.frameStatus == 0 && x.info.frameType != 0)
            out.push_back(x);
    return out;
}

// Each test below runs once for every entry of Formats().
class VendorFrames : public ::testing::TestWithParam<Format> {};

// Every picture comes back whole, typed as ffprobe types it, measured by the
// H.264 reader, for every push size, with the sound frames between them;
// the file reader indexes the same frames and reads them back.
TEST_P(VendorFrames, PicturesComeBackWhole)
{
    const Format& f = GetParam();
    const Pictures& p = FfmpegPictures();
    ASSERT_EQ(p.units.size(), 12u);
    ASSERT_EQ(p.key.size(), p.units.size());
    const Bytes s = BuildStream(f, p);
    // Seven bytes is less than any video header here, so headers arrive in pieces; the last size
    // gives the whole stream in one push.
    for (size_t block : {size_t(7), size_t(1000), s.size()}) {
        SCOPED_TRACE(block);
        const std::vector<OwnedFrame> frames = Intact(StreamPass(f.type, s, block));
        const std::vector<OwnedFrame> video = OfType(frames, SP_FRAME_TYPE_VIDEO);
        ASSERT_EQ(video.size(), p.units.size());
        for (size_t i = 0; i < video.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(video[i].body, p.units[i]);
            EXPECT_EQ(video[i].info.streamType, f.type);
            EXPECT_EQ(video[i].info.encodeType, 2);
            EXPECT_EQ(video[i].info.frameSubType == 0, p.key[i]);
            EXPECT_EQ(video[i].info.width, f.width);
            EXPECT_EQ(video[i].info.height, 144);
            EXPECT_EQ(video[i].info.frameRate, 25);
        }
        EXPECT_EQ(OfType(frames, SP_FRAME_TYPE_AUDIO).size(), f.audio ? 3u : 0u);
    }
    std::unique_ptr<CFileParseBase> reader(CParserCreator().CreateFileAnalyzer(f.type));
    ASSERT_TRUE(reader);
    // The format's name is part of the file name, so the cases do not overwrite each other's
    // fixture.
    const ScanResult scan = ScanAndExpectReadBack(reader.get(), WriteFixture(std::string("vendor_") + f.name + ".bin", s));
    EXPECT_EQ(OfType(scan.frames, SP_FRAME_TYPE_VIDEO).size(), p.units.size());
}

// Damage anywhere (a broken byte, a cut) never crashes, and whatever comes
// back intact is one of the pictures put in.
TEST_P(VendorFrames, DamageGivesDamagedRecordsOrFewerFrames)
{
    const Format& f = GetParam();
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    const Bytes s = BuildStream(f, p);
    // Seeded by the format's type, so a failing round comes back with the same damage on the next
    // run.
    std::mt19937 random(f.type);
    for (int round = 0; round < 40; ++round) {
        Bytes broken = s;
        if (round % 2) {
            // The cut leaves between 0 and s.size() - 1 bytes, so an empty stream is a possible
            // input too.
            broken.resize(random() % s.size());
        } else {
            // The mask is 1 to 255, never 0, so each hit changes its byte. Bytes of the pictures
            // are hit as well as headers.
            for (int k = 0; k < 4; ++k)
                broken[random() % broken.size()] ^= uint8_t(1 + random() % 255);
        }
        for (const OwnedFrame& x : OfType(Intact(StreamPass(f.type, broken, 1 + random() % 3000)), SP_FRAME_TYPE_VIDEO)) {
            // Only a cut stream promises exact pictures. A byte changed inside a picture leaves
            // the header in order, so that frame may count as intact with a different body.
            if (round % 2) {
                EXPECT_NE(std::find(p.units.begin(), p.units.end(), x.body), p.units.end()) << round;
            }
            EXPECT_LE(x.data.size(), broken.size());
        }
    }
}

// GoogleTest requires unique case names made of letters, digits and underscores, so a format's
// name must keep to that.
INSTANTIATE_TEST_SUITE_P(Makers, VendorFrames, ::testing::ValuesIn(Formats()),
                         [](const ::testing::TestParamInfo<Format>& i) { return std::string(i.param.name); });

// Length fields past anything real (here 4 GiB) mark the header damaged at
// once instead of holding every later byte, and the stream goes on.
TEST(VendorFrameEdges, HugeLengthsAreDamagedNotAwaited)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    for (const Format& f : Formats()) {
        if (f.type == 137 || f.type == 142)
            continue; // no length field
        Bytes bad = f.video(p.units[0], 0);
        Bytes good = f.video(p.units[0], 1);
        // Offset of each format's length field as its builder writes it; the final 16 is for
        // Pu8000. A new format with its length elsewhere needs its own branch, or the wrong bytes
        // are overwritten.
        const size_t lengthAt = f.type == 130 || f.type == 134 || f.type == 139 || f.type == 143 ? 4
                                : f.type == 129                                                    ? 14
                                : f.type == 131 || f.type == 132                                    ? 20
                                : f.type == 133                                                    ? 20
                                                                                                   : 16;
        // Four 0xFF bytes read as 4,294,967,295 in either byte order, so one loop serves all
        // formats.
        for (size_t k = 0; k < 4; ++k)
            bad[lengthAt + k] = 0xFF;
        const Bytes s = Concat(Concat(Concat(f.prefix, bad), good), f.end);
        const std::vector<OwnedFrame> all = StreamPass(f.type, s, 100);
        const std::vector<OwnedFrame> video = OfType(Intact(all), SP_FRAME_TYPE_VIDEO);
        // Both frames hold the same picture, so the count is what shows that just one came back
        // intact. The damaged one must still leave a record, which the comparison with all checks.
        ASSERT_EQ(video.size(), 1u) << f.name;
        EXPECT_EQ(video[0].body, p.units[0]) << f.name;
        EXPECT_GT(all.size(), video.size()) << f.name;
    }
}

TEST(VendorFrameEdges, FormatRules)
{
    const Pictures& p = FfmpegPictures();
    ASSERT_FALSE(p.units.empty());
    // Lvff spends a number on each wait for the rest of a frame.
    {
        // Picked by position in Formats().
        const Format lvff = Formats()[5];
        const Bytes one = lvff.video(p.units[0], 0);
        const intptr_t h = SP_CreateStreamParserEx(134, 1 << 20);
        ASSERT_TRUE(h);
        std::vector<int> seqs;
        auto pull = [&] {
            SP_FRAME_INFO frame;
            SP_FRAME_INFO_EX ext;
            while (SP_GetOneFrameEx(h, &frame, &ext) == 0)
                seqs.push_back(frame.frameSeq);
        };
        // Twenty bytes are the 16-byte header and the first 4 of the picture, so the reader knows
        // the length but cannot deliver the frame yet.
        SP_ParseData(h, const_cast<unsigned char*>(one.data()), 20);
        pull();
        Bytes rest(one.begin() + 20, one.end());
        rest = Concat(rest, lvff.video(p.units[1], 1));
        rest = Concat(rest, lvff.end);
        SP_ParseData(h, rest.data(), static_cast<int>(rest.size()));
        pull();
        SP_Destroy(h);
        // The first pull returned no frame but used up number 1, so the two pictures are numbered
        // 2 and 3.
        EXPECT_EQ(seqs, (std::vector<int>{2, 3}));
    }
    // HengYi: 1,000 bytes without a header or a frame give nothing; sound
    // before any stream header has no rate.
    {
        EXPECT_TRUE(StreamPass(129, Bytes(1000, 0x11), 1000).empty());
        const Format hy = Formats()[0];
        // The stream header in hy.prefix is left out on purpose; the frames are still found by
        // their own sync word.
        const Bytes s = Concat(Concat(hy.audio(), hy.audio()), hy.end);
        const std::vector<OwnedFrame> f = Intact(StreamPass(129, s, s.size()));
        ASSERT_EQ(f.size(), 2u);
        EXPECT_EQ(f[0].info.samplesPerSec, 0);
    }
    // Pu8000: a header whose bytes 4-7 are not 1 is an 8-byte damaged record
    // of stream type 0, and the next frame follows.
    {
        const Format pu = Formats()[7];
        Bytes bad = Head({1, 0, 0, 0}, 8);
        // Pu8000 has no closing word in its table entry, so a bare header is added by hand. Its
        // bytes 4-7 are zero too and it may give a record of its own, hence at least two records
        // rather than exactly two.
        const Bytes s = Concat(Concat(bad, pu.video(p.units[0], 0)), Head({1, 0, 0, 0}, 24));
        const std::vector<OwnedFrame> all = StreamPass(138, s, s.size());
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[0].info.frameStatus, 2u);
        EXPECT_EQ(all[0].info.streamType, 0);
        EXPECT_EQ(all[0].data.size(), 8u);
        EXPECT_EQ(all[1].body, p.units[0]);
    }
    // Tdwy's third kind is a 48-byte record with no pointers.
    {
        const Format td = Formats()[3];
        const Bytes s = Concat(Concat(Head({0, 1, 0x16, 0}, 48), td.video(p.units[0], 0)), td.end);
        // Intact is not used here, since it would drop the type 0 record this case is about. That
        // record reports its length of 48 but hands out no bytes.
        const std::vector<OwnedFrame> all = StreamPass(132, s, s.size());
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].info.frameType, 0);
        EXPECT_EQ(all[0].info.frameDataLen, 48u);
        EXPECT_TRUE(all[0].data.empty());
    }
    // Zwsj: "SKIP" before the next sync word marks the frame damaged, from
    // its sync word to the next one.
    {
        const Format zw = Formats()[9];
        // The marker is added to the picture, so it lies right before the second frame's "JVS".
        // The damaged record covers the 8-byte header, the picture and the 4 marker bytes.
        Bytes first = zw.video(Concat(p.units[0], Bytes{'S', 'K', 'I', 'P'}), 0);
        const Bytes s = Concat(Concat(first, zw.video(p.units[1], 1)), zw.end);
        const std::vector<OwnedFrame> all = StreamPass(142, s, s.size());
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].info.frameStatus, 2u);
        EXPECT_EQ(all[0].data.size(), first.size());
        EXPECT_EQ(all[1].body, p.units[1]);
    }
    // Dali: no tag reads 24-byte H.264 headers; a tag cut by the push border
    // is read whole with the next push.
    {
        const Format dali = Formats()[4];
        // The first push starts straight with a frame header and ends with six of the tag's seven
        // bytes.
        Bytes s = Concat(dali.video(p.units[0], 0), Bytes{'D', 'A', 'L', 'I', '2', '6'});
        const intptr_t h = SP_CreateStreamParserEx(133, 1 << 20);
        ASSERT_TRUE(h);
        int count = 0;
        auto pull = [&] {
            SP_FRAME_INFO frame;
            SP_FRAME_INFO_EX ext;
            while (SP_GetOneFrameEx(h, &frame, &ext) == 0) {
                // Checked on every pulled record, so a cut tag reported as damage would fail here
                // and not just upset the count.
                EXPECT_EQ(frame.frameStatus, 0u);
                EXPECT_EQ(frame.encodeType, 2);
                ++count;
            }
        };
        SP_ParseData(h, s.data(), static_cast<int>(s.size()));
        pull();
        EXPECT_EQ(count, 1);
        // The single "4" completes the tag begun in the first push. Read on its own it would be a
        // stray byte in front of the second picture.
        Bytes rest = Concat(Bytes{'4'}, dali.video(p.units[1], 1));
        rest = Concat(rest, dali.end);
        SP_ParseData(h, rest.data(), static_cast<int>(rest.size()));
        pull();
        SP_Destroy(h);
        EXPECT_EQ(count, 2);
    }
}

} // namespace
