// Deblocking and deringing of block-coded pictures (8 x 8 transform blocks,
// one quantiser per 16 x 16 macroblock). Deblocking follows the MPEG-4 Visual
// postfilter's two modes: a nine-tap low-pass across flat edges, a two-pixel
// correction elsewhere. Edges whose ten samples would reach past the plane
// are left alone.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "PostProcess.h"
#include "PostProcessTail.h"

namespace {

// One line of ten samples across an edge: x(0) ... x(9), the edge between
// x(4) and x(5), `step` bytes apart.
struct Line {
    uint8_t* p;
    // 1 when filtering along a row across a vertical edge, the plane's stride when filtering down
    // a column.
    long step;
    int x(int k) const { return p[k * step]; }
    // Narrows without clamping, so callers must pass 0 to 255. LowPass writes weighted averages
    // and DefaultMode stays between x4 and x5, so both keep to that.
    void set(int k, int v) const { p[k * step] = uint8_t(v); }
};

// Counts the neighbour pairs within x1 ... x8 that differ by at most 1, giving 0 to 7 for a line.
// Callers add the counts of several lines to choose between the two modes.
int FlatCount(const Line& l)
{
    int n = 0;
    for (int k = 1; k <= 7; ++k)
        n += std::abs(l.x(k) - l.x(k + 1)) <= 1;
    return n;
}

// DC offset mode: x1 ... x8 from a nine-tap filter over the line padded with
// p0 and p9, all taps reading the values before the filter.
void LowPass(const Line& l, int p0, int p9)
{
    // Position n is stored at e[n + 3], so the taps for n = 1 and n = 8 reach exactly e[0] and
    // e[15]. The copy is needed because l.set overwrites samples that later taps still read.
    int e[16];  // positions -3 ... 12
    for (int i = 0; i < 4; ++i) {
        e[i] = p0;
        e[12 + i] = p9;
    }
    for (int n = 1; n <= 8; ++n)
        e[n + 3] = l.x(n);
    for (int n = 1; n <= 8; ++n) {
        const int* c = e + n + 3;  // position n
        // The weights add up to 16 and the 8 rounds. A step from 10 to 20 at the edge, with
        // matching pads, gives 14 at x4 and 16 at x5.
        l.set(n, (c[-4] + c[-3] + 2 * c[-2] + 2 * c[-1] + 4 * c[0] + 2 * c[1] + 2 * c[2] + c[3] + c[4] + 8) >> 4);
    }
}

// Default mode: corrects x4 and x5 only, never past their midpoint.
void DefaultMode(const Line& l, int qp)
{
    // a0 measures the step across the edge; a1 and a2 apply the same weights inside the two
    // blocks. A step of 8 * qp or more is taken as picture content and kept.
    const int a0 = 2 * l.x(3) - 5 * l.x(4) + 5 * l.x(5) - 2 * l.x(6);
    if (std::abs(a0) >= 8 * qp)
        return;
    const int a1 = 2 * l.x(1) - 5 * l.x(2) + 5 * l.x(3) - 2 * l.x(4);
    const int a2 = 2 * l.x(5) - 5 * l.x(6) + 5 * l.x(7) - 2 * l.x(8);
    // Only the part of the step that exceeds the calmer side is corrected. With 10 left of the
    // edge, 20 right of it and qp 4, a0 = 30 and m = 30, so d becomes -2 and the pair 10, 20
    // becomes 12, 18.
    const int m = std::abs(a0) - std::min(std::abs(a1), std::abs(a2));
    if (m <= 0)
        return;
    int d = (5 * m + 32) >> 6;
    d = a0 < 0 ? d : -d;
    // d is limited to the range between 0 and half the difference, so a correction in the wrong
    // direction becomes 0.
    const int diff = l.x(4) - l.x(5), q = diff / 2;
    if (diff >= 2)
        d = d < 0 ? 0 : d > q ? q : d;
    else
        d = d < q ? q : d > 0 ? 0 : d;
    l.set(4, l.x(4) - d);
    l.set(5, l.x(5) + d);
}

// A macroblock spans 16 luma but 8 chroma columns: column 24 uses entry 1 for luma and entry 3 for
// chroma.
int BlockQp(const int8_t* qpRow, int column, int chroma) { return qpRow[chroma ? column / 8 : column / 16]; }

void CopyRowsOut(const uint8_t* src, int srcStride, uint8_t* dst, int dstStride, int bytes, int rows)
{
    for (int r = 0; r < rows; ++r)
        std::memcpy(dst + long(r) * dstStride, src + long(r) * srcStride, size_t(bytes));
}

// The bands of one plane: copy four rows, filter across vertical edges, then
// across the horizontal edge whose lower rows are now all filtered.
void DeblockPlane(const uint8_t* in, int inStride, uint8_t* out, int outStride, int width, int height,
                  const int8_t* qp, int qpStride, bool vertical, bool horizontal, int chroma)
{
    const int macroblockRows = chroma ? 8 : 16;
    for (int r = 0; r < height; r += 4) {
        const int8_t* qpRow = qp + (r / macroblockRows) * qpStride;
        CopyRowsOut(in + long(r) * inStride, inStride, out + long(r) * outStride, outStride, width,
                 std::min(4, height - r));
        // The filter works on four rows at once, so a shorter last band is copied without it.
        if (vertical && r + 4 <= height)
            POSTPROCESS_deblock_horiz(out + long(r) * outStride, width, outStride, qpRow, 0, chroma);
        // The edge above row r - 4 needs samples down to row r, which this band has just supplied.
        // At r = 12 the edge above row 8 is filtered, using rows 3 to 12. Starting at 12 leaves
        // out the plane's top border.
        if (horizontal && r % 8 == 4 && r >= 12)
            POSTPROCESS_deblock_vert(out + long(r - 4) * outStride, width, outStride, qpRow, 0, chroma);
    }
}

}  // namespace

