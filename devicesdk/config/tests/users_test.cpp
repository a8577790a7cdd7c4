// Users, groups and rights over the user channel, plain and inside the
// encrypted envelope (opened and answered by the openssl tool).
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "ConfigTestSupport.h"
#include "ScriptedDeviceUsers.h"
#include "UserSupport.h"
#include "devicesdk/LiveViewSdk.h"
#include "manager/UserManageInfo.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::ScriptedDevice;
using devsdktest::UserChannelScript;

namespace {

using sdktest::kWait;
const int kNewerGeneration = 1;

const char* const kRights = "1:ShutDown:memo1&&2:NetConf:&&3:AlarmConfig:";
const char* const kGroups = "1:admin:1,2,3:all rights&&2:user:1:";
const char* const kUsers = "1:admin:pa55word:1:1,2,3::1&&2:guest:guest:2:1::0";

// The stand-in device with its user channel and the system information the
// name limits are read from (capability text 26, limits 9, version 8).
struct UsersDevice {
    explicit UsersDevice(ConfigFixture& f, std::map<int, std::string> info = {{26, "FTP:1:Record"}, {8, "2.400"}})
        : device(f.fake), users(device), systemInfo(std::move(info))
    {
        device.answerBinary(0xA4, [this](const std::string& packet) -> std::vector<std::string> {
            const int type = static_cast<unsigned char>(packet[8]);
            auto found = systemInfo.find(type);
            if (found == systemInfo.end()) return {};
            return {cfgtest::systemInfoReply(type, found->second)};
        });
        users.answer(1, kRights);
        users.answer(5, kGroups);
        users.answer(9, kUsers);
    }
    ScriptedDevice device;
    UserChannelScript users;
    std::map<int, std::string> systemInfo;
};

// Marks the device as wanting the envelope (bit 1 of the encryption ability).
void requireEnvelope(afk_device_s* device)
{
    unsigned char record[2048] = {};
    device->get_info(device, 59, record);
    record[204] = 2;
    device->set_info(device, 59, record);
}

template <class T>
std::unique_ptr<T> zeroed()
{
    std::unique_ptr<T> record(new T);
    memset(record.get(), 0, sizeof(T));
    return record;
}

std::unique_ptr<_USER_MANAGE_INFO_NEW> newRecord()
{
    auto info = zeroed<_USER_MANAGE_INFO_NEW>();
    info->dwSize = sizeof(_USER_MANAGE_INFO_NEW);
    for (auto& group : info->groupListEx) group.dwSize = sizeof group;
    return info;
}

} // namespace

TEST(Users, ListsReadIntoTheCurrentRecordWithCorrectedRights)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f);
    d.device.start();
    auto info = newRecord();
    ASSERT_EQ(0, f.config.QueryUserInfoNew(f.device, info.get(), kWait));

    ASSERT_EQ(3u, info->dwRightNum);
    EXPECT_STREQ("NetConfig", info->rightList[1].name);
    EXPECT_STREQ("AlarmConfig", info->rightList[2].name);
    ASSERT_EQ(2u, info->dwGroupNum);
    EXPECT_STREQ("admin", info->groupList[0].name);
    EXPECT_EQ(3u, info->groupList[0].dwRightNum);
    EXPECT_EQ(sizeof(_USER_GROUP_INFO_NEW), info->groupList[0].dwSize);
    EXPECT_STREQ("all rights", info->groupListEx[0].memo);
    ASSERT_EQ(2u, info->dwUserNum);
    EXPECT_STREQ("admin", info->userList[0].name);
    EXPECT_STREQ("pa55word", info->userList[0].passWord);
    EXPECT_EQ(2u, info->userList[1].dwGroupID);
    // Version 2.4 gives 16-byte limits; the seventh user field sets flag 1.
    EXPECT_EQ(16, info->byNameMaxLength);
    EXPECT_EQ(16, info->byPSWMaxLength);
    EXPECT_EQ(1u, info->dwFouctionMask);
    int capability = 0;
    f.device->get_info(f.device, 0, &capability);
    EXPECT_EQ(1, capability & 1);

    std::vector<int> operations;
    for (const auto& request : d.users.requests()) {
        operations.push_back(request.operation);
        EXPECT_FALSE(request.enveloped);
    }
    EXPECT_EQ((std::vector<int>{1, 5, 9}), operations);
}

