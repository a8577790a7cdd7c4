// Whole packets of the binary request builders, each against the bytes the
// protocol gives for it: header fields set, every other header byte zero,
// extension length and extension.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DeviceTestSupport.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"

using devsdktest::deviceInfo;
using devsdktest::LinkedDevice;

namespace {

using Bytes = std::vector<std::pair<int, int>>;

// A packet: header, extension length at offset 4, extension, then the given
// bytes (offsets from the packet's start) over it; the rest zero.
std::string packet(int command, const Bytes& bytes, const std::string& extension = std::string())
{
    std::string p(32, '\0');
    p[0] = static_cast<char>(command);
    const auto length = static_cast<uint32_t>(extension.size());
    for (int i = 0; i < 4; ++i) p[4 + i] = static_cast<char>(length >> (8 * i));
    p += extension;
    for (const auto& b : bytes) p.at(static_cast<size_t>(b.first)) = static_cast<char>(b.second);
    return p;
}

Bytes range(int first, int last, int value)
{
    Bytes out;
    for (int i = first; i <= last; ++i) out.emplace_back(i, value);
    return out;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* name;
    std::function<bool(CDvrDevice*)> send;
    std::vector<std::string> packets; // empty: refused, nothing sent
};

void check(LinkedDevice& d, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const bool sent = c.send(d.device);
        EXPECT_EQ(!c.packets.empty(), sent) << c.name;
        for (const std::string& expected : c.packets) EXPECT_EQ(expected, d.fake.readPacket()) << c.name;
    }
    // Refused cases sent nothing: the next packet is the marker.
    ASSERT_TRUE(sendHeartBeat_dvr2(d.device));
    EXPECT_EQ(packet(0xA1, {}), d.fake.readPacket());
}

} // namespace

