#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "Infra/Time.h"
#include "Tou/LinkThroughClient.h"
#include "Tou/LinkThroughServer.h"
#include "device_stand_ins.h"
#include "natted_hosts.h"
#include "private_network.h"

using namespace Velkor;
using namespace Velkor::Tou;

namespace {

// The relay services: the P2P server names the relay server, which names
// the agent and its token; the agent takes the token's start.
struct RelayCloud {
    explicit RelayCloud(const std::string& token) {
        const int relayPort = relayServer.port(), agentPort = agent.port();
        p2pServer.route("/online/relay", [relayPort](const HTTP_REC& r) {
            FakeSignallingServer::Answer a;
            a.body["Address"] = "127.0.0.1:" + std::to_string(relayPort);
            return FakeSignallingServer::checked(r, a);
        });
        relayServer.route("/relay/agent", [agentPort, token](const HTTP_REC& r) {
            FakeSignallingServer::Answer a;
            a.body["Agent"] = "127.0.0.1:" + std::to_string(agentPort);
            a.body["Token"] = token;
            return FakeSignallingServer::checked(r, a);
        });
        agent.route("/relay/start/" + token, [](const HTTP_REC& r) { return FakeSignallingServer::checked(r, {}); });
    }
    FakeSignallingServer p2pServer, relayServer, agent;
};

unsigned long long now() { return Infra::CTime::getCurrentMilliSecond(); }

}  // namespace

TEST(LinkThrough, LocalLinkReachesTheDeviceOnTheSegmentWithinTwoSeconds) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    LocalDevice device("DEV1");
    FakeSignallingServer p2pServer;  // silent: only the local link can succeed
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
    CLinkThroughClient link(p2p, server, false, true, true, true, true, "DEV1", 8000, 2, false);
    ASSERT_TRUE(waitFor([&] { return link.getLinkState().localState != LinkThroughNotifyLinking; }, 5000));
    LinkThroughState state = link.getLinkState();
    ASSERT_EQ(state.localState, LinkThroughNotifySuccess) << "the local link gives up after 2 s";
    EXPECT_STREQ(state.localInfo.connInfo.remoteIp, "10.77.0.1");
    EXPECT_EQ(state.localInfo.connInfo.remotePort, ownPort(device.answerer)) << "the device's link socket";
    EXPECT_EQ(state.localInfo.devId, "DEV1");
    EXPECT_EQ(state.localInfo.localPort, 8000u);
    EXPECT_EQ(state.localInfo.mediaType, 2u);
    ASSERT_NE(state.localInfo.socket.get(), nullptr);
    EXPECT_EQ(state.relayState, LinkThroughNotifyNone) << "relay option off";
    EXPECT_EQ(state.p2pState, LinkThroughNotifyLinking);
    EXPECT_TRUE(waitFor([&] { return p2pServer.count("/device/DEV1/p2p-channel") >= 1; }, 5000))
        << "the P2P link raced beside it";
}

namespace {

void ignoreLink(LinkThroughNotifyState, P2PLinkThroughInfo&, LinkThroughType) {}

}  // namespace

// The device takes a local-channel request towards the client's port; a port
// outside 0-65535 fails the link rather than go towards a port made of it
// (atoi and a cast made 70000 into 4464, the range check into 65535).
TEST(LinkThrough, LocalChannelRefusesAClientPortOutsideItsRange) {
    FakeSignallingServer p2pServer;
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    const struct {
        const char* port;
        ChannelState state;
    } cases[] = {
        {"70000", channelIceFail}, {"65536", channelIceFail},    {"-1", channelIceFail},
        {"99999999999", channelIceFail}, {"65535", channelIceSucess}, {"40000", channelIceSucess},
    };
    for (const auto& c : cases) {
        CP2PLinkThroughServer link(clientFor(server), "DEV1", LinkThroughNotifyProc(&ignoreLink), false, false, 0, 1);
        Request request;
        request.body["ClientIP"] = "127.0.0.1";
        request.body["ClientPort"] = c.port;
        link.onLocalChannel(request);
        EXPECT_EQ(link.getState(), c.state) << c.port;
    }
}

TEST(LinkThrough, EveryLinkFailsWithinItsBudget) {
    ASSERT_TRUE(enterPrivateNetwork()) << "a network namespace of its own needs root and ip(8)";
    FakeSignallingServer p2pServer;  // no routes: nothing answers, and no device is on the segment
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
    const unsigned long long start = now();
    CLinkThroughClient link(p2p, server, true, true, true, true, true, "DEV1", 8001, 1, false);
    unsigned long long localDone = 0;
    ASSERT_TRUE(waitFor([&] {
        const LinkThroughState s = link.getLinkState();
        if (localDone == 0 && s.localState == LinkThroughNotifyFail)
            localDone = now() - start;
        return s.p2pState == LinkThroughNotifyFail && s.relayState == LinkThroughNotifyFail;
    }, 30000));
    const unsigned long long allDone = now() - start;
    LinkThroughState state = link.getLinkState();
    EXPECT_EQ(state.localState, LinkThroughNotifyFail);
    EXPECT_GE(localDone, 1990u);
    EXPECT_GE(allDone, 10000u) << "the P2P and relay links have 10 s";
    EXPECT_EQ(state.p2pInfo.localPort, 8001u) << "a failure record holds only the local port";
    EXPECT_EQ(state.p2pInfo.socket.get(), nullptr);
    EXPECT_TRUE(state.p2pInfo.devId.empty());
    // The local link broadcast about five times (0, ~120, ~340, ~760, ~1580 ms);
    // the P2P link resent its request with a doubling interval.
    const size_t sends = p2pServer.count("/device/DEV1/p2p-channel");
    EXPECT_GE(sends, 5u);
    EXPECT_LE(sends, 10u);
    EXPECT_GE(p2pServer.count("/online/relay"), 5u);
}

