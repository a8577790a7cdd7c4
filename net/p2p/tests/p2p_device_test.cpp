#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Tou/P2PDevice.h"
#include "Tou/TouDefs.h"
#include "fake_signalling_server.h"
#include "wait_for.h"
#include "private_network.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

// Registration seconds run ten times faster than the wall clock, so the
// 20 s pauses and the 75 s silence take 2 s and 7.5 s.
long fastSeconds() { return static_cast<long>(Infra::CTime::getCurrentMilliSecond() / 100); }

struct Listener : INotify {
    void onEvent(P2PSDKEventType event) override {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
    void onRequest(const Request& request) override {
        std::lock_guard<std::mutex> lock(mutex);
        requests.push_back(request);
    }
    void onResponse(const Response&) override {}
    size_t count(int event) {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (int e : events)
            n += e == event;
        return n;
    }
    std::vector<Request> takeRequests() {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }
    std::mutex mutex;
    std::vector<int> events;
    std::vector<Request> requests;
};

// The P2P server names the device server; the device server takes the
// set-up and heartbeats. `heartbeat` decides each heartbeat's answer.
struct Cloud {
    Cloud() {
        const int dsPort = deviceServer.port();
        p2pServer.route("/online/p2psrv/DEV1", [dsPort](const HTTP_REC& r) {
            FakeSignallingServer::Answer a;
            a.body["DS"] = ":" + std::to_string(dsPort);  // empty host: the P2P server's own
            return FakeSignallingServer::checked(r, a);
        });
        deviceServer.route("/setup/device/DEV1", [](const HTTP_REC& r) { return FakeSignallingServer::checked(r, {}); });
        deviceServer.route("/heartbeat/device/DEV1", [this](const HTTP_REC&) {
            std::lock_guard<std::mutex> lock(mutex);
            beats.push_back(fastSeconds());
            return heartbeat;
        });
        server.host = "127.0.0.1";
        server.port = p2pServer.port();
        server.user = "device";
        server.password = "key";
    }
    void answerHeartbeats(FakeSignallingServer::Answer answer) {
        std::lock_guard<std::mutex> lock(mutex);
        heartbeat = answer;
    }
    std::vector<long> takeBeats() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<long> taken;
        taken.swap(beats);
        return taken;
    }
    FakeSignallingServer p2pServer, deviceServer;
    ServerInfo server;
    std::mutex mutex;
    FakeSignallingServer::Answer heartbeat;
    std::vector<long> beats;
};

std::string requestText(int cseq, const std::string& path, const BodyMap& body) {
    HttpReqPars pars;
    pars.cseq = cseq;
    pars.path = path;
    pars.body = body;
    HTTP_REC rec;
    std::string content;
    GenerateRequest(pars, rec, content, 0);
    char text[8192];
    const int length = phttp_generate(&rec, text, sizeof text);
    return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

Memory::TSharedPtr<CProxyServerConfig> configWithLocal(bool local) {
    Memory::TSharedPtr<CProxyServerConfig> config(new CProxyServerConfig());
    config->setConfig(proxyOptionLocal, local ? 1 : 0);
    return config;
}

}  // namespace

