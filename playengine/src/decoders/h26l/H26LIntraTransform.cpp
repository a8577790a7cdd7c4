// Sample-level tools of H.26L reconstruction: intra predictors (4x4, 16x16 and
// the alternative tool set's 8x8) and the inverse transforms that add a
// residual to a prediction.
#include <cstdio>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "H26LContext.h"

namespace {

// Each entry equals min(r + 2 * c, 5): one row down moves half a sample along the six-entry edge
// list P, one column right a whole sample. Row 1, column 1 gives 3, and positions past the end
// stay on the last edge sample, entry 5.
constexpr int MAP[4][4] = {{0, 2, 4, 5}, {1, 3, 5, 5}, {2, 4, 5, 5}, {3, 5, 5, 5}};

// Through the clipping table, with the index held to its range: residuals of
// damaged streams can exceed what the table covers.
inline uint8_t Clip(const uint8_t* clip, int v)
{
    // Negative values index backwards, so clip has to point at least 512 entries into its table,
    // with 512 more from there on.
    return clip[v < -512 ? -512 : v > 511 ? 511 : v];
}

inline int F3(int a, int b, int c)
{
    // The weights add up to 4, so the result stays within the range of the inputs: 10, 20, 30
    // gives (80 + 2) >> 2 = 20.
    return (a + 2 * b + c + 2) >> 2;
}

void Fill(uint8_t* dst, int stride, int size, int value)
{
    for (int y = 0; y < size; ++y) std::memset(dst + y * stride, value, size);
}

// One 4-point stage of the 4x4 inverse transform.
inline void Butterfly4(int k0, int k1, int k2, int k3, int out[4])
{
    // k1 and k3 enter once whole and once halved, and the halving drops the low bit, so regrouping
    // the terms would change results. k1 = 64 alone gives 64, 32, -32, -64.
    const int e0 = k0 + k2, e1 = k0 - k2, e2 = (k1 >> 1) - k3, e3 = k1 + (k3 >> 1);
    out[0] = e0 + e3;
    out[1] = e1 + e2;
    out[2] = e1 - e2;
    out[3] = e0 - e3;
}

inline void Butterfly8(const int d[8], int out[8])
{
    // The even inputs form b0 to b6, the odd ones b1 to b7, and outputs i and 7 - i add and
    // subtract the same pair. d[1] = 64 alone gives 96, 80, 48, 24, then the same values negated
    // in reverse order.
    const int a0 = d[0] + d[4], a4 = d[0] - d[4], a2 = (d[2] >> 1) - d[6], a6 = d[2] + (d[6] >> 1);
    const int b0 = a0 + a6, b2 = a4 + a2, b4 = a4 - a2, b6 = a0 - a6;
    const int a1 = -d[3] + d[5] - d[7] - (d[7] >> 1);
    const int a3 = d[1] + d[7] - d[3] - (d[3] >> 1);
    const int a5 = -d[1] + d[7] + d[5] + (d[5] >> 1);
    const int a7 = d[3] + d[5] + d[1] + (d[1] >> 1);
    const int b1 = a1 + (a7 >> 2), b7 = a7 - (a1 >> 2), b3 = a3 + (a5 >> 2), b5 = (a3 >> 2) - a5;
    out[0] = b0 + b7;
    out[1] = b2 + b5;
    out[2] = b4 + b3;
    out[3] = b6 + b1;
    out[4] = b6 - b1;
    out[5] = b4 - b3;
    out[6] = b2 - b5;
    out[7] = b0 - b7;
}

void pred8x8_dc(uint8_t* dst, const uint8_t* src, int ds, int ss, bool top, bool left)
{
    // An edge whose flag is false is not read at all. With both edges 16 samples are averaged,
    // with one 8, with none the result is mid-grey 128. A top row of 100 and a left column of 50
    // sum to 1200, giving 1208 >> 4 = 75.
    int sum = 0;
    for (int i = 0; i < 8; ++i) sum += (top ? src[i - ss] : 0) + (left ? src[i * ss - 1] : 0);
    const int v = top && left ? (sum + 8) >> 4 : top || left ? (sum + 4) >> 3 : 128;
    Fill(dst, ds, 8, v);
}

void H26L_pred8x8_dc_c(uint8_t* d, const uint8_t* s, int ds, int ss)
{
    pred8x8_dc(d, s, ds, ss, true, true);
}
void H26L_pred8x8_left_dc_c(uint8_t* d, const uint8_t* s, int ds, int ss)
{
    pred8x8_dc(d, s, ds, ss, false, true);
}
void H26L_pred8x8_top_dc_c(uint8_t* d, const uint8_t* s, int ds, int ss)
{
    pred8x8_dc(d, s, ds, ss, true, false);
}
void H26L_pred8x8_128_dc_c(uint8_t* d, const uint8_t* s, int ds, int ss)
{
    pred8x8_dc(d, s, ds, ss, false, false);
}
void H26L_pred8x8_vertical_c(uint8_t* d, const uint8_t* s, int ds, int ss)
{
    for (int y = 0; y < 8; ++y) std::memcpy(d + y * ds, s - ss, 8);
}
void H26L_pred8x8_horizontal_c(uint8_t* d, const uint8_t* s, int ds, int ss)
{
    for (int y = 0; y < 8; ++y) std::memset(d + y * ds, s[y * ss - 1], 8);
}

// Returns 1, which the 4x4 and 16x16 predictors hand on as failure with their part of mpr left
// unwritten. The macroblock layer differs: there -1 is failure and 1 can be success.
int IllegalMode(int mode)
{
    Velkor::Infra::printDiagnostic(2, "Error: illegal prediction mode input: %d\n", mode);
    return 1;
}

}  // namespace

