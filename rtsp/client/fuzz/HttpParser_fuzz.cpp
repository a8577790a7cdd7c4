// Any bytes as the opening request of an RTSP-over-HTTP connection, fed in two reads.

#include "QuietStreamLog.h"
#include "StreamApp/HttpParser.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Velkor::StreamApp::CHttpParser parser;
    size_t half = size / 2;
    const size_t pieces[2][2] = {{0, half}, {half, size - half}};
    for (const auto& piece : pieces) {
        int room = 0;
        char* at = parser.getRecvBuffer(room);
        if (at == nullptr)
            break;
        size_t n = piece[1] < static_cast<size_t>(room) ? piece[1] : static_cast<size_t>(room);
        memcpy(at, data + piece[0], n);
        if (parser.parseRequest(static_cast<unsigned>(n)) != 1)
            break;
    }
    unsigned int length = 0;
    parser.getDataBuffer(length);
    return 0;
}
