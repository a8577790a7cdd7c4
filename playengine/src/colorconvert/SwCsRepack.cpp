// YUV repacking, plane copies and packed copies for the scaler's converter:
// samples move between layouts without colour arithmetic. 4:2:2 to 4:2:0
// keeps the even row's chroma; 4:2:0 to 4:2:2 repeats each chroma row.
#include "SwColorConvert.h"

#include <cstdlib>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
// Undefined again at the end of the file. Without it the NV12 splitter leaves all its columns to
// the scalar loop.
#define SW_CS_HAVE_SSE2_BUILD 1
#endif

namespace {

// Strides are in bytes and may exceed the bytes copied; the gap at the end of a destination row is
// left untouched. Zero or negative row counts copy nothing.
void CopyRows(uint8_t* dst, long dstStride, const uint8_t* src, long srcStride, int bytes, int rows)
{
    // A negative count must not reach memcpy, where the conversion to size_t would make it
    // enormous.
    if (bytes <= 0)
        return;  // also for planes that a one-column picture does not have
    for (int r = 0; r < rows; ++r)
        std::memcpy(dst + r * dstStride, src + r * srcStride, size_t(bytes));
}

// YUYV pixel pairs [j0, j1) of every row pair; destination planes packed.
void YuyvPairs(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height, int srcStride,
               int j0, int j1)
{
    // Halving the height drops an odd last row. The source stride counts pixels of two bytes,
    // while width itself is the destination's luma stride, so callers that convert part of the
    // columns must still pass the full width.
    for (int i = 0; i < height / 2; ++i) {
        const uint8_t* even = src + long(2 * i) * srcStride * 2;
        const uint8_t* odd = even + long(srcStride) * 2;
        uint8_t* yEven = y + long(2 * i) * width;
        uint8_t* yOdd = yEven + width;
        for (int j = j0; j < j1; ++j) {
            // Four source bytes hold luma, Cb, luma, Cr for two pixels. With width 8, pair j = 2
            // of row pair i = 1 takes its chroma from bytes 9 and 11 of the even row and stores it
            // at index 1 * 4 + 2 = 6.
            yEven[2 * j] = even[4 * j];
            yEven[2 * j + 1] = even[4 * j + 2];
            cb[long(i) * (width / 2) + j] = even[4 * j + 1];
            cr[long(i) * (width / 2) + j] = even[4 * j + 3];
            yOdd[2 * j] = odd[4 * j];
            yOdd[2 * j + 1] = odd[4 * j + 2];
        }
    }
}

// 4:2:0 to YUYV: chroma of column j read at cb[j * step], cr[j * step]. A
// negative height reads the source from the bottom up. Whole row pairs only:
// an odd last row has no chroma row of its own in a plane of height / 2 rows.
void PlanarToYuyv(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int step,
                  long lumaStride, long chromaStride, int width, int height, int j0)
{
    // Heights of 5 and -5 both give 4 rows.
    const int rows = (height < 0 ? -height : height) / 2 * 2;
    if (rows == 0)
        return;
    // Starting at the last used row and negating the strides lets the loop below serve both
    // directions. For height -4, output row 0 reads luma row 3 with chroma row 1, and output row 2
    // reads luma row 1 with chroma row 0.
    if (height < 0) {
        y += (rows - 1) * lumaStride;
        cb += (rows / 2 - 1) * chromaStride;
        cr += (rows / 2 - 1) * chromaStride;
        lumaStride = -lumaStride;
        chromaStride = -chromaStride;
    }
    for (int r = 0; r < rows; ++r) {
        const uint8_t* yRow = y + r * lumaStride;
        const uint8_t* cbRow = cb + (r / 2) * chromaStride;
        const uint8_t* crRow = cr + (r / 2) * chromaStride;
        uint8_t* out = dst + long(r) * dstStride * 2;
        // Starting at j0 lets a caller add the columns that an earlier pass left out; an odd last
        // column has no pair and is not written.
        for (int j = j0; j < width / 2; ++j) {
            out[4 * j] = yRow[2 * j];
            out[4 * j + 1] = cbRow[j * step];
            out[4 * j + 2] = yRow[2 * j + 1];
            out[4 * j + 3] = crRow[j * step];
        }
    }
}

// Chroma of `rows` rows: split interleaved U, V pairs into two planes.
void SplitUv(uint8_t* cb, uint8_t* cr, long dstChromaStride, const uint8_t* uv, long uvStride, int pairs, int rows)
{
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < pairs; ++j) {
            cb[i * dstChromaStride + j] = uv[i * uvStride + 2 * j];
            cr[i * dstChromaStride + j] = uv[i * uvStride + 2 * j + 1];
        }
    }
}

