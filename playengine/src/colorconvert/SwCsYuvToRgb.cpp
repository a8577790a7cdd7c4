// YV12 to packed RGB for the scaler's converter: one BT.601 fixed-point
// formula (PixelMath.h), chroma shared by each 2 x 2 block, odd last row and
// column left alone. The block kernels run the SSE2 routine where the
// processor has it and the same formula per pixel otherwise.
#include "SwColorConvert.h"

#include "PixelMath.h"
#include "SwCsEntries.h"

namespace {

using qxplay::cs::YuvToBgr;

struct PackedArgs {
    uint8_t* dst;
    int dstStride;  // pixels
    const uint8_t* y;
    const uint8_t* cb;
    const uint8_t* cr;
    int lumaStride;
    int cbStride;
    int crStride;
    int width;
    int height;
    int flip;
    int bytesPerPixel;  // 2 (RGB565), 3 or 4 (fourth byte 0)
};

void StorePixel(const uint8_t bgr[3], uint8_t* out, int bytesPerPixel)
{
    if (bytesPerPixel == 2) {
        const unsigned word = unsigned(bgr[0] >> 3) << 11 | unsigned(bgr[1] >> 2) << 5 | unsigned(bgr[2] >> 3);
        out[0] = uint8_t(word);
        out[1] = uint8_t(word >> 8);
        return;
    }
    out[0] = bgr[0];
    out[1] = bgr[1];
    out[2] = bgr[2];
    if (bytesPerPixel == 4)
        out[3] = 0;
}

uint8_t* DestinationRow(const PackedArgs& a, int row)
{
    const int at = a.flip ? a.height - 1 - row : row;
    return a.dst + long(at) * a.dstStride * a.bytesPerPixel;
}

// Columns [x0, x1) of every row pair with the scalar formula.
void ScalarColumns(const PackedArgs& a, int x0, int x1)
{
    for (int row = 0; row < a.height / 2 * 2; ++row) {
        const uint8_t* yRow = a.y + long(row) * a.lumaStride;
        const uint8_t* cbRow = a.cb + long(row / 2) * a.cbStride;
        const uint8_t* crRow = a.cr + long(row / 2) * a.crStride;
        uint8_t* out = DestinationRow(a, row);
        for (int x = x0; x < x1; ++x) {
            uint8_t bgr[3];
            YuvToBgr(yRow[x], cbRow[x / 2], crRow[x / 2], bgr);
            StorePixel(bgr, out + long(x) * a.bytesPerPixel, a.bytesPerPixel);
        }
    }
}

// The block kernels: width / 16 * 16 columns of every row pair.
void BlockColumns(const PackedArgs& a)
{
    const int columns = a.width / 16 * 16;
    int done = 0;
    if (a.bytesPerPixel != 2 && columns > 0 && a.height >= 2) {
        qxplay::cs::Yv12ToPackedArgs simd{a.y, a.cb, a.cr, a.lumaStride, a.cbStride, a.crStride,
                                          DestinationRow(a, 0), (a.flip ? -1 : 1) * a.dstStride * a.bytesPerPixel,
                                          columns, a.height / 2 * 2, a.bytesPerPixel};
        done = qxplay::cs::Yv12ToPackedSimd(simd);
    }
    ScalarColumns(a, done, columns);
}

// Block kernel over whole blocks of 16, the scalar formula for the rest.
void SplitColumns(const PackedArgs& a)
{
    BlockColumns(a);
    ScalarColumns(a, a.width / 16 * 16, a.width / 2 * 2);
}

// The scalar kernels: every even column, nothing when a plane is missing.
void ScalarWhole(const PackedArgs& a)
{
    if (a.dst && a.y && a.cb && a.cr)
        ScalarColumns(a, 0, a.width / 2 * 2);
}

PackedArgs Packed(uint8_t* dst, int dstStride, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int lumaStride,
                  int chromaStride, int width, int height, int flip, int bytesPerPixel)
{
    return PackedArgs{dst, dstStride, y, cb, cr, lumaStride, chromaStride, chromaStride, width, height, flip,
                      bytesPerPixel};
}

// The ARGB kernels: packed destination, chroma stride half the luma stride.
PackedArgs PackedArgb(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width, int height,
                      int lumaStride)
{
    return Packed(dst, width, y, cb, cr, lumaStride, lumaStride / 2, width, height, 0, 4);
}

}  // namespace

namespace qxplay {
namespace cs {

void SwYv12ToPackedEntry(const sw_CS_Picture* src, sw_CS_Picture* dst, int bytesPerPixel)
{
    const int width = src->width[0];
    PackedArgs a{dst->plane[0], dst->stride[0], src->plane[0], src->plane[1], src->plane[2], src->stride[0],
                 src->stride[1], src->stride[1], width, src->height[0], src->flip, bytesPerPixel};
    BlockColumns(a);
    // The block kernels read both chroma planes with stride[1]; the columns
    // beyond whole blocks read each plane with its own stride.
    a.crStride = src->stride[2];
    ScalarColumns(a, width / 16 * 16, width / 2 * 2);
}

}  // namespace cs
}  // namespace qxplay

