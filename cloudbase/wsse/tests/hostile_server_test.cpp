// The WSSE HTTP client and the upgrade client against a hostile server
// (python3, TLS under the test CA or plain HTTP): endless bodies, silence,
// a 64 MiB reply, redirect loops and a downgrade to http all end within the
// time-out with a clear error, and memory stays near the body limit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "CloudStandIn.h"
#include "KQCommon/ClientInterface.h"
#include "KQCommon/HttpClient.h"
#include "KQCommon/LogInfo.h"
#include "KQCommon/MobileLog.h"
#include "ResourceWatch.h"

using namespace Velkor::KQCommon;

namespace {

const long long kMiB = 1 << 20;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::unique_ptr<cloudtest::PythonStandIn> hostile(const std::string& tag, bool tls, const std::string& mode = "") {
    const auto& pki = cloudtest::testPki();
    std::vector<std::string> args{"--listen", "127.0.0.1:0", "--log", cloudtest::makeTempDir(tag) + "/log.jsonl"};
    if (tls)
        args[1] += ":" + pki.path("server.pem") + ":" + pki.path("server.key");
    if (!mode.empty())
        args.insert(args.end(), {"--mode", mode});
    return std::unique_ptr<cloudtest::PythonStandIn>(new cloudtest::PythonStandIn("hostile_standin.py", args));
}

}  // namespace

TEST(HttpClientHostile, EveryRequestEndsWithAClearError) {
    const auto& pki = cloudtest::testPki();
    ASSERT_TRUE(pki.error.empty()) << pki.error;
    auto server = hostile("wssehostile", true);
    ASSERT_TRUE(server->ready()) << server->error();
    CHttpClient::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
    const struct {
        const char* path;
        int timeout;
        int result;
    } cases[] = {
        {"/endless", 20, CHttpClient::kBodyOverLimit},
        {"/bigstream", 20, CHttpClient::kBodyOverLimit},  // 64 MiB, no length announced
        {"/big", 20, CHttpClient::kBodyOverLimit},        // refused by its announced length
        {"/silent", 2, -28},
        {"/loop", 20, -47},
        {"/downgrade", 20, -1},  // https to http is not followed
    };
    for (const auto& c : cases) {
        CHttpClient client;
        client.setTimeout(c.timeout);
        _tagHttpResponse response;
        const auto start = std::chrono::steady_clock::now();
        cloudtest::ResourceWatch watch;
        const int result =
            client.sendPostRequest("https://127.0.0.1:" + std::to_string(server->port()) + c.path, "", response);
        watch.stop();
        EXPECT_EQ(result, c.result) << c.path;
        EXPECT_LT(secondsSince(start), c.timeout + 1.0) << c.path;
        if (cloudtest::ResourceWatch::kMeaningful) {
            EXPECT_LT(watch.peakGrowthBytes(), 4 * kMiB + 8 * kMiB) << c.path;
        }
        EXPECT_EQ(response.statusCode, 0) << c.path;
    }
    CHttpClient::setTrustedRoots("");
}

TEST(UpgradeClientHostile, EndlessOrHugeAnswersStopAtTheCallersBuffer) {
    const std::string logDir = cloudtest::makeTempDir("upgradehostile") + "/log";
    setMobileLogFile((logDir + "/client").c_str(), 1 << 20, 1);
    const std::string logFile = CLogInfo::instance()->currentFilePath();
    for (const char* mode : {"endless", "big"}) {
        auto server = hostile(std::string("upgrade") + mode, false, mode);
        ASSERT_TRUE(server->ready()) << server->error();
        ClientInterface device("127.0.0.1", server->port(), false);
        char buffer[512];
        std::memset(buffer, 'x', sizeof buffer);
        int length = sizeof buffer;
        const auto start = std::chrono::steady_clock::now();
        cloudtest::ResourceWatch watch;
        EXPECT_FALSE(device.upgradeDevice("SN1", "admin", "pass", buffer, length)) << mode;
        watch.stop();
        EXPECT_LT(secondsSince(start), 5.0) << mode;
        if (cloudtest::ResourceWatch::kMeaningful) {
            EXPECT_LT(watch.peakGrowthBytes(), 8 * kMiB) << mode;
        }
        EXPECT_EQ(length, 512) << mode;
        EXPECT_EQ(buffer[0], 'x') << mode;
    }
    setMobileLogFile("", 0, 99);
    const std::string text = cloudtest::readText(logFile);
    EXPECT_NE(text.find("upgradeDevice>responseBuf is not enough, need " + std::to_string(64 << 20) + " byte!!!\n"),
              std::string::npos)
        << text.substr(0, 2000);
    EXPECT_LT(text.size(), 64u * 1024) << "no body in the log";
}

TEST(UpgradeClientHostile, ASilentDeviceIsGivenUpAfterTheUtilitiesWait) {
    auto server = hostile("upgradesilent", false, "silent");
    ASSERT_TRUE(server->ready()) << server->error();
    ClientInterface device("127.0.0.1", server->port(), false);
    char buffer[512];
    int length = sizeof buffer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(device.queryUpgradeProcess("SN1", "admin", "pass", buffer, length));
    const double took = secondsSince(start);
    EXPECT_GE(took, 14.0);
    EXPECT_LT(took, 16.0);
}
