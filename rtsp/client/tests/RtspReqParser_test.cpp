#include "StreamApp/RtspReqParser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Velkor::StreamApp::CRtspInfo;
using Velkor::StreamApp::CRtspReqParser;
using namespace Velkor::StreamRuv;

namespace {

class RtspRequests : public ::testing::Test {
protected:
    RtspRequests() { info.common.url = "rtsp://10.0.0.1/live"; }

    std::string request(unsigned cseq, RtspMethod method)
    {
        std::unique_ptr<char[]> text(parser.getRequest(cseq, method, &info));
        return text ? std::string(text.get()) : std::string("<null>");
    }

    CRtspInfo::setup_req& addMedia(const char* control, int trackId)
    {
        info.setup_reqs.emplace_back();
        info.setup_reqs.back().control = control;
        info.setup_reqs.back().track_id = trackId;
        info.setup_reqs.back().transport.lower_transport = 0;
        info.setup_reqs.back().transport.cli_rtp_channel = 0;
        info.setup_reqs.back().transport.cli_rtcp_channel = 1;
        return info.setup_reqs.back();
    }

    CRtspReqParser parser;
    CRtspInfo info;
};

} // namespace

TEST_F(RtspRequests, SimpleMethods)
{
    EXPECT_EQ("OPTIONS rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 1\r\n\r\n", request(1, RTSP_METHOD_OPTIONS));
    info.common.user_agent = "quentor";
    info.common.session = "1A2B";
    EXPECT_EQ("DESCRIBE rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 2\r\nUser-Agent: quentor\r\nSession: 1A2B\r\n"
              "Accept: application/sdp\r\n\r\n",
              request(2, RTSP_METHOD_DESCRIBE));
    info.teardown_req.url = "rtsp://10.0.0.1/other";
    EXPECT_EQ("TEARDOWN rtsp://10.0.0.1/other RTSP/1.0\r\nCSeq: 3\r\nUser-Agent: quentor\r\nSession: 1A2B\r\n\r\n",
              request(3, RTSP_METHOD_TEARDOWN));
    EXPECT_EQ(3u, info.teardown_req.cseq);
    info.parameter_req.content.body = "position\r\n";
    EXPECT_EQ("GET_PARAMETER rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 4\r\nUser-Agent: quentor\r\nSession: 1A2B\r\n"
              "Content-Length: 10\r\nContent-Type: text/parameters\r\n\r\nposition\r\n",
              request(4, RTSP_METHOD_GET_PARAMETER));
    info.common.head_fields.push_back({"Connect-Type", "p2p", 'r'});
    EXPECT_EQ("PAUSE rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 5\r\nUser-Agent: quentor\r\nSession: 1A2B\r\n"
              "Connect-Type: p2p\r\n\r\n",
              request(5, RTSP_METHOD_PAUSE));
    EXPECT_EQ("<null>", request(6, RTSP_METHOD_UNKNOWN));
    EXPECT_EQ(nullptr, parser.getRequest(1, RTSP_METHOD_OPTIONS, nullptr));
}

