/*
 * Converts video frames between packed RGB, packed YUYV and planar YV12 layouts. CS_Convert_Open
 * looks up the converter for a pair of formats and keeps it in a handle with the frame size;
 * CS_Convert_Start checks each source frame against that size and runs the converter;
 * CS_Convert_Close frees the handle. The converters can also be called directly and keep no state.
 * In planar frames plane 1 is Cb and plane 2 is Cr. Where pitches of packed frames are used they
 * count pixels, not bytes.
 */
#include "ColorConvert.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "PixelMath.h"

using namespace qxplay::cs;

namespace {

// Indexed as [source][destination], in the order ARGB, BGRA, RGB, YV12, YUYV. Null marks a pair
// without a converter, which CS_Convert_Open refuses. A new format needs a row, a column and
// higher limits there.
const CS_CONVERT_FUNC g_func[5][5] = {
    {CS_ARGB_TO_ARGB, nullptr, CS_ARGB_TO_RGB, CS_ARGB_TO_YV12, CS_ARGB_TO_YUYV},
    {nullptr, CS_BGRA_TO_BGRA, nullptr, nullptr, nullptr},
    {nullptr, nullptr, CS_RGB_TO_RGB, CS_RGB_TO_YV12, nullptr},
    {CS_YV12_TO_ARGB, CS_YV12_TO_BGRA, CS_YV12_TO_RGB, CS_YV12_TO_YV12, CS_YV12_TO_YUYV},
    {nullptr, nullptr, nullptr, CS_YUYV_TO_YV12, CS_YUYV_TO_YUYV},
};

// Checks just the planes a converter will touch: 1 for packed frames, 3 for planar ones.
bool Usable(const CS_FRAME* f, int planes)
{
    if (f == nullptr) return false;
    for (int i = 0; i < planes; ++i)
        if (f->pPlane[i] == nullptr) return false;
    return true;
}

bool UsableSize(const CS_FRAME* src)
{
    return src->nWidth[0] > 0 && src->nHeight[0] > 0;
}

// Copies the whole image in one go, with numerator / denominator as bytes per pixel. Pitches are
// not looked at, so both images must have no gaps between rows. A 4 x 2 YV12 image takes 4 * 2 * 3
// / 2 = 12 bytes.
int BlockCopy(CS_FRAME* src, CS_FRAME* dst, int numerator, int denominator)
{
    if (!Usable(src, 1) || !Usable(dst, 1) || !UsableSize(src)) return -1;
    std::memcpy(dst->pPlane[0], src->pPlane[0], size_t(src->nWidth[0]) * src->nHeight[0] * numerator / denominator);
    return 0;
}

int Yv12ToPacked(CS_FRAME* src, CS_FRAME* dst, int bytesPerPixel)
{
    if (!Usable(src, 3) || !Usable(dst, 1) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    Yv12ToPackedArgs a;
    a.y = src->pPlane[0];
    a.cb = src->pPlane[1];
    a.cr = src->pPlane[2];
    a.yPitch = src->nPitch[0];
    a.cbPitch = src->nPitch[1];
    a.crPitch = src->nPitch[2];
    // The pitch counts pixels, so it is scaled here: 640 pixels of 3 bytes make 1920.
    a.dstPitchBytes = dst->nPitch[0] * bytesPerPixel;
    a.dst = dst->pPlane[0];
    if (src->bFlip) {
        // Source row 0 goes to the last destination row.
        a.dst += size_t(h - 1) * a.dstPitchBytes;
        a.dstPitchBytes = -a.dstPitchBytes;
    }
    a.width = w;
    a.height = h;
    a.bytesPerPixel = bytesPerPixel;
    // The vector routine returns the column it reached, and the scalar routine continues from
    // there to the right edge.
    const int done = Yv12ToPackedSimd(a);
    Yv12ToPackedC(a, done, w);
    return 0;
}

}  // namespace

extern "C" {

int CS_Convert_Open(CS_HANDLE** phConvert, CS_CONVERT_PARAM* pParam)
{
    if (phConvert == nullptr || pParam == nullptr) return -3;
    // As unsigned numbers, negative formats become huge, so a single upper check covers both ends
    // before the table is indexed.
    const unsigned src = unsigned(pParam->nSrcFormat);
    const unsigned dst = unsigned(pParam->nDstFormat);
    if (src > 4) {
        Velkor::Infra::printDiagnostic(2, "src format %d is not existence.\n", pParam->nSrcFormat);
        return -3;
    }
    if (dst > 4) {
        Velkor::Infra::printDiagnostic(2, "dst format %d is not existence.\n", pParam->nDstFormat);
        return -3;
    }
    if (g_func[src][dst] == nullptr) {
        Velkor::Infra::printDiagnostic(2, "format convert is not existence, src:%d, dst:%d\n", pParam->nSrcFormat, pParam->nDstFormat);
        return -3;
    }
    // The handle belongs to the caller until CS_Convert_Close. phConvert is written only on
    // success; bad arguments or formats give -3, lack of memory -4.
    CS_HANDLE* h = new (std::nothrow) CS_HANDLE;
    if (h == nullptr) {
        Velkor::Infra::printDiagnostic(2, "ERROR: malloc %dbytes fail\n", int(sizeof(CS_HANDLE)));
        return -4;
    }
    h->pConvert = g_func[src][dst];
    h->nWidth = pParam->nWidth;
    h->nHeight = pParam->nHeight;
    h->nSrcFormat = pParam->nSrcFormat;
    h->nDstFormat = pParam->nDstFormat;
    *phConvert = h;
    return 0;
}

int CS_Convert_Start(CS_HANDLE* hConvert, CS_FRAME* pSrc, CS_FRAME* pDst)
{
    // The frame must have exactly the size given to CS_Convert_Open. Pitches and plane pointers
    // may differ from frame to frame.
    if (hConvert == nullptr || pSrc == nullptr || pDst == nullptr || pSrc->nWidth[0] != hConvert->nWidth ||
        pSrc->nHeight[0] != hConvert->nHeight) {
        Velkor::Infra::printDiagnostic(2, "CS_Convert_Start fail!");
        return -1;
    }
    hConvert->pConvert(pSrc, pDst);
    return 0;
}

int CS_Convert_Close(CS_HANDLE* hConvert)
{
    // Deleting null does nothing, so a null handle is accepted.
    delete hConvert;
    return 0;
}

int CS_ARGB_TO_ARGB(CS_FRAME* src, CS_FRAME* dst)
{
    return BlockCopy(src, dst, 4, 1);
}

int CS_BGRA_TO_BGRA(CS_FRAME* src, CS_FRAME* dst)
{
    return BlockCopy(src, dst, 4, 1);
}

int CS_RGB_TO_RGB(CS_FRAME* src, CS_FRAME* dst)
{
    return BlockCopy(src, dst, 3, 1);
}

int CS_YUYV_TO_YUYV(CS_FRAME* src, CS_FRAME* dst)
{
    return BlockCopy(src, dst, 2, 1);
}

// The planes are expected packed one after the other in plane 0.
int CS_YV12_TO_YV12(CS_FRAME* src, CS_FRAME* dst)
{
    return BlockCopy(src, dst, 3, 2);
}

int CS_YV12_TO_RGB(CS_FRAME* src, CS_FRAME* dst)
{
    return Yv12ToPacked(src, dst, 3);
}

int CS_YV12_TO_BGRA(CS_FRAME* src, CS_FRAME* dst)
{
    return Yv12ToPacked(src, dst, 4);
}

// Packed destination rows; chroma rows half the luma pitch apart; no flip.
int CS_YV12_TO_ARGB(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 3) || !Usable(dst, 1) || !UsableSize(src)) return -1;
    Yv12ToPackedArgs a;
    a.y = src->pPlane[0];
    a.cb = src->pPlane[1];
    a.cr = src->pPlane[2];
    a.yPitch = src->nPitch[0];
    a.cbPitch = a.crPitch = src->nPitch[0] / 2;
    a.dst = dst->pPlane[0];
    a.dstPitchBytes = src->nWidth[0] * 4;
    a.width = src->nWidth[0];
    a.height = src->nHeight[0];
    a.bytesPerPixel = 4;
    // The vector pass is an argument of the scalar call, so it has finished before the remaining
    // columns are converted.
    Yv12ToPackedC(a, Yv12ToPackedSimd(a), a.width);
    return 0;
}

