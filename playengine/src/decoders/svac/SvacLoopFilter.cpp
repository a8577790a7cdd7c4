// The in-loop deblocking filter: per-edge strengths from the macroblock types,
// coded blocks and motion, quantiser-indexed thresholds, and the strong and
// normal edge filters at 8 and 10 bits.
#include "SvacLoopFilter.h"

#include <algorithm>
#include <cstdlib>

#include "SvacDsp.h"
#include "SvacResidual.h"

// The second letter names the edge: v filters across a vertical edge, h across a horizontal one.
// Rows 0 and 2 are set by QX_SVACDEC_loopfilter_init, which must run before any macroblock is
// filtered.
SvacEdgeFilter svac_filter_lv[kSvacDepths];
SvacEdgeFilter svac_filter_lh[kSvacDepths];
SvacEdgeFilter svac_filter_cv[kSvacDepths];
SvacEdgeFilter svac_filter_ch[kSvacDepths];

const uint8_t SVAC_ALPHA_TABLE[64] = {0,   0,   0,   0,   0,   0,   0,   0,   0,  0,  0,   0,   0,   0,   0,   0,
                                      4,   4,   5,   6,   7,   8,   9,   10,  12, 13, 15,  17,  20,  22,  25,  28,
                                      32,  36,  40,  45,  50,  56,  63,  71,  80, 90, 101, 113, 127, 144, 162, 182,
                                      203, 226, 255, 255, 255, 255, 255, 255, 0,  0,  0,   0,   0,   0,   0,   0};
const uint8_t SVAC_BETA_TABLE[64] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
                                     2,  2,  2,  3,  3,  3,  3,  4,  4,  4,  6,  6,  7,  7,  8,  8,
                                     9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16,
                                     17, 17, 18, 18, 19, 19, 20, 20, 0,  0,  0,  0,  0,  0,  0,  0};
// Has exactly 56 entries, matching the clamp to 0..55 in thresholds; the two must change together.
const uint8_t SVAC_CLIP_TAB[56] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7};

