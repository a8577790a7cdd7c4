// Motion-compensated interpolation of H.26L: the bicubic (4-tap) and the
// two-tap luma sets at quarter-sample positions, each in a writing and an
// averaging form, and the bilinear chroma interpolation.
#include <algorithm>

#include "ClampByte.h"
#include "H26LContext.h"

namespace {

constexpr int kTaps[4][4] = {{0, 64, 0, 0}, {-4, 53, 18, -3}, {-1, 9, 9, -1}, {-3, 18, 53, -4}};


template <bool Ave>
inline void Put(uint8_t* d, int v)
{
    *d = Ave ? uint8_t((v + *d + 1) >> 1) : uint8_t(v);
}

inline int Tap4(const uint8_t* p, int step, const int* t)
{
    return t[0] * p[-step] + t[1] * p[0] + t[2] * p[step] + t[3] * p[2 * step];
}

// Width routines: one instantiation per width so that the inner loops have a
// fixed trip count. dst has a row stride of 16.
template <int W, bool Ave>
void Copy(uint8_t* dst, const uint8_t* src, int ss, int h, int, int)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < W; ++x) Put<Ave>(dst + y * 16 + x, src[y * ss + x]);
}

// One-dimensional bicubic taps along x (dir 0) or y (dir 1). The horizontal
// forms round one below the vertical ones.
template <int W, bool Ave, int Dir>
void Bicubic1D(uint8_t* dst, const uint8_t* src, int ss, int h, int dx, int dy)
{
    const int frac = Dir == 0 ? dx : dy;
    const int* t = kTaps[frac];
    const int step = Dir == 0 ? 1 : ss;
    const int shift = frac == 2 ? 4 : 6;
    const int round = (1 << (shift - 1)) - (Dir == 0 ? 1 : 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < W; ++x) Put<Ave>(dst + y * 16 + x, qxplay::ClampByte((Tap4(src + y * ss + x, step, t) + round) >> shift));
}

template <int W, bool Ave>
void BicubicTwoPass(uint8_t* dst, const uint8_t* src, int ss, int h, int dx, int dy)
{
    constexpr int kCols = W + 4;  // columns -1 .. W + 2
    int16_t t[16][kCols];
    const int halves = (dx == 2) + (dy == 2);
    const int shift = halves == 2 ? 1 : halves == 1 ? 3 : 5;
    const int round = 1 << (shift - 1);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < kCols; ++c) t[y][c] = int16_t((Tap4(src + y * ss + c - 1, ss, kTaps[dy]) + round) >> shift);
    const int* th = kTaps[dx];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < W; ++x) {
            const int16_t* r = &t[y][x + 1];
            Put<Ave>(dst + y * 16 + x, qxplay::ClampByte((th[0] * r[-1] + th[1] * r[0] + th[2] * r[1] + th[3] * r[2] + 63) >> 7));
        }
}

template <int W, bool Ave, int Dir>
void TapHalf(uint8_t* dst, const uint8_t* src, int ss, int h, int, int)
{
    const int step = Dir == 0 ? 1 : ss;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t* p = src + y * ss + x;
            Put<Ave>(dst + y * 16 + x, (p[0] + p[step] + 1) >> 1);
        }
}

template <int W, bool Ave>
void TapCenter(uint8_t* dst, const uint8_t* src, int ss, int h, int, int)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t* p = src + y * ss + x;
            const int a = (p[0] + p[1] + 1) >> 1, b = (p[ss] + p[ss + 1] + 1) >> 1;
            Put<Ave>(dst + y * 16 + x, (a + b + 1) >> 1);
        }
}

typedef void (*WidthRoutine)(uint8_t*, const uint8_t*, int, int, int, int);

// A width table: the routine for widths 4, 8 and 16, indexed by width / 8.
template <template <int, bool> class R, bool Ave>
struct WidthTable {
    static constexpr WidthRoutine at[3] = {R<4, Ave>::run, R<8, Ave>::run, R<16, Ave>::run};
};
template <template <int, bool> class R, bool Ave>
constexpr WidthRoutine WidthTable<R, Ave>::at[3];

#define H26L_WIDTH_ROUTINE(Name, ...)                                                  \
    template <int W, bool Ave>                                                         \
    struct Name {                                                                      \
        static void run(uint8_t* d, const uint8_t* s, int ss, int h, int dx, int dy) \
        {                                                                              \
            __VA_ARGS__(d, s, ss, h, dx, dy);                                          \
        }                                                                              \
    };
H26L_WIDTH_ROUTINE(H26L_copy_xn, Copy<W, Ave>)
H26L_WIDTH_ROUTINE(H26L_bicubic_block_x13y0_xn, Bicubic1D<W, Ave, 0>)
H26L_WIDTH_ROUTINE(H26L_bicubic_block_x0y13_xn, Bicubic1D<W, Ave, 1>)
H26L_WIDTH_ROUTINE(H26L_bicubic_block_xnyn_xn, BicubicTwoPass<W, Ave>)
H26L_WIDTH_ROUTINE(H26L_tap_block_x2y0_xn, TapHalf<W, Ave, 0>)
H26L_WIDTH_ROUTINE(H26L_tap_block_x0y2_xn, TapHalf<W, Ave, 1>)
H26L_WIDTH_ROUTINE(H26L_tap_block_x2y2_xn, TapCenter<W, Ave>)
#undef H26L_WIDTH_ROUTINE

