// Arbitrary intelligent-video metadata decoded by SP_ParseIVS. The first byte
// picks the layout (0 tracks, 1 extended tracks, 2 segments, 3 an unknown
// layout); the rest is the metadata, copied to an exact-size buffer so that a
// read past its end is caught. Every record handed out is read, and a face
// picture's pointer must lie inside the metadata.
#include "QuietLog.h"
#include "StreamParser/IVSParser.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

volatile unsigned char g_sink;

struct Input {
    const unsigned char* data;
    size_t size;
};

int OnRecords(SP_IVS_PARSE_TYPE kind, void* records, int bytes, void* user)
{
    if (bytes < 0 || (bytes > 0 && !records))
        std::abort();
    const unsigned char* p = static_cast<const unsigned char*>(records);
    unsigned char x = 0;
    for (int i = 0; i < bytes; ++i)
        x ^= p[i];
    g_sink = x;
    if (kind == SP_IVS_COMMON_OBJ) {
        const Input& in = *static_cast<const Input*>(user);
        const auto* objects = static_cast<const SP_IVS_COMMON_OBJ_INFO*>(records);
        for (size_t i = 0; i < static_cast<size_t>(bytes) / sizeof(SP_IVS_COMMON_OBJ_INFO); ++i) {
            const unsigned char* face = objects[i].faceData;
            if (face && (face < in.data || face > in.data + in.size))
                std::abort();
        }
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int kind = data[0] & 3;
    const size_t length = size - 1;
    std::unique_ptr<unsigned char[]> copy(new unsigned char[length ? length : 1]);
    if (length)
        std::memcpy(copy.get(), data + 1, length);
    Input in{copy.get(), length};
    SP_ParseIVS(copy.get(), static_cast<int>(length), kind, OnRecords, &in);
    return 0;
}
