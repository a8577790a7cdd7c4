// The control dispatch and the binary commands on the stand-in device: what
// each row puts into its packet, how the device's answers map, and the
// texts and records the rows build.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ControlFixture.h"
#include "ControlTexts.h"
#include "JqRequest.h"
#include "Jsoncpp/DuzADEJson.h"
#include "OpensslTool.h"
#include "devicesdk/DeviceControlSdk.h"

namespace {

const int kDispatchWait = 3000;

// A device that answers each control command with `answer` in byte 12.
std::string answering(const std::string& packet, unsigned char answer)
{
    return devsdktest::makePacket(0x60, "", {{8, static_cast<unsigned char>(packet[8])}, {12, answer}});
}

} // namespace

TEST(ControlDispatch, DeviceAnswersMapToCodesAndOnlyTheDispatchMapsFive)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    unsigned char answer = 0;
    c.record(0x60, [&](const std::string& packet) { return answering(packet, answer); });
    c.script.start();
    struct Case {
        unsigned char answer;
        int dispatch, reboot;
    } cases[] = {{0, 0, 0},
                 {1, static_cast<int>(0x80000019), static_cast<int>(0x80000019)},
                 {2, static_cast<int>(0x8000001a), static_cast<int>(0x8000001a)},
                 {5, static_cast<int>(0x80000185), static_cast<int>(0x80000015)},
                 {4, static_cast<int>(0x80000015), static_cast<int>(0x80000015)}};
    for (const Case& k : cases) {
        answer = k.answer;
        EXPECT_EQ(k.dispatch, c.control->ControlDevice(c.login(), 0, nullptr, kDispatchWait)) << int(k.answer);
        EXPECT_EQ(k.reboot, c.control->RebootDev(c.login())) << int(k.answer);
    }
    // The device's busy answer (command 0x1B, byte 8 = 3).
    c.record(0x60, [](const std::string&) { return devsdktest::makePacket(0x1B, "", {{8, 3}}); });
    EXPECT_EQ(static_cast<int>(0x800003fd), c.control->ControlDevice(c.login(), 0, nullptr, kDispatchWait));
    EXPECT_EQ(static_cast<int>(0x800003fd), c.control->RebootDev(c.login()));
    const auto packets = c.seen();
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(1, ctltest::byteOf(packets[0], 8)); // reboot is sub-code 1
}

TEST(ControlDispatch, NoAnswerTimesOutAndUnknownTypesAreRefusedUnsent)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.record(0x60, nullptr);
    c.script.start();
    EXPECT_EQ(static_cast<int>(0x80000002), c.control->ControlDevice(c.login(), 1, nullptr, 200));
    ASSERT_TRUE(devsdktest::waitFor([&] { return c.seen().size() == 1; }));
    EXPECT_EQ(2, ctltest::byteOf(c.seen()[0], 8)); // shutdown
    c.forget();
    for (int type : {48, 113, -1, 300}) EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), type, nullptr, 100)) << type;
    // Only these two have no command; the forwarded rows are tested through the exports.
    for (int type : {264, 266}) EXPECT_EQ(static_cast<int>(0x80000017), c.control->ControlDevice(c.login(), type, nullptr, 100)) << type;
    EXPECT_EQ(static_cast<int>(0x80000004), c.control->ControlDevice(12345, 0, nullptr, 100));
    EXPECT_TRUE(c.seen().empty());
}

TEST(ControlDispatch, NoWaitRowsReturnBeforeAnyAnswerWithTheirCodes)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    for (unsigned char command : {0x60, 0x99, 0x98, 0x61, 0xC5}) c.record(command, nullptr);
    c.script.start();
    unsigned char keys[4] = {7, 9, 0, 0};
    int value[2] = {1, 0};
    struct Case {
        int type;
        void* param;
        unsigned char command;
        size_t offset;
        int value;
    } cases[] = {
        {5, nullptr, 0x99, 8, 2}, // the short form: code 1, sub type - 3
        {10, keys, 0x98, 16, 7},  // keyboard: byte 0 of the record
        {207, value, 0x60, 8, 0x0B}, {212, nullptr, 0x60, 8, 0x0C}, {108, nullptr, 0x61, 12, 2},
    };
    for (const Case& k : cases) {
        c.forget();
        // A wait far above the test's patience: no-wait rows must not use it.
        EXPECT_EQ(0, c.control->ControlDevice(c.login(), k.type, k.param, 60000)) << k.type;
        ASSERT_TRUE(devsdktest::waitFor([&] { return !c.seen().empty(); })) << k.type;
        const std::string packet = c.seen()[0];
        EXPECT_EQ(k.command, ctltest::byteOf(packet, 0)) << k.type;
        EXPECT_EQ(k.value, ctltest::byteOf(packet, k.offset)) << k.type;
    }
}

