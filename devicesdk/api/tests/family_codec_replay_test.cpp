// Configurations read from the stand-in device, converted to structures and
// back, and written again: the table the device is sent equals the one it
// gave (compared by jq with sorted keys). Read-only method replies are
// fetched by name and parsed.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codec/AccessControlConfig.h"
#include "codec/AlarmConditionConfig.h"
#include "codec/CameraExposure.h"
#include "codec/ConfigCodec.h"
#include "codec/DeviceSettingsConfig.h"
#include "codec/DeviceStatusConfig.h"
#include "codec/EncodeCaps.h"
#include "codec/EncodeConfig.h"
#include "codec/EventDeviceConfig.h"
#include "codec/LocalAlarmConfig.h"
#include "codec/NetworkConfig.h"
#include "codec/PtzCapsReplies.h"
#include "codec/PtzConfig.h"
#include "codec/RecordConfig.h"
#include "codec/NetworkStorage.h"
#include "codec/RemoteDevice.h"
#include "codec/StoragePoints.h"
#include "codec/TemperatureFanAlarm.h"
#include "codec/VideoInOptions.h"

#include "ApiTestSupport.h"
#include "ConfigReplayDevice.h"
#include "FakeConfigDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "VideoInOptionsTable.h"

namespace {

using devsdktest::ConfigRequest;
using devsdktest::jsonReplyPacket;

struct CodecReplayed {
    const char* name;
    std::string table;
    size_t size;
    bool sized = false; // a size-versioned record: its nStructSize set first
    void (*prepare)(unsigned char* record) = nullptr; // sets the nested size fields
};

// Seven day rows of six empty sections.
std::string zeroWeek()
{
    std::string row = "[";
    for (int s = 0; s < 6; ++s) row += std::string(s ? "," : "") + "\"0 00:00:00-00:00:00\"";
    std::string week = "[";
    for (int d = 0; d < 7; ++d) week += std::string(d ? "," : "") + row + "]";
    return week + "]";
}

const std::string kLegacyHandler =
    R"({"AlarmOutEnable":false,"RecordEnable":true,"RecordChannels":[1],"TimeSection":)" + zeroWeek() + "}";
const std::string kVersionedHandler =
    R"({"AlarmOutEnable":false,"BeepEnable":false,"ExAlarmOutEnable":false,"JpegSummary":"","LogEnable":false,)"
    R"("MMSEnable":false,"MailEnable":false,"MessageEnable":false,"PtzLinkEnable":false,"RecordChannels":[0],)"
    R"("RecordEnable":true,"SnapshotEnable":false,"SnapshotTitleEnable":false,"TipEnable":false,)"
    R"("VideoTitleEnable":false,"VoiceEnable":false,"TimeSection":)" + zeroWeek() + "}";

void prepareTemperature(unsigned char* record)
{
    auto* alarm = reinterpret_cast<tagAV_CFG_TemperatureAlarm*>(record);
    alarm->nStructSize = sizeof *alarm;
    InitEventHandler(&alarm->stuEventHandler);
}

const CodecReplayed kCodecReplayed[] = {
    {"VideoInOptions", videoinoptions::optionsTable(), sizeof(tagCFG_VIDEO_IN_OPTIONS)},
    {"NetCollection", R"([{"IP":"10.20.30.40","Port":37777},{"IP":"collector.local","Port":5000}])",
     2 * sizeof(tagCFG_NETCOLLECTION_INFO)},
    {"Record",
     R"({"PreRecord":6,"Redundancy":true,"Stream":0,"HolidayEnable":false,"TimeSection":[)"
     R"(["1 00:00:00-24:00:00","2 08:00:00-12:00:00","4 12:00:00-18:00:00","16 00:00:00-00:00:00",)"
     R"("64 00:00:00-00:00:00","0 00:00:00-00:00:00"],["0 00:00:00-00:00:00","0 00:00:00-00:00:00",)"
     R"("0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["3 06:30:00-07:45:10","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"],)"
     R"(["1 00:00:00-23:59:59","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00","0 00:00:00-00:00:00"]]})",
     sizeof(tagCFG_RECORD_INFO)},
    {"Judicature",
     R"({"DiskPassword":"disc-pw","Password":"case-pw","PasswordLen":7,"Period":15,"StartTime":null,)"
     R"("AttachFileEn":false,"DataCheck":{"OsdEnable":true},"Case":{"CaseNo":{"Text":"C-1","OsdEnable":true},)"
     R"("Title":{"Text":"T","OsdEnable":false},"OfficialMan":{"Text":"O","OsdEnable":true},)"
     R"("Position":{"Text":"P","OsdEnable":false},"RelatedMan":{"Text":"R","OsdEnable":false},)"
     R"("DiskNo":{"Text":"D","OsdEnable":true}},"ExChannels":[{"DiskPassword":"disc-pw","Password":"case-pw",)"
     R"("PasswordLen":7,"Period":15,"StartTime":null,"AttachFileEn":false,"DataCheck":{"OsdEnable":true},)"
     R"("Case":{"CaseNo":{"Text":"C-1","OsdEnable":true},"Title":{"Text":"T","OsdEnable":false},)"
     R"("OfficialMan":{"Text":"O","OsdEnable":true},"Position":{"Text":"P","OsdEnable":false},)"
     R"("RelatedMan":{"Text":"R","OsdEnable":false},"DiskNo":{"Text":"D","OsdEnable":true}}}]})",
     sizeof(tagCFG_JUDICATURE_INFO)},
    {"Ptz",
     R"({"Address":1,"Attribute":[9600,8,"Even","2"],"ControlMode":"Coaxial","Enable":true,"Homing":[3,30],)"
     R"("NumberInMatrixs":4,"PTZType":1,"Port":2,"ProtocolName":"PELCOD"})",
     sizeof(tagCFG_PTZ_INFO)},
    {"RemoteDevice",
     R"({"B":{"Address":"10.0.0.2","AudioInputChannels":1,"Definition":"High","DeviceClass":"NVR",)"
     R"("DeviceType":"N-8","Enable":true,"GB28181":{"DeviceNo":"3402","Port":5060},"HttpPort":80,)"
     R"("MachineAddress":"hall","MachineGroup":"g","Name":"gate","Password":"rd-secret","Port":37777,)"
     R"("ProtocolType":"VelkorII","RtspPort":554,"SerialNo":"SN1","UserName":"admin","Vendor":"acme",)"
     R"("VideoInputChannels":2}})",
     sizeof(AV_CFG_RemoteDevice), true},
    {"NTP",
     R"({"Address":"pool.example","Enable":true,"Port":123,"ServerList":[{"Address":"a","Enable":false,"Port":1}],)"
     R"("TimeZone":13,"TimeZoneDesc":"UTC+8","UpdatePeriod":10})",
     sizeof(tagCFG_NTP_SETTING)},
    {"Encode",
     R"({"MainFormat":[{"AudioEnable":true,"VideoEnable":true,"Audio":{"Compression":"AAC","Frequency":16000,)"
     R"("Pack":"PS"},"Video":{"Compression":"H.265","Width":2560,"Height":1440,"BitRateControl":"VBR",)"
     R"("BitRate":6144,"FPS":12.5,"GOP":50,"Quality":5,"Pack":"QXAV","Profile":"Main"}}],)"
     R"("ExtraFormat":[{"VideoEnable":false,"Video":{"Compression":"MJPG","Width":704}},null],)"
     R"("SnapFormat":[{"SnapEnable":true}]})",
     sizeof(tagCFG_ENCODE_INFO)},
    {"Network",
     R"({"Hostname":"cam-7","Domain":"lan","DefaultInterface":"eth0","eth0":{"IPAddress":"10.0.0.5",)"
     R"("SubnetMask":"255.255.255.0","DefaultGateway":"10.0.0.1","DhcpEnable":false,"DnsAutoGet":false,)"
     R"("DnsServers":["10.0.0.1","9.9.9.9"],"MTU":1500,"PhysicalAddress":"aa:bb:cc:00:11:22","Enable":true,)"
     R"("EnableDhcpReservedIP":false,"NetMode":"full100M","Type":"Standard"},"wlan0":{"IPAddress":"",)"
     R"("SubnetMask":"","DefaultGateway":"","DhcpEnable":true,"DnsAutoGet":true,"MTU":1400,"PhysicalAddress":"",)"
     R"("Enable":false,"EnableDhcpReservedIP":true,"NetMode":"","Type":"Extend","Bonding":true}})",
     sizeof(tagCFG_NETWORK_INFO)},
    {"RTSP", R"({"Enable":true,"Port":554,"RTP":{"StartPort":20000,"EndPort":40000},"RtspOverHttp":{"Enable":true,"Port":8080}})",
     sizeof(tagCFG_RTSP_INFO_OUT), true},
    {"Multicast",
     R"({"TS":[{"Enable":true,"MulticastAddr":"239.0.0.8","Port":40000,"LocalAddr":"10.0.0.5","Channel":0,)"
     R"("StreamType":"Main"}],"RTP":[{"Enable":false,"MulticastAddr":"239.0.0.9","Port":40002,"LocalAddr":"",)"
     R"("Channel":1,"StreamType":"Extra1"}]})",
     0},
    {"RecordStoragePoint",
     R"({"AlarmRecord":{"Local":1,"RealtimeCompress":"","Redundant":"","Remote":"ftp-1","AutoSync":true,)"
     R"("AutoSyncRange":2,"LocalForEmergency":false,"CompressBefore":0},"TimingRecord":{"Local":-1,)"
     R"("RealtimeCompress":"rc","Redundant":"red","Remote":"","AutoSync":false,"AutoSyncRange":0,)"
     R"("LocalForEmergency":true,"CompressBefore":4294967295}})",
     sizeof(tagCFG_RECORDTOSTORAGEPOINT_INFO)},
    {"NAS",
     R"([{"Enable":true,"Name":"nas-a","Protocol":"SMB","Address":"10.0.0.9","Port":445,"UserName":"rec",)"
     R"("Password":"nas-secret","Directory":"/rec","CharacterEncoding":"UTF-8","TimeOut":30,"StreamID":1,)"
     R"("UpdateTime":"2026-12-19 08:00:07.0","SubDirectory":"cam7"},{"Enable":false,"Name":"cloud",)"
     R"("Protocol":"FTP","Address":"","Port":21,"UserName":"","Password":"","Directory":"",)"
     R"("CharacterEncoding":"GB2312","TimeOut":0,"StreamID":0,"UpdateTime":"2026-01-02 03:04:05.6",)"
     R"("CloudProtocol":"Dropbox","SubDirectory":""}])",
     sizeof(tagCFG_NAS_INFO_NEW)},
    {"Alarm",
     R"({"Enable":true,"Name":"door","SensorType":"NO","ID":"z1","EnableControl":"Normal","DisableDelay":0,)"
     R"("SenseMethod":"DoorMagnetism","DefenceAreaType":"Delay","EnableDelay":5,"Slot":0,"Level1":1,"EventHandler":)" +
         kLegacyHandler + "}",
     sizeof(CFG_ALARMINPUT_INFO)},
    {"MotionDetect",
     R"({"Enable":true,"DetectVersion":"V1.0","Level":3,"Region":[4194303,0],"Row":2,"Col":22,"EventHandler":)" +
         kLegacyHandler + "}",
     sizeof(CFG_MOTIONDETECT_INFO)},
    {"TemperatureAlarm", R"([{"Enable":true,"Name":"cpu","Normal":[10.5,60.0],"EventHandler":)" + kVersionedHandler + "}]",
     sizeof(tagAV_CFG_TemperatureAlarm), false, prepareTemperature},
    {"AccessControl",
     R"({"Name":"door1","State":"Normal","Mode":"SafeRoom","EnableMode":1,"SnapshotEnable":true,"Method":2,)"
     R"("CloseTimeout":30,"FirstEnter":{"Enable":true,"Status":"KeepOpen","Time":2},"RemoteDetail":{"TimeOut":10,)"
     R"("TimeOutDoorStatus":"Close"},"LocalControlEnable":true,"RemoteControlEnable":false,"LockTongueEnable":false,)"
     R"("ABLockRoute":0,"SensorDetect":{"SensorDelay":1,"HumanStatusSensitivity":2,"DetectSensitivity":3}})",
     sizeof(tagCFG_ACCESS_EVENT_INFO)},
};

