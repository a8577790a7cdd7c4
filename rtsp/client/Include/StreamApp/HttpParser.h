#pragma once
// The opening HTTP request of an RTSP-over-HTTP connection on the server side:
// GET (the server's direction) or POST (the client's), tagged with a session
// cookie. The HTTP header is stripped and RTSP data that came with it is kept
// at the front of the buffer.

#include <cstdint>
#include <string>

namespace Velkor {
namespace StreamApp {

class CHttpParser {
public:
    static const char* const s_get_method_str;
    static const char* const s_post_method_str;
    static const char* const s_http_session_cookie;
    static const unsigned int kBufferSize = 4096;

    CHttpParser();

    // The free part of the buffer and its size; null when the buffer is full.
    char* getRecvBuffer(int& room);
    // 0 complete, 1 more data needed, 2 no session cookie, -1 not GET or POST.
    int parseRequest(unsigned int received);
    char* getDataBuffer(unsigned int& length);
    void getResponse(std::string& out) const;

    const std::string& method() const { return m_method; }
    const std::string& sessionCookie() const { return m_sessionCookie; }

private:
    char m_buffer[kBufferSize];
    uint32_t m_length;
    std::string m_method;
    std::string m_sessionCookie;
};

} // namespace StreamApp
} // namespace Velkor
