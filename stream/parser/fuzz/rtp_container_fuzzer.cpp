// The RTP payload containers that the stream fuzzer's handles never reach
// (MPEG-4 visual and the pass-through "others" stream), driven as the RTP
// stream parser drives them: every packet pushed, the frame decoded at the
// marker bit, every delivered frame's bytes read.
//
// Input layout: one byte of options (bit 0: MPEG-4 or others, bit 1: drop
// frames with a lost packet), then records of a 2-byte big-endian length
// and that many bytes of RTP packet.
#include "QuietLog.h"
#include "TouchBytes.h"
#include "formats/RTPContainers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using FuzzSupport::Touch;

using namespace Velkor::StreamParser;

struct Reader : IFrameCallBack {
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        Touch(frame->frameData, frame->frameDataLen);
        Touch(frame->frameBody, frame->frameBodyLen);
        return 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::unique_ptr<CRTPMediaContainer> container;
    if (data[0] & 1)
        container.reset(new CRTPOthersContainer());
    else
        container.reset(new CRTPVideoMpeg4Container());
    container->m_discard = (data[0] & 2) != 0;
    Reader reader;
    container->SetListener(&reader);
    size_t at = 1;
    while (at + 2 <= size) {
        const size_t length = (size_t(data[at]) << 8) | data[at + 1];
        at += 2;
        const size_t n = length < size - at ? length : size - at;
        // A copy of exactly the packet, so a read past it is seen.
        std::vector<unsigned char> packet(data + at, data + at + n);
        at += n;
        if (!container->Push(packet.data(), static_cast<unsigned int>(packet.size())))
            continue;
        if (packet.size() > 1 && (packet[1] & 0x80))
            container->Decode();
    }
    return 0;
}
