// Type detection fed the same bytes in one push and in blocks of a size the
// input chooses: both must reach the same answer (detection may not depend
// on how a stream is cut into pushes), and a stream handle fed those blocks
// must parse whatever it recognises without a bad read.
//
// Input layout:
//   bytes 0-1  block size, big-endian, 1 + value % 8192
//   the rest   the stream bytes
#include "LogicData.h"
#include "ParserCreator.h"
#include "QuietLog.h"
#include "StreamParser/StreamParserApi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using Velkor::StreamParser::CLogicData;
using Velkor::StreamParser::CParserCreator;

const unsigned char kNothing = 0;

int DetectWhole(const uint8_t* data, size_t size)
{
    CParserCreator creator;
    CLogicData window;
    window.Init(0);
    window.JoinData(size ? data : &kNothing, static_cast<int>(size));
    if (const int type = creator.GetAnalyType(&window))
        return type;
    window.JoinData(&kNothing, 0);
    return creator.GetAnalyType(&window, true);
}

int DetectInBlocks(const uint8_t* data, size_t size, size_t block)
{
    CParserCreator creator;
    CLogicData window;
    window.Init(0);
    // The window reads each block in place until the next push.
    std::vector<uint8_t> current;
    for (size_t off = 0; off < size; off += block) {
        const size_t n = size - off < block ? size - off : block;
        current.assign(data + off, data + off + n);
        window.JoinData(current.data(), static_cast<int>(n));
        if (const int type = creator.GetAnalyType(&window))
            return type;
    }
    window.JoinData(&kNothing, 0);
    return creator.GetAnalyType(&window, true);
}

void ParseInBlocks(const uint8_t* data, size_t size, size_t block)
{
    const intptr_t handle = SP_CreateStreamParser(1 << 20);
    if (!handle)
        return;
    SP_FRAME_INFO frame;
    volatile unsigned char sink = 0;
    auto pull = [&] {
        while (SP_GetOneFrame(handle, &frame) == 0)
            for (uint32_t i = 0; frame.frameData && i < frame.frameDataLen; ++i)
                sink = sink ^ frame.frameData[i];
    };
    std::vector<uint8_t> current;
    for (size_t off = 0; off < size; off += block) {
        const size_t n = size - off < block ? size - off : block;
        current.assign(data + off, data + off + n);
        SP_ParseData(handle, current.data(), static_cast<int>(n));
        pull();
    }
    SP_FlushBuffer(handle);
    pull();
    SP_Destroy(handle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t block = 1 + ((static_cast<size_t>(data[0]) << 8) | data[1]) % 8192;
    data += 2;
    size -= 2;
    if (DetectWhole(data, size) != DetectInBlocks(data, size, block))
        std::abort();
    ParseInBlocks(data, size, block);
    return 0;
}
