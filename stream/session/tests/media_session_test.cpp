// The media session on both roads: receiving GStreamer's RTSP stream over an
// interleaved channel into a consumer of QXAV frames, and sending a live
// source's frames as interleaved RTP that GStreamer decodes; RTCP reports at
// the start and on every timer tick; the peer's BYE reported.

#include "RtspServerStandIn.h"
#include "SessionMedia.h"
#include "StreamRuv/MediaSession.h"
#include "StreamRuv/RtcpParser.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/TransportChannel.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <mutex>
#include <thread>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;

namespace {

// Runs whole media sessions against real or simulated peers and compares decoded pictures with
// those of the source. A session is created with an observer, given its media and configuration,
// tied to an interleaved channel, played, started, and at the end stopped before channel and
// session are destroyed. The receiving test gets its stream from a GStreamer RTSP server. The
// sending tests use one end of a socket pair as the peer and cut what arrives there into '$'
// items. This owner gathers events, replies and frames under one lock, because they can arrive on
// the reactor's threads.
struct Owner : IMediaEventObserver {
    std::mutex lock;
    std::vector<int> sdpEvents, otherEvents;
    std::vector<std::string> replies;
    std::vector<Bytes> frames;
    int onSdpEvent(int event, const TransformatParameter*) override
    {
        std::lock_guard<std::mutex> guard(lock);
        sdpEvents.push_back(event);
        return 0;
    }
    int onOtherEvent(int event, const EventParameter*) override
    {
        std::lock_guard<std::mutex> guard(lock);
        // Event 10 is left out, so that the tests can wait for the first other event and compare
        // the list exactly.
        if (event != 10)
            otherEvents.push_back(event);
        return 0;
    }
    void onReply(const CMediaFrame& msg)
    {
        std::lock_guard<std::mutex> guard(lock);
        replies.emplace_back(reinterpret_cast<const char*>(msg.getBuffer()), msg.size());
    }
    void onFrame(int, CMediaFrame& frame)
    {
        std::lock_guard<std::mutex> guard(lock);
        frames.push_back(BytesOf(frame));
    }
    // Polls every 10 ms for up to about 20 s. The condition runs with the lock held, so it may
    // read the owner's lists directly but must not lock again: the mutex is not recursive.
    template <class Done>
    bool waitFor(Done done)
    {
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

TEST(MediaSession, ReceivesGStreamersStreamIntoAQxavConsumer)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    initStreamRuvParseCreaterComponent();
    const std::string source = H264Fixture();
    MediaTools::RtspServerStandIn server({"filesrc location=" + source +
                                          " ! h264parse ! video/x-h264,framerate=25/1 ! rtph264pay name=pay0 pt=96"});
    ASSERT_GT(server.port(), 0);
    Owner owner;
    CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
    ASSERT_EQ(channel->setInterleaveChannelSock(ConnectLoopback(server.port()), true), 0);
    // The reply procedure is in place before the separator is set and before the first command
    // goes out, so no answer can arrive unheard.
    channel->setCommandCallback(CTransportChannelInterleave::CommandProc(&Owner::onReply, &owner));
    channel->setStreamSeparator(new CRtspSeparator, true);
    const std::string url = server.url();
    channel->sendCommand(TextFrame("DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n"));
    ASSERT_TRUE(owner.waitFor([&] { return owner.replies.size() >= 1; }));
    const std::string describe = owner.replies[0];
    // The SDP is the body of the DESCRIBE reply: it begins after the empty line, 4 characters past
    // the place where "\r\n\r\n" is found.
    const std::string sdp = describe.substr(describe.find("\r\n\r\n") + 4);

    CMediaSession* session = CMediaSession::create(&owner);
    MediaCreateInfoRequest create;
    // 1 makes this a receiving session, in the data attribute here and in the direction below; the
    // sending test uses 2 for both.
    create.dataAttribute = 1;
    ASSERT_EQ(session->createMedia(create), 0);
    MediaConfigInfoRequest config;
    config.mediaIndex = 0;
    config.dataDirection = 1;
    config.interleavedChannel = 0;
    config.rtcpChannel = 1;
    config.pkttype = PacketType_RTP;
    // The server's own description tells the sink how to turn the RTP into QXAV frames.
    config.sinkParameter = TransformatParameter(sdp.c_str(), 1);
    config.need_rtcp = true;
    MediaConfigInfoResponse configured;
    ASSERT_EQ(session->configMedia(config, configured), 0);
    ASSERT_EQ(session->attach(PacketType_QX, CMediaSession::FrameProc(&Owner::onFrame, &owner)), 0);
    ASSERT_EQ(session->setTransport(channel, nullptr), 0);
    channel->addInterleaveChannel(1);  // our receiver reports

    channel->sendCommand(TextFrame("SETUP " + url + "/stream=0 RTSP/1.0\r\nCSeq: 2\r\n"
                                                "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n"));
    ASSERT_TRUE(owner.waitFor([&] { return owner.replies.size() >= 2; }));
    const std::string setup = owner.replies[1];
    const size_t at = setup.find("Session: ");
    ASSERT_NE(at, std::string::npos);
    // "Session: " has 9 characters, and the id ends at a semicolon or the line end. From "Session:
    // ab12;timeout=60" this takes "ab12", which PLAY has to repeat.
    const std::string id = setup.substr(at + 9, setup.find_first_of(";\r", at + 9) - at - 9);
    MediaPlayInfoRequest play;
    MediaPlayInfoResponse reply;
    EXPECT_EQ(session->playMedia(play, reply), 0);  // receive only: nothing to play at a source
    EXPECT_EQ(reply.tracks[0].trackId, 0);
    // The session starts before PLAY is sent, so that the first RTP packets already find it
    // running.
    ASSERT_EQ(session->startStreaming(CMediaSession::FrameProc()), 0);
    channel->sendCommand(TextFrame("PLAY " + url + " RTSP/1.0\r\nCSeq: 3\r\nSession: " + id + "\r\n\r\n"));
    const std::vector<std::string> expected = MediaTools::FrameMd5("-i " + Quote(source));
    // One frame fewer than the source has is enough. The last picture is not waited for, and the
    // comparison at the end leaves it out as well.
    EXPECT_TRUE(owner.waitFor([&] { return owner.frames.size() >= expected.size() - 1; }));
    MediaStopInfoRequest stop;
    // After the stop and both destroys the frames are read without the lock, since nothing is left
    // to deliver more.
    EXPECT_EQ(session->stopMedia(stop), 0);
    channel->destroy();
    session->destroy();

    std::vector<Bytes> bodies;
    for (Bytes& frame : owner.frames) {
        int body = 0;
        const int header = CQXFrame::GetHeaderLength(frame.data(), int(frame.size()), body);
        ASSERT_GT(header, 0);
        bodies.emplace_back(frame.begin() + header, frame.begin() + header + body);
    }
    const std::string path = Dir() + "/mediasession_" + std::to_string(::getpid()) + ".h264";
    WriteFrames(path, bodies);
    std::vector<std::string> decoded = MediaTools::FrameMd5("-f h264 -i " + Quote(path));
    ::unlink(path.c_str());
    ASSERT_GE(decoded.size(), expected.size() - 1);
    // Both lists are cut to the same length, so a last picture that did arrive does not make them
    // differ.
    decoded.resize(expected.size() - 1);
    EXPECT_EQ(decoded, std::vector<std::string>(expected.begin(), expected.end() - 1));
}

// The smallest live source: it keeps the two procedures so that the test can push events and
// frames, and reports no SSRC of its own.
struct FakeLive : ILiveStreamSource {
    StreamEventProc events;
    StreamDataProc data;
    int init(StreamEventProc proc) override { return events = proc, 0; }
    int start(StreamDataProc proc) override { return data = proc, 0; }
    void stop() override {}
    int setIFrame() override { return 0; }
    int getPacketType() override { return PacketType_QX; }
    void getSSRC(unsigned*, int& count) override { count = 0; }
    int enableOneMedia(int) override { return 0; }
    int disableOneMedia(int) override { return 0; }
    void destroy() override { delete this; }
};

FakeLive* g_live = nullptr;
// Passed to the session as its creation procedure. The session owns the source; g_live is the
// test's way to reach it.
ILiveStreamSource* MakeLive(const char*) { return g_live = new FakeLive; }

// What a peer reads: '$' items by channel, cut by our separator.
std::vector<std::pair<int, Bytes>> PeerItems(int fd)
{
    CRtspSeparator sep;
    std::vector<std::pair<int, Bytes>> items;
    // Copies the separator's current entries out, with their channel numbers, and returns how many
    // there were.
    auto take = [&] {
        int count = 0;
        IStreamSeparator::FrameEntry* entries = sep.getFrames(count);
        for (int i = 0; i < count; ++i)
            items.emplace_back(entries[i].channel, BytesOf(entries[i].frame));
        return count;
    };
    // Reading ends after 20 empty rounds of 20 ms in a row, about 400 ms of silence. Any data
    // received starts the count again.
    for (int idle = 0; idle < 20;) {
        int room = 0;
        unsigned char* buf = sep.getBuffer(room);
        // The call does not block. Nothing to read, an error and a closed peer are treated alike,
        // as an idle round.
        const ssize_t n = ::recv(fd, buf, size_t(room), MSG_DONTWAIT);
        if (n > 0) {
            idle = 0;
            EXPECT_GE(sep.separate(unsigned(n)), 0);
            take();
            continue;
        }
        // A separate call cuts at most 32 items: the rest come with more calls.
        while (sep.separate(0) > 0 && take() > 0) {
        }
        ++idle;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return items;
}

TEST(MediaSession, SendsALiveSourceAsRtpWithReportsAndHearsTheBye)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    initStreamRuvParseCreaterComponent();
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Owner owner;
    CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
    // The channel is given fds[0] with true as its second argument, and the test itself closes
    // just fds[1], the peer's end.
    ASSERT_EQ(channel->setInterleaveChannelSock(fds[0], true), 0);
    channel->setCommandCallback(CTransportChannelInterleave::CommandProc(&Owner::onReply, &owner));
    // RTP goes out on channel 0 and RTCP on channel 1, the same numbers as in the configuration
    // below.
    channel->addInterleaveChannel(0);
    channel->addInterleaveChannel(1);

    CMediaSession* session = CMediaSession::create(&owner);
    MediaCreateInfoRequest create;
    create.dataAttribute = 2;
    create.dataSourceType = 0;
    std::strcpy(create.dataSourceID, "cam-session");
    create.liveCreate = LiveSourceCreateProc(&MakeLive);
    ASSERT_EQ(session->createMedia(create), 0);
    ASSERT_NE(g_live, nullptr);
    TransformatParameter description("v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=cam\r\nt=0 0\r\n"
                                     "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=sendonly\r\n",
                                     1);
    // The source describes itself before the media is configured, and the session passes that on
    // to its owner as SDP event 0.
    g_live->events(0, description);
    EXPECT_EQ(owner.sdpEvents, std::vector<int>{0});
    MediaConfigInfoRequest config;
    config.mediaIndex = 0;
    config.dataDirection = 2;
    config.interleavedChannel = 0;
    config.rtcpChannel = 1;
    config.pkttype = PacketType_RTP;
    config.need_rtcp = true;
    MediaConfigInfoResponse configured;
    ASSERT_EQ(session->configMedia(config, configured), 0);
    config.pkttype = PacketType_TS;
    EXPECT_EQ(session->configMedia(config, configured), -1) << "one packet type per session";
    ASSERT_EQ(session->setTransport(channel, nullptr), 0);
    MediaPlayInfoRequest play;
    play.rangeType = rangeNpt;
    MediaPlayInfoResponse reply;
    ASSERT_EQ(session->playMedia(play, reply), 0);
    EXPECT_EQ(reply.range.npt.begin, 0.0);
    // A live stream has no end, so the NPT range runs from 0 to -1.
    EXPECT_EQ(reply.range.npt.end, -1.0);
    EXPECT_EQ(session->pauseMedia(), 0);  // a live stream does not pause, and says so
    ASSERT_EQ(session->startStreaming(CMediaSession::FrameProc(&Owner::onFrame, &owner)), 0);
    for (CMediaFrame& f : QxavFrames())
        g_live->data(0, f);
    EXPECT_EQ(owner.frames.size(), 30u);  // every packet passed the caller's procedure too
    // Called directly so that the second report does not depend on waiting for the timer.
    session->rtcpTimeout();  // what the 5-second timer runs
    // The peer says goodbye on the RTCP channel.
    CRtcpParser peer(0x5151);
    unsigned char bye[256];
    // The length is the room on entry, 252 bytes, and the packet's size on return. The first 4
    // bytes of the buffer are kept free for the interleaved header written next.
    unsigned len = sizeof(bye) - 4;
    ASSERT_NE(peer.getBYEPacket(bye + 4, len, reinterpret_cast<const unsigned char*>("bye"), 3), nullptr);
    bye[0] = '$';
    bye[1] = 1;
    // The '$' header carries the length big-endian: a packet of 300 bytes would have 1 and 44
    // here.
    bye[2] = uint8_t(len >> 8);
    bye[3] = uint8_t(len);
    ASSERT_EQ(::send(fds[1], bye, len + 4, 0), ssize_t(len + 4));
    // The BYE is already waiting in the socket when receiving starts, so its arrival does not
    // depend on timing.
    channel->setStreamSeparator(new CRtspSeparator, true);  // receiving starts
    EXPECT_TRUE(owner.waitFor([&] { return !owner.otherEvents.empty(); }));

    // The peer's end is read before the session stops, so the reports counted below come from
    // streaming alone.
    const std::vector<std::pair<int, Bytes>> items = PeerItems(fds[1]);
    MediaStopInfoRequest stop;
    // A stop request with the value 8 is refused and leaves the session as it was, so the proper
    // stop after it still succeeds.
    EXPECT_EQ(session->stopMedia(MediaStopInfoRequest{8}), -1);
    EXPECT_EQ(session->stopMedia(stop), 0);
    channel->destroy();
    session->destroy();
    ::close(fds[1]);
    EXPECT_EQ(owner.otherEvents, std::vector<int>{5});

    std::vector<Bytes> rtp;
    int reports = 0;
    for (const auto& item : items) {
        // Items still carry their 4-byte '$' header. It is removed here because the GStreamer
        // helper expects bare RTP packets.
        if (item.first == 0)
            rtp.emplace_back(item.second.begin() + 4, item.second.end());
        else if (item.first == 1)
            ++reports;
    }
    EXPECT_EQ(reports, 2) << "one report at the start, one from the timer";

    // Matching digests for every picture show that the RTP made from the QXAV frames loses nothing
    // for a foreign decoder.
    EXPECT_EQ(GstDigests(rtp), MediaTools::FrameMd5("-i " + Quote(H264Fixture())));
}

// No RTP ever arrives in this test, so the reports do not depend on media having been received.
TEST(MediaSession, ReceiverReportsAtTheStartAndOnEveryTick)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Owner owner;
    CTransportChannelInterleave* channel = CTransportChannelInterleave::create();
    ASSERT_EQ(channel->setInterleaveChannelSock(fds[0], true), 0);
    channel->addInterleaveChannel(1);
    CMediaSession* session = CMediaSession::create(&owner);
    MediaCreateInfoRequest create;
    create.dataAttribute = 1;
    ASSERT_EQ(session->createMedia(create), 0);
    MediaConfigInfoRequest config;
    config.dataDirection = 1;
    config.interleavedChannel = 0;
    config.rtcpChannel = 1;
    config.pkttype = PacketType_RTP;
    // A short description is enough here: one H.264 track with payload type 96 and its clock rate.
    config.sinkParameter = TransformatParameter("v=0\r\nm=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n", 1);
    config.need_rtcp = true;
    MediaConfigInfoResponse configured;
    ASSERT_EQ(session->configMedia(config, configured), 0);
    ASSERT_EQ(session->setTransport(channel, nullptr), 0);
    MediaPlayInfoRequest play;
    MediaPlayInfoResponse reply;
    ASSERT_EQ(session->playMedia(play, reply), 0);
    ASSERT_EQ(session->startStreaming(CMediaSession::FrameProc()), 0);
    // Starting the session sends the first report, and this call, in place of the timer, sends the
    // second.
    session->rtcpTimeout();
    const std::vector<std::pair<int, Bytes>> items = PeerItems(fds[1]);
    EXPECT_EQ(session->stopMedia(MediaStopInfoRequest()), 0);
    channel->destroy();
    session->destroy();
    ::close(fds[1]);
    // Exactly two items are expected, so anything else that the receiving side wrote to the
    // channel would fail the test.
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
        EXPECT_EQ(item.first, 1);
        // Byte 5 of the item is the second byte of the RTCP packet, after the 4-byte '$' header.
        // It holds the packet type, and 201 stands for a receiver report.
        EXPECT_EQ(item.second[4 + 1], 201) << "a receiver report";
    }
}

} // namespace