// The order is fixed by the indices H26L_intrapred8x8 computes: 0, 1, 3 and 5 are the DC variants
// for both edges, left, top and none, while 2 and 4 are coded modes used directly.
const H26LPred8x8 H26L_pred8x8_table[6] = {H26L_pred8x8_dc_c,        H26L_pred8x8_left_dc_c,
                                           H26L_pred8x8_vertical_c,  H26L_pred8x8_top_dc_c,
                                           H26L_pred8x8_horizontal_c, H26L_pred8x8_128_dc_c};

// Rows go by quantiser modulo 6 and the caller shifts left once per full 6 steps, so after the
// last row's 28 the next step is 16 << 1 = 32. Within a row the value depends on whether the row
// and column of the coefficient are even or odd.
const int dequant_coef[6][16] = {
    {16, 20, 16, 20, 20, 26, 20, 26, 16, 20, 16, 20, 20, 26, 20, 26},
    {18, 23, 18, 23, 23, 29, 23, 29, 18, 23, 18, 23, 23, 29, 23, 29},
    {20, 25, 20, 25, 25, 32, 25, 32, 20, 25, 20, 25, 25, 32, 25, 32},
    {22, 28, 22, 28, 28, 36, 28, 36, 22, 28, 22, 28, 28, 36, 28, 36},
    {25, 32, 25, 32, 32, 40, 32, 40, 25, 32, 25, 32, 32, 40, 32, 40},
    {28, 36, 28, 36, 36, 45, 36, 45, 28, 36, 28, 36, 36, 45, 36, 45},
};

// Predicts from the picture in cur_luma but writes to mpr, 16 bytes per row. Blocks inside the
// macroblock use their neighbours' samples, so each block must be reconstructed into the picture
// before the next one is predicted. Negative ipred cells mark missing neighbours.
int H26L_intrapred4x4(H26LImageContext* img, int x, int y, int block_x, int block_y)
{
    const int mode = img->ipred[block_y + 1][block_x + 1];
    const bool up = img->ipred[block_y][block_x + 1] >= 0;
    const bool left = img->ipred[block_y + 1][block_x] >= 0;
    const int stride = img->luma_stride;
    const uint8_t* s = img->cur_luma + (img->pix_y + y) * stride + img->pix_x + x;
    uint8_t* d = img->mpr + y * 16 + x;
    // Both edges are loaded before the mode is looked at, so the memory above and left of the
    // block must be readable even where up or left is false.
    const int T[4] = {s[-stride], s[1 - stride], s[2 - stride], s[3 - stride]};
    const int L[4] = {s[-1], s[stride - 1], s[2 * stride - 1], s[3 * stride - 1]};
    const int X = s[-stride - 1];
    switch (mode) {
    case 0: {
        const int st = T[0] + T[1] + T[2] + T[3], sl = L[0] + L[1] + L[2] + L[3];
        Fill(d, 16, 4, up && left ? (st + sl + 4) >> 3 : left ? (sl + 2) >> 2 : up ? (st + 2) >> 2 : 128);
        return 0;
    }
    case 1:
    case 5: {
        // Mode 5 is mode 1 mirrored on the diagonal: it takes the left edge and swaps row and
        // column in MAP. P alternates truncated averages of two neighbours with whole samples.
        const int* e = mode == 1 ? T : L;
        const int P[6] = {(e[0] + e[1]) >> 1, e[1], (e[1] + e[2]) >> 1, e[2], (e[2] + e[3]) >> 1, e[3]};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) d[r * 16 + c] = uint8_t(P[mode == 1 ? MAP[r][c] : MAP[c][r]]);
        return 0;
    }
    case 2:
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) d[r * 16 + c] = uint8_t(T[c]);
        return 0;
    case 3: {
        // Diagonal down-right over the edge L3..L0, X, T0..T3.
        const int edge[9] = {L[3], L[2], L[1], L[0], X, T[0], T[1], T[2], T[3]};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                // Index 4 is the corner X, so the main diagonal is filtered around X. i runs from
                // 1 at the bottom left to 7 at the top right, which keeps i - 1 and i + 1 inside
                // the nine entries.
                const int i = 4 + c - r;
                d[r * 16 + c] = uint8_t(F3(edge[i - 1], edge[i], edge[i + 1]));
            }
        return 0;
    }
    case 4:
        for (int r = 0; r < 4; ++r) std::memset(d + r * 16, L[r], 4);
        return 0;
    default:
        return IllegalMode(mode);
    }
}

