// What the exported-interface tests share: the SDK started through
// CLIENT_Init with its log in a file of the test's own, and logins through
// CLIENT_Login to the stand-in device.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "SdkTypes.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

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
// of a test program run side by side do not read each other's. The file goes
// when the test passes; a failed test's log stays to be read.
class CallerLog {
public:
    explicit CallerLog(const std::string& program)
        : m_path(::testing::TempDir() + program + "." + std::to_string(getpid()) + ".log") {}
    ~CallerLog()
    {
        if (!::testing::Test::HasFailure()) std::remove(m_path.c_str());
    }
    CallerLog(const CallerLog&) = delete;
    CallerLog& operator=(const CallerLog&) = delete;

    operator const std::string&() const { return m_path; }

private:
    std::string m_path;
};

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

// How long a test waits for the stand-in device's answer.
const int kAnswerWaitMs = 5000;

// The login the bridge test's link-time wrap makes the bridge claim.
const LLONG kBridgeOwnedLogin = static_cast<LLONG>(0x5a5a00000000a5a5LL);

// The uses a login has: each call in flight holds one.
inline int useCount(LLONG login)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    return device->dev_refvalue(device).value;
}

// A logout that waits means a refusal kept its reference on the login.
inline void logoutDoesNotWait(LLONG login)
{
    auto done = std::async(std::launch::async, [login] { return CLIENT_Logout(login); });
    if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "the logout still waits: a refused call kept its use of the login";
        std::_Exit(1);
    }
    EXPECT_TRUE(done.get());
}

// Room for any structure the calls name; checks before the module never read it.
template <class T>
T* scratch()
{
    alignas(16) static char bytes[1 << 16];
    return reinterpret_cast<T*>(bytes);
}

// How often `what` occurs in `text`, overlaps counted.
inline size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The byte at `at` of a packet, or -1 past its end.
inline int byteAt(const std::string& packet, size_t at)
{
    return at < packet.size() ? static_cast<unsigned char>(packet[at]) : -1;
}

// The little-endian word at `at` of a packet.
inline uint32_t le32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

class Session {
public:
    explicit Session(fDisConnect onDisconnect = nullptr, LDWORD user = 0)
    {
        char directory[] = "/tmp/devsdk_api_XXXXXX";
        EXPECT_NE(nullptr, mkdtemp(directory));
        m_directory = directory;
        EXPECT_TRUE(CLIENT_Init(onDisconnect, user));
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
