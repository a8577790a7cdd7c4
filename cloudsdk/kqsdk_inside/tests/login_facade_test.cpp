// The login facade and the stream reporter against the stand-ins: the cloud
// REST service (server configuration), the statistics server over HTTPS,
// and the login component over the scripted tunnel.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CloudRestParameter.h"
#include "CloudRestStandIn.h"
#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "KQReport/ReporterManager.h"
#include "KQSDK/KQSDK_LoginManager.h"
#include "KQSDK/KQSDK_LoginObserverManager.h"
#include "KQSDK/KQSDK_ReporterThread.h"
#include "KQSDK/KQSDK_RestManager.h"
#include "ReporterWait.h"
#include "ScriptedProxyClient.h"
#include "StatisticsFixture.h"
#include "StatisticsStandIn.h"

using namespace Velkor::KQCommon;

namespace {

template <class Condition>
bool eventually(Condition condition, int seconds = 60) {
    for (int i = 0; i < seconds * 100 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

// The reporters' 15 s waits on a clock the test moves.
class ReporterClock {
public:
    ReporterClock() {
        kqsdk::setReporterWait([this](Velkor::Infra::CSemaphore& stop, uint32_t ms) { return wait(stop, ms); });
    }
    ~ReporterClock() { kqsdk::setReporterWait(nullptr); }
    void advance(uint64_t ms) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_now += ms;
        m_changed.notify_all();
    }
    int waits() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_waits;
    }

private:
    bool wait(Velkor::Infra::CSemaphore& stop, uint32_t ms) {
        std::unique_lock<std::mutex> lock(m_lock);
        ++m_waits;
        const uint64_t deadline = m_now + ms;
        while (true) {
            if (stop.tryPend() == 0)
                return true;
            if (m_now >= deadline)
                return false;
            m_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
    uint64_t m_now = 0;
    int m_waits = 0;
};


class StreamReporter : public reporttest::StatisticsFixture {};

// What the statistics server answers to an accepted report.
const char kAccepted[] = "{\"id\":1,\"code\":0,\"msg\":\"success\",\"data\":null}";

}  // namespace

TEST_F(StreamReporter, StoppedAtFortySecondsItSentThreeReportsAndAStop) {
    script({{URL_REPORT_PULL_STREAM, {{200, kAccepted}}},
            {URL_REPORT_STOP_PULL_STREAM, {{200, kAccepted}}}});
    KQSDK_RestApiParameter parameter = cloudtest::cloudRestParameter("client-9");
    ASSERT_TRUE(KQSDK_RestManager::shareInstance()->initRestApi(&parameter));
    CReporterManager::getInstance()->init("127.0.0.1", port(), PROTOCOL_HTTPS, 3000);
    ReporterClock clock;

    KQSDK_ReporterThread* reporter = KQSDK_ReporterThread::startReport("D1", 2, 1, 1);
    ASSERT_NE(nullptr, reporter);
    for (int step = 1; step <= 3; ++step) {  // at 0, 15 and 30 s
        ASSERT_TRUE(eventually([&] { return clock.waits() == step; })) << step;
        EXPECT_EQ(size_t(step), requestsTo(URL_REPORT_PULL_STREAM).size());
        clock.advance(step < 3 ? 15000 : 10000);
    }
    KQSDK_ReporterThread::stopReport(reporter);
    EXPECT_EQ(nullptr, reporter);
    ASSERT_TRUE(eventually([&] { return requestsTo(URL_REPORT_STOP_PULL_STREAM).size() == 1; }));
    const auto reports = requestsTo(URL_REPORT_PULL_STREAM);
    ASSERT_EQ(3u, reports.size());
    const Json::Value params = reporttest::paramsOf(reports[0]);
    EXPECT_EQ("client-9", params["client"].asString());
    EXPECT_EQ("2", params["cid"].asString());
    EXPECT_EQ(3, clock.waits());
    KQSDK_ReporterThread::stopReport(reporter);  // a cleared pointer is left alone

    CReporterManager::getInstance()->uninit();
    KQSDK_RestManager::shareInstance()->unintRestApi();
}

namespace {

// Without a server host the facade asks the cloud for the servers, then
// starts the login component on "p2p" and the statistics reporter on "pss".
void startFromTheCloudsConfiguration() {
    cloudtest::StatisticsStandIn statistics;
    ASSERT_TRUE(statistics.start(std::string("{\"") + URL_REPORT_STOP_PULL_STREAM + "\": [{\"status\": 200, \"body\": " +
                                 Json::valueToQuotedString(kAccepted) + "}]}"))
        << statistics.error();

    cloudtest::CloudRestStandIn cloud;
    ASSERT_TRUE(cloud.start(R"({"civil.misc.GetServerConfig": {"data": {"servers": [
        {"host": "p2p.cloud.test", "type": "p2p", "port": 8800},
        {"host": "127.0.0.1", "type": "pss", "port": )" + std::to_string(statistics.port()) + R"(}]}}})"))
        << cloud.error();
    KQSDK_RestApiParameter parameter = cloudtest::cloudRestParameter("client-9");
    ASSERT_TRUE(KQSDK_RestManager::shareInstance()->initRestApi(&parameter));