// Method replies that are read only: fetched by method name and parsed.
const std::vector<replaytest::Method> kMethods = {
    {"recordManager.getCaps",
     R"({"id":2,"result":true,"params":{"caps":{"SupportHoliday":true,"MaxPreRecordTime":30,"MaxStreams":4}}})"},
    {"devVideoInput.getCaps",
     R"({"id":3,"result":true,"params":{"caps":{"MeteringRegionCount":8,"FishEye":true,"GlareInhibition":2}}})"},
    {"userManager.getActiveUserInfoAll",
     R"({"id":4,"result":true,"params":{"users":[{"Id":1,"Name":"admin","ClientAddress":"10.0.0.2",)"
     R"("LoginTime":"2026-12-19 08:00:07"},{"Id":2,"Name":"viewer"}]}})"},
    {"ptz.getCurrentProtocolCaps",
     R"({"id":5,"result":true,"params":{"caps":{"Pan":true,"PresetMax":255,"Move":["Absolutely"],"Name":"PELCOD"}}})"},
    {"eventManager.getCaps",
     R"({"id":6,"result":true,"params":{"caps":{"RecordEnable":true,"RecordLatch":[10,300]}}})"},
    {"encode.getCaps",
     R"({"id":8,"result":true,"params":{"caps":{"VideoEncodeDevices":[{"MaxCIFPFrameSize":80,"MinCIFPFrameSize":8}],)"
     R"("PreviewMode":"SplitEncode","PreviewSplitNumList":[1,4,9]}}})"},
    {"alarm.getAlarmCaps",
     R"({"id":9,"result":true,"params":{"caps":{"AlarmPir":true,"MaxDelay":60,"DefenceAreaTypes":["Delay","Panic"],)"
     R"("SupportSenseMethod":[["DoorMagnetism","SmokingSensor"]],"AlarmBellCount":2}}})"},
    {"netApp.getCaps",
     R"({"id":7,"result":true,"params":{"caps":{"NetAccessPriority":{"NetCardCount":2,"NetTypes":["Eth","3G"]}}}})"},
};

