#include "StreamApp/RtspParser.h"

#include "DudEzevorovu/StrParser.h"

#include <gtest/gtest.h>

#include <string>

using Velkor::DudEzevorovu::CStrParser;
using Velkor::StreamApp::CRtspInfo;
using Velkor::StreamApp::CRtspParser;
using Velkor::StreamRuv::RangeInfo;

TEST(RtspFieldReaders, SessionIdAndTimeout)
{
    CStrParser parser("RTSP/1.0 200 OK\r\nCSeq: 3\r\nSession:  1A2B;timeout=60\r\n\r\n");
    char id[64];
    ASSERT_EQ(0, CRtspParser::get_session_id(parser, id, sizeof(id)));
    EXPECT_STREQ("1A2B", id);
    unsigned timeout = 99;
    EXPECT_EQ(0, CRtspParser::get_session_timeout(parser, timeout));
    EXPECT_EQ(60u, timeout);

    CStrParser none("RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n");
    EXPECT_EQ(-1, CRtspParser::get_session_id(none, id, sizeof(id)));
    EXPECT_EQ(0, CRtspParser::get_session_timeout(none, timeout));
    EXPECT_EQ(0u, timeout);

    CRtspInfo info;
    EXPECT_EQ(0, CRtspParser::check_session_id("RTSP/1.0 200 OK\r\n\r\n", &info));
    info.common.session = "1A2B";
    EXPECT_EQ(0, CRtspParser::check_session_id("RTSP/1.0 200 OK\r\nSession: 1A2B;timeout=60\r\n\r\n", &info));
    EXPECT_EQ(-1, CRtspParser::check_session_id("RTSP/1.0 200 OK\r\nSession: 1A2BC\r\n\r\n", &info));
}

TEST(RtspFieldReaders, SimpleAttributesAndNumbers)
{
    CStrParser parser("RTSP/1.0 200 OK\r\ncseq: 12\r\nScale: 2.5\r\nX-Bad: abc\r\n\r\n");
    unsigned cseq = 0;
    EXPECT_EQ(0, CRtspParser::get_simple_attr(parser, "CSeq:", cseq));
    EXPECT_EQ(12u, cseq);
    double scale = 0;
    EXPECT_EQ(0, CRtspParser::get_simple_attr(parser, "Scale:", scale));
    EXPECT_EQ(2.5, scale);
    int bad = 0;
    EXPECT_EQ(0, CRtspParser::get_simple_attr(parser, "X-Bad:", bad));
    EXPECT_EQ(-1, bad);
    EXPECT_EQ(-1, CRtspParser::get_simple_attr(parser, "Missing:", bad));
    unsigned code = 0;
    EXPECT_EQ(0, CRtspParser::get_response_code(parser, code));
    EXPECT_EQ(200u, code);
    CStrParser noBlank("RTSP/1.0\r\n\r\n");
    EXPECT_EQ(-1, CRtspParser::get_response_code(noBlank, code));
    int a = 0, b = 0;
    EXPECT_EQ(-1, CRtspParser::get_value_pair("5000\r\nx-y", a, b));
    EXPECT_EQ(5000, a);
    EXPECT_EQ(0, b);
}

TEST(RtspFieldReaders, ContentFollowsTheBlankLine)
{
    const char* reply = "RTSP/1.0 200 OK\r\nCSeq: 2\r\nContent-Type: application/sdp\r\n"
                        "Content-Length: 5\r\n\r\nv=0\r\nextra";
    CStrParser parser(reply);
    CRtspInfo::content_info content;
    ASSERT_EQ(0, CRtspParser::get_content_info(parser, content));
    EXPECT_EQ("v=0\r\n", content.body);
    EXPECT_EQ("application/sdp", content.content_type);

    // A Content-Length longer than what arrived takes only what is there.
    CStrParser longer("RTSP/1.0 200 OK\r\nContent-Length: 900\r\n\r\nabc");
    ASSERT_EQ(0, CRtspParser::get_content_info(longer, content));
    EXPECT_EQ("abc", content.body);
    EXPECT_EQ("", content.content_type);

    CStrParser empty("RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n");
    EXPECT_EQ(-1, CRtspParser::get_content_info(empty, content));
}

// The length comes from the header line of that name alone, whatever its
// case: not from a longer name ending in it, nor from the body.
TEST(RtspFieldReaders, ContentLengthIsReadFromItsOwnLine)
{
    const struct {
        const char* message;
        int length;
    } rows[] = {
        {"RTSP/1.0 200 OK\r\nContent-Length: 12\r\n\r\n", 12},
        {"RTSP/1.0 200 OK\r\ncontent-length:7\r\n\r\n", 7},
        {"RTSP/1.0 200 OK\r\nX-Content-Length: 12\r\n\r\n", 0},
        {"RTSP/1.0 200 OK\r\nX-Content-Length: 12\r\nContent-Length: 3\r\n\r\n", 3},
        {"RTSP/1.0 200 OK\r\nX-Note: Content-Length: 9\r\n\r\n", 0},
        {"RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\nContent-Length: 99\r\n", 0},
    };
    for (const auto& row : rows) {
        CStrParser parser(row.message);
        EXPECT_EQ(row.length, CRtspParser::get_content_len(parser)) << row.message;
    }
}

