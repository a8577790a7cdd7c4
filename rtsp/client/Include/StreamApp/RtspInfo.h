#pragma once
// The one record every RTSP request and reply passes through: the writers read
// the request-side fields and the readers store what replies carry.

#include "StreamApp/RtspMethod.h"
#include "StreamRuv/SdpParser.h"

#include <cstdint>
#include <list>
#include <string>

namespace Velkor {
namespace StreamApp {

using StreamRuv::RangeInfo;
using StreamRuv::RtspMethod;
// The media session library has its own UtcTime record; this is the SDP's.
typedef StreamRuv::RangeInfo::Clock UtcTime;

class CRtspInfo {
public:
    struct HeadFieldElement {
        std::string name;   // without the colon, compared case-sensitively
        std::string value;  // read from a message: everything after the first colon
        char op = ' ';      // 'r' replace, 'a' append, 'p' prepend, 'l' extra line, ' ' read
    };
    typedef std::list<HeadFieldElement> HeadFieldList;

    struct content_info {
        std::string content_type;  // empty: "text/parameters" when written
        std::string body;          // empty: no body
    };

    // Fixed layout, copied as a whole.
    struct transport_info {
        uint32_t ssrc;
        int32_t profile;          // 0 "QX", 5 "QX/RTP", 9 "QX/RTP/TCP" (requests), else RTP
        int32_t lower_transport;  // 0/3 TCP interleaved, 1 UDP, 2 QXTP, 4 multicast
        bool multicast;
        char destination[128];
        int32_t srv_rtp_channel, srv_rtcp_channel;
        int32_t cli_rtp_channel, cli_rtcp_channel;
        int32_t ttl;
        char source[128];
    };

    struct setup_req {
        uint32_t cseq = 0;
        int32_t track_id = -1;
        std::string control;
        std::string mode = "play";
        transport_info transport = {};
        HeadFieldList head_fields;
        int32_t key_mgmt = -1;
    };

    struct setup_rsp {
        uint32_t cseq = 0;
        transport_info transport = {};
        int32_t timeout = -1;
        int32_t track_id = -1;
        HeadFieldList head_fields;
    };

    struct rtp_info {
        int32_t track_id = -1;
        uint32_t rtptime = 0;
        uint16_t seq = 0;
    };

    struct attr {
        std::string name;
        std::string value;
    };

    struct common_part {
        std::string user_agent;
        std::string url;
        std::string session;
        HeadFieldList head_fields;
    };
    struct options_req_part {
        uint32_t cseq = 0;
        HeadFieldList head_fields;
    };
    struct options_rsp_part {
        uint32_t public_count = 0;
        int32_t public_methods[10] = {};
        UtcTime clock_start = {};
        HeadFieldList head_fields;
    };
    struct announce_req_part {
        uint32_t cseq = 0;
        content_info content;
        HeadFieldList head_fields;
    };
    struct reply_part {
        HeadFieldList head_fields;
    };
    struct describe_rsp_part {
        content_info content;
        std::list<attr> attrs;
        HeadFieldList head_fields;
    };
    struct play_req_part {
        uint32_t cseq = 0;
        bool use_scale = false;
        double speed = 1.0;
        RangeInfo range;
        std::string url;
        HeadFieldList head_fields;
    };
    struct play_rsp_part {
        RangeInfo range;
        std::list<rtp_info> rtp_infos;
        HeadFieldList head_fields;
    };
    struct record_req_part {
        uint32_t cseq = 0;
        RangeInfo range;
        std::string url;
        HeadFieldList head_fields;
    };
    struct teardown_req_part {
        uint32_t cseq = 0;
        std::string url;
        HeadFieldList head_fields;
    };
    struct parameter_req_part {
        uint32_t cseq = 0;
        content_info content;
        HeadFieldList head_fields;
    };
    struct parameter_rsp_part {
        content_info content;
        HeadFieldList head_fields;
    };

    CRtspInfo();
    // Back to the defaults for reuse; header-field lists, contents, per-method
    // URLs and the options-reply fields stay as they are.
    void Reset();

    common_part common;
    uint32_t session_timeout = 0;
    options_req_part options_req;
    options_rsp_part options_rsp;
    announce_req_part announce_req;
    reply_part announce_rsp;
    options_req_part describe_req;
    describe_rsp_part describe_rsp;
    std::list<setup_req> setup_reqs;
    std::list<setup_rsp> setup_rsps;
    play_req_part play_req;
    play_rsp_part play_rsp;
    record_req_part record_req;
    reply_part record_rsp;
    options_req_part pause_req;
    teardown_req_part teardown_req;
    parameter_req_part parameter_req;
    parameter_rsp_part parameter_rsp;
    RtspMethod last_method = StreamRuv::RTSP_METHOD_UNKNOWN;
    uint32_t setup_index = 0;
    uint32_t next_cseq = 1;
};

} // namespace StreamApp
} // namespace Velkor
