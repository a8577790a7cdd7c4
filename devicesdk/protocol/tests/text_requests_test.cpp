// Text requests as the stand-in device receives them: one expected packet per
// request type, the forms that send nothing, and the text request channel's
// round trip.
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"

using devsdktest::at;
using devsdktest::LinkedDevice;
using devsdktest::makePacket;

namespace {

const int kTransaction = 7;

std::string head(const char* method, const char* path)
{
    return std::string("TransactionID:7\r\nMethod:") + method + "\r\nParameterName:Velkor.Device." + path + "\r\n";
}

void* argument(long value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

// Sends one request and reads what the device got: command, byte 16, text.
struct Sent {
    bool accepted;
    unsigned char command;
    unsigned char byte16;
    std::string text;
    size_t size;
};

Sent sendRequest(LinkedDevice& d, int type, void* params, int subType = 0)
{
    Sent s{sendRequestPacket_comm(d.device, type, kTransaction, subType, params), 0, 0, {}, 0};
    if (!s.accepted) return s;
    const std::string packet = d.fake.readPacket();
    if (packet.size() < 32) return s;
    s.command = at(packet, 0);
    s.byte16 = at(packet, 16);
    s.text = packet.substr(32);
    s.size = packet.size();
    return s;
}

void copy(char* to, const char* from) { strcpy(to, from); }

} // namespace

TEST(DvrTextRequests, RequestsWithoutArguments)
{
    const struct {
        int type;
        const char* method;
        const char* path;
    } rows[] = {
        {5, "GetParameterValues", "VideoOut.TV.CfgTv"},
        {6, "GetParameterValues", "Decode.Cfg"},
        {350, "GetParameterValues", "Decode.Cfg"},
        {257, "GetParameterValues", "Network.IPFilter"},
        {261, "GetParameterValues", "Audio.Talkback.Cfg"},
        {263, "GetParameterValues", "Record.General.RecordLen"},
        {266, "GetParameterValues", "Network.CtrolRegister.Choose"},
        {270, "GetParameterNames", "VideoOut.General"},
        {271, "GetParameterValues", "Network.Mobile.EventMessageSending.Cfg"},
        {273, "GetParameterValues", "Network.Mobile.SMSActivation.Cfg"},
        {275, "GetParameterValues", "Network.Mobile.DialInActivation.Cfg"},
        {279, "GetParameterValues", "Record.Backup.Extra"},
        {281, "GetParameterValues", "Record.Backup.Extra.Option"},
        {286, "GetParameterValues", "NetWork.DownloadBitrate.Cfg"},
        {300, "GetParameterValues", "Record.Backup.General"},
        {305, "GetParameterValues", "ATM.General"},
        {320, "GetParameterNames", "OnVehicle.Wifi.State"},
        {336, "GetParameterValues", "SysInfo.Query.SubModules"},
        {337, "GetParameterNames", "IDEInfo.Query.ExtInfo"},
        {338, "GetParameterValues", "StreamMedia.SIP.HardKey"},
        {342, "GetParameterValues", "Network.MacFilter"},
        {344, "GetParameterValues", "Network.IPMacFilter"},
        {349, "GetParameterNames", "PlaybackCompress.Control"},
    };
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    for (const auto& row : rows) {
        const Sent s = sendRequest(d, row.type, nullptr);
        ASSERT_TRUE(s.accepted) << row.type;
        EXPECT_EQ(0xF4, s.command) << row.type;
        EXPECT_EQ(head(row.method, row.path) + "\r\n", s.text) << row.type;
    }
    EXPECT_TRUE(sendGetMMSInfoRequest(d.device, kTransaction));
    EXPECT_EQ(head("GetParameterValues", "Network.Mobile.EventMessageSending.Cfg") + "\r\n",
              d.fake.readPacket().substr(32));
}

TEST(DvrTextRequests, RequestsWithArguments)
{
    afk_multi_combin_s combin{};
    combin.nTV = 1;
    combin.nCombinID = 5;
    combin.nDisMode = 4;
    combin.nChannelCount = 2;
    combin.anChannels[0] = 0;
    combin.anChannels[1] = 3;
    afk_tour_cfg_s tour{};
    tour.nTV = 2;
    tour.nInterval = 30;
    tour.nCount = 2;
    tour.anCombinIDs[0] = 1;
    tour.anCombinIDs[1] = 2;
    tour.abStates[0] = 1;
    afk_tv_enable_s tvs{};
    tvs.nCount = 2;
    tvs.abEnable[1] = 1;
    int disChn = 3;
    afk_video_out_default_s outDefault{2, 6};
    afk_tip_layout_s layoutOn{1, 1};
    afk_tip_layout_s layoutOdd{1, 7};
    afk_tip_layout_s layoutOff{1, 0};
    afk_dec_tour_ctrl_s tourStart{0, 1, 4};
    afk_dec_tour_ctrl_s tourOther{0, 9, 0};
    char ipList[2][16] = {"10.0.0.1", "10.0.0.2"};
    char banned[1][16] = {"10.0.0.9"};
    afk_address_filter_s ipFilter{1, 0, 2, ipList[0], 1, banned[0]};
    char macs[1][40] = {"00:11:22:33:44:55"};
    afk_address_filter_s macFilter{0, 1, 1, macs[0], 0, nullptr};
    char ipMacs[1][64] = {"10.0.0.1;00:11:22:33:44:55"};
    afk_address_filter_s ipMacFilter{1, 1, 0, nullptr, 1, ipMacs[0]};
    afk_address_filter_item_s filterItem{1, 2, "10.1.1.1", "a", "b"};
    afk_talkback_cfg_s talkback{14, 1};
    afk_record_len_s recordLen{1, 60};
    char receivers[2][32] = {"+4912345", "+4967890"};
    afk_mobile_list_s message{1, 3, "Alarm", 2, receivers[0]};
    afk_mobile_list_s senders{0, 0, "", 1, receivers[1]};
    afk_passive_connection_s passiveTcp{1, 9};
    afk_passive_connection_s passiveUdp{2, 1};
    afk_backup_extra_s extra{0x12345678, "file.dav", 4096};
    int enableBackup = 5;
    int rate = 512;
    int tvNo = 1;
    afk_tv_adjust_s adjust{1, 2, 3, 4, 5};
    char backupDevice[] = "usb0";
    int sipChannel = 0;
    afk_talk_general_s talk{2, 14, 3, 0x01000005, 1, 2};
    afk_talk_general_s talkNoType{2, 14, 0, 5, 0, 0};
    afk_reg_sublink_s sublink{1, "10.0.0.5", 37777, "tok"};
    afk_playback_compress_s compress{"1,2", 0xFF000010};
    afk_monitor_policy_s policy{0xAB000001, 3, 4, 2};
    afk_monitor_policy_s policyMain{1, 0, 2, 0};
    afk_monitor_policy_s policyOdd{1, 0, 7, 0};
    afk_monitor_policy_s policyAll{1, 0, 255, 0};

    const std::string G = "GetParameterValues", S = "SetParameterValues", GN = "GetParameterNames",
                      SN = "SetParameterNames", A = "AddObject", D = "DeleteObject";
    const struct {
        int type;
        void* params;
        std::string method;
        const char* path;
        std::string lines;
    } rows[] = {
        {7, &combin, A, "VideoOut.TV.MultiCombin", "TV:1\r\nDisMode:4\r\nDisChn:0\r\nDisChn:3\r\n"},
        {8, &combin, D, "VideoOut.TV.MultiCombin", "TV:1\r\nCombinID:5\r\n"},
        {9, &combin, A, "VideoOut.TV.MultiCombin", "TV:1\r\nCombinID:5\r\nDisMode:4\r\nDisChn:0\r\nDisChn:3\r\n"},
        {10, &combin, G, "VideoOut.TV.MultiCombin", "TV:1\r\nCombinID:5\r\n"},
        {11, &tour, S, "VideoOut.TV.Scout.CfgScout",
         "TV:2\r\nInterval:30\r\nComBinID:1\r\nComBinID:2\r\nCombinState:True\r\nCombinState:False\r\n"},
        {12, argument(3), G, "VideoOut.TV.Scout.CfgScout", "TV:3\r\n"},
        {13, &tvs, S, "VideoOut.TV.CfgTv", "TVEnable:False\r\nTVEnable:True\r\n"},
        {16, &disChn, G, "Decode.ChannelState", "DisChn:3\r\n"},
        {17, &outDefault, SN, "VideoOut.General", "DefaultItem:2\r\nDefaultResolution:6\r\n"},
        {18, &tourStart, S, "Decode.Control", "OperateType:Tour\r\nAction:Start\r\nDisChn:5\r\n"},
        {18, &tourOther, S, "Decode.Control", "OperateType:Tour\r\nAction:Stop\r\nDisChn:1\r\n"},
        {19, &disChn, G, "Decode.TipLayout", "DisChn:3\r\n"},
        {20, &layoutOn, S, "Decode.TipLayout", "DisChn:1\r\nLayoutEnable:True\r\n"},
        {20, &layoutOff, S, "Decode.TipLayout", "DisChn:1\r\nLayoutEnable:False\r\n"},
        {20, &layoutOdd, S, "Decode.TipLayout", "DisChn:1\r\nLayoutEnable:\r\n"},
        {258, &ipFilter, S, "Network.IPFilter",
         "Enable:1\r\nType:0\r\nTrustIp:10.0.0.1\r\nTrustIp:10.0.0.2\r\nBannedIp:10.0.0.9\r\n"},
        {259, &filterItem, A, "Network.IPFilter", "Enable:True\r\nType:2\r\nIp:10.1.1.1\r\nList:a,b\r\n"},
        {260, &filterItem, D, "Network.IPFilter", "Enable:True\r\nType:2\r\nIp:10.1.1.1\r\nList:a,b\r\n"},
        {262, &talkback, S, "Audio.Talkback.Cfg", "\t\t\t\tCompression:14\r\nMode:1\r\n"},
        {264, &recordLen, S, "Record.General.RecordLen", "nType:1\r\nnValue:60\r\n"},
        {267, argument(0x7F000123), G, "Network.ControlConnection.Port", "ConnectionID:291\r\n"},
        {268, argument(0x123), S, "Network.CtrolRegister.Choose", "ConnectionID:291\r\n"},
        {272, &message, S, "Network.Mobile.EventMessageSending.Cfg",
         "Enable:1\r\nType:3\r\nTitle:Alarm\r\nReceivers:+4912345\r\nReceivers:+4967890\r\n"},
        {274, &senders, S, "Network.Mobile.SMSActivation.Cfg", "Enable:0\r\nSenders:+4967890\r\n"},
        {276, &senders, S, "Network.Mobile.DialInActivation.Cfg", "Enable:0\r\nCallers:+4967890\r\n"},
        {277, &passiveTcp, A, "Network.ControlConnection.Passive", "ConnectProtocol:1\r\n"},
        {277, &passiveUdp, A, "Network.ControlConnection.Passive", "ConnectProtocol:2\r\nStreamType:1\r\n"},
        {278, argument(0x7F000123), D, "Network.ControlConnection.Passive", "ConnectionID:291\r\n"},
        {280, &extra, S, "Record.Backup.Extra", "ConnectionID:3430008\r\nFileName:file.dav\r\nFileSize:4096\r\n"},
        {282, &enableBackup, S, "Record.Backup.Extra.Option", "EnableExBackup:1\r\n"},
        {285, &rate, S, "NetWork.DownloadBitrate.Cfg", "DownloadRate:512\r\n"},
        {292, &tvNo, G, "VideoOut.TV.Cfg.Adjust", "TVNo:1\r\n"},
        {293, &adjust, S, "VideoOut.TV.Cfg.Adjust", "TVNo:1\r\nTop:2\r\nBottom:3\r\nRight:4\r\nLeft:5\r\n"},
        {301, backupDevice, G, "Record.Backup.Device", "DeviceName:usb0\r\n"},
        {303, backupDevice, G, "Record.Backup.Control.Stop", "DeviceName:usb0\r\n"},
        {304, backupDevice, G, "Record.Backup.Control.Progress", "DeviceName:usb0\r\n"},
        {319, &sipChannel, G, "StreamMedia.SIP.State", "Chan:1\r\n"},
        {327, &talk, GN, "Network.Talk.General",
         "Channel:2\r\nEncodeFormat:14\r\nState:1\r\nConnectionID:5\r\nTalkMode:1\r\nType:1\r\n"},
        {327, &talkNoType, GN, "Network.Talk.General",
         "Channel:2\r\nEncodeFormat:14\r\nState:0\r\nConnectionID:5\r\nTalkMode:0\r\n"},
        {339, backupDevice, S, "Record.Backup.FormatDevice", "Name:usb0\r\n"},
        {343, &macFilter, S, "Network.MacFilter", "Enable:False\r\nType:1\r\nTrustMac:00:11:22:33:44:55\r\n"},
        {345, &ipMacFilter, S, "Network.IPMacFilter",
         "Enable:True\r\nType:1\r\nBannedIPMac:10.0.0.1;00:11:22:33:44:55\r\n"},
        {346, &sublink, A, "Network.RegSubLink.Port", "Use:1\r\nIP:10.0.0.5\r\nPort:37777\r\nToken:tok\r\n"},
        {348, &compress, S, "PlaybackCompress.Control", "SubChannels:1,2\r\nConnectionID:16\r\n"},
        {351, &policy, S, "Network.Monitor.Policy", "ConnectionID:1\r\nchannel:3\r\nstream:1\r\npolicy:2\r\n"},
        {351, &policyMain, S, "Network.Monitor.Policy", "ConnectionID:1\r\nchannel:0\r\nstream:0\r\npolicy:0\r\n"},
        {351, &policyOdd, S, "Network.Monitor.Policy", "ConnectionID:1\r\nchannel:0\r\nstream:-1\r\npolicy:0\r\n"},
        {351, &policyAll, S, "Network.Monitor.Policy", "ConnectionID:1\r\nchannel:0\r\nstream:255\r\npolicy:0\r\n"},
    };
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    for (const auto& row : rows) {
        const Sent s = sendRequest(d, row.type, row.params);
        ASSERT_TRUE(s.accepted) << row.type;
        EXPECT_EQ(0xF4, s.command) << row.type;
        EXPECT_EQ(0, s.byte16) << row.type;
        EXPECT_EQ(head(row.method.c_str(), row.path) + row.lines + "\r\n", s.text) << row.type;
    }

    // The single-request builders reach the same rows.
    ASSERT_TRUE(sendDecQueryTourRequest(d.device, kTransaction, 3));
    EXPECT_EQ(head("GetParameterValues", "VideoOut.TV.Scout.CfgScout") + "TV:3\r\n\r\n", d.fake.readPacket().substr(32));
    ASSERT_TRUE(sendAutoRegisterGetServerRequest(d.device, kTransaction, 0x7F000123));
    EXPECT_EQ(head("GetParameterValues", "Network.ControlConnection.Port") + "ConnectionID:291\r\n\r\n",
              d.fake.readPacket().substr(32));
    ASSERT_TRUE(sendAutoRegisterRegServerRequest(d.device, kTransaction, 0x123));
    EXPECT_EQ(head("SetParameterValues", "Network.CtrolRegister.Choose") + "ConnectionID:291\r\n\r\n",
              d.fake.readPacket().substr(32));
    ASSERT_TRUE(sendDecControlTourRequest(d.device, kTransaction, tourStart));
    EXPECT_EQ(head("SetParameterValues", "Decode.Control") + "OperateType:Tour\r\nAction:Start\r\nDisChn:5\r\n\r\n",
              d.fake.readPacket().substr(32));
}

TEST(DvrTextRequests, DecoderPlayback)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    afk_dec_playback_s play{};
    play.nDisChn = 2;
    copy(play.szIP, "10.0.0.8");
    play.nPort = 37777;
    play.nDstChn = 1;
    copy(play.szUserName, "admin");
    copy(play.szPassword, "pw");
    play.nRecChn = 4;
    play.nStartTime = packDeviceTime(NET_TIME{2024, 5, 6, 7, 8, 9});
    play.nEndTime = packDeviceTime(NET_TIME{2024, 5, 6, 8, 0, 0});
    play.nDiskNo = 3;
    play.nClusterNo = 99;
    play.nHint = 2;
    play.nFileLength = 1000;
    copy(play.szFileType, "dav");
    const std::string common = "ProtoType:VelkorII\r\n";
    const std::string source =
        "DisChn:2\r\nIP:10.0.0.8\r\nPort:37777\r\nDstChn:1\r\nDstPicType:main\r\nUserName:admin\r\nPassWord:pw\r\nRecChn:4\r\n";
    Sent s = sendRequest(d, 14, &play, 2);
    ASSERT_TRUE(s.accepted);
    EXPECT_EQ(head("SetParameterValues", "Decode.ControlPlayback.Start") + common + "Mode:ByTime\r\n" + source +
                  "RecDiskNO:0\r\nRecClusNo:0\r\nRecStartTime:2024-5-6-7-8-9\r\nRecEndTime:2024-5-6-8-0-0\r\nRecHint:0\r\n\r\n",
              s.text);
    s = sendRequest(d, 14, &play, 1);
    ASSERT_TRUE(s.accepted);
    EXPECT_EQ(head("SetParameterValues", "Decode.ControlPlayback.Start") + common + "Mode:ByFile\r\n" + source +
                  "RecDiskNO:3\r\nRecClusNo:99\r\nRecStartTime:2024-5-6-7-8-9\r\nRecEndTime:2024-5-6-8-0-0\r\n"
                  "RecHint:2\r\nRecFileLength:1000\r\nRecFileType:dav\r\n\r\n",
              s.text);
    EXPECT_FALSE(sendRequest(d, 14, &play, 3).accepted);

