// Slice header, picture start, slice data loop and picture completion.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Infra/ConsoleLog.h"
#include "SvacCabacSyntax.h"
#include "SvacContext.h"

namespace {

// Gives 64 quantiser values, the same range that dequant in SvacTransform.cpp clamps to.
constexpr int kMaxQp = 63;

// Unit types 3 and 4 carry the enhancement layer; 2 and 4 are the IDR units of the two layers.
bool is_enhancement_unit(const SvacContext* s) { return s->nal_unit_type == 3 || s->nal_unit_type == 4; }
bool is_idr_unit(const SvacContext* s) { return s->nal_unit_type == 2 || s->nal_unit_type == 4; }

// Maps a base layer macroblock to one corner of the 2x2 macroblocks it covers in the enhancement
// layer. With bl_width 11 and el_width 22, index 13 is x 2, y 1: offset 0 gives 4 + 2 * 22 = 48,
// offset 1 gives 5 + 3 * 22 = 71.
int region_corner_to_el(int index, int bl_width, int el_width, int offset)
{
    const int x = index % bl_width, y = index / bl_width;
    return (2 * x + offset) + (2 * y + offset) * el_width;
}

// Edge emulation rows for one block of the widest stride seen so far.
int ensure_edge_emulation(SvacContext* s, int y_stride)
{
    // The mask rounds down to a multiple of 128, but the added 252 keeps a row at no less than
    // four strides: stride 1920 gives 7932, then 7808, times 24 rows. The absolute value admits
    // negative strides.
    const size_t needed = size_t((4 * std::abs(y_stride) + 252) & ~0x7F) * 24;
    if (s->edge_emu && s->edge_emu_size >= needed) return 0;
    // The old contents are scratch and are not carried over. On failure the recorded size becomes
    // 0, so the next picture tries again.
    QX_SVACDEC_svac_freep(&s->edge_emu);
    s->edge_emu = static_cast<uint8_t*>(QX_SVACDEC_svac_malloc(needed));
    s->edge_emu_size = s->edge_emu ? needed : 0;
    return s->edge_emu ? 0 : -1;
}

// Drops the layer's unfinished picture and takes a fresh frame from its pool. Returns -2 for a
// sample format it does not handle and -1 when no frame or memory is to be had.
int start_picture(SvacContext* s, SvacLayer& layer)
{
    const SvacSps* sps = s->sps;
    // A count still equal to mb_count tells read_slice_header that no macroblock of this picture
    // is done yet.
    layer.mbs_left = s->mb_count;
    QX_SVACDEC_frame_put(&layer.current);
    if (sps->chroma_format > 2) {
        Velkor::Infra::printDiagnostic(2, "error chroma format: %d\n", sps->chroma_format);
        return -2;
    }
    const int luma = sps->bit_depth_luma_minus8, chroma = sps->bit_depth_chroma_minus8;
    // Only 8 and 10 bits pass, equal for luma and chroma. These are the depths for which
    // QX_SVACDEC_dct_init fills transform slots 0 and 2.
    if (luma != chroma || (luma > 0 && luma != 2)) {
        Velkor::Infra::printDiagnostic(2, "unsupport bit depth format, luma %d, chroma %d\n", luma + 8, (luma != chroma ? chroma : luma) + 8);
        return -2;
    }
    layer.current = QX_SVACDEC_frame_get(&layer.pool, s->width, s->height, svac_frame_format(sps->chroma_format, luma));
    if (!layer.current) return -1;
    // A later picture with a wider stride (another bit depth at the same size) needs more room.
    return ensure_edge_emulation(s, layer.current->stride[0]);
}

// Derives picture type and reference distances from slice_type and the picture order counts, so
// cur_poc must be set before the call.
void picture_values(SvacContext* s, const SvacLayer& layer)
{
    static constexpr int kTypes[3] = {kSvacPictureP, kSvacPictureB, kSvacPictureI};
    s->picture_type = kTypes[s->slice_type];
    const int cur = layer.cur_poc;
    const bool b = s->picture_type == kSvacPictureB;
    // Order counts wrap at 512: cur 2 with ref0 508 gives -506 & 511 = 6. In a B picture ref0 is
    // the later reference, hence the reversed subtraction.
    s->dist[0] = (b ? layer.ref0_poc - cur : cur - layer.ref0_poc) & 511;
    s->dist[1] = (cur - layer.ref1_poc) & 511;
    // Reciprocals in fixed point, 512 standing for 1; a distance of 0 gives 0 instead of a
    // division by zero.
    for (int i = 0; i < 2; ++i) s->dist_scale[i] = s->dist[i] ? 512 / s->dist[i] : 0;
    if (b) {
        // For cur 6 between ref1 4 and ref0 8, both distances are 2, the scale is 256 and the
        // factor 512, a ratio of one.
        s->sym_factor = s->dist[0] * s->dist_scale[1];
    } else {
        for (int i = 0; i < 2; ++i) s->direct_scale[i] = s->dist[i] ? 16384 / s->dist[i] : 0;
    }
}

// With both flags set, a macroblock outside the regions, for which the lookup is negative, is
// skipped whatever the stream holds for it.
bool forced_skip(SvacContext* s, const SvacLayer& layer)
{
    return s->sps->roi_flag == 1 && s->pps->roi_skip_flag == 1 && QX_SVACDEC_get_roi_idx_of_mb(s, layer.mb_index) < 0;
}

// Marks the picture finished although macroblocks are missing, which makes the next slice of the
// layer start a new one.
void end_picture_early(SvacLayer& layer)
{
    layer.picture_done = 1;
    layer.mbs_left = 0;
}

// One element of the slice data loop, read by CABAC or as an Exp-Golomb code
// (-3 for a code too long for the reader).
int read_skip_run(SvacContext* s) { return s->pps->cabac_flag ? QX_SVACDEC_cabac_decode_mb_skip_flag(s) : svac_get_ue(&s->br); }

int read_mb_type(SvacContext* s)
{
    if (!s->pps->cabac_flag) return svac_get_ue(&s->br);
    switch (s->picture_type) {
    case kSvacPictureI: return QX_SVACDEC_cabac_decode_mb_type_i(s);
    case kSvacPictureP: return QX_SVACDEC_cabac_decode_mb_type_p(s);
    default: return QX_SVACDEC_cabac_decode_mb_type_b(s);
    }
}

// Decodes macroblocks until the slice or picture ends. Running out of bits ends the slice with 0
// and leaves picture_done alone, so a later slice can go on with the picture; a macroblock error
// ends the picture and is returned.
int decode_slice_data(SvacContext* s, SvacLayer& layer)
{
    SvacBitReader* br = &s->br;
    const SvacMacroblockLayer& mb = s->mb_layer;
    const bool cabac = s->pps->cabac_flag;
    // Skipped macroblocks still owed by the last Exp-Golomb run; a negative value means that a new
    // run has to be read.
    int run = -1;
    for (;;) {
        int r;
        if (s->picture_type == kSvacPictureI) {
            if (!svac_bits_left(br)) return 0;
            r = mb.decode_mb_i(s, read_mb_type(s));
        } else {
            const bool p = s->picture_type == kSvacPictureP;
            const bool forced = forced_skip(s, layer);
            // A run of 2 plays out as v = 2 and v = 1, both skipped, then v = 0, which decodes a
            // coded macroblock without reading another run and leaves run at -1. A forced skip
            // reads no new run here, while CABAC reads its flag for each macroblock.
            const int v = cabac ? read_skip_run(s) : (run >= 0 || forced) ? run : read_skip_run(s);
            run = v - 1;
            if (v > 0 || forced) {
                // 6 and 30 lie just past the coded inter types, which end at 5 for P and at 29 for
                // B below.
                r = p ? mb.decode_mb_p(s, 6) : mb.decode_mb_b(s, 30);
            } else {
                if (!svac_bits_left(br)) return 0;
                const int mb_type = read_mb_type(s);
                if (p && mb_type < 0) {
                    end_picture_early(layer);
                    return 0;
                }
                // Types past the inter range are intra ones, renumbered from 0: type 5 in a P
                // picture becomes intra type 1, type 25 in a B picture intra type 2.
                if (p)
                    r = mb_type < 4 ? mb.decode_mb_p(s, mb_type + 2) : mb.decode_mb_i(s, mb_type - 4);
                else
                    r = mb_type <= 22 ? mb.decode_mb_b(s, mb_type + 7) : mb.decode_mb_i(s, mb_type - 23);
            }
        }
        if (r < 0) {
            end_picture_early(layer);
            return r;
        }
        if (cabac && QX_SVACDEC_cabac_decode_end_of_slice_flag(s)) {
            // The position still has to move past the macroblock just decoded before the slice is
            // left.
            QX_SVACDEC_svac_next_mb(s);
            return 0;
        }
        if (!QX_SVACDEC_svac_next_mb(s)) return 0;
    }
}

void complete_picture(SvacContext* s, SvacLayer& layer, int* got_picture)
{
    if (!layer.picture_done) return;
    if (s->picture_type == kSvacPictureB) {
        *got_picture = 1;
        QX_SVACDEC_frame_move_ref(&layer.output, &layer.current);
        layer.last_output_poc = layer.cur_poc;
        return;
    }
    // The order matters: ref1 is released, ref0 moves into its place, and only then does the new
    // picture take ref0. The order counts below shift in the same sequence.
    QX_SVACDEC_frame_put(&layer.ref1);
    QX_SVACDEC_frame_move_ref(&layer.ref1, &layer.ref0);
    QX_SVACDEC_frame_move_ref(&layer.ref0, &layer.current);
    layer.ref1_poc = layer.ref0_poc;
    layer.ref0_poc = layer.cur_poc;
    layer.cur_poc = 0;
    if (s->sps->roi_flag == 1) layer.regions_left = s->pps->roi_count;
    s->slice_count = 0;
    layer.saved_top_left_slice = 0;
    if (layer.has_lines) {
        memset(layer.lines.top_slice, 0, sizeof(int32_t) * s->mb_width);
        memset(layer.lines.left_slice, 0, sizeof(int32_t) * s->mb_width);
    }
    *got_picture = 1;
    // Order counts advance by 2 per frame, since cur_poc is twice frame_num, and wrap from 510 to
    // 0. After 6 the next is 8: with ref0 at 12 and ref1 at 8, ref1 is shown. If neither matches,
    // the newest reference is taken.
    const int next = (layer.last_output_poc + 2) & 511;
    SvacFrame* shown = nullptr;
    if (next == layer.ref0_poc && layer.ref0) {
        shown = layer.ref0;
        layer.last_output_poc = layer.ref0_poc;
    } else if (next == layer.ref1_poc && layer.ref1) {
        shown = layer.ref1;
        layer.last_output_poc = layer.ref1_poc;
    } else if (layer.ref0) {
        shown = layer.ref0;
        layer.last_output_poc = layer.ref0_poc;
    } else {
        *got_picture = 0;
        return;
    }
    // Output gets a reference of its own, as the frame stays in use for prediction.
    QX_SVACDEC_frame_ref(&layer.output, shown);
}

// Reads the header in stream order and selects the parameter sets for the slice. Returns -2 for
// values out of range or sets that have not arrived.
int read_slice_header(SvacContext* s, SvacLayer& layer)
{
    SvacBitReader* br = &s->br;
    layer.neighbours &= ~(kSvacNeighbourTop | kSvacNeighbourTopRight);
    const int pps_id = svac_get_ue(br);
    // Also catches the negative result svac_get_ue gives for an overlong code.
    if (pps_id < 0 || pps_id >= kSvacMaxPps) {
        Velkor::Infra::printDiagnostic(2, "svac dcoder error: pps_id(%d)\n", pps_id);
        return -2;
    }
    SvacPps* pps = &s->pps_list[pps_id];
    if (pps->sps_id < 0 || pps->sps_id >= kSvacMaxSps) {
        Velkor::Infra::printDiagnostic(2, "svac dcoder error: sps_id(%d)\n", pps->sps_id);
        return -2;
    }
    if (!pps->present || !s->sps_list[pps->sps_id].present) return -2;
    SvacSps* sps = &s->sps_list[pps->sps_id];
    s->pps_id = pps_id;
    s->pps = pps;
    s->sps = sps;

    const bool enh = is_enhancement_unit(s);
    const int mask = s->layer_mask & 3;
    if (!sps->svc_flag && enh) return -2;
    // Bit 0 of the mask selects the base layer and bit 1 the enhancement layer; 0 and 3 both let
    // everything through.
    if (sps->svc_flag && mask != 3 && mask != 0 && (((mask & 1) && enh) || ((mask & 2) && !enh))) return -2;

    s->mb_width = sps->mb_width;
    s->mb_height = sps->mb_height;
    s->width = 16 * sps->mb_width;
    s->height = 16 * sps->mb_height;
    // Saved before the new number is read, since svac_decode_slice compares the two to detect a
    // new picture.
    s->prev_frame_num = s->frame_num;
    s->frame_num = svac_get_bits(br, 8);
    // The value is not used, but it has to be read to reach the fields after it.
    if (is_idr_unit(s)) svac_get_ue(br);
    s->ref_mode = -1;
    s->ref_ext_flag = 0;
    if (!sps->ref_ext_disable) {
        s->ref_ext_flag = svac_get_bit(br);
        if (s->ref_ext_flag) s->ref_mode = svac_get_bit(br);
    }
    // Has to run before mb_count is formed and regions are looked up: with svc_flag set it
    // replaces the dimensions by those of the unit's layer, and it selects the region corners.
    QX_SVACDEC_init_svc_roi(s);
    s->mb_count = s->mb_width * s->mb_height;

    s->first_mb = svac_get_ue(br);
    if (s->first_mb < 0 || s->first_mb >= s->mb_count) return -2;
    // Without regions, a picture with nothing decoded yet must begin at macroblock 0.
    if (!sps->roi_flag && layer.mbs_left == s->mb_count && s->first_mb != 0) return -2;
    int slice_type = svac_get_ue(br);
    // Types 3 to 5 repeat 0 to 2, so 4 is a B slice like 1.
    if (slice_type >= 3 && slice_type <= 5) slice_type -= 3;
    if (slice_type < 0 || slice_type > 2) return -2;
    s->slice_type = slice_type;
    if (slice_type == kSvacSliceP || (slice_type == kSvacSliceB && s->ref_ext_flag)) s->single_ref_flag = svac_get_bit(br);
    int qp;
    if (!pps->fixed_pic_qp_flag) {
        s->fixed_slice_qp_flag = svac_get_bit(br);
        const int delta = svac_get_se(br);
        // The delta applies to the region's quantiser when the slice starts inside one: with
        // pic_qp 30, roi_qp 22 and delta -2 the result is 20 inside and 28 outside.
        const bool in_region = sps->roi_flag == 1 && pps->roi_count >= 1 && QX_SVACDEC_get_roi_idx_of_mb(s, s->first_mb) >= 0;
        qp = delta + (in_region ? pps->roi_qp : pps->pic_qp);
    } else {
        s->fixed_slice_qp_flag = 1;
        qp = pps->pic_qp;
    }
    // The quantiser indexes the dequantisation tables: keep it inside them.
    s->qp = std::clamp(qp, 0, kMaxQp);
    if (!pps->loop_filter_disable && svac_get_bit(br)) {
        s->alpha_offset = svac_get_se(br);
        s->beta_offset = svac_get_se(br);
    }
    s->loop_filter_disable = pps->loop_filter_disable;
    layer.mb_index = s->first_mb;
    ++s->slice_count;
    return 0;
}

}  // namespace

