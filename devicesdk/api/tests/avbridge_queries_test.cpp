// State, ability, configuration, log and user queries of a bridge login
// through the exports, with the stand-in AV library bound.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "BridgeLoginFixture.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "manager/UserManageInfo.h"
#include "rpc/AlarmRecords.h"
#include "devicesdk/DeviceLogSdk.h"
#include "rpc/ReqNetInterfaces.h"

namespace {

class DevSdkApiBridgeState : public BridgeLoginTest {
protected:
    BOOL query(int type, void* buffer, int length, int* returned = nullptr)
    {
        int local = -1;
        return CLIENT_QueryDevState(login, type, static_cast<char*>(buffer), length, returned ? returned : &local,
                                    1000);
    }
};

TEST_F(DevSdkApiBridgeState, IntegerStatesAndTheCapabilityMask)
{
    control.stateInts[3] = 5;
    int version = 0, returned = 0;
    ASSERT_TRUE(query(8, &version, sizeof(version), &returned));
    EXPECT_EQ(version, 105) << "the library's protocol version plus 100";
    EXPECT_EQ(returned, 4);
    EXPECT_FALSE(query(8, &version, 3));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);

    struct Row {
        int streams, mask;
    };
    for (const Row& row : {Row{3, 15}, Row{0, 1}, Row{-2, 1}, Row{31, -1}}) {
        SCOPED_TRACE(row.streams);
        control.stateInts[10] = row.streams;
        control.stateInts[9] = 16;
        std::vector<int> caps(70, -1);
        ASSERT_TRUE(query(17, caps.data(), 280, &returned));
        EXPECT_EQ(caps[0], 16);
        EXPECT_EQ(caps[3], row.mask);
        EXPECT_EQ(caps[1], 0) << "the record is cleared";
        EXPECT_EQ(returned, 280);
    }

    control.stateInts[26] = 1;
    int online = 0;
    ASSERT_TRUE(query(53, &online, sizeof(online)));
    EXPECT_EQ(online, 1);

    char type[16];
    ASSERT_TRUE(query(20, type, sizeof(type), &returned));
    EXPECT_STREQ(type, "VTO1201");
    EXPECT_EQ(returned, 7);
    EXPECT_FALSE(query(20, type, 7)) << "the text needs room for its end";
}

