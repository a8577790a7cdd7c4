// The WSSE HTTP client and the upgrade client against a python3 stand-in of
// a device's upgrade service, which checks every WSSE token it receives.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "CloudStandIn.h"
#include "KQCommon/ClientInterface.h"
#include "KQCommon/HttpClient.h"
#include "KQCommon/LogInfo.h"
#include "KQCommon/MobileLog.h"

using namespace Velkor::KQCommon;
using cloudtest::LoggedRequest;

namespace {

const char kUser[] = "admin";
const char kPassword[] = "dev1ce-pass";
const char kSerial[] = "5G0A7B1C2D";
const char kUpgradeReply[] = "{\"state\":\"upgrading\"}";

class UpgradeServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = cloudtest::makeTempDir("upgrade");
        ASSERT_FALSE(m_dir.empty());
        m_log = m_dir + "/requests.jsonl";
        m_service.reset(new cloudtest::PythonStandIn(
            "upgrade_standin.py",
            {"--user", kUser, "--password", kPassword, "--serial", kSerial, "--log", m_log}));
        ASSERT_TRUE(m_service->ready()) << m_service->error();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_service->port()) + path;
    }
    std::vector<LoggedRequest> requests() const { return cloudtest::readRequestLog(m_log); }
    // The extra header lines of a request: all but the ones libcurl adds itself.
    static std::vector<std::string> extraHeaders(const LoggedRequest& request) {
        std::vector<std::string> lines;
        size_t start = request.head.find("\r\n") + 2;
        for (size_t end; (end = request.head.find("\r\n", start)) != std::string::npos && end > start;
             start = end + 2) {
            const std::string line = request.head.substr(start, end - start);
            if (line.rfind("Host:", 0) != 0 && line.rfind("Content-Length:", 0) != 0 &&
                line.rfind("Content-Type:", 0) != 0)
                lines.push_back(line);
        }
        return lines;
    }

    std::string m_dir, m_log;
    std::unique_ptr<cloudtest::PythonStandIn> m_service;
};

TEST_F(UpgradeServiceTest, PlainClientSendsOnlyAcceptAndEachLineOnce) {
    CHttpClient client;
    _tagHttpResponse response;
    ASSERT_EQ(client.sendPostRequest(url("/echo"), "", response), 0);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "echo");

    client.addRequestHeader("X-One: a");
    client.addRequestHeader("X-One: a");
    client.addRequestHeader("x-one: a");
    ASSERT_EQ(client.sendPostRequest(url("/echo"), "payload", response), 0);
    client.removeAllHeader();
    ASSERT_EQ(client.sendPostRequest(url("/echo"), "", response), 0);

    const auto logged = requests();
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(extraHeaders(logged[0]), std::vector<std::string>{"Accept: */*"});
    EXPECT_EQ(logged[0].method, "POST");
    // With lines of its own the client leaves Accept to libcurl's default.
    EXPECT_EQ(extraHeaders(logged[1]), (std::vector<std::string>{"Accept: */*", "X-One: a", "x-one: a"}));
    EXPECT_EQ(logged[1].body, "payload");
    EXPECT_EQ(extraHeaders(logged[2]), std::vector<std::string>{"Accept: */*"});
}