// Runs one slice from header to output. The header comes first because it selects the sets that
// decide whether a new picture starts; an error on the way returns before complete_picture, so
// nothing is output.
int svac_decode_slice(SvacContext* s, int* got_picture)
{
    SvacLayer& layer = svac_layer(s);
    int r = read_slice_header(s, layer);
    if (r < 0) return r;

    // A slice whose sequence set gives the picture another sample layout
    // starts a picture of its own rather than writing into the wrong one.
    const int format = svac_frame_format(s->sps->chroma_format, s->sps->bit_depth_luma_minus8);
    const bool other_layout = !layer.current || layer.current->frame_format != format;
    if (s->frame_num != s->prev_frame_num || layer.picture_done || other_layout) {
        r = start_picture(s, layer);
        if (r < 0) return r;
    }
    if (!layer.has_lines && QX_SVACDEC_svac_init_top_lines(s) < 0) return -1;
    QX_SVACDEC_svac_init_pic(s);

    layer.cur_poc = 2 * s->frame_num;
    picture_values(s, layer);
    if (s->pps->cabac_flag) {
        SvacBitReader* br = &s->br;
        // CABAC data starts on a byte boundary: position 37 moves to 40, byte 5, and with 100 bits
        // in the unit (60 + 7) / 8 = 8 bytes remain.
        br->pos = (br->pos + 7) & ~7;
        const int bytes = br->pos < br->size_bits ? (br->size_bits - br->pos + 7) / 8 : 0;
        QX_SVACDEC_cabac_init(&s->cabac, bytes ? br->data + br->pos / 8 : br->end, bytes);
    }
    r = decode_slice_data(s, layer);
    if (r < 0) return r;
    complete_picture(s, layer, got_picture);
    return 0;
}

