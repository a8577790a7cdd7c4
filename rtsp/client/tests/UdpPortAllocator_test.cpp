// Port pairs for UDP sessions: every process's counter starts at the same
// port, so the allocator must bind the pair it chooses and keep it (a trial
// bind closed again leaves the pair to whichever program binds next), pass
// over pairs another program holds even with address reuse (the two would
// share one stream's datagrams), and say nothing alarming about a taken port
// it merely passes. Sixteen client processes set up at once against one
// server all play.
#include "StreamApp/UdpPortAllocator.h"

#include "Infra/PrintLog.h"

#include "RtspServerStandIn.h"
#include "SpawnedProcess.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using Velkor::DudEzevorovu::CSockDgram;
using Velkor::StreamApp::CUdpPortAllocator;

namespace {

// A plain socket on the loopback wildcard port; -1 when the port is taken.
int bindPort(int port, bool reuse)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    if (reuse)
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0)
        return fd;
    close(fd);
    return -1;
}

std::mutex s_linesLock;
std::vector<std::string> s_lines;
bool collect(const char* line)
{
    std::lock_guard<std::mutex> lock(s_linesLock);
    s_lines.emplace_back(line);
    return true;
}

// The runtime's lines of every level while it lives.
struct PrintCapture {
    PrintCapture()
    {
        s_lines.clear();
        Velkor::Infra::setPrintLogLevel(4);
        Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&collect));
    }
    ~PrintCapture()
    {
        Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&collect));
        Velkor::Infra::setPrintLogLevel(3);
    }
    std::vector<std::string> with(const std::string& part)
    {
        std::lock_guard<std::mutex> lock(s_linesLock);
        std::vector<std::string> found;
        for (const std::string& line : s_lines)
            if (line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }
};

} // namespace

TEST(UdpPortAllocator, PassesOverPortsAnotherProgramHoldsWithReuse)
{
    std::vector<int> held;
    for (int port = 10000; port < 10012; ++port)
        held.push_back(bindPort(port, true)); // -1: a program beside this test holds it, held either way
    CUdpPortAllocator allocator;
    CSockDgram rtpSocket, rtcpSocket;
    int rtp = 0, rtcp = 0;
    {
        PrintCapture print;
        ASSERT_EQ(0, allocator.getContinuousPair(rtp, rtcp, rtpSocket, rtcpSocket, "0.0.0.0"));
        // A taken port is routine while searching: info, not an error.
        const std::vector<std::string> taken = print.with("bind failed! This port is 1000");
        EXPECT_FALSE(taken.empty());
        for (const std::string& line : taken)
            EXPECT_EQ(std::string::npos, line.find("error ")) << line;
    }
    EXPECT_GE(rtp, 10012);
    EXPECT_EQ(rtp + 1, rtcp);
    for (int fd : held)
        if (fd >= 0)
            close(fd);
}

// The sockets handed back are the ones bound: nobody else binds the pair,
// even with reuse, and a pair taken after the choice and before the bind is
// passed over for the next.
TEST(UdpPortAllocator, KeepsThePairItBindsAndMovesOnWhenItIsTakenFirst)
{
    int takenFd = -1;
    std::vector<int> candidates;
    CUdpPortAllocator::setBeforeBind([&](int port) {
        candidates.push_back(port);
        if (candidates.size() == 1)
            takenFd = bindPort(port, false);
    });
    CUdpPortAllocator allocator;
    CSockDgram rtpSocket, rtcpSocket;
    int rtp = 0, rtcp = 0;
    const int result = allocator.getContinuousPair(rtp, rtcp, rtpSocket, rtcpSocket, "0.0.0.0");
    CUdpPortAllocator::setBeforeBind(nullptr);
    ASSERT_EQ(0, result);
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_NE(-1, takenFd) << "the first candidate was free for the test to take";
    EXPECT_GT(rtp, candidates.front());
    EXPECT_EQ(rtp, candidates.back());
    EXPECT_EQ(rtp + 1, rtcp);
    EXPECT_GE(rtpSocket.GetHandle(), 0);
    EXPECT_GE(rtcpSocket.GetHandle(), 0);
    EXPECT_EQ(-1, bindPort(rtp, true)) << "the RTP port is held";
    EXPECT_EQ(-1, bindPort(rtcp, true)) << "the RTCP port is held";
    if (takenFd >= 0)
        close(takenFd);
}

// Each process's counter starts at 10000, so all sixteen clients race for
// the same pairs (two each: video and audio).
TEST(UdpPortAllocator, SixteenClientProcessesSetUpAtOnceAndAllPlay)
{
    MediaTools::RtspServerStandIn server({"( videotestsrc is-live=true ! video/x-raw,width=160,height=120,framerate=25/1 ! "
                                          "x264enc tune=zerolatency key-int-max=25 ! rtph264pay name=pay0 pt=96 "
                                          "audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! mulawenc ! "
                                          "rtppcmupay name=pay1 pt=0 )"});
    ASSERT_GT(server.port(), 0);
    const std::string logs = MediaTools::FixtureDir("rtsp") + "/udp_player_" + std::to_string(getpid()) + "_";
    for (int round = 0; round < 4; ++round) {
        std::vector<std::unique_ptr<MediaTools::SpawnedProcess>> players;
        for (int i = 0; i < 16; ++i)
            players.emplace_back(new MediaTools::SpawnedProcess({RTSP_UDP_PLAYER, server.url(), "25", "60"},
                                                                logs + std::to_string(i) + ".log"));
        for (int i = 0; i < 16; ++i) {
            const int status = players[size_t(i)]->waitExit(120);
            const MediaTools::Bytes log = MediaTools::ReadFile(logs + std::to_string(i) + ".log");
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "round " << round << ", client " << i << ": status " << status << "\n"
                << std::string(log.begin(), log.end());
        }
    }
    for (int i = 0; i < 16; ++i)
        unlink((logs + std::to_string(i) + ".log").c_str());
}
