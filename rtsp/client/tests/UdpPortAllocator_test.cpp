// Port pairs for UDP sessions: every process's counter starts at the same
// port, so a pair held by another program (which, as this allocator's own
// sessions may, allows others on its ports) must be passed over, or the two
// programs would share one stream's datagrams.
#include "StreamApp/UdpPortAllocator.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

using Velkor::StreamApp::CUdpPortAllocator;

namespace {

TEST(UdpPortAllocator, PassesOverPortsAnotherProgramHoldsWithReuse)
{
    std::vector<int> held;
    for (int port = 10000; port < 10012; ++port) {
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(port));
        // A failure means a program beside this test holds it: held either way.
        bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
        held.push_back(fd);
    }
    CUdpPortAllocator allocator;
    int rtp = 0, rtcp = 0;
    ASSERT_EQ(0, allocator.getContinuousPair(rtp, rtcp));
    EXPECT_GE(rtp, 10012);
    EXPECT_EQ(rtp + 1, rtcp);
    for (int fd : held)
        close(fd);
}

} // namespace