TEST(DvrBuilderPackets, AlarmTalkSerialAndSystemRequests)
{
    LinkedDevice d(5, deviceInfo(6, 4));
    ASSERT_TRUE(d.connected);
    int talkValue = 1;
    d.device->device_set_info(64, &talkValue);

    afk_alarm_trriger_mode_s modes{3, {0, 1, 7}};
    const unsigned char states[4] = {1, 0, 2, 1};
    const std::string longStates(20, '\x01');
    afk_trans_channel_param_s serial{};
    serial.nTransType = 1;
    memcpy(serial.lineSettings, "\x05\x06\x07\x08", 4);
    afk_gps_request gps{1, 0x0102, 3};
    afk_gps_request gpsStop{0, 0x0102, 3};
    afk_snap_request snap{};
    snap.Channel = 2;
    snap.mode = 0;
    snap.CmdSerial = 0x11;
    std::string snapAsGiven(reinterpret_cast<const char*>(&snap), sizeof snap);

    const std::vector<Case> cases = {
        {"heartbeat", [](CDvrDevice* v) { return sendHeartBeat_dvr2(v); }, {packet(0xA1, {})}},
        {"alarm query flag", [](CDvrDevice* v) { return sendAlarmQuery_dvr2(v, true, 0); }, {packet(0xA1, {{8, 14}})}},
        {"alarm query", [](CDvrDevice* v) { return sendAlarmQuery_dvr2(v, false, 0); }, {packet(0xA1, {{8, 1}})}},
        {"alarm query mode 2", [](CDvrDevice* v) { return sendAlarmQuery_dvr2(v, false, 2); }, {}},
        {"alarm inputs", [](CDvrDevice* v) { return sendQueryAlarmInput_dvr2(v); }, {packet(0x23, {{8, 0}})}},
        {"alarm outputs", [](CDvrDevice* v) { return sendQueryAlarmOutput_dvr2(v); }, {packet(0x23, {{8, 1}})}},
        {"wireless outputs", [](CDvrDevice* v) { return sendQueryWirelessAlarmOutput_dvr2(v); },
         {packet(0x23, {{8, 4}})}},
        {"trigger modes", [](CDvrDevice* v) { return sendQueryAlarmTrrigerMode_dvr2(v); }, {packet(0x23, {{8, 5}})}},
        {"set trigger modes", [&](CDvrDevice* v) { return sendSetingAlarmTrrigerMode_dvr2(v, modes); },
         {packet(0x23, {{8, 6}, {12, 2}, {13, 0}, {14, 1}})}},
        {"alarm kind 5",
         [](CDvrDevice* v) { return sendSettingAlarm_dvr2(v, afk_alarm_control_info_s{5, 3, 3}); },
         {packet(0x1B, Bytes{{8, 0x65}} + range(12, 31, 2) + Bytes{{15, 1}})}},
        {"alarm kind 2",
         [](CDvrDevice* v) { return sendSettingAlarm_dvr2(v, afk_alarm_control_info_s{2, 0, 2}); },
         {packet(0x1B, range(12, 31, 2) + Bytes{{12, 0}})}},
        {"alarm kind 1",
         [](CDvrDevice* v) { return sendSettingAlarm_dvr2(v, afk_alarm_control_info_s{1, 1, 1}); },
         {packet(0x23, Bytes{{8, 2}} + range(12, 31, 2) + Bytes{{13, 1}})}},
        {"decoder alarm",
         [](CDvrDevice* v) { return sendSetingDecoderAlarm_dvr2(v, afk_decoder_alarm_info_s{2, 4, 1}); },
         {packet(0x1B, Bytes{{8, 3}} + range(12, 31, 2) + Bytes{{16, 1}})}},
        {"alarm state 0", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 0, 0, 0); }, {packet(0xA1, {})}},
        {"alarm state 1", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 1, 3, 4); },
         {packet(0x68, {{8, 1}, {12, 3}, {13, 4}})}},
        {"alarm state 3", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 3, 0, 0); },
         {packet(0xA1, {{8, 11}})}},
        {"alarm state 4", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 4, 0, 0); },
         {packet(0xA1, {{8, 12}}, std::string("\x00\xFF\x00\x00", 4))}},
        {"alarm state 5", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 5, 0, 0); },
         {packet(0xA6, {{8, 11}})}},
        {"alarm state 6", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 6, 9, 0); },
         {packet(0xA1, {{8, 4}, {12, 9}})}},
        {"alarm state 7", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 7, 2, 0); },
         {packet(0xA1, {{8, 13}}, "iEthIndex:2\r\n")}},
        {"alarm state 7 all", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 7, -1, 0); },
         {packet(0xA1, {{8, 13}})}},
        {"alarm state 8", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 8, 0, 0); },
         {packet(0xA1, {{8, 15}})}},
        {"alarm state 9", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 9, 0, 0); },
         {packet(0xA1, {{8, 17}})}},
        {"alarm state 10", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 10, 0, 0); },
         {packet(0xA1, {{8, 16}})}},
        {"alarm state 11", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 11, 3, 0); },
         {packet(0xA1, {{8, 18}}, "DisChn:3\r\n")}},
        {"alarm state 12", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 12, 5, 0x0102); },
         {packet(0x68, {{8, 4}, {12, 5}, {20, 2}, {21, 1}})}},
        {"alarm state 13", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 13, 6, 33); },
         {packet(0x68, {{8, 1}, {12, 6}, {13, 1}, {28, 2}})}},
        {"alarm state 14", [](CDvrDevice* v) { return sendQueryAlarmState_dvr2(v, 14, 0, 0); }, {}},
        {"talk start", [](CDvrDevice* v) { return sendTalkRequest_dvr2(v, 2, true, 14, 1); },
         {packet(0x1D, {{8, 2}, {12, 2}, {13, 14}, {14, 1}, {15, 1}})}},
        {"talk stop", [](CDvrDevice* v) { return sendTalkRequest_dvr2(v, 2, false, 14, 0); },
         {packet(0x1D, {{8, 3}, {12, 2}, {13, 14}, {14, 1}})}},
        {"talk data", [](CDvrDevice* v) { return sendTalkData_dvr2(v, 7, "abc", 3, 9); },
         {packet(0x1D, {{8, 2}, {12, 7}, {13, 9}}, "abc")}},
        {"talk data empty", [](CDvrDevice* v) { return sendTalkData_dvr2(v, 7, nullptr, 3, 9); }, {}},
        {"serial open", [&](CDvrDevice* v) { return sendSettingSerial_dvr2(v, true, serial); },
         {packet(0x20, {{8, 2}, {9, 1}, {10, 5}, {11, 6}, {12, 7}, {13, 8}, {14, 1}}),
          packet(0x20, {{8, 2}, {9, 3}, {10, 5}, {11, 6}, {12, 7}, {13, 8}, {14, 1}})}},
        {"serial close", [&](CDvrDevice* v) { return sendSettingSerial_dvr2(v, false, serial); },
         {packet(0x20, {{8, 2}, {9, 3}, {10, 5}, {11, 6}, {12, 7}, {13, 8}})}},
        {"serial data", [](CDvrDevice* v) { return sendTransSerialData_dvr2(v, 0x20001, "xy", 2); },
         {packet(0x20, {{8, 1}, {9, 2}, {15, 2}}, "xy")}},
        {"serial port", [](CDvrDevice* v) { return sendQueryTransCom_dvr2(v, 0x30001); },
         {packet(0x20, {{8, 2}, {9, 5}, {15, 3}})}},
        {"device time", [](CDvrDevice* v) { return sendQueryDeviceTime_dvr2(v); }, {packet(0x24, {})}},
        {"set device time", [](CDvrDevice* v) { return sendSetupDeviceTime_dvr2(v, 2024, 5, 6, 7, 8, 9, 0x0102); },
         {packet(0x24, {{8, 1}, {16, 24}, {17, 5}, {18, 6}, {19, 7}, {20, 8}, {21, 9}, {22, 2}, {23, 1}})}},
        {"protocol", [](CDvrDevice* v) { return sendQueryProtocol_dvr2(v, 3, 4); },
         {packet(0xCD, {{8, 3}, {9, 4}})}},
        {"system 4", [](CDvrDevice* v) { return sendQuerySystemInfo_dvr2(v, 4, 0, nullptr, 0); },
         {packet(0xA4, {{8, 4}, {12, 0xFF}})}},
        {"system 31", [](CDvrDevice* v) { return sendQuerySystemInfo_dvr2(v, 31, 0, nullptr, 0); },
         {packet(0xA4, {{8, 31}, {20, 1}})}},
        {"system 34", [](CDvrDevice* v) { return sendQuerySystemInfo_dvr2(v, 34, 0x0102, nullptr, 0); },
         {packet(0xA4, {{8, 34}, {12, 2}, {20, 1}})}},
        {"system 47", [](CDvrDevice* v) { return sendQuerySystemInfo_dvr2(v, 47, 5, "ab", 2); },
         {packet(0xA4, {{8, 47}, {12, 5}}, "ab")}},
        {"device state", [](CDvrDevice* v) { return sendQuerydevstate_dvr2(v, 3, 4); },
         {packet(0x82, {{8, 4}, {9, 3}})}},
        {"channel names", [](CDvrDevice* v) { return sendQueryChannelName_dvr2(v); },
         {packet(0xA8, {{8, 0}}), packet(0xA8, {{8, 1}})}},
        {"test text", [](CDvrDevice* v) { return sendEmailTestFunc_dvr2(v, 4, 0, "hello"); },
         {packet(0x62, {{8, 4}}, "hello")}},
        {"test plain", [](CDvrDevice* v) { return sendEmailTestFunc_dvr2(v, 1, 0, "hello"); },
         {packet(0x62, {{8, 1}})}},
        {"record state", [&](CDvrDevice* v) { return sendSetupRecordState_dvr2(v, states, 4, 7); },
         {packet(0xC5, {{8, 1}, {9, 0}, {10, 2}, {11, 1}, {29, 7}})}},
        {"record state long",
         [&](CDvrDevice* v) {
             return sendSetupRecordState_dvr2(v, reinterpret_cast<const unsigned char*>(longStates.data()), 20, 7);
         },
         {packet(0xC5, {{28, 3}, {29, 7}}, longStates)}},
        {"export", [](CDvrDevice* v) { return sendExportCfgFile_dvr2(v, true, 2); }, {packet(0xF3, {{8, 2}, {9, 2}})}},
        {"export stop", [](CDvrDevice* v) { return sendExportCfgFile_dvr2(v, false, 0); }, {packet(0xF3, {{8, 4}})}},
        {"import", [](CDvrDevice* v) { return sendImportCfgFile_dvr2(v); }, {packet(0xF3, {{8, 3}, {10, 1}})}},
        {"white list", [](CDvrDevice* v) { return LoadBlackWhiteFile_dvr2(v, true, 5, 1); },
         {packet(0xD2, {{8, 0}, {9, 1}, {12, 5}}, "Type:WhiteList\r\n\r\n")}},
        {"list stop", [](CDvrDevice* v) { return LoadBlackWhiteFile_dvr2(v, false, 5, 0); },
         {packet(0xD2, {{8, 1}, {9, 1}, {12, 5}})}},
        {"gps alarm", [&](CDvrDevice* v) { return sendGpsAlarm_mobile(v, gps); },
         {packet(0x68, {{8, 2}, {12, 0x9B}, {24, 2}, {25, 1}, {28, 3}})}},
        {"gps alarm stop", [&](CDvrDevice* v) { return sendGpsAlarm_mobile(v, gpsStop); },
         {packet(0x68, {{8, 3}, {12, 0x9B}, {24, 2}, {25, 1}, {28, 3}})}},
        {"gps climate", [&](CDvrDevice* v) { return sendGpsTempHumdity_mobile(v, gps); },
         {packet(0x68, {{8, 2}, {12, 0xA3}, {26, 2}, {27, 1}})}},
        {"snapshot as given", [&](CDvrDevice* v) { return sendSnap_mobile(v, snap, false); },
         {packet(0x11, {{10, 1}, {28, 0x0A}}, snapAsGiven)}},
        {"snapshot form",
         [&](CDvrDevice* v) { return sendSnap_mobile(v, snap, true); },
         {packet(0x11, {{28, 0x0A}},
                 std::string("\x02\0\0\0" "\0\0\0\0\0\0\0\0" "\0\0\0\0" "\0\0\0\0" "\x11\0\0\0" "\x01", 25) +
                     std::string(15, '\0'))}},
    };
    check(d, cases);

    // A talk value other than 1 adds the talk control packet.
    talkValue = 0;
    d.device->device_set_info(64, &talkValue);
    check(d, {{"talk with control", [](CDvrDevice* v) { return sendTalkRequest_dvr2(v, 2, true, 14, 0); },
               {packet(0x1D, {{8, 2}, {12, 2}, {13, 14}}), packet(0xC0, {{8, 2}, {12, 1}})}}});
}

