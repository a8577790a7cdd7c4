#include "StreamApp/RtspRspParser.h"

#include "RtspClientTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using Velkor::StreamApp::CRtspInfo;
using Velkor::StreamApp::CRtspParser;
using Velkor::StreamApp::CRtspRspParser;
using namespace Velkor::StreamRuv;

namespace {

class RtspServerSide : public ::testing::Test {
protected:
    int read(unsigned cseq, RtspMethod method, std::string text)
    {
        return parser.parseRequest(cseq, method, &text[0], &info);
    }
    static std::string str(char* text)
    {
        std::unique_ptr<char[]> owned(text);
        return owned ? std::string(owned.get()) : std::string("<null>");
    }
    std::string reply(unsigned cseq, RtspMethod method, unsigned status)
    {
        return str(parser.getReply(cseq, method, status, &info));
    }

    CRtspRspParser parser;
    CRtspInfo info;
};

} // namespace

TEST(RtspStatusTable, MatchesTheRtspStatusList)
{
    int rows = 0;
    while (CRtspParser::sm_RepCodeStr[rows].phrase != nullptr)
        ++rows;
    EXPECT_EQ(44, rows);
    EXPECT_EQ(200u, CRtspParser::sm_RepCodeStr[0].code);
    EXPECT_STREQ("Method Not Valid in This State", CRtspParser::reasonPhrase(455));
    EXPECT_STREQ("Option not supported", CRtspParser::reasonPhrase(551));
    EXPECT_EQ(nullptr, CRtspParser::reasonPhrase(299));
}

TEST_F(RtspServerSide, PlaySpeedForms)
{
    struct Case {
        const char* headers;
        double speed;
        bool useScale;
    } cases[] = {
        {"Speed: FULL\r\n", 0.0, false},
        {"Speed: 4.0\r\n", 4.0, false},
        {"Speed: x\r\n", -1.0, false},
        {"Scale: -2\r\n", -2.0, true},
        {"Rate-Control: no\r\n", 16.0, false},
        {"", 1.0, false},
        {"Frames: intra\r\n", 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers);
        std::string text = std::string("PLAY rtsp://h/live RTSP/1.0\r\nCSeq: 3\r\n") + c.headers + "\r\n";
        ASSERT_EQ(200, read(3, RTSP_METHOD_PLAY, text));
        EXPECT_EQ(c.speed, info.play_req.speed);
        EXPECT_EQ(c.useScale, info.play_req.use_scale);
        EXPECT_EQ(RangeInfo::none, info.play_rsp.range.kind);
    }
    EXPECT_EQ(404, read(4, RTSP_METHOD_PLAY, "PLAY * RTSP/1.0\r\nCSeq: 4\r\n\r\n"));
}

TEST_F(RtspServerSide, SetupReadsTransportTrackAndMakesSession)
{
    const char* setup = "SETUP rtsp://h/live/trackID=1 RTSP/1.0\r\nCSeq: 2\r\n"
                        "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n\r\n";
    ASSERT_EQ(200, read(2, RTSP_METHOD_SETUP, setup));
    ASSERT_EQ(1u, info.setup_reqs.size());
    EXPECT_EQ(1, info.setup_reqs.back().track_id);
    EXPECT_EQ(2, info.setup_reqs.back().transport.srv_rtp_channel);
    ASSERT_EQ(1u, info.setup_rsps.size());
    EXPECT_EQ(2u, info.setup_rsps.back().cseq);
    EXPECT_EQ(-1, info.setup_rsps.back().timeout);
    std::string session = info.common.session;
    ASSERT_FALSE(session.empty());
    EXPECT_EQ(std::string::npos, session.find_first_not_of("0123456789"));

    // A later SETUP must carry the session and keeps it.
    std::string second = std::string("SETUP rtsp://h/live/trackID=2 RTSP/1.0\r\nCSeq: 3\r\nSession: ") + session +
                         "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=4-5\r\n\r\n";
    EXPECT_EQ(200, read(3, RTSP_METHOD_SETUP, second));
    EXPECT_EQ(session, info.common.session);
    EXPECT_EQ(454, read(4, RTSP_METHOD_PAUSE, "PAUSE rtsp://h/live RTSP/1.0\r\nCSeq: 4\r\nSession: 999\r\n\r\n"));
    // OPTIONS is exempt from the session comparison.
    EXPECT_EQ(200, read(5, RTSP_METHOD_OPTIONS, "OPTIONS * RTSP/1.0\r\nCSeq: 5\r\nSession: 999\r\n\r\n"));

    std::string text = reply(3, RTSP_METHOD_SETUP, 200);
    char ssrc[16];
    snprintf(ssrc, sizeof(ssrc), "%08X", info.setup_rsps.back().transport.ssrc);
    EXPECT_EQ("RTSP/1.0 200 OK\r\nCSeq: 3\r\nSession: " + session +
                  "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=4-5;ssrc=" + ssrc + "\r\nx-Dynamic-Rate: 1\r\n\r\n",
              text);
    EXPECT_EQ("<null>", reply(9, RTSP_METHOD_SETUP, 200));  // no SETUP with that CSeq
}

