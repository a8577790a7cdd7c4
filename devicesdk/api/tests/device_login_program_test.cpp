// The C caller of tests/client/device_login_calls.c: the SDK's main job from
// the exported header alone. This side is the port that hangs up and the
// stand-in device, which describes itself when the login asks; the program
// must name the hang-up's failure and print what the login reported.
#include <fstream>
#include <iterator>

#include "ApiTestSupport.h"
#include "NotADevicePeer.h"
#include "SpawnedProcess.h"

TEST(DeviceLoginProgram, ACallerInCLogsInReadsTheDeviceAndNamesAHangUp)
{
    apitest::NotADevicePeer hangsUp(apitest::NotADevicePeer::kHangsUp);
    ASSERT_GT(hangsUp.port(), 0);
    devsdktest::FakeDevice fake;
    std::string attributes(32, '\0');
    attributes[4] = 6; // alarm inputs
    attributes[5] = 3; // alarm outputs
    std::string disks(144 + 2 * 48, '\0');
    disks[0] = 2;
    fake.setDescription({attributes, "SN-C11-0042", disks});
    const apitest::CallerLog log("device_login_calls");
    MediaTools::SpawnedProcess program({DEVICE_LOGIN_CALLS_PATH, "127.0.0.1", std::to_string(fake.port()),
                                        std::to_string(hangsUp.port())},
                                       log);
    ASSERT_TRUE(program.running());
    // Four channels and class 5 (device type 6) in the login reply itself.
    EXPECT_FALSE(fake.serveLogin(apitest::newerDeviceLogin(), 30000).empty()) << "no login came";

    const int status = program.waitExit(60);
    std::ifstream in(log);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(0, status) << said;
    for (const char* line : {"hung up: CLIENT_LOGIN_FAIL_DISCONNECTED, CLIENT_ERR_LOGIN_DISCONNECTED",
                             "device: serial SN-C11-0042, type 6, 4 channels, 6 alarm inputs, 3 alarm outputs, 2 disks",
                             "done"})
        EXPECT_NE(std::string::npos, said.find(line)) << said;
    EXPECT_GE(hangsUp.accepted(), 1);
}
