// Logins against the stand-in device: the types of the common login, the
// argument checks made before any connection, refusals through the failure
// index table and a device that does not answer.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <future>
#include <string>

#include "FakeDevice.h"
#include "Microsocks.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;

namespace {

// A protocol 6 login reply: 8 channels, device type 5, session 0x0A0B0C0D.
std::string acceptedReply()
{
    // Each pair is a byte position in the packet and its value. The session lies low byte first in
    // bytes 16 to 19: 0D 0C 0B 0A reads as 0x0A0B0C0D. Byte 10 holds the 8 channels.
    return makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 8}, {11, 0x01}, {12, 5}, {16, 0x0D}, {17, 0x0C}, {18, 0x0B},
                                 {19, 0x0A}, {20, 1}});
}

// A login on a thread of its own, with that thread's last error.
struct Outcome {
    // The device and the error are kept together because the error can be read only on the thread
    // that made the login.
    afk_device_s* device;
    unsigned int lastError;
};
template <class Login>
std::future<Outcome> loginAsync(CManager& manager, Login login)
{
    // The last error is separate for each thread, so it is fetched here and not by the test.
    // Braces evaluate from left to right, which guarantees that login() has finished before
    // GetLastError() runs.
    return std::async(std::launch::async, [&manager, login] { return Outcome{login(), manager.GetLastError()}; });
}

// A manager that is started for the length of a test. The destructor body runs before the member
// is destroyed, so Uninit still finds a whole manager.
struct Started {
    Started() { EXPECT_EQ(0, manager.Init(nullptr, 0, 1)); }
    ~Started() { manager.Uninit(); }
    devsdktest::CoreManager manager;
};

} // namespace

TEST(DevSdkManagerLogin, CommonLoginTypes)
{
    Started s;
    NET_PARAM quick{};
    quick.nWaittime = 3000;
    s.manager.SetNetParameter(&quick);
    s.manager.SetOptimizeMode(EM_OPT_TYPE_P2P_NETPARAM_V1, &quick);
    char boxText[] = "box-extra";
    // Each row gives a login type, its extra parameter and whether the login also fills in the
    // alarm inputs. Type 10 does not, so nAlarmInPortNum stays 0 there.
    const struct {
        int type;
        void* capParam;
        bool describe;
    } cases[] = {{0, nullptr, true}, {9, boxText, true}, {10, nullptr, false}, {19, nullptr, true}};
    for (const auto& c : cases) {
        FakeDevice fake;
        NET_DEVICEINFO_Ex info{};
        info.nDiskNum = 77; // untouched by the logins here
        int error = -1;
        // The login waits for the device's reply, which this thread sends through serveLogin.
        auto login = std::async(std::launch::async, [&] {
            return s.manager.Login_DevEx2("127.0.0.1", fake.port(), "admin", "secret", c.type, c.capParam, &info,
                                          &error, nullptr, 4);
        });
        const std::string request = fake.serveLogin(acceptedReply());
        ASSERT_FALSE(request.empty()) << c.type;
        afk_device_s* device = login.get();
        ASSERT_NE(nullptr, device) << c.type;
        EXPECT_EQ(0, error);
        // The last argument of the login, 4, travels in byte 24 of the request.
        EXPECT_EQ(4, static_cast<unsigned char>(request[24])) << "protocol level";
        EXPECT_EQ(8, info.nChanNum);
        EXPECT_EQ(77, info.nDiskNum);
        EXPECT_EQ(c.describe ? device->alarminputcount(device) : 0, info.nAlarmInPortNum) << c.type;
        EXPECT_EQ(0, s.manager.IsDeviceValid(device, 0));
        // Any reference the login took for its own use must be given back by now, or the logout
        // below would wait for it.
        EXPECT_EQ(1, device->dev_refvalue(device).value) << "only the list holds it";
        // Starts at 1 so that a 0 afterwards must have been written by get_info.
        int pending = 1;
        device->get_info(device, 90, &pending);
        EXPECT_EQ(0, pending);
        EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(device)));
    }
}