// Y0 Cb Y1 Cr for each pixel pair; both rows of a pair share one chroma row.
int CS_YV12_TO_YUYV(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 3) || !Usable(dst, 1) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    for (int row = 0; row < h; ++row) {
        const uint8_t* y = src->pPlane[0] + size_t(row) * src->nPitch[0];
        // Integer division pairs the rows: luma rows 0 and 1 use chroma row 0, rows 2 and 3 use
        // row 1.
        const uint8_t* cb = src->pPlane[1] + size_t(row / 2) * src->nPitch[1];
        const uint8_t* cr = src->pPlane[2] + size_t(row / 2) * src->nPitch[1];
        uint8_t* out = dst->pPlane[0] + size_t(row) * dst->nPitch[0] * 2;
        // Each turn writes 4 bytes for 2 pixels. At x = 2, bytes 4 to 7 receive y[2], cb[1], y[3]
        // and cr[1]. With an odd width the last column is not written.
        for (int x = 0; x + 1 < w; x += 2) {
            out[2 * x] = y[x];
            out[2 * x + 1] = cb[x / 2];
            out[2 * x + 2] = y[x + 1];
            out[2 * x + 3] = cr[x / 2];
        }
    }
    return 0;
}

// Every Y is copied; chroma is taken from the even rows only.
int CS_YUYV_TO_YV12(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 1) || !Usable(dst, 3) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    // All planes are written without gaps: luma rows are w apart and chroma rows w / 2, whatever
    // the pitches in the frames say.
    const int cw = w / 2;
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = src->pPlane[0] + size_t(row) * w * 2;
        uint8_t* y = dst->pPlane[0] + size_t(row) * w;
        const bool even = row % 2 == 0;
        // Odd rows have no chroma output, and the null pointers tell the vector routine so.
        uint8_t* cb = even ? dst->pPlane[1] + size_t(row / 2) * cw : nullptr;
        uint8_t* cr = even ? dst->pPlane[2] + size_t(row / 2) * cw : nullptr;
        const int done = YuyvRowToYv12Simd(in, y, cb, cr, w);
        for (int x = done; x < w; ++x) y[x] = in[2 * x];
        if (!even) continue;
        // One chroma pair covers two pixels, so the scalar part resumes at half the luma column:
        // after 16 finished pixels it starts at chroma column 8.
        for (int x = done / 2; x < cw; ++x) {
            cb[x] = in[4 * x + 1];
            cr[x] = in[4 * x + 3];
        }
    }
    return 0;
}

