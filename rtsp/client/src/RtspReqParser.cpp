// The client direction: which writer a request needs, header-field lists
// applied to it, and replies read back into the record.

#include "RtspOutText.h"
#include "RtspReqParserInternal.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/StrParser.h"

#include <cstring>
#include <iterator>

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {
const char* const kRtspReqParserLogPath = "Src/Rtsp/RtspReqParser";
} // namespace

CRtspReqParser::CRtspReqParser() : m_internal(new Internal()) {}

CRtspReqParser::~CRtspReqParser()
{
    delete m_internal;
}

char* CRtspReqParser::getRequest(unsigned int cseq, RtspMethod method, CRtspInfo* info)
{
    if (info == nullptr) {
        SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_WARN, "RtspInfo is null \n");
        return nullptr;
    }
    if (method < 0 || method > StreamRuv::RTSP_METHOD_GET_PARAMETER) {
        SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_WARN, "get request fail! method is unsupported!\n");
        return nullptr;
    }
    const CRtspInfo::HeadFieldList* fields = nullptr;
    CRtspInfo::setup_req* media = nullptr;
    switch (method) {
    case StreamRuv::RTSP_METHOD_OPTIONS: info->options_req.cseq = cseq; fields = &info->options_req.head_fields; break;
    case StreamRuv::RTSP_METHOD_DESCRIBE: info->describe_req.cseq = cseq; fields = &info->describe_req.head_fields; break;
    case StreamRuv::RTSP_METHOD_ANNOUNCE: info->announce_req.cseq = cseq; fields = &info->announce_req.head_fields; break;
    case StreamRuv::RTSP_METHOD_SETUP:
        // Asked beyond the last media: refused before anything is stored.
        if (info->setup_index >= info->setup_reqs.size())
            return nullptr;
        media = &*std::next(info->setup_reqs.begin(), info->setup_index);
        media->cseq = cseq;
        fields = &media->head_fields;
        break;
    case StreamRuv::RTSP_METHOD_PLAY: info->play_req.cseq = cseq; fields = &info->play_req.head_fields; break;
    case StreamRuv::RTSP_METHOD_RECORD: info->record_req.cseq = cseq; fields = &info->play_req.head_fields; break;
    case StreamRuv::RTSP_METHOD_PAUSE: info->pause_req.cseq = cseq; fields = &info->pause_req.head_fields; break;
    case StreamRuv::RTSP_METHOD_TEARDOWN: info->teardown_req.cseq = cseq; fields = &info->teardown_req.head_fields; break;
    default: info->parameter_req.cseq = cseq; fields = &info->parameter_req.head_fields; break;
    }
    // Text from URLs, peers and callers must not open a line of its own.
    if (hasLineBreak(info->common.url) || hasLineBreak(info->common.user_agent) || hasLineBreak(info->common.session) ||
        hasLineBreak(info->play_req.url) || hasLineBreak(info->record_req.url) || hasLineBreak(info->teardown_req.url) ||
        (media != nullptr && (hasLineBreak(media->control) || hasLineBreak(media->mode))) ||
        listHasLineBreak(*fields) || listHasLineBreak(info->common.head_fields)) {
        SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_WARN, "get request fail! line break in request text!\n");
        return nullptr;
    }
    char* text = nullptr;
    switch (method) {
    case StreamRuv::RTSP_METHOD_OPTIONS: text = m_internal->combine_options_req(info); break;
    case StreamRuv::RTSP_METHOD_DESCRIBE: text = m_internal->combine_describe_req(info); break;
    case StreamRuv::RTSP_METHOD_ANNOUNCE: text = m_internal->combine_announce_req(info); break;
    case StreamRuv::RTSP_METHOD_SETUP: text = m_internal->combine_setup_req(info); break;
    case StreamRuv::RTSP_METHOD_PLAY: text = m_internal->combine_play_req(info); break;
    case StreamRuv::RTSP_METHOD_RECORD: text = m_internal->combine_record_req(info); break;
    case StreamRuv::RTSP_METHOD_PAUSE: text = m_internal->combine_pause_req(info); break;
    case StreamRuv::RTSP_METHOD_TEARDOWN: text = m_internal->combine_teardown_req(info); break;
    default: text = m_internal->combine_parameter_req(method, info); break;
    }
    if (text == nullptr)
        return nullptr;
    modify_head_field(text, *fields);
    modify_head_field(text, info->common.head_fields);
    return text;
}

int CRtspReqParser::parseResponse(unsigned int cseq, RtspMethod method, const char* text, CRtspInfo* info)
{
    if (text == nullptr || info == nullptr) {
        SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_WARN, "RtspInfo is null !\n");
        return -1;
    }
    if (method < 0 || method > StreamRuv::RTSP_METHOD_GET_PARAMETER) {
        SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_ERR, "unsupport method: %d\n", static_cast<int>(method));
        return -1;
    }
    switch (method) {
    case StreamRuv::RTSP_METHOD_OPTIONS: return m_internal->parse_options_reply(cseq, text, info);
    case StreamRuv::RTSP_METHOD_DESCRIBE: return m_internal->parse_describe_reply(cseq, text, info);
    case StreamRuv::RTSP_METHOD_ANNOUNCE: extract_head_field(text, info->announce_rsp.head_fields); return m_internal->parse_announce_reply();
    case StreamRuv::RTSP_METHOD_RECORD: extract_head_field(text, info->record_rsp.head_fields); return m_internal->parse_record_reply();
    case StreamRuv::RTSP_METHOD_SETUP: m_internal->parse_setup_reply(text, info); return 0;
    case StreamRuv::RTSP_METHOD_PLAY: return m_internal->parse_play_reply(cseq, text, info);
    case StreamRuv::RTSP_METHOD_PAUSE: return m_internal->parse_pause_reply();
    case StreamRuv::RTSP_METHOD_TEARDOWN: return m_internal->parse_teardown_reply();
    default: return m_internal->parse_parameter_reply(cseq, text, info);
    }
}

