// State rows whose records the library fills in shapes of its own: the
// stand-in answers each with a record written here, and the caller's record
// must hold what it sent, cut where the caller's record is smaller.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AVBridgeLibraryFixture.h"
#include "avbridge/AVStateTypes.h"
#include "manager/DeviceStateRecords.h"

namespace {

const unsigned int kInvalidHandle = 0x80000004;
const unsigned int kBadParam = 0x80000007;

template <class T>
T at(const std::vector<char>& base, size_t offset)
{
    T value;
    memcpy(&value, base.data() + offset, sizeof(value));
    return value;
}

class AVBridgeDeviceStates : public AVBridgeLibrary {
protected:
    void SetUp() override
    {
        AVBridgeLibrary::SetUp();
        device = login();
        ASSERT_NE(device, 0);
    }
    // The query of `type` into `buffer`; its returned length in `returned`.
    int query(int type, void* buffer, int length)
    {
        returned = -1;
        return g_AVDuzADEMgr.QueryState(device, type, static_cast<char*>(buffer), length, &returned, 1000);
    }
    template <class Record>
    int query(int type, Record& record)
    {
        return query(type, &record, sizeof(record));
    }
    long device = 0;
    int returned = -1;
};

TEST_F(AVBridgeDeviceStates, TalkFormatsAreMappedAndCutAtSixtyFour)
{
    AV_DUZADE::tagAV_TalkFormatList sent{};
    sent.dwSize = sizeof(sent);
    sent.nCount = 70;
    for (int i = 0; i < 64; ++i) sent.stuFormats[i] = {28, i % 10, 8000 + i, 16, 20 + i, {}};
    control.stateRecords[2] = &sent;
    std::vector<char> buffer(sizeof(QXDEV_TALKFORMAT_LIST), 'x');
    ASSERT_EQ(query(9, buffer.data(), static_cast<int>(buffer.size())), 1);
    const auto& list = *reinterpret_cast<const QXDEV_TALKFORMAT_LIST*>(buffer.data());
    EXPECT_EQ(returned, 4932);
    EXPECT_EQ(list.nSupportNum, 64);
    const int kSdkCoding[10] = {1, 0, 2, 4, 5, 6, 7, 3, 8, 0}; // 9 is unknown
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.type[i].encodeType, kSdkCoding[i % 10]);
        EXPECT_EQ(list.type[i].dwSampleRate, 8000u + i);
        EXPECT_EQ(list.type[i].nAudioBit, 16);
        EXPECT_EQ(list.type[i].nPacketPeriod, 20 + i);
        EXPECT_EQ(list.type[i].reserved[0], 0); // the record was cleared first
    }
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeDeviceStates, VersionRecordLandsAtTheDeviceInformationOffsets)
{
    AV_DUZADE::tagAV_VersionInfo sent{};
    sent.dwSize = sizeof(sent);
    memset(sent.szSerialNo, 'S', sizeof(sent.szSerialNo)); // unterminated: cut to 47
    strcpy(sent.szDevType, "VTO1201-with-a-rather-long-model-name");
    strcpy(sent.szProtocolVersion, "12");
    memset(sent.szSoftwareVersion, 'W', sizeof(sent.szSoftwareVersion));
    strcpy(sent.szHardwareVersion, "hw 1.0");
    strcpy(sent.szSixthVersion, "web 3.2");
    sent.stuBuildDate = {32, 2026, 12, 19, 0, 0, 0, 0};
    control.stateRecords[1] = &sent;
    std::vector<char> record(1004, 'x');
    ASSERT_EQ(query(15, record.data(), 1004), 1);
    EXPECT_EQ(returned, 1004);
    EXPECT_EQ(std::string(record.data()), std::string(47, 'S'));
    EXPECT_EQ(record[48], 0);
    EXPECT_EQ(std::string(record.data() + 49), "VTO1201-with-a-rather-long-mode"); // 31 characters
    EXPECT_EQ(at<int>(record, 84), 112);
    EXPECT_EQ(std::string(record.data() + 88), std::string(64, 'W'));
    EXPECT_EQ(at<uint32_t>(record, 216), 2026u << 16 | 12u << 8 | 19u);
    EXPECT_EQ(std::string(record.data() + 220), "web 3.2");
    EXPECT_EQ(std::string(record.data() + 484), "hw 1.0");
    EXPECT_EQ(std::vector<char>(record.begin() + 612, record.end()), std::vector<char>(1004 - 612, 0));
    EXPECT_EQ(control.badSizes, 0);
}