TEST(RtspFieldReaders, TransportForms)
{
    CRtspInfo::transport_info t;
    CStrParser udp("RTSP/1.0 200 OK\r\nTransport: RTP/AVP;unicast;client_port=5000-5001;"
                   "server_port=6000-6001;ssrc=1F\r\n\r\n");
    ASSERT_EQ(0, CRtspParser::get_transport(udp, &t, "rtsp://192.168.0.9:554/live"));
    EXPECT_EQ(1, t.lower_transport);
    EXPECT_EQ(2, t.profile);
    EXPECT_EQ(6000, t.srv_rtp_channel);
    EXPECT_EQ(6001, t.srv_rtcp_channel);
    EXPECT_EQ(5000, t.cli_rtp_channel);
    EXPECT_EQ(5001, t.cli_rtcp_channel);
    EXPECT_EQ(31u, t.ssrc);
    EXPECT_STREQ("192.168.0.9", t.source);

    CStrParser tcp("RTSP/1.0 200 OK\r\nTransport: QX/RTP/TCP;unicast;interleaved=2-3\r\n\r\n");
    ASSERT_EQ(0, CRtspParser::get_transport(tcp, &t, ""));
    EXPECT_EQ(0, t.lower_transport);
    EXPECT_EQ(5, t.profile);
    EXPECT_EQ(2, t.cli_rtp_channel);
    EXPECT_EQ(3, t.srv_rtcp_channel);

    CStrParser multicast("RTSP/1.0 200 OK\r\nTransport: RTP/AVP;multicast;destination=239.0.0.1;"
                         "port=7000-7001;ttl=16\r\n\r\n");
    ASSERT_EQ(0, CRtspParser::get_transport(multicast, &t, ""));
    EXPECT_TRUE(t.multicast);
    EXPECT_EQ(4, t.lower_transport);
    EXPECT_STREQ("239.0.0.1", t.destination);
    EXPECT_EQ(7000, t.cli_rtp_channel);
    EXPECT_EQ(7001, t.srv_rtcp_channel);
    EXPECT_EQ(16, t.ttl);

    // A single client port: the pair's second value stays 0 and the server
    // pair after it on the same line is not taken for it.
    CStrParser single("RTSP/1.0 200 OK\r\nTransport: RTP/AVP;unicast;client_port=5000;"
                      "server_port=6000-6001;source=10.1.1.1\r\n\r\n");
    ASSERT_EQ(0, CRtspParser::get_transport(single, &t, ""));
    EXPECT_EQ(5000, t.cli_rtp_channel);
    EXPECT_EQ(0, t.cli_rtcp_channel);
    EXPECT_STREQ("10.1.1.1", t.source);

    CStrParser other("RTSP/1.0 200 OK\r\nTransport: RAW/RAW/UDP\r\n\r\n");
    EXPECT_EQ(-1, CRtspParser::get_transport(other, &t, ""));
    CStrParser absent("RTSP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(-1, CRtspParser::get_transport(absent, &t, ""));
}

TEST(RtspFieldReaders, Ranges)
{
    RangeInfo range;
    CStrParser clock("Range: clock=20200101T120000.50Z-\r\n");
    ASSERT_EQ(0, CRtspParser::get_range(clock, &range));
    EXPECT_EQ(RangeInfo::clock, range.kind);
    EXPECT_EQ(2020, range.u.clock.start.year);
    EXPECT_EQ(1, range.u.clock.start.day);
    EXPECT_EQ(12, range.u.clock.start.hour);
    EXPECT_EQ(50, range.u.clock.start.hundredths);
    EXPECT_EQ(0, range.u.clock.end.year);

    CStrParser npt("Range: npt=10.5-20.25\r\n");
    ASSERT_EQ(0, CRtspParser::get_range(npt, &range));
    EXPECT_EQ(RangeInfo::npt, range.kind);
    EXPECT_EQ(10.5, range.u.npt.start);
    EXPECT_EQ(20.25, range.u.npt.end);

    CStrParser byte("Range: byte=100-200\r\n");
    ASSERT_EQ(0, CRtspParser::get_range(byte, &range));
    EXPECT_EQ(RangeInfo::byte, range.kind);
    EXPECT_EQ(100u, range.u.byte.start);
    EXPECT_EQ(200u, range.u.byte.end);

    CStrParser empty("Range: npt=\r\n");
    EXPECT_EQ(0, CRtspParser::get_range(empty, &range));
    EXPECT_EQ(RangeInfo::none, range.kind);
    CStrParser absent("CSeq: 1\r\n");
    EXPECT_EQ(-1, CRtspParser::get_range(absent, &range));
}

TEST(RtspFieldReaders, RtpInfoMatchesControlUrls)
{
    std::list<CRtspInfo::setup_req> setups(2);
    setups.front().control = "trackID=0";
    setups.front().track_id = 0;
    setups.back().control = "trackID=1";
    setups.back().track_id = 1;
    CStrParser parser("RTP-Info: url=rtsp://h/live/trackID=1;seq=17;rtptime=9000,"
                      "url=rtsp://h/live/trackID=0;seq=5;rtptime=100,url=rtsp://h/other;seq=3\r\n");
    std::list<CRtspInfo::rtp_info> infos;
    ASSERT_EQ(0, CRtspParser::get_rtp_info(parser, setups, infos));
    ASSERT_EQ(3u, infos.size());
    auto it = infos.begin();
    EXPECT_EQ(1, it->track_id);
    EXPECT_EQ(17, it->seq);
    EXPECT_EQ(9000u, it->rtptime);
    ++it;
    EXPECT_EQ(0, it->track_id);
    EXPECT_EQ(5, it->seq);
    ++it;
    EXPECT_EQ(-1, it->track_id);
    EXPECT_EQ(0, it->seq);

    char url[128];
    CStrParser line("Content-Base: rtsp://10.0.0.1/live/ more\r\nx: rtsp://no");
    ASSERT_EQ(0, CRtspParser::get_url_in_line(line, url, sizeof(url)));
    EXPECT_STREQ("rtsp://10.0.0.1/live/", url);
    CStrParser noUrl("CSeq: 1\r\nx: rtsp://later");
    EXPECT_EQ(-1, CRtspParser::get_url_in_line(noUrl, url, sizeof(url)));
}
