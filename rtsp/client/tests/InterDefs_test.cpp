#include "StreamApp/InterDefs.h"

#include "RtspClientTestSupport.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <vector>

using namespace Velkor::StreamApp;

namespace {

int tosOf(int fd)
{
    int tos = -1;
    socklen_t len = sizeof(tos);
    getsockopt(fd, IPPROTO_IP, IP_TOS, &tos, &len);
    return tos;
}

} // namespace

TEST(InterDefs, DscpIsShiftedIntoTheTosByte)
{
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(0, socket_set_dscp_value(fd, 46));
    EXPECT_EQ(184, tosOf(fd));
    EXPECT_EQ(0, close_socket(fd));
    EXPECT_EQ(-1, close_socket(fd));
}

TEST(InterDefs, QosWithoutConfigManagerFailsAndLeavesSocketAlone)
{
    rtsptest::LogCapture log;
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    int before = tosOf(fd);
    EXPECT_EQ(-1, socket_set_Qos_LiveVideo(fd));
    EXPECT_EQ(before, tosOf(fd));
    close_socket(fd);
    bool found = log.text().find("get config manager fail, errno=") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(InterDefs, FormatCutsAt511Characters)
{
    std::string longText(600, 'x');
    EXPECT_EQ(std::string(511, 'x'), format("%s", longText.c_str()));
    EXPECT_EQ("CSeq: 7", format("CSeq: %u", 7u));
}

TEST(InterDefs, MethodNameTableEndsInUnknown)
{
    EXPECT_STREQ("OPTIONS", g_rtsp_method_str[0].second);
    EXPECT_STREQ("GET_PARAMETER", g_rtsp_method_str[9].second);
    EXPECT_EQ(Velkor::StreamRuv::RTSP_METHOD_UNKNOWN, g_rtsp_method_str[10].first);
    EXPECT_STREQ("UNKNOWN", g_rtsp_method_str[10].second);
    EXPECT_STREQ("NetAutoAdaptEncode", sm_NetAutoAdaptor);
}
