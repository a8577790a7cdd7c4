// Replies that race the close of their channel: a wait of 0, replies that
// come right at the end of the wait. Whatever the order, no callback touches
// a finished query's record and no channel stays open (run under ASan/TSan).
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ConfigTestSupport.h"
#include "Utils/LegacyUserTexts.h"

using cfgtest::ConfigFixture;

TEST(ReplyRaces, LateRepliesMeetClosedChannels)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    const std::string block(64, 'r');
    for (int round = 0; round < 40; ++round) {
        std::string buffer(128, '\0');
        int returned = 0;
        const int wait = round % 4 == 0 ? 0 : 20;
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryConfig(f.device, 26, 0, &buffer[0], 128, &returned, wait);
        });
        ASSERT_FALSE(f.nextRequest(0xA3).empty());
        // Around the end of the wait: before, at or after the close.
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 5 * 6));
        f.fake.sendBytes(cfgtest::configReply(26, block));
        const int result = query.get();
        if (result == 0 && returned == 64) EXPECT_EQ(block, buffer.substr(0, 64));
        else EXPECT_TRUE(result == 0 || result == static_cast<int>(0x80000002)) << result;
    }
    // Nothing was left open: a query of the same type is still accepted and
    // answered. (A read of another type first lets the last late reply pass:
    // replies carry no request number to tell them apart.)
    std::string buffer(128, '\0');
    int returned = 0;
    auto barrier = std::async(std::launch::async,
                              [&] { return f.config.QueryConfig(f.device, 0, 0, &buffer[0], 128, &returned, 5000); });
    ASSERT_FALSE(f.nextRequest(0xA3).empty());
    f.fake.sendBytes(cfgtest::configReply(0, "barrier"));
    EXPECT_EQ(0, barrier.get());
    auto last = std::async(std::launch::async,
                           [&] { return f.config.QueryConfig(f.device, 26, 0, &buffer[0], 128, &returned, 5000); });
    ASSERT_FALSE(f.nextRequest(0xA3).empty());
    f.fake.sendBytes(cfgtest::configReply(26, "final"));
    EXPECT_EQ(0, last.get());
    EXPECT_EQ("final", buffer.substr(0, 5));
}

TEST(ReplyRaces, ChannelNameRepliesAfterTheTimeOut)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    for (int round = 0; round < 20; ++round) {
        std::vector<char> names(4096);
        int count = 0;
        auto query = std::async(std::launch::async, [&] {
            return f.config.QueryChannelName(f.device, names.data(), 4096, &count, round % 3 == 0 ? 0 : 20);
        });
        f.nextRequest(0xA8);
        f.nextRequest(0xA8);
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 4 * 8));
        f.fake.sendBytes(cfgtest::namesReply(1, "one&&two"));
        f.fake.sendBytes(cfgtest::namesReply(0, std::string(64, 'n')));
        const int result = query.get();
        EXPECT_TRUE(result == 0 || result == static_cast<int>(0x80000002)) << result;
    }
}

TEST(ReplyRaces, UserAndAlarmRepliesAfterTheTimeOut)
{
    ConfigFixture f;
    ASSERT_NE(nullptr, f.device);
    for (int round = 0; round < 20; ++round) {
        const int wait = round % 4 == 0 ? 0 : 20;
        const bool users = round % 2 == 0;
        std::vector<char> states(64);
        int count = 0;
        _USER_INFO user{};
        strcpy(user.name, "eve");
        auto query = std::async(std::launch::async, [&] {
            return users ? f.config.OperateUserInfo(f.device, 4, &user, nullptr, wait)
                         : f.config.QueryIOControlState(f.device, 1, states.data(), 64, &count, wait);
        });
        ASSERT_FALSE(f.nextRequest(users ? 0xA6 : 0x23).empty());
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 5 * 6));
        f.fake.sendBytes(users ? devsdktest::makePacket(0xB5, "", {{8, 7}})
                               : devsdktest::makePacket(0xE3, "", {{8, 0}, {12, 1}, {13, 2}}));
        const int result = query.get();
        EXPECT_TRUE(result == 0 || result == static_cast<int>(0x80000002)) << result;
    }
    // The user channel is the device's only one: a change is still accepted, so none stayed open.
    _USER_INFO user{};
    strcpy(user.name, "eve");
    auto last = std::async(std::launch::async, [&] { return f.config.OperateUserInfo(f.device, 4, &user, nullptr, 5000); });
    ASSERT_FALSE(f.nextRequest(0xA6).empty());
    f.fake.sendBytes(devsdktest::makePacket(0xB5, "", {{8, 7}, {12, 2}}));
    EXPECT_EQ(-1, last.get()) << "code 2 of a user deletion is not in the table";
}
