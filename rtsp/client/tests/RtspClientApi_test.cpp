// The exported functions: handles refused when null, closed or destroyed;
// TCP and UDP streams from GStreamer's RTSP server played through them with
// the state codes in order and well-formed RTSP on the wire (tshark); failure states by a scripted peer's replies;
// a protection setting of the wrong size failing the start.

#include "StreamApp/RtspClientApi.h"
#include "StreamApp/RtspClientStartUp.h"
#include "StreamApp/StreamAppComponent.h"
#include "StreamApp/UdpPortAllocator.h"

#include "RtspServerStandIn.h"
#include "RtspSessionTestSupport.h"
#include "ScriptedRtspServer.h"
#include "TsharkCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

using MediaTools::ScriptedRtspServer;
using RtspSessionTest::kLaunch;
using RtspSessionTest::pollFor;

namespace {


// What one handle's callbacks saw. On ready it sets every medium up and plays.
struct Client {
    std::mutex lock;
    std::vector<int> states;
    std::atomic<int> frames{0};
    rtsp_client_handle* handle = nullptr;
    bool playOnReady = true;

    static void onFrame(const char*, int length, void* user)
    {
        if (length > 0)
            ++static_cast<Client*>(user)->frames;
    }
    static void onState(int state, void* user)
    {
        Client* c = static_cast<Client*>(user);
        {
            std::lock_guard<std::mutex> guard(c->lock);
            c->states.push_back(state);
        }
        if (state == 2 && c->playOnReady) {
            for (int i = 0; i < stream_getMediaTotal(c->handle); ++i)
                stream_setup(c->handle, i);
            rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
            stream_play(c->handle, &play);
        }
    }
    std::vector<int> seen()
    {
        std::lock_guard<std::mutex> guard(lock);
        return states;
    }
    bool waitState(int state, int seconds = 20)
    {
        return pollFor([&] {
            for (int s : seen())
                if (s == state)
                    return true;
            return false;
        }, seconds);
    }

    typedef rtsp_client_handle* (*Maker)(const rtsp_client_cb*, void*);
    explicit Client(Maker make = &create_handler) : handle(make(&callbacks(), this)) {}
    // A test that stopped early still ends its handle.
    ~Client()
    {
        if (!destroyed) {
            stream_close(handle);
            destroy_handler(handle);
        }
    }
    void end()
    {
        stream_close(handle);
        destroy_handler(handle);
        destroyed = true;
    }
    bool destroyed = false;
    static const rtsp_client_cb& callbacks()
    {
        static const rtsp_client_cb cb = {&Client::onFrame, &Client::onState, 0};
        return cb;
    }
    int start(const std::string& url, conn_type conn)
    {
        rtsp_start_param param = {};
        std::strncpy(param.url, url.c_str(), sizeof(param.url) - 1);
        param.conn = conn;
        return stream_start(handle, &param);
    }
};

std::string statusReply(int code)
{
    return "RTSP/1.0 " + std::to_string(code) + " X\r\nCSeq: $CSEQ\r\nPublic: OPTIONS, DESCRIBE, SETUP, PLAY\r\n\r\n";
}

} // namespace

TEST(RtspClientApi, NullClosedAndDestroyedHandlesAreRefused)
{
    RtspSessionTest::StartUp reactor;
    EXPECT_EQ(create_handler(nullptr, nullptr), nullptr);
    int info[2] = {};
    rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
    auto refusedEverywhere = [&](rtsp_client_handle* h) {
        EXPECT_EQ(stream_setup(h, 0), -1);
        EXPECT_EQ(stream_play(h, &play), -1);
        EXPECT_EQ(stream_getMediaTotal(h), -1);
        EXPECT_EQ(stream_getMediaInfoByIndex(h, 0, info), -1);
        EXPECT_EQ(stream_getSdpInfo(h), nullptr);
        EXPECT_EQ(set_user_agent(h, "x"), -1);
        EXPECT_EQ(set_encrypt(h, "x", 1), -1);
        EXPECT_EQ(stream_close(h), -1);
        stream_pause(h);
        put_audio(h, "abc", 3);
    };
    refusedEverywhere(nullptr);
    destroy_handler(nullptr);

    Client client;
    ASSERT_NE(client.handle, nullptr);
    EXPECT_EQ(stream_setup(client.handle, 0), -1) << "no session before a start";
    EXPECT_EQ(client.start("rtsp://127.0.0.1:1/x", 2), -1) << "connection type 2";
    EXPECT_EQ(client.start("rtsp://127.0.0.1:1/x", 7), -1) << "connection type 7";
    EXPECT_EQ(stream_close(client.handle), 0);
    refusedEverywhere(client.handle);
    destroy_handler(client.handle);
    client.destroyed = true;
    refusedEverywhere(client.handle);  // a stale pointer
    destroy_handler(client.handle);
}

