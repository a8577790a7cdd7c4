// Device commands of the main window's page through the real login
// component: the stand-in device is reached only through its P2P tunnel
// (the P2P server stand-in on the program's P2P port of a loopback address,
// the device's tunnel end, the device behind it). The page plays its channel,
// steers its PTZ head and asks its upgrade service, a python3 http.server
// stand-in behind the tunnel's port 9990, whose answer comes back as the
// page's "NotifyUpgradeDevice".
#include "DevicePageFixture.h"
#include "TunnelledDevice.h"

namespace {

using namespace cloudtest;

// Its own serial number: device ends of other tests' serial numbers leave
// this test's broadcasts unanswered.
const char kSerial[] = "CMD-DEV-1";
// The program's P2P port, fixed in its build; each test gets a loopback address of its own.
const int kP2PPort = 8800;
// The device's upgrade service, behind the tunnel.
const int kUpgradePort = 9990;

class DeviceCommandsTest : public clienttest::DevicePageTest {
protected:
    void SetUp() override {
        site.SetUp("devices");
        if (HasFatalFailure())
            return;
        device = std::make_unique<clienttest::TunnelledDevice>(kSerial, kP2PPort, site.dir + "/device.out");
        ASSERT_GT(device->devicePort, 0) << "strovin_tunnelled_device did not start: " << device->log();
        openFrame(device->host, kP2PPort);
    }
    void TearDown() override {
        frame.reset();
        device.reset();
    }
    // Waits until the device program wrote `text` (its library's log lines
    // come between, colour codes and all).
    bool deviceSaid(const std::string& text) {
        return waitUntil(60, [&] { return device->log().find(text) != std::string::npos; });
    }

    std::unique_ptr<clienttest::TunnelledDevice> device;
};

TEST_F(DeviceCommandsTest, PlaysSteersAndAsksTheUpgradeServiceThroughTheTunnel) {
    const std::string log = site.dir + "/upgrade.log";
    PythonStandIn upgrade("upgrade_standin.py", {"--user", "admin", "--password", "admin", "--serial", kSerial, "--log",
                                                  log, "--port", std::to_string(kUpgradePort)});
    ASSERT_TRUE(upgrade.ready()) << "upgrade stand-in on 127.0.0.1:" << kUpgradePort << ": " << upgrade.error();

    EXPECT_EQ(ask("AddDevices", "[{\"Sn\":\"" + std::string(kSerial) + "\",\"Type\":0,\"User\":\"admin\",\"Pwd\":\"admin\","
                                "\"Port\":" + std::to_string(device->devicePort) + "}]"),
              "");
    ask("SetWndNum", "4");
    EXPECT_EQ(ask("PlayQXRTStream", "{\"deviceSN\":\"" + std::string(kSerial) +
                                        "\",\"channelID\":0,\"streamType\":0,\"useSelectedWin\":true,"
                                        "\"isDragPlay\":false,\"strDeviceName\":\"d\",\"deviceType\":0}"),
              "0");
    ASSERT_EQ(message("NotifyPlayFirstFrame"), "0") << messages() << "\ndevice:\n" << device->log();
    EXPECT_TRUE(deviceSaid("login\n")) << device->log();
    EXPECT_TRUE(deviceSaid("live view started\n")) << device->log();

    // The selected window plays: its PTZ command reaches the device as command 5.
    EXPECT_EQ(ask("QXPTZControl", "{\"deviceSN\":\"" + std::string(kSerial) +
                                      "\",\"channelID\":0,\"PTZCommand\":5,\"step\":4,\"isStop\":false}"),
              "");
    EXPECT_TRUE(deviceSaid("ptz channel 0 command 5 ")) << device->log();

    // The upgrade request crosses the tunnel to the service's port; its
    // answer reaches the page with the device's serial number.
    EXPECT_EQ(ask("UpgradeDevice",
                  "{\"deviceSN\":\"" + std::string(kSerial) + "\",\"userName\":\"admin\",\"password\":\"admin\"}"),
              "");
    // (The page gets the styled reply with its line feeds taken out.)
    EXPECT_EQ(message("NotifyUpgradeDevice"),
              "{   \"SN\" : \"" + std::string(kSerial) + "\",   \"state\" : \"upgrading\"}")
        << messages();
    const std::vector<LoggedRequest> asked = readRequestLog(log);
    ASSERT_EQ(asked.size(), 1u) << readText(log);
    EXPECT_EQ(asked[0].path, "/upgrade-service/upgrade");
    EXPECT_EQ(asked[0].wsse, "ok");
}

}  // namespace
