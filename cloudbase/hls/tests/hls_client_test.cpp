// The HLS client against nginx serving ffmpeg-made slices over HTTP and
// HTTPS: whole delivery, seeking by keypoints, pause, resume, stop, skips,
// a missing slice and a live list that the test rewrites.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "CloudStandIn.h"
#include "HlsFixture.h"
#include "KQHLS/HLSClient.h"
#include "KQHLS/HlsLog.h"
#include "KQHLS/HttpClient.h"
#include "MediaTools.h"

using namespace Velkor::KQHLS;
using hlstest::Collector;
using hlstest::media;
using hlstest::Served;

namespace {

// Builds the message list of a run without errors: expectedWhole(1, {HLS_SEEK_SUCCESS}) gives seek
// success, begin, one slice done and end.
std::vector<int> expectedWhole(size_t slices, std::vector<int> head = {}) {
    head.push_back(HLS_DOWNLOAD_BEGIN);
    head.insert(head.end(), slices, HLS_SLICE_DONE);
    head.push_back(HLS_DOWNLOAD_END);
    return head;
}

struct ClientRun {
    // Declared before the client and so destroyed after it: callbacks that arrive while the client
    // shuts down still find their collector.
    Collector collector;
    CHLSClient client;
    HlsClientParams params;

    ClientRun(const std::string& url, int protoType = 1) {
        // params holds a bare pointer to the URL text, so the run keeps its own copy; a caller's
        // temporary string would be gone by the time of init().
        m3u = url;
        params.m3uUrl = m3u.c_str();
        params.protoType = protoType;
        params.timeout = 120;
        collector.fill(params);
    }
    std::string m3u;
};

// User and system time of all threads of this process; child processes are not included.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The roots apply to the whole process, so a test that installs others has to call this again at
// its end.
void trustTestRoot() {
    CHttpClient::setTrustedRoots(hlstest::readFile(cloudtest::testPki().path("ca.pem")));
}

}  // namespace

TEST(HlsClient, DeliversEverySliceInOrderOverHttpAndHttps) {
    Served served("whole");
    ASSERT_TRUE(served.error.empty()) << served.error;
    trustTestRoot();
    for (const std::string& url : {served.http("keyed.m3u8"), served.https("keyed.m3u8")}) {
        ClientRun run(url);
        ASSERT_TRUE(run.client.init(&run.params));
        // No playlist has been read yet, hence 0; the real length is checked after the run.
        EXPECT_EQ(run.client.getDuration(), 0);
        ASSERT_TRUE(run.client.start(0));
        ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_END)) << url;
        // Makes 14 messages: begin at index 0, slice done at 1 to 12, end at 13.
        EXPECT_EQ(run.collector.messages(), expectedWhole(12));
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the binary data of both sides
        // on a failure.
        EXPECT_TRUE(run.collector.bytes() == media().allBytes()) << "bytes differ from cat of the slices";
        // Each slice is reported done right after its last byte.
        const std::vector<size_t> at = run.collector.bytesAtMessages();
        size_t total = 0;
        for (size_t i = 0; i < 12; ++i) {
            total += media().sliceBytes(i).size();
            // Index i + 1 skips the begin message. The byte count noted with each slice-done
            // message must equal the sizes of the slices so far, no more and no less.
            EXPECT_EQ(at[i + 1], total);
        }
        // 12 slices of 4 s.
        EXPECT_EQ(run.client.getDuration(), 48);
        EXPECT_EQ(run.client.getTotalSlice(), 12);
    }
    // Every request asked for a range, a whole slice from byte 0.
    EXPECT_NE(served.nginx->accessLog().find("GET /seg11.ts bytes=0-"), std::string::npos);
}

TEST(HlsClient, HttpsPeerOutsideTheTrustStoreFails) {
    Served served("untrusted");
    ASSERT_TRUE(served.error.empty()) << served.error;
    // Installs a root that did not sign the server's certificate, so the TLS handshake has to
    // fail.
    CHttpClient::setTrustedRoots(hlstest::readFile(cloudtest::testPki().path("other-ca.pem")));
    ClientRun run(served.https("keyed.m3u8"));
    ASSERT_TRUE(run.client.init(&run.params));
    ASSERT_TRUE(run.client.start(0));
    ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_FAILED));
    // The playlist is the first thing fetched, so the failure comes before any begin message.
    EXPECT_EQ(run.collector.messages(), std::vector<int>{HLS_DOWNLOAD_FAILED});
    EXPECT_EQ(run.collector.byteCount(), 0u);
    // Puts the matching root back for the tests that run after this one in the same process.
    trustTestRoot();
}

