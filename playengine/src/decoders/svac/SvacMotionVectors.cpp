/*
 * Fills the current macroblock's motion cache, from neighbouring entries plus a coded difference,
 * from the co-located macroblock, or by mirroring list 0 into list 1. The cache holds rows of four
 * entries, with list 1 starting 12 after list 0, so index - 1 is the left and index - 4 the above
 * neighbour. Later blocks predict from earlier results, so calls must follow decoding order, with
 * the context's distances and scale factors already set.
 */
#include "SvacMotionVectors.h"

#include <algorithm>
#include <cstdlib>

#include "SvacCabacSyntax.h"
#include "SvacContext.h"

namespace {

constexpr int kList1 = 12;
constexpr int kBlocks[4] = {5, 6, 9, 10};

// 32-bit wrapping arithmetic, as the vector scaling is defined.
int32_t wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }
int16_t to16(int32_t v) { return int16_t(uint16_t(uint32_t(v))); }
// Rounds toward minus infinity without shifting a negative number: v = -1 with n = 9 gives -((1 +
// 511) >> 9) = -1.
int32_t floor_shift(int32_t v, int n) { return v >= 0 ? v >> n : -int32_t((uint32_t(-int64_t(v)) + (1u << n) - 1) >> n); }

// References outside 0..1 are rejected by the macroblock layer before their
// vectors are used; index the two-entry tables with a valid index meanwhile.
int table_index(int ref) { return ref == 1 ? 1 : 0; }

// Rounds to nearest; with positive d and k the extra -1 sends negative halves away from zero, so a
// product of 256 gives 1 and -256 gives -1.
int32_t scale(int32_t v, int d, int k)
{
    return floor_shift(wrap(int64_t(wrap(int64_t(d) * v)) * k + 256 + (v < 0 ? -1 : 0)), 9);
}

void copy_to_shape(SvacMotionEntry* cache, int blk, int shape)
{
    static constexpr int kCopies[4][3] = {{1, 4, 5}, {1, -1, -1}, {4, -1, -1}, {-1, -1, -1}};
    for (int offset : kCopies[shape])
        if (offset >= 0) cache[blk + offset] = cache[blk];
}

// Scales the magnitude and then restores the sign: v = -3, e = 1, q = 8192 gives (8192 * 4 - 1) >>
// 14 = 1, hence -1.
int32_t direct_component(int32_t v, int e, int q)
{
    const int32_t magnitude = floor_shift(wrap(int64_t(q) * wrap(1 + int64_t(std::abs(int64_t(v))) * e) - 1), 14);
    return v < 0 ? -magnitude : magnitude;
}

}  // namespace