TEST_F(UpgradeServiceTest, WsseLinesAndFreshNonces) {
    CHttpClient client;
    client.enableWsse(true, kUser, kPassword, kSerial, WSSE_ALGORITHM_PLAIN);
    _tagHttpResponse response;
    ASSERT_EQ(client.sendPostRequest(url("/echo"), "", response), 0);
    ASSERT_EQ(client.sendPostRequest(url("/echo"), "", response), 0);
    const auto logged = requests();
    ASSERT_EQ(logged.size(), 2u);
    std::set<std::string> tokens;
    for (const auto& request : logged) {
        EXPECT_EQ(request.wsse, "ok");
        EXPECT_EQ(request.status, 200);
        EXPECT_EQ(request.header("Authorization"), "Authorization:WSSE profile=UsernameToken");
        const std::string line = request.header("X-WSSE");
        EXPECT_EQ(line.rfind("X-WSSE:UsernameToken Username=\"admin\", PasswordDigest=\"", 0), 0u) << line;
        tokens.insert(line);
    }
    EXPECT_EQ(tokens.size(), 2u);  // a new nonce per request

    // A wrong password is caught by the service.
    client.enableWsse(true, kUser, "wrong", kSerial, WSSE_ALGORITHM_PLAIN);
    EXPECT_EQ(client.sendPostRequest(url("/echo"), "", response), -22);
    // A WSSE line that would have to be cut is not sent at all.
    client.enableWsse(true, std::string(500, 'u'), kPassword, kSerial, WSSE_ALGORITHM_PLAIN);
    EXPECT_EQ(client.sendPostRequest(url("/echo"), "", response), -1);
    EXPECT_EQ(requests().size(), 3u);
}

TEST_F(UpgradeServiceTest, ErrorsRedirectsAndTimeOut) {
    const std::string logDir = m_dir + "/log";
    setMobileLogFile((logDir + "/client").c_str(), 1 << 20, 1);
    const std::string logFile = CLogInfo::instance()->currentFilePath();

    CHttpClient client;
    _tagHttpResponse response;
    EXPECT_EQ(client.sendPostRequest(url("/missing"), "", response), -22);
    EXPECT_EQ(response.statusCode, 0);

    ASSERT_EQ(client.sendPostRequest(url("/redirect"), "", response), 0);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, "{\"progress\":42}");

    client.setTimeout(1);
    EXPECT_EQ(client.sendPostRequest(url("/silent"), "", response), -28);
    EXPECT_EQ(response.statusCode, 200);  // a failed transfer leaves the record

    setMobileLogFile("", 0, 99);  // closes (and flushes) the file
    const std::string text = cloudtest::readText(logFile);
    EXPECT_NE(text.find("CHttpClient|ERROR|"), std::string::npos) << text;
    EXPECT_NE(text.find(">curl_easy_perform>failed>RESPONSE_CODE:404\n"), std::string::npos) << text;
}

TEST_F(UpgradeServiceTest, UpgradeAndProgressRequests) {
    ClientInterface device("127.0.0.1", m_service->port(), false);
    char buffer[512];
    std::memset(buffer, 'x', sizeof buffer);
    int length = sizeof buffer;
    ASSERT_TRUE(device.upgradeDevice(kSerial, kUser, kPassword, buffer, length));
    EXPECT_EQ(length, static_cast<int>(std::strlen(kUpgradeReply)));
    EXPECT_STREQ(buffer, kUpgradeReply);
    EXPECT_EQ(buffer[sizeof buffer - 1], 0);  // the whole buffer was cleared

    length = sizeof buffer;
    ASSERT_TRUE(device.queryUpgradeProcess(kSerial, kUser, kPassword, buffer, length));
    EXPECT_STREQ(buffer, "{\"progress\":42}");

    const auto logged = requests();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].path, "/upgrade-service/upgrade");
    EXPECT_EQ(logged[0].body, std::string("{\n   \"did\" : \"") + kSerial + "\"\n}\n");
    EXPECT_EQ(logged[1].path, "/upgrade-service/progress");
    EXPECT_EQ(logged[1].method, "POST");
    EXPECT_EQ(logged[1].body, "");
    const char* sequences[] = {"x-Sequence:1", "x-Sequence:2"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(logged[i].wsse, "ok");  // the 56-character device digest checked out
        const auto lines = extraHeaders(logged[i]);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], "Accept: */*");  // libcurl's default
        EXPECT_EQ(lines[1], sequences[i]);
        EXPECT_EQ(lines[2], "User-Agent:Velkor Upgrade Client");
        EXPECT_EQ(lines[3], "Authorization:WSSE profile=UsernameToken");
        const size_t digest = lines[4].find("PasswordDigest=\"") + 16;
        EXPECT_EQ(lines[4].find('"', digest) - digest, 56u) << lines[4];
    }
}

