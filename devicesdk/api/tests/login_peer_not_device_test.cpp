// Logins to a port where no device answers: a program that hangs up, one
// that sends random bytes, a web server's answer, and services that greet
// with fewer bytes than a packet's header and wait. Each login variant ends
// at once with the failure that names the fault, not after its whole wait
// with "no reply"; a device whose reply comes a byte at a time still logs in.
#include <chrono>
#include <functional>
#include <future>
#include <random>

#include "ApiTestSupport.h"
#include "NotADevicePeer.h"

using apitest::hex;
using apitest::NotADevicePeer;

namespace {

struct LoginCall {
    const char* name;
    // The handle, with the failure number in `error` (-2 when the call has none).
    std::function<LLONG(int port, int& error)> call;
};

const std::vector<LoginCall>& loginCalls()
{
    static const std::vector<LoginCall> rows = {
        {"CLIENT_Login",
         [](int port, int& error) {
             NET_DEVICEINFO info{};
             return CLIENT_Login("127.0.0.1", port, "admin", "admin", &info, &error);
         }},
        {"CLIENT_LoginEx",
         [](int port, int& error) {
             NET_DEVICEINFO info{};
             return CLIENT_LoginEx("127.0.0.1", port, "admin", "admin", 0, nullptr, &info, &error);
         }},
        {"CLIENT_LoginEx2 (P2P type)",
         [](int port, int& error) {
             NET_DEVICEINFO_Ex info{};
             return CLIENT_LoginEx2("127.0.0.1", port, "admin", "admin", 19, nullptr, &info, &error);
         }},
        {"CLIENT_LoginWithPolicy",
         [](int port, int& error) {
             tagNET_IN_LOGIN_POLICY_PARAM in{};
             in.dwSize = sizeof in;
             in.nDevPort = port;
             in.szDevIp = "127.0.0.1";
             in.szUserName = "admin";
             in.szPassword = "admin";
             tagNET_OUT_LOGIN_POLICY_PARAM out{};
             out.dwSize = sizeof out;
             error = -2;
             return CLIENT_LoginWithPolicy(&in, &out, 5000);
         }},
    };
    return rows;
}

// Bytes of no device: the length a packet header would carry at bytes 4 to
// 7 is past any packet's, as it is for nearly all random bytes.
std::string randomBytes()
{
    std::mt19937 random(186);
    std::string bytes(300, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// Greetings shorter than a packet's header, kept open after. The first three
// begin with a byte that begins no device's packet; the shell prompt begins
// with one ('$'), and the length its bytes 4 to 7 would announce judges it.
const char kSshBanner[] = "SSH-2.0-OpenSSH_9.2\r\n";
const char kFtpGreeting[] = "220 FTP\n";
const char kShellPrompt[] = "$ type help for the commands.\r\n";
static_assert(sizeof kSshBanner - 1 == 21 && sizeof kFtpGreeting - 1 == 8 && sizeof kShellPrompt - 1 == 31,
              "greetings shorter than a header");

const char kWebAnswer[] = "HTTP/1.1 400 Bad Request\r\nServer: nginx\r\nContent-Type: text/html\r\n"
                          "Content-Length: 22\r\nConnection: close\r\n\r\n<html>400</html>\r\n\r\n";

struct PeerCase {
    const char* what;
    NotADevicePeer::Kind kind;
    std::string bytes;
    int failure;
    unsigned int lastError;
};

std::vector<PeerCase> peerCases()
{
    return {
        {"hangs up", NotADevicePeer::kHangsUp, "", CLIENT_LOGIN_FAIL_DISCONNECTED, CLIENT_ERR_LOGIN_DISCONNECTED},
        {"random bytes", NotADevicePeer::kSendsBytes, randomBytes(), CLIENT_LOGIN_FAIL_NOT_A_DEVICE,
         CLIENT_ERR_BAD_REPLY},
        // The answer comes before the close: what the peer said names it.
        {"web server", NotADevicePeer::kAnswersThenCloses, kWebAnswer, CLIENT_LOGIN_FAIL_NOT_A_DEVICE,
         CLIENT_ERR_BAD_REPLY},
        {"1-byte greeting", NotADevicePeer::kSendsBytes, "S", CLIENT_LOGIN_FAIL_NOT_A_DEVICE, CLIENT_ERR_BAD_REPLY},
        {"8-byte FTP greeting", NotADevicePeer::kSendsBytes, kFtpGreeting, CLIENT_LOGIN_FAIL_NOT_A_DEVICE,
         CLIENT_ERR_BAD_REPLY},
        {"21-byte SSH banner", NotADevicePeer::kSendsBytes, kSshBanner, CLIENT_LOGIN_FAIL_NOT_A_DEVICE,
         CLIENT_ERR_BAD_REPLY},
        {"31-byte shell prompt", NotADevicePeer::kSendsBytes, kShellPrompt, CLIENT_LOGIN_FAIL_NOT_A_DEVICE,
         CLIENT_ERR_BAD_REPLY},
    };
}

struct Outcome {
    unsigned int online;
    int error;
};

void onLogin(LLONG, char*, int, unsigned int bOnline, NET_DEVICEINFO_Ex, int nError, LLONG dwUser, void*)
{
    reinterpret_cast<std::promise<Outcome>*>(dwUser)->set_value(Outcome{bOnline, nError});
}

} // namespace

TEST(LoginPeerNotDevice, EachLoginEndsAtOnceWithTheFaultItMet)
{
    const std::string random = randomBytes();
    const uint32_t announced = static_cast<unsigned char>(random[4]) | static_cast<unsigned char>(random[5]) << 8 |
                               static_cast<unsigned char>(random[6]) << 16 |
                               static_cast<uint32_t>(static_cast<unsigned char>(random[7])) << 24;
    ASSERT_GT(announced, 51200u) << "these bytes would read as a packet's start";
    apitest::Session sdk;
    for (const PeerCase& peerCase : peerCases()) {
        NotADevicePeer peer(peerCase.kind, peerCase.bytes);
        ASSERT_GT(peer.port(), 0);
        for (const LoginCall& row : loginCalls()) {
            int error = 0;
            const auto start = std::chrono::steady_clock::now();
            const LLONG login = row.call(peer.port(), error);
            const unsigned int lastError = CLIENT_GetLastError();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_EQ(0, login) << row.name << ", " << peerCase.what;
            if (login) CLIENT_Logout(login);
            if (error != -2) {
                EXPECT_EQ(peerCase.failure, error) << row.name << ", " << peerCase.what;
            }
            EXPECT_EQ(hex(peerCase.lastError), hex(lastError)) << row.name << ", " << peerCase.what;
            // The login's wait is 5 s: a login ended by the fault is done long before.
            EXPECT_LT(seconds, 2.0) << row.name << ", " << peerCase.what;
        }
        EXPECT_GE(peer.accepted(), static_cast<int>(loginCalls().size())) << peerCase.what;
    }
    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Ext len too long")) << log;
    EXPECT_NE(std::string::npos, log.find("Connection ended before the login reply")) << log;
    EXPECT_NE(std::string::npos, log.find("Not a device's answer before the login reply")) << log;
    EXPECT_NE(std::string::npos, log.find("Not a device's first byte:0x53")) << log;
}

TEST(LoginPeerNotDevice, TheAsynchronousLoginReportsTheFaultAtOnce)
{
    apitest::Session sdk;
    for (const PeerCase& peerCase : peerCases()) {
        NotADevicePeer peer(peerCase.kind, peerCase.bytes);
        ASSERT_GT(peer.port(), 0);
        std::promise<Outcome> reported;
        std::future<Outcome> outcome = reported.get_future();
        const auto start = std::chrono::steady_clock::now();
        const LLONG pending = CLIENT_StartLogin("127.0.0.1", peer.port(), "admin", "admin", CLIENT_LOGIN_TYPE_TCP,
                                                nullptr, &onLogin, reinterpret_cast<LLONG>(&reported));
        ASSERT_NE(0, pending) << peerCase.what;
        ASSERT_EQ(std::future_status::ready, outcome.wait_for(std::chrono::seconds(30))) << peerCase.what;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const Outcome got = outcome.get();
        EXPECT_EQ(0u, got.online) << peerCase.what;
        EXPECT_EQ(peerCase.failure, got.error) << peerCase.what;
        EXPECT_LT(seconds, 2.0) << peerCase.what;
    }
}

// The first bytes of a device's reply are judged as a device's: a reply
// that comes a byte at a time is taken whole once its last byte came.
TEST(LoginPeerNotDevice, ADeviceWhoseReplyComesAByteAtATimeLogsIn)
{
    apitest::Session sdk;
    devsdktest::FakeDevice device;
    device.sendLoginReplyByteByByte(true);
    int error = -1;
    const LLONG login = sdk.Login(device, "secret", apitest::newerDeviceLogin(), &error);
    EXPECT_NE(0, login) << "error " << error << "\n" << sdk.Log();
    if (login) {
        EXPECT_TRUE(CLIENT_Logout(login));
    }
}
