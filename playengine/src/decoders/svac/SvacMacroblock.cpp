/*
 * Rebuilds one intra, P or B macroblock from the bitstream. The three decode functions follow the
 * same path: reset the per-macroblock state, read modes or motion, read the coded block pattern
 * and quantiser, snapshot the filter parameters, predict and add the residual, then save borders,
 * run the loop filter and store what later neighbours need. State passes between macroblocks
 * through the layer, in "left" fields and in line arrays indexed by column. These still describe
 * the neighbours until the finishing step overwrites them, so the order of the steps matters.
 * Syntax is read through either CABAC or plain bit reads.
 */
#include "SvacMacroblock.h"
#include "Infra/ConsoleLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "SvacCabacSyntax.h"
#include "SvacContext.h"
#include "SvacDsp.h"
#include "SvacInter.h"
#include "SvacIntraLoad.h"
#include "SvacLoopFilter.h"
#include "SvacMotionVectors.h"
#include "SvacResidual.h"

// Partitions of the B types: 0x01/0x02 partition 0/1 forward, 0x04/0x08
// backward, 0x10/0x20 symmetric, 0x40 upper/lower halves, 0x80 left/right.
const uint8_t svac_partition_flags[32] = {0,    0,    0,    0x40, 0x80, 0xC0, 0,    0xC0, 0,    0,    0,
                                          0x43, 0x83, 0x4C, 0x8C, 0x49, 0x89, 0x46, 0x86, 0x63, 0xA3, 0x66,
                                          0xA6, 0x53, 0x93, 0x59, 0x99, 0x73, 0xB3, 0xC0, 0xC0, 0};

