// The session engine against a scripted peer: each failing reply or silence
// reaches the owner as one MSG_RTSP_FAIL with its code; challenges retried at
// most twice; a 302 followed to GStreamer's server; server notices; user
// messages whose Content-Length stays with them.

#include "RtspSessionTestSupport.h"

#include "RtspServerStandIn.h"
#include "ScriptedRtspServer.h"

#include <gtest/gtest.h>

using namespace Velkor::StreamApp;
using namespace RtspSessionTest;
using MediaTools::ScriptedRtspServer;

namespace {

// Spliced in right behind kSdpHead where a test wants the private format, so it stands before the
// media sections. The splice relies on kSdp beginning with kSdpHead.
const std::string kPrivate = "a=packetization-supported:QXAV\r\n";

// Every reply names the methods: the OPTIONS reply reader needs them.
const std::string kPublic = "Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN, GET_PARAMETER, SET_PARAMETER\r\n";

// A reply made of headers alone. With code 200 it also serves as the DESCRIBE reply that lacks an
// SDP.
std::string status(int code)
{
    return "RTSP/1.0 " + std::to_string(code) + " X\r\nCSeq: $CSEQ\r\n" + kPublic + "\r\n";
}

std::string ok() { return status(200); }

// The length is taken from the text passed in, so tests can add lines to the SDP without the
// header going out of step.
std::string describeOk(const std::string& sdp = kSdp)
{
    return "RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\nContent-Type: application/sdp\r\nContent-Length: " +
           std::to_string(sdp.size()) + "\r\n\r\n" + sdp;
}

// A session started on the scripted peer, closed at the end of the test.
struct Started {
    // Credentials go in before init, because init starts the exchange. Its return value is kept
    // for the test to check, as a constructor cannot use ASSERT.
    explicit Started(const std::string& url, const char* user = nullptr, int transport = 1)
    {
        session = CRtspClientSession::create(transport, false);
        if (user != nullptr)
            session->setAuthorization(user, "pw");
        result = session->init(url.c_str(), long(owner->GetID()), 0, true, owner->observer());
    }
    // The session is closed first, since it reports to the owner's observer. In the tests this
    // object is declared after its server, so the session is also closed before that server goes.
    ~Started()
    {
        session->close();
        Owner::release(owner);
    }
    // This initializer runs before the constructor's body, which already needs the owner's ID and
    // observer.
    Owner* owner = Owner::make();
    CRtspClientSession* session = nullptr;
    int result = -1;
};

struct ReplyCase {
    const char* what;
    // 200 lets the session go on to DESCRIBE. Another value must end it at OPTIONS, and
    // describeReply is then left empty.
    int optionsStatus;
    std::string describeReply;
    uint32_t code;
};

TEST(RtspClientSessionErrors, FailingRepliesGiveOneFailureWithTheirCode)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    // Two rows are easy to misjudge: 204 fails although it is a success status, and 305 fails with
    // RTSP_ERR_STATUS where a 302 would be followed.
    const std::vector<ReplyCase> cases = {
        {"OPTIONS 403", 403, "", RTSP_ERR_FORBIDDEN},
        {"OPTIONS 204", 204, "", RTSP_ERR_STATUS},
        {"DESCRIBE 503", 200, status(503), RTSP_ERR_UNAVAILABLE},
        {"DESCRIBE 454", 200, status(454), RTSP_ERR_OTHER_STATUS},
        {"DESCRIBE 305", 200, status(305), RTSP_ERR_STATUS},
        {"DESCRIBE without SDP", 200, ok(), RTSP_ERR_STATUS},
        {"reply CSeq nobody asked for", 200, "RTSP/1.0 200 OK\r\nCSeq: 77\r\n\r\n", RTSP_ERR_PARSE},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRtspServer server([&](const ScriptedRtspServer::Request& r, int) {
            return r.method == "OPTIONS" ? status(c.optionsStatus) : c.describeReply;
        });
        Started s(server.url());
        // init succeeds in each of these cases: the failure comes later, as a message to the
        // owner.
        ASSERT_EQ(s.result, 0);
        ASSERT_TRUE(pollFor([&] { return s.owner->failures() >= 1; }, 20)) << s.owner->describe();
        // The poll stops at the first failure, so this pause gives a second one time to arrive.
        // The comparison below would then see two codes instead of one.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(s.owner->failCodes(), std::vector<int64_t>{int64_t(c.code)}) << s.owner->describe();
    }
}

