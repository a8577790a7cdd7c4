#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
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

namespace {

unsigned char patternByte(size_t i) { return static_cast<unsigned char>((i * 2654435761u) >> 13); }

// Writes `total` pattern bytes to the one connection it accepts, as fast as
// the connection takes them, counting what the kernel accepted.
struct EagerSource {
    explicit EagerSource(size_t total) : total(total) {
        NATTraver::Address address("127.0.0.1", 0);
        listener.bind(address);
        listener.listen();
        port = address.getPort();
        thread = std::thread([this] { run(); });
    }
    ~EagerSource() {
        stop = true;
        thread.join();
    }
    void run() {
        NATTraver::Address from;
        int fd = -1;
        while (!stop && (fd = listener.accept(from, 100)) < 0) {
        }
        if (fd < 0)
            return;
        std::vector<unsigned char> chunk(65536);
        while (!stop && written < total) {
            const size_t n = std::min(chunk.size(), total - written);
            for (size_t i = 0; i < n; ++i)
                chunk[i] = patternByte(written + i);
            const ssize_t sent = ::send(fd, chunk.data(), n, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent > 0)
                written += static_cast<size_t>(sent);
            else
                usleep(1000);
        }
        while (!stop)
            usleep(1000);
        ::close(fd);
    }
    size_t total;
    NATTraver::Socket listener{NATTraver::SOCKET_TYPE_TCP};
    unsigned short port = 0;
    std::atomic<size_t> written{0};
    std::atomic<bool> stop{false};
    std::thread thread;
};

}  // namespace

// A reader that stops reading holds the whole path: the device end stops
// taking from the target once the buffers between are full, and nothing is
// lost when the reader comes back.
TEST(ProxyTunnel, StalledReaderHoldsTheSourceWithBoundedBuffers) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    const size_t total = 64u << 20;
    EagerSource source(total);
    Tunnel tunnel;
    ASSERT_TRUE(tunnel.deviceOnline());
    unsigned short port = 0;
    ASSERT_TRUE(tunnel.client->addPortSync("DEV1", source.port, port, 20000));

    NATTraver::Socket reader(NATTraver::SOCKET_TYPE_TCP);
    ASSERT_EQ(reader.connect(NATTraver::Address("127.0.0.1", port), 2000), 0);
    Infra::CThread::sleep(3000);
    const size_t held = source.written;
    EXPECT_GT(held, 0u);
    EXPECT_LT(held, 16u << 20) << "socket and stream buffers only, not the whole source";
    Infra::CThread::sleep(2000);
    EXPECT_LT(source.written - held, 1u << 20) << "the source stays held while nobody reads";

    std::vector<unsigned char> buffer(65536);
    size_t got = 0;
    bool intact = true;
    const unsigned long long deadline = Infra::CTime::getCurrentMilliSecond() + 120000;
    while (got < total && Infra::CTime::getCurrentMilliSecond() < deadline) {
        const int n = reader.recv(buffer.data(), static_cast<int>(buffer.size()), 1000);
        for (int i = 0; i < n && intact; ++i)
            intact = buffer[i] == patternByte(got + i);
        if (n > 0)
            got += static_cast<size_t>(n);
    }
    EXPECT_EQ(got, total);
    EXPECT_TRUE(intact) << "bytes arrived out of order or changed";
}

