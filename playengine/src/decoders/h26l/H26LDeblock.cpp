// In-loop deblocking of a decoded H.26L picture: boundary strengths from the
// macroblock records, then the normal and strong edge filters.
#include <cstdlib>

#include "ClampByte.h"
#include "H26LContext.h"

namespace {

// Indexed by quantiser + 12. The first 16 entries are zero here and in the beta table, so
// quantisers below 4 switch the filter off.
constexpr uint8_t ALPHA_TABLE_JM61[52] = {0,  0,  0,  0,  0,  0,  0,  0,   0,   0,   0,   0,   0,   0,   0,   0,   4,   4,
                                          5,  6,  7,  8,  9,  10, 12, 13,  15,  17,  20,  22,  25,  28,  32,  36,  40,  45,
                                          50, 56, 63, 71, 80, 90, 101, 113, 127, 144, 162, 182, 203, 226, 255, 255};
constexpr uint8_t BETA_TABLE_JM61[52] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  2,  2,  2,  3,  3,  3,  3,  4,  4,  4,
                                         6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17, 18, 18};
// tC0 by strength 1..3 from indexA 12 on (indexA = row + 12).
constexpr uint8_t TC0[40][3] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},  {0, 0, 1},   {0, 0, 1},   {0, 0, 1},   {0, 0, 1},  {0, 1, 1},
    {0, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1},  {1, 1, 2},   {1, 1, 2},   {1, 1, 2},   {1, 1, 2},  {1, 2, 3},
    {1, 2, 3}, {2, 2, 3}, {2, 2, 4}, {2, 3, 4}, {2, 3, 4},  {3, 3, 5},   {3, 4, 6},   {3, 4, 6},   {4, 5, 7},  {4, 5, 8},
    {4, 6, 9}, {5, 7, 10}, {6, 8, 11}, {6, 8, 13}, {7, 10, 14}, {8, 11, 16}, {9, 12, 18}, {10, 13, 20}, {11, 15, 23}, {13, 17, 25}};

// One row per quantiser from 0 on, indexed directly by strength 0..4.
struct ClipTab {
    uint8_t row[40][5];
};
constexpr ClipTab MakeClipTab()
{
    ClipTab t{};
    for (int q = 0; q < 40; ++q) {
        // A placeholder: the edge loop skips strength 0 before it looks up a limit.
        t.row[q][0] = 255;
        for (int s = 1; s <= 3; ++s) t.row[q][s] = TC0[q][s - 1];
        // Strength 4 borrows the limit of strength 3, so the normal edge loop can index the row
        // with it.
        t.row[q][4] = TC0[q][2];
    }
    return t;
}
constexpr ClipTab CLIP_TAB = MakeClipTab();

// Chroma quantiser for luma quantisers from 0 on, without the offset of 12: 17 and 18 both give
// 17, and 39 gives 28.
constexpr uint8_t QP_SCALE_CR[48] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 17, 18, 19, 20, 20, 21, 22, 22, 23, 23, 24, 24, 25, 25,
                                     26, 26, 26, 27, 27, 27, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28};

inline int Clip3(int lo, int hi, int v)
{
    return v < lo ? lo : v > hi ? hi : v;
}


bool IsIntra(uint32_t t)
{
    return t == MB_I4x4 || t == MB_I16x16;
}

bool Coded(const H26LMacroblock& mb, int x, int y)
{
    return mb.coded_blocks & (1 << (y * 4 + x));
}

// Vectors are in quarter samples, so a difference of 4, one whole luma sample, is the first to
// count.
bool FarApart(const H26LMv& a, const H26LMv& b)
{
    return std::abs(a[0] - b[0]) > 3 || std::abs(a[1] - b[1]) > 3;
}