TEST(HlsClient, SeekOntoAPFrameFetchesItsIFrameFirst) {
    Served served("seek");
    ASSERT_TRUE(served.error.empty()) << served.error;
    // The same list with keypoints that carry no length: the I frame then
    // reaches up to the next keypoint, never an inverted range.
    std::string lengthless;
    std::istringstream lines(media().playlist);
    std::string line;
    while (std::getline(lines, line)) {
        // Both tag names are 9 characters long. Cutting at the last space removes the length
        // field, and the parser then stores -1 for it.
        if (line.compare(0, 9, "#EXT-X-IF") == 0 || line.compare(0, 9, "#EXT-X-PF") == 0)
            line = line.substr(0, line.rfind(' ')) + "\r";
        lengthless += line + "\n";
    }
    hlstest::writeFile(served.dir + "/www/lengthless.m3u8", lengthless);
    for (const char* list : {"keyed.m3u8", "lengthless.m3u8"}) {
        ClientRun run(served.http(list));
        run.params.seekTime = 42.5f;
        ASSERT_TRUE(run.client.init(&run.params));
        ASSERT_TRUE(run.client.start(0));
        ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_END));
        // One slice done for two slices touched: it is seg11's, as the sought slice is delivered
        // from a keypoint and not reported.
        EXPECT_EQ(run.collector.messages(), expectedWhole(1, {HLS_SEEK_SUCCESS}));
        // seg10 holds 40-44 s: I frame at 42.000 (offset 196084, 11280 bytes),
        // P frame at 42.480 (offset 249852) is the last keypoint before 42.5.
        const std::string seg10 = media().dir + "/seg10.ts";
        const std::string iFrame = hlstest::ddRange(seg10, 196084, 11280);
        const std::string fromP = hlstest::ddRange(seg10, 249852, 0);
        // A short result would mean that seg10 ends before the expected range, and the comparison
        // below would say nothing.
        ASSERT_EQ(iFrame.size(), 11280u);
        const std::string bytes = run.collector.bytes();
        EXPECT_TRUE(bytes == iFrame + fromP + media().sliceBytes(11)) << list << ": delivered " << bytes.size();
        // The delivered stream decodes from a key frame.
        const std::string file = served.dir + "/sought.ts";
        hlstest::writeFile(file, bytes);
        // ffprobe prints one value for each frame, 1 for a key frame; head keeps that of the first
        // frame.
        EXPECT_EQ(cloudtest::runCommand("ffprobe -v error -select_streams v -show_entries frame=key_frame -of "
                                        "csv=p=0 " + MediaTools::Quote(file) + " | head -1"),
                  "1\n");
    }
    const std::string log = served.nginx->accessLog();
    size_t ranges = 0;
    for (size_t at = log.find("GET /seg10.ts bytes=196084-207363"); at != std::string::npos;
         at = log.find("GET /seg10.ts bytes=196084-207363", at + 1))
        ++ranges;
    // One from each list. The second list gives no length, so there the end of the range can come
    // only from the offset of the next keypoint.
    EXPECT_EQ(ranges, 2u) << log;
    EXPECT_NE(log.find("GET /seg10.ts bytes=249852-"), std::string::npos);
}