// The SDK counts the library's protocol versions from 100; a version text
// at or past int's range is held at its bound instead of wrapping.
TEST_F(AVBridgeDeviceStates, AProtocolVersionTextIsHeldAtTheFieldsBound)
{
    const struct {
        const char* text;
        int version;
    } rows[] = {
        {"", 100},         {"3abc", 103},          {"-7", 93},
        {"2147483547", 2147483647}, {"2147483600", 2147483647}, {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483548},
    };
    for (const auto& row : rows) {
        AV_DUZADE::tagAV_VersionInfo sent{};
        sent.dwSize = sizeof(sent);
        strcpy(sent.szProtocolVersion, row.text);
        control.stateRecords[1] = &sent;
        std::vector<char> record(1004, 'x');
        ASSERT_EQ(query(15, record.data(), 1004), 1) << row.text;
        EXPECT_EQ(at<int>(record, 84), row.version) << row.text;
    }
}

TEST_F(AVBridgeDeviceStates, PowerSuppliesAndBatteriesCopyAtMostSixteen)
{
    AV_DUZADE::tagAV_PowerStatus sent{};
    sent.dwSize = sizeof(sent);
    sent.nPowerNum = 20;
    sent.nBatteryNum = 2;
    for (int i = 0; i < 16; ++i) sent.stuPowers[i] = {12, {i % 3, 100 + i}};
    for (int i = 0; i < 16; ++i) {
        sent.stuBatteries[i].dwSize = 20;
        const int battery[4] = {50 + i, i % 2, 7, 8};
        memcpy(sent.stuBatteries[i].byData, battery, sizeof(battery));
    }
    control.stateRecords[14] = &sent;
    tagQX_POWER_STATUS status{};
    status.dwSize = sizeof(status);
    ASSERT_EQ(query(338, status), 1);
    EXPECT_EQ(returned, 528);
    EXPECT_EQ(status.dwSize, 528u);
    EXPECT_EQ(status.bEnable, 1);
    EXPECT_EQ(status.nCount, 20);
    EXPECT_EQ(status.nBatteryNum, 2);
    EXPECT_EQ(status.stuPowers[15].emState, 0);
    EXPECT_EQ(status.stuPowers[15].nReserved, 115);
    EXPECT_EQ(status.stuBatteries[1].nPercent, 51);
    EXPECT_EQ(status.stuBatteries[1].bCharging, 1);
    EXPECT_EQ(status.stuBatteries[1].nReserved[1], 8);
    // Entries past the library's counts stay cleared.
    EXPECT_EQ(status.stuBatteries[2].nPercent, 0);
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeDeviceStates, SubSystemStatesKeepEightAndServeAnOlderRecord)
{
    AV_DUZADE::tagAV_SubSystemState sent{sizeof(sent), 9, {1, 2, 3, 4, 5, 6, 7, 8}};
    control.stateRecords[28] = &sent;
    tagNET_ALARM_SUBSYSTEM_STATE states{};
    states.dwSize = sizeof(states);
    states.emStates[8] = 77;
    ASSERT_EQ(query(5477, states), 1);
    EXPECT_EQ(returned, 1032);
    EXPECT_EQ(states.nStateNum, 8);
    EXPECT_EQ(states.emStates[0], 1);
    EXPECT_EQ(states.emStates[7], 8);
    EXPECT_EQ(states.emStates[8], 77); // past the count the caller's own values come back
    // A record that holds only the count gets the count and nothing past it.
    std::vector<char> older(16, 'x');
    const uint32_t size = 8;
    memcpy(older.data(), &size, 4);
    ASSERT_EQ(query(5477, older.data(), 16), 1);
    EXPECT_EQ(at<int>(older, 4), 8);
    EXPECT_EQ(std::string(older.data() + 8, 8), std::string(8, 'x'));
}

