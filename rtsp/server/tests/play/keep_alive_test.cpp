// The keep-alive of one session through the clock seam: a session that hears
// nothing for longer than its time-out ends at the next tick, and meanwhile
// the server asks the client with OPTIONS when configured to. A client going
// silent is routine for a server: its end warns of nothing.
#include "RtspRuvSession.h"
#include "RtspScriptClient.h"
#include "ShownLines.h"

#include "DudEzevorovu/NetThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/socket.h>

namespace {
using namespace Velkor::StreamApp;

struct Collector : IRtspSessionManager {
    std::atomic<int> collected{0};
    int collect(CRtspRuvSession*) override { return ++collected, 0; }
};

// Read on the reactor's threads while the test moves it.
std::atomic<uint64_t> g_now{0};
uint64_t TestClock() { return g_now; }

TEST(KeepAlive, SilentClientEndsAtTheFirstTickPastItsTimeOut)
{
    if (!Velkor::DudEzevorovu::CNetThread::IsStarted()) {
        ASSERT_EQ(Velkor::DudEzevorovu::CNetThread::CreateThreadPool(2, false), 0);
    }
    SessionConfig cfg;
    cfg.rtspAuthType = RtspAuthNone;
    cfg.keepAliveTimeout = 60;
    cfg.sendKeepAliveEnable = true;
    CRuvSessionBase::setSessionConfig(cfg);
    CRuvSessionBase::setClock(&TestClock);
    g_now = 5000000;

    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    PlayTest::ScriptClient client(fds[1], true);
    Velkor::Memory::TSharedPtr<Velkor::DudEzevorovu::CSock> sock(new Velkor::DudEzevorovu::CSockStream());
    ASSERT_EQ(sock->Attach(fds[0]), 0);
    Collector manager;
    CRtspRuvSession* session = new CRtspRuvSession(&manager);
    const std::string head = "OPTIONS rtsp://127.0.0.1/cam RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    ASSERT_EQ(session->init(sock, head.c_str(), int(head.size()), nullptr), 0);
    EXPECT_EQ(PlayTest::Status(client.next()), 200);

    g_now += 60000;
    session->alive_Timeout();
    EXPECT_EQ(session->exitState(), 0) << "exactly the time-out is not yet too long";
    const std::string ask = client.next();
    EXPECT_EQ(ask.compare(0, 8, "OPTIONS "), 0) << ask;
    EXPECT_NE(ask.find("Rtsp Server/3.0"), std::string::npos) << ask;

    client.send("RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n");  // the client's answer counts as life
    usleep(500000);
    g_now += 30000;
    session->alive_Timeout();
    EXPECT_EQ(session->exitState(), 0) << "the answer restarted the count";
    g_now += 30001;
    {
        PlayTest::ShownLines log;
        session->alive_Timeout();
        EXPECT_EQ(log.count("wait_rsp_timeout!"), 1u);
        EXPECT_TRUE(log.shown().empty()) << log.firstShown();
    }
    EXPECT_EQ(session->exitState(), 1);
    EXPECT_EQ(manager.collected.load(), 1);
    sock.reset();
    delete session;  // what the manager does a few ticks later
    EXPECT_TRUE(client.closedByServer());
    CRuvSessionBase::setClock(nullptr);
}

} // namespace
