// Device control through the exported interface: the module in the
// manager's slot answers the control exports, and the upgrade state reaches
// it through the device-state query.
#include <gtest/gtest.h>

#include <string>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"
#include "devicesdk/ClientSdk.h"

TEST(FamilyControl, ExportsReachTheControlModule)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    unsigned char answer = 1;
    script.answerBinary(0x60, [&](const std::string& packet) {
        return std::vector<std::string>{
            devsdktest::makePacket(0x60, "", {{8, static_cast<unsigned char>(packet[8])}, {12, answer}})};
    });
    script.start();
    EXPECT_FALSE(CLIENT_RebootDev(login));
    EXPECT_EQ(0x80000019u, CLIENT_GetLastError());
    answer = 0;
    EXPECT_TRUE(CLIENT_ControlDevice(login, 0, nullptr, 3000));
    EXPECT_FALSE(CLIENT_ControlDevice(login, 48, nullptr, 3000));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_SendUpgrade(1234));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // The upgrade state: a short buffer is refused by the control module.
    char state[8] = {};
    int returned = 0;
    EXPECT_FALSE(CLIENT_QueryDevState(login, 89, state, sizeof state, &returned, 1000));
    EXPECT_TRUE(CLIENT_Logout(login));
}
