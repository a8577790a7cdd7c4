// The device table's state machine on a hand-moved clock, with a scripted
// tunnel and real device-SDK logins to the stand-in device.
#include "DeviceTableFixture.h"

using namespace logintest;
using devsdktest::FakeDevice;

TEST(DeviceConnect, LoginsFollowTheDeviceAnswersAndDroppedLinks) {
    FakeDevice fake;
    DeviceTable t;
    t.edit([&](auto& s) { s.portOf["A"] = fake.port(); });
    ASSERT_TRUE(t.table->addDevices({device("A")}));

    // Mapping started, tunnel not up: it waits without a time limit.
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_P2P_CONNECTING));
    EXPECT_EQ(DEV_STATUS_P2P_CONNECTING, t.statusAfterSweeps("A"));
    EXPECT_EQ(CDeviceConnect::kSweepIntervalMs, t.clock.lastPause());

    // Tunnel up: an asynchronous login over it, which the device accepts.
    t.edit([&](auto& s) { s.answer[fake.port()] = 1; });
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_LOGGING_IN));
    ASSERT_FALSE(fake.serveLogin(loginAccepted()).empty());
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_ONLINE));
    EXPECT_NE(std::string::npos, t.table->getDevLogInfo("A").find("\"ChanNum\""));
    std::string text;
    EXPECT_EQ(0, t.table->getErrNo("A", text));

    // The device drops the link: one notice to the listener, then a new login
    // while the tunnel lives; the device answers error 3 (retried).
    fake.dropClient();
    ASSERT_TRUE(devsdktest::waitFor([&] { return t.listener.seen().size() == 1; }, 20000));
    EXPECT_EQ("A", t.listener.seen()[0]);
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_LOGGING_IN));
    ASSERT_FALSE(fake.serveLogin(loginRefused(3)).empty());
    ASSERT_TRUE(devsdktest::waitFor([&] { return t.table->getErrNo("A", text) == 203; }, 20000));

    // Retried; error 7 is retried as well.
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_LOGGING_IN));
    ASSERT_FALSE(fake.serveLogin(loginRefused(7)).empty());
    ASSERT_TRUE(devsdktest::waitFor([&] { return t.table->getErrNo("A", text) == 207; }, 20000));

    // A refused account removes the entry at the next sweep.
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_LOGGING_IN));
    ASSERT_FALSE(fake.serveLogin(loginRefused(4)).empty());
    ASSERT_TRUE(t.waitStatus("A", -1));
    EXPECT_EQ(-1, t.table->getErrNo("A", text));
    EXPECT_EQ("", text);
    // ... but a later list adds it again.
    t.table->addDevices({device("A")});
    EXPECT_GE(t.status("A"), 0);
}

TEST(DeviceConnect, LostTunnelWaitsSixtySecondsAndOfflineDevicesAreDeactivated) {
    FakeDevice fake;
    DeviceTable t;
    t.mapTo("A", fake.port(), 1);
    t.table->addDevices({device("A")});
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_LOGGING_IN));
    ASSERT_FALSE(fake.serveLogin(loginAccepted()).empty());
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DUZADE_ONLINE));

    // The tunnel goes down under a logged-in device: logout, notice, wait.
    t.clock.hold();
    t.edit([&](auto& s) { s.answer[fake.port()] = 2; });
    t.clock.release();
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_WAIT_RETRY));
    std::string text;
    EXPECT_EQ(100, t.table->getErrNo("A", text));
    ASSERT_TRUE(devsdktest::waitFor([&] { return t.listener.seen().size() == 1; }, 20000));
    t.clock.waitSweeps(2);
    DeviceConnectInfo info;
    ASSERT_TRUE(t.table->getDeviceInfo("A", info));
    EXPECT_EQ(0, info.localPort);
    EXPECT_EQ(0, info.duzadeHandler);

    t.clock.advance(CDeviceConnect::kRetryDelayMs - 1);
    EXPECT_EQ(DEV_STATUS_WAIT_RETRY, t.statusAfterSweeps("A"));
    t.clock.hold();
    t.edit([&](auto& s) { s.answer[fake.port()] = 0; });
    t.clock.advance(1);
    t.clock.release();
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_P2P_CONNECTING));

    // The mapping fails again; while waiting the server reports the device
    // offline: inactive, kept.
    t.edit([&](auto& s) { s.answer[fake.port()] = 2; });
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_WAIT_RETRY));
    t.edit([&](auto& s) { s.state["A"] = 2; });
    ASSERT_TRUE(t.waitStatus("A", DEV_STATUS_DELETED));
    EXPECT_EQ(DEV_STATUS_DELETED, t.statusAfterSweeps("A"));
}

TEST(DeviceConnect, SixthDeviceEvictsByPolicyAndEvictedDevicesComeBack) {
    DeviceTable t;
    // B's tunnel fails (state 3); the others are refused by the tunnel and
    // stay at state 0.
    t.mapTo("B", 4001, 2);
    for (const char* sn : {"A", "B", "C", "D", "E"}) {
        t.table->addDevices({device(sn, 1)});
        t.clock.advance(10);
    }
    ASSERT_TRUE(t.waitStatus("B", DEV_STATUS_WAIT_RETRY));

    t.table->addDevices({device("F", 1)});
    EXPECT_EQ(DEV_STATUS_DELETED, t.status("B"));  // the failing one first
    t.table->addDevices({device("G", 1)});
    EXPECT_EQ(DEV_STATUS_DELETED, t.status("A"));  // then the least recently used
    EXPECT_EQ(DEV_STATUS_ADD_PORT, t.status("C"));

    // An unchanged evicted device comes back without evicting another.
    t.table->addDevices({device("B", 1)});
    EXPECT_NE(DEV_STATUS_DELETED, t.status("B"));
    for (const char* sn : {"C", "D", "E", "F", "G"})
        EXPECT_NE(DEV_STATUS_DELETED, t.status(sn)) << sn;

    // A changed password replaces the entry; the full table evicts again.
    t.table->addDevices({device("C", 1, "changed")});
    DeviceConnectInfo info;
    ASSERT_TRUE(t.table->getDeviceInfo("C", info));
    EXPECT_EQ("changed", info.devInfo.passwd);
    int inactive = 0;
    for (const char* sn : {"A", "B", "D", "E", "F", "G"})
        inactive += t.status(sn) == DEV_STATUS_DELETED;
    EXPECT_EQ(2, inactive);

    // Stop and restart: every entry, inactive ones included, maps again.
    t.table->disConnectAll();
    for (const char* sn : {"A", "B", "C", "D", "E", "F", "G"})
        EXPECT_EQ(DEV_STATUS_ADD_PORT, t.status(sn)) << sn;
    t.edit([](auto& s) { s.calls.clear(); });
    t.table->reConnectAll();
    ASSERT_TRUE(devsdktest::waitFor([&] {
        const auto calls = t.calls();
        return std::count(calls.begin(), calls.end(), "addPort A") > 0;
    }));
}
