// Network users, 3G modules and the vehicle summary: the device texts read
// field by field, the limits of the fixed records, and the versioned copies
// into callers' older records.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ConfigTestSupport.h"
#include "ScriptedDevice.h"
#include "StateTestSupport.h"
#include "VehicleTexts.h"
#include "config/VehicleStateTypes.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using cfgtest::le32;

namespace {

using sdktest::kWait;
using sdktest::kBadReply;
using sdktest::kBadParam;

// System information answered by (type, extra value): the extra value of
// the module and disk queries travels in header byte 12.
struct InfoDevice {
    explicit InfoDevice(ConfigFixture& f) : device(f.fake)
    {
        device.answerBinary(0xA4, [this](const std::string& packet) -> std::vector<std::string> {
            const int type = static_cast<unsigned char>(packet[8]);
            const int extra = type == 47 || type == 34 ? static_cast<unsigned char>(packet[12]) : 0;
            auto found = answers.find({type, extra});
            if (found == answers.end()) return {};
            return {cfgtest::systemInfoReply(type, found->second)};
        });
    }
    std::map<std::pair<int, int>, std::string> answers;
    devsdktest::ScriptedDevice device;
};

std::unique_ptr<QXDEV_TOTAL_NET_STATE> readUsers(const std::string& text, int& result)
{
    auto state = std::make_unique<QXDEV_TOTAL_NET_STATE>();
    memset(state.get(), 0, sizeof *state);
    result = cfgvehicle::ReadNetUserState(text.c_str(), text.size(), *state);
    return state;
}

// The device's disk list: its count, a 144-byte head, then 48 bytes a disk
// (number, state, the recording times, volume, free space, full flag, attributes).
std::string diskList(int disks)
{
    std::string answer = le32(static_cast<uint32_t>(disks));
    answer.resize(144, '\0');
    for (int i = 0; i < disks; ++i) {
        std::string entry = le32(static_cast<uint32_t>(i)) + std::string(1, '\1') + std::string(7, '\0');
        for (uint32_t v : {0u, 0u, 0u, 0u, 0u, 1000u + static_cast<uint32_t>(i), 300u + static_cast<uint32_t>(i), 0u, 0u})
            entry += le32(v);
        answer += entry;
    }
    return answer;
}

std::string repeated(const std::string& item, int count, const std::string& separator)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? separator : "") + item;
    return text;
}

} // namespace

TEST(NetUserState, RecordsReadFieldByField)
{
    int result = 0;
    auto state = readUsers("user1::group1::1/2 3-4-5::0||T1", result);
    ASSERT_EQ(0, result);
    ASSERT_EQ(1, state->nUserCount);
    const QXDEV_NET_USER_STATE& user = state->stuUsers[0];
    EXPECT_STREQ("user1", user.szName1);
    EXPECT_STREQ("group1", user.szName2);
    EXPECT_EQ(1, user.nPair[0]);
    EXPECT_EQ(2, user.nPair[1]);
    EXPECT_EQ(3, user.nTriple[0]);
    EXPECT_EQ(4, user.nTriple[1]);
    EXPECT_EQ(5, user.nTriple[2]);
    EXPECT_EQ(0, user.nConnectionCount);
    EXPECT_STREQ("T1", user.szTail);

    state = readUsers("a::b::7/8 9-10-x::2::11:10.0.0.1:12::13:host:14||tail&&c::d::0/0 0-0-0::0||", result);
    ASSERT_EQ(0, result);
    ASSERT_EQ(2, state->nUserCount);
    EXPECT_EQ(0, state->stuUsers[0].nTriple[2]) << "a part without leading digits";
    ASSERT_EQ(2, state->stuUsers[0].nConnectionCount);
    EXPECT_EQ(11, state->stuUsers[0].stuConnections[0].nValue1);
    EXPECT_STREQ("10.0.0.1", state->stuUsers[0].stuConnections[0].szText);
    EXPECT_EQ(14, state->stuUsers[0].stuConnections[1].nValue2);
    EXPECT_STREQ("tail", state->stuUsers[0].szTail);
    EXPECT_STREQ("c", state->stuUsers[1].szName1);
}

