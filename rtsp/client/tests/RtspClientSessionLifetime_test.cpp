// A session closed by its owner ends on a reactor thread: the engine's own
// closing message lets the pool delete it, so close must not touch the
// engine once that message is posted, or a reactor thread may already have
// freed it under the closing thread.

#include "RtspSessionTestSupport.h"

#include "ScriptedRtspServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;
using MediaTools::ScriptedRtspServer;
using Velkor::StreamRuv::CPrintLog;

namespace {

// Counts the engines deleted, by the line each one's destructor logs; it
// keeps no lines and leaves the log level alone, so it hardly slows the
// threads whose timing the test is about.
class EndedSessions {
public:
    EndedSessions() { CPrintLog::instance()->attachLogproc(CPrintLog::LogProc(&EndedSessions::onLine, this)); }
    ~EndedSessions() { CPrintLog::instance()->detachLogproc(CPrintLog::LogProc(&EndedSessions::onLine, this)); }
    size_t count() const { return m_count; }

private:
    int onLine(const char* line)
    {
        if (std::strstr(line, "Rtsp client session closed!") != nullptr)
            ++m_count;
        return 0;
    }
    std::atomic<size_t> m_count{0};
};

} // namespace

// Play, then stop at once, against a port nobody listens on, from more
// threads than there are cores: a closing thread is then often preempted
// by the reactor thread it just woke, which deletes the session before
// close returns. The window is a few instructions wide, so this is a
// stress test: in the sanitizer build it showed the use after free in
// most runs before the fix, and a plain build passes it either way. Every
// session closed must still end, before the pool goes.
TEST(RtspClientSessionLifetime, PlayAndImmediateStopAgainstAClosedPortFromManyThreads)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    EndedSessions ended;
    int closedPort;
    {
        ScriptedRtspServer gone([](const ScriptedRtspServer::Request&, int) { return std::string(); });
        closedPort = gone.port();
    }
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(closedPort) + "/none";
    Owner* owner = Owner::make();
    const unsigned threads = std::max(8u, 2 * std::thread::hardware_concurrency());
    const int rounds = 200;
    std::vector<std::thread> players;
    for (unsigned t = 0; t < threads; ++t)
        players.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                CRtspClientSession* session = CRtspClientSession::create(1, false);
                ASSERT_NE(session, nullptr);
                session->init(url.c_str(), long(owner->GetID()), 0, true, owner->observer());
                session->close();
            }
        });
    for (std::thread& player : players)
        player.join();
    const size_t sessions = size_t(threads) * rounds;
    EXPECT_TRUE(pollFor([&] { return ended.count() >= sessions; }, 120))
        << ended.count() << " of " << sessions << " sessions ended";
    Owner::release(owner);
}

// Stress test: a session closes while its server keeps sending replies, each
// of which a reactor thread hands to the request observer. The close clears
// the observer while a reply may be reading it; in the thread-sanitizer build
// that showed at once as a race before the clearing took the reader's lock.
TEST(RtspClientSessionLifetime, StressCloseWhileRepliesReachTheObserver)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    Owner* owner = Owner::make();
    for (int round = 1; round <= 60; ++round) {
        // A server of its own each round: it serves one connection at a time.
        ScriptedRtspServer server([](const ScriptedRtspServer::Request&, int) { return std::string(); });
        CRtspClientSession* session = CRtspClientSession::create(1, false);
        ASSERT_NE(session, nullptr);
        session->init(server.url().c_str(), long(owner->GetID()), 0, true, owner->observer());
        ASSERT_TRUE(pollFor([&] { return server.count("OPTIONS") == 1; }, 20)) << "round " << round;
        // A backlog of replies (a few kilobytes, well inside the socket's
        // buffers) that a reactor thread is still working through, taking
        // the reader's lock for each, while the close runs.
        const size_t seen = owner->count("RTSP/1.0 401");
        for (int i = 0; i < 600; ++i)
            ASSERT_TRUE(server.push("RTSP/1.0 401 Unauthorized\r\nCSeq: 1\r\n\r\n"));
        // Closed as soon as the first of them has reached the observer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (owner->count("RTSP/1.0 401") == seen && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        ASSERT_GT(owner->count("RTSP/1.0 401"), seen) << "round " << round;
        session->close();
    }
    Owner::release(owner);
}
