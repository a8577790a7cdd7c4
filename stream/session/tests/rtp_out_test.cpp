// Frames cut by our packetisers and described by our SDP, played by real
// receivers: ffmpeg's SDP/RTP input and GStreamer's rtph264depay.

#include "SessionFixtures.h"
#include "StreamRuv/Frame2Rtp.h"
#include "StreamRuv/StreamAnalyse.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Ffmpeg;
using MediaTools::Quote;

namespace {

// Access units of an Annex B stream written with access unit delimiters.
std::vector<Bytes> SplitAtDelimiters(const Bytes& stream, bool hevc)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i + 4 < stream.size(); ++i) {
        if (stream[i] || stream[i + 1] || stream[i + 2] != 0 || stream[i + 3] != 1)
            continue;
        const int type = hevc ? (stream[i + 4] >> 1) & 0x3F : stream[i + 4] & 0x1F;
        if (type == (hevc ? 35 : 9))
            starts.push_back(i);
    }
    std::vector<Bytes> units;
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : stream.size();
        units.emplace_back(stream.begin() + long(starts[k]), stream.begin() + long(end));
    }
    return units;
}

// JPEG pictures of an MJPEG stream, each from its SOI marker.
std::vector<Bytes> SplitJpeg(const Bytes& stream)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i + 2 < stream.size(); ++i)
        if (stream[i] == 0xFF && stream[i + 1] == 0xD8 && stream[i + 2] == 0xFF)
            starts.push_back(i);
    std::vector<Bytes> pictures;
    for (size_t k = 0; k < starts.size(); ++k)
        pictures.emplace_back(stream.begin() + long(starts[k]),
                              k + 1 < starts.size() ? stream.begin() + long(starts[k + 1]) : stream.end());
    return pictures;
}

// ADTS frames by the length in their headers.
std::vector<Bytes> SplitAdts(const Bytes& stream)
{
    std::vector<Bytes> frames;
    for (size_t at = 0; at + 7 <= stream.size();) {
        const size_t n = size_t((stream[at + 3] & 3) << 11 | stream[at + 4] << 3 | stream[at + 5] >> 5);
        if (n < 7 || at + n > stream.size())
            break;
        frames.emplace_back(stream.begin() + long(at), stream.begin() + long(at + n));
        at += n;
    }
    return frames;
}

// The AudioSpecificConfig an ADTS header stands for, in hexadecimal.
std::string AacConfig(const Bytes& adts)
{
    const int object = (adts[2] >> 6) + 1, rate = (adts[2] >> 2) & 0x0F, channels = (adts[2] & 1) << 2 | adts[3] >> 6;
    char hex[8];
    std::snprintf(hex, sizeof(hex), "%04x", object << 11 | rate << 7 | channels << 3);
    return hex;
}

std::vector<Bytes> Packetise(const std::vector<Bytes>& frames, int encType, unsigned char pt, unsigned clock = 90000,
                             double frameMs = 40)
{
    CFrame2Rtp cutter;
    cutter.SetRtpParams(0x1234abcd, pt, 1000, 90000 * 7, clock);
    std::vector<Bytes> packets;
    for (size_t i = 0; i < frames.size(); ++i) {
        Bytes frame = frames[i];
        const int kind = encType > 10 ? 'A' : velkor_stmp_H264_GetFrameType(frame.data(), int(frame.size()));
        if (cutter.PutFrame(frame.data(), int(frame.size()), encType, uint64_t(frameMs * double(i)), kind) != 0)
            return {};
        for (int n = 0; n < cutter.GetPackCount(); ++n) {
            Bytes packet(size_t(cutter.GetPackLen() + 20));
            packet.resize(size_t(cutter.GetPack(packet.data())));
            packets.push_back(packet);
            cutter.NextPack();
        }
    }
    return packets;
}

std::string OurSdp(int port, const char* media, int pt, const char* rtpmap, const std::string& fmtp)
{
    CSdpParser sdp;
    sdp.addOrigin("-", 1, 1, "IN", "IP4", "127.0.0.1");
    sdp.addName("strovin");
    sdp.addConnectionToSession("127.0.0.1", 0, 0, nullptr, nullptr);
    sdp.addMedia(media, unsigned(port), 1, "RTP/AVP", std::to_string(pt).c_str(), 0);
    sdp.addAttributeToMedia(0, "rtpmap", rtpmap);
    sdp.addAttributeToMedia(0, "fmtp", fmtp.empty() ? nullptr : fmtp.c_str());
    return sdp.getStream();
}

