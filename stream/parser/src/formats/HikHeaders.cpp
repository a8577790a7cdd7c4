/*
 * Recognises group and block headers by checking little-endian fields against fixed ranges. The
 * group check comes first, because the picture size it yields limits the length of the video
 * blocks behind it.
 */
#include "HikHeaders.h"

#include "../SPConvert.h"

namespace Velkor {
namespace StreamParser {

namespace {

bool PictureSize(unsigned int code, unsigned int standard, unsigned int& width, unsigned int& height)
{
    struct Size { unsigned int w1, h1, w2, h2; };
    static const Size sizes[] = {
        {352, 288, 352, 240}, {176, 144, 176, 128}, {704, 576, 704, 480}, {704, 288, 704, 240},
        {96, 80, 96, 64},     {0, 0, 320, 240},     {0, 0, 160, 128},     {528, 384, 528, 320},
    };
    // The caller admits codes 0x1001 to 0x1008 only, which keeps the index within 0 to 7. Code
    // 0x1003 is 704x576 under standard 0x1001 and 704x480 under 0x1002; a zero pair means no size
    // under the first.
    const Size& s = sizes[code - 0x1001];
    if (standard == 0x1001 && s.w1 != 0) {
        width = s.w1;
        height = s.h1;
        return true;
    }
    if (standard == 0x1002) {
        width = s.w2;
        height = s.h2;
        return true;
    }
    return false;
}

} // namespace

bool IsHikGroupHeader(const unsigned char* h, unsigned int& width, unsigned int& height, unsigned int videoStandard)
{
    if (!h || ReadLE32(h) != 1)
        return false;
    const uint32_t kind = ReadLE32(h + 12);
    const uint32_t blocks = ReadLE32(h + 16);
    // The block count is stored with 0x1000 added, so 0x1002 means two blocks.
    const uint32_t limit = kind == 0x1000 ? 3 : kind == 0x1001 ? 6 : 0;
    if (limit == 0 || blocks < 0x1000 || blocks - 0x1000 > limit)
        return false;
    const uint32_t range = ReadLE32(h + 24);
    if (!((range >= 0x1001 && range <= 0x1007) || (range >= 0x2001 && range <= 0x3001)))
        return false;
    // The other kind states no picture size, so width and height keep the caller's values.
    if (kind != 0x1000)
        return true;
    const uint32_t code = ReadLE32(h + 20);
    if (code >= 0x1001 && code <= 0x1008)
        return PictureSize(code, videoStandard, width, height);
    // Otherwise the same four bytes are two 16-bit numbers: 80 02 E0 01 is 640x480.
    width = ReadLE16(h + 20);
    height = ReadLE16(h + 22);
    return true;
}

bool IsHikBlockHeader(const unsigned char* h, unsigned int width, unsigned int height)
{
    if (!h)
        return false;
    const uint16_t type = ReadLE16(h);
    const uint32_t length = ReadLE32(h + 16);
    switch (type) {
    case 0x1003: case 0x1004: case 0x1005:
        // The limit is one uncompressed 4:2:0 picture, 152064 bytes for 352x288.
        return length <= static_cast<uint32_t>(width * height * 3 / 2);
    case 0x1001: case 0x1002:
        return length <= 1024;
    case 0x2001: case 0x2002: case 0x3001: case 0x3002: case 0x3003:
        return length <= 5120;
    default:
        return false;
    }
}

} // namespace StreamParser
} // namespace Velkor