namespace {

// Answers every connection it accepts with the bytes it reads.
struct EchoTarget {
    EchoTarget() {
        NATTraver::Address address("127.0.0.1", 0);
        listener.bind(address);
        listener.listen();
        port = address.getPort();
        acceptor = std::thread([this] {
            NATTraver::Address from;
            while (!stop) {
                const int fd = listener.accept(from, 100);
                if (fd >= 0)
                    links.emplace_back([this, fd] { echo(fd); });
            }
        });
    }
    ~EchoTarget() {
        stop = true;
        acceptor.join();
        for (std::thread& link : links)
            link.join();
    }
    void echo(int fd) {
        char bytes[256];
        while (!stop) {
            pollfd ready{fd, POLLIN, 0};
            if (::poll(&ready, 1, 100) != 1)
                continue;
            const ssize_t n = ::recv(fd, bytes, sizeof bytes, 0);
            if (n <= 0 || ::send(fd, bytes, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                break;
        }
        ::close(fd);
    }
    NATTraver::Socket listener{NATTraver::SOCKET_TYPE_TCP};
    unsigned short port = 0;
    std::atomic<bool> stop{false};
    std::vector<std::thread> links;  // the acceptor's own
    std::thread acceptor;
};

bool echoed(NATTraver::Socket& socket) {
    char byte = 'q';
    return socket.send(&byte, 1, 1000) == 1 && socket.recv(&byte, 1, 6000) == 1 && byte == 'q';
}

}  // namespace

// A client that closes its connection and opens the next at once (a login
// that replaces another does): each new connection is carried, also when
// the device end answers its opening before the client end has listed it.
TEST(ProxyTunnel, EachNextConnectionIsCarriedWhileTheLastOneCloses) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    EchoTarget target;
    Tunnel tunnel;
    ASSERT_TRUE(tunnel.deviceOnline());
    unsigned short port = 0;
    ASSERT_TRUE(tunnel.client->addPortSync("DEV1", target.port, port, 20000));
    const NATTraver::Address mapped("127.0.0.1", port);
    std::unique_ptr<NATTraver::Socket> last(new NATTraver::Socket(NATTraver::SOCKET_TYPE_TCP));
    ASSERT_EQ(last->connect(mapped, 2000), 0);
    ASSERT_TRUE(echoed(*last));
    int unanswered = 0;
    for (int round = 0; round < 200; ++round) {
        std::unique_ptr<NATTraver::Socket> next(new NATTraver::Socket(NATTraver::SOCKET_TYPE_TCP));
        const bool connected = next->connect(mapped, 2000) == 0;
        last = std::move(next);  // closes the one before
        unanswered += connected && echoed(*last) ? 0 : 1;
    }
    EXPECT_EQ(unanswered, 0);
}

namespace {

struct Traversal {
    void onInfo(const char* device, const char*, const int, const char*, const int, const int type) {
        std::lock_guard<std::mutex> lock(mutex);
        reports.push_back({device, type});
    }
    std::vector<std::pair<std::string, int>> take() {
        std::lock_guard<std::mutex> lock(mutex);
        return reports;
    }
    std::mutex mutex;
    std::vector<std::pair<std::string, int>> reports;
};

// A device whose direct path the test opens and closes: the P2P server on
// the private network's address, the relay services on loopback, and an
// nftables gate on the direct path between the two ends (both on
// 10.77.0.1), which leaves the signalling port alone.
struct RelayedTunnel {
    RelayedTunnel() : files(12), http(httpServer(files)), tunnel("10.77.0.1") {
        const int relayPort = relayServer.port(), agentPort = agent.port();
        tunnel.server.route("/online/relay", [relayPort](const HTTP_REC& r) {
            FakeSignallingServer::Answer a;
            a.body["Address"] = "127.0.0.1:" + std::to_string(relayPort);
            return FakeSignallingServer::checked(r, a);
        });
        relayServer.route("/relay/agent", [agentPort](const HTTP_REC& r) {
            FakeSignallingServer::Answer a;
            a.body["Agent"] = "127.0.0.1:" + std::to_string(agentPort);
            a.body["Token"] = "tok";
            return FakeSignallingServer::checked(r, a);
        });
        agent.route("/relay/start/tok", [](const HTTP_REC& r) { return FakeSignallingServer::checked(r, {}); });
        agent.relayBetweenStarterAndAnswerer();
        tunnel.client->regP2PTraversalInfoHandler(TraversalInfoProc(&Traversal::onInfo, &traversal));
        tunnel.client->setProxyOption(proxyOptionLinkSwitchSpace, 1000);
    }
    ~RelayedTunnel() { run("nft delete table ip gate"); }
    // Closes the direct path, entirely or for all but STUN (plain or inverted),
    // so that connectivity checks pass and the stream's own datagrams do not.
    // Datagrams are dropped as they arrive, as a network loses them: the
    // sender's own sends still succeed.
    // The old gate goes and the new one comes in one transaction: rebuilt
    // rule by rule, the path stood open long enough on a loaded machine for
    // a switch to connect through it.
    bool gate(bool stunPasses) {
        const std::string server = std::to_string(tunnel.server.port());
        std::string rules = "udp dport " + server + " accept; udp sport " + server + " accept; ";
        if (stunPasses)
            rules += "meta l4proto udp @th,96,32 0x2112a442 accept; "  // the STUN magic cookie
                     "meta l4proto udp @th,96,32 0xdeed5bbd accept; ";  // ... inverted
        rules += "ip saddr 10.77.0.1 ip daddr 10.77.0.1 meta l4proto udp drop";
        return run("printf '%s\\n' 'table ip gate' 'delete table ip gate' 'table ip gate { chain in { type filter "
                   "hook input priority 0; " +
                   rules + "; }; }' | nft -f -") == 0;
    }
    void open() { run("nft delete table ip gate"); }
    // Maps the HTTP server's port with the direct path closed: "" once the
    // tunnel is up, else what failed.
    std::string mapOverRelay() {
        if (!files.made || !http->ready)
            return "no file or no python3 http.server";
        if (!tunnel.deviceOnline())
            return "the device end did not register";
        if (!gate(false))
            return "nft could not close the direct path";
        return tunnel.client->addPortSync("DEV1", http->port, port, 30000) ? "" : "no tunnel";
    }
    static int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }
    bool lastReportIs(int type) {
        auto reports = traversal.take();
        return !reports.empty() && reports.back().second == type;
    }
    ScratchFiles files;
    std::unique_ptr<ListeningTool> http;
    FakeSignallingServer relayServer, agent;
    Tunnel tunnel;
    Traversal traversal;
    unsigned short port = 0;
};

// Two downloads run at 2 MB/s through the mapped port while `during` runs.
void fetchTwoWhile(unsigned short port, ScratchFiles& files, const std::function<void()>& during) {
    std::atomic<int> fetched{0};
    std::thread first([&] { fetched += fetch(port, files.file("one.bin"), "--limit-rate 2M"); });
    std::thread second([&] { fetched += fetch(port, files.file("two.bin"), "--limit-rate 2M"); });
    during();
    first.join();
    second.join();
    EXPECT_EQ(fetched, 2) << "a session broke";
    const std::string expected = sha256Of(files.file("payload.bin"));
    EXPECT_EQ(sha256Of(files.file("one.bin")), expected);
    EXPECT_EQ(sha256Of(files.file("two.bin")), expected);
}

}  // namespace

