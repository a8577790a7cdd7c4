// Text-protocol and test-function states against the stand-in device.
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "TextStateReaders.h"
#include "Platform/SdkLog.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::StoreFixture;
using cfgtest::askState;
using cfgtest::le32;

namespace {

using sdktest::kBadParam;
using sdktest::kBadReply;

} // namespace

TEST(TextStates, KeyLineAnswers)
{
    std::string trades;
    for (const char* t : {"Deposit", "Withdraw", "Transfer"}) trades += std::string("SupportTradeType:") + t + "\r\n";
    trades += "SupportExceptionType:Jam\r\nSupportExceptionType:Tamper\r\n";
    const struct {
        int type;
        const char* name;
        std::string lines;
        size_t buffer;
        int result, returned;
    } cases[] = {
        {24, "Record.Backup.Extra.Option", "EnableExBackup:1\r\n", 4, 0, 4},
        {24, "Record.Backup.Extra.Option", "Other:1\r\n", 4, kBadReply, 0},
        {25, "Record.Backup.General", "DeviceName[0]:usb-a\r\nDeviceName[2]:usb-c\r\n", 516, 0, 516},
        {28, "ATM.General", trades, 131080, 0, 131080},
        {35, "SysInfo.Query.SubModules", "Other:1\r\n", 8452, kBadReply, 0},
        {49, "StreamMedia.SIP.HardKey", "HardKeyState:2\r\n", 68, 1, 68},
        {49, "StreamMedia.SIP.HardKey", "HardKey:2\r\n", 68, kBadReply, 0},
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.answerText(c.name, c.lines);
        const auto a = askState(f, c.type, c.buffer);
        EXPECT_EQ(c.result, a.result) << c.type << " " << c.lines;
        EXPECT_EQ(c.returned, a.returned) << c.type;
        if (c.result < 0) continue;
        switch (c.type) {
        case 24: EXPECT_EQ(1, a.at(0)); break;
        case 25:
            EXPECT_EQ(1, a.at(0)) << "names stop at the first index missing";
            EXPECT_EQ("usb-a", a.text(4));
            EXPECT_EQ("", a.text(36));
            break;
        case 28:
            EXPECT_EQ(3, a.at(0));
            EXPECT_EQ(2, a.at(4));
            EXPECT_EQ("Transfer", a.text(8 + 2 * 64));
            EXPECT_EQ("Tamper", a.text(8 + 1024 * 64 + 64));
            break;
        case 49: EXPECT_EQ(2, a.at(0)); break;
        default: break;
        }
    }
    StoreFixture f;
    EXPECT_EQ(kBadParam, askState(f, 24, 3).result) << "a 4-byte output";
}

TEST(TextStates, SipRegistrationPerChannel)
{
    StoreFixture f(4);
    f.store.answerText("StreamMedia.SIP.State", "RegisteredState:online\r\n");
    f.store.answerText("StreamMedia.SIP.State", "RegisteredState:Registering\r\n", "Chan:3\r\n");
    f.store.answerText("StreamMedia.SIP.State", "RegisteredState:busy\r\n", "Chan:4\r\n"); // not in the table: 0
    const auto a = askState(f, 29, 132);
    EXPECT_EQ(1, a.result);
    EXPECT_EQ(132, a.returned);
    EXPECT_EQ(4, a.at(0));
    EXPECT_EQ((std::vector<int>{0, 0, 3, 0}), (std::vector<int>{a.byte(4), a.byte(5), a.byte(6), a.byte(7)}));
    EXPECT_EQ(0, a.byte(8));
    f.store.answerText("StreamMedia.SIP.State", "Other:1\r\n", "Chan:2\r\n");
    EXPECT_EQ(kBadReply, askState(f, 29, 132).result);
}

TEST(TextStates, WifiLink)
{
    const std::string rest = "Strength:-40\r\nHostIP:10.0.0.7\r\nHostNetmask:255.255.255.0\r\nHostGateway:10.0.0.1\r\n";
    const struct {
        std::string lines;
        int result;
        int safeType, encryption;
    } cases[] = {
        {"SSID:home\r\nEnable:2\r\nSafeType:wpa2-psk\r\nEncryprion:AES\r\n" + rest + "PriLevel:3\r\nDhcp:1\r\n", 1, 6, 3},
        {"SSID:home\r\nEnable:2\r\nSafeType:WPA3\r\nEncryprion:AES\r\n" + rest, kBadReply, -1, -1},
        {"SSID:home\r\nEnable:2\r\nSafeType:WEP\r\nEncryption:AES\r\n" + rest, kBadReply, 2, -1}, // the device's spelling only
    };
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.answerText("OnVehicle.Wifi.State", c.lines);
        const auto a = askState(f, 30, 1552);
        EXPECT_EQ(c.result, a.result) << c.lines;
        EXPECT_EQ(0, a.returned);
        EXPECT_EQ("home", a.text(0)) << "read before the failure";
        EXPECT_EQ(1, a.at(128));
        if (c.safeType >= 0) {
            EXPECT_EQ(c.safeType, a.at(132));
        }
        if (c.result < 0) {
            EXPECT_EQ(0x5A5A5A5A, a.at(c.safeType < 0 ? 132 : 136)) << "nothing after the failure";
            continue;
        }
        EXPECT_EQ(c.encryption, a.at(136));
        EXPECT_EQ(-40, a.at(140));
        EXPECT_EQ("10.0.0.7", a.text(144));
        EXPECT_EQ("255.255.255.0", a.text(272));
        EXPECT_EQ("10.0.0.1", a.text(400));
        EXPECT_EQ(3, a.at(528));
        EXPECT_EQ(1, a.at(532));
    }
}

