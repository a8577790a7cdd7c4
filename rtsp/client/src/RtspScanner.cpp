// Finding one RTSP message in received text, and the host of an RTSP URL.

#include "RtspText.h"
#include "StreamApp/RtspParser.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/SockAddr.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <arpa/inet.h>

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {
const char* const kRtspScannerLogPath = "Src/Rtsp/RtspParser";

// Whether the URL's host is a numeric address; host names are not looked up here.
bool startsWithNumericHost(const char* at)
{
    std::string authority(at, strcspn(at, "/ \t\r\n"));
    std::string host;
    if (!authority.empty() && authority[0] == '[')
        host = authority.substr(1, authority.find(']') == std::string::npos ? std::string::npos : authority.find(']') - 1);
    else if (std::count(authority.begin(), authority.end(), ':') > 1)
        host = authority;
    else
        host = authority.substr(0, authority.find(':'));
    unsigned char numeric[16];
    return inet_pton(AF_INET, host.c_str(), numeric) == 1 || inet_pton(AF_INET6, host.c_str(), numeric) == 1;
}
}

const char* const CRtspParser::m_rtsp_method[11] = {
    "OPTIONS", "DESCRIBE", "ANNOUNCE", "SETUP", "PLAY", "RECORD",
    "PAUSE", "TEARDOWN", "SET_PARAMETER", "GET_PARAMETER", "RTSP/",
};

CRtspParser::CRtspParser() : m_length(0), m_offset(0)
{
    memset(m_buffer, 0, sizeof(m_buffer));
}

CRtspParser::~CRtspParser() = default;

int CRtspParser::preParse(const char* text, int& len, RtspPacketInfo& info)
{
    if (text == nullptr || len < 0) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "preParse fail, invalid parameter.\n");
        return 3;
    }
    if (len > kMaxMessage) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "preParse fail, message is too long.\n");
        return 3;
    }
    size_t copied = strnlen(text, static_cast<size_t>(len));
    memcpy(m_buffer, text, copied);
    m_buffer[copied] = '\0';
    m_length = len;

    const char* start = m_buffer + m_offset;
    const char* blank = strstr(start, "\r\n\r\n");
    if (blank == nullptr) {
        len = 0;
        return 2;
    }
    CStrParser parser(start);
    int headerLength = static_cast<int>(blank + 4 - start);
    int total = headerLength + get_content_len(parser);
    if (total > m_length) {
        len = total;
        return 2;
    }
    // Only the header block is searched, so a body cannot supply a CSeq.
    std::string headers(start, static_cast<size_t>(headerLength));
    const char* cseq = findCase(headers.c_str(), "CSeq:");
    if (cseq == nullptr)
        return 3;
    convert_data(cseq + strlen("CSeq:"), "\r\n", info.cseq);

    int method = -1;
    for (int i = 0; i < 11; ++i) {
        if (strncasecmp(start, m_rtsp_method[i], strlen(m_rtsp_method[i])) == 0)
            method = i;
    }
    if (method < 0)
        return 3;
    info.method = static_cast<RtspMethod>(method);
    if (method == StreamRuv::RTSP_METHOD_UNKNOWN && get_response_code(parser, info.status) != 0)
        return 3;
    len = total;
    return method == StreamRuv::RTSP_METHOD_UNKNOWN ? 1 : 0;
}

int CRtspParser::getBuffer(std::string& out)
{
    if (m_length <= 0) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "get buffer failed, buf len=0\n");
        return -1;
    }
    out.assign(m_buffer);
    return 0;
}

int CRtspParser::getIPFromUrl(const char* url, int len, CSockAddrStorage* addr)
{
    if (url == nullptr || len < 1 || addr == nullptr)
        return -1;
    std::string text(url, strnlen(url, static_cast<size_t>(len)));
    const char* scheme = findCase(text.c_str(), "rtsp://");
    if (scheme == nullptr) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "only support rtsp protocol !\n");
        return -1;
    }
    const char* start = skipBlanks(scheme + 7);
    if (!startsWithNumericHost(start)) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "parse ip failed\n");
        return -1;
    }
    CStrParser parser(start);
    char host[128];
    int family = 0;
    if (parser.ConsumeIpAddr(host, sizeof(host), &family) < 0) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "parse ip failed\n");
        return -1;
    }
    addr->SetIp(host);
    int type = addr->GetRealType();
    if (type != DudEzevorovu::SOCKADDR_TYPE_IPV4 && type != DudEzevorovu::SOCKADDR_TYPE_IPV6) {
        SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "iptype = %d \n", type);
        return -1;
    }
    unsigned short port = 554;
    if (parser.GetCurChar() == ':') {
        parser.Expect(':');
        const char* digits = rest(parser);
        if (!isdigit(static_cast<unsigned char>(*digits)) || strtoul(digits, nullptr, 10) > 65535) {
            SALOG(kRtspScannerLogPath, StreamRuv::SRLOG_ERR, "get ip port failed for iptype(%d)\n", type);
            return -1;
        }
        port = static_cast<unsigned short>(strtoul(digits, nullptr, 10));
    }
    addr->SetPort(port);
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
