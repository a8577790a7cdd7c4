/*
 * Decodes the macroblock-level syntax elements of a slice by choosing a context model for each bin
 * and assembling the bins into values. Many choices depend on the left and top neighbours, whose
 * data sits in the current layer and its line buffers, so those must be up to date before a call.
 * Elements have to be decoded in stream order, since each call advances the arithmetic decoder and
 * adapts its models. Damaged data ends the unary loops through the exhausted test.
 */
#include "SvacCabacSyntax.h"
#include "Infra/ConsoleLog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "SvacContext.h"

namespace {

constexpr int kMvdEscapeMaxOrder = 30;

SvacCabacContext* model(SvacContext* s, int index) { return &s->cabac.contexts[index]; }
int bin(SvacContext* s, int index) { return svac_cabac_bin(&s->cabac, model(s, index)); }

// Counts 0 bins before the first 1; bin i uses model_of(i). Stops when the
// slice data is used up, so corrupt data cannot loop on.
template <typename ModelOf>
int zeros_before_one(SvacContext* s, ModelOf model_of, int first_index = 0)
{
    int count = 0;
    for (int i = first_index; !bin(s, model_of(i)); ++i) {
        ++count;
        if (svac_cabac_exhausted(&s->cabac)) break;
    }
    return count;
}

bool left_usable(const SvacLayer& l) { return l.neighbours & kSvacNeighbourLeft; }
bool top_usable(const SvacLayer& l) { return l.neighbours & kSvacNeighbourTop; }

void store_cabac_type(SvacContext* s, int value)
{
    SvacLayer& l = svac_layer(s);
    l.cabac_type_left = value;
    l.lines.cabac_type_top[l.mb_x] = uint8_t(value);
}

// Reads level and step pairs until an end bin, the pair limit or the end of the data, then hands
// them to residual.add_block in decoded order. Each set has seven models for each of the five
// values of d: one for the end bin, two for the level and two pairs for the step. After those 35
// come the models chosen by acc.
int decode_coefficients(SvacContext* s, int qp, uint8_t* dst, int stride, int luma, int size)
{
    static constexpr int T_Chr[5] = {0, 1, 2, 4, 3000};
    const int max_pairs = size == 8 ? 65 : 17;
    // Caps acc so that acc >> 1 stays within the models that follow the first 35 of the set: at
    // most 31 for size 8 and 7 for size 4.
    const int max_acc = size == 8 ? 63 : 15;
    const int set = kCtxCoefficients + kCtxCoefficientSet * ((s->ref_mode == -1 ? 0 : 2) + (luma ? 0 : 1));
    int16_t pairs[65][2];
    int d = 0, acc = 0, n = 0;
    while (n < max_pairs) {
        // There is no end bin before the first pair, so a coded block has at least one. Any first
        // level exceeds T_Chr[0], so d is above 0 from then on. The bin blends a model chosen by
        // level size with one chosen by position.
        if (d > 0 && cabac_decode_symbol_weight(&s->cabac, model(s, set + 7 * d), model(s, set + 35 + (acc >> 1))))
            break;
        const int level = 1 + zeros_before_one(s, [&](int i) { return set + 7 * d + (i ? 2 : 1); });
        const bool negative = svac_cabac_bypass(&s->cabac);
        const int run_base = set + 7 * d + (level == 1 ? 3 : 5);
        const int step = 1 + zeros_before_one(s, [&](int i) { return run_base + (i ? 1 : 0); });
        pairs[n][0] = int16_t(std::min(step, 32767));
        pairs[n][1] = int16_t(negative ? -std::min(level, 32767) : std::min(level, 32767));
        ++n;
        // d only rises: levels 1, 3, 1 take it to 1, then 3, and leave it at 3.
        if (level > T_Chr[d]) d = level <= 2 ? level : level <= 4 ? 3 : 4;
        acc = std::min(acc + step, max_acc);
        if (svac_cabac_exhausted(&s->cabac)) break;
    }
    if (s->residual.add_block) s->residual.add_block(s, pairs, n, qp, s->ref_mode != -1, dst, stride, luma, size);
    return 0;
}

}  // namespace

// Returns a count, not a flag: the number of 0 bins before the first 1.
int QX_SVACDEC_cabac_decode_mb_skip_flag(SvacContext* s)
{
    return zeros_before_one(s, [](int i) { return kCtxSkip + (i ? 1 : 0); });
}

int QX_SVACDEC_cabac_decode_svc_mode_flag(SvacContext* s)
{
    return zeros_before_one(s, [](int i) { return kCtxSvcMode + (i ? 1 : 0); });
}

int QX_SVACDEC_cabac_decode_mb_type_i(SvacContext* s)
{
    const int z = zeros_before_one(s, [](int i) { return kCtxMbTypeIP + std::min(i, 4); });
    store_cabac_type(s, z);
    // A bad type is only logged; z - 1 is still returned, so 0 and 1 are the valid results.
    if (z != 1 && z != 2) Velkor::Infra::printDiagnostic(2, "invalid mb_type\n");
    return z - 1;
}

