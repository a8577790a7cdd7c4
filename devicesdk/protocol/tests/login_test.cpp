// The login: request variants, the reply reader, and both login exchanges
// against a scripted stand-in device on loopback (replies sent in pieces).

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LinkTestSupport.h"
#include "OpensslTool.h"
#include "qxdvr/Des.h"
#include "qxdvr/dvrlogin.h"
#include "devicesdk/SdkCodes.h"

using devsdktest::makePacket;

namespace {

std::string buildLogin(const char* user, const char* password, int mode, const char* extra = nullptr,
                       int random = 0, int modeByte = 1)
{
    unsigned char packet[512] = {};
    unsigned int extLen = 0;
    build_login_packet(packet, user, password, mode, const_cast<char*>(extra), &extLen, random, 0x21, 4, 0, modeByte,
                       -1, -1);
    return std::string(reinterpret_cast<char*>(packet), 32 + extLen);
}

std::string extensionOf(const std::string& packet)
{
    return packet.substr(32);
}

TEST(DevSdkLoginPacket, CredentialsOfUpTo8BytesTravelInTheHeader)
{
    const std::string header = buildLogin("admin", "12345678", 0);
    ASSERT_EQ(32u, header.size());
    EXPECT_EQ(std::string(4, '\0'), header.substr(4, 4));
    EXPECT_EQ(std::string("admin\0\0\0", 8), header.substr(8, 8));
    EXPECT_EQ("12345678", header.substr(16, 8));
    EXPECT_EQ("\xA0\x05", header.substr(0, 2));
    EXPECT_EQ(0x60, header[3]);
    EXPECT_EQ(4, header[24]);
    EXPECT_EQ(2, header[25]);
    EXPECT_EQ(1, header[27]);
    EXPECT_EQ(0x21, header[29]);
    EXPECT_EQ("\xA1\xAA", header.substr(30, 2));

    const std::string longer = buildLogin("admin", "123456789", 0);
    EXPECT_EQ("admin&&123456789", extensionOf(longer));
    EXPECT_EQ(16, longer[4]);
    EXPECT_EQ(std::string(16, '\0'), longer.substr(8, 16));
}

TEST(DevSdkLoginPacket, ModesSelectTheExtensionAndHeaderBytes)
{
    EXPECT_EQ("YWRtaW4=&&c2VjcmV0", extensionOf(buildLogin("admin", "secret", 12)));
    EXPECT_EQ(std::string("admin&&\0Random:77\r\n\r\n", 21), extensionOf(buildLogin("admin", "", 16, nullptr, 77)));
    EXPECT_EQ("admin&&pw&&box-extra", extensionOf(buildLogin("admin", "pw", 9, "box-extra")));
    // More than the 512-byte request holds: the header goes alone, nothing overruns.
    const std::string huge(600, 'e');
    EXPECT_EQ(32u, buildLogin("admin", "pw", 9, huge.c_str()).size());

    struct Case {
        int mode;
        unsigned char byte1, byte26, byte27, byte28;
    };
    const Case cases[] = {{1, 4, 0, 0, 60}, {9, 5, 0, 1, 1},  {11, 5, 6, 1, 0},  {13, 5, 0, 4, 0},
                          {16, 4, 0, 6, 0}, {17, 4, 0, 6, 0}, {18, 5, 8, 1, 0},  {19, 5, 9, 1, 0},
                          {20, 5, 3, 1, 0}, {0, 5, 0, 1, 0}};
    for (const Case& c : cases) {
        const std::string packet = buildLogin("u", "p", c.mode, "x");
        EXPECT_EQ(c.byte1, static_cast<unsigned char>(packet[1])) << c.mode;
        EXPECT_EQ(c.byte26, static_cast<unsigned char>(packet[26])) << c.mode;
        EXPECT_EQ(c.byte27, static_cast<unsigned char>(packet[27])) << c.mode;
        EXPECT_EQ(c.byte28, static_cast<unsigned char>(packet[28])) << c.mode;
    }
}

// A reply of a device that accepted the login.
std::string acceptedReply(unsigned char classCode = 5, const std::string& extension = std::string())
{
    return makePacket(0xB0, extension,
                      {{1, 1}, {2, 1}, {3, 0x60}, {10, 4}, {11, 0x11}, {12, classCode}, {16, 0x78}, {20, 9},
                       {23, 7}, {28, 0}, {31, 0x08}});
}

afk_dvrdevice_info parse(std::string reply, int& result, int& error, device_cloudlog_param* cloud = nullptr,
                         int* thirdPort = nullptr)
{
    afk_dvrdevice_info info{};
    int version = 0, ext = 0, byte1 = 0, byte20 = 0;
    unsigned char byte23 = 0;
    authorization_info auth{};
    result = parse_login_respond(reinterpret_cast<unsigned char*>(&reply[0]), static_cast<int>(reply.size()), info,
                                 &error, &version, &ext, &byte1, &byte20, thirdPort, &auth, &byte23, cloud);
    return info;
}

TEST(DevSdkLoginReply, AcceptedReplyFillsTheDescription)
{
    int result = 0, error = -1;
    const afk_dvrdevice_info info =
        parse(acceptedReply(5, "KeepAlive:device\r\nInterval:10\r\nInactive:3\r\n\r\n"), result, error);
    ASSERT_EQ(1, result);
    EXPECT_EQ(0, error);
    EXPECT_EQ(6, info.nDevType);
    EXPECT_EQ(260, info.nChannelCount);
    EXPECT_EQ(8, info.nAlarmInCount);
    EXPECT_EQ(3, info.nAlarmOutCount);
    EXPECT_EQ(1, info.bNoByte28);
    EXPECT_EQ(0x11, info.byReplyByte11);
    EXPECT_EQ(0x10, info.nAbilityBit);
    EXPECT_EQ(1, info.bByte1Set);
    EXPECT_EQ(1, info.bDeviceKeepAlive);
    EXPECT_EQ(30, info.nKeepAliveSeconds);

    // Without "Inactive:" the device's own keep-alive is not trusted.
    const afk_dvrdevice_info partial = parse(acceptedReply(5, "KeepAlive:Device\r\nInterval:10\r\n"), result, error);
    EXPECT_EQ(0, partial.bDeviceKeepAlive);
    EXPECT_EQ(0, partial.nKeepAliveSeconds);

    // The product of the device's two numbers is held at int's bounds.
    const struct {
        const char* interval;
        const char* inactive;
        int seconds;
    } large[] = {{"2000000000", "3", INT_MAX}, {"99999999999", "1", INT_MAX}, {"-2000000000", "3", INT_MIN}};
    for (const auto& row : large) {
        const std::string text = std::string("KeepAlive:Device\r\nInterval:") + row.interval + "\r\nInactive:" +
                                 row.inactive + "\r\n\r\n";
        EXPECT_EQ(row.seconds, parse(acceptedReply(5, text), result, error).nKeepAliveSeconds) << row.interval;
    }
}

TEST(DevSdkLoginReply, DeviceClassesNameTheType)
{
    int result = 0, error = 0;
    EXPECT_EQ(25, parse(acceptedReply(254, "Vendor:x\r\n"), result, error).nDevType);
    EXPECT_EQ(25, parse(acceptedReply(200), result, error).nDevType);
    EXPECT_STREQ("Unknown device type.", parse(acceptedReply(200), result, error).szTypeName);
    const afk_dvrdevice_info nvr =
        parse(acceptedReply(254, std::string("lead\0DeviceClass:NVR\r\nDeviceType:NVR-16\r\n", 42)), result, error);
    EXPECT_EQ(18, nvr.nDevType);
    EXPECT_STREQ("NVR-16", nvr.szTypeName);
    std::string named = acceptedReply(255, "Box-7 and more");
    named[4] = 5; // the name's length is the extension length's low byte
    named.resize(32 + 5);
    const afk_dvrdevice_info box = parse(named, result, error);
    EXPECT_EQ(25, box.nDevType);
    EXPECT_STREQ("Box-7", box.szTypeName);
}

TEST(DevSdkLoginReply, RefusalsAndTheChallengeRecord)
{
    int result = 1, error = 0, thirdPort = 0;
    const std::string refused = makePacket(0xB0, "LockLeftTime:120\r\n", {{8, 1}, {9, 1}, {21, 0x34}, {22, 0x12}});
    const afk_dvrdevice_info info = parse(refused, result, error, nullptr, &thirdPort);
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, error);
    EXPECT_EQ(120, info.nLockLeftTime);
    EXPECT_EQ(0x1234, thirdPort);
    EXPECT_EQ(-1, parse(makePacket(0xB0, "", {{8, 1}, {9, 1}}), result, error).nLockLeftTime);