TEST(ControlDispatch, DiskControlByIndexOrByItsBytes)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.record(0x60, [&](const std::string& packet) { return answering(packet, 0); });
    c.script.start();
    // A 24-byte record naming the disk by byte 21 = 20: the value 20 << 16.
    unsigned char disk[24] = {24};
    disk[8] = 5;
    disk[21] = 20;
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 2, disk, kDispatchWait));
    ASSERT_EQ(1u, c.seen().size());
    const std::string packet = c.seen()[0];
    EXPECT_EQ(3, ctltest::byteOf(packet, 8));
    EXPECT_EQ(20, ctltest::byteOf(packet, 12));
    EXPECT_EQ(5, ctltest::byteOf(packet, 16));
    EXPECT_EQ(std::to_string(20 << 16) + "&&", packet.substr(32));
    // A short record names it by index: a device without that disk refuses.
    c.manager.ModuleHooks().QuerySystemInfo = [](long, int, char*, int, int* length, int) {
        *length = 0;
        return 0;
    };
    unsigned char byIndex[16] = {16, 0, 0, 0, 3};
    EXPECT_EQ(static_cast<int>(0x80000054), c.control->ControlDevice(c.login(), 2, byIndex, kDispatchWait));
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 2, nullptr, kDispatchWait));
}

