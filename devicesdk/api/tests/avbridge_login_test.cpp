// A device that accepts only the AV network library's protocol, with the
// stand-in library bound: the SDK's login is refused with failure 11 and its
// port, and the login goes on through the library on that port.
#include <future>

#include <unistd.h>

#include "ApiTestSupport.h"
#include "BridgeBound.h"
#include "avbridge/AVDuzADEMgr.h"

using devsdktest::FakeDevice;

namespace {

struct Attempt {
    LLONG handle;
    int error;
    unsigned int lastError;
};

Attempt loginThroughBridge(FakeDevice& fake)
{
    auto login = std::async(std::launch::async, [&] {
        int error = -1;
        NET_DEVICEINFO_Ex info{};
        const LLONG handle = CLIENT_LoginEx2("127.0.0.1", fake.port(), "admin", "secret", 0, nullptr, &info, &error);
        return Attempt{handle, error, CLIENT_GetLastError()};
    });
    fake.serveLogin(devsdktest::makePacket(0xB0, "", {{8, 1}, {9, 10}, {21, 0x91}, {22, 0x93}}));
    return login.get();
}

TEST(DevSdkApiBridgeLogin, ThirdProtocolLoginRetriesThroughTheLibraryOnItsPort)
{
    apitest::Session sdk;
    FakeAVControl control;
    BridgeBound bound(&control);
    FakeDevice fake;
    const Attempt attempt = loginThroughBridge(fake);
    ASSERT_NE(attempt.handle, 0);
    EXPECT_EQ(control.loginPort, 0x9391); // the port the refusal named
    EXPECT_TRUE(g_AVDuzADEMgr.IsDeviceValid(attempt.handle));
    // Its calls now route to the bridge, and its logout goes through the library.
    EXPECT_TRUE(CLIENT_StartListenEx(attempt.handle));
    EXPECT_EQ(control.subscribes, 1);
    EXPECT_TRUE(CLIENT_StopListen(attempt.handle));
    EXPECT_TRUE(CLIENT_Logout(attempt.handle));
    EXPECT_EQ(control.logouts, 1);
    EXPECT_FALSE(g_AVDuzADEMgr.IsDeviceValid(attempt.handle));
    // The password never reaches the log.
    EXPECT_EQ(std::string::npos, sdk.NewLog().find("secret"));
}

TEST(DevSdkApiBridgeLogin, TheLibrarysRefusalReachesTheLastErrorUnchanged)
{
    apitest::Session sdk;
    FakeAVControl control;
    control.loginError = 0x80004321;
    BridgeBound bound(&control);
    FakeDevice fake;
    const Attempt attempt = loginThroughBridge(fake);
    EXPECT_EQ(attempt.handle, 0);
    EXPECT_EQ(attempt.lastError, 0x80004321u);
}

// The asynchronous start names its result callback in the caller's
// structure; the library reports at once from its own thread, and the
// outcome reaches the caller with its user value.
struct LoginOutcome {
    std::promise<void> reported;
    LLONG handle = 0;
    unsigned int online = 9;
    LLONG user = 0;
};
void onBridgeLogin(LLONG login, char*, int, unsigned int online, NET_DEVICEINFO_Ex, int, LLONG user, void*)
{
    auto* outcome = reinterpret_cast<LoginOutcome*>(user);
    outcome->handle = login;
    outcome->online = online;
    outcome->user = user;
    outcome->reported.set_value();
}

TEST(DevSdkApiBridgeLogin, AnAsynchronousStartReportsItsOutcomeToTheCallersCallback)
{
    apitest::Session sdk;
    for (int state : {1, 0}) {
        SCOPED_TRACE(state);
        FakeAVControl control;
        control.startLoginState = state;
        BridgeBound bound(&control);
        LoginOutcome outcome;
        const tagNET_IN_STARTLOGINEX in{sizeof(in), "10.0.0.9", 37777, "admin", "secret", onBridgeLogin,
                                        reinterpret_cast<LLONG>(&outcome)};
        tagNET_OUT_STARTLOGINEX out{sizeof(out)};
        const LLONG handle = CLIENT_StartLoginEx(&in, &out);
        ASSERT_NE(handle, 0);
        ASSERT_EQ(outcome.reported.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
        EXPECT_EQ(outcome.handle, handle);
        EXPECT_EQ(outcome.online, static_cast<unsigned int>(state));
        EXPECT_EQ(outcome.user, reinterpret_cast<LLONG>(&outcome));
        if (state) {
            EXPECT_TRUE(g_AVDuzADEMgr.IsDeviceValid(handle));
            EXPECT_TRUE(CLIENT_Logout(handle));
        } else {
            EXPECT_TRUE(CLIENT_StopLoginEx(handle));
        }
        EXPECT_FALSE(g_AVDuzADEMgr.IsDeviceValid(handle));
        EXPECT_EQ(control.badSizes, 0);
    }
}

} // namespace

// The SDK's log and the library's open and close together; a refusal of the
// manager stays the error the caller reads.
TEST(DevSdkApiBridgeLogin, LogOpenAndCloseReachTheLibraryToo)
{
    apitest::Session sdk;
    FakeAVControl control;
    BridgeBound bound(&control);
    const std::string path = ::testing::TempDir() + "bridge_log_" + std::to_string(getpid()) + ".log";
    tagLogSetPrintInfo settings{};
    settings.dwSize = sizeof settings;
    settings.bSetFilePath = 1;
    snprintf(settings.szLogFilePath, sizeof settings.szLogFilePath, "%s", path.c_str());
    EXPECT_TRUE(CLIENT_LogOpen(&settings));
    EXPECT_EQ(control.logOpens, 1);
    EXPECT_TRUE(CLIENT_LogClose());
    EXPECT_EQ(control.logCloses, 1);
    g_Manager.SetLastError(0);
    EXPECT_FALSE(CLIENT_LogOpen(nullptr));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    unlink(path.c_str());
}
