// The event-queue client against a scripted peer: commands reach the server
// one at a time and in the order given, a byte seek waits for the next play,
// a value set before playing follows the play, and a failure reaches the
// frame callback once.

#include "RtspSessionTestSupport.h"

#include "ScriptedRtspServer.h"
#include "StreamApp/RtspClient.h"
#include "StreamRuv/MediaFrame.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;
using MediaTools::ScriptedRtspServer;

namespace {

// The buffering request goes only to peers of the private packetization.
const std::string kPrivateSdp = kSdpHead + "a=packetization-supported:QXAV\r\n" + kSdp.substr(kSdpHead.size());

std::string answer(const ScriptedRtspServer::Request& r, const std::string& sdp = kSdp)
{
    const std::string head = "RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\n";
    if (r.method == "OPTIONS")
        return head + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN, GET_PARAMETER, SET_PARAMETER\r\n\r\n";
    if (r.method == "DESCRIBE")
        return head + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) +
               "\r\n\r\n" + sdp;
    if (r.method == "SETUP")
        return head + "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n";
    return head + "Session: 4711\r\n\r\n";
}

struct FrameSink {
    void onFrame(int channel, Velkor::StreamRuv::CMediaFrame& frame)
    {
        if (channel == -1 && !frame.valid())
            ++errors;
    }
    std::atomic<int> errors{0};
};

// The client, ended through the reactor when the test ends.
struct ScriptedClient {
    ScriptedClient() : client(CRtspClient::create(CRtspClient::FrameProc(&FrameSink::onFrame, &sink))) {}
    ~ScriptedClient() { client->destroy(); }
    FrameSink sink;
    CRtspClient* client;
};

// PLAY and PAUSE requests in the order the server read them.
std::vector<ScriptedRtspServer::Request> playAndPause(ScriptedRtspServer& server)
{
    std::vector<ScriptedRtspServer::Request> out;
    for (const ScriptedRtspServer::Request& r : server.requests())
        if (r.method == "PLAY" || r.method == "PAUSE")
            out.push_back(r);
    return out;
}

bool has(const ScriptedRtspServer::Request& r, const std::string& text) { return r.text.find(text) != std::string::npos; }

TEST(RtspClient, QueuedSeekSpeedAndPauseReachTheServerInOrder)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer server([](const ScriptedRtspServer::Request& r, int) { return answer(r); });
    ScriptedClient c;
    ASSERT_TRUE(c.client->start(server.url(), "", "", "RtpOverRtsp"));
    EXPECT_FALSE(c.client->start(server.url(), "", "", "RtpOverRtsp")) << "already started";
    ASSERT_TRUE(pollFor([&] { return server.count("PLAY") == 1; }, 20));

    // Given at once: the queue sends each after the previous reply.
    EXPECT_TRUE(c.client->seekBySeconds(30.0f));
    c.client->setSpeed(2.0f);
    EXPECT_TRUE(c.client->pause());
    EXPECT_FALSE(c.client->pause()) << "already paused";
    EXPECT_FLOAT_EQ(c.client->getSpeed(), 2.0f);
    ASSERT_TRUE(pollFor([&] { return server.count("PAUSE") == 3; }, 20));

    // A byte seek while paused waits for the resume, which carries it.
    EXPECT_TRUE(c.client->seek(4096));
    EXPECT_TRUE(c.client->play());
    ASSERT_TRUE(pollFor([&] { return server.count("PLAY") == 4; }, 20));

    const std::vector<ScriptedRtspServer::Request> sent = playAndPause(server);
    const std::vector<std::string> order = {"PLAY", "PAUSE", "PLAY", "PAUSE", "PLAY", "PAUSE", "PLAY"};
    ASSERT_EQ(sent.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(sent[i].method, order[i]) << i;
    EXPECT_TRUE(has(sent[0], "Range: npt=0.000000-")) << sent[0].text;
    EXPECT_TRUE(has(sent[2], "Range: npt=30.000000-")) << sent[2].text;
    EXPECT_FALSE(has(sent[2], "Speed:")) << sent[2].text;
    EXPECT_TRUE(has(sent[4], "Speed: 2.000")) << sent[4].text;
    EXPECT_FALSE(has(sent[4], "Range:")) << "a new speed goes on from where the stream is";
    EXPECT_TRUE(has(sent[6], "Range: byte=4096-")) << sent[6].text;
    EXPECT_EQ(c.sink.errors, 0);

    c.client->stop();
    EXPECT_TRUE(pollFor([&] { return server.count("TEARDOWN") == 1; }, 20));
    EXPECT_FALSE(c.client->play()) << "stopped";
}

TEST(RtspClient, ValueSetBeforePlayingFollowsThePlay)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer server([](const ScriptedRtspServer::Request& r, int) { return answer(r, kPrivateSdp); });
    ScriptedClient c;
    const int32_t value = 1;  // buffering for fluency
    EXPECT_EQ(c.client->setOptions(7, &value, 4), -1) << "no session yet";
    EXPECT_EQ(c.client->setOptions(10, &value, 2), -2);
    EXPECT_EQ(c.client->setOptions(3, &value, 4), -1);
    EXPECT_EQ(c.client->setOptions(10, &value, 4), 0);
    EXPECT_EQ(c.client->SetEncryptConfig(&value, 4), -1);
    ASSERT_TRUE(c.client->start(server.url(), "", "", "RtpOverRtsp"));
    ASSERT_TRUE(pollFor([&] { return server.count("SET_PARAMETER") == 1; }, 20));
    const std::vector<ScriptedRtspServer::Request> sent = server.requests();
    size_t play = sent.size(), parameter = sent.size();
    for (size_t i = 0; i < sent.size(); ++i) {
        if (sent[i].method == "PLAY")
            play = std::min(play, i);
        if (sent[i].method == "SET_PARAMETER")
            parameter = i;
    }
    EXPECT_LT(play, parameter);
    EXPECT_TRUE(has(sent[parameter], "Request:Buffer fluency")) << sent[parameter].text;
}

TEST(RtspClient, FailureReachesTheFrameCallbackOnce)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer server([](const ScriptedRtspServer::Request& r, int) {
        return r.method == "DESCRIBE" ? std::string("RTSP/1.0 503 X\r\nCSeq: $CSEQ\r\n\r\n") : answer(r);
    });
    ScriptedClient c;
    ASSERT_TRUE(c.client->start(server.url(), "", "", "RtpOverUdp"));
    ASSERT_TRUE(pollFor([&] { return c.sink.errors == 1; }, 20));
    EXPECT_EQ(c.client->getError(), int(RTSP_ERR_UNAVAILABLE));
    // A second failure message is only logged.
    c.client->handle_message(0, MSG_RTSP_FAIL, RTSP_ERR_TIMEOUT);
    EXPECT_EQ(c.sink.errors, 1);
    EXPECT_EQ(c.client->getError(), int(RTSP_ERR_UNAVAILABLE));
    EXPECT_EQ(server.count("PLAY"), 0u);
}

} // namespace