TEST(HlsClient, SeekWhileDownloadingRestartsAtTheKeypoint) {
    // The rate limit applies to slices fetched through /slow/ and keeps a download running long
    // enough for the seek to interrupt it. The playlist itself is served at full speed.
    Served served("seek-running", "location /slow/ { alias " + media().dir + "/; limit_rate 400k; }");
    ASSERT_TRUE(served.error.empty()) << served.error;
    hlstest::writeFile(served.dir + "/www/slow.m3u8", media().playlist);
    ClientRun run(served.http("slow.m3u8"));
    run.params.slicePrefix = nullptr;
    std::string prefix = served.http("slow/");
    // Sends the slice requests to the slowed location, while the playlist URL points to the normal
    // one.
    run.params.slicePrefix = prefix.c_str();
    ASSERT_TRUE(run.client.init(&run.params));
    ASSERT_TRUE(run.client.start(0));
    // The first byte shows that a transfer is under way; a seek before that would test something
    // else.
    ASSERT_TRUE(run.collector.waitFor([&] { return run.collector.byteCount() > 0; }));
    run.client.seek(40.0f);  // exactly the I frame that starts seg10
    ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_END, 120));
    const std::vector<int> messages = run.collector.messages();
    // The list is read from its end below, which needs at least four entries.
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[0], HLS_DOWNLOAD_BEGIN);
    // How many slices were done before the seek depends on timing, so just the first message and
    // the last four are fixed.
    const std::vector<int> tail(messages.end() - 4, messages.end());
    EXPECT_EQ(tail, std::vector<int>({HLS_SEEK_SUCCESS, HLS_DOWNLOAD_BEGIN, HLS_SLICE_DONE, HLS_DOWNLOAD_END}));
    // The byte count noted with the seek message separates old data from new: nothing of the
    // interrupted slice may come after it.
    const size_t seekAt = run.collector.bytesAtMessages()[messages.size() - 4];
    const std::string after = run.collector.bytes().substr(seekAt);
    // seg10 is expected from byte 564, the offset of its first keypoint, and seg11 whole.
    EXPECT_TRUE(after == hlstest::ddRange(media().dir + "/seg10.ts", 564, 0) + media().sliceBytes(11));
}

TEST(HlsClient, PauseHoldsResumeContinuesStopEnds) {
    // One slowed server for three cases: pause and resume, stop, and destruction, each in the
    // middle of a download.
    Served served("pause", "location /slow/ { alias " + media().dir + "/; limit_rate 300k; }");
    ASSERT_TRUE(served.error.empty()) << served.error;
    hlstest::writeFile(served.dir + "/www/slow.m3u8", media().playlist);
    std::string prefix = served.http("slow/");
    {
        ClientRun run(served.http("slow.m3u8"));
        run.params.slicePrefix = prefix.c_str();
        run.params.seekTime = 44.0f;  // the last slice only
        ASSERT_TRUE(run.client.init(&run.params));
        ASSERT_TRUE(run.client.start(0));
        ASSERT_TRUE(run.collector.waitFor([&] { return run.collector.byteCount() > 0; }));
        run.client.pause();
        std::this_thread::sleep_for(std::chrono::seconds(2));  // the hold takes effect at the next progress report
        // Two counts 1.5 s apart have to agree. At 300k a second, a transfer that was still
        // running would have added up to about 450k in that time.
        const size_t held = run.collector.byteCount();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_EQ(run.collector.byteCount(), held) << "a paused transfer delivers nothing";
        // Shows that the slice was unfinished when held; a completed one would also stop growing
        // and pass the check above.
        EXPECT_LT(held, media().sliceBytes(11).size());
        run.client.resume();
        ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_END, 120));
        // Equality with the file shows that the pause neither lost nor repeated a byte.
        EXPECT_TRUE(run.collector.bytes() == hlstest::ddRange(media().dir + "/seg11.ts", 564, 0));
        // The seek slice is delivered from its keypoint: no slice-done for it.
        EXPECT_EQ(run.collector.messages(),
                  std::vector<int>({HLS_SEEK_SUCCESS, HLS_DOWNLOAD_BEGIN, HLS_DOWNLOAD_END}));
    }
    {
        ClientRun run(served.http("slow.m3u8"));
        run.params.slicePrefix = prefix.c_str();
        ASSERT_TRUE(run.client.init(&run.params));
        ASSERT_TRUE(run.client.start(0));
        ASSERT_TRUE(run.collector.waitFor([&] { return run.collector.byteCount() > 0; }));
        ASSERT_TRUE(run.client.stop());
        // Counts and messages are taken right after stop() returned and compared again half a
        // second later, so a late callback would show as a difference.
        const size_t stopped = run.collector.byteCount();
        const std::vector<int> messages = run.collector.messages();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(run.collector.byteCount(), stopped) << "no data after stop returned";
        EXPECT_EQ(run.collector.messages(), messages) << "no message after stop returned";
        // The slowed first slice was still being read, so neither a slice done nor an end message
        // belongs here; a stop is not reported as a failure.
        EXPECT_EQ(messages, std::vector<int>{HLS_DOWNLOAD_BEGIN});
    }
    {
        // Destroyed while a slice downloads: no callback after the destructor.
        Collector collector;
        size_t atDestruction = 0;
        {
            ClientRun run(served.http("slow.m3u8"));
            run.params.slicePrefix = prefix.c_str();
            // Redirects the callbacks from the run's own collector to the outer one.
            collector.fill(run.params);
            ASSERT_TRUE(run.client.init(&run.params));
            ASSERT_TRUE(run.client.start(0));
            ASSERT_TRUE(collector.waitFor([&] { return collector.byteCount() > 0; }));
        }
        // The run was destroyed at the end of the block above; from here on the count must not
        // move.
        atDestruction = collector.byteCount();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(collector.byteCount(), atDestruction);
    }
}