TEST(P2PDevice, RegistersHeartbeatsAndRegistersAgainAfterSilence) {
    Cloud cloud;
    Listener listener;
    EXPECT_EQ(IP2PDevice::create(nullptr, &listener, configWithLocal(false)), nullptr);
    EXPECT_EQ(IP2PDevice::create("DEV1", nullptr, configWithLocal(false)), nullptr);
    auto* device = new CP2PDeviceImpl("DEV1", &listener, configWithLocal(false), &fastSeconds);
    ASSERT_TRUE(device->start(cloud.server));
    ASSERT_TRUE(waitFor([&] { return listener.count(p2pEventRegistered) == 1; }));
    EXPECT_TRUE(device->isWoring());
    EXPECT_FALSE(device->start(cloud.server)) << "only an idle device starts";
    // A look-up or set-up that outlives its 3 s on a loaded machine is asked
    // again before the registration stands: counted from here on.
    EXPECT_GE(cloud.p2pServer.count("/online/p2psrv/DEV1"), 1u);
    const size_t setUps = cloud.deviceServer.count("/setup/device/DEV1");

    // Answered heartbeats: one about every 21 s, the registration stands.
    ASSERT_TRUE(waitFor([&] { return cloud.deviceServer.count("/heartbeat/device/DEV1") >= 3; }));
    std::vector<long> beats = cloud.takeBeats();
    for (size_t i = 1; i < beats.size(); ++i)
        EXPECT_NEAR(beats[i] - beats[i - 1], 21, 3) << i;
    EXPECT_EQ(listener.count(p2pEventOffline), 0u);

    // Silence: three sends 1 s apart, a 20 s pause, again, until 75 s
    // without a 200 end the registration and the device registers again.
    FakeSignallingServer::Answer silent;
    silent.silent = true;
    cloud.answerHeartbeats(silent);
    ASSERT_TRUE(waitFor([&] { return listener.count(p2pEventOffline) == 1; }, 30000));
    beats = cloud.takeBeats();
    ASSERT_GE(beats.size(), 6u);
    for (size_t i = 1; i < beats.size(); ++i) {
        const long gap = beats[i] - beats[i - 1];
        EXPECT_TRUE(gap <= 3 || (gap >= 19 && gap <= 24)) << "gap " << gap << " at " << i;
    }
    cloud.answerHeartbeats({});
    ASSERT_TRUE(waitFor([&] { return listener.count(p2pEventRegistered) == 2; }));
    EXPECT_EQ(cloud.deviceServer.count("/setup/device/DEV1"), setUps + 1);

    // An error answer to a heartbeat sends the device to register again at once.
    FakeSignallingServer::Answer gone;
    gone.status = 404;
    gone.reason = "Not Found";
    cloud.answerHeartbeats(gone);
    ASSERT_TRUE(waitFor([&] { return cloud.deviceServer.count("/setup/device/DEV1") == setUps + 2; }, 40000));
    cloud.answerHeartbeats({});

    EXPECT_TRUE(device->stop());
    ASSERT_TRUE(waitFor([&] { return !device->isWoring() && device->state() == CP2PDeviceImpl::stateIdle; }));
    device->destroy();
    EXPECT_EQ(listener.count(p2pEventClosing), 1u);
}

TEST(P2PDevice, RefusedRegistrationIsReportedAndRetried) {
    Cloud cloud;
    FakeSignallingServer::Answer forbidden;
    forbidden.status = 403;
    forbidden.reason = "Forbidden";
    cloud.deviceServer.route("/setup/device/DEV1", [forbidden](const HTTP_REC&) { return forbidden; });
    Listener listener;
    auto* device = new CP2PDeviceImpl("DEV1", &listener, configWithLocal(false), &fastSeconds);
    cloud.server.password = "wrong";  // the P2P server answers 401 to every look-up
    ASSERT_TRUE(device->start(cloud.server));
    ASSERT_TRUE(waitFor([&] { return listener.count(p2pEventUnauthorized) >= 2; }));
    EXPECT_EQ(listener.count(p2pEventRegistered), 0u);
    device->stop();
    ASSERT_TRUE(waitFor([&] { return device->state() == CP2PDeviceImpl::stateIdle; }));

    cloud.server.password = "key";  // now the look-up works and the set-up is refused
    ASSERT_TRUE(device->start(cloud.server));
    ASSERT_TRUE(waitFor([&] { return listener.count(p2pEventForbidden) >= 2; })) << "retried every 10 s";
    EXPECT_FALSE(device->isWoring());
    device->destroy();
}

