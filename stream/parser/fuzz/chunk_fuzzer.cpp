// Frames that one reader cut and another re-reads (HIK program-stream chunks
// through the HIK demultiplexer, HIK private blocks re-typed): each chunk is
// handed over as the frame record a reader would pass, and every delivered
// frame's bytes are read.
//
// Input layout: records of a 2-byte big-endian length and that many bytes;
// the first byte of each record picks the reader (even: HIK program stream,
// odd: HIK private re-typing).
#include "QuietLog.h"
#include "TouchBytes.h"
#include "formats/HikPrivateStream.h"
#include "formats/HikPsStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using FuzzSupport::Touch;

using namespace Velkor::StreamParser;

struct Reader : IFrameCallBack, IIndexCallBack {
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override
    {
        Touch(frame->frameData, frame->frameDataLen);
        Touch(frame->frameBody, frame->frameBodyLen);
        return 0;
    }
    int OnIndex(SP_INDEX_INFO*, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override { return OnFrame(frame, ext); }
    int OnFileInfo(SP_FILE_INFO*) override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CHikPsStream ps;
    CHikPrivateStream hik;
    Reader reader;
    size_t at = 0;
    int round = 0;
    while (at + 2 <= size) {
        const size_t length = (size_t(data[at]) << 8) | data[at + 1];
        at += 2;
        const size_t n = length < size - at ? length : size - at;
        std::vector<unsigned char> chunk(data + at, data + at + n);
        at += n;
        if (chunk.empty())
            continue;
        SP_INDEX_INFO index{};
        SP_FRAME_INFO frame{};
        frame.frameData = chunk.data();
        frame.frameDataLen = static_cast<uint32_t>(chunk.size());
        if (chunk[0] & 1) {
            if (hik.ParseData(&index, &frame) == 0)
                Touch(frame.frameBody, frame.frameBodyLen);
        } else if (++round % 2) {
            ps.ParseData(&frame, &reader);
        } else {
            ps.ParseData(&index, &frame, &reader);
        }
    }
    return 0;
}
