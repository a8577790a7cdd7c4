#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <cstring>
#include <map>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "Component/ComPtr.h"
#include "Infra/Thread.h"
#include "NATTraver/ICEAgent.h"
#include "natted_hosts.h"

using namespace Velkor;
using namespace Velkor::NATTraver;

namespace {

struct Outcome {
    std::atomic<int> calls{0};
    std::atomic<bool> ok{false};
    ConnectionInfo info{};
};

void onConnection(bool ok, const ConnectionInfo& info, void* user) {
    Outcome* outcome = static_cast<Outcome*>(user);
    outcome->info = info;
    outcome->ok = ok;
    ++outcome->calls;
}

CandidateInfo candidateInfo(int fd, const unsigned char* local, const unsigned char* peer, Address& peerAddress,
                            int localT, int remoteT) {
    CandidateInfo info{};
    info.fd = fd;
    std::memcpy(info.localId, local, 8);
    std::memcpy(info.peerId, peer, 8);
    info.timeout = 3000;
    std::snprintf(info.candidates[0].ip, sizeof info.candidates[0].ip, "%s", peerAddress.getIP());
    info.candidates[0].port = peerAddress.getPort();
    info.candidateCount = 1;
    info.localValueT = localT;
    info.remoteValueT = remoteT;
    return info;
}

bool waitFor(const std::function<bool()>& done, int ms = 15000) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        Infra::CThread::sleep(10);
    }
    return done();
}

// Two peers on loopback, each with its link socket and identity.
struct Peers {
    Peers() {
        for (Side* side : {&a, &b}) {
            side->address = Address("127.0.0.1", 0);
            EXPECT_EQ(side->socket.bind(side->address), 0);
            EXPECT_TRUE(IICEAgent::generateID(side->id, sizeof side->id));
        }
    }
    struct Side {
        Socket socket{SOCKET_TYPE_UDP};
        Address address;
        unsigned char id[8];
        Outcome outcome;
        std::unique_ptr<CICEAgent> agent{new CICEAgent()};
    };
    void start(Side& self, Side& peer, int localT, int remoteT) {
        ASSERT_TRUE(self.agent->setConfig(candidateInfo(self.socket.getFd(), self.id, peer.id, peer.address, localT, remoteT)));
        ASSERT_TRUE(self.agent->setConnInfoHandler(ConnInfoProc(&onConnection), &self.outcome));
        ASSERT_TRUE(self.agent->startConnectCheck());
    }
    Side a, b;
};

}  // namespace

TEST(ICEAgent, TwoPeersConnectAndHandOverTheLinkSocket) {
    for (int valueT : {VALUE_T_NO_GUESS, 0}) {
        Peers peers;
        peers.start(peers.a, peers.b, valueT, 0);
        peers.start(peers.b, peers.a, valueT, 0);
        ASSERT_TRUE(waitFor([&] { return peers.a.outcome.calls == 1 && peers.b.outcome.calls == 1; })) << valueT;
        EXPECT_TRUE(peers.a.outcome.ok);
        EXPECT_TRUE(peers.b.outcome.ok);
        EXPECT_EQ(peers.a.outcome.info.sockfd, peers.a.socket.getFd());
        EXPECT_STREQ(peers.a.outcome.info.remoteIp, "127.0.0.1");
        EXPECT_EQ(peers.a.outcome.info.remotePort, peers.b.address.getPort());
        EXPECT_EQ(peers.b.outcome.info.remotePort, peers.a.address.getPort());
        EXPECT_FALSE(peers.a.agent->startConnectCheck()) << "runs once";
    }
}

