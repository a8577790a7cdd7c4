// Transports over TCP and UDP on loopback: the receive pass cuts and delivers
// what a peer writes, the framed send keeps messages out of half-written
// packets, and a peer that stops reading fails the sends after 30 s.

#include "DudEzevorovu/NetThread.h"
#include "SessionMedia.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/Transport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <thread>

using namespace Velkor::StreamRuv;

using namespace SessionTest;

namespace {

// A connected TCP pair on loopback: ours (given to the transport) and the peer's.
struct TcpPair {
    // The destructor closes peer alone. The tests pass ours to a transport, so a pair used without
    // one would leave it open.
    int ours = -1, peer = -1;
    // One thread can do both ends: the kernel completes the connect through the listen backlog,
    // and accept picks the connection up afterwards.
    TcpPair()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(a);
        ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        ::listen(listener, 1);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
        peer = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(peer, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        ours = ::accept(listener, nullptr, nullptr);
        ::close(listener);
    }
    ~TcpPair()
    {
        if (peer >= 0)
            ::close(peer);
    }
    // Everything readable now (the peer's socket made non-blocking for it).
    MediaTools::Bytes drain()
    {
        ::fcntl(peer, F_SETFL, ::fcntl(peer, F_GETFL) | O_NONBLOCK);
        MediaTools::Bytes all;
        unsigned char buf[65536];
        // Ends on an empty socket as well as on a closed one, so the caller cannot tell the two
        // apart from the result.
        for (ssize_t n; (n = ::recv(peer, buf, sizeof(buf), 0)) > 0;)
            all.insert(all.end(), buf, buf + n);
        return all;
    }
};

// Collects what a transport delivers. take runs on a reactor thread while the test polls size, so
// both lock; the tests read items directly once the expected number has arrived and no more is
// due.
struct Received {
    std::mutex lock;
    std::vector<std::pair<int, MediaTools::Bytes>> items;
    void take(int channel, const CMediaFrame& frame)
    {
        std::lock_guard<std::mutex> guard(lock);
        // An invalid frame, which is how the peer's close is reported, is stored as empty bytes.
        items.emplace_back(channel, frame.valid() ? MediaTools::Bytes(frame.getBuffer(), frame.getBuffer() + frame.size())
                                                   : MediaTools::Bytes());
    }
    size_t size()
    {
        std::lock_guard<std::mutex> guard(lock);
        return items.size();
    }
};

// Polls for about 10 s at most and checks once more at the end, so a condition met during the last
// sleep still counts.
bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 1000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// Builds an interleaved RTP packet whose payload and remaining header bytes are filled with the
// channel number. The length field covers the 12-byte RTP header: a payload of 100 gives 112 (0x00
// 0x70) and 116 bytes in all. The payload may be at most 65523, or the 16-bit length wraps.
MediaTools::Bytes Packet(int channel, size_t payload)
{
    MediaTools::Bytes p = {'$', uint8_t(channel), uint8_t((payload + 12) >> 8), uint8_t(payload + 12), 0x80, 0xE0};
    p.resize(4 + 12 + payload, uint8_t(channel));
    return p;
}

TEST(TransportTcp, ReceivePassDeliversMessagesAndPacketsThenThePeersCloseOnce)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    TcpPair pair;
    CTransport* transport = CTransport::create(CTransport::sockTcp, pair.ours, true);
    ASSERT_NE(transport, nullptr);
    Received got;
    transport->setDataCallback(CTransport::DataProc(&Received::take, &got));
    // The callback and the separator are both in place before receiving starts, so no byte can
    // arrive without a way to cut and deliver it.
    ASSERT_EQ(transport->setStreamSeparator(new CRtspSeparator, true), 0);
    transport->startReceive();
    const std::string reply = "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";
    MediaTools::Bytes stream(reply.begin(), reply.end());
    // 0 and 255 are the ends of the one-byte channel range. 255 must not be mistaken for the -1
    // that marks a text message.
    for (int channel : {0, 1, 255}) {
        const MediaTools::Bytes p = Packet(channel, 100);
        stream.insert(stream.end(), p.begin(), p.end());
    }
    stream.insert(stream.end(), reply.begin(), reply.end());
    // All 404 bytes (two replies of 28 and three packets of 116) go in one write, so the receive
    // pass has to find the borders itself, including the change from text to packets and back.
    ASSERT_EQ(::send(pair.peer, stream.data(), stream.size(), 0), ssize_t(stream.size()));
    ASSERT_TRUE(WaitFor([&] { return got.size() >= 5; }));
    std::vector<int> channels;
    for (auto& item : got.items)
        channels.push_back(item.first);
    EXPECT_EQ(channels, (std::vector<int>{-1, 0, 1, 255, -1}));
    // The peer goes: one report with an empty frame, then nothing more.
    ::close(pair.peer);
    // Keeps the destructor from closing the descriptor again, when its number may already belong
    // to something else.
    pair.peer = -1;
    ASSERT_TRUE(WaitFor([&] { return got.size() >= 6; }));
    // Leaves time for a second close report, which the count of 6 would then expose.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(got.size(), 6u);
    EXPECT_LT(got.items[5].first, 0);
    EXPECT_TRUE(got.items[5].second.empty());
    transport->stopReceive();
    transport->destroy();
}

