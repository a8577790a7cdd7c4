// The HLS client against a hostile playlist server (python3 under the test
// CA): an endless playlist stops at the text limit with a clear error, also
// with no time-out; redirect loops and downgrades fail; a live list with
// target duration 0 is fetched at most once a second; and a table of
// servers misbehaving one way each, with what the caller is told and how
// soon.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "CloudStandIn.h"
#include "HlsFixture.h"
#include "KQHLS/HLSClient.h"
#include "KQHLS/HLSWork.h"
#include "KQHLS/HttpClient.h"
#include "ResourceWatch.h"

using namespace Velkor::KQHLS;

namespace {

struct HostilePlaylists {
    std::string log;
    std::unique_ptr<cloudtest::PythonStandIn> server;

    HostilePlaylists() {
        const auto& pki = cloudtest::testPki();
        log = cloudtest::makeTempDir("hlshostile") + "/log.jsonl";
        server.reset(new cloudtest::PythonStandIn(
            "hostile_standin.py",
            {"--listen", "127.0.0.1:0:" + pki.path("server.pem") + ":" + pki.path("server.key"), "--log", log}));
        CHttpClient::setTrustedRoots(hlstest::readFile(pki.path("ca.pem")));
    }
    ~HostilePlaylists() { CHttpClient::setTrustedRoots(""); }
    std::string url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(server->port()) + path;
    }
};

}  // namespace

TEST(HlsHostile, PlaylistRequestsEndWithAClearError) {
    HostilePlaylists hostile;
    ASSERT_TRUE(hostile.server->ready()) << hostile.server->error();
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"/endless.m3u8", "response body over the limit"},
        {"/big.m3u8", "response body over the limit"},
        {"/loop.m3u8", "Number of redirects hit maximum amount"},
        {"/downgrade.m3u8", "Unsupported protocol"},
    };
    for (const auto& c : cases) {
        CHttpClient client;  // no time-out
        std::string body, error;
        cloudtest::ResourceWatch watch;
        EXPECT_FALSE(client.get(hostile.url(c.path), body, error, nullptr, nullptr, 0, 0)) << c.path;
        watch.stop();
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_LE(body.size(), CHttpClient::kMaxTextBody) << c.path;
        if (cloudtest::ResourceWatch::kMeaningful) {
            EXPECT_LT(watch.peakGrowthBytes(), static_cast<long long>(CHttpClient::kMaxTextBody) + (8 << 20))
                << c.path;
        }
    }
}

TEST(HlsHostile, EndlessPlaylistFailsTheClient) {
    HostilePlaylists hostile;
    ASSERT_TRUE(hostile.server->ready()) << hostile.server->error();
    hlstest::Collector collector;
    HlsClientParams params;
    const std::string url = hostile.url("/endless.m3u8");
    params.m3uUrl = url.c_str();
    params.protoType = 1;
    params.timeout = 0;
    collector.fill(params);
    CHLSClient client;
    ASSERT_TRUE(client.init(&params));
    ASSERT_TRUE(client.start(0));
    EXPECT_TRUE(collector.waitForMessage(HLS_DOWNLOAD_FAILED));
    client.stop();
}

TEST(HlsHostile, LiveListWithTargetDurationZeroIsFetchedAtMostOnceASecond) {
    HostilePlaylists hostile;
    ASSERT_TRUE(hostile.server->ready()) << hostile.server->error();
    hlstest::Collector collector;
    HlsClientParams params;
    const std::string url = hostile.url("/live0.m3u8");
    params.m3uUrl = url.c_str();
    params.protoType = 1;
    params.timeout = 30;
    collector.fill(params);
    CHLSClient client;
    ASSERT_TRUE(client.init(&params));
    ASSERT_TRUE(client.start(0));
    auto fetchTimes = [&] {
        std::vector<double> at;
        for (const auto& fetch : cloudtest::readRequestLog(hostile.log))
            if (fetch.path == "/live0.m3u8")
                at.push_back(fetch.at);
        return at;
    };
    std::vector<double> at;
    for (int i = 0; i < 600 && (at = fetchTimes()).size() < 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    client.stop();
    ASSERT_GE(at.size(), 4u) << "the list is fetched again";
    // The fault fetched it 10 to 21 times a second. The gaps are seen by the
    // server, so each carries its jitter; their mean does not.
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], 0.5) << "fetch " << i;
    EXPECT_GE((at.back() - at.front()) / double(at.size() - 1), 0.8);
}

namespace {

const int B = HLS_DOWNLOAD_BEGIN, D = HLS_SLICE_DONE, E = HLS_DOWNLOAD_END, F = HLS_DOWNLOAD_FAILED;

size_t fetchesOf(const std::string& log, const std::string& path) {
    const auto all = cloudtest::readRequestLog(log);
    return size_t(std::count_if(all.begin(), all.end(), [&](const cloudtest::LoggedRequest& r) {
        return r.path == path && r.status == 0;
    }));
}

}  // namespace

