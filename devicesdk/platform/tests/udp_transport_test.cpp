// Datagram sockets: the sort queue, loopback datagrams with the first sender
// as peer, picked ports no other program shares, and, inside a pair of network namespaces the test makes, the
// numbering of local ports, multicast and broadcast.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "FakeDevice.h"
#include "NetNamespace.h"
#include "TPLayer_Select/TPUDPClient.h"
#include "TransportTestSupport.h"

using devsdktest::bytes;
using devsdktest::NetNamespacePair;
using devsdktest::Pool;
using devsdktest::RecordingListener;
using devsdktest::waitFor;
using NET_TOOL::__SF_UDP_PACKET;
using NET_TOOL::__SF_UDP_SORTQUEUE;
using NET_TOOL::TPUDPClient;

namespace {

__SF_UDP_PACKET* packet(unsigned sequence)
{
    const unsigned char byte = static_cast<unsigned char>(sequence);
    return new __SF_UDP_PACKET(&byte, 1, 1, sequence);
}

std::vector<unsigned> popAll(TPUDPClient& client, __SF_UDP_SORTQUEUE& queue)
{
    std::vector<unsigned> out;
    while (__SF_UDP_PACKET* p = client.PopPacket(&queue)) {
        out.push_back(p->sequence);
        delete p;
    }
    return out;
}

TEST(DevSdkSortQueue, ReordersRefusesDuplicatesAndSkipsLongGaps)
{
    TPUDPClient client(0, 1024, nullptr);
    __SF_UDP_SORTQUEUE queue;
    EXPECT_EQ(client.PushPacket(packet(1), &queue), 1);
    EXPECT_EQ(client.PushPacket(packet(3), &queue), 1);
    EXPECT_EQ(client.PushPacket(packet(2), &queue), 0);
    EXPECT_EQ(popAll(client, queue), (std::vector<unsigned>{1, 2, 3}));
    __SF_UDP_PACKET* duplicate = packet(3);
    EXPECT_EQ(client.PushPacket(duplicate, &queue), -1);
    delete duplicate;

    __SF_UDP_SORTQUEUE gap;
    client.PushPacket(packet(1), &gap);
    EXPECT_EQ(popAll(client, gap), (std::vector<unsigned>{1}));
    for (unsigned s = 3; s <= 32; ++s) client.PushPacket(packet(s), &gap);
    EXPECT_EQ(client.PopPacket(&gap), nullptr);
    EXPECT_EQ(gap.expected, 3u);
    std::vector<unsigned> rest = popAll(client, gap);
    ASSERT_EQ(rest.size(), 30u);
    EXPECT_EQ(rest.front(), 3u);
    EXPECT_EQ(rest.back(), 32u);

    // A short gap waits for the missing packet.
    __SF_UDP_SORTQUEUE waiting;
    client.PushPacket(packet(10), &waiting);
    client.PushPacket(packet(12), &waiting);
    EXPECT_EQ(popAll(client, waiting), (std::vector<unsigned>{10}));
    EXPECT_EQ(waiting.expected, 11u);
}

TEST(DevSdkSortQueue, SequenceWrapsFrom65535To1)
{
    TPUDPClient client(0, 1024, nullptr);
    __SF_UDP_SORTQUEUE queue;
    EXPECT_EQ(client.PushPacket(packet(65534), &queue), 0); // the first packet of an empty list
    EXPECT_EQ(client.PushPacket(packet(65535), &queue), 1);
    EXPECT_EQ(client.PushPacket(packet(1), &queue), 1);
    EXPECT_EQ(popAll(client, queue), (std::vector<unsigned>{65534, 65535, 1}));
    EXPECT_EQ(queue.expected, 2u);
}

TEST(DevSdkUdp, FirstSenderBecomesThePeerAndEveryDatagramIsAcknowledged)
{
    Pool pool(2);
    RecordingListener serverListener, senderListener, strangerListener;
    TPUDPClient server(pool.handle, 65536, &serverListener);
    ASSERT_EQ(server.Connect("127.0.0.1", 0, nullptr, 0), 0);
    const int port = server.localPort();
    ASSERT_GE(port, 10000);
    EXPECT_EQ(port % 2, 0);

    TPUDPClient sender(pool.handle, 65536, &senderListener);
    ASSERT_EQ(sender.Send(9, bytes("early")), 0); // queued before the socket exists
    ASSERT_EQ(sender.Connect("127.0.0.1", port), 0);
    ASSERT_TRUE(waitFor([&] { return serverListener.receivedText() == "early"; }));
    EXPECT_TRUE(waitFor([&] { return senderListener.ackIds() == std::vector<int>{9}; }));

    TPUDPClient stranger(pool.handle, 65536, &strangerListener);
    ASSERT_EQ(stranger.Connect("127.0.0.1", port), 0);
    ASSERT_EQ(stranger.Send(1, bytes("+late")), 0);
    ASSERT_TRUE(waitFor([&] { return serverListener.receivedText() == "early+late"; }));

    ASSERT_EQ(server.Send(2, bytes("answer")), 0);
    EXPECT_TRUE(waitFor([&] { return senderListener.receivedText() == "answer"; }));
    EXPECT_EQ(strangerListener.receivedText(), "");
}

// Every process's port counter starts at 10000: a second program of this SDK
// (a socket that allows shared addresses, as the SDK's own did) holding that
// port must not share it, or one of the two would never see its datagrams.
TEST(DevSdkUdp, APickedPortIsNotSharedWithAnotherProgram)
{
    const int other = socket(AF_INET, SOCK_DGRAM, 0);
    const int on = 1;
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in first{};
    first.sin_family = AF_INET;
    first.sin_port = htons(10000);
    // Failing, the port is held by a program running beside this test, as
    // the other tests of a parallel run hold it for a moment: asked again
    // until this test holds it, since a release just before the pick below
    // would leave it free. One held for long is held either way.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (bind(other, reinterpret_cast<sockaddr*>(&first), sizeof first) != 0 &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    Pool pool(1);
    TPUDPClient client(pool.handle, 1024, nullptr);
    ASSERT_EQ(client.Connect("127.0.0.1", 9), 0);
    EXPECT_GE(client.localPort(), 10002);
    close(other);
}

class DevSdkNamespaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (pair.notPermitted()) GTEST_SKIP() << "network namespaces are not permitted here: " << pair.error();
        ASSERT_EQ(pair.error(), "");
    }
    NetNamespacePair pair;
};

