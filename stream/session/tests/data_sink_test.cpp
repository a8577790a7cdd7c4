// The data sink: ffmpeg's RTP converted into QXAV frames for one consumer and
// passed through unchanged to another; loss counts for receiver reports.

#include "SessionMedia.h"
#include "StreamRuv/DataSink.h"
#include "StreamRuv/QXFrame.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace SessionTest;
using namespace Velkor::StreamRuv;
using MediaTools::Quote;

namespace {

// Feeds ffmpeg's RTP packets and hand-made ones through a data sink and checks what comes out.
// Consumers attach by packet type, and a consumer stores a copy of the bytes of a frame at the
// moment it is called. The first test compares the two outputs: the RTP consumer must hold the
// captured packets byte for byte, while the bodies of the QXAV frames must decode to the source's
// pictures. The second test drives the loss counters with chosen sequence numbers, both as plain
// packets and as '$' items.
struct Consumer {
    std::vector<Bytes> frames;
    void take(int, CMediaFrame& frame) { frames.emplace_back(frame.getBuffer(), frame.getBuffer() + frame.size()); }
};

TEST(DataSink, FfmpegRtpReachesAQxavConsumerAndAPassThroughConsumer)
{
    // The sink's conversion from RTP to QXAV frames needs the parsers and creators registered
    // first.
    initStreamRuvParseCreaterComponent();
    const std::string source = H264RtpSource();
    const MediaTools::RtpCapture capture = H264RtpCapture();
    ASSERT_TRUE(capture.ok);
    CDataSink* sink = CDataSink::create();
    Consumer qxav, rtp;
    // Attaches before init wait for it; the same type twice is refused.
    ASSERT_EQ(sink->attach(PacketType_QX, CDataSink::FrameProc(&Consumer::take, &qxav)), 0);
    EXPECT_EQ(sink->attach(PacketType_QX, CDataSink::FrameProc(&Consumer::take, &qxav)), -1);
    CMediaFrame early = FrameOf(capture.rtp[0]);
    // Before init the sink refuses packets with -1, although it already accepts consumers.
    EXPECT_EQ(sink->putPacket(0, early), -1);
    ASSERT_EQ(sink->init(PacketType_RTP, TransformatParameter(capture.sdp.c_str(), 1), CDataSink::TransformatProc(), true), 0);
    ASSERT_EQ(sink->attach(PacketType_RTP, CDataSink::FrameProc(&Consumer::take, &rtp)), 0);
    EXPECT_EQ(sink->attach(PacketType_RTP, CDataSink::FrameProc(&Consumer::take, &rtp)), -1);
    EXPECT_EQ(sink->attach(PacketType_TS, CDataSink::FrameProc(&Consumer::take, &rtp)), -1);  // no such conversion
    for (const Bytes& p : capture.rtp) {
        CMediaFrame packet = FrameOf(p);
        ASSERT_EQ(sink->putPacket(0, packet), 0);
    }
    EXPECT_EQ(rtp.frames, capture.rtp);
    std::vector<Bytes> bodies;
    for (Bytes& frame : qxav.frames) {
        int body = 0;
        // The header length is the return value and the body length comes back in the third
        // argument. Both are needed to cut the bare H.264 out of a QXAV frame.
        const int header = CQXFrame::GetHeaderLength(frame.data(), int(frame.size()), body);
        ASSERT_GT(header, 0);
        bodies.emplace_back(frame.begin() + header, frame.begin() + header + body);
    }
    const std::string ours = Dir() + "/datasink_" + std::to_string(::getpid()) + ".h264";
    WriteFrames(ours, bodies);
    // Decoded pictures are compared instead of file bytes, so a different framing of the same
    // H.264 units does not fail the test.
    EXPECT_EQ(MediaTools::FrameMd5("-f h264 -i " + Quote(ours)), MediaTools::FrameMd5("-i " + Quote(source)));
    ::unlink(ours.c_str());
    TrackInfo info;
    ASSERT_EQ(sink->getTrackInfo(0, info), 0);
    EXPECT_EQ(info.statis2, 0u);
    EXPECT_EQ(sink->detach(PacketType_QX), 0);
    EXPECT_EQ(sink->detach(PacketType_QX), -1);
    sink->destroy();
}

// A 12-byte RTP header (version 2, payload type 96, timestamp 1, SSRC 9) and 28 zero bytes of
// payload. The sequence is big-endian: 504 is written as 1, 248.
Bytes Rtp(uint16_t seq)
{
    Bytes p = {0x80, 96, uint8_t(seq >> 8), uint8_t(seq), 0, 0, 0, 1, 0, 0, 0, 9};
    p.resize(40, 0);
    return p;
}

TEST(DataSink, LossCountsForReceiverReports)
{
    CDataSink* sink = CDataSink::create();
    Consumer all;
    ASSERT_EQ(sink->init(PacketType_RTP, TransformatParameter(""), CDataSink::TransformatProc(), true), 0);
    ASSERT_EQ(sink->attach(PacketType_RTP, CDataSink::FrameProc(&Consumer::take, &all)), 0);
    for (uint16_t seq : {500, 501, 504, 65535, 0, 1}) {
        CMediaFrame f = FrameOf(Rtp(seq));
        sink->putPacket(1, f);
    }
    // Interleaved: a run of two packets, the second after a gap of one.
    Bytes run;
    for (uint16_t seq : {3, 5}) {
        const Bytes p = Rtp(seq);
        run.insert(run.end(), {'$', 2, 0, uint8_t(p.size())});
        run.insert(run.end(), p.begin(), p.end());
    }
    CMediaFrame interleaved = FrameOf(run);
    sink->putPacket(1, interleaved);
    // This item is a bare RTP header of 12 bytes with sequence 0x7F00. The checks below still
    // expect sequence 5 and a loss of 4, so it must not touch the counters.
    CMediaFrame tiny = FrameOf(Bytes{'$', 2, 0, 12, 0x80, 96, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    sink->putPacket(1, tiny);
    TrackInfo info;
    ASSERT_EQ(sink->getTrackInfo(1, info), 0);
    // 501 -> 504 lost 2; 65535 -> 0 -> 1 wraps without loss (504 -> 65535 is backwards); 1 -> 3 lost 1, 3 -> 5 lost 1.
    EXPECT_EQ(info.statis1, 4u);
    EXPECT_EQ(info.statis2, 4u);
    EXPECT_EQ(info.seq, 5);
    // Reading the information clears statis1, the loss since the last reading, but keeps the
    // running total in statis2.
    ASSERT_EQ(sink->getTrackInfo(1, info), 0);
    EXPECT_EQ(info.statis1, 0u);
    EXPECT_EQ(info.statis2, 4u);
    sink->destroy();
    CDataSink* quiet = CDataSink::create();
    quiet->init(PacketType_RTP, TransformatParameter(""), CDataSink::TransformatProc(), false);
    EXPECT_EQ(quiet->getTrackInfo(1, info), -1);
    quiet->destroy();
}

} // namespace