// For packed pictures without row gaps. The product is formed in 64 bits because 32768 x 32768
// pixels of 4 bytes already need 2^32. A zero or negative product copies nothing, and the two
// buffers must not overlap, as memcpy requires.
void PackedCopy(uint8_t* dst, const uint8_t* src, int width, int height, int bytesPerPixel)
{
    const int64_t bytes = int64_t(width) * height * bytesPerPixel;
    if (bytes > 0)
        std::memcpy(dst, src, size_t(bytes));
}

// No case yields zero, which sw_re_change_stride needs because it divides by the result.
int StrideFactor(int scalerFormat)
{
    switch (scalerFormat) {
    case 1: return 2;
    case 2: return 3;
    case 27:
    case 30: return 4;
    default: return 1;
    }
}

}  // namespace

extern "C" {

void sw_yuyv_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height, int srcStride)
{
    if (!y || !cb || !cr || !src)
        return;
    YuyvPairs(y, cb, cr, src, width, height, srcStride, 0, width / 2);
}

void sw_yuyv_convert_to_yv12_s(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height,
                               int srcStride)
{
    // Whole blocks of 8 pixels (4 pairs) per step.
    YuyvPairs(y, cb, cr, src, width, height, srcStride, 0, width / 8 * 4);
}

void sw_yuyv_to_yv12_sse2(uint8_t* y, uint8_t* cb, uint8_t* cr, const uint8_t* src, int width, int height,
                          int srcStride)
{
    if (!y || !cb || !cr || !src)
        return;
    // The two passes must meet at the same pair. For width 22 the block pass does pairs 0 to 7 and
    // the second call does pairs 8 to 10.
    sw_yuyv_convert_to_yv12_s(y, cb, cr, src, width, height, srcStride);
    if (height > 0)
        YuyvPairs(y, cb, cr, src, width, height, srcStride, width / 8 * 4, width / 2);
}

void sw_nv12_to_yv12_c(uint8_t* y, uint8_t* cb, uint8_t* cr, int dstStride, const uint8_t* srcY, const uint8_t* srcUv,
                       int srcStride, int width, int height)
{
    if (height <= 0)
        return;
    CopyRows(y, dstStride, srcY, srcStride, width, height);
    // A picture of one row or one column gets its luma alone, having no whole 2 x 2 block. The
    // source's single stride applies to luma and interleaved chroma alike.
    if (height >= 2 && width >= 2)
        SplitUv(cb, cr, dstStride / 2, srcUv, srcStride, width / 2, height / 2);
}