// Milliseconds for the transport's clock. The value is shared by the tests and not reset, so they
// depend on differences and not on its absolute value.
uint64_t g_clockMs = 1000;
uint64_t FakeClock() { return g_clockMs; }

// Our socket with a small send buffer and a peer that does not read, so that
// writes are taken in part or not at all.
struct Stalled {
    TcpPair pair;
    CTransportTcp* tcp;
    Stalled()
    {
        // Asks for the small buffer before the transport sees the socket, so even the first
        // 60016-byte packet can be taken in part.
        int small = 4096;
        ::setsockopt(pair.ours, SOL_SOCKET, SO_SNDBUF, &small, sizeof(small));
        tcp = static_cast<CTransportTcp*>(CTransport::create(CTransport::sockTcp, pair.ours, true));
        tcp->setClock(&FakeClock);
    }
    // Runs before the member pair is destroyed, so the transport goes before the peer's socket is
    // closed.
    ~Stalled() { tcp->destroy(); }
};

TEST(TransportTcp, MessageWaitsBehindAHalfWrittenPacket)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    Stalled s;
    const MediaTools::Bytes packet = Packet(0, 60000);
    const std::string message = "SET_PARAMETER rtsp://x RTSP/1.0\r\nCSeq: 5\r\n\r\n";
    // expected takes a packet once it has gone out whole; the half-written one is added after its
    // last piece. That keeps it an exact picture of the byte stream.
    MediaTools::Bytes received, expected;
    auto drainSome = [&] {
        const MediaTools::Bytes got = s.pair.drain();
        received.insert(received.end(), got.begin(), got.end());
    };
    // Whole packets until the socket takes one only in part.
    int w = 0;
    // Three outcomes: a whole packet is recorded and the loop goes on, 0 means the socket is full
    // and the peer is drained to make room, and a partial write ends the loop with the state the
    // test needs.
    for (int i = 0; i < 10000; ++i) {
        w = s.tcp->send(packet.data(), int(packet.size()), CTransport::sendLastPiece);
        ASSERT_GE(w, 0);
        if (w > 0 && size_t(w) < packet.size())
            break;
        if (w == 0)
            drainSome();
        else
            expected.insert(expected.end(), packet.begin(), packet.end());
    }
    ASSERT_GT(w, 0);
    ASSERT_LT(size_t(w), packet.size());
    // Offset of the first unsent byte; the caller, not the transport, keeps the rest of the packet
    // and offers it again.
    size_t at = size_t(w);
    // The full length is returned although the message cannot go out yet: it waits inside the
    // transport until the packet is complete.
    EXPECT_EQ(s.tcp->send(reinterpret_cast<const unsigned char*>(message.data()), int(message.size()),
                          CTransport::sendMessage),
              int(message.size()));
    // 4096 bytes of waiting messages plus more are refused.
    const MediaTools::Bytes big(4096, 'x');
    // 44 bytes are already waiting, so this would make 4140. Refusal is 0, not -1, and the
    // connection stays usable.
    EXPECT_EQ(s.tcp->send(big.data(), int(big.size()), CTransport::sendMessage), 0);
    for (int i = 0; i < 10000 && at < packet.size(); ++i) {
        // Offers the remainder until it is gone. The result must count packet bytes alone: if it
        // included the waiting message, at would pass the packet's end and the check below would
        // fail.
        w = s.tcp->send(packet.data() + at, int(packet.size() - at), CTransport::sendLastPiece);
        ASSERT_GE(w, 0);
        at = size_t(w) == packet.size() - at ? packet.size() : at + size_t(w);
        drainSome();
    }
    ASSERT_EQ(at, packet.size());
    expected.insert(expected.end(), packet.begin(), packet.end());
    // The message went out with the packet's last piece, or, when that piece
    // filled the socket, goes out first with the next send.
    for (int i = 0; i < 1000 && received.size() < expected.size(); ++i) {
        drainSome();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::string next = "OPTIONS * RTSP/1.0\r\nCSeq: 6\r\n\r\n";
    const int r = s.tcp->send(reinterpret_cast<const unsigned char*>(next.data()), int(next.size()), CTransport::sendMessage);
    // The result depends on when the waiting message left: 31 for this message alone, or 44 + 31 =
    // 75 if both go out in this call.
    EXPECT_TRUE(r == int(next.size()) || r == int(message.size() + next.size())) << r;
    expected.insert(expected.end(), message.begin(), message.end());
    expected.insert(expected.end(), next.begin(), next.end());
    for (int i = 0; i < 1000 && received.size() < expected.size(); ++i) {
        drainSome();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Compares sizes first, so a missing tail is reported as such before the contents are
    // compared.
    ASSERT_EQ(received.size(), expected.size());
    EXPECT_TRUE(received == expected) << "the message must follow the whole packet";
}

TEST(TransportTcp, PeerThatStopsReadingFailsTheSendsAfterThirtySeconds)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    Stalled s;
    const MediaTools::Bytes packet = Packet(0, 60000);
    // Fill the socket until it takes nothing.
    int w = 1;
    for (int i = 0; i < 1000 && w > 0; ++i)
        w = s.tcp->send(packet.data(), int(packet.size()), CTransport::sendLastPiece);
    ASSERT_EQ(w, 0);
    // The fake clock stood still while the socket filled, so the stall began at the current value.
    // At 29999 ms a send still returns 0; at exactly 30000 it fails.
    g_clockMs += 29999;
    EXPECT_EQ(s.tcp->send(packet.data(), int(packet.size()), CTransport::sendLastPiece), 0);
    g_clockMs += 1;
    EXPECT_EQ(s.tcp->send(packet.data(), int(packet.size()), CTransport::sendLastPiece), -1);
    const std::string message = "OPTIONS * RTSP/1.0\r\n\r\n";
    // A message fails as well, instead of being queued behind a connection given up for dead.
    EXPECT_EQ(s.tcp->send(reinterpret_cast<const unsigned char*>(message.data()), int(message.size()),
                          CTransport::sendMessage),
              -1);
}

