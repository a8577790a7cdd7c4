// Legacy configurations and the state records the library fills in shapes
// of its own, for a bridge login through the exports, with the stand-in AV
// library bound: the JSON it receives is read by jq, its answers come back
// in the legacy records.
#include <cstring>
#include <string>
#include <vector>

#include "ApiTestSupport.h"
#include "BridgeBound.h"
#include "JqRequest.h"
#include "avbridge/AVStateTypes.h"
#include "manager/DeviceStateRecords.h"
#include "rpc/LegacyEncodeStructures.h"

namespace {

std::string reply(const std::string& table)
{
    return R"({"result":true,"params":{"table":)" + table + "}}";
}

class DevSdkApiBridgeLegacy : public ::testing::Test {
protected:
    void SetUp() override
    {
        NET_DEVICEINFO_Ex info{};
        int error = 0;
        login = g_AVDuzADEMgr.Login("10.2.2.3", 37777, 37800, "admin", "pw", &info, &error);
        ASSERT_NE(login, 0);
        control.configs = configs;
        control.configCount = sizeof(configs) / sizeof(configs[0]);
    }
    void TearDown() override
    {
        g_AVDuzADEMgr.Logout(login);
        EXPECT_EQ(control.badSizes, 0);
    }
    const std::string modes = reply(R"([{"Mode":0},{"Mode":1},{"Mode":2}])");
    const std::string titles = reply(R"([{"Name":"Gate","SerialNo":0},{"Name":"Yard","SerialNo":1}])");
    const std::string outputs = reply(R"([{"Margin":[1,2,3,4]}])");
    const std::string colours = reply(R"([[{"Brightness":70,"TimeSection":"1 00:00:00-23:59:59"}]])");
    const std::string encodes = R"({"channel":-1,"result":true,"params":{"table":[{"MainFormat":[)"
                                R"({"VideoEnable":true,"Video":{"BitRate":1024,"FPS":15}}]}]}})";
    const std::string widgets = reply(R"([{"ChannelTitle":{"EncodeBlend":true,"Rect":[1,2,3,4]}}])");
    FakeAVControl::NamedConfig configs[6] = {
        {"RecordMode", modes.c_str()}, {"ChannelTitle", titles.c_str()}, {"VideoOut", outputs.c_str()},
        {"VideoColor", colours.c_str()}, {"Encode", encodes.c_str()}, {"VideoWidget", widgets.c_str()},
    };
    apitest::Session sdk;
    FakeAVControl control;
    BridgeBound bound{&control};
    LLONG login = 0;
};

TEST_F(DevSdkApiBridgeLegacy, RecordStatesAndChannelNamesBothWays)
{
    char states[8] = {};
    int length = -1;
    ASSERT_TRUE(CLIENT_QueryRecordState(login, states, sizeof(states), &length, 1000));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::vector<char>(states, states + 4), (std::vector<char>{2, 1, 0, 0}));
    char written[2] = {0, 2};
    ASSERT_TRUE(CLIENT_SetupRecordState(login, written, sizeof(written)));
    EXPECT_STREQ(control.setupCommand, "RecordMode");
    EXPECT_TRUE(devsdktest::jqHolds(control.setupText, "[.[].Mode] == [2, 0]")) << control.setupText;

    char names[4 * 32] = {};
    int count = -1;
    ASSERT_TRUE(CLIENT_QueryChannelName(login, names, sizeof(names), &count, 1000));
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(names + 32, "Yard");
    char renamed[32] = "Door";
    ASSERT_TRUE(CLIENT_SetupChannelName(login, renamed, sizeof(renamed)));
    EXPECT_STREQ(control.setupCommand, "ChannelTitle");
    EXPECT_TRUE(devsdktest::jqHolds(control.setupText, "{Name, SerialNo} == {Name: \"Door\", SerialNo: 0}"))
        << control.setupText;
}

TEST_F(DevSdkApiBridgeLegacy, NumberedConfigurationsAndAnUnservedCommand)
{
    std::vector<char> channel(sizeof(QXDEV_CHANNEL_CFG));
    unsigned int returned = 0;
    ASSERT_TRUE(CLIENT_GetDevConfig(login, 3, 0, channel.data(), static_cast<unsigned int>(channel.size()),
                                    &returned, 1000));
    EXPECT_EQ(returned, 408u);
    const auto& record = *reinterpret_cast<const QXDEV_CHANNEL_CFG*>(channel.data());
    EXPECT_EQ(record.stColorCfg[0].byBrightness, 70);
    EXPECT_EQ(record.stMainVideoEncOpt[0].wLimitStream, 1024);
    EXPECT_EQ(record.stMainVideoEncOpt[0].byFramesPerSec, 15);
    EXPECT_EQ(record.stChannelOSD.rcRect[3], 4);

    int margins[36] = {};
    ASSERT_TRUE(CLIENT_GetDevConfig(login, 65, 0, margins, sizeof(margins), &returned, 1000));
    EXPECT_EQ(returned, 144u);
    EXPECT_EQ(std::vector<int>(margins, margins + 4), (std::vector<int>{2, 4, 1, 3}));

    EXPECT_FALSE(CLIENT_GetDevConfig(login, 7, 0, margins, sizeof(margins), &returned, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0xFFFFFFFFu);
}

TEST_F(DevSdkApiBridgeLegacy, StateRecordsOfTheLibrarysOwnShape)
{
    AV_DUZADE::tagAV_SubSystemState subsystems{sizeof(subsystems), 2, {4, 5}};
    control.stateRecords[28] = &subsystems;
    tagNET_ALARM_SUBSYSTEM_STATE states{};
    states.dwSize = sizeof(states);
    int returned = 0;
    ASSERT_TRUE(CLIENT_QueryDevState(login, 5477, reinterpret_cast<char*>(&states), sizeof(states), &returned, 1000));
    EXPECT_EQ(returned, 1032);
    EXPECT_EQ(states.nStateNum, 2);
    EXPECT_EQ(states.emStates[1], 5);

    AV_DUZADE::tagAV_TalkFormatList formats{};
    formats.dwSize = sizeof(formats);
    formats.nCount = 1;
    formats.stuFormats[0] = {28, 7, 16000, 16, 40, {}};
    control.stateRecords[2] = &formats;
    QXDEV_TALKFORMAT_LIST list{};
    ASSERT_TRUE(CLIENT_QueryDevState(login, 9, reinterpret_cast<char*>(&list), sizeof(list), &returned, 1000));
    EXPECT_EQ(list.nSupportNum, 1);
    EXPECT_EQ(list.type[0].encodeType, 3);
    EXPECT_EQ(list.type[0].dwSampleRate, 16000u);
}

} // namespace