class RtspClientApiStream : public ::testing::TestWithParam<int> {};

TEST_P(RtspClientApiStream, GStreamerStreamPlaysAndClosesWhileFramesArrive)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    RtspSessionTest::LogCapture log;
    MediaTools::RtspServerStandIn server({kLaunch});
    ASSERT_GT(server.port(), 0);
    MediaTools::TsharkCapture capture(server.port());
    ASSERT_TRUE(capture.started()) << "tshark did not start capturing";
    Client client;
    ASSERT_EQ(client.start(server.url(), GetParam()), 0);
    ASSERT_TRUE(client.waitState(4)) << "states seen: " << ::testing::PrintToString(client.seen());
    ASSERT_TRUE(pollFor([&] { return client.frames >= 50; }, 20)) << client.frames;
    EXPECT_EQ(stream_getMediaTotal(client.handle), 2);
    int info[2] = {};
    ASSERT_EQ(stream_getMediaInfoByIndex(client.handle, 0, info), 0);
    EXPECT_EQ(info[0], 0) << "video";
    ASSERT_EQ(stream_getMediaInfoByIndex(client.handle, 1, info), 0);
    EXPECT_EQ(info[0], 1) << "audio";
    ASSERT_EQ(stream_getMediaInfoByIndex(client.handle, 5, info), 0);
    EXPECT_EQ(info[0], 3);
    EXPECT_EQ(info[1], 3);
    const char* sdp = stream_getSdpInfo(client.handle);
    ASSERT_NE(sdp, nullptr);
    EXPECT_NE(std::string(sdp).find("m=video"), std::string::npos);

    EXPECT_EQ(stream_close(client.handle), 0);
    const int atClose = client.frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(client.frames, atClose) << "no frame callback after stream_close";
    destroy_handler(client.handle);
    client.destroyed = true;
    EXPECT_EQ(client.seen(), (std::vector<int>{2, 4}));
    // The session ends itself once its timers are gone; its sockets with it.
    EXPECT_TRUE(pollFor([&] { return log.count("Rtsp client session closed!") == 1; }, 30));

    // What the engine put on the wire reads as well-formed RTSP.
    const std::string fromClient = "tcp.dstport == " + std::to_string(server.port());
    EXPECT_EQ("", capture.Read("rtsp", fromClient + " && (_ws.malformed || _ws.expert.severity == error)"));
    const std::string methods = capture.Read("rtsp", fromClient + " && rtsp.request", "rtsp.method");
    for (const char* method : {"OPTIONS", "DESCRIBE", "SETUP", "PLAY", "TEARDOWN"})
        EXPECT_NE(std::string::npos, methods.find(method)) << methods;
}

INSTANTIATE_TEST_SUITE_P(TcpAndUdp, RtspClientApiStream, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 0 ? "Tcp" : "Udp"; });

// Another program takes the pair the session chose before the session binds
// it: the session moves on to the next free pair and plays, and nothing of
// the stream reaches the program's socket. The test plays that program on
// the first candidate it can bind: a test process running beside it may hold
// the first ones (every process's counter starts at the same port).
TEST(RtspClientApi, UdpPairTakenBeforeItsBindIsPassedOverAndThePlayGoesOn)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn server({kLaunch});
    ASSERT_GT(server.port(), 0);
    std::mutex lock;
    std::vector<int> candidates;
    int taken = -1;
    Velkor::StreamApp::CUdpPortAllocator::setBeforeBind([&](int port) {
        std::lock_guard<std::mutex> guard(lock);
        candidates.push_back(port);
        if (taken >= 0)
            return;
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_in at = {};
        at.sin_family = AF_INET;
        at.sin_port = htons(uint16_t(port));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof(at)) == 0)
            taken = fd;
        else
            ::close(fd);
    });
    Client client;
    ASSERT_EQ(client.start(server.url(), 1), 0);
    const bool played = client.waitState(4) && pollFor([&] { return client.frames >= 50; }, 20);
    Velkor::StreamApp::CUdpPortAllocator::setBeforeBind(nullptr);
    EXPECT_TRUE(played) << "states seen: " << ::testing::PrintToString(client.seen()) << ", frames " << client.frames;
    {
        std::lock_guard<std::mutex> guard(lock);
        EXPECT_GE(taken, 0) << "no candidate could be taken";
        EXPECT_GE(candidates.size(), 3u) << "the taken pair, then one per medium";
    }
    char datagram[2048];
    EXPECT_EQ(-1, ::recv(taken, datagram, sizeof(datagram), 0)) << "the taken port got part of the stream";
    client.end();
    if (taken >= 0)
        ::close(taken);
}

