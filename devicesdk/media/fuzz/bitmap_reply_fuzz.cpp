// A device's answer to "storage.getBitmap", read into bitmap records.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/record/RecordInfoRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CReqGetBitmap request;
    if (request.Deserialize(text.c_str(), static_cast<int>(text.size())) != 0) return 0;
    for (const tagQX_BITMAP_INFO& info : request.Bitmaps())
        if (info.nBitNum < 0 || info.nBitNum > 2048) __builtin_trap();
    return 0;
}