TEST(ProxyTunnel, RelayTunnelMovesToP2PDuringTransfersWithoutLosingASession) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    RelayedTunnel world;
    ASSERT_EQ(world.mapOverRelay(), "");
    const unsigned short port = world.port;
    MapPortStat stat;
    ASSERT_EQ(world.tunnel.client->query(port, stat), 1);
    EXPECT_STREQ(stat.remoteAddress, "127.0.0.1") << "through the relay agent";
    EXPECT_EQ(stat.remotePort, world.agent.port());
    EXPECT_TRUE(world.traversal.take().empty()) << "a relay tunnel that may still move reports later";

    fetchTwoWhile(port, world.files, [&] {
        world.open();
        EXPECT_TRUE(waitFor([&] { return world.lastReportIs(LinkThroughTypeP2P); }, 30000));
    });
    ASSERT_EQ(world.tunnel.client->query(port, stat), 1);
    EXPECT_STREQ(stat.remoteAddress, "10.77.0.1") << "now straight to the device";
    EXPECT_EQ(world.traversal.take().size(), 1u) << "reported once";
}

TEST(ProxyTunnel, SwitchWhoseNewStreamNeverConnectsFallsBackToTheRelay) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    RelayedTunnel world;
    ASSERT_EQ(world.mapOverRelay(), "");
    const unsigned short port = world.port;
    fetchTwoWhile(port, world.files, [&] {
        ASSERT_TRUE(world.gate(true)) << "nft could not let STUN through";
        // Checks pass, the new stream never connects: after 2 s without the
        // resume acknowledged the tunnel resumes on the relay and reports it.
        EXPECT_TRUE(waitFor([&] { return world.lastReportIs(LinkThroughTypeRelay); }, 30000));
    });
    MapPortStat stat;
    ASSERT_EQ(world.tunnel.client->query(port, stat), 1);
    EXPECT_STREQ(stat.remoteAddress, "127.0.0.1") << "still through the relay agent";
}

