// The developer script's device channel, as a user sees it: after sign-in
// the main page hands the stand-in device to the login component and plays
// its channel through it ("PlayQXRTStream"); the login crosses the P2P
// tunnel of the script's P2P server stand-in, the device serves a live view
// and the device's window shows its first picture. The page's steering button
// reaches the device as PTZ commands. "Quit" ends the device program with the
// rest.
#include "DemoRun.h"

namespace {

using namespace demotest;

using DemoDeviceTest = DemoRun;

TEST_F(DemoDeviceTest, TheDeviceChannelPlaysThroughTheLoginComponent) {
    auto script = start();
    const std::string main = signIn(1, 1);
    const std::vector<int> used = ports();
    const int device = devicePort();
    ASSERT_GT(device, 0) << readText(state + "/www/online/mac1.0/demo-config.js");

    // The two cameras take windows 0 and 1, the device the next one.
    EXPECT_TRUE(std::regex_search(log(), std::regex("call PlayQXRTStream \\{\"deviceSN\":\"DEMO-DEV-[0-9]+-[0-9]+\","
                                                    "\"channelID\":0,.* -> \"0\"")))
        << log();
    EXPECT_TRUE(waitFor([&] { return log().find("js: demo message NotifyPlayFirstFrame \"2\"") != std::string::npos; }))
        << log() << "\ndevice:\n" << deviceLog();
    // The device saw a login and a live view (the page named no address:
    // the tunnel found the device by its serial number).
    const std::string served = deviceLog();
    EXPECT_NE(served.find("login\n"), std::string::npos) << served;
    EXPECT_NE(served.find("live view started\n"), std::string::npos) << served;

    // Held and let go: the command "up" (0) of channel 0 reaches the device,
    // then the page's stop.
    ASSERT_TRUE(clickFor(main, kSteerUp, "QXPTZControl")) << log();
    EXPECT_TRUE(waitFor([&] { return deviceLog().find("ptz channel 0 command 0 ") != std::string::npos; }))
        << deviceLog();
    EXPECT_TRUE(waitFor([&] { return log().find("\"isStop\":true} -> \"\"") != std::string::npos; })) << log();

    quitAndExpectStopped(main, script, used);
    EXPECT_FALSE(accepts(device));
}

}  // namespace
