// The datagram sockets' packet rules, fed the way the transport hands over
// datagrams, and a real round trip over loopback.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "LinkTestSupport.h"
#include "qxdvr/Net/UdpSocket.h"

using devsdktest::Engine;

namespace {

struct Units {
    std::mutex mutex;
    std::vector<std::string> seen; // "s:" statistics, "p:" packet
    static int onPacket(unsigned char* unit, int len, void* user) { return add(user, "p:", unit, len); }
    static int onStat(unsigned char* unit, int len, void* user) { return add(user, "s:", unit, len); }
    static int onBroadcast(void*, unsigned char* unit, unsigned int len, void*, void* user)
    {
        return add(user, "b:", unit, static_cast<int>(len));
    }
    static int add(void* user, const char* tag, unsigned char* unit, int len)
    {
        auto* self = static_cast<Units*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->seen.push_back(tag + std::string(reinterpret_cast<char*>(unit), static_cast<size_t>(len)));
        return 0;
    }
};

// An 8-byte lead, a 32-byte header announcing the extension, the extension.
std::string udpUnit(const std::string& extension, char fill = 'u')
{
    std::string unit(40, fill);
    const uint32_t n = static_cast<uint32_t>(extension.size());
    for (int i = 0; i < 4; ++i) unit[12 + i] = static_cast<char>(n >> (8 * i));
    return unit + extension;
}

int feed(NET_TOOL::ITPListener& socket, std::string bytes)
{
    return socket.onData(0, -1, reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
}

} // namespace

TEST(DvrDatagramSockets, UdpUnitsInOrderStatisticsFirst)
{
    Engine engine;
    CUdpSocket socket(engine.handle);
    ASSERT_EQ(1, socket.CreateRecvBuf(102400));
    EXPECT_EQ(-1, socket.CreateRecvBuf(102400));
    Units units;
    socket.SetCallBack(&Units::onPacket, &Units::onStat, &units);

    feed(socket, std::string(8, 'x')); // too short: ignored
    EXPECT_TRUE(units.seen.empty());
    const std::string first = udpUnit("");
    const std::string second = udpUnit("abc", 'w');
    EXPECT_EQ(0, feed(socket, first + second));
    ASSERT_EQ(4u, units.seen.size());
    EXPECT_EQ("s:" + first, units.seen[0]);
    EXPECT_EQ("p:" + first, units.seen[1]);
    EXPECT_EQ("p:" + second, units.seen[3]);

    // A unit split over two datagrams is delivered once it is whole.
    const std::string third = udpUnit(std::string(100, 'z'));
    feed(socket, third.substr(0, 60));
    EXPECT_EQ(4u, units.seen.size());
    feed(socket, third.substr(60));
    ASSERT_EQ(6u, units.seen.size());
    EXPECT_EQ("p:" + third, units.seen[5]);

    // An impossible length drops what is held; the next unit stands alone.
    std::string huge = udpUnit("");
    huge[12] = static_cast<char>(51168 & 0xFF);
    huge[13] = static_cast<char>(51168 >> 8);
    feed(socket, huge);
    feed(socket, first);
    ASSERT_EQ(8u, units.seen.size());
    EXPECT_EQ("p:" + first, units.seen[7]);
}

TEST(DvrDatagramSockets, MulticastSearchMessagesAndMedia)
{
    Engine engine;
    CMulticastSocket socket(engine.handle);
    Units units;
    socket.SetCallBack(&Units::onPacket, &Units::onStat, &units);
    // Without a reserve the transport keeps every byte.
    EXPECT_EQ(14, feed(socket, std::string("QXDD\0\0\0\x06search", 14)));
    ASSERT_EQ(1, socket.CreateRecvBuf(102400));
    EXPECT_EQ(0, feed(socket, std::string("QXDD\0\0\0\x06search", 14)));
    const std::string media = udpUnit("frame");
    EXPECT_EQ(0, feed(socket, media));
    ASSERT_EQ(2u, units.seen.size());
    EXPECT_EQ("p:search", units.seen[0]);
    EXPECT_EQ("p:" + media.substr(8), units.seen[1]); // the lead is not passed on
    // A search message not yet whole stays with the transport.
    EXPECT_EQ(10, feed(socket, std::string("QXDD\0\0\0\x06sear", 12).substr(0, 10)));
}

TEST(DvrDatagramSockets, BroadcastLengthIsTheSumOfItsThreeFields)
{
    Engine engine;
    CBroadcast socket(engine.handle);
    ASSERT_EQ(1, socket.CreateRecvBuf(102400));
    Units units;
    socket.SetCallBack(&Units::onBroadcast, &units);
    std::string unit(32, '\0');
    unit[2] = 3;  // 3
    unit[4] = 4;  // + 4
    unit[20] = 5; // + 5
    unit += std::string(12, 'e');
    EXPECT_EQ(7, feed(socket, unit + std::string(7, '\0'))); // too short to read: kept
    ASSERT_EQ(1u, units.seen.size());
    EXPECT_EQ("b:" + unit, units.seen[0]);
}

TEST(DvrDatagramSockets, UdpRoundTripOverLoopback)
{
    Engine engine;
    CUdpSocket receiver(engine.handle);
    CUdpSocket sender(engine.handle);
    ASSERT_EQ(1, receiver.CreateRecvBuf(102400));
    Units units;
    receiver.SetCallBack(&Units::onPacket, nullptr, &units);
    ASSERT_EQ(0, receiver.ConnectHost("127.0.0.1", 0, "127.0.0.1", 9, 0));
    char ip[64] = {};
    int port = 0;
    receiver.GetSockLocalAddr(ip, port);
    ASSERT_NE(0, port);
    ASSERT_EQ(0, sender.ConnectHost("127.0.0.1", port, 1000));
    std::string unit = udpUnit("over the wire");
    ASSERT_EQ(0, sender.WriteData(&unit[0], static_cast<int>(unit.size())));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> lock(units.mutex);
        return !units.seen.empty();
    }));
    std::lock_guard<std::mutex> lock(units.mutex);
    EXPECT_EQ("p:" + unit, units.seen[0]);
}
