// The SDK log of the exported interface: entry and leave lines as callers
// and support staff read them, and no secret of the caller in any line.
#include "ApiTestSupport.h"

using devsdktest::FakeDevice;

namespace {

// The line that holds `text`, from its level on (the time, process and
// source line before it vary).
std::string lineWith(const std::string& log, const std::string& text)
{
    const size_t at = log.find(text);
    if (at == std::string::npos) return "(missing) " + text;
    const size_t begin = log.rfind("[zarizodu:", at);
    const size_t end = log.find("\r\n", at);
    if (begin == std::string::npos) return "(not from the interface) " + text;
    const size_t level = log.find("][", begin) + 1;
    return log.substr(level, end - level);
}

void ignoreLogin(long, char*, int, unsigned int, NET_DEVICEINFO_Ex, int, long, void*) {}

} // namespace

TEST(DevSdkApiLog, EntryAndLeaveLinesOfASample)
{
    apitest::Session sdk;
    FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    EXPECT_FALSE(CLIENT_StopRealPlay(4660));
    EXPECT_EQ(0, CLIENT_RealPlay(0, 3, nullptr));
    EXPECT_EQ(-1, CLIENT_GetRealPlayPort(4660));
    CLIENT_SetNetworkParam(nullptr);
    CLIENT_SetConnectTime(0, 0);
    unsigned char b = 0, c = 0, h = 0, s = 0;
    EXPECT_FALSE(CLIENT_ClientGetVideoEffect(4660, &b, &c, &h, &s));
    EXPECT_TRUE(CLIENT_Logout(login));
    const std::string log = sdk.Log();
    const std::string id = std::to_string(login);
    const std::string port = std::to_string(fake.port());
    const std::string expected[] = {
        "[Info][0] Enter CLIENT_Login. [IP=127.0.0.1, port=" + port + ", lpDeviceInfo=(nil).]",
        "[Info][0] Leave CLIENT_Login. [error=0, login ID=" + id + ".]",
        "[Info][0] Enter CLIENT_StopRealPlay. [lRealHandle=4660.]",
        "[Info][0] Leave CLIENT_StopRealPlay. [ret=0]",
        "[Info][0] Enter CLIENT_RealPlay. [lLoginID=0, nChannelID=3, hWnd=(nil).]",
        "[Error][90000009] Invalid login handle:(nil)",
        "[Info][0] Enter CLIENT_GetRealPlayPort. [hRealPlayHandle=4660.]",
        "[Info][0] Leave CLIENT_GetRealPlayPort.[Return port=-1.]",
        "[Info][0] Enter CLIENT_SetNetworkParam:pNetParam is null.",
        "[Info][0] Enter CLIENT_SetConnectTime:[nWaitTime=0, nTryTimes=0].",
        "[Info][0] Leave CLIENT_SetConnectTime.",
        "[Info][0] Leave CLIENT_ClientGetVideoEffect. [ret=0, brightness=0, contrast=0, hue=0, saturation=0]",
        "[Info][0] Enter CLIENT_Logout. [lLoginID=" + id + ".]",
        "[Info][0] Leave CLIENT_Logout. [ret=1]",
    };
    for (const std::string& line : expected) {
        const std::string text = line.substr(line.find("] ") + 2);
        EXPECT_EQ(line, lineWith(log, text));
    }
    EXPECT_EQ(std::string::npos, log.find("Leave CLIENT_RealPlay.")) << "a refused login writes no leave line";
}

TEST(DevSdkApiLog, NoPasswordOrKeyReachesTheLog)
{
    apitest::Session sdk;
    const char* password = "Pw-9f3c1e-never-logged";
    {
        FakeDevice fake;
        const LLONG login = sdk.Login(fake, password);
        ASSERT_NE(0, login);
        EXPECT_FALSE(CLIENT_SetSecurityKey(4660, "Key-77ab-never-logged", 21));
        EXPECT_TRUE(CLIENT_Logout(login));
    }
    {
        FakeDevice fake;
        auto login = std::async(std::launch::async, [&] {
            return CLIENT_LoginEx2("127.0.0.1", fake.port(), "admin", password, 0, nullptr, nullptr, nullptr);
        });
        fake.serveLogin(devsdktest::makePacket(0xB0, "", {{8, 1}, {9, 0}, {29, 3}}));
        EXPECT_EQ(0, login.get());
    }
    {
        FakeDevice fake;
        const LLONG pending = CLIENT_StartLogin("127.0.0.1", fake.port(), "admin", password, 0, nullptr, &ignoreLogin, 0);
        EXPECT_NE(0, pending);
        EXPECT_TRUE(CLIENT_StopLogin(pending));
    }
    tagNET_IN_LOGIN_POLICY_PARAM in{};
    in.dwSize = sizeof in;
    in.szDevIp = "127.0.0.1";
    in.nDevPort = FakeDevice::refusingPort();
    in.szUserName = "admin";
    in.szPassword = password;
    tagNET_OUT_LOGIN_POLICY_PARAM out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(0, CLIENT_LoginWithPolicy(&in, &out, 1000));

    const std::string log = sdk.Log();
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_StartLogin.")) << log;
    EXPECT_NE(std::string::npos, log.find("Enter CLIENT_SetSecurityKey. [lPlayHandle=4660.]")) << log;
    EXPECT_EQ(std::string::npos, log.find("never-logged")) << log;
}