namespace {

std::string gDisks;
int disksAnswer(long, int type, char* buffer, int size, int* length, int)
{
    if (type != 2 || static_cast<int>(gDisks.size()) > size) return -1;
    memcpy(buffer, gDisks.data(), gDisks.size());
    *length = static_cast<int>(gDisks.size());
    return 0;
}

std::string le32(uint32_t v)
{
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

// A disk answer: the first word, a header of `header` bytes, entries numbered 40, 41, ...
std::string diskAnswer(uint32_t first, size_t header, int entries)
{
    std::string answer = le32(first) + std::string(header - 4, '\0');
    for (int i = 0; i < entries; ++i) answer += std::string(44, '\0') + le32(40 + static_cast<uint32_t>(i));
    return answer;
}

} // namespace

TEST(ControlDispatch, DiskIndexOverBothLayouts)
{
    devsdktest::CoreManager manager;
    CDevControl control(&manager);
    manager.ModuleHooks().QuerySystemInfo = &disksAnswer;
    struct Case {
        std::string answer;
        int index, number;
    } cases[] = {
        {diskAnswer(259, 144, 3), 2, 42}, {diskAnswer(259, 144, 3), 3, -1}, {diskAnswer(259, 144, 0).substr(0, 100), 0, -1},
        {diskAnswer(3, 288, 3), 0, 40},   {diskAnswer(2, 288, 3), 0, -1},   {diskAnswer(3, 288, 3), -1, -1},
    };
    for (const Case& k : cases) {
        gDisks = k.answer;
        EXPECT_EQ(k.number, control.QueryDiskIndex(1, k.index)) << k.answer.size() << " " << k.index;
    }
}

TEST(ControlTexts, IpModifyCopiesOnlyWhatBothSizesHold)
{
    __QXCTRL_IPMODIFY_PARAM from{};
    from.dwSize = sizeof from;
    strcpy(from.szRemoteIP, "10.0.0.7");
    strcpy(from.szSubmask, "255.255.255.0");
    strcpy(from.szGateway, "10.0.0.1");
    strcpy(from.szMac, "00:11:22:33:44:55");
    strcpy(from.szDeviceType, "IPC");
    __QXCTRL_IPMODIFY_PARAM to{};
    to.dwSize = 100;
    EXPECT_EQ(1, CDevControl::ConvertIPModifyParam(&from, &to));
    EXPECT_STREQ("10.0.0.7", to.szRemoteIP);
    EXPECT_STREQ("255.255.255.0", to.szSubmask);
    EXPECT_STREQ("", to.szGateway);
    EXPECT_STREQ("", to.szMac);
    // A mask that fills its field is cut to the width, never run on.
    memset(from.szSubmask, '9', sizeof from.szSubmask);
    EXPECT_EQ(1, CDevControl::ConvertIPModifyParam(&from, &to));
    EXPECT_EQ(15u, strlen(to.szSubmask));
    to.dwSize = 0;
    EXPECT_EQ(0, CDevControl::ConvertIPModifyParam(&from, &to));
    EXPECT_EQ(0, CDevControl::ConvertIPModifyParam(nullptr, &to));
}

TEST(ControlTexts, RecordCommandAgainstPythonsPacking)
{
    NET_RECORDFILE_INFO record{};
    record.ch = 0x13;
    record.size = 0x01020304;
    record.starttime = {2026, 12, 19, 11, 22, 33};
    record.endtime = {2090, 1, 31, 23, 59, 59};
    record.driveno = 0x1FF;
    record.startcluster = 77;
    record.nRecordFileType = 2;
    record.bImportantRecID = 0xE;
    record.bHint = 0xF;
    const std::string bytes = ctltext::RecordCommand(record);
    ASSERT_EQ(24u, bytes.size());
    bool ok = false;
    const std::string python = devsdktest::runCommand(
        "/usr/bin/python3 -c \"import struct\n"
        "def p(y,mo,d,h,mi,s): return ((y-2000)%64)<<26|(mo&15)<<22|(d&31)<<17|(h&31)<<12|(mi&63)<<6|(s&63)\n"
        "b=struct.pack('<B3xIIIIBBBB',(0x13&15)|0x20|(2<<6),p(2026,12,19,11,22,33),p(2090,1,31,23,59,59),"
        "0x01020304,77,0xFF,0xF,0xE,0)\n"
        "print(b.hex())\"",
        ok);
    ASSERT_TRUE(ok);
    std::string hex;
    for (unsigned char b : bytes) {
        char two[3];
        snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    EXPECT_EQ(python.substr(0, 48), hex);
    record.nRecordFileType = 4; // mode 4 leaves bits 5 to 7 clear
    EXPECT_EQ(3, ctltext::RecordCommand(record)[0]);
}

TEST(ControlTexts, TextsByteForByteAndRefusedWhenTooLong)
{
    QXCTRL_NET_USER_LIST users{};
    users.nCount = 1;
    strcpy(users.stuUsers[0].szIP, "10.1.1.1");
    strcpy(users.stuUsers[0].szGroupName, "admin");
    strcpy(users.stuUsers[0].szUserName, "bob");
    std::string text;
    ASSERT_TRUE(ctltext::UserList(users, false, text));
    EXPECT_EQ("<Envelope>\r\nIP:10.1.1.1\r\nGroupName:admin\r\nUserName:bob\r\n\r\n</Envelope>\r\n\r\n", text);
    users.nCount = 16;
    for (auto& user : users.stuUsers) memset(user.szUserName, 'u', sizeof user.szUserName - 1);
    EXPECT_FALSE(ctltext::UserList(users, true, text)); // beyond 1024 bytes
    users.nCount = 17;
    EXPECT_FALSE(ctltext::UserList(users, false, text));

    QXCTRL_SMS_MSG message{};
    strcpy(message.szPhoneNum, "123");
    message.stuMsgTime = {2026, 1, 2, 3, 4, 5};
    strcpy(message.szMsgType, "navigation");
    strcpy(message.szMsgContext, "go");
    message.nNavValue = 7;
    message.stuDestination = {'N', 30.5, 'E', 120.25};
    strcpy(message.szNavText1, "a");
    strcpy(message.szNavText2, "b");
    message.stuWayPoints[0] = {'S', 1.0, 'W', 2.0};
    message.stuAvoidPoints[0] = {'N', 3.0, 'E', 4.0};
    message.stuAvoidPoints[1] = {'N', 5.0, 'E', 6.0};
    ASSERT_TRUE(ctltext::Message(message, text));
    EXPECT_EQ("PhoneNum:123\r\nMsgTime:2026-01-02 03:04:05\r\nMsgType:navigation\r\nMsgContext:go,7,N30.50000,"
              "E120.25000,a,b,S1.00000,W2.00000;N3.00000,E4.00000,N5.00000,E6.00000\r\n",
              text);
    strcpy(message.szMsgType, "Text");
    ASSERT_TRUE(ctltext::Message(message, text));
    EXPECT_EQ("PhoneNum:123\r\nMsgTime:2026-01-02 03:04:05\r\nMsgType:Text\r\nMsgContext:go\r\n", text);

    QXCTRL_DISK_GROUP group{};
    strcpy(group.szAction, "Add");
    strcpy(group.szName, "g1");
    group.nType = 1;
    group.nMembers[0] = 3;
    group.nMembers[31] = 9;
    ASSERT_TRUE(ctltext::DiskGroup(group, text));
    std::string members = "Member:3";
    for (int i = 1; i < 31; ++i) members += ",0";
    EXPECT_EQ("Action:Add\r\nName:g1\r\nType:1\r\nStatus:0\r\nCapacity:0\r\nRemainSpace:0\r\nTank:0\r\n" + members + ",9",
              text);

    __QXCTRL_IPMODIFY_PARAM ip{};
    ip.dwSize = sizeof ip;
    strcpy(ip.szRemoteIP, "1.2.3.4");
    strcpy(ip.szDeviceType, "NVR");
    ASSERT_TRUE(ctltext::IpModify(ip, text));
    EXPECT_EQ("IP:1.2.3.4\r\nSubMask:\r\nGateWay:\r\nMAC:\r\nDeviceType:NVR\r\n\r\n", text);

    QXCTRL_WIFI_CONFIG wifi{};
    wifi.nSafeType = 7;
    EXPECT_FALSE(ctltext::WifiAdd(wifi, text));
}

TEST(ControlDispatch, TextRowsCarryTheirTextAndTheWifiRowRefusesABadIndexUnsent)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.record(0x60, [&](const std::string& packet) { return answering(packet, 0); });
    c.script.start();
    QXCTRL_DISK_GROUP group{};
    strcpy(group.szAction, "Del");
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 224, &group, kDispatchWait));
    ASSERT_EQ(1u, c.seen().size());
    EXPECT_EQ(0x16, ctltest::byteOf(c.seen()[0], 8));
    EXPECT_EQ(0u, c.seen()[0].find("Action:Del\r\nName:\r\n", 32) - 32);
    QXCTRL_WIFI_CONFIG wifi{};
    wifi.nEncryption = 7;
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 210, &wifi, kDispatchWait));
    EXPECT_EQ(1u, c.seen().size());
    EXPECT_TRUE(c.script.jsonRequests().empty());
}