TEST_F(RtspServerSide, SetupSourcesDifferAndLeaveTheProcessGeneratorAlone)
{
    srand(7);
    const int expected = rand();
    srand(7);
    ASSERT_EQ(200, read(2, RTSP_METHOD_SETUP,
                        "SETUP rtsp://h/live/trackID=1 RTSP/1.0\r\nCSeq: 2\r\n"
                        "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n"));
    const std::string second = "SETUP rtsp://h/live/trackID=2 RTSP/1.0\r\nCSeq: 3\r\nSession: " +
                               info.common.session + "\r\nTransport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n\r\n";
    ASSERT_EQ(200, read(3, RTSP_METHOD_SETUP, second));
    EXPECT_EQ(expected, rand());  // nobody else's sequence was reseeded
    ASSERT_EQ(2u, info.setup_rsps.size());
    // Two tracks set up within the same second still get distinct sources.
    EXPECT_NE(0u, info.setup_rsps.front().transport.ssrc);
    EXPECT_NE(info.setup_rsps.front().transport.ssrc, info.setup_rsps.back().transport.ssrc);
}

TEST_F(RtspServerSide, SetupErrors)
{
    const char* transport = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";
    EXPECT_EQ(461, read(1, RTSP_METHOD_SETUP, "SETUP rtsp://h/a RTSP/1.0\r\nCSeq: 1\r\n\r\n"));
    EXPECT_EQ(503, read(1, RTSP_METHOD_SETUP, std::string("SETUP * RTSP/1.0\r\nCSeq: 1\r\n") + transport + "\r\n"));
    EXPECT_EQ(400, read(1, RTSP_METHOD_SETUP,
                        std::string("SETUP rtsp://h/a RTSP/1.0\r\nCSeq: 1\r\n") + transport + "KeyMgmt: x\r\n\r\n"));
    EXPECT_TRUE(info.setup_reqs.empty());
    EXPECT_TRUE(info.common.session.empty());
    EXPECT_EQ(200, read(1, RTSP_METHOD_SETUP,
                        std::string("SETUP rtsp://h/a RTSP/1.0\r\nCSeq: 1\r\n") + transport +
                            "keymgmt: prot=mikey; data=AQAFAP8\r\n\r\n"));
    EXPECT_EQ(1, info.setup_reqs.back().key_mgmt);
    EXPECT_EQ(551, read(1, RTSP_METHOD_ANNOUNCE, "ANNOUNCE rtsp://h/a RTSP/1.0\r\nSession: " + info.common.session +
                                                     "\r\n\r\n"));
    EXPECT_EQ(454, parser.parseRequest(1, RTSP_METHOD_OPTIONS, nullptr, &info));
}