namespace {

// One line across an edge: p[i] is the i-th sample before the edge, q[i] the
// i-th from the edge on; `step` is the byte distance between them.
template <typename P>
struct Line {
    uint8_t* q0;
    // Counted in bytes, not samples, so the same code walks along a row (1 or 2 bytes) or down a
    // column (the stride).
    ptrdiff_t step;
    P& at(int i) const { return *reinterpret_cast<P*>(q0 + i * step); }  // i < 0: P side
};

template <typename P>
bool passes(const Line<P>& l, int alpha, int beta)
{
    // The comparisons are strict, so a threshold of 0 filters nothing. A jump of alpha or more is
    // taken as picture content and left alone.
    const int p0 = l.at(-1), p1 = l.at(-2), q0 = l.at(0), q1 = l.at(1);
    return std::abs(p0 - q0) < alpha && std::abs(p1 - p0) < beta && std::abs(q1 - q0) < beta;
}

template <typename P>
void strong(const Line<P>& l, int alpha, int beta, bool luma)
{
    // The samples are copied before the first write, so both sides are computed from unfiltered
    // values. Four samples on each side must be readable, for chroma too, although chroma changes
    // only the nearest one.
    const int p0 = l.at(-1), p1 = l.at(-2), p2 = l.at(-3), p3 = l.at(-4);
    const int q0 = l.at(0), q1 = l.at(1), q2 = l.at(2), q3 = l.at(3);
    // With alpha 32 the limit is 10. A step from 60 to 68 on flat sides then passes, and luma
    // becomes 60 61 62 63 | 65 66 67 68. The weights are positive and sum to the divisor, so no
    // clip is needed.
    const bool small = std::abs(p0 - q0) < (alpha >> 2) + 2;
    if (luma && std::abs(p2 - p0) < beta && small) {
        l.at(-1) = P((p2 + p1 + 3 * p0 + 2 * q0 + q1 + 4) >> 3);
        l.at(-2) = P((p2 + p1 + p0 + q0 + 2) >> 2);
        l.at(-3) = P((2 * p3 + 2 * p2 + 2 * p1 + p0 + q0 + 4) >> 3);
    } else if (!luma && std::abs(p2 - p0) < beta && small) {
        l.at(-1) = P((p2 + p1 + 3 * p0 + 2 * q0 + q1 + 4) >> 3);
    } else {
        // A side that is not smooth enough changes only its sample next to the edge, with a
        // shorter filter.
        l.at(-1) = P((2 * p1 + p0 + q1 + 2) >> 2);
    }
    if (luma && std::abs(q2 - q0) < beta && small) {
        l.at(0) = P((q2 + q1 + 3 * q0 + 2 * p0 + p1 + 4) >> 3);
        l.at(1) = P((q2 + q1 + q0 + p0 + 2) >> 2);
        l.at(2) = P((2 * q3 + 2 * q2 + 2 * q1 + q0 + p0 + 4) >> 3);
    } else if (!luma && std::abs(q2 - q0) < beta && small) {
        l.at(0) = P((q2 + q1 + 3 * q0 + 2 * p0 + p1 + 4) >> 3);
    } else {
        l.at(0) = P((2 * q1 + q0 + p1 + 2) >> 2);
    }
}

template <typename P>
void normal_luma(const Line<P>& l, int beta, int tc0)
{
    const int p0 = l.at(-1), p1 = l.at(-2), p2 = l.at(-3), p3 = l.at(-4);
    const int q0 = l.at(0), q1 = l.at(1), q2 = l.at(2), q3 = l.at(3);
    const bool ap = std::abs(p2 - p0) < beta, aq = std::abs(q2 - q0) < beta;
    // Each smooth side widens the limit by one. For flat sides of 60 and 68 with tc0 = 1, tc is 3
    // and d is 3, which gives 63 and 65.
    const int tc = tc0 + ap + aq;
    const int d = std::clamp((4 * (q0 - p0) + (p1 - q1) + 4) >> 3, -tc, tc);
    l.at(-1) = svac_clip_sample<P>(p0 + d);
    l.at(0) = svac_clip_sample<P>(q0 - d);
    // The second sample is corrected only on a smooth side and by at most tc0. In the same example
    // p1 goes from 60 to 61, and with tc0 = 0 it stays as it was.
    if (ap) l.at(-2) = svac_clip_sample<P>(p1 + std::clamp((p0 + q0 + p2 + p3 - 4 * p1 + 2) >> 2, -tc0, tc0));
    if (aq) l.at(1) = svac_clip_sample<P>(q1 + std::clamp((p0 + q0 + q2 + q3 - 4 * q1 + 2) >> 2, -tc0, tc0));
}

template <typename P>
void normal_chroma(const Line<P>& l, int tc0)
{
    const int p0 = l.at(-1), p1 = l.at(-2), q0 = l.at(0), q1 = l.at(1);
    // The extra 1 lets chroma move by one step even where tc0 is 0.
    const int d = std::clamp((4 * (q0 - p0) + (p1 - q1) + 4) >> 3, -(tc0 + 1), tc0 + 1);
    l.at(-1) = svac_clip_sample<P>(p0 + d);
    l.at(0) = svac_clip_sample<P>(q0 - d);
}

// An edge of 2 x Seg lines; Vertical edges step across columns.
template <typename P, bool Vertical, bool Luma>
void filter_edge(uint8_t* q, int stride, int alpha, int beta, const int* tc0, const int* strength)
{
    constexpr int kSeg = Luma ? 8 : 4;
    const ptrdiff_t across = Vertical ? ptrdiff_t(sizeof(P)) : stride;
    const ptrdiff_t along = Vertical ? stride : ptrdiff_t(sizeof(P));
    for (int i = 0; i < 2 * kSeg; ++i) {
        const int seg = i / kSeg;
        // Strength 3 is set for both segments together, so strength[0] alone selects the strong
        // filter for the whole edge. Otherwise a segment of strength 0 is skipped.
        if (strength[0] != 3 && !strength[seg]) continue;
        const Line<P> l{q + i * along, across};
        if (!passes(l, alpha, beta)) continue;
        if (strength[0] == 3)
            strong(l, alpha, beta, Luma);
        else if (Luma)
            normal_luma(l, beta, tc0[seg]);
        else
            normal_chroma(l, tc0[seg]);
    }
}

template <typename P>
void fill_depth(int depth)
{
    svac_filter_lv[depth] = filter_edge<P, true, true>;
    svac_filter_lh[depth] = filter_edge<P, false, true>;
    svac_filter_cv[depth] = filter_edge<P, true, false>;
    svac_filter_ch[depth] = filter_edge<P, false, false>;
}

bool motion_differs(const SvacMotionEntry& a, const SvacMotionEntry& b)
{
    // A different reference counts as a difference even with equal vectors; otherwise a gap of 4
    // vector units in either component is enough.
    return a.ref != b.ref || std::abs(a.mv_x - b.mv_x) >= 4 || std::abs(a.mv_y - b.mv_y) >= 4;
}

bool is_intra(int type) { return type == 0 || type == 1; }

// Strength of one segment between cache positions p and q.
int strength(const SvacFilterParams& f, int cbp_p, int bit_p, int bit_q, int p, int q)
{
    // cbp_p may belong to the left or upper macroblock, while the q side is always the current
    // one. A coded luma block on either side gives 2 before motion is looked at.
    if (((cbp_p >> bit_p) & 1) || ((f.cbp >> bit_q) & 1)) return 2;
    if (motion_differs(f.motion[p], f.motion[q])) return 1;
    // Types from 7 up are the B types, which have a second motion list 12 entries further on.
    if (f.mb_type >= 7 && motion_differs(f.motion[p + 12], f.motion[q + 12])) return 1;
    return 0;
}

struct Thresholds {
    bool filtered;
    int alpha, beta, tc0[2];
};

Thresholds thresholds(const SvacFilterParams& f, int q, const int* s)
{
    // Alpha and the clip limit share one index, while beta has its own offset. An index of 29 for
    // both gives alpha 22 and beta 7, and tc0 is 1 for strength 1 and 2 for strength 2, which
    // looks one entry further. Below index 16 the thresholds are zero, so the edge is marked as
    // not filtered.
    const int ia = q + f.alpha_offset, ib = q + f.beta_offset;
    const int a = std::clamp(ia, 0, 55), b = std::clamp(ib, 0, 55);
    Thresholds t{a >= 16 && b >= 16, SVAC_ALPHA_TABLE[a], SVAC_BETA_TABLE[b], {0, 0}};
    for (int i = 0; i < 2; ++i) t.tc0[i] = SVAC_CLIP_TAB[std::clamp(ia + s[i] - 1, 0, 55)];
    return t;
}

// Applied to each macroblock's quantiser before averaging; mapping the average instead would give
// other results, since the table need not be linear.
int chroma_qp(int qp) { return QP2_table[std::clamp(qp, 0, 63)]; }

}  // namespace