TEST(Users, NameLimitsComeFromTheDeviceWhenItsCapabilityNamesThem)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f, {{26, "Velkor.a4.9:1:Login"}, {9, std::string("\x00\x18\x00", 3) + std::string(29, '\0')}});
    d.users.answer(9, "1:a-twenty-char-name:pw:1:1:");
    d.device.start();
    auto info = newRecord();
    ASSERT_EQ(0, f.config.QueryUserInfoNew(f.device, info.get(), kWait));
    EXPECT_EQ(24, info->byNameMaxLength);
    EXPECT_EQ(24, info->byPSWMaxLength);
    EXPECT_EQ(2u, info->dwFouctionMask); // six fields: no reuse value
    EXPECT_STREQ("a-twenty-char-name", info->userList[0].name);
}

TEST(Users, SizeFieldSelectsTheLayout)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f);
    d.device.start();
    auto info = newRecord();
    info->dwSize = 0;
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryUserInfoNew(f.device, info.get(), kWait));
    info->dwSize = 64; // cannot hold the lists of any layout
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.QueryUserInfoNew(f.device, info.get(), kWait));
    EXPECT_TRUE(d.users.requests().empty());

    auto shorter = zeroed<USER_MANAGE_INFO_NEW_BAK>();
    shorter->dwSize = sizeof(_USER_MANAGE_INFO_NEW) - 1;
    ASSERT_EQ(0, f.config.QueryUserInfoNew(f.device, reinterpret_cast<_USER_MANAGE_INFO_NEW*>(shorter.get()), kWait));
    EXPECT_EQ(2u, shorter->dwUserNum);
    EXPECT_STREQ("guest", shorter->userList[1].name);
    EXPECT_EQ(sizeof(USER_GROUP_INFO_NEW_BAK), shorter->groupList[1].dwSize);
    EXPECT_EQ(0u, shorter->groupListEx[0].dwSize); // the caller named no extended groups
}

TEST(Users, OlderGenerationsAreCutToTheirFields)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f);
    std::string many;
    for (int i = 1; i <= 150; ++i) many += (i > 1 ? "&&" : "") + std::to_string(i) + ":Right" + std::to_string(i) + ":";
    d.users.answer(1, many);
    d.device.start();

    auto ex = zeroed<_USER_MANAGE_INFO_EX>();
    ASSERT_EQ(0, f.config.QueryUserInfoEx(f.device, ex.get(), kWait));
    EXPECT_EQ(100u, ex->dwRightNum);
    EXPECT_STREQ("Right100", ex->rightList[99].name);
    EXPECT_STREQ("pa55word", ex->userList[0].info.passWord);
    EXPECT_EQ(1u, ex->userList[0].info.dwFouctionMask);

    d.users.answer(1, kRights);
    auto old = zeroed<_USER_MANAGE_INFO>();
    ASSERT_EQ(0, f.config.QueryUserInfo(f.device, old.get(), kWait));
    EXPECT_EQ(3u, old->dwRightNum);
    EXPECT_STREQ("NetConfig", old->rightList[1].name);
    EXPECT_EQ(2u, old->dwGroupNum);
    EXPECT_STREQ("guest", old->userList[1].name);
    EXPECT_EQ(1u, old->dwSpecial);
}

TEST(Users, ReadCodesAndChangeCodesMapToSdkErrors)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f);
    d.device.start();
    struct ReadCase {
        int operation, code;
        unsigned result;
    } reads[] = {{5, 6, 0x80000019}, {9, 3, 0x8000001F}, {1, 6, 0x80000015}, {9, 4, 0x80000015}};
    for (const ReadCase& c : reads) {
        d.users.answer(1, kRights);
        d.users.answer(5, kGroups);
        d.users.answer(9, kUsers);
        d.users.answer(c.operation, "", c.code);
        auto info = newRecord();
        EXPECT_EQ(static_cast<int>(c.result), f.config.QueryUserInfoNew(f.device, info.get(), kWait)) << c.operation << "/" << c.code;
    }

    _USER_INFO user{};
    user.dwID = 5;
    user.dwGroupID = 1;
    strcpy(user.name, "eve");
    strcpy(user.passWord, "secret1");
    user.dwRightNum = 1;
    user.rights[0] = 1;
    d.users.answer(1, kRights);
    d.users.answer(5, kGroups);
    d.users.answer(9, kUsers);
    struct ChangeCase {
        int code, result;
    } changes[] = {{0, 0}, {2, static_cast<int>(0x80000092)}, {15, -1}, {1, static_cast<int>(0x80000007)}};
    for (const ChangeCase& c : changes) {
        d.users.answer(6, "", c.code);
        EXPECT_EQ(c.result, f.config.OperateUserInfo(f.device, 3, &user, nullptr, kWait)) << c.code;
        const auto requests = d.users.requests();
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(6, requests.back().operation);
        EXPECT_NE(std::string::npos, requests.back().plain.find("eve")) << requests.back().plain;
    }
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.OperateUserInfo(f.device, 7, &user, nullptr, kWait));
    _USER_GROUP_INFO_EX2 unsized{};
    EXPECT_EQ(static_cast<int>(0x80000007), f.config.OperateUserInfoEx(f.device, 8, &unsized, nullptr, kWait, 1))
        << "an extended group needs its size field";
}