TEST_F(DevSdkApiBridgeState, RefusalsByType)
{
    struct Case {
        int type;
        unsigned int error;
    };
    char buffer[64] = {};
    for (const Case& c : {Case{4, 0x80000017}, Case{10, 0x80000017}, Case{9999, 0x80000007}, Case{28, 0x80000007}}) {
        SCOPED_TRACE(c.type);
        EXPECT_FALSE(query(c.type, buffer, sizeof(buffer)));
        EXPECT_EQ(CLIENT_GetLastError(), c.error);
    }
    EXPECT_FALSE(CLIENT_QueryDevState(login, 8, buffer, sizeof(buffer), nullptr, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u) << "no returned-length pointer";
}

TEST_F(DevSdkApiBridgeState, TradeNamesAndDoors)
{
    const std::string longName(80, 'n');
    const char* names[] = {"Retail", longName.c_str()};
    control.tradeNames = names;
    control.tradeCount = 2;
    std::vector<char> trades(131080, 'x');
    int returned = 0;
    ASSERT_TRUE(query(28, trades.data(), static_cast<int>(trades.size()), &returned));
    int count;
    memcpy(&count, trades.data(), 4);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(trades.data() + 8, "Retail");
    EXPECT_EQ(std::string(trades.data() + 8 + 64), std::string(63, 'n'));
    EXPECT_EQ(trades[8 + 2 * 64], 0) << "the rest is cleared";
    control.tradeCount = 0;
    ASSERT_TRUE(query(28, trades.data(), static_cast<int>(trades.size())));
    memcpy(&count, trades.data(), 4);
    EXPECT_EQ(count, 0);

    // Door status and work mode: the channel goes in, the answer comes back.
    control.stateInts[25] = 10;
    control.stateInts[35] = 20;
    for (int type : {345, 93}) {
        SCOPED_TRACE(type);
        int door[3] = {12, 2, -1};
        ASSERT_TRUE(query(type, door, sizeof(door)));
        EXPECT_EQ(door[2], (type == 345 ? 10 : 20) + 2);
        door[0] = 0;
        EXPECT_FALSE(query(type, door, sizeof(door)));
    }
}

TEST_F(DevSdkApiBridgeState, RecordsReadByNumber)
{
    AV_DUZADE::tagAV_RecordSet_AccessCtlCard card{};
    card.dwSize = sizeof(card);
    card.nRecNo = 31;
    strcpy(card.szCardNo, "CARD-31");
    card.stuValidEndTime = {32, 2031, 1, 2, 3, 4, 5, 0};
    control.readRecord = &card;

    tagNET_RECORDSET_ACCESS_CTL_CARD sdkCard{};
    sdkCard.dwSize = sizeof(sdkCard);
    sdkCard.nRecNo = 31;
    tagNET_CTRL_RECORDSET_PARAM param{sizeof(param), EM_RECORD_ACCESS_CONTROL_CARD, &sdkCard, sizeof(sdkCard)};
    int returned = 0;
    ASSERT_TRUE(query(344, &param, sizeof(param), &returned));
    EXPECT_EQ(returned, 24);
    EXPECT_EQ(control.readRecNo, 31);
    EXPECT_EQ(control.lastStateType, 24);
    EXPECT_STREQ(sdkCard.szCardNo, "CARD-31");
    EXPECT_EQ(sdkCard.stuValidEndTime.dwYear, 2031u);

    // The extended read passes the card's data buffer along.
    char data[8];
    sdkCard.bEnableExtended = 1;
    sdkCard.stuFingerPrintInfoEx.pPacketData = data;
    ASSERT_TRUE(query(5490, &param, sizeof(param)));
    EXPECT_EQ(control.lastStateType, 33);
    EXPECT_EQ(control.readBufLen, 8);

    // A record type without a getter: 0, the parameter back, 24, no error.
    param.emType = EM_RECORD_TRAFFIC_FLOW;
    g_Manager.SetLastError(0);
    returned = 0;
    EXPECT_FALSE(query(344, &param, sizeof(param), &returned));
    EXPECT_EQ(returned, 24);
    EXPECT_EQ(CLIENT_GetLastError(), 0u);
    control.readRecord = nullptr;
}

TEST_F(DevSdkApiBridgeState, CodeIdsIntoTheCallersStride)
{
    tagNET_GET_CODEID_COUNT count{sizeof(count), 0};
    control.stateInts[31] = 9;
    ASSERT_TRUE(query(5484, &count, sizeof(count)));
    EXPECT_EQ(count.nCount, 9);
    count.dwSize = 0;
    EXPECT_FALSE(query(5484, &count, sizeof(count)));
    EXPECT_EQ(CLIENT_GetLastError(), 0x800001a7u);

    std::vector<AV_DUZADE::tagAV_CodeID_Info> library(3);
    for (size_t i = 0; i < library.size(); ++i) {
        library[i] = {};
        library[i].dwSize = sizeof(library[i]);
        library[i].nWirelessId = 1000 + i;
        strcpy(library[i].szUserName, "abcdefg");
        memset(library[i].szCustomName, 'c', sizeof(library[i].szCustomName));
    }
    control.codeIds = library.data();
    control.codeIdCount = 3;
    control.codeIdRet = 5; // more than written
    std::vector<tagNET_CODEID_INFO> entries(2);
    for (auto& entry : entries) {
        entry = {};
        entry.dwSize = sizeof(entry);
    }
    tagNET_GET_CODEID_LIST list{sizeof(list), 0, 2, 0, entries.data()};
    int returned = 0;
    ASSERT_TRUE(query(5485, &list, sizeof(list), &returned));
    EXPECT_EQ(list.nRetCodeIDNum, 5) << "the library's count";
    EXPECT_EQ(returned, 24);
    EXPECT_EQ(entries[1].nWirelessId, 1001u);
    EXPECT_STREQ(entries[1].szUser, "abcdefg");
    EXPECT_EQ(std::string(entries[1].szName), std::string(63, 'c'));
    control.codeIds = nullptr;
}

TEST_F(DevSdkApiBridgeState, AlarmChannelFamilies)
{
    // Channel states: the library fills the caller's arrays; the returned
    // counts come back.
    control.stateInts[19] = 2;
    int in[4] = {}, out[4] = {}, bells[4] = {}, exIn[4] = {}, exOut[4] = {};
    tagNET_CLIENT_ALARM_CHANNELS_STATE states{};
    states.dwSize = sizeof(states);
    states.nAlarmInCount = 4;
    states.pbAlarmInState = in;
    states.nAlarmOutCount = 1;
    states.pbAlarmOutState = out;
    states.nAlarmBellCount = 4;
    states.pbAlarmBellState = bells;
    states.nExAlarmInCount = 4;
    states.pbExAlarmInState = exIn;
    states.nExAlarmOutCount = 4;
    states.pbExAlarmOutState = exOut;
    int returned = 0;
    ASSERT_TRUE(query(339, &states, sizeof(states), &returned));
    EXPECT_EQ(returned, 104);
    EXPECT_EQ(states.nAlarmInRetCount, 2);
    EXPECT_EQ(states.nExAlarmOutRetCount, 2);
    EXPECT_EQ(in[1], 1);
    EXPECT_EQ(in[2], 0);
    EXPECT_EQ(out[1], 0) << "within the caller's capacity";
    EXPECT_FALSE(query(339, &states, 103));

    control.stateInts[20] = 3;
    tagNET_EXALARMCHANNELS channels{sizeof(channels), 5, 0, nullptr, 5, 0, nullptr};
    ASSERT_TRUE(query(341, &channels, sizeof(channels)));
    EXPECT_EQ(channels.nRetExAlarmInNum, 3);
    EXPECT_EQ(channels.nRetExAlarmOutNum, 3);

    control.stateInts[21] = 3;
    int locals[2] = {}, modes[2] = {};
    tagNET_DEVSTATE_GET_BYPASS bypass{sizeof(bypass), 2, locals, 0, nullptr, modes, nullptr};
    ASSERT_TRUE(query(342, &bypass, sizeof(bypass)));
    EXPECT_EQ(modes[0], 3);

    // Defence areas: library entries converted into the caller's, at most
    // its capacity; with no capacity nothing is allocated and the counts
    // still come back.
    control.stateInts[23] = 3;
    tagNET_ACTIVATEDEFENCEAREA_INFO areas[2] = {};
    areas[0].dwSize = 77;
    tagNET_ACTIVATEDEFENCEAREA defence{sizeof(defence), 2, 0, areas, 0, 0, nullptr};
    ASSERT_TRUE(query(343, &defence, sizeof(defence)));
    EXPECT_EQ(defence.nAlarmInRet, 3);
    EXPECT_EQ(defence.nExAlarmInRet, 3);
    EXPECT_EQ(areas[1].nChannel, 2);
    EXPECT_EQ(areas[1].stuActivationTime.dwYear, 2024u);
    EXPECT_EQ(areas[0].dwSize, 77u) << "the caller's size is kept";
    defence.nAlarmInCount = 0;
    defence.nAlarmInRet = 0;
    ASSERT_TRUE(query(343, &defence, sizeof(defence)));
    EXPECT_EQ(defence.nAlarmInRet, 3);

    control.stateInts[27] = 1;
    tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES active{sizeof(active), 4, 0};
    ASSERT_TRUE(query(5475, &active, sizeof(active), &returned));
    EXPECT_EQ(active.bActive, 5);
    EXPECT_EQ(returned, 12);
}

TEST_F(DevSdkApiBridgeState, NetworkInterfaceTakesOnlyThePhysicalAddress)
{
    auto info = std::make_unique<tagQXDEV_NETINTERFACE_INFO>();
    memset(info.get(), 0, sizeof(*info));
    info->dwSize = sizeof(*info);
    strcpy(info->szName, "eth0");
    int returned = 0;
    ASSERT_TRUE(query(69, info.get(), sizeof(*info), &returned));
    EXPECT_EQ(returned, 4976);
    EXPECT_STREQ(info->szMAC, "00:11:22:33:44:55");
    EXPECT_STREQ(info->szName, "eth0");
    info->dwSize = 0;
    EXPECT_FALSE(query(69, info.get(), sizeof(*info)));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);
}