TEST(LinkThrough, P2PLinkConnectsThroughIce) {
    IceDevice device;  // outlives the server that calls into it
    FakeSignallingServer p2pServer;
    p2pServer.route("/device/DEV1/p2p-channel", [&device](const HTTP_REC& r) { return device.onChannel(r); });
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
    CLinkThroughClient link(p2p, server, false, false, false, true, true, "DEV1", 8002, 2, false);
    ASSERT_TRUE(waitFor([&] { return link.getLinkState().p2pState != LinkThroughNotifyLinking; }));
    LinkThroughState state = link.getLinkState();
    ASSERT_EQ(state.p2pState, LinkThroughNotifySuccess);
    EXPECT_TRUE(waitFor([&] { return device.connected.load(); }));
    EXPECT_EQ(state.p2pInfo.connInfo.remotePort, ownPort(device.socket));
    EXPECT_EQ(state.p2pInfo.peerVersion, "5.3.0");
    EXPECT_EQ(device.sawVersion, "5.3.0");
    ASSERT_NE(state.p2pInfo.socket.get(), nullptr);
    EXPECT_EQ(state.p2pInfo.connInfo.sockfd, state.p2pInfo.socket->getFd());
    EXPECT_EQ(state.localState, LinkThroughNotifyNone);
    EXPECT_EQ(state.relayState, LinkThroughNotifyNone);
    EXPECT_TRUE(state.peerSupportLinkSwitch) << "stays true with the relay option off";
}

TEST(LinkThrough, RelayLinkGoesThroughTheAgent) {
    RelayCloud cloud("tok1");
    FakeSignallingServer& p2pServer = cloud.p2pServer;
    FakeSignallingServer& agent = cloud.agent;
    const int agentPort = agent.port();
    // The device reports its version (through the P2P link's answer) but
    // cannot be reached directly.
    p2pServer.route("/device/DEV1/p2p-channel", [](const HTTP_REC& r) {
        FakeSignallingServer::Answer a;
        a.body["PubAddr"] = "127.0.0.1:1";
        a.body["version"] = "5.3.0";
        return FakeSignallingServer::checked(r, a);
    });
    std::string agentAddr;
    std::mutex mutex;
    p2pServer.route("/device/DEV1/relay-channel", [&](const HTTP_REC& r) {
        std::lock_guard<std::mutex> lock(mutex);
        agentAddr = FakeSignallingServer::bodyOf(r)["agentAddr"];
        return FakeSignallingServer::checked(r, {});
    });
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
    CLinkThroughClient link(p2p, server, true, false, false, true, true, "DEV1", 8003, 1, false);
    ASSERT_TRUE(waitFor([&] { return link.getLinkState().relayState != LinkThroughNotifyLinking; }));
    LinkThroughState state = link.getLinkState();
    ASSERT_EQ(state.relayState, LinkThroughNotifySuccess);
    EXPECT_EQ(state.relayInfo.connInfo.remotePort, agentPort) << "the agent is the far end";
    EXPECT_STREQ(state.relayInfo.connInfo.remoteIp, "127.0.0.1");
    ASSERT_NE(state.relayInfo.socket.get(), nullptr);
    EXPECT_EQ(agent.lastSender("/relay/start/tok1").getPort(), ownPort(*state.relayInfo.socket))
        << "the token was started from the link socket";
    EXPECT_EQ(state.relayInfo.peerVersion, "5.3.0");
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(agentAddr, "127.0.0.1:" + std::to_string(agentPort));
    }
    EXPECT_TRUE(state.peerSupportLinkSwitch);
}

