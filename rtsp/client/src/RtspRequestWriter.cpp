// Request texts of the client direction, one writer per method.

#include "RtspOutText.h"
#include "RtspReqParserInternal.h"
#include "StreamAppLog.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {
const char* const kRtspRequestWriterLogPath = "Src/Rtsp/RtspReqParser";

void startRequest(OutText& text, RtspMethod method, const std::string& uri, unsigned cseq, const CRtspInfo* info)
{
    text.add("%s %s RTSP/1.0\r\nCSeq: %u\r\n", CRtspParser::m_rtsp_method[method], uri.c_str(), cseq);
    if (!info->common.user_agent.empty())
        text.add("User-Agent: %s\r\n", info->common.user_agent.c_str());
    if (!info->common.session.empty())
        text.add("Session: %s\r\n", info->common.session.c_str());
}

char* simpleRequest(RtspMethod method, const std::string& uri, unsigned cseq, const CRtspInfo* info,
                    const char* extraLine = nullptr)
{
    OutText text;
    startRequest(text, method, uri, cseq, info);
    if (extraLine != nullptr)
        text.add("%s", extraLine);
    text.add("\r\n");
    return text.release();
}

char* requestWithContent(RtspMethod method, unsigned cseq, const CRtspInfo* info, const CRtspInfo::content_info& content)
{
    OutText text;
    startRequest(text, method, info->common.url, cseq, info);
    addContentAndEnd(text, content);
    return text.release();
}

const std::string& orCommon(const std::string& url, const CRtspInfo* info)
{
    return url.empty() ? info->common.url : url;
}

void addRange(OutText& text, const RangeInfo& range, bool clockStartAlways)
{
    switch (range.kind) {
    case RangeInfo::npt:
        if (range.u.npt.start >= 0) {
            text.add("Range: npt=%.6f-", range.u.npt.start);
            if (range.u.npt.end > 0)
                text.add("%.6f", range.u.npt.end);
            text.add("\r\n");
        }
        break;
    case RangeInfo::clock:
        if (clockStartAlways || hasDate(range.u.clock.start)) {
            text.add("Range: clock=");
            addClock(text, range.u.clock.start);
            text.add("-");
            if (hasDate(range.u.clock.end))
                addClock(text, range.u.clock.end);
            text.add("\r\n");
        }
        break;
    case RangeInfo::byte:
        if (range.u.byte.start != ~0ULL) {
            text.add("Range: byte=%llu-", static_cast<unsigned long long>(range.u.byte.start));
            if (range.u.byte.end != kOpenByteEnd)
                text.add("%llu", static_cast<unsigned long long>(range.u.byte.end));
            text.add("\r\n");
        }
        break;
    default:
        break;
    }
}

} // namespace

char* CRtspReqParser::Internal::combine_options_req(CRtspInfo* info)
{
    return simpleRequest(StreamRuv::RTSP_METHOD_OPTIONS, info->common.url, info->options_req.cseq, info);
}

char* CRtspReqParser::Internal::combine_describe_req(CRtspInfo* info)
{
    return simpleRequest(StreamRuv::RTSP_METHOD_DESCRIBE, info->common.url, info->describe_req.cseq, info,
                         "Accept: application/sdp\r\n");
}

char* CRtspReqParser::Internal::combine_announce_req(CRtspInfo* info)
{
    return requestWithContent(StreamRuv::RTSP_METHOD_ANNOUNCE, info->announce_req.cseq, info, info->announce_req.content);
}

char* CRtspReqParser::Internal::combine_parameter_req(RtspMethod method, CRtspInfo* info)
{
    return requestWithContent(method, info->parameter_req.cseq, info, info->parameter_req.content);
}

char* CRtspReqParser::Internal::combine_setup_req(CRtspInfo* info)
{
    auto media = std::next(info->setup_reqs.begin(), info->setup_index);
    std::string url;
    if (media->control.find("rtsp://") != std::string::npos) {
        url = media->control;
    } else {
        url = info->common.url;
        if (media->track_id >= 0) {
            if (url.empty() || url.back() != '/')
                url += "/";
            url += media->control;
        }
    }
    url = url.substr(0, 1023);

    const CRtspInfo::transport_info& t = media->transport;
    const char* proto = t.profile == 0 ? "QX" : "RTP";
    char line[512];
    switch (t.lower_transport) {
    case 0:
    case 3:
        if (t.profile == 9)
            snprintf(line, sizeof(line), "Transport: QX/RTP/TCP;unicast;interleaved=%u-%u;mode=%s\r\n",
                     t.cli_rtp_channel, t.cli_rtcp_channel, media->mode.c_str());
        else
            snprintf(line, sizeof(line), "Transport: %s/AVP/TCP;unicast;interleaved=%u-%u;mode=%s\r\n", proto,
                     t.cli_rtp_channel, t.cli_rtcp_channel, media->mode.c_str());
        break;
    case 1:
        snprintf(line, sizeof(line), "Transport: %s/AVP/UDP;unicast;client_port=%u-%u;mode=%s\r\n", proto,
                 t.cli_rtp_channel, t.cli_rtcp_channel, media->mode.c_str());
        break;
    case 2:
        snprintf(line, sizeof(line), "Transport: %s/AVP/QXTP;unicast\r\n", proto);
        break;
    case 4:
        if (t.destination[0] != '\0')
            snprintf(line, sizeof(line), "Transport: %s/AVP;multicast;destination=%s;port=%u-%u;ttl=%d\r\n", proto,
                     t.destination, t.cli_rtp_channel, t.cli_rtcp_channel, t.ttl);
        else
            snprintf(line, sizeof(line), "Transport: %s/AVP;multicast;client_port=%u-%u\r\n", proto,
                     t.cli_rtp_channel, t.cli_rtcp_channel);
        break;
    default:
        SALOG(kRtspRequestWriterLogPath, StreamRuv::SRLOG_WARN, "get setup request fail! proto is unsupported!\n");
        return nullptr;
    }
    ++info->setup_index;
    return simpleRequest(StreamRuv::RTSP_METHOD_SETUP, url, media->cseq, info, line);
}

char* CRtspReqParser::Internal::combine_play_req(CRtspInfo* info)
{
    OutText text;
    startRequest(text, StreamRuv::RTSP_METHOD_PLAY, orCommon(info->play_req.url, info), info->play_req.cseq, info);
    const char* word = info->play_req.use_scale ? "Scale: " : "Speed: ";
    if (info->play_req.speed == 0)
        text.add("%sfull\r\n", word);
    else if (info->play_req.speed != 1.0 || info->play_req.use_scale)
        text.add("%s%.3f\r\n", word, info->play_req.speed);
    addRange(text, info->play_req.range, false);
    text.add("\r\n");
    return text.release();
}

char* CRtspReqParser::Internal::combine_record_req(CRtspInfo* info)
{
    OutText text;
    startRequest(text, StreamRuv::RTSP_METHOD_RECORD, orCommon(info->record_req.url, info), info->record_req.cseq,
                 info);
    addRange(text, info->record_req.range, true);
    text.add("\r\n");
    return text.release();
}

char* CRtspReqParser::Internal::combine_pause_req(CRtspInfo* info)
{
    return simpleRequest(StreamRuv::RTSP_METHOD_PAUSE, info->common.url, info->pause_req.cseq, info);
}

char* CRtspReqParser::Internal::combine_teardown_req(CRtspInfo* info)
{
    return simpleRequest(StreamRuv::RTSP_METHOD_TEARDOWN, orCommon(info->teardown_req.url, info),
                         info->teardown_req.cseq, info);
}

} // namespace StreamApp
} // namespace Velkor