// Position function: fetches the reference area around (x, y) and runs the
// width routine of its family.
template <template <int, bool> class R, bool Ave>
void Position(int ref, int x, int y, H26LImageContext* img, uint8_t* dst, int width, int height)
{
    uint8_t scratch[H26L_LUMA_SCRATCH];
    int stride;
    const uint8_t* src = H26L_luma_source(img, img->ref_luma[ref], x, y, width, height, scratch, &stride);
    WidthTable<R, Ave>::at[width / 8](dst, src, stride, height, img->mv_frac_x, img->mv_frac_y);
}

}  // namespace

const uint8_t* H26L_luma_source(const H26LImageContext* img, const uint8_t* plane, int x, int y, int width, int height,
                                uint8_t* scratch, int* stride)
{
    return H26L_plane_source(plane, img->luma_stride, img->width, img->height, H26L_LUMA_BORDER, x, y, width,
                             height, scratch, stride);
}

const uint8_t* H26L_plane_source(const uint8_t* plane, int plane_stride, int plane_width, int plane_height, int border,
                                 int x, int y, int width, int height, uint8_t* scratch, int* stride)
{
    // The filters reach one sample left and up and two right and down.
    if (x - 1 >= -border && y - 1 >= -border && x + width + 2 < plane_width + border &&
        y + height + 2 < plane_height + border) {
        *stride = plane_stride;
        return plane + y * plane_stride + x;
    }
    // Vectors may point further out than the border: the area is rebuilt with
    // its coordinates held to the picture, which is what an endless border
    // of replicated edge samples would hold.
    const int cols = width + 3, rows = height + 3;
    for (int r = 0; r <= rows; ++r) {
        const int sy = std::min(std::max(y - 1 + r, 0), plane_height - 1);
        for (int c = 0; c <= cols; ++c) {
            const int sx = std::min(std::max(x - 1 + c, 0), plane_width - 1);
            scratch[r * H26L_SCRATCH_STRIDE + c] = plane[sy * plane_stride + sx];
        }
    }
    *stride = H26L_SCRATCH_STRIDE;
    return scratch + H26L_SCRATCH_STRIDE + 1;
}

namespace {

// The members of each interpolation set, in a writing and an averaging form.
// The bicubic half and quarter positions share their routines (the fraction
// picks taps, rounding and shift).
template <bool Ave>
struct BicubicSet {
    static constexpr H26LLumaBlock x0y0 = Position<H26L_copy_xn, Ave>;
    static constexpr H26LLumaBlock xny0 = Position<H26L_bicubic_block_x13y0_xn, Ave>;
    static constexpr H26LLumaBlock x0yn = Position<H26L_bicubic_block_x0y13_xn, Ave>;
    static constexpr H26LLumaBlock xnyn = Position<H26L_bicubic_block_xnyn_xn, Ave>;
};

template <bool Ave>
struct TapSet {
    static constexpr H26LLumaBlock copy = Position<H26L_copy_xn, Ave>;
    static constexpr H26LLumaBlock x2y0 = Position<H26L_tap_block_x2y0_xn, Ave>;
    static constexpr H26LLumaBlock x0y2 = Position<H26L_tap_block_x0y2_xn, Ave>;
    static constexpr H26LLumaBlock x2y2 = Position<H26L_tap_block_x2y2_xn, Ave>;
};

}  // namespace

// Position tables by 4 * dy + dx.
#define H26L_BICUBIC_TABLE(S) \
    {S::x0y0, S::xny0, S::xny0, S::xny0, S::x0yn, S::xnyn, S::xnyn, S::xnyn, \
     S::x0yn, S::xnyn, S::xnyn, S::xnyn, S::x0yn, S::xnyn, S::xnyn, S::xnyn}
#define H26L_TAP_TABLE(S) \
    {S::copy, S::copy, S::x2y0, S::copy, S::copy, S::copy, S::copy, S::copy, \
     S::x0y2, S::copy, S::x2y2, S::copy, S::copy, S::copy, S::copy, S::copy}
const H26LLumaBlock bicubic_block[16] = H26L_BICUBIC_TABLE(BicubicSet<false>);
const H26LLumaBlock bicubic_block_add_ave[16] = H26L_BICUBIC_TABLE(BicubicSet<true>);
const H26LLumaBlock tap_block[16] = H26L_TAP_TABLE(TapSet<false>);
const H26LLumaBlock tap_block_add_ave[16] = H26L_TAP_TABLE(TapSet<true>);
#undef H26L_BICUBIC_TABLE
#undef H26L_TAP_TABLE

void H26L_ChromaBlockInterpolate(uint8_t* dst, const uint8_t* src, int stride, int size, const int w[4], bool ave)
{
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = src + y * stride + x;
            const int v = (w[0] * p[0] + w[1] * p[1] + w[2] * p[stride] + w[3] * p[stride + 1] + 32) >> 6;
            if (ave)
                Put<true>(dst + y * 8 + x, v);
            else
                Put<false>(dst + y * 8 + x, v);
        }
}

// The fixed-size forms with the weights as separate arguments.
#define H26L_CHROMA_FORM(Name, Size, Ave)                                                   \
    void Name(uint8_t* d, const uint8_t* s, int st, int a, int b, int c, int e)           \
    {                                                                                     \
        const int w[4] = {a, b, c, e};                                                    \
        H26L_ChromaBlockInterpolate(d, s, st, Size, w, Ave);                              \
    }
H26L_CHROMA_FORM(H26L_ChromaBlockInterpolate4x4, 4, false)
H26L_CHROMA_FORM(H26L_ChromaBlockInterpolate8x8, 8, false)
H26L_CHROMA_FORM(H26L_ChromaBlockInterpolate4x4_add_ave, 4, true)
H26L_CHROMA_FORM(H26L_ChromaBlockInterpolate8x8_add_ave, 8, true)
#undef H26L_CHROMA_FORM
