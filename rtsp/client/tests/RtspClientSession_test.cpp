// The session engine against GStreamer's RTSP server: a Digest-protected
// stream played over TCP interleaving from a URL carrying the credentials,
// media delivered to the data procedure, keep-alives while playing, TEARDOWN
// at close; no credentials in any log line or request text; a UDP session
// that plays and closes, or closes before its DESCRIBE, warns of nothing.

#include "RtspSessionTestSupport.h"

#include "RtspServerStandIn.h"

#include <gtest/gtest.h>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;

namespace {


TEST(RtspClientSession, PlaysDigestProtectedStreamAndKeepsItAlive)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn server({kLaunch}, {"--auth=digest", "--user=cam", "--password=s3cr3t!",
                                                     "--session-timeout=15"});
    ASSERT_GT(server.port(), 0);
    LogCapture logs;
    Owner* owner = Owner::make();
    CRtspClientSession* session = CRtspClientSession::create(1, false);
    ASSERT_NE(session, nullptr);
    Frames frames;
    ASSERT_EQ(session->init(("rtsp://cam:s3cr3t!@127.0.0.1:" + std::to_string(server.port()) + "/test").c_str(),
                            long(owner->GetID()), 0, true, owner->observer()),
              0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
    ASSERT_EQ(session->attachDataProc(2, frames.proc()), 0);
    ASSERT_EQ(session->play(-1), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
    EXPECT_TRUE(frames.waitFor(10)) << "frames from both tracks reach the data procedure";
    EXPECT_GE(session->getSsrc(0), 0u);

    // Time-out 15 s: a keep-alive every (2 * 15 / 3) s, i.e. on each 10 s tick.
    const size_t optionsBefore = owner->count("OPTIONS ");
    EXPECT_TRUE(owner->waitForText([&] { return owner->count("OPTIONS ") >= optionsBefore + 2; }, 45))
        << "two keep-alives within 45 s";
    EXPECT_EQ(owner->failures(), 0u) << owner->describe();
    session->close();
    // After close the owner hears nothing more; the log shows the TEARDOWN
    // and the engine's end once its timers are gone.
    EXPECT_TRUE(pollFor([&] { return logs.count("method:7 ") == 1; }, 10));
    EXPECT_TRUE(pollFor([&] { return logs.count("Rtsp client session closed!") == 1; }, 30));

    for (const std::string& text : owner->texts())
        EXPECT_EQ(text.find("s3cr3t"), std::string::npos) << text;
    for (const std::string& line : logs.lines()) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("Authorization: Digest"), std::string::npos) << line;
    }
    EXPECT_GT(logs.count("CRtspClientSession::SendRequest >>>"), 3u) << "the request texts were logged";
    Owner::release(owner);
}

} // namespace

namespace {

// The client's lines a user would be shown (the session library below it
// keeps its own levels).
std::vector<std::string> shownByTheClient(LogCapture& logs)
{
    std::vector<std::string> shown;
    for (const std::string& line : logs.lines())
        if (line.find("[StreamApp@413073]") != std::string::npos &&
            (line.find("|WARN ") != std::string::npos || line.find("|ERR ") != std::string::npos))
            shown.push_back(line);
    return shown;
}

TEST(RtspClientSession, AUdpSessionThatPlaysAndClosesOrClosesEarlyWarnsOfNothing)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn server({kLaunch});
    ASSERT_GT(server.port(), 0);
    for (const bool plays : {true, false}) {
        SCOPED_TRACE(plays ? "plays" : "closed before its DESCRIBE");
        LogCapture logs;
        Frames frames;  // outlives the session that delivers to it
        Owner* owner = Owner::make();
        CRtspClientSession* session = CRtspClientSession::create(0, false);
        ASSERT_EQ(session->init(server.url().c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
        if (plays) {
            ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
            ASSERT_EQ(session->attachDataProc(2, frames.proc()), 0);
            ASSERT_EQ(session->play(-1), 0);
            ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
            EXPECT_TRUE(frames.waitFor(10)) << "frames from both tracks over UDP";
        }
        session->close();
        EXPECT_TRUE(pollFor([&] { return logs.count("destroy RtspUdpSession") == 1; }, 30));
        Owner::release(owner);
        const std::vector<std::string> shown = shownByTheClient(logs);
        EXPECT_TRUE(shown.empty()) << shown.size() << " lines, the first: " << shown[0];
    }
}

// A finite stream: at its end GStreamer's sender says BYE in standard RTCP.
TEST(RtspClientSession, RtcpByeEndsTheSession)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn server({"( videotestsrc num-buffers=50 ! video/x-raw,width=160,height=120,"
                                          "framerate=25/1 ! x264enc tune=zerolatency ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(server.port(), 0);
    Owner* owner = Owner::make();
    CRtspClientSession* session = CRtspClientSession::create(1, false);
    ASSERT_EQ(session->init(server.url().c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
    ASSERT_EQ(session->play(-1), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_PLAY)) << owner->describe();
    EXPECT_TRUE(pollFor([&] { return owner->failures() >= 1; }, 30)) << owner->describe();
    EXPECT_EQ(owner->failCodes(), std::vector<int64_t>{RTSP_ERR_SERVER});
    session->close();
    Owner::release(owner);
}

} // namespace