// A camera that hangs while it plays (its server stopped, SIGSTOP): no media,
// no RTCP and no keep-alive answer. Over UDP as over TCP the session fails
// once (state 1) at the first keep-alive tick after its time-out passed
// without activity; the connection itself stays open, so nothing else would
// tell.
TEST_P(RtspClientApiStream, AServerThatStopsSendingFailsTheSessionAfterItsTimeOut)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn server({kLaunch});
    ASSERT_GT(server.port(), 0);
    const int serverPid = server.pid();
    ASSERT_GT(serverPid, 0);
    Client client;
    ASSERT_EQ(client.start(server.url(), GetParam()), 0);
    ASSERT_TRUE(client.waitState(4)) << "states seen: " << ::testing::PrintToString(client.seen());
    ASSERT_TRUE(pollFor([&] { return client.frames >= 25; }, 20)) << client.frames;

    ASSERT_EQ(::kill(serverPid, SIGSTOP), 0);
    const auto stopped = std::chrono::steady_clock::now();
    // The session keeps an interval of 30 s here, its keep-alive every 20 s:
    // the failure comes 30 to 50 s after the last activity; the bound is
    // generous for a loaded machine.
    EXPECT_TRUE(client.waitState(1, 90)) << "states seen: " << ::testing::PrintToString(client.seen());
    const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() - stopped).count();
    EXPECT_GE(after, 10.0) << "not before the time-out";
    std::printf("session failed %.1f s after the server stopped\n", after);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(client.seen(), (std::vector<int>{2, 4, 1})) << "one failure";
    ::kill(serverPid, SIGKILL);
    client.end();
}

TEST(RtspClientApi, FailureStatesAndTheConnectTypeHeader)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    struct Case {
        int describeStatus;
        std::vector<int> states;
    } cases[] = {{503, {99}}, {404, {1}}};
    for (const Case& c : cases) {
        ScriptedRtspServer peer([&](const ScriptedRtspServer::Request& r, int) {
            return statusReply(r.method == "OPTIONS" ? 200 : c.describeStatus);
        });
        Client client;
        ASSERT_EQ(set_connectInfo(client.handle, "p2p"), 0);
        ASSERT_EQ(client.start(peer.url(), 0), 0);
        ASSERT_TRUE(client.waitState(c.states.front())) << c.describeStatus;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(client.seen(), c.states) << c.describeStatus;
        EXPECT_EQ(peer.count("DESCRIBE"), 1u);
        size_t marked = 0;
        for (const ScriptedRtspServer::Request& r : peer.requests())
            marked += r.text.find("\r\nConnect-Type: p2p\r\n") != std::string::npos;
        EXPECT_EQ(marked, 2u) << "OPTIONS and DESCRIBE carry it";
        client.end();
    }
}

// A start that fails before a description came leaves none to ask for: no
// text and no media, as before the start. A name for the host is refused by
// the start itself.
TEST(RtspClientApi, AFailedStartLeavesNoDescription)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    int closedPort = 0;
    {
        ScriptedRtspServer gone([](const ScriptedRtspServer::Request&, int) { return std::string(); });
        closedPort = gone.port();
    }
    ASSERT_GT(closedPort, 0);
    ScriptedRtspServer http([](const ScriptedRtspServer::Request&, int) {
        return std::string("HTTP/1.1 400 Bad Request\r\nContent-Type: text/html\r\nContent-Length: 0\r\n"
                           "Connection: close\r\n\r\n");
    });
    ScriptedRtspServer missing([&](const ScriptedRtspServer::Request& r, int) {
        return statusReply(r.method == "OPTIONS" ? 200 : 404);
    });
    const struct {
        const char* name;
        std::string url;
    } cases[] = {
        {"closed port", "rtsp://127.0.0.1:" + std::to_string(closedPort) + "/cam"},
        {"an HTTP server", http.url()},
        {"description not found", missing.url()},
    };
    for (const auto& c : cases) {
        Client client;
        client.playOnReady = false;
        ASSERT_EQ(client.start(c.url, 0), 0) << c.name;
        EXPECT_TRUE(pollFor([&] { return !client.seen().empty(); }, 30)) << c.name;
        EXPECT_NE(client.seen(), std::vector<int>{2}) << c.name;
        EXPECT_EQ(stream_getSdpInfo(client.handle), nullptr) << c.name;
        EXPECT_EQ(stream_getMediaTotal(client.handle), RTSP_CLIENT_ERROR) << c.name;
        int info[2] = {};
        EXPECT_EQ(stream_getMediaInfoByIndex(client.handle, 0, info), RTSP_CLIENT_ERROR) << c.name;
        client.end();
    }
    Client named;
    EXPECT_EQ(named.start("rtsp://localhost:" + std::to_string(missing.port()) + "/cam", 0), RTSP_CLIENT_ERROR);
    EXPECT_EQ(stream_getSdpInfo(named.handle), nullptr);
    EXPECT_EQ(stream_getMediaTotal(named.handle), RTSP_CLIENT_ERROR);
}