using replaytest::parseText;
using replaytest::sorted;

std::vector<std::string> codecAnswer(const ConfigRequest& r)
{
    return replaytest::answer(r, kCodecReplayed, kMethods);
}

// A session logged in to the stand-in device, which answers from the tables above.
class FamilyCodecReplay : public ::testing::Test {
protected:
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    LLONG login = sdk.Login(fake);
    devsdktest::ConfigResponder device{fake, devsdktest::standardDevice({}, codecAnswer)};
};

} // namespace

TEST_F(FamilyCodecReplay, ReadConvertedAndWrittenBackUnchanged)
{
    ASSERT_NE(0, login);

    size_t sets = 0;
    for (const CodecReplayed& c : kCodecReplayed) {
        if (c.size == 0) continue; // replayed through its caller arrays below
        std::vector<char> reply(64 * 1024);
        int error = -1;
        ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>(c.name), 0, reply.data(),
                                           static_cast<unsigned int>(reply.size()), &error, 5000))
            << c.name << std::hex << CLIENT_GetLastError();
        std::vector<unsigned char> record(c.size);
        if (c.sized) {
            const int size = static_cast<int>(c.size);
            memcpy(record.data(), &size, sizeof size);
        }
        if (c.prepare) c.prepare(record.data());
        unsigned int parsed = 0;
        ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>(c.name), reply.data(), record.data(),
                                     static_cast<unsigned int>(c.size), &parsed))
            << c.name;
        EXPECT_EQ(c.size, parsed) << c.name;
        std::vector<char> packed(64 * 1024);
        ASSERT_TRUE(CLIENT_PacketData(const_cast<char*>(c.name), record.data(), static_cast<unsigned int>(c.size),
                                      packed.data(), static_cast<unsigned int>(packed.size())))
            << c.name;
        int restart = 0;
        ASSERT_TRUE(CLIENT_SetNewDevConfig(login, const_cast<char*>(c.name), 0, packed.data(),
                                           static_cast<unsigned int>(strlen(packed.data())), &error, &restart, 5000))
            << c.name << std::hex << CLIENT_GetLastError();
        const std::vector<std::string> written = device.requestsFor("configManager.setConfig");
        ASSERT_EQ(++sets, written.size()) << c.name;
        const std::string want = sorted(c.table, ".");
        EXPECT_EQ(want.find("<jq failed>"), std::string::npos) << c.name;
        EXPECT_EQ(want, sorted(written.back(), ".params.table")) << c.name;
        EXPECT_EQ(c.name, parseText(written.back())["params"]["name"].asString());
    }
    EXPECT_TRUE(CLIENT_Logout(login));
    // The case and NAS passwords travel to the device but never into the log.
    const std::string log = sdk.Log();
    for (const char* secret : {"disc-pw", "case-pw", "rd-secret", "nas-secret"}) EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}

