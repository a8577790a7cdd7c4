/*
 * Parses what follows a macroblock's prediction data: the coded block pattern, the quantiser
 * change and the coefficients of each flagged block. The pattern functions leave their result in
 * s->cbp, s->sub_cbp and s->qp, which the residual functions then use, so they must run first and
 * in stream order. Coefficients become run-level pairs, read with tables that adapt within a
 * block, and go to the add_block hook that adds them to the picture. Inter macroblocks choose
 * between Exp-Golomb and CABAC reading by the picture set's flag.
 */
#include "SvacResidual.h"
#include "Infra/ConsoleLog.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "SvacCabacSyntax.h"
#include "SvacContext.h"

const uint8_t QP2_table[64] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                               22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 33, 34, 35, 35, 36, 36, 37, 37, 38, 38,
                               39, 39, 39, 40, 40, 40, 41, 41, 41, 42, 42, 42, 0,  0,  0,  0,  0,  0,  0,  0};

// In a pattern, bits 0 to 3 flag the four 8x8 luma blocks, bit 4 Cb and bit 5 Cr. Code 1 gives 15
// in both columns: all luma, no chroma.
const uint8_t cbp_tab[64][2] = {
    {63, 0},  {15, 15}, {31, 63}, {47, 31}, {0, 16},  {14, 32}, {13, 47}, {11, 13}, {7, 14},  {5, 11},  {10, 12},
    {8, 5},   {12, 10}, {61, 7},  {4, 48},  {55, 3},  {1, 2},   {2, 8},   {59, 4},  {3, 1},   {62, 61}, {9, 55},
    {6, 59},  {29, 62}, {45, 29}, {51, 27}, {23, 23}, {39, 19}, {27, 30}, {46, 28}, {53, 9},  {30, 6},  {43, 60},
    {37, 21}, {60, 44}, {16, 26}, {21, 51}, {28, 35}, {19, 18}, {35, 20}, {42, 24}, {26, 53}, {44, 17}, {32, 37},
    {58, 39}, {24, 45}, {20, 58}, {17, 43}, {18, 42}, {48, 46}, {22, 36}, {33, 33}, {25, 34}, {49, 40}, {40, 52},
    {36, 49}, {34, 50}, {50, 56}, {52, 25}, {54, 22}, {41, 54}, {56, 57}, {38, 41}, {57, 38}};
// Serves three uses: the luma pattern outside 4:2:0, the four chroma bits of 4:2:2, and the 4x4
// pattern inside an intra 8x8 block.
const uint8_t cbp_tab_4x4[16][2] = {{15, 0}, {0, 1},  {7, 2},   {11, 4},  {13, 8}, {14, 3}, {3, 5},   {5, 10},
                                         {10, 12}, {12, 15}, {1, 7}, {2, 11}, {4, 13}, {8, 14}, {6, 6}, {9, 9}};

