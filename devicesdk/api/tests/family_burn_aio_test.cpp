// Burning and all-in-one screen exports through the C interface: a session
// and its upload end to end on the scripted device, how the upload's stop
// reads for its own uploads and for handles it does not hold, and the
// login checks.
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ApiTestSupport.h"
#include "ScriptedDevice.h"

using devsdktest::waitFor;

namespace {

using apitest::kAnswerWaitMs;

void onUpload(long, long, int, int, long) {}

} // namespace

TEST(FamilyBurnAIO, UploadStopReadsAsItsOutcome)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    devsdktest::ScriptedDevice script(fake);
    script.offer({"BurnerSession.factory.instance", "BurnerSession.destroy", "BurnerSession.fileUploadStart",
                  "BurnerSession.fileUpload", "BurnerSession.fileUploadStop", "AIOManager.screen"});
    script.answerJson("BurnerSession.factory.instance", R"({"result": 12})");
    for (const char* method : {"BurnerSession.destroy", "BurnerSession.fileUploadStart", "BurnerSession.fileUpload",
                               "BurnerSession.fileUploadStop"})
        script.answerJson(method, R"({"result": true})");
    script.answerJson("AIOManager.screen", R"({"result": true, "params": {"name": "Hall"}})");
    script.start();

    tagNET_IN_START_BURN_SESSION sessionIn{sizeof sessionIn, 1};
    tagNET_OUT_START_BURN_SESSION sessionOut{sizeof sessionOut};
    const LLONG session = CLIENT_StartBurnSession(login, &sessionIn, &sessionOut, kAnswerWaitMs);
    ASSERT_NE(0, session) << apitest::hex(CLIENT_GetLastError());

    const std::string path = testing::TempDir() + "burn-export-" + std::to_string(getpid());
    ASSERT_EQ(0, std::system(("head -c 100 /dev/urandom > " + path).c_str()));
    tagNET_IN_FILEBURNED_START in{};
    in.dwSize = sizeof in;
    in.szFileName = path.c_str();
    in.cbUpload = onUpload;
    in.lBurnSession = session;
    const LLONG upload = CLIENT_StartUploadFileBurned(login, &in, nullptr, kAnswerWaitMs);
    ASSERT_NE(0, upload) << apitest::hex(CLIENT_GetLastError());
    // A stop of this module's upload answers 0: it reads as TRUE.
    EXPECT_TRUE(CLIENT_StopUploadFileBurned(upload));
    // A handle nobody holds goes to the burner-object road, which holds no
    // upload: its stop is refused, its send starts nothing and answers TRUE.
    EXPECT_FALSE(CLIENT_StopUploadFileBurned(upload));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_TRUE(CLIENT_SendFileBurned(upload));
    EXPECT_TRUE(CLIENT_StopBurnSession(session));
    EXPECT_FALSE(CLIENT_StopBurnSession(session));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

    tagNET_IN_AIO_SCREEN screenIn{sizeof screenIn};
    tagNET_OUT_AIO_SCREEN screenOut{};
    screenOut.dwSize = sizeof screenOut;
    EXPECT_TRUE(CLIENT_AIOScreen(login, &screenIn, &screenOut, kAnswerWaitMs));
    EXPECT_STREQ("Hall", screenOut.szName);
    unlink(path.c_str());
}

TEST(FamilyBurnAIO, UnknownLoginsAreRefused)
{
    apitest::Session sdk;
    const LLONG nobody = 0x1234;
    tagNET_IN_START_BURN_SESSION sessionIn{sizeof sessionIn, 1};
    EXPECT_EQ(0, CLIENT_StartBurnSession(nobody, &sessionIn, nullptr, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    tagNET_IN_CONTROL_ANDROID_ADB adb{sizeof adb, 1};
    tagNET_OUT_CONTROL_ANDROID_ADB adbOut{sizeof adbOut};
    EXPECT_FALSE(CLIENT_ControlAndroidAdb(nobody, &adb, &adbOut, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_StopUploadAIOFile(0));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_detachAIOFileproc(0x5678));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    tagNET_IN_STOP_CASE_BACK_UP stop{sizeof stop};
    tagNET_OUT_STOP_CASE_BACK_UP stopOut{sizeof stopOut};
    EXPECT_FALSE(CLIENT_StopBackUpCase(nobody, &stop, &stopOut, kAnswerWaitMs));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // A subscription handle nobody holds goes to the burner-object road, which refuses it.
    EXPECT_FALSE(CLIENT_DetachBurnState(0x5678));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_FALSE(CLIENT_DetachBurnCase(0x5678));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}