TEST_F(UpgradeServiceTest, BufferSizeEdgeAndBadArguments) {
    const std::string logDir = m_dir + "/log";
    setMobileLogFile((logDir + "/client").c_str(), 1 << 20, 1);
    const std::string logFile = CLogInfo::instance()->currentFilePath();

    ClientInterface device("127.0.0.1", m_service->port(), false);
    const int size = static_cast<int>(std::strlen(kUpgradeReply));
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    int length = size;  // no room for the terminator
    EXPECT_FALSE(device.upgradeDevice(kSerial, kUser, kPassword, buffer, length));
    EXPECT_EQ(length, size);
    EXPECT_EQ(buffer[0], 'x');  // left as it was
    length = size + 1;
    ASSERT_TRUE(device.upgradeDevice(kSerial, kUser, kPassword, buffer, length));
    EXPECT_EQ(length, size);
    EXPECT_EQ(buffer[size], 0);

    const size_t sent = requests().size();
    EXPECT_FALSE(device.upgradeDevice(kSerial, nullptr, kPassword, buffer, length));
    EXPECT_FALSE(device.queryUpgradeProcess(kSerial, kUser, nullptr, buffer, length));
    EXPECT_EQ(requests().size(), sent);  // nothing sent

    // A wrong device password is refused by the service: 401 arrives as -22.
    EXPECT_FALSE(device.upgradeDevice(kSerial, kUser, "wrong", buffer, length));

    setMobileLogFile("", 0, 99);
    const std::string text = cloudtest::readText(logFile);
    EXPECT_NE(text.find("upgradeDevice>responseBuf is not enough, need " + std::to_string(size) + " byte!!!\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ClientInterface|ERROR|"), std::string::npos);
    EXPECT_NE(text.find(">parameter invalid!!!\n"), std::string::npos);
    EXPECT_NE(text.find("upgradeDevice>sendPostRequest failed, ret[-22], statusCode[0]!!!\n"), std::string::npos);
    EXPECT_NE(text.find("ClientInterface|DEBUG|"), std::string::npos);
    EXPECT_EQ(text.find(kPassword), std::string::npos);  // never logged
}

TEST(UpgradeClient, HttpsWithTheConfiguredRoot) {
    // The cloud stand-in speaks only TLS: a request that reaches its log came
    // over https to the port given, under the root set for the clients.
    const auto& pki = cloudtest::testPki();
    ASSERT_TRUE(pki.error.empty()) << pki.error;
    const std::string log = cloudtest::makeTempDir("upgradetls") + "/requests.jsonl";
    cloudtest::PythonStandIn tls(
        "cloud_rest_standin.py",
        {"--listen", "127.0.0.1:0:" + pki.path("server.pem") + ":" + pki.path("server.key"), "--secret", "s",
         "--user", "u", "--server-date", "2030-01-01T00:00:00Z", "--log", log});
    ASSERT_TRUE(tls.ready()) << tls.error();
    ClientInterface device("127.0.0.1", tls.port(), true);
    char buffer[64];
    int length = sizeof buffer;
    // Not trusted yet: the handshake fails and nothing arrives.
    EXPECT_FALSE(device.upgradeDevice(kSerial, kUser, kPassword, buffer, length));
    EXPECT_TRUE(cloudtest::readRequestLog(log).empty());

    CHttpClient::setTrustedRoots(cloudtest::readText(pki.path("ca.pem")));
    EXPECT_FALSE(device.upgradeDevice(kSerial, kUser, kPassword, buffer, length));  // the cloud refuses: 401
    CHttpClient::setTrustedRoots("");
    const auto logged = cloudtest::readRequestLog(log);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].path, "/upgrade-service/upgrade");
    EXPECT_EQ(logged[0].header("Host"), "Host: 127.0.0.1:" + std::to_string(tls.port()));
}

}  // namespace
