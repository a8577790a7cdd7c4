// The maker's older streams (QXPT, NEW, HB and audio-only), built here from
// their header layouts; the HB and QXPT pictures are ffmpeg's MPEG-4 stream.
#include "FileReadBack.h"
#include "MediaFixtures.h"
#include "ParserTestUtil.h"
#include "formats/QXOldStream.h"

#include <gtest/gtest.h>

#include <string>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

const int kOld = 194;

Bytes Id(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }
void Le(Bytes& b, uint32_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
uint32_t Packed(int year, int month, int day, int hour, int minute, int second)
{
    return uint32_t(second) | uint32_t(minute) << 6 | uint32_t(hour) << 12 | uint32_t(day) << 17 |
           uint32_t(month) << 22 | uint32_t(year - 2000) << 26;
}

Bytes Audio(const Bytes& body, bool longHeader = false, int encode = 14, int rate = 4)
{
    Bytes b = Id(0x1F0);
    b.push_back(uint8_t(encode));
    b.push_back(uint8_t(rate));
    Le(b, uint32_t(body.size()), 2);
    if (longHeader)
        b.resize(16, 0);
    return Concat(b, body);
}

// A body that starts like video (a start code) and holds no id.
Bytes Video(size_t n, uint8_t fill) { return Concat({0, 0, 1, 0xB6}, Bytes(n, fill)); }

struct KeyHead {
    int width8 = 44, height8 = 36, rate = 25, deinterlace = 0, media = 0;
    uint32_t date = Packed(2010, 5, 6, 7, 8, 9);
};

Bytes NewKey(uint32_t id, const Bytes& body, bool extended, const KeyHead& k = KeyHead())
{
    Bytes b = Id(id);
    b.push_back(uint8_t(k.media));
    b.push_back(uint8_t(k.deinterlace << 5 | k.rate));
    b.push_back(uint8_t(k.width8));
    b.push_back(uint8_t(k.height8));
    Le(b, k.date, 4);
    Le(b, uint32_t(body.size()), 3);
    b.push_back(0);
    if (extended)
        Le(b, 0xEEEEEEEE, 4);
    return Concat(b, body);
}

Bytes NewPredicted(uint32_t id, const Bytes& body, bool extended)
{
    Bytes b = Id(id);
    Le(b, uint32_t(body.size()), 3);
    b.push_back(0);
    if (extended)
        Le(b, 0xEEEEEEEE, 4);
    return Concat(b, body);
}

std::vector<OwnedFrame> Intact(const std::vector<OwnedFrame>& all)
{
    std::vector<OwnedFrame> out;
    for (const OwnedFrame& f : all)
        if (f.info.frameStatus == 0)
            out.push_back(f);
    return out;
}

struct NewVariant {
    int variant;
    uint32_t keyId, predictedId;
    bool extendedKey, extendedPredicted;
    int encode;
};

class NewStreamLayouts : public ::testing::TestWithParam<NewVariant> {};

// Key and predicted pictures, sound and data in each header layout: found
// by the dispatcher, numbered per kind, predicted pictures take the key
// picture's values, for any push size.
TEST_P(NewStreamLayouts, FramesOfEveryKind)
{
    const NewVariant& v = GetParam();
    Bytes data = Id(0x1F1);
    data.push_back(1); // data kind 1: 12-byte header
    data.resize(12, 0x22);
    data = Concat(data, Bytes(20, 0x33));
    Bytes s;
    s = Concat(s, Audio(Bytes(160, 0x11)));
    s = Concat(s, NewKey(v.keyId, Video(300, 0x44), v.extendedKey));
    s = Concat(s, NewPredicted(v.predictedId, Video(100, 0x55), v.extendedPredicted));
    s = Concat(s, data);
    s = Concat(s, NewPredicted(v.predictedId, Video(90, 0x66), v.extendedPredicted));
    s = Concat(s, Audio(Bytes(160, 0x12)));
    s = Concat(s, Id(0xFFFFFFFF));
    for (int type : {kOld, 0}) {
        for (size_t block : {size_t(5), size_t(64), s.size()}) {
            SCOPED_TRACE(testing::Message() << type << "/" << block);
            const std::vector<OwnedFrame> f = Intact(StreamPass(type, s, block));
            ASSERT_EQ(f.size(), 6u);
            EXPECT_EQ(f[0].info.frameType, SP_FRAME_TYPE_AUDIO);
            EXPECT_EQ(f[0].info.samplesPerSec, 16000);
            EXPECT_EQ(f[0].body, Bytes(160, 0x11));
            EXPECT_EQ(f[1].info.frameSubType, 0);
            EXPECT_EQ(f[1].info.encodeType, v.encode);
            EXPECT_EQ(f[1].info.width, 352);
            EXPECT_EQ(f[1].info.height, 288);
            EXPECT_EQ(f[1].info.frameRate, 25);
            EXPECT_EQ(f[1].body, Video(300, 0x44));
            EXPECT_EQ(f[2].info.frameSubType, 1);
            EXPECT_EQ(f[2].info.width, 352);
            EXPECT_EQ(f[2].info.frameTime.minute, 8);
            EXPECT_EQ(f[2].body, Video(100, 0x55));
            EXPECT_EQ(f[3].info.frameType, SP_FRAME_TYPE_DATA);
            EXPECT_EQ(f[3].body, Bytes(20, 0x33));
            EXPECT_EQ(f[4].body, Video(90, 0x66));
            EXPECT_EQ(f[5].body, Bytes(160, 0x12));
            for (const OwnedFrame& x : f)
                EXPECT_EQ(x.info.streamType, 4);
            // (Sound before the first picture is numbered by the dispatcher
            // when it is delivered before the format is known.)
            EXPECT_EQ(f[0].info.frameSeq, 1);
            if (block == s.size()) {
                EXPECT_EQ(f[5].info.frameSeq, 2);
            }
            EXPECT_EQ(f[1].info.frameSeq, 1);
            EXPECT_EQ(f[4].info.frameSeq, 3);
            EXPECT_EQ(f[3].info.frameSeq, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Old, NewStreamLayouts,
                         ::testing::Values(NewVariant{4, 0x1FB, 0x1FA, false, false, 1},
                                           NewVariant{4, 0x1FD, 0x1FC, false, false, 4},
                                           NewVariant{192, 0x1FA, 0x1FB, false, false, 1},
                                           NewVariant{193, 0x1FD, 0x1FC, true, true, 4}),
                         [](const ::testing::TestParamInfo<NewVariant>& i) {
                             return "v" + std::to_string(i.param.variant) + "_" +
                                    std::to_string(i.param.keyId & 0xFF);
                         });

// Deinterlace from the size, and the two year offsets of the plain layout.
TEST(OldStreams, NewKeyFrameDeinterlaceAndYear)
{
    struct Case {
        int width8, height8;
        bool extended;
        int year;
        unsigned deinterlace;
        int reportedYear;
    } cases[] = {
        {88, 72, false, 2010, 0, 2010}, {80, 45, false, 2010, 2, 2010}, {88, 72, false, 2055, 0, 2013},
        {88, 72, false, 2024, 0, 2008}, {88, 72, true, 2024, 0, 2024},
    };
    for (const Case& c : cases) {
        KeyHead k;
        k.width8 = c.width8;
        k.height8 = c.height8;
        k.date = Packed(c.year, 1, 2, 3, 4, 5);
        const uint32_t id = c.extended ? 0x1FB : 0x1FB;
        Bytes s = Concat(NewKey(id, Video(40, 1), c.extended, k), Id(0xFFFFFFFF));
        // The plain layout is variant 4; the extended key frame is variant 193 (FD).
        if (c.extended)
            s = Concat(NewKey(0x1FD, Video(40, 1), true, k), Id(0xFFFFFFFF));
        const std::vector<OwnedFrame> f = Intact(StreamPass(kOld, s, s.size()));
        ASSERT_EQ(f.size(), 1u) << c.year;
        EXPECT_EQ(f[0].info.deinterlace, c.deinterlace) << c.width8;
        EXPECT_EQ(f[0].info.frameTime.year, c.reportedYear) << c.year;
    }
}

TEST(OldStreams, PredictedBeforeAnyKeyIsUnnumbered)
{
    Bytes s = NewPredicted(0x1FA, Video(40, 1), false);
    s = Concat(s, NewKey(0x1FB, Video(40, 2), false));
    s = Concat(s, NewPredicted(0x1FA, Video(40, 3), false));
    s = Concat(s, Id(0xFFFFFFFF));
    const std::vector<OwnedFrame> f = Intact(StreamPass(kOld, s, 7));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].info.width, 0);
    EXPECT_EQ(f[0].info.frameSeq, 0);
    EXPECT_EQ(f[1].info.frameSeq, 1);
    EXPECT_EQ(f[2].info.frameSeq, 2);
}

// A length beyond anything the window can hold is a damaged frame that the
// parser measures up to the next id, and the stream goes on.
TEST(OldStreams, NewLengthBeyondTheWindowIsRemeasured)
{
    Bytes bad = NewKey(0x1FB, Video(40, 7), false);
    bad[12] = bad[13] = bad[14] = 0xFF;
    Bytes s = Concat(NewKey(0x1FB, Video(40, 1), false), bad);
    s = Concat(s, NewPredicted(0x1FA, Video(30, 2), false));
    s = Concat(s, Id(0xFFFFFFFF));
    const std::vector<OwnedFrame> all = StreamPass(kOld, s, 50);
    const std::vector<OwnedFrame> f = Intact(all);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].body, Video(30, 2));
    EXPECT_EQ(all.size(), 3u);
}