TEST_F(AVBridgeDeviceStates, FaultStateSendsItsValueAndBoundsEveryList)
{
    auto sent = std::make_unique<AV_DUZADE::tagAV_FaultState>();
    memset(sent.get(), 0, sizeof(*sent));
    sent->dwSize = sizeof(*sent);
    sent->nState = 3;
    sent->nListNum1 = 5; // room for 4
    for (int i = 0; i < 4; ++i) sent->anList1[i] = 10 + i;
    sent->nListNum2 = 2;
    sent->anList2[1] = 22;
    sent->nListNum3 = -1;
    sent->nListNum4 = 200; // room for 128
    for (int i = 0; i < 256; ++i) sent->anList4[i] = 4000 + i;
    sent->nListNum5 = 1;
    sent->anList5[0] = 55;
    control.stateRecords[29] = sent.get();
    auto info = std::make_unique<tagNET_ALARM_FAULT_STATE_INFO>();
    memset(info.get(), 0, sizeof(*info));
    info->dwSize = sizeof(*info);
    info->stuIn = {sizeof(info->stuIn), 6};
    info->stuOut.dwSize = sizeof(info->stuOut);
    ASSERT_EQ(query(5478, info.get(), sizeof(*info)), 1);
    EXPECT_EQ(returned, 3128);
    EXPECT_EQ(reinterpret_cast<const int*>(control.stateIn)[1], 6);
    const tagNET_OUT_ALARM_FAULT_STATE& out = info->stuOut;
    EXPECT_EQ(out.nState, 3);
    EXPECT_EQ(out.nListNum1, 4);
    EXPECT_EQ(out.anList1[3], 13);
    EXPECT_EQ(out.nListNum2, 2);
    EXPECT_EQ(out.anList2[1], 22);
    EXPECT_EQ(out.nListNum3, 0);
    EXPECT_EQ(out.nListNum4, 128);
    EXPECT_EQ(out.anList4[127], 4127);
    EXPECT_EQ(out.nListNum5, 1);
    EXPECT_EQ(out.anList5[0], 55);
    // Without its nested sizes the input's value is not read and nothing comes back.
    info->stuIn = {0, 9};
    info->stuOut.dwSize = 0;
    info->stuOut.nState = -5;
    ASSERT_EQ(query(5478, info.get(), sizeof(*info)), 1);
    EXPECT_EQ(reinterpret_cast<const int*>(control.stateIn)[1], 0);
    EXPECT_EQ(info->stuOut.nState, -5);
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeDeviceStates, DefenceStatesAskAtMostTheCallersChannels)
{
    AV_DUZADE::tagAV_DefenceList sent{};
    sent.dwSize = sizeof(sent);
    sent.nCount = 200;
    for (int i = 0; i < 256; ++i) sent.anValues[i] = i % 3;
    control.stateRecords[30] = &sent;
    tagNET_DEFENCE_STATE_INFO info{};
    info.dwSize = sizeof(info);
    info.stuIn.dwSize = sizeof(info.stuIn);
    info.stuOut.dwSize = sizeof(info.stuOut);
    info.stuIn.nChannelNum = 130; // more than its list holds
    for (int i = 0; i < 128; ++i) info.stuIn.anChannels[i] = i + 1;
    ASSERT_EQ(query(5479, info), 1);
    EXPECT_EQ(returned, 0); // this row reports no length
    const int* asked = reinterpret_cast<const int*>(control.stateIn);
    EXPECT_EQ(asked[1], 128);
    EXPECT_EQ(asked[2], 1);
    EXPECT_EQ(asked[129], 128);
    EXPECT_EQ(asked[130], 0);
    EXPECT_EQ(info.stuOut.nStateNum, 128);
    EXPECT_EQ(info.stuOut.emStates[127], 127 % 3);
    EXPECT_EQ(control.badSizes, 0);
}

