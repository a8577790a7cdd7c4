#include "StreamApp/StateMachine.h"

#include "RtspClientTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Velkor::StreamApp;
using namespace Velkor::StreamRuv;

namespace {

struct RecordingClient : CRtspClientSession_IF {
    std::vector<unsigned> sent;
    std::vector<unsigned> parsed;
    int SendRequest(unsigned int seq, RtspMethod) override
    {
        sent.push_back(seq);
        return 0;
    }
    int ParseResponse(unsigned int seq, unsigned int, RtspMethod, const char*) override
    {
        parsed.push_back(seq);
        return 0;
    }
};

using Seqs = std::vector<unsigned>;

} // namespace

TEST(RtspState, AllowedMethodsAndTransitions)
{
    CRtspState state;
    EXPECT_FALSE(state.IsValid(RTSP_METHOD_SETUP));
    EXPECT_TRUE(state.IsValid(RTSP_METHOD_OPTIONS));
    EXPECT_FALSE(state.IsValid(RTSP_METHOD_UNKNOWN));
    EXPECT_TRUE(state.CheckUpdate(RTSP_METHOD_DESCRIBE));
    EXPECT_FALSE(state.CheckUpdate(RTSP_METHOD_PLAY));
    EXPECT_TRUE(state.IsValid(RTSP_METHOD_SETUP));   // first SETUP marked
    EXPECT_FALSE(state.IsValid(RTSP_METHOD_SETUP));  // a second waits for the first to take effect
    state.Update(RTSP_METHOD_SETUP);
    EXPECT_EQ(CRtspState::Ready, state.state());
    EXPECT_FALSE(state.CheckUpdate(RTSP_METHOD_PAUSE));
    EXPECT_TRUE(state.CheckUpdate(RTSP_METHOD_PLAY));
    EXPECT_FALSE(state.CheckUpdate(RTSP_METHOD_RECORD));
    EXPECT_TRUE(state.CheckUpdate(RTSP_METHOD_PAUSE));
    EXPECT_EQ(CRtspState::Ready, state.state());
    EXPECT_TRUE(state.CheckUpdate(RTSP_METHOD_RECORD));
    EXPECT_FALSE(state.IsValid(RTSP_METHOD_PLAY));
    EXPECT_TRUE(state.CheckUpdate(RTSP_METHOD_TEARDOWN));
    EXPECT_FALSE(state.IsValid(RTSP_METHOD_OPTIONS));
    EXPECT_FALSE(state.CheckUpdate(RTSP_METHOD_TEARDOWN));
}

TEST(ClientStateMachine, HoldsRequestsUntilRepliesAllowThem)
{
    RecordingClient session;
    CClientStateMachine machine(&session);
    EXPECT_EQ(0, machine.SendRequest(1, RTSP_METHOD_OPTIONS));
    EXPECT_EQ(0, machine.SendRequest(2, RTSP_METHOD_DESCRIBE));
    EXPECT_EQ(0, machine.SendRequest(3, RTSP_METHOD_SETUP));
    EXPECT_EQ(0, machine.SendRequest(4, RTSP_METHOD_SETUP));
    EXPECT_EQ(0, machine.SendRequest(5, RTSP_METHOD_PLAY));
    EXPECT_EQ(-1, machine.SendRequest(6, RTSP_METHOD_RECORD));  // the requested state is playing
    EXPECT_EQ(Seqs({1, 2}), session.sent);
    EXPECT_EQ(1u, machine.GetFirstWaitSeq());

    EXPECT_EQ(0, machine.CheckResponse(1, 200, nullptr));
    EXPECT_EQ(Seqs({1, 2}), session.sent);
    // A challenge leaves the confirmed state at init: SETUP stays pending.
    EXPECT_EQ(0, machine.CheckResponse(2, 401, nullptr));
    EXPECT_EQ(Seqs({1, 2}), session.sent);
    EXPECT_EQ(0u, machine.GetFirstWaitSeq());

    EXPECT_EQ(CRtspState::Playing, machine.Reset());
    EXPECT_EQ(0, machine.SendRequest(7, RTSP_METHOD_DESCRIBE));
    EXPECT_EQ(0, machine.SendRequest(8, RTSP_METHOD_SETUP));
    EXPECT_EQ(0, machine.SendRequest(9, RTSP_METHOD_SETUP));
    EXPECT_EQ(0, machine.SendRequest(10, RTSP_METHOD_PLAY));
    EXPECT_EQ(Seqs({1, 2, 7}), session.sent);
    machine.CheckResponse(7, 200, nullptr);
    EXPECT_EQ(Seqs({1, 2, 7, 8}), session.sent);  // the second SETUP waits for the first reply
    machine.CheckResponse(8, 200, nullptr);
    EXPECT_EQ(Seqs({1, 2, 7, 8, 9}), session.sent);
    machine.CheckResponse(9, 200, nullptr);
    EXPECT_EQ(Seqs({1, 2, 7, 8, 9, 10}), session.sent);
}

