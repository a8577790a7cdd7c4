#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <deque>
#include <random>
#include <functional>
#include <thread>
#include <algorithm>
#include <string>
#include <vector>

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "NATTraver/Socket.h"
#include "Tou/PtcpChannel.h"
#include "lossy_relay.h"
#include "connection_record.h"

using namespace Velkor;
using Memory::TSharedPtr;
using NATTraver::Address;
using NATTraver::Socket;
using Tou::CPtcpChannel;
using Tou::CPtcpChannelMng;

namespace {

bool waitFor(const std::function<bool()>& done, int ms = 10000) {
    for (int waited = 0; waited < ms; waited += 5) {
        if (done())
            return true;
        Infra::CThread::sleep(5);
    }
    return done();
}

TSharedPtr<Socket> udpSocket(Address& bound) {
    TSharedPtr<Socket> socket(new Socket(NATTraver::SOCKET_TYPE_UDP));
    bound = Address("127.0.0.1", 0);
    EXPECT_EQ(socket->bind(bound), 0);
    return socket;
}

std::atomic<int> s_arrivals{0};
void onData(unsigned long long, unsigned int) { ++s_arrivals; }

// Two channels joined over loopback UDP: a connects, b listens.
struct ChannelPair {
    explicit ChannelPair(LossyRelay* relay = nullptr) {
        Address addressA, addressB;
        socketA = udpSocket(addressA);
        socketB = udpSocket(addressB);
        // Through a relay each side talks to its own entry of the relay.
        Address towardsB = relay != nullptr ? relay->entry(0) : addressB;
        Address towardsA = relay != nullptr ? relay->entry(1) : addressA;
        if (relay != nullptr) {
            relay->setTarget(0, addressB);  // what a sends to entry 0 goes on to b
            relay->setTarget(1, addressA);
        }
        NATTraver::ConnectionInfo infoA = connectionTo(addressA, towardsB, socketA->getFd());
        NATTraver::ConnectionInfo infoB = connectionTo(addressB, towardsA, socketB->getFd());
        a = CPtcpChannelMng::create(1, 131072, 65535, Tou::ChannelHandler(&onData), infoA, socketA, "device-b",
                                    Tou::LinkThroughTypeP2P);
        b = CPtcpChannelMng::create(2, 131072, 65535, Tou::ChannelHandler(&onData), infoB, socketB, "client-a",
                                    Tou::LinkThroughTypeLocal);
    }
    ~ChannelPair() {
        CPtcpChannelMng::destroy(a);
        CPtcpChannelMng::destroy(b);
    }
    bool open() {
        return b->listen() && a->connect() && waitFor([&] {
                   return a->getState() == Tou::ptcpChannelConnSuccess && b->getState() == Tou::ptcpChannelConnSuccess;
               });
    }
    TSharedPtr<Socket> socketA, socketB;
    TSharedPtr<CPtcpChannel> a, b;
};

// Pushes `total` bytes from a to b in packets of 1200 and checks the SHA-256.
void transferIntact(ChannelPair& pair, size_t total) {
    const size_t packetSize = 1200;
    std::vector<unsigned char> data(total);
    for (size_t i = 0; i < total; ++i)
        data[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    unsigned char sentHash[SHA256_DIGEST_LENGTH], gotHash[SHA256_DIGEST_LENGTH];
    SHA256(data.data(), total, sentHash);

    std::atomic<bool> done{false};
    std::thread sender([&] {
        size_t offset = 0;
        while (offset < total && !done) {
            const size_t n = std::min(packetSize, total - offset);
            Memory::CPacket packet(n);
            std::memcpy(packet.getBuffer(), data.data() + offset, n);
            packet.resize(n);
            if (pair.a->send(packet) > 0)
                offset += n;
            else
                Infra::CThread::sleep(1);
        }
    });
    std::vector<unsigned char> received;
    received.reserve(total);
    const uint64_t deadline = Infra::CTime::getCurrentMilliSecond() + 240000;
    while (received.size() < total && Infra::CTime::getCurrentMilliSecond() < deadline &&
           pair.b->getState() == Tou::ptcpChannelConnSuccess) {
        Memory::CPacket in;
        if (pair.b->recv(in) > 0) {
            received.insert(received.end(), in.getBuffer(), in.getBuffer() + in.size());
            pair.b->pop();
        } else {
            Infra::CThread::sleep(1);
        }
    }
    done = true;
    sender.join();
    ASSERT_EQ(received.size(), total);
    SHA256(received.data(), total, gotHash);
    EXPECT_EQ(std::memcmp(sentHash, gotHash, sizeof sentHash), 0);
}

}  // namespace

TEST(PtcpChannel, CarriesTenMegabytesIntactOverUdp) {
    ChannelPair pair;
    ASSERT_TRUE(pair.open());
    const size_t total = 10 * 1024 * 1024;
    transferIntact(pair, total);
    EXPECT_GT(s_arrivals, 0) << "the channel handler hears of arrivals";

    Tou::MapPortStat stat{};
    pair.a->query(stat);
    EXPECT_STREQ(stat.deviceId, "device-b");
    EXPECT_STREQ(stat.remoteAddress, "127.0.0.1");
    Tou::MapPortRate rate{};
    pair.b->query(rate);
    EXPECT_EQ(rate.recvKBytes, total / 1024);
    Tou::P2PTraversalInfo traversal{};
    pair.b->getTravelsalInfo(traversal);
    EXPECT_EQ(traversal.linkType, Tou::LinkThroughTypeLocal);
    EXPECT_STREQ(traversal.peerId, "client-a");
}

TEST(PtcpChannel, SurvivesLossAndDelayThroughARelay) {
    LossyRelay relay(2, 5);
    ChannelPair pair(&relay);
    ASSERT_TRUE(pair.open());
    transferIntact(pair, 8 * 1024 * 1024);
}

TEST(PtcpChannel, EveryStreamIsClockedBeyondThirtyTwo) {
    // A listening end becomes established only through its clock (the
    // delayed acknowledgement), so every pair opening shows every stream ticks.
    std::vector<std::unique_ptr<ChannelPair>> pairs;
    for (int i = 0; i < 36; ++i)
        pairs.emplace_back(new ChannelPair());
    for (auto& pair : pairs)
        ASSERT_TRUE(pair->b->listen() && pair->a->connect());
    for (size_t i = 0; i < pairs.size(); ++i)
        EXPECT_TRUE(waitFor([&] { return pairs[i]->b->getState() == Tou::ptcpChannelConnSuccess; })) << "pair " << i;
}

TEST(PtcpChannel, SupervisionFailsSilentConnectsAndIdleChannels) {
    Address local, nobody;
    TSharedPtr<Socket> socket = udpSocket(local);
    TSharedPtr<Socket> silent = udpSocket(nobody);  // never answers
    NATTraver::ConnectionInfo info = connectionTo(local, nobody, socket->getFd());
    TSharedPtr<CPtcpChannel> channel = CPtcpChannelMng::create(3, 131072, 65535, Tou::ChannelHandler(), info, socket,
                                                               "mute", Tou::LinkThroughTypeRelay);
    ASSERT_TRUE(channel->connect());
    EXPECT_EQ(channel->getState(), Tou::ptcpChannelConnStart);
    const unsigned long long start = Infra::CTime::getCurrentMilliSecond();
    channel->heartbeat(start + 5000);
    EXPECT_EQ(channel->getState(), Tou::ptcpChannelConnStart);
    channel->heartbeat(start + 10001 + 100);
    EXPECT_EQ(channel->getState(), Tou::ptcpChannelConnFail);
    channel->heartbeat(start + 10200);
    EXPECT_EQ(channel->getState(), Tou::ptcpChannelDisconnect);
    CPtcpChannelMng::destroy(channel);

    ChannelPair pair;
    ASSERT_TRUE(pair.open());
    const unsigned long long now = Infra::CTime::getCurrentMilliSecond();
    pair.a->longTimeTaskDeal(now + 1000);
    EXPECT_EQ(pair.a->getState(), Tou::ptcpChannelConnSuccess);
    pair.a->longTimeTaskDeal(now + 30001 + 500);
    EXPECT_EQ(pair.a->getState(), Tou::ptcpChannelDisconnect);
}

TEST(PtcpChannel, ManagerIdsAndLookups) {
    // Raw ids may repeat; the table never holds one twice.
    std::vector<std::unique_ptr<ChannelPair>> many;
    std::set<unsigned int> ids;
    for (int i = 0; i < 200; ++i) {
        many.emplace_back(new ChannelPair());
        ids.insert(many.back()->a->getChannelId());
        ids.insert(many.back()->b->getChannelId());
    }
    EXPECT_EQ(ids.size(), 400u);
    many.clear();
    ChannelPair pair;
    const unsigned int id = pair.a->getChannelId();
    EXPECT_NE(id, pair.b->getChannelId());
    TSharedPtr<CPtcpChannel> found;
    ASSERT_TRUE(CPtcpChannelMng::getPtcpChannel(id, found));
    EXPECT_EQ(found, pair.a);
    EXPECT_TRUE(CPtcpChannelMng::destroy(id));
    EXPECT_FALSE(CPtcpChannelMng::destroy(id));
    EXPECT_FALSE(CPtcpChannelMng::getPtcpChannel(id, found));
}

TEST(PtcpTransport, RefusesMisuse) {
    struct Quiet : Tou::IPtcpNotify {
        void onConnect(int) override {}
        void onException(int) override {}
        void onClose() override {}
        void onReadEnable() override {}
        void onWriteEnable() override {}
    } quiet;
    Tou::CPtcp* ptcp = new Tou::CPtcp(&quiet, 0);
    EXPECT_EQ(ptcp->connect("127.0.0.1", 4000), -1) << "must be bound first";
    EXPECT_EQ(ptcp->listen("127.0.0.1", 4000), -1);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_EQ(ptcp->bind(fds[0]), -1) << "a pipe is not a socket";
    close(fds[0]);
    close(fds[1]);
    const int one = 1;
    int value = 0;
    EXPECT_EQ(ptcp->setsockopt(6, &one, sizeof one), -1);
    EXPECT_EQ(ptcp->setsockopt(7, &one, sizeof one), -1);
    EXPECT_EQ(ptcp->setsockopt(8, &one, sizeof one), 0);
    EXPECT_EQ(ptcp->getsockopt(1, &value, sizeof value), -1);
    EXPECT_EQ(ptcp->getsockopt(3, &value, sizeof value), -1);
    EXPECT_EQ(ptcp->getsockopt(5, &value, sizeof value), 0);
    EXPECT_EQ(value, 80);
    EXPECT_EQ(ptcp->setsockopt(0, nullptr, 4), -1);
    char text[4];
    EXPECT_EQ(ptcp->send(text, 4, nullptr), -1);
    EXPECT_EQ(ptcp->perform(nullptr, false), -1);
    ptcp->close();
}
