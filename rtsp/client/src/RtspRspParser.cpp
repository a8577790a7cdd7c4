// The answering direction: requests read into the record, and which reply
// writer a method needs.

#include "RtspOutText.h"
#include "RtspRspParserInternal.h"
#include "RtspText.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/StrParser.h"
#include "Infra/Time.h"

#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include "CheckedText.h"

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {
const char* const kRtspRspParserLogPath = "Src/Rtsp/RtspRspParser";
const int kUrlSize = 256;  // request-line URLs keep at most 255 characters

// The first rtsp:// URL of the request line, or empty.
std::string requestLineUrl(const char* text)
{
    CStrParser parser(text);
    char url[kUrlSize] = {};
    if (CRtspParser::get_url_in_line(parser, url, sizeof(url)) != 0)
        return std::string();
    return url;
}

bool needsSessionCheck(RtspMethod method)
{
    switch (method) {
    case StreamRuv::RTSP_METHOD_DESCRIBE:
    case StreamRuv::RTSP_METHOD_ANNOUNCE:
    case StreamRuv::RTSP_METHOD_SETUP:
    case StreamRuv::RTSP_METHOD_PLAY:
    case StreamRuv::RTSP_METHOD_RECORD:
    case StreamRuv::RTSP_METHOD_PAUSE:
        return true;
    default:
        return false;
    }
}

// The text after "\r\n<name>" up to the line end, or null.
const char* headerValue(const char* text, const char* name, std::string& value)
{
    const char* at = strstr(text, name);
    if (at == nullptr)
        return nullptr;
    at += strlen(name);
    value.assign(at, strcspn(at, "\r\n"));
    return at;
}
} // namespace

CRtspRspParser::CRtspRspParser() : m_internal(new Internal()) {}

CRtspRspParser::~CRtspRspParser()
{
    delete m_internal;
}

int CRtspRspParser::parseRequest(unsigned int cseq, RtspMethod method, char* text, CRtspInfo* info)
{
    if (text == nullptr || info == nullptr)
        return 454;
    if (needsSessionCheck(method) && check_session_id(text, info) != 0)
        return 454;
    switch (method) {
    case StreamRuv::RTSP_METHOD_OPTIONS: return m_internal->parse_options_request(cseq, text, info);
    case StreamRuv::RTSP_METHOD_DESCRIBE: return m_internal->parse_describe_request(cseq, text, info);
    case StreamRuv::RTSP_METHOD_SETUP: return m_internal->parse_setup_request(cseq, text, info);
    case StreamRuv::RTSP_METHOD_PLAY: return m_internal->parse_play_request(cseq, text, info);
    case StreamRuv::RTSP_METHOD_PAUSE: return m_internal->parse_pause_request(cseq, info);
    case StreamRuv::RTSP_METHOD_TEARDOWN: return m_internal->parse_teardown_request(cseq, text, info);
    case StreamRuv::RTSP_METHOD_SET_PARAMETER:
    case StreamRuv::RTSP_METHOD_GET_PARAMETER: return m_internal->parse_parameter_request(cseq, text, info);
    default: return 551;  // ANNOUNCE, RECORD and anything unknown
    }
}

int CRtspRspParser::Internal::parse_options_request(unsigned int cseq, const char* text, CRtspInfo* info)
{
    info->options_req.cseq = cseq;
    extract_head_field(text, info->options_req.head_fields);
    return 200;
}

int CRtspRspParser::Internal::parse_describe_request(unsigned int cseq, const char* text, CRtspInfo* info)
{
    std::string url = requestLineUrl(text);
    extract_head_field(text, info->describe_req.head_fields);
    if (url.empty())
        return 503;
    info->common.url = url;
    info->describe_req.cseq = cseq;
    return 200;
}

int CRtspRspParser::Internal::parse_setup_request(unsigned int cseq, const char* text, CRtspInfo* info)
{
    CRtspInfo::setup_req request;
    CStrParser parser(text);
    // No URL to fall back on: a UDP request without "source=" gets no source.
    if (get_transport(parser, &request.transport, std::string()) != 0)
        return 461;
    std::string url = requestLineUrl(text);
    if (url.empty())
        return 503;
    size_t track = url.find("/trackID=");
    request.track_id = track == std::string::npos ? -1 : CheckedText::IntOf(url.c_str() + track + strlen("/trackID="));
    request.cseq = cseq;
    if (const char* keymgmt = strcasestr(text, "keymgmt: ")) {
        if (strstr(keymgmt, "prot=mikey; data=") == nullptr) {
            SALOG(kRtspRspParserLogPath, StreamRuv::SRLOG_ERR, "can't find proto value,client invalid setup request:%s\n",
                  withoutCredentials(text).c_str());
            return 400;
        }
        request.key_mgmt = 1;
    }
    info->setup_reqs.push_back(request);
    make_setup_reply(request, info);
    if (info->common.session.empty())
        info->common.session = std::to_string(Infra::CTime::getCurrentMicroSecond());
    return 200;
}

