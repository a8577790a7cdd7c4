#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Tou/PhonyTcp.h"

using namespace Velkor;
using Tou::CPhonyTcp;

namespace {

uint32_t g_now = 1000;
uint32_t fakeClock() { return g_now; }

struct Datagram {
    uint32_t deliverAt;
    std::string bytes;
};

// One end of an in-memory link: what it sends lands in the peer's inbox
// after the link's delay, unless the link drops it.
struct End : Tou::IPhonyTcpNotify {
    explicit End(const char* name) : name(name), tcp(this, &fakeClock) {}

    void OnTcpOpen(CPhonyTcp*) override { ++opened; }
    void OnTcpReadable(CPhonyTcp*) override {}
    void OnTcpWriteable(CPhonyTcp*) override { ++writeable; }
    void OnTcpClosed(CPhonyTcp*, unsigned int reason) override { closedReason = reason; }
    int TcpWritePacket(CPhonyTcp*, iovec* pieces, int count) override {
        std::string bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(static_cast<const char*>(pieces[i].iov_base), pieces[i].iov_len);
        sent.push_back(bytes);
        if (!mute && (lossPercent == 0 || random() % 100 >= lossPercent)) {
            const uint32_t jitter = reorder ? random() % 30 : 0;
            peer->inbox.push_back({g_now + delay + jitter, bytes});
        }
        return 0;
    }

    std::string name;
    CPhonyTcp tcp;
    End* peer = nullptr;
    std::deque<Datagram> inbox;
    std::vector<std::string> sent;
    std::mt19937 random{7};
    unsigned lossPercent = 0;
    bool reorder = false;
    bool mute = false;
    uint32_t delay = 5;
    int opened = 0, writeable = 0;
    unsigned closedReason = 0;
};

struct Link {
    Link() {
        a.peer = &b;
        b.peer = &a;
        g_now = 1000;
    }
    // Advances the clock by 10 ms: delivers what is due, then runs both clocks.
    void tick() {
        g_now += 10;
        for (End* end : {&a, &b}) {
            std::deque<Datagram> later;
            std::vector<Datagram> due;
            for (Datagram& d : end->inbox) {
                if (static_cast<int32_t>(d.deliverAt - g_now) <= 0)
                    due.push_back(d);
                else
                    later.push_back(d);
            }
            end->inbox.swap(later);
            for (Datagram& d : due)
                end->tcp.notifyPacket(d.bytes.data(), static_cast<unsigned>(d.bytes.size()));
        }
        for (End* end : {&a, &b}) {
            int ms = 0;
            if (end->tcp.getNextClock(g_now, ms))
                end->tcp.notifyClock(g_now);
        }
    }
    bool runUntil(const std::function<bool()>& done, int maxTicks) {
        for (int i = 0; i < maxTicks; ++i) {
            if (done())
                return true;
            tick();
        }
        return done();
    }
    bool establish() {
        if (a.tcp.connect() != 0)
            return false;
        return runUntil([&] { return a.tcp.state() == CPhonyTcp::TCP_ESTABLISHED && b.tcp.state() == CPhonyTcp::TCP_ESTABLISHED; },
                        2000);
    }
    End a{"a"}, b{"b"};
};

Memory::CPacket packetOf(const std::string& bytes) {
    Memory::CPacket p(bytes.size());
    std::memcpy(p.getBuffer(), bytes.data(), bytes.size());
    p.resize(bytes.size());
    return p;
}

// Moves `count` numbered packets of `size` bytes from a to b and checks each
// arrives once, whole and in order.
void transfer(Link& link, int count, size_t size) {
    int sent = 0, received = 0;
    ASSERT_TRUE(link.runUntil(
        [&] {
            while (sent < count) {
                std::string body(size, static_cast<char>('a' + sent % 26));
                std::memcpy(&body[0], &sent, sizeof sent);
                Memory::CPacket p = packetOf(body);
                if (link.a.tcp.send(p) < 0) {
                    EXPECT_EQ(link.a.tcp.getError(), EWOULDBLOCK);
                    break;
                }
                ++sent;
            }
            Memory::CPacket in;
            while (link.b.tcp.recv(in, true) > 0) {
                int number = -1;
                EXPECT_EQ(in.size(), size);
                std::memcpy(&number, in.getBuffer(), sizeof number);
                EXPECT_EQ(number, received) << "packets arrive once and in order";
                EXPECT_EQ(in.getBuffer()[size - 1], static_cast<unsigned char>('a' + number % 26));
                EXPECT_EQ(link.b.tcp.pop(), Tou::bufferOk);
                ++received;
            }
            return received == count;
        },
        200000))
        << "received " << received << " of " << count;
}

}  // namespace

