#include "StreamApp/ClientStreamSources.h"

#include "PushFixtures.h"
#include "RtspClientTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace Velkor;
using namespace Velkor::StreamApp;
using StreamRuv::CMediaFrame;
using StreamRuv::TransformatParameter;

namespace {

std::map<std::string, std::string> fmtpParameters(const std::string& text)
{
    std::map<std::string, std::string> out;
    std::stringstream in(text.substr(text.find(' ') + 1));
    for (std::string item; std::getline(in, item, ';');) {
        item.erase(0, item.find_first_not_of(' '));
        out[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
    }
    return out;
}

struct Sink {
    int frames = 0;
    int parameters = 0;
    void onFrame(int, CMediaFrame&) { ++frames; }
    void onParameter(int, const TransformatParameter&) { ++parameters; }
    StreamRuv::StreamDataProc frameProc() { return StreamRuv::StreamDataProc(&Sink::onFrame, this); }
    StreamRuv::StreamEventProc parameterProc() { return StreamRuv::StreamEventProc(&Sink::onParameter, this); }
};

} // namespace

TEST(PushSource, H264FmtpEqualsFfmpegsForTheSameParameterSets)
{
    const std::vector<CMediaFrame> frames = rtsptest::QxavVideoFrames();
    ASSERT_FALSE(frames.empty()) << "ffmpeg could not make the H.264 fixture";
    const std::string theirs = rtsptest::FfmpegFmtp();
    ASSERT_FALSE(theirs.empty()) << "ffmpeg wrote no fmtp line";

    CClientPushStreamSource source;
    TransformatParameter sdp;
    EXPECT_EQ(source.getTransformatParam(sdp), -1) << "nothing described yet";
    CMediaFrame key = frames.front();
    ASSERT_EQ(source.InitSdp(key, 0), 0);
    ASSERT_EQ(source.getTransformatParam(sdp), 0);

    StreamRuv::CSdpParser parsed;
    ASSERT_GE(parsed.attach(sdp.sdp), 0) << sdp.sdp;

    ASSERT_EQ(parsed.getMediaTotal(), 1);
    const char* ours = parsed.getMediaAttrByIndex(0, "fmtp");
    ASSERT_NE(ours, nullptr) << sdp.sdp;
    auto mine = fmtpParameters(ours), ffmpeg = fmtpParameters("96 " + theirs);
    EXPECT_EQ(mine["profile-level-id"], ffmpeg["profile-level-id"]);
    EXPECT_EQ(mine["sprop-parameter-sets"], ffmpeg["sprop-parameter-sets"]);
    EXPECT_EQ(mine["packetization-mode"], "1");
    EXPECT_STREQ(parsed.getMediaAttrByIndex(0, "rtpmap"), "96 H264/90000");
    EXPECT_STREQ(parsed.getMediaAttrByIndex(0, "framerate"), "25.000000");
    EXPECT_NE(std::string(sdp.sdp).find("s=Media Server"), std::string::npos);
    EXPECT_NE(std::string(sdp.sdp).find("o=- 0 0 IN IP4 0.0.0.0\r\n"), std::string::npos) << sdp.sdp;
    EXPECT_EQ(parsed.getSendRecvAttr(0), 2) << "recvonly";
}

TEST(PushSource, FmtpOfAKeyString)
{
    const std::string start("\0\0\0\1", 4);
    const std::string sps = std::string("\x67\x42\xE0\x1F\xDA\x02\x80", 7), pps = std::string("\x68\xCE\x3C\x80", 4);
    EXPECT_EQ(makeH264Fmtp(start + sps + start + pps),
              "96 packetization-mode=1;profile-level-id=42E01F;sprop-parameter-sets=Z0LgH9oCgA==,aM48gA==");
    EXPECT_EQ(makeH264Fmtp(start + std::string("\x67\x42\xE0", 3) + start + pps), "") << "SPS of three bytes";
    EXPECT_EQ(makeH264Fmtp(sps + start + pps), "") << "no leading start code";
    EXPECT_EQ(makeH264Fmtp(start + sps), "") << "no PPS";
}

TEST(PushSource, DescribesAudioAndRefusesWhatItCannotDescribe)
{
    rtsptest::LogCapture log;
    CClientPushStreamSource source;
    CMediaFrame g711 = rtsptest::QxavAudioFrame(10, 8000, 1, MediaTools::Bytes(160, 0x7F));
    ASSERT_EQ(source.InitSdp(g711, 1), 0);
    CMediaFrame aac = rtsptest::QxavAudioFrame(26, 16000, 1, MediaTools::Bytes(100, 0x21));
    ASSERT_EQ(source.InitSdp(aac, 2), 0);
    TransformatParameter sdp;
    ASSERT_EQ(source.getTransformatParam(sdp), 0);
    StreamRuv::CSdpParser parsed;
    ASSERT_GE(parsed.attach(sdp.sdp), 0);
    ASSERT_EQ(parsed.getMediaTotal(), 2) << sdp.sdp;
    EXPECT_STREQ(parsed.getMediaAttrByIndex(0, "rtpmap"), "0 PCMU/8000");
    EXPECT_EQ(parsed.getMediaAttrByIndex(0, "fmtp"), nullptr) << "G.711 has rtpmap and recvonly only";
    EXPECT_STREQ(parsed.getMediaAttrByIndex(1, "rtpmap"), "97 MPEG4-GENERIC/16000");
    const char* fmtp = parsed.getMediaAttrByIndex(1, "fmtp");
    ASSERT_NE(fmtp, nullptr);
    EXPECT_STREQ(fmtp, "97 streamtype=5;profile-level-id=1;mode=AAC-hbr;sizelength=13;indexlength=3;"
                       "indexdeltalength=3;config=1408");

    // H.265 (QXAV codec 12) is not described, and a P frame describes nothing.
    const std::vector<CMediaFrame> hevc = rtsptest::QxavVideoFrames(12);
    ASSERT_FALSE(hevc.empty());
    CMediaFrame key = hevc.front();
    EXPECT_EQ(source.InitSdp(key, 0), -1);
    EXPECT_NE(log.text().find("Cannot Support this Type=12."), std::string::npos);
    EXPECT_NE(log.text().find("Init video Sdp fail."), std::string::npos);
    CMediaFrame p = hevc.back();
    EXPECT_EQ(source.InitSdp(p, 0), 0);
    EXPECT_EQ(source.InitSdp(g711, -1), -1);
}

TEST(PushAndTalkSources, CallbacksAndPacketType)
{
    CClientPushStreamSource push;
    EXPECT_EQ(push.init(StreamRuv::StreamEventProc()), -1);
    EXPECT_EQ(push.start(StreamRuv::StreamDataProc()), -1);
    EXPECT_EQ(push.setPacketType(11), -1);
    EXPECT_EQ(push.setPacketType(2), 0);
    EXPECT_EQ(push.setPacketType(-1), -1);
    EXPECT_EQ(push.getPacketType(), 2);
    EXPECT_EQ(push.setIFrame(), -1);

    Sink sink;
    ASSERT_EQ(push.init(sink.parameterProc()), 0);
    EXPECT_EQ(sink.parameters, 1) << "called at once";
    ASSERT_EQ(push.start(sink.frameProc()), 0);
    push.stop();
    CMediaFrame frame = rtsptest::QxavAudioFrame(10, 8000, 1, MediaTools::Bytes(16, 1));
    push.put(frame, 0);
    EXPECT_EQ(sink.frames, 1) << "a push frame goes to a stored callback even when stopped";

    COnvifTalkStreamSource* talk = new COnvifTalkStreamSource;
    Sink talkSink;
    talk->setTransformatParam(TransformatParameter("v=0\r\n", 1));
    ASSERT_EQ(talk->init(talkSink.parameterProc()), 0);
    talk->put(0, frame);
    EXPECT_EQ(talkSink.frames, 0) << "dropped before start";
    ASSERT_EQ(talk->start(talkSink.frameProc()), 0);
    talk->put(0, frame);
    EXPECT_EQ(talkSink.frames, 1);
    talk->stop();
    talk->put(0, frame);
    EXPECT_EQ(talkSink.frames, 1) << "dropped after stop";
    talk->destroy();
}
