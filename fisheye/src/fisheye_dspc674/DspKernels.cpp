/*
 * Remaps YUYV pictures through a coordinate map with bilinear blending, and shrinks them by plain
 * sample picking. The remap entry points describe their source as a YuyvSource and end in one row
 * loop, which takes two map entries at a time and has BilinearPair write the four bytes of a pair.
 * TapOf turns an entry into a byte address with neighbour offsets, and the luma and chroma blends
 * both work from that result. The two scaling functions use neither map nor source record. Nothing
 * is kept between calls.
 */
#include "fisheye_dspc674/DspKernels.h"

#include <algorithm>
#include <climits>

namespace fisheye {

namespace {

struct Tap {
    const uint8_t* b;  // the entry's byte in its row
    int32_t below;     // bytes to the row below
    int32_t right;     // bytes to the same component of the next group
    int32_t fx, fy;
};

Tap TapOf(const YuyvSource& s, FISHEYE_Point2D e)
{
    // Entries count eighths of a pixel: x = 21 gives pixel 2 and fraction 5, so the blend weights
    // are 3 and 5.
    const int32_t ix = e.x >> 3, iy = e.y >> 3;
    const int32_t row = iy + s.rowOffset < 0 ? 0 : iy + s.rowOffset;
    const uint8_t* b = s.base + int64_t(row) * s.pitch + 2 * ix;
    // On the last row the offset is 0 and the row blends with itself. A source with INT32_MAX rows
    // does not reach that case, so its map must leave a real row below each entry.
    const int32_t below = row + 1 < s.rows ? s.pitch : 0;
    // The chroma pair of the next group, unless the row ends first.
    const int32_t right = 2 * ix + 4 + 3 < 2 * s.width ? 4 : 0;
    return {b, below, right, e.x & 7, e.y & 7};
}

uint8_t Luma(const Tap& t)
{
    const int32_t P = t.below;
    // The four weights add up to 64, which the shift by 6 takes out again, so the result stays
    // within a byte.
    return static_cast<uint8_t>(((8 - t.fx) * ((8 - t.fy) * t.b[0] + t.fy * t.b[P]) +
                                 t.fx * ((8 - t.fy) * t.b[2] + t.fy * t.b[P + 2])) >> 6);
}

uint8_t Chroma(const Tap& t, int offset)
{
    const uint8_t* c = t.b + offset;
    const int32_t P = t.below, R = t.right;
    return static_cast<uint8_t>(((8 - t.fy) * ((8 - t.fx) * c[0] + t.fx * c[R]) + t.fy * ((8 - t.fx) * c[P] + t.fx * c[P + R])) >> 6);
}

}  // namespace

void BilinearPair(const YuyvSource& s, FISHEYE_Point2D e0, FISHEYE_Point2D e1, uint8_t* out)
{
    const Tap t0 = TapOf(s, e0), t1 = TapOf(s, e1);
    // Counted from an even pixel, U is at byte 1 and V at byte 3. From an odd pixel, byte 1 is its
    // own group's V and byte 3 the next group's U.
    const bool even = ((e0.x >> 3) & 1) == 0;
    out[0] = Luma(t0);
    out[1] = Chroma(t0, even ? 1 : 3);
    out[2] = Luma(t1);
    out[3] = Chroma(t0, even ? 3 : 1);
}

int bilinear_insert_module_C(uint8_t* out, int32_t outPitch, const FISHEYE_Point2D* map, int32_t mapPitch,
                             const YuyvSource& src, int32_t width, int32_t rows)
{
    for (int32_t r = 0; r < rows; ++r) {
        const FISHEYE_Point2D* e = map + int64_t(r) * mapPitch;
        uint8_t* o = out + int64_t(r) * outPitch;
        // An odd width leaves its last pixel unwritten: width 7 handles pairs 0, 2 and 4.
        for (int32_t c = 0; c + 1 < width; c += 2) BilinearPair(src, e[c], e[c + 1], o + 2 * c);
    }
    return rows;
}

namespace {

// A whole picture or window whose row count the kernels are not told: the
// map's entries keep inside it.
YuyvSource Unbounded(const uint8_t* src, int srcWidth, int rowOffset)
{
    return {src, 2 * srcWidth, srcWidth, INT32_MAX, rowOffset};
}

}  // namespace

int bilinear_insert_module(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth, int width,
                           int rows)
{
    return bilinear_insert_module_C(out, 2 * width, map, width, Unbounded(src, srcWidth, 0), width, rows);
}

int block_bilinear_insert_module(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth,
                                 int width, int firstRow, int rows)
{
    // With firstRow 9 the offset is -8, so entry row 9 reads buffer row 1, just under the guard
    // row.
    return bilinear_insert_module_C(out, 2 * width, map, width, Unbounded(src, srcWidth, 1 - firstRow), width, rows);
}

int bilinear_insert_module_C(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth, int step,
                             int rows)
{
    return bilinear_insert_module_C(out, 2 * step, map, step, Unbounded(src, srcWidth, 0), srcWidth / 2, rows);
}

int bilinear_insert_module_C_rb(uint8_t* out, const FISHEYE_Point2D* map, const uint8_t* src, int srcWidth, int step,
                                int rows)
{
    return bilinear_insert_module_C(out, 2 * step, map, step, Unbounded(src, srcWidth, 0), srcWidth / 4, rows);
}

int ScaleYuyv(int dstPitch, int srcWidth, int srcHeight, const void* src, const MapRect* rect, void* dst, short factor)
{
    const int e = factor;
    const auto* in = static_cast<const uint8_t*>(src);
    auto* outBase = static_cast<uint8_t*>(dst) + int64_t(rect->y) * dstPitch + 2 * rect->x;
    // Reads stay in the row: the last pixel and the last whole group.
    const int lastPixel = srcWidth - 1, lastGroup = (srcWidth & ~1) - 2;
    for (int row = 0, k = 0; row < srcHeight; row += e, ++k) {
        const uint8_t* s = in + int64_t(row) * 2 * srcWidth;
        uint8_t* o = outBase + int64_t(k) * dstPitch;
        // Width 8 with factor 3 takes pixels 0 and 3, then 6 and 7, the 9 being clamped. The
        // factor must be at least 1 or the loops do not advance.
        for (int t = 0; 2 * t * e < srcWidth; ++t, o += 4) {
            const uint8_t* group = s + 2 * std::min(2 * t * e, lastGroup);
            o[0] = s[2 * (2 * t * e)];
            o[1] = group[1];
            o[2] = s[2 * std::min((2 * t + 1) * e, lastPixel)];
            o[3] = group[3];
        }
    }
    return 0;
}

int ScaleW_YUYV422(uint8_t* dst, const uint8_t* src, int srcPitch, int width, int height, int factor)
{
    const int a = factor;
    for (int r = 0; r < height; ++r) {
        const uint8_t* s = src + int64_t(r) * srcPitch;
        uint8_t* o = dst + int64_t(r) * 2 * width;
        for (int j = 0; j < width / 2; ++j, o += 4) {
            // Nothing is clamped here, so a source row must reach pixel (width - 1) * factor.
            const uint8_t* group = s + 4 * j * a;
            o[0] = group[0];
            o[1] = group[1];
            o[2] = s[2 * (2 * j * a + a)];
            o[3] = group[3];
        }
    }
    return 0;
}

}  // namespace fisheye