TEST(Users, ResultTableAndRightsCorrection)
{
    struct Row {
        int type, code;
        unsigned result;
    } rows[] = {{0, -1, 0x80000015}, {0, 0, 0},          {3, 1, 0x80000007}, {0, 11, 0x80000166},
                {3, 12, 0x80000167}, {6, 13, 0x80000201}, {6, 14, 0x80000200}, {6, 11, 0x80000056},
                {1, 2, 0xFFFFFFFF},  {4, 15, 0xFFFFFFFF},         {7, 0, 0x80000007}};
    for (const Row& r : rows) EXPECT_EQ(static_cast<int>(r.result), cfguser::GetOperateResult(r.type, r.code)) << r.type << "/" << r.code;

    struct Text {
        const char* in;
        const char* out;
    } texts[] = {{"1:NetConf:", "1:NetConfig:"},
                 {"1:NetConfig:", "1:NetConfig:"},
                 {"1:netconf:&&2:NetConfIG", "1:netconf:&&2:NetConfIG"},
                 {"1:GeneralConf&&2:GeneralConf", "1:GeneralConfig&&2:GeneralConf"},
                 {"x:AlarmConf", "x:AlarmConfig"}};
    for (const Text& t : texts) EXPECT_EQ(t.out, cfguser::CorrectRightsText(t.in, static_cast<int>(strlen(t.in))));
}

TEST(UsersEnvelope, EveryCipherIsOpenedByOpensslAndAnsweredThroughIt)
{
    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty()) << "openssl could not make a key";
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    requireEnvelope(f.device);
    UsersDevice d(f);
    d.device.start();
    struct Scheme {
        const char* advertised;
        const char* cipher;
    } schemes[] = {{"\"AES\"", "AES-128"}, {"\"RPAC\"", "RPAC-128"}, {"\"ROAE\"", "ROAE-128"}};
    for (const Scheme& s : schemes) {
        d.device.answerJson("Security.getEncryptInfo", UserChannelScript::keyReply(s.advertised));
        auto info = newRecord();
        ASSERT_EQ(0, f.config.QueryUserInfoNew(f.device, info.get(), kWait)) << s.cipher;
        EXPECT_EQ(3u, info->dwRightNum);
        EXPECT_STREQ("NetConfig", info->rightList[1].name);
        EXPECT_STREQ("pa55word", info->userList[0].passWord);
        const auto requests = d.users.requests();
        ASSERT_GE(requests.size(), 3u);
        for (size_t i = requests.size() - 3; i < requests.size(); ++i) {
            EXPECT_TRUE(requests[i].enveloped);
            EXPECT_EQ(s.cipher, requests[i].cipher);
            EXPECT_EQ("", requests[i].plain);
        }
    }

    // A password change travels sealed: openssl finds the text the builder made.
    d.device.answerJson("Security.getEncryptInfo", UserChannelScript::keyReply("\"RPAC\""));
    _USER_INFO_NEW user{};
    user.dwSize = sizeof user;
    strcpy(user.name, "admin");
    strcpy(user.passWord, "new-pass");
    _USER_INFO_NEW before = user;
    strcpy(before.passWord, "pa55word");
    char expected[4096] = {};
    int length = 0;
    ASSERT_EQ(0, BulidUserInfoBufEx(6, &user, &before, expected, &length, sizeof expected, 16, 16,
                                    reinterpret_cast<void*>(1), kNewerGeneration));
    d.users.answer(10, "", 0);
    EXPECT_EQ(0, f.config.OperateUserInfoEx(f.device, 6, &user, &before, kWait, kNewerGeneration));
    const auto requests = d.users.requests();
    EXPECT_EQ(10, requests.back().operation);
    EXPECT_EQ(std::string(expected, static_cast<size_t>(length)), requests.back().plain);
    EXPECT_NE(std::string::npos, requests.back().plain.find("new-pass"));

    // Adding a user and deleting a group travel sealed as well.
    _USER_GROUP_INFO_NEW group{};
    group.dwSize = sizeof group;
    group.dwID = 2;
    strcpy(group.name, "user");
    struct Change {
        int type, operation;
        void* record;
    } changes[] = {{3, 6, &user}, {1, 3, &group}};
    for (const Change& c : changes) {
        char text[4096] = {};
        int textLength = 0;
        ASSERT_EQ(0, BulidUserInfoBufEx(c.type, c.record, nullptr, text, &textLength, sizeof text, 16, 16,
                                        reinterpret_cast<void*>(1), kNewerGeneration));
        d.users.answer(c.operation, "", 0);
        EXPECT_EQ(0, f.config.OperateUserInfoEx(f.device, c.type, c.record, nullptr, kWait, kNewerGeneration));
        const auto seen = d.users.requests();
        EXPECT_TRUE(seen.back().enveloped);
        EXPECT_EQ(c.operation, seen.back().operation);
        EXPECT_EQ(std::string(text, static_cast<size_t>(textLength)), seen.back().plain) << c.type;
    }

    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(d.device.jsonRequests(), &failed)) << failed;
}

