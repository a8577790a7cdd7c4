#include "MediaFixtures.h"
#include "ParserTestUtil.h"
#include "formats/AVIStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace MediaTest;
using namespace Velkor::StreamParser;

namespace {

struct AviCase {
    const char* name;
    const char* args;
    int videoEncode;
    int audioEncode;
    int adts;
};

class AviCompare : public ::testing::TestWithParam<AviCase> {};

// The scan, a stream pass and the read-back agree with ffprobe on counts,
// key frames, sizes (plus the ADTS header for AAC) and time stamps, which the
// parser counts from the stream rates instead of reading them.
TEST_P(AviCompare, MatchesFfprobeStreamPassAndReadBack)
{
    const AviCase& c = GetParam();
    const std::string path =
        Fixture(c.name, std::string("-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i "
                                    "sine=frequency=440:sample_rate=44100 -t 2 -ac 1 ") + c.args);
    ASSERT_FALSE(path.empty());
    const std::vector<ProbePacket> probe = Probe(path);
    const std::vector<ProbePacket> pv = OfKind(probe, true);
    const std::vector<ProbePacket> pa = OfKind(probe, false);

    CAVIFile reader;
    ScanResult scan = ScanFile(&reader, path);
    const std::vector<OwnedFrame> video = OfType(scan.frames, SP_FRAME_TYPE_VIDEO);
    const std::vector<OwnedFrame> audio = OfType(scan.frames, SP_FRAME_TYPE_AUDIO);
    ASSERT_EQ(video.size(), pv.size());
    ASSERT_EQ(audio.size(), pa.size());
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(video[i].info.encodeType, c.videoEncode);
        EXPECT_EQ(static_cast<long>(video[i].body.size()), pv[i].size);
        EXPECT_EQ(video[i].info.frameSubType == 0, pv[i].key);
        EXPECT_EQ(video[i].info.frameRate, 25);
        EXPECT_EQ(video[i].info.width, 320);
        // Video time stamps are the chunk count times 1000 / rate, empty
        // chunks included (ffmpeg leaves one after the first picture with MP3
        // sound, and for the H.264 delay).
        EXPECT_LE(std::abs(video[i].info.timeStamp - std::lround((pv[i].dts - pv[0].dts) * 1000)), 1);
    }
    for (size_t i = 0; i < audio.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(audio[i].info.encodeType, c.audioEncode);
        EXPECT_EQ(static_cast<long>(audio[i].body.size()), pa[i].size + c.adts);
        EXPECT_EQ(audio[i].info.samplesPerSec, 44100);
        EXPECT_LE(std::abs(audio[i].info.timeStamp - std::lround((pa[i].dts - pa[0].dts) * 1000)), 2);
        if (c.adts) {
            EXPECT_TRUE(StartsWith(audio[i].body, {0xFF, 0xF1}));
        }
    }
    const std::vector<OwnedFrame> back = ReadBack(&reader, scan.frames.size());
    ASSERT_EQ(back.size(), scan.frames.size());
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i].body, scan.frames[i].body);
    }
    // An empty chunk (ffmpeg writes one for the H.264 delay) is delivered
    // marked damaged, and the file index leaves it out.
    std::vector<OwnedFrame> streamed;
    for (const OwnedFrame& f : StreamPass(14, ReadAll(path), 5000)) {
        if (f.info.frameStatus == 0)
            streamed.push_back(f);
        else
            EXPECT_TRUE(f.body.empty());
    }
    ASSERT_EQ(streamed.size(), scan.frames.size());
    for (size_t i = 0; i < streamed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(streamed[i].body, scan.frames[i].body);
        EXPECT_EQ(streamed[i].info.timeStamp, scan.frames[i].info.timeStamp);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, AviCompare,
    ::testing::Values(AviCase{"mpeg4_mp2.avi", "-c:v mpeg4 -bf 0 -g 12 -c:a mp2", 1, 31, 0},
                      AviCase{"mpeg4_pcm.avi", "-c:v mpeg4 -bf 0 -g 12 -c:a pcm_s16le", 1, 16, 0},
                      AviCase{"mpeg4_alaw.avi", "-c:v mpeg4 -bf 0 -g 12 -c:a pcm_alaw", 1, 14, 0},
                      // MP3 frames are timed by their own headers.
                      AviCase{"mpeg4_mp3.avi", "-c:v mpeg4 -bf 0 -g 12 -c:a libmp3lame", 1, 33, 0},
                      AviCase{"h264_aac.avi", "-c:v libx264 -bf 0 -g 12 -pix_fmt yuv420p -c:a aac", 2, 26, 7}),
    [](const ::testing::TestParamInfo<AviCase>& info) {
        std::string n = info.param.name;
        return n.substr(0, n.find('.'));
    });