TEST_F(RtspRequests, SetupUrlsAndTransportLines)
{
    addMedia("trackID=1", 0);
    addMedia("rtsp://10.0.0.2/abs/track", 1);
    addMedia("ignored", -1).transport.lower_transport = 1;
    auto& multicast = addMedia("trackID=3", 3);
    multicast.transport.lower_transport = 4;
    multicast.transport.profile = 2;
    strcpy(multicast.transport.destination, "239.0.0.1");
    multicast.transport.ttl = 8;

    EXPECT_EQ("SETUP rtsp://10.0.0.1/live/trackID=1 RTSP/1.0\r\nCSeq: 3\r\n"
              "Transport: QX/AVP/TCP;unicast;interleaved=0-1;mode=play\r\n\r\n",
              request(3, RTSP_METHOD_SETUP));
    EXPECT_EQ(3u, info.setup_reqs.front().cseq);
    EXPECT_EQ(1u, info.setup_index);
    EXPECT_EQ("SETUP rtsp://10.0.0.2/abs/track RTSP/1.0\r\nCSeq: 4\r\n"
              "Transport: QX/AVP/TCP;unicast;interleaved=0-1;mode=play\r\n\r\n",
              request(4, RTSP_METHOD_SETUP));
    EXPECT_EQ("SETUP rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 5\r\n"
              "Transport: QX/AVP/UDP;unicast;client_port=0-1;mode=play\r\n\r\n",
              request(5, RTSP_METHOD_SETUP));
    info.common.url = "rtsp://10.0.0.1/live/";
    EXPECT_EQ("SETUP rtsp://10.0.0.1/live/trackID=3 RTSP/1.0\r\nCSeq: 6\r\n"
              "Transport: RTP/AVP;multicast;destination=239.0.0.1;port=0-1;ttl=8\r\n\r\n",
              request(6, RTSP_METHOD_SETUP));
    // Beyond the last media: refused, nothing stored.
    EXPECT_EQ("<null>", request(7, RTSP_METHOD_SETUP));
    EXPECT_EQ(4u, info.setup_index);
    EXPECT_EQ(6u, info.setup_reqs.back().cseq);
}

TEST_F(RtspRequests, PlaySpeedAndRangeLines)
{
    const std::string head = "PLAY rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 9\r\n";
    EXPECT_EQ(head + "Range: npt=0.000000-\r\n\r\n", request(9, RTSP_METHOD_PLAY));
    info.play_req.speed = 2;
    info.play_req.range.u.npt.start = 10.5;
    info.play_req.range.u.npt.end = 0;
    EXPECT_EQ(head + "Speed: 2.000\r\nRange: npt=10.500000-\r\n\r\n", request(9, RTSP_METHOD_PLAY));
    info.play_req.use_scale = true;
    info.play_req.speed = 0;
    info.play_req.range.kind = RangeInfo::clock;
    info.play_req.range.u.clock.start = {2020, 1, 2, 3, 4, 5, 50};
    info.play_req.range.u.clock.end = {2020, 1, 2, 4, 0, 0, 0};
    EXPECT_EQ(head + "Scale: full\r\nRange: clock=20200102T030405.50Z-20200102T040000Z\r\n\r\n",
              request(9, RTSP_METHOD_PLAY));
    info.play_req.speed = 1.0;
    info.play_req.range.kind = RangeInfo::byte;
    info.play_req.range.u.byte.start = 100;
    info.play_req.range.u.byte.end = 9223372036854775807ULL;
    EXPECT_EQ(head + "Scale: 1.000\r\nRange: byte=100-\r\n\r\n", request(9, RTSP_METHOD_PLAY));
    info.record_req.range.kind = RangeInfo::clock;
    info.record_req.range.u.clock.start = {};
    info.record_req.range.u.clock.end = {};
    EXPECT_EQ("RECORD rtsp://10.0.0.1/live RTSP/1.0\r\nCSeq: 10\r\nRange: clock=00000000T000000Z-\r\n\r\n",
              request(10, RTSP_METHOD_RECORD));
}

TEST_F(RtspRequests, LineBreaksFromOutsideAreRefused)
{
    info.common.url = "rtsp://10.0.0.1/live\r\nX-Injected: 1";
    EXPECT_EQ("<null>", request(1, RTSP_METHOD_OPTIONS));
    info.common.url = "rtsp://10.0.0.1/live";
    info.common.user_agent = "agent\nX: y";
    EXPECT_EQ("<null>", request(1, RTSP_METHOD_OPTIONS));
    info.common.user_agent.clear();
    info.options_req.head_fields.push_back({"Require", "a\r\nb", 'r'});
    EXPECT_EQ("<null>", request(1, RTSP_METHOD_OPTIONS));
}