    device_cloudlog_param cloud{};
    parse(makePacket(0xB0, "Realm:Login to cam\r\nRandom:1234\r\n", {{8, 1}, {9, 14}, {12, 5}}), result, error,
          &cloud);
    EXPECT_EQ(1, result);
    EXPECT_EQ(14, error);
    EXPECT_STREQ("Login to cam", cloud.szRealm);
    EXPECT_STREQ("1234", cloud.szRandom);
    parse(makePacket(0xB0, "", {{8, 1}, {9, 11}}), result, error, &cloud);
    EXPECT_EQ(0, result);
    parse(std::string(31, '\0'), result, error);
    EXPECT_EQ(0, result);
}

// A stand-in device answering each login packet it reads with the script's
// reply, sent in three pieces; an empty reply means silence.
class ScriptedDevice {
public:
    using Step = std::function<std::string(const std::string& request)>;

    ScriptedDevice(devsdktest::FakeDevice& device, std::vector<Step> steps)
        : m_thread([this, &device, steps] {
              if (!device.acceptClient()) return;
              for (const Step& step : steps) {
                  const std::string request = device.readPacket();
                  if (request.empty()) return;
                  requests.push_back(request);
                  const std::string reply = step(request);
                  if (reply.empty()) continue;
                  const size_t third = reply.size() / 3;
                  device.sendBytes(reply.substr(0, 10));
                  usleep(5000);
                  device.sendBytes(reply.substr(10, third));
                  usleep(5000);
                  device.sendBytes(reply.substr(10 + third));
              }
          })
    {
    }
    ~ScriptedDevice() { join(); }
    void join()
    {
        if (m_thread.joinable()) m_thread.join();
    }
    std::vector<std::string> requests;

private:
    std::thread m_thread;
};