TEST(HlsClient, StopBeforeStartAndSkips) {
    Served served("skips");
    ASSERT_TRUE(served.error.empty()) << served.error;
    {
        ClientRun run(served.http("keyed.m3u8"));
        ASSERT_TRUE(run.client.init(&run.params));
        // Without a start there is nothing to end, and stop() still reports success.
        EXPECT_TRUE(run.client.stop());
    }
    // Five slices, two skipped.
    std::string five = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n";
    // Appends seg0 to seg4 with 4 s each; these entries carry no keypoints.
    for (int i = 0; i < 5; ++i)
        five += "#EXTINF:4.0,\nseg" + std::to_string(i) + ".ts\n";
    // The end tag makes the list final, so the client ends after the last slice.
    hlstest::writeFile(served.dir + "/www/five.m3u8", five + "#EXT-X-ENDLIST\n");
    ClientRun skip(served.http("five.m3u8"));
    ASSERT_TRUE(skip.client.init(&skip.params));
    // Skipping counts as a seek: seek success comes first, and then the usual messages for the 3
    // slices left.
    ASSERT_TRUE(skip.client.start(2));
    ASSERT_TRUE(skip.collector.waitForMessage(HLS_DOWNLOAD_END));
    EXPECT_EQ(skip.collector.messages(), expectedWhole(3, {HLS_SEEK_SUCCESS}));
    EXPECT_TRUE(skip.collector.bytes() == media().sliceBytes(2) + media().sliceBytes(3) + media().sliceBytes(4));
    // Idle after the end: the runner waits without using the processor.
    const double before = cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // A loop that never sleeps would use about 1 s of processor time in this second.
    EXPECT_LT(cpuSeconds() - before, 0.3) << "the finished client keeps a processor busy";

    ClientRun tooMany(served.http("five.m3u8"));
    ASSERT_TRUE(tooMany.client.init(&tooMany.params));
    // Six skips in a list of five: the run fails before a download begins, so no other message
    // comes.
    ASSERT_TRUE(tooMany.client.start(6));
    ASSERT_TRUE(tooMany.collector.waitForMessage(HLS_SEEK_FAILED));
    EXPECT_EQ(tooMany.collector.messages(), std::vector<int>{HLS_SEEK_FAILED});
}

TEST(HlsClient, MissingThirdSliceFailsAfterTwo) {
    Served served("missing");
    ASSERT_TRUE(served.error.empty()) << served.error;
    // The third entry names a file that is not in the folder. The fourth exists, so a request for
    // it would show that the client went on after the failure.
    hlstest::writeFile(served.dir + "/www/gap.m3u8",
                       "#EXTM3U\n#EXTINF:4,\nseg0.ts\n#EXTINF:4,\nseg1.ts\n#EXTINF:4,\nnone.ts\n#EXTINF:4,\nseg3.ts\n"
                       "#EXT-X-ENDLIST\n");
    ClientRun run(served.http("gap.m3u8"));
    ASSERT_TRUE(run.client.init(&run.params));
    ASSERT_TRUE(run.client.start(0));
    ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_FAILED));
    // Gives messages or requests that should not come the time to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(run.collector.messages(),
              std::vector<int>({HLS_DOWNLOAD_BEGIN, HLS_SLICE_DONE, HLS_SLICE_DONE, HLS_DOWNLOAD_FAILED}));
    EXPECT_TRUE(run.collector.bytes() == media().sliceBytes(0) + media().sliceBytes(1));
    EXPECT_EQ(served.nginx->accessLog().find("seg3.ts"), std::string::npos) << "the runner ended at the failure";
}

