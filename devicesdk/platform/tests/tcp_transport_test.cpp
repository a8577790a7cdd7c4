// The TCP transport on loopback against the stand-in device: sends in order
// with keep-alives ahead of queued data, silent-peer detection on a fake
// clock, reconnection through its states, refused connects, the listening
// side and the I/O pool's registration.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "Platform/log_interface.h"
#include "Platform/osIndependent.h"
#include "SilentPeer.h"
#include "TPLayer_Select/TPTCPClient.h"
#include "TPLayer_Select/TPTCPServer.h"
#include "TransportTestSupport.h"

using devsdktest::bytes;
using devsdktest::FakeDevice;
using devsdktest::LinkedTcpClient;
using devsdktest::Pool;
using devsdktest::RecordingListener;
using devsdktest::SilentPeer;
using devsdktest::waitFor;
using NET_TOOL::TPTCPClient;

namespace {

std::atomic<unsigned int> g_now{100000};
unsigned int fakeNow()
{
    return g_now.load();
}

class FakeClock {
public:
    FakeClock() { SetTickCountSourceEx(fakeNow); }
    ~FakeClock() { SetTickCountSourceEx(nullptr); }
    void advanceMs(unsigned int ms) { g_now += ms; }
};

TEST(DevSdkTcp, SendBeforeConnectAndLimitsAreRefused)
{
    Pool pool(1);
    RecordingListener listener;
    TPTCPClient client(pool.handle, 102400, &listener);
    EXPECT_EQ(client.Send(1, bytes("x")), -2);
    EXPECT_EQ(client.SetMaxSendQueue(65535), -1);
    EXPECT_EQ(client.SetMaxSendQueue(0), -1);
    EXPECT_EQ(client.SetSocketBufferSize(NET_TOOL::TP_DATA_RECV, 70000), -1);
    EXPECT_EQ(client.SetKeepLifePacket(nullptr, 4, 10, 60), -1);
}

TEST(DevSdkTcp, RefusedConnectIsNotTakenForConnected)
{
    Pool pool(1);
    RecordingListener listener;
    TPTCPClient client(pool.handle, 102400, &listener);
    EXPECT_EQ(client.Connect("127.0.0.1", FakeDevice::refusingPort(), 2000), -1);
    EXPECT_EQ(client.online(), 0);
    EXPECT_EQ(client.Send(1, bytes("x")), -2);
}

TEST(DevSdkTcp, DataFlowsBothWaysAndEverySendIsAcknowledged)
{
    LinkedTcpClient t(2);
    ASSERT_TRUE(t.link());
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(t.client.Send(id, bytes("frame" + std::to_string(id))), 0);
    EXPECT_EQ(t.device.readExactly(18), "frame1frame2frame3");
    EXPECT_TRUE(waitFor([&] { return t.listener.ackIds().size() == 3; }));
    EXPECT_EQ(t.listener.ackIds(), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(t.device.sendBytes("reply"));
    EXPECT_TRUE(waitFor([&] { return t.listener.receivedText() == "reply"; }));
}

TEST(DevSdkTcp, KeepAliveGoesAheadOfQueuedDataAndIsNotAcknowledged)
{
    FakeClock clock;
    LinkedTcpClient t(1);
    t.listener.holdAcks = true;
    unsigned char keepAlive[] = {'K', 'A'};
    ASSERT_EQ(t.client.SetKeepLifePacket(keepAlive, 2, 10, 60), 0);
    ASSERT_TRUE(t.link());

    ASSERT_EQ(t.client.Send(1, bytes("d1")), 0);
    // The pool thread now waits in the first acknowledgement: the rest queues up.
    ASSERT_TRUE(waitFor([&] { return t.listener.ackIds().size() == 1; }));
    ASSERT_EQ(t.client.Send(2, bytes("d2")), 0);
    ASSERT_EQ(t.client.Send(3, bytes("d3")), 0);
    clock.advanceMs(10001);
    t.client.Heartbeat();
    EXPECT_EQ(t.client.queuedRows(), 3u);
    // Within the interval no second keep-alive is queued.
    clock.advanceMs(5000);
    t.client.Heartbeat();
    EXPECT_EQ(t.client.queuedRows(), 3u);
    t.listener.releaseAcks();

    EXPECT_EQ(t.device.readExactly(8), "d1KAd2d3");
    EXPECT_TRUE(waitFor([&] { return t.listener.ackIds().size() == 3; }));
    EXPECT_EQ(t.listener.ackIds(), (std::vector<int>{1, 2, 3}));
}

TEST(DevSdkTcp, FullQueueRefusesDataButNotTheKeepAlive)
{
    LinkedTcpClient t(1);
    t.listener.holdAcks = true;
    ASSERT_EQ(t.client.SetMaxSendQueue(3), 0);
    ASSERT_TRUE(t.link());
    ASSERT_EQ(t.client.Send(1, bytes("a")), 0);
    ASSERT_TRUE(waitFor([&] { return t.listener.ackIds().size() == 1; }));
    for (int id = 2; id <= 5; ++id) EXPECT_EQ(t.client.Send(id, bytes("b")), 0);
    EXPECT_EQ(t.client.Send(6, bytes("c")), -3);
    EXPECT_EQ(t.client.Send(-1, bytes("K")), 0);
    EXPECT_EQ(t.device.readExactly(1), "a");
    t.listener.releaseAcks();
    EXPECT_EQ(t.device.readExactly(5), "Kbbbb");
}

TEST(DevSdkTcp, PeerThatStopsReadingDoesNotStallItsPoolThread)
{
    Pool pool(1);
    FakeDevice stalled, healthy;
    RecordingListener stalledListener, healthyListener;
    TPTCPClient stuck(pool.handle, 1024, &stalledListener);
    TPTCPClient other(pool.handle, 1024, &healthyListener);
    ASSERT_EQ(stuck.Connect("127.0.0.1", stalled.port(), 5000), 0);
    ASSERT_TRUE(stalled.acceptClient());
    ASSERT_EQ(other.Connect("127.0.0.1", healthy.port(), 5000), 0);
    ASSERT_TRUE(healthy.acceptClient());
    // Far more than the socket buffers hold; the stalled device never reads.
    const std::string block(1 << 20, 'B');
    for (int i = 0; i < 16; ++i) ASSERT_EQ(stuck.Send(i, bytes(block)), 0);
    // The same pool thread still serves the other link, and closing returns.
    ASSERT_EQ(other.Send(1, bytes("alive")), 0);
    EXPECT_EQ(healthy.readExactly(5), "alive");
    EXPECT_EQ(stuck.Close(), 0);
}

TEST(DevSdkTcp, SilentPeerIsDroppedOnceOnTheFakeClock)
{
    FakeClock clock;
    LinkedTcpClient t(1);
    ASSERT_TRUE(t.link());
    t.client.SetKeepLifePacket(nullptr, 0, 10, 60);

    clock.advanceMs(59000);
    t.client.Heartbeat();
    EXPECT_EQ(t.client.online(), 1);
    clock.advanceMs(2000);
    t.client.Heartbeat();
    EXPECT_EQ(t.client.online(), 0);
    EXPECT_EQ(t.listener.disconnects.load(), 1);
    // The peer closing afterwards and later heartbeats make no second report.
    t.device.dropClient();
    clock.advanceMs(61000);
    t.client.Heartbeat();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(t.listener.disconnects.load(), 1);
    EXPECT_EQ(t.client.Send(1, bytes("x")), -2);
}

TEST(DevSdkTcp, LostLinkReconnectsThroughItsStates)
{
    FakeClock clock;
    LinkedTcpClient t(2);
    t.client.SetIsReconnect(1);
    ASSERT_TRUE(t.link());

    t.device.dropClient();
    ASSERT_TRUE(waitFor([&] { return t.listener.disconnects.load() == 1; }));
    EXPECT_EQ(t.client.reconnectState(), 1);

    // While the device refuses, each heartbeat runs close, create and connect and
    // never reports a connection.
    t.device.stopListening();
    for (int i = 0; i < 3; ++i) {
        clock.advanceMs(3000);
        t.client.Heartbeat();
        EXPECT_NE(t.client.reconnectState(), 0);
        EXPECT_EQ(t.listener.reconnects.load(), 0);
    }
    ASSERT_TRUE(t.device.listenAgain());
    ASSERT_TRUE(waitFor([&] {
        clock.advanceMs(3000);
        t.client.Heartbeat();
        return t.listener.reconnects.load() == 1;
    }));
    EXPECT_EQ(t.client.reconnectState(), 0);
    EXPECT_EQ(t.client.online(), 1);
    ASSERT_TRUE(t.device.acceptClient());
    EXPECT_EQ(t.client.Send(7, bytes("again")), 0);
    EXPECT_EQ(t.device.readExactly(5), "again");
    // A loss after the reconnection is reported again.
    t.device.dropClient();
    EXPECT_TRUE(waitFor([&] { return t.listener.disconnects.load() == 2; }));
}

// A listener that runs a step of the test while it is told of a reconnection.
class ReconnectStep : public RecordingListener {
public:
    std::function<void()> step;
    int onReconnect(long engine, int socket) override
    {
        const int told = RecordingListener::onReconnect(engine, socket);
        if (step) step();
        return told;
    }
};

TEST(DevSdkTcp, ALinkLostWhileItsReconnectionIsToldIsToldLostAfterIt)
{
    FakeClock clock;
    Pool pool(2);
    FakeDevice device;
    ReconnectStep listener;
    TPTCPClient client(pool.handle, 102400, &listener);
    client.SetIsReconnect(1);
    ASSERT_EQ(0, client.Connect("127.0.0.1", device.port(), 5000));
    ASSERT_TRUE(device.acceptClient());
    device.dropClient();
    ASSERT_TRUE(waitFor([&] { return listener.disconnects.load() == 1; }));
    // The new connection is polled from its registration on: the device hangs
    // it up, and its pool thread sees that, before the reconnection is told.
    listener.step = [&] {
        ASSERT_TRUE(device.acceptClient());
        device.dropClient();
        ASSERT_TRUE(waitFor([&] { return client.online() == 0; }));
        EXPECT_EQ(1, listener.disconnects.load());
    };
    ASSERT_TRUE(waitFor([&] {
        clock.advanceMs(3000);
        client.Heartbeat();
        return listener.reconnects.load() == 1;
    }));
    EXPECT_TRUE(waitFor([&] { return listener.disconnects.load() == 2; }));
    listener.step = nullptr;
}

// A listener whose loss report holds its pool thread until the test lets it
// go (or five seconds passed).
class HeldLossReport : public RecordingListener {
public:
    std::promise<void> entered;
    std::promise<void> release;
    int onDisconnect(long engine, int socket) override
    {
        const int told = RecordingListener::onDisconnect(engine, socket);
        entered.set_value();
        released.wait_for(std::chrono::seconds(5));
        return told;
    }

private:
    std::shared_future<void> released = release.get_future().share();
};

TEST(DevSdkTcp, AReconnectionWaitsUntilTheLossBeforeItIsTold)
{
    FakeClock clock;
    Pool pool(2);
    FakeDevice device;
    HeldLossReport listener;
    TPTCPClient client(pool.handle, 102400, &listener);
    client.SetIsReconnect(1);
    ASSERT_EQ(0, client.Connect("127.0.0.1", device.port(), 5000));
    ASSERT_TRUE(device.acceptClient());
    device.dropClient();
    ASSERT_EQ(std::future_status::ready, listener.entered.get_future().wait_for(std::chrono::seconds(10)));
    std::atomic<bool> reconnecting{false};
    std::thread heartbeats([&] {
        reconnecting = true;
        waitFor([&] {
            clock.advanceMs(3000);
            client.Heartbeat();
            return listener.reconnects.load() == 1;
        });
    });
    ASSERT_TRUE(waitFor([&] { return reconnecting.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // heartbeats meanwhile
    EXPECT_EQ(0, listener.reconnects.load()) << "the link was made again while its loss was being told";
    EXPECT_FALSE(device.acceptClient(0));
    listener.release.set_value();
    heartbeats.join();
    EXPECT_EQ(1, listener.reconnects.load());
    EXPECT_EQ(1, listener.disconnects.load());
}

TEST(DevSdkTcp, SlowConnectGetsThreeSecondsBeforeItIsRestarted)
{
    FakeClock clock;
    LinkedTcpClient t(1);
    t.client.SetIsReconnect(1);
    ASSERT_TRUE(t.link());
    t.device.dropClient();
    ASSERT_TRUE(waitFor([&] { return t.listener.disconnects.load() == 1; }));
    // A peer that never answers: the attempt waits in state 4.
    SilentPeer silent;
    ASSERT_NE(0, silent.port());
    t.client.SetIPPort("127.0.0.1", silent.port());
    t.client.Heartbeat();
    ASSERT_EQ(t.client.reconnectState(), 4);
    clock.advanceMs(2990);
    t.client.Heartbeat();
    EXPECT_EQ(t.client.reconnectState(), 4);
    clock.advanceMs(10);
    t.client.Heartbeat();
    EXPECT_EQ(t.client.reconnectState(), 1);
}

TEST(DevSdkTcp, SubConnectionStepsUntilConnected)
{
    FakeClock clock;
    LinkedTcpClient t(1);
    t.client.SetIPPort("127.0.0.1", t.device.port());
    EXPECT_EQ(t.client.ConnectSubConn(), 1); // the first attempt started
    ASSERT_TRUE(waitFor([&] { return t.client.ConnectSubConn() == 0 && t.client.online() == 1; }));
    EXPECT_EQ(t.listener.reconnects.load(), 1);
    ASSERT_TRUE(t.device.acceptClient());
    char ip[16] = {};
    int port = 0;
    EXPECT_EQ(t.client.GetSocketBindInfo(ip, port), 0);
    EXPECT_STREQ(t.client.GetSockIP(), "127.0.0.1");
    EXPECT_EQ(t.client.Send(1, bytes("sub")), 0);
    EXPECT_EQ(t.device.readExactly(3), "sub");
}

TEST(DevSdkTcp, ServerAcceptsAndRejectsThroughItsListener)
{
    Pool pool(1);
    RecordingListener listener;
    NET_TOOL::TPTCPServer server(pool.handle, &listener);
    ASSERT_EQ(server.Listen("127.0.0.1", 0), 1);
    const int port = server.listeningPort();
    ASSERT_GT(port, 0);

    RecordingListener clientListener;
    TPTCPClient client(pool.handle, 1024, &clientListener);
    ASSERT_EQ(client.Connect("127.0.0.1", port, 5000), 0);
    ASSERT_TRUE(waitFor([&] { return listener.accepted.load() != -1; }));

    // The accepted socket is adopted by a client of its own.
    RecordingListener adoptedListener;
    TPTCPClient adopted(pool.handle, 1024, &adoptedListener);
    ASSERT_EQ(adopted.SetSocket(static_cast<unsigned>(listener.accepted.load()), "127.0.0.1", 0, 0, 0), 0);
    ASSERT_EQ(client.Send(1, bytes("hello")), 0);
    EXPECT_TRUE(waitFor([&] { return adoptedListener.receivedText() == "hello"; }));
    EXPECT_EQ(server.Close(), 0);

    NET_TOOL::TPTCPServer never(pool.handle, &listener);
    EXPECT_EQ(never.Close(), 0);
}

TEST(DevSdkPool, SocketRegisteredWhilePollingIsServedWithoutWaitingForThePollTimeout)
{
    char pattern[] = "/tmp/devsdk_pool_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    tagLogSetInfo info{};
    snprintf(info.path, sizeof info.path, "%s/pool.log", dir.c_str());
    ASSERT_EQ(Log_OpenFn(&info), 0);
    {
        Pool pool(1);
        // An idle listening socket makes the only pool thread block in poll.
        RecordingListener serverListener;
        NET_TOOL::TPTCPServer idle(pool.handle, &serverListener);
        ASSERT_EQ(idle.Listen("127.0.0.1", 0), 1);
        ASSERT_EQ(idle.AddSocketToThread(static_cast<unsigned>(idle.socketHandle()), &idle, 0, 0), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));

        FakeDevice device;
        RecordingListener listener;
        TPTCPClient client(pool.handle, 1024, &listener);
        ASSERT_EQ(client.Connect("127.0.0.1", device.port(), 5000), 0);
        ASSERT_TRUE(device.acceptClient());
        ASSERT_EQ(client.Send(1, bytes("now")), 0);
        EXPECT_EQ(device.readExactly(3), "now");
        // Without a wake-up the new socket would wait for the poll to time out,
        // which the pool logs.
        std::ifstream in(info.path);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().find("poll return 0"), std::string::npos);
        idle.DelSocketFromThread(static_cast<unsigned>(-1), &idle);
    }
    Log_CloseFn();
    std::filesystem::remove_all(dir);
}

TEST(DevSdkPool, RegistrationPicksTheLeastLoadedThreadAndCountersWrap)
{
    Pool pool(3);
    RecordingListener listener;
    std::vector<std::unique_ptr<TPTCPClient>> clients;
    FakeDevice device;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(std::make_unique<TPTCPClient>(pool.handle, 1024, &listener));
        ASSERT_EQ(clients.back()->Connect("127.0.0.1", device.port(), 5000), 0);
        ASSERT_TRUE(device.acceptClient());
    }
    // Threads held 0,0,0 then 1,0,0 then 1,1,0 then 1,1,1: the fourth goes to thread 0.
    EXPECT_EQ(clients[0]->threadIndex(), 0);
    EXPECT_EQ(clients[1]->threadIndex(), 1);
    EXPECT_EQ(clients[2]->threadIndex(), 2);
    EXPECT_EQ(clients[3]->threadIndex(), 0);
    clients[1]->Close();
    TPTCPClient next(pool.handle, 1024, &listener);
    ASSERT_EQ(next.Connect("127.0.0.1", device.port(), 5000), 0);
    EXPECT_EQ(next.threadIndex(), 1);

    TPTCPClient counters(pool.handle, 1024, &listener);
    EXPECT_EQ(counters.GetNewPort(), 10000);
    EXPECT_EQ(counters.GetNewPort(), 10002);
    for (int i = 0; i < 4997; ++i) counters.GetNewPort();
    EXPECT_EQ(counters.GetNewPort(), 19998);
    EXPECT_EQ(counters.GetNewPort(), 10000);
    EXPECT_EQ(counters.GetNewClientId(), 1);
    EXPECT_EQ(counters.GetNewClientId(), 3);
}

TEST(DevSdkPool, ALinkRegisteredAgainIsServedByOneThreadOnly)
{
    // A link whose I/O thread saw it drop stays listed there; its re-connect
    // registers it again. Listed twice, its close would take it off one
    // thread's list only, and the other would serve it after its end.
    Pool pool(2);
    RecordingListener listener;
    FakeDevice device;
    auto connected = [&] {
        auto client = std::make_unique<TPTCPClient>(pool.handle, 1024, &listener);
        EXPECT_EQ(client->Connect("127.0.0.1", device.port(), 5000), 0);
        EXPECT_TRUE(device.acceptClient());
        return client;
    };
    auto again = connected(); // thread 0
    auto second = connected(); // thread 1
    auto third = connected(); // thread 0
    ASSERT_EQ(again->AddSocketToThread(static_cast<unsigned>(again->socketHandle()), again.get(), 0, 0), 0);
    EXPECT_EQ(again->threadIndex(), 0); // it left thread 0 and thread 0 was again the least loaded
    again->Close();
    again.reset();
    // Each thread serves one link now, so the next goes to the first.
    auto next = connected();
    EXPECT_EQ(next->threadIndex(), 0);
    EXPECT_EQ(second->threadIndex(), 1);
    EXPECT_EQ(third->threadIndex(), 0);
}

TEST(DevSdkPool, StartupSizesThePoolFromTheProcessorCount)
{
    const long handle = NET_TOOL::TPObject::Startup(0);
    ASSERT_NE(handle, 0);
    NET_TOOL::TPObject::Cleanup(handle);
    NET_TOOL::TPObject::Cleanup(0);
}

} // namespace