// Y of every pixel; chroma of each 2 x 2 block from its top-left pixel.
int CS_ARGB_TO_YV12(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 1) || !Usable(dst, 3) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    const int yPitch = dst->nPitch[0];
    // The chroma rows are spaced by half the destination's luma pitch; the pitches of planes 1 and
    // 2 are not read.
    const int cPitch = dst->nPitch[0] / 2;
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = src->pPlane[0] + size_t(row) * src->nPitch[0] * 4;
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = in + 4 * x;
            // The bytes lie in memory as blue, green, red, alpha, so red is px[2]. Alpha is not
            // used.
            dst->pPlane[0][size_t(row) * yPitch + x] = Y10(px[2], px[1], px[0]);
            if (row % 2 == 0 && x % 2 == 0) {
                // Pixel (row 4, x 6) lands in chroma row 2, column 3.
                const size_t c = size_t(row / 2) * cPitch + x / 2;
                dst->pPlane[1][c] = Cb10(px[2], px[1], px[0]);
                dst->pPlane[2][c] = Cr10(px[2], px[1], px[0]);
            }
        }
    }
    return 0;
}

// Y of both pixels of a pair; chroma from the first pixel.
int CS_ARGB_TO_YUYV(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 1) || !Usable(dst, 1) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = src->pPlane[0] + size_t(row) * src->nPitch[0] * 4;
        uint8_t* out = dst->pPlane[0] + size_t(row) * dst->nPitch[0] * 2;
        // Pixels are taken in pairs, so the last column of an odd width is not written.
        for (int x = 0; x + 1 < w; x += 2) {
            const uint8_t* p0 = in + 4 * x;
            const uint8_t* p1 = p0 + 4;
            out[2 * x] = Y10(p0[2], p0[1], p0[0]);
            out[2 * x + 1] = Cb10(p0[2], p0[1], p0[0]);
            out[2 * x + 2] = Y10(p1[2], p1[1], p1[0]);
            out[2 * x + 3] = Cr10(p0[2], p0[1], p0[0]);
        }
    }
    return 0;
}