    std::mutex mutex;
    std::string startedOn;
    cloudtest::ScriptedProxyClient::Script script;
    cloudtest::FakeClock clock;
    CLoginManager::getInstance()->setDeviceConnectFactory(
        [&](const std::string& host, unsigned short port, const std::string&, const std::string&, int) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                startedOn = host + ":" + std::to_string(port);
            }
            std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(new cloudtest::ScriptedProxyClient(script, mutex));
            return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
        });

    KQSDK_LoginManager* login = KQSDK_LoginManager::getInstance();
    EXPECT_FALSE(login->initComponent(nullptr, "key", nullptr, 0));
    ASSERT_TRUE(login->initComponent("client", "0123456789abcdef", nullptr, 0));
    ASSERT_TRUE(eventually([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !startedOn.empty();
    }));
    EXPECT_EQ("p2p.cloud.test:8800", startedOn);
    // The reporter, set up right after the component, speaks HTTPS to the "pss" server.
    EXPECT_TRUE(eventually([] { return CReporterManager::getInstance()->reportStopPullStream("client-9", "D1", 0, 0); }));
    const auto reports = statistics.requests();
    ASSERT_FALSE(reports.empty());
    for (const auto& report : reports)
        EXPECT_EQ(URL_REPORT_STOP_PULL_STREAM, report.path);

    login->unInit();
    EXPECT_EQ(-1, login->getDevState("A"));
    CReporterManager::getInstance()->uninit();
    KQSDK_RestManager::shareInstance()->unintRestApi();
    CLoginManager::getInstance()->setDeviceConnectFactory(nullptr);
}

}  // namespace

TEST(LoginFacade, WithoutAHostItStartsOnTheServersTheCloudNames) {
    CLOUD_IN_OWN_NAMESPACE(startFromTheCloudsConfiguration();)
}

TEST(LoginFacade, WithAHostItStartsAtOnce) {
    CLoginManager::getInstance()->setDeviceConnectFactory(nullptr);
    KQSDK_LoginManager* login = KQSDK_LoginManager::getInstance();
    EXPECT_FALSE(login->initComponent("client", nullptr, "p2p.test", 8800));
    EXPECT_FALSE(login->initComponent("client", "key", "p2p.test", 0));
    std::string description = "x";
    EXPECT_EQ(-1, login->getErrNo("A", description));
    EXPECT_FALSE(login->disConnectAll());
}

namespace {
struct Observer : ILoginListener {
    void onDuzADEDisconnect(const std::string& serial) override {
        seen.push_back(serial);
        if (leaveOnCall)  // from inside its own call: must not wait for itself
            KQSDK_LoginObserverManager::getInstance()->forgetObserver(this);
    }
    std::vector<std::string> seen;
    bool leaveOnCall = false;
};
}  // namespace

TEST(LoginObservers, EachObserverOnceAndRemovalStopsEvents) {
    KQSDK_LoginObserverManager* observers = KQSDK_LoginObserverManager::getInstance();
    Observer a, b;
    observers->addObserver(&a);
    observers->addObserver(&a);
    observers->addObserver(&b);
    observers->addObserver(nullptr);
    observers->onDuzADEDisconnect("S1");
    EXPECT_EQ(std::vector<std::string>{"S1"}, a.seen);
    observers->removeObserver(&a);
    observers->forgetObserver(nullptr);
    observers->onDuzADEDisconnect("S2");
    EXPECT_EQ(std::vector<std::string>{"S1"}, a.seen);
    EXPECT_EQ((std::vector<std::string>{"S1", "S2"}), b.seen);
    b.leaveOnCall = true;
    observers->onDuzADEDisconnect("S3");
    observers->onDuzADEDisconnect("S4");
    EXPECT_EQ((std::vector<std::string>{"S1", "S2", "S3"}), b.seen);
}