TEST(OldStreams, AudioOnlyStreamsTakeTheHeaderFoundFirst)
{
    for (bool longHeader : {false, true}) {
        Bytes s;
        for (int i = 0; i < 5; ++i)
            s = Concat(s, Audio(Bytes(80, uint8_t(i + 1)), longHeader, 7, 1));
        for (size_t block : {size_t(3), size_t(50), s.size()}) {
            const std::vector<OwnedFrame> f = Intact(StreamPass(kOld, s, block));
            ASSERT_EQ(f.size(), 5u) << longHeader << " " << block;
            for (size_t i = 0; i < f.size(); ++i) {
                EXPECT_EQ(f[i].info.streamType, longHeader ? 5 : 4);
                EXPECT_EQ(f[i].info.bitsPerSample, 8);
                EXPECT_EQ(f[i].info.samplesPerSec, 4000);
                EXPECT_EQ(f[i].info.frameSeq, static_cast<int>(i + 1));
                EXPECT_EQ(f[i].body, Bytes(80, uint8_t(i + 1)));
            }
        }
    }
}

// A file of the oldest format (sound only, no format parser chosen) is
// indexed without the file summary; a NEW file's summary counts its frames.
TEST(OldStreams, SoundOnlyFileIndexesWithoutSummary)
{
    Bytes sound;
    for (int i = 0; i < 5; ++i)
        sound = Concat(sound, Audio(Bytes(80, uint8_t(i + 1))));
    CQXOldFile soundReader;
    const ScanResult a = ScanAndExpectReadBack(&soundReader, WriteFixture("legacy_sound.bin", sound));
    EXPECT_EQ(Intact(a.frames).size(), 5u);
    for (size_t i = 0; i < a.frames.size(); ++i)
        EXPECT_EQ(a.frames[i].index.frameOffset, static_cast<int64_t>(i * 88)) << i;
    ASSERT_TRUE(a.gotInfo);
    EXPECT_EQ(a.fileInfo.fileLength, sound.size());
    EXPECT_EQ(a.fileInfo.frameCount, 0u);
    EXPECT_EQ(a.fileInfo.audioCount, 0u);
    EXPECT_EQ(a.fileInfo.maxFrameSize, 0u);

    Bytes s = NewKey(0x1FB, Video(500, 1), false);
    s = Concat(s, NewPredicted(0x1FA, Video(100, 2), false));
    s = Concat(s, Audio(Bytes(160, 7)));
    s = Concat(s, Id(0xFFFFFFFF));
    CQXOldFile newReader;
    const ScanResult b = ScanAndExpectReadBack(&newReader, WriteFixture("legacy_new_summary.bin", s));
    ASSERT_EQ(b.frames.size(), 3u);
    ASSERT_TRUE(b.gotInfo);
    EXPECT_EQ(b.fileInfo.frameCount, 3u);
    EXPECT_EQ(b.fileInfo.videoCount, 2u);
    EXPECT_EQ(b.fileInfo.audioCount, 1u);
    EXPECT_EQ(b.fileInfo.keyFrameCount, 1u);
}

