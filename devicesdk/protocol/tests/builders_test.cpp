// The request builders' packets as the stand-in device receives them, their
// routing by device type, and the reader of record search replies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using devsdktest::at;
using devsdktest::deviceInfo;
using devsdktest::LinkedDevice;

namespace {


std::string body(const std::string& packet) { return packet.size() > 32 ? packet.substr(32) : std::string(); }

afk_query_record_s recordQuery(int channel, int type)
{
    afk_query_record_s q{};
    q.nChannel = channel;
    q.nRecordType = type;
    q.stStartTime = NET_TIME{2024, 1, 2, 3, 4, 5};
    q.stEndTime = NET_TIME{2024, 1, 2, 6, 7, 8};
    return q;
}

} // namespace

TEST(DvrBuilders, RecordQueryChannelBytes)
{
    const struct {
        int channels;
        int channel;
        unsigned char byte2;
        unsigned char byte8;
    } cases[] = {{400, 300, 1, 45}, {400, -1, 0xFF, 0xFF}, {4, -1, 0xFF, 0xFF}, {4, 255, 0, 0xFF}, {4, 2, 0, 3}};
    for (const auto& c : cases) {
        LinkedDevice d(5, deviceInfo(6, c.channels));
        ASSERT_TRUE(d.connected);
        ASSERT_TRUE(sendQueryRecord_comm(d.device, recordQuery(c.channel, 0), 0));
        const std::string packet = d.fake.readPacket();
        EXPECT_EQ(c.byte2, at(packet, 2)) << c.channel;
        EXPECT_EQ(c.byte8, at(packet, 8)) << c.channel;
    }
}

TEST(DvrBuilders, RecordQueryForms)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    afk_query_record_s card = recordQuery(0, 8);
    strcpy(card.szCardNo, "6222020200112233445566"); // 22 characters: 20 travel
    EXPECT_FALSE(sendQueryRecord_comm(d.device, card, 0));
    ASSERT_TRUE(sendQueryRecord_comm(d.device, card, 1));
    std::string packet = d.fake.readPacket();
    ASSERT_EQ(32u + 28u, packet.size());
    EXPECT_EQ(15, at(packet, 16));
    EXPECT_EQ(packDeviceTime(card.stEndTime), dvrproto::getLe32(reinterpret_cast<const unsigned char*>(packet.data()) + 32));
    EXPECT_EQ("62220202001122334455", packet.substr(36, 20));
    EXPECT_EQ(20, at(packet, 56));

    afk_query_record_s byEnd = recordQuery(0, 0);
    byEnd.bEndTimeAsExt = 1;
    byEnd.nQueryMode = 1;
    byEnd.bExtendedRecord = 1;
    int next = 1;
    d.device->device_set_info(24, &next);
    ASSERT_TRUE(sendQueryRecord_comm(d.device, byEnd, 0));
    packet = d.fake.readPacket();
    ASSERT_EQ(39u, packet.size());
    EXPECT_EQ(6, at(packet, 16));
    EXPECT_EQ(1, at(packet, 19));
    EXPECT_EQ(1, at(packet, 20));
    EXPECT_EQ(1, at(packet, 26));
    EXPECT_EQ(std::string("\xE8\x07\x01\x02\x06\x07\x08", 7), body(packet));

    afk_query_record_s alarm = recordQuery(0, 9);
    ASSERT_TRUE(sendQueryRecord_comm(d.device, alarm, 0));
    packet = d.fake.readPacket();
    EXPECT_EQ(6, at(packet, 16));
    EXPECT_EQ(0x10, at(packet, 25));
}

TEST(DvrBuilders, RealPlayOverUdpCarriesTheAddress)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    ASSERT_TRUE(sendMonitor_dvr2(d.device, 1, 2, true, 1, 9, "192.168.1.20", 5000, 0));
    const std::string packet = d.fake.readPacket();
    ASSERT_EQ(72u, packet.size());
    EXPECT_EQ(1, at(packet, 26));
    EXPECT_EQ(std::string("\xC0\xA8\x01\x14", 4), packet.substr(32, 4));
    EXPECT_EQ(5000, at(packet, 36) | at(packet, 37) << 8);
    EXPECT_EQ(1, at(packet, 38));
    EXPECT_EQ(1, at(packet, 39));
    EXPECT_EQ(2, at(packet, 40));
}