int H26L_intrapred16x16(H26LImageContext* img, int mode)
{
    const int stride = img->luma_stride;
    const uint8_t* s = img->cur_luma + img->pix_y * stride + img->pix_x;
    const int per_row = img->width / 16;
    const int cur = img->current_mb_nr;
    const H26LMacroblock* mb = img->mb_data;
    // The slice test runs after the picture-edge test, so mb_data is not indexed before its start.
    // Of the modes below, DC alone consults up and left; the others use the edge samples as they
    // are.
    bool up = img->mb_y > 0 && mb[cur - per_row].slice_nr == mb[cur].slice_nr;
    bool left = img->mb_x > 0 && mb[cur - 1].slice_nr == mb[cur].slice_nr;
    if (img->constrained_intra) {
        const uint8_t* ib = img->intra_block;
        // intra_block has four flags per macroblock, one per 8x8 block. The edge above touches
        // blocks 2 and 3 of the upper macroblock, the left edge blocks 1 and 3 of the left one,
        // and both flags have to be set.
        up = up && ib[(cur - per_row) * 4 + 2] && ib[(cur - per_row) * 4 + 3];
        left = left && ib[(cur - 1) * 4 + 1] && ib[(cur - 1) * 4 + 3];
    }
    int T[17], L[17];  // index 0 is the above-left sample, 1..16 the edge
    T[0] = L[0] = s[-stride - 1];
    for (int i = 0; i < 16; ++i) {
        T[i + 1] = s[i - stride];
        L[i + 1] = s[i * stride - 1];
    }
    uint8_t* d = img->mpr;
    switch (mode) {
    case 0:
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) d[y * 16 + x] = uint8_t(T[x + 1]);
        return 0;
    case 1:
        for (int y = 0; y < 16; ++y) std::memset(d + y * 16, L[y + 1], 16);
        return 0;
    case 2: {
        int st = 0, sl = 0;
        for (int i = 1; i <= 16; ++i) {
            st += T[i];
            sl += L[i];
        }
        Fill(d, 16, 16, up && left ? (st + sl + 16) >> 5 : left ? (sl + 8) >> 4 : up ? (st + 8) >> 4 : 128);
        return 0;
    }
    case 3: {
        int H = 0, V = 0;
        for (int j = 1; j <= 8; ++j) {
            // At j = 8 the second operand is index 0, which is why the corner sample is stored in
            // both arrays.
            H += j * (T[8 + j] - T[8 - j]);
            V += j * (L[8 + j] - L[8 - j]);
        }
        // A slope in 1/32 sample units. An edge rising by 1 per sample gives H = 408, then 102,
        // then 510 >> 4 = 31. Shifting by 2 before the multiplication matters: H = 13 gives 0
        // here, whereas 65 >> 6 would be 1.
        const int b = (5 * (H >> 2)) >> 4, c = (5 * (V >> 2)) >> 4;
        // The trailing 16 is the rounding term for the >> 5 below, so at x = y = 7 the result is
        // the rounded mean of the two far edge samples.
        const int a = 16 * (L[16] + T[16]) + 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) d[y * 16 + x] = Clip(img->clip, (a + b * (x - 7) + c * (y - 7)) >> 5);
        return 0;
    }
    default:
        return IllegalMode(mode);
    }
}

int H26L_intrapred8x8(H26LImageContext* img, int b8)
{
    const int bx = (b8 & 1) * 2, by = (b8 >> 1) * 2;
    int mode = img->ipred[by + 1][bx + 1];
    // Modes other than 2 and 4 all become DC, in the variant that fits the available edges, so no
    // DC variant reads a missing edge.
    if (mode != 2 && mode != 4) {
        const bool up = img->ipred[by][bx + 1] >= 0, left = img->ipred[by + 1][bx] >= 0;
        mode = up && left ? 0 : !up && left ? 1 : up ? 3 : 5;
    }
    const int stride = img->luma_stride;
    const uint8_t* src = img->cur_luma + (img->pix_y + 4 * by) * stride + img->pix_x + 4 * bx;
    img->pred8x8[mode](img->mpr + 4 * by * 16 + 4 * bx, src, 16, stride);
    return 0;
}

