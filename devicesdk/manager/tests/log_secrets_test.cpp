// The SDK log after logins that succeed, are refused, are refused before
// connecting, go through a proxy and do not block: it names what happened
// and never holds a password.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "FakeDevice.h"
#include "manager/Manager.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

TEST(DevSdkLogSecrets, NoPasswordReachesTheLog)
{
    char directory[] = "/tmp/devsdk_log_secrets_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(directory));
    const std::string path = std::string(directory) + "/sdk.log";
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    tagLogSetPrintInfo log{};
    log.dwSize = sizeof log;
    log.bSetFilePath = 1;
    snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s", path.c_str());
    ASSERT_EQ(0, manager.LogOpen(&log));
    NET_PARAM quick{};
    quick.nWaittime = 1500;
    manager.SetNetParameter(&quick);

    const std::string accepted = "S3cr3t-accepted", refused = "S3cr3t-refused", proxy = "S3cr3t-proxy",
                      pending = "S3cr3t-pending";
    const std::string tooLong = "S3cr3t-long" + std::string(60, 'x');
    {
        FakeDevice fake;
        auto login = std::async(std::launch::async, [&] {
            return manager.Login_Dev("127.0.0.1", fake.port(), "admin", accepted.c_str(), nullptr, nullptr, nullptr, 4);
        });
        fake.serveLogin(makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}}));
        afk_device_s* device = login.get();
        ASSERT_NE(nullptr, device);
        EXPECT_EQ(0, manager.Logout_Dev(reinterpret_cast<long>(device)));
    }
    {
        FakeDevice fake;
        auto login = std::async(std::launch::async, [&] {
            return manager.Login_Dev("127.0.0.1", fake.port(), "admin", refused.c_str(), nullptr, nullptr, nullptr, 4);
        });
        fake.serveLogin(makePacket(0xB0, "", {{8, 1}, {9, 0}, {29, 3}}));
        EXPECT_EQ(nullptr, login.get());
    }
    EXPECT_EQ(nullptr, manager.Login_Dev("127.0.0.1", 1, "admin", tooLong.c_str(), nullptr, nullptr, nullptr, 4));
    const std::string cap = "127.0.0.1&&" + std::to_string(FakeDevice::refusingPort()) + "&&proxy-user&&" + proxy;
    EXPECT_EQ(nullptr, manager.Login_DevEx2("127.0.0.1", 1, "admin", accepted.c_str(), 15,
                                            const_cast<char*>(cap.c_str()), nullptr, nullptr, nullptr, 4));
    void* started =
        manager.Login_Start("127.0.0.1", FakeDevice::refusingPort(), "admin", pending.c_str(), 0, nullptr, nullptr, 0, 4);
    ASSERT_NE(nullptr, started);
    manager.Login_Stop(reinterpret_cast<long>(started)); // pending or finished: either way it ends here
    EXPECT_EQ(0, manager.Uninit());
    manager.LogClose();

    std::ifstream written(path);
    const std::string all((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, all.find("Login device failed")) << "the log was written";
    EXPECT_NE(std::string::npos, all.find("Invalid param"));
    EXPECT_EQ(std::string::npos, all.find("S3cr3t")) << all;
    std::remove(path.c_str());
    rmdir(directory);
}
