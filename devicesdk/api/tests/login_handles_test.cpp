// Every export that takes a login handle, called with a zero, an unknown and
// a logged-out handle; the exports that are retired, served only by the
// absent AV-network bridge, or stand in for modules not built yet; and the
// per-thread last error.
#include <functional>
#include <thread>

#include "ApiTestSupport.h"
#include "devicesdk/LiveViewSdk.h"

using apitest::hex;
using apitest::pointerText;
using devsdktest::FakeDevice;

namespace {

struct HandleCall {
    const char* name;
    std::function<long(LLONG)> call;
};

LLONG g_ignored = 0;

const std::vector<HandleCall>& handleCalls()
{
    static const std::vector<HandleCall> rows = {
        {"CLIENT_RealPlay", [](LLONG h) { return CLIENT_RealPlay(h, 0, nullptr); }},
        {"CLIENT_RealPlayEx", [](LLONG h) { return CLIENT_RealPlayEx(h, 0, nullptr, 0); }},
        {"CLIENT_StartRealPlay",
         [](LLONG h) { return CLIENT_StartRealPlay(h, 0, nullptr, 0, nullptr, nullptr, 0, 1000); }},
        {"CLIENT_StartAsynRealPlay",
         [](LLONG h) { return long{CLIENT_StartAsynRealPlay(h, 0, nullptr, 0, nullptr, nullptr, nullptr, 0, 1000)}; }},
        {"CLIENT_MultiPlay", [](LLONG h) { return CLIENT_MultiPlay(h, nullptr); }},
        {"CLIENT_SetDeviceMode", [](LLONG h) { return long{CLIENT_SetDeviceMode(h, CLIENT_DEVMODE_TALK_SDK_SOUND, &g_ignored)}; }},
        {"CLIENT_StartTalkEx", [](LLONG h) { return CLIENT_StartTalkEx(h, nullptr, 0); }},
        {"CLIENT_RecordStartEx", [](LLONG h) { return long{CLIENT_RecordStartEx(h)}; }},
        {"CLIENT_RecordStopEx", [](LLONG h) { return long{CLIENT_RecordStopEx(h)}; }},
        {"CLIENT_AudioBroadcastAddDev", [](LLONG h) { return long{CLIENT_AudioBroadcastAddDev(h)}; }},
        {"CLIENT_AudioBroadcastDelDev", [](LLONG h) { return long{CLIENT_AudioBroadcastDelDev(h)}; }},
        {"CLIENT_StartTalkChannel", [](LLONG h) { return CLIENT_StartTalkChannel(h, nullptr, nullptr, 1000); }},
        {"CLIENT_AttachTalkState", [](LLONG h) { return CLIENT_AttachTalkState(h, nullptr, nullptr, 1000); }},
        {"CLIENT_PTZControl", [](LLONG h) { return long{CLIENT_PTZControl(h, 0, 0, 4, 0)}; }},
        {"CLIENT_QXPTZControl", [](LLONG h) { return long{CLIENT_QXPTZControl(h, 0, 0, 1, 1, 1, 0, nullptr)}; }},
        {"CLIENT_QXPTZControlEx", [](LLONG h) { return long{CLIENT_QXPTZControlEx(h, 0, 0, 1, 1, 1, 0)}; }},
        {"CLIENT_QXPTZControlEx2",
         [](LLONG h) { return long{CLIENT_QXPTZControlEx2(h, 0, 0, 1, 1, 1, 0, nullptr)}; }},
        {"CLIENT_QXPTZAreaScan",
         [](LLONG h) { return long{CLIENT_QXPTZAreaScan(h, 0, nullptr, 0, nullptr, 0, 1000)}; }},
    };
    return rows;
}

// A refused login handle: 0, 0x80000004, the error line with the handle,
// and no leave line.
void expectRefused(apitest::Session& sdk, const HandleCall& row, LLONG handle, const char* what)
{
    CLIENT_GetLastError(); // the previous row's code stays until replaced
    EXPECT_EQ(0, row.call(handle)) << row.name << ' ' << what;
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError())) << row.name << ' ' << what;
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find(std::string("Enter ") + row.name + ".")) << row.name << ' ' << what;
    EXPECT_NE(std::string::npos, log.find("[90000009] Invalid login handle:" + pointerText(handle)))
        << row.name << ' ' << what << '\n'
        << log;
    EXPECT_EQ(std::string::npos, log.find(std::string("Leave ") + row.name + ".")) << row.name << ' ' << what;
}

} // namespace

TEST(DevSdkApiLoginHandles, ZeroUnknownAndLoggedOutHandlesAreRefused)
{
    apitest::Session sdk;
    FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    ASSERT_TRUE(CLIENT_Logout(login));
    sdk.NewLog();
    // An unknown handle keeps all 64 bits, so a truncation would show.
    const LLONG unknown = static_cast<LLONG>(0x7ead00000000beefLL);
    for (const HandleCall& row : handleCalls()) {
        expectRefused(sdk, row, 0, "zero");
        expectRefused(sdk, row, unknown, "unknown");
        expectRefused(sdk, row, login, "logged out");
    }

    // Stop and logout name the failure their own way and still leave.
    EXPECT_FALSE(CLIENT_Logout(login));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    EXPECT_FALSE(CLIENT_StopLogin(unknown));
    EXPECT_EQ(hex(0x80000004), hex(CLIENT_GetLastError()));
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("[90010004] Failed to logout, id:" + std::to_string(login))) << log;
    EXPECT_NE(std::string::npos, log.find("[90010004] Failed to logout, id:" + std::to_string(unknown))) << log;
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_Logout. [ret=0]")) << log;
}

