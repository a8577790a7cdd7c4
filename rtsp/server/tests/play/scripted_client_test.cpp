// A scripted client against the running server: framing of heads, the
// connection limit, the method rules of a live stream, hand-over, stopping
// one session and the whole server, a UDP SETUP the server cannot make
// sockets for.
#include "PlayServer.h"
#include "RtspScriptClient.h"
#include "ShownLines.h"
#include "StarvedOfSockets.h"

#include "StreamApp/IStreamApp.h"

#include <json/json.h>

#include <sys/socket.h>

namespace {
using PlayTest::PlayServer;
using PlayTest::ScriptClient;
using PlayTest::SessionOf;
using PlayTest::Status;
using Velkor::StreamApp::RtspRuvConfigMaxConns;

const char* const kInterleaved0 = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";
const char* const kInterleaved1 = "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n";

TEST_F(PlayServer, HeadsAreFramedAcrossReadsAndSeveralInOneRead)
{
    ScriptClient client(port);
    ASSERT_TRUE(client.ok());
    client.send("OPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 1\r\n");
    EXPECT_EQ(client.next(1), "") << "half a head is not answered";
    client.send("\r\n");
    const std::string first = client.next();
    EXPECT_EQ(Status(first), 200);
    EXPECT_NE(first.find("Public:"), std::string::npos) << first;

    client.send("OPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 2\r\n\r\nGET_PARAMETER " + Url() +
                " RTSP/1.0\r\nCSeq: 3\r\n\r\n");
    const std::string second = client.next();
    const std::string third = client.next();
    EXPECT_NE(second.find("CSeq: 2"), std::string::npos) << second;
    EXPECT_NE(third.find("CSeq: 3"), std::string::npos) << third;
}

TEST_F(PlayServer, OverlongHeadsAndBodiesEndTheConnection)
{
    ScriptClient head(port);
    head.send("OPTIONS " + Url() + " RTSP/1.0\r\nX-Filler: " + std::string(3000, 'a'));
    EXPECT_TRUE(head.closedByServer()) << "a head that fills the buffer without ending";

    ScriptClient body(port);
    body.send("OPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
    ASSERT_EQ(Status(body.next()), 200);
    body.send("SET_PARAMETER " + Url() + " RTSP/1.0\r\nCSeq: 2\r\nContent-Length: 200000\r\n\r\n" +
              std::string(70000, 'b'));
    EXPECT_TRUE(body.closedByServer()) << "a body longer than any message the server takes";
}

// The limit is set while the server runs: the running sessions hear of it.
TEST_F(PlayServer, SessionsBeyondMaxConnsAreAnswered503)
{
    ScriptClient first(port);
    EXPECT_EQ(Status(first.request("OPTIONS", Url(), 1)), 200);
    int one = 1;
    ASSERT_EQ(loader->setConfig(RtspRuvConfigMaxConns, &one), 0);
    ScriptClient second(port);
    EXPECT_EQ(Status(second.request("OPTIONS", Url(), 1)), 503);
    EXPECT_TRUE(second.closedByServer());
    EXPECT_EQ(Status(first.request("OPTIONS", Url(), 2)), 200) << "the first session is not disturbed";
}

TEST_F(PlayServer, LiveStreamRulesForPauseTrackIdsAndTeardownOfOneTrack)
{
    ScriptClient client(port);
    const std::string describe = client.request("DESCRIBE", Url(), 1);
    ASSERT_EQ(Status(describe), 200) << describe;
    EXPECT_NE(describe.find("m=video"), std::string::npos);
    const std::string setup = client.request("SETUP", Url() + "/trackID=0", 2, kInterleaved0);
    ASSERT_EQ(Status(setup), 200) << setup;
    EXPECT_NE(setup.find("interleaved=0-1"), std::string::npos) << setup;
    const std::string session = "Session: " + SessionOf(setup) + "\r\n";
    ASSERT_EQ(Status(client.request("SETUP", Url() + "/trackID=1", 3, session + kInterleaved1)), 200);
    ASSERT_EQ(Status(client.request("PLAY", Url(), 4, session)), 200);
    EXPECT_EQ(Status(client.request("PAUSE", Url(), 5, session)), 455) << "a live stream does not pause";
    EXPECT_EQ(Status(client.request("GET_PARAMETER", Url(), 6, session)), 200) << "and the session goes on";
    EXPECT_EQ(Status(client.request("TEARDOWN", Url() + "/trackID=1", 7, session)), 200);
    EXPECT_EQ(Status(client.request("GET_PARAMETER", Url(), 8, session)), 200) << "one track ended, not the session";
    EXPECT_EQ(Status(client.request("TEARDOWN", Url(), 9, session)), 200);
    EXPECT_TRUE(client.closedByServer());

    ScriptClient eight(port);
    ASSERT_EQ(Status(eight.request("DESCRIBE", Url(), 1)), 200);
    EXPECT_EQ(Status(eight.request("SETUP", Url() + "/trackID=8", 2, kInterleaved0)), 451);
    EXPECT_TRUE(eight.closedByServer());
}

TEST_F(PlayServer, HandedOverConnectionIsStoppedByItsHandleAndCounted)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ScriptClient client(fds[1], true);
    Velkor::StreamRuv::AddSessionOption option;
    option.sessionHandle = Velkor::Memory::TSharedPtr<int64_t>(new int64_t(0));
    const std::string head = "DESCRIBE " + Url() + " RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    ASSERT_EQ(loader->addNewConnect(fds[0], head.c_str(), int(head.size()), &option), 0);
    EXPECT_EQ(Status(client.next()), 200);
    ASSERT_NE(*option.sessionHandle, 0);

    Json::Value stats;
    ASSERT_EQ(loader->GetStatisticInfo(stats), 0);
    EXPECT_EQ(stats["SessionCount"].asInt(), 1);
    EXPECT_EQ(stats["LiveSessionCount"].asInt(), 1);

    EXPECT_FALSE(loader->StopSession(1, long(*option.sessionHandle), nullptr)) << "only kind 0 names a session";
    EXPECT_TRUE(loader->StopSession(0, long(*option.sessionHandle), nullptr));
    EXPECT_TRUE(client.closedByServer());
    EXPECT_FALSE(loader->StopSession(0, long(*option.sessionHandle), nullptr)) << "an ended session is gone";
}

TEST_F(PlayServer, ForcedStopEndsPlayingSessions)
{
    ScriptClient client(port);
    ASSERT_EQ(Status(client.request("DESCRIBE", Url(), 1)), 200);
    const std::string setup = client.request("SETUP", Url() + "/trackID=0", 2, kInterleaved0);
    ASSERT_EQ(Status(setup), 200);
    ASSERT_EQ(Status(client.request("PLAY", Url(), 3, "Session: " + SessionOf(setup) + "\r\n")), 200);
    EXPECT_EQ(loader->stopRtspRuv(true), 0);
    EXPECT_TRUE(client.closedByServer());
    EXPECT_FALSE(loader->listenerRunning());
}

TEST_F(PlayServer, UdpReachesIpv4AndIpv6ClientsOfTheDualStackListener)
{
    for (const char* host : {"127.0.0.1", "[::1]"}) {
        int status = 0;
        const std::string url = "rtsp://" + std::string(host) + ":" + std::to_string(port) +
                                "/cam/realmonitor?channel=1&subtype=0";
        const std::string out = PlayTest::RunTool("ffprobe -v error -rtsp_transport udp -show_entries "
                                                  "stream=codec_name -of csv " + MediaTools::Quote(url),
                                                  60, &status);
        EXPECT_EQ(status, 0) << url << ": " << out;
        EXPECT_NE(out.find("h264"), std::string::npos) << url << ": " << out;
    }
}

// Media go to the ports a UDP client names: names that are no ports are
// refused (and the session ends, as after any refused SETUP); good ones set up.
TEST_F(PlayServer, SetupWithClientPortsThatAreNoPortsIsRefused)
{
    const auto setup = [&](const std::string& ports) {
        ScriptClient client(port);
        EXPECT_EQ(Status(client.request("DESCRIBE", Url(), 1)), 200);
        return client.request("SETUP", Url() + "/trackID=0", 2,
                              "Transport: RTP/AVP;unicast;client_port=" + ports + "\r\n");
    };
    for (const char* ports : {"99999-100000", "0-1", "-5--4", "65535-65536", "5000--1"}) {
        const std::string reply = setup(ports);
        EXPECT_EQ(Status(reply), 461) << ports << "\n" << reply;
        EXPECT_EQ(reply.find(ports), std::string::npos) << "not echoed: " << reply;
    }
    const std::string good = setup("50000-50001");
    EXPECT_EQ(Status(good), 200) << good;
    EXPECT_NE(good.find("client_port=50000-50001"), std::string::npos) << good;
}

// No socket can be made for a UDP SETUP: the search for a free port pair
// stops at once (no other port mends it) with one line giving the cause, and
// the SETUP is refused.
TEST_F(PlayServer, UdpSetupWithoutSocketsFailsAtOnceWithItsCause)
{
    ScriptClient client(port);
    EXPECT_EQ(Status(client.request("DESCRIBE", Url(), 1)), 200);
    std::vector<std::string> shown;
    std::string reply;
    {
        PlayTest::ShownLines log;
        PlayTest::StarvedOfSockets starved;
        reply = client.request("SETUP", Url() + "/trackID=0", 2, "Transport: RTP/AVP;unicast;client_port=50000-50001\r\n");
        shown = log.shown();
    }
    EXPECT_EQ(Status(reply), 400) << reply;
    ASSERT_EQ(shown.size(), 1u) << (shown.empty() ? "" : shown[0] + (shown.size() > 1 ? shown[1] : ""));
    EXPECT_NE(shown[0].find("Too many open files"), std::string::npos) << shown[0];
}

} // namespace
