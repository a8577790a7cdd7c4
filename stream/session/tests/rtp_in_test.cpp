// RTP sent by ffmpeg on loopback, reassembled by our depacketisers: the frames
// decode to the same pictures and samples as the source.

#include "SessionFixtures.h"

#include <gtest/gtest.h>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Ffmpeg;
using MediaTools::Quote;

namespace {

struct RtpInCase {
    const char* name;
    const char* makeSource;   // ffmpeg arguments writing {out}
    const char* sourceExt;
    const char* sendArgs;     // ffmpeg arguments before the RTP output; {src} is the source
    const char* muxer;
    int encType;
    const char* outExt;
    const char* readOutput;   // ffmpeg input arguments for our frames ({in})
    const char* readSource;   // the same for the source ({in})
    int primingFrames;        // leading frames the source's container hides (edit list)
    int unfinishedFrames;     // trailing frames the RTP stream never completes
};

const RtpInCase kCases[] = {
    {"h264", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 40 -c:v libx264 -bf 0 -g 12 {out}", ".h264",
     "-i {src} -c copy", "rtp", 1, ".h264", "-f h264 -i {in}", "-i {in}", 0, 0},
    {"h265", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v libx265 "
             "-x265-params log-level=none:keyint=12:bframes=0 {out}", ".hevc",
     "-i {src} -c copy", "rtp", 7, ".hevc", "-f hevc -i {in}", "-i {in}", 0, 0},
    {"mjpeg", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 10 -c:v mjpeg -huffman default -pix_fmt yuvj420p -q:v 4 {out}",
     ".mjpeg", "-i {src} -c copy", "rtp", 3, ".mjpeg", "-f mjpeg -i {in}", "-f mjpeg -i {in}", 0, 0},
    {"mpeg4", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v mpeg4 -bf 0 -g 12 {out}", ".m4v",
     "-i {src} -c copy", "rtp", 2, ".m4v", "-f m4v -i {in}", "-i {in}", 0, 0},
    {"aac", "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=1 -ac 2 -c:a aac {out}", ".m4a",
     "-i {src} -c copy -max_delay 0", "rtp", 14, ".aac", "-f aac -i {in}", "-i {in}", 1, 1},
    {"mp2", "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -c:a mp2 {out}", ".mp2",
     "-i {src} -c copy", "rtp", 12, ".mp2", "-f mp3 -i {in}", "-i {in}", 0, 1},
    {"l16", "-f lavfi -i sine=frequency=440:sample_rate=8000:duration=1 -f s16le {out}", ".s16",
     "-f s16le -ar 8000 -ac 1 -i {src} -c:a pcm_s16be", "rtp", 16, ".s16", "-f s16le -ar 8000 -ac 1 -i {in}",
     "-f s16le -ar 8000 -ac 1 -i {in}", 0, 0},
    {"mpegts", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v libx264 -bf 0 -g 12 -f mpegts {out}",
     ".ts", "-i {src} -c copy", "rtp_mpegts", 4, ".h264", "-f h264 -i {in}", "-i {in}", 0, 3},
};

std::string Fill(std::string text, const char* key, const std::string& value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key))
        text.replace(at, std::string(key).size(), Quote(value));
    return text;
}

void PrintTo(const RtpInCase& c, std::ostream* os) { *os << c.name; }

class RtpIn : public ::testing::TestWithParam<RtpInCase> {};

TEST_P(RtpIn, FramesDecodeLikeTheSource)
{
    const RtpInCase& c = GetParam();
    const std::string dir = Dir();
    const std::string source =
        MediaTools::MakeOnce(dir + "/rtpin_" + c.name + c.sourceExt, Ffmpeg(c.makeSource));
    ASSERT_FALSE(source.empty()) << "ffmpeg could not make the source";
    const MediaTools::RtpCapture capture =
        MediaTools::CaptureFfmpegRtp(dir, std::string("rtpin_") + c.name, Fill(c.sendArgs, "{src}", source), c.muxer);
    ASSERT_TRUE(capture.ok) << "no RTP captured from ffmpeg";

    CRtp2Frame rtp;
    const StreamSetup setup = SetupFromSdp(capture.sdp, rtp);
    ASSERT_EQ(setup.encType, c.encType) << capture.sdp;
    const Reassembled out = Reassemble(rtp, capture.rtp);
    EXPECT_EQ(out.errors, 0);
    ASSERT_FALSE(out.frames.empty());

    const std::string ours = dir + "/rtpin_" + c.name + "_ours" + c.outExt;
    WriteFrames(ours, out.frames);
    auto expected = MediaTools::FrameMd5(Fill(c.readSource, "{in}", source));
    auto actual = MediaTools::FrameMd5(Fill(c.readOutput, "{in}", ours));
    // The MP4 edit list hides the AAC priming frame that ADTS shows; ffmpeg's
    // RTP muxers never flush the last audio frame or partial TS payload they
    // hold back, and a TS stream's last frame has no end mark.
    if (int(actual.size()) > c.primingFrames)
        actual.erase(actual.begin(), actual.begin() + c.primingFrames);
    if (int(expected.size()) > c.unfinishedFrames)
        expected.resize(expected.size() - size_t(c.unfinishedFrames));
    ASSERT_FALSE(expected.empty()) << "ffmpeg could not decode the source";
    EXPECT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size() && i < expected.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first different frame: " << i;
}

INSTANTIATE_TEST_SUITE_P(FfmpegSenders, RtpIn, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RtpInCase>& info) { return info.param.name; });

} // namespace

// Pictures sent in decode order step RTP time back (B pictures after the
// picture they precede); the stamps follow presentation time, also across
// the wrap of the 32-bit RTP clock.
TEST(RtpStamps, StepsBackAndTheClockWrapKeepPresentationTime)
{
    CRtp2Frame rtp;
    rtp.SetRtpParams(1, 96, 0, 1, 90000);
    const uint32_t first = 0xFFFFFFFFu - 3600 + 1;
    const int presentationMs[] = {0, 80, 40, 160, 120, 240, 200};
    uint16_t seq = 100;
    for (int ms : presentationMs) {
        const uint32_t ts = first + uint32_t(ms * 90);
        uint8_t packet[16] = {0x80, 0x80 | 96, uint8_t(seq >> 8), uint8_t(seq), uint8_t(ts >> 24), uint8_t(ts >> 16),
                              uint8_t(ts >> 8), uint8_t(ts), 0, 0, 0, 1, 0x65, 0x88, 0x84, 0x21};
        ++seq;
        ASSERT_EQ(rtp.PutPacket(packet, sizeof(packet)), CRtp2Frame::putFrame) << ms;
        EXPECT_EQ(rtp.GetFramePts(), (unsigned long long)ms);
        rtp.Clean();
    }
}