    const struct {
        bool (*builder)(CDvrDevice*, int, int);
        const char* path;
    } controls[] = {{sendDecCtrlPlayBackResumeRequest, "Decode.ControlPlayback.Resume"},
                    {sendDecCtrlPlayBackPauseRequest, "Decode.ControlPlayback.Pause"},
                    {sendDecCtrlPlayBackStopRequest, "Decode.ControlPlayback.Stop"}};
    for (const auto& control : controls) {
        ASSERT_TRUE(control.builder(d.device, kTransaction, 6));
        EXPECT_EQ(head("SetParameterValues", control.path) + common + "DisChn:6\r\n\r\n", d.fake.readPacket().substr(32));
    }

    // Action 0 seeks with a bare binary packet.
    afk_dec_playback_ctrl_s seek{0, 299, 0x01020304};
    ASSERT_TRUE(sendRequestPacket_comm(d.device, 15, kTransaction, 0, &seek));
    const std::string packet = d.fake.readPacket();
    ASSERT_EQ(32u, packet.size());
    EXPECT_EQ(0xCA, at(packet, 0));
    EXPECT_EQ(1, at(packet, 2));
    EXPECT_EQ(44, at(packet, 8));
    EXPECT_EQ(std::string("\x04\x03\x02\x01", 4), packet.substr(9, 4));
    EXPECT_EQ(std::string("\x04\x03\x02\x01", 4), packet.substr(16, 4));
    afk_dec_playback_ctrl_s unknown{4, 1, 0};
    EXPECT_FALSE(sendRequestPacket_comm(d.device, 15, kTransaction, 0, &unknown));
}