enum Split { splitH264, splitH265, splitJpeg, splitAdts };

struct RtpOutCase {
    const char* name;
    const char* makeSource;
    const char* sourceExt;
    Split split;
    int encType;
    const char* media;
    int pt;
    unsigned clock;
    double frameMs;
    const char* rtpmap;
    const char* fmtp;        // for AAC made from the stream's own header
    const char* readSource;  // ffmpeg input arguments for the source ({in})
};

const RtpOutCase kOut[] = {
    {"h264", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -pix_fmt yuv420p -c:v libx264 -bf 0 -g 10 "
             "-x264-params aud=1 -f h264 {out}", ".h264", splitH264, 1, "video", 96, 90000, 40, "96 H264/90000",
     "96 packetization-mode=1", "-i {in}"},
    {"h265", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 20 -pix_fmt yuv420p -c:v libx265 "
             "-x265-params log-level=none:aud=1:keyint=10:bframes=0 -f hevc {out}", ".hevc", splitH265, 7, "video", 96,
     90000, 40, "96 H265/90000", nullptr, "-i {in}"},
    {"jpeg", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 8 -c:v mjpeg -huffman default -pix_fmt yuvj420p "
             "-f mjpeg {out}", ".mjpeg", splitJpeg, 3, "video", 26, 90000, 40, nullptr, nullptr, "-f mjpeg -i {in}"},
    {"aac", "-f lavfi -i sine=frequency=440:sample_rate=48000:duration=1 -ac 2 -c:a aac -f adts {out}", ".aac",
     splitAdts, 14, "audio", 97, 48000, 1024.0 / 48, "97 MPEG4-GENERIC/48000/2", nullptr, "-f aac -i {in}"},
};

void PrintTo(const RtpOutCase& c, std::ostream* os) { *os << c.name; }

class RtpOut : public ::testing::TestWithParam<RtpOutCase> {
protected:
    void SetUp() override
    {
        const RtpOutCase& c = GetParam();
        source = MediaTools::MakeOnce(Dir() + "/rtpout_" + c.name + c.sourceExt, Ffmpeg(c.makeSource));
        ASSERT_FALSE(source.empty()) << "ffmpeg could not make the source";
        const Bytes stream = MediaTools::ReadFile(source);
        frames = c.split == splitJpeg   ? SplitJpeg(stream)
                 : c.split == splitAdts ? SplitAdts(stream)
                                        : SplitAtDelimiters(stream, c.split == splitH265);
        ASSERT_GT(frames.size(), 5u);
        fmtp = c.fmtp ? c.fmtp : "";
        if (c.split == splitAdts)
            fmtp = "97 streamtype=5;profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;"
                   "indexdeltalength=3;config=" + AacConfig(frames[0]);
        packets = Packetise(frames, c.encType, uint8_t(c.pt), c.clock, c.frameMs);
        ASSERT_FALSE(packets.empty());
        packetFile = Dir() + "/rtpout_" + c.name + "_" + std::to_string(::getpid()) + ".rtp";
        // ffmpeg hands a picture on when the next timestamp arrives: the first
        // picture sent once more, stamped later, lets it finish the last one.
        std::vector<Bytes> sent = packets;
        uint16_t seq = uint16_t((packets.back()[2] << 8 | packets.back()[3]) + 1);
        for (const Bytes& p : packets) {
            Bytes again = p;
            again[2] = uint8_t(seq >> 8);
            again[3] = uint8_t(seq++);
            again[4] ^= 0x10;
            sent.push_back(again);
            if (p[1] & 0x80)
                break;
        }
        MediaTools::WriteFramed(packetFile, sent);
        std::string read = c.readSource;
        read.replace(read.find("{in}"), 4, Quote(source));
        expected = MediaTools::FrameMd5(read);
        ASSERT_FALSE(expected.empty());
    }
    void TearDown() override { ::unlink(packetFile.c_str()); }