TEST(DevSdkApiLoginHandles, RetiredBridgeOnlyAndStandInExports)
{
    apitest::Session sdk;
    FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);

    const struct {
        const char* name;
        std::function<long()> call;
        unsigned int code;
    } rows[] = {
        {"CLIENT_StartTalk", [] { return CLIENT_StartTalk(0x1234, 0); }, 0x80000205},
        {"CLIENT_SendTalkData_Custom", [] { return CLIENT_SendTalkData_Custom(0x1234, nullptr, 0); }, 0x80000205},
        {"CLIENT_StartLoginEx",
         [] {
             tagNET_IN_STARTLOGINEX in{sizeof(tagNET_IN_STARTLOGINEX), "127.0.0.1", 37777, "admin", "pw", nullptr, 0};
             return CLIENT_StartLoginEx(&in, nullptr);
         },
         0x80000017},
        {"CLIENT_StopLoginEx", [&] { return long{CLIENT_StopLoginEx(login)}; }, 0x80000017},
        {"CLIENT_SetPlayerBufNumber", [] { return long{CLIENT_SetPlayerBufNumber(0x1234, 8)}; }, 0x80000017},
        {"CLIENT_AttachTalkState", [&] { return CLIENT_AttachTalkState(login, nullptr, nullptr, 1000); }, 0x80000007},
        {"CLIENT_DetachTalkState", [] { return long{CLIENT_DetachTalkState(0x1234)}; }, 0x80000004},
        {"CLIENT_TalkChannelSendData", [] { return long{CLIENT_TalkChannelSendData(0, nullptr, nullptr, 0)}; },
         0x80000004},
        {"CLIENT_StopTalkChannel", [] { return long{CLIENT_StopTalkChannel(0)}; }, 0x80000004},
        {"CLIENT_LoginEx", [] { return CLIENT_LoginEx(nullptr, 1, "u", "p", 0, nullptr, nullptr, nullptr); },
         0x80000007},
        {"CLIENT_LoginWithPolicy", [] { return CLIENT_LoginWithPolicy(nullptr, nullptr, 1000); }, 0x80000007},
        {"CLIENT_StartLoginEx", [] { return CLIENT_StartLoginEx(nullptr, nullptr); }, 0x80000007},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(0, row.call()) << row.name;
        EXPECT_EQ(hex(row.code), hex(CLIENT_GetLastError())) << row.name;
    }
    // A stand-in on a valid login runs the whole frame, leave line included.
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_AttachTalkState. [ret=0]")) << log;
    EXPECT_NE(std::string::npos, log.find("[90000001] Invalid speak handle:(nil)")) << log;
    EXPECT_NE(std::string::npos, log.find("[90000001] Invalid param, IP is NULL")) << log;
    EXPECT_TRUE(CLIENT_Logout(login));
}

TEST(DevSdkApiLoginHandles, ThirdProtocolDeviceFallsToTheAbsentBridge)
{
    apitest::Session sdk;
    FakeDevice fake;
    int error = -1;
    unsigned int lastError = 0;
    auto login = std::async(std::launch::async, [&] {
        const LLONG handle = CLIENT_LoginEx2("127.0.0.1", fake.port(), "admin", "secret", 0, nullptr, nullptr, &error);
        lastError = CLIENT_GetLastError();
        return handle;
    });
    // Refusal reason 10 is failure number 11, "third protocol only", with its port.
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{8, 1}, {9, 10}, {21, 0x91}, {22, 0x93}}));
    EXPECT_EQ(0, login.get());
    EXPECT_EQ(11, error);
    EXPECT_EQ(hex(0x80000017), hex(lastError));
    const std::string log = sdk.NewLog();
    EXPECT_NE(std::string::npos, log.find("[90010003] Login failed, ip:127.0.0.1, port:" +
                                          std::to_string(fake.port()) + ", specCap:0!"))
        << log;
    EXPECT_NE(std::string::npos, log.find("Leave CLIENT_LoginEx2. [error=11, login ID=0.]")) << log;
}

TEST(DevSdkApiLastError, KeptPerThreadAcrossSuccessesAndClearedByCleanup)
{
    {
        apitest::Session sdk;
        EXPECT_EQ(0u, CLIENT_GetLastError());
        EXPECT_EQ(0, CLIENT_RealPlay(0, 0, nullptr));
        EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
        // Successes leave the code in place.
        EXPECT_TRUE(CLIENT_SetOptimizeMode(7, nullptr));
        EXPECT_NE(0u, CLIENT_GetSDKVersion());
        EXPECT_TRUE(CLIENT_CloseSound());
        EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

        unsigned int otherBefore = 1, otherAfter = 0;
        std::thread other([&] {
            otherBefore = CLIENT_GetLastError();
            CLIENT_StartTalk(0, 0);
            otherAfter = CLIENT_GetLastError();
        });
        other.join();
        EXPECT_EQ(0u, otherBefore);
        EXPECT_EQ(0x80000205u, otherAfter);
        EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

        EXPECT_FALSE(CLIENT_SetOptimizeMode(2, nullptr));
        EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    }
    EXPECT_EQ(0u, CLIENT_GetLastError()); // the session's CLIENT_Cleanup
}