TEST(ControlDispatch, StorageAndVideoAnalyseRowsWorkOnTheirObjects)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.script.offer({"devStorage.eject", "devVideoAnalyse.start"});
    c.script.answerJson("devStorage.factory.instance", R"({"result":5})");
    c.script.answerJson("devStorage.eject", R"({"result":true})");
    c.script.answerJson("devStorage.destroy", R"({"result":true})");
    c.script.answerJson("devVideoAnalyse.factory.instance", R"({"result":6})");
    c.script.answerJson("devVideoAnalyse.start", R"({"result":true})");
    c.script.answerJson("devVideoAnalyse.destroy", R"({"result":true})");
    c.script.start();
    QXCTRL_STORAGE_DEVICE storage{sizeof storage, "/dev/sda", nullptr, nullptr};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 232, &storage, kDispatchWait));
    const auto eject = c.script.sentOf("devStorage.eject");
    ASSERT_EQ(1u, eject.size());
    EXPECT_EQ(5u, eject[0].first["object"].asUInt());
    EXPECT_TRUE(devsdktest::jqRequestIs(DuzADE::Json::WriteFastText(eject[0].first),
                                        R"({"method":"devStorage.eject","object":5,"params":null})"));
    EXPECT_EQ(1u, c.script.sentOf("devStorage.destroy").size());
    // Not listed: refused before the object is made.
    EXPECT_EQ(static_cast<int>(0x8000004f), c.control->ControlDevice(c.login(), 233, &storage, kDispatchWait));
    EXPECT_TRUE(c.script.sentOf("devStorage.load").empty());
    storage.pszStorageName = "";
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 232, &storage, kDispatchWait));

    QXCTRL_VIDEO_ANALYSE analyse{sizeof analyse, 3};
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 238, &analyse, kDispatchWait));
    const auto instance = c.script.sentOf("devVideoAnalyse.factory.instance");
    ASSERT_EQ(1u, instance.size());
    EXPECT_EQ(3, instance[0].first["params"]["channel"].asInt());
    ASSERT_EQ(1u, c.script.sentOf("devVideoAnalyse.start").size());
    EXPECT_EQ(6u, c.script.sentOf("devVideoAnalyse.start")[0].first["object"].asUInt());
    EXPECT_EQ(static_cast<int>(0x8000004f), c.control->ControlDevice(c.login(), 239, &analyse, kDispatchWait));
}

