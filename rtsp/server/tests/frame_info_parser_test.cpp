#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StreamApp/FrameInfoParser.h"

using namespace Velkor::StreamApp;
using Bytes = std::vector<unsigned char>;

namespace {

// A QXAV header of the given frame type with these extensions, then a body.
Bytes Qxav(unsigned char type, const Bytes& extensions, const Bytes& body = Bytes(), unsigned char byte5 = 0) {
    Bytes frame(24, 0);
    std::memcpy(frame.data(), "QXAV", 4);
    frame[4] = type;
    frame[5] = byte5;
    frame[22] = static_cast<unsigned char>(extensions.size());
    frame.insert(frame.end(), extensions.begin(), extensions.end());
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

AudioChannelInfo EmptyAudio() {
    AudioChannelInfo info = {};
    for (auto& entry : info.channels)
        entry.audioChannelNO = -1;
    return info;
}

}  // namespace

TEST(AudioHeader, PayloadsNamesAndAacConfig) {
    struct Case {
        int code;
        unsigned rate;
        const char* name;
        int payload;
    } cases[] = {{9, 16000, "DVI4", 6}, {9, 11025, "DVI4", 5}, {31, 8000, "MPA", 14}, {26, 48000, "MPEG4-GENERIC", 97},
                 {7, 8000, "PCMA", 8}};
    for (const Case& c : cases) {
        unsigned rate = c.rate;
        int payload = -1;
        const char* name = CQXAudioHeader::getAudioPlayload(c.code, rate, payload);
        ASSERT_NE(name, nullptr) << c.code;
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(payload, c.payload) << c.code << " at " << c.rate;
        EXPECT_EQ(rate, c.rate) << "the rate is only read";
    }
    unsigned rate = 8000;
    int payload = -7;
    EXPECT_EQ(CQXAudioHeader::getAudioPlayload(99, rate, payload), nullptr);
    EXPECT_EQ(payload, -7);

    int code = 0;
    EXPECT_EQ(CQXAudioHeader::getAudioEncodeType("g711", code), -1);
    EXPECT_EQ(code, 7) << "case matters";
    EXPECT_EQ(CQXAudioHeader::getAudioEncodeType("G.711", code), 0);
    EXPECT_EQ(code, 10);
    EXPECT_EQ(CQXAudioHeader::getAudioEncodeType("G711", code), 0);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(CQXAudioHeader::getAudioEncodeType(nullptr, code), -1);

    struct Aac {
        unsigned rate, channels;
        const char* text;
    } aac[] = {{44100, 1, "1208"}, {8000, 1, "1588"}, {7350, 2, "1610"}, {48000, 2, "1190"}};
    for (const Aac& a : aac) {
        char text[8] = {};
        EXPECT_EQ(CQXAudioHeader::GetAACConfig(text, sizeof(text), a.rate, a.channels), 0);
        EXPECT_STREQ(text, a.text) << a.rate;
    }
}

TEST(FrameInfoParser, VideoHeaders) {
    CFrameInfoParser parser;
    QXVideoInfo info = {};
    // 1920x1080 H.264 (code 4) at 25 fps, layered, with a skipped 8-byte extension.
    const Bytes h264 = Qxav(0xFD, {0x82, 0, 0, 0, 0x80, 0x07, 0x38, 0x04, 0x81, 0x01, 4, 25, 0x88, 0, 0, 0, 0, 0, 0, 0},
                            {}, 1);
    ASSERT_EQ(parser.parseVideoInfo(h264.data(), int(h264.size()), info), 0);
    EXPECT_EQ(info.width, 1920);
    EXPECT_EQ(info.height, 1080);
    EXPECT_EQ(info.encodeType, 2);
    EXPECT_EQ(info.frameRate, 25);
    EXPECT_TRUE(info.layered);
    EXPECT_FALSE(info.svc);

    struct Bad {
        const char* why;
        Bytes frame;
    } bad[] = {
        {"one information extension", Qxav(0xFD, {0x81, 0, 2, 25})},
        {"no extensions", Qxav(0xFD, {})},
        {"audio frame", Qxav(0xF0, {0x80, 0, 40, 30, 0x81, 0, 2, 25})},
        {"unknown extension", Qxav(0xFD, {0x80, 0, 40, 30, 0x77, 0, 0, 0})},
        {"zero-length variable extension", Qxav(0xFD, {0x80, 0, 40, 30, 0x84, 0, 0, 0, 0x81, 0, 2, 25})},
        {"variable extension past the frame", Qxav(0xFD, {0x80, 0, 40, 30, 0xB1, 200, 0, 0})},
        {"bad tag", [] { Bytes f = Qxav(0xFD, {0x80, 0, 40, 30, 0x81, 0, 2, 25}); f[0] = 'X'; return f; }()},
    };
    for (const Bad& b : bad) {
        QXVideoInfo out = {};
        EXPECT_EQ(parser.parseVideoInfo(b.frame.data(), int(b.frame.size()), out), -1) << b.why;
    }
    const Bytes shortFrame = Qxav(0xFD, {0x80, 0, 40, 30, 0x81, 0, 2, 25});
    EXPECT_EQ(parser.parseVideoInfo(shortFrame.data(), 30, info), -1) << "shorter than its header";
    EXPECT_EQ(check_valid_frame(nullptr, 100), -1);
}

TEST(FrameInfoParser, AudioHeaders) {
    CFrameInfoParser parser;
    // Channel 1 of two, stereo G.711A (code 14); code 2 is the 8000 Hz rate.
    const Bytes g711 = Qxav(0xF0, {0x83, 2, 14, 2, 0x96, 2, 1, 0});
    AudioChannelInfo info = EmptyAudio();
    ASSERT_EQ(parser.parseAudioInfo(g711.data(), int(g711.size()), info), 0);
    EXPECT_EQ(info.count, 2);
    EXPECT_TRUE(info.channels[1].enable);
    EXPECT_EQ(info.channels[1].encode_type, 14);
    EXPECT_EQ(info.channels[1].frequency, 8000);
    EXPECT_EQ(info.channels[1].soundChannels, 2);
    EXPECT_EQ(info.channels[0].audioChannelNO, -1);

    info = EmptyAudio();
    const Bytes bare = Qxav(0xF0, {});
    EXPECT_EQ(parser.parseAudioInfo(bare.data(), int(bare.size()), info), -1);
    EXPECT_EQ(info.count, 1);
    EXPECT_EQ(info.channels[0].audioChannelNO, 0) << "the default entry stays filled";
    EXPECT_TRUE(info.channels[0].enable);

    info = EmptyAudio();
    const Bytes channelFirst = Qxav(0xF0, {0x96, 1, 0, 0, 0x83, 1, 14, 2});
    EXPECT_EQ(parser.parseAudioInfo(channelFirst.data(), int(channelFirst.size()), info), -1)
        << "the second pass ends at the channel extension";
    info = EmptyAudio();
    const Bytes channel5 = Qxav(0xF0, {0x83, 1, 14, 2, 0x96, 1, 5, 0});
    EXPECT_EQ(parser.parseAudioInfo(channel5.data(), int(channel5.size()), info), -1);
    info = EmptyAudio();
    const Bytes badRate = Qxav(0xF0, {0x83, 1, 14, 99});
    EXPECT_EQ(parser.parseAudioInfo(badRate.data(), int(badRate.size()), info), -1);
}

TEST(FrameInfoParser, ParameterSets) {
    CFrameInfoParser parser;
    // SPS, PPS and IDR with four-byte start codes.
    const Bytes h264 = {0, 0, 0, 1, 0x67, 0xAA, 0xBB, 0, 0, 0, 1, 0x68, 0xCC, 0, 0, 0, 1, 0x65, 1, 2, 3, 4, 5};
    H264KeyInfo key;
    bool svc = true;
    ASSERT_EQ(parser.getH264Specific(h264.data(), int(h264.size()), key, svc), 0);
    EXPECT_EQ(key.sps, h264.data() + 4);
    EXPECT_EQ(key.spsLen, 4) << "the zero byte of the next start code is counted in";
    EXPECT_EQ(key.pps, h264.data() + 11);
    EXPECT_EQ(key.ppsLen, 3);
    EXPECT_FALSE(svc);
    const Bytes noPps = {0, 0, 1, 0x67, 0xAA, 0, 0, 1, 0x65, 1, 2, 3};
    EXPECT_EQ(parser.getH264Specific(noPps.data(), int(noPps.size()), key, svc), -1);

    // H.265 VPS, SPS, PPS and a slice in a QXAV frame body.
    Bytes body = {0, 0, 1, 0x40, 1, 0xA1, 0, 0, 1, 0x42, 1, 0xA2, 0, 0, 1, 0x44, 1, 0xA3, 0, 0, 1, 0x26, 1, 9, 9, 9};
    Bytes h265 = Qxav(0xFD, {}, body);
    H265KeyInfo k5;
    ASSERT_EQ(parser.getH265Specific(h265.data(), int(h265.size()), k5), 0);
    EXPECT_EQ(k5.vpsLen, 3);
    EXPECT_EQ(k5.spsLen, 3);
    EXPECT_EQ(k5.ppsLen, 3);
    body.resize(18);
    h265 = Qxav(0xFD, {}, body);
    EXPECT_EQ(parser.getH265Specific(h265.data(), int(h265.size()), k5), -1) << "the frame end closes no unit";

    const Bytes mpeg4 = {9, 0, 0, 1, 0xB0, 1, 0, 0, 1, 0xB5, 7, 0, 0, 1, 0xB6, 8, 8};
    int pos = 0;
    unsigned vos = 0;
    ASSERT_EQ(parser.getMpeg4Specific(mpeg4.data(), int(mpeg4.size()), pos, vos), 0);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(vos, 10u);
    EXPECT_EQ(parser.getMpeg4Specific(mpeg4.data(), 4, pos, vos), -1);

    const Bytes svac = {0, 0, 0, 1, 7 << 2, 0xAA, 0x80, 0, 0, 1, 8 << 2, 0xBB, 0, 0, 0, 1, 5 << 2, 1, 2};
    ASSERT_EQ(parser.GetSVACSpecific(svac.data(), int(svac.size()), key), 0);
    EXPECT_EQ(key.spsLen, 2);
    EXPECT_EQ(key.ppsLen, 2);
}