namespace {

enum { kIntraColumn = 0, kInterColumn = 1 };
constexpr int kMaxPairs8 = 65, kMaxPairs4 = 17;

// Wraps into 0..55. The added 56 is needed because % keeps the sign in C++: -3 becomes 53, and 58
// becomes 2.
int wrap_intra_qp(int qp) { return ((qp % 56) + 56) % 56; }

// Exp-Golomb code of order k; -1 for a value that does not fit.
int64_t read_order_k(SvacContext* s, int k)
{
    const int v = svac_get_ue(&s->br);
    // Limits the prefix so that the shifted value plus its k suffix bits stays below 2^31; for k =
    // 2 the prefix must be under 2^29.
    if (v < 0 || v >= (int64_t(1) << 31 >> k)) {
        Velkor::Infra::printDiagnostic(2, "get_ue_code: value too larger\n");
        return -1;
    }
    // With k = 2, prefix 3 and suffix bits 01 the value is 3 * 4 + 1 = 13. Order 0 has no suffix,
    // so no zero-length read is made.
    return k > 0 ? (int64_t(v) << k) + svac_get_bits(&s->br, k) : v;
}

// The result is true on each call, so that callers can chain it after their test and fail the
// block; only the message is limited to once.
bool missing_row(SvacContext* s, int code)
{
    // The tables keep only the rows we were given; say so once per instance.
    if (!s->reported_missing_row) {
        Velkor::Infra::printDiagnostic(2, "svac decoder: run-level code %d has no known table row\n", code);
        s->reported_missing_row = true;
    }
    return true;
}

// Reads run-level pairs with the adaptive tables of a set; -8 on a bad code.
int read_pairs(SvacContext* s, SvacTableSet set, int escape_order, bool block4x4, int16_t (*pairs)[2], int* count)
{
    const int max_pairs = block4x4 ? kMaxPairs4 : kMaxPairs8;
    const int max_run = block4x4 ? 15 : 63;
    // Each block starts over at table 0, and the table is looked up again for each pair because
    // the previous pair may have moved it.
    int table = 0, n = 0;
    while (n < max_pairs) {
        const SvacRunLevelTable* t = svac_run_level_table(set, table);
        const int64_t c = read_order_k(s, t->golomb_order);
        if (c < 0) return -8;
        int level, step;
        if (c < 59) {
            const SvacRunLevelRow& row = t->rltab[c];
            if (!row.known && missing_row(s, int(c))) return -8;
            if (row.level == 0) break;
            level = row.level;
            step = row.step;
            // The cap keeps an increment near the end of the set on its last table.
            table = std::min(table + row.increment, svac_run_level_table_count(set) - 1);
        } else {
            // Escape codes pack run and sign: 64 gives r = (64 - 59) >> 1 = 2, so step 3, and
            // being even it is positive. 63 is the same run with a negative level.
            const int r = int((c - 59) >> 1);
            if (r > max_run) {
                Velkor::Infra::printDiagnostic(2, "run %d is too large\n", r + 1);
                return -8;
            }
            int64_t m;
            // A 4x4 block reads its escape level as a prefix and one suffix bit, which amounts to
            // order 1, and does not use escape_order.
            if (block4x4) {
                const int v = svac_get_ue(&s->br);
                if (v < 0 || v > (1 << 30) - 1) return -8;
                m = 2 * int64_t(v) + svac_get_bit(&s->br);
            } else {
                m = read_order_k(s, escape_order);
                if (m < 0) return -8;
            }
            if (r < t->max_run && !t->level_add_known && missing_row(s, int(c))) return -8;
            // Runs below max_run add the table's offset, others add 1, so a coded 0 is still a
            // nonzero level. The loop then moves on to the table whose limit covers the magnitude:
            // with the intra limits 0, 1, 2, 4, 7, magnitude 5 goes from table 0 to table 4.
            int64_t magnitude = m + (r < t->max_run ? t->level_add[r + 1] : 1);
            while (magnitude > svac_run_level_table(set, table)->inc_limit) ++table;
            // Clamped only after the table choice, which uses the full magnitude. Either sign then
            // fits the int16_t pair.
            magnitude = std::min<int64_t>(magnitude, 32767);
            level = int((c & 1) ? -magnitude : magnitude);
            step = r + 1;
        }
        pairs[n][0] = int16_t(step);
        pairs[n][1] = int16_t(level);
        ++n;
    }
    *count = n;
    return 0;
}

void add_residual(SvacContext* s, const int16_t (*pairs)[2], int n, int qp, uint8_t* dst, int stride, int luma,
                  int size)
{
    // Without a hook the pairs are dropped, but their bits have been consumed, so parsing stays in
    // step.
    if (s->residual.add_block) s->residual.add_block(s, pairs, n, qp, s->ref_mode != -1, dst, stride, luma, size);
}

// Reads a 4-bit pattern code; -1 for a code beyond the table or too long.
int read_pattern4(SvacContext* s, int column)
{
    const int code = svac_get_ue(&s->br);
    return code >= 0 && code < 16 ? cbp_tab_4x4[code][column] : -1;
}

// Each coded chroma block in order: Cb, Cr, then the lower Cb and Cr of 4:2:2,
// read by `read` with the chroma quantiser. The first failure ends the macroblock.
template <typename Read>
int for_each_chroma_block(SvacContext* s, Read read)
{
    SvacLayer& l = svac_layer(s);
    // Chroma uses a reduced quantiser at the upper end, for example 37 for a luma value of 40. The
    // mask keeps the index inside the table.
    const int qp = QP2_table[s->qp & 63];
    for (int bit = 4; bit < 8; ++bit) {
        if (!((s->cbp >> bit) & 1)) continue;
        uint8_t* plane = (bit & 1) ? l.cr_addr : l.cb_addr;
        // Bits 6 and 7 are the lower blocks, 8 rows down. A missing plane gives a null
        // destination, yet its block is still read to keep the stream position.
        uint8_t* dst = plane ? plane + ptrdiff_t(bit >= 6 ? 8 : 0) * l.c_stride : nullptr;
        if (read(qp, dst, l.c_stride) < 0) return -8;
    }
    return 0;
}

}  // namespace

