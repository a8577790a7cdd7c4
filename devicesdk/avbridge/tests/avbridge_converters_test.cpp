#include <gtest/gtest.h>

#include <cstring>

#include "FakeAVBinding.h"
#include "Utils/LegacyUserTexts.h"
#include "avbridge/AVDuzADEMgr.h"
#include "rpc/AlarmRecords.h"

namespace {

using AV_DUZADE::tagAV_Time;

TEST(AVBridgeRights, NamesMapToNumbersIgnoringCase)
{
    CAVDuzADEMgr bridge;
    EXPECT_EQ(bridge.m_mapRights.size(), 126u);
    const struct {
        const char* name;
        int number;
    } rows[] = {{"bypass", 10002}, {"", 61},           {"Monitor_01", 4},          {"monitor_16", 19},
                {"Replay_16", 36}, {"NetPreview_16", 80}, {"AlarmConfirm_001", 20002}, {"DefenceConfig_016", 30017},
                {"Talk", 50130},   {"NoSuchRight", -1}};
    for (const auto& row : rows) EXPECT_EQ(bridge.GetRightsIntFromString(row.name), row.number) << row.name;
    for (int missing : {42, 44, 48}) EXPECT_EQ(bridge.m_mapRights.count(missing), 0u);
    bridge.Init(); // refilling keeps one entry per number
    EXPECT_EQ(bridge.m_mapRights.size(), 126u);
}

TEST(AVBridgeConvert, TimesRoundTripAndPack)
{
    const tagAV_Time zero = CAVDuzADEMgr::ConvertNetTimeToAVTime(nullptr);
    EXPECT_EQ(zero.dwSize, 32u);
    EXPECT_EQ(zero.nYear, 2000);
    EXPECT_EQ(zero.nMonth, 1);
    EXPECT_EQ(zero.nDay, 1);

    const NET_TIME net{2017, 11, 20, 8, 30, 15};
    tagAV_Time av{};
    av.nReserved = 77;
    ASSERT_TRUE(CAVDuzADEMgr::ConvertNetTimeToAVTime(&net, &av));
    EXPECT_EQ(av.nReserved, 77); // the whole-record form alone writes it
    EXPECT_FALSE(CAVDuzADEMgr::ConvertNetTimeToAVTime(&net, nullptr));
    NET_TIME back{};
    ASSERT_TRUE(CAVDuzADEMgr::ConvertAVTimeToNetTime(av, &back));
    EXPECT_EQ(0, memcmp(&back, &net, sizeof(net)));

    _QXDEVTIME packed{};
    ASSERT_TRUE(CAVDuzADEMgr::ConvertAVTimeToQXDEVTIME(av, &packed));
    uint32_t word;
    memcpy(&word, &packed, sizeof(word));
    EXPECT_EQ(word >> 26, 17u);
    EXPECT_EQ((word >> 22) & 0xf, 11u);
    EXPECT_EQ(word & 0x3f, 15u);

    const long seconds = CAVDuzADEMgr::ConvertAVTimeToLong(av);
    const tagAV_Time later = CAVDuzADEMgr::AVTimeAddSecond(av, 3600 * 16); // across midnight
    EXPECT_EQ(later.nDay, 21);
    EXPECT_EQ(later.nHour, 0);
    EXPECT_EQ(CAVDuzADEMgr::AVTimeDuration(later, av), 3600u * 16);
    EXPECT_EQ(CAVDuzADEMgr::AVTimeDuration(av, later), 3600u * 16);
    EXPECT_EQ(CAVDuzADEMgr::ConvertLongToAVTime(seconds).nMinute, 30);
}

TEST(AVBridgeConvert, TypeTables)
{
    const struct {
        int serial;
        const char* text;
        int type;
    } devices[] = {{12, "asc1202", 53}, {12, "other", 55}, {12, nullptr, 55}, {13, "", 56},
                   {14, "", 58},        {17, "", 62},      {18, "", 0},       {-1, "", 0}};
    for (const auto& row : devices)
        EXPECT_EQ(CAVDuzADEMgr::ConvertAVDeviceSerialToByte(row.serial, row.text), row.type) << row.serial;
    const struct {
        int type;
        const char* name;
    } logs[] = {{0, "All"}, {1, "System"}, {4, "Event"}, {5, "All"}, {6, "Account"}, {7, "Log.Clear"},
                {8, "Play"}, {9, "All"}, {-3, "All"}};
    for (const auto& row : logs) EXPECT_STREQ(CAVDuzADEMgr::ConvertLogType(row.type), row.name) << row.type;
    EXPECT_EQ(CAVDuzADEMgr::ConvertRecordTypeToInt(5), 0);
}

AV_DUZADE::tagAV_User_Group* groupWith(std::initializer_list<const char*> names)
{
    auto* group = new AV_DUZADE::tagAV_User_Group{};
    group->dwSize = sizeof(*group);
    group->nID = 3;
    strcpy(group->szName, "Operators");
    for (const char* name : names) strncpy(group->szAuthList[group->nAuthNum++], name, 32);
    return group;
}

TEST(AVBridgeConvert, GroupRightsExpandOverTheDevicesChannels)
{
    CAVDuzADEMgr bridge;
    std::unique_ptr<AV_DUZADE::tagAV_User_Group> group(groupWith({"Bypass", "Monitor_02", "NoSuch"}));
    auto out = std::make_unique<_USER_GROUP_INFO_EX2>();
    out->dwSize = 1;
    ASSERT_TRUE(bridge.ConvertGroupInfoNew(4, 0, 2, 0, 0, *group, out.get()));
    const std::vector<uint32_t> want = {10004, 10005, 10006, 10007, 15001, 15002, 5, 0xffffffffu};
    EXPECT_EQ(std::vector<uint32_t>(out->rights, out->rights + out->dwRightNum), want);
    EXPECT_EQ(out->dwSize, 4268u);
    EXPECT_EQ(out->dwID, 3u);
    EXPECT_STREQ(out->name, "Operators");

    out->dwSize = 0;
    EXPECT_FALSE(bridge.ConvertGroupInfoNew(4, 0, 2, 0, 0, *group, out.get()));
    EXPECT_FALSE(bridge.ConvertGroupInfoNew(4, 0, 2, 0, 0, *group, nullptr));
}

TEST(AVBridgeConvert, PartialRightsCountChannelsFromTheirOwnOrigins)
{
    CAVDuzADEMgr bridge;
    std::unique_ptr<AV_DUZADE::tagAV_User_Group> group(groupWith({"Bypass_Partial"}));
    group->stuChannelAuth.stuBypass = {3, {1, 2, 1}}; // the third lies past the 2 local inputs
    auto out = std::make_unique<_USER_GROUP_INFO_EX2>();
    out->dwSize = sizeof(*out);
    ASSERT_TRUE(bridge.ConvertGroupInfoNew(2, 0, 0, 0, 0, *group, out.get()));
    EXPECT_EQ(std::vector<uint32_t>(out->rights, out->rights + out->dwRightNum),
              (std::vector<uint32_t>{10005, 10006, 15001}));

    auto user = std::make_unique<AV_DUZADE::tagAV_User_Info>();
    user->dwSize = sizeof(*user);
    user->nID = 9;
    strcpy(user->szName, "anna");
    strcpy(user->szPassword, "secret");
    strcpy(user->szGroupName, "operators");
    user->stuTime = {32, 2020, 2, 3, 4, 5, 6, 0};
    strcpy(user->szAuthList[0], "Bypass_Partial");
    user->nAuthNum = 1;
    user->stuChannelAuth.stuBypass = {2, {1, 2}};
    auto sdkUser = std::make_unique<_USER_INFO_NEW>();
    bridge.ConvertUserInfoNew(4, 0, 0, 0, 0, group.get(), 1, user.get(), *sdkUser, 0);
    EXPECT_EQ(sdkUser->dwSize, 4436u);
    EXPECT_EQ(sdkUser->dwID, 0u); // only asked for
    EXPECT_EQ(sdkUser->dwGroupID, 3u);
    EXPECT_EQ(std::vector<uint32_t>(sdkUser->rights, sdkUser->rights + sdkUser->dwRightNum),
              (std::vector<uint32_t>{10004, 10005}));
    NET_TIME time;
    memcpy(&time, sdkUser->byReserve, sizeof(time));
    EXPECT_EQ(time.dwYear, 2020u);
    EXPECT_EQ(time.dwSecond, 6u);
}

TEST(AVBridgeConvert, RightExpansionStopsAtTheArraysEnd)
{
    CAVDuzADEMgr bridge;
    std::unique_ptr<AV_DUZADE::tagAV_User_Group> group(groupWith({}));
    for (int i = 0; i < 10; ++i) strcpy(group->szAuthList[group->nAuthNum++], "AlarmConfirm");
    auto out = std::make_unique<_USER_GROUP_INFO_EX2>();
    out->dwSize = sizeof(*out);
    ASSERT_TRUE(bridge.ConvertGroupInfoNew(200, 0, 0, 0, 0, *group, out.get()));
    EXPECT_EQ(out->dwRightNum, 1024u);
    EXPECT_EQ(out->rights[1023], 20002u + 1023 % 200);

    // A count beyond the list reads no further than its 1024 names: without
    // inputs the ten whole rights give nothing, the 1014 empty names 61 each.
    group->nAuthNum = 5000;
    ASSERT_TRUE(bridge.ConvertGroupInfoNew(0, 0, 0, 0, 0, *group, out.get()));
    EXPECT_EQ(out->dwRightNum, 1014u);
    EXPECT_EQ(out->rights[0], 61u);
}

TEST(AVBridgeConvert, VersionedCopyStopsAtTheShorterSize)
{
    tagNET_CODEID_INFO full{};
    full.dwSize = sizeof(full);
    full.nWirelessId = 0x1122334455667788ull;
    full.emType = 4;
    memcpy(full.szUser, "ABCDEFGH", 8); // unterminated: seven characters travel
    full.bEnable = 1;
    full.nChannelID = 6;

    tagNET_CODEID_INFO older{};
    older.dwSize = 24;
    older.bEnable = 99;
    ASSERT_TRUE(CAVDuzADEMgr::ConvertParam(&full, &older));
    EXPECT_EQ(older.nWirelessId, full.nWirelessId);
    EXPECT_EQ(older.emType, 4);
    EXPECT_STREQ(older.szUser, "ABCDEFG");
    EXPECT_EQ(older.bEnable, 99); // threshold 28 not reached

    tagNET_CODEID_INFO target{};
    target.dwSize = sizeof(target);
    ASSERT_TRUE(CAVDuzADEMgr::ConvertParam(&older, &target));
    EXPECT_EQ(target.emType, 4);
    EXPECT_EQ(target.bEnable, 0);
    older.dwSize = 0;
    EXPECT_FALSE(CAVDuzADEMgr::ConvertParam(&older, &target));
    EXPECT_FALSE(CAVDuzADEMgr::ConvertParam(static_cast<const tagNET_CODEID_INFO*>(nullptr), &target));
}

class AVBridgeTalkProtocol : public ::testing::Test {
protected:
    FakeAVControl control;
    FakeAVBinding binding{&control};
    CAVDuzADEMgr bridge;
    COnlineDeviceInfo device{0x10};
};

TEST_F(AVBridgeTalkProtocol, DoorStationsAskOnceAndCacheTheAnswer)
{
    const struct {
        const char* deviceType;
        const char* reply;
        int type;
    } rows[] = {
        {"VTO2000", R"({"result":true,"params":{"table":"VT"}})", 3},
        {"VTO2000", R"({"result":true,"params":{"table":"SIP"}})", 2},
        {"VTO2000", R"({"result":false})", 3},
        {"VTO2000", "not json", 3},
        {"vto2000", R"({"result":true,"params":{"table":"SIP"}})", 0},
    };
    for (const auto& row : rows) {
        device.m_strDeviceType = row.deviceType;
        device.m_nVideoTalkProtType = 0;
        control.configReply = row.reply;
        control.configCalls = 0;
        EXPECT_EQ(bridge.GetProtType(0x10, &device), row.type) << row.reply;
        EXPECT_EQ(bridge.GetProtType(0x10, &device), row.type) << row.reply;
        EXPECT_LE(control.configCalls, 1);
    }
    EXPECT_EQ(control.badSizes, 0);
}

} // namespace