TEST_F(AVBridgeDeviceStates, LockVersionAndItsRefusal)
{
    AV_DUZADE::tagAV_LockVersion sent{};
    sent.dwSize = sizeof(sent);
    memset(sent.szVersion, 'V', sizeof(sent.szVersion)); // unterminated: cut to 31
    for (int i = 0; i < 16; ++i) sent.byDetail[i] = static_cast<unsigned char>(0xA0 + i);
    sent.anValues[0] = 7;
    sent.anValues[1] = -8;
    control.stateRecords[34] = &sent;
    tagNET_ACCESS_LOCK_VER lock{};
    lock.dwSize = sizeof(lock);
    lock.nChannel = 3;
    ASSERT_EQ(query(5491, lock), 1);
    EXPECT_EQ(returned, 704);
    EXPECT_EQ(reinterpret_cast<const int*>(control.stateIn)[1], 3);
    EXPECT_EQ(std::string(lock.szVersion), std::string(31, 'V'));
    EXPECT_EQ(lock.byVersionDetail[15], 0xAF);
    EXPECT_EQ(lock.anVersionValues[1], -8);
    EXPECT_EQ(lock.nChannel, 3);
    // A refusal stores the failure code, not the library's.
    control.stateRecords[34] = nullptr;
    g_Manager.SetLastError(0);
    EXPECT_EQ(query(5491, lock), 0);
    EXPECT_EQ(g_Manager.GetLastError(), 0xFFFFFFFFu);
}

TEST_F(AVBridgeDeviceStates, RedundantPowerRoundTripsTheCallersRecord)
{
    tagNET_GET_REDUNDANCE_POWER_INFO sent{sizeof(sent), 2, {1, 3}};
    control.stateRecords[36] = &sent;
    tagNET_GET_REDUNDANCE_POWER_INFO power{};
    power.dwSize = sizeof(power);
    ASSERT_EQ(query(5498, power), 1);
    EXPECT_EQ(power.nPowerNum, 2);
    EXPECT_EQ(power.emPowerState[1], 3);
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(control.badSizes, 0);
}

// Buffers too small for their row, zero or oversized dwSize values and an
// unknown login are refused before the library is asked.
TEST_F(AVBridgeDeviceStates, Refusals)
{
    struct Case {
        int type;
        uint32_t dwSize;
        int length;
        bool otherLogin;
        unsigned int error;
    } cases[] = {
        {9, 0, 4931, false, kBadParam},      {15, 0, 1003, false, kBadParam},
        {338, 528, 527, false, kBadParam},   {338, 0, 528, false, kBadParam},
        {5477, 0, 1032, false, kBadParam},   {5477, 1032, 1031, false, kBadParam},
        {5477, 1032, 1032, true, kInvalidHandle}, {5478, 3128, 3128, true, kInvalidHandle},
        {5479, 0, 1044, false, kBadParam},   {5491, 0, 704, false, kBadParam},
        {5491, 704, 3, false, kBadParam},    {5498, 0, 72, false, kBadParam},
        {5498, 72, 71, false, kBadParam},    {5498, 72, 72, true, kInvalidHandle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<char> buffer(4096, 0);
        memcpy(buffer.data(), &c.dwSize, sizeof(c.dwSize));
        control.lastStateType = -1;
        g_Manager.SetLastError(0);
        int length = 0;
        EXPECT_EQ(g_AVDuzADEMgr.QueryState(c.otherLogin ? device + 1 : device, c.type, buffer.data(), c.length,
                                           &length, 1000),
                  0);
        EXPECT_EQ(g_Manager.GetLastError(), c.error);
        EXPECT_EQ(control.lastStateType, -1);
    }
}

} // namespace