extern "C" {

void POSTPROCESS_deblock_init(void) {}
void POSTPROCESS_deblock_deinit(void) {}
void POSTPROCESS_dering_init(void) {}
void POSTPROCESS_dering_deinit(void) {}

// Filters across vertical edges, four rows at a time, so that the rows share one choice of mode.
// The quantiser is that of the block right of the edge.
void POSTPROCESS_deblock_horiz(uint8_t* band, int width, int stride, const int8_t* qpRow, int, int chroma)
{
    if (width < 9)
        return;
    for (int c = 8; c + 4 < width; c += 8) {
        const int qp = BlockQp(qpRow, c, chroma);
        Line rows[4];
        int flat = 0;
        for (int i = 0; i < 4; ++i) {
            rows[i] = Line{band + long(i) * stride + c - 5, 1};
            flat += FlatCount(rows[i]);
        }
        // At least 20 of the 28 neighbour pairs must be flat. The first row then decides for the
        // band: if its ends differ by 2 * qp or more, the edge is left untouched.
        if (flat >= 20) {
            if (std::abs(rows[0].x(1) - rows[0].x(8)) >= 2 * qp)
                continue;
            // The outer sample serves as padding if it is close to its neighbour; otherwise the
            // neighbour is repeated, which keeps a nearby contour out of the average.
            for (const Line& l : rows)
                LowPass(l, std::abs(l.x(0) - l.x(1)) < qp ? l.x(0) : l.x(1),
                        std::abs(l.x(8) - l.x(9)) < qp ? l.x(9) : l.x(8));
        } else {
            for (const Line& l : rows)
                DefaultMode(l, qp);
        }
    }
}

// pads holds the eight upper padding values followed by the eight lower ones, and row0 is the row
// of x(0), five rows above the lower block.
void POSTPROCESS_deblock_vert_lpf9(int, const uint16_t* pads, uint8_t* row0, int stride)
{
    for (int j = 0; j < 8; ++j)
        LowPass(Line{row0 + j, stride}, pads[j], pads[8 + j]);
}

// Filters across one horizontal edge in groups of eight columns; edgeRow is the first row below
// the edge. Columns left over after the last full group are not filtered.
void POSTPROCESS_deblock_vert(uint8_t* edgeRow, int width, int stride, const int8_t* qpRow, int, int chroma)
{
    for (int i = 0; i + 8 <= width; i += 8) {
        const int qp = BlockQp(qpRow, i, chroma);
        uint8_t* row0 = edgeRow - 5L * stride + i;
        int flat = 0;
        bool smooth = true;
        for (int j = 0; j < 8; ++j) {
            const Line l{row0 + j, stride};
            flat += FlatCount(l);
            smooth = smooth && std::abs(l.x(1) - l.x(8)) <= 2 * qp;
        }
        // Here 41 of 56 pairs must be flat, and all eight columns must pass the range test, not
        // just the first.
        if (flat >= 41) {
            if (!smooth)
                continue;
            uint16_t pads[16];
            for (int j = 0; j < 8; ++j) {
                const Line l{row0 + j, stride};
                pads[j] = uint16_t(std::abs(l.x(0) - l.x(1)) <= qp ? l.x(0) : l.x(1));
                pads[8 + j] = uint16_t(std::abs(l.x(8) - l.x(9)) <= qp ? l.x(9) : l.x(8));
            }
            POSTPROCESS_deblock_vert_lpf9(0, pads, row0, stride);
        } else {
            for (int j = 0; j < 8; ++j)
                DefaultMode(Line{row0 + j, stride}, qp);
        }
    }
}

// Bits 1 and 2 of flags select the luma plane's vertical and horizontal edges, 4 and 8 the same
// for chroma. A plane with neither bit set is not copied to out by this step.
int POSTPROCESS_deblock(const POSTPROCESS_PICTURE* in, POSTPROCESS_PICTURE* out, POSTPROCESS_PICTURE* rotated,
                        const int8_t* qp, int qpStride, int flags, int rotation, int lumaStretch)
{
    if ((flags & 3) && in->height > 0)
        DeblockPlane(in->y, in->strideY, out->y, out->strideY, in->width, in->height, qp, qpStride, flags & 1,
                     flags & 2, 0);
    if ((flags & 12) && in->height / 2 > 0) {
        DeblockPlane(in->u, in->strideU, out->u, out->strideU, in->width / 2, in->height / 2, qp, qpStride, flags & 4,
                     flags & 8, 1);
        DeblockPlane(in->v, in->strideV, out->v, out->strideV, in->width / 2, in->height / 2, qp, qpStride, flags & 4,
                     flags & 8, 1);
    }
    return qxplay::pp::FinishFilter(out, rotated, rotation, lumaStretch, true);
}

// Smooths ringing in place, block by block, leaving pixels near strong edges alone. Planes under
// 17 pixels in either direction are left unchanged.
void POSTPROCESS_dering_one_plane(uint8_t* plane, int width, int height, int stride, const int8_t* qp, int qpStride,
                                  int chroma)
{
    if (height - 8 < 9 || width - 8 < 9)
        return;
    const int unit = chroma ? 8 : 16;
    for (int e = 8; e < height - 8; e += 8) {
        for (int f = 8; f < width - 8; f += 8) {
            // The limit on how far a pixel may move grows with the quantiser: 10 gives 6.
            const int clampBy = qp[(e / unit) * qpStride + f / unit] / 2 + 1;
            uint8_t* window = plane + long(e) * stride + f;  // 10 x 10, the block at (1, 1)
            int lo = 255, hi = 0;
            for (int y = 1; y <= 8; ++y)
                for (int k = 1; k <= 8; ++k) {
                    lo = std::min(lo, int(window[y * long(stride) + k]));
                    hi = std::max(hi, int(window[y * long(stride) + k]));
                }
            // A block with so little contrast has no strong edge that could cause ringing.
            if (hi - lo < 20)
                continue;
            const int t = (hi + lo + 1) >> 1;
            // Per window row: bit k set where the pixel and both horizontal
            // neighbours lie on one side of t (above in the low half, at or
            // below in the high half).
            uint32_t s[10];
            // The masks for the whole window are built before any pixel is written, so smoothing
            // does not affect which pixels qualify.
            for (int y = 0; y < 10; ++y) {
                uint32_t bits = 0;
                for (int k = 0; k < 10; ++k)
                    bits |= uint32_t(window[y * long(stride) + k] > t) << k;
                const uint32_t w = bits | (~bits << 16);
                s[y] = w & (w << 1) & (w >> 1);
            }
            for (int y = 1; y <= 8; ++y) {
                // Joining three rows requires the full 3 x 3 neighbourhood to lie on one side of
                // t. The fold below then accepts either side, so pixels beside an edge stay sharp.
                uint32_t m = s[y - 1] & s[y] & s[y + 1];
                m |= m >> 16;
                uint8_t* row = window + y * long(stride);
                for (int k = 1; k <= 8; ++k) {
                    if (!(m >> k & 1))
                        continue;
                    const uint8_t* up = row - stride;
                    const uint8_t* down = row + stride;
                    const int p = row[k];
                    const int smooth = (up[k - 1] + up[k + 1] + down[k - 1] + down[k + 1] +
                                        2 * (up[k] + down[k] + row[k - 1] + row[k + 1]) + 4 * p + 8) >>
                                       4;
                    // With p = 100, clampBy = 6 and smooth = 90 the result is 94. It lies between
                    // p and smooth, so it fits a byte.
                    row[k] = uint8_t(p + clampBy < smooth   ? p + clampBy
                                     : p - clampBy > smooth ? p - clampBy
                                                            : smooth);
                }
            }
        }
    }
}

// Works in place on picture: 0x10 selects luma, 0x20 both chroma planes at half size.
int POSTPROCESS_dering(POSTPROCESS_PICTURE* picture, POSTPROCESS_PICTURE* rotated, const int8_t* qp, int qpStride,
                       int flags, int rotation, int lumaStretch)
{
    if (flags & 0x10)
        POSTPROCESS_dering_one_plane(picture->y, picture->width, picture->height, picture->strideY, qp, qpStride, 0);
    if (flags & 0x20) {
        POSTPROCESS_dering_one_plane(picture->u, picture->width / 2, picture->height / 2, picture->strideU, qp,
                                     qpStride, 1);
        POSTPROCESS_dering_one_plane(picture->v, picture->width / 2, picture->height / 2, picture->strideV, qp,
                                     qpStride, 1);
    }
    return qxplay::pp::FinishFilter(picture, rotated, rotation, lumaStretch, true);
}

}  // extern "C"
