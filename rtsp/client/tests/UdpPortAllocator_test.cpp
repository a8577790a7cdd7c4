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

// Another program takes the first pair chosen (with address reuse, which a
// bind of ours with reuse would share) and the second (without) after the
// choice and before the bind: both are passed over, each with an info line,
// and the sockets handed back hold the third, so nobody binds it after them.
TEST(UdpPortAllocator, PassesOverPairsTakenBeforeItsBindAndKeepsTheOneItBinds)
{
    std::vector<int> candidates, held;
    CUdpPortAllocator::setBeforeBind([&](int port) {
        candidates.push_back(port);
        if (candidates.size() <= 2)
            for (int p : {port, port + 1})
                held.push_back(bindPort(p, candidates.size() == 1)); // -1: a program beside the test has it
    });
    CUdpPortAllocator allocator;
    CSockDgram rtpSocket, rtcpSocket;
    int rtp = 0, rtcp = 0;
    int result;
    std::vector<std::string> takenLines;
    {
        PrintCapture print;
        result = allocator.getContinuousPair(rtp, rtcp, rtpSocket, rtcpSocket, "0.0.0.0");
        takenLines = print.with("bind failed! This port is");
    }
    CUdpPortAllocator::setBeforeBind(nullptr);
    ASSERT_EQ(0, result);
    ASSERT_GE(candidates.size(), 3u);
    EXPECT_GT(rtp, candidates[1]);
    EXPECT_EQ(rtp, candidates.back());
    EXPECT_EQ(rtp + 1, rtcp);
    // A taken port is routine while searching: info, not an error.
    EXPECT_GE(takenLines.size(), 2u);
    for (const std::string& line : takenLines) {
        EXPECT_NE(std::string::npos, line.find("info ")) << line;
        EXPECT_EQ(std::string::npos, line.find("error ")) << line;
    }
    EXPECT_GE(rtpSocket.GetHandle(), 0);
    EXPECT_GE(rtcpSocket.GetHandle(), 0);
    EXPECT_EQ(-1, bindPort(rtp, true)) << "the RTP port is held";
    EXPECT_EQ(-1, bindPort(rtcp, true)) << "the RTCP port is held";
    for (int fd : held)
        if (fd >= 0)
            close(fd);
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
