// Frames cut by our packetisers and described by our SDP, played by real
// receivers: ffmpeg's SDP/RTP input and GStreamer's rtph264depay.

#include "SessionFixtures.h"
#include "StreamRuv/Frame2Rtp.h"
#include "StreamRuv/StreamAnalyse.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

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

std::vector<Bytes> Packetise(const std::vector<Bytes>& frames, int encType, unsigned char pt)
{
    CFrame2Rtp cutter;
    cutter.SetRtpParams(0x1234abcd, pt, 1000, 90000 * 7, 90000);
    std::vector<Bytes> packets;
    for (size_t i = 0; i < frames.size(); ++i) {
        Bytes frame = frames[i];
        const int kind = velkor_stmp_H264_GetFrameType(frame.data(), int(frame.size()));
        if (cutter.PutFrame(frame.data(), int(frame.size()), encType, 40 * i, kind) != 0)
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

// An even UDP port whose odd neighbour is free too, for the receiver to bind.
int FreePortPair()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fds[2] = {::socket(AF_INET, SOCK_DGRAM, 0), ::socket(AF_INET, SOCK_DGRAM, 0)};
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        ::bind(fds[0], reinterpret_cast<sockaddr*>(&a), sizeof(a));
        ::getsockname(fds[0], reinterpret_cast<sockaddr*>(&a), &len);
        const int port = ntohs(a.sin_port) & ~1;
        ::close(fds[0]);
        fds[0] = ::socket(AF_INET, SOCK_DGRAM, 0);
        bool ok = true;
        for (int k = 0; k < 2; ++k) {
            a.sin_port = htons(uint16_t(port + k));
            ok = ok && ::bind(fds[k], reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
        }
        ::close(fds[0]);
        ::close(fds[1]);
        if (ok && port > 1024)
            return port;
    }
    return -1;
}

std::string OurSdp(int port, const char* rtpmap, const char* fmtp)
{
    CSdpParser sdp;
    sdp.addOrigin("-", 1, 1, "IN", "IP4", "127.0.0.1");
    sdp.addName("strovin");
    sdp.addConnectionToSession("127.0.0.1", 0, 0, nullptr, nullptr);
    sdp.addMedia("video", unsigned(port), 1, "RTP/AVP", "96", 0);
    sdp.addAttributeToMedia(0, "rtpmap", rtpmap);
    sdp.addAttributeToMedia(0, "fmtp", fmtp);
    return sdp.getStream();
}

struct RtpOutCase {
    const char* name;
    const char* makeSource;
    int encType;
    bool hevc;
    const char* rtpmap;
    const char* fmtp;
};

const RtpOutCase kOut[] = {
    {"h264", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -pix_fmt yuv420p -c:v libx264 -bf 0 -g 10 "
             "-x264-params aud=1 -f h264 {out}", 1, false, "96 H264/90000", "96 packetization-mode=1"},
    {"h265", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 20 -pix_fmt yuv420p -c:v libx265 "
             "-x265-params log-level=none:aud=1:keyint=10:bframes=0 -f hevc {out}", 7, true, "96 H265/90000", nullptr},
};

void PrintTo(const RtpOutCase& c, std::ostream* os) { *os << c.name; }

class RtpOut : public ::testing::TestWithParam<RtpOutCase> {
protected:
    void SetUp() override
    {
        const RtpOutCase& c = GetParam();
        source = MediaTools::MakeOnce(Dir() + "/rtpout_" + c.name + (c.hevc ? ".hevc" : ".h264"), Ffmpeg(c.makeSource));
        ASSERT_FALSE(source.empty()) << "ffmpeg could not make the source";
        const std::vector<Bytes> frames = SplitAtDelimiters(MediaTools::ReadFile(source), c.hevc);
        ASSERT_GT(frames.size(), 10u);
        packets = Packetise(frames, c.encType, 96);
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
        expected = MediaTools::FrameMd5("-i " + Quote(source));
        ASSERT_FALSE(expected.empty());
    }
    void TearDown() override { ::unlink(packetFile.c_str()); }

    std::string source, packetFile;
    std::vector<Bytes> packets;
    std::vector<std::string> expected;
};

TEST_P(RtpOut, PlaysInFfmpegFromOurSdp)
{
    const RtpOutCase& c = GetParam();
    const int port = FreePortPair();
    ASSERT_GT(port, 0);
    const std::string sdpPath = packetFile + ".sdp", md5Path = packetFile + ".md5";
    const std::string sdp = OurSdp(port, c.rtpmap, c.fmtp);
    MediaTools::WriteFile(sdpPath, sdp.data(), sdp.size());
    const std::string command =
        "/usr/bin/python3 " + Quote(MediaTools::SourceDir() + "/tests/support/rtp_udp_replay.py") + " " +
        Quote(packetFile) + " " + std::to_string(port) + " -- ffmpeg -nostdin -hide_banner -loglevel error " +
        "-threads 1 -analyzeduration 200000 -protocol_whitelist file,udp,rtp -i " + Quote(sdpPath) + " -frames:v " +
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
    const std::string source = MediaTools::MakeOnce(Dir() + "/rtpout_h264.h264", Ffmpeg(c.makeSource));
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