int CRtspReqParser::Internal::parse_options_reply(unsigned int cseq, const char* text, CRtspInfo* info)
{
    if (cseq == info->options_req.cseq) {
        const char* publicAt = strcasestr(text, "\r\nPublic:");
        if (publicAt == nullptr) {
            SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_WARN, "parse option reply fail! no public info!\n");
            return -1;
        }
        info->options_rsp.public_count = 0;
        for (int i = 0; i <= StreamRuv::RTSP_METHOD_GET_PARAMETER; ++i)
            if (strstr(publicAt, m_rtsp_method[i]) != nullptr)
                info->options_rsp.public_methods[info->options_rsp.public_count++] = i;
        parse_options_reply_ext(text, info);
    }
    extract_head_field(text, info->options_rsp.head_fields);
    return 0;
}

int CRtspReqParser::Internal::parse_options_reply_ext(const char* text, CRtspInfo* info)
{
    if (strcasestr(text, "Range: clock=") == nullptr)
        return 0;
    CStrParser parser(text);
    RangeInfo range;
    if (get_range(parser, &range) == 0 && range.kind == RangeInfo::clock)
        info->options_rsp.clock_start = range.u.clock.start;
    return 0;
}

int CRtspReqParser::Internal::parse_redirect(const char* text, CRtspInfo* info)
{
    CStrParser parser(text);
    unsigned int status = 0;
    if (get_response_code(parser, status) != 0)
        return -1;
    char value[1024];
    if (info->last_method == StreamRuv::RTSP_METHOD_DESCRIBE &&
        get_attr_value(parser, "Content-Base: ", value, sizeof(value)) >= 0) {
        std::string base = value;
        std::string& url = info->common.url;
        if (base.find("rtsp://") != std::string::npos) {
            url = base;
        } else {
            size_t scheme = url.find("rtsp://");
            size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 7);
            if (path != std::string::npos) {
                std::string prefix = url.substr(0, path);
                url = (prefix + (base.empty() || base[0] != '/' ? "/" : "") + base).substr(0, 1023);
            }
        }
    }
    if (status == 301 || status == 302) {
        if (get_attr_value(parser, "Location:", value, sizeof(value)) > 0)
            info->common.url = value;
        return -1;
    }
    return 0;
}

int CRtspReqParser::Internal::parse_describe_reply(unsigned int cseq, const char* text, CRtspInfo* info)
{
    if (cseq == info->describe_req.cseq) {
        info->describe_rsp.attrs.clear();
        if (parse_redirect(text, info) == 0) {
            CStrParser parser(text);
            if (get_content_info(parser, info->describe_rsp.content) != 0)
                return -1;
        }
    }
    extract_head_field(text, info->describe_rsp.head_fields);
    return 0;
}

int CRtspReqParser::Internal::parse_setup_reply(const char* text, CRtspInfo* info)
{
    CStrParser parser(text);
    unsigned int cseq = 0;
    if (get_simple_attr(parser, "CSeq:", cseq) != 0)
        return 0;
    CRtspInfo::setup_req* media = nullptr;
    for (CRtspInfo::setup_req& request : info->setup_reqs)
        if (request.cseq == cseq) {
            media = &request;
            break;
        }
    if (media == nullptr || parse_redirect(text, info) != 0)
        return 0;
    CRtspInfo::setup_rsp reply;
    reply.cseq = cseq;
    reply.timeout = 0;
    reply.track_id = media->track_id;
    if (get_transport(parser, &reply.transport, info->common.url) != 0)
        reply.transport = CRtspInfo::transport_info();
    if (!reply.transport.multicast && (reply.transport.cli_rtp_channel != media->transport.cli_rtp_channel ||
                                       reply.transport.cli_rtcp_channel != media->transport.cli_rtcp_channel)) {
        SALOG(kRtspReqParserLogPath, StreamRuv::SRLOG_INFO, "cli_rtp_channel or cli_rtcp_channel is not same as expected!\n");
        media->transport.cli_rtp_channel = reply.transport.cli_rtp_channel;
        media->transport.cli_rtcp_channel = reply.transport.cli_rtcp_channel;
    }
    info->setup_rsps.push_back(reply);
    if (info->common.session.empty()) {
        char id[1024];
        if (get_session_id(parser, id, sizeof(id)) == 0)
            info->common.session = id;
        get_session_timeout(parser, info->session_timeout);
    }
    return 0;
}

int CRtspReqParser::Internal::parse_play_reply(unsigned int cseq, const char* text, CRtspInfo* info)
{
    if (cseq == info->play_req.cseq) {
        CStrParser parser(text);
        get_range(parser, &info->play_rsp.range);
        get_rtp_info(parser, info->setup_reqs, info->play_rsp.rtp_infos);
    }
    extract_head_field(text, info->play_rsp.head_fields);
    return 0;
}

int CRtspReqParser::Internal::parse_parameter_reply(unsigned int cseq, const char* text, CRtspInfo* info)
{
    if (cseq == info->parameter_req.cseq) {
        CStrParser parser(text);
        get_content_info(parser, info->parameter_rsp.content);
    }
    extract_head_field(text, info->parameter_rsp.head_fields);
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