// The private packetization is played (it has its converters); a packet type
// this client has no path for (5, set by option) ends the DESCRIBE.
TEST(RtspClientSessionErrors, PacketTypeWithoutAPathFailsTheDescribe)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    const std::string privateSdp = describeOk(kSdpHead + kPrivate + kSdp.substr(kSdpHead.size()));
    ScriptedRtspServer server([&](const ScriptedRtspServer::Request& r, int) {
        return r.method == "OPTIONS" ? ok() : privateSdp;
    });
    {
        // The block closes this session before the next one connects, as the scripted server
        // serves one connection at a time.
        Started s(server.url());
        ASSERT_TRUE(s.owner->waitFor(MSG_RTSP_READY)) << s.owner->describe();
        EXPECT_EQ(s.owner->failures(), 0u) << s.owner->describe();
    }
    // Started cannot be used here, because the option has to be set between create and init.
    Owner* owner = Owner::make();
    CRtspClientSession* session = CRtspClientSession::create(1, false);
    const int32_t rtpVariant = 5;
    ASSERT_EQ(session->setConfig(7, &rtpVariant, sizeof(rtpVariant)), 0);
    ASSERT_EQ(session->init(server.url().c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
    ASSERT_TRUE(pollFor([&] { return owner->failures() >= 1; }, 20)) << owner->describe();
    EXPECT_EQ(owner->failCodes(), std::vector<int64_t>{int64_t(RTSP_ERR_REQUEST)}) << owner->describe();
    session->close();
    Owner::release(owner);
}

TEST(RtspClientSessionErrors, ConnectionRefusedAndSilentServer)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    int closedPort;
    {
        // Opened only to learn a free port. Once this block ends nobody listens there, so the
        // connection attempt below is refused.
        ScriptedRtspServer gone([](const ScriptedRtspServer::Request&, int) { return std::string(); });
        closedPort = gone.port();
    }
    {
        Started s("rtsp://127.0.0.1:" + std::to_string(closedPort) + "/cam");
        ASSERT_EQ(s.result, 0);
        ASSERT_TRUE(pollFor([&] { return s.owner->failures() >= 1; }, 20));
        EXPECT_EQ(s.owner->failCodes(), std::vector<int64_t>{RTSP_ERR_CONNECT});
    }
    ScriptedRtspServer silent([](const ScriptedRtspServer::Request&, int) { return std::string(); });
    Started s(silent.url());
    // The clock starts after init has returned, slightly later than the session's own wait. The
    // check below therefore asks for 9 seconds and not the full 10.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pollFor([&] { return s.owner->failures() >= 1; }, 40));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::seconds(9)) << "no failure before 10 s of silence";
    EXPECT_EQ(s.owner->failCodes(), std::vector<int64_t>{RTSP_ERR_TIMEOUT});
    // Later ticks find the same silence: still one failure.
    std::this_thread::sleep_for(std::chrono::seconds(11));
    // The sleep of 11 seconds is longer than the 10 seconds between two ticks, so at least one
    // more tick has looked at the silent connection by now.
    EXPECT_EQ(s.owner->failures(), 1u);
}