int QX_SVACDEC_cabac_decode_mb_type_p(SvacContext* s)
{
    static constexpr int pmap[6] = {7, 2, 3, 4, 5, 6};
    const int z = zeros_before_one(s, [](int i) { return kCtxMbTypeIP + std::min(i, 4); });
    store_cabac_type(s, z);
    // The bin counts 0 to 5 map to types 5, 0, 1, 2, 3, 4; anything longer gives -2.
    return z > 5 ? -2 : pmap[z] - 2;
}

int QX_SVACDEC_cabac_decode_mb_type_b(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    const int a = left_usable(l) && l.cabac_type_left != 0;
    const int b = top_usable(l) && l.lines.cabac_type_top[l.mb_x] != 0;
    int value = 0;
    // The first bin picks its model by how many neighbours have a non-zero type, and a 0 there
    // means type 0. Bins 1, 0, 0, 1 give 3. The later bins begin at index 1, so the model at
    // kCtxMbTypeB itself is not used here.
    if (bin(s, kCtxMbTypeB0 + a + b)) value = 1 + zeros_before_one(s, [](int i) { return kCtxMbTypeB + std::min(i, 7); }, 1);
    store_cabac_type(s, value);
    if (s->trace_b_types) {
        if (l.mb_y != s->trace_mb_y) {
            s->trace_mb_y = l.mb_y;
            Velkor::Infra::printDiagnostic(2, "##############\n");
        }
        Velkor::Infra::printDiagnostic(2, "%2d-%d%d %d\n", value, a, b, int(s->cabac.end - s->cabac.next));
    }
    return value;
}

int QX_SVACDEC_cabac_decode_end_of_slice_flag(SvacContext* s) { return svac_cabac_terminate(&s->cabac); }

int QX_SVACDEC_cabac_decode_mb_reference_index(SvacContext* s, int k)
{
    const SvacLayer& l = svac_layer(s);
    // In the cache, k - 4 is the entry above and k - 1 the one to the left.
    const int t = l.mv_cache[k - 4].ref > 0, left = l.mv_cache[k - 1].ref > 0;
    if (bin(s, kCtxRefIndex + 2 * t + left)) return 0;
    // A B slice needs no further bin, as only indices 0 and 1 can result. Other slices go on in
    // unary.
    if (s->slice_type == kSvacSliceB) return 1;
    return 1 + zeros_before_one(s, [](int i) { return kCtxRefIndexLater + (i ? 1 : 0); });
}

int QX_SVACDEC_cabac_decode_mb_part_type(SvacContext* s)
{
    const int b0 = bin(s, kCtxPartType);
    // The first bin also picks the model of the second, so it has to be read in its own statement
    // beforehand. The result is 0 to 3.
    return 2 * b0 + bin(s, kCtxPartType + 1 + b0);
}

int QX_SVACDEC_cabac_decode_pred_mode_flag(SvacContext* s) { return bin(s, kCtxPredMode); }

// Mode 0 has no 1 bin: it is what remains after three 0 bins.
int QX_SVACDEC_cabac_decode_intra_luma_pred_mode(SvacContext* s)
{
    static constexpr int map[4] = {1, 2, 3, 0};
    for (int i = 0; i < 3; ++i)
        if (bin(s, kCtxLumaMode + i)) return map[i];
    return map[3];
}

int QX_SVACDEC_cabac_decode_intra_chroma_pred_mode(SvacContext* s, int block)
{
    const SvacLayer& l = svac_layer(s);
    const bool enh = s->current_layer == 1;
    const int a = left_usable(l) && l.chroma_mode_left[block] != 0 && !(enh && l.svc_mode_left == 1);
    int b;
    if (s->sps->chroma_format == 2)
        b = block == 0 ? top_usable(l) && l.lines.chroma_mode_top[1][l.mb_x] != 0
                       : l.lines.chroma_mode_top[0][l.mb_x] != 0;
    else
        b = top_usable(l) && l.lines.chroma_mode_top[0][l.mb_x] != 0;
    // In the enhancement layer a neighbour with svc mode 1 counts as having chroma mode 0, as in
    // the test for a above.
    if (enh && l.lines.svc_mode_top[l.mb_x] == 1) b = 0;
    if (!bin(s, kCtxChromaMode + a + b)) return 0;
    int mode = 1;
    while (mode < 3 && bin(s, kCtxChromaModeLater)) ++mode;
    return mode;
}