int CS_ARGB_TO_RGB(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 1) || !Usable(dst, 1) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    for (int row = 0; row < h; ++row) {
        const uint8_t* in = src->pPlane[0] + size_t(row) * src->nPitch[0] * 4;
        uint8_t* out = dst->pPlane[0] + size_t(row) * dst->nPitch[0] * 3;
        // Keeps the first three bytes in their order and drops the fourth. Four bytes must not be
        // copied, as the last pixel would then write past its row.
        for (int x = 0; x < w; ++x) std::memcpy(out + 3 * x, in + 4 * x, 3);
    }
    return 0;
}

// Row pairs with the 8-bit formulas (chroma of the block average); the last two
// rows, and the last column of an odd width, with the 10-bit formulas and the
// block's top-left pixel.
int CS_RGB_TO_YV12(CS_FRAME* src, CS_FRAME* dst)
{
    if (!Usable(src, 1) || !Usable(dst, 3) || !UsableSize(src)) return -1;
    const int w = src->nWidth[0];
    const int h = src->nHeight[0];
    // The spacing of the destination rows comes from the source pitch, while the source rows
    // themselves are read without gaps, w * 3 bytes apart.
    const int yPitch = src->nPitch[0];
    const int cPitch = src->nPitch[0] / 2;
    // Always even, so the tail starts on a fresh chroma row. Height 6 gives 4 and leaves two rows;
    // height 7 also gives 4 and leaves three; below 4 all rows go to the tail loop.
    const int pairRows = h >= 4 ? (h - 2) & ~1 : 0;
    auto pixel = [&](int row, int x) { return src->pPlane[0] + (size_t(row) * w + x) * 3; };
    const bool wide = HasAvx2();
    for (int row = 0; row < pairRows; row += 2) {
        const size_t c0 = size_t(row / 2) * cPitch;
        // The vector routine returns the columns done for both rows, and the scalar loop goes on
        // from there in steps of two. Without AVX2 it starts at 0.
        const int done = wide ? Rgb24PairToYv12Avx2({pixel(row, 0), pixel(row + 1, 0), dst->pPlane[0] + size_t(row) * yPitch,
                                                     dst->pPlane[0] + size_t(row + 1) * yPitch, dst->pPlane[1] + c0,
                                                     dst->pPlane[2] + c0, w})
                              : 0;
        for (int x = done; x < w; x += 2) {
            int sr = 0, sg = 0, sb = 0;
            // False only in the last column of an odd width, where the block is one pixel wide and
            // pixel x + 1 would belong to the next row.
            const bool full = x + 1 < w;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < (full ? 2 : 1); ++dx) {
                    const uint8_t* p = pixel(row + dy, x + dx);
                    dst->pPlane[0][size_t(row + dy) * yPitch + x + dx] = Y8(p[2], p[1], p[0]);
                    sr += p[2];
                    sg += p[1];
                    sb += p[0];
                }
            }
            const size_t c = c0 + x / 2;
            if (full) {
                // These receive the sums of four pixels, not averages, so the division is left to
                // them. Four pixels with red 100 pass 400.
                dst->pPlane[1][c] = Cb8(sr, sg, sb);
                dst->pPlane[2][c] = Cr8(sr, sg, sb);
            } else {
                // Two pixels do not make the sum of four that Cb8 and Cr8 work on, so the top
                // pixel alone supplies the chroma. Luma in this column still comes from Y8.
                const uint8_t* p = pixel(row, x);
                dst->pPlane[1][c] = Cb10(p[2], p[1], p[0]);
                dst->pPlane[2][c] = Cr10(p[2], p[1], p[0]);
            }
        }
    }
    for (int row = pairRows; row < h; ++row) {
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = pixel(row, x);
            dst->pPlane[0][size_t(row) * yPitch + x] = Y10(p[2], p[1], p[0]);
            // Chroma rows continue where the pair loop stopped: with height 7, rows 4 and 6 fill
            // chroma rows 2 and 3, and row 5 gives luma only.
            if (row % 2 == 0 && x % 2 == 0) {
                const size_t c = size_t(row / 2) * cPitch + x / 2;
                dst->pPlane[1][c] = Cb10(p[2], p[1], p[0]);
                dst->pPlane[2][c] = Cr10(p[2], p[1], p[0]);
            }
        }
    }
    return 0;
}

}  // extern "C"