// Strengths of the left (dir 0) or top (dir 1) macroblock edge.
void H26L_getstrength(H26LImageContext* img, uint8_t out[4], int picture_type, uint32_t mb_type, int dir, int mb_x, int mb_y)
{
    const int per_row = img->width / 16;
    const H26LMacroblock& cur = img->mb_data[mb_y * per_row + mb_x];
    // The caller must rule out the picture's left column for dir 0 and its top row for dir 1, or
    // this neighbour lies outside mb_data.
    const int nx = dir == 0 ? mb_x - 1 : mb_x, ny = dir == 0 ? mb_y : mb_y - 1;
    const H26LMacroblock& nb = img->mb_data[ny * per_row + nx];
    // Only the neighbour is tested, because H26L_getbs handles an intra current macroblock itself.
    if (IsIntra(nb.mb_type)) {
        for (int i = 0; i < 4; ++i) out[i] = 4;
        return;
    }
    // One motion comparison serves the whole edge, taken at the top-left 4x4 block of each
    // macroblock.
    const int a = H26L_block_index(img, 4 * mb_x, 4 * mb_y), b = H26L_block_index(img, 4 * nx, 4 * ny);
    int base = 0;
    if (picture_type == H26L_P) {
        const H26LMv* mvs = img->field_coding && img->first_field_flag ? img->p_mv_second : img->p_mv_first;
        base = FarApart(mvs[a], mvs[b]);
    } else if (picture_type == H26L_B) {
        const bool direct = mb_type == MB_SKIP_DIRECT;
        const H26LMv* fw = direct ? img->direct_fw_mv : img->b_fw_mv;
        const H26LMv* bw = direct ? img->direct_bw_mv : img->b_bw_mv;
        base = FarApart(fw[a], fw[b]) || FarApart(bw[a], bw[b]);
    }
    for (int i = 0; i < 4; ++i) {
        // Residual on either side outranks motion. The current macroblock's first column or row is
        // paired with the neighbour's last, index 3.
        const bool coded = dir == 0 ? Coded(cur, 0, i) || Coded(nb, 3, i) : Coded(cur, i, 0) || Coded(nb, i, 3);
        out[i] = uint8_t(coded ? 2 : base);
    }
}

struct Thresholds {
    int alpha, beta;
    const uint8_t* tc0;
};

// Accepts quantisers from -12 to 39. The clip rows start at 0, so negative ones share row 0, while
// alpha and beta are indexed with the offset.
Thresholds ThresholdsOf(int q)
{
    return {ALPHA_TABLE_JM61[q + 12], BETA_TABLE_JM61[q + 12], q >= 0 ? CLIP_TAB.row[q] : CLIP_TAB.row[0]};
}

// Sample access across an edge: p(i) and q(i) of one position.
struct EdgeSamples {
    // First sample on the right or lower side; p(0) is the one just before it, across the edge.
    uint8_t* q0;
    int across;
    uint8_t& p(int i) const { return q0[-(i + 1) * across]; }
    uint8_t& q(int i) const { return q0[i * across]; }
};

// Changes one sample on each side of an 8-sample chroma edge. If p is 100 and q is 108 throughout
// and the thresholds pass, the pair becomes 102 and 106.
void StrongChroma(uint8_t* edge, int alpha, int beta, int dir, int stride)
{
    const int along = dir == 0 ? stride : 1, across = dir == 0 ? 1 : stride;
    for (int k = 0; k < 8; ++k) {
        EdgeSamples s{edge + k * along, across};
        // Copied before the writes, so that the new q0 is not computed from an already filtered
        // p0.
        const int p0 = s.p(0), p1 = s.p(1), q0 = s.q(0), q1 = s.q(1);
        if (std::abs(p0 - q0) >= alpha || std::abs(p1 - p0) >= beta || std::abs(q1 - q0) >= beta) continue;
        s.p(0) = uint8_t((2 * p1 + p0 + q1 + 2) >> 2);
        s.q(0) = uint8_t((2 * q1 + q0 + p1 + 2) >> 2);
    }
}

bool AllEqual(const uint8_t* s, int v)
{
    return s[0] == v && s[1] == v && s[2] == v && s[3] == v;
}