// The multicast groups come back through arrays the caller hands the packer.
TEST_F(FamilyCodecReplay, MulticastGroupsWrittenBackUnchanged)
{
    ASSERT_NE(0, login);
    std::vector<char> reply(64 * 1024);
    int error = -1;
    ASSERT_TRUE(CLIENT_GetNewDevConfig(login, const_cast<char*>("Multicast"), 0, reply.data(),
                                       static_cast<unsigned int>(reply.size()), &error, 5000));
    auto out = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
    memset(out.get(), 0, sizeof *out);
    tagCFG_MULTICASTS_INFO* groups[] = {&out->stuTSMulticast, &out->stuRTPMulticast, &out->stuVAVUMulticast,
                                        &out->stuRTPAudioMulticast};
    for (tagCFG_MULTICASTS_INFO* g : groups) {
        g->nStructSize = sizeof *g;
        for (auto& e : g->stuMultiInfo) e.nStructSize = sizeof e;
    }
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("Multicast"), reply.data(), out.get(), sizeof *out, nullptr));
    tagCFG_MULTICASTS_INFO_IN in{static_cast<int>(sizeof(tagCFG_MULTICASTS_INFO_IN)),
                                 groups[0]->stuMultiInfo, groups[0]->nCount, groups[1]->stuMultiInfo, groups[1]->nCount,
                                 groups[2]->stuMultiInfo, groups[2]->nCount, groups[3]->stuMultiInfo, groups[3]->nCount};
    std::vector<char> packed(64 * 1024);
    ASSERT_TRUE(CLIENT_PacketData(const_cast<char*>("Multicast"), &in, sizeof in, packed.data(),
                                  static_cast<unsigned int>(packed.size())));
    int restart = 0;
    ASSERT_TRUE(CLIENT_SetNewDevConfig(login, const_cast<char*>("Multicast"), 0, packed.data(),
                                       static_cast<unsigned int>(strlen(packed.data())), &error, &restart, 5000));
    const std::vector<std::string> written = device.requestsFor("configManager.setConfig");
    ASSERT_EQ(1u, written.size());
    std::string table;
    for (const CodecReplayed& c : kCodecReplayed)
        if (std::string(c.name) == "Multicast") table = c.table;
    EXPECT_EQ(sorted(table, "."), sorted(written.back(), ".params.table"));
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST_F(FamilyCodecReplay, MethodRepliesReadAndParsed)
{
    ASSERT_NE(0, login);
    const auto query = [&](const char* method, std::vector<char>& reply) {
        int error = -1;
        return CLIENT_QueryNewSystemInfo(login, const_cast<char*>(method), -1, reply.data(),
                                         static_cast<unsigned int>(reply.size()), &error, 5000);
    };
    std::vector<char> reply(64 * 1024);

    ASSERT_TRUE(query("recordManager.getCaps", reply)) << std::hex << CLIENT_GetLastError();
    tagCFG_CAP_RECORD_INFO record{};
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("recordManager.getCaps"), reply.data(), &record, sizeof record, nullptr));
    EXPECT_EQ(1, record.bSupportHoliday);
    EXPECT_EQ(30u, record.dwMaxPreRecordTime);
    EXPECT_EQ(4u, record.dwMaxStreams);

    ASSERT_TRUE(query("devVideoInput.getCaps", reply)) << std::hex << CLIENT_GetLastError();
    tagCFG_VIDEOINPUT_CAPS caps{};
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("devVideoInput.getCaps"), reply.data(), &caps, sizeof caps, nullptr));
    EXPECT_EQ(8, caps.nMeteringRegionCount);
    EXPECT_EQ(1, caps.nFishEye);
    EXPECT_EQ(2, caps.nGlareInhibition);

    ASSERT_TRUE(query("userManager.getActiveUserInfoAll", reply)) << std::hex << CLIENT_GetLastError();
    auto users = std::make_unique<tagCFG_ACTIVEALLUSER_INFO>();
    memset(users.get(), 0, sizeof *users);
    users->dwSize = sizeof *users;
    for (auto& user : users->stuUsers) user.dwSize = sizeof user;
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("userManager.getActiveUserInfoAll"), reply.data(), users.get(),
                                 sizeof *users, nullptr));
    EXPECT_EQ(2, users->nCount);
    EXPECT_STREQ("10.0.0.2", users->stuUsers[0].szClientAddress);
    EXPECT_EQ(7u, users->stuUsers[0].stuLoginTime.dwSecond);
    EXPECT_STREQ("viewer", users->stuUsers[1].szUser);

    ASSERT_TRUE(query("ptz.getCurrentProtocolCaps", reply)) << std::hex << CLIENT_GetLastError();
    auto ptz = std::make_unique<tagCFG_PTZ_PROTOCOL_CAPS_INFO>();
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("ptz.getCurrentProtocolCaps"), reply.data(), ptz.get(),
                                 sizeof *ptz, nullptr));
    EXPECT_EQ(1, ptz->bPan);
    EXPECT_EQ(255, ptz->wPresetMax);
    EXPECT_EQ(1, ptz->bMoveAbsolutely);
    EXPECT_EQ(0, ptz->bMoveDirectly);
    EXPECT_STREQ("PELCOD", ptz->szName);

    ASSERT_TRUE(query("eventManager.getCaps", reply)) << std::hex << CLIENT_GetLastError();
    tagCFG_EVENTMANAGER_CAPS events{};
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("eventManager.getCaps"), reply.data(), &events, sizeof events, nullptr));
    EXPECT_EQ(1, events.bRecordEnable);
    EXPECT_EQ(10, events.stuRecordLatch.nMin);
    EXPECT_EQ(300, events.stuDejitterRange.nMax);

    ASSERT_TRUE(query("netApp.getCaps", reply)) << std::hex << CLIENT_GetLastError();
    tagCFG_NETAPP_ACCESS_CAPS net{};
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("netApp.getCaps"), reply.data(), &net, sizeof net, nullptr));
    EXPECT_EQ(2, net.nNetCardCount);
    EXPECT_EQ(2, net.nNetTypeNum);
    EXPECT_STREQ("3G", net.szNetTypes[1]);

    ASSERT_TRUE(query("encode.getCaps", reply)) << std::hex << CLIENT_GetLastError();
    tagCFG_ENCODE_CAPS encode{};
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("encode.getCaps"), reply.data(), &encode, sizeof encode, nullptr));
    EXPECT_EQ(1, encode.nEncodeDeviceNum);
    EXPECT_EQ(80, encode.stuEncodeDevices[0].nMaxCIFPFrameSize);
    EXPECT_EQ(2, encode.emPreviewMode);
    EXPECT_EQ(3, encode.nSplitNumCount);
    EXPECT_EQ(9, encode.nSplitNum[2]);

    ASSERT_TRUE(query("alarm.getAlarmCaps", reply)) << std::hex << CLIENT_GetLastError();
    auto alarm = std::make_unique<CFG_CAP_ALARM_INFO>();
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("alarm.getAlarmCaps"), reply.data(), alarm.get(), sizeof *alarm, nullptr));
    EXPECT_EQ(1, alarm->bAlarmPir);
    EXPECT_EQ(60, alarm->nMaxDelay);
    EXPECT_EQ(2, alarm->nDefenceAreaTypeNum);
    EXPECT_EQ(6, alarm->emDefenceAreaType[1]);
    EXPECT_EQ(3, alarm->stuAlarmChannel[0].emSupportSenseMethod[1]);
    EXPECT_EQ(2, alarm->nAlarmBellCount);
    EXPECT_TRUE(CLIENT_Logout(login));
}

