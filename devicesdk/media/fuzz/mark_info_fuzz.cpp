// The device's mark information reply: any JSON text read into the caller's
// structure.
#include <cstddef>
#include <cstdint>

#include "../src/record/RecordMarkJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DuzADE::Json::Value params;
    if (!DuzADE::Json::ReadText(reinterpret_cast<const char*>(data), size, params)) return 0;
    tagNET_OUT_GET_MARK_INFO out{sizeof out, 0, 0};
    deserialize(params, out);
    return 0;
}