TEST(TextStates, SubModuleVersions)
{
    std::string lines = "SubModuleNum:40\r\n";
    for (int i = 0; i < 33; ++i) lines += "ModuleName:m" + std::to_string(i) + "\r\n";
    for (int i = 30; i < 32; ++i) lines += "HardWareVersion:h" + std::to_string(i) + "\r\n";
    lines += "SoftwareVersion:" + std::string(50, 's') + "\r\n"; // one only: the pass stops after it
    StoreFixture f;
    f.store.answerText("SysInfo.Query.SubModules", lines);
    const auto a = askState(f, 35, 8452);
    EXPECT_EQ(1, a.result);
    EXPECT_EQ(8452, a.returned);
    EXPECT_EQ(32, a.at(0));
    EXPECT_EQ("m31", a.text(4 + 31 * 256));
    EXPECT_EQ(0x5A, a.byte(4 + 32 * 256)) << "no 33rd record";
    EXPECT_EQ("h31", a.text(4 + 256 + 64)) << "each pass fills records in order";
    EXPECT_EQ(std::string(31, 's'), a.text(4 + 96));
    EXPECT_EQ(0x5A, a.byte(4 + 256 + 96)) << "a missing key leaves the rest of its pass";
}

TEST(TextStates, TestFunctionResults)
{
    const struct {
        int type, test, offset, returned;
    } cases[] = {{31, 1, 0, 36}, {33, 2, 0, 36}, {40, 3, 376, 476}};
    for (const auto& c : cases) {
        StoreFixture f;
        f.store.answerTest(c.test, 1, "");
        const auto a = askState(f, c.type, c.type == 40 ? 476 : 36);
        EXPECT_EQ(0, a.result) << c.type;
        EXPECT_EQ(c.returned, a.returned) << c.type;
        EXPECT_EQ(1, a.at(static_cast<size_t>(c.offset))) << c.type;
    }
    unsigned char answer[32] = {};
    answer[9] = 0xFE;
    EXPECT_EQ(-2, cfgtextstate::TestResult(answer)) << "a signed byte";
}

TEST(TextStates, ServerTestSendsItsRequestAndNeverLogsThePassword)
{
    char directory[] = "/tmp/devsdk_server_test_log_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/sdk.log";
    std::string block(1128, '\0');
    memcpy(&block[0], "FTP", 3);
    memcpy(&block[32], "10.1.2.3", 8);
    const std::string port = le32(2121);
    memcpy(&block[288], port.data(), 4);
    memcpy(&block[292], "ftp.example", 11);
    memcpy(&block[548], "operator", 8);
    memcpy(&block[612], "Pw-server-7", 11);
    memset(&block[900], 'r', 228); // the result area is cleared first
    const std::string expected =
        "Protocol:FTP\r\nAddress:10.1.2.3\r\nPort:2121\r\nHostName:ftp.example\r\nUserName:operator\r\nPassword:Pw-server-7\r\n";
    {
        StoreFixture f;
        ASSERT_EQ(0, cfgtest::OpenSdkLog(f.manager, path));
        const std::string message = "login refused";
        f.store.answerTest(4, 0, message);
        const auto a = askState(f, 57, 1128, block);
        EXPECT_EQ(0, a.result);
        EXPECT_EQ(1128, a.returned);
        ASSERT_EQ(1u, f.store.testRequests().size());
        EXPECT_EQ(expected, f.store.testRequests()[0]);
        EXPECT_EQ(0, a.at(900));
        EXPECT_EQ("login refused", a.text(936));
        // A refused call logs: the log is being written.
        EXPECT_EQ(static_cast<int>(0x80000016), askState(f, 57, 1000, block).result);
        f.manager.LogClose();
    }
    std::ifstream file(path);
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, logged.find("nBufLen=1000"));
    EXPECT_EQ(std::string::npos, logged.find("Pw-server-7"));
    remove(path.c_str());
    rmdir(directory);

    // Every field at its full width, unterminated, still fits the 1024 bytes whole.
    std::string full(1128, 'x');
    char text[cfgtextstate::kServerRequest];
    ASSERT_TRUE(cfgtextstate::ServerTestRequest(reinterpret_cast<const unsigned char*>(full.data()), text));
    EXPECT_NE(nullptr, strstr(text, ("Password:" + std::string(288, 'x') + "\r\n").c_str()));
}

TEST(TextStates, ServerTestMessageOnlyWhenWhole)
{
    const struct {
        int length, received;
        const char* message;
    } cases[] = {{5, 128, "hello"}, {127, 128, ""}, {0, 128, ""}, {90, 100, ""}};
    for (const auto& c : cases) {
        unsigned char answer[128] = {};
        memcpy(answer + 4, le32(static_cast<uint32_t>(c.length)).data(), 4);
        memcpy(answer + 32, "hello world", 11);
        std::vector<unsigned char> block(1128, 0);
        cfgtextstate::ServerTestAnswer(answer, c.received, block.data());
        EXPECT_EQ(std::string(c.message), std::string(reinterpret_cast<char*>(block.data() + 936))) << c.length;
    }
}
