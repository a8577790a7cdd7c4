// Fills the top and left neighbour arrays of an intra block from the saved
// unfiltered borders of neighbouring macroblocks and the reconstructed samples
// of the current one, replacing what may not be used.
#include "SvacIntraLoad.h"

#include "SvacContext.h"
#include "SvacDsp.h"

namespace {

template <typename P>
P* as(uint8_t* bytes)
{
    return reinterpret_cast<P*>(bytes);
}

// The current macroblock's reconstructed sample at column c, row r of a plane.
template <typename P>
struct Mb {
    // The stride counts bytes, while the column counts samples of type P.
    uint8_t* base;
    int stride;
    P at(int c, int r) const { return svac_row<P>(base, stride, r)[c]; }
};

// Corner of luma block 0, luma 4x4 block 0 and the upper chroma block: the
// saved corner, the top-line sample left of the macroblock, or a substitute.
template <typename P>
void corner_rule(int flags, P* T, P* L, int saved, P left_of_top)
{
    // Index 0 of T and L is the corner and samples start at 1, so both first samples must be
    // loaded beforehand. With T[1] = 100 and L[1] = 103 and no top-left, the corner is 102. With
    // no neighbour at all, index 0 stays as it was.
    int corner;
    if (flags & kSvacNeighbourTopLeft)
        corner = (flags & kSvacNeighbourLeft) ? saved : left_of_top;
    else if ((flags & kSvacNeighbourTop) && (flags & kSvacNeighbourLeft))
        corner = (T[1] + L[1] + 1) >> 1;
    else if (flags & kSvacNeighbourLeft)
        corner = L[1];
    else if (flags & kSvacNeighbourTop)
        corner = T[1];
    else
        return;
    T[0] = L[0] = P(corner);
}

// The returned arrays belong to the layer, and the next load overwrites them. Top and left samples
// are copied without an availability check; the flags decide only corners and the top-right
// extension.
template <typename P>
void load_luma8(SvacLayer& l, int block, uint8_t** top, uint8_t** left)
{
    const int X = 16 * l.mb_x, flags = l.neighbours;
    const P* line = as<P>(l.lines.unfiltered_y);
    P* T = as<P>(l.top_array);
    P* col = as<P>(l.left_luma);
    P* inner = as<P>(l.inner_left);
    const Mb<P> m{l.y_addr, l.y_stride};
    P* L = inner;
    switch (block) {
        case 0:
            for (int i = 1; i <= 16; ++i) T[i] = line[X + i - 1];
            // Extends the left column below the macroblock. Block 2 reads these entries as its own
            // lower half, so block 0 must be loaded first.
            for (int i = 17; i <= 25; ++i) col[i] = col[16];
            L = col;
            corner_rule<P>(flags, T, L, l.corner[0], X > 0 ? line[X - 1] : P(0));
            break;
        case 1:
            for (int i = 1; i <= 8; ++i) T[i] = line[X + 7 + i];
            for (int i = 9; i <= 16; ++i) T[i] = (flags & kSvacNeighbourTopRight) ? line[X + 7 + i] : T[8];
            for (int i = 1; i <= 8; ++i) L[i] = m.at(7, i - 1);
            // The area below left is block 2, which is decoded later, so the last sample is
            // repeated.
            for (int i = 9; i <= 17; ++i) L[i] = L[8];
            if (flags & kSvacNeighbourTop) {
                T[0] = L[0] = line[X + 7];
            } else {
                T[0] = T[1];
                L[0] = L[1];
            }
            break;
        case 2:
            for (int i = 1; i <= 16; ++i) T[i] = m.at(i - 1, 7);
            // Points into the left column, so L[0] is already the sample beside row 7, the true
            // corner, and needs no store.
            L = col + 8;
            T[0] = (flags & kSvacNeighbourLeft) ? L[0] : T[1];
            break;
        default:
            for (int i = 1; i <= 8; ++i) T[i] = m.at(7 + i, 7);
            // Above right lies in the next macroblock, not yet decoded.
            for (int i = 9; i <= 16; ++i) T[i] = T[8];
            for (int i = 1; i <= 8; ++i) L[i] = m.at(7, 7 + i);
            for (int i = 9; i <= 17; ++i) L[i] = L[8];
            T[0] = L[0] = m.at(7, 7);
            break;
    }
    T[17] = T[16];
    *top = reinterpret_cast<uint8_t*>(T);
    *left = reinterpret_cast<uint8_t*>(L);
}

template <typename P>
void load_luma4(SvacLayer& l, int b, uint8_t** top, uint8_t** left)
{
    const int X = 16 * l.mb_x, flags = l.neighbours;
    // Blocks run in nested 2x2 order: bits 0 and 2 give the column, bits 1 and 3 the row. Block 6
    // gives bx = 2, by = 1, thus sample (8, 4).
    const int bx = (b & 1) + 2 * ((b >> 2) & 1), by = ((b >> 1) & 1) + 2 * (b >> 3);
    const int cx = 4 * bx, cy = 4 * by;
    const P* line = as<P>(l.lines.unfiltered_y);
    P* T = as<P>(l.top_array);
    P* col = as<P>(l.left_luma);
    P* L = as<P>(l.inner_left);
    const Mb<P> m{l.y_addr, l.y_stride};
    auto above = [&](int c) { return by == 0 ? line[X + c] : m.at(c, cy - 1); };

    for (int i = 1; i <= 4; ++i) T[i] = above(cx + i - 1);
    constexpr uint16_t kAboveRight = 0x5757;  // blocks 0, 1, 2, 4, 6, 8, 9, 10, 12, 14
    // Block 3, for example, has block 4 above right, which is decoded after it, so it repeats
    // T[4]. Block 5 looks into the top-right macroblock and depends on its flag.
    const bool right = ((kAboveRight >> b) & 1) || (b == 5 && (flags & kSvacNeighbourTopRight));
    for (int i = 5; i <= 8; ++i) T[i] = right ? above(cx + i - 1) : T[4];
    T[9] = T[8];

    if (b == 0) {
        for (int i = 17; i <= 25; ++i) col[i] = col[16];
        for (int i = 1; i <= 8; ++i) L[i] = col[i];
        corner_rule<P>(flags, T, L, l.corner[0], X > 0 ? line[X - 1] : P(0));
    } else if (b == 2) {
        // Copied, as for block 0, because the final store to L[9] would otherwise replace col[13],
        // a sample that block 8 still needs.
        for (int i = 0; i <= 8; ++i) L[i] = col[4 + i];
        T[0] = (flags & kSvacNeighbourLeft) ? L[0] : T[1];
    } else if (b == 8 || b == 10) {
        // Safe to point into the column: the final L[9] lands at col[17] or col[21], where block 0
        // already stored the same repeated value.
        L = col + cy;
        T[0] = (flags & kSvacNeighbourLeft) ? L[0] : T[1];
    } else {
        // Only blocks 4 and 12 have a decoded neighbour below left, blocks 3 and 11.
        const bool below = b == 4 || b == 12;
        for (int i = 1; i <= 4; ++i) L[i] = m.at(cx - 1, cy + i - 1);
        for (int i = 5; i <= 8; ++i) L[i] = below ? m.at(cx - 1, cy + i - 1) : L[4];
        if (b == 1 || b == 4 || b == 5) {
            T[0] = line[X + cx - 1];
            L[0] = (flags & kSvacNeighbourTop) ? T[0] : L[1];
        } else {
            T[0] = L[0] = m.at(cx - 1, cy - 1);
        }
    }
    L[9] = L[8];
    *top = reinterpret_cast<uint8_t*>(T);
    *left = reinterpret_cast<uint8_t*>(L);
}

// Expects the left samples that saving the previous macroblock's border stored. The upper block
// predicts straight from the saved line, with ten entries per macroblock: corner, eight samples,
// one above right. For x = 3 the samples are 31 to 38, and the next macroblock's first is 41.
template <typename P>
void load_chroma(SvacLayer& l, int block, uint8_t** tops, uint8_t** lefts)
{
    const int x = l.mb_x, flags = l.neighbours;
    uint8_t* lines[2] = {l.lines.unfiltered_cb, l.lines.unfiltered_cr};
    uint8_t* planes[2] = {l.cb_addr, l.cr_addr};
    for (int c = 0; c < 2; ++c) {
        P* L = as<P>(l.left_chroma[c][block]);
        P* T;
        if (block == 0) {
            P* line = as<P>(lines[c]);
            T = line + 10 * x;
            T[9] = (flags & kSvacNeighbourTopRight) ? line[10 * (x + 1) + 1] : T[8];
            corner_rule<P>(flags, T, L, l.corner[1 + c], x > 0 ? line[10 * (x - 1) + 8] : P(0));
        } else {
            const Mb<P> m{planes[c], l.c_stride};
            T = as<P>(l.chroma_top[c]);
            for (int i = 1; i <= 8; ++i) T[i] = m.at(i - 1, 7);
            T[9] = T[8];
            // Entry 8 of the upper block's left column is the sample beside row 7, hence the lower
            // block's corner.
            const P* upper = as<P>(l.left_chroma[c][0]);
            T[0] = L[0] = (flags & kSvacNeighbourLeft) ? upper[8] : T[1];
        }
        L[9] = L[8];
        tops[c] = reinterpret_cast<uint8_t*>(T);
        lefts[c] = reinterpret_cast<uint8_t*>(L);
    }
}

// Must run on finished samples before the loop filter alters them, since intra prediction reads
// unfiltered neighbours.
template <typename P>
void save_border(SvacLayer& l, bool chroma, bool c422)
{
    const int x = l.mb_x;
    P* line = as<P>(l.lines.unfiltered_y);
    P* col = as<P>(l.left_luma);
    const Mb<P> m{l.y_addr, l.y_stride};
    // Read before the loop overwrites it: for x = 2, line[47] still holds the row above, which is
    // the top-left corner of macroblock 3.
    l.corner[0] = line[16 * x + 15];
    for (int i = 0; i < 16; ++i) {
        line[16 * x + i] = m.at(i, 15);
        col[1 + i] = m.at(15, i);
    }
    if (!chroma) return;
    uint8_t* lines[2] = {l.lines.unfiltered_cb, l.lines.unfiltered_cr};
    uint8_t* planes[2] = {l.cb_addr, l.cr_addr};
    const int last = c422 ? 15 : 7;
    for (int c = 0; c < 2; ++c) {
        P* cl = as<P>(lines[c]);
        const Mb<P> mc{planes[c], l.c_stride};
        // The same order holds for chroma: the old last sample is kept before the bottom row
        // replaces it.
        l.corner[1 + c] = cl[10 * x + 8];
        for (int i = 0; i < 8; ++i) {
            as<P>(l.left_chroma[c][0])[1 + i] = mc.at(7, i);
            if (c422) as<P>(l.left_chroma[c][1])[1 + i] = mc.at(7, 8 + i);
            cl[10 * x + 1 + i] = mc.at(i, last);
        }
    }
}

bool wide(const SvacContext* s) { return svac_sample_bytes(s) == 2; }

}  // namespace

