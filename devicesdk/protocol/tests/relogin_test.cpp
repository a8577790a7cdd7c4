// The re-login of a device whose main link came back, driven step by step
// as the manager's heartbeat would: credentials hidden again, the session
// renewed, live views restarted and the recovery reported.
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"

using devsdktest::ChannelLog;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

// The reply wait of the re-login: an asynchronously logged-in device's, so
// that steps taken in quick succession wait for the device's answer.
void allowReplyWait(CDvrDevice* device)
{
    afk_connect_param_t block{};
    block.nLoginWait = 10000;
    device->device_set_info(54, &block);
}

} // namespace

TEST(DvrRelogin, LinkBackLogsInAgainAndRestartsLiveViews)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ChannelLog view;
    afk_media_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &view;
    param.nChannelID = 3;
    afk_channel_s* channel = d.open(1, &param);
    ASSERT_NE(nullptr, channel);
    d.fake.readPacket();

    allowReplyWait(d.device);
    int encrypted = 1;
    d.device->device_set_info(78, &encrypted);
    OnDisconnect(d.device); // the link was lost,
    int up = 1;
    d.device->device_set_info(17, &up); // and came back
    d.device->device_set_info(18, nullptr);
    const std::string login = d.fake.readPacket();
    ASSERT_EQ(0xA0, static_cast<unsigned char>(login.at(0)));
    EXPECT_EQ(std::string::npos, login.find("secret")); // the password stays hidden
    // All 8 cipher bytes travel, even where one is 0 (the default key's
    // cipher of this password starts with one).
    EXPECT_NE(std::string(8, '\0'), login.substr(16, 8));
    EXPECT_NE('\0', login.at(23) | login.at(22) | login.at(21));
    d.fake.sendBytes(makePacket(0xB0, "", {{3, 0x50}, {10, 4}, {12, 5}, {16, 0x44}, {17, 0x33}}));
    ASSERT_TRUE(waitFor([&] {
        d.device->device_set_info(18, nullptr);
        int state = 1;
        d.device->device_get_info(17, &state);
        return state == 0;
    }));
    const std::string restart = d.fake.readPacket();
    EXPECT_EQ(0x11, static_cast<unsigned char>(restart.at(0)));
    EXPECT_EQ(1, static_cast<unsigned char>(restart.at(8 + 3)));
    int session = 0;
    d.device->device_get_info(5, &session);
    EXPECT_EQ(0x3344, session);
    EXPECT_EQ(1, d.events.disconnects);
    EXPECT_EQ(1, d.events.reconnects);
    channel->close(channel);
}

TEST(DvrRelogin, RefusedPasswordStopsTheTasks)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    allowReplyWait(d.device);
    int up = 1;
    d.device->device_set_info(17, &up);
    d.device->device_set_info(18, nullptr);
    d.fake.readPacket();
    d.fake.sendBytes(makePacket(0xB0, "", {{8, 1}, {9, 1}}));
    ASSERT_TRUE(waitFor([&] {
        d.device->device_set_info(18, nullptr);
        int refused = 0;
        d.device->device_get_info(90, &refused);
        return refused == 1;
    }));
    const auto events = d.events.snapshot();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(8, events.back().first);
}