struct LoginRun {
    int result = 0;
    int error = 0;
    afk_parse_logpacket_info info{};
};

LoginRun login(std::vector<ScriptedDevice::Step> steps, std::vector<std::string>& requests, const char* user,
               const char* password, int mode = 0, int waitMs = 5000)
{
    devsdktest::Engine engine;
    devsdktest::FakeDevice device;
    ScriptedDevice script(device, std::move(steps));
    CTcpSocket link(engine.handle);
    LoginRun run;
    EXPECT_EQ(0, link.ConnectHost("127.0.0.1", device.port(), 5000));
    run.result = sendlogpacket(&link, device.port(), user, password, mode, nullptr, &run.error, waitMs, 0, 4,
                               &run.info);
    link.Disconnect();
    // The script's thread owns the stand-in's link until it ends: the hang-up
    // above ends its read, and only then is the link dropped here.
    script.join();
    device.dropClient();
    requests = script.requests;
    return run;
}

std::string hidden(const char* text, const char* key)
{
    char plain[64] = {};
    std::strncpy(plain, text, 63);
    char cipher[72] = {};
    DesEncrypt(cipher, plain, static_cast<int>(std::strlen(plain)), key, static_cast<int>(std::strlen(key)), nullptr);
    std::string first8(cipher, 8);
    first8.resize(std::strlen(first8.c_str()));
    return first8;
}

