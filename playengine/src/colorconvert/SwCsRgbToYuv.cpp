// Packed RGB to YUV for the scaler's converter: the 10-bit formula with chroma
// from one pixel for ARGB and RGB565, the 8-bit formula with chroma averaged
// over each 2 x 2 block for 24-bit RGB (PixelMath.h).
#include "SwColorConvert.h"

#include "PixelMath.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define SW_CS_HAVE_SSSE3_BUILD 1
#endif

namespace {

using namespace qxplay::cs;

struct Rgb {
    int r, g, b;
};

Rgb FromBgrx(const uint8_t* p) { return Rgb{p[2], p[1], p[0]}; }

// Red in bits 0-4, green 5-10, blue 11-15; blue copies its two top bits below.
Rgb FromRgb565(const uint8_t* p)
{
    // Joining the two bytes low byte first gives the same word on every host and asks no alignment
    // of the source pointer.
    const unsigned word = unsigned(p[0]) | unsigned(p[1]) << 8;
    const int r = int(word & 0x1F), g = int((word >> 5) & 0x3F), b = int(word >> 11);
    // Copying top bits into the freed low bits stretches the range to full scale: red 31 becomes
    // 248 | 7 = 255 and green 63 becomes 252 | 3 = 255, where plain shifts would stop at 248 and
    // 252.
    return Rgb{(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 3)};
}

// YV12 from a 10-bit source: luma of each pixel, chroma of each block's
// top-left pixel.
template <Rgb (*Read)(const uint8_t*), int BytesPerPixel>
void TenBitToYv12(uint8_t* y, uint8_t* cb, uint8_t* cr, int lumaStride, const uint8_t* src, int width, int height,
                  int srcStride)
{
    if (height < 2)
        return;
    // Halving both sizes drops an odd last row or column: a 5 x 5 picture writes lumas for rows
    // and columns 0-3 only, and 2 x 2 chroma samples.
    for (int i = 0; i < height / 2; ++i) {
        for (int j = 0; j < width / 2; ++j) {
            for (int k = 0; k < 4; ++k) {
                const int row = 2 * i + k / 2, col = 2 * j + k % 2;
                // srcStride counts pixels, not bytes, as the product with BytesPerPixel shows. The
                // cast comes before the multiplication so that the row offset is worked out as a
                // long.
                const Rgb p = Read(src + (long(row) * srcStride + col) * BytesPerPixel);
                y[long(row) * lumaStride + col] = Y10(p.r, p.g, p.b);
                if (k == 0) {
                    // Both chroma planes are laid out with half the luma stride, rounded down, so
                    // the caller's planes must use that same spacing.
                    cb[long(i) * (lumaStride / 2) + j] = Cb10(p.r, p.g, p.b);
                    cr[long(i) * (lumaStride / 2) + j] = Cr10(p.r, p.g, p.b);
                }
            }
        }
    }
}

// Rows [firstPair * 2, pairs * 2) of a packed 24-bit picture with the 8-bit
// formula.
void Rgb24RowPairs(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int firstPair, int pairs,
                   int lumaStride)
{
    for (int i = firstPair; i < pairs; ++i) {
        for (int row = 2 * i; row < 2 * i + 2; ++row) {
            // Luma covers the full width, an odd last column included, while the chroma loop below
            // stops at whole pairs: width 5 gives five lumas and two chroma samples a row.
            for (int x = 0; x < width; ++x) {
                // Source rows follow each other without padding, width * 3 bytes apart; lumaStride
                // applies to the destination alone.
                const uint8_t* p = src + (long(row) * width + x) * 3;
                y[long(row) * lumaStride + x] = Y8(p[2], p[1], p[0]);
            }
        }
        for (int j = 0; j < width / 2; ++j) {
            int sr = 0, sg = 0, sb = 0;
            for (int k = 0; k < 4; ++k) {
                const uint8_t* p = src + (long(2 * i + k / 2) * width + 2 * j + k % 2) * 3;
                sb += p[0], sg += p[1], sr += p[2];
            }
            // The block's sums are passed undivided, up to 4 * 255 = 1020 for each colour, so Cb8
            // and Cr8 must not be given single-pixel values.
            cb[long(i) * (lumaStride / 2) + j] = Cb8(sr, sg, sb);
            cr[long(i) * (lumaStride / 2) + j] = Cr8(sr, sg, sb);
        }
    }
}

#ifdef SW_CS_HAVE_SSSE3_BUILD
// One pixel pair per step: both lumas and the left pixel's chroma from two
// multiply-adds joined by a horizontal add; equal to the scalar formula.
__attribute__((target("ssse3"))) void ArgbToYuyvSsse3(uint8_t* dst, int dstStride, const uint8_t* src, int width,
                                                      int height, int srcStride)
{
    // The factors stand in memory order blue, green, red; the zero drops the fourth byte.
    const __m128i yMul = _mm_setr_epi16(100, 516, 263, 0, 100, 516, 263, 0);
    const __m128i uvMul = _mm_setr_epi16(449, -297, -151, 0, -72, -376, 449, 0);
    // Each offset carries half a unit for rounding before the shift by 10: 16896 is 16.5 * 1024
    // and 131584 is 128.5 * 1024. The order is Y Cb Y Cr, so it fits only after the shuffle.
    const __m128i add = _mm_setr_epi32(16896, 131584, 16896, 131584);
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = src + long(row) * srcStride * 4;
        uint8_t* out = dst + long(row) * dstStride * 2;
        for (int j = 0; j < width / 2; ++j) {
            const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 8 * j)),
                                                   _mm_setzero_si128());
            const __m128i lumaSums = _mm_madd_epi16(pair, yMul);                            // Y0a Y0b Y1a Y1b
            // The left pixel is repeated in both halves, one to meet the Cb factors and one the Cr
            // factors; the right pixel adds nothing to chroma.
            const __m128i chromaSums = _mm_madd_epi16(_mm_unpacklo_epi64(pair, pair), uvMul);  // Cba Cbb Cra Crb
            __m128i yuv = _mm_hadd_epi32(lumaSums, chromaSums);                             // Y0 Y1 Cb Cr
            yuv = _mm_shuffle_epi32(yuv, _MM_SHUFFLE(3, 1, 2, 0));                          // Y0 Cb Y1 Cr
            // White gives 879 * 255 + 16896 = 241041, which shifts down to luma 235.
            yuv = _mm_srai_epi32(_mm_add_epi32(yuv, add), 10);
            // Luma ends in 16-235 and chroma in 16-240, so neither saturating pack changes a
            // value.
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(yuv, yuv), yuv);
            const int32_t word = _mm_cvtsi128_si32(bytes);
            __builtin_memcpy(out + 4 * j, &word, 4);
        }
    }
}
#endif

}  // namespace