// Connections opened all through a relay tunnel's move to P2P are each
// carried: one opened after the device end had taken the new stream sent its
// opening request on the old one, to the device end being let go, and timed out.
TEST(ProxyTunnel, ConnectionsOpenedWhileTheTunnelMovesToP2PAreEachCarried) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    EchoTarget target;
    RelayedTunnel world;
    ASSERT_TRUE(world.tunnel.deviceOnline());
    ASSERT_TRUE(world.gate(false)) << "nft could not close the direct path";
    unsigned short port = 0;
    ASSERT_TRUE(world.tunnel.client->addPortSync("DEV1", target.port, port, 30000));
    const NATTraver::Address mapped("127.0.0.1", port);
    std::vector<std::unique_ptr<NATTraver::Socket>> waiting;
    int opened = 0, carried = 0;
    char byte = 'q';
    world.open();
    // A new connection every few milliseconds until the move is reported;
    // those already answered are closed on the way.
    for (; opened < 3000 && !world.lastReportIs(LinkThroughTypeP2P); ++opened) {
        std::unique_ptr<NATTraver::Socket> next(new NATTraver::Socket(NATTraver::SOCKET_TYPE_TCP));
        if (next->connect(mapped, 2000) == 0 && next->send(&byte, 1, 1000) == 1)
            waiting.push_back(std::move(next));
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (::recv((*it)->getFd(), &byte, 1, MSG_DONTWAIT) == 1) {
                ++carried;
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        Infra::CThread::sleep(1);
    }
    ASSERT_TRUE(world.lastReportIs(LinkThroughTypeP2P)) << "no move within " << opened << " connections";
    for (auto& socket : waiting)
        carried += socket->recv(&byte, 1, 8000) == 1 ? 1 : 0;
    EXPECT_EQ(carried, opened);
}

namespace {

// The tunnel's lines a user sees on the terminal (the runtime's default
// threshold: warnings and errors) while the object lives.
struct ShownTunnelLines {
    ShownTunnelLines() {
        Infra::setPrintLogLevel(3);
        Infra::attachPrint(Infra::PrintHookProc(&ShownTunnelLines::onLine, this));
    }
    ~ShownTunnelLines() { Infra::detachPrint(Infra::PrintHookProc(&ShownTunnelLines::onLine, this)); }
    bool onLine(const char* text) {
        std::lock_guard<std::mutex> lock(mutex);
        if (std::strstr(text, "libNATTraver.a") != nullptr)
            lines += text;
        return true;
    }
    std::string take() {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    std::mutex mutex;
    std::string lines;
};

}  // namespace

// A relay tunnel (its P2P link failing first), its move to P2P during
// transfers, a P2P tunnel from the start and both mappings deleted: all
// routine, so nothing of it reaches the terminal.
TEST(ProxyTunnel, RoutineWorkOfTheTunnelShowsNoWarningOrError) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    ShownTunnelLines shown;
    {
        RelayedTunnel world;
        ASSERT_EQ(world.mapOverRelay(), "");
        fetchTwoWhile(world.port, world.files, [&] {
            world.open();
            EXPECT_TRUE(waitFor([&] { return world.lastReportIs(LinkThroughTypeP2P); }, 30000));
        });
        unsigned short direct = 0;
        ASSERT_TRUE(world.tunnel.client->addPortSync("DEV1", world.http->port, direct, 20000));
        EXPECT_TRUE(fetch(direct, world.files.file("direct.bin")));
        EXPECT_TRUE(world.tunnel.client->deletePort(world.port));
        EXPECT_TRUE(world.tunnel.client->deletePort(direct));
    }
    EXPECT_EQ(shown.take(), "");
}

