// The widget's login-component slots over the login facade: server ports it
// refuses, and the state and error of a device it logged in to (the stand-in
// device behind the scripted tunnel) or does not hold.
#include "PluginTestSupport.h"
#include "strovin.h"

#include "FakeDevice.h"

#include <gtest/gtest.h>
#include <json/json.h>

namespace {

TEST(LoginComponent, RefusedPortsThenADevicesStateAndError) {
    strovin widget;
    for (int port : {0, -1, 65536, 70000})
        EXPECT_FALSE(widget.initLoginComponent("client", "key", "p2p.cloud.test", port)) << port;

    devsdktest::FakeDevice device;
    plugintest::TunnelledLogins logins(widget);
    ASSERT_NE(0, logins.Connect("LOG0001", device));
    // The scripted tunnel reports the P2P state 3 for every device: read as 0.
    EXPECT_EQ(0, widget.getDevState("LOG0001"));
    EXPECT_EQ(-1, widget.getDevState("")) << "no serial number";
    const Json::Value held = plugintest::ParseJson(widget.getErrNoAndDesc("LOG0001"));
    EXPECT_EQ(0, held["code"].asInt());
    EXPECT_EQ("", held["desc"].asString());
    const Json::Value unknown = plugintest::ParseJson(widget.getErrNoAndDesc("NOBODY"));
    EXPECT_EQ(-1, unknown["code"].asInt());

    // Removed from the component, the device is unknown there.
    EXPECT_TRUE(widget.delAllDevices());
    EXPECT_EQ(-1, plugintest::ParseJson(widget.getErrNoAndDesc("LOG0001"))["code"].asInt());
}

}  // namespace
