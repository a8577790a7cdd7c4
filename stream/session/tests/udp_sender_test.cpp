// The independent (UDP) transport channel and the UDP stream sender: packets
// cut into datagrams along their interleave headers, RTP and RTCP on the
// 2n/2n+1 port pair, and the sender's RTP played by ffmpeg from an SDP.

#include "DudEzevorovu/NetThread.h"
#include "SessionMedia.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/QXFrame.h"
#include "StreamRuv/TransportChannel.h"
#include "StreamRuv/UdpStreamSender.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;

namespace {

// Port 0 leaves the choice to the kernel, and PortOf then tells which one it was. Returns -1 when
// the port is taken, with the socket closed again.
int BoundUdp(int port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int PortOf(int fd)
{
    sockaddr_in a = {};
    socklen_t len = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
}

// Collects datagrams until none has come for timeoutMs; the wait starts anew with each one. An
// empty datagram also ends it.
std::vector<Bytes> ReceiveAll(int fd, int timeoutMs = 300)
{
    // The whole timeout goes into the microseconds field, so it must stay below 1000 ms: 300 gives
    // 300000.
    timeval tv = {0, timeoutMs * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    std::vector<Bytes> out;
    unsigned char buf[65536];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof(buf), 0)) > 0;)
        out.emplace_back(buf, buf + n);
    return out;
}

// n is the payload alone, without the 4-byte header: n = 300 gives the length bytes 0x01 0x2C and
// 304 bytes in all.
Bytes Interleaved(int channel, size_t n, uint8_t fill)
{
    Bytes p = {'$', uint8_t(channel), uint8_t(n >> 8), uint8_t(n)};
    p.resize(4 + n, fill);
    return p;
}

TEST(TransportChannelIndepent, CutsAlongInterleaveHeadersOrIntoPieces)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    const int receiver = BoundUdp(0);
    CTransportChannelIndepent* channel = CTransportChannelIndepent::create(CTransportChannelIndepent::workModeSendOnly);
    const int ours = BoundUdp(0);
    ASSERT_EQ(channel->addDataChannel(ours, 2, "127.0.0.1", PortOf(receiver), true), 0);
    // An id in use is refused, even with a fresh socket; so is the removal of an id that was not
    // added.
    EXPECT_EQ(channel->addDataChannel(BoundUdp(0), 2, "127.0.0.1", PortOf(receiver), true), -1);
    EXPECT_EQ(channel->removeDataChannel(6), -1);
    Bytes frame;
    // Payloads of 100, 200 and 300 bytes, each with its own fill, so a wrong cut or a wrong order
    // shows in the comparison.
    for (uint8_t k : {1, 2, 3}) {
        const Bytes p = Interleaved(2, 100u * k, k);
        frame.insert(frame.end(), p.begin(), p.end());
    }
    EXPECT_EQ(channel->sendMedia(FrameOf(frame), 2, 1), 0);
    std::vector<Bytes> got = ReceiveAll(receiver);
    ASSERT_EQ(got.size(), 3u);
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(got[k], Bytes(100 * (k + 1), uint8_t(k + 1)));
    // A packet naming another channel stops the frame there.
    Bytes wrong = Interleaved(2, 50, 9);
    const Bytes other = Interleaved(3, 50, 8);
    wrong.insert(wrong.end(), other.begin(), other.end());
    channel->sendMedia(FrameOf(wrong), 2, 1);
    // The packet before the foreign one has already been sent; the foreign one is not, not even on
    // its own channel.
    EXPECT_EQ(ReceiveAll(receiver).size(), 1u);
    // Without headers: pieces of the largest multiple of the packet size in the MTU.
    int zero = 0, mtu = 1400, size = 188;
    channel->setOption("PKTHDR", &zero, sizeof(zero));
    channel->setOption("MTU", &mtu, sizeof(mtu));
    channel->setOption("PKTSIZE", &size, sizeof(size));
    // 1400 / 188 is 7 whole packets, and 7 * 188 = 1316.
    EXPECT_EQ(channel->pieceSize(), 1316);
    EXPECT_EQ(channel->sendMedia(FrameOf(Bytes(3000, 7)), 2, 1), 0);
    got = ReceiveAll(receiver);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].size(), 1316u);
    // The last piece is what remains, 368 bytes, and is not padded.
    EXPECT_EQ(got[2].size(), 3000u - 2 * 1316);
    // A packet larger than the MTU leaves no whole multiple, so the piece becomes one packet, 1500
    // bytes, rather than 0.
    size = 1500;
    channel->setOption("PKTSIZE", &size, sizeof(size));
    EXPECT_EQ(channel->pieceSize(), 1500);
    EXPECT_EQ(channel->sendMedia(FrameOf(Bytes(10, 1)), 4, 1), -1);  // no such data channel
    channel->destroy();
    ::close(receiver);
}

