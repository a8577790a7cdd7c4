// The device table over the real P2P tunnel: the P2P server stand-in with a
// registered device end, the real proxy client of the table, and a device-SDK
// login that can only reach the stand-in device through the mapped port.
#include <future>

#include "DeviceTableFixture.h"
#include "Tou/ProxyServerImpl.h"
#include "fake_signalling_server.h"
#include "private_network.h"
#include "wait_for.h"

using namespace logintest;
using devsdktest::FakeDevice;

TEST(DeviceConnectRealTunnel, LoginCrossesTheMappedPortAndTheLossOfTheDeviceEndIsReported) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    FakeSignallingServer server;
    server.serveDevice("DEV1");
    server.answerStun();
    FakeDevice fake;
    std::unique_ptr<Velkor::Tou::CProxyServerImpl> deviceEnd(new Velkor::Tou::CProxyServerImpl(
        "127.0.0.1", static_cast<unsigned short>(server.port()), "DEV1", "key", nullptr, 0, "device"));
    ASSERT_TRUE(waitFor([&] { return deviceEnd->getState() == Velkor::Tou::proxyStateOnline; }, 10000));

    RecordingListener listener;
    CDeviceConnect table("127.0.0.1", static_cast<unsigned short>(server.port()), "client", "key", 0);
    table.setListener(&listener);

    DeviceInfo dev = device("DEV1");
    dev.streamPort = static_cast<unsigned short>(fake.port());
    auto call = std::async(std::launch::async, [&] { return table.getDuzADEHandler(dev, 20000); });
    EXPECT_FALSE(fake.serveLogin(loginAccepted(), 20000).empty()) << "no login reached the device through the tunnel";
    const long handle = call.get();
    ASSERT_NE(0, handle);

    DeviceConnectInfo info;
    ASSERT_TRUE(table.getDeviceInfo("DEV1", info));
    EXPECT_EQ(DEV_STATUS_DUZADE_ONLINE, info.status);
    const unsigned short mapped = table.getP2PPort(dev, 1000);
    EXPECT_GE(mapped, 16759) << "the tunnel's local port, not the device's own";
    EXPECT_NE(mapped, fake.port());
    // The same handle while the login lives.
    EXPECT_EQ(handle, table.getDuzADEHandler(dev, 20000));

    // The device end goes: the tunnel and the login over it are lost, the
    // listener hears of it once the SDK notices.
    deviceEnd.reset();
    fake.dropClient();
    EXPECT_TRUE(waitFor(
        [&] {
            const auto ended = listener.seen();
            return std::find(ended.begin(), ended.end(), "DEV1") != ended.end();
        },
        90000));
    EXPECT_TRUE(waitFor(
        [&] { return table.getDeviceInfo("DEV1", info) && info.status != DEV_STATUS_DUZADE_ONLINE; }, 30000));
}
