/*
 * Runs RTSP listeners on real TCP ports and watches them from the client's side, first through
 * CRtspRuv and then through the IStreamApp object. The suite starts the network thread pool before
 * a listener is created, and every listener is closed by the test that opened it. connectTo and
 * closedByServer form the client half: one opens a loopback connection, the other waits for the
 * server to drop it. The last test walks the whole life of the component, so its steps depend on
 * their order: refused start, configuration, start, hand-over, stop.
 */
#include "RtspRuv.h"

#include "StreamApp/IStreamApp.h"

#include "DudEzevorovu/NetThread.h"
#include "FreePort.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Velkor::StreamApp;
using Velkor::DudEzevorovu::CSockAddrStorage;

namespace {
class ListenerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
            ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(2, false), 0);
        }
    }
};

unsigned short freePort() { return TestPorts::FreePort(); }

// Returns a connected descriptor that the caller must close, or -1 with the socket already closed.
// The port is given in host byte order.
int connectTo(unsigned short port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True once the server has closed the connection (a read gives end of file).
bool closedByServer(int fd, int waitMs)
{
    // waitMs bounds each wait, not the whole call: data that arrives is thrown away and the wait
    // starts again. False therefore means only that the line fell silent while still open.
    pollfd p{fd, POLLIN, 0};
    char buf[64];
    while (poll(&p, 1, waitMs) > 0) {
        const ssize_t got = recv(fd, buf, sizeof buf, 0);
        // A reset connection (-1) counts as closed, just as an orderly end (0) does.
        if (got <= 0) {
            return true;
        }
    }
    return false;
}
} // namespace

TEST_F(ListenerTest, ReportsItsAddressFamilyThroughTheRecord)
{
    const struct {
        const char* any;
        int addrType;
    } cases[] = {{"0.0.0.0", 1}, {"::", 2}};
    for (const auto& c : cases) {
        CSockAddrStorage addr(c.any, freePort());
        CRtspRuv* ruv = CRtspRuv::create(addr);
        ASSERT_NE(ruv, nullptr) << c.any;
        SessionConfig cfg;
        // Zero matches neither expected value, so a pass shows that setConfig wrote the family
        // into the caller's record.
        cfg.listenAddrType = 0;
        ruv->setConfig(cfg);
        EXPECT_EQ(cfg.listenAddrType, c.addrType) << c.any;
        ruv->close(true);
    }
}

TEST_F(ListenerTest, PortInUseGivesNoListener)
{
    CSockAddrStorage addr("0.0.0.0", freePort());
    CRtspRuv* first = CRtspRuv::create(addr);
    ASSERT_NE(first, nullptr);
    // The first listener still holds the port, so create must give a null pointer here.
    EXPECT_EQ(CRtspRuv::create(addr), nullptr);
    first->close(true);
}

TEST_F(ListenerTest, TricklingClientIsDroppedAtItsHeadDeadline)
{
    // The deadline runs from arrival: bytes that never finish a head do not
    // extend it. The bound is generous; the deadline is 5 s.
    CSockAddrStorage addr("0.0.0.0", freePort());
    CRtspRuv* ruv = CRtspRuv::create(addr);
    ASSERT_NE(ruv, nullptr);
    SessionConfig cfg;
    ruv->setConfig(cfg);
    const int fd = connectTo(addr.GetPort());
    ASSERT_GE(fd, 0);
    bool closed = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!closed && std::chrono::steady_clock::now() < giveUp) {
        // With one byte about every 300 ms, some 17 bytes arrive within 5 s, so a timeout
        // restarted by each byte would never fire. MSG_NOSIGNAL keeps a send on a dropped
        // connection from killing the test with SIGPIPE.
        send(fd, "O", 1, MSG_NOSIGNAL);
        closed = closedByServer(fd, 300);
    }
    EXPECT_TRUE(closed);
    close(fd);
    ruv->close(true);
}

TEST_F(ListenerTest, ServerComponentStartsAndStopsTheListener)
{
    IStreamApp* app = createStreamAppObject();
    const std::string options = "OPTIONS rtsp://127.0.0.1/ RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    int none = RtspAuthNone;
    const rtsp_ruv_config_t authItems[] = {RtspRuvConfigRtspAuthType, RtspRuvConfigRtspOverHttpAuthType,
                                           RtspRuvConfigOnvifAuthType};
    // The first start happens before the authentication types are set: refused.
    const unsigned short port = freePort();
    EXPECT_EQ(app->StartRuv(port), -1);
    EXPECT_EQ(app->IsRtspRequest(options.data(), int(options.size())), -2);
    for (rtsp_ruv_config_t item : authItems) {
        ASSERT_TRUE(app->setConfig(item, &none));
    }

    ASSERT_EQ(app->StartRuv(port), 0);
    EXPECT_EQ(app->IsRtspRequest(options.data(), int(options.size())), 0);
    Json::Value stats;
    EXPECT_EQ(app->GetStatisticInfo(stats), 0);
    EXPECT_TRUE(stats.isMember("SessionCount"));
    const int fd = connectTo(port);
    EXPECT_GE(fd, 0);
    close(fd);

    // A hand-over whose head is longer than the head buffer is refused and
    // its descriptor closed; one that still waits for its head is taken.
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    const std::string tooLong(2049, 'x');
    EXPECT_EQ(app->AddNewConnect(pair[0], tooLong.c_str(), int(tooLong.size())), -1);
    EXPECT_TRUE(closedByServer(pair[1], 5000));
    close(pair[1]);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    // One byte shorter than the refused head, and without a blank line, so the connection stays
    // pending until StopRuv releases it.
    const std::string longest(2048, 'x');
    EXPECT_EQ(app->AddNewConnect(pair[0], longest.c_str(), int(longest.size())), 0);

    EXPECT_EQ(app->StopRuv(true), 0);
    EXPECT_TRUE(closedByServer(pair[1], 10000));  // released with the listener
    close(pair[1]);
    EXPECT_EQ(app->IsRtspRequest(options.data(), int(options.size())), -2);
    EXPECT_EQ(app->GetStatisticInfo(stats), -1);
    EXPECT_FALSE(app->StopSession(0, 1, nullptr));
}