TEST(DvrTextRequests, ConfigurationForms)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    afk_tv_combin_cfg_s group{};
    group.nTV = 1;
    group.nDisMode = 4;
    group.nGroupFlag = 2;
    group.nGroupNo = 3;
    group.nChannelCount = 1;
    group.bEnable = 1;
    afk_tv_combin_cfg_s channels = group;
    channels.nGroupFlag = 0;
    channels.nChannelCount = 2;
    channels.anChannels[0] = 5;
    channels.anChannels[1] = 6;
    channels.bEnable = 0;
    afk_rtsp_url_cfg_s rtsp{};
    rtsp.nDisChn = 2;
    copy(rtsp.szMainStreamUrl, "rtsp://cam/main");
    copy(rtsp.szExtraStreamUrl, "rtsp://cam/sub");
    afk_digital_chn_cfg_s digital{};
    digital.nDisChn = 1;
    digital.bEnable = 1;
    copy(digital.szIP, "10.0.0.3");
    digital.nPort = 37777;
    digital.nDstChn = 0;
    digital.nStreamIndex = 3;
    copy(digital.szUserName, "admin");
    copy(digital.szPassword, "pw");
    digital.byMode = 1;
    digital.nServiceType = 2;
    copy(digital.szServiceIP, "239.0.0.1");
    digital.nServicePort = 5000;
    digital.nProtocol = 4;
    copy(digital.szDeviceName, "cam");
    digital.nVideoInType = 1;
    digital.nSnapMode = 1;
    digital.nHttpPort = 80;
    digital.nRtspPort = 554;
    digital.byMaker = 3;
    digital.nDecodePolicy = 4;
    digital.nTipEnable = 1;
    copy(digital.szDstChnName, "door");
    afk_digital_chn_cfg_s plain = digital;
    plain.nStreamIndex = 9;
    plain.byMode = 0;
    plain.nServiceType = 7;
    plain.nProtocol = 0;
    plain.nVideoInType = 2;
    plain.nDecodePolicy = 0;
    plain.nTipEnable = 5;

    const std::string seq = "PacketSequence:7\r\n";
    const struct {
        int type;
        void* params;
        unsigned char command;
        std::string text;
    } rows[] = {
        {1, &group, 0xC1,
         "ProtocolType:CfgTVCombin\r\n" + seq + "DisTV:1\r\nDisMode:4\r\nGroupNo:3\r\nDisplayType:PIP\r\nEnable:True\r\n\r\n"},
        {1, &channels, 0xC1,
         "ProtocolType:CfgTVCombin\r\n" + seq + "DisTV:1\r\nDisMode:4\r\nDisChn:5\r\nDisChn:6\r\nEnable:False\r\n\r\n"},
        {3, &group, 0xA3, "ProtocolType:CfgTVCombin\r\n" + seq + "DisTV:1\r\n\r\n"},
        {4, &digital, 0xA3, "ProtocolType:CfgDigitalChn\r\n" + seq + "DisChn:1\r\n\r\n"},
        {21, &rtsp, 0xA3, "ProtocolType:CfgRtspUrl\r\n" + seq + "DisChn:2\r\n\r\n"},
        {22, &rtsp, 0xC1,
         "ProtocolType:CfgRtspUrl\r\n" + seq +
             "DisChn:2\r\nMainStreamUrl:rtsp://cam/main\r\nExtraStreamUrl:rtsp://cam/sub\r\n\r\n"},
        {2, &digital, 0xC1,
         "ProtocolType:CfgDigitalChn\r\n" + seq +
             "DisChn:1\r\nEnable:True\r\nIP:10.0.0.3\r\nPort:37777\r\nDstChn:0\r\nDstPicType:second2\r\n"
             "UserName:admin\r\nPassWord:pw\r\nMode:Transmit\r\nServiceType:MCAST\r\nServiceIP:239.0.0.1\r\n"
             "ServicePort:5000\r\nProtoType:VelkorRtsp\r\nDeviceName:cam\r\nVideoIn_Type:HD\r\nSnapMode:1\r\n"
             "HttpPort:80\r\nRtspPort:554\r\nManuFactory:Sony\r\nDeviceType:IPC\r\nDecodePolicy:MiddleLevel\r\n"
             "TVTipEnable:True\r\nDstChnName:door\r\n\r\n"},
        {2, &plain, 0xC1,
         "ProtocolType:CfgDigitalChn\r\n" + seq +
             "DisChn:1\r\nEnable:True\r\nIP:10.0.0.3\r\nPort:37777\r\nDstChn:0\r\nDstPicType:main\r\n"
             "UserName:admin\r\nPassWord:pw\r\nMode:DirectConn\r\nServiceType:\r\nServiceIP:239.0.0.1\r\n"
             "ServicePort:5000\r\nDeviceName:cam\r\nSnapMode:1\r\n"
             "HttpPort:80\r\nRtspPort:554\r\nManuFactory:Sony\r\nDeviceType:IPC\r\nDstChnName:door\r\n\r\n"},
    };
    for (const auto& row : rows) {
        const Sent s = sendRequest(d, row.type, row.params);
        ASSERT_TRUE(s.accepted) << row.type;
        EXPECT_EQ(row.command, s.command) << row.type;
        EXPECT_EQ(0xF7, s.byte16) << row.type;
        EXPECT_EQ(row.text, s.text) << row.type;
    }
}