TEST(P2PDevice, ServerRequestsAreDeliveredOnceAndAnsweredAgainFromTheCache) {
    Cloud cloud;
    Listener listener;
    auto* device = new CP2PDeviceImpl("DEV1", &listener, configWithLocal(false), &fastSeconds);
    ASSERT_TRUE(device->start(cloud.server));
    ASSERT_TRUE(waitFor([&] { return device->isWoring(); }));
    const NATTraver::Address deviceAddress = cloud.deviceServer.lastSender("/setup/device/DEV1");
    ASSERT_NE(deviceAddress.getPort(), 0);

    const std::string request = requestText(77, "/device/DEV1/p2p-channel", {{"version", "5.3.0"}});
    cloud.deviceServer.send(request, deviceAddress);
    ASSERT_TRUE(waitFor([&] { return listener.takeRequests().size() == 1; }));
    cloud.deviceServer.send(request, deviceAddress);  // repeated while being handled: dropped
    Infra::CThread::sleep(200);
    std::vector<Request> seen = listener.takeRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cseq, 77);
    EXPECT_EQ(seen[0].operation, "p2p-channel");
    EXPECT_EQ(seen[0].deviceId, "DEV1");
    EXPECT_EQ(seen[0].body["version"], "5.3.0");

    Response response;
    response.cseq = 77;
    response.status = 200;
    response.reason = "OK";
    response.body["PubAddr"] = "1.2.3.4:5";
    ASSERT_TRUE(device->sendResponse(response, -1, nullptr));
    cloud.deviceServer.send(request, deviceAddress);  // repeated after the answer: the same answer again
    ASSERT_TRUE(waitFor([&] { return cloud.deviceServer.responses().size() == 2; }));
    for (const FakeSignallingServer::Seen& r : cloud.deviceServer.responses()) {
        EXPECT_EQ(r.cseq, 77);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body.at("PubAddr"), "1.2.3.4:5");
    }
    EXPECT_EQ(listener.takeRequests().size(), 1u);

    // Only the device server is listened to.
    FakeSignallingServer stranger;
    stranger.send(requestText(78, "/device/DEV1/p2p-channel", {}), deviceAddress);
    Infra::CThread::sleep(300);
    EXPECT_EQ(listener.takeRequests().size(), 1u);
    device->destroy();
}

TEST(P2PDevice, DeviceInformationIsBoundedAndOnlyItsOwnBroadcastsAreAnswered) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    Listener listener;
    Memory::TSharedPtr<CProxyServerConfig> config = configWithLocal(true);
    auto* device = new CP2PDeviceImpl("DEV1", &listener, config);
    EXPECT_FALSE(device->setDeviceInfo(nullptr));
    EXPECT_FALSE(device->setDeviceInfo(std::string(8193, 'x').c_str()));

    NATTraver::Socket client(NATTraver::SOCKET_TYPE_UDP);
    NATTraver::Address any("0.0.0.0", 0);
    ASSERT_EQ(client.bind(any), 0);
    client.setOption(NATTraver::OPT_BROADCAST, 1);
    const NATTraver::Address everyone("255.255.255.255", BROADCAST_PORT);
    auto ask = [&](const std::string& text) {
        client.sendTo(text.data(), static_cast<unsigned>(text.size()), everyone);
        char reply[9000];
        NATTraver::Address from;
        const int n = client.recvFrom(reply, sizeof reply - 1, from, 1000);
        return n > 0 ? std::string(reply, static_cast<size_t>(n)) : std::string();
    };
    EXPECT_EQ(ask("QXGET /info/device/DEV1 HTTP/1.1\r\n\r\n"), "HTTP/1.1 404 Not Found\r\n\r\n");
    ASSERT_TRUE(device->setDeviceInfo("{\"model\":\"cam\"}"));
    const std::string found =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 15\r\n\r\n{\"model\":\"cam\"}";
    EXPECT_EQ(ask("QXGET /info/device/DEV1 HTTP/1.1\r\n\r\n"), found);
    EXPECT_EQ(ask("QXGET /info/device/DEV1X HTTP/1.1\r\n\r\n"), found) << "only the start of the id is compared";
    EXPECT_EQ(ask("QXGET /info/device/DEV2 HTTP/1.1\r\n\r\n"), "");
    ASSERT_TRUE(device->setDeviceInfo(std::string(8150, 'x').c_str()));
    EXPECT_EQ(ask("QXGET /info/device/DEV1 HTTP/1.1\r\n\r\n"), "HTTP/1.1 507 Insufficient Storage\r\n\r\n");

    // Local-link requests name the id exactly and carry the sender's address.
    ask("QXGET /device/DEV1X/local-channel HTTP/1.1\r\n\r\n");
    ask("QXGET /device/DEV1/local-channel HTTP/1.1\r\nCSeq: 5\r\n\r\n");
    ASSERT_TRUE(waitFor([&] { return listener.takeRequests().size() == 1; }));
    Request local = listener.takeRequests()[0];
    NATTraver::Address own;
    client.getSockName(own);
    EXPECT_EQ(local.operation, "local-channel");
    EXPECT_EQ(local.cseq, 0);
    EXPECT_EQ(local.body["ClientIP"], "10.77.0.1");
    EXPECT_EQ(local.body["ClientPort"], std::to_string(own.getPort()));

    // Option "Local" off closes the listener within a poll; on binds it again.
    config->setConfig(proxyOptionLocal, 0);
    NATTraver::Socket taker(NATTraver::SOCKET_TYPE_UDP);
    NATTraver::Address port("0.0.0.0", BROADCAST_PORT);
    ASSERT_TRUE(waitFor([&] { return taker.bind(port) == 0; }, 2000));
    taker.close();
    config->setConfig(proxyOptionLocal, 1);
    ASSERT_TRUE(waitFor([&] { return ask("QXGET /info/device/DEV1 HTTP/1.1\r\n\r\n") != ""; }, 5000));
    device->destroy();
}

