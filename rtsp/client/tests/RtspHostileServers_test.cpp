// The function interface against servers that misbehave, one scripted peer
// per behaviour, all at once: redirects (to itself, without a Location, to a
// closed port, to a name, in an endless chain, at SETUP), error statuses at
// each step, endless challenges, descriptions with nothing to play, closes
// after each answer and silence at each step. Every row ends in a told
// outcome within the bound the interface states, on the connections it
// needs, and what the getters, stream_setup and stream_play answer after
// it matches that outcome.

#include "StreamApp/RtspClientApi.h"

#include "RtspSessionTestSupport.h"
#include "ScriptedRtspServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace hostile {

using MediaTools::ScriptedRtspServer;
using Request = ScriptedRtspServer::Request;
using Clock = std::chrono::steady_clock;

// The head is left open, without its blank line, so that callers can append fields and then end it
// themselves.
std::string head(int code) { return "RTSP/1.0 " + std::to_string(code) + " X\r\nCSeq: $CSEQ\r\n"; }
std::string status(int code) { return head(code) + "\r\n"; }
std::string optionsOk() { return head(200) + "Public: OPTIONS, DESCRIBE, SETUP, PLAY, PAUSE, TEARDOWN\r\n\r\n"; }
// The length is taken from the body given, so even a body cut short arrives as a complete RTSP
// message and the fault lies in the description alone.
std::string described(const std::string& body)
{
    return head(200) + "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}
std::string setupOk()
{
    return head(200) + "Session: 4711;timeout=60\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n";
}
std::string playOk() { return head(200) + "Session: 4711\r\n\r\n"; }
// An empty location leaves the header out altogether instead of sending it without a value.
std::string moved(int code, const std::string& location)
{
    return head(code) + (location.empty() ? "" : "Location: " + location + "\r\n") + "\r\n";
}

// The URL a request names, and the same URL with another path.
std::string urlOf(const Request& r)
{
    const size_t from = r.text.find(' ') + 1;
    return r.text.substr(from, r.text.find(' ', from) - from);
}
std::string withPath(const Request& r, const std::string& path)
{
    const std::string url = urlOf(r);
    return url.substr(0, url.find('/', 7)) + path;
}
// A substring match, so "/cam" also holds for "/cam3" and for track URLs below /cam.
bool asks(const Request& r, const std::string& path) { return urlOf(r).find(path) != std::string::npos; }

// A server that plays /cam: what a row does not change.
std::string plays(const Request& r)
{
    if (r.method == "OPTIONS")
        return optionsOk();
    if (r.method == "DESCRIBE")
        return described(RtspSessionTest::kSdp);
    if (r.method == "SETUP")
        return setupOk();
    if (r.method == "PLAY")
        return playOk();
    // Other methods, TEARDOWN among them, get a bare 200.
    return status(200);
}

// Selects the time bounds the test puts on a failure; rows that end in play are not timed.
enum Timing {
    AtOnce,       // within the time one exchange takes
    ReplyWatch,   // a server that stops answering before the play: 10 to 20 s
};

struct Row {
    const char* name;
    std::function<std::string(const Request&)> script;
    // The exact sequence of states told, compared as a whole; its length also tells the wait when
    // a row without a failure is done.
    std::vector<int> states;
    // Connections the row's own server counts. A followed redirect to the same server adds one, an
    // attempt at another port does not.
    int connections;
    Timing timing;
    bool described;  // the getters give the server's description after it
};

// One handle on one row's server; on READY it sets every medium up and plays.
struct Played {
    // The server's callback reads the row through this object, so the object must stay at its
    // address and the row must outlive it.
    explicit Played(const Row& r)
        : row(r), server([this](const Request& q, int) { return row.script(q); })
    {
        // One callback table serves all handles; the user pointer leads each call back to its own
        // run.
        static const rtsp_client_cb callbacks = {&Played::onFrame, &Played::onState, RTSP_CLIENT_STREAM_RECEIVE};
        handle = create_handler(&callbacks, this);
    }
    // The handle is closed and destroyed here, before the members go, so a state told during the
    // close still finds the lock and the list.
    ~Played()
    {
        stream_close(handle);
        destroy_handler(handle);
    }
    int start(const std::string& url)
    {
        // The zeroed struct and the copy limit of one less than the field keep the URL terminated,
        // even when it is too long and gets cut.
        rtsp_start_param param = {};
        std::strncpy(param.url, url.c_str(), sizeof(param.url) - 1);
        param.conn = RTSP_CLIENT_CONN_TCP;
        // Set before the start call, because a state may be told before that call returns and its
        // time is measured from here.
        started = Clock::now().time_since_epoch().count();
        return stream_start(handle, &param);
    }
    static void onFrame(const char*, int, void*) {}
    static void onState(int state, void* user)
    {
        // Records the state under the lock, then drives the session on from READY. The lock is
        // released before the calls into the interface, since a state told from within them would
        // otherwise block on the same mutex.
        Played* run = static_cast<Played*>(user);
        {
            std::lock_guard<std::mutex> guard(run->lock);
            run->states.push_back(state);
            // Times the first failure alone, in seconds since the start; a negative value means
            // none has come yet.
            if (isFailure(state) && run->failedAfter < 0)
                run->failedAfter = std::chrono::duration<double>(Clock::now().time_since_epoch() -
                                                                 Clock::duration(run->started.load()))
                                       .count();
        }
        // READY comes twice when a SETUP is redirected, and the set-up and play are then asked for
        // again. The calls are issued in a row without waiting for replies, and their results show
        // up as later states.
        if (state == RTSP_CLIENT_STATE_READY) {
            for (int i = 0; i < stream_getMediaTotal(run->handle); ++i)
                stream_setup(run->handle, i);
            rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
            stream_play(run->handle, &play);
        }
    }
    // A refused authentication is not counted as a failure, so the row with endless challenges
    // passes through two of them before its real end.
    static bool isFailure(int state)
    {
        return state == RTSP_CLIENT_STATE_FAILED || state == RTSP_CLIENT_STATE_UNAVAILABLE ||
               state == RTSP_CLIENT_STATE_PROTECTION_FAILED;
    }
    std::vector<int> seen()
    {
        std::lock_guard<std::mutex> guard(lock);
        return states;
    }
    double failureTime()
    {
        std::lock_guard<std::mutex> guard(lock);
        return failedAfter;
    }
    // The last state the row expects, or a failure where it expected none.
    bool settled()
    {
        // Without a failure the number of states decides, not their content: a row expecting {R,
        // P, F} goes on waiting at two states. A wrong state is found later, when the sequences
        // are compared.
        const std::vector<int> now = seen();
        for (int s : now)
            if (isFailure(s))
                return true;
        return now.size() >= row.states.size();
    }

    // Refers into the test's table and is declared before the server, whose callback uses it.
    const Row& row;
    ScriptedRtspServer server;
    rtsp_client_handle* handle = nullptr;
    // Clock ticks held in an atomic, because the start and the state callback may run on different
    // threads.
    std::atomic<Clock::rep> started{0};
    std::mutex lock;
    std::vector<int> states;
    double failedAfter = -1;
};

const int F = RTSP_CLIENT_STATE_FAILED, R = RTSP_CLIENT_STATE_READY, P = RTSP_CLIENT_STATE_PLAYING,
          A = RTSP_CLIENT_STATE_AUTH_REFUSED, U = RTSP_CLIENT_STATE_UNAVAILABLE;

// A port nothing listens on.
int closedPort()
{
    // The port number is read before the temporary server is destroyed on return, so what remains
    // is a number whose listener has gone.
    ScriptedRtspServer gone([](const Request&, int) { return std::string(); });
    return gone.port();
}

std::vector<Row> rows()
{
    const std::string closed = "rtsp://127.0.0.1:" + std::to_string(closedPort()) + "/cam";
    // At DESCRIBE of /cam the given answer; the rest as a playing server.
    auto atDescribe = [](std::function<std::string(const Request&)> answer) {
        // The answer is captured by value, as the returned script is stored in a row and runs
        // after this function has ended. A redirect back to /cam matches again, so following it
        // would loop.
        return [answer](const Request& r) { return r.method == "DESCRIBE" && asks(r, "/cam") ? answer(r) : plays(r); };
    };
    // Gives the same answer to every request of that method, whatever the URL or connection, so a
    // 401 here repeats without end.
    auto at = [](const std::string& method, const std::string& answer) {
        return [method, answer](const Request& r) { return r.method == method ? answer : plays(r); };
    };
    // Capturing by reference is enough here because the helper runs only while the table is built;
    // the inner script copies the code and the path it needs later.
    auto redirectTo = [&](int code, const std::string& path) {
        return atDescribe([code, path](const Request& r) { return moved(code, withPath(r, path)); });
    };
    // /cam moves to /moved, which plays.
    auto movesOn = [](int code) {
        // Only a DESCRIBE outside /moved is redirected, so a client that follows meets a playing
        // server on its second connection. The 303 and 305 rows use the same script and expect the
        // redirect not to be followed.
        return [code](const Request& r) {
            return r.method == "DESCRIBE" && !asks(r, "/moved") ? moved(code, withPath(r, "/moved")) : plays(r);
        };
    };
    // Session lines without a medium; the rows below add a broken m= line to it or send it as it
    // is.
    const std::string sessionOnly = RtspSessionTest::kSdpHead;
    std::vector<Row> table = {
        // Redirects at DESCRIBE.
        {"301 to itself", redirectTo(301, "/cam"), {F}, 1, AtOnce, false},
        {"302 to itself", redirectTo(302, "/cam"), {F}, 1, AtOnce, false},
        {"301 without Location", atDescribe([](const Request&) { return moved(301, ""); }), {F}, 1, AtOnce, false},
        {"302 without Location", atDescribe([](const Request&) { return moved(302, ""); }), {F}, 1, AtOnce, false},
        {"302 to a relative Location", atDescribe([](const Request&) { return moved(302, "/moved"); }), {F}, 1, AtOnce,
         false},
        {"302 to a closed port", atDescribe([closed](const Request&) { return moved(302, closed); }), {F}, 1, AtOnce,
         false},
        {"302 to a name", atDescribe([](const Request& r) {
             const std::string url = urlOf(r);
             return moved(302, "rtsp://localhost" + url.substr(url.find(':', 7)));
         }), {F}, 1, AtOnce, false},
        {"302 in an endless chain", [](const Request& r) {
             if (r.method != "DESCRIBE")
                 return plays(r);
             const std::string url = urlOf(r);
             // The number behind "/cam" counts the steps: plain /cam reads as 0 and moves to
             // /cam1, /cam7 moves to /cam8. The first connection plus one for each redirect
             // followed gives the expected count.
             const int n = std::atoi(url.c_str() + url.rfind("/cam") + 4);
             return moved(302, withPath(r, "/cam" + std::to_string(n + 1)));
         }, {F}, RTSP_CLIENT_MAX_REDIRECTS + 1, AtOnce, false},
        {"302 chain as long as followed, to a server that plays", [](const Request& r) {
             const std::string url = urlOf(r);
             const int n = std::atoi(url.c_str() + url.rfind("/cam") + 4);
             // The chain stops at the last redirect the client may follow, so this row and the
             // endless one fix the limit from both sides.
             if (r.method != "DESCRIBE" || n == RTSP_CLIENT_MAX_REDIRECTS)
                 return plays(r);
             return moved(302, withPath(r, "/cam" + std::to_string(n + 1)));
         }, {R, P}, RTSP_CLIENT_MAX_REDIRECTS + 1, AtOnce, true},
        {"301 to a server that plays", movesOn(301), {R, P}, 2, AtOnce, true},
        {"302 to a server that plays", movesOn(302), {R, P}, 2, AtOnce, true},
        {"303 with Location", movesOn(303), {F}, 1, AtOnce, false},
        {"305 with Location", movesOn(305), {F}, 1, AtOnce, false},
        {"303 without Location", at("DESCRIBE", moved(303, "")), {F}, 1, AtOnce, false},
        {"305 without Location", at("DESCRIBE", moved(305, "")), {F}, 1, AtOnce, false},
        // Redirects at SETUP: the session starts over at the new URL.
        {"SETUP 302 to a failing server", [](const Request& r) {
             // The first description led to READY, but the session starts over at /moved and fails
             // there, so the getters must no longer give the old one.
             if (asks(r, "/moved"))
                 return r.method == "DESCRIBE" ? status(404) : plays(r);
             return r.method == "SETUP" ? moved(302, withPath(r, "/moved")) : plays(r);
         }, {R, F}, 2, AtOnce, false},
        {"SETUP 302 to a server that plays", [](const Request& r) {
             // Track URLs of the new session contain /moved as well, so their SETUP is answered
             // normally and READY is told a second time before the play.
             return r.method == "SETUP" && !asks(r, "/moved") ? moved(302, withPath(r, "/moved")) : plays(r);
         }, {R, R, P}, 2, AtOnce, true},
        // Error statuses at each step.
        {"OPTIONS 404", at("OPTIONS", status(404)), {F}, 1, AtOnce, false},
        {"OPTIONS 503", at("OPTIONS", status(503)), {U}, 1, AtOnce, false},
        {"DESCRIBE 404", at("DESCRIBE", status(404)), {F}, 1, AtOnce, false},
        {"DESCRIBE 503", at("DESCRIBE", status(503)), {U}, 1, AtOnce, false},
        {"SETUP 454", at("SETUP", status(454)), {R, F}, 1, AtOnce, true},
        {"SETUP 503", at("SETUP", status(503)), {R, U}, 1, AtOnce, true},
        {"PLAY 500", at("PLAY", status(500)), {R, F}, 1, AtOnce, true},
        {"PLAY 503", at("PLAY", status(503)), {R, U}, 1, AtOnce, true},
        {"401 for ever", at("DESCRIBE", head(401) + "WWW-Authenticate: Digest realm=\"cam\", nonce=\"n1\"\r\n\r\n"),
         {A, A, F}, 1, AtOnce, false},
        // Descriptions with nothing to play.
        {"empty description", at("DESCRIBE", status(200)), {F}, 1, AtOnce, false},
        {"a body that is no SDP", at("DESCRIBE", described("garbage")), {F}, 1, AtOnce, false},
        {"a description cut short", at("DESCRIBE", described(sessionOnly + "m=vid")), {F}, 1, AtOnce, false},
        {"a description without media", at("DESCRIBE", described(sessionOnly)), {F}, 1, AtOnce, false},
        {"m= without port or profile", at("DESCRIBE", described(sessionOnly + "m=video\r\n")), {F}, 1, AtOnce, false},
        {"Content-Length past the body, then a close",
         at("DESCRIBE", head(200) + "Content-Type: application/sdp\r\nContent-Length: 400\r\n\r\n" + RtspSessionTest::kSdp + "$CLOSE"),
         {F}, 1, AtOnce, false},
        // A close after each answer, and one instead of the first.
        {"close instead of the OPTIONS reply", at("OPTIONS", "$CLOSE"), {F}, 1, AtOnce, false},
        {"close after the OPTIONS reply", at("OPTIONS", optionsOk() + "$CLOSE"), {F}, 1, AtOnce, false},
        {"close after the description", at("DESCRIBE", described(RtspSessionTest::kSdp) + "$CLOSE"), {R, F}, 1, AtOnce, true},
        {"close after the SETUP reply", at("SETUP", setupOk() + "$CLOSE"), {R, F}, 1, AtOnce, true},
        {"close after the PLAY reply", at("PLAY", playOk() + "$CLOSE"), {R, P, F}, 1, AtOnce, true},
        // Silence at each step.
        {"no OPTIONS reply", at("OPTIONS", ""), {F}, 1, ReplyWatch, false},
        {"no DESCRIBE reply", at("DESCRIBE", ""), {F}, 1, ReplyWatch, false},
        {"no SETUP reply", at("SETUP", ""), {R, F}, 1, ReplyWatch, true},
        {"no PLAY reply", at("PLAY", ""), {R, F}, 1, ReplyWatch, true},
    };
    return table;
}

} // namespace hostile

