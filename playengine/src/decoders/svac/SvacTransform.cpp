// Inverse scan, dequantisation (seven steps per doubling) and the 4x4 and 8x8
// integer inverse transforms that add a residual block to its prediction.
#include <algorithm>
#include <cstdint>

#include "SvacDsp.h"

// Indexed by bit depth minus 8: slot 0 serves 8-bit and slot 2 10-bit samples. QX_SVACDEC_dct_init
// must run before the tables are used.
SvacIdctAdd svac_idct8_add[kSvacDepths];
SvacIdctAdd svac_idct4_add[kSvacDepths];
SvacDequant svac_dequant8;
SvacDequant svac_dequant4;

// Scan order positions; [1] serves field-coded pictures (ref_mode not -1).
// Position 45 appears twice and 40 never in the field scan, as coded.
const uint8_t svac_scan8t[2][64] = {
    {0,  8,  1,  2,  9,  16, 24, 17, 10, 3,  4,  11, 18, 25, 32, 40, 33, 26, 19, 12, 5,  6,
     13, 20, 27, 34, 41, 48, 56, 49, 42, 35, 28, 21, 14, 7,  15, 22, 29, 36, 43, 50, 57, 58,
     51, 44, 37, 30, 23, 31, 38, 45, 52, 59, 60, 53, 46, 39, 47, 54, 61, 62, 55, 63},
    {0,  1,  2,  8,  3,  4,  9,  10, 5,  6,  11, 16, 17, 7,  12, 18, 24, 13, 14, 19, 25, 26,
     32, 15, 20, 33, 21, 27, 34, 22, 28, 35, 45, 41, 23, 29, 36, 42, 48, 43, 30, 37, 49, 50,
     44, 31, 38, 51, 45, 39, 52, 46, 53, 47, 54, 56, 55, 57, 58, 59, 60, 61, 62, 63}};
