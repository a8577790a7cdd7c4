// Intra prediction routines (luma 4x4 and 8x8, chroma 8x8) and the scalable
// mode's upsampling of the base layer, at 8 and 10 bits.
#include <cstdio>

#include "SvacDsp.h"
#include "SvacMem.h"

// A table row starts at depth times the mode count and the mode is added to it.
// QX_SVACDEC_predict_init fills rows 0 and 2 only, so it has to run before the first prediction,
// and row 1 keeps null pointers.
SvacIntraPred intra_pred_l_4x4[kSvacDepths * kSvacLumaModes];
SvacIntraPred intra_pred_l[kSvacDepths * kSvacLumaModes];
SvacIntraPred intra_pred_c[kSvacDepths * kSvacChromaModes];
SvacSvcPred intra_pred_svc_l[kSvacDepths];
SvacSvcPred intra_pred_svc_c[kSvacDepths];

// A coded mode that needs the missing neighbour maps to -1.
const int8_t left_modifier_l[kSvacLumaModes] = {0, -1, 6, -1, -1, 7, 6, 7};
// The replacements chain when both neighbours are missing, left table first. Luma mode 2, which
// averages both sides, becomes 6 (top only) without a left neighbour, and then 7 (mid-grey) when
// the top is missing too.
const int8_t top_modifier_l[kSvacLumaModes] = {-1, 1, 5, -1, -1, 5, 7, 7};
const int8_t left_modifier_c[kSvacChromaModes] = {5, -1, 2, -1, 6, 5, 6};
const int8_t top_modifier_c[kSvacChromaModes] = {4, 1, -1, -1, 4, 6, 6};