TEST(ClientStateMachine, FailedFirstSetupBlocksTheSecond)
{
    RecordingClient session;
    CClientStateMachine machine(&session);
    machine.SendRequest(1, RTSP_METHOD_DESCRIBE);
    machine.CheckResponse(1, 200, nullptr);
    machine.SendRequest(2, RTSP_METHOD_SETUP);
    machine.SendRequest(3, RTSP_METHOD_SETUP);
    machine.CheckResponse(2, 461, nullptr);
    EXPECT_EQ(Seqs({1, 2}), session.sent);
}

TEST(ClientStateMachine, MatchesRepliesByCSeq)
{
    RecordingClient session;
    CClientStateMachine machine(&session);
    machine.SendRequest(5, RTSP_METHOD_OPTIONS);
    machine.SendRequest(6, RTSP_METHOD_DESCRIBE);
    machine.SendRequest(7, RTSP_METHOD_GET_PARAMETER);
    machine.SendRequest(8, RTSP_METHOD_SETUP);  // pending until DESCRIBE is confirmed
    EXPECT_EQ(-1, machine.CheckResponse(4, 200, nullptr));
    EXPECT_EQ(5u, machine.GetFirstWaitSeq());
    // The reply to the third applies the first two as if answered.
    EXPECT_EQ(0, machine.CheckResponse(7, 200, nullptr));
    EXPECT_EQ(Seqs({7}), session.parsed);
    EXPECT_EQ(Seqs({5, 6, 7, 8}), session.sent);
    EXPECT_EQ(-1, machine.CheckResponse(6, 200, nullptr));
}

namespace {

struct RecordingServerSession : CRtspRuvSession_IF {
    std::mutex mutex;
    std::vector<std::pair<unsigned, unsigned>> dealt;  // seq, status
    size_t dealtCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return dealt.size();
    }
    std::vector<std::pair<unsigned, unsigned>> dealtCopy()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return dealt;
    }
    bool waitDealt(size_t count)
    {
        for (int i = 0; i < 10000 && dealtCount() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return dealtCount() >= count;
    }
    std::vector<std::pair<unsigned, unsigned>> answered;
    std::atomic<bool> hold{false};
    std::atomic<bool> inside{false};
    int dealRequest(unsigned int seq, unsigned int status, RtspMethod, const char*) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            dealt.push_back({seq, status});
        }
        inside = true;
        while (hold)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        inside = false;
        return static_cast<int>(seq);
    }
    int sendResponse(unsigned int seq, RtspMethod, unsigned int status) override
    {
        answered.push_back({seq, status});
        return 0;
    }
};

struct ServerMachine {
    explicit ServerMachine(CRtspRuvSession_IF* session) : machine(new CServerStateMachine(session)) {}
    ~ServerMachine() { machine->Close(); }
    CServerStateMachine* machine;
};

char* text(std::string& s)
{
    return &s[0];
}

using Pairs = std::vector<std::pair<unsigned, unsigned>>;

} // namespace

TEST(ServerStateMachine, RefusedRequestFinishesTheSession)
{
    rtsptest::ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    RecordingServerSession session;
    ServerMachine server(&session);
    std::string play = "PLAY rtsp://h/a RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    EXPECT_EQ(1, server.machine->CheckRequest(1, RTSP_METHOD_PLAY, text(play)));
    EXPECT_EQ(Pairs({{1, 455}}), session.dealtCopy());
    server.machine->CheckResponse(1, RTSP_METHOD_PLAY, 455, false);
    std::string options = "OPTIONS * RTSP/1.0\r\nCSeq: 2\r\n\r\n";
    EXPECT_EQ(0, server.machine->CheckRequest(2, RTSP_METHOD_OPTIONS, text(options)));
    EXPECT_EQ(1u, session.dealtCount());
}

