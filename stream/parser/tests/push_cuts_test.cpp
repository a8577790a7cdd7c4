// Streams made by ffmpeg, whole and with a few bytes changed, pushed in one
// piece and in pieces of many sizes: a parser keeps what a push leaves
// unfinished for the next one, and the frames it gives (their bytes, types
// and numbers) must not depend on where the pushes end. A handle that first
// took bytes from elsewhere in the stream and was cleared gives what a
// fresh handle gives.
#include "MediaFixture.h"
#include "UnboundedVideoPackets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

namespace ParserTest {
namespace {

struct CutStream {
    const char* name; // the fixture's file name
    std::string args;
    int streamType;   // 0: left to detection
    size_t minFrames; // the whole push gives at least these
    bool unboundedVideoPackets = false; // program streams: video packets of length 0
};

const std::string kPictures = "-f lavfi -i testsrc=size=176x144:rate=25 -t 3 -pix_fmt yuv420p -threads 1 ";
const std::string kWithSound = "-f lavfi -i testsrc=size=176x144:rate=25 -f lavfi -i sine=sample_rate=48000 -t 3 "
                               "-pix_fmt yuv420p -threads 1 ";
const std::string kFourSeconds = "-f lavfi -i testsrc=size=320x240:rate=25 -f lavfi -i sine -t 4 ";

const CutStream kCutStreams[] = {
    {"cut_ps_mpeg2.vob", kFourSeconds + "-c:v mpeg2video -c:a mp2 -f vob", 0, 180},
    {"cut_ps_mpeg2.vob", kFourSeconds + "-c:v mpeg2video -c:a mp2 -f vob", 0, 180, true},
    {"cut_ps_mpeg1_system.mpg", kFourSeconds + "-c:v mpeg1video -c:a mp2 -f mpeg", 0, 180},
    {"cut_ts_h264_aac.ts", "-f lavfi -i testsrc=size=176x144:rate=25 -f lavfi -i sine=sample_rate=48000 -t 4 "
                           "-pix_fmt yuv420p -threads 1 -c:v libx264 -g 25 -bf 2 -c:a aac -f mpegts",
     12, 100},
    {"cut_vob_mpeg2_mp2.vob", kWithSound + "-c:v mpeg2video -g 12 -bf 2 -c:a mp2 -f vob", 28, 75},
    {"cut_raw.h264", kPictures + "-c:v libx264 -g 25 -bf 2 -f h264", 22, 75},
    {"cut_raw.h265", kPictures + "-c:v libx265 -x265-params log-level=none:keyint=25:pools=1:frame-threads=1 -f hevc",
     23, 75},
    {"cut_raw.m4v", kPictures + "-c:v mpeg4 -g 12 -bf 0 -f m4v", 21, 74},
    {"cut_raw.m2v", kPictures + "-c:v mpeg2video -g 12 -bf 2 -f mpeg2video", 25, 74},
    {"cut_h264_mp3.avi", kWithSound + "-c:v libx264 -g 25 -bf 2 -c:a libmp3lame -f avi", 14, 75},
    {"cut_mpeg4_pcm.avi", kWithSound + "-c:v mpeg4 -g 12 -bf 0 -c:a pcm_s16le -ac 1 -ar 8000 -f avi", 14, 75},
    // FLV is told by its file header alone: after a clear the detector must
    // see that header as a fresh handle does.
    {"cut_h264_aac.flv", kWithSound + "-c:v libx264 -g 25 -bf 2 -c:a aac -f flv", 0, 200},
    {"cut_flv1_mp3.flv", kWithSound + "-c:v flv1 -g 12 -c:a libmp3lame -ar 44100 -f flv", 0, 180},
};

// How the stream's bytes are changed before they are pushed.
struct CutShape {
    const char* name;
    size_t flipEvery; // one byte in this many changed at seeded places; 0 none
    unsigned seed;
};

const CutShape kCutShapes[] = {
    {"plain", 0, 0}, {"1_in_4096_flipped", 4096, 1}, {"1_in_1024_flipped", 1024, 2}, {"1_in_1024_flipped_b", 1024, 3}};

// Bytes from elsewhere in the stream, as a caller pushes them before a jump:
// they may hold frames begun and not ended (a pack, a packet, a picture)
// and move the numbers and clocks on, and after the clear nothing of that
// may be left.
Bytes PieceFromElsewhere(const Bytes& stream)
{
    const size_t at = stream.size() / 3 + 1;
    return Bytes(stream.begin() + static_cast<long>(at),
                 stream.begin() + static_cast<long>(std::min(stream.size(), at + 3000)));
}

class PushCutsTest : public ::testing::TestWithParam<std::tuple<CutStream, CutShape>> {};

TEST_P(PushCutsTest, SameFramesForEveryCut)
{
    const CutStream& c = std::get<0>(GetParam());
    const CutShape& shape = std::get<1>(GetParam());
    const std::string path = MakeMedia(c.name, c.args);
    ASSERT_FALSE(path.empty());
    Bytes stream = ReadAll(path);
    if (c.unboundedVideoPackets) {
        const Bytes unbounded = WithUnboundedVideoPackets(stream);
        ASSERT_NE(unbounded, stream);
        stream = unbounded;
    }
    stream = WithFlippedBytes(stream, shape.flipEvery, shape.seed);
    const Bytes prefix = PieceFromElsewhere(stream);
    // Bytes that tell no type at all, cleared before the type is known.
    const Bytes zeros(3000, 0);

    const std::vector<PulledFrame> whole = CutPass(c.streamType, stream, {stream.size()});
    // A changed size field may leave a frame waiting for bytes that never
    // come: a damaged stream need only give frames.
    ASSERT_GE(whole.size(), shape.flipEvery ? 1 : c.minFrames);
    EXPECT_EQ(FirstDifference(CutPass(c.streamType, stream, {stream.size()}, prefix), whole), "")
        << "whole, after a clear";
    for (const PushCut& cut : PushCuts()) {
        EXPECT_EQ(FirstDifference(CutPass(c.streamType, stream, cut.sizes), whole), "") << "pieces of " << cut.name;
        EXPECT_EQ(FirstDifference(CutPass(c.streamType, stream, cut.sizes, prefix), whole), "")
            << "pieces of " << cut.name << ", after a clear";
        if (shape.flipEvery == 0) {
            EXPECT_EQ(FirstDifference(CutPass(c.streamType, stream, cut.sizes, zeros), whole), "")
                << "pieces of " << cut.name << ", after zeros and a clear";
        }
    }
}

std::string CutCaseName(const ::testing::TestParamInfo<std::tuple<CutStream, CutShape>>& info)
{
    const CutStream& c = std::get<0>(info.param);
    std::string name = c.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name + (c.unboundedVideoPackets ? "_unbounded_video" : "") + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Streams, PushCutsTest,
                         ::testing::Combine(::testing::ValuesIn(kCutStreams), ::testing::ValuesIn(kCutShapes)),
                         CutCaseName);

} // namespace
} // namespace ParserTest