TEST_F(DevSdkApiBridgeState, ConfigurationByNameAndTheDevicesClock)
{
    control.configReply = R"({"Enable":true})";
    char text[64] = {};
    int error = 0;
    ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>("Alarm"), 0, text, sizeof(text), &error, 1000));
    EXPECT_STREQ(text, R"({"Enable":true})");

    char written[] = R"({"Enable":false})";
    for (uint32_t options : {0u, 2u, 1u}) {
        SCOPED_TRACE(options);
        control.setupOptions = options;
        int restart = -1;
        ASSERT_TRUE(CLIENT_SetNewDevConfig(login, const_cast<char*>("Alarm"), 3, written, sizeof(written), &error,
                                           &restart, 1000));
        EXPECT_EQ(restart, options == 2u ? 1 : 0) << "only the restart bit";
    }
    EXPECT_STREQ(control.setupCommand, "Alarm");
    EXPECT_EQ(control.setupChannel, 3);
    EXPECT_STREQ(control.setupText, written);

    char caps[256] = {};
    ASSERT_TRUE(CLIENT_QueryNewSystemInfo(login, const_cast<char*>("alarm.getExAlarmCaps"), 0, caps, sizeof(caps),
                                          &error, 1000));
    EXPECT_NE(std::string(caps).find("AlarmIn"), std::string::npos);

    // The clock round-trips through the library's 32-byte time.
    NET_TIME now{};
    ASSERT_TRUE(CLIENT_QueryDeviceTime(login, &now, 1000));
    EXPECT_EQ(now.dwYear, 2026u);
    EXPECT_EQ(now.dwSecond, 30u);
    NET_TIME set{2027, 2, 28, 23, 59, 58};
    ASSERT_TRUE(CLIENT_SetupDeviceTime(login, &set));
    EXPECT_EQ(control.timeSets, 1);
    NET_TIME back{};
    ASSERT_TRUE(CLIENT_QueryDeviceTime(login, &back, 1000));
    EXPECT_EQ(memcmp(&back, &set, sizeof(set)), 0);
    EXPECT_FALSE(CLIENT_QueryDeviceTime(login, nullptr, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);
}