// AVI keeps no presentation time: with B pictures the stamps come from the
// H.264 picture order count and must equal the presentation times ffprobe
// reads from the MP4 the same pictures were copied from (first picture at 0).
TEST(AviStream, BFramePresentationStampsFollowPictureOrder)
{
    const std::string mp4 = Fixture("h264_bframes_for_avi.mp4", "-f lavfi -i testsrc=size=320x240:rate=25 -t 3 "
                                                                 "-c:v libx264 -bf 2 -g 30 -pix_fmt yuv420p");
    ASSERT_FALSE(mp4.empty());
    const std::string avi = Fixture("h264_bframes.avi", "-i '" + mp4 + "' -c copy -bsf:v h264_mp4toannexb");
    ASSERT_FALSE(avi.empty());
    const std::vector<ProbePacket> pv = OfKind(Probe(mp4), true);
    ASSERT_EQ(pv.size(), 75u);
    CAVIFile reader;
    const std::vector<OwnedFrame> video = OfType(ScanFile(&reader, avi).frames, SP_FRAME_TYPE_VIDEO);
    ASSERT_EQ(video.size(), pv.size());
    bool reordered = false;
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        const long expected = std::lround((pv[i].pts - pv[0].pts) * 1000);
        EXPECT_EQ(video[i].info.timeStamp, expected);
        reordered = reordered || expected < static_cast<long>(i * 40);
    }
    EXPECT_TRUE(reordered);
    // The same stamps in a stream pass, whatever the push size.
    for (size_t block : {size_t(1000), size_t(65536)}) {
        std::vector<OwnedFrame> streamed;
        for (const OwnedFrame& f : StreamPass(14, ReadAll(avi), block))
            if (f.info.frameType == SP_FRAME_TYPE_VIDEO && f.info.frameStatus == 0)
                streamed.push_back(f);
        ASSERT_EQ(streamed.size(), video.size()) << block;
        for (size_t i = 0; i < video.size(); ++i)
            EXPECT_EQ(streamed[i].info.timeStamp, video[i].info.timeStamp) << block << " " << i;
    }
}

// Lines of one ffprobe field of the video stream, blank ones left out.
std::vector<long> ProbeVideoField(const std::string& path, const std::string& entries)
{
    std::vector<long> out;
    FILE* pipe = ::popen(("ffprobe -v error -select_streams v -show_entries " + entries + " -of csv=p=0 '" + path + "'")
                             .c_str(),
                         "r");
    if (!pipe)
        return out;
    char line[256];
    while (std::fgets(line, sizeof(line), pipe))
        if (line[0] >= '0' && line[0] <= '9')
            out.push_back(std::atol(line));
    ::pclose(pipe);
    return out;
}

// An AVI written by the encoder itself: ffprobe's decoder puts out the
// pictures in presentation order, so the rank of each packet's file position
// among the decoded pictures is its presentation slot.
TEST(AviStream, BFrameStampsFollowTheDecodersOutputOrder)
{
    const std::string avi = Fixture("h264_bframes_direct.avi", "-f lavfi -i testsrc=size=320x240:rate=25 -t 2 "
                                                               "-c:v libx264 -bf 2 -g 12 -pix_fmt yuv420p");
    ASSERT_FALSE(avi.empty());
    const std::vector<long> decodeOrder = ProbeVideoField(avi, "packet=pos");
    const std::vector<long> shownOrder = ProbeVideoField(avi, "frame=pkt_pos");
    ASSERT_EQ(decodeOrder.size(), 50u);
    ASSERT_EQ(shownOrder.size(), decodeOrder.size());
    CAVIFile reader;
    const std::vector<OwnedFrame> video = OfType(ScanFile(&reader, avi).frames, SP_FRAME_TYPE_VIDEO);
    ASSERT_EQ(video.size(), decodeOrder.size());
    for (size_t i = 0; i < video.size(); ++i) {
        const long slot = std::find(shownOrder.begin(), shownOrder.end(), decodeOrder[i]) - shownOrder.begin();
        EXPECT_EQ(video[i].info.timeStamp, slot * 40) << i;
    }
}

Bytes Chunk(const char* id, const Bytes& body)
{
    const uint32_t n = static_cast<uint32_t>(body.size());
    Bytes out = {uint8_t(id[0]), uint8_t(id[1]), uint8_t(id[2]), uint8_t(id[3]), uint8_t(n), uint8_t(n >> 8),
                 uint8_t(n >> 16), uint8_t(n >> 24)};
    out.insert(out.end(), body.begin(), body.end());
    if (n & 1)
        out.push_back(0);
    return out;
}

