#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "Infra/Thread.h"
#include "NATTraver/Socket.h"
#include "Tou/MsgFilter.h"
#include "Tou/P2PMessageParser.h"
#include "Tou/UdpClient.h"
#include "Tou/Wsse.h"

using namespace Velkor;
using namespace Velkor::Tou;
using NATTraver::Address;
using NATTraver::Socket;

namespace {

// A signalling server stand-in: counts requests; answers 401 with its own
// clock until a request is signed with that clock, then 200 (or never answers).
class SignallingServer {
public:
    enum Mode { silent, challengeThenAccept, alwaysChallenge, wrongSequence, fromElsewhere };
    explicit SignallingServer(Mode mode) : m_mode(mode) {
        m_address = Address("127.0.0.1", 0);
        m_socket.bind(m_address);
        m_thread = std::thread([this] { run(); });
    }
    ~SignallingServer() {
        m_stop = true;
        m_thread.join();
    }
    int port() { return m_address.getPort(); }
    int requests() const { return m_requests; }

private:
    void run() {
        char buffer[8192];
        const char* serverDate = "2020-01-02T03:04:05Z";
        while (!m_stop) {
            Address from;
            const int n = m_socket.recvFrom(buffer, sizeof buffer - 1, from, 20);
            if (n <= 0)
                continue;
            ++m_requests;
            if (m_mode == silent)
                continue;
            HTTP_REC request;
            if (phttp_parse(&request, buffer, n) <= 0)
                continue;
            HTTP_REC reply;
            std::memset(&reply, 0, sizeof reply);
            reply.kind = HTTP_KIND_RESPONSE;
            reply.cseq = m_mode == wrongSequence ? request.cseq + 1 : request.cseq;
            const bool signedWithOurClock = std::strcmp(request.wsse.created, serverDate) == 0;
            if (m_mode == challengeThenAccept && signedWithOurClock) {
                reply.status = 200;
                std::strcpy(reply.reason, "OK");
            } else {
                reply.status = 401;
                std::strcpy(reply.reason, "Unauthorized");
                std::strcpy(reply.date, serverDate);
            }
            char text[8192];
            if (m_mode == wrongSequence || m_mode == fromElsewhere)
                reply.status = 200;
            const int length = phttp_generate(&reply, text, sizeof text);
            // A third party answering in the server's place.
            Socket other(NATTraver::SOCKET_TYPE_UDP);
            (m_mode == fromElsewhere ? other : m_socket).sendTo(text, static_cast<unsigned>(length), from);
        }
    }
    Mode m_mode;
    Socket m_socket{NATTraver::SOCKET_TYPE_UDP};
    Address m_address;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

HttpReqPars probe() {
    HttpReqPars request;
    request.method = 1;
    request.path = "/probe/p2psrv";
    request.authenticate = true;
    request.user = "P2PClient";
    request.password = "key";
    return request;
}

}  // namespace

TEST(SignallingTransport, ResendScheduleAndServerClockAfter401) {
    {
        SignallingServer server(SignallingServer::silent);
        char request[] = "QXGET /x HTTP/1.1\r\n\r\n", reply[64];
        EXPECT_LE(UdpQuery(Memory::TSharedPtr<Socket>(), request, sizeof request - 1, "127.0.0.1", server.port(), reply,
                           sizeof reply, 200),
                  0);
        EXPECT_EQ(server.requests(), 1) << "200 ms: one send";
    }
    {
        SignallingServer server(SignallingServer::silent);
        char request[] = "QXGET /x HTTP/1.1\r\n\r\n", reply[64];
        UdpQuery(Memory::TSharedPtr<Socket>(), request, sizeof request - 1, "127.0.0.1", server.port(), reply,
                 sizeof reply, 3000);
        EXPECT_EQ(server.requests(), 6) << "3000 ms: six sends";
    }
    {
        SignallingServer server(SignallingServer::challengeThenAccept);
        HttpReqPars request = probe();
        HttpRespPars response;
        ASSERT_TRUE(HttpQuery(Memory::TSharedPtr<Socket>(), request, "127.0.0.1", server.port(), response, 3000));
        EXPECT_EQ(response.status, 200) << "signed again with the server's Date";
        EXPECT_EQ(response.cseq, request.cseq);
    }
    {
        SignallingServer server(SignallingServer::challengeThenAccept);
        HttpReqPars request = probe();
        HttpRespPars response;
        ASSERT_TRUE(HttpQuery(Memory::TSharedPtr<Socket>(), request, "127.0.0.1", server.port(), response, 200));
        EXPECT_EQ(response.status, 401) << "no retry within 200 ms";
        EXPECT_EQ(server.requests(), 1);
    }
    {
        SignallingServer server(SignallingServer::alwaysChallenge);
        HttpReqPars request = probe();
        HttpRespPars response;
        ASSERT_TRUE(HttpQuery(Memory::TSharedPtr<Socket>(), request, "127.0.0.1", server.port(), response, 700));
        EXPECT_EQ(response.status, 401);
        EXPECT_EQ(server.requests(), 1 + 5) << "retries waiting 200, 300, 400, 500, 600 ms";
    }
}

namespace {
struct Owner : IUdpClientNotify {
    void onPacket() override { ++packets; }
    void onClose() override { ++closed; }
    void onTimer() override { ++timers; }
    std::atomic<int> packets{0}, closed{0}, timers{0};
};
}  // namespace

TEST(SignallingTransport, OnlyTheAskedPeersAnswerToThisRequestCounts) {
    for (auto mode : {SignallingServer::wrongSequence, SignallingServer::fromElsewhere}) {
        SignallingServer server(mode);
        HttpReqPars request = probe();
        HttpRespPars response;
        EXPECT_FALSE(HttpQuery(Memory::TSharedPtr<Socket>(), request, "127.0.0.1", server.port(), response, 500))
            << (mode == SignallingServer::wrongSequence ? "another sequence number" : "another sender");
    }
}

TEST(SignallingTransport, PolledEndpointAndOneShotTimer) {
    Owner owner;
    CUdpClient client(&owner);
    ASSERT_TRUE(client.Open(nullptr));
    client.SetTimer(0);
    for (int i = 0; i < 200 && (owner.packets < 3 || owner.timers == 0); ++i)
        Infra::CThread::sleep(10);
    EXPECT_GE(owner.packets, 3) << "polled every 10 ms";
    EXPECT_EQ(owner.timers, 1) << "a timer of 0 fires at the next poll, once";
    Infra::CThread::sleep(50);
    EXPECT_EQ(owner.timers, 1);
    client.Close();
    EXPECT_EQ(owner.closed, 1);
    const int afterClose = owner.packets;
    Infra::CThread::sleep(50);
    EXPECT_EQ(owner.packets, afterClose) << "not polled after Close";
}

// An endpoint whose owner acts only on datagrams and its timer is passed
// over while nothing comes, and polled once a datagram is there.
struct ReadingOwner : Owner {
    void onPacket() override {
        ++packets;
        char buffer[64];
        Address from;
        if (client != nullptr && client->Recv(buffer, sizeof buffer, from) > 0)
            ++datagrams;
    }
    CUdpClient* client = nullptr;
    std::atomic<int> datagrams{0};
};

TEST(SignallingTransport, ADataOnlyEndpointWaitsForItsDatagramsAndTimer) {
    ReadingOwner owner;
    CUdpClient client(&owner, nullptr, true);
    owner.client = &client;
    ASSERT_TRUE(client.Open(nullptr));
    Infra::CThread::sleep(200);
    EXPECT_LT(owner.packets, 10) << "not polled every 10 ms while nothing comes";
    // The endpoint's socket gets its port with its first datagram out.
    Socket peer(Velkor::NATTraver::SOCKET_TYPE_UDP);
    Address any("127.0.0.1", 0), at, to;
    ASSERT_EQ(peer.bind(any), 0);
    ASSERT_EQ(peer.getSockName(at), 0);
    char ask[] = "ask";
    ASSERT_GT(client.SendTo(ask, 3, at), 0);
    char got[8];
    ASSERT_GT(peer.recvFrom(got, sizeof got, to, 2000), 0);
    for (int sent = 0; sent < 2; ++sent) {
        char text[] = "hello";
        ASSERT_GT(peer.sendTo(text, 5, to), 0);
        for (int i = 0; i < 200 && owner.datagrams <= sent; ++i)
            Infra::CThread::sleep(10);
        EXPECT_EQ(owner.datagrams, sent + 1);
    }
    client.SetTimer(0);
    for (int i = 0; i < 200 && owner.timers == 0; ++i)
        Infra::CThread::sleep(10);
    EXPECT_EQ(owner.timers, 1) << "the timer still fires at the next pass";
    client.Close();
}

namespace {
unsigned long long s_filterNow = 1000000;
unsigned long long filterClock() { return s_filterNow; }
}  // namespace

TEST(MsgFilter, RequestsAndResponsesLiveTwentySeconds) {
    CMsgFilter filter(&filterClock);
    filter.CacheReqMsg(7);
    s_filterNow += 19000;
    EXPECT_TRUE(filter.GetReqMsg(7)) << "a repeat after 19 s is dropped";
    s_filterNow += 2000;
    EXPECT_FALSE(filter.GetReqMsg(7)) << "after 21 s it is delivered again";
    char text[] = "HTTP/1.1 200 OK\r\n\r\n";
    Address to("127.0.0.1", 9);
    filter.CacheRspMsg(8, text, -1, &to);
    MsgNode node;
    ASSERT_NE(filter.GetRspMsg(8, node), nullptr);
    EXPECT_EQ(node.text, text);
    EXPECT_EQ(node.to.getPort(), 9);
    s_filterNow += 25000;
    EXPECT_EQ(filter.GetRspMsg(8, node), nullptr);
}

TEST(P2PMessageParser, CandidateAddressesAndIdentities) {
    std::string thirteen;
    for (int i = 1; i <= 13; ++i)
        thirteen += (i == 1 ? "" : ",") + std::string("10.0.0.") + std::to_string(i);
    BodyMap body{{"LocalAddr", thirteen + ":5000"},
                 {"PubAddr", "1.1.1.1,2.2.2.2,3.3.3.3:6000"},
                 {"Identify", "a b c"}};
    NATTraver::CandidateInfo info;
    ASSERT_TRUE(CP2PMessageParser::msg2Addr(body, info));
    ASSERT_EQ(info.candidateCount, 14) << "12 local and 2 public";
    EXPECT_STREQ(info.candidates[11].ip, "10.0.0.12");
    EXPECT_EQ(info.candidates[11].port, 5000);
    EXPECT_STREQ(info.candidates[13].ip, "2.2.2.2");
    EXPECT_EQ(info.candidates[13].port, 6000);
    EXPECT_EQ(info.peerId[0], 0x0a);
    EXPECT_EQ(info.peerId[2], 0x0c);
    EXPECT_EQ(info.peerId[3], 0) << "fewer than 8 numbers fill only those bytes";

    BodyMap noPublic{{"LocalAddr", "10.0.0.1:5000"}};
    EXPECT_FALSE(CP2PMessageParser::msg2Addr(noPublic, info));
    EXPECT_FALSE(CP2PMessageParser::string2Addr("10.0.0.1", info, 2)) << "no port";
    // A port no socket can have would steer the ICE agent's port guesses
    // (billions of planned ports, a negative one cast to unsigned).
    for (const char* value : {"1.1.1.1:65536", "1.1.1.1:-1", "1.1.1.1:2000000000", "1.1.1.1:99999999999"}) {
        BodyMap badPort{{"PubAddr", value}};
        EXPECT_FALSE(CP2PMessageParser::msg2Addr(badPort, info)) << value;
    }
    for (const char* value : {"1.1.1.1:0", "1.1.1.1:65535"}) {
        BodyMap edgePort{{"PubAddr", value}};
        EXPECT_TRUE(CP2PMessageParser::msg2Addr(edgePort, info)) << value;
    }

    NATTraver::CandidateInfo own{};
    const unsigned char id[8] = {0x01, 0xab, 0x00, 0x10, 0xff, 2, 3, 4};
    std::memcpy(own.localId, id, 8);
    own.candidateCount = 2;
    own.candidates[0].port = 7000;
    std::strcpy(own.candidates[1].ip, "198.51.100.9");
    own.candidates[1].port = 7001;
    BodyMap out;
    ASSERT_TRUE(CP2PMessageParser::addr2Msg(own, {"10.0.0.2", "10.0.0.1"}, out, "203.0.113.4", 7002));
    EXPECT_EQ(out["Identify"], "1 ab 0 10 ff 2 3 4");
    EXPECT_EQ(out["LocalAddr"], "10.0.0.1,10.0.0.2:7000");
    EXPECT_EQ(out["PubAddr"], "198.51.100.9:7001");
    EXPECT_EQ(out["PortMapAddr"], "203.0.113.4:7002");

    RelayAddrPort relay;
    relay.address = "kept";
    EXPECT_EQ(CP2PMessageParser::string2RelayAddr("no-port", relay), -1);
    EXPECT_EQ(relay.address, "kept");
    EXPECT_EQ(CP2PMessageParser::string2RelayAddr("relay.example:3000", relay), 3000);
    EXPECT_EQ(relay.address, "relay.example");
}
