#pragma once
// The fixed-point BT.601 formulas every conversion routine uses.
#include <cstdint>

namespace qxplay {
namespace cs {

inline uint8_t Clip(int v)
{
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// YCbCr to RGB with 6 fractional bits; writes blue, green, red.
inline void YuvToBgr(int y, int cb, int cr, uint8_t* bgr)
{
    const int yy = 74 * (y - 16);
    const int u = cb - 128;
    const int v = cr - 128;
    bgr[0] = Clip((yy + 129 * u) >> 6);
    bgr[1] = Clip((yy - 25 * u - 52 * v) >> 6);
    bgr[2] = Clip((yy + 102 * v) >> 6);
}

// RGB to YCbCr with 10 fractional bits.
inline uint8_t Y10(int r, int g, int b)
{
    return uint8_t((263 * r + 516 * g + 100 * b + 16896) >> 10);
}
inline uint8_t Cb10(int r, int g, int b)
{
    return uint8_t((-151 * r - 297 * g + 449 * b + 131584) >> 10);
}
inline uint8_t Cr10(int r, int g, int b)
{
    return uint8_t((449 * r - 376 * g - 72 * b + 131584) >> 10);
}

// RGB to YCbCr with 8 fractional bits; chroma from the sums over a 2 x 2 block.
inline uint8_t Y8(int r, int g, int b)
{
    return uint8_t(((66 * r + 129 * g + 25 * b) >> 8) + 16);
}
inline uint8_t Cb8(int sr, int sg, int sb)
{
    return uint8_t(((-38 * sr - 74 * sg + 112 * sb) >> 10) + 128);
}
inline uint8_t Cr8(int sr, int sg, int sb)
{
    return uint8_t(((112 * sr - 94 * sg - 18 * sb) >> 10) + 128);
}

// YV12 to packed BGR(A) rows: the portable routine and, where the processor
// has SSE2, the vector routine for the multiple-of-8 columns. Columns
// [x0, x1) of every row; bytesPerPixel 3 or 4 (alpha written as 0).
struct Yv12ToPackedArgs {
    const uint8_t* y;
    const uint8_t* cb;
    const uint8_t* cr;
    int yPitch;
    int cbPitch;
    int crPitch;
    uint8_t* dst;
    int dstPitchBytes;  // negative when flipped; dst then points at the last row
    int width;
    int height;
    int bytesPerPixel;
};
void Yv12ToPackedC(const Yv12ToPackedArgs& a, int x0, int x1);
// Answers the number of columns converted (a multiple of 8), 0 without SSE2.
int Yv12ToPackedSimd(const Yv12ToPackedArgs& a);
// The AVX2 part of the vector routine, for callers that checked HasAvx2():
// the columns of the multiple-of-32 width, or 0 in a build without AVX2.
int Yv12ToPackedAvx2(const Yv12ToPackedArgs& a);
bool HasAvx2();
bool HasSse2();

// A pair of packed blue, green, red rows to YV12 with the 8-bit formulas:
// the lumas of both rows, the chroma of each 2 x 2 block's sums.
struct Rgb24PairArgs {
    const uint8_t* top;
    const uint8_t* bottom;
    uint8_t* yTop;
    uint8_t* yBottom;
    uint8_t* cb;
    uint8_t* cr;
    int width;
};
// For callers that checked HasAvx2(): answers the number of columns converted
// from the left (a multiple of 32), 0 in a build without AVX2.
int Rgb24PairToYv12Avx2(const Rgb24PairArgs& a);

// One packed YUYV row: its lumas and, where cb and cr are given, its chroma.
// Answers the number of columns done from the left (a multiple of 32), 0
// without SSE2.
int YuyvRowToYv12Simd(const uint8_t* in, uint8_t* y, uint8_t* cb, uint8_t* cr, int width);

}  // namespace cs
}  // namespace qxplay