namespace {

// The motion cache is a grid four entries wide with three rows per list: row 0 and column 0 hold
// neighbours, and adding 12 to a position gives the same place in the second list.
constexpr int kList1 = 12;
constexpr int kBlocks[4] = {5, 6, 9, 10};  // cache positions of the four 8x8 blocks
// Both mode grids have one extra row above and one extra column on the left for neighbour modes,
// so p - 1 and p - width are valid for each block.
constexpr int scan3x3[4] = {4, 5, 7, 8};
// Follows decoding order, quadrant by quadrant, in a grid five wide: block 4, the first of the
// upper right quadrant, sits at 8.
constexpr int scan4x4[16] = {6, 7, 11, 12, 8, 9, 13, 14, 16, 17, 21, 22, 18, 19, 23, 24};
enum { kSkipP = 6, kDirect = 7, kB8x8 = 29, kSkipB = 30 };

bool enhancement_unit(const SvacContext* s) { return s->nal_unit_type == 3 || s->nal_unit_type == 4; }
bool cabac(const SvacContext* s) { return s->pps->cabac_flag; }
int depth(const SvacContext* s) { return s->sps->bit_depth_luma_minus8; }

void store_cabac_type(SvacLayer& l, int value)
{
    // Kept for the macroblock to the right and for the one below.
    l.cabac_type_left = value;
    l.lines.cabac_type_top[l.mb_x] = uint8_t(value);
}

// Caches, per-macroblock values and the prediction directions carried over
// from the left macroblock.
void begin_macroblock(SvacContext* s)
{
    // The cache still holds the previous macroblock's directions here, so its right column (6 and
    // 10) is moved to the left column before new directions overwrite it. Without a left neighbour
    // the entries become -1.
    QX_SVACDEC_svac_init_mb(s);
    SvacLayer& l = svac_layer(s);
    const bool left = l.neighbours & kSvacNeighbourLeft;
    l.pred_dir_cache[4] = left ? l.pred_dir_cache[6] : -1;
    l.pred_dir_cache[8] = left ? l.pred_dir_cache[10] : -1;
    l.svc_mode = 0;
    // Skipped macroblocks read no coded block pattern, so these zeros are what the loop filter and
    // the neighbours see for them.
    s->cbp = 0;
    memset(s->sub_cbp, 0, sizeof(s->sub_cbp));
}

void set_current_entries(SvacLayer& l, int16_t ref, bool both_lists)
{
    // Touches only the four blocks of the current macroblock; the neighbour entries in the cache
    // stay as they are.
    for (int list = 0; list < (both_lists ? 2 : 1); ++list)
        for (int pos : kBlocks) l.mv_cache[pos + list * kList1] = {0, 0, 1, ref, 0, 0};
}

void set_intra_entries(SvacLayer& l) { set_current_entries(l, kSvacRefIntra, true); }

void fill_filter_params(SvacContext* s, int mb_type)
{
    // Call this after the pattern and quantiser are decoded and before finish_macroblock. The line
    // arrays at mb_x describe the macroblock above until then, and this one afterwards.
    SvacLayer& l = svac_layer(s);
    SvacFilterParams& f = s->filter;
    f.luma = l.y_addr;
    f.cb = l.cb_addr;
    f.cr = l.cr_addr;
    f.neighbour_flags = l.neighbours;
    f.qp = s->qp;
    f.qp_left = l.qp_left;
    f.qp_top = l.lines.qp_top[l.mb_x];
    f.cbp = s->cbp;
    f.cbp_left = l.cbp_left;
    f.cbp_top = l.lines.cbp_top[l.mb_x];
    f.mb_type = mb_type;
    f.mb_type_left = l.mb_type_left;
    f.mb_type_top = l.lines.type_top[l.mb_x];
    // For an intra macroblock the cache does not yet hold its intra entries, which does no harm
    // because the filter decides on the type before it compares motion.
    memcpy(f.motion, l.mv_cache, sizeof(f.motion));
    f.disable = s->loop_filter_disable;
    f.luma_stride = l.y_stride;
    f.chroma_stride = l.c_stride;
    f.chroma_format = s->sps->chroma_format;
    f.depth_index = depth(s);
    f.alpha_offset = s->alpha_offset;
    f.beta_offset = s->beta_offset;
    f.mb_x = l.mb_x;
    f.mb_y = l.mb_y;
}

void finish_macroblock(SvacContext* s, int mb_type)
{
    SvacLayer& l = svac_layer(s);
    const int format = s->sps->chroma_format;
    // The border must be saved before filtering, since intra prediction of later macroblocks reads
    // unfiltered samples.
    save_mb_border(&l, depth(s) != 0, format >= 1, format == 2);
    QX_SVACDEC_svac_filter(&s->filter);
    // From here on the values replace those of the left and upper neighbours, so the filter above
    // must already have used its snapshot.
    l.qp_left = s->qp;
    l.lines.qp_top[l.mb_x] = uint8_t(s->qp);
    l.cbp_left = s->cbp;
    l.lines.cbp_top[l.mb_x] = s->cbp;
    l.mb_type_left = mb_type;
    l.lines.type_top[l.mb_x] = mb_type;
    if (enhancement_unit(s)) {
        l.svc_mode_left = l.svc_mode;
        l.lines.svc_mode_top[l.mb_x] = uint8_t(l.svc_mode);
    }
}

// Residual of one luma block (8x8, or 4x4 when size is 4).
int luma_residual(SvacContext* s, uint8_t* dst, int size)
{
    // A negative result means the residual could not be decoded; the callers turn it into -8.
    const int stride = svac_layer(s).y_stride;
    if (size == 8)
        return cabac(s) ? QX_SVACDEC_cabac_decode_trans_coefficient(s, s->qp, dst, stride, 1)
                        : decode_residual_block(s, s, SvacTableSet::Intra, 1, s->qp, dst, stride);
    return cabac(s) ? QX_SVACDEC_cabac_decode_trans_coefficient_4x4(s, s->qp, dst, stride, 1)
                    : decode_residual_block_4x4(s, s, s->qp, dst, stride);
}

int chroma_block_residual(SvacContext* s, uint8_t* dst)
{
    // Chroma uses a mapped quantiser, and the mask keeps the table index within 0..63.
    const int qp = QP2_table[s->qp & 63], stride = svac_layer(s).c_stride;
    return cabac(s) ? QX_SVACDEC_cabac_decode_trans_coefficient(s, qp, dst, stride, 0)
                    : decode_residual_block(s, s, SvacTableSet::Chroma, 0, qp, dst, stride);
}

// Both the quadrant's bit in cbp and the block's bit in sub_cbp must be set. Block 6 needs cbp bit
// 1 and bit 2 of sub_cbp[1].
bool coded4x4(const SvacContext* s, int k) { return ((s->cbp >> (k / 4)) & 1) && ((s->sub_cbp[k / 4] >> (k % 4)) & 1); }

// Every luma block of the macroblock in order; predict(k) runs before block k's residual.
template <typename Predict>
int luma_blocks(SvacContext* s, bool blocks8x8, Predict predict)
{
    SvacLayer& l = svac_layer(s);
    // Prediction and residual alternate block by block because a later block predicts from the
    // finished samples of earlier ones. Predicting the whole macroblock first would read samples
    // without their residual.
    for (int k = 0; k < (blocks8x8 ? 4 : 16); ++k) {
        predict(k);
        const bool coded = blocks8x8 ? (s->cbp >> k) & 1 : coded4x4(s, k);
        if (!coded) continue;
        uint8_t* dst = l.y_addr + (blocks8x8 ? l.block8_offset[k] : l.block4_offset[k]);
        if (luma_residual(s, dst, blocks8x8 ? 8 : 4) < 0) return -8;
    }
    return 0;
}

int read_chroma_mode(SvacContext* s, int block)
{
    return cabac(s) ? QX_SVACDEC_cabac_decode_intra_chroma_pred_mode(s, block) : svac_get_ue(&s->br);
}

void report_illegal_mode() { Velkor::Infra::printDiagnostic(2, "Illegal intra prediction mode\n"); }

int replace_mode(int mode, const int8_t* table)
{
    // The mode must be a valid table index. A mode that needs the missing side is reported and
    // replaced by 0, and decoding goes on.
    const int m = table[mode];
    if (m < 0) {
        report_illegal_mode();
        return 0;
    }
    return m;
}

// Repeats the base picture's outermost samples into its margin where the
// upsampling filter of this macroblock reaches past the picture.
template <typename P>
void replicate_base_borders(SvacFrame* base, int mb_x, int mb_y, int format)
{
    struct Plane {
        uint8_t* data;
        int stride, w, h, x0, y0, rows, cols;
    };
    const int W = base->width, H = base->height;
    const int x0 = 8 * mb_x, y0 = 8 * mb_y;
    // The upsampler reads two samples past the 8x8 area. With a width of 176, the macroblock at x0
    // = 168 gives 176 <= 178 and fills columns 176 and 177, while the one at 160 does not.
    const bool right = W <= x0 + 10, bottom = H <= y0 + 10;
    Plane planes[3] = {{base->plane[0], base->stride[0], W, H, x0, y0, 8, 8}};
    int count = 1;
    if (format >= 1) {
        // In 4:2:0 the chroma area is 4 rows high, otherwise 8. The border tests made on luma also
        // hold here, because positions and widths are halved together.
        const int hc = format == 1 ? H / 2 : H, y0c = format == 1 ? y0 / 2 : y0, nc = format == 1 ? 4 : 8;
        for (int p = 1; p < 3; ++p)
            planes[count++] = {base->plane[p], base->stride[p], W / 2, hc, 4 * mb_x, y0c, nc, 4};
    }
    for (int i = 0; i < count; ++i) {
        const Plane& p = planes[i];
        auto px = [&](int x, int y) -> P& { return svac_row<P>(p.data, p.stride, y)[x]; };
        // The planes need a writable margin of one sample on the left and top and two on the right
        // and bottom.
        for (int y = p.y0 - 1; y <= p.y0 + p.rows + 1; ++y) {
            if (mb_x == 0) px(-1, y) = px(0, y);
            if (right) px(p.w, y) = px(p.w + 1, y) = px(p.w - 1, y);
        }
        // Runs after the side margins are filled and includes them in its range, so the corners
        // get values as well.
        for (int x = p.x0 - 1; x <= p.x0 + p.cols + 1; ++x) {
            if (mb_y == 0) px(x, -1) = px(x, 0);
            if (bottom) px(x, p.h) = px(x, p.h + 1) = px(x, p.h - 1);
        }
    }
}

// Enhancement-layer macroblock predicted by upsampling the co-located base area.
void predict_from_base(SvacContext* s)
{
    // Looks for a base-layer picture with the same picture order count: the current one first,
    // then the two references.
    SvacLayer& l = svac_layer(s);
    SvacLayer& b = s->layers[0];
    SvacFrame* base = nullptr;
    if (b.current && b.cur_poc == l.cur_poc)
        base = b.current;
    else if (b.ref0 && b.ref0_poc == l.cur_poc)
        base = b.ref0;
    else if (b.ref1 && b.ref1_poc == l.cur_poc)
        base = b.ref1;
    // A base picture of another sample layout or not half the size cannot be upsampled.
    if (base && (base->frame_format != l.current->frame_format || 2 * base->width != l.current->width ||
                 2 * base->height != l.current->height))
        base = nullptr;
    // Nothing is predicted in this case, yet the caller carries on with the residual.
    if (!base) {
        Velkor::Infra::printDiagnostic(2, "can not find base layer picture\n");
        return;
    }
    const int format = s->sps->chroma_format, d = depth(s), bps = svac_sample_bytes(s);
    (d ? replicate_base_borders<uint16_t> : replicate_base_borders<uint8_t>)(base, l.mb_x, l.mb_y, format);
    // The base picture has half the size, so a 16x16 macroblock comes from an 8x8 area. Macroblock
    // column 3 starts at base column 24, which is column 48 after doubling.
    const int x0 = 8 * l.mb_x, y0 = 8 * l.mb_y;
    intra_pred_svc_l[d](l.y_addr, base->plane[0] + ptrdiff_t(y0) * base->stride[0] + x0 * bps, l.y_stride,
                        base->stride[0], 8);
    if (format < 1 || !l.cb_addr) return;
    const int y0c = format == 1 ? y0 / 2 : y0, nc = format == 1 ? 4 : 8;
    uint8_t* dst[2] = {l.cb_addr, l.cr_addr};
    for (int p = 0; p < 2; ++p)
        intra_pred_svc_c[d](dst[p], base->plane[1 + p] + ptrdiff_t(y0c) * base->stride[1 + p] + 4 * l.mb_x * bps,
                            l.c_stride, base->stride[1 + p], nc);
}

int svc_residual(SvacContext* s, bool blocks8x8)
{
    // predict_from_base has already filled the whole macroblock, so the per-block prediction step
    // is empty.
    if (luma_blocks(s, blocks8x8, [](int) {}) < 0) return -8;
    if (!cabac(s)) return decode_residual_chroma(s) < 0 ? -8 : 0;
    SvacLayer& l = svac_layer(s);
    // Bits 4 and 5 are Cb and Cr, and bits 6 and 7 are their lower blocks in 4:2:2, which start 8
    // rows down.
    for (int bit = 4; bit < 8; ++bit) {
        if (!((s->cbp >> bit) & 1)) continue;
        uint8_t* plane = (bit & 1) ? l.cr_addr : l.cb_addr;
        if (plane && chroma_block_residual(s, plane + ptrdiff_t(bit >= 6 ? 8 : 0) * l.c_stride) < 0) return -8;
    }
    return 0;
}

int predict_intra(SvacContext* s, bool blocks8x8, const int8_t* grid, const int32_t* chroma_modes)
{
    // The grid and chroma modes must already have passed through QX_SVACDEC_svac_modify_mb_i, so
    // that no routine is chosen that needs a missing neighbour.
    SvacLayer& l = svac_layer(s);
    const int d = depth(s);
    const int r = luma_blocks(s, blocks8x8, [&](int k) {
        uint8_t *top, *left;
        if (blocks8x8) {
            QX_SVACDEC_svac_load_intra_pred_luma(s, k, &top, &left);
            intra_pred_l[d * kSvacLumaModes + grid[scan3x3[k]]](l.y_addr + l.block8_offset[k], top, left, l.y_stride);
        } else {
            QX_SVACDEC_svac_load_intra_pred_luma_4x4(s, k, &top, &left);
            intra_pred_l_4x4[d * kSvacLumaModes + grid[scan4x4[k]]](l.y_addr + l.block4_offset[k], top, left,
                                                                    l.y_stride);
        }
    });
    if (r < 0) return r;
    const int format = s->sps->chroma_format;
    if (format < 1 || !l.cb_addr) return 0;
    // The upper 4:2:2 block is completed, residual included, before the lower one loads its
    // neighbours, since those lie in the upper block.
    for (int n = 0; n < (format == 2 ? 2 : 1); ++n) {
        uint8_t *tcb, *lcb, *tcr, *lcr;
        QX_SVACDEC_svac_load_intra_pred_chroma(s, n, &tcb, &lcb, &tcr, &lcr);
        const ptrdiff_t o = ptrdiff_t(8 * n) * l.c_stride;
        const SvacIntraPred pred = intra_pred_c[d * kSvacChromaModes + chroma_modes[n]];
        pred(l.cb_addr + o, tcb, lcb, l.c_stride);
        pred(l.cr_addr + o, tcr, lcr, l.c_stride);
        if (((s->cbp >> (4 + 2 * n)) & 1) && chroma_block_residual(s, l.cb_addr + o) < 0) return -8;
        if (((s->cbp >> (5 + 2 * n)) & 1) && chroma_block_residual(s, l.cr_addr + o) < 0) return -8;
    }
    return 0;
}

// One reference index; kept in the list-0 cache entry when asked (the next
// index's CABAC context reads it).
void read_reference_index(SvacContext* s, int pos, bool keep)
{
    // Without CABAC the index takes two bits, or one when ref_mode is -1.
    const int r = cabac(s) ? QX_SVACDEC_cabac_decode_mb_reference_index(s, pos)
                           : int(svac_get_bits(&s->br, s->ref_mode != -1 ? 2 : 1));
    if (keep) svac_layer(s).mv_cache[pos].ref = int16_t(r);
}

template <size_t N>
void set_directions(SvacLayer& l, const int (&positions)[N], int direction)
{
    for (int pos : positions) l.pred_dir_cache[pos] = int8_t(direction);
}
void set_direction(SvacLayer& l, int pos, int direction) { l.pred_dir_cache[pos] = int8_t(direction); }

void direct_blocks(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    // A stored type of 0 means the co-located macroblock was intra and has no motion to scale, so
    // the vectors are derived once for the whole macroblock instead.
    if (l.lines.col_types[l.mb_index] != 0) {
        for (int i = 0; i < 4; ++i) svac_mv_temporal_direct(s, i);
    } else {
        svac_mv_direct_fallback(s, kMv16x16);
    }
    // Direct blocks carry -1, the same value as a missing neighbour.
    set_directions(l, kBlocks, -1);
}

int decode_b_8x8(SvacContext* s, bool read_refs)
{
    SvacLayer& l = svac_layer(s);
    int kinds[4];
    // Kinds are 0 direct, 1 forward, 2 backward and 3 symmetric. The four kinds come first in the
    // stream, so they are read before any index or vector.
    for (int& k : kinds) k = cabac(s) ? QX_SVACDEC_cabac_decode_mb_part_type(s) : int(svac_get_bits(&s->br, 2));
    if (read_refs) {
        // Indices of forward and symmetric blocks precede those of backward blocks in the stream.
        // The values are not kept, but they must be read to stay in step; the vector calls pass
        // fixed indices, 1 for forward and 0 for backward.
        for (int i = 0; i < 4; ++i)
            if (kinds[i] == 1 || kinds[i] == 3) read_reference_index(s, kBlocks[i], false);
        for (int i = 0; i < 4; ++i)
            if (kinds[i] == 2) read_reference_index(s, kBlocks[i], false);
    }
    // The spatial fallback of direct sub-blocks depends only on the neighbours:
    // computed once at the top-left block, whose own entries are kept.
    SvacMotionEntry fallback[2];
    bool have_fallback = false;
    for (int i = 0; i < 4; ++i) {
        const int p = kBlocks[i];
        switch (kinds[i]) {
            case 3:
                set_direction(l, p, 2);
                QX_SVACDEC_svac_mv(s, p, p - 3, kMvPlain, kMv8x8, 1);
                svac_mv_symmetric(s, p, kMv8x8);
                break;
            case 1:
                set_direction(l, p, 0);
                QX_SVACDEC_svac_mv(s, p, p - 3, kMvPlain, kMv8x8, 1);
                break;
            case 0:
                set_direction(l, p, -1);
                if (svac_mv_temporal_direct(s, i)) break;
                if (!have_fallback) {
                    // The fallback leaves its result at position 5, which may already hold the
                    // first block's decoded motion, so that is saved and put back. Blocks 1 to 3
                    // then share the stored result.
                    const SvacMotionEntry keep[2] = {l.mv_cache[5], l.mv_cache[5 + kList1]};
                    svac_mv_direct_fallback(s, kMv8x8);
                    fallback[0] = l.mv_cache[5];
                    fallback[1] = l.mv_cache[5 + kList1];
                    l.mv_cache[5] = keep[0];
                    l.mv_cache[5 + kList1] = keep[1];
                    have_fallback = true;
                }
                l.mv_cache[p] = fallback[0];
                l.mv_cache[p + kList1] = fallback[1];
                break;
            default:
                break;
        }
    }
    // Backward vectors need a pass of their own, because they follow the forward and symmetric
    // vectors of the whole macroblock in the stream.
    for (int i = 0; i < 4; ++i) {
        if (kinds[i] != 2) continue;
        const int p = kBlocks[i];
        set_direction(l, p, 1);
        QX_SVACDEC_svac_mv(s, p + kList1, p + 9, kMvPlain, kMv8x8, 0);
    }
    return 0;
}

// The two-partition B types 11..28.
void decode_b_partitions(SvacContext* s, int t, bool read_refs)
{
    SvacLayer& l = svac_layer(s);
    const int f = svac_partition_flags[t];
    // Odd types are split into rows and even ones into columns. Type 19 has flags 0x63: both
    // halves are forward and the lower one is also symmetric.
    const bool rows = t & 1;  // 16x8: upper and lower halves
    if (read_refs) {
        const int p1 = rows ? 9 : 6;
        // Both forward indices come before the backward ones. A symmetric partition also has its
        // forward bit set, so its single index is read here.
        if (f & 1) read_reference_index(s, 5, false);
        if (f & 2) read_reference_index(s, p1, false);
        if (f & 4) read_reference_index(s, 5 + kList1, false);
        if (f & 8) read_reference_index(s, p1 + kList1, false);
    }
    const int shape = rows ? kMv16x8 : kMv8x16;
    const int second = rows ? 9 : 6;
    // Indexed by rows first: columns pair 5 with 9 and 6 with 10, rows pair 5 with 6 and 9 with
    // 10.
    static constexpr int kHalves[2][2][2] = {{{5, 9}, {6, 10}}, {{5, 6}, {9, 10}}};
    const int(&part0)[2] = kHalves[rows][0];
    const int(&part1)[2] = kHalves[rows][1];
    if (f & 1) {
        set_directions(l, part0, 0);
        QX_SVACDEC_svac_mv(s, 5, rows ? 3 : 2, rows ? kMvAboveFirst : kMvLeftFirst, shape, 1);
    }
    // Must follow the forward vector of the same partition, from which the second one is derived,
    // and it changes the direction from 0 to 2.
    if (f & 0x10) {
        set_directions(l, part0, 2);
        svac_mv_symmetric(s, 5, shape);
    }
    if (f & 2) {
        set_directions(l, part1, 0);
        QX_SVACDEC_svac_mv(s, second, rows ? 4 : 3, rows ? kMvLeftFirst : kMvAboveRightFirst, shape, 1);
    }
    if (f & 0x20) {
        set_directions(l, part1, 2);
        svac_mv_symmetric(s, second, shape);
    }
    // Backward vectors come last, after the forward vectors of both partitions, in stream order.
    if (f & 4) {
        set_directions(l, part0, 1);
        QX_SVACDEC_svac_mv(s, 5 + kList1, rows ? 15 : 14, rows ? kMvAboveFirst : kMvLeftFirst, shape, 0);
    }
    if (f & 8) {
        set_directions(l, part1, 1);
        QX_SVACDEC_svac_mv(s, second + kList1, rows ? 16 : 15, rows ? kMvLeftFirst : kMvAboveRightFirst, shape, 0);
    }
}

}  // namespace

