// Cuts arbitrary bytes with the RTSP separator (copy and in-place strategies)
// and the private separator, in reads of varying size; the in-place packets
// of channel 0 go through an RTP decoder as on a live connection, so its
// writes through the packets' hints are exercised too. The first byte picks
// the separator and the read sizes.

#include "QuietStreamLog.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamParser.h"
#include "StreamRuv/StreamSeparator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

using namespace Velkor::StreamRuv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (CPrintLog::instance()->setConsoleLog(false), true);
    (void)quiet;
    if (size < 1)
        return 0;
    const int kind = data[0] % 3;
    const size_t reads[4] = {size_t(1 + (data[0] >> 2)), 1500, 7, 65536};
    std::unique_ptr<IStreamSeparator> sep;
    if (kind == 2) {
        sep.reset(new CQXSeparator);
    } else {
        sep.reset(new CRtspSeparator);
        sep->setRecvStrategy(kind == 1);
    }
    Velkor::Memory::TSharedPtr<CStreamParser> dec = CStreamParser::Create(StreamType_RTP, StreamType_Raw_Frame);
    TFrameConfig config;
    config.enc_type = 1;
    config.pt = 96;
    config.audio[1] = 2;
    dec->SetParam(config);
    size_t at = 1;
    for (size_t k = 0; at < size; ++k) {
        int room = 0;
        unsigned char* buf = sep->getBuffer(room);
        if (buf == nullptr || room <= 0)
            break;
        size_t n = reads[k % 4];
        if (n > size_t(room))
            n = size_t(room);
        if (n > size - at)
            n = size - at;
        std::memcpy(buf, data + at, n);
        at += n;
        if (sep->separate(unsigned(n)) < 0)
            break;
        int count = 0;
        IStreamSeparator::FrameEntry* entries = sep->getFrames(count);
        for (int i = 0; i < count; ++i) {
            if (entries[i].channel != 0)
                continue;
            if (dec->Input(entries[i].frame) == 1000)
                for (int j = 0; j < 64 && dec->Output().valid(); ++j) {
                }
        }
    }
    return 0;
}