std::string md5Hex(const std::string& text, bool upper)
{
    bool ok = false;
    const std::string file = devsdktest::writeTempFile(text);
    std::string out = devsdktest::runCommand("openssl dgst -md5 -r " + file + " | cut -c1-32", ok);
    EXPECT_TRUE(ok) << "openssl is needed";
    out.resize(32);
    if (upper)
        for (char& c : out) c = static_cast<char>(toupper(c));
    return out;
}

TEST(DevSdkLogin, HiddenCredentialsAcceptedAtFirstAttempt)
{
    SetDvrLoginKey("TestKey-10");
    std::vector<std::string> requests;
    const LoginRun run = login({[](const std::string&) { return acceptedReply(); }}, requests, "admin", "secret");
    ASSERT_EQ(1, run.result);
    EXPECT_EQ(1, run.info.bEncrypted);
    EXPECT_EQ(6, run.info.stuDevInfo.nDevType);
    EXPECT_EQ(6, run.info.nProtocolVer);
    ASSERT_EQ(1u, requests.size());
    const std::string& request = requests[0];
    EXPECT_EQ(hidden("admin", "TestKey-10"), request.substr(8, 8).c_str());
    EXPECT_EQ(hidden("secret", "TestKey-10"), request.substr(16, 8).c_str());
    EXPECT_EQ(std::string::npos, request.find("secret"));
}

TEST(DevSdkLogin, DigestChallengeGetsExactlyOneDigestAnswer)
{
    SetDvrLoginKey("TestKey-10");
    const std::string challenge =
        makePacket(0xB0, "Realm:Login to 4L01\r\nRandom:987654\r\n", {{8, 1}, {9, 14}, {12, 5}});
    std::vector<std::string> requests;
    LoginRun run = login({[&](const std::string&) { return challenge; },
                          [](const std::string&) { return acceptedReply(); }},
                         requests, "admin", "secret");
    ASSERT_EQ(1, run.result);
    EXPECT_EQ(1, run.info.bEncrypted);
    ASSERT_EQ(2u, requests.size());
    const std::string ha1 = md5Hex("admin:Login to 4L01:secret", true);
    const std::string response = md5Hex("admin:987654:" + ha1, true);
    const std::string answer = extensionOf(requests[1]);
    ASSERT_EQ(7u + 64u, answer.size());
    EXPECT_EQ("admin&&" + response, answer.substr(0, 39));
    EXPECT_EQ(8, requests[1][27]);

    // A refused digest reports the device's error + 1 and is not retried.
    const std::string refusal = makePacket(0xB0, "", {{8, 1}, {9, 4}});
    run = login({[&](const std::string&) { return challenge; }, [&](const std::string&) { return refusal; },
                 [](const std::string&) { return acceptedReply(); }},
                requests, "admin", "secret", 0, 1500);
    EXPECT_EQ(0, run.result);
    EXPECT_EQ(5, run.error);
    EXPECT_EQ(2u, requests.size());
}

TEST(DevSdkLogin, PlainRetryOnlyWhenEnabled)
{
    const std::string refusal = makePacket(0xB0, "", {{8, 1}, {9, 1}});
    std::vector<std::string> requests;
    SetDvrPlainLoginFallback(false);
    LoginRun run = login({[&](const std::string&) { return refusal; },
                          [](const std::string&) { return acceptedReply(); }},
                         requests, "admin", "secret", 0, 1500);
    EXPECT_EQ(0, run.result);
    EXPECT_EQ(2, run.error);
    EXPECT_EQ(1u, requests.size()); // the password never went out in the clear

    SetDvrPlainLoginFallback(true);
    run = login({[&](const std::string&) { return refusal; }, [](const std::string&) { return acceptedReply(); }},
                requests, "admin", "secret");
    SetDvrPlainLoginFallback(false);
    ASSERT_EQ(1, run.result);
    EXPECT_EQ(0, run.info.bEncrypted);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(std::string("secret\0\0", 8), requests[1].substr(16, 8));
    EXPECT_EQ(0, requests[1][27]);
}

