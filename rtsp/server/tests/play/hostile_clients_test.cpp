// Clients that send what no good client does: requests of methods the server
// has no handler for, first or after others; words of the tunnel's request
// line inside the headers of an RTSP request; credentials in every URL shape
// the server meets; a Content-Length written oddly; a connection that never
// sends a request the server can read. Each is answered or closed, and no
// credential reaches the log.
#include "PlayServer.h"
#include "RtspScriptClient.h"
#include "ShownLines.h"

#include "RequestHead.h"

#include "StreamApp/SessionConfig.h"

namespace {
using PlayTest::PlayServer;
using PlayTest::ScriptClient;
using PlayTest::SessionOf;
using PlayTest::Status;
using Velkor::StreamApp::CRequestHead;

const char* const kInterleaved = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";

// A request of a method without a handler is answered 501 for its own CSeq
// (the requests before it were answered as usual) and ends the session.
TEST_F(PlayServer, RequestsOfMethodsWithoutAHandlerAreAnswered501)
{
    for (const char* method : {"RECORD", "ANNOUNCE", "REDIRECT", "FOO"}) {
        ScriptClient first(port);
        first.send(std::string(method) + " " + Url() + " RTSP/1.0\r\nCSeq: 7\r\n\r\n");
        const std::string reply = first.next();
        EXPECT_EQ(Status(reply), 501) << method << " first:\n" << reply;
        EXPECT_NE(reply.find("CSeq: 7"), std::string::npos) << method << " first:\n" << reply;
        EXPECT_TRUE(first.closedByServer()) << method << " first";

        // Playing when it comes: the requests before it were answered, the
        // one after it in the same read is not taken for part of it.
        ScriptClient later(port);
        ASSERT_EQ(Status(later.request("DESCRIBE", Url(), 1)), 200) << method;
        const std::string setup = later.request("SETUP", Url() + "/trackID=0", 2, kInterleaved);
        ASSERT_EQ(Status(setup), 200) << method << "\n" << setup;
        const std::string session = "Session: " + SessionOf(setup) + "\r\n";
        ASSERT_EQ(Status(later.request("PLAY", Url(), 3, session)), 200) << method;
        later.send(std::string(method) + " " + Url() + " RTSP/1.0\r\nCSeq: 4\r\n" + session + "\r\n");
        const std::string answer = later.next();
        EXPECT_EQ(Status(answer), 501) << method << " while playing:\n" << answer;
        EXPECT_NE(answer.find("CSeq: 4"), std::string::npos) << method << " while playing:\n" << answer;
        EXPECT_TRUE(later.closedByServer()) << method << " while playing";
    }
}

// The request line alone tells a tunnel: the same words in a header of an
// RTSP request are text like any other.
TEST(RequestHead, TheRequestLineAloneTellsATunnel)
{
    struct Case {
        const char* head;
        CRequestHead::State state;
    } cases[] = {
        {"GET /cam/realmonitor HTTP/1.0\r\nx-sessioncookie: a\r\n\r\n", CRequestHead::HttpTunnel},
        {"post /cam HTTP/1.0\r\n\r\n", CRequestHead::HttpTunnel},
        {"DESCRIBE rtsp://h/cam RTSP/1.0\r\nCSeq: 1\r\nUser-Agent: Widget /1.0\r\n\r\n", CRequestHead::Rtsp},
        {"DESCRIBE rtsp://h/cam RTSP/1.0\r\nCSeq: 1\r\nUser-Agent: LibGet /2\r\n\r\n", CRequestHead::Rtsp},
        {"OPTIONS rtsp://h/cam RTSP/1.0\r\nCSeq: 1\r\nX-Tool: Compost /3\r\n\r\n", CRequestHead::Rtsp},
        {"OPTIONS rtsp://h/cam RTSP/1.0\r\nCSeq: 1\r\n\r\nGET / HTTP/1.0\r\n\r\n", CRequestHead::Rtsp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRequestHead::classify(c.head, int(strlen(c.head))), c.state) << c.head;
}

TEST_F(PlayServer, TunnelWordsInAFirstRequestsHeadersAreNoTunnel)
{
    for (const char* agent : {"Widget /1.0", "LibGet /2", "Compost /3"}) {
        ScriptClient client(port);
        const std::string reply = client.request("DESCRIBE", Url(), 1, "User-Agent: " + std::string(agent) + "\r\n");
        EXPECT_EQ(Status(reply), 200) << agent << "\n" << reply;
    }
}

// A Content-Length that is no whole number ends the connection: no part of
// it is taken for a length, and the request after it for part of a body.
TEST_F(PlayServer, OddContentLengths)
{
    for (const char* value : {"1e9", "12abc", "+3", "0x10"}) {
        ScriptClient client(port);
        ASSERT_EQ(Status(client.request("OPTIONS", Url(), 1)), 200);
        client.send("SET_PARAMETER " + Url() + " RTSP/1.0\r\nCSeq: 2\r\nContent-Length: " + value +
                    "\r\n\r\nOPTIONS " + Url() + " RTSP/1.0\r\nCSeq: 3\r\n\r\n");
        EXPECT_EQ(client.next(2), "") << value;
        EXPECT_TRUE(client.closedByServer()) << value;
    }
}

class ShortKeepAliveServer : public PlayServer {
protected:
    void configure() override
    {
        int seconds = 3;
        ASSERT_EQ(loader->setConfig(Velkor::StreamApp::RtspRuvConfigKeepAliveSeconds, &seconds), 0);
    }
    void TearDown() override
    {
        PlayServer::TearDown();
        int seconds = 60;
        if (loader != nullptr)
            loader->setConfig(Velkor::StreamApp::RtspRuvConfigKeepAliveSeconds, &seconds);
    }
};

// The keep-alive counts from the connection's start: a client whose head
// ended but that never sent a request the server could read is closed like
// a silent one, however long it goes on sending such bytes.
TEST_F(ShortKeepAliveServer, AConnectionWithoutAReadableRequestIsClosed)
{
    for (const char* junk : {"HELLO\r\n\r\n", "\x16\x03\x01\x02\x01 hello\r\n\r\n"}) {
        ScriptClient client(port);
        client.send(junk);
        bool closed = false;
        for (int i = 0; i < 30 && !closed; ++i) {
            closed = client.closedByServer(1);
            client.send(junk);
        }
        EXPECT_TRUE(closed) << "still open after 30 s";
    }
}

// Every URL shape, refused or accepted, with the credentials in it: the
// whole log of the exchanges, every level, holds neither the password nor
// the token.
TEST_F(PlayServer, CredentialsInAnyUrlShapeStayOutOfTheLog)
{
    const std::string password = "Sekr1tPass";
    const std::string token = "YWRtaW46U2VrcjF0UGFzcw==";  // base64 of admin:Sekr1tPass
    const std::string host = "127.0.0.1:" + std::to_string(port);
    const std::string user = "rtsp://admin:" + password + "@" + host;
    const std::string plain = "rtsp://" + host;
    struct Case {
        std::string url;
        bool plays;
    } cases[] = {
        {user + "/cam/realmonitor?channel=1&subtype=0", true},
        {plain + "/cam/realmonitor?channel=1&subtype=0&authbasic=" + token, true},
        {plain + "/cam/realmonitor?authbasic=" + token + "&channel=1&subtype=0", false},
        {user + "/cam/realmonitor?channel=99&subtype=7", false},
        {user + "/no/such/stream?authbasic=" + token, false},
        {user + "/cam/playback?channel=1&starttime=2027_01_01_00_00_00&authbasic=" + token, false},
        {user + "/media/video1", false},
        {user + "/Streaming/Channels/101?authbasic=" + token, false},
        {user, false},
        {user + "/", false},
        {plain + "/cam/realmonitor?channel=1&subtype=0&authbasic=" + token + "%00", false},
    };
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(1);
    PlayTest::ShownLines log;
    for (const Case& c : cases) {
        ScriptClient client(port);
        const std::string describe = client.request("DESCRIBE", c.url, 1);
        if (!c.plays)
            continue;
        EXPECT_EQ(Status(describe), 200) << c.url;
        const std::string setup = client.request("SETUP", c.url + "/trackID=0", 2, kInterleaved);
        const std::string session = "Session: " + SessionOf(setup) + "\r\n";
        EXPECT_EQ(Status(client.request("PLAY", c.url, 3, session)), 200) << c.url;
        EXPECT_EQ(Status(client.request("TEARDOWN", c.url, 4, session)), 200) << c.url;
    }
    // The sessions end on the reactor's threads: their last lines are in too.
    EXPECT_TRUE(loader->stopAndWait(10000));
    Velkor::StreamRuv::CPrintLog::instance()->setLevel(4);
    size_t lines = log.count("");
    EXPECT_GT(lines, 50u) << "the log was not collected at every level";
    for (const std::string& secret : {password, token, std::string("YWRtaW46")}) {
        EXPECT_EQ(log.count(secret), 0u) << secret << " in the log";
        if (log.count(secret) != 0)
            for (const std::string& line : log.containing(secret))
                ADD_FAILURE() << line;
    }
}

} // namespace