TEST(PhonyTcp, ConnectAndListenEstablishBothEnds) {
    Link link;
    ASSERT_TRUE(link.establish());
    EXPECT_EQ(link.a.opened, 1);
    EXPECT_EQ(link.b.opened, 1);
    EXPECT_EQ(link.a.tcp.connect(), -1);
    EXPECT_EQ(link.a.tcp.getError(), EINVAL);
    // The connect segment: control flag, payload code 0 and the window-scale option.
    const std::string& first = link.a.sent.front();
    ASSERT_EQ(first.size(), 28u);
    EXPECT_EQ(first.substr(0, 4), "PTCP");
    EXPECT_EQ(first[13], 0x02);
    EXPECT_EQ(first.substr(24), std::string("\x00\x03\x01\x00", 4));
}

TEST(PhonyTcp, SimultaneousConnect) {
    Link link;
    ASSERT_EQ(link.a.tcp.connect(), 0);
    ASSERT_EQ(link.b.tcp.connect(), 0);
    EXPECT_TRUE(link.runUntil([&] { return link.a.tcp.state() == CPhonyTcp::TCP_ESTABLISHED && link.b.tcp.state() == CPhonyTcp::TCP_ESTABLISHED; }, 2000));
    transfer(link, 50, 500);
}

TEST(PhonyTcp, ConnectIsRetriedAfterThreeSecondsThenEveryHundredMs) {
    Link link;
    link.a.mute = true;
    ASSERT_EQ(link.a.tcp.connect(), 0);
    ASSERT_EQ(link.a.sent.size(), 1u);
    const uint32_t start = g_now;
    link.runUntil([&] { return link.a.sent.size() == 2; }, 1000);
    EXPECT_NEAR(static_cast<double>(g_now - start), 3000, 20);
    link.runUntil([&] { return link.a.sent.size() == 4; }, 1000);
    EXPECT_NEAR(static_cast<double>(g_now - start), 3200, 30);
    link.a.mute = false;
    EXPECT_TRUE(link.runUntil([&] { return link.a.tcp.state() == CPhonyTcp::TCP_ESTABLISHED; }, 100));
}

TEST(PhonyTcp, LossAndReorderingStillDeliverEveryPacketInOrder) {
    Link link;
    ASSERT_TRUE(link.establish());
    link.a.lossPercent = link.b.lossPercent = 5;
    link.a.reorder = link.b.reorder = true;
    transfer(link, 3000, 1000);
    EXPECT_EQ(link.a.closedReason, 0u);
    EXPECT_EQ(link.b.closedReason, 0u);
}

TEST(PhonyTcp, MalformedAndForeignDatagrams) {
    Link link;
    ASSERT_TRUE(link.establish());
    std::string header = link.a.sent.back().substr(0, 24);
    EXPECT_TRUE(link.b.tcp.notifyPacket("short", 5)) << "ignored, not an error";
    std::string foreign = header;
    foreign[0] = 'X';
    EXPECT_TRUE(link.b.tcp.notifyPacket(foreign.data(), 24));
    std::string control = header + std::string(1, '\0');
    control[13] = 0x02;
    EXPECT_FALSE(link.b.tcp.notifyPacket(control.data(), 25)) << "Missing control code";
    control += '\x09';
    control[24] = 5;
    EXPECT_FALSE(link.b.tcp.notifyPacket(control.data(), 26)) << "unknown control code";
    std::string badExtension = header + std::string(1, '\x40');
    badExtension[12] = 1;
    EXPECT_FALSE(link.b.tcp.notifyPacket(badExtension.data(), 25)) << "extension longer than the datagram";
    std::vector<char> huge(65536, 0);
    EXPECT_FALSE(link.b.tcp.notifyPacket(huge.data(), 65536));
    EXPECT_EQ(link.b.tcp.state(), CPhonyTcp::TCP_ESTABLISHED);
    // A huge window-scale option must not shift past the width of the window.
    std::string scale = header + std::string("\x00\x03\x01\x40", 4);
    scale[13] = 0x02;
    EXPECT_TRUE(link.b.tcp.notifyPacket(scale.data(), static_cast<unsigned>(scale.size())));
    std::string reset = header;
    reset[13] = 0x04;
    EXPECT_FALSE(link.b.tcp.notifyPacket(reset.data(), 24));
    EXPECT_EQ(link.b.closedReason, static_cast<unsigned>(ECONNRESET));
    EXPECT_FALSE(link.b.tcp.notifyPacket(header.data(), 24)) << "closed";
}