TEST(DevSdkManagerLogin, RefusedBeforeConnecting)
{
    // A manager that was never started refuses the login with a code of its own, before it looks
    // at the address.
    devsdktest::CoreManager idle;
    EXPECT_EQ(nullptr, idle.Login_Dev("127.0.0.1", 1, "a", "b", nullptr, nullptr, nullptr, 4));
    EXPECT_EQ(0x8000001du, idle.GetLastError());

    Started s;
    // The limit is 64 characters: 65 are refused for the user, the password and the extra text of
    // type 9, while 64 go on to the connection.
    const std::string longest(64, 'u');
    const std::string tooLong(65, 'u');
    const struct {
        const char* user;
        const char* password;
        int type;
        const char* cap;
    } refused[] = {{tooLong.c_str(), "p", 0, nullptr}, {"u", tooLong.c_str(), 0, nullptr},
                   {nullptr, "p", 0, nullptr},         {"u", "p", 9, tooLong.c_str()}};
    for (const auto& r : refused) {
        // Cleared for each row, so the code read afterwards belongs to this login and not to the
        // one before.
        s.manager.SetLastError(0);
        EXPECT_EQ(nullptr, s.manager.Login_DevEx("127.0.0.1", 1, r.user, r.password, r.type,
                                                 const_cast<char*>(r.cap), nullptr, nullptr, nullptr, 4));
        EXPECT_EQ(0x80000007u, s.manager.GetLastError());
    }
    // Types the login does not know leave the last error alone.
    for (int type : {5, 8, 21}) {
        // 0x12 serves as a marker: finding it unchanged shows that nothing wrote the last error.
        s.manager.SetLastError(0x12);
        EXPECT_EQ(nullptr, s.manager.Login_DevEx("127.0.0.1", 1, "u", "p", type, nullptr, nullptr, nullptr,
                                                 nullptr, 4));
        EXPECT_EQ(0x12u, s.manager.GetLastError());
    }
    // 64 characters pass the checks and reach the (refusing) port.
    int error = 0;
    // A refused connection proves that the arguments were accepted. The failure index is 9, which
    // GetLoginError turns into 0x8000006b.
    EXPECT_EQ(nullptr, s.manager.Login_Dev("127.0.0.1", FakeDevice::refusingPort(), longest.c_str(),
                                           longest.c_str(), nullptr, &error, nullptr, 4));
    EXPECT_EQ(9, error);
    EXPECT_EQ(0x8000006bu, s.manager.GetLastError());
}

TEST(DevSdkManagerLogin, RefusalsAndSilence)
{
    Started s;
    {
        FakeDevice fake;
        NET_DEVICEINFO_Ex info{};
        int error = -1;
        auto login = loginAsync(s.manager, [&] {
            return s.manager.Login_DevEx2("127.0.0.1", fake.port(), "admin", "wrong", 0, nullptr, &info, &error,
                                          nullptr, 4);
        });
        // Password refused (reply code 0) with three attempts left.
        fake.serveLogin(makePacket(0xB0, "", {{8, 1}, {9, 0}, {29, 3}}));
        const Outcome outcome = login.get();
        EXPECT_EQ(nullptr, outcome.device);
        EXPECT_EQ(1, error);
        EXPECT_EQ(0x80000064u, outcome.lastError);
        EXPECT_EQ(3, info.byLeftLogTimes);
    }
    {
        FakeDevice fake;
        NET_PARAM shortWait{};
        // Keeps the silent case short: the login gives up after 300 ms.
        shortWait.nWaittime = 300;
        s.manager.SetNetParameter(&shortWait);
        int error = -1;
        auto login = loginAsync(s.manager, [&] {
            return s.manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, &error, nullptr, 4);
        });
        // The connection is accepted and read by hand because serveLogin would send an answer.
        ASSERT_TRUE(fake.acceptClient());
        fake.readPacket(); // and no answer
        const Outcome outcome = login.get();
        EXPECT_EQ(nullptr, outcome.device);
        // Index 3 is the time-out and maps to 0x80000066.
        EXPECT_EQ(3, error);
        EXPECT_EQ(0x80000066u, outcome.lastError);
    }
    EXPECT_EQ(0u, s.manager.DeviceCount());
}

TEST(DevSdkManagerLogin, LoginErrorTable)
{
    // The position in the array is the failure index. Indices 0, 14, 15, 16 and 18 share the
    // general code 0x8000006c, which also answers for -1, outside the table.
    const unsigned int expected[] = {0x8000006c, 0x80000064, 0x80000065, 0x80000066, 0x80000067, 0x80000068,
                                     0x80000069, 0x8000006a, 0x8000006d, 0x8000006b, 0x8000006e, 0x8000006f,
                                     0x80000070, 0x80000071, 0x8000006c, 0x8000006c, 0x8000006c, 0x80000075,
                                     0x8000006c};
    for (int index = 0; index <= 18; ++index) EXPECT_EQ(expected[index], CManager::GetLoginError(index)) << index;
    EXPECT_EQ(0x8000006cu, CManager::GetLoginError(-1));
}