// Without a RIFF header: audio is taken as 8 kHz mono 16-bit PCM, chunks of
// every stream number count, JUNK is stepped over, and nothing after idx1
// is delivered.
TEST(AviStream, HeaderlessChunksAndIdx1)
{
    Bytes s = Chunk("01wb", Bytes(1600, 1));
    s = Concat(s, Chunk("JUNK", Bytes(100, 0x30))); // "0000..." inside must not be read
    s = Concat(s, Chunk("02wb", Bytes(800, 2)));
    s = Concat(s, Chunk("idx1", Bytes(32, 0)));
    s = Concat(s, Chunk("01wb", Bytes(800, 3)));
    s = Concat(s, Bytes(16, 0));
    for (size_t block : {size_t(3), size_t(700), size_t(100000)}) {
        const std::vector<OwnedFrame> frames = StreamPass(14, s, block);
        ASSERT_EQ(frames.size(), 2u) << block;
        EXPECT_EQ(frames[0].info.encodeType, 16);
        EXPECT_EQ(frames[0].info.samplesPerSec, 8000);
        EXPECT_EQ(frames[0].info.channels, 1);
        EXPECT_EQ(frames[0].info.frameSubType, -1); // no video identifier before it
        EXPECT_EQ(frames[1].info.timeStamp, 100);   // 1600 bytes at 8 kHz, 16 bits
        EXPECT_EQ(frames[1].body, Bytes(800, 2));
    }
}

TEST(AviStream, AudioDurations)
{
    // Two padded MPEG-1 Layer II frames at 44.1 kHz, 128 kbit/s: 2 x 1152 samples.
    Bytes mp2(418 + 418, 0);
    for (size_t at : {size_t(0), size_t(418)}) {
        mp2[at] = 0xFF;
        mp2[at + 1] = 0xFD;
        mp2[at + 2] = 0x82; // bit rate index 8, padding
    }
    EXPECT_EQ(CCalculateTime::GetMP2FrameNum(mp2.data(), static_cast<uint32_t>(mp2.size()), 44100), 2);
    SP_FRAME_INFO f{};
    f.encodeType = 31;
    f.samplesPerSec = 44100;
    f.frameBody = mp2.data();
    f.frameBodyLen = static_cast<uint32_t>(mp2.size());
    EXPECT_NEAR(CCalculateTime::GetAudioDuration(&f), 2 * 1152 * 1000.0 / 44100, 0.01);
    // ADTS frames with a length field below the header size end the count.
    const Bytes bad = {0xFF, 0xF1, 0x50, 0x80, 0x00, 0x1F, 0xFC, 0xFF, 0xF1};
    EXPECT_EQ(CCalculateTime::GetAACFrameNum(bad.data(), static_cast<uint32_t>(bad.size())), 1);
    EXPECT_EQ(CCalculateTime::CalMPEGSampleBit(2, 1), 576);
    EXPECT_EQ(CCalculateTime::GetMPEGBitRateByIndex(25, 2, 14), 160);
}

// A video stream header with dwScale 0 gives rate 0: the clock steps by the
// main header's frame period instead of an infinite step.
TEST(AviStream, RateZeroUsesMainHeaderPeriod)
{
    auto le32 = [](uint32_t v) { return Bytes{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; };
    Bytes avih = le32(50000); // 20 fps
    avih.resize(56, 0);
    Bytes strh = {'v', 'i', 'd', 's'};
    strh.resize(56, 0);
    Bytes strf(40, 0);
    std::memcpy(strf.data() + 16, "MJPG", 4);
    Bytes strl = Concat(Bytes{'s', 't', 'r', 'l'}, Concat(Chunk("strh", strh), Chunk("strf", strf)));
    Bytes hdrl = Concat(Bytes{'h', 'd', 'r', 'l'}, Concat(Chunk("avih", avih), Chunk("LIST", strl)));
    Bytes movi = Bytes{'m', 'o', 'v', 'i'};
    for (int i = 0; i < 3; ++i)
        movi = Concat(movi, Chunk("00dc", Bytes(100, static_cast<uint8_t>(i))));
    Bytes riff = Concat(Bytes{'A', 'V', 'I', ' '}, Concat(Chunk("LIST", hdrl), Chunk("LIST", movi)));
    riff = Concat(Chunk("RIFF", riff), Chunk("idx1", Bytes(16, 0)));
    const std::vector<OwnedFrame> frames = StreamPass(14, riff, 64);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].info.timeStamp, 100);
    EXPECT_EQ(frames[0].info.frameSubType, 8); // Motion JPEG
    EXPECT_EQ(frames[0].info.encodeType, 3);
}

} // namespace