TEST(PhonyTcp, SendAndReceiveNeedAnEstablishedConnection) {
    Link link;
    Memory::CPacket p = packetOf("x");
    EXPECT_EQ(link.a.tcp.send(p), -1);
    EXPECT_EQ(link.a.tcp.getError(), ENOTCONN);
    EXPECT_EQ(link.a.tcp.recv(p, false), -1);
    EXPECT_EQ(link.a.tcp.getError(), ENOTCONN);
    ASSERT_TRUE(link.establish());
    EXPECT_EQ(link.b.tcp.recv(p, false), -1);
    EXPECT_EQ(link.b.tcp.getError(), EWOULDBLOCK);
    EXPECT_EQ(link.a.tcp.readv(), -1);
}

// A receiver whose buffer one packet fills closes its window; a reader that
// peeks and pops must reopen it, or nothing more ever arrives.
TEST(PhonyTcp, ClosedWindowReopensWhenThePeekedPacketIsPopped) {
    Link link;
    ASSERT_EQ(link.b.tcp.setOption(2, 60000), 0);
    ASSERT_TRUE(link.establish());
    Memory::CPacket big = packetOf(std::string(60000, 'z'));
    ASSERT_GT(link.a.tcp.send(big), 0);
    Memory::CPacket in;
    ASSERT_TRUE(link.runUntil([&] { return link.b.tcp.isReceiveBufferFull() && link.a.tcp.getBytesInFlight() == 0; }, 2000));
    ASSERT_EQ(link.b.tcp.recv(in, true), 60000);
    ASSERT_EQ(link.b.tcp.pop(), Tou::bufferOk);
    Memory::CPacket after = packetOf("after");
    ASSERT_GT(link.a.tcp.send(after), 0);
    EXPECT_TRUE(link.runUntil([&] { return link.b.tcp.recv(in, false) == 5; }, 3000)) << "the window stayed closed";
}

TEST(PhonyTcp, SilentPeerWithAClosedWindowIsGivenUpAfterFifteenSeconds) {
    Link link;
    ASSERT_EQ(link.b.tcp.setOption(2, 60000), 0);
    ASSERT_TRUE(link.establish());
    Memory::CPacket p = packetOf(std::string(1000, 'w'));
    ASSERT_TRUE(link.runUntil(
        [&] {
            while (link.a.tcp.send(p) > 0) {
            }
            return link.a.tcp.getBytesInFlight() == 0 && link.a.tcp.getBytesBufferedNotSent() > 0;
        },
        5000))
        << "the receiver's window closes";
    EXPECT_TRUE(link.b.tcp.isReceiveBufferFull());
    link.runUntil([&] { return false; }, 500);  // probes are answered: nothing gives up
    EXPECT_EQ(link.a.closedReason, 0u);
    link.b.mute = true;
    const uint32_t silentFrom = g_now;
    EXPECT_TRUE(link.runUntil([&] { return link.a.closedReason != 0; }, 10000));
    EXPECT_EQ(link.a.closedReason, static_cast<unsigned>(ECONNABORTED));
    EXPECT_GE(g_now - silentFrom, 15000u - 5000u) << "counted from the last datagram heard";
}

TEST(PhonyTcp, ThreeDuplicateAcksResendTheHeadOnTheNextTick) {
    Link link;
    ASSERT_TRUE(link.establish());
    link.runUntil([&] { return false; }, 30);  // let acknowledgements settle
    link.a.mute = true;                        // the first data segment is lost
    Memory::CPacket p = packetOf(std::string(200, 'd'));
    ASSERT_GT(link.a.tcp.send(p), 0);
    link.a.mute = false;
    for (int i = 0; i < 4; ++i)
        ASSERT_GT(link.a.tcp.send(p), 0);
    const size_t before = link.a.sent.size();
    // Deliver b's duplicate acknowledgements without running a's clock.
    for (int i = 0; i < 10; ++i) {
        g_now += 10;
        std::deque<Datagram> inbox;
        inbox.swap(link.b.inbox);
        for (Datagram& d : inbox)
            link.b.tcp.notifyPacket(d.bytes.data(), static_cast<unsigned>(d.bytes.size()));
        std::deque<Datagram> back;
        back.swap(link.a.inbox);
        for (Datagram& d : back)
            link.a.tcp.notifyPacket(d.bytes.data(), static_cast<unsigned>(d.bytes.size()));
    }
    EXPECT_EQ(link.a.sent.size(), before) << "fast retransmit waits for the clock";
    link.a.tcp.notifyClock(g_now);
    ASSERT_GT(link.a.sent.size(), before);
    EXPECT_EQ(link.a.sent[before].size(), 24u + 200u) << "the head segment goes out again";
}