TEST(ControlDispatch, WaitedRowsCarryTheirValuesAndTexts)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    c.record(0x60, [&](const std::string& packet) { return answering(packet, 0); });
    c.record(0xC5, nullptr);
    c.script.start();
    int values[3] = {0, 6, 9}; // bytes 4 and 8 as the rows read them
    int modes[2] = {3, 1};
    __QXCTRL_IPMODIFY_PARAM ip{};
    ip.dwSize = sizeof ip;
    strcpy(ip.szRemoteIP, "10.0.0.9");
    struct Case {
        int type;
        void* param;
        int byte8, byte12, byte16;
        std::string text;
    } cases[] = {
        {103, values, 6, 9, 6, ""},            // code 0 sub 7: value 1 = byte 4, value 2 = byte 8
        {222, modes, 0x14, -1, -1, "SliptMode:3\r\nSubMode:1\r\n"},
        {229, &ip, 0x19, -1, -1, "IP:10.0.0.9\r\nSubMask:\r\nGateWay:\r\nMAC:\r\nDeviceType:\r\n\r\n"},
        {216, nullptr, 0x0F, -1, -1, ""},
    };
    for (const Case& k : cases) {
        c.forget();
        EXPECT_EQ(0, c.control->ControlDevice(c.login(), k.type, k.param, kDispatchWait)) << k.type;
        ASSERT_EQ(1u, c.seen().size()) << k.type;
        const std::string packet = c.seen()[0];
        if (k.type != 103) {
            EXPECT_EQ(k.byte8, ctltest::byteOf(packet, 8)) << k.type;
        } else {
            EXPECT_EQ(6, ctltest::byteOf(packet, 12));
            EXPECT_EQ(9, ctltest::byteOf(packet, 16));
        }
        EXPECT_EQ(k.text, packet.substr(32)) << k.type;
    }
    // The record command goes out without a wait: its 24 bytes after the header.
    NET_RECORDFILE_INFO record{};
    record.ch = 2;
    record.starttime = {2026, 1, 1, 0, 0, 0};
    c.forget();
    EXPECT_EQ(0, c.control->ControlDevice(c.login(), 201, &record, 60000));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !c.seen().empty(); }));
    EXPECT_EQ(0xC5, ctltest::byteOf(c.seen()[0], 0));
    EXPECT_EQ(ctltext::RecordCommand(record), c.seen()[0].substr(32));
}

TEST(ControlDispatch, RequestRowsSendTheirTextRequests)
{
    ctltest::Controlled c;
    ASSERT_NE(nullptr, c.device);
    // Nobody answers: the requests' texts wait on the link for this test to read.
    QXCTRL_WIFI_CONFIG wifi{};
    strcpy(wifi.szSSID, "car");
    wifi.nSafeType = 5;
    wifi.nEncryption = 3;
    // No answer: each request times out, but its text went out first.
    EXPECT_EQ(static_cast<int>(0x80000002), c.control->ControlDevice(c.login(), 210, &wifi, 300));
    EXPECT_EQ(static_cast<int>(0x80000002), c.control->ControlDevice(c.login(), 226, &wifi, 300));
    NET_RECORDFILE_INFO records[2] = {};
    records[1].ch = 3;
    QXCTRL_BACKUP_RECORDS backup{"usb0", 2, records};
    EXPECT_EQ(static_cast<int>(0x80000002), c.control->ControlDevice(c.login(), 208, &backup, 300));
    backup.nRecordNum = 1025;
    EXPECT_EQ(static_cast<int>(0x80000007), c.control->ControlDevice(c.login(), 208, &backup, 300));
    std::vector<std::string> texts;
    for (int i = 0; i < 20 && texts.size() < 3; ++i) {
        const std::string packet = c.fake.readPacket(3000);
        if (packet.empty()) break;
        if (ctltest::byteOf(packet, 0) == 0xF4) texts.push_back(packet.substr(32));
    }
    ASSERT_EQ(3u, texts.size());
    EXPECT_NE(std::string::npos, texts[0].find("Method:AddObject\r\nParameterName:Velkor.Device.OnVehicle.Wifi.Config\r\n"
                                               "SSID:car\r\nPriority:0\r\nPriLevel:0\r\nDhcp:0\r\nSafeType:WPA-PSK\r\n"
                                               "Encryprion:AES\r\nKey:\r\n"))
        << texts[0];
    EXPECT_NE(std::string::npos, texts[1].find("SSID:car\r\nDetail:Connect\r\n")) << texts[1];
    EXPECT_NE(std::string::npos, texts[2].find("DeviceName:usb0")) << texts[2];
    EXPECT_NE(std::string::npos, texts[2].find("Record.Channel[1]:3")) << texts[2];
}