void sw_nv12_to_yv12_sse2(uint8_t* y, uint8_t* cb, uint8_t* cr, int dstStride, const uint8_t* srcY,
                          const uint8_t* srcUv, int srcStride, int width, int height)
{
    if (height <= 0)
        return;
    CopyRows(y, dstStride, srcY, srcStride, width, height);
    if (height < 2 || width < 2)
        return;
    // 8 U, V pairs per step; the columns beyond whole blocks of 16 bytes get
    // the scalar split so that no width reads or writes outside the pictures.
    int blocks = 0;
#ifdef SW_CS_HAVE_SSE2_BUILD
    // Sixteen chroma bytes cover 16 luma columns, so a block yields 8 samples for each plane.
    blocks = width / 16;
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    for (int i = 0; i < height / 2; ++i) {
        const uint8_t* uv = srcUv + long(i) * srcStride;
        uint8_t* cbRow = cb + long(i) * (dstStride / 2);
        uint8_t* crRow = cr + long(i) * (dstStride / 2);
        for (int b = 0; b < blocks; ++b) {
            const __m128i pairs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(uv + 16 * b));
            // In each little-endian word U is the low byte and V the high one. Masking and
            // shifting leave values of at most 255, so the saturating pack below changes none of
            // them.
            const __m128i u = _mm_and_si128(pairs, lowBytes);
            const __m128i v = _mm_srli_epi16(pairs, 8);
            // Packing the register with itself repeats the 8 samples; the store writes just the
            // lower 8 bytes.
            _mm_storel_epi64(reinterpret_cast<__m128i*>(cbRow + 8 * b), _mm_packus_epi16(u, u));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(crRow + 8 * b), _mm_packus_epi16(v, v));
        }
    }
#endif
    // For width 38, two blocks give done = 16, so the scalar split takes the last 3 pairs,
    // starting 32 bytes into each source row.
    const int done = blocks * 8;
    SplitUv(cb + done, cr + done, dstStride / 2, srcUv + 2 * done, srcStride, width / 2 - done, height / 2);
}

void sw_nv12_to_yuyv_c(uint8_t* dst, int dstStride, const uint8_t* srcY, const uint8_t* srcUv, int lumaStride,
                       int uvStride, int width, int height)
{
    if (dst == srcY || dst == srcUv || std::abs(height) < 2 || width < 2)
        return;  // no whole row pair
    // Cb and Cr share one plane, so Cr starts a byte later and both advance by 2: pair 3 reads
    // bytes 6 and 7.
    PlanarToYuyv(dst, dstStride, srcY, srcUv, srcUv + 1, 2, lumaStride, uvStride, width, height, 0);
}

void sw_yv12_to_yuyv_c(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                       int lumaStride, int chromaStride, int width, int height)
{
    // The output cannot replace an input plane, so a destination that starts at one of them is
    // refused without writing.
    if (dst == y || dst == cb || dst == cr || std::abs(height) < 2 || width < 2)
        return;  // no whole row pair
    PlanarToYuyv(dst, dstStride, y, cb, cr, 1, lumaStride, chromaStride, width, height, 0);
}

// Leaves up to 7 columns at the right unwritten, and writes nothing for widths below 8.
void sw_yv12_to_yuyv_mmx(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                         int lumaStride, int chromaStride, int width, int height)
{
    // Whole blocks of 8 pixels.
    PlanarToYuyv(dst, dstStride, y, cb, cr, 1, lumaStride, chromaStride, width / 8 * 8, height, 0);
}

void sw_yv12_to_yuyv_sse2(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                          int lumaStride, int chromaStride, int width, int height)
{
    sw_yv12_to_yuyv_mmx(dst, dstStride, y, cb, cr, lumaStride, chromaStride, width, height);
    // For width 22 the block pass ends at column 16, so this one starts at pair 8 and adds pairs 8
    // to 10. A single leftover column forms no pair.
    if (height > 0 && width - width / 8 * 8 >= 2)
        PlanarToYuyv(dst, dstStride, y, cb, cr, 1, lumaStride, chromaStride, width, height, width / 8 * 4);
}