// Sets the dimensions and region corners for the layer of the current unit. Without svc_flag only
// the coded corners are selected.
void QX_SVACDEC_init_svc_roi(SvacContext* s)
{
    SvacSps* sps = s->sps;
    SvacPps* pps = s->pps;
    if (!sps->svc_flag) {
        pps->cur_tl = pps->roi_tl;
        pps->cur_br = pps->roi_br;
        return;
    }
    // Layer sizes are worked out once, while any of them is still 0. The enhancement layer doubles
    // both dimensions and so has four times the macroblocks.
    if (!s->bl_mb_width || !s->bl_mb_height || !s->el_mb_width || !s->el_mb_height) {
        s->bl_mb_width = sps->mb_width;
        s->bl_mb_height = sps->mb_height;
        s->bl_width = 16 * sps->mb_width;
        s->bl_height = 16 * sps->mb_height;
        s->bl_mb_count = sps->mb_width * sps->mb_height;
        s->el_mb_width = 2 * s->bl_mb_width;
        s->el_mb_height = 2 * s->bl_mb_height;
        s->el_width = 2 * s->bl_width;
        s->el_height = 2 * s->bl_height;
        s->el_mb_count = 4 * s->bl_mb_count;
        if (sps->roi_flag && pps->roi_count > 0) {
            for (int i = 0; i < pps->roi_count; ++i)
                QX_SVACDEC_roi_bound_in_el(s, pps->roi_tl[i], pps->roi_br[i], &pps->el_roi_tl[i], &pps->el_roi_br[i]);
        }
    }
    const bool enh = is_enhancement_unit(s);
    s->mb_width = enh ? s->el_mb_width : s->bl_mb_width;
    s->mb_height = enh ? s->el_mb_height : s->bl_mb_height;
    s->width = enh ? s->el_width : s->bl_width;
    s->height = enh ? s->el_height : s->bl_height;
    pps->cur_tl = enh ? pps->el_roi_tl : pps->roi_tl;
    pps->cur_br = enh ? pps->el_roi_br : pps->roi_br;
}

// A base macroblock covers 2x2 in the enhancement layer, so the top-left corner takes the first of
// the four and the bottom-right corner the last.
void QX_SVACDEC_roi_bound_in_el(SvacContext* s, int tl, int br, int* out_tl, int* out_br)
{
    const int bw = s->sps->mb_width, ew = 2 * bw;
    *out_tl = region_corner_to_el(tl, bw, ew, 0);
    *out_br = region_corner_to_el(br, bw, ew, 1);
}