// ffmpeg's MPEG-4 pictures, and how many there are.
struct Mpeg4Stream {
    Bytes bytes;
    std::vector<ProbePacket> packets;
};

const Mpeg4Stream& FfmpegMpeg4()
{
    static const Mpeg4Stream s = [] {
        Mpeg4Stream m;
        const std::string path = Fixture("legacy_src.m4v", "-f lavfi -i testsrc=size=176x144:rate=25 -t 1 "
                                                           "-c:v mpeg4 -bf 0 -g 10 -f m4v");
        if (!path.empty()) {
            m.bytes = ReadAll(path);
            m.packets = Probe(path);
        }
        return m;
    }();
    return s;
}

Bytes HbBlock(uint32_t seq, const unsigned char* payload, size_t n)
{
    Bytes b = Id(0x1F2);
    b.push_back(0);
    b.push_back(uint8_t(25 << 3));
    const uint16_t size = uint16_t((176 / 16) << 3 | (144 / 16) << 9);
    Le(b, size, 2);
    const uint32_t t = 1300000000u + seq;
    b.insert(b.end(), {uint8_t(t >> 24), uint8_t(t >> 16), uint8_t(t >> 8), uint8_t(t)});
    Le(b, seq, 4);
    Bytes body(payload, payload + n);
    body.resize(1024, 0);
    return Concat(b, body);
}