void H26L_DeblockMb(H26LImageContext* img, uint8_t* luma, uint8_t* const chroma[2], int mb_y, int mb_x)
{
    const H26LMacroblock& mb = img->mb_data[mb_y * (img->width / 16) + mb_x];
    const Thresholds ly = ThresholdsOf(mb.qp);
    // The chroma table starts at 0, so negative quantisers pass through unchanged.
    const int qc = mb.qp >= 0 ? QP_SCALE_CR[mb.qp] : mb.qp;
    const Thresholds ch = ThresholdsOf(qc);
    if (ly.alpha == 0 && ch.alpha == 0) return;  // nothing can pass the gate
    uint8_t strength[32];
    H26L_getbs(img, strength, mb_x, mb_y);
    const int ls = img->luma_stride, cs = img->chroma_stride;
    uint8_t* y0 = luma + 16 * mb_y * ls + 16 * mb_x;
    uint8_t* c0[2] = {chroma[0] + 8 * mb_y * cs + 8 * mb_x, chroma[1] + 8 * mb_y * cs + 8 * mb_x};
    // Vertical edges come first and their output feeds the horizontal ones; swapping the
    // directions changes the picture.
    for (int dir = 0; dir < 2; ++dir) {
        for (int e = 0; e < 4; ++e) {
            // Sixteen strengths per direction, four per edge: dir 1, edge 2 uses entries 24 to 27.
            const uint8_t* st = strength + 16 * dir + 4 * e;
            if (AllEqual(st, 0)) continue;
            uint8_t* edge = dir == 0 ? y0 + 4 * e : y0 + 4 * e * ls;
            // The strong filter is kept for macroblock borders whose four strengths are all 4.
            const bool strong = e == 0 && AllEqual(st, 4);
            if (strong) {
                if (ly.alpha) H26L_H264_IntraStrongerEdgeLoop_jm61e_C(edge, ly.alpha, ly.beta, dir, ls);
            } else if (ly.alpha) {
                H26L_H264_EdgeLoop_jm61e_C(edge, st, ly.alpha, ly.beta, ly.tc0, ls, dir, 0);
            }
            // An 8x8 chroma block has 4x4 edges only at 0 and 4, which match luma edges 0 and 2,
            // hence the offset 2 * e below.
            if ((e != 0 && e != 2) || ch.alpha == 0) continue;
            for (uint8_t* c : c0) {
                uint8_t* cedge = dir == 0 ? c + 2 * e : c + 2 * e * cs;
                if (strong)
                    StrongChroma(cedge, ch.alpha, ch.beta, dir, cs);
                else
                    H26L_H264_EdgeLoop_jm61e_C(cedge, st, ch.alpha, ch.beta, ch.tc0, cs, dir, 1);
            }
        }
    }
}

}  // namespace

void H26L_getbs(H26LImageContext* img, uint8_t strength[32], int mb_x, int mb_y)
{
    const H26LMacroblock& mb = img->mb_data[mb_y * (img->width / 16) + mb_x];
    if (IsIntra(mb.mb_type)) {
        // Entries 0..3 and 16..19 are the outer left and top edges and get 4; inner edges get 3.
        for (int i = 0; i < 32; ++i) strength[i] = i % 16 < 4 ? 4 : 3;
    } else {
        // At the picture border the outer entries stay unset here; the last loop fills them with
        // zero.
        if (mb_x > 0) H26L_getstrength(img, strength, img->picture_type, mb.mb_type, 0, mb_x, mb_y);
        if (mb_y > 0) H26L_getstrength(img, strength + 16, img->picture_type, mb.mb_type, 1, mb_x, mb_y);
        for (int e = 1; e < 4; ++e)
            for (int i = 0; i < 4; ++i) {
                // Inner edges depend on residual alone, as motion inside the macroblock is not
                // compared.
                strength[4 * e + i] = Coded(mb, e - 1, i) || Coded(mb, e, i) ? 2 : 0;
                strength[16 + 4 * e + i] = Coded(mb, i, e - 1) || Coded(mb, i, e) ? 2 : 0;
            }
    }
    // In hk_mode coefficients are read as 8x8 blocks, so edges 1 and 3 of both directions are not
    // block borders and are cleared, intra ones included.
    if (img->hk_mode)
        for (int i = 0; i < 4; ++i) strength[4 + i] = strength[12 + i] = strength[20 + i] = strength[28 + i] = 0;
    // Must come last: it overrides the intra strength 4 where there is no neighbour to read
    // samples from.
    for (int i = 0; i < 4; ++i) {
        if (mb_x == 0) strength[i] = 0;
        if (mb_y == 0) strength[16 + i] = 0;
    }
}

