// What the exported-interface tests share: the SDK started through
// CLIENT_Init with its log in a file of the test's own, and logins through
// CLIENT_Login to the stand-in device.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "SdkTypes.h"
#include "manager/Manager.h"

namespace apitest {

// The login answer of a newer device (protocol 6, session 9).
inline std::string newerDeviceLogin()
{
    return devsdktest::makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});
}

// Every device-state type CLIENT_QueryDevState takes.
inline std::vector<int> stateTypes()
{
    std::vector<int> types;
    for (int type = 1; type <= 94; ++type)
        if (type != 61 && type != 77 && type != 78 && type != 93) types.push_back(type);
    for (int type = 338; type <= 345; ++type) types.push_back(type);
    types.push_back(0x1000);
    types.push_back(0x1001);
    for (int type = 0x1560; type <= 0x157A; ++type)
        if (type != 0x1573) types.push_back(type);
    return types;
}

// Where a C caller program writes what it says: named by process, so copies
// of a test program run side by side do not read each other's.
inline std::string callerLog(const std::string& program)
{
    return ::testing::TempDir() + program + "." + std::to_string(getpid()) + ".log";
}

inline std::string hex(unsigned int code)
{
    char text[16];
    snprintf(text, sizeof text, "%#x", code);
    return text;
}

inline std::string pointerText(LLONG handle)
{
    char text[32];
    snprintf(text, sizeof text, "%p", reinterpret_cast<void*>(handle));
    return text;
}

class Session {
public:
    Session()
    {
        char directory[] = "/tmp/devsdk_api_XXXXXX";
        EXPECT_NE(nullptr, mkdtemp(directory));
        m_directory = directory;
        EXPECT_TRUE(CLIENT_Init(nullptr, 0));
        tagLogSetPrintInfo log{};
        log.dwSize = sizeof log;
        log.bSetFilePath = 1;
        snprintf(log.szLogFilePath, sizeof log.szLogFilePath, "%s/sdk.log", directory);
        EXPECT_EQ(0, g_Manager.LogOpen(&log));
    }
    ~Session()
    {
        CLIENT_Cleanup();
        g_Manager.LogClose();
        std::remove((m_directory + "/sdk.log").c_str());
        rmdir(m_directory.c_str());
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::string Log() const
    {
        std::ifstream in(m_directory + "/sdk.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The log written since the previous call.
    std::string NewLog()
    {
        const std::string all = Log();
        const std::string fresh = all.size() > m_seen ? all.substr(m_seen) : std::string();
        m_seen = all.size();
        return fresh;
    }

    // A synchronous login to the stand-in device, which answers `reply`.
    LLONG Login(devsdktest::FakeDevice& fake, const char* password = "secret",
                const std::string& reply = newerDeviceLogin(), int* error = nullptr)
    {
        auto login = std::async(std::launch::async, [&] {
            return CLIENT_Login("127.0.0.1", fake.port(), "admin", password, nullptr, error);
        });
        fake.serveLogin(reply);
        return login.get();
    }

private:
    std::string m_directory;
    size_t m_seen = 0;
};

} // namespace apitest