void QX_SVACDEC_svac_load_intra_pred_luma(SvacContext* s, int block, uint8_t** top, uint8_t** left)
{
    (wide(s) ? load_luma8<uint16_t> : load_luma8<uint8_t>)(svac_layer(s), block, top, left);
}

void QX_SVACDEC_svac_load_intra_pred_luma_4x4(SvacContext* s, int block, uint8_t** top, uint8_t** left)
{
    (wide(s) ? load_luma4<uint16_t> : load_luma4<uint8_t>)(svac_layer(s), block, top, left);
}

void QX_SVACDEC_svac_load_intra_pred_chroma(SvacContext* s, int block, uint8_t** top_cb, uint8_t** left_cb,
                                            uint8_t** top_cr, uint8_t** left_cr)
{
    uint8_t* tops[2];
    uint8_t* lefts[2];
    (wide(s) ? load_chroma<uint16_t> : load_chroma<uint8_t>)(svac_layer(s), block, tops, lefts);
    *top_cb = tops[0];
    *left_cb = lefts[0];
    *top_cr = tops[1];
    *left_cr = lefts[1];
}

// The caller states the sample width, as only the layer is passed; c422 has no effect without
// chroma.
void save_mb_border(SvacLayer* layer, bool wide_samples, bool chroma, bool c422)
{
    (wide_samples ? save_border<uint16_t> : save_border<uint8_t>)(*layer, chroma, c422);
}