void svac_add_residual(SvacContext* s, const int16_t (*pairs)[2], int count, int qp, int ref_flag, uint8_t* dst,
                       int stride, int, int size)
{
    // A null destination, as with a plane that is not present, skips the block.
    if (!dst) return;
    // The context's coefficient buffer is shared scratch space: dequantisation writes it and the
    // inverse transform adds it to the prediction in dst, so two blocks cannot be in progress at
    // once.
    auto* block = reinterpret_cast<int32_t*>(s->coefficients);
    const int d = depth(s);
    if (size == 8) {
        svac_dequant8(pairs, block, qp, count, ref_flag);
        svac_idct8_add[d](dst, block, stride);
    } else {
        svac_dequant4(pairs, block, qp, count, ref_flag);
        svac_idct4_add[d](dst, block, stride);
    }
}

void set_intra_mode_default(SvacContext* s)
{
    SvacLayer& l = svac_layer(s);
    // Inter macroblocks have no intra modes, so neighbours see luma mode 2, the same value
    // decode_mb_i falls back to, and chroma mode 0.
    for (int& v : l.intra_left) v = 2;
    std::fill(l.lines.intra_top + 6 * l.mb_x, l.lines.intra_top + 6 * l.mb_x + 6, 2);
    for (int n = 0; n < 2; ++n) {
        l.chroma_mode_left[n] = 0;
        l.lines.chroma_mode_top[n][l.mb_x] = 0;
    }
}