void sw_yv12_to_nv12_c(uint8_t* dstY, uint8_t* dstUv, int dstStride, const uint8_t* y, const uint8_t* cb,
                       const uint8_t* cr, int lumaStride, int width, int height)
{
    // With packed planes of even width one running index replaces row and column: for width 8, i =
    // 5 is sample 1 of chroma row 1 and goes to bytes 10 and 11, the same place as in the general
    // loop below.
    if (dstStride == width && lumaStride == width) {
        const long luma = long(width) * height;
        if (luma <= 0)
            return;
        std::memcpy(dstY, y, size_t(luma));
        // The chroma planes hold (width / 2) x (height / 2) samples, fewer
        // than a quarter of the luma for odd sizes.
        for (long i = 0; i < long(width / 2) * (height / 2); ++i) {
            dstUv[2 * i] = cb[i];
            dstUv[2 * i + 1] = cr[i];
        }
        return;
    }
    if (height <= 0)
        return;
    CopyRows(dstY, dstStride, y, lumaStride, width, height);
    if (height < 2 || width < 2)
        return;
    for (int i = 0; i < height / 2; ++i) {
        for (int j = 0; j < width / 2; ++j) {
            // Interleaved chroma rows are a full destination stride apart, while the source's
            // separate planes use half the luma stride.
            dstUv[long(i) * dstStride + 2 * j] = cb[long(i) * (lumaStride / 2) + j];
            dstUv[long(i) * dstStride + 2 * j + 1] = cr[long(i) * (lumaStride / 2) + j];
        }
    }
}

void sw_yv12_to_yv12_c(uint8_t* dstY, int dstStride, uint8_t* dstCb, uint8_t* dstCr, const uint8_t* y, int lumaStride,
                       const uint8_t* cb, const uint8_t* cr, int width, int height)
{
    if (height < 1)
        return;
    CopyRows(dstY, dstStride, y, lumaStride, width, height);
    if (height < 2)
        return;
    // Odd sizes round down: a 7 x 5 picture has chroma planes of 3 x 2 samples.
    CopyRows(dstCb, dstStride / 2, cb, lumaStride / 2, width / 2, height / 2);
    CopyRows(dstCr, dstStride / 2, cr, lumaStride / 2, width / 2, height / 2);
}

// Keeps the first three bytes of each pixel in their order and drops the fourth. Both strides
// count pixels, not bytes.
void sw_argb_to_rgb_c(uint8_t* dst, int dstStride, const uint8_t* src, int width, int height, int srcStride)
{
    for (int r = 0; r < height; ++r) {
        const uint8_t* in = src + long(r) * srcStride * 4;
        uint8_t* out = dst + long(r) * dstStride * 3;
        for (int x = 0; x < width; ++x)
            std::memcpy(out + 3 * x, in + 4 * x, 3);
    }
}

void sw_argb_to_argb_c(uint8_t* dst, const uint8_t* src, int width, int height) { PackedCopy(dst, src, width, height, 4); }
void sw_bgra_to_bgra_c(uint8_t* dst, const uint8_t* src, int width, int height) { PackedCopy(dst, src, width, height, 4); }
void sw_rgb_to_rgb_c(uint8_t* dst, const uint8_t* src, int width, int height) { PackedCopy(dst, src, width, height, 3); }
void sw_yuyv_to_yuyv_c(uint8_t* dst, const uint8_t* src, int width, int height) { PackedCopy(dst, src, width, height, 2); }
void sw_rgb565_to_rgb565_c(uint8_t* dst, const uint8_t* src, int width, int height)
{
    PackedCopy(dst, src, width, height, 2);
}

// Scales all three strides in place, so calling it twice applies the factor twice.
void sw_change_stride(int scalerFormat, int32_t* strides)
{
    for (int i = 0; i < 3; ++i)
        strides[i] *= StrideFactor(scalerFormat);
}

// Undoes sw_change_stride when given the same format: with factor 3, 640 becomes 1920 and then 640
// again. A stride that is not a multiple of the factor is truncated.
void sw_re_change_stride(int scalerFormat, int32_t* strides)
{
    for (int i = 0; i < 3; ++i)
        strides[i] /= StrideFactor(scalerFormat);
}

}  // extern "C"

#undef SW_CS_HAVE_SSE2_BUILD