// The kernels' own arguments as a PackedArgs of `bytesPerPixel`.
#define SW_CS_PACKED(bytesPerPixel) \
    Packed(dst, dstStride, y, cb, cr, lumaStride, chromaStride, width, height, flip, bytesPerPixel)

extern "C" {

void sw_yv12_to_argb_c(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width, int height,
                       int lumaStride)
{
    ScalarWhole(PackedArgb(dst, y, cb, cr, width, height, lumaStride));
}

void sw_yv12_to_argb_sse2(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width, int height,
                          int lumaStride)
{
    SplitColumns(PackedArgb(dst, y, cb, cr, width, height, lumaStride));
}

void sw_yv12_to_argb_half_c(uint8_t* dst, const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int width,
                            int height, int lumaStride)
{
    if (!dst || !y || !cb || !cr || height < 2)
        return;
    const int outWidth = width / 2;
    for (int i = 0; i < height / 2; ++i) {
        const uint8_t* top = y + long(2 * i) * lumaStride;
        const uint8_t* bottom = top + lumaStride;
        for (int j = 0; j < outWidth; ++j) {
            const int luma = (top[2 * j] + top[2 * j + 1] + bottom[2 * j] + bottom[2 * j + 1] + 2) >> 2;
            uint8_t bgr[3];
            YuvToBgr(luma, cb[long(i) * (lumaStride / 2) + j], cr[long(i) * (lumaStride / 2) + j], bgr);
            StorePixel(bgr, dst + (long(i) * outWidth + j) * 4, 4);
        }
    }
}

void sw_yv12_to_bgra_c(SW_CS_YV12_TO_PACKED_ARGS)
{
    ScalarWhole(SW_CS_PACKED(4));
}

void sw_yv12_to_bgra_sse2(SW_CS_YV12_TO_PACKED_ARGS)
{
    BlockColumns(SW_CS_PACKED(4));
}

void sw_yv12_to_bgra_mmx(SW_CS_YV12_TO_PACKED_ARGS)
{
    SplitColumns(SW_CS_PACKED(4));
}

void sw_yv12_to_bgr_c(SW_CS_YV12_TO_PACKED_ARGS)
{
    ScalarWhole(SW_CS_PACKED(3));
}

void sw_yv12_to_bgr_sse2(SW_CS_YV12_TO_PACKED_ARGS)
{
    BlockColumns(SW_CS_PACKED(3));
}

void sw_yv12_to_rgb565_sse2(SW_CS_YV12_TO_PACKED_ARGS)
{
    BlockColumns(SW_CS_PACKED(2));
}

void sw_YUV_TO_RGB24(const uint8_t* y, int lumaStride, const uint8_t* cb, const uint8_t* cr, int chromaStride,
                     uint8_t* dst, int width, int height, int dstStride, int flip)
{
    SplitColumns(SW_CS_PACKED(3));
}

void sw_YUV420SToRGB565(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, int chromaStep, uint8_t* dst,
                        int width, int height)
{
    if (height < 1 || width < 1)
        return;
    const int rowLength = (width + 1) / 2 * 2;
    const long chromaRow = long(chromaStep) * ((width + 1) / 2);
    for (int row = 0; row < height; ++row) {
        const uint8_t* yRow = y + long(row) * rowLength;
        const uint8_t* cbRow = cb + (row / 2) * chromaRow;
        const uint8_t* crRow = cr + (row / 2) * chromaRow;
        uint8_t* out = dst + long(row) * rowLength * 2;
        for (int x = 0; x < rowLength; ++x) {
            uint8_t bgr[3];
            YuvToBgr(yRow[x], cbRow[(x / 2) * chromaStep], crRow[(x / 2) * chromaStep], bgr);
            StorePixel(bgr, out + 2 * x, 2);
        }
    }
}

void sw_YV12ToRGB565(const uint8_t* buffer, uint8_t* dst, int width, int height)
{
    const long lumaSize = long(width) * height;
    sw_YUV420SToRGB565(buffer, buffer + lumaSize, buffer + lumaSize + lumaSize / 4, 1, dst, width, height);
}

void sw_yv12_to_rgb565_c(SW_CS_YV12_TO_PACKED_ARGS)
{
    (void)dstStride, (void)cb, (void)cr, (void)lumaStride, (void)chromaStride, (void)flip;
    sw_YV12ToRGB565(y, dst, width, height);
}

}  // extern "C"

#undef SW_CS_PACKED
