// Logins that do not block, against the stand-in device: each calls back
// once from the login worker; refusals carry the
// logins left; a stopped login never calls back.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <pthread.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "FreePort.h"
#include "manager/Manager.h"

using devsdktest::FakeDevice;
using devsdktest::makePacket;
using devsdktest::waitFor;

namespace {

struct Callback {
    long handle;
    int port;
    unsigned int online;
    int error;
    int leftTimes;
    int channels;
    std::string thread;
};

std::mutex g_asyncMutex;
std::vector<Callback> g_callbacks;

void onAsyncLogin(long handle, char*, int port, unsigned int online, NET_DEVICEINFO_Ex info, int error, long, void*)
{
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    std::lock_guard<std::mutex> lock(g_asyncMutex);
    g_callbacks.push_back({handle, port, online, error, info.byLeftLogTimes, info.nChanNum, name});
}

std::vector<Callback> callbacks()
{
    std::lock_guard<std::mutex> lock(g_asyncMutex);
    return g_callbacks;
}

std::string accepted(unsigned char channels)
{
    return makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, channels}, {12, 5}, {16, 9}, {20, 1}});
}

} // namespace

TEST(DevSdkAsyncLogin, CallsBackOnceEach)
{
    g_callbacks.clear();
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    NET_PARAM quick{};
    quick.nWaittime = 500; // the stand-in answers no queries after the login
    manager.SetNetParameter(&quick);
    manager.SetOptimizeMode(EM_OPT_TYPE_P2P_NETPARAM_V1, &quick);
    for (int type : {2, 4, 15, 16}) {
        EXPECT_EQ(nullptr, manager.Login_Start("127.0.0.1", 1, "u", "p", type, nullptr, &onAsyncLogin, 0, 4));
        EXPECT_EQ(0x80000007u, manager.GetLastError());
    }
    EXPECT_EQ(nullptr, manager.Login_Start("127.0.0.1", 1, std::string(65, 'u').c_str(), "p", 0, nullptr, &onAsyncLogin, 0, 4));

    FakeDevice first, second, refusing;
    void* a = manager.Login_Start("127.0.0.1", first.port(), "admin", "secret", 19, nullptr, &onAsyncLogin, 0, 4);
    void* b = manager.Login_Start("127.0.0.1", second.port(), "admin", "secret", 0, nullptr, &onAsyncLogin, 0, 4);
    void* c = manager.Login_Start("127.0.0.1", refusing.port(), "admin", "wrong", 0, nullptr, &onAsyncLogin, 0, 4);
    ASSERT_TRUE(a && b && c);
    ASSERT_FALSE(first.serveLoginOnly(accepted(4)).empty());
    ASSERT_FALSE(second.serveLoginOnly(accepted(8)).empty());
    ASSERT_FALSE(refusing.serveLoginOnly(makePacket(0xB0, "", {{8, 1}, {9, 0}, {29, 3}})).empty());
    ASSERT_TRUE(waitFor([] { return callbacks().size() == 3; }));
    // One callback per login (they finish in the order their devices let them).
    auto of = [](void* handle) {
        std::vector<Callback> mine;
        for (const Callback& call : callbacks())
            if (call.handle == reinterpret_cast<long>(handle)) mine.push_back(call);
        return mine;
    };
    ASSERT_EQ(1u, of(a).size());
    ASSERT_EQ(1u, of(b).size());
    ASSERT_EQ(1u, of(c).size());
    EXPECT_EQ(1u, of(a)[0].online);
    EXPECT_EQ(4, of(a)[0].channels);
    EXPECT_EQ(first.port(), of(a)[0].port);
    EXPECT_EQ("AsynLogin", of(a)[0].thread);
    EXPECT_EQ(8, of(b)[0].channels);
    EXPECT_EQ(0u, of(c)[0].online);
    EXPECT_EQ(1, of(c)[0].error);
    EXPECT_EQ(3, of(c)[0].leftTimes);
    EXPECT_EQ(0, manager.IsDeviceValid(static_cast<afk_device_s*>(a), 0));
    EXPECT_EQ(2u, manager.DeviceCount());
    EXPECT_EQ(static_cast<int>(0x80000004), manager.Login_Stop(reinterpret_cast<long>(a)));

    // A stopped login never calls back, even when its device answers later.
    FakeDevice late;
    void* d = manager.Login_Start("127.0.0.1", late.port(), "admin", "secret", 0, nullptr, &onAsyncLogin, 0, 4);
    ASSERT_NE(nullptr, d);
    ASSERT_TRUE(late.acceptClient());
    EXPECT_EQ(0, manager.Login_Stop(reinterpret_cast<long>(d)));
    late.sendBytes(accepted(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // several worker passes
    EXPECT_EQ(3u, callbacks().size());
    EXPECT_EQ(0, manager.Uninit());
}

// A port nobody listens on refuses the connect at once: the asynchronous
// login is told so then, with the synchronous login's failure, and not
// after the connect time it was given, here a minute.
TEST(DevSdkAsyncLogin, ARefusedConnectIsToldAtOnce)
{
    g_callbacks.clear();
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    NET_PARAM slow{};
    slow.nConnectTime = 60000;
    slow.nWaittime = 60000;
    slow.nConnectTryNum = 1;
    manager.SetNetParameter(&slow);
    const unsigned short closed = TestPorts::FreePort();
    ASSERT_NE(0, closed);

    int syncError = -100;
    EXPECT_EQ(nullptr, manager.Login_Dev("127.0.0.1", closed, "admin", "secret", nullptr, &syncError, nullptr, 4));
    EXPECT_EQ(CLIENT_LOGIN_FAIL_DISCONNECTED, syncError);

    void* login = manager.Login_Start("127.0.0.1", closed, "admin", "secret", 0, nullptr, &onAsyncLogin, 0, 4);
    ASSERT_NE(nullptr, login);
    ASSERT_TRUE(waitFor([] { return callbacks().size() == 1; }, 20000)) << "not told within 20 s of a minute's wait";
    EXPECT_EQ(reinterpret_cast<long>(login), callbacks()[0].handle);
    EXPECT_EQ(0u, callbacks()[0].online);
    EXPECT_EQ(syncError, callbacks()[0].error);
    EXPECT_EQ(0u, manager.DeviceCount());
    EXPECT_EQ(0, manager.Uninit());
}

// A device that answers its queries again and again, and sends answers it
// was not asked for, all through an asynchronous login: the login reads the
// answer it waited for while the link takes the next ones (the sanitizer's
// build sees any access of the two threads without an order), and it ends
// online with one of the device's answers.
TEST(DevSdkAsyncLogin, DuplicateAndUnaskedDeviceAnswersDuringTheLogin)
{
    g_callbacks.clear();
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    FakeDevice device;
    void* login = manager.Login_Start("127.0.0.1", device.port(), "admin", "secret", 0, nullptr, &onAsyncLogin, 0, 4);
    ASSERT_NE(nullptr, login);
    // Protocol version 6: the login asks its three system queries after the reply.
    ASSERT_FALSE(device.serveLoginOnly(makePacket(0xB0, "", {{1, 1}, {3, 0x60}, {10, 4}, {12, 5}, {16, 9}, {20, 6}}))
                     .empty());
    const std::string counts = makePacket(0xB4, std::string(32, '\x03'), {{8, 1}});
    const std::string text = makePacket(0xB4, "IPC-STANDIN-DUPLICATES", {{8, 7}});
    const std::string records = makePacket(0xB4, std::string(144, '\0'), {{8, 2}});
    const std::string unknown = makePacket(0xB4, std::string(40, 'x'), {{8, 9}});
    for (int i = 0; i < 3000 && callbacks().empty(); ++i) {
        ASSERT_TRUE(device.sendBytes(counts + text + unknown + records + counts + text));
        if (i % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(waitFor([] { return callbacks().size() == 1; }, 20000));
    EXPECT_EQ(1u, callbacks()[0].online);
    EXPECT_EQ(reinterpret_cast<long>(login), callbacks()[0].handle);
    EXPECT_EQ(0, manager.Logout_Dev(reinterpret_cast<long>(login)));
    EXPECT_EQ(0, manager.Uninit());
}
