#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <ctime>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Infra/Thread.h"
#include "Tou/P2PClient.h"
#include "Tou/Wsse.h"
#include "fake_signalling_server.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

struct Listener : INotify {
    void onEvent(P2PSDKEventType event) override { events.push_back(event); }
    void onRequest(const Request&) override {}
    void onResponse(const Response& response) override {
        std::lock_guard<std::mutex> lock(mutex);
        responses.push_back(response);
    }
    std::mutex mutex;
    std::vector<Response> responses;
    std::vector<int> events;
};

ServerInfo serverAt(int port) {
    ServerInfo server;
    server.host = "127.0.0.1";
    server.port = port;
    server.user = "P2PClient";
    server.password = "key";
    return server;
}

}  // namespace

TEST(P2PClient, AsksServerAndDeviceServerAndFetchesDeviceInfo) {
    FakeSignallingServer p2pServer, deviceServer;
    const int devicePort = deviceServer.port();
    p2pServer.route("/probe/p2psrv", [](const HTTP_REC& r) { return FakeSignallingServer::checked(r, {}); });
    p2pServer.route("/online/p2psrv/DEV1", [devicePort](const HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["US"] = ":" + std::to_string(devicePort);  // empty host: the P2P server's own
        return FakeSignallingServer::checked(r, a);
    });
    p2pServer.route("/online/p2psrv/NOCOLON", [](const HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["US"] = "nowhere";
        return FakeSignallingServer::checked(r, a);
    });
    deviceServer.route("/probe/device/DEV1", [](const HTTP_REC& r) { return FakeSignallingServer::checked(r, {}); });
    deviceServer.route("/info/device/DEV1", [](const HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body[""] = "{\"model\":\"cam\"}";
        return FakeSignallingServer::checked(r, a);
    });

    Listener listener;
    EXPECT_EQ(IP2PClient::create(nullptr), nullptr);
    IP2PClient* client = IP2PClient::create(&listener);
    ASSERT_NE(client, nullptr);
    const ServerInfo server = serverAt(p2pServer.port());
    EXPECT_TRUE(client->isServerOnline(server, 3000));
    char id[] = "DEV1";
    EXPECT_TRUE(client->isDeviceOnline(server, id, 3000));
    char noColon[] = "NOCOLON";
    const size_t before = deviceServer.paths().size();
    EXPECT_FALSE(client->isDeviceOnline(server, noColon, 3000));
    EXPECT_EQ(deviceServer.paths().size(), before) << "no second request without a port";

    char info[15];
    ASSERT_TRUE(client->getFromServer(server, "DEV1", sizeof info, info, 3000)) << "exactly the buffer's size";
    EXPECT_EQ(std::string(info, sizeof info), "{\"model\":\"cam\"}");
    char small[8];
    EXPECT_FALSE(client->getFromServer(server, "DEV1", sizeof small, small, 3000)) << "Buffer Overflow";
    EXPECT_FALSE(client->getFromServer(server, "DEV1", sizeof info, info, 0)) << "no time to ask";
    EXPECT_FALSE(client->getDeviceInfo(server, "DEV1", 0, nullptr, 3000));

    ServerInfo wrongKey = server;
    wrongKey.password = "other";
    EXPECT_FALSE(client->isServerOnline(wrongKey, 3000)) << "refused signature";
    client->destroy();
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0], p2pEventClosing);
}

// The channel request is refused with a 401 whose Date is in 2030: the
// answer that teaches the client the server's clock.
static void answerUnauthorizedFrom2030(FakeSignallingServer& server) {
    server.route("/device/DEV1/p2p-channel", [](const HTTP_REC&) {
        FakeSignallingServer::Answer a;
        a.status = 401;
        a.reason = "Unauthorized";
        a.date = "2030-01-01T00:00:00Z";
        return a;
    });
}

TEST(P2PClient, ResponsesArriveAndA401TeachesTheServerClock) {
    FakeSignallingServer server;
    answerUnauthorizedFrom2030(server);
    Listener listener;
    IP2PClient* client = IP2PClient::create(&listener);
    Request request;
    request.operation = "p2p-channel";
    request.deviceId = "DEV1";
    request.body["version"] = "5.3.0";
    ASSERT_TRUE(client->sendRequest(serverAt(server.port()), request, true));
    EXPECT_NE(request.cseq, 0) << "drawn and written back";
    for (int i = 0; i < 300; ++i) {
        {
            std::lock_guard<std::mutex> lock(listener.mutex);
            if (!listener.responses.empty())
                break;
        }
        Infra::CThread::sleep(10);
    }
    {
        std::lock_guard<std::mutex> lock(listener.mutex);
        ASSERT_EQ(listener.responses.size(), 1u);
        EXPECT_EQ(listener.responses[0].status, 401);
        EXPECT_EQ(listener.responses[0].cseq, request.cseq);
    }
    Infra::CThread::sleep(30);  // the offset is taken after the delivery
    const int offset = static_cast<CP2PClientImpl*>(client)->serverTimeOffset();
    char date[] = "2030-01-01T00:00:00Z";
    EXPECT_NEAR(offset, static_cast<double>(std::time(nullptr) - wsse_get_time(date)), 2);
    client->destroy();
}

// Stress test: the clock a 401 teaches is written on the client's receiving
// thread while two other threads sign requests with it.
TEST(P2PClientStress, RequestsAreSignedWhileA401TeachesTheServerClock) {
    FakeSignallingServer server;
    answerUnauthorizedFrom2030(server);
    Listener listener;
    IP2PClient* client = IP2PClient::create(&listener);
    const int kRequestsPerThread = 25;
    std::atomic<int> sent{0};
    std::vector<std::thread> signers;
    for (int t = 0; t < 2; ++t)
        signers.emplace_back([&] {
            for (int i = 0; i < kRequestsPerThread; ++i) {
                Request request;
                request.operation = "p2p-channel";
                request.deviceId = "DEV1";
                if (client->sendRequest(serverAt(server.port()), request, true))
                    ++sent;
            }
        });
    for (std::thread& signer : signers)
        signer.join();
    EXPECT_EQ(sent.load(), 2 * kRequestsPerThread);
    char date[] = "2030-01-01T00:00:00Z";
    const double taught = static_cast<double>(std::time(nullptr) - wsse_get_time(date));
    bool learnt = false;
    for (int i = 0; i < 500 && !learnt; ++i) {
        learnt = std::abs(static_cast<CP2PClientImpl*>(client)->serverTimeOffset() - taught) <= 2;
        if (!learnt)
            Infra::CThread::sleep(10);
    }
    EXPECT_TRUE(learnt) << "the 401s taught the server's clock";
    client->destroy();
}