TEST(TransportUdp, SsrcFilterAndDatagramsOfTheChannel)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    const int ours = ::socket(AF_INET, SOCK_DGRAM, 0), peer = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(a);
    ::bind(ours, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    ::getsockname(ours, reinterpret_cast<sockaddr*>(&a), &len);
    CTransport* udp = CTransport::create(CTransport::sockUdp, ours, true);
    Received got;
    udp->setDataCallback(CTransport::DataProc(&Received::take, &got));
    // The id is what the callback receives as its channel, hence the 4 in both results below.
    EXPECT_EQ(udp->setChannelId(4), 0);
    uint32_t ssrc = 0x11223344;
    // The call returns -1, yet the filter is in force afterwards, as the dropped datagram below
    // shows.
    EXPECT_EQ(udp->setOption(6, &ssrc, sizeof(ssrc)), -1);
    udp->startReceive();
    // Eleven bytes are too few for an RTP header, so there is no SSRC to compare, and the datagram
    // is delivered unfiltered.
    const MediaTools::Bytes shortOne(11, 7);
    // The SSRC is in bytes 8 to 11, big-endian: 0x55667788 here does not match and is dropped,
    // while the next one carries 0x11223344.
    const MediaTools::Bytes other = {0x80, 96, 0, 1, 0, 0, 0, 0, 0x55, 0x66, 0x77, 0x88};
    const MediaTools::Bytes ours12 = {0x80, 96, 0, 2, 0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44};
    for (const MediaTools::Bytes* d : {&shortOne, &other, &ours12})
        ::sendto(peer, d->data(), d->size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    ASSERT_TRUE(WaitFor([&] { return got.size() >= 2; }));
    // Time for the filtered datagram to turn up if it had got through after all.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.items[0], std::make_pair(4, shortOne));
    EXPECT_EQ(got.items[1], std::make_pair(4, ours12));
    udp->stopReceive();
    udp->destroy();
    ::close(peer);
}

} // namespace