TEST(RtspClientApi, ProtectionOfTheWrongSizeFailsTheStart)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer peer([&](const ScriptedRtspServer::Request&, int) { return statusReply(200); });
    Client client;
    const char shortConfig[16] = {2};
    ASSERT_EQ(set_encrypt(client.handle, shortConfig, sizeof(shortConfig)), 0);
    EXPECT_EQ(client.start(peer.url(), 0), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(peer.count("OPTIONS"), 0u) << "nothing was sent unprotected";
}

// A Digest password with a space, "@", ":" and "/", written escaped into the
// URL as other RTSP clients take it, plays; nothing of it reaches the wire
// in the clear.
TEST(RtspClientApi, EscapedCredentialsInTheUrlPlay)
{
    RtspSessionTest::StartUp reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn server({kLaunch}, {"--auth=digest", "--user=view er", "--password=s3cret p@ss:/x"});
    ASSERT_GT(server.port(), 0);
    MediaTools::TsharkCapture capture(server.port());
    ASSERT_TRUE(capture.started()) << "tshark did not start capturing";
    Client client;
    const std::string url = "rtsp://view%20er:s3cret%20p%40ss%3A%2Fx@127.0.0.1:" + std::to_string(server.port()) + "/test";
    ASSERT_EQ(client.start(url, 0), 0);
    ASSERT_TRUE(client.waitState(4)) << "states seen: " << ::testing::PrintToString(client.seen());
    EXPECT_TRUE(pollFor([&] { return client.frames >= 20; }, 20)) << client.frames;
    client.end();
    const std::string sent = capture.Read("rtsp", "tcp.dstport == " + std::to_string(server.port()), "rtsp.request");
    EXPECT_NE(sent.find("DESCRIBE"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("s3cret"), std::string::npos) << sent;
    EXPECT_EQ(sent.find('@'), std::string::npos) << sent;
}

// The library's own users keep a start-up count apart from the callers': a
// caller's last clean-up leaves a library session playing, and refuses only
// for a handle of its own; the library's last clean-up likewise.
TEST(RtspClientApi, LibraryAndCallerStartUpsAreCountedApart)
{
    using namespace Velkor::StreamApp;
    MediaTools::RtspServerStandIn server({kLaunch});
    ASSERT_GT(server.port(), 0);
    EXPECT_EQ(createLibraryHandler(&Client::callbacks(), nullptr), nullptr) << "no library start-up yet";
    ASSERT_EQ(stream_start_up(), RTSP_CLIENT_OK);
    EXPECT_EQ(createLibraryHandler(&Client::callbacks(), nullptr), nullptr) << "a caller's start-up is not the library's";
    ASSERT_EQ(startUpForLibrary(), RTSP_CLIENT_OK);

    Client library(&createLibraryHandler);
    ASSERT_NE(library.handle, nullptr);
    EXPECT_EQ(stream_clean_up(), RTSP_CLIENT_OK) << "the library's handle is none of the caller's";
    EXPECT_EQ(create_handler(&Client::callbacks(), nullptr), nullptr) << "the caller's start-up has ended";
    EXPECT_EQ(stream_clean_up(), RTSP_CLIENT_NOT_STARTED_UP);
    ASSERT_EQ(library.start(server.url(), RTSP_CLIENT_CONN_TCP), RTSP_CLIENT_OK);
    ASSERT_TRUE(library.waitState(RTSP_CLIENT_STATE_PLAYING)) << ::testing::PrintToString(library.seen());
    EXPECT_TRUE(pollFor([&] { return library.frames >= 25; }, 20)) << library.frames;
    EXPECT_EQ(cleanUpForLibrary(), RTSP_CLIENT_SESSIONS_OPEN);
    const int frames = library.frames;
    EXPECT_TRUE(pollFor([&] { return library.frames >= frames + 25; }, 20)) << "the refused clean-up left it playing";
    library.end();
    EXPECT_EQ(cleanUpForLibrary(), RTSP_CLIENT_OK);
    EXPECT_EQ(cleanUpForLibrary(), RTSP_CLIENT_NOT_STARTED_UP);
    EXPECT_EQ(createLibraryHandler(&Client::callbacks(), nullptr), nullptr);
}
