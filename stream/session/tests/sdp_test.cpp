// SDP parsing, composing and the codec facts read from it; descriptions
// written by ffmpeg and by GStreamer's RTSP server.

#include "RtspServerStandIn.h"
#include "SessionFixtures.h"
#include "StreamRuv/StreamAnalyse.h"

#include <cstring>
#include <string>
#include <gtest/gtest.h>

using namespace Velkor::StreamRuv;
using MediaTools::Ffmpeg;

namespace {

std::string Compose(const char* text)
{
    CSdpParser p;
    p.attach(text);
    return p.getStream();
}

TEST(SdpParser, EmptyTextComposesTheFiveDefaultLines)
{
    for (const char* text : {static_cast<const char*>(nullptr), ""}) {
        const std::string out = Compose(text);
        EXPECT_EQ(out.find("v=0\r\no=- "), 0u);
        EXPECT_NE(out.find(" IN IP4 0.0.0.0\r\ns=-\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"), std::string::npos) << out;
    }
}

TEST(SdpParser, LinesComposeBackAsWritten)
{
    struct Case {
        const char* line;
        const char* composed;  // null: the line itself
    } cases[] = {
        {"c=IN IP4 224.2.1.1/127/3", nullptr},
        {"c=IN IP4 224.2.1.1/127", nullptr},
        {"c=IN IP6 FF15::101/3", "c=IN IP6 FF15::101"},
        {"k=clear:secret", nullptr},
        {"b=AS:512", nullptr},
        {"a=recvonly", nullptr},
        {"z=2882844526 -1h 2898848070 0", nullptr},
    };
    for (const Case& c : cases) {
        const std::string out = Compose((std::string("v=0\r\ns=x\r\nt=1 2\r\n") + c.line + "\r\n").c_str());
        EXPECT_NE(out.find(std::string(c.composed ? c.composed : c.line) + "\r\n"), std::string::npos) << out;
    }
    EXPECT_EQ(Compose("v=0\r\nb=AS: 512\r\n").find("b="), std::string::npos);
}

TEST(SdpParser, RepeatsFollowEachLineKindsRule)
{
    CSdpParser p;
    p.attach("v=1\nv=2\ns=first\ns=second\ni=info one\ni=info two\nk=clear:a\nk=clear:b\n"
             "z=1 -1h\nz=2 -2h\nm=video 0 RTP/AVP 96 97\na=control:rtsp://cam/trackID=3\n"
             "m=audio 0 RTP/AVP 0 \na=after-bad-media\n");
    const sdp_session& s = p.session();
    EXPECT_EQ(s.version, 2);
    EXPECT_STREQ(s.name, "second");
    EXPECT_EQ(s.information, "info one");
    EXPECT_EQ(s.key.key, "a");
    ASSERT_EQ(s.zones.size(), 1u);
    ASSERT_EQ(p.getMediaTotal(), 1);  // the m= line ending in a space adds nothing
    EXPECT_EQ(p.getPayloadType(0), 97);
    EXPECT_EQ(s.media.front().formats.size(), 2u);
    EXPECT_EQ(p.getTrackIdByURL("rtsp://cam/trackID=3"), 3);
    EXPECT_STREQ(p.getMediaURLByIndex(0), "rtsp://cam/trackID=3");
    EXPECT_EQ(p.getMediaURLByIndex(1), nullptr);
    EXPECT_NE(p.getMediaAttrByIndex(0, "after-bad-media"), nullptr);  // went to the previous scope
}

TEST(SdpParser, QueriesOfAttributes)
{
    CSdpParser p;
    p.attach("v=0\na=key-mgmt:mikey AQAFgQ\na=range:npt=1.5-20\nm=video 0 RTP/AVP 96\na=framerate:25.5\n"
             "a=sendonly\nm=audio 0 RTP/AVP 97\na=rtpmap:97 L16/8000/2\n");
    int pt = -1;
    EXPECT_EQ(p.getfps(pt), 26);
    EXPECT_EQ(pt, 96);
    EXPECT_EQ(p.getSendRecvAttr(0), 1);
    EXPECT_EQ(p.getSendRecvAttr(1), 0);
    EXPECT_EQ(p.getSendRecvAttr(2), 3);
    EXPECT_EQ(p.getAudioChannelTotal(1), 2);
    EXPECT_EQ(p.getSampleRate(1), 8000);
    RangeInfo range;
    ASSERT_EQ(p.getRange(range), 0);
    EXPECT_EQ(range.kind, RangeInfo::npt);
    EXPECT_DOUBLE_EQ(range.u.npt.end, 20.0);

    const unsigned valueLen = unsigned(std::strlen("mikey AQAFgQ"));
    char mikey[64];
    unsigned len = valueLen;
    EXPECT_EQ(p.getMikeyMessage(mikey, len), -1);
    len = valueLen + 1;
    ASSERT_EQ(p.getMikeyMessage(mikey, len), 0);
    EXPECT_STREQ(mikey, "AQAFgQ");
    EXPECT_EQ(len, valueLen - 6);

    // Out-of-range rates, including ones past int and NaN, fall back to 30.
    for (const char* rate : {"120", "1e10", "-1e10", "nan", "inf", "0"}) {
        CSdpParser fps;
        fps.attach((std::string("m=video 0 RTP/AVP 96\na=framerate:") + rate + "\n").c_str());
        EXPECT_EQ(fps.getfps(pt), 30) << rate;
    }
}

TEST(SdpParser, BuilderRulesAndRanges)
{
    CSdpParser p;
    EXPECT_EQ(p.addMedia("video", 0, 1, "RTP/AVP", "96", 8), -1);
    ASSERT_EQ(p.addMedia("video", 0, 1, "RTP/AVP", "96", 1), 0);
    EXPECT_EQ(p.addAttributeToMedia(0, "control", "x"), -1);
    EXPECT_EQ(p.addAttributeToMedia(0, "rtpmap", "96 H264/90000"), 0);
    EXPECT_EQ(p.addAttributeToMedia(0, "rtpmap", nullptr), 0);  // removes it
    EXPECT_EQ(p.getMediaAttrByIndex(0, "rtpmap"), nullptr);
    EXPECT_EQ(p.addConnectionToSession("10.0.0.1", 0, 0, nullptr, nullptr), 0);
    EXPECT_EQ(p.addAttributeToSession("", "x"), -1);
    RangeInfo clock;
    clock.kind = RangeInfo::clock;
    clock.u.clock.start = {2020, 1, 2, 3, 4, 5, 6};
    clock.u.clock.end = {2020, 1, 2, 4, 0, 0, 0};
    ASSERT_EQ(p.setRange(clock), 0);
    const std::string out = p.getStream();
    EXPECT_NE(out.find("c=IN IP4 10.0.0.1\r\n"), std::string::npos);
    EXPECT_NE(out.find("a=range:clock=20200102T030405.06Z-20200102T040000Z\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("m=video 0 RTP/AVP 96\r\na=control:trackID=1\r\n"), std::string::npos);
    RangeInfo back;
    ASSERT_EQ(p.getRange(back), 0);
    EXPECT_EQ(back.u.clock.start.hundredths, 6);
    EXPECT_EQ(back.u.clock.end.hour, 4);
    EXPECT_EQ(freqcode2freq(8), 44100);
    EXPECT_EQ(freq2freqcode(12345), 255);
}

TEST(SdpHelper, EncodingsAndCodecConfiguration)
{
    CSdpParser p;
    p.attach("m=video 0 RTP/AVP 96\na=rtpmap:96 h265/90000\n"
             "m=audio 0 RTP/AVP 8\n"
             "m=audio 0 RTP/AVP 97\na=rtpmap:97 MPEG4-GENERIC/44100/2\na=fmtp:97 mode=AAC-hbr;config=1210\n"
             "m=video 0 RTP/AVP 100\n"
             "m=video 0 RTP/AVP 98\na=rtpmap:98 VP8/90000\n");
    CSdpHelper h(&p);
    int kind = -1;
    unsigned char code = 0;
    EXPECT_EQ(h.getEncSubType(0, kind, &code), 7);
    EXPECT_EQ(code, 12);
    EXPECT_EQ(h.getEncSubType(1, kind, &code), 11);
    EXPECT_EQ(code, 14);
    EXPECT_EQ(h.getRtpmapSample(1), 8000);
    EXPECT_EQ(h.getEncSubType(2, kind, &code), 14);
    EXPECT_EQ(code, 26);
    int rate = 0, channels = 0;
    ASSERT_EQ(h.parseAACSdp(rate, channels), 0);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(h.getSample(3), 90000);
    EXPECT_EQ(h.getEncSubType(4, kind, &code), 0);

    CSdpParser longConfig;
    longConfig.attach("m=audio 0 RTP/AVP 97\na=rtpmap:97 MPEG4-GENERIC/44100/2\na=fmtp:97 config=121056\n");
    EXPECT_EQ(CSdpHelper(&longConfig).parseAACSdp(rate, channels), -1);
}

TEST(SdpHelper, ParameterSetsFromSprop)
{
    CSdpParser p;
    p.attach("m=video 0 RTP/AVP 96\na=rtpmap:96 H264/90000\n"
             "a=fmtp:96 packetization-mode=1;sprop-parameter-sets=Z/QADZGWQFB+wEQAAAMABAAAAwDIPFCpIA==,aOvDxEhE\n");
    unsigned char buf[256];
    TH264SpsInfo sets = {};
    const int n = CSdpHelper(&p).parseH264Sdp(buf, sizeof(buf), sets);
    ASSERT_GT(n, 8);
    EXPECT_EQ(std::memcmp(buf, "\0\0\0\1", 4), 0);
    ASSERT_NE(sets.sps, nullptr);
    ASSERT_NE(sets.pps, nullptr);
    int w = 0, h = 0, mbs = 0;
    EXPECT_GE(velkor_stmp_H264Analyse(sets.sps, sets.spsLen, &w, &h, 0, &mbs), 4);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(CSdpHelper(&p).parseH264Sdp(buf, n - 1, sets), 0);
}

TEST(SdpFromPeers, FfmpegDescriptionsParse)
{
    struct Case {
        const char* name;
        const char* args;
        int encType;
        int rate;
    } cases[] = {
        {"sdp_h264", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 5 -c:v libx264", 1, 90000},
        {"sdp_aac", "-f lavfi -i sine=sample_rate=48000:duration=0.2 -ac 2 -c:a aac", 14, 48000},
        {"sdp_mp4v", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 5 -c:v mpeg4", 2, 90000},
    };
    for (const Case& c : cases) {
        const MediaTools::RtpCapture capture = MediaTools::CaptureFfmpegRtp(SessionTest::Dir(), c.name, c.args);
        ASSERT_TRUE(capture.ok) << c.name;
        CSdpParser p;
        ASSERT_EQ(p.attach(capture.sdp.c_str()), 0);
        CSdpHelper h(&p);
        int kind = -1;
        EXPECT_EQ(p.getMediaTotal(), 1) << c.name;
        EXPECT_EQ(h.getEncSubType(0, kind, nullptr), c.encType) << capture.sdp;
        EXPECT_EQ(h.getSample(0), c.rate) << c.name;
        EXPECT_GT(p.getMediaPortByIndex(0), 0);
        // Composed and parsed again, the description says the same.
        CSdpParser again;
        again.attach(p.getStream());
        EXPECT_STREQ(again.getStream(), p.getStream());
    }
}

TEST(SdpFromPeers, GStreamerRtspServerDescriptionParses)
{
    MediaTools::RtspServerStandIn server({"( videotestsrc ! video/x-raw,width=320,height=240 ! x264enc ! "
                                          "rtph264pay name=pay0 pt=96 audiotestsrc ! avenc_aac ! "
                                          "rtpmp4gpay name=pay1 pt=97 )"});
    ASSERT_GT(server.port(), 0) << "the RTSP server stand-in did not start";
    const std::string sdp = server.Describe();
    ASSERT_FALSE(sdp.empty());
    CSdpParser p;
    ASSERT_EQ(p.attach(sdp.c_str()), 0);
    ASSERT_EQ(p.getMediaTotal(), 2) << sdp;
    CSdpHelper h(&p);
    int kind = -1;
    EXPECT_EQ(h.getEncSubType(0, kind, nullptr), 1);
    EXPECT_EQ(h.getEncSubType(1, kind, nullptr), 14);
    EXPECT_STREQ(p.getMediaURLByIndex(0), "stream=0");
    EXPECT_STREQ(p.getMediaURLByIndex(1), "stream=1");
    int index = -1;
    EXPECT_EQ(p.getVideoSubType(index), 0);
    EXPECT_EQ(p.getAudioSubType(index), 2);
    EXPECT_EQ(index, 1);
    unsigned char buf[1024];
    TH264SpsInfo sets = {};
    EXPECT_GT(h.parseH264Sdp(buf, sizeof(buf), sets), 0);
    int w = 0, hgt = 0, mbs = 0;
    EXPECT_GE(velkor_stmp_H264Analyse(sets.sps, sets.spsLen, &w, &hgt, 0, &mbs), 4);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(hgt, 240);
}

} // namespace