// A multicast session binds its sockets to the group the SDP names; an
// address this machine cannot bind (TEST-NET-1, not a group) fails the
// DESCRIBE with one failure and no READY, so nothing is set up on it, and
// the client shows the user one line with the address and the cause.
TEST(RtspClientSessionErrors, AMulticastAddressThatCannotBeBoundFailsTheDescribeOnce)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    LogCapture log;
    // The connection line goes before the media sections, so it applies to the whole session. The
    // /16 is the TTL that SDP writes behind an IPv4 multicast address, not a network mask.
    const std::string sdp = kSdpHead + "c=IN IP4 192.0.2.1/16\r\n" + kSdp.substr(kSdpHead.size());
    ScriptedRtspServer server([&](const ScriptedRtspServer::Request& r, int) {
        return r.method == "OPTIONS" ? ok() : describeOk(sdp);
    });
    // The last argument asks for multicast; the other tests leave it at 1.
    Started s(server.url(), nullptr, 2);
    ASSERT_EQ(s.result, 0);
    ASSERT_TRUE(pollFor([&] { return s.owner->failures() >= 1; }, 20)) << s.owner->describe();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(s.owner->failures(), 1u) << s.owner->describe();
    EXPECT_FALSE(s.owner->has(MSG_RTSP_READY)) << s.owner->describe();
    EXPECT_EQ(s.owner->count("SETUP"), 0u) << s.owner->describe();
    // Only lines with the StreamApp tag and a WARN or ERR mark are kept, so lower-level lines
    // about the same failure do not count against the limit of one.
    std::vector<std::string> shown;
    for (const std::string& line : log.lines())
        if (line.find("[StreamApp@413073]") != std::string::npos &&
            (line.find("|WARN ") != std::string::npos || line.find("|ERR ") != std::string::npos))
            shown.push_back(line);
    ASSERT_EQ(shown.size(), 1u) << (shown.empty() ? "" : shown[0] + (shown.size() > 1 ? shown[1] : ""));
    EXPECT_NE(shown[0].find("192.0.2.1"), std::string::npos) << shown[0];
    // This is the system's text for EADDRNOTAVAIL, so the line must carry the cause that bind
    // reported.
    EXPECT_NE(shown[0].find("Cannot assign requested address"), std::string::npos) << shown[0];
}

TEST(RtspClientSessionErrors, ChallengesAreAnsweredTwiceThenAuthorizationFails)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    // Each DESCRIBE is challenged again whatever the client answers, so only the client's own
    // limit can end the exchange.
    ScriptedRtspServer server([](const ScriptedRtspServer::Request& r, int) {
        if (r.method == "OPTIONS")
            return ok();
        return std::string("RTSP/1.0 401 Unauthorized\r\nCSeq: $CSEQ\r\n"
                           "WWW-Authenticate: Digest realm=\"cam\", nonce=\"abc123\"\r\n\r\n");
    });
    Started s(server.url(), "admin");
    ASSERT_TRUE(pollFor([&] { return s.owner->failures() >= 1; }, 20)) << s.owner->describe();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The first DESCRIBE goes out without an answer and is challenged, as are the second and the
    // third, which carry one. The first two challenges each give an AUTH_FAIL message and a retry;
    // the third gives the failure. That makes 3 requests, 2 messages and 1 failure code.
    EXPECT_EQ(server.count("DESCRIBE"), 3u);
    EXPECT_EQ(s.owner->countMessages(MSG_RTSP_AUTH_FAIL), 2u);
    EXPECT_EQ(s.owner->failCodes(), std::vector<int64_t>{RTSP_ERR_UNAUTHORIZED});
    const std::vector<ScriptedRtspServer::Request> sent = server.requests();
    int withDigest = 0;
    for (const auto& r : sent)
        withDigest += r.method == "DESCRIBE" && r.text.find("Authorization: Digest username=\"admin\"") != std::string::npos;
    EXPECT_EQ(withDigest, 2) << "the retries carry the answer, the first DESCRIBE does not";
}

