// Opening requests of RTSP over HTTP.

#include "StreamApp/HttpParser.h"
#include "StreamAppLog.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

namespace {
// Collects the opening HTTP request of a tunnelled RTSP session in one fixed buffer and takes out
// its method and session cookie. The caller writes where getRecvBuffer points, then passes the
// byte count to parseRequest, and repeats this while the result is 1. On success the HTTP head is
// removed, so getDataBuffer gives just the bytes that followed it. m_length counts the valid bytes
// and stays within kBufferSize.
const char* const kHttpParserLogPath = "Src/Rtsp/HttpParser";

const char* find(const char* hay, size_t hayLength, const char* needle)
{
    // The search is bounded by length and not by a terminator, because a full receive buffer has
    // no closing zero.
    return reinterpret_cast<const char*>(memmem(hay, hayLength, needle, strlen(needle)));
}

// Only the first line goes to the log: later header lines may carry credentials.
int firstLineLength(const char* text, size_t length)
{
    const char* end = static_cast<const char*>(memchr(text, '\r', length));
    return static_cast<int>(end == nullptr ? length : static_cast<size_t>(end - text));
}
} // namespace

const char* const CHttpParser::s_get_method_str = "GET";
const char* const CHttpParser::s_post_method_str = "POST";
// Matched exactly, including letter case and the space after the colon; the value begins right
// behind it.
const char* const CHttpParser::s_http_session_cookie = "x-sessioncookie: ";

CHttpParser::CHttpParser() : m_buffer(), m_length(0) {}

char* CHttpParser::getRecvBuffer(int& room)
{
    if (m_length >= kBufferSize) {
        room = 0;
        SALOG(kHttpParserLogPath, StreamRuv::SRLOG_ERR, "insufficient buffer\n");
        return nullptr;
    }
    room = static_cast<int>(kBufferSize - m_length);
    return m_buffer + m_length;
}

// Returns 0 for a parsed head, 1 when more bytes are needed, 2 without a session cookie and -1 for
// another method. Only success removes the head from the buffer.
int CHttpParser::parseRequest(unsigned int received)
{
    // More than the free room cannot have been written through getRecvBuffer.
    m_length += received < kBufferSize - m_length ? received : kBufferSize - m_length;
    if (m_length == 0)
        return 1;
    const char* blank = find(m_buffer, m_length, "\r\n\r\n");
    if (blank == nullptr) {
        SALOG(kHttpParserLogPath, StreamRuv::SRLOG_ERR, "http msg is not complete\n");
        return 1;
    }
    if (m_length >= 3 && memcmp(m_buffer, s_get_method_str, 3) == 0) {
        m_method = s_get_method_str;
    } else if (m_length >= 4 && memcmp(m_buffer, s_post_method_str, 4) == 0) {
        m_method = s_post_method_str;
    } else {
        SALOG(kHttpParserLogPath, StreamRuv::SRLOG_ERR, "unexpected HTTP request (%.*s)\n", firstLineLength(m_buffer, m_length),
              m_buffer);
        return -1;
    }
    const char* cookie = find(m_buffer, m_length, s_http_session_cookie);
    const char* cookieEnd = nullptr;
    if (cookie != nullptr) {
        cookie += strlen(s_http_session_cookie);
        cookieEnd = find(cookie, static_cast<size_t>(m_buffer + m_length - cookie), "\r\n");
    }
    if (cookie == nullptr || cookieEnd == nullptr) {
        SALOG(kHttpParserLogPath, StreamRuv::SRLOG_ERR, "no %s error\n", s_http_session_cookie);
        return 2;
    }
    // The cookie points into m_buffer, so it has to be copied before the move below overwrites it.
    m_sessionCookie.assign(cookie, static_cast<size_t>(cookieEnd - cookie));
    const char* data = blank + 4;
    uint32_t remaining = static_cast<uint32_t>(m_buffer + m_length - data);
    // Source and target can overlap, hence memmove. The removed head was at least four bytes long,
    // so the clearing leaves at least one zero behind the remaining data.
    memmove(m_buffer, data, remaining);
    memset(m_buffer + remaining, 0, kBufferSize - remaining);
    m_length = remaining;
    if (remaining > 0)
        SALOG(kHttpParserLogPath, StreamRuv::SRLOG_INFO, "Rtsp Request recved in first GET:%.*s, m_recvLen:%d \n",
              firstLineLength(m_buffer, m_length), m_buffer, static_cast<int>(m_length));
    return 0;
}

char* CHttpParser::getDataBuffer(unsigned int& length)
{
    length = m_length;
    return m_buffer;
}

void CHttpParser::getResponse(std::string& out) const
{
    out = "HTTP/1.0 200 OK\r\nServer: Rtsp Server/3.0\r\nContent-Type: application/x-rtsp-tunnelled\r\n\r\n";
}

} // namespace StreamApp
} // namespace Velkor
