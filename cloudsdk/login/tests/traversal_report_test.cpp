// The traversal report queue: order, bound, dropping on destruction, and
// delivery of tunnel results to the statistics stand-in.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "KQLogin/DeviceInfo.h"
#include "KQLogin/P2PTraversalReport.h"
#include "KQReport/ReporterManager.h"
#include "StatisticsFixture.h"

using namespace Velkor::KQCommon;

namespace {

// A device table stand-in: records what the worker asks and hands over, and
// can hold the worker inside the disconnect notice of "hold".
class FakeTable : public ITraversalReportOwner {
public:
    explicit FakeTable(std::set<std::string> listed) : m_listed(std::move(listed)) {}

    // The key is recorded before the answer, so waitSeen also counts devices that are not listed.
    // The false given for those is what keeps their reports from being sent.
    bool hasDeviceInfo(const std::string& key) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_seen.push_back("traversal " + key);
        m_changed.notify_all();
        return m_listed.count(key) > 0;
    }
    // While "hold" waits, the condition variable releases m_lock, so the test thread can still
    // call open, waitSeen and seen. Since m_open is never reset, a later "hold" would pass
    // straight through.
    void reportDuzAdeDisconnect(const std::string& devSn) override {
        std::unique_lock<std::mutex> guard(m_lock);
        m_seen.push_back("disconnect " + devSn);
        m_changed.notify_all();
        if (devSn == "hold")
            m_changed.wait(guard, [this] { return m_open; });
    }
    void open() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_open = true;
        m_changed.notify_all();
    }
    // The count is a total since construction, because m_seen is never shortened. False means that
    // 30 seconds passed first.
    bool waitSeen(size_t count) {
        std::unique_lock<std::mutex> guard(m_lock);
        return m_changed.wait_for(guard, std::chrono::seconds(30), [&] { return m_seen.size() >= count; });
    }
    std::vector<std::string> seen() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_seen;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::set<std::string> m_listed;
    std::vector<std::string> m_seen;
    bool m_open = false;
};

TEST(TraversalReportQueue, DisconnectsGoFirstAndTheBoundHolds) {
    FakeTable table({"A", "B"});
    {
        CP2PTraversalReport queue(&table);
        // With the worker parked here, the next three entries pile up in the queue. Otherwise it
        // could take A before C is even added, and the order would prove nothing.
        ASSERT_TRUE(queue.addDuzAdeDisconnectInfo("hold"));
        ASSERT_TRUE(table.waitSeen(1));  // the worker now waits inside "hold"
        EXPECT_TRUE(queue.addReportInfo("A", "1.2.3.4", 1, "5.6.7.8", 2, 0));
        EXPECT_TRUE(queue.addReportInfo("B", "1.2.3.4", 1, "5.6.7.8", 2, 0));
        EXPECT_TRUE(queue.addDuzAdeDisconnectInfo("C"));
        table.open();
        ASSERT_TRUE(table.waitSeen(4));
    }
    // C was added last but overtakes both traversal reports, while A and B keep their own order.
    EXPECT_EQ(table.seen(), (std::vector<std::string>{"disconnect hold", "disconnect C", "traversal A", "traversal B"}));
}

TEST(TraversalReportQueue, FullQueueRefusesAndDestructionDropsWaitingNotices) {
    FakeTable table({});
    // Declared outside the block because the thread must still run while the queue's destructor
    // waits for the worker.
    std::thread opener;
    {
        CP2PTraversalReport queue(&table);
        ASSERT_TRUE(queue.addDuzAdeDisconnectInfo("hold"));
        ASSERT_TRUE(table.waitSeen(1));
        // The worker has already taken "hold" off the queue, so exactly kMaxReports further
        // entries fit. The bound covers both kinds, which is why the disconnect notice below is
        // refused too.
        for (size_t i = 0; i < CP2PTraversalReport::kMaxReports; ++i)
            ASSERT_TRUE(queue.addReportInfo(("D" + std::to_string(i)).c_str(), "1.2.3.4", 1, "5.6.7.8", 2, 0));
        EXPECT_FALSE(queue.addReportInfo("late", "1.2.3.4", 1, "5.6.7.8", 2, 0));
        EXPECT_FALSE(queue.addDuzAdeDisconnectInfo("late"));
        // The destructor empties the queue first, then waits for the worker,
        // which the opener lets go well after that.
        opener = std::thread([&] {
            // The pause gives the destructor time to empty the queue. If the worker were let go
            // earlier, it could still take D0 and the final comparison would fail.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            table.open();
        });
    }
    opener.join();
    EXPECT_EQ(table.seen(), std::vector<std::string>{"disconnect hold"});
}

class TraversalDeliveryTest : public reporttest::StatisticsFixture {
protected:
    // The reporter belongs to the whole process, so it is dropped before the base fixture is torn
    // down and does not carry over into the next test.
    void TearDown() override {
        CReporterManager::getInstance()->uninit();
        StatisticsFixture::TearDown();
    }
};

TEST_F(TraversalDeliveryTest, ListedDevicesAreReportedWithEncodedAddresses) {
    script({{URL_REPORT_P2P_TUNNEL, {{200, "{\"msg\":\"success\"}"}}}});
    CReporterManager::getInstance()->init("127.0.0.1", port(), PROTOCOL_HTTPS, 3000);
    FakeTable table({"5G0A7B1C2D"});
    {
        CP2PTraversalReport queue(&table);
        EXPECT_TRUE(queue.addReportInfo("gone", "10.1.1.1", 1, "10.2.2.2", 2, 0));
        EXPECT_TRUE(queue.addReportInfo("5G0A7B1C2D", "192.168.1.64", 70000, "10.0.0.3", 4000, 5));
        ASSERT_TRUE(table.waitSeen(2));
        // waitSeen(2) only proves that the worker asked about the device; the request follows
        // later. The poll allows about 30 seconds, 1500 rounds of 20 ms.
        for (int i = 0; i < 1500 && requests().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wsse, "sign-ok dip=192.168.1.64 cip=10.0.0.3");
    const Json::Value params = reporttest::paramsOf(sent[0]);
    EXPECT_EQ(params["did"], "5G0A7B1C2D");
    // The port is cut to 16 bits on the way: 70000 - 65536 gives 4464.
    EXPECT_EQ(params["dport"], std::to_string(70000 & 0xFFFF));
    EXPECT_EQ(params["result"], "5");
    EXPECT_EQ(params["type"], "0");
}

TEST(DeviceDescription, DefaultsAndEquality) {
    DeviceInfo device;
    EXPECT_EQ(device.devType, 99);
    EXPECT_EQ(device.streamPort, 0);
    EXPECT_EQ(device, device);
    DeviceInfo other = device;
    // The password takes part in the comparison, so two descriptions that differ only there are
    // unequal.
    other.passwd = "x";
    EXPECT_NE(device, other);
}

}  // namespace