TEST(RtspClientSessionErrors, ServerRequestsNoticesAndRefusal)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer server([](const ScriptedRtspServer::Request& r, int) {
        return r.method == "OPTIONS" ? ok() : describeOk();
    });
    Started s(server.url());
    ASSERT_TRUE(s.owner->waitFor(MSG_RTSP_READY)) << s.owner->describe();
    const std::string body = "OffLine: File Over\r\n";
    // Two requests from the server, told apart by their CSeq: the OPTIONS with 9 must be refused
    // with 405, while the GET_PARAMETER with 10 is a notice that must reach the owner as
    // MSG_RTSP_FINISH.
    ASSERT_TRUE(server.push("OPTIONS " + server.url() + " RTSP/1.0\r\nCSeq: 9\r\n\r\n"));
    ASSERT_TRUE(server.push("GET_PARAMETER " + server.url() + " RTSP/1.0\r\nCSeq: 10\r\n"
                            "Content-Type: text/parameters\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body));
    EXPECT_TRUE(s.owner->waitFor(MSG_RTSP_FINISH));
    EXPECT_TRUE(pollFor([&] { return server.others().find("405") != std::string::npos; }, 10));
    // Checked only after the FINISH message and the 405 have been waited for, so the client has
    // already handled both requests. Looking earlier could pass just because a reply was still on
    // its way.
    EXPECT_EQ(server.others().find("CSeq: 10"), std::string::npos) << "no reply to the notice";
    EXPECT_EQ(s.owner->failures(), 0u);
}

// A user message's Content-Length belongs to it alone: the next request of the
// same list (SET_PARAMETER shares GET_PARAMETER's) carries its own length.
TEST(RtspClientSessionErrors, UserMessageContentLengthIsNotCarriedOver)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    ScriptedRtspServer server([](const ScriptedRtspServer::Request& r, int) {
        return r.method == "DESCRIBE" ? describeOk(kSdpHead + kPrivate + kSdp.substr(kSdpHead.size())) : ok();
    });
    CRtspClientSession* session = CRtspClientSession::create(1, true);  // RTP even on a private SDP
    Owner* owner = Owner::make();
    ASSERT_EQ(session->init(server.url().c_str(), long(owner->GetID()), 0, true, owner->observer()), 0);
    ASSERT_TRUE(owner->waitFor(MSG_RTSP_READY)) << owner->describe();
    // Of these three calls only the first sends something. Type 3 and a null text are turned down
    // with -1.
    EXPECT_EQ(session->sendRtspUserMsg(9, "x"), 0);
    EXPECT_EQ(session->sendRtspUserMsg(3, "x"), -1);
    EXPECT_EQ(session->sendRtspUserMsg(0, nullptr), -1);
    EXPECT_TRUE(session->setIFrame());
    // setIFrame is called after the user message, so once its SET_PARAMETER has been counted the
    // earlier GET_PARAMETER can be inspected in the same list.
    ASSERT_TRUE(pollFor([&] { return server.count("SET_PARAMETER") == 1; }, 10));
    for (const auto& r : server.requests()) {
        if (r.method == "GET_PARAMETER") {
            EXPECT_NE(r.text.find("Content-Length: 1\r\n"), std::string::npos) << r.text;
            EXPECT_EQ(r.text.substr(r.text.size() - 5), "\r\n\r\nx");  // its "\r\n" follows
        }
        if (r.method == "SET_PARAMETER") {
            // "Request:Force IFrame" is 20 characters long. The next check makes sure that the 1
            // of the user message is not sent along as a second Content-Length.
            EXPECT_NE(r.text.find("Content-Length: 20\r\n"), std::string::npos) << r.text;
            EXPECT_EQ(r.text.find("Content-Length: 1\r\n"), std::string::npos) << r.text;
            EXPECT_NE(r.text.find("Request:Force IFrame"), std::string::npos);
        }
    }
    EXPECT_EQ(owner->failures(), 0u) << "the user message's reply is no stray reply" << owner->describe();
    session->close();
    Owner::release(owner);
}

// DESCRIBE answered with 302 to GStreamer's server: the session starts over
// there with the same owner and plays.
TEST(RtspClientSessionErrors, RedirectIsFollowedToAnotherServer)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    MediaTools::RtspServerStandIn real({"( videotestsrc is-live=true ! video/x-raw,width=160,height=120 ! "
                                        "x264enc tune=zerolatency ! rtph264pay name=pay0 pt=96 )"});
    ASSERT_GT(real.port(), 0);
    // The scripted server never sends an SDP, so the READY awaited below can come only from the
    // server named in Location.
    ScriptedRtspServer mover([&](const ScriptedRtspServer::Request& r, int) {
        return r.method == "OPTIONS" ? ok()
                                     : "RTSP/1.0 302 Moved\r\nCSeq: $CSEQ\r\nLocation: " + real.url() + "\r\n\r\n";
    });
    Started s(mover.url());
    ASSERT_TRUE(s.owner->waitFor(MSG_RTSP_READY)) << s.owner->describe();
    ASSERT_EQ(s.session->play(-1), 0);
    EXPECT_TRUE(s.owner->waitFor(MSG_RTSP_PLAY)) << s.owner->describe();
    // One DESCRIBE at each server: the redirect is followed once, without asking the first server
    // again. The second count comes from the owner's own record, which shows that the new
    // connection still reports to the same owner.
    EXPECT_EQ(mover.count("DESCRIBE"), 1u);
    EXPECT_EQ(s.owner->count("DESCRIBE " + real.url()), 1u);
    EXPECT_EQ(s.owner->failures(), 0u) << s.owner->describe();
}

} // namespace

