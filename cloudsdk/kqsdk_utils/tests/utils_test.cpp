// The utilities with real peers: openssl for the key test, the upgrade
// service stand-in (which checks the WSSE digest with hashlib) behind a
// scripted P2P tunnel, and the log files that setLogInfo sets up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "CloudStandIn.h"
#include "KQCommon/MobileLog.h"
#include "KQLogin/DeviceConnect.h"
#include "KQLogin/LoginManager.h"
#include "KQSDK/KQSDK_Utils.h"
#include "ScriptedProxyClient.h"

using namespace Velkor::KQCommon;

TEST(KQSDKUtils, VerifyCryptIsOneAesEcbBlockInBase64) {
    const char key[] = "0123456789abcdefEXTRA";  // only the first 16 bytes count
    const char data[] = "block of sixteen and more";
    const std::string expected = cloudtest::runCommand(
        "printf %s 'block of sixteen' | openssl enc -aes-128-ecb -nopad -K "
        "30313233343536373839616263646566 | base64 -w0");
    ASSERT_EQ(24u, expected.size()) << "openssl gave no block";
    char out[64];
    int length = sizeof out;
    ASSERT_TRUE(KQSDK_Utils::verifyCrypt(key, data, out, length));
    EXPECT_EQ(expected, out);
    EXPECT_EQ(25, length);

    length = sizeof out;
    EXPECT_FALSE(KQSDK_Utils::verifyCrypt("short key", data, out, length));
    EXPECT_FALSE(KQSDK_Utils::verifyCrypt(key, data, nullptr, length));
    EXPECT_FALSE(KQSDK_Utils::verifyCrypt(nullptr, data, out, length));
    // A buffer that cannot hold the text is not written into.
    char small[24];
    std::memset(small, 'x', sizeof small);
    length = sizeof small;
    EXPECT_FALSE(KQSDK_Utils::verifyCrypt(key, data, small, length));
    EXPECT_EQ('x', small[0]);
}

TEST(KQSDKUtils, DecryptPicPassesTheComponentsAnswer) {
    char out[16];
    int length = sizeof out;
    EXPECT_EQ(99, KQSDK_Utils::decryptPic(nullptr, 10, "key", out, length));
    EXPECT_EQ(1, KQSDK_Utils::decryptPic("not a frame", 11, "0123456789abcdef", out, length));
}

namespace {

const char kSerial[] = "5G0A7B1C2D";
const char kUser[] = "admin";
const char kPassword[] = "dev1ce-pass";

// The login component over the scripted tunnel, which maps the device's
// upgrade port to the stand-in service.
struct UpgradeFixture {
    UpgradeFixture() {
        dir = cloudtest::makeTempDir("kqsdk-upgrade");
        requestLog = dir + "/requests.jsonl";
        service.reset(new cloudtest::PythonStandIn(
            "upgrade_standin.py",
            {"--user", kUser, "--password", kPassword, "--serial", kSerial, "--log", requestLog}));
        manager->setDeviceConnectFactory(
            [this](const std::string&, unsigned short, const std::string&, const std::string&, int) {
                std::unique_ptr<cloudtest::ScriptedProxyClient> proxy(
                    new cloudtest::ScriptedProxyClient(script, mutex));
                return std::unique_ptr<CDeviceConnect>(new CDeviceConnect(std::move(proxy), clock, false));
            });
    }
    ~UpgradeFixture() {
        manager->unInit();
        manager->setDeviceConnectFactory(nullptr);
    }
    void mapService() {
        std::lock_guard<std::mutex> lock(mutex);
        script.portOf[kSerial] = static_cast<unsigned short>(service->port());
        script.answer[static_cast<unsigned short>(service->port())] = 1;
    }
    std::vector<std::string> calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return script.calls;
    }

    CLoginManager* manager = CLoginManager::getInstance();
    std::string dir, requestLog;
    std::unique_ptr<cloudtest::PythonStandIn> service;
    cloudtest::ScriptedProxyClient::Script script;
    std::mutex mutex;
    cloudtest::FakeClock clock;
};

}  // namespace

