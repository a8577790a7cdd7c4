// The first head of a tunnel connection as the tunnel manager reads it:
// method, session cookie, and the base64 body that came with it.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "StreamApp/HttpParser.h"
#include "TunnelRequestDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Velkor::StreamApp;
    CHttpParser parser;
    int room = 0;
    char* buffer = parser.getRecvBuffer(room);
    if (buffer == nullptr || size > size_t(room)) {
        return 0;
    }
    memcpy(buffer, data, size);
    if (parser.parseRequest(unsigned(size)) != 0) {
        return 0;
    }
    unsigned length = 0;
    const char* body = parser.getDataBuffer(length);
    CTunnelRequestDecoder decoder;
    std::string request;
    if (decoder.append(body, length)) {
        while (decoder.next(request)) {
        }
    }
    return parser.sessionCookie().find("\r\n") == std::string::npos ? 0 : (__builtin_trap(), 0);
}