// Chunks whose size fields no recorder writes fail their length check and
// are measured up to the next chunk id instead: the frames are the same for
// any cut of the stream, while the search for that id goes on where the
// last push stopped it rather than from the chunk's start.
TEST(AviStream, UnboundedChunksAreMeasuredAlikeForAnyPushSize)
{
    std::vector<Bytes> measured;
    Bytes s;
    for (int i = 0; i < 4; ++i) {
        Bytes chunk = Chunk("01wb", Bytes(3000 + 1000 * size_t(i), uint8_t(0x40 + i)));
        chunk[4] = chunk[5] = chunk[6] = chunk[7] = 0xFF;
        measured.push_back(chunk);
        s = Concat(s, chunk);
        s = Concat(s, Chunk("01wb", Bytes(800, uint8_t(i + 1))));
    }
    s = Concat(s, Bytes(16, 0));
    const std::vector<OwnedFrame> whole = StreamPass(14, s, s.size());
    ASSERT_EQ(whole.size(), 8u);
    std::vector<Bytes> got;
    for (const OwnedFrame& f : whole)
        if (f.info.frameStatus == SP_FRAME_STATUS_BORDER)
            got.push_back(f.data);
    EXPECT_EQ(got, measured);
    const std::vector<ParserTest::PulledFrame> wholePulled = ParserTest::CutPass(14, s, {s.size()});
    for (const ParserTest::PushCut& cut : ParserTest::PushCuts())
        EXPECT_EQ(ParserTest::FirstDifference(ParserTest::CutPass(14, s, cut.sizes), wholePulled), "")
            << "pieces of " << cut.name;
}

// Chunks stepped over (JUNK, ix00) are stepped by their size fields, which a
// push may end before: the step waits for them, and what the chunks hold
// (here the ids and sizes of chunks) is never read as frames.
TEST(AviStream, SteppedOverChunksAreSteppedAlikeForAnyPushSize)
{
    Bytes inner;
    for (int i = 0; i < 6; ++i)
        inner = Concat(inner, Chunk("01wb", Bytes(100, uint8_t(0x60 + i))));
    Bytes s;
    for (int i = 0; i < 4; ++i) {
        s = Concat(s, Chunk("01wb", Bytes(700, uint8_t(i + 1))));
        s = Concat(s, Chunk(i % 2 ? "ix00" : "JUNK", inner));
    }
    s = Concat(s, Chunk("01wb", Bytes(700, 9)));
    s = Concat(s, Bytes(16, 0));
    const std::vector<ParserTest::PulledFrame> whole = ParserTest::CutPass(14, s, {s.size()});
    ASSERT_EQ(whole.size(), 5u);
    for (const ParserTest::PulledFrame& f : whole)
        EXPECT_EQ(f.data.size(), 708u);
    for (const ParserTest::PushCut& cut : ParserTest::PushCuts())
        EXPECT_EQ(ParserTest::FirstDifference(ParserTest::CutPass(14, s, cut.sizes), whole), "")
            << "pieces of " << cut.name;
}

// A search stopped by the end of a push belongs to the bytes then held: after
// a clear, a chunk at the same place in the new bytes is searched from its
// own start, so its end is not passed over.
TEST(AviStream, ClearedBufferSearchesAnUnboundedChunkAfresh)
{
    Bytes unended = Chunk("01wb", Bytes(6000, 0x41));
    unended[4] = unended[5] = unended[6] = unended[7] = 0xFF;
    Bytes measured = Chunk("01wb", Bytes(1000, 0x42));
    measured[4] = measured[5] = measured[6] = measured[7] = 0xFF;
    Bytes after = Concat(measured, Chunk("01wb", Bytes(800, 1)));
    after = Concat(after, Chunk("01wb", Bytes(8000, 2)));
    after = Concat(after, Bytes(16, 0));
    const std::vector<OwnedFrame> expected = StreamPass(14, after, after.size());
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(expected[0].data, measured);

    const intptr_t h = SP_CreateStreamParserEx(14, 1 << 20);
    ASSERT_NE(h, 0);
    std::vector<OwnedFrame> got;
    auto pull = [&] {
        SP_FRAME_INFO frame;
        std::memset(&frame, 0, sizeof(frame));
        while (SP_GetOneFrame(h, &frame) == 0)
            got.push_back(Own(frame, nullptr));
    };
    for (size_t at = 0; at < unended.size(); at += 1000) {
        SP_ParseData(h, unended.data() + at, static_cast<int>(std::min<size_t>(1000, unended.size() - at)));
        pull();
    }
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(SP_ClearBuffer(h), 0);
    SP_ParseData(h, after.data(), static_cast<int>(after.size()));
    pull();
    SP_FlushBuffer(h);
    pull();
    SP_Destroy(h);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].data, expected[i].data) << i;
}
