// The first request head of a connection, arriving in pieces whose sizes
// the input's first bytes choose: the head never grows past its capacity,
// stays a C text, and reads the same whole as in pieces.
#include "QuietStreamLog.h"
#include "RequestHead.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using Velkor::StreamApp::CRequestHead;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const size_t pieces = data[0] % 8 + 1;
    data += 1;
    size -= 1;
    CRequestHead head;
    size_t at = 0;
    CRequestHead::State state = CRequestHead::Incomplete;
    for (size_t i = 0; i < pieces && at < size && state < CRequestHead::Rtsp; ++i) {
        size_t n = i + 1 == pieces ? size - at : (size - at) / (pieces - i);
        if (n > size_t(head.room())) {
            n = size_t(head.room());
        }
        memcpy(head.tail(), data + at, n);
        state = head.add(int(n));
        at += n;
        if (head.length() > CRequestHead::kCapacity || head.text()[head.length()] != 0) {
            abort();
        }
    }
    if (state != CRequestHead::classify(head.text(), head.length())) {
        abort();
    }
    if (head.add(-1) != CRequestHead::Overflow || head.add(head.room() + 1) != CRequestHead::Overflow) {
        abort();
    }
    return 0;
}