TEST_F(DevSdkNamespaces, LocalPortsAreEvenNumbersFrom10000)
{
    Pool pool(1);
    std::vector<std::unique_ptr<TPUDPClient>> clients;
    ASSERT_TRUE(pair.runInA([&] {
        for (int i = 0; i < 4; ++i) {
            clients.push_back(std::make_unique<TPUDPClient>(pool.handle, 1024, nullptr));
            ASSERT_EQ(clients.back()->Connect(pair.addressB().c_str(), 9), 0);
        }
    }));
    ASSERT_EQ(clients.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(clients[static_cast<size_t>(i)]->localPort(), 10000 + 2 * i);
}

TEST_F(DevSdkNamespaces, MulticastReachesTheOtherSideButNotTheSender)
{
    Pool pool(2);
    RecordingListener senderListener, memberListener;
    NET_TOOL::TPMulticastClient sender(pool.handle, 65536, &senderListener);
    NET_TOOL::TPMulticastClient member(pool.handle, 65536, &memberListener);
    ASSERT_TRUE(pair.runInB([&] { ASSERT_EQ(member.Connect(nullptr, 0, "239.255.77.1", 37777), 0); }));
    ASSERT_TRUE(pair.runInA([&] { ASSERT_EQ(sender.Connect(nullptr, 0, "239.255.77.1", 37777), 0); }));
    ASSERT_TRUE(waitFor([&] {
        sender.Send(1, bytes("search"));
        return memberListener.datagrams.load() > 0;
    }));
    EXPECT_EQ(memberListener.receivedText().substr(0, 6), "search");
    EXPECT_EQ(senderListener.datagrams.load(), 0);
}

TEST_F(DevSdkNamespaces, BroadcastGoesToEveryHostOfTheLink)
{
    Pool pool(2);
    RecordingListener senderListener, receiverListener;
    NET_TOOL::TPBroadcast sender(&senderListener, pool.handle);
    NET_TOOL::TPBroadcast receiver(&receiverListener, pool.handle);
    ASSERT_TRUE(pair.runInB([&] { ASSERT_EQ(receiver.Connect(nullptr, 37778, nullptr, 37778), 1); }));
    ASSERT_TRUE(pair.runInA([&] { ASSERT_EQ(sender.Connect(nullptr, 0, nullptr, 37778), 1); }));
    ASSERT_TRUE(waitFor([&] {
        sender.Send(1, bytes("who"));
        return receiverListener.datagrams.load() > 0;
    }));
    EXPECT_EQ(receiverListener.receivedText().substr(0, 3), "who");
}

// Sockets given their side's own address still hear the group and the
// broadcast (Linux delivers neither to a socket bound to a unicast address),
// and an address this host does not hold is refused.
TEST_F(DevSdkNamespaces, GroupAndBroadcastReachSocketsNamingTheirLocalAddress)
{
    Pool pool(2);
    RecordingListener senderListener, memberListener, broadcastListener, answerListener;
    NET_TOOL::TPMulticastClient sender(pool.handle, 65536, &senderListener);
    NET_TOOL::TPMulticastClient member(pool.handle, 65536, &memberListener);
    NET_TOOL::TPBroadcast broadcaster(&broadcastListener, pool.handle);
    NET_TOOL::TPBroadcast answerer(&answerListener, pool.handle);
    const std::string a = pair.addressA(), b = pair.addressB();
    ASSERT_TRUE(pair.runInB([&] {
        ASSERT_EQ(member.Connect(b.c_str(), 0, "239.255.77.2", 37779), 0);
        ASSERT_EQ(answerer.Connect(b.c_str(), 37780, nullptr, 37780), 1);
    }));
    ASSERT_TRUE(pair.runInA([&] {
        ASSERT_EQ(sender.Connect(a.c_str(), 0, "239.255.77.2", 37779), 0);
        ASSERT_EQ(broadcaster.Connect(a.c_str(), 37780, nullptr, 37780), 1);
    }));
    ASSERT_TRUE(waitFor([&] {
        sender.Send(1, bytes("group"));
        broadcaster.Send(2, bytes("all"));
        return memberListener.datagrams.load() > 0 && answerListener.datagrams.load() > 0;
    }));
    // And back: the answers reach the named-address sockets on side A.
    ASSERT_TRUE(waitFor([&] {
        member.Send(3, bytes("reply"));
        answerer.Send(4, bytes("reply"));
        return senderListener.datagrams.load() > 0 &&
               broadcastListener.receivedText().find("reply") != std::string::npos;
    }));
    EXPECT_EQ(senderListener.receivedText().substr(0, 5), "reply");

    NET_TOOL::TPMulticastClient elsewhere(pool.handle, 65536, nullptr);
    NET_TOOL::TPBroadcast nowhere(nullptr, pool.handle);
    ASSERT_TRUE(pair.runInA([&] {
        EXPECT_EQ(elsewhere.Connect(b.c_str(), 0, "239.255.77.2", 37779), -1);
        EXPECT_EQ(nowhere.Connect("not an address", 37781, nullptr, 37781), -1);
    }));
}

} // namespace