TEST(DevSdkManagerLogin, PolicyLogin)
{
    Started s;
    FakeDevice fake;
    tagNET_IN_LOGIN_POLICY_PARAM in{};
    in.dwSize = sizeof in;
    in.nDevPort = fake.port();
    in.szDevIp = "127.0.0.1";
    in.szUserName = "admin";
    in.szPassword = "secret";
    in.nLoginPolicy = 1;
    tagNET_OUT_LOGIN_POLICY_PARAM out{};
    out.dwSize = sizeof out;
    // The wait of 2000 passed here also lowers the manager's general setting, which the check
    // below reads back.
    auto login = std::async(std::launch::async, [&] { return s.manager.Login_WithPolicy(&in, &out, 2000); });
    fake.serveLogin(acceptedReply());
    afk_device_s* device = login.get();
    ASSERT_NE(nullptr, device);
    EXPECT_EQ(8, out.stuDeviceInfo.nChanNum);
    NET_PARAM now{};
    s.manager.GetNetParameter(&now);
    EXPECT_EQ(2000, now.nWaittime); // lowered for later logins too
    EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(device)));

    // A refused output record leaves no device logged in behind.
    FakeDevice second;
    in.nDevPort = second.port();
    // dwSize stays 0, which makes the record invalid. The device has accepted the login by the
    // time this is reported, so the manager must log it out again; DeviceCount confirms that.
    tagNET_OUT_LOGIN_POLICY_PARAM unsized{};
    auto refused = loginAsync(s.manager, [&] { return s.manager.Login_WithPolicy(&in, &unsized, 9000); });
    second.serveLogin(acceptedReply());
    const Outcome outcome = refused.get();
    EXPECT_EQ(nullptr, outcome.device);
    EXPECT_EQ(0x800001a7u, outcome.lastError);
    EXPECT_EQ(0u, s.manager.DeviceCount());
    s.manager.GetNetParameter(&now);
    EXPECT_EQ(2000, now.nWaittime); // a larger wait leaves it

    // A value the login does not know is refused without a connection: this runs on the test's
    // thread and no one serves the port.
    in.emSpecCap = 7;
    EXPECT_EQ(nullptr, s.manager.Login_WithPolicy(&in, &out, 2000));
    EXPECT_EQ(0x800001a7u, s.manager.GetLastError());
}

namespace {
// Raised on a worker and read by the test, hence atomic.
std::atomic<int> g_dropped{0};
char g_dropThread[16] = {};
void onDropped(long, char*, int, long long)
{
    // The name is stored before the counter goes up. The test reads it only after seeing 1, so it
    // finds the complete name.
    pthread_getname_np(pthread_self(), g_dropThread, sizeof g_dropThread);
    ++g_dropped;
}
} // namespace

TEST(DevSdkManagerLogin, DroppedLinkReachesTheDisconnectCallbackOnAWorker)
{
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(&onDropped, 0, 1));
    FakeDevice fake;
    auto login = std::async(std::launch::async, [&] {
        return manager.Login_Dev("127.0.0.1", fake.port(), "admin", "secret", nullptr, nullptr, nullptr, 4);
    });
    fake.serveLogin(acceptedReply());
    afk_device_s* device = login.get();
    ASSERT_NE(nullptr, device);
    // Cleared after the login, so the 1 awaited below can come only from the link dropped next.
    g_dropped = 0;
    fake.dropClient();
    ASSERT_TRUE(devsdktest::waitFor([] { return g_dropped.load() == 1; }));
    EXPECT_STREQ("RoutineThread", g_dropThread);
    // The device is still listed after the drop, and no Logout_Dev is called here; Uninit has to
    // empty the list.
    EXPECT_EQ(0, manager.Uninit()); // logs the device out
    EXPECT_EQ(0u, manager.DeviceCount());
}

TEST(DevSdkManagerLogin, ThroughASocks5Proxy)
{
    devsdktest::Microsocks proxy("proxy-user", "proxy-pass");
    ASSERT_TRUE(proxy.ready()) << "microsocks could not be started";
    Started s;
    FakeDevice fake;
    // Type 15 takes the proxy as one string of address, port, user and password, separated by &&.
    const std::string cap = "127.0.0.1&&" + std::to_string(proxy.port) + "&&proxy-user&&proxy-pass";
    auto login = std::async(std::launch::async, [&] {
        return s.manager.Login_DevEx2("127.0.0.1", fake.port(), "admin", "secret", 15,
                                      const_cast<char*>(cap.c_str()), nullptr, nullptr, nullptr, 4);
    });
    // A request that arrives here has come through the proxy, as the proxy's address is the one
    // given in the extra string.
    ASSERT_FALSE(fake.serveLogin(acceptedReply()).empty());
    afk_device_s* device = login.get();
    ASSERT_NE(nullptr, device);
    EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(device)));

    // Wrong proxy credentials: the proxy refuses, no device.
    const std::string wrong = "127.0.0.1&&" + std::to_string(proxy.port) + "&&proxy-user&&nope";
    auto refused = loginAsync(s.manager, [&] {
        return s.manager.Login_DevEx2("127.0.0.1", fake.port(), "admin", "secret", 15,
                                      const_cast<char*>(wrong.c_str()), nullptr, nullptr, nullptr, 4);
    });
    const Outcome outcome = refused.get();
    EXPECT_EQ(nullptr, outcome.device);
    // The exact code is left open; what matters is that a refusal by the proxy leaves an error and
    // no device.
    EXPECT_NE(0u, outcome.lastError);
    s.manager.SetLastError(0);
    // Without the proxy string the login fails as a bad argument, with 0x80000007, before any
    // connection is tried.
    EXPECT_EQ(nullptr, s.manager.Login_DevEx2("127.0.0.1", 1, "a", "b", 15, nullptr, nullptr, nullptr, nullptr, 4));
    EXPECT_EQ(0x80000007u, s.manager.GetLastError());
    EXPECT_EQ(0u, s.manager.DeviceCount());
}