TEST(DvrBuilders, NewerProtocolsSendTexts)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    ASSERT_TRUE(sendMonitor_dvr2(d.device, 3, 1, true, 0, 0x1234567, nullptr, 0, 42));
    std::string packet = d.fake.readPacket();
    EXPECT_EQ(0xF4, at(packet, 0));
    EXPECT_EQ("TransactionID:42\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.Monitor.General\r\n"
              "channel:3\r\nstate:1\r\nConnectionID:2311527\r\nstream:1\r\n\r\n",
              body(packet));

    ASSERT_TRUE(sendDownLoad_pause_dvr2(d.device, 0, true, 5));
    EXPECT_EQ("TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.Pause\r\n"
              "channel:1\r\nConnectionID:5\r\nPause:0\r\n\r\n",
              body(d.fake.readPacket()));

    afk_playspeed_control_param_s speed{0, 1, 4, 1, 2, 5};
    ASSERT_TRUE(sendPlaySpeed_control_dvr2(d.device, &speed));
    EXPECT_EQ("TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.CtlSpeed\r\n"
              "channel:1\r\nConnectionID:5\r\nspeed:-4\r\nspeedMode:1\r\nposition:2\r\n\r\n",
              body(d.fake.readPacket()));
    EXPECT_FALSE(sendPlaySpeed_control_dvr2(d.device, nullptr));

    ASSERT_TRUE(sendDownload_control_dvr2(d.device, 0, 300, -1, 5));
    EXPECT_NE(std::string::npos, body(d.fake.readPacket()).find("OffsetType:1\r\nLength:300\r\n\r\n"));

    afk_record_file_info_s picture{};
    picture.ch = 0;
    picture.starttime = NET_TIME{2024, 1, 2, 3, 4, 5};
    picture.endtime = NET_TIME{2024, 1, 2, 3, 4, 6};
    picture.nRecordFileType = 4;
    picture.bImportantRecID = 1;
    picture.bHint = 2;
    ASSERT_TRUE(sendDownload_dvr2(d.device, picture, true, 0, 7, false, 1, 0, 8, nullptr, 0));
    EXPECT_EQ("TransactionID:8\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.General\r\n"
              "channel:1\r\nConnectionID:7\r\nStartTime:2024&1&2&3&4&5\r\nEndTime:2024&1&2&3&4&6\r\nDriveNo:0\r\n"
              "ClusterNo:0\r\nHint:2\r\nType:4\r\nIFrames:1\r\nIsTime:0\r\nOffLength:0\r\nDirection:0\r\n"
              "PicIndex:258\r\n\r\nUkey:\r\n",
              body(d.fake.readPacket()));
}

TEST(DvrBuilders, SynopsisAndSeveralRecordDownloadTexts)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    afk_Synopsis_file_info_s file{};
    file.nChannel = 1;
    file.stStartTime = NET_TIME{2024, 1, 2, 3, 4, 5};
    file.stEndTime = NET_TIME{2024, 1, 2, 3, 9, 5};
    file.nDriveNo = 3;
    file.nCluster = 4;
    file.byHint = 5;
    strcpy(file.szFileDir, "/mnt/sd/a.dav");
    ASSERT_TRUE(sendSynopsisDownload_dvr2(d.device, file, true, 2, 9, 1, 0, 2, 11, 2, 3));
    EXPECT_EQ("TransactionID:0\r\nMethod:GetParameterNames\r\nParameterName:Velkor.Device.Network.PlayBack.General\r\n"
              "\t\t\tchannel:2\r\nConnectionID:9\r\nStartTime:2024&1&2&3&4&5\r\nEndTime:2024&1&2&3&9&5\r\n"
              "DriveNo:3\r\nClusterNo:4\r\nHint:5\r\nType:SourceRecord\r\nIFrames:1\r\nIsTime:2\r\nOffLength:0\r\n"
              "TaskID:11\r\nFileDir:/mnt/sd/a.dav\r\nStartFileOffset:2048\r\nEndFileOffset:3072\r\n\r\n",
              body(d.fake.readPacket()));
    ASSERT_TRUE(sendSynopsisDownload_dvr2(d.device, file, true, 0, 9, 1, 0, 1, 11, 0, 0));
    const std::string synopsis = body(d.fake.readPacket());
    EXPECT_EQ(0u, synopsis.find("TransactionID:0\r\n\t\t\t\t\t\t\t\t\t\t\tMethod:"));
    EXPECT_NE(std::string::npos, synopsis.find("\r\nConnectionID:9\r\n"));
    EXPECT_NE(std::string::npos, synopsis.find("\r\nType:SynopsisRecord\r\n"));

    // Caller text that would add lines of its own is refused.
    strcpy(file.szFileDir, "a\r\nMethod:Reboot");
    EXPECT_FALSE(sendSynopsisDownload_dvr2(d.device, file, true, 0, 9, 1, 0, 2, 11, 0, 0));
    afk_record_file_info_s record{};
    EXPECT_FALSE(sendDownload_dvr2(d.device, record, true, 0, 1, true, 0, 0, 0, "10.0.0.1\r\nPicIndex:9", 0));
    EXPECT_FALSE(sendMonitor_dvr2(d.device, 0, 0, true, 1, 0, "10.0.0.1\r\nstate:0", 9, 0));
    afk_multiplayback_info several{};
    strcpy(several.szSubChannels, "1,2\r\nx:y");
    EXPECT_FALSE(sendMultiRecordDownload_dvr2(d.device, true, 1, 2, &several));
    strcpy(several.szSubChannels, "1,2");
    strcpy(several.szResolution, "D1");
    several.nFrameRate = 25;
    ASSERT_TRUE(sendMultiRecordDownload_dvr2(d.device, true, 1, 2, &several));
    const std::string text = body(d.fake.readPacket());
    EXPECT_NE(std::string::npos, text.find("SubChannels:1,2\r\nConnectionID:1\r\n"));
    EXPECT_EQ(text.size() - 8, text.rfind("FPS:25\r\n"));
}

