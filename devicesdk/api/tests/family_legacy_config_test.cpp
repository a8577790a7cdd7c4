// The legacy configuration's users, alarm I/O and work state through the
// exported functions against the scripted stand-in device: what the device
// answered arrives in the caller's records, what the caller changed arrives
// at the device, and refusals keep their codes as the last error.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "config/IOControlTypes.h"
#include "manager/UserManageInfo.h"
#include "qxdvr/dvrinterface.h"

#include "ApiTestSupport.h"
#include "FakeLegacyConfig.h"
#include "OpensslTool.h"
#include "ScriptedDevice.h"
#include "ScriptedDeviceAlarms.h"
#include "ScriptedDeviceUsers.h"
#include "devicesdk/SdkTestCodes.h"

using devsdktest::AlarmPortsScript;
using devsdktest::ScriptedDevice;
using devsdktest::UserChannelScript;

namespace {

using sdktest::kWait;

afk_device_s* deviceOf(LLONG login) { return reinterpret_cast<afk_device_s*>(login); }

std::unique_ptr<_USER_MANAGE_INFO_NEW> newUserRecord()
{
    auto info = std::make_unique<_USER_MANAGE_INFO_NEW>();
    memset(info.get(), 0, sizeof *info);
    info->dwSize = sizeof *info;
    for (auto& group : info->groupListEx) group.dwSize = sizeof group;
    return info;
}

} // namespace