// grid: the 3x3 grid (8x8 blocks) or the 5x5 grid (4x4 blocks) of luma modes.
void QX_SVACDEC_svac_modify_mb_i(SvacContext* s, int32_t* chroma, int blocks8x8, int8_t* g)
{
    SvacLayer& l = svac_layer(s);
    int32_t* line = l.lines.intra_top + 6 * l.mb_x;
    // intra_left: 0..3 the 5x5 grid's left entries, 4 and 5 the 3x3 grid's.
    if (blocks8x8) {
        // The modes are stored for the neighbours before the replacements below, because later
        // macroblocks predict from the coded modes, not from those used at a picture border.
        const int left[6] = {g[5], g[5], g[8], g[8], g[5], g[8]};
        const int below[6] = {g[7], g[7], g[8], g[8], g[7], g[8]};
        std::copy(left, left + 6, l.intra_left);
        std::copy(below, below + 6, line);
    } else {
        // The last two entries serve a neighbour coded in 8x8 blocks: it sees the first 4x4 block
        // of the adjoining quadrant, which is 8 and 18 on the right and 16 and 18 at the bottom.
        const int left[6] = {g[9], g[14], g[19], g[24], g[8], g[18]};
        const int below[6] = {g[21], g[22], g[23], g[24], g[16], g[18]};
        std::copy(left, left + 6, l.intra_left);
        std::copy(below, below + 6, line);
    }
    static constexpr int kLeft8[] = {4, 7}, kLeft4[] = {6, 11, 16, 21}, kTop8[] = {4, 5}, kTop4[] = {6, 7, 8, 9};
    // Only blocks that touch the missing side are changed; the inner ones have neighbours within
    // the macroblock.
    if (!(l.neighbours & kSvacNeighbourLeft)) {
        if (blocks8x8)
            for (int p : kLeft8) g[p] = int8_t(replace_mode(g[p], left_modifier_l));
        else
            for (int p : kLeft4) g[p] = int8_t(replace_mode(g[p], left_modifier_l));
        // Both chroma blocks lie on the left border, so both are replaced.
        for (int n = 0; n < 2; ++n) chroma[n] = replace_mode(chroma[n], left_modifier_c);
    }
    if (!(l.neighbours & kSvacNeighbourTop)) {
        if (blocks8x8)
            for (int p : kTop8) g[p] = int8_t(replace_mode(g[p], top_modifier_l));
        else
            for (int p : kTop4) g[p] = int8_t(replace_mode(g[p], top_modifier_l));
        // The lower 4:2:2 block has the upper one above it, so only the first mode depends on the
        // missing top.
        chroma[0] = replace_mode(chroma[0], top_modifier_c);
    }
}

