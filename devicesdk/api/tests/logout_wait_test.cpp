// A logout waits for a call that another thread is making on the same
// login: the call keeps its device to the end, and the logout returns only
// after it.
#include <atomic>
#include <thread>

#include "ApiTestSupport.h"
#include "FakeDeviceMedia.h"

using devsdktest::FakeDevice;

namespace {
void onData(long, unsigned int, unsigned char*, unsigned int, int, long) {}
} // namespace

TEST(DevSdkApiLogout, WaitsForAnotherThreadsCallOnTheLogin)
{
    apitest::Session sdk;
    FakeDevice fake, media;
    const LLONG login = sdk.Login(fake);
    ASSERT_NE(0, login);

    // The live-view start holds the login while it waits for the device.
    std::atomic<unsigned int> startError{0};
    auto started = std::async(std::launch::async, [&] {
        const LLONG handle = CLIENT_StartRealPlay(login, 0, nullptr, 0, &onData, nullptr, 0, 10000);
        startError = CLIENT_GetLastError();
        return handle;
    });
    const std::string request = devsdktest::serveLiveStart(fake, media, 5);
    ASSERT_NE(std::string::npos, request.find("Monitor.General")) << request;

    std::atomic<bool> answered{false};
    std::atomic<bool> answeredBeforeLogoutReturned{false};
    std::thread logout([&] {
        EXPECT_TRUE(CLIENT_Logout(login));
        answeredBeforeLogoutReturned = answered.load();
    });
    // Give the logout time to reach its wait; the check below holds however
    // long that takes, since the answer is what releases the start.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    answered = true;
    media.sendBytes(devsdktest::mediaPacket(0, "first bytes"));

    const LLONG handle = started.get();
    logout.join();
    EXPECT_NE(0, handle) << std::hex << startError.load();
    EXPECT_TRUE(answeredBeforeLogoutReturned);
    // The logout closed the live view with its device.
    EXPECT_FALSE(CLIENT_StopRealPlay(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    EXPECT_EQ(0, CLIENT_RealPlay(login, 0, nullptr));
}