TEST(FamilyLegacyConfig, AlarmPortsAndWorkState)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    ScriptedDevice device(fake);
    AlarmPortsScript ports(device, 4, 3);
    ports.setAttributeCounts(4, 3);
    // The counts the connection reports itself.
    int counts[5] = {4, 3, 0, 0, 0};
    deviceOf(login)->set_info(deviceOf(login), 70, counts);
    ports.setOutputStates({1, 0, 1});
    std::string disks(144 + 48, '\0');
    disks[0] = 1;
    const uint32_t volume = 1000, free = 10;
    memcpy(&disks[144 + 32], &volume, 4);
    memcpy(&disks[144 + 36], &free, 4);
    const std::string state = std::string("\x05\x03\x02", 3) + "abc" + "xy" + "\x09";
    ports.setWorkState(state, std::string("\x01\x00\x01\x00\x02\x00", 6), 3, std::string("\x01\x00\x01\x01", 4),
                       disks);
    device.start();

    ALARM_CONTROL states[4];
    int count = -1;
    ASSERT_TRUE(CLIENT_QueryIOControlState(login, QX_ALARMOUTPUT, states, sizeof states, &count, kWait))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(3, count);
    EXPECT_EQ(1, states[0].state);
    EXPECT_EQ(0, states[1].state);
    EXPECT_EQ(2, states[2].index);
    EXPECT_EQ(1, states[2].state);

    const ALARM_CONTROL set[3] = {{0, 0}, {1, 1}, {2, 1}};
    ASSERT_TRUE(CLIENT_IOControl(login, QX_ALARMOUTPUT, const_cast<ALARM_CONTROL*>(set), sizeof set))
        << std::hex << CLIENT_GetLastError();
    // The call returns once its requests are queued; the device takes them one packet at a time.
    const std::vector<unsigned char> expected{0, 1, 1};
    EXPECT_TRUE(devsdktest::waitFor([&] { return ports.outputs() == expected; }));
    EXPECT_EQ(expected, ports.outputs());

    NET_DEV_WORKSTATE work;
    memset(&work, 0x5A, sizeof work);
    ASSERT_TRUE(CLIENT_GetDEVWorkState(login, &work, kWait)) << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(5u, work.dwDeviceStatic);
    EXPECT_EQ("abc", std::string(reinterpret_cast<char*>(work.byAlarmInStatic), 3));
    EXPECT_EQ("xy", std::string(reinterpret_cast<char*>(work.byAlarmOutStatic), 2));
    EXPECT_EQ(9u, work.dwLocalDisplay);
    EXPECT_EQ(1, work.stChanStatic[0].byRecordStatic);
    EXPECT_EQ(1000u, work.stHardDiskStatic[0].dwVolume);
    EXPECT_EQ(10u, work.stHardDiskStatic[0].dwFreeSpace);

    // Refusals: an unknown I/O kind, and three outputs that do not fit two entries.
    EXPECT_FALSE(CLIENT_QueryIOControlState(login, 4, states, sizeof states, &count, kWait));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_QueryIOControlState(login, QX_ALARMOUTPUT, states, 2 * sizeof states[0], &count, kWait));
    EXPECT_EQ(0x80000015u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(FamilyLegacyConfig, UsersListedAndPasswordChanged)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake, "pa55word");
    ASSERT_NE(0, login);
    ScriptedDevice device(fake);
    UserChannelScript users(device);
    // The name limits come from the version text (2.4: 16 bytes).
    device.answerBinary(0xA4, [](const std::string& packet) -> std::vector<std::string> {
        if (packet[8] == 26) return {cfgtest::systemInfoReply(26, "FTP:1:Record")};
        if (packet[8] == 8) return {cfgtest::systemInfoReply(8, "2.400")};
        return {};
    });
    users.answer(1, "1:ShutDown:memo1&&2:NetConf:&&3:AlarmConfig:");
    users.answer(5, "1:admin:1,2,3:all rights&&2:user:1:");
    users.answer(9, "1:admin:pa55word:1:1,2,3::1&&2:guest:guest:2:1::0");
    users.answer(10, "", 0);
    device.start();

    auto info = newUserRecord();
    ASSERT_TRUE(CLIENT_QueryUserInfoNew(login, info.get(), nullptr, kWait)) << std::hex << CLIENT_GetLastError();
    ASSERT_EQ(3u, info->dwRightNum);
    EXPECT_STREQ("NetConfig", info->rightList[1].name);
    ASSERT_EQ(2u, info->dwGroupNum);
    EXPECT_STREQ("all rights", info->groupListEx[0].memo);
    ASSERT_EQ(2u, info->dwUserNum);
    EXPECT_STREQ("guest", info->userList[1].name);
    EXPECT_EQ(16, info->byPSWMaxLength);

    _USER_INFO_NEW user{};
    user.dwSize = sizeof user;
    strcpy(user.name, "admin");
    strcpy(user.passWord, "n3w-pass");
    _USER_INFO_NEW before = user;
    strcpy(before.passWord, "pa55word");
    ASSERT_TRUE(CLIENT_OperateUserInfoNew(login, 6, &user, &before, nullptr, kWait))
        << std::hex << CLIENT_GetLastError();
    const auto requests = users.requests();
    std::vector<int> operations;
    for (const auto& request : requests) operations.push_back(request.operation);
    EXPECT_EQ((std::vector<int>{1, 5, 9, 10}), operations);
    EXPECT_NE(std::string::npos, requests.back().plain.find("n3w-pass")) << requests.back().plain;

    // The device refuses the next change (its code 8): the SDK's code for it.
    users.answer(10, "", 8);
    EXPECT_FALSE(CLIENT_OperateUserInfoNew(login, 6, &user, &before, nullptr, kWait));
    EXPECT_EQ(0x80000096u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_Logout(login));
    // Neither password reaches the SDK log.
    for (const char* secret : {"pa55word", "n3w-pass"}) EXPECT_EQ(std::string::npos, sdk.Log().find(secret)) << secret;
}

TEST(FamilyLegacyConfig, PtzAttributesThroughTheExport)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    cfgtest::LegacyBlockStore store;
    std::string attributes(56, '\0');
    for (size_t i = 0; i < attributes.size(); ++i) attributes[i] = static_cast<char>(0x40 + i);
    store.putComList(2, attributes);

    unsigned char out[56];
    int returned = -1;
    EXPECT_FALSE(CLIENT_GetPtzOptAttr(login, 3, out, 55, &returned, kWait));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_EQ(0, returned);
    ASSERT_TRUE(store.serve(fake, [&] { return CLIENT_GetPtzOptAttr(login, 3, out, 56, &returned, kWait); }))
        << std::hex << CLIENT_GetLastError();
    EXPECT_EQ(56, returned);
    EXPECT_EQ(0, memcmp(attributes.data(), out, 56));
    EXPECT_EQ(3, store.others().back()[9]) << "the protocol index the caller asked for";

    returned = -1;
    EXPECT_FALSE(CLIENT_GetPtzOptAttr(login, 3, out, 56, &returned, 0)) << "no answer awaited: no attributes";
    EXPECT_EQ(0x80000015u, CLIENT_GetLastError());
    EXPECT_EQ(0, returned);
    EXPECT_TRUE(CLIENT_Logout(login));
}