TEST(P2PDevice, DeviceServerAddressFile) {
    char dir[] = "/tmp/strovin_dsXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    char address[256] = {0};
    int port = 0;
    EXPECT_FALSE(loadDeviceServer(address, port));
    ASSERT_TRUE(saveDeviceServer("10.1.2.3", 6000));
    ASSERT_TRUE(loadDeviceServer(address, port));
    EXPECT_STREQ(address, "10.1.2.3");
    EXPECT_EQ(port, 6000);
    unlink("DS.addr");
    ASSERT_EQ(chdir(old), 0);
    rmdir(dir);
}

// A device-server port outside 0-65535 is no port: the device asks the P2P
// server again instead of setting up at a port made of it (the number held
// at 65535, or wrapped onto the real device server's port).
TEST(P2PDevice, ADeviceServerPortOutsideItsRangeIsAskedForAgain) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    NATTraver::Socket top(NATTraver::SOCKET_TYPE_UDP);
    NATTraver::Address topAddress("127.0.0.1", 65535);
    ASSERT_EQ(top.bind(topAddress), 0) << "the namespace's highest port is free";
    Cloud cloud;
    const std::string wrapped = ":" + std::to_string(cloud.deviceServer.port() + 65536);
    cloud.p2pServer.route("/online/p2psrv/DEV1", [wrapped](const HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["DS"] = wrapped;
        return FakeSignallingServer::checked(r, a);
    });
    Listener listener;
    auto* device = new CP2PDeviceImpl("DEV1", &listener, configWithLocal(false), &fastSeconds);
    ASSERT_TRUE(device->start(cloud.server));
    ASSERT_TRUE(waitFor([&] { return cloud.p2pServer.count("/online/p2psrv/DEV1") >= 2; }, 60000));
    EXPECT_EQ(cloud.deviceServer.count("/setup/device/DEV1"), 0u);
    char datagram[2048];
    NATTraver::Address from;
    EXPECT_LE(top.recvFrom(datagram, sizeof datagram, from, 10), 0) << "nothing set up at port 65535";
    EXPECT_EQ(listener.count(p2pEventRegistered), 0u);
    device->destroy();
}