// Each row: the list the client is pointed at, its request time-out, what
// the caller is told (in order, nothing after it) and the bound within
// which the last message comes. A slice that does not arrive whole is never
// told as done; a list that brings nothing is never fetched for ever.
TEST(HlsHostile, EachMisbehaviourIsToldWithinABound) {
    HostilePlaylists hostile;
    ASSERT_TRUE(hostile.server->ready()) << hostile.server->error();
    const struct {
        const char* path;
        int timeout;
        std::vector<int> told;
        int boundSeconds;
        const char* bytes;  // what the data callback got, where it matters
    } rows[] = {
        // The slice, closed at each step.
        {"/list_closeearly.m3u8", 0, {B, F}, 10, ""},
        {"/list_cuthead.m3u8", 0, {B, F}, 10, ""},
        {"/list_short.m3u8", 0, {B, F}, 10, nullptr},
        {"/list_cutchunk.m3u8", 0, {B, F}, 10, nullptr},
        {"/list_badchunk.m3u8", 0, {B, F}, 10, nullptr},
        // The slice stalls or drips: the request's time-out.
        {"/list_stall.m3u8", 2, {B, F}, 20, nullptr},
        {"/list_drip.m3u8", 2, {B, F}, 20, nullptr},
        // The slice's redirects.
        {"/list_nolocation.m3u8", 0, {B, F}, 10, nullptr},
        {"/list_ftp.m3u8", 0, {B, F}, 10, ""},
        {"/list_loop.m3u8", 0, {B, F}, 10, ""},
        // The list itself.
        {"/closeearly.m3u8", 0, {F}, 10, ""},
        {"/cuthead.m3u8", 0, {F}, 10, ""},
        {"/short.m3u8", 0, {F}, 10, ""},
        {"/cutchunk.m3u8", 0, {F}, 10, ""},
        {"/silent.m3u8", 2, {F}, 20, ""},
        {"/drip.m3u8", 2, {F}, 20, ""},
        {"/chain/20", 0, {F}, 10, ""},
        {"/nolocation.m3u8", 0, {F}, 10, ""},
        {"/file.m3u8", 0, {F}, 10, ""},
        {"/html.m3u8", 0, {F}, 10, ""},
        // Master lists: followed to their first variant, a few deep; a
        // loop or a longer line fails.
        {"/master.m3u8", 0, {B, D, D, E}, 10, nullptr},
        {"/deepmaster/4", 0, {B, D, D, E}, 10, nullptr},
        {"/deepmaster/9", 0, {F}, 10, ""},
        {"/selfmaster.m3u8", 0, {F}, 10, ""},
        {"/pingmaster.m3u8", 0, {F}, 10, ""},
        // Live lists: no slice at all, no new slice, a sequence going back.
        {"/emptylive.m3u8", 0, {F}, 60, ""},
        {"/stalelive.m3u8", 0, {B, D, F}, 60, nullptr},
        {"/noseqlive.m3u8", 0, {B, D, F}, 60, nullptr},
        {"/backseq.m3u8", 0, {B, D, D, B, D, D, E}, 10, nullptr},
    };
    for (const auto& row : rows) {
        hlstest::Collector collector;
        HlsClientParams params;
        const std::string url = hostile.url(row.path);
        params.m3uUrl = url.c_str();
        params.protoType = 1;
        params.timeout = row.timeout;
        collector.fill(params);
        CHLSClient client;
        ASSERT_TRUE(client.init(&params)) << row.path;
        HlsIntervals quick;
        quick.secondMs = 2;  // live lists fetched again after a few ms
        client.setIntervals(quick);
        const auto began = std::chrono::steady_clock::now();
        ASSERT_TRUE(client.start(0)) << row.path;
        const bool ended = collector.waitFor(
            [&] {
                const std::vector<int> told = collector.messages();
                return !told.empty() && (told.back() == F || told.back() == E);
            },
            row.boundSeconds);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // nothing may follow
        client.stop();
        EXPECT_TRUE(ended) << row.path << " told nothing final within " << row.boundSeconds << " s";
        std::vector<int> told = collector.messages();
        if (told.size() > 12)
            told.resize(12);  // a list fetched for ever begins again and again
        EXPECT_EQ(told, row.told) << row.path << " after " << took << " s";
        if (row.bytes != nullptr) {
            EXPECT_EQ(collector.bytes(), row.bytes) << row.path;
        }
    }
    // Master lists: the slices are those of the variant, named beside it.
    // A live list that brings no new slice is fetched once more than the
    // bound allows, then fails.
    EXPECT_EQ(fetchesOf(hostile.log, "/media/a.ts"), 2u);
    EXPECT_EQ(fetchesOf(hostile.log, "/emptylive.m3u8"), size_t(CHLSWork::kMaxIdleFetches) + 1);
    EXPECT_EQ(fetchesOf(hostile.log, "/stalelive.m3u8"), size_t(CHLSWork::kMaxIdleFetches) + 2);
    EXPECT_EQ(fetchesOf(hostile.log, "/noseqlive.m3u8"), size_t(CHLSWork::kMaxIdleFetches) + 2);
}

// A target duration of 2^31-1 s does not put the next fetch of a live list
// decades away: it comes after the longest reload wait.
TEST(HlsHostile, HugeTargetDurationReloadsWithinTheBound) {
    HostilePlaylists hostile;
    ASSERT_TRUE(hostile.server->ready()) << hostile.server->error();
    hlstest::Collector collector;
    HlsClientParams params;
    const std::string url = hostile.url("/hugetarget.m3u8");
    params.m3uUrl = url.c_str();
    params.protoType = 1;
    params.timeout = 30;
    collector.fill(params);
    CHLSClient client;
    ASSERT_TRUE(client.init(&params));
    HlsIntervals quick;
    quick.secondMs = 5;  // the longest wait is then 60 x 5 ms
    client.setIntervals(quick);
    ASSERT_TRUE(client.start(0));
    const bool again = collector.waitFor([&] { return fetchesOf(hostile.log, "/hugetarget.m3u8") >= 3; }, 30);
    client.stop();
    EXPECT_TRUE(again) << fetchesOf(hostile.log, "/hugetarget.m3u8") << " fetches";
}