Bytes HbStream(const Bytes& es, const std::vector<uint32_t>& skip)
{
    Bytes s;
    uint32_t seq = 1;
    for (size_t off = 0; off < es.size(); off += 1024, ++seq) {
        if (std::find(skip.begin(), skip.end(), seq) != skip.end())
            continue;
        s = Concat(s, HbBlock(seq, es.data() + off, std::min<size_t>(1024, es.size() - off)));
        if (seq % 7 == 0)
            s = Concat(s, Audio(Bytes(64, 9), true));
    }
    return Concat(s, Id(0xFFFFFFFF));
}

// HB blocks cut ffmpeg's stream at arbitrary points: the pictures come back
// whole, as many as ffprobe counts, with the blocks' size and rate.
TEST(OldStreams, HbBlocksRebuildTheMpeg4Pictures)
{
    const Mpeg4Stream& m = FfmpegMpeg4();
    ASSERT_FALSE(m.bytes.empty());
    const Bytes s = HbStream(m.bytes, {});
    for (size_t block : {size_t(333), size_t(4096), s.size()}) {
        const std::vector<OwnedFrame> f = Intact(StreamPass(kOld, s, block));
        std::vector<OwnedFrame> video = OfType(f, SP_FRAME_TYPE_VIDEO);
        // The last picture waits for a start code that never comes.
        ASSERT_GE(video.size() + 1, m.packets.size()) << block;
        ASSERT_LE(video.size(), m.packets.size()) << block;
        long total = 0;
        for (size_t i = 0; i < video.size(); ++i) {
            EXPECT_EQ(video[i].info.streamType, 5);
            EXPECT_EQ(video[i].info.width, 176);
            EXPECT_EQ(video[i].info.frameRate, 25);
            EXPECT_EQ(video[i].info.frameSubType == 0, m.packets[i].key) << i;
            total += static_cast<long>(video[i].data.size());
        }
        EXPECT_GT(total, static_cast<long>(m.bytes.size() * 9 / 10));
        EXPECT_FALSE(OfType(f, SP_FRAME_TYPE_AUDIO).empty());
    }
}

// A lost block: nothing of the inner stream is delivered until its next key
// picture.
TEST(OldStreams, HbLostBlockWaitsForTheNextKeyPicture)
{
    const Mpeg4Stream& m = FfmpegMpeg4();
    ASSERT_FALSE(m.bytes.empty());
    const std::vector<OwnedFrame> whole = OfType(Intact(StreamPass(kOld, HbStream(m.bytes, {}), 4096)),
                                                 SP_FRAME_TYPE_VIDEO);
    const std::vector<OwnedFrame> lossy = OfType(Intact(StreamPass(kOld, HbStream(m.bytes, {9}), 4096)),
                                                 SP_FRAME_TYPE_VIDEO);
    ASSERT_LT(lossy.size(), whole.size());
    // Pictures whole before the loss come as before; after it, the stream
    // resumes at a later key picture and runs to the end as before.
    size_t same = 0;
    while (same < lossy.size() && lossy[same].data == whole[same].data)
        ++same;
    ASSERT_LT(same, lossy.size());
    EXPECT_EQ(lossy[same].info.frameSubType, 0);
    const size_t from = whole.size() - (lossy.size() - same);
    ASSERT_GT(from, same);
    for (size_t i = same; i < lossy.size(); ++i)
        EXPECT_EQ(lossy[i].data, whole[from + i - same].data) << i;
}

