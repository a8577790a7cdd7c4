#include "StreamApp/RtspUrlParser.h"

#include "RtspClientTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velkor::StreamApp;
using Velkor::Component::ServerInfo;
using Velkor::Infra::CTime;

namespace {

// Log lines written while `run` runs.
template <class F>
std::string loggedDuring(F run)
{
    rtsptest::LogCapture log;
    run();
    return log.text();
}

ServerInfo plainServer(const char* host, int port)
{
    ServerInfo info = {};
    info.address = host;
    info.port = port;
    return info;
}

} // namespace

TEST(RtspUrlParser, LiveContents)
{
    struct Case {
        const char* content;
        bool ok;
        int channel, subtype, proto;
        bool multicast;
        const char* rest;
    } cases[] = {
        {"cam/realmonitor?channel=1&subtype=0&proto=Onvif", true, 1, 0, 1, false, "cam/realmonitor?channel=1&subtype=0"},
        {"cam/realmonitor?channel=2&subtype=1&proto=Private3&unicast=false", true, 2, 1, 2, true,
         "cam/realmonitor?channel=2&subtype=1"},
        {"cam/realmonitor?channel=3&proto=TsOverRtp&subtype=6&authbasic=1", true, 3, 6, 3, false,
         "cam/realmonitor?channel=3&subtype=6"},
        {"cam/realmonitor?channel=1&subtype=7", false, 1, 0, 0, false, nullptr},
        {"cam/realmonitor?channel=-1&subtype=0", false, 0, 0, 0, false, nullptr},
        {"cam/realmonitor?channel=1", false, 1, 0, 0, false, nullptr},
        {"cam/realmonitor?channel=1&subtype=0&proxy=1", false, 0, 0, 0, false, nullptr},
        {"cam/realmonitor?channel=1&subtype=0&unicast=maybe", false, 0, 0, 0, false, nullptr},
        {"cam/realmonitor?channel=1&subtype=0x", false, 0, 0, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        CRtspUrlParser parser;
        ASSERT_EQ(c.ok, parser.parseContent(c.content));
        if (!c.ok)
            continue;
        CRtspUrlParser::KeyInfo key;
        ASSERT_EQ(0, parser.getKeyInfo(key));
        EXPECT_EQ(c.channel, key.channel);
        EXPECT_EQ(c.subtype, key.subtype);
        EXPECT_EQ(c.proto, parser.getUrlProto());
        EXPECT_EQ(c.multicast, parser.checkMulticastAttr());
        EXPECT_EQ(CRtspUrlParser::Live, parser.getUrlType());
        std::string rest;
        parser.getContent(rest);
        EXPECT_EQ(c.rest, rest);
    }
}

TEST(RtspUrlParser, UnknownExpandParameterIsNamed)
{
    CRtspUrlParser parser;
    std::string log = loggedDuring([&] { EXPECT_FALSE(parser.parseContent("cam/realmonitor?channel=1&subtype=0&foo=1")); });
    EXPECT_NE(std::string::npos, log.find("undefined expand: [foo]"));
    CRtspUrlParser::KeyInfo key;
    EXPECT_EQ(-1, parser.getKeyInfo(key));
}

TEST(RtspUrlParser, PlaybackContents)
{
    CRtspUrlParser span;
    ASSERT_TRUE(span.parseContent("cam/playback?channel=2&starttime=2020_01_02_03_04_05&Count=1"));
    CRtspUrlParser::PlaybackInfo info;
    ASSERT_EQ(0, span.getPlaybackInfo(info));
    EXPECT_EQ(CRtspUrlParser::Vod, span.getUrlType());
    EXPECT_EQ(2, info.type);
    EXPECT_EQ(2, info.channel);
    EXPECT_EQ(0, info.subtype);
    EXPECT_TRUE(CTime(2020, 1, 2, 3, 4, 5) == info.start);
    EXPECT_EQ(1, info.count_one);

    CRtspUrlParser full;
    ASSERT_TRUE(full.parseContent("cam/playback?channel=1&subtype=1&starttime=2021_05_06_07_08_09&endtime=2021_05_06_08_00_00"));
    full.getPlaybackInfo(info);
    EXPECT_TRUE(CTime(2021, 5, 6, 8, 0, 0) == info.end);
    EXPECT_EQ(0, info.count_one);
    EXPECT_FALSE(CRtspUrlParser().parseContent("cam/playback?channel=1&starttime=2021_05_06"));
    EXPECT_FALSE(CRtspUrlParser().parseContent("cam/playback?channel=1&endtime=2021_05_06_08_00_00"));

    CRtspUrlParser token;
    ASSERT_TRUE(token.parseContent("cam/playback?token=" + std::string(300, 't')));
    token.getPlaybackInfo(info);
    EXPECT_EQ(1, info.type);
    EXPECT_EQ(std::string(254, 't'), info.token);
    EXPECT_FALSE(CRtspUrlParser().parseContent("cam/playback?token=abc&subtype=1"));

    CRtspUrlParser file;
    ASSERT_TRUE(file.parseContent("record/ch1/20200101.mp4&proto=Onvif"));
    file.getPlaybackInfo(info);
    EXPECT_EQ(0, info.type);
    EXPECT_EQ("record/ch1/20200101.mp4", info.file);
    EXPECT_FALSE(CRtspUrlParser().parseContent("live/stream"));
    EXPECT_FALSE(CRtspUrlParser().parseContent(".mp4"));
}

TEST(RtspUrlParser, WholeUrls)
{
    CRtspUrlParser parser;
    EXPECT_FALSE(parser.parseUrl(""));
    EXPECT_FALSE(parser.parseUrl("http://h/cam/realmonitor?channel=1&subtype=0"));
    EXPECT_FALSE(parser.parseUrl("rtsp://host:554"));
    EXPECT_TRUE(parser.parseUrl("RTSP://admin:secret@10.0.0.5:554/cam/realmonitor?channel=4&subtype=1"));
    CRtspUrlParser::KeyInfo key;
    parser.getKeyInfo(key);
    EXPECT_EQ(4, key.channel);
    // A path the parser does not understand still makes a usable URL.
    CRtspUrlParser other;
    EXPECT_TRUE(other.parseUrl("rtsp://h/live/stream"));
    EXPECT_EQ(CRtspUrlParser::Unknown, other.getUrlType());
    // Credentials in a refused URL stay out of the log.
    std::string log = loggedDuring([] { CRtspUrlParser().parseUrl("http://admin:secret@h/x"); });
    EXPECT_NE(std::string::npos, log.find("illegal rtsp format"));
    EXPECT_EQ(std::string::npos, log.find("secret"));
}

TEST(RtspUrlBuilders, RemoteDeviceUrls)
{
    EXPECT_EQ("rtsp://10.0.0.2:554/cam/realmonitor?channel=1&subtype=1&proto=Velkor3",
              getRtspUrl("Velkor", plainServer("10.0.0.2", 0), 0, 1));
    EXPECT_EQ("rtsp://10.0.0.2:8554/cam/realmonitor?channel=3&subtype=0&proto=Private3",
              getRtspUrl("Private", plainServer("10.0.0.2", 8554), 2, 0));
    EXPECT_EQ("rtsp://cam/media/video2", getRtspUrl("Sony", plainServer("cam", 0), 0, 1));
    EXPECT_EQ("rtsp://cam/axis-media/media.amp?streamprofile=Quality", getRtspUrl("AXIS", plainServer("cam", 0), 0, 0));
    EXPECT_EQ("rtsp://x/y", getRtspUrl("rtsp://x/y", plainServer("cam", 0), 0, 0));
    EXPECT_EQ("rtsp://h:554/a/b&proto=Private3", getRtspUrl("Private3", plainServer("h", 0), std::string("a/b")));
    EXPECT_EQ("rtsp://h:554/a/b", getRtspUrl("Onvif", plainServer("h", 0), std::string("a/b")));
    EXPECT_EQ("rtsp://h:554/cam/playback?channel=1&subtype=0&starttime=s&endtime=e&proto=Velkor3",
              getRtspUrl("Velkor3", plainServer("h", 0), 0, 0, "s", "e"));
    EXPECT_EQ("rtsp://h:554/cam/playback?channel=2&subtype=1&starttime=s&endtime=e",
              getRtspUrl("MyVelkor", plainServer("h", 0), 1, 1, "s", "e"));
    EXPECT_EQ("", getRtspUrl("Onvif", plainServer("h", 0), 0, 0, "s", "e"));
    EXPECT_EQ(2, getVideoType("Extra2"));
    EXPECT_EQ(0, getVideoType("Extra4"));
    EXPECT_EQ(0, getVideoType(nullptr));
}
