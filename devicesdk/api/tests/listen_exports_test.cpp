// Alarm listening through the exported functions: a stand-in device's pushed
// alarm packet reaches the message callback, and the start and stop answers.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "ApiTestSupport.h"
#include "FakeDevice.h"

namespace {

struct Alarm {
    int command;
    std::vector<unsigned char> buffer;
};

std::mutex g_mutex;
std::condition_variable g_changed;
std::vector<Alarm> g_alarms;

int onMessage(int command, LLONG, char* buffer, unsigned int length, char*, int, LDWORD)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto* bytes = reinterpret_cast<unsigned char*>(buffer);
    g_alarms.push_back({static_cast<int>(command), std::vector<unsigned char>(bytes, bytes + length)});
    g_changed.notify_all();
    return TRUE;
}

} // namespace

TEST(ListenExports, APushedAlarmReachesTheMessageCallback)
{
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);
    CLIENT_SetDVRMessCallBack(&onMessage, 0);

    ASSERT_TRUE(CLIENT_StartListenEx(login));
    EXPECT_TRUE(CLIENT_StartListen(login)) << "a device is listened once, whichever form asked first";
    // Alarm kind 5 (type 105): inputs 0 and 1 alarmed.
    ASSERT_TRUE(fake.sendBytes(devsdktest::makePacket(0x69, std::string("\x03\x00\x00\x00", 4), {{12, 5}})));
    {
        std::unique_lock<std::mutex> lock(g_mutex);
        ASSERT_TRUE(g_changed.wait_for(lock, std::chrono::seconds(20), [] { return !g_alarms.empty(); }));
        EXPECT_EQ(0x2105, g_alarms[0].command);
        std::vector<unsigned char> expected(16, 0);
        expected[0] = expected[1] = 1;
        EXPECT_EQ(expected, g_alarms[0].buffer);
    }

    ASSERT_TRUE(CLIENT_StopListen(login));
    EXPECT_FALSE(CLIENT_StopListen(login));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // The reset goes to the matrix module, which finds no "eventManager.reset"
    // among the device's methods.
    EXPECT_FALSE(CLIENT_AlarmReset(login, 1, 0, nullptr, 1000));
    EXPECT_EQ(0x8000004fu, CLIENT_GetLastError());
    CLIENT_SetDVRMessCallBack(nullptr, 0);
}