TEST(ProxyClient, CallsWithoutAMappingAnswerPlainly) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    FakeSignallingServer silent;
    Events events;
    CProxyClient client("127.0.0.1", static_cast<unsigned short>(silent.port()), "key",
                        ProxyEventProc(&Events::onEvent, &events), "");
    MapPortStat stat;
    std::memset(&stat, 0x5A, sizeof stat);
    EXPECT_EQ(client.query(4000, stat), 2);
    EXPECT_EQ(stat.remotePort, 0) << "zeroed";
    EXPECT_EQ(stat.deviceId[0], '\0');
    unsigned short port = 0;
    EXPECT_FALSE(client.addPort(nullptr, 80, port));
    EXPECT_TRUE(events.take().empty()) << "no event for a missing id";
    EXPECT_FALSE(client.deletePort(4000));
    EXPECT_FALSE(client.setRemoteInfo("127.0.0.1", 81, 4000));
    EXPECT_EQ(client.getState(nullptr), proxyStateOffline);
    EXPECT_EQ(client.getProxyOption(proxyOptionIceDefaultRange), -1);
    EXPECT_FALSE(client.setProxyOption(proxyOptionMtu, 0));
    Memory::TSharedPtr<P2PStat> all;
    client.query(all);
    EXPECT_EQ(all->count, 0u);
}

// Nobody answers: every link fails within its budget, the caller hears of
// it, and the port stops listening.
TEST(ProxyClient, AllLinksFailingIsReportedAndEndsTheMapping) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    FakeSignallingServer silent;
    std::mutex mutex;
    std::string user;
    silent.route("/device/DEV1/p2p-channel", [&](const HTTP_REC& r) {
        std::lock_guard<std::mutex> lock(mutex);
        user = r.wsse.username;
        FakeSignallingServer::Answer none;
        none.silent = true;
        return none;
    });
    Events events;
    CProxyClient client("127.0.0.1", static_cast<unsigned short>(silent.port()), "key",
                        ProxyEventProc(&Events::onEvent, &events), "");
    client.setProxyOption(proxyOptionLocal, 0);
    unsigned short port = 0;
    EXPECT_FALSE(client.addPortSync("DEV1", 80, port, 1000)) << "time-out";
    ASSERT_NE(port, 0);
    MapPortStat stat;
    EXPECT_EQ(client.query(port, stat), 0) << "the mapping stays after a time-out";
    // Connections before the tunnel is up are closed at once.
    NATTraver::Socket early(NATTraver::SOCKET_TYPE_TCP);
    ASSERT_EQ(early.connect(NATTraver::Address("127.0.0.1", port), 1000), 0);
    EXPECT_TRUE(waitFor([&] {
        char c;
        return ::recv(early.getFd(), &c, 1, MSG_DONTWAIT) == 0;
    }, 5000));

    ASSERT_TRUE(waitFor([&] { return events.count(eventTypeAddPortFail, port) == 1; }, 30000));
    EXPECT_EQ(events.take().back().message, "All Link failed");
    EXPECT_EQ(client.query(port, stat), 2);
    EXPECT_FALSE(acceptsConnections(port));
    EXPECT_FALSE(client.deletePort(port));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(user, "P2PClient") << "an empty client name signs as the default one";
}

// Checks pass but the stream's own datagrams never do: the tunnel gives up
// 10 s after it was made, is released with event 6, and the waiting
// addPortSync (no time limit) answers false.
TEST(ProxyTunnel, TunnelWhoseStreamNeverConnectsIsReleased) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    RelayedTunnel world;
    world.tunnel.server.unroute("/online/relay");  // the P2P link only
    ASSERT_TRUE(world.http->ready);
    ASSERT_TRUE(world.tunnel.deviceOnline());
    ASSERT_TRUE(world.gate(true)) << "nft could not let STUN through";
    unsigned short port = 0;
    EXPECT_FALSE(world.tunnel.client->addPortSync("DEV1", world.http->port, port, 0));
    EXPECT_EQ(world.tunnel.events.count(eventTypeChannelRelease, port), 1u);
    MapPortStat stat;
    EXPECT_EQ(world.tunnel.client->query(port, stat), 2);
    EXPECT_FALSE(acceptsConnections(port));
}
