/*
 * Codes pictures into slice units and rebuilds every macroblock on the way, so that later
 * macroblocks and pictures predict from the samples a decoder would hold. encode() asks a planner
 * for each macroblock's choices; the Encoder helper then predicts, quantises, reconstructs and
 * writes the syntax. A Layer keeps what outlives a macroblock: neighbour values, the motion cache,
 * and the two latest reference pictures. Calls must follow coding order, and with scalable coding
 * the base picture comes before its enhancement picture, which reads it. cycling_planner()
 * supplies choices that step through types, modes and vectors.
 */
#include "SvacEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "SvacCabacSyntax.h"
#include "SvacCabacWriter.h"
#include "SvacContext.h"
#include "SvacDsp.h"
#include "SvacLoopFilter.h"
#include "SvacMacroblock.h"
#include "SvacResidual.h"

namespace svactest {

namespace {

// Basis of the inverse transforms: M[k][j], the weight of input j in output k.
constexpr int kBasis8[8][8] = {{8, 12, 10, 10, 8, 6, 4, 3},     {8, 10, 4, -3, -8, -12, -10, -6},
                               {8, 6, -4, -12, -8, 3, 10, 10},  {8, 3, -10, -6, 8, 10, -4, -12},
                               {8, -3, -10, 6, 8, -10, -4, 12}, {8, -6, -4, 12, -8, -3, 10, -10},
                               {8, -10, 4, 3, -8, 12, -10, 6},  {8, -12, 10, -10, 8, -6, 4, -3}};
constexpr int kBasis4[4][4] = {{4, 5, 4, 2}, {4, 2, -4, -5}, {4, -2, -4, 5}, {4, -5, 4, -2}};

// Offset of list 1 in Layer::cache. Each list is a grid 4 wide and 3 high: 0 is the above-left
// neighbour, 1 and 2 are above, 3 is above-right, 4 and 8 are left, and 5, 6, 9, 10 are the
// macroblock's own 8x8 blocks. So blk - 1 is the left neighbour and blk - 4 the one above.
constexpr int kList1 = 12;
constexpr int kBlocks[4] = {5, 6, 9, 10};
// Mode grid 3 wide with a border row and column, for the four 8x8 blocks.
constexpr int kScan3x3[4] = {4, 5, 7, 8};
// Mode grid 5 wide with the same border. Blocks run in groups of four per 8x8 quadrant, so block 4
// sits at 8: row 1, column 3.
constexpr int kScan4x4[16] = {6, 7, 11, 12, 8, 9, 13, 14, 16, 17, 21, 22, 18, 19, 23, 24};
// Neighbour availability bits of Mb::flags. The bit named top_modifier_left stands for the
// above-left macroblock.
enum { kLeft = 1, kTop = 2, kTopRight = 4, top_modifier_left = 8 };
// The fourth field is the reference index. Negative values mean no motion, but they differ: -1
// lies outside the slice or picture, -2 is intra, -3 is a block whose list is not used. Only -1
// makes motion_vector() swap its above-right neighbour for the above-left one.
constexpr SvacMotionEntry kUnavailable{0, 0, 1, -1, 0, 0};

// Keeps the low 16 bits, so an oversized vector wraps instead of saturating: 40000 becomes -25536.
int16_t to16(int64_t v) { return int16_t(uint16_t(uint64_t(v))); }
// The same wrap to 32 bits for products computed in 64 bits.
int32_t wrap(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }
// Divides by 2^n and rounds towards minus infinity: floor_shift(-5, 1) is -3, where integer
// division would give -2. A double holds every 32-bit value exactly, so nothing is lost on the
// way.
int32_t floor_shift(int32_t v, int n) { return int32_t(std::floor(double(v) / double(1 << n))); }

// Coefficient pairs (step, level) from the last coded coefficient of the scan back to the first.
using Pairs = std::vector<std::pair<int, int>>;

Pairs pairs_of(const std::vector<int>& levels_in_scan)
{
    Pairs out;
    // Starting at -1 makes every step at least 1. Levels {0, 3, 0, 0, -1} give (2, 3) and (3, -1),
    // reversed below to (3, -1), (2, 3).
    int last = -1;
    for (int i = 0; i < int(levels_in_scan.size()); ++i) {
        if (!levels_in_scan[i]) continue;
        out.emplace_back(i - last, levels_in_scan[i]);
        last = i;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Pictures.

Picture::Picture(int w, int h, int format, int depth)
    : width(w), height(h), chroma_format(format), bytes(depth > 8 ? 2 : 1)
{
    for (int p = 0; p < planes(); ++p) {
        // Rows are packed without padding. raw(), from_raw() and the comparison rely on this,
        // since they treat each plane as one block of samples.
        stride[p] = plane_width(p) * bytes;
        plane[p].assign(size_t(stride[p]) * plane_height(p), 0);
    }
}

int Picture::get(int p, int x, int y) const
{
    // No bounds check here: callers clamp or test the coordinates first. Samples of two bytes are
    // read in the machine's byte order.
    const uint8_t* s = plane[p].data() + ptrdiff_t(y) * stride[p] + ptrdiff_t(x) * bytes;
    return bytes == 2 ? *reinterpret_cast<const uint16_t*>(s) : *s;
}

void Picture::set(int p, int x, int y, int v)
{
    uint8_t* s = at(p, x, y);
    if (bytes == 2)
        *reinterpret_cast<uint16_t*>(s) = uint16_t(v);
    else
        *s = uint8_t(v);
}

std::vector<uint8_t> Picture::raw() const
{
    std::vector<uint8_t> out;
    for (int p = 0; p < planes(); ++p) out.insert(out.end(), plane[p].begin(), plane[p].end());
    return out;
}

Picture Picture::from_raw(const uint8_t* data, int w, int h, int format, int depth)
{
    Picture pic(w, h, format, depth);
    // The caller must supply as many bytes as the planes hold together, in the order that raw()
    // writes them.
    for (int p = 0; p < pic.planes(); ++p) {
        memcpy(pic.plane[p].data(), data, pic.plane[p].size());
        data += pic.plane[p].size();
    }
    return pic;
}

Picture Picture::halved() const
{
    // The depth passed on matters just for the sample size, so 10 stands for every two-byte depth.
    // Each output sample is a rounded mean of four: 1, 2, 2, 2 sum to 7, and (7 + 2) / 4 gives 2.
    Picture out(width / 2, height / 2, chroma_format, bytes == 2 ? 10 : 8);
    for (int pl = 0; pl < out.planes(); ++pl)
        for (int y = 0; y < out.plane_height(pl); ++y)
            for (int x = 0; x < out.plane_width(pl); ++x)
                out.set(pl, x, y,
                        (get(pl, 2 * x, 2 * y) + get(pl, 2 * x + 1, 2 * y) + get(pl, 2 * x, 2 * y + 1) +
                         get(pl, 2 * x + 1, 2 * y + 1) + 2) /
                            4);
    return out;
}

bool Picture::operator==(const Picture& o) const
{
    // Sizes are compared first so that both pictures have the same planes when the loop walks
    // them.
    if (width != o.width || height != o.height || chroma_format != o.chroma_format || bytes != o.bytes) return false;
    for (int p = 0; p < planes(); ++p)
        if (plane[p] != o.plane[p]) return false;
    return true;
}

// ---------------------------------------------------------------------------
// Layer state: the reconstruction and everything later macroblocks read.

struct SvacEncoder::Layer {
    int mb_w, mb_h;
    bool enhancement;
    int format, depth, bps;

    // Intra prediction reads the unfiltered picture. References and the enhancement layer read the
    // filtered one, so both have to be kept.
    Picture unfiltered, filtered;
    // Index 0 is the latest non-B picture, index 1 the one before it. B pictures predict forward
    // from 1 and backward from 0.
    Picture ref[2];
    bool has_ref[2] = {false, false};
    int ref_poc[2] = {0, 0};
    int cur_poc = 0;
    // Picture distances and fixed-point factors set at the start of encode(). dist_scale is 512 /
    // dist, and direct_scale is 16384 / dist as of the last non-B picture, because it serves the
    // vectors stored in col_motion.
    int dist[2] = {0, 0}, dist_scale[2] = {0, 0}, sym_factor = 0, direct_scale[2] = {0, 0};

    // Macroblock types of the last non-B picture, 0 for intra. With col_motion, four entries per
    // macroblock, they feed temporal_direct().
    std::vector<uint8_t> col_types;
    std::vector<SvacMotionEntry> col_motion;
    std::vector<SvacMotionEntry> grid[2];  // 8x8 blocks of the picture being coded

    // Per-column values of the row above and the previous macroblock's.
    std::vector<int> intra_top, cbp_top, type_top, chroma_top[2], svc_top, cabac_type_top;
    // Modes of the left macroblock's right edge: entries 0 to 3 for its four 4x4 rows, 4 and 5 for
    // its two 8x8 rows. intra_top has the same layout for the bottom edge of the row above; -1
    // means not available.
    int intra_left[6] = {-1, -1, -1, -1, -1, -1};
    int cbp_left = 0, type_left = 0, chroma_left[2] = {0, 0}, svc_left = 0, cabac_type_left = 0;
    // Prediction direction per cache position in B pictures: 0 forward, 1 backward, 2 symmetric,
    // -1 direct or not available. Read by mvd() to choose a context.
    int8_t dir[12] = {};
    // Working motion of the current macroblock and its neighbours, list 0 in the first twelve
    // entries and list 1 in the rest.
    SvacMotionEntry cache[24];

    Layer(int w, int h, bool enh, int fmt, int dep)
        : mb_w(w),
          mb_h(h),
          enhancement(enh),
          format(fmt),
          depth(dep),
          bps(dep > 8 ? 2 : 1),
          col_types(size_t(w) * h, 0),
          col_motion(size_t(4) * w * h),
          intra_top(size_t(6) * w, 0),
          cbp_top(w, 0),
          type_top(w, 0),
          svc_top(w, 0),
          cabac_type_top(w, 0)
    {
        chroma_top[0].assign(w, 0);
        chroma_top[1].assign(w, 0);
        for (auto& g : grid) g.assign(size_t(4) * w * h, kUnavailable);
        for (SvacMotionEntry& e : cache) e = kUnavailable;
    }
};

namespace {

// The syntax writer of one slice: Exp-Golomb codes or CABAC bins.
struct Syntax {
    // The slice header goes to bits in both modes. With CABAC the macroblock syntax gathers in
    // bins and is appended to bits when the slice ends.
    bool cabac;
    BitWriter bits;
    CabacWriter bins;

    void bit(int ctx, int v)
    {
        if (cabac)
            bins.bin(ctx, v);
        else
            bits.u(1, uint32_t(v));
    }
};

// Everything one macroblock's coding needs.
struct Mb {
    // flags combines the neighbour bits above; index is the raster address, which picks the
    // co-located entries.
    int x, y, index, flags;
    int px, py;  // luma position
};

}  // namespace

namespace {

// Coding helpers for one slice, made afresh per slice around the layer's state. They communicate
// through L: the motion functions fill L.cache, inter_prediction() reads it, and residual_block()
// updates the prediction lying in L.unfiltered.
struct Encoder {
    SvacEncoder::Layer& L;
    const EncoderConfig& cfg;
    SvacEncoder::Coverage& cov;
    Syntax& syn;
    const Picture& src;
    PictureType ptype;
    const SvacEncoder::Layer* base;  // enhancement: the base layer
    int qp;

    // Depth index into the routine tables: 0 for 8-bit samples, 2 for deeper ones.
    int d() const { return L.depth > 8 ? 2 : 0; }
    bool b_picture() const { return ptype == kPictureB; }

    // ---- Exp-Golomb and CABAC elements ----------------------------------

    void ue(uint32_t v) { syn.bits.ue(v); }

    // Writes one vector component difference. In B pictures L.dir of the current block must be set
    // before the call, since the context depends on it.
    void mvd(int component, int value, const SvacMotionEntry& before, int cur_block)
    {
        if (!syn.cabac) {
            syn.bits.se(value);
            return;
        }
        const int base_ctx = component ? kCtxMvdY : kCtxMvdX;
        int m = std::abs(component ? before.mvd_y : before.mvd_x);
        if (b_picture()) {
            // The left block's difference counts when both blocks use list 0 (forward or
            // symmetric) or both are backward. Otherwise it belongs to another list, and the
            // smallest context is taken.
            const int d0 = L.dir[cur_block], e = L.dir[cur_block - 1];
            const bool agree = ((d0 == 0 || d0 == 2) && (e == 0 || e == 2)) || (d0 == 1 && e == 1);
            if (!agree) m = 0;
        }
        const int inc = m < 2 ? 0 : m < 16 ? 1 : 2;
        const int a = std::abs(value);
        if (!a) {
            syn.bins.bin(base_ctx + inc, 0);
            return;
        }
        syn.bins.bin(base_ctx + inc, 1);
        // Magnitudes up to 8 are unary: 3 gives 0, 0, 0, 1 after the nonzero bin. At 8 the seven
        // zeros already say it, so the closing one is left out.
        if (a <= 8) {
            syn.bins.bin(base_ctx + 3, 0);
            for (int i = 1; i < a; ++i) syn.bins.bin(base_ctx + (i == 1 ? 4 : 5), 0);
            if (a < 8) syn.bins.bin(base_ctx + (a == 1 ? 4 : 5), 1);
        } else {
            syn.bins.bin(base_ctx + 3, 1);
            // Larger magnitudes use an Exp-Golomb code of order 3 without contexts. For 20 the
            // rest is 11: bypass 1 takes off 8, bypass 0 stops at k = 4, and the remaining 3
            // follows as 0011.
            int rest = a - 9, k = 3;
            while (rest >= (1 << k)) {
                syn.bins.bypass(1);
                rest -= 1 << k;
                ++k;
            }
            syn.bins.bypass(0);
            for (int i = k - 1; i >= 0; --i) syn.bins.bypass((rest >> i) & 1);
        }
        syn.bins.bypass(value < 0);
    }

    // The four luma bins and the chroma bins of one pattern value (CABAC).
    void cabac_cbp(int cbp, const Mb& mb)
    {
        const bool left = mb.flags & kLeft, top = mb.flags & kTop;
        // These are the neighbours' whole patterns, also when cbp is a 4x4 sub-pattern or the
        // chroma part of 4:2:2. encode() updates them after the macroblock is done.
        const int lc = L.cbp_left, tc = L.cbp_top[mb.x];
        int so_far = 0;
        for (int b = 0; b < 4; ++b) {
            // The context counts empty neighbours, 1 for left and 2 for above. Odd blocks look
            // left inside this pattern through so_far. Even ones look at the left macroblock:
            // block 0 at its bit 1, block 2 at its bit 3.
            const int lt = (b & 1) ? !((so_far >> (b - 1)) & 1) : left && !((lc >> (b + 1)) & 1);
            // The same for above: blocks 2 and 3 look at blocks 0 and 1, while blocks 0 and 1 look
            // at bits 2 and 3 of the macroblock above.
            const int tp = (b & 2) ? !((so_far >> (b - 2)) & 1) : top && !((tc >> (b + 2)) & 1);
            const int v = (cbp >> b) & 1;
            syn.bins.bin(kCtxCbpLuma + lt + 2 * tp, v);
            so_far |= v << b;
        }
        int lt = 0, tp = 0;
        if (L.format == 1) {
            lt = left && lc > 15;
            tp = top && tc > 15;
        }
        // Callers mask the pattern to 15 outside 4:2:0, so this is 0 there and a single zero bin
        // follows.
        const int chroma = (cbp >> 4) & 3;
        syn.bins.bin(kCtxCbpChroma + lt + 2 * tp, chroma != 0);
        if (!chroma) return;
        // Both tests ask whether the neighbour's bits 4 to 7 equal 2: the range 32 to 47 is the
        // same condition written differently.
        const int A = left && lc >= 32 && lc <= 47, B = top && ((tc >> 4) & 15) == 2;
        syn.bins.bin(kCtxCbpChroma + A + 2 * B, chroma == 3);
        if (chroma != 3) syn.bins.bin(kCtxCbpChroma3 + A + 2 * B, chroma == 2);
    }

    // Searches the decoding table backwards: the first code whose entry equals the pattern. Column
    // 0 serves intra, column 1 inter; -1 means that no entry matches.
    static int code_of(int value, bool four, int column)
    {
        const int n = four ? 16 : 64;
        for (int c = 0; c < n; ++c)
            if ((four ? cbp_tab_4x4[c][column] : cbp_tab[c][column]) == value) return c;
        return -1;
    }

    // The pattern of a macroblock (its sub-patterns for 4x4 intra); the
    // Exp-Golomb intra 8x8 code travels in the macroblock type instead.
    void write_cbp(int cbp, const uint8_t* sub, bool intra, bool blocks4, const Mb& mb)
    {
        const int column = intra ? 0 : 1;
        if (syn.cabac) {
            // Outside 4:2:0 the first value carries the luma bits only.
            cabac_cbp(L.format == 1 ? cbp & 63 : cbp & 15, mb);
            // 4:2:2 has four chroma blocks, whose bits 4 to 7 are sent as a second pattern of luma
            // form: 0xA3 is written as 3 and then 10.
            if (L.format == 2) cabac_cbp((cbp >> 4) & 15, mb);
            if (intra && blocks4)
                for (int q = 0; q < 4; ++q)
                    if ((cbp >> q) & 1) cabac_cbp(sub[q], mb);
            return;
        }
        // For 8x8 intra encode() has already put this code into the macroblock type, so writing it
        // again would shift everything after it.
        if (!(intra && !blocks4)) {
            const bool four = L.format != 1;
            ue(uint32_t(code_of(four ? cbp & 15 : cbp & 63, four, column)));
        }
        if (L.format == 2) ue(uint32_t(code_of((cbp >> 4) & 15, true, column)));
        if (intra && blocks4)
            for (int q = 0; q < 4; ++q)
                if ((cbp >> q) & 1) ue(uint32_t(code_of(sub[q], true, 0)));
    }

    // Writes one block with CABAC, from its last coefficient back to its first. The caller must
    // not pass an empty block: the pattern signals those, and the syntax here begins with a level.
    void coefficients(const Pairs& pairs, bool luma, int size)
    {
        // Limits for leaving level class dd. The class can only rise, and 3000 lies above the
        // largest level residual_block() makes, so class 4 is final.
        static constexpr int T_Chr[5] = {0, 1, 2, 4, 3000};
        const int set = kCtxCoefficients + kCtxCoefficientSet * (luma ? 0 : 1);
        const int max_acc = size == 8 ? 63 : 15;
        int dd = 0, acc = 0;
        for (const auto& [step, level] : pairs) {
            // dd is 0 just for the first pair, so later pairs are preceded by a 0 bin meaning that
            // more follow. Its probability is blended from the level class and the scan distance
            // covered.
            if (dd > 0) syn.bins.weighted(set + 7 * dd, set + 35 + (acc >> 1), 0);
            const int m = std::abs(level);
            // The magnitude is unary: a level of 3 gives two zeros and a one, and then its sign.
            syn.bins.zeros_then_one(m - 1, [&](int i) { return set + 7 * dd + (i ? 2 : 1); });
            syn.bins.bypass(level < 0);
            const int run_base = set + 7 * dd + (m == 1 ? 3 : 5);
            syn.bins.zeros_then_one(step - 1, [&](int i) { return run_base + (i ? 1 : 0); });
            // Trace of (3, -1), (2, 3): level 1 moves dd from 0 to 1 and acc to 3; level 3 exceeds
            // T_Chr[1] = 1, so dd becomes 3 and acc 5. The end bin then uses set + 21 and set +
            // 37.
            if (m > T_Chr[dd]) dd = m <= 2 ? m : m <= 4 ? 3 : 4;
            acc = std::min(acc + step, max_acc);
        }
        // The 1 bin ends the block and takes its contexts from the state after the last pair.
        syn.bins.weighted(set + 7 * dd, set + 35 + (acc >> 1), 1);
    }

    // ---- Residual: forward transform, quantiser, reconstruction -----------

    // Quantised levels of (source - prediction) for the block at (x, y) of
    // plane p, added back to the prediction as the decoder does; empty when
    // every level is zero.
    Pairs residual_block(int p, int x, int y, int size, int block_qp, bool code)
    {
        Picture& U = L.unfiltered;
        // Without residual coding the prediction stays in place as the reconstruction.
        if (!code) return {};
        double r[8][8];
        // L.unfiltered must already hold the prediction for this block, because the reconstruction
        // is added to the same samples further down.
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) r[j][i] = src.get(p, x + i, y + j) - U.get(p, x + i, y + j);
        const int norm_shift = size == 8 ? 14 : 10;
        // The quantiser step doubles every 7 values: a block_qp of 30 gives shift 4 and row 2.
        const int shift = block_qp / 7, row = block_qp % 7;
        std::vector<int> levels(size * size, 0);
        for (int n = 0; n < size * size; ++n) {
            const int pos = size == 8 ? svac_scan8t[0][n] : svac_scan4t[0][n];
            // Scan positions run down the columns: position 1 is horizontal frequency 0 and
            // vertical frequency 1.
            const int a = pos / size, b = pos % size;  // horizontal and vertical frequency
            double c = 0, na = 0, nb = 0;
            // Squared lengths of the two basis columns. They are not equal, 64 for column 0 and 58
            // for column 1 of the 4x4 basis, so every coefficient needs its own norm.
            for (int k = 0; k < size; ++k) {
                const double ma = size == 8 ? kBasis8[k][a] : kBasis4[k][a];
                const double mb = size == 8 ? kBasis8[k][b] : kBasis4[k][b];
                na += ma * ma;
                nb += mb * mb;
            }
            for (int yy = 0; yy < size; ++yy)
                for (int xx = 0; xx < size; ++xx) {
                    const double mx = size == 8 ? kBasis8[xx][a] : kBasis4[xx][a];
                    const double my = size == 8 ? kBasis8[yy][b] : kBasis4[yy][b];
                    c += mx * my * r[yy][xx];
                }
            // Projecting on the basis and dividing by the norms inverts the decoder's transform up
            // to its fixed scale. A plain transposed transform would weigh the frequencies
            // unevenly.
            c *= double(1 << norm_shift) / (na * nb);
            // The quantiser weights repeat every four frequencies: 8x8 position 13 has a = 1 and b
            // = 5, hence w = 4 * 1 + 1 = 5.
            const int w = 4 * ((pos % size) % 4) + ((pos / size) % 4);
            const double step = double(size == 8 ? iqcoeff8[row][w] : iqcoeff4[row][w]) * double(1 << shift);
            // Rounds to the nearest level. The clamp keeps levels within the 16-bit coded array
            // and below the last limit in coefficients().
            levels[n] = std::clamp(int(std::lround(c / step)), -2000, 2000);
        }
        Pairs pairs = pairs_of(levels);
        if (pairs.empty()) return pairs;
        int16_t coded[65][2];
        for (size_t i = 0; i < pairs.size(); ++i) {
            coded[i][0] = int16_t(pairs[i].first);
            coded[i][1] = int16_t(pairs[i].second);
        }
        int32_t block[64];
        // Reconstruction goes through the library's own dequantiser and inverse transform, fed
        // with the pairs that are written to the stream, so rounding agrees with decoding.
        if (size == 8) {
            svac_dequant8(coded, block, block_qp, int(pairs.size()), 0);
            svac_idct8_add[d()](U.at(p, x, y), block, U.stride[p]);
        } else {
            svac_dequant4(coded, block, block_qp, int(pairs.size()), 0);
            svac_idct4_add[d()](U.at(p, x, y), block, U.stride[p]);
        }
        return pairs;
    }

    // Chroma blocks in stream order (Cb, Cr, lower Cb, lower Cr) into bits 4..7.
    int chroma_residuals(const Mb& mb, bool code, Pairs out[4])
    {
        int bits = 0;
        if (!L.format) return 0;
        const int cx = mb.px / 2, cy = L.format == 1 ? mb.py / 2 : mb.py;
        // Odd k is Cr, and k of 2 or more is the lower half in 4:2:2. The lower Cb block is k = 2
        // and sets bit 6. The quantiser value comes from QP2_table, not directly from qp.
        for (int k = 0; k < (L.format == 2 ? 4 : 2); ++k) {
            out[k] = residual_block(1 + (k & 1), cx, cy + (k >= 2 ? 8 : 0), 8, QP2_table[qp], code);
            if (!out[k].empty()) bits |= 1 << (4 + k);
        }
        return bits;
    }

    // ---- Intra neighbours -----------------------------------------------

    // Sample arrays handed to the prediction routines, at the sample width.
    struct Arrays {
        // Index 0 is the corner in both arrays; T then runs to the right along the row above, L
        // down the left column. Unfilled entries stay 0.
        int T[18] = {}, L[26] = {};
        std::vector<uint8_t> top, left;
        // Must run after the last change to T and L, because the prediction routines read the
        // packed copies.
        void pack(int bps)
        {
            top.assign(18 * 2, 0);
            left.assign(26 * 2, 0);
            for (int i = 0; i < 18; ++i) put(top, i, T[i], bps);
            for (int i = 0; i < 26; ++i) put(left, i, L[i], bps);
        }
        // The buffer needs two bytes per sample where bps is 2. predict_from_base() uses it as
        // well to fill its area.
        static void put(std::vector<uint8_t>& a, int i, int v, int bps)
        {
            if (bps == 2)
                reinterpret_cast<uint16_t*>(a.data())[i] = uint16_t(v);
            else
                a[size_t(i)] = uint8_t(v);
        }
    };

    int U(int p, int x, int y) const
    {
        const Picture& u = L.unfiltered;
        // Zero outside the plane, so the functions below can gather neighbours at picture edges
        // without testing each coordinate.
        if (x < 0 || y < 0 || x >= u.plane_width(p) || y >= u.plane_height(p)) return 0;
        return u.get(p, x, y);
    }

    // Corner of the first block: the above-left sample, or a substitute.
    static void corner_rule(int flags, int* T, int* Lf, int above_left)
    {
        // Needs T[1] and Lf[1] filled in. If the above-left macroblock is missing but left and top
        // exist, the corner is their rounded mean: 100 and 103 give 102. With no neighbour the
        // arrays keep their value.
        int c;
        if (flags & top_modifier_left)
            c = above_left;
        else if ((flags & kTop) && (flags & kLeft))
            c = (T[1] + Lf[1] + 1) >> 1;
        else if (flags & kLeft)
            c = Lf[1];
        else if (flags & kTop)
            c = T[1];
        else
            return;
        T[0] = Lf[0] = c;
    }

    // Blocks 1 to 3 read samples of earlier blocks in this macroblock. Each block must therefore
    // be predicted and have its residual added before the next call.
    Arrays luma8_neighbours(const Mb& mb, int b)
    {
        Arrays a;
        const int X = mb.px, Y = mb.py, f = mb.flags;
        auto top = [&](int i) { return U(0, X + i, Y - 1); };
        auto left = [&](int r) { return U(0, X - 1, Y + r); };
        auto M = [&](int c, int r) { return U(0, X + c, Y + r); };
        switch (b) {
            case 0:
                // The row above spans the full macroblock, so block 0 has real samples
                // above-right, and the left macroblock gives it real samples below-left.
                for (int i = 1; i <= 16; ++i) a.T[i] = top(i - 1);
                for (int i = 1; i <= 16; ++i) a.L[i] = left(i - 1);
                a.L[17] = a.L[16];
                corner_rule(f, a.T, a.L, U(0, X - 1, Y - 1));
                break;
            case 1:
                for (int i = 1; i <= 8; ++i) a.T[i] = top(7 + i);
                // Right of block 1 lies the above-right macroblock; without it the last sample
                // above is repeated.
                for (int i = 9; i <= 16; ++i) a.T[i] = (f & kTopRight) ? top(7 + i) : a.T[8];
                for (int i = 1; i <= 8; ++i) a.L[i] = M(7, i - 1);
                // Below-left of block 1 is block 2, which is not coded yet, so the last left
                // sample is repeated.
                for (int i = 9; i <= 17; ++i) a.L[i] = a.L[8];
                if (f & kTop) {
                    a.T[0] = a.L[0] = top(7);
                } else {
                    a.T[0] = a.T[1];
                    a.L[0] = a.L[1];
                }
                break;
            case 2:
                // Row 7 is the bottom of blocks 0 and 1. Both are finished, so all sixteen samples
                // are real.
                for (int i = 1; i <= 16; ++i) a.T[i] = M(i - 1, 7);
                a.L[0] = left(7);
                for (int i = 1; i <= 8; ++i) a.L[i] = left(7 + i);
                // Below-left of block 2 belongs to a later macroblock row, so the left column's
                // last sample is repeated.
                for (int i = 9; i <= 17; ++i) a.L[i] = left(15);
                a.T[0] = (f & kLeft) ? a.L[0] : a.T[1];
                break;
            default:
                for (int i = 1; i <= 8; ++i) a.T[i] = M(7 + i, 7);
                // Right of block 3 nothing is decoded yet, nor below-left of it, so both
                // extensions repeat their last sample.
                for (int i = 9; i <= 16; ++i) a.T[i] = a.T[8];
                for (int i = 1; i <= 8; ++i) a.L[i] = M(7, 7 + i);
                for (int i = 9; i <= 17; ++i) a.L[i] = a.L[8];
                a.T[0] = a.L[0] = M(7, 7);
                break;
        }
        a.T[17] = a.T[16];
        return a;
    }

    Arrays luma4_neighbours(const Mb& mb, int b)
    {
        Arrays a;
        const int X = mb.px, Y = mb.py, f = mb.flags;
        // Column and row from the quadrant order: block 6 is bx = 0 + 2 and by = 1 + 0, the third
        // column of the second row.
        const int bx = (b & 1) + 2 * ((b >> 2) & 1), by = ((b >> 1) & 1) + 2 * (b >> 3);
        const int cx = 4 * bx, cy = 4 * by;
        auto above = [&](int c) { return U(0, X + c, Y + cy - 1); };  // row above the block (picture or own)
        auto left = [&](int r) { return U(0, X + cx - 1, Y + r); };
        for (int i = 1; i <= 4; ++i) a.T[i] = above(cx + i - 1);
        // Blocks whose above-right samples are ready whatever the flags say. Block 3 is not among
        // them, because block 4 comes after it; block 6 is, because block 5 comes before. Block 5
        // depends on the above-right macroblock.
        static constexpr bool kRight[16] = {1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0};
        const bool right = kRight[b] || (b == 5 && (f & kTopRight));
        for (int i = 5; i <= 8; ++i) a.T[i] = right ? above(cx + i - 1) : a.T[4];
        a.T[9] = a.T[8];
        for (int i = 1; i <= 4; ++i) a.L[i] = left(cy + i - 1);
        // Below-left from the left macroblock for blocks 0, 2, 8 and from this one for 4, 12.
        const bool below = b == 0 || b == 2 || b == 8 || b == 4 || b == 12;
        for (int i = 5; i <= 8; ++i) a.L[i] = below ? left(cy + i - 1) : a.L[4];
        a.L[9] = a.L[8];
        if (b == 0) {
            corner_rule(f, a.T, a.L, U(0, X - 1, Y - 1));
        } else if (b == 2 || b == 8 || b == 10) {
            // Blocks in the left column take their corner from the left macroblock, or repeat the
            // first sample above when it is missing.
            a.L[0] = left(cy - 1);
            a.T[0] = (f & kLeft) ? a.L[0] : a.T[1];
        } else if (b == 1 || b == 4 || b == 5) {
            // Blocks in the top row, other than block 0, take the corner from the row above, or
            // fall back to the first left sample.
            a.T[0] = U(0, X + cx - 1, Y - 1);
            a.L[0] = (f & kTop) ? a.T[0] : a.L[1];
        } else {
            // The remaining blocks have their corner inside this macroblock, among samples already
            // reconstructed.
            a.T[0] = a.L[0] = U(0, X + cx - 1, Y + cy - 1);
        }
        return a;
    }

    Arrays chroma_neighbours(const Mb& mb, int plane, int block)
    {
        Arrays a;
        const int f = mb.flags;
        const int cx = mb.px / 2, cy = L.format == 1 ? mb.py / 2 : mb.py;
        if (block == 0) {
            for (int i = 1; i <= 8; ++i) a.T[i] = U(plane, cx + i - 1, cy - 1);
            a.T[9] = (f & kTopRight) ? U(plane, cx + 8, cy - 1) : a.T[8];
            for (int i = 1; i <= 8; ++i) a.L[i] = U(plane, cx - 1, cy + i - 1);
            a.L[9] = a.L[8];
            corner_rule(f, a.T, a.L, U(plane, cx - 1, cy - 1));
        } else {
            // The lower 4:2:2 block predicts from the bottom row of the upper one, so the upper
            // residual must have been added by now.
            for (int i = 1; i <= 8; ++i) a.T[i] = U(plane, cx + i - 1, cy + 7);
            a.T[9] = a.T[8];
            for (int i = 1; i <= 8; ++i) a.L[i] = U(plane, cx - 1, cy + 7 + i);
            a.L[9] = a.L[8];
            a.T[0] = a.L[0] = (f & kLeft) ? U(plane, cx - 1, cy + 7) : a.T[1];
        }
        return a;
    }

    // ---- Motion vectors ---------------------------------------------------

    static void copy_to_shape(SvacMotionEntry* c, int blk, int shape)
    {
        // Cache positions that share the vector at blk. Shape 0 fills the other three blocks of a
        // 16x16 partition, 1 the block to the right, 2 the block below, and 3 stands for a single
        // 8x8 block.
        static constexpr int kCopies[4][3] = {{1, 4, 5}, {1, -1, -1}, {4, -1, -1}, {-1, -1, -1}};
        for (int o : kCopies[shape])
            if (o >= 0) c[blk + o] = c[blk];
    }

    int32_t scale(int32_t v, int dd, int k) const
    {
        // Computes v * dd / (neighbour's distance), with k = 512 / that distance. For v = 8, dd =
        // 4, k = 256: (8192 + 256) / 512 rounds down to 16. The extra -1 for negative v makes
        // halves round away from zero on both sides: products of 256 and -256 give 1 and -1.
        return floor_shift(wrap(int64_t(wrap(int64_t(dd) * v)) * k + 256 + (v < 0 ? -1 : 0)), 9);
    }

    // Predicts the partition at blk, writes the difference to reach `want`
    // (rules 0..3) and fills the partition's cache positions.
    void motion_vector(int blk, int blk_c, int rule, int shape, int ref, Mv want)
    {
        SvacMotionEntry* c = L.cache;
        const int cur_block = blk % kList1;
        SvacMotionEntry& e = c[blk];
        // Distance for the chosen reference; neighbour vectors are scaled to it when they compete.
        const int dd = L.dist[ref == 1 ? 1 : 0];
        e.mvd_x = e.mvd_y = 0;
        e.ref = int16_t(ref);
        e.distance = int16_t(dd);
        const SvacMotionEntry& A = c[blk - 1];
        const SvacMotionEntry& B = c[blk - 4];
        // Without a usable above-right block the above-left one stands in. Positions 10 and 22 are
        // the bottom right block, whose above-right lies in a macroblock not coded yet and is
        // never loaded into the cache.
        if (c[blk_c].ref == -1 || blk == 10 || blk == 22) blk_c = blk - 5;
        const SvacMotionEntry& C = c[blk_c];
        const bool ha = A.ref >= 0, hb = B.ref >= 0, hc = C.ref >= 0;
        int32_t px, py;
        // A shortcut is taken unscaled. A single neighbour with motion wins outright; otherwise
        // rules 1, 2 and 3 prefer left, above and above-right if they use the same reference.
        const SvacMotionEntry* shortcut = nullptr;
        if (ha + hb + hc == 1)
            shortcut = ha ? &A : hb ? &B : &C;
        else if (rule == 1 && A.ref == ref)
            shortcut = &A;
        else if (rule == 2 && B.ref == ref)
            shortcut = &B;
        else if (rule == 3 && C.ref == ref)
            shortcut = &C;
        if (shortcut) {
            px = shortcut->mv_x;
            py = shortcut->mv_y;
        } else {
            const SvacMotionEntry* n[3] = {&A, &B, &C};
            int32_t sx[3], sy[3];
            // Neighbours without motion hold zero vectors and take part as zero, so a block with
            // no neighbours at all predicts zero.
            for (int i = 0; i < 3; ++i) {
                const int k = L.dist_scale[n[i]->ref == 1 ? 1 : 0];
                sx[i] = scale(n[i]->mv_x, dd, k);
                sy[i] = scale(n[i]->mv_y, dd, k);
            }
            auto dist = [&](int i, int j) {
                return std::abs(int64_t(sx[i]) - sx[j]) + std::abs(int64_t(sy[i]) - sy[j]);
            };
            const int64_t ab = dist(0, 1), bc = dist(1, 2), ca = dist(2, 0);
            // The median of the three distances. The predictor is the vector outside the pair that
            // has this distance: for x values 0, 4 and 10 the distances are 4, 6 and 10, the
            // median 6 lies between B and C, and A is chosen.
            const int64_t m = std::max(std::min(ab, bc), std::min(std::max(ab, bc), ca));
            const int chosen = m == ab ? 2 : m == bc ? 0 : 1;
            px = sx[chosen];
            py = sy[chosen];
        }
        int16_t mx = to16(px), my = to16(py);
        // Rules 4 and 5 stop at the prediction and write nothing. Skipped and direct blocks use
        // them, with `want` ignored.
        if (rule <= 3) {
            // The difference is taken from the wrapped 16-bit predictor, and the sum below wraps
            // in the same way, so the result equals `want` even if the difference does not fit in
            // 16 bits.
            const int dx = want.x - mx, dy = want.y - my;
            const SvacMotionEntry& before = c[(blk >= kList1 ? kList1 : 0) + cur_block - 1];
            const SvacMotionEntry before_copy = before;
            mvd(0, dx, before_copy, cur_block);
            mvd(1, dy, before_copy, cur_block);
            e.mvd_x = to16(dx);
            e.mvd_y = to16(dy);
            mx = to16(mx + dx);
            my = to16(my + dy);
            // Counts vectors longer than 500 samples in a component, as the unit is a quarter
            // sample.
            if (std::abs(want.x) > 2000 || std::abs(want.y) > 2000) ++cov.far_vectors;
        }
        e.mv_x = mx;
        e.mv_y = my;
        copy_to_shape(c, blk, shape);
    }

    // Fills both lists of block i from the co-located block of the last non-B picture. Returns
    // false, with the cache untouched, if that macroblock was intra; the caller then has to derive
    // the vectors spatially.
    bool temporal_direct(int index, int i)
    {
        if (L.col_types[index] == 0) return false;
        const SvacMotionEntry& col = L.col_motion[4 * index + i];
        const int q = L.direct_scale[col.ref == 1 ? 1 : 0];
        auto comp = [&](int32_t v, int e) {
            // Scales by e over the stored vector's own distance. With v = 8, stored distance 4 (q
            // = 4096) and e = 2: 4096 * 17 - 1 = 69631, and 69631 / 16384 rounds down to 4. The
            // sign is put back afterwards, so both signs round alike.
            const int32_t m = floor_shift(wrap(int64_t(q) * wrap(1 + int64_t(std::abs(int64_t(v))) * e) - 1), 14);
            return v < 0 ? -m : m;
        };
        // List 0 points to the older reference, list 1 to the later one with the vector reversed.
        L.cache[kBlocks[i]] = {
            to16(comp(col.mv_x, L.dist[1])), to16(comp(col.mv_y, L.dist[1])), int16_t(L.dist[1]), 1, 0, 0};
        L.cache[kBlocks[i] + kList1] = {
            to16(-comp(col.mv_x, L.dist[0])), to16(-comp(col.mv_y, L.dist[0])), int16_t(L.dist[0]), 0, 0, 0};
        return true;
    }

    void direct_fallback(int shape)
    {
        // Spatial prediction for direct blocks, one vector per list. It reads neighbours outside
        // the macroblock only, so its result does not depend on blocks already filled in here.
        motion_vector(5, 3, 5, shape, 1, {});
        motion_vector(5 + kList1, 3 + kList1, 5, shape, 0, {});
    }

    void symmetric(int blk, int shape)
    {
        const SvacMotionEntry& f = L.cache[blk];
        // Reverses the list 0 vector and scales it by dist[0] / dist[1]. With both distances 2,
        // sym_factor is 512, and 5 gives (2560 + 256) / 512 = 5 after rounding down, stored as -5.
        auto mirror = [&](int32_t v) { return to16(-floor_shift(wrap(int64_t(L.sym_factor) * v + 256), 9)); };
        L.cache[blk + kList1] = {mirror(f.mv_x), mirror(f.mv_y), int16_t(L.dist[0]), 0, 0, 0};
        // Called after the list 0 vector is known, with the same shape, so both lists cover the
        // same blocks.
        copy_to_shape(L.cache + kList1, blk, shape);
    }

    // ---- Inter prediction -------------------------------------------------

    // One square block from a reference, reading it through clamped coordinates.
    void predict(const Picture& ref, int size, const Mb& mb, int dx, int dy, Mv mv, bool avg)
    {
        Picture& U = L.unfiltered;
        // Absolute position in quarter samples. The arithmetic shifts below round towards minus
        // infinity, which keeps the fraction in 0 to 3 left of and above the picture too.
        const int mx = 4 * (mb.px + dx) + mv.x, my = 4 * (mb.py + dy) + mv.y;
        const int fx = mx >> 2, fy = my >> 2;
        const int tab = size == 16 ? 0 : 1;
        // Uses the picture's stride because the interpolation routine takes one stride for both
        // source and destination.
        std::vector<uint8_t> tmp(size_t(U.stride[0]) * 24 + 64);
        auto put = [&](std::vector<uint8_t>& buf, int stride, int x, int y, int v) {
            uint8_t* s = buf.data() + ptrdiff_t(y) * stride + ptrdiff_t(x) * L.bps;
            if (L.bps == 2)
                *reinterpret_cast<uint16_t*>(s) = uint16_t(v);
            else
                *s = uint8_t(v);
        };
        // 21 is 16 samples plus two before and three after, the margin the interpolation may read.
        // Clamping repeats the border, so vectors may point any distance outside the reference.
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 21; ++x)
                put(tmp, U.stride[0], x, y,
                    ref.get(0, std::clamp(fx - 2 + x, 0, ref.width - 1), std::clamp(fy - 2 + y, 0, ref.height - 1)));
        // The averaging tables merge the new block with the prediction already written, for blocks
        // that use both lists.
        const auto qpel = (avg ? avg_svac_qpel_pixels_tab : put_svac_qpel_pixels_tab)[d()][tab];
        // The routine is chosen by the quarter fractions, vertical times 4 plus horizontal. The
        // source pointer skips the two margin rows and columns.
        qpel[(my & 3) * 4 + (mx & 3)](U.at(0, mb.px + dx, mb.py + dy), tmp.data() + 2 * U.stride[0] + 2 * L.bps,
                                      U.stride[0]);
        if (!L.format) return;
        const int sy = L.format == 1 ? 3 : 2;
        const int cx = mx >> 3, cy = my >> sy;
        // A quarter luma sample is an eighth of a chroma sample where chroma is halved. 4:2:2
        // keeps full height, so there the vertical fraction is doubled: mv.y = 3 becomes 6
        // eighths.
        const int fx8 = mv.x & 7, fy8 = L.format == 1 ? mv.y & 7 : (mv.y * 2) & 7;
        const int h = L.format == 1 ? size / 2 : size;
        const int cw = ref.plane_width(1), chh = ref.plane_height(1);
        const auto chroma = (avg ? avg_chroma_pixels_tab : put_chroma_pixels_tab)[d()][tab];
        const int ocx = (mb.px + dx) / 2, ocy = L.format == 1 ? (mb.py + dy) / 2 : mb.py + dy;
        for (int p = 1; p <= 2; ++p) {
            std::vector<uint8_t> c(size_t(U.stride[p]) * 18 + 64);
            // One extra row and column, because fractional positions blend a sample with its right
            // and lower neighbours.
            for (int y = 0; y <= h; ++y)
                for (int x = 0; x <= size / 2; ++x)
                    put(c, U.stride[p], x, y,
                        ref.get(p, std::clamp(cx + x, 0, cw - 1), std::clamp(cy + y, 0, chh - 1)));
            chroma(U.at(p, ocx, ocy), c.data(), U.stride[p], h, fx8, fy8);
        }
    }

    // The whole macroblock from the cache, as the decoder's inter driver walks it.
    void inter_prediction(const Mb& mb, int type)
    {
        // The bits set for types 2, 6, 8, 9 and 10 mark macroblocks with one vector per list for
        // the full 16x16 area. Other types go through four 8x8 blocks, even if some of those share
        // a vector.
        const bool whole = (0x747 >> (type & 63)) & 1;
        const int size = whole ? 16 : 8;
        for (int b = 0; b < (whole ? 1 : 4); ++b) {
            const SvacMotionEntry& e0 = L.cache[kBlocks[b]];
            const SvacMotionEntry& e1 = L.cache[kBlocks[b] + kList1];
            const int dx = (b & 1) * 8, dy = (b >> 1) * 8;
            // In list 0 the entry selects the reference picture; list 1 always predicts from the
            // latest one.
            if (e0.ref >= 0) predict(L.ref[e0.ref], size, mb, dx, dy, {e0.mv_x, e0.mv_y}, false);
            // Averages only if list 0 has already written a prediction for this block; otherwise
            // it would mix in old samples.
            if (e1.ref >= 0) predict(L.ref[0], size, mb, dx, dy, {e1.mv_x, e1.mv_y}, e0.ref >= 0);
        }
    }

    // ---- Scalable mode ------------------------------------------------------

    void predict_from_base(const Mb& mb)
    {
        // Reads the base layer's filtered picture, so the base picture with the same content must
        // have been encoded just before.
        const Picture& b = base->filtered;
        // The enhancement layer is twice as wide and high, so a 16x16 macroblock comes from 8x8
        // base samples.
        const int x0 = 8 * mb.x, y0 = 8 * mb.y;
        for (int p = 0; p < L.unfiltered.planes(); ++p) {
            const int bx = p ? 4 * mb.x : x0, by = p ? (L.format == 1 ? y0 / 2 : y0) : y0;
            const int w = p ? 4 : 8, n = p ? (L.format == 1 ? 4 : 8) : 8;
            // The base area with the border repeated, one sample around and two beyond.
            const int bw = w + 3, bh = n + 3;
            std::vector<uint8_t> area(size_t(bw) * bh * 2);
            for (int y = 0; y < bh; ++y)
                for (int x = 0; x < bw; ++x) {
                    // Column 0 of the area is the sample before the block; the clamp repeats the
                    // picture border.
                    const int sx = std::clamp(bx - 1 + x, 0, b.plane_width(p) - 1);
                    const int sy = std::clamp(by - 1 + y, 0, b.plane_height(p) - 1);
                    Arrays::put(area, y * bw + x, b.get(p, sx, sy), L.bps);
                }
            const SvacSvcPred fn = p ? intra_pred_svc_c[d()] : intra_pred_svc_l[d()];
            const int cx = p ? mb.px / 2 : mb.px, cy = p ? (L.format == 1 ? mb.py / 2 : mb.py) : mb.py;
            // The pointer skips one row and one sample, so the routine finds the block's own first
            // sample there and may read the margin around it.
            fn(L.unfiltered.at(p, cx, cy), area.data() + (bw + 1) * L.bps, L.unfiltered.stride[p], bw * L.bps, n);
        }
    }
};

}  // namespace

// ---------------------------------------------------------------------------

SvacEncoder::SvacEncoder(const EncoderConfig& config) : config_(config)
{
    QX_SVAC_Dec_Init(0);
    // Entry 0 is the base layer. Entry 1 exists only with scalable coding, so the enhancement
    // argument of the other methods must not be true without it. The destructor frees both.
    layers_.push_back(new Layer(config.mb_width, config.mb_height, false, config.chroma_format, config.depth));
    if (config.svc)
        layers_.push_back(
            new Layer(2 * config.mb_width, 2 * config.mb_height, true, config.chroma_format, config.depth));
}

SvacEncoder::~SvacEncoder()
{
    for (Layer* l : layers_) delete l;
}

std::vector<uint8_t> SvacEncoder::headers() const
{
    Sps s;
    s.sps_id = config_.sps_id;
    s.chroma_format = config_.chroma_format;
    s.luma_minus8 = s.chroma_minus8 = config_.depth - 8;
    s.mb_width = config_.mb_width;
    s.mb_height = config_.mb_height;
    s.svc_flag = config_.svc;
    Pps p;
    p.pps_id = config_.pps_id;
    p.sps_id = config_.sps_id;
    p.cabac = config_.cabac;
    p.pic_qp = config_.qp;
    p.wide_qp = config_.depth > 8;
    p.sps_svc = config_.svc;
    // encode() writes no quantiser change in any macroblock and uses config_.qp throughout, so the
    // picture value has to apply everywhere.
    p.fixed_pic_qp = 1;
    p.loop_filter_disable = config_.loop_filter ? 0 : 1;
    s.roi_flag = !config_.regions.empty();
    // The picture parameter set repeats sequence-level flags here and in sps_svc; they must match
    // those in s.
    p.sps_roi = s.roi_flag;
    p.regions = config_.regions;
    return concat({nal(kSps, sps(s)), nal(kPps, pps(p))});
}

// The reference stays valid, but its content changes with the next encode() of that layer.
const Picture& SvacEncoder::reconstruction(bool enhancement) const { return layers_[enhancement ? 1 : 0]->filtered; }

std::vector<uint8_t> SvacEncoder::encode(const Picture& source, PictureType type, int frame_num, const Planner& plan,
                                         bool enhancement)
{
    // The source must have this layer's size and format. A P picture needs one earlier non-B
    // picture, and a B picture needs two, coded through the same layer.
    Layer& L = *layers_[enhancement ? 1 : 0];
    const int W = L.mb_w, H = L.mb_h;
    L.unfiltered = Picture(16 * W, 16 * H, L.format, L.depth);
    L.filtered = L.unfiltered;
    // Clears motion left from the previous picture, so neighbour loads start from unavailable
    // entries.
    for (auto& g : L.grid) std::fill(g.begin(), g.end(), kUnavailable);

    // Distances, as the decoder derives them for the picture.
    L.cur_poc = 2 * frame_num;
    const bool b = type == kPictureB;
    // In a B picture reference 0 comes later in display order, so the difference is reversed to
    // stay positive. With references at 8 and 4 and the current picture at 6 both distances are 2.
    // The mask keeps them modulo 512.
    L.dist[0] = (b ? L.ref_poc[0] - L.cur_poc : L.cur_poc - L.ref_poc[0]) & 511;
    L.dist[1] = (L.cur_poc - L.ref_poc[1]) & 511;
    // A zero distance gets factor 0 instead of a division by zero.
    for (int i = 0; i < 2; ++i) L.dist_scale[i] = L.dist[i] ? 512 / L.dist[i] : 0;
    // direct_scale is left alone in B pictures: it belongs to the distances that applied when the
    // stored co-located vectors were coded.
    if (b)
        L.sym_factor = L.dist[0] * L.dist_scale[1];
    else
        for (int i = 0; i < 2; ++i) L.direct_scale[i] = L.dist[i] ? 16384 / L.dist[i] : 0;

    // Slices: each region of interest, then the background, each walked in raster order.
    std::vector<int> region(size_t(W) * H, -1);
    // Going from the last region to the first lets the lower number win where regions overlap.
    // Corners are inclusive macroblock addresses: with W = 8, corners 9 and 18 cover columns 1 to
    // 2 of rows 1 to 2.
    for (int r = int(config_.regions.size()) - 1; r >= 0; --r) {
        const auto [tl, br] = config_.regions[size_t(r)];
        for (int y = tl / W; y <= br / W; ++y)
            for (int x = tl % W; x <= br % W; ++x) region[size_t(y) * W + x] = r;
    }
    // The extra last entry collects the background, that is, macroblocks outside every region.
    std::vector<std::vector<int>> slices(config_.regions.size() + 1);
    for (int i = 0; i < W * H; ++i)
        slices[size_t(region[size_t(i)] < 0 ? config_.regions.size() : region[size_t(i)])].push_back(i);
    std::vector<uint8_t> units;
    for (const std::vector<int>& order : slices) {
        // The background can be empty when the regions cover the picture, and a covered region can
        // be too; no slice is written then.
        if (order.empty()) continue;
        // Every slice starts with the current positions marked unused in both lists.
        for (int list = 0; list < 2; ++list)
            for (int pos : kBlocks) L.cache[pos + list * kList1] = {0, 0, 1, -3, 0, 0};
        Syntax syn{config_.cabac, {}, {}};
        SliceHeader h;
        h.pps_id = config_.pps_id;
        h.first_mb = order.front();
        h.frame_num = frame_num;
        h.idr = type == kPictureI;
        h.slice_type = type == kPictureI ? kI : type == kPictureP ? kP : kB;
        h.single_ref = config_.single_ref;
        h.loop_filter = config_.loop_filter;
        h.alpha_offset = config_.alpha_offset;
        h.beta_offset = config_.beta_offset;
        slice_header(syn.bits, h);
        // CABAC data is appended as whole bytes, so the header is filled up to a byte boundary
        // first. Exp-Golomb syntax follows the header directly.
        if (syn.cabac)
            while (!syn.bits.aligned()) syn.bits.u(1, 0);

        const int qp = config_.qp;
        // The references bind the helper to this slice's writer, while L carries state on from
        // slice to slice.
        Encoder e{L, config_, coverage_, syn, source, type, enhancement ? layers_[0] : nullptr, qp};

        // Plans first: the Exp-Golomb skip runs look ahead.
        // Neighbours of the same region (or of the background) may be used; the
        // first macroblock of a slice uses none.
        std::vector<MbPlan> plans(size_t(W) * H);
        std::vector<int> flags(size_t(W) * H);
        for (int i : order) {
            const int x = i % W, y = i / W, r = region[size_t(i)];
            auto same = [&](int j) { return region[size_t(j)] == r; };
            int f = 0;
            if (i != order.front()) {
                // Comparing regions keeps prediction inside the slice, as each region and the
                // background form their own.
                if (x > 0 && same(i - 1)) f |= kLeft;
                if (y > 0 && same(i - W)) f |= kTop;
                if (y > 0 && x < W - 1 && same(i - W + 1)) f |= kTopRight;
                if (y > 0 && x > 0 && same(i - W - 1)) f |= top_modifier_left;
            }
            flags[size_t(y) * W + x] = f;
            // The planner sees the flags so that it can choose modes that work without the missing
            // neighbours.
            MbPlan p = plan(x, y, f);
            if (type == kPictureI) p.kind = MbKind::Intra;
            if (p.kind == MbKind::Intra && p.type > 1) p.type = 1;
            if (!syn.cabac) p.residual = false;  // the run-level tables of Exp-Golomb residuals are incomplete
            if (!(config_.svc && enhancement)) p.svc = false;
            if (p.kind == MbKind::P)
                for (int& ref : p.refs) ref = (config_.single_ref || !L.has_ref[1]) ? 0 : ref & 1;
            plans[size_t(y) * W + x] = p;
        }
        auto skipped = [&](int i) {
            const MbPlan& p = plans[size_t(i)];
            return (p.kind == MbKind::P && p.type == 6) || (p.kind == MbKind::B && p.type == 30);
        };

        const int count = int(order.size());
        bool run_due = true;  // Exp-Golomb: a skip run precedes the next coded macroblock
        for (int k = 0; k < count; ++k) {
            const int i = order[size_t(k)];
            // A copy, because a skip may be turned into a coded macroblock below. That happens
            // with CABAC alone, so the Exp-Golomb look-ahead over plans stays right.
            MbPlan p = plans[size_t(i)];
            Mb mb{i % W, i / W, i, flags[size_t(i)], 16 * (i % W), 16 * (i / W)};
            const bool left = mb.flags & kLeft;

            // Neighbour caches, as the walk loads them.
            for (int list = 0; list < 2; ++list) {
                SvacMotionEntry* c = L.cache + list * kList1;
                const auto& g = L.grid[list];
                // The grid has 2 * W blocks per row, two for each macroblock.
                auto at = [&](int bx, int by) { return g[size_t(by) * 2 * W + bx]; };
                const int bx = 2 * mb.x, by = 2 * mb.y;
                // The flags decide, not the coordinates: blocks of another slice are inside the
                // picture but must look unavailable.
                c[0] = (mb.flags & top_modifier_left) ? at(bx - 1, by - 1) : kUnavailable;
                c[1] = (mb.flags & kTop) ? at(bx, by - 1) : kUnavailable;
                c[2] = (mb.flags & kTop) ? at(bx + 1, by - 1) : kUnavailable;
                c[3] = (mb.flags & kTopRight) ? at(bx + 2, by - 1) : kUnavailable;
                c[4] = left ? at(bx - 1, by) : kUnavailable;
                c[8] = left ? at(bx - 1, by + 1) : kUnavailable;
            }
            int above[6];
            for (int k = 0; k < 6; ++k) above[k] = (mb.flags & kTop) ? L.intra_top[size_t(6) * mb.x + k] : -1;
            if (!left)
                for (int& v : L.intra_left) v = -1;
            // The previous macroblock's right column in the direction grid becomes this one's left
            // neighbour.
            L.dir[4] = left ? L.dir[6] : -1;
            L.dir[8] = left ? L.dir[10] : -1;

            bool skip = skipped(i);
            if (skip && syn.cabac && config_.avoid_poor_skips) {
                // Try the derived prediction; where it is poor, code the same
                // vectors with a residual instead.
                SvacMotionEntry saved[24];
                int8_t saved_dir[12];
                // The trial run overwrites the cache, so cache and directions are saved and
                // restored; the real pass starts from the same neighbours.
                memcpy(saved, L.cache, sizeof(saved));
                memcpy(saved_dir, L.dir, sizeof(saved_dir));
                if (p.kind == MbKind::P) {
                    // Rule 4 derives the skip vector without writing syntax, so the trial leaves
                    // no trace in the stream.
                    e.motion_vector(5, 3, 4, 0, 0, {});
                } else if (L.col_types[size_t(mb.index)] != 0) {
                    for (int k = 0; k < 4; ++k) e.temporal_direct(mb.index, k);
                } else {
                    e.direct_fallback(0);
                }
                const Mv derived{L.cache[5].mv_x, L.cache[5].mv_y};
                // Predicts straight into the unfiltered picture. That is harmless, because the
                // final prediction overwrites the same macroblock later.
                e.inter_prediction(mb, p.type);
                int64_t sse = 0;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x) {
                        const int diff =
                            L.unfiltered.get(0, mb.px + x, mb.py + y) - source.get(0, mb.px + x, mb.py + y);
                        sse += diff * diff;
                    }
                memcpy(L.cache, saved, sizeof(saved));
                memcpy(L.dir, saved_dir, sizeof(saved_dir));
                // The limit is a mean squared error of 64 per luma sample for 8 bits. Each extra
                // bit of depth doubles the differences and so quadruples the limit: 16 times as
                // much for 10 bits.
                if (sse > (int64_t(64 * 256) << (2 * (L.depth - 8)))) {
                    skip = false;
                    if (p.kind == MbKind::P) {
                        // Type 2 predicts its vector from the same neighbours as the skip, so
                        // coding the derived vector costs a zero difference. Type 7 derives its
                        // motion just as type 30 does, but carries a residual.
                        p.type = 2;
                        p.refs[0] = 0;
                        p.mv[0][0] = derived;
                    } else {
                        p.type = 7;
                    }
                }
            }

            // Skip runs and flags.
            if (type != kPictureI) {
                if (syn.cabac) {
                    if (skip) {
                        // With CABAC a skip is the bins 0, 1 and a coded macroblock the bin 1.
                        syn.bins.bin(kCtxSkip, 0);
                        syn.bins.bin(kCtxSkip + 1, 1);
                    } else {
                        syn.bins.bin(kCtxSkip, 1);
                    }
                } else if (run_due) {
                    // Counts the skips from here to the next coded macroblock, or to the slice
                    // end. For skip, skip, coded, skip the stream has 2 at the first, nothing
                    // before the coded one, and 1 at the last.
                    int n = 0;
                    while (k + n < count && skipped(order[size_t(k + n)])) ++n;
                    syn.bits.ue(uint32_t(n));
                    run_due = false;
                }
                // A coded macroblock uses up the run, so the next one needs its own, even if that
                // is 0.
                if (!skip) run_due = true;
            }

            int mb_type = 0, cbp = 0;
            uint8_t sub[4] = {0, 0, 0, 0};
            Pairs luma[16], chroma[4];
            // Stays -1 for macroblocks coded with Exp-Golomb, and then the neighbours' type values
            // are not updated.
            int cabac_type = -1;
            bool svc_mode = false;

            if (p.kind == MbKind::Intra) {
                const bool blocks8 = p.type != 0;
                mb_type = blocks8 ? 1 : 0;
                // Type: coded with the pattern for Exp-Golomb 8x8 blocks, after the modes are known below.
                int8_t grid[25];
                // -1 marks neighbours that do not exist; the border is filled in next and the
                // inner cells as the modes are decided.
                memset(grid, -1, sizeof(grid));
                if (blocks8) {
                    // 8x8 blocks read the pair of values kept for 8x8 rows and columns, 4x4 blocks
                    // the four finer ones, so the two sizes can neighbour each other.
                    grid[1] = int8_t(above[4]);
                    grid[2] = int8_t(above[5]);
                    grid[3] = int8_t(L.intra_left[4]);
                    grid[6] = int8_t(L.intra_left[5]);
                } else {
                    for (int k = 0; k < 4; ++k) {
                        grid[1 + k] = int8_t(above[k]);
                        grid[5 * (k + 1)] = int8_t(L.intra_left[k]);
                    }
                }
                svc_mode = p.svc;

                // Prediction, residual and pattern come before the syntax that carries them.
                int modes[16];
                const int width = blocks8 ? 3 : 5;
                const int nblocks = blocks8 ? 4 : 16;
                int coded_pred[16], coded_mode[16];
                for (int k = 0; k < nblocks; ++k) {
                    const int pos = blocks8 ? kScan3x3[k] : kScan4x4[k];
                    // The smaller of the left and above modes. If either is missing the minimum is
                    // -1, and mode 2 is used.
                    int predicted = std::min(grid[pos - 1], grid[pos - width]);
                    if (predicted < 0) predicted = 2;
                    // Scalable macroblocks send no modes and take the predicted ones, which still
                    // serve as neighbours for later blocks.
                    const int mode = svc_mode ? predicted : p.luma_modes[k];
                    coded_pred[k] = predicted;
                    coded_mode[k] = mode;
                    // Stored at once, because the next block's prediction looks it up as its left
                    // or above neighbour.
                    grid[pos] = int8_t(mode);
                }
                int cmodes[2] = {0, 0};
                if (!svc_mode && L.format >= 1) {
                    cmodes[0] = p.chroma_modes[0];
                    if (L.format == 2) cmodes[1] = p.chroma_modes[1];
                }
                // Kept before the replacement below: syntax and later contexts need the modes as
                // coded.
                const int decoded_chroma[2] = {cmodes[0], cmodes[1]};
                // Values for the neighbours from the modes as coded, then the replacement.
                int* line = &L.intra_top[size_t(6) * mb.x];
                int new_left[6], new_line[6];
                if (blocks8) {
                    // The 8x8 layout: 5 and 8 are the right-hand blocks, 7 and 8 the bottom ones.
                    // Each is doubled, so that a 4x4 neighbour finds a value for both of its
                    // halves.
                    const int l6[6] = {grid[5], grid[5], grid[8], grid[8], grid[5], grid[8]};
                    const int b6[6] = {grid[7], grid[7], grid[8], grid[8], grid[7], grid[8]};
                    std::copy(l6, l6 + 6, new_left);
                    std::copy(b6, b6 + 6, new_line);
                } else {
                    // The first four are the edge blocks. The last two, for an 8x8 neighbour, come
                    // from the top left 4x4 block of each quadrant on that edge, blocks 4 and 12
                    // on the right, 8 and 12 at the bottom.
                    const int l6[6] = {grid[9], grid[14], grid[19], grid[24], grid[8], grid[18]};
                    const int b6[6] = {grid[21], grid[22], grid[23], grid[24], grid[16], grid[18]};
                    std::copy(l6, l6 + 6, new_left);
                    std::copy(b6, b6 + 6, new_line);
                }
                // Maps a mode to the variant that works without the missing side; a negative table
                // entry falls back to mode 0.
                auto replace = [](int m, const int8_t* t) { return t[m] < 0 ? 0 : t[m]; };
                static constexpr int kLeft8[] = {4, 7}, kLeft4[] = {6, 11, 16, 21}, kTop8[] = {4, 5},
                                     kTop4[] = {6, 7, 8, 9};
                // Applies just to blocks touching the missing side; inner blocks have neighbours
                // within the macroblock.
                if (!left) {
                    if (blocks8)
                        for (int q : kLeft8) grid[q] = int8_t(replace(grid[q], left_modifier_l));
                    else
                        for (int q : kLeft4) grid[q] = int8_t(replace(grid[q], left_modifier_l));
                    // Both 4:2:2 chroma blocks touch the left edge, whereas at the top only the
                    // upper one does.
                    for (int& m : cmodes) m = replace(m, left_modifier_c);
                }
                if (!(mb.flags & kTop)) {
                    if (blocks8)
                        for (int q : kTop8) grid[q] = int8_t(replace(grid[q], top_modifier_l));
                    else
                        for (int q : kTop4) grid[q] = int8_t(replace(grid[q], top_modifier_l));
                    cmodes[0] = replace(cmodes[0], top_modifier_c);
                }
                // The prediction uses these replaced modes; coded_mode and coded_pred keep what
                // goes into the stream.
                for (int k = 0; k < nblocks; ++k) modes[k] = grid[blocks8 ? kScan3x3[k] : kScan4x4[k]];

                if (svc_mode) {
                    // The base prediction covers the full macroblock at once, so the residuals can
                    // follow in a separate loop.
                    e.predict_from_base(mb);
                    ++coverage_.svc;
                    for (int k = 0; k < nblocks; ++k) {
                        const int bx = blocks8 ? (k & 1) * 8 : 4 * ((k & 1) + 2 * ((k >> 2) & 1));
                        const int by = blocks8 ? (k >> 1) * 8 : 4 * (((k >> 1) & 1) + 2 * (k >> 3));
                        luma[k] = e.residual_block(0, mb.px + bx, mb.py + by, blocks8 ? 8 : 4, qp, p.residual);
                    }
                    cbp |= e.chroma_residuals(mb, p.residual, chroma);
                } else {
                    for (int k = 0; k < nblocks; ++k) {
                        const int bx = blocks8 ? (k & 1) * 8 : 4 * ((k & 1) + 2 * ((k >> 2) & 1));
                        const int by = blocks8 ? (k >> 1) * 8 : 4 * (((k >> 1) & 1) + 2 * (k >> 3));
                        // Prediction and residual alternate block by block, because the next
                        // block's neighbours are this one's reconstructed samples.
                        Encoder::Arrays a = blocks8 ? e.luma8_neighbours(mb, k) : e.luma4_neighbours(mb, k);
                        a.pack(L.bps);
                        const auto& table = blocks8 ? intra_pred_l : intra_pred_l_4x4;
                        // The routine tables hold kSvacLumaModes entries per depth index, with the
                        // mode counted inside its depth.
                        table[e.d() * kSvacLumaModes + modes[k]](L.unfiltered.at(0, mb.px + bx, mb.py + by),
                                                                 a.top.data(), a.left.data(), L.unfiltered.stride[0]);
                        (blocks8 ? coverage_.intra8 : coverage_.intra4)[modes[k]]++;
                        luma[k] = e.residual_block(0, mb.px + bx, mb.py + by, blocks8 ? 8 : 4, qp, p.residual);
                    }
                    if (L.format >= 1) {
                        const int cx = mb.px / 2, cy = L.format == 1 ? mb.py / 2 : mb.py;
                        // The upper blocks of both chroma planes are finished before the lower
                        // ones, whose top neighbours they supply.
                        for (int n = 0; n < (L.format == 2 ? 2 : 1); ++n) {
                            for (int pl = 1; pl <= 2; ++pl) {
                                Encoder::Arrays a = e.chroma_neighbours(mb, pl, n);
                                a.pack(L.bps);
                                intra_pred_c[e.d() * kSvacChromaModes + cmodes[n]](L.unfiltered.at(pl, cx, cy + 8 * n),
                                                                                   a.top.data(), a.left.data(),
                                                                                   L.unfiltered.stride[pl]);
                            }
                            coverage_.chroma[cmodes[n]]++;
                            for (int pl = 1; pl <= 2; ++pl) {
                                chroma[2 * n + pl - 1] =
                                    e.residual_block(pl, cx, cy + 8 * n, 8, QP2_table[qp], p.residual);
                                // Numbered as in chroma_residuals(): n = 1 and pl = 1, the lower
                                // Cb block, is chroma[2] and bit 6.
                                if (!chroma[2 * n + pl - 1].empty()) cbp |= 1 << (4 + 2 * n + pl - 1);
                            }
                        }
                    }
                }
                for (int k = 0; k < nblocks; ++k) {
                    if (luma[k].empty()) continue;
                    if (blocks8)
                        cbp |= 1 << k;
                    else
                        sub[k / 4] |= uint8_t(1 << (k % 4));
                }
                if (!blocks8)
                    for (int q = 0; q < 4; ++q)
                        if (sub[q]) cbp |= 1 << q;

                // Syntax: type, scalable flag, modes, pattern, coefficients.
                const int eg_cbp_code =
                    blocks8 ? Encoder::code_of(L.format == 1 ? cbp & 63 : cbp & 15, L.format != 1, 0) : 0;
                // Exp-Golomb joins type and pattern in one number: 0 for 4x4, otherwise 1 plus the
                // pattern's code.
                const int intra_value = blocks8 ? 1 + eg_cbp_code : 0;
                if (syn.cabac) {
                    if (type == kPictureI) {
                        cabac_type = blocks8 ? 2 : 1;
                        syn.bins.zeros_then_one(cabac_type, [](int k) { return kCtxMbTypeIP + std::min(k, 4); });
                    } else if (type == kPictureP) {
                        cabac_type = blocks8 ? 0 : 5;
                        syn.bins.zeros_then_one(cabac_type, [](int k) { return kCtxMbTypeIP + std::min(k, 4); });
                    } else {
                        cabac_type = 23 + (blocks8 ? 1 : 0);
                        // The first bin's context counts neighbours whose type value is not zero,
                        // which is to say not type 7.
                        const int a = left && L.cabac_type_left != 0;
                        const int bb = (mb.flags & kTop) && L.cabac_type_top[mb.x] != 0;
                        syn.bins.bin(kCtxMbTypeB0 + a + bb, 1);
                        syn.bins.zeros_then_one(
                            cabac_type - 1, [](int k) { return kCtxMbTypeB + std::min(k, 7); }, 1);
                    }
                } else {
                    // Intra values come after the inter types: four in P pictures, 23 in B
                    // pictures. An 8x8 macroblock with pattern code 5 in a P picture is sent as 4
                    // + 1 + 5 = 10.
                    const int offset = type == kPictureI ? 0 : type == kPictureP ? 4 : 23;
                    syn.bits.ue(uint32_t(offset + intra_value));
                }
                if (config_.svc && enhancement) {
                    if (syn.cabac)
                        syn.bins.zeros_then_one(svc_mode ? 1 : 0, [](int k) { return kCtxSvcMode + (k ? 1 : 0); });
                    else
                        syn.bits.u(1, svc_mode);
                }
                if (!svc_mode) {
                    for (int k = 0; k < nblocks; ++k) {
                        const bool flag = coded_mode[k] == coded_pred[k];
                        syn.bit(kCtxPredMode, flag);
                        if (flag) continue;
                        // The predicted mode is excluded by the flag, so modes above it move down
                        // by one and four values remain. With 2 predicted, mode 4 is sent as 3 and
                        // mode 1 as 1.
                        const int rem = coded_mode[k] > coded_pred[k] ? coded_mode[k] - 1 : coded_mode[k];
                        if (syn.cabac) {
                            static constexpr int kBins[4] = {3, 0, 1, 2};  // zeros before the one (3: none)
                            // At most three bins: 1 is sent as 1, 2 as 01, 3 as 001 and 0 as 000,
                            // where a closing one would add nothing.
                            for (int z = 0; z < std::min(kBins[rem] + 1, 3); ++z)
                                syn.bins.bin(kCtxLumaMode + z, z == kBins[rem]);
                        } else {
                            syn.bits.u(2, uint32_t(rem));
                        }
                    }
                    if (L.format >= 1) {
                        for (int n = 0; n < (L.format == 2 ? 2 : 1); ++n) {
                            const int m = decoded_chroma[n];
                            if (!syn.cabac) {
                                syn.bits.ue(uint32_t(m));
                                continue;
                            }
                            const bool enh = enhancement;
                            // A left neighbour counts if its chroma mode is not zero; in the
                            // enhancement layer one predicted from the base does not count.
                            const int a = left && L.chroma_left[n] != 0 && !(enh && L.svc_left == 1);
                            int bb;
                            if (L.format == 2)
                                bb = n == 0 ? (mb.flags & kTop) && L.chroma_top[1][mb.x] != 0
                                            : L.chroma_top[0][mb.x] != 0;
                            else
                                bb = (mb.flags & kTop) && L.chroma_top[0][mb.x] != 0;
                            if (enh && L.svc_top[mb.x] == 1) bb = 0;
                            syn.bins.bin(kCtxChromaMode + a + bb, m != 0);
                            // Unary with a cap: 1 is sent as 1, 0, 2 as 1, 1, 0 and 3 as 1, 1, 1.
                            // This form reaches no further than 3.
                            for (int k = 1; k < 3 && k <= m; ++k) syn.bins.bin(kCtxChromaModeLater, k < m);
                        }
                    }
                }
                // Updated after the syntax, as the contexts above must still see the neighbours'
                // values.
                for (int n = 0; n < 2; ++n) {
                    L.chroma_left[n] = decoded_chroma[n];
                    L.chroma_top[n][mb.x] = decoded_chroma[n];
                }
                std::copy(new_left, new_left + 6, L.intra_left);
                std::copy(new_line, new_line + 6, line);
                // The pattern precedes the coefficients because it says which blocks follow.
                e.write_cbp(cbp, sub, true, !blocks8, mb);
                for (int k = 0; k < nblocks; ++k)
                    if (!luma[k].empty()) e.coefficients(luma[k], true, blocks8 ? 8 : 4);
                for (int k = 0; k < 4; ++k)
                    if (!chroma[k].empty()) e.coefficients(chroma[k], false, 8);
                ++coverage_.types[mb_type];
            } else {
                // P and B macroblocks.
                mb_type = p.type;
                const bool is_p = p.kind == MbKind::P;
                // Marks both lists as unused, so that a list this macroblock does not fill cannot
                // keep the previous macroblock's motion.
                if (!is_p)
                    for (int list = 0; list < 2; ++list)
                        for (int pos : kBlocks) L.cache[pos + list * kList1] = {0, 0, 1, -3, 0, 0};
                if (!skip) {
                    if (syn.cabac) {
                        if (is_p) {
                            cabac_type = mb_type - 1;  // z of the P types 2..5 is 1..4
                            syn.bins.zeros_then_one(cabac_type, [](int k) { return kCtxMbTypeIP + std::min(k, 4); });
                        } else {
                            cabac_type = mb_type - 7;
                            const int a = left && L.cabac_type_left != 0;
                            const int bb = (mb.flags & kTop) && L.cabac_type_top[mb.x] != 0;
                            syn.bins.bin(kCtxMbTypeB0 + a + bb, cabac_type != 0);
                            if (cabac_type)
                                syn.bins.zeros_then_one(
                                    cabac_type - 1, [](int k) { return kCtxMbTypeB + std::min(k, 7); }, 1);
                        }
                    } else {
                        // P types 2 to 5 become 0 to 3, B types 7 to 29 become 0 to 22. Skips have
                        // no number here, as the run stands for them.
                        syn.bits.ue(uint32_t(is_p ? mb_type - 2 : mb_type - 7));
                    }
                } else {
                    cabac_type = mb_type;
                }
                // Directions must be set before motion_vector(), since mvd() compares the current
                // block's direction with its left neighbour's.
                auto set_dirs = [&](std::initializer_list<int> pos, int v) {
                    for (int q : pos) L.dir[q] = int8_t(v);
                };
                if (is_p) {
                    // Number of partitions, then their first cache positions, for P types 2 to 5.
                    static constexpr int kPositions[4][5] = {{1, 5}, {2, 5, 9}, {2, 5, 6}, {4, 5, 6, 9, 10}};
                    int r[4] = {0, 0, 0, 0};
                    if (mb_type != 6) {
                        const int* pos = kPositions[mb_type - 2];
                        // Every reference index is written before the first vector.
                        for (int k = 1; k <= pos[0]; ++k) {
                            const int ref = p.refs[k - 1];
                            r[k - 1] = ref;
                            // The syntax has no reference index then; the plan already holds 0.
                            if (config_.single_ref) continue;
                            if (syn.cabac) {
                                const int t = L.cache[pos[k] - 4].ref > 0, l = L.cache[pos[k] - 1].ref > 0;
                                syn.bins.bin(kCtxRefIndex + 2 * t + l, ref == 0);
                                if (ref) syn.bins.bin(kCtxRefIndexLater, 1);
                            } else {
                                syn.bits.u(1, uint32_t(ref));
                            }
                            // Stored right away, because the next partition's context looks at it
                            // as its left or upper neighbour.
                            L.cache[pos[k]].ref = int16_t(ref);
                        }
                    }
                    switch (mb_type) {
                        case 2:
                            e.motion_vector(5, 3, 0, 0, r[0], p.mv[0][0]);
                            break;
                        case 3:
                            // Two 16x8 halves: the upper prefers the block above, the lower the
                            // block to the left.
                            e.motion_vector(5, 3, 2, 1, r[0], p.mv[0][0]);
                            e.motion_vector(9, 4, 1, 1, r[1], p.mv[0][1]);
                            break;
                        case 4:
                            // Two 8x16 halves: the left prefers the block to the left, the right
                            // the block above-right.
                            e.motion_vector(5, 2, 1, 2, r[0], p.mv[0][0]);
                            e.motion_vector(6, 3, 3, 2, r[1], p.mv[0][1]);
                            break;
                        case 5:
                            // Four 8x8 blocks have no preferred neighbour. Their order matters,
                            // since later ones predict from earlier ones.
                            e.motion_vector(5, 2, 0, 3, r[0], p.mv[0][0]);
                            e.motion_vector(6, 3, 0, 3, r[1], p.mv[0][1]);
                            e.motion_vector(9, 6, 0, 3, r[2], p.mv[0][2]);
                            e.motion_vector(10, 5, 0, 3, r[3], p.mv[0][3]);
                            break;
                        default:
                            // Type 6, the skip: reference 0 and the plain prediction.
                            e.motion_vector(5, 3, 4, 0, 0, {});
                            break;
                    }
                } else if (mb_type == 7 || mb_type == 30) {
                    if (L.col_types[size_t(mb.index)] != 0)
                        for (int k = 0; k < 4; ++k) e.temporal_direct(mb.index, k);
                    else
                        e.direct_fallback(0);
                    // Direct blocks send no difference, and -1 keeps later blocks from using them
                    // for a context.
                    set_dirs({5, 6, 9, 10}, -1);
                } else if (mb_type == 8 || mb_type == 10) {
                    set_dirs({5, 6, 9, 10}, mb_type == 8 ? 0 : 2);
                    // The forward vector refers to index 1, the older reference. Type 10 then
                    // derives its list 1 vector by mirroring, without syntax.
                    e.motion_vector(5, 3, 0, 0, 1, p.mv[0][0]);
                    if (mb_type == 10) e.symmetric(5, 0);
                } else if (mb_type == 9) {
                    set_dirs({5, 6, 9, 10}, 1);
                    // List 1 positions are the list 0 ones plus 12: block 5 becomes 17 and its
                    // above-right neighbour 3 becomes 15.
                    e.motion_vector(17, 15, 0, 0, 0, p.mv[1][0]);
                } else if (mb_type == 29) {
                    const int* kinds = p.sub_kinds;
                    // Kinds are 0 direct, 1 forward, 2 backward and 3 symmetric. All four are sent
                    // ahead of the vectors.
                    for (int k = 0; k < 4; ++k) {
                        if (syn.cabac) {
                            syn.bins.bin(kCtxPartType, kinds[k] >> 1);
                            syn.bins.bin(kCtxPartType + 1 + (kinds[k] >> 1), kinds[k] & 1);
                        } else {
                            syn.bits.u(2, uint32_t(kinds[k]));
                        }
                        coverage_.sub_kinds[kinds[k]]++;
                    }
                    SvacMotionEntry fallback[2];
                    bool have = false;
                    // First pass: list 0 vectors and direct blocks. Backward vectors wait for the
                    // second pass, which puts them after every forward one in the stream.
                    for (int k = 0; k < 4; ++k) {
                        const int pos = kBlocks[k];
                        if (kinds[k] == 3 || kinds[k] == 1) {
                            L.dir[pos] = int8_t(kinds[k] == 3 ? 2 : 0);
                            e.motion_vector(pos, pos - 3, 0, 3, 1, p.mv[0][k]);
                            if (kinds[k] == 3) e.symmetric(pos, 3);
                        } else if (kinds[k] == 0) {
                            L.dir[pos] = -1;
                            if (e.temporal_direct(mb.index, k)) continue;
                            // The fallback is the same for each block, so it is derived once. The
                            // derivation works at position 5, which may already hold block 0's
                            // vector, hence the save and restore around it.
                            if (!have) {
                                const SvacMotionEntry keep[2] = {L.cache[5], L.cache[5 + kList1]};
                                e.direct_fallback(3);
                                fallback[0] = L.cache[5];
                                fallback[1] = L.cache[5 + kList1];
                                L.cache[5] = keep[0];
                                L.cache[5 + kList1] = keep[1];
                                have = true;
                            }
                            L.cache[pos] = fallback[0];
                            L.cache[pos + kList1] = fallback[1];
                        }
                    }
                    for (int k = 0; k < 4; ++k) {
                        if (kinds[k] != 2) continue;
                        const int pos = kBlocks[k];
                        L.dir[pos] = 1;
                        // pos + 9 is the above-right neighbour in list 1: 12 for the list, minus
                        // 3.
                        e.motion_vector(pos + kList1, pos + 9, 0, 3, 0, p.mv[1][k]);
                    }
                } else {
                    // Bits 1 and 2 give the first and second partition a forward vector, 0x10 and
                    // 0x20 mirror it, 4 and 8 give them a backward one. Odd types are split into
                    // rows, even ones into columns.
                    const int f = svac_partition_flags[mb_type];
                    const bool rows = mb_type & 1;
                    const int shape = rows ? 1 : 2, second = rows ? 9 : 6;
                    auto dirs0 = [&](int v) { set_dirs({5, rows ? 6 : 9}, v); };
                    auto dirs1 = [&](int v) { set_dirs({rows ? 9 : 6, 10}, v); };
                    if (f & 1) {
                        dirs0(0);
                        e.motion_vector(5, rows ? 3 : 2, rows ? 2 : 1, shape, 1, p.mv[0][0]);
                    }
                    if (f & 0x10) {
                        dirs0(2);
                        // Reads the list 0 vector stored just before. Changing the direction from
                        // 0 to 2 does not disturb later contexts, as mvd() treats the two alike.
                        e.symmetric(5, shape);
                    }
                    if (f & 2) {
                        dirs1(0);
                        e.motion_vector(second, rows ? 4 : 3, rows ? 1 : 3, shape, 1, p.mv[0][1]);
                    }
                    if (f & 0x20) {
                        dirs1(2);
                        e.symmetric(second, shape);
                    }
                    // Backward vectors come after the forward vectors of both partitions, as in
                    // the 8x8 case.
                    if (f & 4) {
                        dirs0(1);
                        e.motion_vector(17, rows ? 15 : 14, rows ? 2 : 1, shape, 0, p.mv[1][0]);
                    }
                    if (f & 8) {
                        dirs1(1);
                        e.motion_vector(second + kList1, rows ? 16 : 15, rows ? 1 : 3, shape, 0, p.mv[1][1]);
                    }
                }
                // The cache must be complete here: prediction follows the vectors, and the
                // residual is taken against its result.
                e.inter_prediction(mb, mb_type);
                // Intra values of an inter macroblock.
                for (int& v : L.intra_left) v = 2;
                std::fill(L.intra_top.begin() + 6 * mb.x, L.intra_top.begin() + 6 * mb.x + 6, 2);
                for (int n = 0; n < 2; ++n) {
                    L.chroma_left[n] = 0;
                    L.chroma_top[n][mb.x] = 0;
                }
                // Kept for temporal_direct() in the B pictures that follow. B macroblocks do not
                // replace it.
                if (is_p)
                    for (int k = 0; k < 4; ++k) L.col_motion[size_t(4) * mb.index + k] = L.cache[kBlocks[k]];
                // A skip keeps its bare prediction and a pattern of 0.
                if (!skip) {
                    for (int k = 0; k < 4; ++k) {
                        luma[k] = e.residual_block(0, mb.px + (k & 1) * 8, mb.py + (k >> 1) * 8, 8, qp, p.residual);
                        if (!luma[k].empty()) cbp |= 1 << k;
                    }
                    cbp |= e.chroma_residuals(mb, p.residual, chroma);
                    e.write_cbp(cbp, sub, false, false, mb);
                    for (int k = 0; k < 4; ++k)
                        if (!luma[k].empty()) e.coefficients(luma[k], true, 8);
                    for (int k = 0; k < 4; ++k)
                        if (!chroma[k].empty()) e.coefficients(chroma[k], false, 8);
                }
                ++coverage_.types[mb_type];
            }

            // Loop filter on the filtered copy, then the values for the neighbours.
            Picture& F = L.filtered;
            for (int pl = 0; pl < F.planes(); ++pl) {
                const int cw = pl ? 8 : 16, ch = pl ? (L.format == 1 ? 8 : 16) : 16;
                const int ox = pl ? mb.px / 2 : mb.px, oy = pl ? (L.format == 1 ? mb.py / 2 : mb.py) : mb.py;
                // Filtering works on a copy, so intra prediction of later macroblocks still finds
                // the unfiltered samples.
                for (int r = 0; r < ch; ++r)
                    memcpy(F.at(pl, ox, oy + r), L.unfiltered.at(pl, ox, oy + r), size_t(cw) * L.bps);
            }
            SvacFilterParams fp{};
            fp.luma = F.at(0, mb.px, mb.py);
            if (L.format) {
                const int oy = L.format == 1 ? mb.py / 2 : mb.py;
                fp.cb = F.at(1, mb.px / 2, oy);
                fp.cr = F.at(2, mb.px / 2, oy);
            }
            fp.neighbour_flags = mb.flags;
            fp.qp = fp.qp_left = fp.qp_top = qp;
            fp.cbp = cbp;
            // Neighbour patterns and types are read before the updates below, while they still
            // describe the left and upper macroblocks.
            fp.cbp_left = L.cbp_left;
            fp.cbp_top = L.cbp_top[mb.x];
            fp.mb_type = mb_type;
            fp.mb_type_left = L.type_left;
            fp.mb_type_top = L.type_top[mb.x];
            // Hands over the neighbours' motion together with the macroblock's own, so this
            // precedes the reset for intra blocks below.
            memcpy(fp.motion, L.cache, sizeof(fp.motion));
            fp.disable = !config_.loop_filter;
            fp.luma_stride = F.stride[0];
            fp.chroma_stride = L.format ? F.stride[1] : 0;
            fp.chroma_format = L.format;
            fp.depth_index = e.d();
            fp.alpha_offset = config_.alpha_offset;
            fp.beta_offset = config_.beta_offset;
            // Called for every macroblock, even with filtering off; the disable field carries that
            // choice.
            QX_SVACDEC_svac_filter(&fp);

            // From here on the left and top values describe this macroblock. Moving these lines up
            // would make it its own neighbour.
            L.cbp_left = cbp;
            L.cbp_top[mb.x] = cbp;
            L.type_left = mb_type;
            L.type_top[mb.x] = mb_type;
            if (cabac_type >= 0) {
                L.cabac_type_left = cabac_type;
                L.cabac_type_top[mb.x] = cabac_type;
            }
            if (enhancement) {
                L.svc_left = svc_mode;
                L.svc_top[mb.x] = svc_mode;
            }
            if (p.kind == MbKind::Intra) {
                // -2 tells later blocks that there is no motion here, yet the block exists, so the
                // above-right substitution does not apply.
                for (int list = 0; list < 2; ++list)
                    for (int pos : kBlocks) L.cache[pos + list * kList1] = {0, 0, 1, -2, 0, 0};
                // A zero type sends temporal_direct() to its fallback. Intra macroblocks of B
                // pictures leave the entry alone, as it describes the last non-B picture.
                if (type != kPictureB) L.col_types[size_t(mb.index)] = 0;
            } else if (p.kind == MbKind::P) {
                L.col_types[size_t(mb.index)] = uint8_t(mb_type);
            }
            // Saves the four blocks of both lists for macroblocks to the right and below, which
            // load them into their cache.
            for (int list = 0; list < 2; ++list)
                for (int k = 0; k < 4; ++k)
                    L.grid[list][size_t(2 * mb.y + (k >> 1)) * 2 * W + 2 * mb.x + (k & 1)] =
                        L.cache[kBlocks[k] + list * kList1];
            // An end bin follows each macroblock, 1 for the last of the slice.
            if (syn.cabac) syn.bins.terminate(k == count - 1);
        }

        // Two zero bytes follow the code value.
        if (syn.cabac)
            for (uint8_t byte : syn.bins.finish(2)) syn.bits.byte(byte);
        // Pads with zeros until the size plus one is a multiple of 16: 40 bytes grow to 47.
        if (config_.whole_blocks) {
            while (!syn.bits.aligned()) syn.bits.u(1, 0);
            while ((syn.bits.bytes().size() + 1) % 16) syn.bits.byte(0);
        }
        syn.bits.trailing();
        // Overwritten slice by slice, so after the call these members describe the last slice of
        // the picture.
        last_unit_type_ = enhancement ? (type == kPictureI ? kIdrEnh : kSliceEnh) : (type == kPictureI ? kIdr : kSlice);
        last_payload_ = syn.bits.bytes();
        const auto unit = nal(last_unit_type_, last_payload_);
        units.insert(units.end(), unit.begin(), unit.end());
    }
    // B pictures are not used as references. For others the newest moves to index 1 before the
    // filtered picture takes index 0; the other order would lose the older one.
    if (type != kPictureB) {
        L.ref[1] = L.ref[0];
        L.has_ref[1] = L.has_ref[0];
        L.ref_poc[1] = L.ref_poc[0];
        L.ref[0] = L.filtered;
        L.has_ref[0] = true;
        L.ref_poc[0] = L.cur_poc;
    }
    return units;
}

// ---------------------------------------------------------------------------

SvacEncoder::Planner cycling_planner(PictureType type, int picture_index, bool cabac, int mb_width, int mb_height,
                                     int chroma_format)
{
    (void)mb_height;
    // Everything is captured by value, so the planner outlives this call, and it keeps no state:
    // the same position and flags give the same plan.
    return [=](int x, int y, int flags) {
        MbPlan p;
        // The counter follows raster order and moves on by 7 per picture. With width 4, x = 1, y =
        // 2 in picture 3 it is 9 + 21 = 30: type 4 in a P picture (30 % 7 = 2), type 11 in a B
        // picture (30 % 26 = 4).
        const int n = y * mb_width + x + 7 * picture_index;
        auto legal_luma = [&](int block, bool blocks8, int wanted) {
            // A block on the missing side may only use modes the replacement accepts.
            const int bx = blocks8 ? block & 1 : (block & 1) + 2 * ((block >> 2) & 1);
            const int by = blocks8 ? block >> 1 : ((block >> 1) & 1) + 2 * (block >> 3);
            for (int k = 0; k < 5; ++k) {
                // Starts at the wanted mode and tries the following ones in a circle, so a legal
                // wish is kept.
                const int m = (wanted + k) % 5;
                if (bx == 0 && !(flags & kLeft) && left_modifier_l[m] < 0) continue;
                if (by == 0 && !(flags & kTop) && top_modifier_l[m] < 0) continue;
                return m;
            }
            return 2;
        };
        auto legal_chroma = [&](int block, int wanted) {
            // The CABAC form of the chroma mode ends at 3, while Exp-Golomb can carry all seven.
            const int modes = cabac ? 4 : 7;
            for (int k = 0; k < modes; ++k) {
                const int m = (wanted + k) % modes;
                if (!(flags & kLeft) && left_modifier_c[m] < 0) continue;
                // The lower 4:2:2 block has the upper one above it, so the top flag concerns block
                // 0 alone.
                if (block == 0 && !(flags & kTop) && top_modifier_c[m] < 0) continue;
                return m;
            }
            return 0;
        };
        auto intra = [&](bool blocks8) {
            p.kind = MbKind::Intra;
            p.type = blocks8 ? 1 : 0;
            // A step of 3 modulo 5 visits all five modes within five blocks.
            for (int k = 0; k < (blocks8 ? 4 : 16); ++k) p.luma_modes[k] = legal_luma(k, blocks8, (n + 3 * k) % 5);
            p.chroma_modes[0] = legal_chroma(0, n % 7);
            p.chroma_modes[1] = legal_chroma(1, (n + 3) % 7);
        };
        // Quarter-sample vectors. Most are short; the large ones point thousands of samples
        // outside the picture and exercise border clamping.
        static const Mv kVectors[] = {{0, 0}, {5, -3}, {-7, 9}, {16, -8},       {1, 2},   {-12000, 9000},
                                      {3, 3}, {-2, 6}, {8, 4},  {9000, -11000}, {-5, -1}, {2, -7}};
        // 5 and 12 share no factor, so for a fixed k twelve successive counters go through all
        // twelve vectors.
        auto vec = [&](int k) { return kVectors[(n * 5 + k * 3) % 12]; };
        (void)chroma_format;
        if (type == kPictureI) {
            intra(n % 2 == 1);
            return p;
        }
        if (type == kPictureP) {
            // 0 to 4 give P types 2 to 6, the last being the skip; 5 is 4x4 intra and 6 is 8x8
            // intra.
            const int choice = n % 7;
            if (choice >= 5) {
                intra(choice == 6);
                return p;
            }
            p.kind = MbKind::P;
            p.type = 2 + choice;
            for (int k = 0; k < 4; ++k) {
                p.refs[k] = (n + k) % 2;
                p.mv[0][k] = vec(k);
            }
            return p;
        }
        // 0 to 23 give B types 7 to 30, from direct to skip; 24 and 25 are the two intra sizes.
        const int choice = n % 26;
        if (choice >= 24) {
            intra(choice == 25);
            return p;
        }
        p.kind = MbKind::B;
        p.type = 7 + choice;
        for (int k = 0; k < 4; ++k) {
            p.mv[0][k] = vec(k);
            p.mv[1][k] = vec(k + 4);
            // Four successive values modulo 4, so a macroblock of type 29 contains each kind once.
            p.sub_kinds[k] = (n + k) % 4;
        }
        return p;
    };
}

}  // namespace svactest