// A nonzero intra_value is the pattern code plus one, already read by the caller. Zero means the
// code comes from the stream and each flagged luma block is followed by its own 4x4 pattern.
// Returns -2 on an illegal code.
int QX_SVACDEC_get_cbp_and_qp(SvacContext* s, int intra_value)
{
    const int code = intra_value ? intra_value - 1 : svac_get_ue(&s->br);
    if (code < 0 || code > 63) {
        Velkor::Infra::printDiagnostic(2, "illegal intra cbp code%d\n", code);
        return -2;
    }
    const int format = s->sps->chroma_format;
    int cbp;
    if (format == 1) {
        cbp = cbp_tab[code][kIntraColumn];
    } else {
        if (code >= 16) {
            Velkor::Infra::printDiagnostic(2, "illegal intra cbp code%d\n", code);
            return -2;
        }
        cbp = cbp_tab_4x4[code][kIntraColumn];
    }
    if (format == 2) {
        const int chroma = read_pattern4(s, kIntraColumn);
        if (chroma < 0) {
            Velkor::Infra::printDiagnostic(2, "illegal intra cbp code%d\n", chroma);
            return -2;
        }
        // Moves the chroma pattern to bits 4 to 7: a value of 5 adds 80, which flags both Cb
        // blocks.
        cbp += chroma * 16;
    }
    s->cbp = cbp;
    if (intra_value == 0) {
        for (int i = 0; i < 4; ++i) {
            // Unflagged blocks have no code in the stream and keep an old sub_cbp value, so test
            // cbp before using it.
            if (!((cbp >> i) & 1)) continue;
            const int sub = read_pattern4(s, kIntraColumn);
            if (sub < 0) {
                Velkor::Infra::printDiagnostic(2, "illegal intra cbp code%d\n", sub);
                return -2;
            }
            s->sub_cbp[i] = uint8_t(sub);
        }
    }
    // The delta is present only when something is coded and the slice quantiser is not fixed;
    // reading it otherwise would shift all later syntax.
    if (cbp && !s->fixed_slice_qp_flag) s->qp = wrap_intra_qp(s->qp + svac_get_se(&s->br));
    return 0;
}

// Unlike the Exp-Golomb version, it reads the pattern from the stream whatever intra_value is; the
// argument only decides whether 4x4 patterns follow.
int QX_SVACDEC_get_cbp_and_qp_cabac(SvacContext* s, int intra_value)
{
    int cbp = QX_SVACDEC_cabac_decode_cbp(s);
    if (cbp >= 64) {
        Velkor::Infra::printDiagnostic(2, "illegal intra cbp code%d\n", cbp);
        return -2;
    }
    if (s->sps->chroma_format == 2) cbp += 16 * QX_SVACDEC_cabac_decode_cbp(s);
    s->cbp = cbp;
    if (intra_value == 0)
        for (int i = 0; i < 4; ++i)
            if ((cbp >> i) & 1) s->sub_cbp[i] = uint8_t(QX_SVACDEC_cabac_decode_cbp(s) & 15);
    if (cbp == 0 || s->fixed_slice_qp_flag)
        s->cabac.last_dqp = 0;
    else
        s->qp = wrap_intra_qp(s->qp + QX_SVACDEC_cabac_decode_mb_qp_delta(s));
    return 0;
}