int CRtspRspParser::Internal::parse_play_request(unsigned int cseq, const char* text, CRtspInfo* info)
{
    CRtspInfo::play_req_part& play = info->play_req;
    CStrParser parser(text);
    get_range(parser, &play.range);  // none without a Range header
    std::string url = requestLineUrl(text);
    extract_head_field(text, play.head_fields);
    if (url.empty())
        return 404;
    play.url = url;
    play.use_scale = false;
    std::string value;
    if (headerValue(text, "\r\nSpeed: ", value) != nullptr && !value.empty()) {
        if (strncasecmp(value.c_str(), "full", 4) == 0) {
            play.speed = 0;
        } else {
            char* end = nullptr;
            double speed = strtod(value.c_str(), &end);
            play.speed = end == value.c_str() ? -1 : speed;
        }
    } else if (headerValue(text, "\r\nScale: ", value) != nullptr) {
        play.speed = atof(value.c_str());
        play.use_scale = true;
    } else {
        play.speed = strstr(text, "Rate-Control: no") != nullptr ? 16.0 : 1.0;
    }
    if (strstr(text, "Frames: intra") != nullptr)
        play.use_scale = true;
    play.cseq = cseq;
    make_play_reply(info);
    return 200;
}

int CRtspRspParser::Internal::parse_pause_request(unsigned int cseq, CRtspInfo* info)
{
    info->pause_req.cseq = cseq;
    return 200;
}

int CRtspRspParser::Internal::parse_teardown_request(unsigned int cseq, const char* text, CRtspInfo* info)
{
    std::string url = requestLineUrl(text);
    if (url.empty())
        return 404;
    info->teardown_req.url = url;
    info->teardown_req.cseq = cseq;
    return 200;
}

int CRtspRspParser::Internal::parse_parameter_request(unsigned int cseq, const char* text, CRtspInfo* info)
{
    info->parameter_req.cseq = cseq;
    CStrParser parser(text);
    get_content_info(parser, info->parameter_req.content);
    extract_head_field(text, info->parameter_req.head_fields);
    return 200;
}

void CRtspRspParser::Internal::make_play_reply(CRtspInfo* info)
{
    info->play_rsp.range = info->play_req.range;
    info->play_rsp.rtp_infos.clear();
}

void CRtspRspParser::Internal::make_setup_reply(const CRtspInfo::setup_req& request, CRtspInfo* info)
{
    CRtspInfo::setup_rsp reply;
    reply.cseq = request.cseq;
    reply.transport = request.transport;
    reply.timeout = -1;
    reply.track_id = 0;
    // Seeding the process-wide generator from the time's low byte gave 256
    // possible sources (and reseeded everyone else's rand()); sources must
    // not collide, so they are drawn from the cryptographic generator.
    uint32_t ssrc = 0;
    while (ssrc == 0 && RAND_bytes(reinterpret_cast<unsigned char*>(&ssrc), sizeof ssrc) == 1) {
    }
    reply.transport.ssrc = ssrc;
    info->setup_rsps.push_back(reply);
}

char* CRtspRspParser::getReply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    if (info == nullptr || Internal::refusesLineBreaks(info))
        return nullptr;
    char* text = m_internal->GetReplayImplement(cseq, status, info);
    if (text != nullptr)
        modify_head_field(text, info->common.head_fields);
    return text;
}

char* CRtspRspParser::getReply(unsigned int cseq, RtspMethod method, unsigned int status, CRtspInfo* info)
{
    if (info == nullptr || method == StreamRuv::RTSP_METHOD_ANNOUNCE || Internal::refusesLineBreaks(info))
        return nullptr;
    if (method < 0 || method == StreamRuv::RTSP_METHOD_RECORD || method > StreamRuv::RTSP_METHOD_GET_PARAMETER) {
        SALOG(kRtspRspParserLogPath, StreamRuv::SRLOG_WARN, "get reply fail! method is unsupported!\n");
        return nullptr;
    }
    char* text = nullptr;
    const CRtspInfo::HeadFieldList* fields = nullptr;
    switch (method) {
    case StreamRuv::RTSP_METHOD_OPTIONS:
        text = m_internal->combine_options_reply(cseq, status, info);
        fields = &info->options_rsp.head_fields;
        break;
    case StreamRuv::RTSP_METHOD_DESCRIBE:
        text = m_internal->combine_describe_reply(cseq, status, info);
        fields = &info->describe_rsp.head_fields;
        break;
    case StreamRuv::RTSP_METHOD_SETUP: text = m_internal->combine_setup_reply(cseq, status, info); break;
    case StreamRuv::RTSP_METHOD_PLAY:
        text = m_internal->combine_play_reply(cseq, status, info);
        fields = &info->play_rsp.head_fields;
        break;
    case StreamRuv::RTSP_METHOD_PAUSE: text = m_internal->combine_pause_reply(cseq, status, info); break;
    case StreamRuv::RTSP_METHOD_TEARDOWN: text = m_internal->combine_teardown_reply(cseq, status, info); break;
    default:
        text = m_internal->combine_parameter_reply(cseq, status, info);
        fields = &info->parameter_rsp.head_fields;
        break;
    }
    if (text != nullptr && fields != nullptr)
        modify_head_field(text, *fields);
    return text;
}

} // namespace StreamApp
} // namespace Velkor
