// The replay media adapter: recorded QXAV frames become RTP packets carrying
// the replay header extension (NTP time, clean point, end, discontinuity,
// CSeq); RTCP passes unchanged.

#include "SessionMedia.h"
#include "StreamRuv/OnvifFilePlaybackMediaAdapter.h"

#include <gtest/gtest.h>

using namespace SessionTest;
using namespace Velkor::StreamRuv;

namespace {

const char kRecordingSdp[] = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=rec\r\nt=0 0\r\n"
                    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\na=control:trackID=0\r\n";

struct Packet {
    Bytes bytes;
    // After the 12-byte RTP header: id, length, NTP seconds, fraction, flags, CSeq.
    uint32_t ntpSeconds() const { return uint32_t(bytes[16] << 24 | bytes[17] << 16 | bytes[18] << 8 | bytes[19]); }
    uint32_t fraction() const { return uint32_t(bytes[20] << 24 | bytes[21] << 16 | bytes[22] << 8 | bytes[23]); }
    bool c() const { return bytes[24] & 0x80; }
    bool e() const { return bytes[24] & 0x40; }
    bool d() const { return bytes[24] & 0x20; }
    int cseq() const { return bytes[25]; }
};

// The first packet the adapter makes of frame (after its '$' header).
Packet Put(IMediaAdapter& adapter, CMediaFrame frame, double utc)
{
    frame.setUtc(utc);
    EXPECT_EQ(adapter.put(0, frame), 1);
    CMediaFrame out;
    EXPECT_EQ(adapter.get(0, out), 1);
    const Bytes all = BytesOf(out);
    EXPECT_EQ(all[0], '$');
    EXPECT_EQ(all[4 + 0] & 0x10, 0x10) << "extension bit";
    EXPECT_EQ(all[4 + 12], 0xAB);
    EXPECT_EQ(all[4 + 13], 0xAC);
    return Packet{Bytes(all.begin() + 4, all.end())};
}

TEST(OnvifFilePlaybackMediaAdapter, ReplayExtensionOfEveryPacket)
{
    EXPECT_EQ(create_mediaAdapter("rtsp://rec/1"), nullptr);
    IMediaAdapter* adapter = create_mediaAdapter("rtsp://rec/cam/playback?token=abc");
    ASSERT_NE(adapter, nullptr);
    ASSERT_EQ(adapter->setParameter(COnvifFilePlaybackMediaAdapterParameter(TransformatParameter(kRecordingSdp), 5, -1, -1)), 0);
    const std::vector<CMediaFrame> frames = QxavFrames();
    // GMT+08:00 when no zone is given; half a second is fraction 2^31.
    const Packet first = Put(*adapter, frames[0], 1000000000.5);
    EXPECT_EQ(first.ntpSeconds(), uint32_t(1000000000ULL - 28800 + 2208988800ULL));
    EXPECT_EQ(first.fraction(), 0x80000000u);
    EXPECT_TRUE(first.c());
    EXPECT_EQ(first.cseq(), 5);
    const Packet near = Put(*adapter, frames[1], 1000000001.0);
    EXPECT_FALSE(near.c());
    EXPECT_FALSE(near.d());
    const Packet jump = Put(*adapter, frames[2], 1000000003.0);
    EXPECT_TRUE(jump.d());
    // A new PLAY: the next packet is a discontinuity with the new CSeq, and ends the range.
    ASSERT_EQ(adapter->setParameter(COnvifFilePlaybackMediaAdapterParameter(TransformatParameter(kRecordingSdp), 9, 1, 0)), 0);
    const Packet replay = Put(*adapter, frames[3], 1000000003.2);
    EXPECT_TRUE(replay.d());
    EXPECT_TRUE(replay.e());
    EXPECT_EQ(replay.cseq(), 9);
    EXPECT_EQ(replay.ntpSeconds(), uint32_t(1000000003ULL + 2208988800ULL));
    // RTCP goes through unchanged.
    const Bytes rtcp = {0x81, 200, 0, 6, 1, 2, 3, 4};
    ASSERT_EQ(adapter->put(1, FrameOf(rtcp)), 1);
    CMediaFrame out;
    ASSERT_EQ(adapter->get(1, out), 1);
    EXPECT_EQ(BytesOf(out), rtcp);
    EXPECT_EQ(adapter->get(1, out), -1);
    EXPECT_EQ(adapter->put(8, out), -1);
    adapter->destroy();

    IMediaAdapter* bad = create_mediaAdapter("x?token=1");
    std::string sdp(kRecordingSdp);
    sdp.replace(sdp.find("trackID=0"), 9, "trackID=8");
    EXPECT_EQ(bad->setParameter(COnvifFilePlaybackMediaAdapterParameter(TransformatParameter(sdp.c_str()), 1, -1, -1)), -1);
    bad->destroy();
}

} // namespace