int QX_SVACDEC_svac_mv(SvacContext* s, int blk, int blk_c, int rule, int shape, int ref_idx)
{
    SvacLayer& l = svac_layer(s);
    SvacMotionEntry* cache = l.mv_cache;
    l.cur_block = blk % kList1;
    l.cur_list = blk >= kList1;
    SvacMotionEntry& e = cache[blk];
    const int d = s->dist[table_index(ref_idx)];
    e.mvd_x = e.mvd_y = 0;
    e.ref = int16_t(ref_idx);
    e.distance = int16_t(d);

    const SvacMotionEntry& a = cache[blk - 1];
    const SvacMotionEntry& b = cache[blk - 4];
    // Above-left replaces an unavailable above-right. The bottom-right block is forced to it, as
    // its above-right lies in the next macroblock. blk_c is read first, so it must be a valid
    // index even then.
    if (cache[blk_c].ref == kSvacRefUnavailable || blk == 10 || blk == 10 + kList1) blk_c = blk - 5;
    const SvacMotionEntry& c = cache[blk_c];

    const bool has_a = a.ref >= 0, has_b = b.ref >= 0, has_c = c.ref >= 0;
    int32_t px, py;
    const SvacMotionEntry* shortcut = nullptr;
    // A single usable neighbour is taken unscaled, even when it points to another reference.
    if (has_a + has_b + has_c == 1)
        shortcut = has_a ? &a : has_b ? &b : &c;
    else if (rule == kMvLeftFirst && a.ref == ref_idx)
        shortcut = &a;
    else if (rule == kMvAboveFirst && b.ref == ref_idx)
        shortcut = &b;
    else if (rule == kMvAboveRightFirst && c.ref == ref_idx)
        shortcut = &c;
    if (shortcut) {
        px = shortcut->mv_x;
        py = shortcut->mv_y;
    } else {
        int32_t sx[3], sy[3];
        const SvacMotionEntry* n[3] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i) {
            const int k = s->dist_scale[n[i]->ref == 1 ? 1 : 0];
            sx[i] = scale(n[i]->mv_x, d, k);
            sy[i] = scale(n[i]->mv_y, d, k);
        }
        auto distance = [&](int i, int j) { return std::abs(int64_t(sx[i]) - sx[j]) + std::abs(int64_t(sy[i]) - sy[j]); };
        const int64_t dab = distance(0, 1), dbc = distance(1, 2), dca = distance(2, 0);
        // m is the middle distance, and the neighbour outside that pair wins. For x values 0, 4
        // and 10 with equal y the distances are 4, 6 and 10, so m = dbc and a is chosen.
        const int64_t m = std::max(std::min(dab, dbc), std::min(std::max(dab, dbc), dca));
        const int chosen = m == dab ? 2 : m == dbc ? 0 : 1;
        px = sx[chosen];
        py = sy[chosen];
    }
    int16_t mx = to16(px), my = to16(py);
    // Skip and direct fallback blocks carry no difference: the prediction stands and mvd stays
    // zero.
    if (rule <= kMvAboveRightFirst) {
        const bool cabac = s->pps->cabac_flag;
        e.mvd_x = to16(cabac ? QX_SVACDEC_cabac_decode_mv_diff(s, 0) : svac_get_se(&s->br));
        e.mvd_y = to16(cabac ? QX_SVACDEC_cabac_decode_mv_diff(s, 1) : svac_get_se(&s->br));
        mx = to16(int32_t(mx) + e.mvd_x);
        my = to16(int32_t(my) + e.mvd_y);
    }
    e.mv_x = mx;
    e.mv_y = my;
    copy_to_shape(cache, blk, shape);
    return 0;
}

bool svac_mv_temporal_direct(SvacContext* s, int i)
{
    SvacLayer& l = svac_layer(s);
    if (l.lines.col_types[l.mb_index] == 0) return false;
    const SvacMotionEntry& col = l.lines.col_motion[4 * l.mb_index + i];
    const int q = s->direct_scale[table_index(col.ref)];
    SvacMotionEntry& forward = l.mv_cache[kBlocks[i]];
    SvacMotionEntry& backward = l.mv_cache[kBlocks[i] + kList1];
    forward = {to16(direct_component(col.mv_x, s->dist[1], q)), to16(direct_component(col.mv_y, s->dist[1], q)),
               int16_t(s->dist[1]), 1, 0, 0};
    backward = {to16(-direct_component(col.mv_x, s->dist[0], q)), to16(-direct_component(col.mv_y, s->dist[0], q)),
                int16_t(s->dist[0]), 0, 0, 0};
    return true;
}

void svac_mv_direct_fallback(SvacContext* s, int shape)
{
    QX_SVACDEC_svac_mv(s, 5, 3, kMvDirectFallback, shape, 1);
    QX_SVACDEC_svac_mv(s, 5 + kList1, 3 + kList1, kMvDirectFallback, shape, 0);
}

void svac_mv_symmetric(SvacContext* s, int blk, int shape)
{
    SvacLayer& l = svac_layer(s);
    const SvacMotionEntry& forward = l.mv_cache[blk];
    auto mirror = [&](int32_t v) { return to16(-floor_shift(wrap(int64_t(s->sym_factor) * v + 256), 9)); };
    // Needs the finished list-0 entry. With sym_factor 512, v = 4 becomes -((2048 + 256) >> 9) =
    // -4.
    l.mv_cache[blk + kList1] = {mirror(forward.mv_x), mirror(forward.mv_y), int16_t(s->dist[0]), 0, 0, 0};
    copy_to_shape(l.mv_cache + kList1, blk, shape);
}
