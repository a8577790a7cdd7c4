// Port pairs for UDP sessions: every process's counter starts at the same
// port, so the allocator must bind the pair it chooses and keep it (a trial
// bind closed again leaves the pair to whichever program binds next), pass
// over pairs another program holds even with address reuse (the two would
// share one stream's datagrams), and say nothing alarming about a taken port
// it merely passes. An address that cannot be bound at all fails that one
// set-up at once with one line, and the counter wraps within its range for
// the life of a long-running viewer. Sixteen client processes set up at once
// against one server all play.
#include "StreamApp/UdpPortAllocator.h"

#include "Infra/PrintLog.h"
#include "StreamRuv/PrintLog.h"

#include "RtspServerStandIn.h"
#include "SpawnedProcess.h"

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
int collectStreamLine(const char* line) { return collect(line) ? 0 : -1; }

// The lines of the runtime (the sockets') and of the streaming log (the
// RTSP client's) of every level while it lives.
struct PrintCapture {
    PrintCapture()
    {
        s_lines.clear();
        Velkor::Infra::setPrintLogLevel(4);
        Velkor::Infra::attachPrint(Velkor::Infra::PrintHookProc(&collect));
        Velkor::StreamRuv::CPrintLog::instance()->attachLogproc(
            Velkor::StreamRuv::CPrintLog::LogProc(&collectStreamLine));
    }
    ~PrintCapture()
    {
        Velkor::StreamRuv::CPrintLog::instance()->detachLogproc(
            Velkor::StreamRuv::CPrintLog::LogProc(&collectStreamLine));
        Velkor::Infra::detachPrint(Velkor::Infra::PrintHookProc(&collect));
        Velkor::Infra::setPrintLogLevel(3);
    }
    // Lines a user would be shown: warnings and errors of either log.
    std::vector<std::string> serious()
    {
        std::lock_guard<std::mutex> lock(s_linesLock);
        std::vector<std::string> found;
        for (const std::string& line : s_lines)
            for (const char* level : {"|WARN ", "|ERR ", "warn ", "error "})
                if (line.find(level) != std::string::npos) {
                    found.push_back(line);
                    break;
                }
        return found;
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

bool inRange(int rtp, int rtcp) { return rtp >= 10000 && rtp <= 59998 && rtp % 2 == 0 && rtcp == rtp + 1; }

// What one set-up on `ip` did: its result, the candidates it tried and the
// lines a user would see.
struct SetUp {
    int result = -1;
    int rtp = 0, rtcp = 0;
    size_t candidates = 0;
    std::vector<std::string> serious;
};

SetUp setUpOn(const char* ip)
{
    size_t candidates = 0;
    CUdpPortAllocator::setBeforeBind([&](int) { ++candidates; });
    SetUp done;
    {
        PrintCapture print;
        CSockDgram rtpSocket, rtcpSocket;
        done.result = CUdpPortAllocator().getContinuousPair(done.rtp, done.rtcp, rtpSocket, rtcpSocket, ip);
        done.serious = print.serious();
    }
    CUdpPortAllocator::setBeforeBind(nullptr);
    done.candidates = candidates;
    return done;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Makes every later IPv6 socket of this process fail as on a machine without
// IPv6, the way a kernel without it answers.
bool withoutIpv6()
{
#if defined(__x86_64__)
    const unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    const unsigned arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EAFNOSUPPORT & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog filter = {static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// An address that cannot be bound fails its set-up alone: one candidate, one
// line naming the address and the cause; the next wildcard set-up of the
// process still gets a pair in range. 0 when all held, else what did not.
int failsAloneThenWildcardSetsUp(const char* ip, const char* cause, std::string& why)
{
    const SetUp bad = setUpOn(ip);
    const SetUp next = setUpOn("0.0.0.0");
    if (bad.result != -1)
        why += "the bind succeeded; ";
    if (bad.candidates != 1)
        why += std::to_string(bad.candidates) + " candidates tried; ";
    if (bad.serious.size() != 1 || bad.serious[0].find(ip) == std::string::npos ||
        bad.serious[0].find(cause) == std::string::npos)
        why += "lines:\n" + joined(bad.serious);
    if (next.result != 0 || !inRange(next.rtp, next.rtcp) || !next.serious.empty())
        why += "next set-up " + std::to_string(next.result) + " on " + std::to_string(next.rtp) + "\n" +
               joined(next.serious);
    return why.empty() ? 0 : 1;
}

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

// TEST-NET addresses no machine has: a multicast SETUP whose SDP names one
// reaches the allocator with it.
TEST(UdpPortAllocator, AnAddressThatCannotBeBoundFailsAloneAndTheNextSetUpGetsAPairInRange)
{
    for (const char* ip : {"192.0.2.1", "2001:db8::1"}) {
        std::string why;
        EXPECT_EQ(0, failsAloneThenWildcardSetsUp(ip, "Cannot assign requested address", why)) << ip << ": " << why;
    }
}

// "::" on a machine without IPv6: the socket itself cannot be made. Run in a
// child of its own, which alone loses IPv6.
TEST(UdpPortAllocator, AnIpv6WildcardWithoutIpv6FailsAloneAndTheNextSetUpGetsAPairInRange)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::string why = withoutIpv6() ? "" : "IPv6 could not be taken away; ";
            const int failed = failsAloneThenWildcardSetsUp("::", "Address family not supported", why);
            std::fprintf(stderr, "%s", why.c_str());
            std::exit(failed == 0 && why.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A long-running viewer: more set-ups than the range has pairs, from several
// threads at once, each released after use, while one pair stays held
// throughout. Every pair is in range and none is the held one.
TEST(UdpPortAllocator, ThirtyThousandSetUpsAndReleasesStayInRangeAndPassTheHeldPair)
{
    CUdpPortAllocator allocator;
    CSockDgram heldRtp, heldRtcp;
    int held = 0, heldRtcpPort = 0;
    ASSERT_EQ(0, allocator.getContinuousPair(held, heldRtcpPort, heldRtp, heldRtcp, "0.0.0.0"));
    std::atomic<int> failed{0}, outOfRange{0}, gotHeld{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 7500; ++i) {
                CSockDgram rtpSocket, rtcpSocket;
                int rtp = 0, rtcp = 0;
                if (CUdpPortAllocator().getContinuousPair(rtp, rtcp, rtpSocket, rtcpSocket, "0.0.0.0") != 0)
                    ++failed;
                else if (!inRange(rtp, rtcp))
                    ++outOfRange;
                else if (rtp == held)
                    ++gotHeld;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(0, failed.load());
    EXPECT_EQ(0, outOfRange.load());
    EXPECT_EQ(0, gotHeld.load());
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
