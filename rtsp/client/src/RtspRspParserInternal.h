#pragma once
// Per-method readers and writers of the answering direction.

#include "StreamApp/RtspRspParser.h"

namespace Velkor {
namespace StreamApp {

class CRtspRspParser::Internal : public CRtspParser {
public:
    int parse_options_request(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_describe_request(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_setup_request(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_play_request(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_pause_request(unsigned int cseq, CRtspInfo* info);
    int parse_teardown_request(unsigned int cseq, const char* text, CRtspInfo* info);
    int parse_parameter_request(unsigned int cseq, const char* text, CRtspInfo* info);

    static void make_play_reply(CRtspInfo* info);
    static void make_setup_reply(const CRtspInfo::setup_req& request, CRtspInfo* info);

    // Each writer returns null when the status has no reason phrase.
    char* combine_options_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* combine_describe_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* combine_setup_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* combine_play_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* combine_pause_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* combine_teardown_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* combine_parameter_reply(unsigned int cseq, unsigned int status, CRtspInfo* info);
    char* GetReplayImplement(unsigned int cseq, unsigned int status, CRtspInfo* info);

    // Logs and answers true when record text would open a line of its own.
    static bool refusesLineBreaks(const CRtspInfo* info);
};

} // namespace StreamApp
} // namespace Velkor