TEST(NetUserState, MalformedRecordsStopTheReadWithWhatCameBefore)
{
    const std::string good = "u::g::1/2 3-4-5::0||T";
    const struct {
        std::string text;
        int count;
    } cases[] = {
        {good + "&&" + std::string(32, 'n') + "::g::1/2 3-4-5::0||T", 2}, // a 32-byte name
        {good + "&&u::g::1/2::0||T", 2},                                // no triple
        {good + "&&u::g::1-2 3-4-5::0||T", 2},                          // no pair
        {good + "&&u::g::1/2 3-4::0||T", 2},                            // a short triple
        {good + "&&u::g::1/2 3-4-5::1||T", 2},                          // a missing connection
        {good + "&&u::g::1/2 3-4-5::0", 2},                             // no trailing text
        {good + "&&u::g::1/2 3-4-5::0||" + std::string(40, 't'), 2},    // a trailing text too long
        {"", 0},
    };
    for (const auto& c : cases) {
        int result = 0;
        const auto state = readUsers(c.text, result);
        EXPECT_EQ(kBadReply, result) << c.text;
        EXPECT_EQ(c.count, state->nUserCount) << c.text;
        if (c.count) {
            EXPECT_STREQ("T", state->stuUsers[0].szTail) << "the first record stays";
        }
    }
}

TEST(NetUserState, UsersAndConnectionsStopAtTheRecordsEnd)
{
    const std::string connections = "::" + repeated("1:x:2", 20, "::");
    int result = 0;
    const auto state = readUsers(repeated("u::g::1/2 3-4-5::20" + connections + "||T", 40, "&&"), result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(32, state->nUserCount);
    EXPECT_EQ(16, state->stuUsers[31].nConnectionCount);
    EXPECT_STREQ("x", state->stuUsers[31].stuConnections[15].szText);
}

TEST(NetUserState, AnsweredThroughTheStateQuery)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    InfoDevice d(f);
    d.answers[{30, 0}] = "user1::group1::1/2 3-4-5::0||T1";
    d.device.start();
    std::vector<char> buffer(sizeof(QXDEV_TOTAL_NET_STATE), '\x55');
    int returned = 0;
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 19, buffer.data(), static_cast<int>(buffer.size()), &returned, kWait));
    EXPECT_EQ(42116, returned);
    const auto* state = reinterpret_cast<const QXDEV_TOTAL_NET_STATE*>(buffer.data());
    EXPECT_EQ(1, state->nUserCount);
    EXPECT_STREQ("T1", state->stuUsers[0].szTail);
    EXPECT_EQ(0, state->stuUsers[1].szName1[0]) << "cleared before the read";
    EXPECT_EQ(static_cast<int>(0x80000016),
              f.config.QueryDevState(f.device, 19, buffer.data(), 42115, &returned, kWait));

    d.answers[{30, 0}] = "";
    buffer.assign(buffer.size(), '\x55');
    EXPECT_EQ(kBadReply, f.config.QueryDevState(f.device, 19, buffer.data(), 42116, &returned, kWait));
    EXPECT_EQ(std::vector<char>(buffer.size(), '\0'), buffer) << "an empty answer leaves the state cleared";
}