TEST_F(RtspRequests, RepliesReadBack)
{
    request(2, RTSP_METHOD_OPTIONS);
    EXPECT_EQ(0, parser.parseResponse(2, RTSP_METHOD_OPTIONS,
                                      "RTSP/1.0 200 OK\r\nCSeq: 2\r\nPublic: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN\r\n"
                                      "Range: clock=20210304T050607Z-\r\n\r\n",
                                      &info));
    ASSERT_EQ(5u, info.options_rsp.public_count);
    const int expected[] = {0, 1, 3, 4, 7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], info.options_rsp.public_methods[i]);
    EXPECT_EQ(2021, info.options_rsp.clock_start.year);
    EXPECT_EQ(-1, parser.parseResponse(2, RTSP_METHOD_OPTIONS, "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n", &info));

    info.describe_req.cseq = 3;
    info.last_method = RTSP_METHOD_DESCRIBE;
    EXPECT_EQ(0, parser.parseResponse(3, RTSP_METHOD_DESCRIBE,
                                      "RTSP/1.0 302 Found\r\nCSeq: 3\r\nLocation: rtsp://10.0.0.9/moved\r\n\r\n", &info));
    EXPECT_EQ("rtsp://10.0.0.9/moved", info.common.url);
    EXPECT_TRUE(info.describe_rsp.content.body.empty());

    info.common.url = "rtsp://10.0.0.1:554/x";
    EXPECT_EQ(0, parser.parseResponse(3, RTSP_METHOD_DESCRIBE,
                                      "RTSP/1.0 200 OK\r\nCSeq: 3\r\nContent-Base: live/\r\nContent-Length: 4\r\n\r\nv=0\n",
                                      &info));
    EXPECT_EQ("rtsp://10.0.0.1:554/live/", info.common.url);
    EXPECT_EQ("v=0\n", info.describe_rsp.content.body);
    EXPECT_EQ(-1, parser.parseResponse(3, RTSP_METHOD_DESCRIBE, "RTSP/1.0 200 OK\r\nCSeq: 3\r\n\r\n", &info));
    info.last_method = RTSP_METHOD_SETUP;
    parser.parseResponse(3, RTSP_METHOD_DESCRIBE,
                         "RTSP/1.0 200 OK\r\nCSeq: 3\r\nContent-Base: rtsp://10.0.0.5/\r\nContent-Length: 1\r\n\r\nx", &info);
    EXPECT_EQ("rtsp://10.0.0.1:554/live/", info.common.url);
}

TEST_F(RtspRequests, SetupRepliesKeepTheFirstSession)
{
    addMedia("trackID=0", 0);
    addMedia("trackID=1", 1);
    request(4, RTSP_METHOD_SETUP);
    request(5, RTSP_METHOD_SETUP);
    parser.parseResponse(4, RTSP_METHOD_SETUP,
                         "RTSP/1.0 200 OK\r\nCSeq: 4\r\nSession: AB12;timeout=30\r\n"
                         "Transport: RTP/AVP/TCP;unicast;interleaved=2-3\r\n\r\n",
                         &info);
    parser.parseResponse(5, RTSP_METHOD_SETUP,
                         "RTSP/1.0 200 OK\r\nCSeq: 5\r\nSession: OTHER\r\n"
                         "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n",
                         &info);
    EXPECT_EQ("AB12", info.common.session);
    EXPECT_EQ(30u, info.session_timeout);
    ASSERT_EQ(2u, info.setup_rsps.size());
    EXPECT_EQ(2, info.setup_rsps.front().transport.srv_rtp_channel);
    EXPECT_EQ(0, info.setup_rsps.front().track_id);
    // The granted channels replace the ones asked for.
    EXPECT_EQ(2, info.setup_reqs.front().transport.cli_rtp_channel);

    info.play_req.cseq = 6;
    parser.parseResponse(6, RTSP_METHOD_PLAY,
                         "RTSP/1.0 200 OK\r\nCSeq: 6\r\nRange: npt=0.000-\r\n"
                         "RTP-Info: url=rtsp://10.0.0.1/live/trackID=0;seq=10;rtptime=20\r\n\r\n",
                         &info);
    EXPECT_EQ(RangeInfo::npt, info.play_rsp.range.kind);
    ASSERT_EQ(1u, info.play_rsp.rtp_infos.size());
    EXPECT_EQ(10, info.play_rsp.rtp_infos.front().seq);
}
