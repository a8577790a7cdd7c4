// Reply texts of the answering direction, one writer per method.

#include "RtspOutText.h"
#include "RtspRspParserInternal.h"
#include "StreamAppLog.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {
const char* const kRtspReplyWriterLogPath = "Src/Rtsp/RtspRspParser";

// Status line, CSeq, Server and Session; false for a status without a phrase.
bool startReply(OutText& text, unsigned int cseq, unsigned int status, const CRtspInfo* info,
                const char* sessionSuffix = "")
{
    const char* phrase = CRtspParser::reasonPhrase(status);
    if (phrase == nullptr) {
        SALOG(kRtspReplyWriterLogPath, StreamRuv::SRLOG_WARN, "status_code is not supported!\n");
        return false;
    }
    text.add("RTSP/1.0 %u %s\r\nCSeq: %u\r\n", status, phrase, cseq);
    if (!info->common.user_agent.empty())
        text.add("Server:  %s\r\n", info->common.user_agent.c_str());
    if (!info->common.session.empty())
        text.add("Session: %s%s\r\n", info->common.session.c_str(), sessionSuffix);
    return true;
}

char* plainReply(unsigned int cseq, unsigned int status, const CRtspInfo* info)
{
    OutText text;
    if (!startReply(text, cseq, status, info))
        return nullptr;
    text.add("\r\n");
    return text.release();
}

char* contentReply(unsigned int cseq, unsigned int status, const CRtspInfo* info,
                   const CRtspInfo::content_info& content, const char* lines)
{
    OutText text;
    if (!startReply(text, cseq, status, info))
        return nullptr;
    text.add("%s", lines);
    addContentAndEnd(text, content);
    return text.release();
}

void addPlayRange(OutText& text, const RangeInfo& range)
{
    switch (range.kind) {
    case RangeInfo::npt:
        if (range.u.npt.start != -1.0) {
            text.add("Range: npt=%f-", range.u.npt.start);
            if (range.u.npt.end != -1.0)
                text.add("%f", range.u.npt.end);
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
    case RangeInfo::clock:
        if (range.u.clock.start.year != 0) {
            text.add("Range: clock=");
            addClock(text, range.u.clock.start);
            text.add("-");
            if (range.u.clock.end.year != 0)
                addClock(text, range.u.clock.end);
            text.add("\r\n");
        }
        break;
    default:
        break;
    }
}

// The Transport line of a SETUP reply; false for a transport we cannot answer.
bool addReplyTransport(OutText& text, const CRtspInfo::transport_info& t)
{
    const char* proto = (t.profile == 0 || t.profile == 5) ? "QX" : "RTP";
    switch (t.lower_transport) {
    case 1:
        text.add("Transport: %s/AVP/UDP;unicast;client_port=%d-%d;server_port=%d-%d;ssrc=%08X\r\n", proto,
                 t.cli_rtp_channel, t.cli_rtcp_channel, t.srv_rtp_channel, t.srv_rtcp_channel, t.ssrc);
        return true;
    case 2:
        text.add("Transport: %s/AVP/QXTP;unicast;source=%s;server_port=%d-%d;ssrc=%08X\r\n", proto, t.source,
                 t.srv_rtp_channel, t.srv_rtcp_channel, t.ssrc);
        return true;
    case 4:
        text.add("Transport: %s/AVP;multicast", proto);
        if (t.cli_rtcp_channel <= 0)
            text.add(";destination=%s;port=%d;ttl=%d", t.destination, t.cli_rtp_channel, t.ttl);
        else
            text.add(";destination=%s;port=%d-%d;ttl=%d", t.destination, t.cli_rtp_channel, t.cli_rtcp_channel,
                     t.ttl);
        text.add(";ssrc=%08X\r\n", t.ssrc);
        return true;
    case 0:
    case 3:
        text.add("Transport: %s/%s/TCP;unicast;interleaved=%d-%d;ssrc=%08X\r\n", proto,
                 t.profile == 5 ? "RTP" : "AVP", t.srv_rtp_channel, t.srv_rtcp_channel, t.ssrc);
        return true;
    default:
        SALOG(kRtspReplyWriterLogPath, StreamRuv::SRLOG_WARN, "Get setup reply fail, Unsupported transport \n");
        return false;
    }
}

// Text that would open a line of its own in a reply.
bool replyHasLineBreak(const CRtspInfo* info)
{
    return hasLineBreak(info->common.url) || hasLineBreak(info->common.user_agent) ||
           hasLineBreak(info->common.session) || listHasLineBreak(info->common.head_fields);
}
} // namespace

