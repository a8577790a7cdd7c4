// The report transport against the statistics stand-in over HTTPS, and the
// splitting of raw responses.
#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <list>

#include "FreePort.h"
#include "ResourceWatch.h"
#include "StatisticsFixture.h"

using namespace Velkor::KQCommon;
using reporttest::Answer;

namespace {

class LibcurlExTest : public reporttest::StatisticsFixture {};

// A loopback port nobody listens on.
int closedPort() { return TestPorts::FreePort(); }

TEST_F(LibcurlExTest, ErrorStatusesComeBackWithTheirBodies) {
    script({{"/a", {{404, "not here"}}}, {"/b", {{500, "{\"msg\":\"broken\"}"}}}, {"/c", {{200, ""}}}});
    CLibcurlEx curl;
    const struct {
        const char* path;
        int status;
        const char* body;
    } cases[] = {{"/a", 404, "not here"}, {"/b", 500, "{\"msg\":\"broken\"}"}, {"/c", 200, ""}};
    for (const auto& expected : cases) {
        tagResponseInfo info;
        EXPECT_EQ(curl.sendPost(url(expected.path), "x", &info, "", 3000, nullptr), 0) << expected.path;
        EXPECT_EQ(info.httpCode, expected.status) << expected.path;
        EXPECT_EQ(info.body, expected.body) << expected.path;
        // Header values as cut from the raw text: upper case, leading blank kept.
        EXPECT_EQ(info.server, " STATS1") << expected.path;
        EXPECT_EQ(info.contentLength, " " + std::to_string(std::string(expected.body).size())) << expected.path;
    }
}

TEST_F(LibcurlExTest, HeaderListIsConsumedAndUserAgentOnlyWhenGiven) {
    script({{"/h", {{200, "ok"}}}});
    CLibcurlEx curl;
    std::list<std::string> headers{"X-Probe: 1", "X-Other: two words"};
    tagResponseInfo info;
    ASSERT_EQ(curl.sendPost(url("/h"), "first", &info, "Tavrin-Client", 3000, &headers), 0);
    EXPECT_TRUE(headers.empty());
    std::list<std::string> empty;
    ASSERT_EQ(curl.sendPost(url("/h"), "", &info, "", 3000, &empty), 0);

    // An early failure leaves the list alone.
    std::list<std::string> kept{"X-Probe: 2"};
    EXPECT_EQ(curl.sendPost(url("/h"), "x", nullptr, "", 3000, &kept), -1);
    EXPECT_EQ(kept.size(), 1u);

    const auto logged = requests();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].method, "POST");
    EXPECT_EQ(logged[0].body, "first");
    EXPECT_EQ(logged[0].header("X-Probe"), "X-Probe: 1");
    EXPECT_EQ(logged[0].header("X-Other"), "X-Other: two words");
    EXPECT_EQ(logged[0].header("User-Agent"), "User-Agent: Tavrin-Client");
    EXPECT_EQ(logged[1].body, "");
    EXPECT_EQ(logged[1].header("User-Agent"), "");
    EXPECT_EQ(logged[1].header("X-Probe"), "");
}

TEST_F(LibcurlExTest, UnreachableHostGivesTheConnectError) {
    CLibcurlEx curl;
    tagResponseInfo info;
    EXPECT_EQ(curl.sendPost("http://127.0.0.1:" + std::to_string(closedPort()) + "/x", "x", &info, "", 3000, nullptr),
              CURLE_COULDNT_CONNECT);
    EXPECT_EQ(info.httpCode, 0);
}

