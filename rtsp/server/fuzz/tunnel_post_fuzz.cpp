// A tunnel's POST stream in reads of any size: the first byte of each
// chunk gives the length of the read that follows.
#include "QuietStreamLog.h"
#include <cstddef>
#include <cstdint>
#include <string>

#include "TunnelRequestDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Velkor::StreamApp::CTunnelRequestDecoder decoder;
    size_t at = 0;
    while (at < size) {
        const size_t len = data[at++];
        const size_t take = len < size - at ? len : size - at;
        if (!decoder.append(reinterpret_cast<const char*>(data + at), take)) {
            return 0;
        }
        at += take;
        std::string request;
        while (decoder.next(request)) {
            if (request.size() < 4 || request.compare(request.size() - 4, 4, "\r\n\r\n") != 0) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
