// RTCP reports in this library's header bit order, built and read back;
// ffmpeg's standard sender reports are turned away as the peers expect.

#include "SessionFixtures.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/RtcpParser.h"

#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Velkor::StreamRuv;

namespace {

std::string HostName()
{
    char host[256] = {0};
    ::gethostname(host, sizeof(host) - 1);
    return host[0] ? host : "QXDevice";
}

unsigned SdesSize() { return (8 + 2 + unsigned(HostName().size()) + 1 + 3) / 4 * 4; }

TEST(Rtcp, ReceiverReportWithSdesBytes)
{
    CRtcpParser parser(0x11223344);
    rr_statistic_t rr = {0xAABBCCDD, 0x12, 300, 70000};
    parser.updateInfo(&rr);
    unsigned char buf[512];
    unsigned len = sizeof(buf);
    ASSERT_EQ(parser.getRRPacket(buf, len), buf);
    ASSERT_EQ(len, 32 + SdesSize());
    const unsigned char rrHead[] = {0x0A, 201, 0, 7, 0x11, 0x22, 0x33, 0x44, 0xAA, 0xBB, 0xCC, 0xDD,
                                    0x12, 0x00, 0x01, 0x2C, 0x00, 0x01, 0x11, 0x70};
    EXPECT_EQ(std::memcmp(buf, rrHead, sizeof(rrHead)), 0);
    const unsigned char* sdes = buf + 32;
    EXPECT_EQ(sdes[0], 0x0A);
    EXPECT_EQ(sdes[1], 202);
    EXPECT_EQ((sdes[2] << 8 | sdes[3]) + 1u, SdesSize() / 4);
    EXPECT_EQ(sdes[8], 1);
    EXPECT_EQ(sdes[9], HostName().size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sdes + 10), sdes[9]), HostName());

    bool bye = true;
    EXPECT_EQ(parser.parseData(buf, len, bye, true), 2);
    EXPECT_FALSE(bye);
    ASSERT_EQ(parser.getPacketList().size(), 2u);
    EXPECT_EQ(parser.getPacketList().front().type(), 201u);
    EXPECT_EQ(parser.getPacketList().front().length(), 32u);
}

TEST(Rtcp, RoomChecksAndGoodbye)
{
    CRtcpParser parser(1);
    unsigned char buf[128];
    unsigned len = 32;
    EXPECT_EQ(parser.getSRPacket(buf, len), nullptr);  // the SDES does not fit after the SR
    len = 35;
    EXPECT_EQ(parser.getRRPacket(buf, len), nullptr);

    sr_statistic_t sr = {10, 1000, 90000};
    parser.updateInfo(&sr);
    const unsigned char reason[] = "End of Stream";
    len = 64;
    ASSERT_NE(parser.getBYEPacket(buf, len, reason, 13), nullptr);
    EXPECT_EQ(len, 28u + 24u);
    EXPECT_EQ(buf[0], 0x02);
    EXPECT_EQ(buf[1], 200);
    EXPECT_EQ(buf[28], 0x0A);
    EXPECT_EQ(buf[29], 203);
    EXPECT_EQ(buf[36], 13);
    EXPECT_EQ(std::memcmp(buf + 37, "End of Stream\0\0", 15), 0);
    bool bye = false;
    EXPECT_EQ(parser.parseData(buf, len, bye, true), 2);
    EXPECT_TRUE(bye);
    len = 40;
    ASSERT_NE(parser.getBYEPacket(buf, len, reason, 13), nullptr);
    EXPECT_EQ(len, 28u + 8u);
}

TEST(Rtcp, CompoundRules)
{
    CRtcpParser parser(7);
    unsigned char buf[256];
    unsigned len = sizeof(buf);
    sr_statistic_t sr = {1, 2, 3};
    parser.updateInfo(&sr);
    ASSERT_NE(parser.getSRPacket(buf, len), nullptr);
    unsigned char bye[64];
    unsigned n = sizeof(bye);
    ASSERT_NE(parser.getBYEPacket(bye, n, nullptr, 0), nullptr);
    std::memcpy(buf + len, bye + 28, n - 28);  // SR + SDES + BYE
    bool gotBye = false;
    EXPECT_EQ(parser.parseData(buf, len + n - 28, gotBye, true), 3);
    EXPECT_TRUE(gotBye);
    EXPECT_EQ(parser.parseData(buf + 28, len - 28, gotBye, true), 0);  // SDES first
    EXPECT_EQ(parser.parseData(buf + 28, len - 28, gotBye, false), 1);
    buf[3] += 1;  // length past the data
    EXPECT_EQ(parser.parseData(buf, 28, gotBye, true), 0);
}

TEST(Rtcp, StandardSenderReportsAreReadAndOtherVersionsRejectedWithTheHeaderLog)
{
    const MediaTools::RtpCapture capture = MediaTools::CaptureFfmpegRtp(
        SessionTest::Dir(), "rtcp_h264", "-f lavfi -i testsrc=size=160x120:rate=25 -frames:v 10 -c:v libx264");
    ASSERT_TRUE(capture.ok);
    ASSERT_FALSE(capture.rtcp.empty()) << "ffmpeg sent no RTCP";
    CRtcpParser parser(1);
    for (MediaTools::Bytes packet : capture.rtcp) {
        ASSERT_EQ(packet[0] & 0xC0, 0x80);
        ASSERT_EQ(packet[1], 200);
        bool bye = true;
        EXPECT_GE(parser.parseData(packet.data(), unsigned(packet.size()), bye, true), 1);
        EXPECT_EQ(parser.getPacketList().front().header[1], 200);
        EXPECT_FALSE(bye);
    }

    static std::vector<std::string> lines;
    struct Collect {
        static int add(const char* line)
        {
            lines.push_back(line);
            return 0;
        }
    };
    CPrintLog::instance()->attachLogproc(CPrintLog::LogProc(&Collect::add));
    // Version 1 in either order is no RTCP of ours or of a standard sender.
    for (unsigned char first : {0x41, 0x01}) {
        MediaTools::Bytes packet = capture.rtcp.front();
        packet[0] = first;
        bool bye = true;
        EXPECT_EQ(parser.parseData(packet.data(), unsigned(packet.size()), bye, true), 0) << int(first);
    }
    CPrintLog::instance()->detachLogproc(CPrintLog::LogProc(&Collect::add));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("parseData invalid rtcp packet, checkout rtcp header failed!"), std::string::npos);
    EXPECT_NE(lines[1].find("rtcp_hdr_t : count:08, p:00, version:01, pt:c8"), std::string::npos) << lines[1];
}

} // namespace