TEST(ICEAgent, ForeignIdentitiesAndInversionMismatchNeverConnect) {
    Peers peers;
    unsigned char stranger[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // a expects another identity than b's: b's checks are dropped.
    ASSERT_TRUE(peers.a.agent->setConfig(candidateInfo(peers.a.socket.getFd(), peers.a.id, stranger, peers.b.address, VALUE_T_NO_GUESS, 0)));
    ASSERT_TRUE(peers.a.agent->setConnInfoHandler(ConnInfoProc(&onConnection), &peers.a.outcome));
    ASSERT_TRUE(peers.a.agent->startConnectCheck());
    peers.b.agent->enableStunXor();
    peers.start(peers.b, peers.a, VALUE_T_NO_GUESS, 0);
    ASSERT_TRUE(waitFor([&] { return peers.a.outcome.calls == 1 && peers.b.outcome.calls == 1; }, 20000));
    EXPECT_FALSE(peers.a.outcome.ok);
    EXPECT_FALSE(peers.b.outcome.ok);
}

TEST(ICEAgent, PlansFollowTheValuesT) {
    Socket socket(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(socket.bind(local), 0);
    Address peer("192.0.2.10", 40000);
    unsigned char id[8] = {1, 2, 3, 4, 5, 6, 7, 8};

    {
        CICEAgent agent;
        ASSERT_TRUE(agent.setConfig(candidateInfo(socket.getFd(), id, id, peer, 0, 1)));
        const auto plan = agent.getSessionConfig();
        EXPECT_EQ(plan.size(), 401u) << "the candidate and 400 guessed ports";
        EXPECT_EQ(plan.back().timeout, 18000u);
        std::set<unsigned> ports;
        for (const auto& s : plan)
            ports.insert(s.port);
        EXPECT_EQ(ports.size(), 401u) << "no port twice";
        for (unsigned d = 1; d <= 20; ++d)
            EXPECT_EQ(ports.count(40000 - d), 1u);
        for (unsigned d = 1; d <= 60; ++d)
            EXPECT_EQ(ports.count(40000 + d), 1u);
    }
    {
        CICEAgent agent;
        ASSERT_TRUE(agent.setConfig(candidateInfo(socket.getFd(), id, id, peer, 2, 2)));
        const auto plan = agent.getSessionConfig();
        EXPECT_EQ(plan.size(), 137u) << "136 guesses and the candidate";
        std::map<int, std::vector<unsigned>> bySocket;
        for (const auto& s : plan)
            bySocket[s.socketIndex].push_back(s.port);
        EXPECT_EQ(bySocket[16], (std::vector<unsigned>{40000 + 2 * 136}));
        EXPECT_EQ(bySocket[1].front(), 40002u);
        EXPECT_EQ(bySocket[1][1], 40006u);
        EXPECT_EQ(bySocket[1][2], 40012u);
        EXPECT_EQ(plan.back().timeout, 16u * 17 / 2 * 40 + 2000);
    }
    {
        // A peer's port near the bottom: only the guesses down to port 1.
        Address low("192.0.2.10", 5);
        CICEAgent agent;
        ASSERT_TRUE(agent.setConfig(candidateInfo(socket.getFd(), id, id, low, 0, 1)));
        EXPECT_EQ(agent.getSessionConfig().size(), 401u - 16) << "4 guesses below the port, not 20";
    }
    {
        CICEAgent agent;
        ASSERT_TRUE(agent.setConfig(candidateInfo(socket.getFd(), id, id, peer, VALUE_T_NO_GUESS, 7)));
        const auto plan = agent.getSessionConfig();
        ASSERT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0].timeout, 3000u);
    }
    EXPECT_EQ(SessionConfig(0, "x", 70000, 1).port, 5488u);
    EXPECT_EQ(SessionConfig(0, "x", 1000, 1).port, 1048u);
}

TEST(ICEAgent, TooManySessionsFallBackToTheOldFlow) {
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lower = saved;
    lower.rlim_cur = 700;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lower), 0);
    Socket socket(SOCKET_TYPE_UDP);
    Address local("127.0.0.1", 0);
    ASSERT_EQ(socket.bind(local), 0);
    Address peer("192.0.2.10", 40000);
    unsigned char id[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    {
        CICEAgent first, second;
        EXPECT_TRUE(first.setConfig(candidateInfo(socket.getFd(), id, id, peer, 0, 1)));
        EXPECT_FALSE(second.setConfig(candidateInfo(socket.getFd(), id, id, peer, 0, 1)));
        EXPECT_EQ(second.getSessionConfig().size(), 17u) << "old flow: the candidate and 16 ports";
    }
    CICEAgent again;  // reservations are given back with their agents
    EXPECT_TRUE(again.setConfig(candidateInfo(socket.getFd(), id, id, peer, 0, 1)));
    setrlimit(RLIMIT_NOFILE, &saved);
}