TEST(DvrBuilders, RoutingByDeviceType)
{
    for (int type : {13, 14}) {
        LinkedDevice d(5, deviceInfo(type));
        ASSERT_TRUE(d.connected);
        EXPECT_FALSE(sendMonitor_comm(d.device, 0, 0, true, 0, 0, nullptr, 0, 0)) << type;
        EXPECT_FALSE(sendDownLoad_pause_comm(d.device, 0, true, 0)) << type;
        EXPECT_EQ(-1, sendUpgradeData_comm(d.device, 0, "x", 1, nullptr)) << type;
        // Nothing went out before this one.
        ASSERT_TRUE(sendLimitFlux_dvr2(d.device, 0x1234));
        const std::string packet = d.fake.readPacket();
        ASSERT_EQ(32u, packet.size());
        EXPECT_EQ(0x81, at(packet, 0));
        EXPECT_EQ(0, at(packet, 4));
        EXPECT_EQ(0x34, at(packet, 8));
    }
    LinkedDevice d;
    afk_record_file_info_s file{};
    file.ch = 0;
    ASSERT_TRUE(sendDownload_comm(d.device, file, true, 0, 0, true, 0, 0, "10.0.0.9", 0));
    const auto packets = d.fake.readPackets(2);
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(0xC9, at(packets[0], 0));
    EXPECT_EQ(32u, packets[0].size()); // the stop form carries no address
    EXPECT_EQ(0xCB, at(packets[1], 0));
    EXPECT_EQ("IP:10.0.0.9\r\n", body(packets[1]));
}

TEST(DvrBuilders, UpgradeDataPackets)
{
    LinkedDevice d;
    ASSERT_TRUE(d.connected);
    afk_upgrade_channel_param_s param{};
    param.byUpgradeType = 2;
    param.bFirstPacket = 1;
    const std::string big(1025, 'b');
    EXPECT_EQ(-1, sendUpgradeData_dvr2(d.device, 0, big.data(), 1025, &param));
    EXPECT_EQ(0, sendUpgradeData_dvr2(d.device, 0, "abc", 3, &param));
    EXPECT_EQ(0, sendUpgradeData_dvr2(d.device, 1, "de", 2, &param));
    EXPECT_EQ(0, sendUpgradeData_dvr2(d.device, 300, nullptr, -1, &param));
    const auto packets = d.fake.readPackets(3);
    ASSERT_EQ(3u, packets.size());
    EXPECT_EQ(4, at(packets[0], 24));
    EXPECT_EQ("abc", body(packets[0]));
    EXPECT_EQ(3, at(packets[1], 24));
    EXPECT_EQ(1, at(packets[1], 10));
    EXPECT_EQ(2, at(packets[2], 24));
    EXPECT_EQ(300 & 0xFF, at(packets[2], 9));
    EXPECT_EQ(std::string("End", 4), packets[2].substr(10, 4));
}

TEST(DvrBuilders, RecordSearchReplyRecords)
{
    afk_record_file_info_s* files = nullptr;
    int count = -1;
    unsigned char plain[47] = {};
    plain[0] = 0x05;
    parseSearchRecordResult_dvr2(0, plain, 23, &files, &count, false, 0, false);
    EXPECT_EQ(nullptr, files);
    EXPECT_EQ(0, count);
    parseSearchRecordResult_dvr2(0, plain, 47, &files, &count, false, 0, false);
    ASSERT_EQ(1, count);
    EXPECT_EQ(5u, files[0].ch);
    EXPECT_EQ(4, files[0].nRecordFileType);
    delete[] files;
    plain[0] = 0x95;
    plain[21] = 9;
    parseSearchRecordResult_dvr2(0, plain, 24, &files, &count, true, 6, false);
    ASSERT_EQ(1, count);
    EXPECT_EQ(5u, files[0].ch);
    EXPECT_EQ(2, files[0].nRecordFileType);
    EXPECT_EQ(0, files[0].bHint); // picture replies leave the flags alone
    delete[] files;

    unsigned char card[80] = {};
    card[1] = 0x34;
    card[47] = 0x12;
    memcpy(card + 24, "CARD0123456789ABCDEF", 20);
    card[48] = 3; // channel 2
    card[52] = 25;
    parseSearchRecordResult_dvr2(0, card, 80, &files, &count, false, 15, false);
    ASSERT_EQ(1, count);
    EXPECT_EQ(2u, files[0].ch);
    EXPECT_EQ(0x1234u, files[0].driveno);
    EXPECT_STREQ("CARD0123456789ABCDEF", files[0].filename);
    EXPECT_EQ(25u, files[0].framenum);
    delete[] files;
}