// Receives the channel's callbacks on a reactor thread; the lock guards items against the polling
// test.
struct ChannelFrames {
    std::mutex lock;
    std::vector<std::pair<int, Bytes>> items;
    void take(int channel, const CMediaFrame& frame)
    {
        std::lock_guard<std::mutex> guard(lock);
        items.emplace_back(channel, frame.valid() ? Bytes(frame.getBuffer(), frame.getBuffer() + frame.size()) : Bytes());
    }
};

TEST(TransportChannelIndepent, RtpAndRtcpOfATrackArriveOnTheirPortPair)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    // RTP uses the returned port and RTCP the next one, so both have to be free together.
    const int port = FreePortPair();
    ASSERT_GT(port, 0);
    CTransportChannelIndepent* channel = CTransportChannelIndepent::create(CTransportChannelIndepent::workModeSendRecv);
    ChannelFrames got;
    // Set before the sockets are added, so that a datagram arriving at once has somewhere to go.
    ASSERT_EQ(channel->setMediaCallback(CTransportChannel::MediaProc(&ChannelFrames::take, &got)), 0);
    const int rtp = BoundUdp(port), rtcp = BoundUdp(port + 1);
    ASSERT_GE(rtp, 0);
    ASSERT_GE(rtcp, 0);
    // Empty address and port 0: these two channels just receive, so no destination is given.
    ASSERT_EQ(channel->addDataChannel(rtp, 0, "", 0, true), 0);
    ASSERT_EQ(channel->addDataChannel(rtcp, 1, "", 0, true), 0);
    const int peer = ::socket(AF_INET, SOCK_DGRAM, 0);
    for (int k = 0; k < 2; ++k) {
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port + k));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Size and fill both depend on k (20 bytes of 0, 21 bytes of 1), so a datagram reported on
        // the wrong channel cannot pass.
        const Bytes datagram(20 + k, uint8_t(k));
        ::sendto(peer, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    }
    for (int i = 0; i < 500; ++i) {
        {
            // The inner block releases the lock before the sleep; held through it, the lock would
            // keep take from storing anything.
            std::lock_guard<std::mutex> guard(got.lock);
            if (got.items.size() >= 2)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After this no callback adds to items, so they are read below without the lock.
    channel->destroy();
    ::close(peer);
    ASSERT_EQ(got.items.size(), 2u);
    // The two sockets may be served in either order, so the pairs are sorted by channel before
    // comparing.
    std::sort(got.items.begin(), got.items.end());
    EXPECT_EQ(got.items[0], std::make_pair(0, Bytes(20, 0)));
    EXPECT_EQ(got.items[1], std::make_pair(1, Bytes(21, 1)));
}

// Tells whether some process has the UDP port bound, without sending anything to it.
bool Listening(int port)
{
    char hex[8];
    std::snprintf(hex, sizeof(hex), ":%04X", port);
    std::ifstream table("/proc/net/udp");
    for (std::string line; std::getline(table, line);)
        if (line.find(hex) != std::string::npos && line.find(hex) < 20)
            return true;
    return false;
}

TEST(UdpStreamSender, RtpOfPutFramesPlaysInFfmpeg)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    const std::string source = H264Fixture();
    ASSERT_FALSE(source.empty());
    const std::vector<Bytes> units = MediaTools::SplitAccessUnits(MediaTools::ReadFile(source));
    const std::vector<std::string> expected = MediaTools::FrameMd5("-i " + Quote(source));
    // The comparison relies on one decoded picture per access unit, so the fixture is checked for
    // that first.
    ASSERT_EQ(expected.size(), units.size());
    const int port = FreePortPair();
    ASSERT_GT(port, 0);
    const std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=strovin\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                            "m=video " + std::to_string(port) + " RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n";
    // The process id keeps parallel runs from overwriting each other's files.
    const std::string base = Dir() + "/udpsender_" + std::to_string(::getpid());
    MediaTools::WriteFile(base + ".sdp", sdp.data(), sdp.size());
    int status = -1;
    // ffmpeg blocks until it has its frames, so it runs on its own thread; status is read after
    // the join. It is asked for one frame fewer than is sent, and the last expected digest is left
    // out to match.
    std::thread ffmpeg([&] {
        status = std::system(("ffmpeg -nostdin -hide_banner -loglevel error -threads 1 -analyzeduration 200000 "
                              "-protocol_whitelist file,udp,rtp -i " +
                              Quote(base + ".sdp") + " -frames:v " + std::to_string(units.size() - 1) +
                              " -f framemd5 -y " + Quote(base + ".md5"))
                                 .c_str());
    });
    // UDP sent before ffmpeg has bound its port would be lost, and with it the first key frame.
    // Allows up to 30 s for it to start.
    for (int i = 0; i < 600 && !Listening(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(Listening(port));

    Velkor::StreamApp::IUdpStreamSender* sender = Velkor::StreamApp::create_udpstreamsender(2);
    Velkor::StreamApp::mediaInfo info = {};
    // The SDP must be read before frames are put, because put is refused until then.
    ASSERT_EQ(sender->getMediaNumFromSdp(sdp.c_str(), info), 1);
    EXPECT_EQ(info.enableinfo[0].mediaIndex, 0);
    ASSERT_TRUE(sender->attach(BoundUdp(0), 0, "127.0.0.1", port, true));
    for (size_t i = 0; i < units.size(); ++i) {
        CQXFrame qx;
        const bool key = i % 10 == 0;
        qx.SetFrameType(key ? 'I' : 'P');
        qx.SetQXType(2);
        int headerLen = 0;
        // SetLength returns the size of header and payload together and reports the header's share
        // in headerLen. The unit is copied behind that gap, and Make then fills in the header.
        Bytes whole(size_t(qx.SetLength(int(units[i].size()), headerLen)));
        std::memcpy(whole.data() + headerLen, units[i].data(), units[i].size());
        qx.Make(whole.data(), int(whole.size()));
        CMediaFrame frame = FrameOf(whole);
        frame.setType(key ? 'I' : 'P');
        // Timestamps are 40 ms apart, 25 fps, while frames are put about every 5 ms: the pictures
        // are checked, not real-time pace.
        frame.setPts(40ULL * i);
        EXPECT_TRUE(sender->put(0, frame)) << i;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Waits before detaching, so the sender still exists while ffmpeg is reading.
    ffmpeg.join();
    EXPECT_TRUE(sender->detach(0));
    EXPECT_FALSE(sender->detach(0)) << "nothing left to remove";
    sender->destroy();
    ASSERT_EQ(status, 0);
    const Bytes text = MediaTools::ReadFile(base + ".md5");
    std::vector<std::string> digests;
    std::istringstream lines(std::string(text.begin(), text.end()));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            digests.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(digests, std::vector<std::string>(expected.begin(), expected.end() - 1));
    ::unlink((base + ".sdp").c_str());
    ::unlink((base + ".md5").c_str());
}

TEST(UdpStreamSender, MediaOfTheSdpAndRefusedCalls)
{
    Velkor::StreamApp::IUdpStreamSender* sender = Velkor::StreamApp::create_udpstreamsender(2);
    const char* sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=x\r\nt=0 0\r\n"
                      "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                      "m=audio 0 RTP/AVP 8\r\na=rtpmap:8 PCMA/8000\r\n";
    CMediaFrame frame = FrameOf(Bytes(10, 1));
    EXPECT_FALSE(sender->put(4, frame));  // no parser before the SDP
    Velkor::StreamApp::mediaInfo info = {};
    // One count per m= line, and the indexes follow their order: video 0, audio 1.
    EXPECT_EQ(sender->getMediaNumFromSdp(sdp, info), 2);
    EXPECT_EQ(info.enableinfo[0].mediaIndex, 0);
    EXPECT_EQ(info.enableinfo[1].mediaIndex, 1);
    // The SDP has just media 0 and 1, so attaching index 9 is refused.
    EXPECT_FALSE(sender->attach(3, 9, "127.0.0.1", 5000, false));
    sender->destroy();
    // An unsupported kind still yields an object to destroy, but it finds no media in the same SDP
    // and refuses every frame put here.
    Velkor::StreamApp::IUdpStreamSender* other = Velkor::StreamApp::create_udpstreamsender(5);
    EXPECT_EQ(other->getMediaNumFromSdp(sdp, info), 0);
    EXPECT_FALSE(other->put(0, frame));
    other->destroy();
}

} // namespace