int decode_mb_i(SvacContext* s, int intra_value)
{
    // Returns 0 on success, -2 for an illegal chroma mode, -8 for a residual failure, or the
    // negative result of reading the pattern and quantiser. On failure the neighbour state is only
    // partly updated.
    begin_macroblock(s);
    SvacLayer& l = svac_layer(s);
    if (s->sps->svc_flag && enhancement_unit(s))
        l.svc_mode = cabac(s) ? QX_SVACDEC_cabac_decode_svc_mode_flag(s) : int(svac_get_bit(&s->br));
    const bool blocks8x8 = intra_value != 0;

    int8_t grid[25];
    // Unset border positions stay at -1, which marks a mode as unavailable.
    memset(grid, -1, sizeof(grid));
    if (blocks8x8) {
        grid[1] = int8_t(l.intra_above[4]);
        grid[2] = int8_t(l.intra_above[5]);
        grid[3] = int8_t(l.intra_left[4]);
        grid[6] = int8_t(l.intra_left[5]);
    } else {
        for (int i = 0; i < 4; ++i) {
            grid[1 + i] = int8_t(l.intra_above[i]);
            grid[5 * (i + 1)] = int8_t(l.intra_left[i]);
        }
    }
    const int width = blocks8x8 ? 3 : 5;
    for (int k = 0; k < (blocks8x8 ? 4 : 16); ++k) {
        const int p = blocks8x8 ? scan3x3[k] : scan4x4[k];
        // The smaller of the left and upper modes is the prediction, so one unavailable side (-1)
        // is enough to select mode 2.
        int predicted = std::min(grid[p - 1], grid[p - width]);
        if (predicted < 0) predicted = 2;
        int mode = predicted;
        // With base-layer prediction no modes are coded, but the grid is still filled with
        // predicted ones so that neighbours have values to work from.
        if (!l.svc_mode) {
            const int flag = cabac(s) ? QX_SVACDEC_cabac_decode_pred_mode_flag(s) : int(svac_get_bit(&s->br));
            if (!flag) {
                const int rem =
                    cabac(s) ? QX_SVACDEC_cabac_decode_intra_luma_pred_mode(s) : int(svac_get_bits(&s->br, 2));
                // The predicted mode needs no code of its own, so the remainder skips it. With a
                // prediction of 1, remainder 0 means mode 0 and remainder 1 means mode 2; two bits
                // therefore cover modes 0 to 4.
                mode = rem >= predicted ? rem + 1 : rem;
            }
        }
        grid[p] = int8_t(mode);
    }

    int32_t modes[2] = {0, 0};
    const int format = s->sps->chroma_format;
    if (!l.svc_mode && format >= 1) {
        modes[0] = read_chroma_mode(s, 0);
        // The mode later indexes the modifier and routine tables, which have seven chroma entries,
        // so other values must be stopped here.
        if (modes[0] < 0 || modes[0] > 6) {
            Velkor::Infra::printDiagnostic(2, "illegal intra_chroma_pred_mode(%d)\n", modes[0]);
            return -2;
        }
        if (format == 2) {
            modes[1] = read_chroma_mode(s, 1);
            if (modes[1] < 0 || modes[1] > 6) {
                Velkor::Infra::printDiagnostic(2, "illegal intra_chroma_pred_mode_422\n");
                return -2;
            }
        }
    }
    // Stored before the border replacement, so that neighbours see the coded modes.
    for (int n = 0; n < 2; ++n) {
        l.chroma_mode_left[n] = modes[n];
        l.lines.chroma_mode_top[n][l.mb_x] = modes[n];
    }
    QX_SVACDEC_svac_modify_mb_i(s, modes, blocks8x8, grid);

    const int r =
        cabac(s) ? QX_SVACDEC_get_cbp_and_qp_cabac(s, intra_value) : QX_SVACDEC_get_cbp_and_qp(s, intra_value);
    if (r < 0) return r;
    const int mb_type = blocks8x8 ? 1 : 0;
    // The pattern and quantiser are now known, and the line arrays still describe the macroblock
    // above.
    fill_filter_params(s, mb_type);
    if (l.svc_mode) {
        predict_from_base(s);
        if (svc_residual(s, blocks8x8) < 0) return -8;
    } else if (predict_intra(s, blocks8x8, grid, modes) < 0) {
        return -8;
    }
    finish_macroblock(s, mb_type);
    set_intra_entries(l);
    // The 0 tells direct prediction in later B pictures that there is no motion here. B pictures
    // must not overwrite the stored types.
    if (s->picture_type != kSvacPictureB) l.lines.col_types[l.mb_index] = 0;
    return 0;
}

