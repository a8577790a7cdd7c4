// Ports and login handles handed to callers that wait for them, over the
// scripted tunnel and real device-SDK logins to the stand-in device.
#include "DeviceTableFixture.h"

using namespace logintest;
using devsdktest::FakeDevice;

namespace {

// getDuzADEHandler on a thread of its own while the stand-in answers the login.
long handlerWithLogin(DeviceTable& t, FakeDevice& fake, const DeviceInfo& dev, const std::string& reply) {
    auto call = std::async(std::launch::async, [&] { return t.table->getDuzADEHandler(dev, 15000); });
    EXPECT_FALSE(fake.serveLogin(reply).empty());
    return call.get();
}

}  // namespace

TEST(DeviceConnectOnDemand, HandlerIsReusedAndTheStoredAccountCompletesRequests) {
    FakeDevice fake;
    DeviceTable t;
    t.mapTo("A", fake.port(), 1);
    // Without an account and not in the table: nothing is tried or stored.
    EXPECT_EQ(0, t.table->getDuzADEHandler(device("A", 0, ""), 15000));
    EXPECT_EQ(-1, t.status("A"));

    const long handle = handlerWithLogin(t, fake, device("A"), loginAccepted());
    ASSERT_NE(0, handle);
    EXPECT_EQ(DEV_STATUS_DUZADE_ONLINE, t.status("A"));
    std::string text;
    EXPECT_EQ(0, t.table->getErrNo("A", text));
    EXPECT_NE(std::string::npos, t.table->getDevLogInfo("A").find("\"LeftLogTimes\""));

    // Tunnel and login up: the same handle at once, only lastUseTime moves.
    t.clock.advance(5000);
    EXPECT_EQ(handle, t.table->getDuzADEHandler(device("A"), 15000));
    DeviceConnectInfo info;
    ASSERT_TRUE(t.table->getDeviceInfo("A", info));
    EXPECT_EQ(t.clock.now(), info.lastUseTime);
    // An empty password takes the stored one.
    EXPECT_EQ(handle, t.table->getDuzADEHandler(device("A", 0, ""), 15000));
}

TEST(DeviceConnectOnDemand, WrongPasswordGivesTheAttemptsLeftAndTheEntryGoes) {
    FakeDevice fake;
    DeviceTable t;
    t.mapTo("A", fake.port(), 1);
    t.clock.hold();  // keep the sweep from removing the refused entry before we look
    EXPECT_EQ(0, handlerWithLogin(t, fake, device("A", 0, "wrong"), loginRefused(1, 3)));
    std::string text;
    EXPECT_EQ(201, t.table->getErrNo("A", text));
    EXPECT_EQ("3", text);
    EXPECT_EQ(DEV_STATUS_UNAUTHORIZED, t.status("A"));
    t.clock.release();
    ASSERT_TRUE(t.waitStatus("A", -1));
    EXPECT_EQ(-1, t.table->getErrNo("A", text));
    EXPECT_EQ("", text);
}

TEST(DeviceConnectOnDemand, FailedMappingLeavesAnEntryForThePollThread) {
    DeviceTable t;
    t.clock.hold();
    EXPECT_EQ(0, t.table->getDuzADEHandler(device("A"), 100));  // the tunnel refuses
    std::string text;
    EXPECT_EQ(100, t.table->getErrNo("A", text));
    EXPECT_EQ(DEV_STATUS_P2P_CONNECTING, t.status("A"));
}

TEST(DeviceConnectOnDemand, PortsPerDeviceAndPerDevicePort) {
    DeviceTable t;
    t.mapTo("X", 6000, 1);
    t.mapTo("B", 6002, 1);
    t.clock.hold();
    // No port, not in the table: refused, nothing stored.
    DeviceInfo noPort = device("X", 1);
    noPort.streamPort = 0;
    EXPECT_EQ(0, t.table->getP2PPort(noPort, 1000));
    EXPECT_EQ(-1, t.status("X"));

    EXPECT_EQ(6000, t.table->getP2PPort(device("X", 1), 1000));
    EXPECT_EQ(DEV_STATUS_P2P_CONNECTED, t.status("X"));
    // Type 0 without a password is stored as a tunnel-only device.
    EXPECT_EQ(6002, t.table->getP2PPort(device("B", 0, ""), 1000));
    DeviceConnectInfo info;
    ASSERT_TRUE(t.table->getDeviceInfo("B", info));
    EXPECT_EQ(1, info.devInfo.devType);

    // The serial-and-port form keeps its own entries beside X's.
    t.mapTo("X", 6001, 1);
    EXPECT_EQ(6001, t.table->getP2PPort("X", 9990, 1000));
    t.mapTo("X", 6003, 1);
    EXPECT_EQ(6003, t.table->getP2PPort("X", 554, 1000));
    ASSERT_TRUE(t.table->getDeviceInfo("X9990", info));
    EXPECT_EQ(2, info.devInfo.devType);
    EXPECT_EQ(9990, info.devInfo.streamPort);
    ASSERT_TRUE(t.table->getDeviceInfo("X554", info));
    EXPECT_EQ(554, info.devInfo.streamPort);
    EXPECT_EQ(6000, t.table->getP2PPort(device("X", 1), 1000));  // X itself unchanged

    // A known port is handed out again while its tunnel is up; a lost one is mapped anew.
    EXPECT_EQ(6001, t.table->getP2PPort("X", 9990, 1000));
    t.edit([](auto& s) { s.answer[6001] = 2; });
    t.mapTo("X", 6004, 1);
    EXPECT_EQ(6004, t.table->getP2PPort("X", 9990, 1000));
    const auto calls = t.calls();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "deletePort 6001"));
}

TEST(DeviceConnectOnDemand, CallbacksForUnknownHandlesOnlyLog) {
    DeviceTable t;
    t.table->addDevices({device("A", 1)});
    CDeviceConnect::onDuzADEDisConnect(12345, nullptr, 0, (long long)(intptr_t)t.table.get());
    CDeviceConnect::onDuzADEDisConnect(12345, nullptr, 0, 0);
    NET_DEVICEINFO_Ex info{};
    CDeviceConnect::onDuzADELoginCallBack(12345, nullptr, 0, 1, info, 0, (long)(intptr_t)t.table.get(), nullptr);
    EXPECT_NE(DEV_STATUS_DUZADE_ONLINE, t.status("A"));
    EXPECT_TRUE(t.listener.seen().empty());
}