TEST(DvrBuilderPackets, UpgradeRequests)
{
    LinkedDevice d(5, deviceInfo(6, 4));
    ASSERT_TRUE(d.connected);
    afk_upgrade_channel_param_s firmware{};
    firmware.byUpgradeType = 3;
    firmware.nFileSize = 0x01020304;
    firmware.bMd5 = 1;
    strcpy(firmware.szMd5, "abc");
    afk_upgrade_channel_param_s whiteList{};
    whiteList.nIpcMode = 2;
    whiteList.nListAction = 1;
    whiteList.nListTarget = 6;
    whiteList.nFileSize = 100;
    afk_upgrade_channel_param_s camera{};
    camera.nIpcMode = 0;
    camera.nIpcChannel = 2;
    camera.byIpcMaker = 3;
    camera.nListTarget = 6;
    camera.nFileSize = 100;
    const std::string big(1025, 'b');

    check(d, {
                 {"firmware", [&](CDvrDevice* v) { return sendUpgradeControl_dvr2(v, &firmware); },
                  {packet(0xC7,
                          {{8, 3}, {10, 's'}, {11, 't'}, {12, 'a'}, {13, 'r'}, {14, 't'}, {24, 1}, {28, 4}, {29, 3},
                           {30, 2}, {31, 1}},
                          "MD5:abc\r\n")}},
                 {"white list", [&](CDvrDevice* v) { return sendIPCUpgrade_dvr2(v, &whiteList); },
                  {packet(0xD1, {{9, 1}, {12, 6}}, "Type:WhiteList\r\nAction:Append\r\nFileLength:100\r\n\r\n")}},
                 {"camera firmware", [&](CDvrDevice* v) { return sendIPCUpgrade_dvr2(v, &camera); },
                  {packet(0xD1, {{12, 6}}, "Channel:2\r\nManufacturer:Sony\r\nFileLength:100\r\n")}},
                 {"camera none", [](CDvrDevice* v) { return sendIPCUpgrade_dvr2(v, nullptr); }, {}},
                 {"list data", [&](CDvrDevice* v) { return sendIPCUpgradeData_dvr2(v, 9, "dd", 2, &whiteList) >= 0; },
                  {packet(0xD1, {{8, 1}, {9, 1}, {12, 6}, {16, 9}}, "dd")}},
                 {"list end", [&](CDvrDevice* v) { return sendIPCUpgradeData_dvr2(v, 9, nullptr, -1, &whiteList) >= 0; },
                  {packet(0xD1, {{8, 2}, {9, 1}, {12, 6}})}},
                 {"camera data", [&](CDvrDevice* v) { return sendIPCUpgradeData_dvr2(v, 1, "d", 1, &camera) >= 0; },
                  {packet(0xD1, {{8, 1}, {12, 6}, {16, 1}}, "d")}},
                 {"camera data too big",
                  [&](CDvrDevice* v) { return sendIPCUpgradeData_dvr2(v, 1, big.data(), 1025, &camera) >= 0; }, {}},
                 {"import too big",
                  [&](CDvrDevice* v) { return sendImportCfgData_dvr2(v, 1, big.data(), 1025, &camera) >= 0; }, {}},
                 {"import end", [&](CDvrDevice* v) { return sendImportCfgData_dvr2(v, 1, nullptr, -1, &camera) >= 0; },
                  {packet(0xF3, {{8, 3}, {10, 3}, {11, 1}})}},
             });
}

