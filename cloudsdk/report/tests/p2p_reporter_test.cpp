// The statistics reporter and its manager against the python3 stand-in of
// the statistics server, which recomputes every signature and WSSE digest
// and decodes the encoded addresses.
#include <atomic>
#include <chrono>
#include <thread>

#include "KQReport/P2pInfoReporter.h"
#include "KQReport/ReporterManager.h"
#include "StatisticsFixture.h"

using namespace Velkor::KQCommon;
using reporttest::Answer;

namespace {

const std::string kLimit = URL_GET_P2P_LIMIT;
const std::string kCount = URL_GET_P2P_COUNT;

std::string ok(const std::string& data) {
    return "{\"id\":1,\"code\":0,\"msg\":\"success\",\"data\":" + data + "}";
}

class P2pReporterTest : public reporttest::StatisticsFixture {
protected:
    void SetUp() override {
        StatisticsFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_reporter.reset(new CP2pInfoReporter);
        m_reporter->setProtocolAttribute("127.0.0.1", uint16_t(port()), PROTOCOL_HTTPS, 5000);
    }
    void TearDown() override {
        m_reporter.reset();
        StatisticsFixture::TearDown();
    }
    // Every logged envelope carried a signature the stand-in recomputed.
    void expectAllSigned() {
        for (const auto& request : requests())
            EXPECT_EQ(request.wsse.substr(0, 7), "sign-ok") << request.path << " " << request.wsse;
    }
    bool waitForRequests(const std::string& path, size_t count) {
        for (int i = 0; i < 1000 && requestsTo(path).size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return requestsTo(path).size() >= count;
    }

    std::unique_ptr<CP2pInfoReporter> m_reporter;
};

TEST_F(P2pReporterTest, DecisionTable) {
    const struct {
        const char* device;
        Answer limit, count;
        int result, mode;
    } rows[] = {
        {"D1", {200, ok("{\"D1\":2}")}, {200, ok("{\"online\":1}")}, 0, MODE_P2P},
        {"D2", {200, ok("{\"D2\":\"2\"}")}, {200, ok("{\"online\":\"2\"}")}, 0, MODE_MTS},
        // data as a string holding the JSON object
        {"D3", {200, ok("\"{\\\"D3\\\":3}\"")}, {200, ok("\"{\\\"online\\\":2}\"")}, 0, MODE_P2P},
        {"D4", {200, ok("{\"D4\":0}")}, {200, ok("{\"online\":0}")}, 0, MODE_MTS},
        {"D5", {200, ok("{\"D5\":-1}")}, {200, ok("{\"online\":0}")}, 0, MODE_MTS},
        // an answer without the device asked for
        {"D6", {200, ok("{\"other\":2}")}, {200, ok("{\"online\":0}")}, -1, -1},
        {"D7", {200, ok("{}")}, {200, ok("{\"online\":0}")}, -1, -1},
        {"D8", {200, ok("{\"D8\":2}")}, {200, ok("{}")}, -1, -1},
        {"D9", {200, ok("{\"D9\":2}")}, {200, ok("{\"online\":1.5}")}, -1, -1},
        {"DA", {200, "{\"msg\":\"Success\",\"data\":{\"DA\":2}}"}, {200, ok("{\"online\":0}")}, -1, -1},
        {"DB", {500, ok("{\"DB\":2}")}, {200, ok("{\"online\":0}")}, -1, -1},
        {"DC", {200, ok("{\"DC\":2}")}, {200, "{\"msg\":\"success\"}"}, -1, -1},
    };
    for (const auto& row : rows) {
        script({{kLimit, {row.limit}}, {kCount, {row.count}}});
        StreamMode mode = MODE_P2P;
        EXPECT_EQ(m_reporter->getStreamMode(row.device, 1, 0, mode), row.result) << row.device;
        EXPECT_EQ(int(mode), row.mode) << row.device;
    }
    expectAllSigned();
    const auto counts = requestsTo(kCount);
    ASSERT_FALSE(counts.empty());
    const Json::Value params = reporttest::paramsOf(counts[0]);
    EXPECT_EQ(params["did"], "D1");
    EXPECT_EQ(params["cid"], "1");
    EXPECT_EQ(params["sid"], "0");
    EXPECT_EQ(reporttest::paramsOf(requestsTo(kLimit)[0])["dids"], "D1");
    EXPECT_EQ(counts[0].header("User-Agent"), "User-Agent: Tavrin-Client");
}

TEST_F(P2pReporterTest, KnownLimitsAreCachedPendingOnesAskedAgain) {
    script({{kLimit, {{200, ok("{\"Z\":0,\"P\":-1}")}}}, {kCount, {{200, ok("{\"online\":0}")}}}});
    StreamMode mode;
    // Z's limit 0 is cached; P's -1 leaves it pending; Q's answer lacks it,
    // which fails and caches nothing.
    const struct {
        const char* device;
        int result;
    } steps[] = {{"Z", 0}, {"P", 0}, {"Z", 0}, {"P", 0}, {"Q", -1}, {"Q", -1}};
    for (const auto& step : steps) {
        EXPECT_EQ(m_reporter->getStreamMode(step.device, 0, 0, mode), step.result) << step.device;
        EXPECT_EQ(int(mode), step.result == 0 ? int(MODE_MTS) : -1) << step.device;
    }
    std::vector<std::string> asked;
    for (const auto& request : requestsTo(kLimit))
        asked.push_back(reporttest::paramsOf(request)["dids"].asString());
    EXPECT_EQ(asked, (std::vector<std::string>{"Z", "P", "P", "Q", "Q"}));
    EXPECT_EQ(requestsTo(kCount).size(), 4u);
}

TEST_F(P2pReporterTest, WatchAndTunnelReports) {
    const std::string watching = URL_REPORT_PULL_STREAM, closing = URL_REPORT_STOP_PULL_STREAM,
                      tunnel = URL_REPORT_P2P_TUNNEL;
    script({{watching, {{200, ok("null")}, {200, "{\"msg\":\"fail\"}"}}},
            {closing, {{200, ok("null")}}},
            {tunnel, {{200, ok("null")}}}});
    EXPECT_EQ(m_reporter->reportPullStream("client-1", "D1", 2, 1, MODE_MTS), 0);
    EXPECT_EQ(m_reporter->reportPullStream("client-1", "D1", 2, 1, MODE_P2P), -1);
    EXPECT_EQ(m_reporter->reportPullStream("", "D1", 2, 1, MODE_P2P), -1);
    EXPECT_EQ(m_reporter->reportStopPullStream("client-1", "", 2, 1), -1);
    EXPECT_EQ(m_reporter->reportStopPullStream("client-1", "D1", 2, 1), 0);
    EXPECT_EQ(m_reporter->reportP2PTraversalInfo("D1", "192.168.7.20", 65535, "10.0.0.3", 40000, 3, 0), 0);
    EXPECT_EQ(m_reporter->reportP2PTraversalInfo("D1", "fe80::1", 1, "10.0.0.3", 1, 3, 0), 0);
    EXPECT_EQ(m_reporter->reportP2PTraversalInfo("D1", "192.168.7.20", 1, "255.255.255.255", 1, 3, 0), -1);
    EXPECT_EQ(requests().size(), 4u);
    expectAllSigned();

    const auto watched = requestsTo(watching);
    ASSERT_EQ(watched.size(), 2u);
    const Json::Value params = reporttest::paramsOf(watched[0]);
    EXPECT_EQ(params["client"], "client-1");
    EXPECT_EQ(params["state"], "1");
    EXPECT_EQ(params["cid"], "2");
    EXPECT_EQ(params["sid"], "1");
    EXPECT_EQ(reporttest::paramsOf(watched[1])["state"], "0");
    EXPECT_FALSE(reporttest::paramsOf(requestsTo(closing)[0]).isMember("state"));

    const auto tunnels = requestsTo(tunnel);
    ASSERT_EQ(tunnels.size(), 1u);
    EXPECT_EQ(tunnels[0].wsse, "sign-ok dip=192.168.7.20 cip=10.0.0.3");
    const Json::Value report = reporttest::paramsOf(tunnels[0]);
    EXPECT_EQ(report["dport"], "65535");
    EXPECT_EQ(report["cport"], "40000");
    EXPECT_EQ(report["result"], "3");
    EXPECT_EQ(report["type"], "0");
}

TEST_F(P2pReporterTest, OverseasReportNeedsResult2000AndCarriesWsse) {
    const std::string path = "/device/D%2F1/channel/0/p2p-info";
    script({{path,
             {{200, "{\"Result\":2000,\"Msg\":\"ok\"}"}, {200, "{\"Result\":0,\"Msg\":\"success\"}"},
              {404, "{\"Result\":2000}"}}}});
    m_reporter->setClientAttribute("desk", "linux", "wifi", reporttest::kUser, reporttest::kPassword);
    m_reporter->setP2PLibVer("3.1");
    overseasP2pTraversalInfo info;
    info.deviceId = "D/1";  // escaped: an id cannot add path segments
    info.devIp = "192.168.7.20";
    info.devPort = 554;
    info.clientIp = "10.0.0.3";
    info.clientPort = 4000;
    info.punchCount = 2;
    info.punchTime = 120;
    info.p2pResult = 1;
    EXPECT_EQ(m_reporter->reportP2PTraversalInfo(info), 0);
    EXPECT_EQ(m_reporter->reportP2PTraversalInfo(info), -1);
    EXPECT_EQ(m_reporter->reportP2PTraversalInfo(info), -1);

    const auto sent = requestsTo(path);
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& request : sent)
        EXPECT_EQ(request.wsse, "wsse-ok");
    EXPECT_EQ(sent[0].header("User-Agent"), "");
    Json::Value report;
    ASSERT_TRUE(Json::Reader().parse(sent[0].body, report));
    EXPECT_EQ(report["ClientIp"], "10.0.0.3");
    EXPECT_EQ(report["ClientName"], "desk");
    EXPECT_EQ(report["ClientOS"], "linux");
    EXPECT_EQ(report["ClientNetType"], "wifi");
    EXPECT_EQ(report["DevPort"], 554);
    EXPECT_EQ(report["P2PLibVer"], "3.1");
    EXPECT_EQ(report["PunchTime"], 120);
    EXPECT_EQ(report["SID"].asString().size(), 32u);
    EXPECT_EQ(report["StreamType"], 1);
    Json::Value second;
    ASSERT_TRUE(Json::Reader().parse(sent[1].body, second));
    EXPECT_NE(report["SID"], second["SID"]);
}

TEST_F(P2pReporterTest, RegisteredDevicesGetTheirLimitsInOneBatch) {
    script({{kLimit, {{200, ok("{\"A\":\"4\",\"17\":1}")}}}, {kCount, {{200, ok("{\"online\":1}")}}}});
    EXPECT_TRUE(m_reporter->addDeviceInfo("[\"A\", 17]"));
    ASSERT_TRUE(waitForRequests(kLimit, 1));
    EXPECT_EQ(reporttest::paramsOf(requestsTo(kLimit)[0])["dids"], "17,A");
    EXPECT_TRUE(m_reporter->addDeviceInfo("[\"A\"]"));  // nothing new: no pass
    EXPECT_FALSE(m_reporter->addDeviceInfo("{\"A\":1}"));
    EXPECT_FALSE(m_reporter->deleteDeviceInfo("[\"unknown\"]"));

    // Once the pass has stored the limits, decisions ask for counts only.
    for (int i = 0; i < 1000 && !m_reporter->isThreadOver(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(m_reporter->isThreadOver());
    StreamMode mode;
    EXPECT_EQ(m_reporter->getStreamMode("A", 0, 0, mode), 0);
    EXPECT_EQ(mode, MODE_P2P);
    EXPECT_EQ(m_reporter->getStreamMode("17", 0, 0, mode), 0);
    EXPECT_EQ(mode, MODE_MTS);
    EXPECT_EQ(requestsTo(kLimit).size(), 1u);

    EXPECT_TRUE(m_reporter->deleteDeviceInfo("[\"A\", \"unknown\"]"));
    EXPECT_EQ(m_reporter->getStreamMode("A", 0, 0, mode), 0);
    EXPECT_EQ(requestsTo(kLimit).size(), 2u);
}

class ReporterManagerTest : public reporttest::StatisticsFixture {
protected:
    void TearDown() override {
        CReporterManager::getInstance()->uninit();
        StatisticsFixture::TearDown();
    }
};

TEST_F(ReporterManagerTest, RefusesBeforeInitAndKeepsTheFirstAddress) {
    CReporterManager* manager = CReporterManager::getInstance();
    manager->uninit();
    StreamMode mode = MODE_P2P;
    EXPECT_FALSE(manager->getStreamMode("D1", 0, 0, mode));
    EXPECT_EQ(mode, MODE_P2P);
    EXPECT_FALSE(manager->setClientAttribute("a", "b", "c", "d", "e"));
    EXPECT_FALSE(manager->reportPullStream("c", "D1", 0, 0, MODE_P2P));

    script({{kLimit, {{200, ok("{\"D1\":1}")}}}, {kCount, {{200, ok("{\"online\":0}")}}},
            {URL_REPORT_P2P_TUNNEL, {{200, ok("null")}}}});
    manager->init("127.0.0.1", port(), PROTOCOL_HTTPS, 3000);
    manager->init("127.0.0.9", port(), PROTOCOL_HTTPS, 3000);  // ignored
    EXPECT_TRUE(manager->getStreamMode("D1", 0, 0, mode));
    EXPECT_EQ(mode, MODE_P2P);
    // Ports are cut to 16 bits.
    EXPECT_TRUE(manager->reportP2PTraversalInfo("D1", "1.2.3.4", 65536, "5.6.7.8", -1, 0, 0));
    const Json::Value params = reporttest::paramsOf(requestsTo(URL_REPORT_P2P_TUNNEL).at(0));
    EXPECT_EQ(params["dport"], "0");
    EXPECT_EQ(params["cport"], "65535");

    // A new init after uninit takes the new address (here one that fails).
    manager->uninit();
    manager->init("127.0.0.9", port(), PROTOCOL_HTTPS, 3000);
    mode = MODE_P2P;
    EXPECT_FALSE(manager->getStreamMode("D1", 0, 0, mode));
    EXPECT_EQ(int(mode), -1);
}

TEST_F(ReporterManagerTest, UninitWaitsForRunningCalls) {
    script({{kLimit, {{200, ok("{\"D1\":3}")}}}, {kCount, {{200, ok("{\"online\":0}")}}}});
    CReporterManager* manager = CReporterManager::getInstance();
    std::atomic<bool> stop{false};
    std::atomic<int> decided{0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 3; ++i)
        callers.emplace_back([&] {
            while (!stop) {
                StreamMode mode;
                if (manager->getStreamMode("D1", 0, 0, mode))
                    ++decided;
                manager->reportPullStream("c", "D1", 0, 0, MODE_P2P);
            }
        });
    for (int round = 0; round < 20; ++round) {
        manager->init("127.0.0.1", port(), PROTOCOL_HTTPS, 3000);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        manager->uninit();
    }
    stop = true;
    for (auto& caller : callers)
        caller.join();
    EXPECT_GT(decided.load(), 0);
}

}  // namespace