TEST(ServerStateMachine, OneRequestAtATimeAndTrackTeardown)
{
    rtsptest::ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    RecordingServerSession session;
    ServerMachine server(&session);
    std::string describe = "DESCRIBE rtsp://h/a RTSP/1.0\r\n\r\n", setup = "SETUP rtsp://h/a/trackID=0 RTSP/1.0\r\n\r\n",
                play = "PLAY rtsp://h/a RTSP/1.0\r\n\r\n", teardown = "TEARDOWN rtsp://h/a/trackID=0 RTSP/1.0\r\n\r\n",
                pause = "PAUSE rtsp://h/a RTSP/1.0\r\n\r\n";
    EXPECT_EQ(1, server.machine->CheckRequest(1, RTSP_METHOD_DESCRIBE, text(describe)));
    // The next request waits until the first is answered.
    EXPECT_EQ(0, server.machine->CheckRequest(2, RTSP_METHOD_SETUP, text(setup)));
    EXPECT_EQ(1u, session.dealtCount());
    server.machine->CheckResponse(1, RTSP_METHOD_SETUP, 200, true);  // another method: ignored
    EXPECT_TRUE(session.answered.empty());
    server.machine->CheckResponse(1, RTSP_METHOD_DESCRIBE, 200, true);
    // The posted message serves the queue on a reactor thread.
    ASSERT_TRUE(session.waitDealt(2));
    ASSERT_EQ(Pairs({{1, 200}, {2, 200}}), session.dealtCopy());
    server.machine->CheckResponse(2, RTSP_METHOD_SETUP, 200, true);
    // From here a posted message may serve a new request on a reactor thread
    // before the caller does, so the handled requests are checked, not results.
    server.machine->CheckRequest(3, RTSP_METHOD_PLAY, text(play));
    ASSERT_TRUE(session.waitDealt(3));
    server.machine->CheckResponse(3, RTSP_METHOD_PLAY, 200, true);
    server.machine->CheckRequest(4, RTSP_METHOD_TEARDOWN, text(teardown));
    ASSERT_TRUE(session.waitDealt(4));
    server.machine->CheckResponse(4, RTSP_METHOD_TEARDOWN, 200, true);
    // Still playing after the one-track TEARDOWN: PAUSE is allowed.
    server.machine->CheckRequest(5, RTSP_METHOD_PAUSE, text(pause));
    ASSERT_TRUE(session.waitDealt(5));
    EXPECT_EQ(Pairs({{1, 200}, {2, 200}, {3, 200}, {4, 200}, {5, 200}}), session.dealtCopy());
    // An error answer with finish_on_error ends the session.
    server.machine->CheckResponse(5, RTSP_METHOD_PAUSE, 500, true);
    EXPECT_EQ(0, server.machine->CheckRequest(6, RTSP_METHOD_PLAY, text(play)));
}

TEST(ServerStateMachine, StopWaitsForTheHandlerOnAnotherThread)
{
    rtsptest::ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    RecordingServerSession session;
    ServerMachine server(&session);
    std::string options = "OPTIONS * RTSP/1.0\r\n\r\n";
    session.hold = true;
    std::thread handler([&] { server.machine->CheckRequest(1, RTSP_METHOD_OPTIONS, text(options)); });
    for (int i = 0; i < 10000 && !session.inside; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(session.inside);
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        session.hold = false;
    });
    server.machine->stop();
    EXPECT_FALSE(session.inside);
    handler.join();
    releaser.join();
    // Stopped: later requests are queued but no longer handled.
    std::string again = "OPTIONS * RTSP/1.0\r\n\r\n";
    EXPECT_EQ(0, server.machine->CheckRequest(2, RTSP_METHOD_OPTIONS, text(again)));
    EXPECT_EQ(1u, session.dealtCount());
}

TEST(ServerStateMachine, StopOutlastsALongRequestSoTheSessionMayBeFreed)
{
    rtsptest::ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    // The session is freed right after stop(), as the server's session does.
    auto session = std::make_unique<RecordingServerSession>();
    ServerMachine server(session.get());
    std::string options = "OPTIONS * RTSP/1.0\r\n\r\n";
    session->hold = true;
    std::thread handler([&] { server.machine->CheckRequest(1, RTSP_METHOD_OPTIONS, text(options)); });
    for (int i = 0; i < 10000 && !session->inside; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(session->inside);
    // Held past the stop's warning interval (2 s): stop still waits.
    RecordingServerSession* held = session.get();
    std::thread releaser([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        held->hold = false;
    });
    server.machine->stop();
    EXPECT_FALSE(session->inside);
    session.reset();
    releaser.join();
    handler.join();
}
