// Feeds arbitrary bytes to the JPEG decoder: into a small pool frame (the
// first byte picks the output mode), twice in a row on one state so that
// Huffman tables carry over, and through the size parser.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RefFramePool.h"
#include "decoders/MjpegDec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    std::vector<uint8_t> image(data + 1, data + size);
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(48, 32);
    MJPEG_DEC_STATE* state = MJPEG_Dec_Open(nullptr);
    for (int i = 0; i < 2; ++i) {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = image.data();
        in.nLen = int(image.size());
        in.nOutputFormat = 1 + data[0] % 3;
        DEC_OUTPUT_PARAM out{};
        MJPEG_Dec_Decode(state, &in, &out);
    }
    MJPEG_Dec_Close(state);

    MJPEG_DEC_STATE* parser = JPEG_Parser_Open();
    JPEG_DEC_INPUT in{image.data(), int(image.size()), 0, 1};
    JPEG_PARSER_SIZE picture{};
    JPEG_Parser_Start(parser, &in, &picture);
    JPEG_Parser_Close(parser);
    return 0;
}