    std::string source, packetFile, fmtp;
    std::vector<Bytes> frames, packets;
    std::vector<std::string> expected;
};

TEST_P(RtpOut, PlaysInFfmpegFromOurSdp)
{
    const RtpOutCase& c = GetParam();
    const int port = FreePortPair();
    ASSERT_GT(port, 0);
    const std::string sdpPath = packetFile + ".sdp", md5Path = packetFile + ".md5";
    const std::string sdp = OurSdp(port, c.media, c.pt, c.rtpmap, fmtp);
    const std::string stop = std::string(c.media) == "audio" ? " -frames:a " : " -frames:v ";
    MediaTools::WriteFile(sdpPath, sdp.data(), sdp.size());
    const std::string command =
        "/usr/bin/python3 " + Quote(MediaTools::SourceDir() + "/tests/support/rtp_udp_replay.py") + " " +
        Quote(packetFile) + " " + std::to_string(port) + " -- ffmpeg -nostdin -hide_banner -loglevel error " +
        "-threads 1 -analyzeduration 200000 -protocol_whitelist file,udp,rtp -i " + Quote(sdpPath) + stop +
        std::to_string(expected.size()) + " -f framemd5 -y " + Quote(md5Path);
    ASSERT_EQ(std::system(command.c_str()), 0) << sdp;
    const Bytes text = MediaTools::ReadFile(md5Path);
    std::vector<std::string> digests;
    std::istringstream lines(std::string(text.begin(), text.end()));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            digests.push_back(line.substr(line.rfind(' ') + 1));
    ::unlink(sdpPath.c_str());
    ::unlink(md5Path.c_str());
    EXPECT_EQ(digests, expected);
}

TEST(RtpOutGStreamer, H264PlaysThroughRtph264depay)
{
    const RtpOutCase& c = kOut[0];
    const std::string source = MediaTools::MakeOnce(Dir() + "/rtpout_h264" + c.sourceExt, Ffmpeg(c.makeSource));
    ASSERT_FALSE(source.empty());
    const std::vector<Bytes> packets = Packetise(SplitAtDelimiters(MediaTools::ReadFile(source), false), 1, 96);
    const std::string packetFile = Dir() + "/rtpout_gst_" + std::to_string(::getpid()) + ".rtp";
    MediaTools::WriteFramed(packetFile, packets);
    const std::string text = MediaTools::RunOutput(
        "/usr/bin/python3 " + Quote(MediaTools::SourceDir() + "/tests/support/gst_rtp_depay.py") + " md5 " +
        Quote(packetFile));
    ::unlink(packetFile.c_str());
    std::vector<std::string> digests;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.size() == 32)
            digests.push_back(line);
    EXPECT_EQ(digests, MediaTools::FrameMd5("-i " + Quote(source)));
}

INSTANTIATE_TEST_SUITE_P(OurPacketisers, RtpOut, ::testing::ValuesIn(kOut),
                         [](const ::testing::TestParamInfo<RtpOutCase>& info) { return info.param.name; });

} // namespace

namespace {

// Two senders started in the same second must not share an SSRC or the bases
// of their sequence numbers and timestamps.
TEST(RtpSendParam, ProcessesStartedTogetherDrawDifferentValues)
{
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const TRtpSendParam param;
            const uint32_t values[3] = {param.ssrc, param.timestamp, param.seq};
            ssize_t written = ::write(fds[1], values, sizeof(values));
            ::_exit(written == ssize_t(sizeof(values)) ? 0 : 1);
        }
    }
    ::close(fds[1]);
    uint32_t values[2][3];
    ASSERT_EQ(::read(fds[0], values[0], sizeof(values[0])), ssize_t(sizeof(values[0])));
    ASSERT_EQ(::read(fds[0], values[1], sizeof(values[1])), ssize_t(sizeof(values[1])));
    ::close(fds[0]);
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        ::wait(&status);
        EXPECT_EQ(status, 0);
    }
    EXPECT_NE(values[0][0], values[1][0]);
    EXPECT_FALSE(values[0][1] == values[1][1] && values[0][2] == values[1][2]);
}

} // namespace
