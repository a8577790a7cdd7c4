// Feeds arbitrary packets to the RTP stream decoder, plain and as interleaved
// runs, and takes every frame it hands out. The first byte picks the stream
// encoding and the output type; then each packet is a 2-byte big-endian
// length and its bytes.

#include "QuietStreamLog.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamParser.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace Velkor::StreamRuv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CPrintLog::instance()->setConsoleLog(false), true);
    (void)quiet;
    if (size < 1)
        return 0;
    static const int encodings[] = {1, 2, 3, 4, 7, 9, 12, 14, 15, 16};
    static const int outputs[] = {StreamType_RTP, StreamType_Raw_Frame, StreamType_Private_Frame};
    const int enc = encodings[(data[0] & 0x0F) % 10];
    const int dst = outputs[(data[0] >> 4) % 3];
    Velkor::Memory::TSharedPtr<CStreamParser> dec = CStreamParser::Create(StreamType_RTP, dst);
    TFrameConfig config;
    config.enc_type = enc;
    config.pt = 96;
    config.frame_rate = 25;
    config.audio[1] = 2;
    dec->SetParam(config);
    for (size_t at = 1; at + 2 <= size;) {
        size_t n = size_t(data[at] << 8 | data[at + 1]);
        at += 2;
        if (n > size - at)
            n = size - at;
        CMediaFrame packet(unsigned(n), CMediaFrame::memPacket);
        packet.resize(unsigned(n));
        if (n > 0)
            std::memcpy(packet.getBuffer(), data + at, n);
        at += n;
        if (dec->Input(packet) == 1000)
            for (int i = 0; i < 2048 && dec->Output().valid(); ++i) {
            }
    }
    return 0;
}