TEST(ICEAgent, NoPlanFailsAtOnceAndTheComponentIsRegistered) {
    Peers peers;
    peers.start(peers.a, peers.b, -1, 0);
    ASSERT_TRUE(waitFor([&] { return peers.a.outcome.calls == 1; }, 2000));
    EXPECT_FALSE(peers.a.outcome.ok);

    initICEAgentComponentLibrary();
    Component::TComPtr<IICEAgent> agent = Component::createComponentObject<IICEAgent>("ICEAgent");
    ASSERT_TRUE(agent);
    EXPECT_STREQ(agent->getVersion().name, "ICEAgent");
    EXPECT_FALSE(agent->startConnectCheck()) << "no handler";
    unsigned char small[4];
    EXPECT_FALSE(IICEAgent::generateID(small, sizeof small));
}


// Hole punching through two port-preserving NATs: each side knows only the
// other's public address, as the P2P server would tell it.
TEST(ICEAgent, PeersBehindTwoMasqueradingNatsConnect) {
    if (geteuid() != 0)
        GTEST_SKIP() << "network namespaces need root";
    if (run("ip netns add strovin-ice-probe-" + std::to_string(getpid())) != 0)
        GTEST_SKIP() << "network namespaces cannot be made here";
    run("ip netns del strovin-ice-probe-" + std::to_string(getpid()));
    NattedHosts hosts(std::to_string(getpid()));
    ASSERT_TRUE(hosts.build()) << "set-up step failed: " << hosts.failed;

    Address boundA, boundB;
    const int fdA = socketInNamespace(hosts.ns("ha"), boundA);
    const int fdB = socketInNamespace(hosts.ns("hb"), boundB);
    ASSERT_GE(fdA, 0);
    ASSERT_GE(fdB, 0);
    Socket ownerA(fdA, true), ownerB(fdB, true);
    // Masquerade keeps the source port when it is free: public port = local port.
    Address publicA("203.0.113.1", boundA.getPort()), publicB("203.0.113.2", boundB.getPort());
    unsigned char idA[8], idB[8];
    ASSERT_TRUE(IICEAgent::generateID(idA, 8));
    ASSERT_TRUE(IICEAgent::generateID(idB, 8));
    Outcome outcomeA, outcomeB;
    CICEAgent agentA, agentB;
    ASSERT_TRUE(agentA.setConfig(candidateInfo(fdA, idA, idB, publicB, 0, 0)));
    ASSERT_TRUE(agentB.setConfig(candidateInfo(fdB, idB, idA, publicA, 0, 0)));
    ASSERT_TRUE(agentA.setConnInfoHandler(ConnInfoProc(&onConnection), &outcomeA));
    ASSERT_TRUE(agentB.setConnInfoHandler(ConnInfoProc(&onConnection), &outcomeB));
    ASSERT_TRUE(agentA.startConnectCheck());
    ASSERT_TRUE(agentB.startConnectCheck());
    ASSERT_TRUE(waitFor([&] { return outcomeA.calls == 1 && outcomeB.calls == 1; }, 20000));
    EXPECT_TRUE(outcomeA.ok);
    EXPECT_TRUE(outcomeB.ok);
    EXPECT_STREQ(outcomeA.info.remoteIp, "203.0.113.2");
    EXPECT_STREQ(outcomeB.info.remoteIp, "203.0.113.1");
    EXPECT_STREQ(outcomeA.info.localIp, "203.0.113.1") << "the peer reports our public address";

    // The punched path carries datagrams both ways.
    Address towardsB(outcomeA.info.remoteIp, static_cast<unsigned short>(outcomeA.info.remotePort));
    ASSERT_EQ(ownerA.sendTo("punched", 7, towardsB), 7);
    // Handshake ACKs may still be on their way: skip them.
    char buffer[64];
    Address from;
    int n = -1;
    for (int i = 0; i < 100 && n != 7; ++i)
        n = ownerB.recvFrom(buffer, sizeof buffer, from, 50);
    ASSERT_EQ(n, 7);
    EXPECT_EQ(std::string(buffer, 7), "punched");
}