TEST(HlsClient, LiveListRefreshes) {
    Served served("live");
    ASSERT_TRUE(served.error.empty()) << served.error;
    // Writes a list of count slices whose media sequence equals the number of its first slice:
    // live(1, 3) lists seg1 to seg3. Without an end tag the client keeps fetching it, and the
    // rename in writeFile() means that a fetch sees the old list or the new one.
    auto live = [&](int sequence, int count) {
        std::string text = "#EXTM3U\n#EXT-X-TARGETDURATION:4\n#EXT-X-MEDIA-SEQUENCE:" + std::to_string(sequence) + "\n";
        for (int i = sequence; i < sequence + count; ++i)
            text += "#EXTINF:4.0,\nseg" + std::to_string(i) + ".ts\n";
        hlstest::writeFile(served.dir + "/www/live.m3u8", text);
    };
    live(0, 2);
    ClientRun run(served.http("live.m3u8"));
    ASSERT_TRUE(run.client.init(&run.params));
    HlsIntervals quick;
    // With a target duration of 4, the refresh comes about 20 ms after the previous fetch began.
    quick.secondMs = 10;  // a refresh half a target duration (2 "seconds") after the fetch began
    run.client.setIntervals(quick);
    ASSERT_TRUE(run.client.start(0));
    auto doneCount = [&] {
        size_t n = 0;
        for (int m : run.collector.messages())
            n += m == HLS_SLICE_DONE;
        return n;
    };
    // Waiting before each rewrite matters: a list replaced too early would take its slices away
    // before they were delivered.
    ASSERT_TRUE(run.collector.waitFor([&] { return doneCount() == 2; }));
    live(1, 3);  // one slice left the window, two new ones
    // The total rises by two, not three: seg1 is in both lists, and delivery goes on at seg2.
    ASSERT_TRUE(run.collector.waitFor([&] { return doneCount() == 4; }));
    // seg4 would be next, but the new list starts at 6, so seg4 and seg5 are never delivered.
    live(6, 2);  // jumped ahead: continues at the list's first slice
    ASSERT_TRUE(run.collector.waitFor([&] { return doneCount() == 6; }));
    // Unchanged from here on: the 101st unchanged fetch in a row fails.
    ASSERT_TRUE(run.collector.waitForMessage(HLS_DOWNLOAD_FAILED));
    EXPECT_TRUE(run.collector.bytes() == media().sliceBytes(0) + media().sliceBytes(1) + media().sliceBytes(2) +
                                             media().sliceBytes(3) + media().sliceBytes(6) + media().sliceBytes(7));
    std::vector<int> messages = run.collector.messages();
    EXPECT_EQ(messages.back(), HLS_DOWNLOAD_FAILED);
    // Takes off the failure already checked.
    messages.pop_back();
    // Every refresh that was read begins anew; no slice comes twice.
    size_t begins = 0;
    for (int m : messages)
        begins += m == HLS_DOWNLOAD_BEGIN;
    // One begin for each of the three lists; fetches that brought an unchanged list add none.
    EXPECT_EQ(begins, 3u);
    // nginx logs a fetch after its reply, so the last ones may still be on their way.
    auto fetches = [&] {
        const std::string log = served.nginx->accessLog();
        size_t n = 0;
        for (size_t at = log.find("GET /live.m3u8"); at != std::string::npos; at = log.find("GET /live.m3u8", at + 1))
            ++n;
        return n;
    };
    // Three fetches brought a new list and the last 101 an unchanged one. Unchanged fetches
    // between the rewrites add to this, hence a lower bound.
    EXPECT_TRUE(run.collector.waitFor([&] { return fetches() >= 101u + 3u; }, 10)) << fetches() << " fetches";
}