TEST(KQSDKUtils, UpgradeRequestsReachTheDeviceThroughTheTunnel) {
    UpgradeFixture f;
    ASSERT_TRUE(f.service->ready()) << f.service->error();
    char reply[256];
    int length = sizeof reply;
    // Not initialised: the tunnel gives no port.
    EXPECT_FALSE(KQSDK_Utils::upgradeDevice(kSerial, kUser, kPassword, reply, length));

    ASSERT_TRUE(f.manager->init("p2p.test", 8800, "client", "0123456789abcdef"));
    f.mapService();
    ASSERT_TRUE(KQSDK_Utils::upgradeDevice(kSerial, kUser, kPassword, reply, length));
    EXPECT_EQ("{\"state\":\"upgrading\"}", std::string(reply, length));
    length = sizeof reply;
    ASSERT_TRUE(KQSDK_Utils::queryUpgradeProcess(kSerial, kUser, kPassword, reply, length));
    EXPECT_EQ("{\"progress\":42}", std::string(reply, length));
    // A wrong password fails the service's digest check.
    length = sizeof reply;
    EXPECT_FALSE(KQSDK_Utils::upgradeDevice(kSerial, kUser, "wrong", reply, length));

    const auto logged = cloudtest::readRequestLog(f.requestLog);
    ASSERT_EQ(3u, logged.size());
    EXPECT_EQ("/upgrade-service/upgrade", logged[0].path);
    EXPECT_EQ("ok", logged[0].wsse);
    EXPECT_EQ("x-Sequence:1", logged[0].header("x-Sequence"));
    EXPECT_EQ("{\n   \"did\" : \"5G0A7B1C2D\"\n}\n", logged[0].body);
    EXPECT_EQ("/upgrade-service/progress", logged[1].path);
    EXPECT_EQ("x-Sequence:2", logged[1].header("x-Sequence"));
    EXPECT_EQ("ok", logged[1].wsse);
    EXPECT_EQ("bad", logged[2].wsse);

    // A missing argument asks no tunnel.
    const size_t tunnelCalls = f.calls().size();
    EXPECT_FALSE(KQSDK_Utils::upgradeDevice(kSerial, kUser, nullptr, reply, length));
    EXPECT_FALSE(KQSDK_Utils::queryUpgradeProcess(kSerial, kUser, kPassword, nullptr, length));
    EXPECT_EQ(tunnelCalls, f.calls().size());
}

TEST(KQSDKUtils, SetLogInfoTakesOnlyTheFirstCall) {
    const std::string dir = cloudtest::makeTempDir("kqsdk-log");
    ASSERT_EQ(0, chdir(dir.c_str()));
    KQSDK_Utils::setLogInfo(KQSDK_Utils::KQSDK_LOG_DEBUG, nullptr, 0, KQSDK_Utils::KQSDK_LOG_ROLL_FILE);
    MobileLogPrintFull(nullptr, 0, "", 4, "AnyTag", "first line\n");
    KQSDK_Utils::setLogInfo(KQSDK_Utils::KQSDK_LOG_OFF, "Other", 10, KQSDK_Utils::KQSDK_LOG_NEW_FILE);
    MobileLogPrintFull(nullptr, 0, "", 4, "AnyTag", "second line\n");
    setMobileLogFile("", 0, 99);  // closes (and flushes) the file

    EXPECT_EQ(5, getLevel("AnyTag"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/log"))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ((std::vector<std::string>{"KQSDK_WIN32_0.log", "logNo"}), files);
    const std::string text = cloudtest::readText(dir + "/log/KQSDK_WIN32_0.log");
    EXPECT_NE(std::string::npos, text.find("AnyTag|DEBUG|")) << text;
    EXPECT_NE(std::string::npos, text.find("second line")) << text;
    EXPECT_NE(std::string::npos, text.find("LOG_KQSDK|INFOF|")) << text;
    EXPECT_NE(std::string::npos, text.find("setLogInfo end called!")) << text;
}