TEST_F(RtspServerSide, OtherRequestsRead)
{
    EXPECT_EQ(503, read(2, RTSP_METHOD_DESCRIBE, "DESCRIBE * RTSP/1.0\r\nCSeq: 2\r\nAccept: application/sdp\r\n\r\n"));
    EXPECT_EQ(2u, info.describe_req.head_fields.size());  // CSeq and Accept
    EXPECT_EQ(200, read(2, RTSP_METHOD_DESCRIBE, "DESCRIBE rtsp://h/live RTSP/1.0\r\nCSeq: 2\r\n\r\n"));
    EXPECT_EQ("rtsp://h/live", info.common.url);
    EXPECT_EQ(200, read(7, RTSP_METHOD_GET_PARAMETER,
                        "GET_PARAMETER rtsp://h/live RTSP/1.0\r\nCSeq: 7\r\nContent-Length: 9\r\n\r\nposition\n"));
    EXPECT_EQ("position\n", info.parameter_req.content.body);
    EXPECT_EQ(404, read(8, RTSP_METHOD_TEARDOWN, "TEARDOWN * RTSP/1.0\r\nCSeq: 8\r\n\r\n"));
    EXPECT_EQ(200, read(8, RTSP_METHOD_TEARDOWN, "TEARDOWN rtsp://h/live/trackID=0 RTSP/1.0\r\nCSeq: 8\r\n\r\n"));
    EXPECT_EQ("rtsp://h/live/trackID=0", info.teardown_req.url);
    EXPECT_EQ(8u, info.teardown_req.cseq);
}

TEST_F(RtspServerSide, RepliesByteForByte)
{
    info.common.user_agent = "Rtsp Server";
    info.common.session = "77";
    EXPECT_EQ("RTSP/1.0 200 OK\r\nCSeq: 1\r\nServer:  Rtsp Server\r\nSession: 77\r\nServer: Rtsp Server/3.0\r\n"
              "Public: OPTIONS, DESCRIBE, ANNOUNCE, SETUP, PLAY, RECORD, PAUSE, TEARDOWN, SET_PARAMETER, "
              "GET_PARAMETER\r\n\r\n",
              reply(1, RTSP_METHOD_OPTIONS, 200));
    info.common.user_agent.clear();
    info.options_rsp.clock_start = {2020, 1, 2, 3, 4, 5, 6};
    EXPECT_NE(std::string::npos,
              reply(1, RTSP_METHOD_OPTIONS, 200).find("\r\nRange: clock=20200102T030405.06Z-\r\nPublic:"));

    info.common.url = "rtsp://h/live";
    info.describe_rsp.content.body = "v=0\r\n";
    info.describe_rsp.content.content_type = "application/sdp";
    EXPECT_EQ("RTSP/1.0 200 OK\r\nCSeq: 2\r\nSession: 77\r\nx-Accept-Dynamic-Rate: 1\r\nContent-Base: rtsp://h/live/\r\n"
              "Cache-Control: must-revalidate\r\nContent-Length: 5\r\nContent-Type: application/sdp\r\n\r\nv=0\r\n",
              reply(2, RTSP_METHOD_DESCRIBE, 200));

    info.play_rsp.range.kind = RangeInfo::npt;
    info.play_rsp.range.u.npt.start = 0.0;
    info.play_rsp.range.u.npt.end = -1.0;
    info.play_rsp.rtp_infos.push_back({0, 1000, 7});
    info.play_rsp.rtp_infos.push_back({-1, 2000, 8});
    EXPECT_EQ("RTSP/1.0 200 OK\r\nCSeq: 4\r\nSession: 77\r\nRange: npt=0.000000-\r\n"
              "RTP-Info: url=trackID=0;seq=7;rtptime=1000,url=rtsp://h/live;seq=8;rtptime=2000\r\n\r\n",
              reply(4, RTSP_METHOD_PLAY, 200));
    info.play_rsp.rtp_infos.clear();
    info.play_rsp.range.kind = RangeInfo::clock;
    info.play_rsp.range.u.clock.start = {2021, 5, 6, 7, 8, 9, 0};
    info.play_rsp.range.u.clock.end = {2021, 5, 6, 8, 0, 0, 0};
    EXPECT_EQ("RTSP/1.0 200 OK\r\nCSeq: 4\r\nSession: 77\r\nRange: clock=20210506T070809Z-20210506T080000Z\r\n\r\n",
              reply(4, RTSP_METHOD_PLAY, 200));

    EXPECT_EQ("RTSP/1.0 454 Session Not Found\r\nCSeq: 5\r\nSession: 77\r\n\r\n", reply(5, RTSP_METHOD_PAUSE, 454));
    EXPECT_EQ("<null>", reply(5, RTSP_METHOD_PAUSE, 299));
    EXPECT_EQ("<null>", reply(5, RTSP_METHOD_RECORD, 200));
    EXPECT_EQ("<null>", reply(5, RTSP_METHOD_ANNOUNCE, 200));

    info.common.session.clear();
    info.common.url = "rtsp://other/live";
    EXPECT_EQ("RTSP/1.0 302 Moved Temporarily\r\nCSeq: 6\r\nLocation:rtsp://other/live\r\n\r\n",
              str(parser.getReply(6, 302, &info)));
    info.common.head_fields.push_back({"x-Extra", "1", 'l'});
    EXPECT_NE(std::string::npos, str(parser.getReply(6, 404, &info)).find("x-Extra"));
}

