// Received QXAV frames through the converters: the interleaved stream back to
// frames (header fields read) and frames to raw payload (header, extension
// and tail cut off).

#include "QuietStreamLog.h"
#include "StreamApp/TransformatFactory.h"

#include <cstdint>

using namespace Velkor::StreamApp;
using Velkor::StreamRuv::CMediaFrame;
using Velkor::StreamRuv::ITransformat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (1u << 20))
        return 0;
    static ITransformat* toFrames = CTransformatFactory::createTransformat(1, 0);
    static ITransformat* toRaw = CTransformatFactory::createTransformat(0, 8);
    CMediaFrame frame(unsigned(size), CMediaFrame::memPacket);
    frame.putBuffer(const_cast<uint8_t*>(data), unsigned(size));
    CMediaFrame out;
    const int track = data[0] & 7;
    if (toFrames->putPacket(track, frame) == 1)
        toFrames->getPacket(track, out);
    if (toRaw->putPacket(track, frame) == 1)
        toRaw->getPacket(track, out);
    return 0;
}
