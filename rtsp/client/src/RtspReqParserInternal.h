#pragma once
// Per-method writers and readers of the client direction.

#include "StreamApp/RtspReqParser.h"

namespace Velkor {
namespace StreamApp {

class CRtspReqParser::Internal : public CRtspParser {
public:
    char* combine_options_req(CRtspInfo* info);
    char* combine_describe_req(CRtspInfo* info);
    char* combine_announce_req(CRtspInfo* info);
    char* combine_setup_req(CRtspInfo* info);
    char* combine_play_req(CRtspInfo* info);
    char* combine_record_req(CRtspInfo* info);
    char* combine_pause_req(CRtspInfo* info);
    char* combine_teardown_req(CRtspInfo* info);
    char* combine_parameter_req(RtspMethod method, CRtspInfo* info);

    int parse_options_reply(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_options_reply_ext(const char* text, CRtspInfo* info);
    int parse_describe_reply(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_redirect(const char* text, CRtspInfo* info);
    int parse_setup_reply(const char* text, CRtspInfo* info);
    int parse_play_reply(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_parameter_reply(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_announce_reply() { return 0; }
    int parse_record_reply() { return 0; }
    int parse_pause_reply() { return 0; }
    int parse_teardown_reply() { return 0; }
};

} // namespace StreamApp
} // namespace Velkor
