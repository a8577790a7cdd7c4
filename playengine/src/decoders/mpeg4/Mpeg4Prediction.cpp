// Intra AC/DC prediction, the field motion vector predictor, dequantisation and
// the weighting matrices of MPEG quantisation.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Mpeg4Types.h"

namespace mpeg4 {

namespace {

// Stands in for a neighbour that cannot be used. Its DC is on the scaled level, so with a
// dc_scaler of 8 it predicts 1024 / 8 = 128; its AC values predict nothing.
const int16_t default_acdc_values[15] = {1024, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Entry 0 is not used by DequantIntraMpeg, which scales the DC coefficient by dcScaler instead.
const uint8_t default_intra_matrix[64] = {
    8,  17, 18, 19, 21, 23, 25, 27, 17, 18, 19, 21, 23, 25, 27, 28, 20, 21, 22, 23, 24, 26,
    28, 30, 21, 22, 23, 24, 26, 28, 30, 32, 22, 23, 24, 26, 28, 30, 32, 35, 23, 24, 26, 28,
    30, 32, 35, 38, 25, 26, 28, 30, 32, 35, 38, 41, 27, 28, 30, 32, 35, 38, 41, 45,
};
const uint8_t default_inter_matrix[64] = {
    16, 17, 18, 19, 20, 21, 22, 23, 17, 18, 19, 20, 21, 22, 23, 24, 18, 19, 20, 21, 22, 23,
    24, 25, 19, 20, 21, 22, 23, 24, 26, 27, 20, 21, 22, 23, 25, 26, 27, 28, 21, 22, 23, 24,
    26, 27, 28, 30, 22, 23, 24, 26, 27, 28, 30, 31, 23, 24, 25, 27, 28, 30, 31, 33,
};

struct Dividers {
    int32_t v[32];
    Dividers()
    {
        v[0] = 0;
        // Reciprocals in 16-bit fixed point. The added 1 keeps exact quotients from falling one
        // short when the product is shifted down: 6 / 3 is 6 * 21846 >> 16 = 2, where 21845 would
        // give 1.
        for (int q = 1; q < 32; ++q) v[q] = 65536 / q + 1;
    }
};
const Dividers divider;

inline bool IsIntra(const MACROBLOCK& mb)
{
    return mb.mode == MODE_INTRA || mb.mode == MODE_INTRA_Q;
}

inline int16_t Saturate(int v)
{
    return int16_t(v < -2048 ? -2048 : (v > 2047 ? 2047 : v));
}

// Rounded division with halves away from zero.
inline int RoundedDiv(int v, int d)
{
    // Zero takes the second branch and still gives 0, since h is smaller than d. For example -12 /
    // 8 becomes (-12 - 4) / 8 = -2.
    const int h = d >> 1;
    return v > 0 ? (v + h) / d : (v - h) / d;
}

// Converts a quantised coefficient from one quantiser to another, as c * from / to, rounded to
// nearest. For c 5, from 8 and to 10 it computes (5 + 40) * 6554 >> 16 = 4. Negative values are
// handled by magnitude so that both signs round alike. The target quantiser must be 1 to 31 to
// index the divider table.
inline int Rescale(int c, int from, int to)
{
    if (c == 0) return 0;
    if (c > 0) return int(((int64_t(to >> 1) + int64_t(from) * c) * divider.v[to]) >> 16);
    return -int(((int64_t(to >> 1) - int64_t(from) * c) * divider.v[to]) >> 16);
}

}  // namespace

void MPEG4_DEC_predict_acdc(MACROBLOCK* mbs, int x, int y, int mb_width, int block, int quant, int dc_scaler,
                            int16_t* predictors, int bound, bool acToo)
{
    const int index = x + y * mb_width;
    MACROBLOCK* cur = &mbs[index];
    const MACROBLOCK* left = nullptr;
    const MACROBLOCK* top = nullptr;
    const MACROBLOCK* diag = nullptr;
    // A neighbour counts only if it is intra and its index is not below bound, so prediction does
    // not reach back before that macroblock. With bound at least 0, the same test excludes the row
    // above the picture.
    if (x > 0 && index - 1 >= bound && IsIntra(mbs[index - 1])) left = &mbs[index - 1];
    if (index - mb_width >= bound && IsIntra(mbs[index - mb_width])) top = &mbs[index - mb_width];
    if (x > 0 && index - mb_width - 1 >= bound && IsIntra(mbs[index - mb_width - 1]))
        diag = &mbs[index - mb_width - 1];

    const int16_t* pLeft = default_acdc_values;
    const int16_t* pTop = default_acdc_values;
    const int16_t* pDiag = default_acdc_values;
    int leftQuant = quant, topQuant = quant;
    switch (block) {
    case 0:
        if (left) pLeft = left->pred_values[1], leftQuant = left->quant;
        if (top) pTop = top->pred_values[2], topQuant = top->quant;
        if (diag) pDiag = diag->pred_values[3];
        break;
    case 1:
        // Neighbours inside the current macroblock need no rescaling, so the quantiser stays at
        // quant. Their pred_values must already be filled by MPEG4_DEC_add_acdc, which is why the
        // blocks have to be processed in order.
        pLeft = cur->pred_values[0];
        if (top) pTop = top->pred_values[3], topQuant = top->quant, pDiag = top->pred_values[2];
        break;
    case 2:
        if (left) pLeft = left->pred_values[3], leftQuant = left->quant, pDiag = left->pred_values[1];
        pTop = cur->pred_values[0];
        break;
    case 3:
        pLeft = cur->pred_values[2];
        pTop = cur->pred_values[1];
        pDiag = cur->pred_values[0];
        break;
    case 4:
    case 5:
        if (left) pLeft = left->pred_values[block], leftQuant = left->quant;
        if (top) pTop = top->pred_values[block], topQuant = top->quant;
        if (diag) pDiag = diag->pred_values[block];
        break;
    default:
        break;
    }

    const int L = pLeft[0], A = pTop[0], D = pDiag[0];
    // The smaller gradient picks the side. With left 1000, diagonal 1008 and top 1200 the
    // differences are 8 and 192, so the block is predicted from above; a tie goes to the left.
    if (std::abs(L - D) < std::abs(D - A)) {
        cur->acpred_directions[block] = 1;
        // The stored DC is on the scaled level and is divided down to the quantised one. Without
        // AC prediction, entries 1 to 7 keep what the caller put there; MPEG4_DEC_add_acdc adds
        // them for direction 1 or 2, so they must then be zero.
        predictors[0] = int16_t(RoundedDiv(A, dc_scaler));
        if (acToo)
            for (int i = 1; i < 8; ++i) predictors[i] = int16_t(Rescale(pTop[i], topQuant, quant));
    } else {
        cur->acpred_directions[block] = 2;
        predictors[0] = int16_t(RoundedDiv(L, dc_scaler));
        if (acToo)
            for (int i = 1; i < 8; ++i) predictors[i] = int16_t(Rescale(pLeft[i + 7], leftQuant, quant));
    }
}

// Adds the prediction to the decoded coefficients and records the result for later neighbours. It
// relies on the direction left by MPEG4_DEC_predict_acdc for the same block: 1 adds along the
// first row, 2 down the first column.
void MPEG4_DEC_add_acdc(MACROBLOCK* mb, int block, int16_t* coeff, int dc_scaler, const int16_t* predictors)
{
    const int direction = mb->acpred_directions[block];
    int16_t* pred = mb->pred_values[block];
    coeff[0] = int16_t(coeff[0] + predictors[0]);
    pred[0] = Saturate(coeff[0] * dc_scaler);
    if (direction == 1)
        for (int i = 1; i < 8; ++i) coeff[i] = int16_t(coeff[i] + predictors[i]);
    else if (direction == 2)
        for (int i = 1; i < 8; ++i) coeff[i * 8] = int16_t(coeff[i * 8] + predictors[i]);
    // Both edges are saved whatever the direction, because a later block may predict from either.
    // They are stored after the addition and still quantised: the row in entries 1 to 7, the
    // column in 8 to 14.
    for (int i = 1; i < 8; ++i) {
        pred[i] = coeff[i];
        pred[i + 7] = coeff[i * 8];
    }
}

VECTOR MPEG4_DEC_get_pmv2_interlaced(const MACROBLOCK* mbs, int mb_width, int bound, int x, int y)
{
    const int index = x + y * mb_width;
    VECTOR v[3] = {{0, 0}, {0, 0}, {0, 0}};
    int available = 0, last = 0;
    auto take = [&](int slot, const MACROBLOCK& mb, int block) {
        // A field-predicted neighbour contributes its averaged vector instead of a block vector.
        v[slot] = mb.field_pred ? mb.field_mv_avg : mb.mv[block];
        ++available;
        last = slot;
    };
    if (x > 0 && index - 1 >= bound) take(0, mbs[index - 1], 1);
    if (y > 0 && index - mb_width >= bound) take(1, mbs[index - mb_width], 2);
    if (y > 0 && x + 1 < mb_width && index - mb_width + 1 >= bound) take(2, mbs[index - mb_width + 1], 2);
    // A single available neighbour is used as it is. With two, the missing one enters the median
    // as zero: x values 4 and -2 give median(4, -2, 0) = 0.
    if (available == 0) return {0, 0};
    if (available == 1) return v[last];
    auto median = [](int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); };
    return {median(v[0].x, v[1].x, v[2].x), median(v[0].y, v[1].y, v[2].y)};
}

const uint8_t* MPEG4_DEC_get_default_intra_matrix()
{
    return default_intra_matrix;
}

const uint8_t* MPEG4_DEC_get_default_inter_matrix()
{
    return default_inter_matrix;
}

void MPEG4_DEC_set_intra_matrix1(QuantMatrices* m, const uint8_t* matrix)
{
    for (int i = 0; i < 64; ++i) m->intra[i] = matrix[i];
}

void MPEG4_DEC_set_inter_matrix1(QuantMatrices* m, const uint8_t* matrix)
{
    for (int i = 0; i < 64; ++i) m->inter[i] = matrix[i];
}

void MPEG4_DEC_init_mpeg_matrix(QuantMatrices* m)
{
    MPEG4_DEC_set_intra_matrix1(m, default_intra_matrix);
    MPEG4_DEC_set_inter_matrix1(m, default_inter_matrix);
}

namespace {

// The matrix argument is ignored; it keeps the signature equal to the MPEG variant so that both
// fit the same kind of table entry.
void DequantIntraH263(int16_t* data, const int16_t* coeff, int quant, int dcScaler, const QuantMatrices*)
{
    // qadd is always odd for quant of 1 or more, and q2 * c is even, so nonzero results are odd
    // before clamping. With quant 4, a coefficient of 3 becomes 24 + 3 = 27 and -3 becomes -27.
    const int q2 = quant * 2, qadd = (quant & 1) ? quant : quant - 1;
    data[0] = Saturate(coeff[0] * dcScaler);
    for (int i = 1; i < 64; ++i) {
        const int c = coeff[i];
        data[i] = c == 0 ? 0 : c > 0 ? int16_t(std::min(q2 * c + qadd, 2047)) : int16_t(std::max(q2 * c - qadd, -2048));
    }
}

void DequantInterH263(int16_t* data, const int16_t* coeff, int quant, const QuantMatrices*)
{
    const int q2 = quant * 2, qadd = (quant & 1) ? quant : quant - 1;
    for (int i = 0; i < 64; ++i) {
        const int c = coeff[i];
        data[i] = c == 0 ? 0 : c > 0 ? int16_t(std::min(q2 * c + qadd, 2047)) : int16_t(std::max(q2 * c - qadd, -2048));
    }
}

void DequantIntraMpeg(int16_t* data, const int16_t* coeff, int quant, int dcScaler, const QuantMatrices* m)
{
    data[0] = Saturate(coeff[0] * dcScaler);
    for (int i = 1; i < 64; ++i) {
        const int c = coeff[i];
        if (c == 0) {
            data[i] = 0;
            continue;
        }
        // The magnitude is scaled and shifted before the sign returns, so both signs truncate
        // toward zero. A coefficient of 2 with weight 17 and quant 5 gives 170 >> 3 = 21. The
        // 64-bit product cannot overflow before the clamp.
        const int64_t v = (int64_t(std::abs(c)) * m->intra[i] * quant) >> 3;
        data[i] = c > 0 ? int16_t(std::min<int64_t>(v, 2047)) : int16_t(-std::min<int64_t>(v, 2048));
    }
}

void DequantInterMpeg(int16_t* data, const int16_t* coeff, int quant, const QuantMatrices* m)
{
    uint32_t sum = 0;
    for (int i = 0; i < 64; ++i) {
        const int c = coeff[i];
        if (c == 0) {
            data[i] = 0;
            continue;
        }
        // Unlike the intra case, half a step is added to the magnitude: coefficient 1 with weight
        // 17 and quant 5 gives 3 * 17 * 5 >> 4 = 15.
        const int64_t v = (int64_t(2 * std::abs(c) + 1) * m->inter[i] * quant) >> 4;
        data[i] = c > 0 ? int16_t(std::min<int64_t>(v, 2047)) : int16_t(-std::min<int64_t>(v, 2048));
        sum += uint32_t(data[i]);
    }
    // Mismatch control: the sum of the clamped outputs must be odd, so an even sum flips the
    // lowest bit of the last coefficient. An all-zero block therefore leaves with data[63] equal
    // to 1. The parity also holds for negative values in the unsigned sum.
    if ((sum & 1) == 0) data[63] ^= 1;
}

}  // namespace

void InstallPlainDequant(Routines& r)
{
    r.dequant_intra = DequantIntraH263;
    r.dequant_inter = DequantInterH263;
    r.dequant4_intra = DequantIntraMpeg;
    r.dequant4_inter = DequantInterMpeg;
}

}  // namespace mpeg4
