// Device control, PTZ, burner texts and the binary configuration requests at
// the stand-in device, and a control channel end to end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"

using devsdktest::at;
using devsdktest::ChannelLog;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

TEST(DvrControlRequests, ControlPackets)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ASSERT_TRUE(sendControl_dvr2(d.device, 0, 4, 0, 1, 0, 0, nullptr, 0)); // reboot
    std::string packet = d.fake.readPacket();
    EXPECT_EQ(0x60, at(packet, 0));
    EXPECT_EQ(1, at(packet, 8));
    ASSERT_TRUE(sendControl_dvr2(d.device, 0, 4, 30, 17, 0, 0, nullptr, 0));
    packet = d.fake.readPacket();
    EXPECT_EQ(0x99, at(packet, 0));
    EXPECT_EQ(17, at(packet, 8));
    ASSERT_TRUE(sendControl_dvr2(d.device, 0, 4, 30, 1, 2, 3, nullptr, 0));
    packet = d.fake.readPacket();
    EXPECT_EQ(0x98, at(packet, 0));
    EXPECT_EQ(15, at(packet, 17));
    EXPECT_EQ(0xA4, at(packet, 22));
    EXPECT_FALSE(sendControl_dvr2(d.device, 0, 4, 30, 45, 0, 0, nullptr, 0));
    EXPECT_FALSE(sendControl_dvr2(d.device, 0, 4, 10, 0, 0, 0, nullptr, 0)); // needs its text

    ASSERT_TRUE(sendControl_dvr2(d.device, 300, 1, 14, 5, 2, 0, nullptr, 0));
    packet = d.fake.readPacket();
    EXPECT_EQ(0x12, at(packet, 0));
    EXPECT_EQ(1, at(packet, 2));
    EXPECT_EQ(44, at(packet, 9));
    EXPECT_EQ(0x0E, at(packet, 10));
    EXPECT_EQ(0x63, at(packet, 16));

    SetDvrBurnerKey(0x21);
    ASSERT_TRUE(SendControlForBurning(d.device, 6, "a\nb"));
    packet = d.fake.readPacket();
    ASSERT_EQ(32u + 5, packet.size());
    EXPECT_EQ(std::string({'a' ^ 0x21, 0x21, 'b' ^ 0x21, 0x21, 0x21}), packet.substr(32));
    EXPECT_FALSE(SendControlForBurning(d.device, 5, "123456789"));
}

TEST(DvrControlRequests, ConfigurationPackets)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ASSERT_TRUE(sendQueryConfig_dvr2(d.device, 10, 0));
    std::string packet = d.fake.readPacket();
    EXPECT_EQ(0xA8, at(packet, 0));
    EXPECT_EQ("config", packet.substr(8, 6));
    EXPECT_EQ(10, at(packet, 16));
    ASSERT_TRUE(sendQueryConfig_dvr2(d.device, 131, 0x20002));
    packet = d.fake.readPacket();
    EXPECT_EQ(std::string("iEthIndex:2\0", 12), packet.substr(32));
    EXPECT_EQ(1, at(packet, 24));
    const unsigned char record[8] = {9, 1, 2, 3, 4, 5, 6, 7};
    ASSERT_TRUE(sendSetupConfig_dvr2(d.device, 13, 0, record, 8));
    packet = d.fake.readPacket();
    EXPECT_EQ(0xC1, at(packet, 0));
    EXPECT_EQ(9, at(packet, 20));
    EXPECT_EQ(std::string("\x04\x05\x06\x07", 4), packet.substr(32));
    ASSERT_TRUE(sendSetupConfig_dvr2(d.device, 260, 3, nullptr, 0));
    packet = d.fake.readPacket();
    EXPECT_EQ(124, at(packet, 16));
    EXPECT_EQ(11, at(packet, 24));
    EXPECT_EQ(3, at(packet, 25));
}

TEST(DvrControlRequests, ControlChannelEndToEnd)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ChannelLog answers;
    afk_control_channel_param_s param{};
    param.fnCallback = &ChannelLog::onData;
    param.pUser = &answers;
    param.nType = 4;
    param.nParam[0] = 3; // restore defaults
    param.nParam[1] = 5;
    afk_channel_s* control = d.open(7, &param);
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(1, d.device->channel_is_opened(d.device, 7, &param));
    EXPECT_EQ(6, at(d.fake.readPacket(), 8));
    d.fake.sendBytes(makePacket(0x60, "", {{8, 6}, {12, 1}}));
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(1, answers.at(0).status);
    control->close(control);
    EXPECT_EQ(0, d.device->channel_is_opened(d.device, 7, &param));
}