int QX_SVACDEC_cabac_decode_mv_diff(SvacContext* s, int component)
{
    const SvacLayer& l = svac_layer(s);
    const int base = component ? kCtxMvdY : kCtxMvdX;
    const SvacMotionEntry& before = l.mv_cache[l.cur_list * 12 + l.cur_block - 1];
    int m = std::abs(component ? before.mvd_y : before.mvd_x);
    if (s->slice_type == kSvacSliceB) {
        const int d = l.pred_dir_cache[l.cur_block], e = l.pred_dir_cache[l.cur_block - 1];
        const bool agree = ((d == 0 || d == 2) && (e == 0 || e == 2)) || (d == 1 && e == 1);
        // The left difference serves as context only if both blocks predict in a matching
        // direction, where 0 and 2 match each other; otherwise it counts as zero.
        if (!agree) m = 0;
    }
    const int increment = m < 2 ? 0 : m < 16 ? 1 : 2;
    if (!bin(s, base + increment)) return 0;
    int magnitude;
    if (!bin(s, base + 3)) {
        magnitude = 1;
        // Short form for magnitudes 1 to 8: each 0 bin adds one, and 8 needs no closing 1 because
        // the loop ends there. The escape therefore starts at 9.
        for (int i = 0; i < 7; ++i) {
            if (bin(s, base + (i ? 5 : 4))) break;
            ++magnitude;
        }
    } else {
        // Order-3 Exp-Golomb escape; the order stops at 30 so the value stays in range.
        int k = 3, value = 0;
        // Each 1 bin adds the size of the current group and widens the suffix. Bins 1, 0 give
        // value 8 and k = 4; with suffix 0101 the magnitude is 9 + 8 + 5 = 22.
        while (k < kMvdEscapeMaxOrder && svac_cabac_bypass(&s->cabac)) {
            value += 1 << k;
            ++k;
            if (svac_cabac_exhausted(&s->cabac)) break;
        }
        int suffix = 0;
        for (int i = 0; i < k; ++i) suffix = (suffix << 1) | svac_cabac_bypass(&s->cabac);
        // At order 30 the largest sum is exactly 2 to the power 31, one more than an int holds,
        // hence the 64-bit sum and the cap.
        magnitude = int(std::min<int64_t>(9 + int64_t(value) + suffix, INT32_MAX));
    }
    return svac_cabac_bypass(&s->cabac) ? -magnitude : magnitude;
}

int QX_SVACDEC_cabac_decode_cbp(SvacContext* s)
{
    const SvacLayer& l = svac_layer(s);
    const int left_cbp = l.cbp_left, top_cbp = l.lines.cbp_top[l.mb_x];
    int cbp = 0;
    for (int b = 0; b < 4; ++b) {
        // Blocks 1 and 3 have their left neighbour in this macroblock; blocks 0 and 2 look at bits
        // 1 and 3 of the left one. The context term is 1 when the neighbouring block is not coded.
        // The row above works alike with a distance of two.
        const int lt = (b & 1) ? !((cbp >> (b - 1)) & 1) : left_usable(l) && !((left_cbp >> (b + 1)) & 1);
        const int tp = (b & 2) ? !((cbp >> (b - 2)) & 1) : top_usable(l) && !((top_cbp >> (b + 2)) & 1);
        if (bin(s, kCtxCbpLuma + lt + 2 * tp)) cbp |= 1 << b;
    }
    int lt = 0, tp = 0;
    if (s->sps->chroma_format == 1) {
        lt = left_usable(l) && left_cbp > 15;
        tp = top_usable(l) && top_cbp > 15;
    }
    if (bin(s, kCtxCbpChroma + lt + 2 * tp)) {
        // Both tests ask whether the neighbour's chroma part, the bits above the four luma bits,
        // equals 2.
        const int A = left_usable(l) && left_cbp >= 32 && left_cbp <= 47;
        const int B = top_usable(l) && ((top_cbp >> 4) & 15) == 2;
        if (bin(s, kCtxCbpChroma + A + 2 * B))
            cbp += 48;
        else
            cbp += bin(s, kCtxCbpChroma3 + A + 2 * B) ? 32 : 16;
    }
    // Makes the next QP delta start from the model for no previous change.
    if (cbp == 0) s->cabac.last_dqp = 0;
    return cbp;
}

int QX_SVACDEC_cabac_decode_mb_qp_delta(SvacContext* s)
{
    int k = 0;
    if (bin(s, kCtxQpDelta + (s->cabac.last_dqp != 0))) {
        k = 1;
        while (bin(s, k == 1 ? 62 : 63)) {
            ++k;
            if (svac_cabac_exhausted(&s->cabac)) break;
        }
    }
    // Counts alternate in sign: 1, 2, 3, 4 become 1, -1, 2, -2. The result is kept because whether
    // it was zero picks the first model of the next delta.
    const int change = (k & 1) ? (k + 1) / 2 : -(k / 2);
    s->cabac.last_dqp = change;
    return change;
}

// The qp is not applied here but passed through to the residual stage together with the
// destination.
int QX_SVACDEC_cabac_decode_trans_coefficient(SvacContext* s, int qp, uint8_t* dst, int stride, int luma)
{
    return decode_coefficients(s, qp, dst, stride, luma, 8);
}

int QX_SVACDEC_cabac_decode_trans_coefficient_4x4(SvacContext* s, int qp, uint8_t* dst, int stride, int luma)
{
    return decode_coefficients(s, qp, dst, stride, luma, 4);
}

// One bypass bin, so no context model adapts.
int QX_SVACDEC_cabac_decode_weighting_prediction(SvacContext* s) { return svac_cabac_bypass(&s->cabac); }