void H26L_Idct_4x4(uint8_t* dst, int stride, const int16_t* coef, const uint8_t* pred, int pred_stride,
                   const uint8_t* clip)
{
    // Coefficients are stored as coef[4 * h + v], horizontal frequency first. The horizontal pass
    // runs before the vertical one, and since each pass drops bits, swapping them would change the
    // output.
    int16_t tmp[4][4];  // [x][v]
    for (int v = 0; v < 4; ++v) {
        int out[4];
        Butterfly4(coef[v], coef[4 + v], coef[8 + v], coef[12 + v], out);
        for (int x = 0; x < 4; ++x) tmp[x][v] = int16_t(out[x]);
    }
    for (int x = 0; x < 4; ++x) {
        int out[4];
        Butterfly4(tmp[x][0], tmp[x][1], tmp[x][2], tmp[x][3], out);
        // The prediction is scaled by 64 to share one rounding with the residual: a lone first
        // coefficient of 64 gives (64 + 64 * p + 32) >> 6 = p + 1.
        for (int y = 0; y < 4; ++y) dst[y * stride + x] = Clip(clip, (out[y] + 64 * pred[y * pred_stride + x] + 32) >> 6);
    }
}

void H26L_itrans_2(H26LImageContext* img)
{
    // Maps raster block order to the first coefficient of each 16-entry block, with blocks grouped
    // by 8x8 quarter: the third block of the top row starts quarter 1, at 64. All sixteen values
    // are copied to m first because the results overwrite them, so this has to run before the 4x4
    // transforms use them.
    static const int offset[16] = {0, 16, 64, 80, 32, 48, 96, 112, 128, 144, 192, 208, 160, 176, 224, 240};
    int m[4][4];  // [by][bx]
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = img->coef_block[offset[i]];
    int t[4][4];
    for (int y = 0; y < 4; ++y) {
        const int s0 = m[y][0] + m[y][1], s1 = m[y][0] - m[y][1], s2 = m[y][2] + m[y][3], s3 = m[y][2] - m[y][3];
        t[y][0] = s0 + s2;
        t[y][1] = s0 - s2;
        t[y][2] = s1 - s3;
        t[y][3] = s1 + s3;
    }
    // qp must be at least -8, or the table index and shift turn negative. For qp 28, q is 36 and
    // scale is 16 * 64 = 1024, so f = 1 stores 256, worth 4 sample levels after H26L_Idct_4x4.
    const int q = img->qp + 8;
    const int scale = dequant_coef[q % 6][0] * (1 << (q / 6));
    for (int x = 0; x < 4; ++x) {
        const int s0 = t[0][x] + t[1][x], s1 = t[0][x] - t[1][x], s2 = t[2][x] + t[3][x], s3 = t[2][x] - t[3][x];
        const int f[4] = {s0 + s2, s0 - s2, s1 - s3, s1 + s3};
        for (int y = 0; y < 4; ++y) img->coef_block[offset[y * 4 + x]] = int16_t((scale * f[y]) >> 2);
    }
}

void H26L_luma_idct_8x8(uint8_t* dst, const uint8_t* pred, const int16_t* coef, int stride, const uint8_t* clip)
{
    int16_t tmp[8][8];  // [x][v]
    for (int v = 0; v < 8; ++v) {
        int d[8], out[8];
        for (int h = 0; h < 8; ++h) d[h] = coef[8 * h + v];
        Butterfly8(d, out);
        for (int x = 0; x < 8; ++x) tmp[x][v] = int16_t(out[x]);
    }
    for (int x = 0; x < 8; ++x) {
        int d[8], out[8];
        for (int v = 0; v < 8; ++v) d[v] = tmp[x][v];
        Butterfly8(d, out);
        // pred is read with the 16-byte rows of mpr. The second pass is also cut to 16 bits before
        // the prediction is added, unlike in the 4x4 transform, so an overflow wraps here.
        for (int y = 0; y < 8; ++y) dst[y * stride + x] = Clip(clip, (int16_t(out[y]) + 64 * pred[y * 16 + x] + 32) >> 6);
    }
}

void H26L_chroma_idct_8x8_C(uint8_t* dst, const uint8_t* pred, const int16_t* coef, int stride, const uint8_t* clip)
{
    for (int b = 0; b < 4; ++b) {
        // The four blocks lie one after another in coef, 16 entries each, while pred has 8-byte
        // rows: b = 3 uses coef + 48 and pred + 36.
        const int x = (b & 1) * 4, y = (b >> 1) * 4;
        H26L_Idct_4x4(dst + y * stride + x, stride, coef + 16 * b, pred + y * 8 + x, 8, clip);
    }
}