TEST(UsersEnvelope, FailuresOfTheEnvelope)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    requireEnvelope(f.device);
    UsersDevice d(f);
    d.device.answerJson("Security.getEncryptInfo", "{ \"result\" : false, \"error\" : { \"code\" : 1 } }");
    d.device.start();
    auto info = newRecord();
    EXPECT_EQ(static_cast<int>(0x800003F7), f.config.QueryUserInfoNew(f.device, info.get(), kWait));
    _USER_INFO user{};
    strcpy(user.name, "eve");
    EXPECT_EQ(static_cast<int>(0x800003F7), f.config.OperateUserInfo(f.device, 4, &user, nullptr, kWait));
    EXPECT_TRUE(d.users.requests().empty()) << "nothing goes out without the key";

    ASSERT_FALSE(devsdktest::deviceKey().modulus.empty());
    d.device.answerJson("Security.getEncryptInfo", UserChannelScript::keyReply("\"AES\""));
    d.users.answerRawEnvelope("bm90IGEgYmxvY2s="); // base64, but no whole cipher block
    EXPECT_EQ(static_cast<int>(0x800003FE), f.config.QueryUserInfoNew(f.device, info.get(), kWait));
}

TEST(Users, NoAnswerAndNoWait)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f);
    d.device.start();
    _USER_INFO user{};
    strcpy(user.name, "eve");
    // The device answers changes only when told to: this one stays silent.
    d.device.answerBinary(0xA6, [](const std::string&) { return std::vector<std::string>{}; });
    EXPECT_EQ(static_cast<int>(0x80000002), f.config.OperateUserInfo(f.device, 4, &user, nullptr, 200));
    EXPECT_EQ(0, f.config.OperateUserInfo(f.device, 4, &user, nullptr, 0));
}

TEST(Users, RightsCheckOfTheManagerReadsTheDevicesUsers)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    UsersDevice d(f);
    d.users.answer(1, "1:Monitor:&&2:Shutdown:&&3:Whatever:");
    d.users.answer(9, "1:admin:secret:1:1::0&&2:guest:x:2:2::0");
    d.device.start();
    int on = 1;
    ASSERT_TRUE(f.manager.SetDeviceMode(reinterpret_cast<long>(f.device), CLIENT_DEVMODE_USER_RIGHTS, &on));
    unsigned char rights[80] = {};
    f.device->get_info(f.device, 20, rights);
    EXPECT_EQ(1, rights[0]) << "a right the device does not list stays granted";
    EXPECT_EQ(0, rights[1]) << "Shutdown: listed, not held by admin";
    EXPECT_EQ(1, rights[2]) << "Monitor: held by admin";
}
