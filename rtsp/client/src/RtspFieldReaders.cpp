// Readers of single RTSP header values into the message record.

#include "RtspText.h"
#include "StreamApp/RtspParser.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/SockAddr.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {
const char* const kRtspFieldReadersLogPath = "Src/Rtsp/RtspParser";

template <class T>
int simpleNumber(CStrParser& parser, const char* name, T& out)
{
    char value[1024];
    if (CRtspParser::get_attr_value(parser, name, value, sizeof(value)) < 0)
        return -1;
    CRtspParser::convert_data(value, "\r\n", out);
    return 0;
}

// The value after `key` inside `text`, or null when the key is absent or empty.
const char* valueOf(const char* text, const char* key)
{
    const char* found = findCase(text, key);
    if (found == nullptr)
        return nullptr;
    found += strlen(key);
    return (*found == '\0' || *found == ';' || *found == ',') ? nullptr : found;
}
} // namespace

int CRtspParser::get_attr_value(CStrParser& parser, const char* name, char* dst, int size)
{
    const char* found = findCase(rest(parser), name);
    if (found == nullptr)
        return -1;
    const char* value = skipBlanks(found + strlen(name));
    return copyBounded(value, strcspn(value, "\r\n"), dst, size);
}

int CRtspParser::get_simple_attr(CStrParser& parser, const char* name, char* dst, int size)
{
    return get_attr_value(parser, name, dst, size);
}
int CRtspParser::get_simple_attr(CStrParser& parser, const char* name, unsigned int& out)
{
    return simpleNumber(parser, name, out);
}
int CRtspParser::get_simple_attr(CStrParser& parser, const char* name, int& out)
{
    return simpleNumber(parser, name, out);
}
int CRtspParser::get_simple_attr(CStrParser& parser, const char* name, unsigned short& out)
{
    return simpleNumber(parser, name, out);
}
int CRtspParser::get_simple_attr(CStrParser& parser, const char* name, double& out)
{
    return simpleNumber(parser, name, out);
}

int CRtspParser::get_content_len(CStrParser& parser)
{
    // Only a header line of that name counts: "X-Content-Length:" or the words
    // inside another value or the body would frame the message wrongly.
    static const char kName[] = "Content-Length:";
    const char* text = whole(parser);
    const char* headEnd = strstr(text, "\r\n\r\n");
    for (const char* line = text; line != nullptr && (headEnd == nullptr || line < headEnd);) {
        if (strncasecmp(line, kName, strlen(kName)) == 0) {
            int length = 0;
            convert_data(line + strlen(kName), "\r\n", length);
            return length < 0 ? 0 : length;
        }
        line = strchr(line, '\n');
        if (line != nullptr) ++line;
    }
    return 0;
}

int CRtspParser::get_response_code(CStrParser& parser, unsigned int& code)
{
    const char* text = whole(parser);
    size_t line = strcspn(text, "\r\n");
    const char* blank = static_cast<const char*>(memchr(text, ' ', line));
    if (blank == nullptr)
        return -1;
    const char* digits = skipBlanks(blank);
    if (!isdigit(static_cast<unsigned char>(*digits)))
        return -1;
    code = static_cast<unsigned int>(strtoul(digits, nullptr, 10));
    return 0;
}

int CRtspParser::get_session_id(CStrParser& parser, char* dst, int size)
{
    const char* found = findCase(rest(parser), "Session:");
    if (found == nullptr)
        return -1;
    const char* value = skipBlanks(found + strlen("Session:"));
    copyBounded(value, strcspn(value, " ;:,\r\n"), dst, size);
    return 0;
}

int CRtspParser::get_session_timeout(CStrParser& parser, unsigned int& timeout)
{
    timeout = 0;
    const char* found = findCase(rest(parser), "timeout=");
    if (found != nullptr) {
        convert_data(found + strlen("timeout="), ";,\r\n", timeout);
        if (timeout == static_cast<unsigned int>(-1))
            timeout = 0;
    }
    return 0;
}

int CRtspParser::get_content_info(CStrParser& parser, CRtspInfo::content_info& content)
{
    content.content_type.clear();
    content.body.clear();
    int length = get_content_len(parser);
    const char* blank = strstr(whole(parser), "\r\n\r\n");
    if (length <= 0 || blank == nullptr)
        return -1;
    const char* body = blank + 4;
    size_t limit = length < kTextBufferSize - 1 ? static_cast<size_t>(length) : kTextBufferSize - 1;
    content.body.assign(body, strnlen(body, limit));
    char type[1024];
    CStrParser fromStart(whole(parser));
    if (get_attr_value(fromStart, "Content-Type:", type, sizeof(type)) >= 0)
        content.content_type = type;
    return 0;
}