TEST_F(RtspServerSide, SetupReplyTransportForms)
{
    CRtspInfo::setup_rsp rsp;
    rsp.cseq = 1;
    rsp.transport.ssrc = 0xAB;
    struct Case {
        int profile, lower, cliA, cliB, srvA, srvB;
        const char* line;
    } cases[] = {
        {2, 1, 5000, 5001, 6000, 6001, "RTP/AVP/UDP;unicast;client_port=5000-5001;server_port=6000-6001;ssrc=000000AB"},
        {0, 2, 0, 0, 7000, 7001, "QX/AVP/QXTP;unicast;source=10.0.0.9;server_port=7000-7001;ssrc=000000AB"},
        {2, 4, 8000, 0, 0, 0, "RTP/AVP;multicast;destination=239.0.0.1;port=8000;ttl=16;ssrc=000000AB"},
        {2, 4, 8000, 8001, 0, 0, "RTP/AVP;multicast;destination=239.0.0.1;port=8000-8001;ttl=16;ssrc=000000AB"},
        {5, 3, 0, 0, 2, 3, "QX/RTP/TCP;unicast;interleaved=2-3;ssrc=000000AB"},
    };
    strcpy(rsp.transport.source, "10.0.0.9");
    strcpy(rsp.transport.destination, "239.0.0.1");
    rsp.transport.ttl = 16;
    for (const Case& c : cases) {
        rsp.transport.profile = c.profile;
        rsp.transport.lower_transport = c.lower;
        rsp.transport.cli_rtp_channel = c.cliA;
        rsp.transport.cli_rtcp_channel = c.cliB;
        rsp.transport.srv_rtp_channel = c.srvA;
        rsp.transport.srv_rtcp_channel = c.srvB;
        info.setup_rsps = {rsp};
        EXPECT_EQ(std::string("RTSP/1.0 200 OK\r\nCSeq: 1\r\nTransport: ") + c.line + "\r\nx-Dynamic-Rate: 1\r\n\r\n",
                  reply(1, RTSP_METHOD_SETUP, 200));
    }
    info.setup_rsps.back().transport.lower_transport = 7;
    EXPECT_EQ("<null>", reply(1, RTSP_METHOD_SETUP, 200));
}

TEST_F(RtspServerSide, LoggedRequestsCarryNoCredentials)
{
    rtsptest::LogCapture capture;
    EXPECT_EQ(400, read(1, RTSP_METHOD_SETUP,
                        "SETUP rtsp://admin:hunter2@h/a RTSP/1.0\r\nCSeq: 1\r\n"
                        "Authorization: Basic YWRtaW46aHVudGVyMg==\r\n"
                        "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nKeyMgmt: x\r\n\r\n"));
    std::string log = capture.text();
    EXPECT_NE(std::string::npos, log.find("client invalid setup request"));
    EXPECT_NE(std::string::npos, log.find("rtsp://***@h/a"));
    EXPECT_EQ(std::string::npos, log.find("hunter2"));
    EXPECT_EQ(std::string::npos, log.find("YWRtaW46aHVudGVyMg"));
}

TEST_F(RtspServerSide, RefusesLineBreaksInReplyText)
{
    info.common.user_agent = "srv\r\nX-Injected: 1";
    EXPECT_EQ("<null>", reply(1, RTSP_METHOD_OPTIONS, 200));
    EXPECT_EQ("<null>", str(parser.getReply(1, 404, &info)));
}
