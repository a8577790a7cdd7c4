// Multicast and UDP logins against the stand-in device: the transport's
// address comes from the extended configuration; without it no device stays
// behind and the caller sees 0x8000006c. The asynchronous multicast login
// reports the query's result instead.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

std::string transportAcceptedReply()
{
    return makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 1}});
}

int fillGroup(CManager&, afk_device_s*, afk_connect_param_t* record)
{
    snprintf(record->szIp, sizeof record->szIp, "239.1.2.3");
    record->nPort = 40000;
    return 0;
}

int refuse(CManager&, afk_device_s*, afk_connect_param_t*)
{
    return -5;
}

struct TransportStarted {
    TransportStarted()
    {
        EXPECT_EQ(0, manager.Init(nullptr, 0, 1));
        NET_PARAM quick{};
        quick.nWaittime = 2000;
        manager.SetNetParameter(&quick);
    }
    ~TransportStarted() { manager.Uninit(); }
    afk_device_s* login(FakeDevice& fake, int type, int* error)
    {
        auto login = std::async(std::launch::async, [&] {
            afk_device_s* device =
                manager.Login_DevEx2("127.0.0.1", fake.port(), "admin", "secret", type, nullptr, nullptr, error,
                                     nullptr, 4);
            lastError = manager.GetLastError();
            return device;
        });
        EXPECT_FALSE(fake.serveLogin(transportAcceptedReply()).empty());
        return login.get();
    }
    devsdktest::CoreManager manager;
    unsigned int lastError = 0;
};

} // namespace

TEST(DevSdkTransportLogin, AddressFromTheConfigurationSetsTheTransport)
{
    TransportStarted s;
    s.manager.ModuleHooks().GetMulticastAddr = &fillGroup;
    s.manager.ModuleHooks().GetUdpPort = &fillGroup;
    for (const auto& c : {std::make_pair(3, 2u), std::make_pair(4, 1u)}) {
        FakeDevice fake;
        int error = -1;
        afk_device_s* device = s.login(fake, c.first, &error);
        ASSERT_NE(nullptr, device) << c.first;
        EXPECT_EQ(0, error);
        afk_connect_param_t record{};
        device->get_info(device, 28, &record);
        EXPECT_EQ(c.second, record.nNetType) << c.first;
        EXPECT_STREQ("239.1.2.3", record.szIp);
        int pending = 1;
        device->get_info(device, 90, &pending);
        EXPECT_EQ(0, pending);
        EXPECT_EQ(1, device->dev_refvalue(device).value) << "only the list holds it";
        EXPECT_EQ(0, s.manager.Logout_Dev(reinterpret_cast<long>(device)));
    }
}

TEST(DevSdkTransportLogin, WithoutAnAddressNoDeviceStays)
{
    TransportStarted s;
    // The extended configuration is not built (its stub answers) or refuses.
    for (auto hook : {s.manager.ModuleHooks().GetMulticastAddr, &refuse}) {
        s.manager.ModuleHooks().GetMulticastAddr = hook;
        s.manager.ModuleHooks().GetUdpPort = hook;
        for (int type : {3, 4}) {
            FakeDevice fake;
            int error = -1;
            EXPECT_EQ(nullptr, s.login(fake, type, &error));
            EXPECT_EQ(0, error) << "no failure index";
            EXPECT_EQ(0x8000006cu, s.lastError);
            EXPECT_EQ(0u, s.manager.DeviceCount());
            // Whatever the login sent before the link went.
            int packets = 0;
            while (!fake.readPacket(1000).empty() && packets < 10) ++packets;
            EXPECT_LT(packets, 10);
        }
    }
}

namespace {

std::mutex g_transportMutex;
std::vector<std::pair<unsigned int, int>> g_results; // online, error

void onTransportLogin(long, char*, int, unsigned int online, NET_DEVICEINFO_Ex, int error, long, void*)
{
    std::lock_guard<std::mutex> lock(g_transportMutex);
    g_results.emplace_back(online, error);
}

size_t resultCount()
{
    std::lock_guard<std::mutex> lock(g_transportMutex);
    return g_results.size();
}

} // namespace

TEST(DevSdkTransportLogin, AsynchronousMulticastLogin)
{
    TransportStarted s;
    g_results.clear();
    s.manager.ModuleHooks().GetMulticastAddr = &refuse;
    FakeDevice refused;
    ASSERT_NE(nullptr, s.manager.Login_Start("127.0.0.1", refused.port(), "admin", "secret", 3, nullptr, &onTransportLogin, 0, 4));
    ASSERT_FALSE(refused.serveLoginOnly(transportAcceptedReply()).empty());
    ASSERT_TRUE(waitFor([] { return resultCount() == 1; }));
    EXPECT_EQ(0u, g_results[0].first);
    EXPECT_EQ(-5, g_results[0].second) << "the query's result";
    EXPECT_EQ(0u, s.manager.DeviceCount());

    s.manager.ModuleHooks().GetMulticastAddr = &fillGroup;
    FakeDevice accepted;
    void* handle =
        s.manager.Login_Start("127.0.0.1", accepted.port(), "admin", "secret", 3, nullptr, &onTransportLogin, 0, 4);
    ASSERT_NE(nullptr, handle);
    ASSERT_FALSE(accepted.serveLoginOnly(transportAcceptedReply()).empty());
    ASSERT_TRUE(waitFor([] { return resultCount() == 2; }));
    EXPECT_EQ(1u, g_results[1].first);
    EXPECT_EQ(0, g_results[1].second);
    auto* device = static_cast<afk_device_s*>(handle);
    ASSERT_EQ(0, s.manager.IsDeviceValid(device, 0));
    afk_connect_param_t record{};
    device->get_info(device, 28, &record);
    EXPECT_EQ(2u, record.nNetType);
}
