// Device-SDK login steps of request threads: through the scripted tunnel to
// the stand-in device, which answers the real login exchange.
#include <gtest/gtest.h>

#include <string>

#include "DeviceTableFixture.h"
#include "KQCommon/MobileLog.h"
#include "RequestOwner.h"
#include "ScriptedLogins.h"

namespace {

// The stand-in device outlives the login component, which may still hold a
// connection to it.
struct TunnelledLogins {
    TunnelledLogins() {
        EXPECT_TRUE(logins.started);
        logins.mapTo("DEV1", device.port());
    }
    devsdktest::FakeDevice device;
    ScriptedLogins logins;
};

TEST(DeviceLoginStep, LiveRecordAndTalkRecordsGetTheHandle) {
    setMobileLogLevel(3, "");
    TunnelledLogins peers;
    OwnerGuard owner;

    auto* live = new KQSDK_DirectPlayerParams;
    live->serialNumber = "DEV1";
    live->user = "admin";
    live->password = "secret";
    ASSERT_TRUE(owner->start(live, 1));
    EXPECT_FALSE(peers.device.serveLogin(logintest::loginAccepted()).empty());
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
    TunnelledLogins peers;
    peers.logins.clock.hold();
    OwnerGuard owner;
    auto* playback = new KQSDK_DirectPBPlayerParams;
    playback->serialNumber = "NOT-MAPPED";
    playback->user = "admin";
    playback->password = "top-secret-pwd";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(owner->start(playback, 4));
    const RequestOwner::Report report = owner->next();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(report.record);
    EXPECT_FALSE(report.success);
    EXPECT_EQ(playback->loginHandle, 0);
    EXPECT_NE(log.find("getDuzADEHandler>failed, deviceInfo[{"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Sn\" : \"NOT-MAPPED\""), std::string::npos) << log;
    EXPECT_EQ(log.find("top-secret-pwd"), std::string::npos) << log;
}

}  // namespace