TEST(DevSdkLogin, ThirdProtocolOnlySilenceAndOtherRefusals)
{
    std::vector<std::string> requests;
    LoginRun run = login({[](const std::string&) { return makePacket(0xB0, "", {{8, 1}, {9, 10}, {21, 0x90}, {22, 0x1F}}); }},
                         requests, "admin", "secret");
    EXPECT_EQ(0, run.result);
    EXPECT_EQ(11, run.error);
    EXPECT_EQ(0x1F90, run.info.nThirdPort);

    run = login({[](const std::string&) { return std::string(); }}, requests, "admin", "secret", 0, 300);
    EXPECT_EQ(0, run.result);
    EXPECT_EQ(3, run.error);

    run = login({[](const std::string&) { return makePacket(0xB0, "", {{8, 1}, {9, 5}}); }}, requests, "admin",
                "secret");
    EXPECT_EQ(0, run.result);
    EXPECT_EQ(6, run.error);
}

TEST(DevSdkLogin, CloudLoginAnswersTheChallengeInLowerCase)
{
    const std::string challenge = makePacket(0xB0, "Realm:cloud realm\r\nRandom:42\r\n", {{8, 1}, {9, 13}, {12, 5}});
    std::vector<std::string> requests;
    LoginRun run = login({[&](const std::string&) { return challenge; },
                          [](const std::string&) { return acceptedReply(); }},
                         requests, "user1", "pass1", 16);
    ASSERT_EQ(1, run.result);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(0, extensionOf(requests[0]).find(std::string("user1&&\0Random:", 15)));
    const std::string ha1 = md5Hex("user1:cloud realm:pass1", false);
    const std::string response = md5Hex("user1:42:" + ha1, false);
    EXPECT_EQ(0, extensionOf(requests[1]).find("user1&&" + response + std::string(1, '\0') + "Random:"));

    run = login({[](const std::string&) { return acceptedReply(); }}, requests, "user1", "pass1", 17);
    EXPECT_EQ(0, run.result);
    EXPECT_EQ(13, run.error);
}

} // namespace

// A peer that spoke, or hung up, before the login was even sent: the link
// keeps what it met on that connection, and the login fails at once by it.
// A reply that came first still counts, whatever follows it.
TEST(DevSdkLogin, FaultsMetBeforeTheLoginBeganEndItAtOnce)
{
    struct Case {
        const char* what;
        std::string bytes; // sent by the peer at once; none: it hangs up
        int fault;
        int failure;
    };
    const Case cases[] = {
        {"web server", "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n", CTcpSocket::kLoginNotDevice,
         CLIENT_LOGIN_FAIL_NOT_A_DEVICE},
        {"hang-up", "", CTcpSocket::kLoginLinkEnded, CLIENT_LOGIN_FAIL_DISCONNECTED},
    };
    for (const Case& c : cases) {
        devsdktest::ConnectedLink connected;
        ASSERT_TRUE(connected.connect(false)) << c.what;
        if (c.bytes.empty())
            connected.device.dropClient();
        else
            ASSERT_TRUE(connected.device.sendBytes(c.bytes)) << c.what;
        for (int i = 0; i < 1000 && connected.link.LoginFaultNoted() != c.fault; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(c.fault, connected.link.LoginFaultNoted()) << c.what;

        int error = 0;
        afk_parse_logpacket_info info{};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(0, sendlogpacket(&connected.link, connected.device.port(), "admin", "secret", 0, nullptr, &error,
                                   5000, 0, 4, &info))
            << c.what;
        EXPECT_EQ(c.failure, error) << c.what;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.5) << c.what;
    }

    // The device's reply, then bytes of no device: the login stands.
    devsdktest::ConnectedLink connected;
    ASSERT_TRUE(connected.connect(false));
    std::thread peer([&] {
        if (connected.device.readPacket().empty()) return;
        connected.device.sendBytes(acceptedReply() + "HTTP/1.1 200 OK\r\nServer: nginx\r\n\r\n");
    });
    int error = -1;
    afk_parse_logpacket_info info{};
    EXPECT_EQ(1, sendlogpacket(&connected.link, connected.device.port(), "admin", "secret", 0, nullptr, &error, 5000,
                               0, 4, &info));
    peer.join();
}