// Reports nothing to the caller: on an illegal code it returns with s->cbp and s->qp unchanged.
// The quantiser wraps at 64 here, not at 56 as for intra, so 2 with a delta of -5 becomes 61.
void decode_cbp_qp_inter(SvacContext* s)
{
    const int format = s->sps->chroma_format;
    if (s->pps->cabac_flag) {
        s->cbp = QX_SVACDEC_cabac_decode_cbp(s);
        if (format == 2) s->cbp += 16 * QX_SVACDEC_cabac_decode_cbp(s);
        if (s->cbp == 0 || s->fixed_slice_qp_flag)
            s->cabac.last_dqp = 0;
        else
            s->qp = (s->qp + QX_SVACDEC_cabac_decode_mb_qp_delta(s)) & 63;
        return;
    }
    const int code = svac_get_ue(&s->br);
    if (code < 0 || code >= 64 || (format != 1 && code >= 16)) {
        Velkor::Infra::printDiagnostic(2, "illegal inter cbp %d\n", code);
        return;
    }
    int cbp = format == 1 ? cbp_tab[code][kInterColumn] : cbp_tab_4x4[code][kInterColumn];
    if (format == 2) {
        const int chroma = read_pattern4(s, kInterColumn);
        if (chroma < 0) {
            Velkor::Infra::printDiagnostic(2, "illegal inter cbp %d\n", chroma);
            return;
        }
        cbp += chroma * 16;
    }
    s->cbp = cbp;
    if (cbp && !s->fixed_slice_qp_flag) s->qp = (s->qp + svac_get_se(&s->br)) & 63;
}

// Codes come from reader's bit stream while the result is added through s, so the two may be
// different contexts. A bad code returns -8 before the picture is touched.
int decode_residual_block(SvacContext* s, SvacContext* reader, SvacTableSet set, int escape_order, int qp, uint8_t* dst,
                          int stride)
{
    int16_t pairs[kMaxPairs8][2];
    int n = 0;
    if (read_pairs(reader, set, escape_order, false, pairs, &n) < 0) return -8;
    add_residual(s, pairs, n, qp, dst, stride, set != SvacTableSet::Chroma, 8);
    return 0;
}

int decode_residual_block_4x4(SvacContext* s, SvacContext* reader, int qp, uint8_t* dst, int stride)
{
    int16_t pairs[kMaxPairs4][2];
    int n = 0;
    if (read_pairs(reader, SvacTableSet::Intra, 1, true, pairs, &n) < 0) return -8;
    add_residual(s, pairs, n, qp, dst, stride, 1, 4);
    return 0;
}

int decode_residual_chroma(SvacContext* s)
{
    return for_each_chroma_block(s, [s](int qp, uint8_t* dst, int stride) {
        return decode_residual_block(s, s, SvacTableSet::Chroma, 0, qp, dst, stride);
    });
}

int decode_residual_inter(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    // Luma blocks come before chroma in the stream, and the first failure leaves the remaining
    // blocks unread.
    for (int b = 0; b < 4; ++b) {
        if (!((s->cbp >> b) & 1)) continue;
        uint8_t* dst = l.y_addr + l.block8_offset[b];
        const int r = s->pps->cabac_flag
                          ? QX_SVACDEC_cabac_decode_trans_coefficient(s, s->qp, dst, l.y_stride, 1)
                          : decode_residual_block(s, s, SvacTableSet::Inter, 0, s->qp, dst, l.y_stride);
        if (r < 0) return r;
    }
    if (!s->pps->cabac_flag) return decode_residual_chroma(s);
    return for_each_chroma_block(s, [s](int qp, uint8_t* dst, int stride) {
        return QX_SVACDEC_cabac_decode_trans_coefficient(s, qp, dst, stride, 0);
    });
}