TEST(DvrTextRequests, BackupRecordsFreeTextsAndLogout)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    NET_RECORDFILE_INFO files[2] = {};
    files[0].ch = 1;
    files[0].size = 2048;
    files[0].starttime = NET_TIME{2024, 1, 2, 3, 4, 5};
    files[0].endtime = NET_TIME{2024, 1, 2, 4, 0, 0};
    files[0].driveno = 7;
    files[0].startcluster = 8;
    files[0].nRecordFileType = 2;
    files[0].bHint = 9;
    files[0].bImportantRecID = 1;
    files[0].bRecType = 1;
    files[1] = files[0];
    files[1].nRecordFileType = 4;
    files[1].bRecType = 2;
    afk_backup_start_s backup{"usb0", 2, files};
    Sent s = sendRequest(d, 302, &backup);
    ASSERT_TRUE(s.accepted);
    auto record = [](int i, const char* type, const char* alarm, int stream) {
        const std::string n = "[" + std::to_string(i) + "]";
        return "Record.Channel" + n + ":1\r\nRecord.Type" + n + ":" + type + "\r\nRecord.Alarm" + n + ":" + alarm +
               "\r\nRecord.StartTime" + n + ":2024-1-2-3-4-5\r\nRecord.EndTime" + n + ":2024-1-2-4-0-0\r\nRecord.FileSize" +
               n + ":2048\r\nRecord.DriveNo" + n + ":7\r\nRecord.Cluster" + n + ":8\r\nRecord.Hint" + n +
               ":9\r\nRecord.ImportantRecID" + n + ":1\r\nRecord.StreamType:" + std::to_string(stream) + "\r\n";
    };
    EXPECT_EQ(head("GetParameterValues", "Record.Backup.Control.Start") + "DeviceName:usb0\r\n" + record(0, "1", "2", 0) +
                  record(1, "2", "0", 1) + "\r\n",
              s.text);

    // The caller's text follows the first line unchanged, no empty line added.
    char freeText[] = "Method:GetParameterValues\r\nParameterName:Velkor.Device.Record.General\r\n";
    for (int type : {283, 294, 306, 318, 325, 341}) {
        s = sendRequest(d, type, freeText);
        ASSERT_TRUE(s.accepted) << type;
        EXPECT_EQ(0xF4, s.command);
        EXPECT_EQ(std::string("TransactionID:7\r\n") + freeText, s.text) << type;
    }
    // Type 318 has a 288-byte buffer.
    std::string tooLong(300, 'x');
    EXPECT_FALSE(sendRequestPacket_comm(d.device, 318, kTransaction, 0, &tooLong[0]));
    EXPECT_TRUE(sendRequestPacket_comm(d.device, 316, kTransaction, 0, &tooLong[0]));
    EXPECT_EQ(std::string("TransactionID:7\r\n") + tooLong, d.fake.readPacket().substr(32));

    int session = 0x11223344;
    d.device->device_set_info(5, &session);
    ASSERT_TRUE(sendRequestPacket_comm(d.device, 291, kTransaction, 0, nullptr));
    const std::string logout = d.fake.readPacket();
    ASSERT_EQ(32u, logout.size());
    EXPECT_EQ(0x0A, at(logout, 0));
    EXPECT_EQ(std::string("\x44\x33\x22\x11", 4), logout.substr(8, 4));
}