// Of the alarm codecs only the SCADA devices log, and the access passwords
// never reach the log.
TEST(AlarmCodecLog, OnlyScadaDevicesLog)
{
    apitest::Session sdk;
    std::vector<unsigned char> out(1 << 20);
    std::string refused = R"({"result":true,"params":{"table":5}})";
    for (const char* name : {"Alarm", "AnalogAlarm", "AccessControlGeneral", "MCSDiskSlow", "VideoWidget4GFlow"})
        CLIENT_ParseData(const_cast<char*>(name), &refused[0], out.data(), static_cast<unsigned int>(out.size()), nullptr);
    std::string general = R"({"result":true,"params":{"table":{"ProjectPassword":"proj-secret"}}})";
    ASSERT_TRUE(CLIENT_ParseData(const_cast<char*>("AccessControlGeneral"), &general[0], out.data(),
                                 static_cast<unsigned int>(out.size()), nullptr));
    EXPECT_EQ(std::string::npos, sdk.Log().find("Table in not array and object"));
    EXPECT_FALSE(CLIENT_ParseData(const_cast<char*>("SCADADev"), &refused[0], out.data(),
                                  static_cast<unsigned int>(out.size()), nullptr));
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Table in not array and object"));
    EXPECT_EQ(std::string::npos, log.find("proj-secret"));
}