TEST(LinkThrough, PeerVersionDecidesLinkSwitchSupport) {
    const struct {
        const char* version;
        bool supports;
    } cases[] = {{"", false},       {"5", false},       {"5.3", false}, {"5.3.0", true},
                 {"4.10.0", false}, {"10.0.0", true},   {".3.0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(CLinkThroughClientImpl::isPeerSupportLinkSwitchAndLocalP2P(c.version), c.supports) << c.version;
}

TEST(LinkThrough, LocalAddressScrambleIsItsOwnInverse) {
    EXPECT_EQ(scrambleAddress("192.168.1.100"), "63.87.254.155");
    EXPECT_EQ(scrambleAddress("63.87.254.155"), "192.168.1.100");
}

// The P2P link between a client and a device behind two masquerading NATs:
// the P2P server sits on the public link and tells the device where the
// client's request came from, as a real server does.
TEST(LinkThrough, P2PLinkPunchesThroughTwoNats) {
    ASSERT_EQ(geteuid(), 0u) << "network namespaces need root";
    NattedHosts hosts("link" + std::to_string(getpid()));
    ASSERT_TRUE(hosts.build()) << "set-up step failed: " << hosts.failed;
    std::unique_ptr<IceDevice> device;  // outlives the server that calls into it
    std::unique_ptr<FakeSignallingServer> p2pServer;
    ASSERT_TRUE(runInNamespace(hosts.ns("nb"), [&] { p2pServer.reset(new FakeSignallingServer("203.0.113.2")); }));
    ASSERT_EQ(run("ip netns exec " + hosts.ns("nb") + " nft insert rule ip filter input iifname p1 udp dport " +
                  std::to_string(p2pServer->port()) + " accept"),
              0);
    ASSERT_TRUE(runInNamespace(hosts.ns("hb"), [&] { device.reset(new IceDevice("0.0.0.0", "203.0.113.2")); }));
    FakeSignallingServer* server = p2pServer.get();
    IceDevice* answerer = device.get();
    server->route("/device/DEV1/p2p-channel", [server, answerer](const HTTP_REC& r) {
        NATTraver::Address from = server->lastSender("/device/DEV1/p2p-channel");
        answerer->clientPublic = std::string(from.getIP()) + ":" + std::to_string(from.getPort());
        return answerer->onChannel(r);
    });
    ServerInfo serverInfo = FakeSignallingServer::serverInfo(server->port());
    serverInfo.host = "203.0.113.2";
    std::unique_ptr<CLinkThroughClient> link;
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(serverInfo);
    ASSERT_TRUE(runInNamespace(hosts.ns("ha"), [&] {
        link.reset(new CLinkThroughClient(p2p, serverInfo, false, false, false, true, true, "DEV1", 8004, 2, false));
    }));
    ASSERT_TRUE(waitFor([&] { return link->getLinkState().p2pState != LinkThroughNotifyLinking; }));
    const LinkThroughState state = link->getLinkState();
    ASSERT_EQ(state.p2pState, LinkThroughNotifySuccess);
    EXPECT_STREQ(state.p2pInfo.connInfo.remoteIp, "203.0.113.2") << "the device's public side";
    EXPECT_EQ(state.p2pInfo.connInfo.remotePort, ownPort(device->socket)) << "kept by the masquerade";
    EXPECT_TRUE(waitFor([&] { return device->connected.load(); }));
    link.reset();
    p2p.reset();
}

// A device that reports no version is asked through "p2p-channel" with the
// agent as the client's public address, and ICE then runs through the agent.
TEST(LinkThrough, RelayLinkRunsIceThroughTheAgentForADeviceWithoutVersion) {
    IceDevice device;  // outlives the servers that call into it
    device.version.clear();
    RelayCloud cloud("tok2");
    FakeSignallingServer& p2pServer = cloud.p2pServer;
    const int agentPort = cloud.agent.port();
    const std::string agentAddress = "127.0.0.1:" + std::to_string(agentPort);
    NATTraver::Address deviceAddress("127.0.0.1", static_cast<unsigned short>(ownPort(device.socket)));
    cloud.agent.relayTo(deviceAddress);
    device.clientPublic = agentAddress;  // the device reaches the client through the agent
    device.answerPubAddr = agentAddress;
    p2pServer.route("/device/DEV1/p2p-channel", [&device](const HTTP_REC& r) {
        if (FakeSignallingServer::bodyOf(r).count("PubAddr") != 0)
            return device.onChannel(r);  // the relay link's request
        FakeSignallingServer::Answer a;   // the P2P link's: no direct path, no version
        a.body["PubAddr"] = "127.0.0.1:1";
        return FakeSignallingServer::checked(r, a);
    });
    const ServerInfo server = FakeSignallingServer::serverInfo(p2pServer.port());
    Memory::TSharedPtr<CProxyP2PClient> p2p = clientFor(server);
    CLinkThroughClient link(p2p, server, true, false, false, true, true, "DEV1", 8005, 2, false);
    ASSERT_TRUE(waitFor([&] { return link.getLinkState().relayState != LinkThroughNotifyLinking; }));
    const LinkThroughState state = link.getLinkState();
    ASSERT_EQ(state.relayState, LinkThroughNotifySuccess);
    EXPECT_EQ(state.relayInfo.connInfo.remotePort, agentPort) << "what the ICE agent found: the agent";
    EXPECT_TRUE(waitFor([&] { return device.connected.load(); }));
    EXPECT_FALSE(state.peerSupportLinkSwitch) << "no version: no link switch";
    EXPECT_EQ(p2pServer.count("/device/DEV1/relay-channel"), 0u);
}