TEST(DvrTextRequests, RefusedWithoutSending)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    afk_dec_tour_ctrl_s notFirst{1, 1, 0};
    afk_reg_sublink_s injected{1, "10.0.0.5\r\nUse:0", 1, "t"};
    char injectedList[1][32] = {"+49\nEnable:True"};
    afk_mobile_list_s injectedEntry{1, 0, "", 1, injectedList[0]};
    char free[] = "x";
    const struct {
        int type;
        void* params;
    } refused[] = {
        {0, free},   {23, free},  {256, free}, {265, free},       {269, free},           {308, free},
        {315, free}, {328, free}, {335, free}, {347, free},       {352, free},           {-4, free},
        {18, &notFirst},                       {346, &injected},  {274, &injectedEntry},
        {7, nullptr},                          {283, nullptr},
    };
    for (const auto& r : refused) EXPECT_FALSE(sendRequestPacket_comm(d.device, r.type, kTransaction, 0, r.params)) << r.type;
    EXPECT_FALSE(sendRequestPacket_comm(nullptr, 5, kTransaction, 0, nullptr));
    // Nothing of the refused requests reached the device.
    ASSERT_TRUE(sendRequestPacket_comm(d.device, 5, kTransaction, 0, nullptr));
    EXPECT_EQ(head("GetParameterValues", "VideoOut.TV.CfgTv") + "\r\n", d.fake.readPacket().substr(32));
}

