// Device-SDK login steps of request threads: through the scripted tunnel to
// the stand-in device, which answers the real login exchange.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "DeviceTableFixture.h"
#include "KQCommon/LoginManager.h"
#include "KQCommon/MobileLog.h"
#include "RequestOwner.h"

using namespace Velkor::KQCommon;

namespace {

struct TunnelledLogins {
    TunnelledLogins() {
        CLoginManager::getInstance()->setDeviceConnectFactory(
            [this](const std::string&, unsigned short, const std::string&, const std::string&, int) {
                std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                    new cloudtest::ScriptedProxyClient(tunnel, tunnelMutex));
                return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
            });
        EXPECT_TRUE(CLoginManager::getInstance()->init("p2p.cloud.test", 8800, "client", "key"));
        std::lock_guard<std::mutex> lock(tunnelMutex);
        tunnel.portOf["DEV1"] = static_cast<unsigned short>(device.port());
        tunnel.answer[static_cast<unsigned short>(device.port())] = 1;
    }
    ~TunnelledLogins() {
        clock.release();
        CLoginManager::getInstance()->unInit();
        CLoginManager::getInstance()->setDeviceConnectFactory(nullptr);
    }
    devsdktest::FakeDevice device;
    cloudtest::ScriptedProxyClient::Script tunnel;
    std::mutex tunnelMutex;
    cloudtest::FakeClock clock;
};

TEST(DeviceLoginStep, LiveRecordAndTalkRecordsGetTheHandle) {
    setMobileLogLevel(3, "");
    TunnelledLogins logins;
    OwnerGuard owner;

    auto* live = new KQSDK_DirectPlayerParams;
    live->serialNumber = "DEV1";
    live->user = "admin";
    live->password = "secret";
    ASSERT_TRUE(owner->start(live, 1));
    EXPECT_FALSE(logins.device.serveLogin(logintest::loginAccepted()).empty());
    RequestOwner::Report report = owner->next();
    ASSERT_TRUE(report.success);
    EXPECT_NE(live->loginHandle, 0);

    // Talk names no account: the stored one of the device serves.
    auto* talk = new KQSDK_DeviceTalkerParams;
    talk->serialNumber = "DEV1";
    ASSERT_TRUE(owner->start(talk, 8));
    report = owner->next();
    EXPECT_TRUE(report.success);
    EXPECT_EQ(talk->loginHandle, live->loginHandle);
}

TEST(DeviceLoginStep, AFailedLoginIsReportedAndLoggedWithoutThePassword) {
    setMobileLogLevel(3, "");
    TunnelledLogins logins;
    logins.clock.hold();
    OwnerGuard owner;
    auto* playback = new KQSDK_DirectPBPlayerParams;
    playback->serialNumber = "NOT-MAPPED";
    playback->user = "admin";
    playback->password = "top-secret-pwd";
    testing::internal::CaptureStdout();
    ASSERT_TRUE(owner->start(playback, 4));
    const RequestOwner::Report report = owner->next();
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(report.record);
    EXPECT_FALSE(report.success);
    EXPECT_EQ(playback->loginHandle, 0);
    EXPECT_NE(log.find("getDuzADEHandler>failed, deviceInfo[{"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Sn\" : \"NOT-MAPPED\""), std::string::npos) << log;
    EXPECT_EQ(log.find("top-secret-pwd"), std::string::npos) << log;
}

}  // namespace