TEST_F(DevSdkApiBridgeState, LogsCountedAndReadPageByPage)
{
    control.logCount = 12;
    tagNET_IN_GETCOUNT_LOG_PARAM countIn{};
    countIn.dwSize = sizeof(countIn);
    countIn.stuQueryParam.emLogType = 0;
    countIn.stuQueryParam.stuStartTime = {2025, 1, 1, 0, 0, 0};
    countIn.stuQueryParam.nStartNum = 3;
    tagNET_OUT_GETCOUNT_LOG_PARAM countOut{sizeof(countOut), 0};
    ASSERT_TRUE(CLIENT_QueryDevLogCount(login, &countIn, &countOut, 1000));
    EXPECT_EQ(countOut.nLogCount, 12);
    EXPECT_EQ(control.logStart, 3);
    EXPECT_EQ(control.logStops, 1) << "the count's own query is closed";
    EXPECT_FALSE(CLIENT_QueryDevLogCount(login, nullptr, &countOut, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);

    tagNET_IN_START_QUERYLOG startIn{sizeof(startIn)};
    tagNET_OUT_START_QUERYLOG startOut{sizeof(startOut)};
    const LLONG logs = CLIENT_StartQueryLog(login, &startIn, &startOut, 1000);
    ASSERT_NE(logs, 0);

    // Five entries into room for three, the library reporting seven: three
    // written, its count reported; details cut to 1023 characters.
    control.logEntryCount = 5;
    control.logRet = 7;
    control.logDetailLength = 1500;
    std::vector<tagNET_LOG_INFO> entries(3);
    for (auto& entry : entries) {
        memset(&entry, 0, sizeof(entry));
        entry.dwSize = sizeof(entry);
        entry.stuLogMsg.dwSize = sizeof(entry.stuLogMsg);
    }
    tagNET_IN_QUERYNEXTLOG nextIn{sizeof(nextIn), 10};
    tagNET_OUT_QUERYNEXTLOG nextOut{sizeof(nextOut), 3, entries.data(), 0};
    ASSERT_TRUE(CLIENT_QueryNextLog(logs, &nextIn, &nextOut, 1000));
    EXPECT_EQ(control.logWanted, 10);
    EXPECT_EQ(nextOut.nRetCount, 7);
    EXPECT_STREQ(entries[2].szUserName, "user2");
    EXPECT_STREQ(entries[2].szLogType, "Reboot");
    EXPECT_EQ(entries[2].stuTime.dwSecond, 2u);
    EXPECT_EQ(strlen(entries[2].stuLogMsg.szLogMessage), 1023u);

    // An older entry that ends before the message gets only what fits, at
    // its own stride; a missing wanted count asks for none.
    const uint32_t older = offsetof(tagNET_LOG_INFO, stuLogMsg);
    std::vector<char> short_(2 * older, 0);
    for (int i = 0; i < 2; ++i) memcpy(short_.data() + i * older, &older, 4);
    tagNET_IN_QUERYNEXTLOG noCount{4, 99};
    tagNET_OUT_QUERYNEXTLOG shortOut{sizeof(shortOut), 2, reinterpret_cast<tagNET_LOG_INFO*>(short_.data()), 0};
    ASSERT_TRUE(CLIENT_QueryNextLog(logs, &noCount, &shortOut, 1000));
    EXPECT_EQ(control.logWanted, 0);
    EXPECT_STREQ(short_.data() + older + offsetof(tagNET_LOG_INFO, szUserName), "user1");

    ASSERT_TRUE(CLIENT_StopQueryLog(logs));
    EXPECT_FALSE(CLIENT_QueryNextLog(logs, &nextIn, &nextOut, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000004u);
}

TEST_F(DevSdkApiBridgeState, LegacyLogRangesFillWholeRecords)
{
    control.logEntryCount = 2;
    control.logRet = 2;
    _QUERY_DEVICE_LOG_PARAM param{};
    param.stuStartTime = {2025, 3, 1, 0, 0, 0};
    param.stuEndTime = {2025, 3, 31, 0, 0, 0};
    param.nStartNum = 2;
    param.nEndNum = 4;
    std::vector<char> buffer(3 * sizeof(QX_DEVICE_LOG_ENTRY), 'x');
    int count = -1;
    ASSERT_TRUE(CLIENT_QueryDeviceLog(login, &param, buffer.data(), static_cast<int>(buffer.size()), &count, 1000));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(control.logWanted, 3);
    EXPECT_EQ(control.logStart, 2);
    const auto* records = reinterpret_cast<const QX_DEVICE_LOG_ENTRY*>(buffer.data());
    EXPECT_STREQ(records[1].szOperator, "user1");
    EXPECT_STREQ(records[1].szOperation, "Reboot");
    EXPECT_EQ(records[1].stuOperateTime.second, 1u);
    EXPECT_EQ(records[1].stuOperateTime.month, 3u);
    EXPECT_EQ(records[1].nLogType, 0);
    EXPECT_EQ(records[2].szOperator[0], 0) << "the buffer is cleared whole";
    EXPECT_EQ(control.logStops, 1);

    struct Case {
        int end;
        int length;
        bool ok;
    };
    for (const Case& c : {Case{1, 4220, true}, Case{0, 4220, false}, Case{4, 3 * 4220 - 1, false}}) {
        SCOPED_TRACE(c.end);
        param.nEndNum = c.end;
        EXPECT_EQ(CLIENT_QueryDeviceLog(login, &param, buffer.data(), c.length, &count, 1000), c.ok ? TRUE : FALSE);
        if (c.ok) EXPECT_EQ(count, 0) << "no entries asked, none written";
        else EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);
    }
}

TEST_F(DevSdkApiBridgeState, UsersGroupsAndExpandedRights)
{
    // The stand-in's 2 alarm inputs and 3 extension inputs; "Bypass" twice.
    const char* names[] = {"Bypass", "DefenceConfig", "Bypass", "Reboot"};
    control.rightNames = names;
    control.rightNameCount = 4;
    control.groupCount = 2;
    control.userCount = 3;
    auto info = std::make_unique<_USER_MANAGE_INFO_NEW>();
    memset(info.get(), 0, sizeof(*info));
    info->dwSize = sizeof(*info);
    ASSERT_TRUE(CLIENT_QueryUserInfoNew(login, info.get(), nullptr, 1000));

    std::vector<std::pair<uint32_t, std::string>> rights;
    for (uint32_t i = 0; i < info->dwRightNum; ++i)
        rights.emplace_back(info->rightList[i].dwID, info->rightList[i].name);
    const std::vector<std::pair<uint32_t, std::string>> want = {
        {10004, "Bypass_1"},         {10005, "Bypass_2"},         {15001, "BypassEx_1"},
        {15002, "BypassEx_2"},       {15003, "BypassEx_3"},       {30002, "DefenceConfig_001"},
        {30003, "DefenceConfig_002"}, {35001, "DefenceConfigEx_001"}, {35002, "DefenceConfigEx_002"},
        {35003, "DefenceConfigEx_003"},
        {static_cast<uint32_t>(g_AVDuzADEMgr.GetRightsIntFromString("Reboot")), "Reboot"},
    };
    EXPECT_EQ(rights, want);
    EXPECT_STREQ(info->rightList[0].memo, "Bypass_1");

    EXPECT_EQ(info->dwGroupNum, 2u);
    EXPECT_EQ(info->groupListEx[1].dwID, 2u);
    EXPECT_STREQ(info->groupListEx[1].name, "group1");
    EXPECT_EQ(info->dwUserNum, 3u);
    EXPECT_STREQ(info->userList[2].name, "user2");
    EXPECT_EQ(info->userList[1].dwGroupID, 2u) << "found by the group's name, in any case";
    EXPECT_EQ(info->userList[2].dwGroupID, 1u);
    EXPECT_EQ(info->userList[2].dwID, 3u);

    // A record of an older, shorter generation is refused, not overrun.
    info->dwSize = sizeof(*info) - 1;
    EXPECT_FALSE(CLIENT_QueryUserInfoNew(login, info.get(), nullptr, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);
}

TEST_F(DevSdkApiBridgeState, UserRightsFoldIntoChannelListsAndSummaryNames)
{
    // 2 alarm inputs, 3 extension inputs, 1 alarm output, 2 access-control
    // channels (the stand-in's).
    control.groupCount = 1;
    _USER_INFO_NEW user{};
    user.dwSize = sizeof(user);
    strcpy(user.name, "operator");
    strcpy(user.passWord, "s3cret");
    user.dwGroupID = 1;
    auto names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < control.userAuthNum && i < 16; ++i) out.emplace_back(control.userAuthNames[i]);
        return out;
    };
    // Bypass of local channel 1 and extension channel 1: listed as 1 and 3.
    user.dwRightNum = 2;
    user.rights[0] = 10004;
    user.rights[1] = 15001;
    ASSERT_TRUE(CLIENT_OperateUserInfoNew(login, 3, &user, nullptr, nullptr, 1000));
    EXPECT_EQ(control.lastUserOperation, 3);
    EXPECT_EQ(control.bypassCount, 2);
    EXPECT_EQ(control.bypassList[0], 1);
    EXPECT_EQ(control.bypassList[1], 3);
    // A family with fewer channels granted than it has, none included, is partial.
    EXPECT_EQ(names(), (std::vector<std::string>{"AccessControl_Partial", "AlarmOut_Partial", "AlarmConfirm_Partial",
                                                 "Bypass_Partial", "DefenceConfig_Partial"}));

    // Every bypass channel: the whole name and an empty list; a number past
    // the channels is an ordinary right.
    const uint32_t all[] = {10004, 10005, 15001, 15002, 15003, 10008};
    user.dwRightNum = 6;
    memcpy(user.rights, all, sizeof(all));
    _USER_INFO_NEW old{};
    old.dwSize = sizeof(old);
    strcpy(old.name, "operator-old");
    ASSERT_TRUE(CLIENT_OperateUserInfoNew(login, 5, &user, &old, nullptr, 1000));
    EXPECT_STREQ(control.oldName, "operator-old");
    EXPECT_EQ(control.bypassCount, 0);
    const std::vector<std::string> got = names();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[4], "Bypass");

    // 1024 plain rights leave no slot for the summary names.
    user.dwRightNum = 1024;
    for (uint32_t& right : user.rights) right = 1;
    control.lastUserOperation = -1;
    EXPECT_FALSE(CLIENT_OperateUserInfoNew(login, 3, &user, nullptr, nullptr, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000016u);
    EXPECT_EQ(control.lastUserOperation, -1) << "the library is not called";

    EXPECT_FALSE(CLIENT_OperateUserInfoNew(login, 7, &user, nullptr, nullptr, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u);
    EXPECT_FALSE(CLIENT_OperateUserInfoNew(login, 6, &user, nullptr, nullptr, 1000));
    EXPECT_EQ(CLIENT_GetLastError(), 0x80000007u) << "a password change needs the old record";
    EXPECT_TRUE(CLIENT_OperateUserInfoNew(login, 6, &user, &old, nullptr, 1000));
    EXPECT_EQ(control.lastUserOperation, 6);
    // No password reaches the log.
    EXPECT_EQ(sdk.NewLog().find("s3cret"), std::string::npos);
}

std::mutex g_upgradeLock;
std::vector<std::pair<int, int>> g_progress;
void onUpgrade(LLONG, LLONG, int total, int sent, LDWORD user)
{
    std::lock_guard<std::mutex> guard(g_upgradeLock);
    EXPECT_EQ(user, 9);
    g_progress.emplace_back(total, sent);
}

TEST_F(DevSdkApiBridgeState, UpgradeProgressThroughTheExports)
{
    g_progress.clear();
    const LLONG upgrade = CLIENT_StartUpgrade(login, const_cast<char*>("fw.bin"), onUpgrade, 9);
    ASSERT_NE(upgrade, 0);
    EXPECT_STREQ(control.upgradeFile, "fw.bin");
    EXPECT_TRUE(CLIENT_SendUpgrade(upgrade));
    EXPECT_EQ(control.upgradeExecutions, 1);
    ASSERT_TRUE(CLIENT_StopUpgrade(upgrade)); // joins the reporting thread
    // States 3 to 6 tell the end: -2, -2, -1, -2 with no total.
    const std::vector<std::pair<int, int>> want = {{100, 0},  {100, 10}, {100, 20}, {0, -2},
                                                   {0, -2}, {0, -1},   {0, -2}};
    EXPECT_EQ(g_progress, want);
    EXPECT_FALSE(CLIENT_SendUpgrade(upgrade)) << "the upgrade is gone";
}

TEST_F(DevSdkApiBridgeState, SystemAbilitiesAreFixed)
{
    std::vector<char> buffer(2048, 'x');
    int length = -1;
    EXPECT_FALSE(CLIENT_QuerySystemInfo(login, 26, buffer.data(), 2047, &length, 1000));
    ASSERT_TRUE(CLIENT_QuerySystemInfo(login, 26, buffer.data(), 2048, &length, 1000));
    EXPECT_EQ(length, 2048);
    auto intAt = [&](int index) {
        int v;
        memcpy(&v, buffer.data() + index * 4, 4);
        return v;
    };
    EXPECT_EQ(intAt(3), 7);
    EXPECT_EQ(intAt(20), 7);
    EXPECT_EQ(intAt(33), 1);
    EXPECT_EQ(intAt(5), 0);
    ASSERT_TRUE(CLIENT_QuerySystemInfo(login, 257, buffer.data(), 12, &length, 1000));
    EXPECT_EQ(length, 12);
    EXPECT_FALSE(CLIENT_QuerySystemInfo(login, 1, buffer.data(), 2048, &length, 1000));
}

} // namespace
