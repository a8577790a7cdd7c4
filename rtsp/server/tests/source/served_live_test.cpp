// Real clients play the local live source through our server: ffprobe reads
// every codec the fake encoders make over TCP and UDP, ffmpeg decodes the
// pictures the encoder sent, and a codec change ends a standard RTP session.
#include "SourceServer.h"

#include <algorithm>
#include <sstream>

namespace {

using FakeMedia::AudioCodec;
using FakeMedia::VideoCodec;
using SourceServer::RunTool;

struct ProbeCase {
    VideoCodec video;
    AudioCodec audio;
    const char* transport;
    const char* expected;  // ffprobe's codec names, one a line
};

class ServedLive : public ::testing::TestWithParam<ProbeCase> {
protected:
    void SetUp() override { server.start(); }
    void TearDown() override { server.stop(); }
    SourceServer::Fixture server;
};

std::string Probe(const std::string& url, const char* transport)
{
    return RunTool("ffprobe -v error -rtsp_transport " + std::string(transport) +
                       " -show_entries stream=codec_name -of csv=p=0 " + url + " 2>&1",
                   60);
}

// What ffprobe printed without its own log lines ("[udp @ 0x...] bind failed:
// Address already in use" when another program holds the client port it
// tried first, which it passes over).
std::string WithoutLogLines(const std::string& out)
{
    std::istringstream lines(out);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.empty() || line[0] != '[') kept += line + "\n";
    return kept;
}

TEST_P(ServedLive, FfprobeReadsTheStream)
{
    const ProbeCase& c = GetParam();
    ASSERT_TRUE(FakeMedia::Video(c.video).ok && FakeMedia::Audio(c.audio).ok);
    FakeMedia::Format f;
    f.video = c.video;
    f.audio = c.audio;
    server.device->setFormat(0, 0, f);
    const std::string out = Probe(server.url(), c.transport);
    EXPECT_EQ(WithoutLogLines(out).substr(0, std::string(c.expected).size()), c.expected) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, ServedLive,
    ::testing::Values(ProbeCase{VideoCodec::H264, AudioCodec::G711U, "tcp", "h264\npcm_mulaw\n"},
                      ProbeCase{VideoCodec::H264, AudioCodec::G711U, "udp", "h264\npcm_mulaw\n"},
                      ProbeCase{VideoCodec::H265, AudioCodec::AAC, "tcp", "hevc\naac\n"},
                      ProbeCase{VideoCodec::H265, AudioCodec::G711A, "udp", "hevc\npcm_alaw\n"},
                      ProbeCase{VideoCodec::MJPEG, AudioCodec::G711A, "tcp", "mjpeg\npcm_alaw\n"},
                      ProbeCase{VideoCodec::MJPEG, AudioCodec::AAC, "udp", "mjpeg\naac\n"},
                      ProbeCase{VideoCodec::MPEG4, AudioCodec::AAC, "tcp", "mpeg4\naac\n"},
                      ProbeCase{VideoCodec::MPEG4, AudioCodec::G711U, "udp", "mpeg4\npcm_mulaw\n"}));

class ServedLiveSession : public ::testing::Test {
protected:
    void SetUp() override { server.start(); }
    void TearDown() override { server.stop(); }
    SourceServer::Fixture server;
};

// Whether `got` is a run of the clip's pictures (which loop).
bool IsRunOf(const std::vector<std::string>& got, const std::vector<std::string>& clip)
{
    if (got.empty() || clip.empty())
        return false;
    const auto first = std::find(clip.begin(), clip.end(), got[0]);
    if (first == clip.end())
        return false;
    size_t at = size_t(first - clip.begin());
    for (const std::string& digest : got)
        if (digest != clip[at++ % clip.size()])
            return false;
    return true;
}

TEST_F(ServedLiveSession, DecodedPicturesAreARunOfTheEncodersPictures)
{
    const auto& clip = FakeMedia::Video(VideoCodec::H264);
    ASSERT_TRUE(clip.ok);
    const auto reference = MediaTools::FrameMd5(FakeMedia::InputArgs(clip), "0:v");
    ASSERT_EQ(reference.size(), size_t(FakeMedia::kClipPictures));
    for (const char* transport : {"tcp", "udp"}) {
        const auto got = MediaTools::FrameMd5("-rtsp_transport " + std::string(transport) + " -i " + server.url() +
                                                  " -frames:v 40",
                                              "0:v");
        ASSERT_GE(got.size(), 30u) << transport;
        EXPECT_TRUE(IsRunOf(got, reference)) << transport;
    }
}

TEST_F(ServedLiveSession, ACodecChangeEndsTheSessionAndANewClientSeesTheNewStream)
{
    ASSERT_TRUE(FakeMedia::Video(VideoCodec::H265).ok);
    const std::string log = MediaTools::FixtureDir("fakemedia") + "/change_" + std::to_string(getpid()) + ".txt";
    // A client that would read for a minute unless the server ends its session.
    const std::string reader = "timeout -k 5 60 ffmpeg -nostdin -v error -rtsp_transport tcp -i " + server.url() +
                               " -f null - > " + log + " 2>&1; echo done >> " + log;
    FILE* pipe = popen(("(" + reader + ") &").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    pclose(pipe);
    for (int i = 0; i < 100 && server.device->runningEncoders() < 2; ++i)
        usleep(100000);
    usleep(1500000);
    const auto started = std::chrono::steady_clock::now();
    FakeMedia::Format f;
    f.video = VideoCodec::H265;
    server.device->setFormat(0, 0, f);
    bool ended = false;
    for (int i = 0; i < 300 && !ended; ++i) {
        usleep(100000);
        const auto bytes = MediaTools::ReadFile(log);
        ended = std::string(bytes.begin(), bytes.end()).find("done") != std::string::npos;
    }
    EXPECT_TRUE(ended) << "the reader still runs";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(40));
    EXPECT_EQ(WithoutLogLines(Probe(server.url(), "tcp")).substr(0, 5), "hevc\n");
    std::remove(log.c_str());
}

} // namespace