namespace {

// The log hook of the test below: counts the calls on the client's threads
// that begin after its stop or destruction returned, and those still running
// then (the test's own thread goes on calling the client, which logs).
namespace lastlog {
// Atomic because the hook runs on several threads. ending is set just before the client is stopped
// or destroyed and ended just after; late counts violations and has to stay 0.
std::atomic<bool> ending{false}, ended{false};
std::atomic<int> running{0}, late{0};
std::atomic<std::thread::id> ender{}, test{};

void hook(HlsLogLevel, const char*) {
    // A call that starts now comes from a thread that should have finished or fallen silent.
    if (ended && std::this_thread::get_id() != test.load())
        ++late;
    // Raised before the sleep and lowered after it, so markEnded() can see a thread that is still
    // inside the hook.
    ++running;
    // A client thread that logs while its client is being ended stays a while
    // in the hook: an end that does not wait for it returns meanwhile.
    if (ending && std::this_thread::get_id() != ender.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    --running;
}

void beginEnd() {
    // Stored before ending: a hook call that sees ending then also finds the right thread, and the
    // thread that ends the client is not slowed down.
    ender = std::this_thread::get_id();
    ending = true;
}

void markEnded() {
    // A hook call still running at this moment means that the end did not wait for it. It adds one
    // to late, however many calls are running.
    if (running > 0)
        ++late;
    ended = true;
}

}  // namespace lastlog

// Stops the client from its own callback when the first slice is done.
struct StopAtFirstSlice {
    // Has to be set before the client starts, as the callback uses it without a check.
    CHLSClient* client = nullptr;
    std::atomic<bool> stopped{false};
    static int onData(const char*, int length, void*) { return length; }
    static void onMessage(HLS_CLIENT_MESSAGE message, void* self) {
        auto* me = static_cast<StopAtFirstSlice*>(self);
        // Stops once, at the first finished slice; other messages and later ones are ignored.
        if (message != HLS_SLICE_DONE || me->stopped)
            return;
        lastlog::beginEnd();
        // Called from inside the client's own callback, so stop() cannot wait for the calling
        // thread to finish. That thread still must not log afterwards: the hook exempts just the
        // test's thread.
        me->client->stop();
        lastlog::markEnded();
        // Set last: the test waits for this flag and may destroy the client as soon as it sees it.
        me->stopped = true;
    }
};

}  // namespace

TEST(HlsClient, NoLogHookCallAfterStopOrDestructionReturned) {
    Served served("lastlog", "location /slow/ { alias " + media().dir + "/; limit_rate 300k; }");
    ASSERT_TRUE(served.error.empty()) << served.error;
    hlstest::writeFile(served.dir + "/www/slow.m3u8", media().playlist);
    const std::string prefix = served.http("slow/");
    enum class End { Stop, Destroy, StopInCallback };
    // The hook leaves this thread out of its count, so the id has to be known before the first
    // client logs.
    lastlog::test = std::this_thread::get_id();
    for (End end : {End::Stop, End::Destroy, End::StopInCallback}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Each round starts from a clean state; flags left from the round before would count
        // normal logging as late.
        lastlog::ending = false;
        lastlog::ended = false;
        lastlog::late = 0;
        // Declared outside the block, so it outlives the client whose callbacks point to it.
        StopAtFirstSlice stopper;
        {
            // Stopping in the callback needs a finished slice and so uses the fast list; the other
            // two cases need a transfer in progress and use the slowed one.
            ClientRun run(end == End::StopInCallback ? served.http("keyed.m3u8") : served.http("slow.m3u8"));
            if (end != End::StopInCallback)
                run.params.slicePrefix = prefix.c_str();
            run.params.logCallback = lastlog::hook;
            if (end == End::StopInCallback) {
                stopper.client = &run.client;
                // Replaces the three values that the run's collector had set, so that collector
                // receives nothing in this case.
                run.params.userData = &stopper;
                run.params.dataCallback = StopAtFirstSlice::onData;
                run.params.messageCallback = StopAtFirstSlice::onMessage;
            }
            ASSERT_TRUE(run.client.init(&run.params));
            ASSERT_TRUE(run.client.start(0));
            if (end == End::StopInCallback) {
                // The collector serves merely as a timer here: nothing signals it, so the flag is
                // checked about every 50 ms.
                ASSERT_TRUE(run.collector.waitFor([&] { return stopper.stopped.load(); }));
            } else {
                ASSERT_TRUE(run.collector.waitFor([&] { return run.collector.byteCount() > 0; }));
                // For destruction this only announces the end; the client goes at the close of the
                // block, and markEnded() follows there.
                lastlog::beginEnd();
                if (end == End::Stop) {
                    ASSERT_TRUE(run.client.stop());
                    // Marked before the block closes, so the client's destructor runs after ended
                    // is set; what it logs on this thread is exempt.
                    lastlog::markEnded();
                }
            }
        }
        // The other two cases were marked earlier, right after their stop() returned.
        if (end == End::Destroy)
            lastlog::markEnded();
        // Whatever a thread left running would log within this time.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        // Covers both kinds of violation: calls that began after the end and calls that were still
        // running when it returned.
        EXPECT_EQ(lastlog::late.load(), 0) << "the log hook was called after the end returned";
    }
    // Takes the log redirect off, so that later tests do not call into this hook.
    setLogRedirect(nullptr);
}