TEST_F(LibcurlExTest, PeersAreVerifiedAgainstTheConfiguredRoots) {
    script({{"/v", {{200, "ok"}}}});
    CLibcurlEx curl;
    tagResponseInfo info;
    CLibcurlEx::setTrustedRoots("");
    EXPECT_EQ(curl.sendPost(url("/v"), "x", &info, "", 3000, nullptr), CURLE_PEER_FAILED_VERIFICATION);

    // A certificate of the trusted root, but for another address.
    const cloudtest::TestPki& pki = cloudtest::testPki();
    CLibcurlEx::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
    cloudtest::PythonStandIn wrongHost(
        "statistics_standin.py", {"--cert", pki.path("wronghost.pem"), "--key", pki.path("wronghost.key"), "--secret",
                                  "s", "--mask", "0", "--user", "u", "--password", "p", "--answers", m_answers, "--log",
                                  m_dir + "/wronghost.jsonl"});
    ASSERT_TRUE(wrongHost.ready()) << wrongHost.error();
    EXPECT_EQ(curl.sendPost("https://127.0.0.1:" + std::to_string(wrongHost.port()) + "/v", "x", &info, "", 3000,
                            nullptr),
              CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(curl.sendPost(url("/v"), "x", &info, "", 3000, nullptr), 0);
    EXPECT_EQ(info.body, "ok");
}

// The reports follow redirects under the policy of every cloud client: a
// handful of hops, and never from https to http, where the body would travel
// in the clear.
TEST_F(LibcurlExTest, RedirectLoopsAndDowngradesAreNotFollowed) {
    const cloudtest::TestPki& pki = cloudtest::testPki();
    cloudtest::PythonStandIn hostile(
        "hostile_standin.py", {"--listen", "127.0.0.1:0:" + pki.path("server.pem") + ":" + pki.path("server.key"),
                               "--log", m_dir + "/hostile.jsonl"});
    ASSERT_TRUE(hostile.ready()) << hostile.error();
    CLibcurlEx::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
    CLibcurlEx curl;
    const std::string base = "https://127.0.0.1:" + std::to_string(hostile.port());
    tagResponseInfo info;
    EXPECT_EQ(curl.sendPost(base + "/loop", "x", &info, "", 20000, nullptr), CURLE_TOO_MANY_REDIRECTS);
    EXPECT_EQ(curl.sendPost(base + "/downgrade", "x", &info, "", 20000, nullptr), CURLE_UNSUPPORTED_PROTOCOL);
}

// One server misbehaving one way per path: what sendPost returns, the
// status and body it gives, and how soon. Only the last hop's headers are
// in the response text, a body past kMaxResponse fails, and nothing cut
// short is taken for an answer.
TEST_F(LibcurlExTest, EachMisbehaviourIsToldWithinABound) {
    const cloudtest::TestPki& pki = cloudtest::testPki();
    cloudtest::PythonStandIn hostile(
        "hostile_standin.py", {"--listen", "127.0.0.1:0:" + pki.path("server.pem") + ":" + pki.path("server.key"),
                               "--log", m_dir + "/hostile.jsonl"});
    ASSERT_TRUE(hostile.ready()) << hostile.error();
    CLibcurlEx::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
    CLibcurlEx curl;
    const std::string base = "https://127.0.0.1:" + std::to_string(hostile.port());
    const struct {
        const char* path;
        int result;
        int status;
        const char* body;  // checked when the result is 0
    } rows[] = {
        {"/plain", 0, 200, "{\"code\":0}"},
        {"/hop", 0, 200, "{\"code\":0}"},
        {"/continue", 0, 200, "{\"code\":0}"},
        {"/chain/3", 0, 200, "end of chain"},
        {"/chain/5", 0, 200, "end of chain"},  // as many hops as followed
        {"/chain/6", CURLE_TOO_MANY_REDIRECTS, 0, nullptr},  // one past
        {"/nolocation", 0, 302, "moved"},
        {"/chain/20", CURLE_TOO_MANY_REDIRECTS, 0, nullptr},
        {"/ftp", CURLE_UNSUPPORTED_PROTOCOL, 0, nullptr},
        {"/file", CURLE_UNSUPPORTED_PROTOCOL, 0, nullptr},
        {"/closeearly", CURLE_GOT_NOTHING, 0, nullptr},
        {"/cuthead", CURLE_PARTIAL_FILE, 0, nullptr},
        {"/short", CURLE_PARTIAL_FILE, 0, nullptr},
        {"/cutchunk", CURLE_PARTIAL_FILE, 0, nullptr},
        {"/badchunk", CURLE_RECV_ERROR, 0, nullptr},
        {"/silent", CURLE_OPERATION_TIMEDOUT, 0, nullptr},
        {"/stall", CURLE_OPERATION_TIMEDOUT, 0, nullptr},
        {"/drip", CURLE_OPERATION_TIMEDOUT, 0, nullptr},
        {"/endless", CURLE_FILESIZE_EXCEEDED, 0, nullptr},
        {"/big", CURLE_FILESIZE_EXCEEDED, 0, nullptr},
        {"/bigstream", CURLE_FILESIZE_EXCEEDED, 0, nullptr},
    };
    for (const auto& row : rows) {
        tagResponseInfo info;
        cloudtest::ResourceWatch watch;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(curl.sendPost(base + row.path, "{}", &info, "", 2000, nullptr), row.result) << row.path;
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        watch.stop();
        EXPECT_LT(took, 10.0) << row.path;
        EXPECT_EQ(info.httpCode, row.status) << row.path;
        if (row.result == 0)
            EXPECT_EQ(info.body, row.body) << row.path;
        else
            EXPECT_EQ(info.body, "") << row.path;
        if (cloudtest::ResourceWatch::kMeaningful) {
            EXPECT_LT(watch.peakGrowthBytes(), static_cast<long long>(CLibcurlEx::kMaxResponse) + (8 << 20))
                << row.path;
        }
    }
    // The status and the header values are the last hop's.
    tagResponseInfo info;
    ASSERT_EQ(curl.sendPost(base + "/continue", "{}", &info, "", 2000, nullptr), 0);
    EXPECT_EQ(info.server, " STATS1");
    EXPECT_EQ(info.contentLength, " 10");
}

TEST(LibcurlExParse, SplitsRawResponses) {
    const struct {
        const char* text;
        bool parsed;
        const char* body;
        const char* server;
        const char* contentType;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nserver: web1\r\ncontent-type: text/plain\r\n\r\nhello", true, "hello", " WEB1",
         " TEXT/PLAIN"},
        // Headers only: no empty line, no body.
        {"HTTP/1.1 200 OK\r\nServer: web1\r\n", true, "", " WEB1", ""},
        // No Server header: the first "server:" anywhere, here in the body.
        {"HTTP/1.1 200 OK\r\nContent-Type: a\r\n\r\nthe Server: in body\r\nmore", true, "the Server: in body\r\nmore",
         " IN BODY", " A"},
        // Only bare line feeds: the body is found, header values are not.
        {"HTTP/1.1 200 OK\nServer: web1\n\nbody", true, "body", "", ""},
        {"", false, "", "", ""},
    };
    for (const auto& c : cases) {
        tagResponseInfo info;
        EXPECT_EQ(CLibcurlEx::parseResponse(c.text, &info), c.parsed) << c.text;
        EXPECT_EQ(info.body, c.body) << c.text;
        EXPECT_EQ(info.server, c.server) << c.text;
        EXPECT_EQ(info.contentType, c.contentType) << c.text;
    }
    EXPECT_FALSE(CLibcurlEx::parseResponse("HTTP/1.1 200 OK\r\n\r\n", nullptr));
}

}  // namespace