extern "C" {

void sw_argb_to_yuyv_c(uint8_t* dst, int dstStride, const uint8_t* src, int width, int height, int srcStride)
{
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = src + long(row) * srcStride * 4;
        uint8_t* out = dst + long(row) * dstStride * 2;
        for (int j = 0; j < width / 2; ++j) {
            // A step reads two pixels and writes four bytes, so an odd last column is neither read
            // nor written.
            const Rgb left = FromBgrx(in + 8 * j), right = FromBgrx(in + 8 * j + 4);
            out[4 * j] = Y10(left.r, left.g, left.b);
            out[4 * j + 1] = Cb10(left.r, left.g, left.b);
            out[4 * j + 2] = Y10(right.r, right.g, right.b);
            out[4 * j + 3] = Cr10(left.r, left.g, left.b);
        }
    }
}

void sw_argb_to_yuyv_sse2(uint8_t* dst, int dstStride, const uint8_t* src, int width, int height, int srcStride)
{
#ifdef SW_CS_HAVE_SSSE3_BUILD
    // The vector routine needs SSSE3 for its horizontal add, so that is what gets tested, whatever
    // the function's name says. The static keeps the answer after the first call.
    static const bool hasSsse3 = __builtin_cpu_supports("ssse3");
    if (hasSsse3) {
        ArgbToYuyvSsse3(dst, dstStride, src, width, height, srcStride);
        return;
    }
#endif
    sw_argb_to_yuyv_c(dst, dstStride, src, width, height, srcStride);
}

void sw_argb_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, int lumaStride, const uint8_t* src, int width,
                       int height, int srcStride)
{
    TenBitToYv12<FromBgrx, 4>(y, cb, cr, lumaStride, src, width, height, srcStride);
}

void sw_rgb565_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, int lumaStride, const uint8_t* src, int width,
                         int height, int srcStride)
{
    TenBitToYv12<FromRgb565, 2>(y, cb, cr, lumaStride, src, width, height, srcStride);
}

void sw_rgb_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height, int lumaStride)
{
    if (height < 2)
        return;
    Rgb24RowPairs(y, cb, cr, src, width, 0, height / 2, lumaStride);
}

void sw_rgb24_to_yv12_mmx(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int rows,
                          int lumaStride)
{
    Rgb24RowPairs(y, cb, cr, src, width, 0, rows / 2, lumaStride);
}

void sw_rgb_to_yv12_sse2(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height,
                         int lumaStride)
{
    if (height < 2)
        return;
    // The last row pair is split off from the rest, yet the pairs add up to height / 2: height 5
    // passes 3 rows, which is pair 0, and the next call does pair 1.
    sw_rgb24_to_yv12_mmx(y, cb, cr, src, width, height - 2, lumaStride);
    Rgb24RowPairs(y, cb, cr, src, width, (height - 2) / 2, (height - 2) / 2 + 1, lumaStride);
}

}  // extern "C"

#undef SW_CS_HAVE_SSSE3_BUILD