TEST(VehicleModules, TwelveReportedTenReadAMissingKeyLeftEmpty)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    InfoDevice d(f);
    std::string count(256, '\0');
    count[0] = 12;
    d.answers[{37, 0}] = count;
    for (int j = 0; j < 12; ++j)
        d.answers[{47, j}] = "IMSI:46000123456789" + std::to_string(j) + "\r\n" + (j == 3 ? "" : "MDN:1380000" + std::to_string(j) + "\r\n");
    d.device.start();

    std::vector<QXDEV_VEHICLE_3GMODULE> modules(10);
    memset(modules.data(), 0, modules.size() * sizeof modules[0]);
    for (auto& m : modules) m.dwSize = sizeof m;
    int returned = 0;
    EXPECT_EQ(10, f.config.QueryDevState(f.device, 68, reinterpret_cast<char*>(modules.data()), 560, &returned, kWait));
    EXPECT_EQ(560, returned);
    EXPECT_STREQ("460001234567890", modules[0].szIMSI) << "15 characters";
    EXPECT_STREQ("13800000", modules[0].szMDN);
    EXPECT_STREQ("", modules[3].szMDN);
    EXPECT_STREQ("460001234567899", modules[9].szIMSI);

    // An older caller record of 20 bytes: its modules lie 20 bytes apart and get the IMSI alone.
    std::vector<char> older(200, '\0');
    for (int j = 0; j < 10; ++j) older[static_cast<size_t>(j * 20)] = 20;
    returned = 0;
    EXPECT_EQ(10, f.config.QueryDevState(f.device, 68, older.data(), 200, &returned, kWait));
    EXPECT_EQ(200, returned);
    EXPECT_STREQ("460001234567891", older.data() + 24);
    EXPECT_EQ(20, older[20]) << "its size stays";

    EXPECT_EQ(kBadParam, f.config.QueryDevState(f.device, 68, older.data(), 199, &returned, kWait));
    older[40] = 0;
    EXPECT_EQ(kBadParam, f.config.QueryDevState(f.device, 68, older.data(), 200, &returned, kWait))
        << "a record without its size";
    d.answers[{37, 0}] = std::string(255, '\x02');
    EXPECT_EQ(kBadReply, f.config.QueryDevState(f.device, 68, reinterpret_cast<char*>(modules.data()), 560, &returned, kWait));
}

TEST(VehicleInfo, ShortBufferRefusedBeforeAnyQuery)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    std::vector<char> buffer(sizeof(QXDEV_VEHICLE_INFO), '\0');
    const uint32_t size = sizeof(QXDEV_VEHICLE_INFO);
    memcpy(buffer.data(), &size, sizeof size);
    int returned = 0;
    EXPECT_EQ(kBadParam, f.config.QueryDevState(f.device, 66, buffer.data(), 20143, &returned, kWait));
    EXPECT_EQ(kBadParam, f.config.QueryDevState(f.device, 66, buffer.data(), 3, &returned, kWait));
}

TEST(VehicleInfo, OlderCallersGetTheFieldsThatFit)
{
    auto current = std::make_unique<QXDEV_VEHICLE_INFO>();
    memset(current.get(), 0, sizeof *current);
    current->dwSize = sizeof *current;
    current->dwBuildDate = 0x07E90C1F;
    strcpy(current->szVersion, "2.6");
    strcpy(current->szSerialNo, "SN0001");
    current->nDiskNum = 2;
    for (auto& disk : current->stuDisks) disk.dwSize = sizeof disk;
    current->stuDisks[1].dwVolume = 500;
    strcpy(current->stuDisks[1].szIdentity2, "model");
    current->n3GModuleNum = 1;
    for (auto& m : current->stu3GModules) m.dwSize = sizeof m;
    strcpy(current->stu3GModules[0].szIMSI, "460");

    // Disks of 16 bytes: the volume and free space only; the modules in their current place.
    auto caller = std::make_unique<QXDEV_VEHICLE_INFO>();
    memset(caller.get(), 0, sizeof *caller);
    caller->dwSize = sizeof *caller;
    auto* bytes = reinterpret_cast<char*>(caller.get());
    const size_t disks = offsetof(QXDEV_VEHICLE_INFO, stuDisks);
    bytes[disks] = 16;
    caller->stu3GModules[0].dwSize = sizeof caller->stu3GModules[0];
    InterfaceParamConvert(current.get(), caller.get());
    EXPECT_EQ(0x07E90C1Fu, caller->dwBuildDate);
    EXPECT_EQ(2, caller->nDiskNum);
    uint32_t volume = 0;
    memcpy(&volume, bytes + disks + 16 + 4, 4);
    EXPECT_EQ(500u, volume);
    EXPECT_EQ(0, bytes[disks + 16 + 12]) << "the disk's texts lie past its 16 bytes";
    EXPECT_STREQ("460", caller->stu3GModules[0].szIMSI);

    // A first disk without a size: no disks, the modules still.
    memset(caller.get(), 0, sizeof *caller);
    caller->dwSize = sizeof *caller;
    caller->stu3GModules[0].dwSize = sizeof caller->stu3GModules[0];
    InterfaceParamConvert(current.get(), caller.get());
    EXPECT_EQ(0u, caller->stuDisks[1].dwVolume);
    EXPECT_STREQ("460", caller->stu3GModules[0].szIMSI);

    // A record that ends inside the version text gets the date alone.
    auto small = std::make_unique<QXDEV_VEHICLE_INFO>();
    memset(small.get(), 0, sizeof *small);
    small->dwSize = 12;
    InterfaceParamConvert(current.get(), small.get());
    EXPECT_EQ(0x07E90C1Fu, small->dwBuildDate);
    EXPECT_EQ(0, small->szVersion[0]);
}