namespace {

// Neither RTSP nor interleaved packets (a TLS record, text, stray '$' bytes).
std::string junk()
{
    static const char piece[] = "\x16\x03\x01\x00\xa5 garbage $\x05\x00\x10 not a reply\r\n\r\n";
    // The length is given because the text contains zero bytes, and a string built from the
    // pointer alone would end at the first of them. The 1 taken off is the literal's terminator.
    std::string text(piece, sizeof(piece) - 1);
    // Each pass doubles the text, so six passes make 64 copies of the piece.
    for (int i = 0; i < 6; ++i)
        text += text;
    return text;
}

} // namespace

// Junk in place of a reply fails the session at once with one log line, and
// the session's timers stop with the failure: no reply watch, no keep-alive.
// One session gets junk for its first reply, the other while it plays.
TEST(RtspClientSessionErrors, JunkInPlaceOfAReplyFailsAtOnceAndStopsTheTimers)
{
    Reactor reactor;
    ASSERT_TRUE(reactor.ok);
    LogCapture logs;
    ScriptedRtspServer junkFirst([](const ScriptedRtspServer::Request&, int) { return junk(); });
    ScriptedRtspServer playing([](const ScriptedRtspServer::Request& r, int) {
        if (r.method == "DESCRIBE")
            return describeOk();
        // A session timeout of 3 seconds is much shorter than the wait of 12 below, so a
        // keep-alive still running after the failure would be due within that wait.
        if (r.method == "SETUP")
            return std::string("RTSP/1.0 200 OK\r\nCSeq: $CSEQ\r\nSession: 4711;timeout=3\r\n"
                               "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n");
        return ok();
    });
    Started first(junkFirst.url());
    Started second(playing.url());
    ASSERT_EQ(first.result, 0);
    ASSERT_EQ(second.result, 0);
    ASSERT_TRUE(second.owner->waitFor(MSG_RTSP_READY)) << second.owner->describe();
    ASSERT_EQ(second.session->play(-1), 0);
    ASSERT_TRUE(second.owner->waitFor(MSG_RTSP_PLAY)) << second.owner->describe();
    ASSERT_TRUE(playing.push(junk()));

    const auto start = std::chrono::steady_clock::now();
    // The sum only tells when to go on, as two failures of one session would satisfy it too. The
    // loop further down checks that each session has exactly one.
    ASSERT_TRUE(pollFor([&] { return first.owner->failures() + second.owner->failures() >= 2; }, 20))
        << first.owner->describe() << second.owner->describe();
    // A reply watch gives up after 10 seconds of silence, so a failure in less than 9 must come
    // from the junk itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(9)) << "before any reply watch";
    // The count is not zero, since the session began with an OPTIONS. It is the base for the
    // comparison after the wait, because keep-alives are OPTIONS requests too.
    const size_t keepAlivesAtFailure = playing.count("OPTIONS");
    // Long enough for both timers to tick (every 10 s): neither does anything.
    std::this_thread::sleep_for(std::chrono::seconds(12));
    for (Started* s : {&first, &second})
        EXPECT_EQ(s->owner->failCodes(), std::vector<int64_t>{RTSP_ERR_PARSE}) << s->owner->describe();
    EXPECT_EQ(playing.count("OPTIONS"), keepAlivesAtFailure) << "no keep-alive after the failure";
    // One line for each of the two sessions, however many copies of the junk had arrived. The
    // counts of zero below cover messages that must not appear besides it.
    EXPECT_EQ(logs.count("neither RTSP nor interleaved data"), 2u);
    EXPECT_EQ(logs.count("Message alive failed"), 0u);
    EXPECT_EQ(logs.count("wait_rsp_timeout"), 0u);
    EXPECT_EQ(logs.count("frame leak"), 0u);
    EXPECT_EQ(logs.count("stream error"), 0u);
}
