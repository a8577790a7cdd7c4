// The C caller of tests/client/device_jobs_calls.c: the SDK's main jobs from
// the exported header, every number by its name. This side plays the device
// (and a SOCKS5 proxy before it): it serves each login in the program's
// order and checks that the login request carries what its type says
// (header byte 1 the request's form, 26 the login kind, 27 the mode, 28 the
// type's mark), answers the cloud logins' challenge and checks the digest
// against openssl's MD5, gives the transport logins their network block,
// registers with the program's listening server, streams a live view,
// answers the clock query and the record search, and reads what the
// program printed of each.
#include <openssl/evp.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "ApiTestSupport.h"
#include "FakeLegacyConfig.h"
#include "FreePort.h"
#include "LegacyNetworkBlock.h"
#include "FakeDeviceMedia.h"
#include "Microsocks.h"
#include "ScriptedDevice.h"
#include "SpawnedProcess.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

// How the device serves a login: the exchange alone, the cloud logins'
// challenge, a transport login's network block, or over the link it opened
// to the program's listening server.
enum class Served { Plain,
                    Cloud,
                    Transport,
                    Registered };

// What a login request carries in its header; -1: not looked at.
struct LoginMarks {
    const char* name;
    int form, kind, mode, mark;
    Served served;
};

// In the program's order. A first attempt's mode byte is 1 unless the type
// sets it; the older form leaves it 0.
const LoginMarks kSynchronous[] = {
    {"CLIENT_LOGIN_TYPE_TCP", 5, 0, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_OLDER_FORM", 4, 0, 0, 60, Served::Plain},
    {"CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY", 5, 0, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_PLAIN", 5, 0, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_WITH_TEXT", 5, 0, 1, 1, Served::Plain},
    {"CLIENT_LOGIN_TYPE_NO_QUERIES", 5, 0, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_KIND_6", 5, 6, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_LDAP_3", 5, 0, 3, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_LDAP_4", 5, 0, 4, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_LDAP_5", 5, 0, 5, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_CLOUD_FORM", 4, 0, 6, 0, Served::Cloud},
    {"CLIENT_LOGIN_TYPE_KIND_8", 5, 8, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_P2P", 5, 9, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_KIND_3", 5, 3, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_SOCKS5", 5, 0, 1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_CLOUD", 4, 0, 6, 0, Served::Cloud},
    {"CLIENT_LOGIN_TYPE_UDP", 5, 0, 1, 0, Served::Transport},
    {"CLIENT_LOGIN_TYPE_MULTICAST", 5, 0, 1, 0, Served::Transport},
    {"CLIENT_LOGIN_TYPE_SERVER_CONNECTION", 5, 0, 1, 0, Served::Registered},
    {"CLIENT_LOGIN_POLICY_NO_DEVICE_INFO", 5, 3, 1, 0, Served::Plain},
};
const LoginMarks kAsynchronous[] = {
    {"CLIENT_LOGIN_TYPE_START_ONLY", 5, 0, -1, 0, Served::Plain},
    {"CLIENT_LOGIN_TYPE_MAIN_LINK_ONLY", 5, 0, -1, 0, Served::Plain},
};

std::string marksOf(const std::string& request)
{
    if (request.size() < 32) return "no login request";
    char text[96];
    snprintf(text, sizeof text, "form %d, kind %d, mode %d, mark %d", static_cast<unsigned char>(request[1]),
             static_cast<unsigned char>(request[26]), static_cast<unsigned char>(request[27]),
             static_cast<unsigned char>(request[28]));
    return text;
}

std::string expectedMarks(const LoginMarks& m, const std::string& request)
{
    LoginMarks shown = m;
    if (shown.mode < 0 && request.size() >= 32) shown.mode = static_cast<unsigned char>(request[27]);
    char text[96];
    snprintf(text, sizeof text, "form %d, kind %d, mode %d, mark %d", shown.form, shown.kind, shown.mode, shown.mark);
    return text;
}

std::string md5Hex(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    char two[3];
    for (unsigned int i = 0; i < length; ++i) {
        snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

// The cloud logins' exchange on the link accepted: a challenge, then the
// answer, whose digest must be the one of the realm, the random value and
// the password; the login request as first sent.
std::string serveCloudLogin(FakeDevice& fake)
{
    const std::string first = fake.readPacket();
    if (first.size() < 32 || static_cast<unsigned char>(first[0]) != 0xA0) return std::string();
    fake.sendBytes(makePacket(0xB0, "Realm:cloud realm\r\nRandom:42\r\n", {{8, 1}, {9, 13}, {12, 5}}));
    const std::string answer = fake.readPacket();
    const std::string digest = md5Hex("admin:42:" + md5Hex("admin:cloud realm:secret"));
    const std::string credentials = answer.size() > 32 ? answer.substr(32) : std::string();
    EXPECT_EQ(0u, credentials.rfind("admin&&" + digest, 0)) << "the challenge's answer: " << credentials;
    fake.sendBytes(apitest::newerDeviceLogin());
    fake.serveFunctionList(5000);
    return first;
}

// A UDP or multicast login: the exchange, then the network block the login
// reads to learn where its streams arrive (before it asks for the function
// list, if it does).
std::string serveTransportLogin(FakeDevice& fake)
{
    const std::string request = fake.serveLoginOnly(apitest::newerDeviceLogin(), 30000);
    for (std::string packet = fake.readPacket(); !packet.empty(); packet = fake.readPacket()) {
        if (fake.answerFunctionList(packet)) continue;
        if (static_cast<unsigned char>(packet[0]) == 0xA3) {
            fake.sendBytes(cfgtest::configReply(2, devsdktest::LegacyNetworkBlock({127, 0, 0, 1})));
            break;
        }
    }
    fake.serveFunctionList(5000);
    return request;
}

// What the program has said so far.
std::string saidBy(const std::string& log)
{
    std::ifstream in(log);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The login over the link `device` opens to the program's listening
// server once the program says it listens, after its registration.
std::string serveRegisteredLogin(FakeDevice& device, int listenPort, const std::string& log)
{
    if (!devsdktest::waitFor([&] { return saidBy(log).find("listening\n") != std::string::npos; }, 30000) ||
        !device.connectTo(listenPort) || !device.sendRegistration("SN-JOBS"))
        return std::string();
    return device.serveLoginOnLink(apitest::newerDeviceLogin(), 30000);
}

// The device's function information (system information 26): binary record
// queries, answered in one pass.
std::vector<std::string> functionInformation(const std::string& query)
{
    if (query[8] != 26) return {};
    std::string block(2048, '\0');
    block[0] = 1;
    return {makePacket(0xB4, block, {{8, 26}})};
}

uint32_t packedTime(int hour, int minute)
{
    return static_cast<uint32_t>(2026 - 2000) << 26 | 12u << 22 | 17u << 17 | static_cast<uint32_t>(hour) << 12 |
           static_cast<uint32_t>(minute) << 6;
}

// Three one-minute recordings of channel 0 from 08:00, in the binary
// records of a query's answer: an ordinary one, one of motion detection
// (type 2 in bits 6 and 7 of the first byte) and a picture (neither of
// bits 4 and 5 set).
std::vector<std::string> recordings(const std::string& query)
{
    const unsigned char kinds[] = {0x10, 0x10 | 2 << 6, 0x00};
    std::string records;
    for (int i = 0; i < 3; ++i) {
        std::string record(24, '\0');
        record[0] = static_cast<char>(kinds[i] | (query[8] - 1));
        for (int b = 0; b < 4; ++b) {
            record[4 + b] = static_cast<char>(packedTime(8, i) >> (8 * b));
            record[8 + b] = static_cast<char>(packedTime(8, i + 1) >> (8 * b));
        }
        record[12] = static_cast<char>(i + 1); // KiB
        record[16] = static_cast<char>(i);
        records += record;
    }
    return {makePacket(0xB6, records)};
}

} // namespace

TEST(DeviceJobsProgram, ACallerInCLogsInByEveryTypeViewsSearchesAndAsksByName)
{
    devsdktest::Microsocks proxy;
    ASSERT_TRUE(proxy.ready()) << "microsocks could not be started";
    FakeDevice fake, media, registering;
    const int listenPort = TestPorts::FreePort();
    const apitest::CallerLog log("device_jobs_calls");
    MediaTools::SpawnedProcess program({DEVICE_JOBS_CALLS_PATH, "127.0.0.1", std::to_string(fake.port()),
                                        std::to_string(proxy.port), std::to_string(listenPort)},
                                       log);
    ASSERT_TRUE(program.running());

    for (const LoginMarks& login : kSynchronous) {
        std::string request;
        switch (login.served) {
        case Served::Plain: request = fake.serveLogin(apitest::newerDeviceLogin(), 30000); break;
        case Served::Cloud: request = fake.acceptClient(30000) ? serveCloudLogin(fake) : std::string(); break;
        case Served::Transport: request = serveTransportLogin(fake); break;
        case Served::Registered: request = serveRegisteredLogin(registering, listenPort, log); break;
        }
        ASSERT_FALSE(request.empty()) << "no login came for " << login.name;
        EXPECT_EQ(expectedMarks(login, request), marksOf(request)) << login.name;
    }
    for (const LoginMarks& login : kAsynchronous) {
        const std::string request = fake.serveLoginOnly(apitest::newerDeviceLogin(), 30000);
        ASSERT_FALSE(request.empty()) << "no login came for " << login.name;
        EXPECT_EQ(expectedMarks(login, request), marksOf(request)) << login.name;
        fake.serveFunctionList(5000);
    }

    // The jobs' login, its live view of extra stream 1 ...
    ASSERT_FALSE(fake.serveLogin(apitest::newerDeviceLogin(), 30000).empty());
    const std::string start = devsdktest::serveLiveStart(fake, media, 5);
    EXPECT_NE(std::string::npos, start.find("state:1\r\n")) << start;
    EXPECT_NE(std::string::npos, start.find("stream:1\r\n")) << start;
    ASSERT_TRUE(media.sendBytes(devsdktest::mediaPacket(0, "")));
    ASSERT_TRUE(media.sendBytes(devsdktest::mediaPacket(0, "live bytes of extra stream 1")));
    // ... the clock query (this device has none) and the record search.
    devsdktest::ScriptedDevice script(fake);
    script.answerText("Monitor.General", "");
    script.offer({"magicBox.getSystemInfoNew"});
    script.answerJson("magicBox.getSystemInfoNew", R"({"result": true, "params": {"info": {"hasRTC": false}}})");
    script.answerBinary(0xA4, functionInformation);
    script.answerBinary(0xA5, recordings);
    script.start();

    const int status = program.waitExit(90);
    const std::string said = saidBy(log);
    EXPECT_EQ(0, status) << said;
    for (const LoginMarks& login : kSynchronous)
        EXPECT_NE(std::string::npos, said.find(std::string("login ") + login.name + ": 4 channels")) << said;
    for (const LoginMarks& login : kAsynchronous)
        EXPECT_NE(std::string::npos, said.find(std::string("login ") + login.name + " asynchronously")) << said;
    for (const char* line : {"live view: \"live bytes of extra stream 1\", CLIENT_REALDATA_RAW", "clock: 0",
                             "records from 08:00: CLIENT_FOUND_RECORD_ORDINARY CLIENT_FOUND_RECORD_MOTION "
                             "CLIENT_FOUND_RECORD_PICTURE",
                             "record streams: CLIENT_RECTYPE_MAIN CLIENT_RECTYPE_MAIN CLIENT_RECTYPE_MAIN", "done"})
        EXPECT_NE(std::string::npos, said.find(line)) << said;
}
