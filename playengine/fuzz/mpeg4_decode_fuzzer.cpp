// Feeds arbitrary bytes to the MPEG-4 part 2 decoder as a run of decode
// calls (cut at VOP start codes, as the play graph hands frames over) into
// small pool frames, with watermark collection on.
#include "QuietLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RefFramePool.h"
#include "decoders/Mpeg4Dec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = MP4_Dec_Init(0) == 0;
    if (!ready || size < 2) return 0;
    const int openSize = 16 * (1 + data[0] % 8);  // 16..128, square
    std::vector<uint8_t> stream(data + 1, data + size);
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(128, 128);
    DEC_OPEN_PARAM open{openSize, openSize, 1};
    void* handle = MP4_Dec_Open(&open);
    if (handle == nullptr) return 0;
    MP4_Dec_WaterMark_Start(handle);
    size_t start = 0;
    for (size_t i = 4; i <= stream.size(); ++i) {
        const bool cut = i == stream.size() ||
                         (stream[i - 4] == 0 && stream[i - 3] == 0 && stream[i - 2] == 1 && stream[i - 1] == 0xB6);
        if (!cut || i - 4 <= start) continue;
        const size_t end = i == stream.size() ? i : i - 4;
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        if (in.pRef == nullptr) break;
        in.pData = stream.data() + start;
        in.nLen = int(end - start);
        DEC_OUTPUT_PARAM out{};
        if (MP4_Dec_Decode(handle, &in, &out) < 0) break;
        start = end;
    }
    uint8_t payload[128];
    MPEG4_DEC_WATERMARK_INFO info{0, 0, 0, 0, payload};
    MP4_Dec_WaterMark_Get(handle, &info);
    MP4_Dec_Close(handle);
    return 0;
}
