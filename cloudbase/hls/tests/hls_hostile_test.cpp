// The HLS client against a hostile playlist server (python3 under the test
// CA): an endless playlist stops at the text limit with a clear error, also
// with no time-out; redirect loops and downgrades fail; a live list with
// target duration 0 is fetched at most once a second.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CloudStandIn.h"
#include "HlsFixture.h"
#include "KQHLS/HLSClient.h"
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