char* CRtspRspParser::Internal::combine_options_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    OutText text;
    if (!startReply(text, cseq, status, info))
        return nullptr;
    text.add("Server: Rtsp Server/3.0\r\n");
    // The clock range of the recordings the server holds.
    if (hasDate(info->options_rsp.clock_start)) {
        text.add("Range: clock=");
        addClock(text, info->options_rsp.clock_start);
        text.add("-\r\n");
    }
    text.add("Public:");
    for (int i = StreamRuv::RTSP_METHOD_OPTIONS; i <= StreamRuv::RTSP_METHOD_GET_PARAMETER; ++i)
        text.add(" %s%s", m_rtsp_method[i], i < StreamRuv::RTSP_METHOD_GET_PARAMETER ? "," : "");
    text.add("\r\n\r\n");
    return text.release();
}

char* CRtspRspParser::Internal::combine_describe_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    std::string lines = "x-Accept-Dynamic-Rate: 1\r\nContent-Base: " + info->common.url +
                        "/\r\nCache-Control: must-revalidate\r\n";
    return contentReply(cseq, status, info, info->describe_rsp.content, lines.c_str());
}

char* CRtspRspParser::Internal::combine_setup_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    const CRtspInfo::setup_rsp* reply = nullptr;
    for (const CRtspInfo::setup_rsp& candidate : info->setup_rsps)
        if (candidate.cseq == cseq) {
            reply = &candidate;
            break;
        }
    if (reply == nullptr) {
        SALOG(kRtspReplyWriterLogPath, StreamRuv::SRLOG_WARN, "get setup reply fail, setup request parser fail!\n");
        return nullptr;
    }
    std::string timeout = reply->timeout >= 0 ? ";timeout=" + std::to_string(reply->timeout) : std::string();
    OutText text;
    if (!startReply(text, cseq, status, info, timeout.c_str()) || !addReplyTransport(text, reply->transport))
        return nullptr;
    text.add("x-Dynamic-Rate: 1\r\n\r\n");
    return text.release();
}

char* CRtspRspParser::Internal::combine_play_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    OutText text;
    if (!startReply(text, cseq, status, info))
        return nullptr;
    addPlayRange(text, info->play_rsp.range);
    if (!info->play_rsp.rtp_infos.empty()) {
        text.add("RTP-Info: ");
        const char* separator = "";
        for (const CRtspInfo::rtp_info& item : info->play_rsp.rtp_infos) {
            if (item.track_id >= 0)
                text.add("%surl=trackID=%d;seq=%u;rtptime=%u", separator, item.track_id, item.seq, item.rtptime);
            else
                text.add("%surl=%s;seq=%u;rtptime=%u", separator, info->common.url.c_str(), item.seq, item.rtptime);
            separator = ",";
        }
        text.add("\r\n");
    }
    text.add("\r\n");
    return text.release();
}

char* CRtspRspParser::Internal::combine_pause_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    return plainReply(cseq, status, info);
}

char* CRtspRspParser::Internal::combine_teardown_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    return plainReply(cseq, status, info);
}

char* CRtspRspParser::Internal::combine_parameter_reply(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    return contentReply(cseq, status, info, info->parameter_rsp.content, "");
}

char* CRtspRspParser::Internal::GetReplayImplement(unsigned int cseq, unsigned int status, CRtspInfo* info)
{
    OutText text;
    if (!startReply(text, cseq, status, info))
        return nullptr;
    if (status == 301 || status == 302)
        text.add("Location:%s\r\n", info->common.url.c_str());
    text.add("\r\n");
    return text.release();
}

bool CRtspRspParser::Internal::refusesLineBreaks(const CRtspInfo* info)
{
    if (!replyHasLineBreak(info))
        return false;
    SALOG(kRtspReplyWriterLogPath, StreamRuv::SRLOG_WARN, "get reply fail! line break in reply text!\n");
    return true;
}

} // namespace StreamApp
} // namespace Velkor