void QX_SVACDEC_loopfilter_init(int)
{
    fill_depth<uint8_t>(0);
    fill_depth<uint16_t>(2);
}

void QX_SVACDEC_svac_filter(const SvacFilterParams* fp)
{
    const SvacFilterParams& f = *fp;
    if (f.disable) return;
    // Cache positions: 1, 2 above; 4, 8 left; 5, 6, 9, 10 the macroblock.
    int L[2] = {0, 0}, T[2] = {0, 0}, V[2], H[2], F[2];
    // A missing neighbour leaves the strengths at 0, so the outer edge is not touched.
    if (f.neighbour_flags & 1) {
        if (is_intra(f.mb_type) || is_intra(f.mb_type_left)) {
            L[0] = L[1] = 3;
        } else {
            // Coded bits follow raster order, so the left macroblock's right-hand blocks are bits
            // 1 and 3. For the upper macroblock the bottom blocks are bits 2 and 3.
            L[0] = strength(f, f.cbp_left, 1, 0, 4, 5);
            L[1] = strength(f, f.cbp_left, 3, 2, 8, 9);
        }
    }
    if (f.neighbour_flags & 2) {
        if (is_intra(f.mb_type) || is_intra(f.mb_type_top)) {
            T[0] = T[1] = 3;
        } else {
            T[0] = strength(f, f.cbp_top, 2, 0, 1, 5);
            T[1] = strength(f, f.cbp_top, 3, 1, 2, 6);
        }
    }
    if (is_intra(f.mb_type)) {
        // Inner edges of intra macroblocks stop at 2; the strong filter is reserved for macroblock
        // borders.
        V[0] = V[1] = H[0] = H[1] = 2;
    } else {
        V[0] = strength(f, f.cbp, 0, 1, 5, 6);
        V[1] = strength(f, f.cbp, 2, 3, 9, 10);
        H[0] = strength(f, f.cbp, 0, 2, 5, 9);
        H[1] = strength(f, f.cbp, 1, 3, 6, 10);
    }
    // Only type 0 is split into 4x4 blocks, so only it has edges at 4 and 12.
    F[0] = F[1] = f.mb_type == 0 ? 2 : 0;
    if (!(L[0] | L[1] | T[0] | T[1] | V[0] | V[1] | H[0] | H[1] | F[0] | F[1])) return;

    const int d = f.depth_index;
    const int bps = d ? 2 : 1;
    const int ls = f.luma_stride, cs = f.chroma_stride;
    const bool chroma = f.chroma_format > 0, c422 = f.chroma_format == 2;
    const int q_left = (f.qp + f.qp_left + 1) >> 1, q_top = (f.qp + f.qp_top + 1) >> 1;
    const int cq_left = (chroma_qp(f.qp) + chroma_qp(f.qp_left) + 1) >> 1;
    const int cq_top = (chroma_qp(f.qp) + chroma_qp(f.qp_top) + 1) >> 1;
    // The strengths are checked first, so an edge with two zeros costs no threshold lookup.
    auto edge = [&](SvacEdgeFilter fn, uint8_t* q, int stride, int qp, const int* s) {
        if (!s[0] && !s[1]) return;
        const Thresholds t = thresholds(f, qp, s);
        if (t.filtered) fn(q, stride, t.alpha, t.beta, t.tc0, s);
    };
    const bool four = f.mb_type == 0;

    edge(svac_filter_lv[d], f.luma, ls, q_left, L);
    if (chroma) {
        if (!c422) {
            edge(svac_filter_cv[d], f.cb, cs, cq_left, L);
            edge(svac_filter_cv[d], f.cr, cs, cq_left, L);
        } else {
            // In 4:2:2 the chroma edge has 16 lines and one call covers 8, so the upper call uses
            // the first strength for both its segments and the lower call the second.
            const int upper[2] = {L[0], L[0]}, lower[2] = {L[1], L[1]};
            edge(svac_filter_cv[d], f.cb, cs, cq_left, upper);
            edge(svac_filter_cv[d], f.cr, cs, cq_left, upper);
            edge(svac_filter_cv[d], f.cb + 8 * cs, cs, cq_left, lower);
            edge(svac_filter_cv[d], f.cr + 8 * cs, cs, cq_left, lower);
        }
    }
    if (four) edge(svac_filter_lv[d], f.luma + 4 * bps, ls, f.qp, F);
    edge(svac_filter_lv[d], f.luma + 8 * bps, ls, f.qp, V);
    if (four) edge(svac_filter_lv[d], f.luma + 12 * bps, ls, f.qp, F);

    // Horizontal edges come after the vertical ones and read the samples those have already
    // changed. Swapping the two passes would alter the output, and later pictures are predicted
    // from it.
    edge(svac_filter_lh[d], f.luma, ls, q_top, T);
    if (chroma) {
        edge(svac_filter_ch[d], f.cb, cs, cq_top, T);
        edge(svac_filter_ch[d], f.cr, cs, cq_top, T);
    }
    if (four) edge(svac_filter_lh[d], f.luma + 4 * ls, ls, f.qp, F);
    edge(svac_filter_lh[d], f.luma + 8 * ls, ls, f.qp, H);
    if (four) edge(svac_filter_lh[d], f.luma + 12 * ls, ls, f.qp, F);
    // In 4:2:2 chroma is 16 rows high, so it has a block edge at row 8, which takes the strengths
    // of the luma middle edge.
    if (c422) {
        edge(svac_filter_ch[d], f.cb + 8 * cs, cs, chroma_qp(f.qp), H);
        edge(svac_filter_ch[d], f.cr + 8 * cs, cs, chroma_qp(f.qp), H);
    }
}

void QX_SVACDEC_svac_filter_mb(SvacContext* s) { QX_SVACDEC_svac_filter(&s->filter); }
