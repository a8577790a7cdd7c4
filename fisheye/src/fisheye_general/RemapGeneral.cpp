// The general remap: every output pixel reads its source position (eighths
// of a luma pixel) from the map and interpolates bilinearly.
#include <algorithm>

#include "fisheye_general/GeneralVariant.h"

namespace fisheye {

namespace {

uint8_t Bilinear(const uint8_t* p, int pitch, int fx, int fy)
{
    return static_cast<uint8_t>((p[0] * (8 - fx) * (8 - fy) + p[1] * fx * (8 - fy) + p[pitch] * (8 - fx) * fy +
                                 p[pitch + 1] * fx * fy) >>
                                6);
}

// One planar chroma sample at the luma position (x, y). Sample indices stay
// inside the plane: a position on the last luma column or row of an odd-sized
// picture would otherwise reach one chroma sample past it.
uint8_t PlanarChroma(const uint8_t* plane, int pitch, int width, int height, int x, int y)
{
    const int fx = x & 7, fy = y & 7, iy = y >> 3;
    const int ix = std::min((x >> 3) >> 1, width - 1), ix1 = std::min(ix + 1, width - 1);
    const int row0 = std::min(iy >> 1, height - 1);
    const int row1 = (iy & 1) ? std::min(row0 + 1, height - 1) : row0;
    const uint8_t* first = plane + row0 * pitch;
    const uint8_t* second = plane + row1 * pitch;
    const int A = first[ix], C = first[ix1], B = second[ix], D = second[ix1];
    return static_cast<uint8_t>(((8 - fx) * (8 * A + fy * (B - A)) + fx * (8 * C + fy * (D - C))) >> 6);
}

}  // namespace

int ALG_DeWarpGeneral(void*, CoordinateMap* map, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_YuvFormat format, int)
{
    const int W = dst->width[0], H = dst->height[0];
    const FISHEYE_Point2D* entries = map->points;
    for (int r = 0; r < H; ++r) {
        uint8_t* out = dst->plane[0] + r * dst->pitch[0];
        const FISHEYE_Point2D* row = entries + r * W;
        // Pixels in pairs; an odd width ends with a single pixel.
        for (int c = 0; c < W; ++c) {
            const FISHEYE_Point2D e = row[c];
            const uint8_t* p = src->plane[0] + (e.y >> 3) * src->pitch[0] + (e.x >> 3);
            out[c] = Bilinear(p, src->pitch[0], e.x & 7, e.y & 7);
        }
    }
    // Chroma from the entries of even rows and columns; with an odd width the
    // last luma column has no chroma sample of its own.
    if (format == FISHEYE_YUV_PLANAR420) {
        for (int r = 0; r < H; r += 2)
            for (int c = 0; c + 1 < W; c += 2) {
                const FISHEYE_Point2D e = entries[r * W + c];
                for (int plane = 1; plane <= 2; ++plane)
                    dst->plane[plane][(r / 2) * dst->pitch[plane] + c / 2] = PlanarChroma(
                        src->plane[plane], src->pitch[plane], src->width[plane], src->height[plane], e.x, e.y);
            }
    } else if (format == FISHEYE_YUV_SEMIPLANAR420) {
        // Interleaved pairs, nearest sample, both bytes in the first chroma plane.
        for (int r = 0; r < H; r += 2)
            for (int c = 0; c + 1 < W; c += 2) {
                const FISHEYE_Point2D e = entries[r * W + c];
                const int row = std::min(e.y >> 4, src->height[1] - 1);
                const int column = std::max(0, std::min((e.x >> 4) * 2, src->width[1] - 2));
                const uint8_t* pair = src->plane[1] + row * src->pitch[1] + column;
                dst->plane[1][(r / 2) * dst->pitch[1] + c] = pair[0];
                dst->plane[1][(r / 2) * dst->pitch[2] + c + 1] = pair[1];
            }
    }
    return 0;
}

int ALG_DeWarpGeneral_180fisheye(CoordinateMap* map, FISHEYE_Img* src, FISHEYE_Img* dst, FISHEYE_YuvFormat format, int)
{
    const int W = dst->width[0], H = dst->height[0];
    const FISHEYE_Point2D* e = map->points;
    for (int r = 0; r < H; ++r) {
        uint8_t* out = dst->plane[0] + r * dst->pitch[0];
        // The last row has no row below it to interpolate with: nearest pixel.
        const bool last = r == H - 1;
        for (int c = 0; c < W; ++c, ++e) {
            const uint8_t* p = src->plane[0] + (e->y >> 3) * src->pitch[0] + (e->x >> 3);
            out[c] = last ? p[0] : Bilinear(p, src->pitch[0], e->x & 7, e->y & 7);
        }
    }
    if (format != FISHEYE_YUV_PLANAR420) return 0;
    // Planar chroma, nearest sample at the entry of every even row and column.
    for (int i = 0; i < H / 2; ++i)
        for (int j = 0; j < W / 2; ++j) {
            const FISHEYE_Point2D c = map->points[(2 * i) * map->width + 2 * j];
            for (int plane = 1; plane <= 2; ++plane)
                dst->plane[plane][i * dst->pitch[plane] + j] =
                    src->plane[plane][(c.y >> 4) * src->pitch[plane] + (c.x >> 4)];
        }
    return 0;
}

int ALG_DeWarpNv12(CoordinateMap* map, FISHEYE_Img* src, FISHEYE_Img* dst)
{
    const int W = dst->width[0], H = dst->height[0];
    const FISHEYE_Point2D* e = map->points;
    uint8_t* out = dst->plane[0];  // one packed run of W x H bytes
    for (int i = 0; i < W * H; ++i, ++e) {
        const uint8_t* p = src->plane[0] + (e->y >> 3) * src->pitch[0] + (e->x >> 3);
        out[i] = Bilinear(p, src->pitch[0], e->x & 7, e->y & 7);
    }
    return 0;
}

}  // namespace fisheye
