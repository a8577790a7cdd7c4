// Stops that race the traffic of devices that connect to the client: the
// alarm server stopped and the manager shut down while pushers push, the
// manager shut down while devices register, and a registered device logged
// out while its further links arrive, and a device that connects as the
// server starts. The sanitizer builds are the judge;
// here each must end with no delivery after its stop.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "RegistrationFixture.h"
#include "manager/Manager.h"
#include "manager/ServerSet.h"
#include "qxdvr/qxdvr.h"

using devsdktest::FakeDevice;
using regtest::ListenRecorder;

namespace {

// Threads that keep connecting to `port` and doing `work` on each link until stopped.
class Crowd {
public:
    Crowd(int port, int threads, void (*work)(FakeDevice&, int round))
    {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this, port, work, i] {
                for (int round = 0; !m_stop; ++round) {
                    FakeDevice device;
                    if (!device.connectTo(port)) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                        continue;
                    }
                    work(device, i * 100000 + round);
                }
            });
    }
    ~Crowd() { stop(); }
    void stop()
    {
        m_stop = true;
        for (std::thread& thread : m_threads)
            if (thread.joinable()) thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

void pushAlarms(FakeDevice& device, int)
{
    const std::string packet = FakeDevice::alarmPacket(2, 1, "alarm channel:1\r\n") +
                               FakeDevice::alarmPacket(1, 0, std::string("\5\0\0\0", 4));
    for (int i = 0; i < 20 && device.sendBytes(packet); ++i) {
    }
}

void registerAndGo(FakeDevice& device, int round)
{
    device.sendRegistration("SN-RACE-" + std::to_string(round));
    if (round % 2) device.sendRegistrationText("SN-TEXT-" + std::to_string(round), "tok");
}

} // namespace

TEST(DevSdkRegistrationRace, AlarmServerStopsWhilePushersPush)
{
    ListenRecorder recorder;
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 2));
    auto* server = dynamic_cast<CServerSet*>(manager.Module(ModuleSlot::ServerSet));
    const int port = regtest::freePort();
    const long handle = server->StartServer(static_cast<unsigned short>(port), const_cast<char*>("127.0.0.1"),
                                            &ListenRecorder::onService, 0, reinterpret_cast<long>(&recorder));
    ASSERT_NE(0, handle);
    {
        Crowd pushers(port, 4, &pushAlarms);
        ASSERT_TRUE(recorder.waitForCount(50));
        EXPECT_EQ(1, server->StopServer(handle));
        const size_t stopped = recorder.events().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(stopped, recorder.events().size());
        // Started again and shut down with the manager while they push.
        ASSERT_NE(0, server->StartServer(static_cast<unsigned short>(port), const_cast<char*>("127.0.0.1"),
                                         &ListenRecorder::onService, 0, reinterpret_cast<long>(&recorder)));
        ASSERT_TRUE(recorder.waitForCount(stopped + 50));
        EXPECT_EQ(0, manager.Uninit());
        const size_t down = recorder.events().size();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(down, recorder.events().size());
    }
}

TEST(DevSdkRegistrationRace, ShutdownWhileDevicesRegister)
{
    ListenRecorder recorder;
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 2));
    const int port = regtest::freePort();
    ASSERT_NE(nullptr, manager.ListenServer(const_cast<char*>("127.0.0.1"), port, &ListenRecorder::onListen,
                                            reinterpret_cast<long>(&recorder)));
    Crowd devices(port, 4, &registerAndGo);
    ASSERT_TRUE(recorder.waitForCount(40));
    EXPECT_EQ(0, manager.Uninit());
    const size_t down = recorder.events().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(down, recorder.events().size());
    devices.stop();
}

TEST(DevSdkRegistrationRace, LogoutWhileTheDevicesLinksArrive)
{
    regtest::Listening s;
    ASSERT_NE(nullptr, s.server);
    FakeDevice device;
    ASSERT_TRUE(s.registerDevice(device, "SN-MAIN"));
    auto login = std::async(std::launch::async, [&] {
        return s.manager.Login_DevEx2("127.0.0.1", device.clientPort(), "admin", "secret", 2,
                                      const_cast<char*>("SN-MAIN"), nullptr, nullptr, nullptr, 4);
    });
    device.serveLoginOnLink(regtest::loginReply());
    afk_device_s* logged = login.get();
    ASSERT_NE(nullptr, logged);
    {
        Crowd links(s.port, 3, [](FakeDevice& link, int round) {
            link.sendRegistration("SN-MAIN", 5 + round % 7);
            link.closedBySdk(20);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(logged)));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(0u, s.manager.DeviceCount());
}

namespace {

// The connector's start of listening, returning only a while after the
// server listens: a device that connects in between.
using StartListen = void* (*)(long, char*, int, CTcpSocket::ListenCallback, void*, int, int*);
StartListen g_startListen = nullptr;
void* startListenLate(long engine, char* ip, int port, CTcpSocket::ListenCallback listen, void* user, int size,
                      int* error)
{
    void* link = g_startListen(engine, ip, port, listen, user, size, error);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return link;
}

} // namespace

// A device that connects the moment the server listens, before its start has
// returned, keeps its link and is heard like any other.
TEST(DevSdkRegistrationRace, ADeviceConnectingAsTheServerStartsIsHeard)
{
    for (int round = 0; round < 3; ++round) {
        ListenRecorder recorder;
        devsdktest::CoreManager manager;
        ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
        afk_prob_s* connector = manager.GetProb();
        g_startListen = connector->start_listen_qxdvr;
        connector->start_listen_qxdvr = &startListenLate;
        const int port = regtest::freePort();
        FakeDevice device;
        std::atomic<bool> connected{false};
        std::thread dialer([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!device.connectTo(port) && std::chrono::steady_clock::now() < deadline) {
            }
            connected = true;
            device.sendRegistration("SN-EARLY");
        });
        void* server = manager.ListenServer(const_cast<char*>("127.0.0.1"), port, &ListenRecorder::onListen,
                                            reinterpret_cast<long>(&recorder));
        dialer.join();
        connector->start_listen_qxdvr = g_startListen;
        ASSERT_NE(nullptr, server);
        ASSERT_TRUE(connected.load());
        EXPECT_TRUE(recorder.waitForCount(1)) << "round " << round << ": the early device was not heard";
        EXPECT_EQ(0, manager.Uninit());
    }
}