int decode_mb_p(SvacContext* s, int t)
{
    // t must be 2 to 6: the value selects a row of the position table below, and 6 is the skipped
    // type.
    begin_macroblock(s);
    SvacLayer& l = svac_layer(s);
    if (t != kSkipP && s->single_ref_flag != 1) {
        // The first number in each row is how many indices to read; the cache positions follow.
        // Type 3, with two rows, reads at 5 and 9.
        static constexpr int kPositions[4][5] = {{1, 5}, {2, 5, 9}, {2, 5, 6}, {4, 5, 6, 9, 10}};
        const int* positions = kPositions[t - 2];
        for (int i = 1; i <= positions[0]; ++i) read_reference_index(s, positions[i], true);
    }
    // With a single reference no index is coded, so the cache entries are not consulted.
    auto ref = [&](int pos) { return s->single_ref_flag == 1 ? 0 : int(l.mv_cache[pos].ref); };
    switch (t) {
        case 2:
            QX_SVACDEC_svac_mv(s, 5, 3, kMvPlain, kMv16x16, ref(5));
            break;
        case 3:
            QX_SVACDEC_svac_mv(s, 5, 3, kMvAboveFirst, kMv16x8, ref(5));
            QX_SVACDEC_svac_mv(s, 9, 4, kMvLeftFirst, kMv16x8, ref(9));
            break;
        case 4:
            QX_SVACDEC_svac_mv(s, 5, 2, kMvLeftFirst, kMv8x16, ref(5));
            QX_SVACDEC_svac_mv(s, 6, 3, kMvAboveRightFirst, kMv8x16, ref(6));
            break;
        case 5: {
            // Copied before the first vector is decoded, so that the updates to the cache cannot
            // change an index still to be used.
            const int r[4] = {ref(5), ref(6), ref(9), ref(10)};
            QX_SVACDEC_svac_mv(s, 5, 2, kMvPlain, kMv8x8, r[0]);
            QX_SVACDEC_svac_mv(s, 6, 3, kMvPlain, kMv8x8, r[1]);
            QX_SVACDEC_svac_mv(s, 9, 6, kMvPlain, kMv8x8, r[2]);
            QX_SVACDEC_svac_mv(s, 10, 5, kMvPlain, kMv8x8, r[3]);
            break;
        }
        default:
            store_cabac_type(l, kSkipP);
            QX_SVACDEC_svac_mv(s, 5, 3, kMvPSkip, kMv16x16, 0);
            break;
    }
    // Inter prediction writes the samples that the residual is added to, so it must come first.
    if (QX_SVACDEC_svac_inter(s, t) < 0) return -2;
    set_intra_mode_default(s);
    // Keeps the motion of the four blocks for temporal direct prediction in later B pictures.
    for (int i = 0; i < 4; ++i) l.lines.col_motion[4 * l.mb_index + i] = l.mv_cache[kBlocks[i]];
    // A skipped macroblock codes no quantiser change, so the CABAC context for the next one must
    // start from 0.
    if (t == kSkipP)
        s->cabac.last_dqp = 0;
    else
        decode_cbp_qp_inter(s);
    fill_filter_params(s, t);
    if (t != kSkipP && decode_residual_inter(s) < 0) return -8;
    finish_macroblock(s, t);
    l.lines.col_types[l.mb_index] = uint8_t(t);
    return 0;
}

