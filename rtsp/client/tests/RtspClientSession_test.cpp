// The session engine against GStreamer's RTSP server: a Digest-protected
// stream played over TCP interleaving from a URL carrying the credentials,
// media delivered to the data procedure, keep-alives while playing, TEARDOWN
// at close; no credentials in any log line or request text.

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