const uint8_t svac_scan4t[2][16] = {{0, 4, 1, 2, 5, 8, 12, 9, 6, 3, 7, 10, 13, 14, 11, 15},
                                    {0, 1, 4, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};

// One row for each qp % 7, indexed by 4 * (column % 4) + row % 4. The step qp / 7 is applied as a
// shift on top.
const uint8_t iqcoeff4[7][16] = {{16, 16, 16, 16, 16, 17, 16, 17, 16, 16, 16, 16, 16, 17, 16, 17},
                                 {18, 18, 18, 18, 18, 19, 18, 19, 18, 18, 18, 18, 18, 19, 18, 19},
                                 {20, 21, 20, 21, 21, 22, 21, 22, 20, 21, 20, 21, 21, 22, 21, 22},
                                 {22, 23, 22, 23, 23, 24, 23, 24, 22, 23, 22, 23, 23, 24, 23, 24},
                                 {26, 27, 26, 27, 27, 28, 27, 28, 26, 27, 26, 27, 27, 28, 27, 28},
                                 {28, 29, 28, 29, 29, 30, 29, 30, 28, 29, 28, 29, 29, 30, 29, 30},
                                 {30, 31, 30, 31, 31, 33, 31, 33, 30, 31, 30, 31, 31, 33, 31, 33}};
// Sixteen weights serve all 64 positions because the pattern repeats every four columns and rows.
const uint8_t iqcoeff8[7][16] = {{32, 30, 33, 30, 30, 28, 31, 28, 33, 31, 35, 31, 30, 28, 31, 28},
                                 {36, 33, 37, 33, 33, 31, 35, 31, 37, 35, 39, 35, 33, 31, 35, 31},
                                 {40, 37, 42, 37, 37, 35, 39, 35, 42, 39, 44, 39, 37, 35, 39, 35},
                                 {44, 41, 46, 41, 41, 39, 43, 39, 46, 43, 48, 43, 41, 39, 43, 39},
                                 {52, 49, 54, 49, 49, 46, 51, 46, 54, 51, 57, 51, 49, 46, 51, 46},
                                 {56, 52, 58, 52, 52, 49, 55, 49, 58, 55, 61, 55, 52, 49, 55, 49},
                                 {60, 56, 63, 56, 56, 53, 59, 53, 63, 59, 66, 59, 56, 53, 59, 53}};

namespace {

// Escaped levels times large weights overflow 32 bits: compute wide, clamp.
int32_t scaled_level(int level, int weight, int shift)
{
    // The power of two is multiplied in, not shifted, because level may be negative.
    const int64_t v = int64_t(level) * weight * (int64_t(1) << shift);
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Rebuilds a coefficient block from (run, level) pairs, taken from the last pair to the first.
// Each run is the step from the previous scan position, not a count of zeros between two.
template <int N>
void dequant(const int16_t (*pairs)[2], int32_t* block, int qp, int count, const uint8_t* scan,
             const uint8_t (*weights)[16])
{
    // Cleared even when there are no pairs, so the block never keeps values from an earlier use.
    std::fill(block, block + N, 0);
    if (count < 1) return;
    const int side = N == 64 ? 8 : 4;
    qp = std::clamp(qp, 0, 63);
    // qp 16 gives shift 2 and row 2, which scales a weight by four.
    const int shift = qp / 7, row = qp % 7;
    // Starting at -1 lets a run of 1 reach scan index 0. In a 4x4 block, a following run of 3
    // reaches index 3, which is block position 2 in the first scan; at qp 16 its weight is 20, so
    // level 3 becomes 3 * 20 * 4 = 240.
    int position = -1;
    for (int i = count - 1; i >= 0; --i) {
        position = (position + uint16_t(pairs[i][0])) % N;
        const int p = scan[position];
        const int w = 4 * ((p % side) % 4) + ((p / side) % 4);
        block[p] = scaled_level(pairs[i][1], weights[row][w], shift);
    }
}

// Two's-complement 32-bit wrap, as the transform arithmetic is defined.
inline int32_t w32(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }

// One-dimensional 8-point transform over inputs that lie step apart. Even inputs form e and odd
// inputs form d; outputs k and 7 - k share both and differ only in the sign of d, which halves the
// multiplications.
void t8(const int32_t* in, int step, int64_t* o)
{
    const int64_t s0 = in[0], s1 = in[step], s2 = in[2 * step], s3 = in[3 * step];
    const int64_t s4 = in[4 * step], s5 = in[5 * step], s6 = in[6 * step], s7 = in[7 * step];
    const int64_t e0 = 8 * s0 + 10 * s2 + 8 * s4 + 4 * s6, e1 = 8 * s0 + 4 * s2 - 8 * s4 - 10 * s6;
    const int64_t e2 = 8 * s0 - 4 * s2 - 8 * s4 + 10 * s6, e3 = 8 * s0 - 10 * s2 + 8 * s4 - 4 * s6;
    const int64_t d0 = 12 * s1 + 10 * s3 + 6 * s5 + 3 * s7, d1 = 10 * s1 - 3 * s3 - 12 * s5 - 6 * s7;
    const int64_t d2 = 6 * s1 - 12 * s3 + 3 * s5 + 10 * s7, d3 = 3 * s1 - 6 * s3 + 10 * s5 - 12 * s7;
    const int64_t e[4] = {e0, e1, e2, e3}, d[4] = {d0, d1, d2, d3};
    for (int k = 0; k < 4; ++k) {
        o[k] = w32(e[k] + d[k]);
        o[7 - k] = w32(e[k] - d[k]);
    }
}

// The 4-point counterpart, written out in full. It fills o[0] to o[3] only.
void t4(const int32_t* in, int step, int64_t* o)
{
    const int64_t s0 = in[0], s1 = in[step], s2 = in[2 * step], s3 = in[3 * step];
    o[0] = w32(4 * s0 + 5 * s1 + 4 * s2 + 2 * s3);
    o[1] = w32(4 * s0 + 2 * s1 - 4 * s2 - 5 * s3);
    o[2] = w32(4 * s0 - 2 * s1 - 4 * s2 + 5 * s3);
    o[3] = w32(4 * s0 - 5 * s1 + 4 * s2 - 2 * s3);
}

// First pass over columns b (inputs c[b], c[N + b], ...), second over rows a
// whose outputs k land in picture row k, column a.
template <typename P, int N>
void inverse_transform(uint8_t* dst, int32_t* c, int stride)
{
    auto transform = N == 8 ? t8 : t4;
    // The 8x8 transform drops 3 bits after the first pass and 11 after the second, the 4x4 drops
    // all 10 at the end. round is half the final divisor. A lone first coefficient of 512 gives
    // 4096 >> 3 = 512, then 4096 again, and (4096 + 1024) >> 11 adds 2 to each sample.
    const int first_shift = N == 8 ? 3 : 0;
    const int round = N == 8 ? 1024 : 512, shift = N == 8 ? 11 : 10;
    int64_t o[8];
    for (int b = 0; b < N; ++b) {
        // The transform reads the whole column into o before the results overwrite it, so the pass
        // can work in place. The caller's block holds intermediate values afterwards.
        transform(c + b, N, o);
        for (int k = 0; k < N; ++k) c[N * k + b] = int32_t(o[k] >> first_shift);
    }
    for (int a = 0; a < N; ++a) {
        transform(c + N * a, 1, o);
        for (int k = 0; k < N; ++k) {
            // Row a of the coefficients becomes column a of the picture, which is why the weight
            // and scan tables address the block transposed.
            P* sample = svac_row<P>(dst, stride, k) + a;
            *sample = svac_clip_sample<P>(int(*sample) + (w32(o[k] + round) >> shift));
        }
    }
}

}  // namespace

// Any nonzero scan_flag selects the field scan.
void svac_dequant8_c(const int16_t (*pairs)[2], int32_t* block, int qp, int count, int scan_flag)
{
    dequant<64>(pairs, block, qp, count, svac_scan8t[scan_flag ? 1 : 0], iqcoeff8);
}

void svac_dequant4_c(const int16_t (*pairs)[2], int32_t* block, int qp, int count, int scan_flag)
{
    dequant<16>(pairs, block, qp, count, svac_scan4t[scan_flag ? 1 : 0], iqcoeff4);
}

void QX_SVACDEC_svac_inverse_transform_8x8(uint8_t* dst, int32_t* block, int stride)
{
    inverse_transform<uint8_t, 8>(dst, block, stride);
}
// The 10-bit versions differ only in the sample type, which sets how dst is addressed and the
// range results are clipped to.
void QX_SVACDEC_svac_inverse_transform_8x8_10b(uint8_t* dst, int32_t* block, int stride)
{
    inverse_transform<uint16_t, 8>(dst, block, stride);
}
void QX_SVACDEC_svac_inverse_transform_4x4(uint8_t* dst, int32_t* block, int stride)
{
    inverse_transform<uint8_t, 4>(dst, block, stride);
}
void QX_SVACDEC_svac_inverse_transform_4x4_10b(uint8_t* dst, int32_t* block, int stride)
{
    inverse_transform<uint16_t, 4>(dst, block, stride);
}

// Slot 1 is left unset: start_picture refuses 9-bit streams, so it is not reached from there.
void QX_SVACDEC_dct_init()
{
    svac_idct8_add[0] = QX_SVACDEC_svac_inverse_transform_8x8;
    svac_idct8_add[2] = QX_SVACDEC_svac_inverse_transform_8x8_10b;
    svac_idct4_add[0] = QX_SVACDEC_svac_inverse_transform_4x4;
    svac_idct4_add[2] = QX_SVACDEC_svac_inverse_transform_4x4_10b;
}

// Has to run before a block is dequantised through the pointers.
void QX_SVACDEC_quant_init()
{
    svac_dequant8 = svac_dequant8_c;
    svac_dequant4 = svac_dequant4_c;
}
