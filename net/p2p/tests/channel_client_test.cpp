#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Infra/Thread.h"
#include "Tou/P2PSDKChannelClient.h"
#include "Tou/ProxyEventDriver.h"
#include "Tou/ProxyP2PClient.h"
#include "Tou/Wsse.h"
#include "fake_signalling_server.h"
#include "wait_for.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

// A channel client on its own link socket, reading until a response comes.
struct Channel {
    Channel() : socket(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP)), client(socket) {
        NATTraver::Address any("127.0.0.1", 0);
        socket->bind(any);
    }
    bool next(Response& response, int ms = 3000) {
        return waitFor([&] {
            client.recvResponse();
            return client.getResponse(response);
        }, ms);
    }
    Memory::TSharedPtr<NATTraver::Socket> socket;
    CP2PSDKChannelClient client;
};

}  // namespace

TEST(ChannelClient, PathsSequenceNumbersAndBodies) {
    FakeSignallingServer server;
    server.route("/device/DEV1/p2p-channel", [](const HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["PubAddr"] = FakeSignallingServer::bodyOf(r)["LocalAddr"];
        return FakeSignallingServer::checked(r, a);
    });
    server.route("/online/relay", [](const HTTP_REC& r) { return FakeSignallingServer::checked(r, {}); });
    Channel channel;
    Request withDevice;
    withDevice.operation = "p2p-channel";
    withDevice.deviceId = "DEV1";
    withDevice.body["LocalAddr"] = "1.2.3.4:5";
    ASSERT_TRUE(channel.client.sendRequest(FakeSignallingServer::serverInfo(server.port()), withDevice, true));
    EXPECT_NE(withDevice.cseq, 0) << "the number drawn is written back";
    Response response;
    ASSERT_TRUE(channel.next(response));
    EXPECT_EQ(response.cseq, withDevice.cseq);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body["PubAddr"], "1.2.3.4:5");

    Request plain;
    plain.cseq = 4242;
    plain.operation = "/online/relay";
    ASSERT_TRUE(channel.client.sendRequest(FakeSignallingServer::serverInfo(server.port()), plain, true));
    ASSERT_TRUE(channel.next(response));
    EXPECT_EQ(response.cseq, 4242);
    EXPECT_EQ(server.count("/online/relay"), 1u) << "no device id: the path alone";
}

TEST(ChannelClient, A401WithDateShiftsLaterTimestamps) {
    FakeSignallingServer server;
    const long ahead = static_cast<long>(std::time(nullptr)) + 3600;
    std::mutex mutex;
    std::vector<long> created;
    server.route("/online/relay", [&](const HTTP_REC& r) {
        std::lock_guard<std::mutex> lock(mutex);
        HTTP_WSSE wsse = r.wsse;
        created.push_back(wsse_get_time(wsse.created));
        FakeSignallingServer::Answer a;
        a.status = 401;
        a.reason = "Unauthorized";
        char date[32];
        wsse_make_time(date, sizeof date, ahead);
        a.date = date;
        return a;
    });
    Channel channel;
    for (int i = 0; i < 2; ++i) {
        Request request;
        request.operation = "/online/relay";
        ASSERT_TRUE(channel.client.sendRequest(FakeSignallingServer::serverInfo(server.port()), request, true));
        Response response;
        ASSERT_TRUE(channel.next(response));
        EXPECT_EQ(response.status, 401);
    }
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_NEAR(created[0], ahead - 3600, 5);
    EXPECT_NEAR(created[1], ahead, 5) << "signed with the server's clock";
}

TEST(ChannelClient, OnlyRepliesFromTheServerAskedWithTheSequenceSentAreQueued) {
    FakeSignallingServer server, stranger;
    server.route("/online/relay", [](const HTTP_REC&) {
        FakeSignallingServer::Answer a;
        a.silent = true;
        return a;
    });
    Channel channel;
    Request request;
    request.operation = "/online/relay";
    ASSERT_TRUE(channel.client.sendRequest(FakeSignallingServer::serverInfo(server.port()), request, true));
    NATTraver::Address to;
    channel.socket->getSockName(to);
    const std::string answer = "HTTP/1.1 200 OK\r\nCSeq: " + std::to_string(request.cseq) + "\r\n\r\n";
    const std::string otherSeq = "HTTP/1.1 200 OK\r\nCSeq: " + std::to_string(request.cseq + 1) + "\r\n\r\n";
    stranger.send(answer, to);
    server.send(otherSeq, to);
    server.send("not a message", to);
    Response response;
    EXPECT_FALSE(channel.next(response, 500));
    server.send(answer, to);
    ASSERT_TRUE(channel.next(response));
    EXPECT_EQ(response.cseq, request.cseq);

    // A broadcast's answer may come from anyone.
    NATTraver::Address from;
    stranger.send(otherSeq, to);
    ASSERT_TRUE(waitFor([&] { return channel.client.recvResponse(from); }));
    EXPECT_EQ(from.getPort(), stranger.port());
}