TEST(VehicleInfo, SummaryAssembledFromTheDevicesAnswers)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    InfoDevice d(f);
    d.answers[{2, 0}] = diskList(2);
    for (int disk = 0; disk < 2; ++disk) {
        std::string info(248, '\0');
        const std::string model = "model" + std::to_string(disk), serial = "serial" + std::to_string(disk);
        memcpy(&info[0], model.data(), model.size());
        memcpy(&info[32], serial.data(), serial.size());
        d.answers[{34, disk}] = info;
    }
    d.answers[{7, 0}] = "SN-VEHICLE-0001";
    d.answers[{11, 0}] = "MDVR";
    std::string attributes(32, '\0');
    attributes[12] = static_cast<char>(0xE9); // year 2025 in bytes 12 and 13, month 14, day 15
    attributes[13] = 0x07;
    attributes[14] = 12;
    attributes[15] = 31;
    d.answers[{1, 0}] = attributes;
    d.answers[{8, 0}] = "2.640.0000000.3.R";
    std::string count(256, '\0');
    count[0] = 1;
    d.answers[{37, 0}] = count;
    d.answers[{47, 0}] = "IMSI:460001234567890\r\nMDN:13800000000\r\n";
    d.device.start();

    std::vector<char> probe(3076);
    int returned = 0;
    if (f.config.QueryDevState(f.device, 4, probe.data(), 3076, &returned, kWait) == static_cast<int>(0x80000017))
        GTEST_SKIP() << "the disk states this summary is made of are not built in this tree";

    auto info = std::make_unique<QXDEV_VEHICLE_INFO>();
    memset(info.get(), 0, sizeof *info);
    info->dwSize = sizeof *info;
    info->stuDisks[0].dwSize = sizeof info->stuDisks[0];
    info->stu3GModules[0].dwSize = sizeof info->stu3GModules[0];
    ASSERT_EQ(0, f.config.QueryDevState(f.device, 66, reinterpret_cast<char*>(info.get()), sizeof *info, &returned, kWait));
    EXPECT_EQ(20144, returned);
    EXPECT_EQ(0x07E90C1Fu, info->dwBuildDate);
    EXPECT_STREQ("2.640.0000000.3.R", info->szVersion);
    EXPECT_STREQ("SN-VEHICLE-0001", info->szSerialNo);
    EXPECT_STREQ("MDVR", info->szDevType);
    ASSERT_EQ(2, info->nDiskNum);
    EXPECT_EQ(1001u, info->stuDisks[1].dwVolume);
    EXPECT_EQ(301u, info->stuDisks[1].dwFreeSpace);
    EXPECT_STREQ("model1", info->stuDisks[1].szIdentity1);
    EXPECT_STREQ("serial1", info->stuDisks[1].szIdentity2);
    EXPECT_EQ(1, info->n3GModuleNum);
    EXPECT_STREQ("13800000000", info->stu3GModules[0].szMDN);
}
