// Legacy user, group and right lists: reading, the operation texts built from
// the same records, round trips, refusal of over-long entries, and no
// password in the log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "OpensslTool.h"
#include "Platform/log_interface.h"
#include "Utils/LegacyUserOperations.h"
#include "Utils/LegacyUserTexts.h"

namespace {

int rightCodes(std::string text, std::vector<unsigned>& codes)
{
    codes.assign(100, 0);
    unsigned count = 0;
    const int result = ParseRightCode(&text[0], static_cast<int>(text.size()), codes.data(), &count);
    codes.resize(result == 0 ? count : 0);
    return result;
}

TEST(DevSdkLegacyRights, RightListsAndItems)
{
    std::vector<unsigned> codes;
    EXPECT_EQ(rightCodes("1,2,3", codes), 0);
    EXPECT_EQ(codes, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(rightCodes("1,2,", codes), 0);
    EXPECT_EQ(codes, (std::vector<unsigned>{1, 2, 0}));
    EXPECT_EQ(rightCodes("12345678", codes), -1);
    EXPECT_EQ(rightCodes("-1,0,-2", codes), 0);
    EXPECT_EQ(codes, (std::vector<unsigned>{0xFFFFFFFFu, 0, 0xFFFFFFFEu})) << "atoi's cast: -1 is all ones";
    std::string hundred;
    for (int i = 1; i <= 100; ++i) hundred += std::to_string(i) + (i < 100 ? "," : "");
    EXPECT_EQ(rightCodes(hundred, codes), 0);
    EXPECT_EQ(codes.size(), 100u);
    EXPECT_EQ(rightCodes(hundred + ",", codes), -1);

    _OPR_RIGHT right{};
    char item[] = "3:Playback:remote playback";
    EXPECT_EQ(ParseRightItem(item, static_cast<int>(strlen(item)), &right), 0);
    EXPECT_EQ(right.dwID, 3u);
    EXPECT_STREQ(right.name, "Playback");
    EXPECT_STREQ(right.memo, "remote playback");
    char shortItem[] = "3:Playback";
    EXPECT_EQ(ParseRightItem(shortItem, 10, &right), static_cast<int>(0x80000015));
    char longItem[] = "3:a:b:c";
    EXPECT_EQ(ParseRightItem(longItem, 7, &right), static_cast<int>(0x80000015));
    EXPECT_EQ(ParseRightItem(nullptr, 7, &right), static_cast<int>(0x80000007));
}

TEST(DevSdkLegacyUsers, ShortUserEntriesAndTheirSeventhField)
{
    struct Case {
        std::string text;
        int result;
        int flag;
        int special;
    };
    const std::string six = "7:alice:pw123:2:1,2,3:front desk";
    for (const Case& c : {Case{six, 0, 0, 0}, Case{six + ":1", 0, 1, 1}, Case{six + ":0", 0, 0, 1},
                          Case{six + ":", 0, 1, 1}, Case{six + ":10", -1, 0, 0}, Case{six + ":1:x", -1, 0, 0},
                          Case{"7:alice:pw:2:1", -1, 0, 0}, Case{"7:alicealice:pw:2:1:m", -1, 0, 0},
                          Case{"7:alice:longpassword:2:1:m", -1, 0, 0}}) {
        _USER_INFO user{};
        int special = 9;
        std::string text = c.text;
        ASSERT_EQ(ParseUserItem(&text[0], static_cast<int>(text.size()), &user, &special), c.result) << c.text;
        if (c.result != 0) continue;
        EXPECT_EQ(user.dwID, 7u);
        EXPECT_EQ(user.dwGroupID, 2u);
        EXPECT_EQ(user.dwRightNum, 3u);
        EXPECT_STREQ(user.memo, "front desk");
        EXPECT_EQ(user.dwReusable, c.flag) << c.text;
        EXPECT_EQ(special, c.special) << c.text;
    }
    // An id or group of -1 keeps atoi's cast, all ones.
    std::string none = "-1:alice:pw123:-1:1:m";
    _USER_INFO user{};
    int special = 9;
    ASSERT_EQ(ParseUserItem(&none[0], static_cast<int>(none.size()), &user, &special), 0);
    EXPECT_EQ(user.dwID, 0xFFFFFFFFu);
    EXPECT_EQ(user.dwGroupID, 0xFFFFFFFFu);
}

TEST(DevSdkLegacyUsers, ListsCountTheirEntriesAndRefuseOverLongOnes)
{
    std::string two = "1:admin:pw:1:1,2:a&&2:guest:pw:2:3:b";
    std::vector<_USER_INFO> users(200);
    unsigned count = 0;
    int special = 0;
    ASSERT_EQ(ParseListInfo(2, &two[0], static_cast<int>(two.size()), users.data(), &count, &special), 0);
    EXPECT_EQ(count, 2u);
    EXPECT_STREQ(users[1].name, "guest");
    std::string trailing = two + "&&";
    users.assign(200, _USER_INFO{});
    ASSERT_EQ(ParseListInfo(2, &trailing[0], static_cast<int>(trailing.size()), users.data(), &count, &special), 0);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(users[2].dwID, 0u);

    std::string huge = "1:admin:pw:1:" + std::string(1100, '1') + ":m";
    count = 77;
    EXPECT_EQ(ParseListInfo(2, &huge[0], static_cast<int>(huge.size()), users.data(), &count, &special), -1);
    EXPECT_EQ(count, 77u);
    std::string groups;
    for (int i = 0; i < 21; ++i) groups += std::to_string(i) + ":g:1:m&&";
    groups += "21:g:1:m";
    std::vector<_USER_GROUP_INFO> groupRecords(20);
    EXPECT_EQ(ParseListInfo(1, &groups[0], static_cast<int>(groups.size()), groupRecords.data(), &count, nullptr), -1);
    EXPECT_EQ(ParseListInfo(3, &groups[0], 5, groupRecords.data(), &count, nullptr), -1);
}

TEST(DevSdkLegacyUsers, ExtendedReadersTrimAndBoundTheirWords)
{
    std::string group = " 2 : operators : 1 , 2 : ";
    _USER_GROUP_INFO_EX2 groups[20] = {};
    unsigned count = 0;
    ASSERT_EQ(ParseGroupItemEx(&group[0], static_cast<int>(group.size()), groups, &count, 32, 1024), 0);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(groups[0].dwID, 2u);
    EXPECT_STREQ(groups[0].name, "operators");
    EXPECT_EQ(groups[0].dwRightNum, 2u);
    EXPECT_EQ(groups[0].rights[1], 2u);
    EXPECT_STREQ(groups[0].memo, "");
    EXPECT_EQ(groups[0].dwSize, 4268u);
    std::string longName = "2:" + std::string(40, 'n') + ":1:m";
    EXPECT_EQ(ParseGroupItemEx(&longName[0], static_cast<int>(longName.size()), groups, &count, 32, 1024), -1);

    std::vector<_OPR_RIGHT_NEW> rights(25);
    std::string missingMemo = "1:a";
    EXPECT_EQ(ParseRightItemEx(&missingMemo[0], 3, rights.data(), &count, 0, 20), static_cast<int>(0x80000015));
    std::string many;
    for (int i = 0; i < 25; ++i) many += std::to_string(i) + ":r:m" + (i < 24 ? "&&" : "");
    ASSERT_EQ(ParseRightItemEx(&many[0], static_cast<int>(many.size()), rights.data(), &count, 0, 20), 0);
    EXPECT_EQ(count, 20u);
    EXPECT_EQ(rights[19].dwSize, 72u);

    std::vector<_USER_INFO_NEW> users(2);
    users[0].rights[3] = 0xABCD;
    int special = 0;
    std::string user = "5:bob:secret:1:1,2,3,4,5:memo";
    ASSERT_EQ(ParseUserItemEx(&user[0], static_cast<int>(user.size()), users.data(), &count, &special, 32, 32, 3), 0);
    EXPECT_EQ(users[0].dwRightNum, 3u);
    EXPECT_EQ(users[0].rights[3], 0xABCDu);
    EXPECT_EQ(users[0].dwFouctionMask, 0u);
    EXPECT_EQ(special, 1);
    EXPECT_STREQ(users[0].passWord, "secret");
    std::string longPassword = "5:bob:" + std::string(40, 'p') + ":1:1:m";
    EXPECT_EQ(ParseUserItemEx(&longPassword[0], static_cast<int>(longPassword.size()), users.data(), &count, &special,
                              32, 32, 3),
              -1);
}

TEST(DevSdkLegacyUsers, VersionTolerantGroupCopy)
{
    _USER_GROUP_INFO_EX2 from{}, to{};
    from.dwSize = 140;
    from.dwID = 4;
    strcpy(from.name, "ops");
    from.dwRightNum = 2;
    from.rights[0] = 9;
    to.dwSize = sizeof to;
    InterfaceParamConvert(&from, &to);
    EXPECT_EQ(to.dwID, 4u);
    EXPECT_STREQ(to.name, "ops");
    EXPECT_EQ(to.dwRightNum, 2u);
    EXPECT_EQ(to.rights[0], 0u);
}

TEST(DevSdkLegacyOperations, TextsOfEveryOperation)
{
    unsigned codes[] = {1, 22, 333};
    char out[400] = {};
    int length = 0;
    ASSERT_EQ(ConstructRightCode(out, codes, 3, &length, 400), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "1,22,333");
    EXPECT_EQ(ConstructRightCode(out, codes, 3, &length, 7), -1);
    ASSERT_EQ(ConstructRightCode(out, codes, 0, &length, 7), 0);
    EXPECT_EQ(length, 0);

    _USER_GROUP_INFO group{};
    group.dwID = 5;
    strcpy(group.name, "ops");
    group.dwRightNum = 2;
    group.rights[0] = 1;
    group.rights[1] = 2;
    ASSERT_EQ(BulidUserInfoBuf(0, &group, nullptr, out, &length, 400, nullptr), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "5:ops:1,2:");
    EXPECT_EQ(BulidUserInfoBuf(2, &group, nullptr, out, &length, 400, nullptr), -1);

    _USER_INFO user{}, before{};
    user.dwID = 7;
    memcpy(user.name, "fullname", 8); // fills the field, no terminator
    strcpy(user.passWord, "newpw");
    user.dwGroupID = 2;
    user.dwRightNum = 1;
    user.rights[0] = 4;
    user.dwReusable = 1;
    strcpy(before.name, "old");
    strcpy(before.passWord, "oldpw");
    ASSERT_EQ(BulidUserInfoBuf(3, &user, nullptr, out, &length, 400, reinterpret_cast<void*>(1)), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "7:fullname:newpw:2:4::1");
    ASSERT_EQ(BulidUserInfoBuf(3, &user, nullptr, out, &length, 400, nullptr), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "7:fullname:newpw:2:4:");
    ASSERT_EQ(BulidUserInfoBuf(4, &user, nullptr, out, &length, 400, nullptr), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "fullname");
    ASSERT_EQ(BulidUserInfoBuf(6, &user, &before, out, &length, 400, nullptr), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "old:oldpw:newpw:newpw");
    EXPECT_EQ(BulidUserInfoBuf(3, &user, nullptr, out, &length, 10, nullptr), -1);

    // What the builder writes, the reader reads back.
    ASSERT_EQ(BulidUserInfoBuf(3, &user, nullptr, out, &length, 400, reinterpret_cast<void*>(1)), 0);
    _USER_INFO back{};
    int special = 0;
    ASSERT_EQ(ParseUserItem(out, length, &back, &special), 0);
    EXPECT_EQ(memcmp(back.name, "fullname", 8), 0);
    EXPECT_EQ(back.dwRightNum, 1u);
    EXPECT_EQ(back.dwReusable, 1);
}

TEST(DevSdkLegacyOperations, ExtendedTextsCutNamesAndCheckArguments)
{
    _USER_INFO_NEW user{}, before{};
    user.dwSize = sizeof user;
    user.dwID = 9;
    strcpy(user.name, "a-very-long-user-name");
    strcpy(user.passWord, "pw");
    user.dwRightNum = 2;
    user.rights[0] = 1;
    user.rights[1] = 2;
    before = user;
    char out[4096];
    int length = 0;
    ASSERT_EQ(BulidUserInfoBufEx(3, &user, nullptr, out, &length, sizeof out, 8, 8, nullptr, 1), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "9:a-very-l:pw:0:1,2:");
    ASSERT_EQ(BulidUserInfoBufEx(5, &user, &before, out, &length, sizeof out, 32, 32, reinterpret_cast<void*>(1), 1), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "a-very-long-user-name:9:a-very-long-user-name:pw:0:1,2::0");
    EXPECT_EQ(BulidUserInfoBufEx(7, &user, nullptr, out, &length, sizeof out, 8, 8, nullptr, 1), -1);
    EXPECT_EQ(BulidUserInfoBufEx(5, &user, nullptr, out, &length, sizeof out, 8, 8, nullptr, 1), -1);
    user.dwSize = 0;
    EXPECT_EQ(BulidUserInfoBufEx(3, &user, nullptr, out, &length, sizeof out, 8, 8, nullptr, 1), -1);
    user.dwSize = sizeof user;
    EXPECT_EQ(BulidUserInfoBufEx(3, &user, nullptr, out, &length, 12, 32, 32, nullptr, 1), -1);

    _USER_GROUP_INFO_EX old16{};
    old16.dwID = 3;
    strcpy(old16.name, "sixteen-chars-xx");
    old16.dwRightNum = 1;
    old16.rights[0] = 8;
    ASSERT_EQ(BulidUserInfoBufEx(0, &old16, nullptr, out, &length, sizeof out, 32, 32, nullptr, 0), 0);
    EXPECT_EQ(std::string(out, static_cast<size_t>(length)), "3:sixteen-chars-xx:8:");

    _USER_GROUP_INFO_EX2 converted{};
    TranslateOldToNewStruct(1, &converted, &old16);
    EXPECT_EQ(converted.dwSize, 4268u);
    EXPECT_EQ(memcmp(converted.name, "sixteen-chars-xx", 16), 0);
    _USER_GROUP_INFO_EX2 untouched{};
    TranslateOldToNewStruct(4, &untouched, &old16);
    EXPECT_EQ(untouched.dwSize, 0u);
}

TEST(DevSdkLegacyOperations, PasswordsNeverReachTheLog)
{
    char pattern[] = "/tmp/devsdk_users_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    tagLogSetInfo info{};
    snprintf(info.path, sizeof info.path, "%s/users.log", pattern);
    ASSERT_EQ(Log_OpenFn(&info), 0);
    const std::string secret = "Sup3rS3cretPassw0rd";
    std::string user = "5:bob:" + secret + ":1:1:" + std::string(40, 'm');
    std::vector<_USER_INFO_NEW> users(1);
    unsigned count = 0;
    int special = 0;
    EXPECT_EQ(ParseUserItemEx(&user[0], static_cast<int>(user.size()), users.data(), &count, &special, 32, 8, 3), -1);
    _USER_INFO_NEW record{};
    record.dwSize = sizeof record;
    strcpy(record.passWord, secret.c_str());
    char out[64];
    int length = 0;
    EXPECT_EQ(BulidUserInfoBufEx(3, &record, nullptr, out, &length, 8, 32, 32, nullptr, 1), -1);
    Log_CloseFn();
    const std::string log = devsdktest::readFile(info.path);
    EXPECT_NE(log.find("parse string(2) failed"), std::string::npos);
    EXPECT_EQ(log.find(secret), std::string::npos);
    std::filesystem::remove_all(pattern);
}

} // namespace