TEST(ProxyP2PClient, ModesStatesAndQueues) {
    FakeSignallingServer server;
    Memory::TSharedPtr<CProxyP2PClient> client(new CProxyP2PClient(p2pModeClient));
    EXPECT_EQ(client->getState(), p2pStateInit);
    ASSERT_TRUE(client->setConfig(FakeSignallingServer::serverInfo(server.port())));
    EXPECT_EQ(client->getState(), p2pStateOnline);
    EXPECT_FALSE(client->setConfig(FakeSignallingServer::serverInfo(1))) << "configured once";
    ServerInfo kept;
    client->getServerInfo(kept);
    EXPECT_EQ(kept.port, server.port());
    EXPECT_FALSE(client->start()) << "client mode";
    EXPECT_FALSE(client->stop());
    client->setState(p2pStateOffLine);
    EXPECT_FALSE(client->isDeviceOnline("DEV1", 1000));
    EXPECT_TRUE(server.paths().empty()) << "nothing sent while off line";
    client->onEvent(p2pEventRegistered);
    EXPECT_EQ(client->getState(), p2pStateOnline);
    const struct {
        P2PSDKEventType event;
        P2PState state;
    } events[] = {{p2pEventOffline, p2pStateOffLine},
                  {p2pEventUnauthorized, p2pStateUnauthorized},
                  {p2pEventForbidden, p2pStateForbidden},
                  {static_cast<P2PSDKEventType>(5), p2pStateInit}};
    for (const auto& e : events) {
        client->onEvent(e.event);
        EXPECT_EQ(client->getState(), e.state) << e.event;
    }
    Request first, second, taken;
    first.cseq = 1;
    second.cseq = 2;
    client->onRequest(first);
    client->onRequest(second);
    ASSERT_TRUE(client->getRequest(taken));
    EXPECT_EQ(taken.cseq, 1);
    ASSERT_TRUE(client->getRequest(taken));
    EXPECT_FALSE(client->getRequest(taken));

    Memory::TSharedPtr<CProxyP2PClient> device(new CProxyP2PClient(p2pModeDevice));
    EXPECT_FALSE(device->setConfig(FakeSignallingServer::serverInfo(server.port()))) << "device mode takes a device id";
    EXPECT_FALSE(device->setConfig(FakeSignallingServer::serverInfo(server.port()), nullptr, Memory::TSharedPtr<CProxyServerConfig>()));
    Memory::TSharedPtr<CProxyServerConfig> config(new CProxyServerConfig());
    config->setConfig(proxyOptionLocal, 0);
    ASSERT_TRUE(device->setConfig(FakeSignallingServer::serverInfo(server.port()), "DEV1", config));
    EXPECT_EQ(device->getState(), p2pStateConfig);
    ASSERT_TRUE(device->start());
    EXPECT_EQ(device->getState(), p2pStateLogin);
    EXPECT_FALSE(device->isServerOnline(100));
    Request request;
    EXPECT_FALSE(device->sendRequest(0, request));
    const auto begin = std::chrono::steady_clock::now();
    client.reset();
    device.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(30)) << "configured: closed at once";
}

TEST(ProxyEventDriver, OneReactorWhateverThreadAsksAndTheHeartbeatRuns) {
    struct Beat {
        void tick() { ++count; }
        std::atomic<int> count{0};
    } beat;
    CProxyEventDriver driver(Infra::TFunction0<void>(&Beat::tick, &beat), 0);
    std::vector<IReactorImp*> seen(8);
    std::vector<std::thread> askers;
    for (size_t i = 0; i < seen.size(); ++i)
        askers.emplace_back([&, i] { seen[i] = driver.getRactor().get(); });
    for (auto& t : askers)
        t.join();
    for (IReactorImp* r : seen)
        EXPECT_EQ(r, seen[0]);
    EXPECT_NE(seen[0], nullptr);
    EXPECT_TRUE(waitFor([&] { return beat.count >= 3; }));
    driver.stop();
}
