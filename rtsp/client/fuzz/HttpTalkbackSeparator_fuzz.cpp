// Any bytes from a talk-back peer, fed to the separator in pieces whose
// sizes the first byte picks, as the transport would after each read.

#include "QuietStreamLog.h"
#include "StreamApp/HttpTalkback.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t piece = 1 + data[0] * 64u;
    Velkor::StreamApp::CHttpTalkbackStreamSeparator separator;
    for (size_t at = 1; at < size;) {
        int room = 0;
        unsigned char* buffer = separator.getBuffer(room);
        if (buffer == nullptr || room <= 0)
            break;
        size_t n = size - at < piece ? size - at : piece;
        if (n > static_cast<size_t>(room))
            n = static_cast<size_t>(room);
        memcpy(buffer, data + at, n);
        at += n;
        if (separator.separate(static_cast<unsigned>(n)) < 0)
            break;
        int count = 0;
        separator.getFrames(count);
    }
    return 0;
}