// Starts the rows together and waits for them once, so the run lasts about as long as its slowest
// row and not the sum of them. The checks come after the wait, row by row.
TEST(RtspHostileServers, EveryBehaviourEndsInAToldOutcomeWithinItsBound)
{
    using hostile::Played;
    using hostile::Row;
    RtspSessionTest::StartUp startUp;
    ASSERT_TRUE(startUp.ok);
    // Declared before the runs, which hold references into it, so it is destroyed after them; it
    // must not change while they live.
    const std::vector<Row> table = hostile::rows();
    std::vector<std::unique_ptr<Played>> runs;
    for (const Row& row : table) {
        // Held by pointer because the handle and the server both keep the object's address, which
        // must survive the vector's growth.
        runs.emplace_back(new Played(row));
        ASSERT_NE(runs.back()->handle, nullptr);
    }
    for (auto& run : runs) {
        // The credentials answer the endless challenges.
        const std::string url = run->server.url();
        ASSERT_EQ(run->start("rtsp://admin:pw@" + url.substr(7)), RTSP_CLIENT_OK) << run->row.name;
    }
    // The slowest bound is the reply watch's 20 s; a row past three times
    // that is a row that does not end.
    RtspSessionTest::pollFor([&] {
        // The result of the wait is not checked: a row that did not settle fails below, by name,
        // on its states.
        for (auto& run : runs)
            if (!run->settled())
                return false;
        return true;
    }, 60);
    // Nothing more is told once a row ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (auto& run : runs) {
        const Row& row = run->row;
        SCOPED_TRACE(row.name);
        const std::vector<int> states = run->seen();
        EXPECT_EQ(states, row.states);
        EXPECT_EQ(run->server.connections(), row.connections);
        // Judged by the last state, with a guard for a row that was told nothing.
        const bool failed = !states.empty() && Played::isFailure(states.back());
        if (failed) {
            const double after = run->failureTime();
            if (row.timing == hostile::AtOnce) {
                EXPECT_LT(after, 5.0) << "a failure told at once";
            } else {
                // One second below the 10 s leaves room for timer and clock differences. The time
                // runs from the start, so it includes the exchanges before the silence.
                EXPECT_GE(after, 9.0) << "not before 10 s of silence";
                EXPECT_LT(after, 45.0) << "the reply watch's 20 s, with room";
            }
            // Holds also for rows whose description is still readable: after a failure the getters
            // may answer, but set-up and play must not.
            EXPECT_EQ(stream_setup(run->handle, 0), RTSP_CLIENT_ERROR) << "nothing is sent on a failed session";
            rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
            EXPECT_EQ(stream_play(run->handle, &play), RTSP_CLIENT_ERROR) << "nothing is sent on a failed session";
        }
        // Preset to a value that is no expected result, so a call that reports success without
        // filling the array is noticed.
        int info[2] = {-7, -7};
        if (row.described) {
            EXPECT_EQ(stream_getMediaTotal(run->handle), 1);
            const char* sdp = stream_getSdpInfo(run->handle);
            EXPECT_TRUE(sdp != nullptr && std::strstr(sdp, "m=video 0 RTP/AVP 96") != nullptr) << (sdp != nullptr ? sdp : "(null)");
            EXPECT_EQ(stream_getMediaInfoByIndex(run->handle, 0, info), RTSP_CLIENT_OK);
            EXPECT_EQ(info[0], RTSP_CLIENT_MEDIA_VIDEO);
        } else {
            // Without a description the total is the error code and not 0, which tells "none
            // received" apart from "no media".
            EXPECT_EQ(stream_getMediaTotal(run->handle), RTSP_CLIENT_ERROR);
            EXPECT_EQ(stream_getSdpInfo(run->handle), nullptr);
            EXPECT_EQ(stream_getMediaInfoByIndex(run->handle, 0, info), RTSP_CLIENT_ERROR);
        }
    }
}