TEST(DvrBuilderPackets, MediaPlaybackAndStreamRequests)
{
    LinkedDevice d(5, deviceInfo(6, 4));
    ASSERT_TRUE(d.connected);
    afk_playspeed_control_param_s speed{0, 2, 3, 1, 4, 0};
    afk_IntelligentSearchPlay_control_param_s smart{};
    smart.nChannel = 299;
    for (int i = 0; i < 132; ++i) smart.searchBlock[i] = static_cast<unsigned char>(i);
    smart.byMode = 7;
    afk_channel_connect_handle_param group[2] = {{nullptr, 2, 1, 0, 0}, {nullptr, 9, 1, 0, 0}};

    check(d, {
                 {"capture", [](CDvrDevice* v) { return sendCapture_dvr2(v, 1, 0, 1); },
                  {packet(0x11, {{3, 1}, {9, 1}, {33, 4}}, std::string(16, '\0'))}},
                 {"grouped real play", [&](CDvrDevice* v) { return sendMonitor_dvr2_multirealplay(v, group, 2, true); },
                  {packet(0x11, {{3, 1}, {10, 1}, {34, 1}}, std::string(16, '\0'))}},
                 {"log 0", [](CDvrDevice* v) { return sendQueryLog_dvr2(v, 0, 0, nullptr, 0); },
                  {packet(0xA2, {{9, 1}})}},
                 {"log 1", [](CDvrDevice* v) { return sendQueryLog_dvr2(v, 3, 1, nullptr, 0); },
                  {packet(0xA2, {{16, 3}, {17, 1}})}},
                 {"log 2", [](CDvrDevice* v) { return sendQueryLog_dvr2(v, 5, 2, "abc", 3); },
                  {packet(0xA2, {{9, 2}, {16, 5}}, "abc")}},
                 {"log 3", [](CDvrDevice* v) { return sendQueryLog_dvr2(v, 5, 3, "abcd", 4); },
                  {packet(0xA2, {{9, 3}}, "abcd")}},
                 {"log all", [](CDvrDevice* v) { return sendQueryLog_dvr2(v, -1, 0, nullptr, 0); }, {packet(0xA2, {})}},
                 {"seek", [](CDvrDevice* v) { return sendDownload_control_dvr2(v, 299, 0x01020304, 5, 0); },
                  {packet(0xCA, {{2, 1}, {8, 44}, {9, 4}, {10, 3}, {11, 2}, {12, 1}, {16, 5}})}},
                 {"pause", [](CDvrDevice* v) { return sendDownLoad_pause_dvr2(v, 0, true, 0); },
                  {packet(0xCC, {{1, 0}, {8, 1}})}},
                 {"resume", [](CDvrDevice* v) { return sendDownLoad_pause_dvr2(v, 0, false, 0); },
                  {packet(0xCC, {{1, 1}, {8, 1}})}},
                 {"speed", [&](CDvrDevice* v) { return sendPlaySpeed_control_dvr2(v, &speed); },
                  {packet(0xCE, {{8, 1}, {11, 4}, {12, 1}, {13, 2}, {14, 3}})}},
                 {"speed none", [](CDvrDevice* v) { return sendPlaySpeed_control_dvr2(v, nullptr); }, {}},
                 {"smart search", [&](CDvrDevice* v) { return sendIntelligentPlayBack_control_dvr2(v, &smart); },
                  {packet(0xCE, {{2, 1}, {15, 7}},
                          std::string(reinterpret_cast<const char*>(smart.searchBlock), 132))}},
                 {"I-frame main", [](CDvrDevice* v) { return sendForceIframe_dvr2(v, 0x105, 0); },
                  {packet(0x80, {{2, 1}, {8, 5}})}},
                 {"I-frame extra", [](CDvrDevice* v) { return sendForceIframe_dvr2(v, 0x105, 1); },
                  {packet(0x80, {{2, 1}, {9, 5}, {12, 1}})}},
                 {"flux", [](CDvrDevice* v) { return sendLimitFlux_dvr2(v, 0x0102); }, {packet(0x81, {{8, 2}, {9, 1}})}},
             });

    // The name look-up always sends 96 bytes whatever the name's length.
    ASSERT_TRUE(sendQueryIPByName_DDNS(d.device, "cam", 3));
    EXPECT_EQ(packet(0x81, {{8, 50}}, "cam") + std::string(61, '\0'), d.fake.readExactly(96));
}
