// Point operations of the post-processing library: linear luma, hue and
// saturation of the chroma vector, the fixed luma-stretch curve, row copies.
#include <cmath>
#include <cstring>

#include "ClampByte.h"
#include "PostProcess.h"

namespace {

using qxplay::ClampByte;

// Sine and cosine of i - 180 degrees, scaled by 128 and truncated.
struct HueTables {
    int sine[361];
    int cosine[361];
    HueTables()
    {
        for (int i = 0; i <= 360; ++i) {
            const double r = (i - 180) * 3.1415926 / 180;
            sine[i] = int(std::sin(r) * 128.0);
            cosine[i] = int(std::cos(r) * 128.0);
        }
    }
};

// Built once, on first use, by one thread (a function-local static).
const HueTables& Hue()
{
    static const HueTables tables;
    return tables;
}

// Keeps 128 fixed, steepens the mid-range, flattens both ends.
const uint8_t kYChange[256] = {
    0,   0,   1,   1,   2,   2,   3,   4,   4,   5,   6,   6,   7,   8,   8,   9,   10,  10,  11,  12,  12,  13,
    14,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  27,  28,  29,  30,  31,  32,  33,  34,  35,
    36,  37,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  51,  52,  53,  54,  55,  56,  57,  58,  59,
    60,  61,  63,  64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  75,  76,  77,  78,  79,  80,  81,  82,  83,
    84,  85,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96,  97,  99,  100, 101, 102, 103, 104, 105, 106, 107,
    108, 109, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 123, 124, 125, 126, 127, 128, 129, 130, 131,
    132, 133, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 147, 148, 149, 150, 151, 152, 153, 154, 155,
    156, 157, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 171, 172, 173, 174, 175, 176, 177, 178, 179,
    180, 181, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 195, 196, 197, 198, 199, 200, 201, 202, 203,
    204, 205, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 219, 220, 221, 222, 223, 224, 225, 226, 227,
    228, 229, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 241, 242, 243, 243, 244, 245, 245, 246, 247,
    247, 248, 249, 249, 250, 251, 251, 252, 253, 253, 254, 254, 255, 255};

}  // namespace

extern "C" {

// Exactly `len` bytes, however short.
void POSTPROCESS_adjust_lum(const uint8_t* src, uint8_t* dst, int len, int contrast, int brightness)
{
    for (int i = 0; i < len; ++i)
        dst[i] = ClampByte(((contrast * src[i] + 64) >> 7) + brightness);
}

void POSTPROCESS_adjust_hueSat(const uint8_t* srcU, const uint8_t* srcV, uint8_t* dstU, uint8_t* dstV, int stride,
                               int rowLength, int rows, int hue, int saturation)
{
    if (int64_t(stride) * rows <= 0)
        return;
    // An angle outside a half turn either way would index past the tables.
    hue = hue < -180 ? -180 : hue > 180 ? 180 : hue;
    const int s = Hue().sine[hue + 180], c = Hue().cosine[hue + 180];
    for (int r = 0; r < rows; ++r) {
        const long at = long(r) * stride;
        for (int x = 0; x < rowLength; ++x) {
            const int u = srcU[at + x] - 128, v = srcV[at + x] - 128;
            const int nu = ((saturation * (((c * u) >> 7) + ((s * v) >> 7))) >> 6) + 128;
            const int nv = ((saturation * (((c * v) >> 7) - ((s * u) >> 7))) >> 6) + 128;
            dstU[at + x] = ClampByte(nu);
            dstV[at + x] = ClampByte(nv);
        }
    }
}

int POSTPROCESS_lumaStretch(const uint8_t* src, uint8_t* dst, int width, int height, int stride)
{
    if (!src || width <= 0 || height <= 0)
        return -1;
    uint8_t* out = dst ? dst : const_cast<uint8_t*>(src);
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < width; ++x)
            out[long(r) * stride + x] = kYChange[src[long(r) * stride + x]];
    return 0;
}

void POSTPROCESS_postprocess_fast_copy(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int rowLength,
                                       int rows)
{
    if (rowLength <= 0)
        return;
    for (int r = 0; r < rows; ++r)
        std::memcpy(dst + long(r) * dstStride, src + long(r) * srcStride, size_t(rowLength));
}

}  // extern "C"
