// The interleaved transport channel against GStreamer's RTSP server: a
// scripted DESCRIBE, SETUP (interleaved 0-1) and PLAY over our channel, the
// replies on the command callback, the H.264 packets on channel 0 decoded to
// the pictures of the file the server plays.

#include "DudEzevorovu/NetThread.h"
#include "RtspServerStandIn.h"
#include "SessionMedia.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/TransportChannel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <mutex>
#include <thread>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;

namespace {

// Collects what the channel delivers through its callbacks. They run outside the test's own
// thread, so every handler and every waitFor check holds the lock; the tests read the lists freely
// once destroy() has ended delivery. The channel's callbacks point at this object, so it must
// outlive the channel.
struct ChannelSession {
    std::mutex lock;
    std::vector<std::string> replies;
    std::vector<int> channels;
    std::vector<Bytes> packets;
    std::vector<Bytes> frames;
    std::vector<int> failures;
    Velkor::Memory::TSharedPtr<CStreamParser> decoder;

    ChannelSession() : decoder(CStreamParser::Create(StreamType_RTP, StreamType_Raw_Frame))
    {
        // The payload type must match the pt=96 of the server's payloader below.
        TFrameConfig config;
        config.enc_type = 1;
        config.pt = 96;
        decoder->SetParam(config);
    }
    void onCommand(const CMediaFrame& msg)
    {
        std::lock_guard<std::mutex> guard(lock);
        // The length is passed explicitly, as a message buffer need not end in a NUL.
        replies.emplace_back(reinterpret_cast<const char*>(msg.getBuffer()), msg.size());
    }
    void onMedia(int channel, const CMediaFrame& packet)
    {
        std::lock_guard<std::mutex> guard(lock);
        channels.push_back(channel);
        packets.emplace_back(packet.getBuffer(), packet.getBuffer() + packet.size());
        // Every packet is recorded, but only channel 0 carries the RTP set up for the video.
        // Packets of other channels, such as RTCP on channel 1, must not reach the decoder.
        if (channel != 0)
            return;
        CMediaFrame in = packet;
        // 1000 reports finished frames. One packet can complete more than one, so the output is
        // drained until it is empty; a frame left behind would come out late.
        if (decoder->Input(in) == 1000)
            for (CMediaFrame f = decoder->Output(); f.valid(); f = decoder->Output())
                frames.emplace_back(f.getBuffer(), f.getBuffer() + f.size());
    }
    void onException(int code)
    {
        std::lock_guard<std::mutex> guard(lock);
        failures.push_back(code);
    }
    template <class Done>
    bool waitFor(Done done)
    {
        // Up to 2000 rounds with 10 ms of sleep allow about 20 seconds. The guard ends before the
        // sleep, so the callbacks can get in between checks. done() runs with the lock held and
        // must not take it again, since std::mutex is not recursive.
        for (int i = 0; i < 2000; ++i) {
            {
                std::lock_guard<std::mutex> guard(lock);
                if (done())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST(TransportChannelInterleave, GStreamerSessionRepliesAndPicturesArriveOnTheirChannels)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    const std::string source = H264Fixture();
    ASSERT_FALSE(source.empty());
    // The element must be called pay0, the name under which GStreamer's RTSP server looks for a
    // media's first payloader.
    MediaTools::RtspServerStandIn server({"filesrc location=" + source +
                                          " ! h264parse ! video/x-h264,framerate=25/1 ! rtph264pay name=pay0 pt=96"});
    ASSERT_GT(server.port(), 0) << "GStreamer's RTSP server did not start";
    const std::vector<std::string> expected = MediaTools::FrameMd5("-i " + Quote(source));
    // Both receiving strategies, copying and in place, must give the same replies and pictures.
    for (bool inPlace : {false, true}) {
        ChannelSession session;
        const int fd = ConnectLoopback(server.port());
        ASSERT_GE(fd, 0);
        CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
        ASSERT_EQ(channel->setInterleaveChannelSock(fd, true), 0);
        // A second socket is refused while one is set.
        ASSERT_EQ(channel->setInterleaveChannelSock(fd, true), -1);
        ASSERT_EQ(channel->setCommandCallback(CTransportChannelInterleave::CommandProc(&ChannelSession::onCommand, &session)), 0);
        int on = inPlace ? 1 : 0;
        // The strategy is chosen before the separator is set, because setting the separator can
        // start receiving.
        ASSERT_EQ(channel->setOption("TransportRtpPacketOptimizing", &on, sizeof(on)), 0);
        // A command callback is already in place, so receiving starts here. The other callbacks
        // can still follow, since the server sends nothing before the first request.
        ASSERT_EQ(channel->setStreamSeparator(new CRtspSeparator, true), 0);
        ASSERT_EQ(channel->setExceptionCallback(CTransportChannelInterleave::ExceptionProc(&ChannelSession::onException, &session)),
                  0);
        ASSERT_EQ(channel->setMediaCallback(CTransportChannel::MediaProc(&ChannelSession::onMedia, &session)), 0);
        channel->addInterleaveChannel(0);
        channel->addInterleaveChannel(1);

        const std::string url = server.url();
        ASSERT_GT(channel->sendCommand(TextFrame("DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n")), 0);
        // Each request waits for the reply to the one before. That fixes the order of the replies,
        // and PLAY needs the session id that the SETUP reply brings.
        ASSERT_TRUE(session.waitFor([&] { return session.replies.size() >= 1; }));
        ASSERT_GT(channel->sendCommand(TextFrame("SETUP " + url + "/stream=0 RTSP/1.0\r\nCSeq: 2\r\n"
                                                                "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n")),
                  0);
        ASSERT_TRUE(session.waitFor([&] { return session.replies.size() >= 2; }));
        const std::string setup = session.replies[1];
        const size_t at = setup.find("Session: ");
        ASSERT_NE(at, std::string::npos) << setup;
        // 9 is the length of "Session: ". The id ends at a semicolon or at the end of the line:
        // "Session: ab12;timeout=60" gives "ab12".
        const std::string id = setup.substr(at + 9, setup.find_first_of(";\r", at + 9) - at - 9);
        ASSERT_GT(channel->sendCommand(TextFrame("PLAY " + url + " RTSP/1.0\r\nCSeq: 3\r\nSession: " + id + "\r\n\r\n")), 0);
        // This is an expectation and not an assertion, so a timeout still reaches destroy() and
        // the callbacks stop before the session goes out of scope.
        EXPECT_TRUE(session.waitFor([&] { return session.frames.size() >= expected.size() - 1; }));
        channel->destroy();

        ASSERT_GE(session.replies.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(session.replies[i].compare(0, 12, "RTSP/1.0 200"), 0) << session.replies[i];
            // CSeq counts from 1 and the index from 0, so reply 0 must answer CSeq 1. This shows
            // that no reply was lost or swapped.
            EXPECT_NE(session.replies[i].find("CSeq: " + std::to_string(i + 1)), std::string::npos);
        }
        for (int c : session.channels)
            EXPECT_TRUE(c == 0 || c == 1) << c;
        EXPECT_TRUE(session.failures.empty());
        // The last picture waits for a packet of the next one.
        const std::string path = Dir() + "/channel_" + std::to_string(::getpid()) + ".h264";
        WriteFrames(path, session.frames);
        std::vector<std::string> decoded = MediaTools::FrameMd5("-f h264 -i " + Quote(path));
        ::unlink(path.c_str());
        ASSERT_GE(decoded.size(), expected.size() - 1) << "in place " << inPlace;
        // The number of pictures can differ by when the channel was destroyed, so anything past
        // the ones waited for is cut off. With 50 expected pictures, 49 are compared.
        decoded.resize(expected.size() - 1);
        EXPECT_EQ(decoded, std::vector<std::string>(expected.begin(), expected.end() - 1)) << "in place " << inPlace;
    }
}

TEST(TransportChannelInterleave, SendingNeedsAnEnabledChannelAndThePeersCloseIsReportedOnce)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    int fds[2];
    // A socket pair stands in for the connection: the channel gets fds[0] and the test plays the
    // peer on fds[1].
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ChannelSession session;
    CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
    // A packet for channel 3 with 4 bytes of payload. The length 8 is given because the text
    // contains a NUL. The literal is split because "a" to "d" are hex digits and would otherwise
    // be read as part of \x04.
    CMediaFrame packet = TextFrame(std::string("$\x03\x00\x04" "abcd", 8));
    EXPECT_EQ(channel->sendMedia(packet, 3, 1), -1);  // no socket yet
    ASSERT_EQ(channel->setInterleaveChannelSock(fds[0], true), 0);
    // A separator before any callback starts nothing.
    ASSERT_EQ(channel->setStreamSeparator(new CRtspSeparator, true), 0);
    // The socket alone is not enough; channel 3 must be enabled before anything is sent on it.
    EXPECT_EQ(channel->sendMedia(packet, 3, 1), -1);
    channel->addInterleaveChannel(3);
    EXPECT_EQ(channel->sendMedia(packet, 3, 1), 0);
    channel->removeInterleaveChannel(3);
    EXPECT_EQ(channel->sendMedia(packet, 3, 1), -1);
    char got[16] = {0};
    // Of the four attempts only the one made while channel 3 was enabled may reach the peer. The
    // buffer has room for 16 bytes, so a second packet would show in the count.
    EXPECT_EQ(::recv(fds[1], got, sizeof(got), 0), 8);
    EXPECT_EQ(std::string(got, 8), std::string("$\x03\x00\x04" "abcd", 8));
    ASSERT_EQ(channel->setCommandCallback(CTransportChannelInterleave::CommandProc(&ChannelSession::onCommand, &session)), 0);
    ASSERT_EQ(channel->setExceptionCallback(CTransportChannelInterleave::ExceptionProc(&ChannelSession::onException, &session)),
              0);
    ASSERT_EQ(channel->setStreamSeparator(new CRtspSeparator, true), 0);  // now receiving starts
    // There is no Content-Length, so the message ends at the empty line.
    const std::string reply = "RTSP/1.0 200 OK\r\nCSeq: 7\r\n\r\n";
    ASSERT_EQ(::send(fds[1], reply.data(), reply.size(), 0), ssize_t(reply.size()));
    EXPECT_TRUE(session.waitFor([&] { return session.replies.size() == 1; }));
    ::close(fds[1]);
    EXPECT_TRUE(session.waitFor([&] { return session.failures.size() == 1; }));
    // The wait gives a second report of the same close time to appear before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    channel->destroy();
    EXPECT_EQ(session.failures.size(), 1u);
}

// A burst already in the socket when the peer falls silent: a read takes in
// more packets than the separator cuts in one call (the copying strategy),
// or a frame closes in a temporary buffer with packets behind it (in place).
// Every packet is handed out all the same, though no further byte comes to
// wake the receiver.
TEST(TransportChannelInterleave, EveryPacketOfABurstArrivesThoughThePeerFallsSilent)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    auto rtp = [](size_t payload, bool marker, uint16_t seq) {
        // Four bytes of interleave header, twelve of RTP header and the payload, all filled with
        // the sequence number. Only the first eight bytes are overwritten below, so each packet
        // differs from the others and a lost or swapped one shows in the final comparison.
        Bytes p(4 + 12 + payload, uint8_t(seq));
        // The length field covers the RTP header and the payload: 1000 bytes give 1012, sent as
        // 0x03 0xF4. Channel 2 keeps these made-up packets away from the session's decoder.
        const uint8_t head[8] = {'$', 2, uint8_t((payload + 12) >> 8), uint8_t(payload + 12), 0x80,
                                 uint8_t((marker ? 0x80 : 0) | 96), uint8_t(seq >> 8), uint8_t(seq)};
        std::copy(head, head + 8, p.begin());
        return p;
    };
    std::vector<Bytes> sent;
    // 41 packets of 1016 bytes make 41656 bytes, and only the last has the marker that ends the
    // picture.
    for (uint16_t i = 0; i < 41; ++i)
        sent.push_back(rtp(1000, i == 40, i));  // a picture larger than the receive buffer
    // 40 packets of 26 bytes, each a picture of its own, add just 1040 bytes behind the large one.
    for (uint16_t i = 41; i < 81; ++i)
        sent.push_back(rtp(10, true, i));  // small pictures, many to a read
    Bytes burst;
    for (const Bytes& p : sent)
        burst.insert(burst.end(), p.begin(), p.end());
    for (bool inPlace : {false, true}) {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
        // The whole burst is in the socket before the channel gets its end, so nothing that
        // arrives later can help the receiver along.
        ASSERT_EQ(::send(fds[1], burst.data(), burst.size(), 0), ssize_t(burst.size()));
        ChannelSession session;
        CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
        // No interleave channel is added here: enabling one is needed for sending, while packets
        // on channel 2 are received without it.
        ASSERT_EQ(channel->setInterleaveChannelSock(fds[0], true), 0);
        int on = inPlace ? 1 : 0;
        ASSERT_EQ(channel->setOption("TransportRtpPacketOptimizing", &on, sizeof(on)), 0);
        ASSERT_EQ(channel->setExceptionCallback(CTransportChannelInterleave::ExceptionProc(&ChannelSession::onException, &session)),
                  0);
        ASSERT_EQ(channel->setMediaCallback(CTransportChannel::MediaProc(&ChannelSession::onMedia, &session)), 0);
        // The data is already waiting, so the media callback has to be set before this line.
        ASSERT_EQ(channel->setStreamSeparator(new CRtspSeparator, true), 0);  // receiving starts
        EXPECT_TRUE(session.waitFor([&] { return session.packets.size() >= sent.size(); }))
            << "in place " << inPlace << ": " << session.packets.size() << " of " << sent.size();
        // The peer's end stays open until the channel is gone. Closing it earlier would wake the
        // receiver, hiding a stall, and would be reported as a failure.
        channel->destroy();
        ::close(fds[1]);
        // The packets sent include their four header bytes, so equality also shows that the
        // callback receives each packet with its interleave header.
        EXPECT_TRUE(session.packets == sent) << "in place " << inPlace;  // whole and in order
        EXPECT_TRUE(session.failures.empty());
    }
}

} // namespace
