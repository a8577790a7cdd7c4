// Locates each block's reference area, routes it through edge emulation when
// the filters would read outside the picture, and predicts luma and chroma.
#include "SvacInter.h"

#include <cstdint>

#include "SvacContext.h"
#include "SvacDsp.h"

namespace {

// Distance from a block's list-0 entry to its list-1 entry in the 24-entry motion cache: position
// 5 pairs with 17.
constexpr int kList1 = 12;

inline const uint8_t* at_offset(const uint8_t* p, int64_t bytes)
{
    // Vectors may point far outside the picture; such addresses only feed
    // edge emulation, which reads inside the plane.
    return reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(p) + uintptr_t(bytes));
}

// Vectors are in quarter luma samples, while x8 and y8 count units of two luma samples, hence the
// factor 8. With x8 = 12 and mv_x = 5, mx is 101: luma column 25 plus a quarter.
void mc_dir_part(SvacContext* s, const SvacFrame* ref, int size, uint8_t* dest_y, uint8_t* dest_cb, uint8_t* dest_cr,
                 int x8, int y8, SvacQpelMc* qpel_row, SvacChromaMc chroma, int mv_x, int mv_y)
{
    if (!ref->plane[0]) return;
    const SvacLayer& l = svac_layer(s);
    const int bps = svac_sample_bytes(s);
    const int L = l.y_stride, C = l.c_stride;
    const int mx = 8 * x8 + mv_x, my = 8 * y8 + mv_y;
    const int fx = mx >> 2, fy = my >> 2;
    // The mask is 7, not 3, because a vector of 4 is a whole luma step but half a chroma sample in
    // 4:2:0, and chroma shares this decision.
    const int ex = (mv_x & 7) ? 3 : 0, ey = (mv_y & 7) ? 3 : 0;
    const int W = 16 * s->mb_width, H = 16 * s->mb_height;
    // Always tests a 16x16 area, so an 8x8 block near the right or bottom border is emulated
    // somewhat earlier than its own size requires.
    const bool emulate = fx < ex || fy < ey || fx + 16 > W - ex || fy + 16 > H - ey;
    const SvacEdgeEmu edge = emulated_edge_mc[bps - 1];
    const uint8_t* src = at_offset(ref->plane[0], int64_t(fy) * L + int64_t(fx) * bps);
    if (emulate) {
        // 21 is 2 samples before the block, 16 in it and 3 after. The copy keeps the picture's
        // stride because the filters take one stride for both source and destination.
        edge(s->edge_emu, at_offset(src, -2 * int64_t(L) - 2 * bps), L, L, 21, 21, fx - 2, fy - 2, W, H);
        src = s->edge_emu + 2 * L + 2 * bps;
    }
    qpel_row[(my & 3) * 4 + (mx & 3)](dest_y, src, L);

    const int format = s->sps->chroma_format;
    if (format == 0) return;
    // In 4:2:0 the vertical vector counts eighths of a chroma row. In 4:2:2 chroma has full
    // height, so it counts quarters and is doubled below: a fraction of 3 becomes 6 eighths.
    const int sy = format == 1 ? 3 : 2;
    const int cx = mx >> 3, cy = my >> sy;
    const int fx8 = mv_x & 7, fy8 = format == 1 ? mv_y & 7 : (mv_y * 2) & 7;
    const int ch = format == 1 ? size / 2 : size;
    const int cw = 8 * s->mb_width, chh = format == 1 ? 8 * s->mb_height : 16 * s->mb_height;
    uint8_t* dests[2] = {dest_cb, dest_cr};
    for (int p = 0; p < 2; ++p) {
        const uint8_t* csrc = at_offset(ref->plane[1 + p], int64_t(cy) * C + int64_t(cx) * bps);
        if (emulate) {
            // Reuses the luma scratch buffer, so each plane must be predicted before the next is
            // loaded. One extra column and row serve the interpolation.
            edge(s->edge_emu, csrc, C, C, 9, format == 1 ? 9 : 17, cx, cy, cw, chh);
            csrc = s->edge_emu;
        }
        chroma(dests[p], csrc, C, ch, fx8, fy8);
    }
}

}  // namespace

// List 0 chooses between both references, list 1 always reads ref0 and averages when list 0 has
// already written the block. A negative ref skips that list. An error can return after earlier
// blocks were written.
int QX_SVACDEC_svac_inter(SvacContext* s, int mb_type)
{
    SvacLayer& l = svac_layer(s);
    const int d = s->sps->bit_depth_luma_minus8;
    const int bps = svac_sample_bytes(s);
    const bool c420 = s->sps->chroma_format == 1;
    // Bits 0, 1, 2, 6, 8, 9 and 10 are set: those types are predicted as one 16x16 block, others
    // as four 8x8. Type 6 shifts to 29, which is odd; type 3 to 232, which is even.
    const bool whole = (0x747 >> (mb_type & 63)) & 1;
    const int size = whole ? 16 : 8, tab = whole ? 0 : 1;
    const int L = l.y_stride, C = l.c_stride;
    struct Block {
        int pos, luma, chroma, dx, dy;
    };
    // Start of the lower blocks in bytes: four chroma rows down in 4:2:0, eight in 4:2:2.
    const int cdown = c420 ? 4 * C : 8 * C;
    const Block blocks[4] = {{5, 0, 0, 0, 0},
                             {6, 8 * bps, 4 * bps, 4, 0},
                             {9, 8 * L, cdown, 0, 4},
                             {10, 8 * L + 8 * bps, cdown + 4 * bps, 4, 4}};
    for (int b = 0; b < (whole ? 1 : 4); ++b) {
        const Block& k = blocks[b];
        const SvacMotionEntry& e0 = l.mv_cache[k.pos];
        const SvacMotionEntry& e1 = l.mv_cache[k.pos + kList1];
        if (e0.ref > 1) return -2;
        const SvacFrame* ref = e0.ref == 0 ? l.ref0 : l.ref1;
        // A reference of another sample layout (a changed sequence set) cannot serve.
        auto usable = [&](const SvacFrame* f) { return f && f->frame_format == l.current->frame_format; };
        if (e0.ref >= 0 && !usable(ref)) return -2;
        if (e1.ref >= 0 && !usable(l.ref0)) return -2;
        uint8_t* y = l.y_addr + k.luma;
        uint8_t* cb = l.cb_addr ? l.cb_addr + k.chroma : nullptr;
        uint8_t* cr = l.cr_addr ? l.cr_addr + k.chroma : nullptr;
        const int x8 = 8 * l.mb_x + k.dx, y8 = 8 * l.mb_y + k.dy;
        if (e0.ref >= 0)
            mc_dir_part(s, ref, size, y, cb, cr, x8, y8, put_svac_qpel_pixels_tab[d][tab],
                        put_chroma_pixels_tab[d][tab], e0.mv_x, e0.mv_y);
        if (e1.ref >= 0) {
            const bool avg = e0.ref >= 0;
            mc_dir_part(s, l.ref0, size, y, cb, cr, x8, y8,
                        avg ? avg_svac_qpel_pixels_tab[d][tab] : put_svac_qpel_pixels_tab[d][tab],
                        avg ? avg_chroma_pixels_tab[d][tab] : put_chroma_pixels_tab[d][tab], e1.mv_x, e1.mv_y);
        }
    }
    return 0;
}
