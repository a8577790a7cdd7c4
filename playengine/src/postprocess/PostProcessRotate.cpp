// Rotation of planar 4:2:0 pictures by 90, 180 and 270 degrees clockwise.
// Whole 8 x 8 blocks move with a block transform; the columns and rows beyond
// them are rotated pixel by pixel, so that every plane turns whole.
#include "PostProcess.h"

namespace {

using BlockTransform = void (*)(const uint8_t*, int, uint8_t*, int);

// Where source pixel (row, col) of a w x h plane lands in the turned plane.
struct Turn {
    int code;
    void Map(int row, int col, int w, int h, int* outRow, int* outCol) const
    {
        switch (code) {
        case 1: *outRow = col, *outCol = h - 1 - row; break;
        case 2: *outRow = h - 1 - row, *outCol = w - 1 - col; break;
        default: *outRow = w - 1 - col, *outCol = row; break;  // 4
        }
    }
    BlockTransform Block() const
    {
        return code == 1   ? POSTPROCESS_matrix_rotate_8x8_right90_c
               : code == 2 ? POSTPROCESS_matrix_rotate_8x8_right180_c
                           : POSTPROCESS_matrix_rotate_8x8_right270_c;
    }
};

void RotatePlane(uint8_t* dst, const uint8_t* src, int w, int h, int srcStride, int dstStride, Turn turn)
{
    if (w <= 0 || h <= 0)
        return;
    const int nbx = w / 8, nby = h / 8;
    for (int by = 0; by < nby; ++by) {
        for (int bx = 0; bx < nbx; ++bx) {
            // The block's far corner lands on the destination block's origin
            // for some turns; map both corners and take the smaller.
            int r0, c0, r1, c1;
            turn.Map(by * 8, bx * 8, w, h, &r0, &c0);
            turn.Map(by * 8 + 7, bx * 8 + 7, w, h, &r1, &c1);
            const int row = r0 < r1 ? r0 : r1, col = c0 < c1 ? c0 : c1;
            turn.Block()(src + long(by) * 8 * srcStride + bx * 8, srcStride, dst + long(row) * dstStride + col,
                         dstStride);
        }
    }
    for (int r = 0; r < h; ++r) {
        const int from = r < nby * 8 ? nbx * 8 : 0;  // whole-block rows: only the right remainder
        for (int c = from; c < w; ++c) {
            int dr, dc;
            turn.Map(r, c, w, h, &dr, &dc);
            dst[long(dr) * dstStride + dc] = src[long(r) * srcStride + c];
        }
    }
}

bool BadPlanes(const uint8_t* a, const uint8_t* b) { return !a || !b || a == b; }

}  // namespace

extern "C" {

void POSTPROCESS_matrix_rotate_8x8_right90_c(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride)
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            dst[long(r) * dstStride + c] = src[long(7 - c) * srcStride + r];
}

void POSTPROCESS_matrix_rotate_8x8_right180_c(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride)
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            dst[long(r) * dstStride + c] = src[long(7 - r) * srcStride + 7 - c];
}

void POSTPROCESS_matrix_rotate_8x8_right270_c(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride)
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            dst[long(r) * dstStride + c] = src[long(c) * srcStride + 7 - r];
}

void get_rotate_pos_right90(int* x, int* y, int bx, int by, int, int nby)
{
    *x = (nby - 1 - by) * 8;
    *y = bx * 8;
}

void get_rotate_pos_right180(int* x, int* y, int bx, int by, int nbx, int nby)
{
    *x = (nbx - 1 - bx) * 8;
    *y = (nby - 1 - by) * 8;
}

void get_rotate_pos_right270(int* x, int* y, int bx, int by, int nbx, int)
{
    *x = by * 8;
    *y = (nbx - 1 - bx) * 8;
}

void POSTPROCESS_rotate_init(void) {}
void POSTPROCESS_rotate_deinit(void) {}

int POSTPROCESS_do_rotate(uint8_t* dst, const uint8_t* src, int width, int height, int, int, int srcStride,
                          int dstStride, int code)
{
    if (BadPlanes(src, dst))
        return -1;
    RotatePlane(dst, src, width, height, srcStride, dstStride, Turn{code == 1 || code == 2 ? code : 4});
    return 0;
}

int POSTPROCESS_rotate(const POSTPROCESS_PICTURE* src, POSTPROCESS_PICTURE* dst, int code)
{
    if (!src || !dst || src == dst)
        return -1;
    if (code == 1 || code == 4) {
        if (src->height != dst->width || src->width != dst->height)
            return -2;
    } else if (code == 2) {
        if (src->width != dst->width || src->height != dst->height)
            return -2;
    } else {
        return -3;
    }
    if (dst->width < dst->strideY)
        return -2;
    const Turn turn{code};
    const int w = src->width, h = src->height;
    if (BadPlanes(src->y, dst->y))
        return -1;
    RotatePlane(dst->y, src->y, w, h, src->strideY, dst->strideY, turn);
    if (BadPlanes(src->u, dst->u))
        return -1;
    RotatePlane(dst->u, src->u, w / 2, h / 2, src->strideU, dst->strideU, turn);
    if (BadPlanes(src->v, dst->v))
        return -1;
    RotatePlane(dst->v, src->v, w / 2, h / 2, src->strideV, dst->strideV, turn);
    return 0;
}

}  // extern "C"