void H26L_H264_EdgeLoop_jm61e_C(uint8_t* edge, const uint8_t strength[4], int alpha, int beta, const uint8_t* tc0_row,
                                int stride, int dir, int chroma)
{
    const int along = dir == 0 ? stride : 1, across = dir == 0 ? 1 : stride;
    // Four strengths cover 16 luma or 8 chroma samples.
    const int per_strength = chroma ? 2 : 4;
    for (int k = 0; k < 4 * per_strength; ++k) {
        const int bs = strength[k / per_strength];
        if (bs == 0) continue;
        EdgeSamples s{edge + k * along, across};
        const int p0 = s.p(0), p1 = s.p(1), q0 = s.q(0), q1 = s.q(1);
        // A step as large as the thresholds is taken for picture content and left alone.
        if (std::abs(p0 - q0) >= alpha || std::abs(p1 - p0) >= beta || std::abs(q1 - q0) >= beta) continue;
        const int c0 = tc0_row[bs];
        // Chroma gets a fixed extra 1. Luma gains 1 for each side whose third sample is close to
        // the edge, so with c0 = 0 and two rough sides nothing moves.
        int tc = c0 + 1;
        bool ap = false, aq = false;
        if (!chroma) {
            ap = std::abs(s.p(2) - p0) < beta;
            aq = std::abs(s.q(2) - q0) < beta;
            tc = c0 + ap + aq;
        }
        // With p at 100 and q at 108 the raw step is (32 - 8 + 4) >> 3 = 3; a tc of 2 cuts it to
        // 2, giving 102 and 106.
        const int delta = Clip3(-tc, tc, ((q0 - p0) * 4 + (p1 - q1) + 4) >> 3);
        s.p(0) = qxplay::ClampByte(p0 + delta);
        s.q(0) = qxplay::ClampByte(q0 - delta);
        // Uses the unfiltered p0 and q0. The result stays between p1 and an average of samples, so
        // it needs no clamp to byte range.
        if (ap) s.p(1) = uint8_t(p1 + Clip3(-c0, c0, (s.p(2) + ((p0 + q0 + 1) >> 1) - 2 * p1) >> 1));
        if (aq) s.q(1) = uint8_t(q1 + Clip3(-c0, c0, (s.q(2) + ((p0 + q0 + 1) >> 1) - 2 * q1) >> 1));
    }
}

void H26L_H264_IntraStrongerEdgeLoop_jm61e_C(uint8_t* edge, int alpha, int beta, int dir, int stride)
{
    const int along = dir == 0 ? stride : 1, across = dir == 0 ? 1 : stride;
    for (int k = 0; k < 16; ++k) {
        EdgeSamples s{edge + k * along, across};
        const int p0 = s.p(0), p1 = s.p(1), p2 = s.p(2), p3 = s.p(3);
        const int q0 = s.q(0), q1 = s.q(1), q2 = s.q(2), q3 = s.q(3);
        if (std::abs(p0 - q0) >= alpha || std::abs(p1 - p0) >= beta || std::abs(q1 - q0) >= beta) continue;
        // A tighter limit than the gate: with alpha 40 the step must be below 12 before three
        // samples per side may change.
        const bool small = std::abs(p0 - q0) < (alpha >> 2) + 2;
        if (small && std::abs(p2 - p0) < beta) {
            // With p at 100 and q at 108 throughout, this side becomes 101, 102, 103 towards the
            // edge, and the q side goes on with 105, 106, 107.
            s.p(0) = uint8_t((p2 + 2 * p1 + 2 * p0 + 2 * q0 + q1 + 4) >> 3);
            s.p(1) = uint8_t((p2 + p1 + p0 + q0 + 2) >> 2);
            s.p(2) = uint8_t((2 * p3 + 3 * p2 + p1 + p0 + q0 + 4) >> 3);
        } else {
            s.p(0) = uint8_t((2 * p1 + p0 + q1 + 2) >> 2);
        }
        // Each side decides for itself, so one may change three samples while the other changes
        // one.
        if (small && std::abs(q2 - q0) < beta) {
            s.q(0) = uint8_t((q2 + 2 * q1 + 2 * q0 + 2 * p0 + p1 + 4) >> 3);
            s.q(1) = uint8_t((q2 + q1 + q0 + p0 + 2) >> 2);
            s.q(2) = uint8_t((2 * q3 + 3 * q2 + q1 + q0 + p0 + 4) >> 3);
        } else {
            s.q(0) = uint8_t((2 * q1 + q0 + p1 + 2) >> 2);
        }
    }
}

// Needs the macroblock records of the whole picture. Raster order matters, as each macroblock also
// alters samples of its left and upper neighbours, which have had their own pass by then.
void H26L_DeblockFrame(H26LImageContext* img, uint8_t* luma, uint8_t* const chroma[2])
{
    if (img->width < 16 || img->height < 16) return;
    for (int y = 0; y < img->height / 16; ++y)
        for (int x = 0; x < img->width / 16; ++x) H26L_DeblockMb(img, luma, chroma, y, x);
}
