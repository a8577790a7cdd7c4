// Feeds arbitrary bytes through the SVAC decoder: open, key, decode calls,
// pending pictures, close. Input: one control byte (bits 0-1 the layer mask,
// bits 2-3 the key length 0, 8, 16 or 32), then chunks of a 16-bit
// little-endian length and that many bytes, one decode call each.
#include "QuietConsole.h"
#include <cstddef>
#include <cstdint>

#include "decoders/SvacDec.h"

namespace {

constexpr uint8_t kKey[32] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15,
                              0x88, 0x09, 0xcf, 0x4f, 0x3c, 0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca,
                              0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    static const int init = QX_SVAC_Dec_Init(QX_SVAC_Dec_GetCPUCaps());
    (void)init;
    void* s = QX_SVAC_Dec_Open();
    if (!s) return 0;
    static constexpr unsigned kKeyLengths[4] = {0, 8, 16, 32};
    QX_SVAC_Set_Key(s, kKey, kKeyLengths[(data[0] >> 2) & 3]);
    const int mask = data[0] & 3;
    SvacPicture picture{};
    static SvacExtInfo ext;
    size_t pos = 1;
    for (int calls = 0; calls < 64 && pos + 2 <= size; ++calls) {
        size_t len = size_t(data[pos]) | size_t(data[pos + 1]) << 8;
        pos += 2;
        if (len > size - pos) len = size - pos;
        SvacInputUnit in{data + pos, int32_t(len), mask};
        QX_SVAC_Dec_Decode(s, &in, &picture, &ext);
        pos += len;
    }
    for (int layer = 0; layer < 2; ++layer) QX_SVAC_Get_LastFrame(s, layer, &picture);
    QX_SVAC_Dec_Close(s);
    return 0;
}