int decode_mb_b(SvacContext* s, int t)
{
    begin_macroblock(s);
    SvacLayer& l = svac_layer(s);
    // Indices are present only when there is a choice of reference, and for B types not when
    // ref_mode is -1.
    const bool read_refs = s->single_ref_flag != 1 && s->ref_mode != -1;
    // A partition fills only the lists it uses, so both lists are marked unused first; otherwise
    // motion from the previous macroblock would remain.
    set_current_entries(l, kSvacRefUnused, true);
    if (t < kDirect) {
        Velkor::Infra::printDiagnostic(2, "Invalid mb_type %d in B frame\n", t);
        return -2;
    }
    // The check also keeps the partition lookup within its 32 entries.
    if (t > kSkipB) {
        svac_report_check("mb_type < B_8X8", "decoder", 2253);
        return -3;
    }
    switch (t) {
        case kDirect:
        case kSkipB:
            if (t == kSkipB) store_cabac_type(l, kSkipB);
            direct_blocks(s);
            break;
        case 8:
        case 10:
            // The three 16x16 types differ in direction: 8 is forward, 9 backward, and 10
            // symmetric, which derives the second vector from the forward one.
            set_directions(l, kBlocks, t == 8 ? 0 : 2);
            if (read_refs) read_reference_index(s, 5, false);
            QX_SVACDEC_svac_mv(s, 5, 3, kMvPlain, kMv16x16, 1);
            if (t == 10) svac_mv_symmetric(s, 5, kMv16x16);
            break;
        case 9:
            set_directions(l, kBlocks, 1);
            if (read_refs) read_reference_index(s, 5 + kList1, false);
            // Both positions are moved by 12 to work in the second list.
            QX_SVACDEC_svac_mv(s, 5 + kList1, 3 + kList1, kMvPlain, kMv16x16, 0);
            break;
        case kB8x8:
            decode_b_8x8(s, read_refs);
            break;
        default:
            decode_b_partitions(s, t, read_refs);
            break;
    }
    if (QX_SVACDEC_svac_inter(s, t) < 0) return -2;
    set_intra_mode_default(s);
    if (t == kSkipB)
        s->cabac.last_dqp = 0;
    else
        decode_cbp_qp_inter(s);
    fill_filter_params(s, t);
    if (t != kSkipB && decode_residual_inter(s) < 0) return -8;
    finish_macroblock(s, t);
    return 0;
}
