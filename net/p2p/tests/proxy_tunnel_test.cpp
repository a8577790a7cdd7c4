#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Tou/ProxyClient.h"
#include "Tou/ProxyServerImpl.h"
#include "fake_signalling_server.h"
#include "private_network.h"
#include "tunnel_peers.h"
#include "wait_for.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

struct Events {
    struct Event {
        unsigned short port;
        EventType type;
        std::string message;
    };
    void onEvent(unsigned short port, EventType type, const char* message) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back({port, type, message});
    }
    std::vector<Event> take() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    size_t count(EventType type, unsigned short port) {
        size_t n = 0;
        for (const Event& e : take())
            n += e.type == type && e.port == port;
        return n;
    }
    std::mutex mutex;
    std::vector<Event> seen;
};

// The P2P server stand-in with a registered device end behind it, and a
// proxy client that maps the device's ports.
struct Tunnel {
    explicit Tunnel(const char* serverIp = "127.0.0.1") : server(serverIp) {
        server.serveDevice("DEV1");
        server.answerStun();
        device.reset(new CProxyServerImpl(serverIp, static_cast<unsigned short>(server.port()), "DEV1", "key",
                                          nullptr, 0, "device"));
        client.reset(new CProxyClient(serverIp, static_cast<unsigned short>(server.port()), "key",
                                      ProxyEventProc(&Events::onEvent, &events), "client"));
        client->setProxyOption(proxyOptionLocal, 0);  // no broadcasts: the links under test only
    }
    bool deviceOnline() {
        return waitFor([this] { return device->getState() == proxyStateOnline; }, 10000);
    }
    FakeSignallingServer server;
    Events events;
    std::unique_ptr<CProxyServerImpl> device;
    std::unique_ptr<CProxyClient> client;
};

}  // namespace

TEST(ProxyTunnel, MappedPortCarriesHttpAndIperf3ThroughTheDeviceEnd) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    ScratchFiles files(24);
    ASSERT_TRUE(files.made);
    std::unique_ptr<ListeningTool> http(httpServer(files));
    std::unique_ptr<ListeningTool> iperf(iperfServer(files));
    ASSERT_TRUE(http->ready) << "python3 http.server did not listen";
    ASSERT_TRUE(iperf->ready) << "iperf3 -s did not listen";
    Tunnel tunnel;
    ASSERT_TRUE(tunnel.deviceOnline());

    unsigned short httpPort = 0;
    ASSERT_TRUE(tunnel.client->addPortSync("DEV1", http->port, httpPort, 20000));
    EXPECT_GE(httpPort, 16759);
    EXPECT_FALSE(acceptsConnectionsOn("10.77.0.1", httpPort)) << "the mapped port serves this computer only";
    MapPortStat stat;
    EXPECT_EQ(tunnel.client->query(httpPort, stat), 1);
    EXPECT_STREQ(stat.deviceId, "DEV1");
    EXPECT_EQ(tunnel.events.count(eventTypeAddPortSuccess, httpPort), 1u);

    ASSERT_TRUE(fetch(httpPort, files.file("fetched.bin")));
    EXPECT_EQ(sha256Of(files.file("fetched.bin")), sha256Of(files.file("payload.bin")));

    unsigned short iperfPort = 0;
    ASSERT_TRUE(tunnel.client->addPortSync("DEV1", iperf->port, iperfPort, 20000));
    const std::string report =
        shellOutput("iperf3 -c 127.0.0.1 -p " + std::to_string(iperfPort) + " -t 2 -J 2>&1");
    EXPECT_NE(report.find("\"sum_received\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"error\""), std::string::npos) << report;

    // The same local port again while it listens: refused at the bind, the
    // first mapping untouched.
    unsigned short again = httpPort;
    EXPECT_FALSE(tunnel.client->addPort("DEV1", http->port, again));
    EXPECT_EQ(tunnel.events.count(eventTypeAddPortFail, httpPort), 1u);
    EXPECT_EQ(tunnel.client->query(httpPort, stat), 1);

    Memory::TSharedPtr<P2PStat> all;
    tunnel.client->query(all);
    EXPECT_EQ(all->count, 2u);

    // The device end goes away: each tunnel is released once, with event 6.
    tunnel.device.reset();
    EXPECT_TRUE(waitFor([&] { return tunnel.events.count(eventTypeChannelRelease, httpPort) == 1; }, 60000));
    EXPECT_TRUE(waitFor([&] { return tunnel.events.count(eventTypeChannelRelease, iperfPort) == 1; }, 60000));
    EXPECT_EQ(tunnel.client->query(httpPort, stat), 2);
    EXPECT_FALSE(acceptsConnections(httpPort));
    EXPECT_FALSE(tunnel.client->deletePort(httpPort));
}
