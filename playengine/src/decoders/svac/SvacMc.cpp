// Quarter-sample luma interpolation, eighth-sample chroma interpolation (put
// and averaging forms) and edge emulation, at 8 and 10 bits.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "SvacDsp.h"
#include "SvacMem.h"

// Indexed by depth slot, then block size (0 for 16x16, 1 for 8x8), then x fraction plus 4 times y
// fraction. QX_SVACDEC_mc_init fills slot 0 for one-byte samples and slot 2 for two-byte samples.
SvacQpelMc put_svac_qpel_pixels_tab[kSvacDepths][2][16];
SvacQpelMc avg_svac_qpel_pixels_tab[kSvacDepths][2][16];
SvacChromaMc put_chroma_pixels_tab[kSvacDepths][4];
SvacChromaMc avg_chroma_pixels_tab[kSvacDepths][4];
// Indexed by 0 for one-byte and 1 for two-byte samples, unlike the depth slots 0 and 2 of the
// tables above.
SvacEdgeEmu emulated_edge_mc[2];

namespace {

// The three one-dimensional filters by fraction 1, 2, 3: first tap offset,
// taps and the shift of their gain.
struct Filter {
    int first, count, taps[5], shift;
};
// Taps in a row sum to 1 << shift (-1 - 2 + 96 + 42 - 7 = 128), so flat areas pass unchanged. Row
// 3 mirrors row 1. Across the rows a filter reaches at most 2 samples before and 3 after the
// current one, which sets the border a source block needs.
constexpr Filter kFilters[4] = {
    {0, 1, {1}, 0}, {-2, 5, {-1, -2, 96, 42, -7}, 7}, {-1, 4, {-1, 5, 5, -1}, 3}, {-1, 5, {-7, 42, 96, -2, -1}, 7}};

inline uintptr_t address(const uint8_t* p) { return reinterpret_cast<uintptr_t>(p); }

// Avoids forming out-of-object pointers as plain arithmetic would for
// vectors far outside the picture; only in-plane samples are ever read.
inline const uint8_t* offset_pointer(const uint8_t* p, ptrdiff_t bytes)
{
    // A negative offset wraps to a huge unsigned value, and the addition wraps back to the
    // intended lower address.
    return reinterpret_cast<const uint8_t*>(address(p) + uintptr_t(bytes));
}

// Read access to a plane whose stride counts bytes while x counts samples, so one stride value
// serves both sample widths.
template <typename P>
struct Source {
    const uint8_t* base;
    int stride;
    int at(int x, int y) const { return reinterpret_cast<const P*>(offset_pointer(base, ptrdiff_t(y) * stride))[x]; }
};

template <typename P, bool Avg>
inline void store(P* d, int v)
{
    // Negative taps can push a filtered value outside the sample range, so it is clipped before it
    // is stored or averaged. Averaging rounds halves up: 10 and 13 give (10 + 13 + 1) >> 1 = 12.
    const P p = svac_clip_sample<P>(v);
    *d = Avg ? P((*d + p + 1) >> 1) : p;
}

// One 8x8 block at quarter-sample position (X, Y).
template <typename P, bool Avg, int X, int Y>
void qpel8(uint8_t* dst, const uint8_t* src, int stride)
{
    const Source<P> s{src, stride};
    const Filter& fh = kFilters[X];
    const Filter& fv = kFilters[Y];
    // Returns the sum with its gain still in it, so the two-dimensional cases round once at the
    // end instead of after each pass.
    auto horizontal = [&](const Filter& f, int x, int y) {
        int sum = 0;
        for (int t = 0; t < f.count; ++t) sum += f.taps[t] * s.at(x + f.first + t, y);
        return sum;
    };
    for (int y = 0; y < 8; ++y) {
        P* d = svac_row<P>(dst, stride, y);
        for (int x = 0; x < 8; ++x) {
            int v;
            if (X == 0 && Y == 0) {
                v = s.at(x, y);
            } else if (Y == 0) {
                // The added term is half the divisor: 64 for shift 7, 4 for shift 3.
                v = (horizontal(fh, x, y) + (1 << fh.shift >> 1)) >> fh.shift;
            } else if (X == 0) {
                int sum = 0;
                for (int t = 0; t < fv.count; ++t) sum += fv.taps[t] * s.at(x, y + fv.first + t);
                v = (sum + (1 << fv.shift >> 1)) >> fv.shift;
            } else if (X != 2 && Y != 2) {
                // Diagonal quarter positions: the unrounded centre value with
                // the nearest integer sample.
                const Filter& half = kFilters[2];
                int j = 0;
                for (int t = 0; t < half.count; ++t) j += half.taps[t] * horizontal(half, x, y + half.first + t);
                // The half filter run both ways leaves j with gain 64, and the sample is weighted
                // by 64 to match, hence the shift of 7. A fraction of 3 picks the right or lower
                // neighbour. With a centre of 100 and a sample of 110: (6400 + 7040 + 64) >> 7 =
                // 105.
                v = (j + 64 * s.at(x + (X == 3), y + (Y == 3)) + 64) >> 7;
            } else {
                int sum = 0;
                for (int t = 0; t < fv.count; ++t) sum += fv.taps[t] * horizontal(fh, x, y + fv.first + t);
                // The gains of the two passes multiply, so their shifts add: X = 2 with Y = 1
                // gives 3 + 7 = 10.
                const int shift = fh.shift + fv.shift;
                v = (sum + (1 << shift >> 1)) >> shift;
            }
            store<P, Avg>(d + x, v);
        }
    }
}

template <typename P, bool Avg, int Size, int Index>
void qpel(uint8_t* dst, const uint8_t* src, int stride)
{
    // The low two bits are the x fraction and the next two the y fraction, so index 6 means X = 2,
    // Y = 1.
    constexpr int X = Index & 3, Y = Index >> 2;
    for (int by = 0; by < Size; by += 8)
        for (int bx = 0; bx < Size; bx += 8) {
            // Byte offset of the 8x8 tile, applied to both planes because they share one stride.
            // The column must be scaled by the sample size; the row must not, as stride is already
            // in bytes.
            const ptrdiff_t o = ptrdiff_t(by) * stride + bx * ptrdiff_t(sizeof(P));
            qpel8<P, Avg, X, Y>(dst + o, offset_pointer(src, o), stride);
        }
}

template <typename P, bool Avg, int Size, size_t... I>
void fill_qpel(SvacQpelMc* row, std::index_sequence<I...>)
{
    ((row[I] = qpel<P, Avg, Size, int(I)>), ...);
}

template <typename P, bool Avg, int W>
void chroma_mc(uint8_t* dst, const uint8_t* src, int stride, int h, int mx, int my)
{
    // Fractions outside 0 to 7 would make weights negative, so they are reported and dst is left
    // untouched.
    if (mx < 0 || mx >= 8 || my < 0 || my >= 8) {
        svac_report_check("x<8 && y<8 && x>=0 && y>=0", "mc", __LINE__);
        return;
    }
    const Source<P> s{src, stride};
    // The weights sum to 64: mx = 2, my = 4 gives 24, 8, 24 and 8. The result is a weighted mean
    // that stays within its inputs, so no clipping is needed after the shift by 6.
    const int A = (8 - mx) * (8 - my), B = mx * (8 - my), C = (8 - mx) * my, D = mx * my;
    // Only the samples with a weight are read, so a zero fraction reads no
    // extra row or column.
    const int dx = D || B ? 1 : 0, dy = D || C ? 1 : 0;
    for (int y = 0; y < h; ++y) {
        P* d = svac_row<P>(dst, stride, y);
        for (int x = 0; x < W; ++x) {
            int v = A * s.at(x, y);
            if (dx) v += B * s.at(x + 1, y);
            if (dy) v += C * s.at(x, y + 1);
            if (D) v += D * s.at(x + 1, y + 1);
            v = (v + 32) >> 6;
            d[x] = Avg ? P((d[x] + v + 1) >> 1) : P(v);
        }
    }
}

// Builds in buf a block_w by block_h copy of the block at (src_x, src_y) of a w by h plane,
// repeating the nearest edge sample wherever the block leaves the plane. Strides are in bytes, the
// other sizes in samples, and src already points at the block's position.
template <typename P>
void edge_emu(uint8_t* buf, const uint8_t* src, int buf_stride, int src_stride, int block_w, int block_h, int src_x,
              int src_y, int w, int h)
{
    if (!w || !h) return;
    constexpr ptrdiff_t bps = sizeof(P);
    // A block wholly outside is slid until one row still overlaps, which gives the same output
    // because every row repeats that edge row. With h = 64, src_y = 70 moves up 7 rows to 63.
    // Columns are treated likewise below.
    if (src_y >= h) {
        src = offset_pointer(src, ptrdiff_t(h - 1 - src_y) * src_stride);
        src_y = h - 1;
    } else if (src_y <= -block_h) {
        src = offset_pointer(src, ptrdiff_t(1 - block_h - src_y) * src_stride);
        src_y = 1 - block_h;
    }
    if (src_x >= w) {
        src = offset_pointer(src, (w - 1 - src_x) * bps);
        src_x = w - 1;
    } else if (src_x <= -block_w) {
        src = offset_pointer(src, (1 - block_w - src_x) * bps);
        src_x = 1 - block_w;
    }
    // The part of the block that lies inside the plane, in block coordinates: src_x = -3 with
    // block_w = 9 and w = 64 gives columns 3 to 8.
    const int start_y = std::max(0, -src_y), end_y = std::min(block_h, h - src_y);
    const int start_x = std::max(0, -src_x), end_x = std::min(block_w, w - src_x);
    if (start_y >= end_y || !block_h) {
        svac_report_check("start_y < end_y && block_h", "mc", __LINE__);
        return;
    }
    if (start_x >= end_x || !block_w) {
        svac_report_check("start_x < end_x && block_w", "mc", __LINE__);
        return;
    }
    const Source<P> s{src, src_stride};
    for (int y = 0; y < block_h; ++y) {
        const int sy = std::clamp(y, start_y, end_y - 1);
        P* d = svac_row<P>(buf, buf_stride, y);
        // The inside columns must be written first, since the two loops after this copy their
        // outermost samples from d.
        for (int x = start_x; x < end_x; ++x) d[x] = P(s.at(x, sy));
        for (int x = 0; x < start_x; ++x) d[x] = d[start_x];
        for (int x = end_x; x < block_w; ++x) d[x] = d[end_x - 1];
    }
}

template <typename P, bool Avg>
void fill_chroma(SvacChromaMc* row)
{
    row[0] = chroma_mc<P, Avg, 8>;
    row[1] = chroma_mc<P, Avg, 4>;
    row[2] = chroma_mc<P, Avg, 2>;
    row[3] = chroma_mc<P, Avg, 1>;
}

template <typename P>
void fill_depth(int depth)
{
    const auto sixteen = std::make_index_sequence<16>();
    fill_qpel<P, false, 16>(put_svac_qpel_pixels_tab[depth][0], sixteen);
    fill_qpel<P, false, 8>(put_svac_qpel_pixels_tab[depth][1], sixteen);
    fill_qpel<P, true, 16>(avg_svac_qpel_pixels_tab[depth][0], sixteen);
    fill_qpel<P, true, 8>(avg_svac_qpel_pixels_tab[depth][1], sixteen);
    fill_chroma<P, false>(put_chroma_pixels_tab[depth]);
    fill_chroma<P, true>(avg_chroma_pixels_tab[depth]);
}

}  // namespace

// Must run before a table entry is called, as the entries are null until then. Running it again
// stores the same pointers.
void QX_SVACDEC_mc_init()
{
    fill_depth<uint8_t>(0);
    fill_depth<uint16_t>(2);
    emulated_edge_mc[0] = edge_emu<uint8_t>;
    emulated_edge_mc[1] = edge_emu<uint16_t>;
}