namespace {

// Weights 1, 2, 1 with rounding: F(10, 20, 30) is (10 + 40 + 30 + 2) >> 2 = 20.
inline int F(int a, int b, int c) { return (a + 2 * b + c + 2) >> 2; }

// Each routine fills P[y][x] of an N x N block from T and L.
template <typename P, int N, typename Value>
void fill(uint8_t* dst, const uint8_t* top, const uint8_t* left, int stride, Value value)
{
    // Index 0 of both arrays is the corner sample and the block's own neighbours start at index 1.
    // pred_down_left reads furthest, up to index 2N + 1, so the loaders must supply valid samples
    // up to 17 for an 8x8 block and up to 9 for a 4x4 block.
    const P* T = reinterpret_cast<const P*>(top);
    const P* L = reinterpret_cast<const P*>(left);
    for (int y = 0; y < N; ++y) {
        P* row = svac_row<P>(dst, stride, y);
        for (int x = 0; x < N; ++x) row[x] = P(value(T, L, x, y));
    }
}

// One routine per formula of P[y][x] in T, L, x and y.
#define SVAC_INTRA(name, expr)                                                                          \
    template <typename P, int N>                                                                        \
    void name(uint8_t* dst, const uint8_t* top, const uint8_t* left, int stride)                        \
    {                                                                                                   \
        fill<P, N>(dst, top, left, stride,                                                              \
                   []([[maybe_unused]] const P* T, [[maybe_unused]] const P* L, [[maybe_unused]] int x, \
                      [[maybe_unused]] int y) { return (expr); });                                      \
    }

// The offset of 1 skips the corner. In pred_down_right the value depends only on x - y, so x = 3,
// y = 1 gives F(T[1], T[2], T[3]), and the main diagonal filters across the corner.
SVAC_INTRA(pred_vert, T[x + 1])
SVAC_INTRA(pred_horiz, L[y + 1])
SVAC_INTRA(pred_lp, (F(T[x], T[x + 1], T[x + 2]) + F(L[y], L[y + 1], L[y + 2])) >> 1)
SVAC_INTRA(pred_lp_left, F(L[y], L[y + 1], L[y + 2]))
SVAC_INTRA(pred_lp_top, F(T[x], T[x + 1], T[x + 2]))
SVAC_INTRA(pred_dc_128, (kSvacSampleMax<P> + 1) / 2)
SVAC_INTRA(pred_down_left,
           (F(T[x + y + 1], T[x + y + 2], T[x + y + 3]) + F(L[x + y + 1], L[x + y + 2], L[x + y + 3])) >> 1)
SVAC_INTRA(pred_down_right, x > y   ? F(T[x - y - 1], T[x - y], T[x - y + 1])
                            : x < y ? F(L[y - x - 1], L[y - x], L[y - x + 1])
                                    : (L[1] + 2 * T[0] + T[1] + 2) >> 2)
#undef SVAC_INTRA

template <typename P>
void pred_plane(uint8_t* dst, const uint8_t* top, const uint8_t* left, int stride)
{
    // Fits a plane to the neighbours. H and V are slopes weighted by distance from index 4, so
    // only indices 0 to 8 are read.
    const P* T = reinterpret_cast<const P*>(top);
    const P* L = reinterpret_cast<const P*>(left);
    int H = 0, V = 0;
    for (int i = 1; i <= 4; ++i) {
        H += i * (T[4 + i] - T[4 - i]);
        V += i * (L[4 + i] - L[4 - i]);
    }
    // b and c are slopes in 1/32 of a sample: a top row rising by 10 per sample gives H = 600 and
    // b = 319. Flat neighbours of 100 give a = 3200 and a result of 3216 >> 5 = 100. Extrapolation
    // can leave the sample range, hence the clip below.
    const int b = (17 * H + 16) >> 5, c = (17 * V + 16) >> 5, a = 16 * (T[8] + L[8]);
    for (int y = 0; y < 8; ++y) {
        P* row = svac_row<P>(dst, stride, y);
        for (int x = 0; x < 8; ++x) row[x] = svac_clip_sample<P>((a + b * (x - 3) + c * (y - 3) + 16) >> 5);
    }
}

template <typename P>
inline P upsample(int a, int b, int c, int d)
{
    // The taps sum to 16, so flat areas keep their value. The negative outer taps can overshoot,
    // as 0, 100, 100, 0 gives 113, so the result must be clipped.
    return svac_clip_sample<P>((-a + 9 * b + 9 * c - d + 8) >> 4);
}

// Doubles a W-wide, n-row area of the base layer: even output samples of even
// rows are the base samples; the others come from the four-tap filter, first
// down the columns (stored clipped), then along the rows.
template <typename P, int W>
void pred_svc(uint8_t* dst, const uint8_t* src, int dst_stride, int src_stride, int n)
{
    // mid holds 16 rows, which is two per base row, so more than 8 rows would overrun it.
    if (n > 8) {
        svac_report_check("n <= 8", "predict", __LINE__);
        return;
    }
    if (n <= 0) return;
    // Columns -1 to W + 1 are stored shifted by one, because the row filter needs one sample
    // before the area and two after it.
    P mid[16][W + 3];
    auto S = [&](int i, int j) { return int(svac_row<P>(src, src_stride, i)[j]); };
    // Reads base rows -1 to n + 1 as well as the extra columns, so the caller must have filled the
    // picture margin wherever the area touches a border.
    for (int i = 0; i < n; ++i)
        for (int j = -1; j <= W + 1; ++j) {
            mid[2 * i][j + 1] = P(S(i, j));
            mid[2 * i + 1][j + 1] = upsample<P>(S(i - 1, j), S(i, j), S(i + 1, j), S(i + 2, j));
        }
    for (int r = 0; r < 2 * n; ++r) {
        P* out = svac_row<P>(dst, dst_stride, r);
        const P* I = mid[r] + 1;
        for (int k = 0; k < W; ++k) {
            out[2 * k] = I[k];
            out[2 * k + 1] = upsample<P>(I[k - 1], I[k], I[k + 1], I[k + 2]);
        }
    }
}

template <typename P>
void fill_row(int depth)
{
    SvacIntraPred* l4 = intra_pred_l_4x4 + depth * kSvacLumaModes;
    SvacIntraPred* l8 = intra_pred_l + depth * kSvacLumaModes;
    // The position in these lists is the mode number used by the stream and by the modifier
    // tables, so the order must not change. Luma and chroma differ: mode 0 is vertical for luma
    // but the two-sided low-pass for chroma.
    const SvacIntraPred luma4[kSvacLumaModes] = {pred_vert<P, 4>,      pred_horiz<P, 4>,      pred_lp<P, 4>,
                                                 pred_down_left<P, 4>, pred_down_right<P, 4>, pred_lp_left<P, 4>,
                                                 pred_lp_top<P, 4>,    pred_dc_128<P, 4>};
    const SvacIntraPred luma8[kSvacLumaModes] = {pred_vert<P, 8>,      pred_horiz<P, 8>,      pred_lp<P, 8>,
                                                 pred_down_left<P, 8>, pred_down_right<P, 8>, pred_lp_left<P, 8>,
                                                 pred_lp_top<P, 8>,    pred_dc_128<P, 8>};
    const SvacIntraPred chroma[kSvacChromaModes] = {pred_lp<P, 8>,    pred_horiz<P, 8>,   pred_vert<P, 8>,
                                                    pred_plane<P>,    pred_lp_left<P, 8>, pred_lp_top<P, 8>,
                                                    pred_dc_128<P, 8>};
    for (int m = 0; m < kSvacLumaModes; ++m) {
        l4[m] = luma4[m];
        l8[m] = luma8[m];
    }
    for (int m = 0; m < kSvacChromaModes; ++m) intra_pred_c[depth * kSvacChromaModes + m] = chroma[m];
    // The width is that of the base area: 8 luma columns become 16, and 4 chroma columns become 8.
    intra_pred_svc_l[depth] = pred_svc<P, 8>;
    intra_pred_svc_c[depth] = pred_svc<P, 4>;
}

}  // namespace

void QX_SVACDEC_predict_init(int)
{
    // The row number is the bit depth minus 8, so 8-bit samples use row 0 and 10-bit samples,
    // stored in 16 bits, use row 2.
    fill_row<uint8_t>(0);
    fill_row<uint16_t>(2);
}
