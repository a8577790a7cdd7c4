#include "StreamApp/RtspInfo.h"

#include <gtest/gtest.h>

using Velkor::StreamApp::CRtspInfo;
using Velkor::StreamRuv::RangeInfo;

TEST(RtspInfo, FreshRecordHasOpenNptPlayRangeAndNoReplyRange)
{
    CRtspInfo info;
    EXPECT_EQ(1u, info.next_cseq);
    EXPECT_EQ(RangeInfo::npt, info.play_req.range.kind);
    EXPECT_EQ(0.0, info.play_req.range.u.npt.start);
    EXPECT_EQ(-1.0, info.play_req.range.u.npt.end);
    EXPECT_EQ(RangeInfo::npt, info.record_req.range.kind);
    EXPECT_EQ(RangeInfo::none, info.play_rsp.range.kind);
    EXPECT_EQ(1.0, info.play_req.speed);
    EXPECT_FALSE(info.play_req.use_scale);
    EXPECT_EQ(Velkor::StreamRuv::RTSP_METHOD_UNKNOWN, info.last_method);
    EXPECT_EQ(0u, info.session_timeout);
}

TEST(RtspInfo, ResetRestoresSequencingButKeepsHeaderFieldsAndUrls)
{
    CRtspInfo info;
    info.next_cseq = 9;
    info.setup_index = 2;
    info.setup_reqs.resize(2);
    info.setup_rsps.resize(2);
    info.common.url = "rtsp://127.0.0.1/live";
    info.common.session = "1A2B";
    info.options_req.cseq = 1;
    info.parameter_req.cseq = 7;
    info.play_req.url = "rtsp://127.0.0.1/play";
    info.play_req.speed = 2.0;
    info.common.head_fields.push_back({"Connect-Type", "p2p", 'r'});
    info.options_rsp.public_count = 3;
    info.last_method = Velkor::StreamRuv::RTSP_METHOD_PLAY;

    info.Reset();

    EXPECT_EQ(1u, info.next_cseq);
    EXPECT_EQ(0u, info.setup_index);
    EXPECT_TRUE(info.setup_reqs.empty());
    EXPECT_TRUE(info.setup_rsps.empty());
    EXPECT_TRUE(info.common.url.empty());
    EXPECT_TRUE(info.common.session.empty());
    EXPECT_EQ(0u, info.options_req.cseq);
    EXPECT_EQ(1.0, info.play_req.speed);
    EXPECT_EQ(Velkor::StreamRuv::RTSP_METHOD_UNKNOWN, info.last_method);
    // Left alone by a reset.
    EXPECT_EQ(7u, info.parameter_req.cseq);
    EXPECT_EQ("rtsp://127.0.0.1/play", info.play_req.url);
    EXPECT_EQ(1u, info.common.head_fields.size());
    EXPECT_EQ(3u, info.options_rsp.public_count);
}

TEST(RtspInfo, CopiedSetupRequestOwnsAnIndependentHeaderList)
{
    CRtspInfo::setup_req original;
    original.head_fields.push_back({"Require", "onvif-replay", 'r'});
    original.head_fields.push_back({"Blocksize", "1400", 'a'});
    CRtspInfo::setup_req copy = original;
    original.head_fields.front().value = "changed";
    original.head_fields.pop_back();

    ASSERT_EQ(2u, copy.head_fields.size());
    EXPECT_EQ("onvif-replay", copy.head_fields.front().value);
    EXPECT_EQ("Blocksize", copy.head_fields.back().name);
    EXPECT_EQ('a', copy.head_fields.back().op);
    EXPECT_EQ("play", copy.mode);
    EXPECT_EQ(-1, copy.track_id);
}
