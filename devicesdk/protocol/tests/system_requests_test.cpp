// Alarm, talk, serial port, user and configuration requests: their packets at
// the stand-in device, and the channels that carry them end to end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"

using devsdktest::at;
using devsdktest::ChannelLog;
using devsdktest::deviceInfo;
using devsdktest::le32;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

TEST(DvrSystemRequests, AlarmSubscriptionCounts)
{
    for (int type : {6, 26}) {
        LinkedDevice d(5, deviceInfo(type, 8));
        ASSERT_TRUE(d.connected);
        ASSERT_TRUE(sendAlarmQuery_dvr2(d.device, false, 1));
        const size_t expected = 2 * 68 + (type == 26 ? 1 : 0);
        const auto packets = d.fake.readPackets(expected);
        ASSERT_EQ(expected, packets.size()) << type;
        EXPECT_EQ(2, at(packets[0], 8));
        EXPECT_EQ(5, at(packets[1], 8));
        EXPECT_EQ(202, at(packets[2 * 67], 12));
    }
    // Forty channels: grouped masks for the first codes.
    LinkedDevice d(5, deviceInfo(6, 40));
    ASSERT_TRUE(d.connected);
    uint32_t command = 5; // word 0 = 5
    d.device->device_set_info(14, &command);
    ASSERT_TRUE(sendAlarmQuery_dvr2(d.device, false, 1));
    const std::string first = d.fake.readPacket();
    EXPECT_EQ(1, at(first, 12));
    EXPECT_EQ(0, at(first, 13));
    EXPECT_EQ(5u, le32(first, 28));
    d.fake.readPacket();
    EXPECT_EQ(2, at(d.fake.readPacket(), 12)); // code 1 had one group only
}

TEST(DvrSystemRequests, PacketsOfTheRequestFamilies)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    const std::string data(70000, 'u');
    ASSERT_TRUE(sendUserOperate_dvr2(d.device, 3, data.data(), static_cast<int>(data.size()), true));
    const auto chunks = d.fake.readPackets(3);
    ASSERT_EQ(3u, chunks.size());
    EXPECT_EQ(32768u + 32, chunks[0].size());
    EXPECT_EQ(4464u + 32, chunks[2].size());
    EXPECT_EQ(2, at(chunks[2], 15));
    EXPECT_EQ(le32(chunks[0], 20), le32(chunks[2], 20));
    EXPECT_EQ(70000u, le32(chunks[1], 16));

    const int items[6] = {};
    EXPECT_FALSE(sendSetupChannelOsdString_dvr2(d.device, 0, 1, items, "short", 5));
    char titles[120] = {};
    strcpy(titles + 20, "Gate");
    ASSERT_TRUE(sendSetupChannelOsdString_dvr2(d.device, 2, 1, items, titles, 120));
    const auto six = d.fake.readPackets(6);
    ASSERT_EQ(6u, six.size());
    EXPECT_EQ(32u, six[0].size());
    EXPECT_EQ(52u, six[1].size());
    EXPECT_EQ("Gate", six[1].substr(32, 4));

    afk_upgrade_channel_param_s param{};
    strcpy(param.szFilePath, "/tmp/configs/device.cfg");
    param.nFileSize = 3;
    ASSERT_EQ(0, sendImportCfgData_dvr2(d.device, 4, "cfg", 3, &param));
    const std::string import = d.fake.readPacket();
    ASSERT_EQ(1108u, import.size());
    EXPECT_EQ("device.cfg", std::string(import.c_str() + 40));
    EXPECT_EQ(4u, le32(import, 32 + 44));

    unsigned char reply[32] = {0xB1};
    reply[9] = 0;
    reply[12] = 1;
    reply[13] = 0;
    reply[14] = 2;
    afk_alarm_info_s* record = nullptr;
    parseSearchAlarmResult_dvr2(d.device, reply, 32, &record);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(2, record->nCount);
    delete[] record->pStates;
    delete record;
}