Bytes Qxpt(const Bytes& body)
{
    Bytes b = {'Q', 'X', 'P', 'T'};
    Le(b, uint32_t(body.size()), 4);
    return Concat(b, body);
}

// ffmpeg's pictures behind QXPT ids: key pictures read their size from the
// stream, predicted ones inherit it; a header the MPEG-4 reader rejects
// gives 352 x 288.
TEST(OldStreams, QxptCarriesFfmpegPictures)
{
    const Mpeg4Stream& m = FfmpegMpeg4();
    ASSERT_FALSE(m.bytes.empty());
    // Cut ffmpeg's stream at its picture starts (00 00 01 B6), the first
    // picture keeping the headers in front of it.
    std::vector<size_t> cuts;
    for (size_t i = 0; i + 3 < m.bytes.size(); ++i)
        if (m.bytes[i] == 0 && m.bytes[i + 1] == 0 && m.bytes[i + 2] == 1 && m.bytes[i + 3] == 0xB6)
            cuts.push_back(cuts.empty() ? 0 : i);
    cuts.push_back(m.bytes.size());
    ASSERT_EQ(cuts.size() - 1, m.packets.size());
    Bytes s;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        s = Concat(s, Qxpt(Bytes(m.bytes.begin() + long(cuts[i]), m.bytes.begin() + long(cuts[i + 1]))));
        if (i % 5 == 0)
            s = Concat(s, Audio(Bytes(32, 1)));
    }
    s = Concat(s, Id(0xFFFFFFFF));
    const std::vector<OwnedFrame> f = Intact(StreamPass(kOld, s, 1000));
    const std::vector<OwnedFrame> video = OfType(f, SP_FRAME_TYPE_VIDEO);
    ASSERT_EQ(video.size(), m.packets.size());
    for (size_t i = 0; i < m.packets.size(); ++i) {
        EXPECT_EQ(video[i].info.streamType, 3);
        EXPECT_EQ(video[i].info.frameSubType == 0, m.packets[i].key) << i;
        EXPECT_EQ(video[i].info.width, 176) << i;
        EXPECT_EQ(video[i].info.height, 144) << i;
        EXPECT_EQ(video[i].info.frameSeq, static_cast<int>(i + 1));
    }
    const std::vector<OwnedFrame> audio = OfType(f, SP_FRAME_TYPE_AUDIO);
    ASSERT_FALSE(audio.empty());
    EXPECT_EQ(audio[0].info.streamType, 6);
    // A key picture without a layer header the reader accepts, with no
    // size known before it.
    Bytes bare = Concat(Qxpt(Bytes{0, 0, 1, 0xB6, 0x00, 1, 2, 3}), Qxpt(Bytes{0, 0, 1, 0xB6, 0x40, 1}));
    bare = Concat(bare, Id(0xFFFFFFFF));
    const std::vector<OwnedFrame> b = Intact(StreamPass(kOld, bare, bare.size()));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].info.width, 352);
    EXPECT_EQ(b[0].info.height, 288);
    EXPECT_EQ(b[1].info.width, 352);
}

// A frame whose length field is too short by `by` bytes (the field at `at`,
// little-endian, of `width` bytes): its end is searched for up to the next id.
Bytes WithShortLength(Bytes frame, size_t at, int width, uint32_t by)
{
    uint32_t length = 0;
    for (int i = 0; i < width; ++i)
        length |= uint32_t(frame[at + size_t(i)]) << (8 * i);
    length -= by;
    for (int i = 0; i < width; ++i)
        frame[at + size_t(i)] = uint8_t(length >> (8 * i));
    return frame;
}