int CRtspParser::get_transport(CStrParser& parser, CRtspInfo::transport_info* transport, std::string url)
{
    if (transport == nullptr)
        return -1;
    *transport = CRtspInfo::transport_info();
    char value[4096];
    if (get_attr_value(parser, "Transport:", value, sizeof(value)) < 0) {
        SALOG(kRtspFieldReadersLogPath, StreamRuv::SRLOG_WARN, "Get transport fail, no Transport info!\n");
        return -1;
    }
    transport->multicast = false;
    transport->profile = 2;
    if (findCase(whole(parser), "\r\nTransport: QX/RTP") != nullptr)
        transport->profile = 5;
    else if (findCase(whole(parser), "\r\nTransport: QX") != nullptr)
        transport->profile = 0;

    auto readPair = [](const char* at, int32_t& a, int32_t& b) {
        int first = 0, second = 0;
        get_value_pair(at, first, second);
        a = first;
        b = second;
    };
    if (strstr(value, "AVP/TCP") != nullptr || strstr(value, "QX/RTP/TCP") != nullptr) {
        transport->lower_transport = 0;
        if (const char* at = valueOf(value, "interleaved="))
            readPair(at, transport->srv_rtp_channel, transport->srv_rtcp_channel);
        transport->cli_rtp_channel = transport->srv_rtp_channel;
        transport->cli_rtcp_channel = transport->srv_rtcp_channel;
    } else if (strstr(value, "multicast") != nullptr) {
        transport->lower_transport = 4;
        transport->multicast = true;
        if (const char* at = valueOf(value, "destination="))
            convert_ipaddr(at, transport->destination, sizeof(transport->destination));
        const char* ports = valueOf(value, "port=");
        if (ports == nullptr)
            ports = valueOf(value, "client_port=");
        if (ports != nullptr)
            readPair(ports, transport->srv_rtp_channel, transport->srv_rtcp_channel);
        transport->cli_rtp_channel = transport->srv_rtp_channel;
        transport->cli_rtcp_channel = transport->srv_rtcp_channel;
        if (const char* at = valueOf(value, "ttl="))
            convert_data(at, ";,\r\n", transport->ttl);
    } else if (strstr(value, "AVP") != nullptr) {
        transport->lower_transport = strstr(value, "/QXTP") != nullptr ? 2 : 1;
        if (const char* at = valueOf(value, "source="))
            convert_ipaddr(at, transport->source, sizeof(transport->source));
        if (transport->source[0] == '\0') {
            CSockAddrStorage host;
            if (getIPFromUrl(url.c_str(), static_cast<int>(url.size()), &host) == 0)
                host.GetIpStr(transport->source, sizeof(transport->source));
        }
        if (const char* at = valueOf(value, "server_port="))
            readPair(at, transport->srv_rtp_channel, transport->srv_rtcp_channel);
        if (const char* at = valueOf(value, "client_port="))
            readPair(at, transport->cli_rtp_channel, transport->cli_rtcp_channel);
    } else {
        SALOG(kRtspFieldReadersLogPath, StreamRuv::SRLOG_WARN, "Get transport fail, proto is unsupport!\n");
        return -1;
    }
    if (const char* at = findCase(value, "ssrc=")) {
        at += strlen("ssrc=");
        while (*at != '\0' && !isxdigit(static_cast<unsigned char>(*at)))
            ++at;
        transport->ssrc = static_cast<uint32_t>(strtoul(at, nullptr, 16));
    }
    return 0;
}

int CRtspParser::get_range(CStrParser& parser, RangeInfo* range)
{
    if (range == nullptr)
        return -1;
    *range = RangeInfo();
    range->kind = RangeInfo::none;
    range->u.npt.start = 0.0;
    range->u.npt.end = -1.0;
    char value[4096];
    if (get_attr_value(parser, "Range:", value, sizeof(value)) < 0)
        return -1;
    if (const char* at = valueOf(value, "npt=")) {
        range->kind = RangeInfo::npt;
        get_value_pair(at, range->u.npt.start, range->u.npt.end);
    } else if (const char* at = valueOf(value, "clock=")) {
        range->kind = RangeInfo::clock;
        get_utc_pair(at, range->u.clock.start, range->u.clock.end);
    } else if (const char* at = valueOf(value, "byte=")) {
        range->kind = RangeInfo::byte;
        int64_t start = 0, end = 0;
        get_value_pair(at, start, end);
        range->u.byte.start = static_cast<uint64_t>(start);
        range->u.byte.end = static_cast<uint64_t>(end);
    }
    return 0;
}

int CRtspParser::get_rtp_info(CStrParser& parser, const std::list<CRtspInfo::setup_req>& setups,
                              std::list<CRtspInfo::rtp_info>& infos)
{
    infos.clear();
    char value[4096];
    if (get_attr_value(parser, "RTP-Info:", value, sizeof(value)) < 0)
        return -1;
    const char* at = value;
    while (*at != '\0') {
        size_t n = strcspn(at, ",\r\n");
        if (n == 0)
            break;
        char item[1024];
        copyBounded(at, n, item, sizeof(item));
        CRtspInfo::rtp_info info;
        for (const CRtspInfo::setup_req& setup : setups) {
            if (!setup.control.empty() && strstr(item, setup.control.c_str()) != nullptr) {
                info.track_id = setup.track_id;
                if (const char* seq = findCase(item, "seq="))
                    convert_data(seq + 4, ";,\r\n", info.seq);
                if (const char* time = findCase(item, "rtptime="))
                    convert_data(time + 8, ";,\r\n", info.rtptime);
                break;
            }
        }
        infos.push_back(info);
        at += n;
        if (*at != '\0')
            ++at;
    }
    return 0;
}

int CRtspParser::get_url_in_line(CStrParser& parser, char* dst, int size)
{
    const char* line = rest(parser);
    std::string current(line, strcspn(line, "\r\n"));
    const char* found = findCase(current.c_str(), "rtsp://");
    if (found == nullptr)
        return -1;
    copyBounded(found, strcspn(found, "\r\n, "), dst, size);
    return 0;
}

int CRtspParser::check_session_id(const char* text, CRtspInfo* info)
{
    if (info == nullptr || info->common.session.empty())
        return 0;
    if (text == nullptr)
        return -1;
    CStrParser parser(text);
    char id[1024] = {};
    if (get_session_id(parser, id, sizeof(id)) < 0)
        return -1;
    return info->common.session == id ? 0 : -1;
}

} // namespace StreamApp
} // namespace Velkor