// A text request's reply hands the body and, as the last argument, the result record.
struct TextReply {
    std::mutex mutex;
    std::string body;
    int result = -2;
    static int onReply(void*, unsigned char* data, unsigned int length, void*, void* record)
    {
        const auto* r = static_cast<afk_request_result*>(record);
        auto* self = static_cast<TextReply*>(r->pUser);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->body.assign(reinterpret_cast<char*>(data), length);
        self->result = r->nResult;
        return 0;
    }
    int seen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return result;
    }
};

TEST(DvrTextRequests, RequestChannelRoundTrip)
{
    LinkedDevice d(6);
    ASSERT_TRUE(d.connected);
    TextReply reply;
    int tv = 2;
    afk_request_channel_param_s param{};
    param.fnCallback = &TextReply::onReply;
    param.pUser = &reply;
    param.nSequence = 41;
    param.nRequestType = 292;
    param.pData = &tv;
    afk_channel_s* channel = d.open(19, &param);
    ASSERT_NE(nullptr, channel);
    const std::string request = d.fake.readPacket();
    EXPECT_EQ("TransactionID:41\r\nMethod:GetParameterValues\r\nParameterName:Velkor.Device.VideoOut.TV.Cfg.Adjust\r\n"
              "TVNo:2\r\n\r\n",
              request.substr(32));
    const std::string text = "TransactionID:41\r\nMethod:GetParameterValuesResponse\r\nParameterName:Velkor.Device."
                             "VideoOut.TV.Cfg.Adjust\r\nFaultCode:OK\r\nTop:1\r\n\r\n";
    ASSERT_TRUE(d.fake.sendBytes(makePacket(0xF4, text)));
    ASSERT_TRUE(devsdktest::waitFor([&] { return reply.seen() != -2; }));
    EXPECT_EQ(0, reply.seen());
    EXPECT_NE(std::string::npos, reply.body.find("Top:1"));
    EXPECT_EQ(1, channel->close(channel));

    // A request that cannot be sent leaves no channel behind.
    param.nRequestType = 23;
    int error = 0;
    EXPECT_EQ(nullptr, d.open(19, &param, &error));
    EXPECT_EQ(static_cast<int>(0x90002008), error);
}