// ffmpeg's pictures with sound, pushed in pieces of any size: the same
// frames come out, numbers included. In the first stream QXPT pictures
// settle the format at once; in the second, sound frames lie between bare
// MPEG-4 pictures, which show video without settling a format, so that the
// bytes from the first picture on are held (and were examined again at
// every push). In the others a picture and a sound frame say they are
// shorter than they are: each is measured up to the next id, whose search
// a push may stop, and is numbered once, however often it was built.
TEST(OldStreams, SameFramesForEveryCut)
{
    const Mpeg4Stream& m = FfmpegMpeg4();
    ASSERT_FALSE(m.bytes.empty());
    // Each picture from its start code (00 00 01 B6) on, the first keeping
    // the headers in front of it.
    std::vector<Bytes> cut;
    size_t from = 0;
    for (size_t i = 4; i <= m.bytes.size(); ++i) {
        if (i < m.bytes.size() &&
            !(m.bytes[i] == 0 && m.bytes[i + 1] == 0 && m.bytes[i + 2] == 1 && m.bytes[i + 3] == 0xB6))
            continue;
        cut.emplace_back(m.bytes.begin() + long(from), m.bytes.begin() + long(i));
        from = i;
    }
    ASSERT_GT(cut.size(), 12u);
    Bytes wrapped, bare, wrappedShort, rawShort;
    for (size_t i = 0; i < cut.size(); ++i) {
        const Bytes picture = Qxpt(cut[i]);
        const Bytes sound = Audio(Bytes(32, uint8_t(i)));
        const bool shortened = i == 1 || i == 7;
        wrapped = Concat(wrapped, picture);
        wrappedShort = Concat(wrappedShort, shortened ? WithShortLength(picture, 4, 4, 40) : picture);
        rawShort = Concat(rawShort, cut[i]);
        if (i % 3 == 2) {
            wrapped = Concat(wrapped, sound);
            wrappedShort = Concat(wrappedShort, i == 5 ? WithShortLength(sound, 6, 2, 8) : sound);
            rawShort = Concat(rawShort, i == 5 ? WithShortLength(sound, 6, 2, 8) : sound);
        }
        bare = Concat(Concat(bare, Audio(Bytes(32, uint8_t(i)))), cut[i]);
    }
    const struct {
        const char* name;
        int streamType;
        Bytes body;
    } streams[] = {{"QXPT", 0, wrapped},
                   {"bare pictures", 0, bare},
                   {"QXPT, short lengths", kOld, wrappedShort},
                   {"raw MPEG-4, short sound length", 21, rawShort}};
    for (const auto& stream : streams) {
        SCOPED_TRACE(stream.name);
        const Bytes s = Concat(stream.body, Id(0xFFFFFFFF));
        const std::vector<ParserTest::PulledFrame> whole = ParserTest::CutPass(stream.streamType, s, {s.size()});
        ASSERT_FALSE(whole.empty());
        for (const ParserTest::PushCut& pieces : ParserTest::PushCuts())
            EXPECT_EQ(ParserTest::FirstDifference(ParserTest::CutPass(stream.streamType, s, pieces.sizes), whole), "")
                << "pieces of " << pieces.name;
    }
}

// A file of NEW frames is indexed and read back; truncated copies index
// what they hold and no more.
TEST(OldStreams, FileIndexAndTruncation)
{
    Bytes s;
    for (int g = 0; g < 4; ++g) {
        s = Concat(s, NewKey(0x1FB, Video(500, uint8_t(g)), false));
        for (int p = 0; p < 3; ++p)
            s = Concat(s, NewPredicted(0x1FA, Video(100, uint8_t(16 * g + p)), false));
        s = Concat(s, Audio(Bytes(160, 7)));
    }
    s = Concat(s, Id(0xFFFFFFFF));
    CQXOldFile reader;
    EXPECT_EQ(ScanAndExpectReadBack(&reader, WriteFixture("legacy_new.bin", s)).frames.size(), 20u);
    for (size_t cut : {size_t(3), size_t(530), s.size() / 2, s.size() - 5}) {
        const Bytes part(s.begin(), s.begin() + long(cut));
        const std::vector<OwnedFrame> f = Intact(StreamPass(kOld, part, 100));
        EXPECT_LE(f.size(), 20u);
        for (const OwnedFrame& x : f)
            EXPECT_LE(x.data.size(), cut);
    }
}

} // namespace
