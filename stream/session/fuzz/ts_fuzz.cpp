// Reads arbitrary bytes as a transport stream, 188 bytes at a time, taking
// every frame the reader completes.

#include "QuietStreamLog.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/Ts2Frame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace Velkor::StreamRuv;

// Passes each whole 188-byte packet to one reader and leaves out a shorter tail. On result 2 the
// frame is fetched, the reader cleaned and the same packet put again; on result 1 the packet is
// done with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CPrintLog::instance()->setConsoleLog(false), true);
    (void)quiet;
    static std::vector<unsigned char> frame(CTs2Frame::kBufferSize);
    CTs2Frame reader;
    for (size_t at = 0; at + 188 <= size; at += 188) {
        // True when no whole packet follows: with 400 bytes, the packet at 188 is the last.
        const bool last = at + 2 * 188 > size;
        int result = reader.PutPacket(data + at, 188, last);
        if (result == 2) {
            reader.GetFrame(frame.data());
            reader.Clean();
            result = reader.PutPacket(data + at, 188, last);
        }
        if (result == 1) {
            reader.GetFrame(frame.data());
            reader.Clean();
        }
    }
    return 0;
}