TEST(DvrSystemRequests, TalkAndSerialChannelsEndToEnd)
{
    afk_dvrdevice_info info = deviceInfo();
    info.nTalkAbility = 1;
    LinkedDevice d(5, info);
    ASSERT_TRUE(d.connected);
    ChannelLog heard;
    afk_talk_channel_param_s talk{};
    talk.fnCallback = &ChannelLog::onData;
    talk.pUser = &heard;
    talk.nTalkValue1 = 1;
    talk.nTalkValue2 = 14;
    afk_channel_s* channel = d.open(11, &talk);
    ASSERT_NE(nullptr, channel);
    const auto start = d.fake.readPackets(2);
    ASSERT_EQ(2u, start.size());
    EXPECT_EQ(0x1D, at(start[0], 0));
    EXPECT_EQ(2, at(start[0], 8));
    EXPECT_EQ(0xC0, at(start[1], 0));
    int error = 0;
    EXPECT_EQ(nullptr, d.open(11, &talk, &error));
    EXPECT_EQ(static_cast<int>(0x90001003), error);
    struct {
        const char* data;
        int length;
    } audio{"pcm!", 4};
    EXPECT_EQ(1, channel->set_info(channel, 0, &audio));
    EXPECT_EQ("pcm!", d.fake.readPacket().substr(32));
    d.fake.sendBytes(makePacket(0x1D, "voice", {{8, 1}, {12, 1}}));
    ASSERT_TRUE(waitFor([&] { return heard.count() == 1; }));
    EXPECT_EQ("voice", heard.at(0).data);
    channel->close(channel);
    const auto stop = d.fake.readPackets(2); // the stop request and its second packet
    ASSERT_EQ(2u, stop.size());
    EXPECT_EQ(3, at(stop[0], 8));
    EXPECT_EQ(0, at(stop[1], 12));

    ChannelLog port;
    afk_trans_channel_param_s serial{};
    serial.fnCallback = &ChannelLog::onData;
    serial.pUser = &port;
    serial.nTransType = CDvrTransChannel::PacketParam(1, 0, 2);
    afk_channel_s* trans = d.open(10, &serial);
    ASSERT_NE(nullptr, trans);
    const auto opening = d.fake.readPackets(2);
    ASSERT_EQ(2u, opening.size());
    EXPECT_EQ(1, at(opening[0], 9));
    EXPECT_EQ(3, at(opening[1], 9));
    EXPECT_EQ(2, at(opening[0], 15));
    EXPECT_EQ(nullptr, d.open(10, &serial, &error));
    d.fake.sendBytes(makePacket(0x20, "rs485", {{8, 1}, {9, 0}, {16, 0}, {15, 2}}));
    ASSERT_TRUE(waitFor([&] { return port.count() == 1; }));
    EXPECT_EQ("rs485", port.at(0).data);
    trans->close(trans);
    EXPECT_EQ(3, at(d.fake.readPacket(), 9));
}

TEST(DvrSystemRequests, AlarmStatesThroughTheirChannel)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ChannelLog states;
    afk_alarm_channel_param_s param{&ChannelLog::onData, &states, 0};
    afk_channel_s* alarm = d.open(6, &param);
    ASSERT_NE(nullptr, alarm);
    EXPECT_EQ(1, at(d.fake.readPacket(), 8));
    d.fake.sendBytes(makePacket(0xB1, "", {{8, 0}, {16, 0x03}}));
    ASSERT_TRUE(waitFor([&] { return states.count() == 1; }));
    EXPECT_EQ(56, states.at(0).length);
    alarm->close(alarm);

    // A search of alarm inputs hands on the parsed states.
    ChannelLog inputs;
    afk_search_channel_param_s search{};
    search.fnCallback = &ChannelLog::onData;
    search.pUser = &inputs;
    search.nSearchType = 3;
    afk_channel_s* query = d.open(2, &search);
    ASSERT_NE(nullptr, query);
    EXPECT_EQ(0x23, at(d.fake.readPacket(), 0));
    d.fake.sendBytes(makePacket(0xE3, "", {{8, 0}, {12, 1}, {13, 1}, {14, 2}}));
    ASSERT_TRUE(waitFor([&] { return inputs.count() == 1; }));
    EXPECT_EQ(24, inputs.at(0).length);
    query->close(query);
}
