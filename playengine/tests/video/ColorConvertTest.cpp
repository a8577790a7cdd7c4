// The colour-space converter: its fixed-point formulas at known points, its
// handle errors, and its pictures against libswscale on even and odd sizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "ColorConvert.h"

namespace {

// The planes are stored without padding between rows. Chroma is half size in both directions,
// rounded up, so an odd last column or row still has its own sample: 7x3 luma goes with 4x2
// chroma.
struct Picture {
    int w, h;
    std::vector<uint8_t> y, cb, cr;
    int Cw() const { return (w + 1) / 2; }
    int Ch() const { return (h + 1) / 2; }
};

// Noise, or gentle gradients (one level per sample) on which the libraries'
// different choices of chroma sample at odd edges stay within a level.
// A triangle wave from lo to lo + span: one level per step, no jumps.
uint8_t Wave(int k, int lo, int span)
{
    // One period is 2 * span steps, and k must not be negative. With lo 16 and span 219, k = 219
    // gives the peak 235, k = 437 gives 17 and k = 438 is back at 16.
    const int m = k % (2 * span);
    return uint8_t(lo + (m < span ? m : 2 * span - m));
}

// The same seed gives the same noise on each run and platform, because the standard fixes the
// output of mt19937; smooth pictures ignore the seed. Noise luma stays in 16..235 and noise chroma
// in 16..240, so a test that needs full-range samples has to overwrite the planes.
Picture MakeYv12(int w, int h, unsigned seed, bool smooth)
{
    std::mt19937 rng(seed);
    Picture p{w, h, {}, {}, {}};
    p.y.resize(size_t(w) * h);
    p.cb.resize(size_t(p.Cw()) * p.Ch());
    p.cr.resize(p.cb.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            p.y[size_t(r) * w + c] = smooth ? Wave(c + r, 16, 219) : uint8_t(16 + rng() % 220);
    for (int r = 0; r < p.Ch(); ++r)
        for (int c = 0; c < p.Cw(); ++c) {
            // The division by 4 makes smooth chroma move by at most one level from column to
            // column, within 60..180. The offset of 50 and the doubled row step give cr a
            // different pattern from cb, so swapped chroma planes would show.
            p.cb[size_t(r) * p.Cw() + c] = smooth ? Wave((r + c) / 4, 60, 120) : uint8_t(16 + rng() % 225);
            p.cr[size_t(r) * p.Cw() + c] = smooth ? Wave((c + 2 * r) / 4 + 50, 60, 120) : uint8_t(16 + rng() % 225);
        }
    return p;
}

// The frame borrows the picture's buffers, so p must outlive it and its vectors must not be
// resized meanwhile. Plane 1 is Cb and plane 2 is Cr.
CS_FRAME Yv12Frame(Picture& p)
{
    CS_FRAME f{};
    f.pPlane[0] = p.y.data();
    f.pPlane[1] = p.cb.data();
    f.pPlane[2] = p.cr.data();
    f.nWidth[0] = p.w;
    f.nWidth[1] = f.nWidth[2] = p.Cw();
    f.nHeight[0] = p.h;
    f.nHeight[1] = f.nHeight[2] = p.Ch();
    f.nPitch[0] = p.w;
    f.nPitch[1] = f.nPitch[2] = p.Cw();
    return f;
}

// Describes a one-plane picture whose pitch is counted in pixels, not bytes: the same w is used
// for 2, 3 and 4 bytes per pixel. The frame points into bytes, which must already have its final
// size.
CS_FRAME PackedFrame(std::vector<uint8_t>& bytes, int w, int h)
{
    CS_FRAME f{};
    f.pPlane[0] = bytes.data();
    f.nWidth[0] = w;
    f.nHeight[0] = h;
    f.nPitch[0] = w;
    return f;
}

// Runs one open, start, close cycle. The pixels land in the buffers that dst points at, so callers
// read those afterwards. The size to open with is taken from the source frame, which is why
// several callers leave the destination's width and height at zero.
std::vector<uint8_t> Convert(int srcFormat, int dstFormat, CS_FRAME src, CS_FRAME dst)
{
    CS_CONVERT_PARAM param{src.nWidth[0], src.nHeight[0], srcFormat, dstFormat};
    CS_HANDLE* h = nullptr;
    // EXPECT is used because ASSERT macros need a function that returns void.
    EXPECT_EQ(CS_Convert_Open(&h, &param), 0);
    EXPECT_EQ(CS_Convert_Start(h, &src, &dst), 0);
    CS_Convert_Close(h);
    return {};
}

// libswscale's vector code may store a little past the last row.
constexpr size_t kSwscaleSlack = 256;

// libswscale's unscaled conversion of the same picture.
void Swscale(AVPixelFormat srcFmt, const uint8_t* const srcPlanes[], const int srcStrides[], AVPixelFormat dstFmt,
             uint8_t* const dstPlanes[], const int dstStrides[], int w, int h)
{
    // Input and output have the same size, so nothing is scaled and only the pixel format changes.
    SwsContext* sws = sws_getContext(w, h, srcFmt, w, h, dstFmt, SWS_POINT, nullptr, nullptr, nullptr);
    // A failed ASSERT here returns from this helper only. The caller carries on with its
    // zero-filled buffer and reports the mismatch as well.
    ASSERT_NE(sws, nullptr);
    sws_scale(sws, srcPlanes, srcStrides, 0, h, dstPlanes, dstStrides);
    sws_freeContext(sws);
}

// Largest absolute difference over the common length of the two buffers, so a longer b, such as
// one with slack at its end, is fine. Of each stride bytes only the first used ones count: stride
// 4 with used 3 would skip a fourth byte per pixel. Two empty buffers give 0.
int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int stride = 1, int used = 1)
{
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (int(i % stride) >= used) continue;
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    }
    return worst;
}

// The clamp has to come before the narrowing. Luma 255 with neutral chroma gives 74 * 239 >> 6 =
// 276, which must become 255 and not wrap to 20.
uint8_t ClipRef(int v)
{
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

TEST(ColorConvert, KnownYuvPointsGiveTheFixedPointColours)
{
    // The last three columns are in memory order B, G, R. Luma 235 gives 74 * 219 >> 6 = 253, not
    // 255. For {81, 90, 240}, yy is 4810, u is -38 and v is 112: blue is -92 >> 6 = -2, clamped to
    // 0, green is -64 >> 6 = -1, clamped to 0, and red is 16234 >> 6 = 253.
    struct Point {
        uint8_t y, cb, cr, b, g, r;
    } points[] = {
        {16, 128, 128, 0, 0, 0},
        {235, 128, 128, 253, 253, 253},
        {255, 128, 128, 255, 255, 255},
        {81, 90, 240, 0, 0, 253},
    };
    for (const Point& pt : points) {
        // 10 x 2 pixels: 8 go through the vector routine, 2 through the scalar one.
        Picture p{10, 2, std::vector<uint8_t>(20, pt.y), std::vector<uint8_t>(5, pt.cb), std::vector<uint8_t>(5, pt.cr)};
        std::vector<uint8_t> rgb(10 * 2 * 3);
        Convert(CS_FORMAT_YV12, CS_FORMAT_RGB, Yv12Frame(p), PackedFrame(rgb, 10, 2));
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(rgb[3 * i], pt.b) << int(pt.y) << " pixel " << i;
            EXPECT_EQ(rgb[3 * i + 1], pt.g) << int(pt.y) << " pixel " << i;
            EXPECT_EQ(rgb[3 * i + 2], pt.r) << int(pt.y) << " pixel " << i;
        }
    }
}

TEST(ColorConvert, PureRedArgbGivesY81Cb90Cr240)
{
    std::vector<uint8_t> argb(2 * 2 * 4);
    for (int i = 0; i < 4; ++i) {
        // The bytes of a pixel lie in the order B, G, R, A, so index 2 is red.
        argb[4 * i + 2] = 255;
        argb[4 * i + 3] = 0x7F;
    }
    std::vector<uint8_t> y(4), cb(1), cr(1);
    CS_FRAME dst{};
    dst.pPlane[0] = y.data();
    dst.pPlane[1] = cb.data();
    dst.pPlane[2] = cr.data();
    // The destination needs just its luma pitch here; its chroma rows are half that far apart.
    dst.nPitch[0] = 2;
    Convert(CS_FORMAT_ARGB, CS_FORMAT_YV12, PackedFrame(argb, 2, 2), dst);
    // These are the values of the 10-bit formulas used further down: (263 * 255 + 16896) >> 10 =
    // 81, (-151 * 255 + 131584) >> 10 = 90 and (449 * 255 + 131584) >> 10 = 240. The 8-bit
    // formulas would give 239 for Cr.
    EXPECT_EQ(y[0], 81);
    EXPECT_EQ(cb[0], 90);
    EXPECT_EQ(cr[0], 240);
}

// The vector routines and the scalar tail give the formula's value in every
// column (1308 = 40 x 32 + 16 + 8 + 4: each register width, then the scalar
// tail) and on a lone last row, for full-range samples (where the 16-bit sums
// saturate) and each packed layout (alpha 0), on a picture large enough for
// the stores that bypass the caches, and write nothing past the picture.
TEST(ColorConvert, WidePictureEqualsTheFormulaInEveryColumn)
{
    struct Layout {
        int format, bytesPerPixel;
    } layouts[] = {{CS_FORMAT_RGB, 3}, {CS_FORMAT_BGRA, 4}, {CS_FORMAT_ARGB, 4}};
    // The smallest layout takes 1308 * 541 * 3 = 2122884 bytes, just over 2 MB, so shrinking
    // either number would take the 3-byte case below that size. The odd height provides the lone
    // last row.
    constexpr int kW = 1308, kH = 541;  // over 2 MB in every layout
    constexpr size_t kGuard = 64;
    Picture p = MakeYv12(kW, kH, 7, false);
    std::mt19937 rng(11);
    // Replaces the limited-range noise with samples from 0 to 255. Luma 255 with Cb 255 gives
    // 17686 + 16383 = 34069, which no longer fits a signed 16-bit sum.
    for (auto* plane : {&p.y, &p.cb, &p.cr})
        for (uint8_t& sample : *plane) sample = uint8_t(rng());
    for (const Layout& layout : layouts) {
        const int bpp = layout.bytesPerPixel;
        // The guard bytes sit directly after the last pixel, and their fill value must survive the
        // conversion.
        std::vector<uint8_t> out(size_t(kW) * kH * bpp + kGuard, 0xAA);
        Convert(CS_FORMAT_YV12, layout.format, Yv12Frame(p), PackedFrame(out, kW, kH));
        for (int r = 0; r < kH; ++r)
            for (int c = 0; c < kW; ++c) {
                // The reference works in int, so its sums are exact and only ClipRef limits them.
                // A saturated 16-bit sum still agrees: 32767 >> 6 = 511 and 34069 >> 6 = 532 both
                // clamp to 255.
                const int yy = 74 * (p.y[size_t(r) * kW + c] - 16);
                // Chroma is taken from the nearest sample without interpolation, so the 2x2 pixels
                // of a block share one pair. Row 540, the lone last one, uses chroma row 270.
                const int u = p.cb[size_t(r / 2) * p.Cw() + c / 2] - 128;
                const int v = p.cr[size_t(r / 2) * p.Cw() + c / 2] - 128;
                const uint8_t* px = &out[(size_t(r) * kW + c) * bpp];
                // The byte order B, G, R is expected for all three layouts, whatever their names
                // suggest. ASSERT stops at the first wrong pixel instead of reporting up to 707628
                // of them.
                ASSERT_EQ(px[0], ClipRef((yy + 129 * u) >> 6)) << layout.format << " " << r << "," << c;
                ASSERT_EQ(px[1], ClipRef((yy - 25 * u - 52 * v) >> 6)) << layout.format << " " << r << "," << c;
                ASSERT_EQ(px[2], ClipRef((yy + 102 * v) >> 6)) << layout.format << " " << r << "," << c;
                if (bpp == 4) {
                    ASSERT_EQ(px[3], 0) << layout.format << " " << r << "," << c;
                }
            }
        for (size_t i = out.size() - kGuard; i < out.size(); ++i) ASSERT_EQ(out[i], 0xAA) << layout.format;
    }
}

// The vector routines into YV12 give the formulas' values in every column, on
// noise, at widths of whole registers and with scalar tails (odd ones too),
// and leave the bytes past each plane alone. RGB: row pairs with the 8-bit
// formulas and block sums, the last two rows with the 10-bit ones and the
// block's top-left pixel. YUYV: every luma, chroma of the even rows.
TEST(ColorConvert, RgbAndYuyvToYv12EqualTheFormulaInEveryColumn)
{
    constexpr int kH = 7;
    constexpr size_t kGuard = 64;
    std::mt19937 rng(5);
    for (int w : {32, 77, 1308}) {
        // One more than half the width, so the RGB pitch of 2 * cw is wider than the picture: 34
        // for width 32 and 78 for width 77. The bytes between the luma rows must then keep their
        // fill value.
        const int cw = w / 2 + 1;
        for (int format : {CS_FORMAT_RGB, CS_FORMAT_YUYV}) {
            const int bpp = format == CS_FORMAT_RGB ? 3 : 2;
            std::vector<uint8_t> in(size_t(w) * kH * bpp);
            for (uint8_t& b : in) b = uint8_t(rng());
            // The pitch gaps of the RGB case use up part of the luma guard: at width 32 the last
            // row ends at 6 * 34 + 32 = 236, past the 224 picture bytes but inside the 288
            // allocated. Four chroma rows serve seven luma rows.
            std::vector<uint8_t> y(size_t(w) * kH + kGuard, 0xAA), cb(size_t(cw) * 4 + kGuard, 0xAA), cr(cb.size(), 0xAA);
            // The expected planes start with the same fill value. Whatever the loop below leaves
            // alone is thereby expected to stay unwritten.
            std::vector<uint8_t> ey = y, ecb = cb, ecr = cr;
            CS_FRAME src = PackedFrame(in, w, kH), dst{};
            src.nPitch[0] = format == CS_FORMAT_RGB ? 2 * cw : w;  // spaces the luma rows, half of it the chroma
            const int yPitch = src.nPitch[0], cPitch = format == CS_FORMAT_RGB ? cw : w / 2;
            dst.pPlane[0] = y.data();
            dst.pPlane[1] = cb.data();
            dst.pPlane[2] = cr.data();
            dst.nPitch[0] = yPitch;
            Convert(format, CS_FORMAT_YV12, src, dst);
            for (int r = 0; r < kH; ++r)
                for (int c = 0; c < w; ++c) {
                    // Source rows are read w pixels apart in both formats, even where
                    // src.nPitch[0] is larger.
                    const uint8_t* p = &in[(size_t(r) * w + c) * bpp];
                    const size_t chroma = size_t(r / 2) * cPitch + c / 2;
                    const bool block = r % 2 == 0 && c % 2 == 0;
                    if (format == CS_FORMAT_YUYV) {
                        ey[size_t(r) * w + c] = p[0];
                        // A YUYV pair is Y, Cb, Y, Cr, so p[3] belongs to the next pixel's bytes.
                        // An odd last column has no partner and yields no chroma. At width 77 its
                        // index would be 38, which is the first sample of the next chroma row at
                        // that pitch.
                        if (block && c + 1 < w) ecb[chroma] = p[1], ecr[chroma] = p[3];
                        continue;
                    }
                    const int pb = p[0], pg = p[1], pr = p[2];
                    // With seven rows, rows 0 to 3 take the 8-bit formulas and rows 4 to 6 the
                    // 10-bit ones. Changing kH means changing this limit too.
                    const bool pairRow = r < 4;
                    // The 8-bit form truncates and then adds 16. In the 10-bit form, 16896 is 16 *
                    // 1024 + 512, so the offset and a rounding half are added before the shift.
                    // White gives 235 in both: (220 * 255 >> 8) + 16 and (879 * 255 + 16896) >>
                    // 10.
                    ey[size_t(r) * yPitch + c] = pairRow ? uint8_t(((66 * pr + 129 * pg + 25 * pb) >> 8) + 16)
                                                         : uint8_t((263 * pr + 516 * pg + 100 * pb + 16896) >> 10);
                    if (!block) continue;
                    // In the pair rows, an odd last column has no full 2x2 block and falls through
                    // to the single-pixel formula below.
                    if (pairRow && c + 1 < w) {
                        int s[3] = {};
                        // k walks the block as top left, top right, bottom left, bottom right.
                        for (int k = 0; k < 4; ++k)
                            for (int ch = 0; ch < 3; ++ch) s[ch] += in[(size_t(r + k / 2) * w + c + k % 2) * 3 + ch];
                        // The sums hold four pixels, so shifting by 10 divides by 4 and by 256 at
                        // once. Negative sums round down: four pure red pixels give -38760 >> 10 =
                        // -38, hence Cb 90.
                        ecb[chroma] = uint8_t(((-38 * s[2] - 74 * s[1] + 112 * s[0]) >> 10) + 128);
                        ecr[chroma] = uint8_t(((112 * s[2] - 94 * s[1] - 18 * s[0]) >> 10) + 128);
                        continue;
                    }
                    ecb[chroma] = uint8_t((-151 * pr - 297 * pg + 449 * pb + 131584) >> 10);
                    ecr[chroma] = uint8_t((449 * pr - 376 * pg - 72 * pb + 131584) >> 10);
                }
            // Comparing whole buffers checks the samples, the pitch gaps and the guard bytes
            // together.
            EXPECT_EQ(y, ey) << format << " " << w;
            EXPECT_EQ(cb, ecb) << format << " " << w;
            EXPECT_EQ(cr, ecr) << format << " " << w;
        }
    }
}

TEST(ColorConvert, FlipWritesRowsBottomUp)
{
    Picture p = MakeYv12(16, 4, 3, false);
    std::vector<uint8_t> upright(16 * 4 * 3), flipped(16 * 4 * 3);
    CS_FRAME src = Yv12Frame(p);
    Convert(CS_FORMAT_YV12, CS_FORMAT_RGB, src, PackedFrame(upright, 16, 4));
    // The flag belongs to the source frame. Everything else is unchanged, so the two outputs may
    // differ only in row order.
    src.bFlip = 1;
    Convert(CS_FORMAT_YV12, CS_FORMAT_RGB, src, PackedFrame(flipped, 16, 4));
    // A row is 16 * 3 = 48 bytes, and upright row r must equal flipped row 3 - r.
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(std::equal(upright.begin() + r * 48, upright.begin() + (r + 1) * 48, flipped.begin() + (3 - r) * 48));
}

TEST(ColorConvert, OpenAndStartErrors)
{
    CS_HANDLE* h = nullptr;
    // Both formats exist, but there is no converter between them. The message prints the numeric
    // format values, so this also pins BGRA to 1 and RGB to 2.
    CS_CONVERT_PARAM bgraToRgb{16, 16, CS_FORMAT_BGRA, CS_FORMAT_RGB};
    // Each capture must be ended by GetCapturedStderr before the next begins, because gtest allows
    // one stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(CS_Convert_Open(&h, &bgraToRgb), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "format convert is not existence, src:1, dst:2\n");
    CS_CONVERT_PARAM badSrc{16, 16, 7, CS_FORMAT_RGB};
    testing::internal::CaptureStderr();
    EXPECT_EQ(CS_Convert_Open(&h, &badSrc), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "src format 7 is not existence.\n");
    CS_CONVERT_PARAM badDst{16, 16, CS_FORMAT_RGB, -1};
    testing::internal::CaptureStderr();
    EXPECT_EQ(CS_Convert_Open(&h, &badDst), -3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "dst format -1 is not existence.\n");
    // None of the three failed opens may have stored a handle.
    EXPECT_EQ(h, nullptr);

    CS_CONVERT_PARAM ok{16, 4, CS_FORMAT_YV12, CS_FORMAT_RGB};
    ASSERT_EQ(CS_Convert_Open(&h, &ok), 0);
    // One column wider than the handle was opened for. Start must refuse the frame and leave the
    // output bytes as they were.
    Picture p = MakeYv12(17, 4, 1, false);
    std::vector<uint8_t> rgb(17 * 4 * 3, 0xAB);
    CS_FRAME src = Yv12Frame(p);
    CS_FRAME dst = PackedFrame(rgb, 17, 4);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CS_Convert_Start(h, &src, &dst), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "CS_Convert_Start fail!");
    EXPECT_EQ(rgb, std::vector<uint8_t>(17 * 4 * 3, 0xAB));
    CS_Convert_Close(h);
    testing::internal::CaptureStderr();
    EXPECT_EQ(CS_Convert_Start(nullptr, &src, &dst), -1);
    // Ends the capture; the text printed for a null handle is not checked.
    testing::internal::GetCapturedStderr();
}

struct SizeCase {
    int w, h;
};

class ColorConvertVsSwscale : public ::testing::TestWithParam<SizeCase> {};

// libswscale's 4:2:0 to RGB converter works on whole groups of 8 columns and
// on row pairs: an odd-sized picture is given to it padded to the next such
// size (last column and row repeated, the chroma planes unchanged), and only
// the picture's own pixels are compared.
TEST_P(ColorConvertVsSwscale, Yv12ToRgbAndBgra)
{
    const int w = GetParam().w, h = GetParam().h;
    // Rounds the width up to a multiple of 8 and the height to a multiple of 2: 39x21 becomes
    // 40x22 and 7x3 becomes 8x4.
    const int pw = (w + 7) & ~7, ph = (h + 1) & ~1;
    for (bool smooth : {false, true}) {
        Picture p = MakeYv12(w, h, unsigned(w * h), smooth);
        std::vector<uint8_t> paddedY(size_t(pw) * ph), paddedCb(size_t(pw / 2) * (ph / 2)), paddedCr(paddedCb.size());
        for (int r = 0; r < ph; ++r)
            for (int c = 0; c < pw; ++c) paddedY[size_t(r) * pw + c] = p.y[size_t(std::min(r, h - 1)) * w + std::min(c, w - 1)];
        for (int r = 0; r < ph / 2; ++r)
            for (int c = 0; c < pw / 2; ++c) {
                // At width 1284 the padded chroma row has 644 samples against the picture's 642,
                // so the last one is repeated twice. For the other sizes the indices never pass
                // the edge.
                const size_t from = size_t(std::min(r, p.Ch() - 1)) * p.Cw() + std::min(c, p.Cw() - 1);
                paddedCb[size_t(r) * (pw / 2) + c] = p.cb[from];
                paddedCr[size_t(r) * (pw / 2) + c] = p.cr[from];
            }
        const uint8_t* planes[] = {paddedY.data(), paddedCb.data(), paddedCr.data()};
        const int strides[] = {pw, pw / 2, pw / 2};
        for (int bytes : {3, 4}) {
            std::vector<uint8_t> ours(size_t(w) * h * bytes), theirs(size_t(pw) * ph * bytes + kSwscaleSlack);
            Convert(CS_FORMAT_YV12, bytes == 3 ? CS_FORMAT_RGB : CS_FORMAT_BGRA, Yv12Frame(p), PackedFrame(ours, w, h));
            uint8_t* out[] = {theirs.data()};
            const int outStride[] = {pw * bytes};
            // BGR24 is the counterpart of CS_FORMAT_RGB because both store blue first. BGR0 leaves
            // its fourth byte undefined, so the loop below compares three bytes per pixel.
            Swscale(AV_PIX_FMT_YUV420P, planes, strides, bytes == 3 ? AV_PIX_FMT_BGR24 : AV_PIX_FMT_BGR0, out, outStride,
                    pw, ph);
            int worst = 0;
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c)
                    for (int k = 0; k < 3; ++k)
                        worst = std::max(worst, std::abs(ours[(size_t(r) * w + c) * bytes + k] -
                                                         theirs[(size_t(r) * pw + c) * bytes + k]));
            EXPECT_LE(worst, 2) << bytes << " bytes " << w << "x" << h << (smooth ? " smooth" : " noise");
        }
    }
}

// Conversions into 4:2:0 are defined on even sizes.
TEST_P(ColorConvertVsSwscale, RgbAndArgbToYv12)
{
    // Clearing the lowest bit rounds down: 39x21 is tested as 38x20 and 7x3 as 6x2.
    const int w = GetParam().w & ~1, h = GetParam().h & ~1;
    // A smooth RGB picture made from a smooth YV12 one.
    Picture p = MakeYv12(w, h, 1, true);
    std::vector<uint8_t> rgb(size_t(w) * h * 3), argb(size_t(w) * h * 4);
    Convert(CS_FORMAT_YV12, CS_FORMAT_RGB, Yv12Frame(p), PackedFrame(rgb, w, h));
    // The BGRA output later serves as ARGB input, which works because both have the byte order B,
    // G, R, A. It shows the same colours as rgb, so one libswscale result can serve as reference
    // for both formats.
    Convert(CS_FORMAT_YV12, CS_FORMAT_BGRA, Yv12Frame(p), PackedFrame(argb, w, h));
    const int pitch = (w + 1) & ~1;  // chroma rows are half the luma pitch apart
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    std::vector<uint8_t> ty(size_t(w) * h + kSwscaleSlack), tcb(size_t(cw) * ch + kSwscaleSlack), tcr(tcb.size());
    uint8_t* theirs[] = {ty.data(), tcb.data(), tcr.data()};
    const int theirStrides[] = {w, cw, cw};
    const uint8_t* rgbPlanes[] = {rgb.data()};
    const int rgbStride[] = {w * 3};
    Swscale(AV_PIX_FMT_BGR24, rgbPlanes, rgbStride, AV_PIX_FMT_YUV420P, theirs, theirStrides, w, h);

    for (int format : {CS_FORMAT_RGB, CS_FORMAT_ARGB}) {
        std::vector<uint8_t> y(size_t(pitch) * h), cb(size_t(pitch / 2) * ch), cr(cb.size());
        CS_FRAME src = format == CS_FORMAT_RGB ? PackedFrame(rgb, w, h) : PackedFrame(argb, w, h);
        src.nPitch[0] = format == CS_FORMAT_RGB ? pitch : w;  // RGB: the pitch also spaces the luma rows
        CS_FRAME dst{};
        dst.pPlane[0] = y.data();
        dst.pPlane[1] = cb.data();
        dst.pPlane[2] = cr.data();
        dst.nPitch[0] = pitch;
        Convert(format, CS_FORMAT_YV12, src, dst);
        int worst = 0;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) worst = std::max(worst, std::abs(y[size_t(r) * pitch + c] - ty[size_t(r) * w + c]));
        for (int r = 0; r < ch; ++r)
            for (int c = 0; c < cw; ++c) {
                worst = std::max(worst, std::abs(cb[size_t(r) * (pitch / 2) + c] - tcb[size_t(r) * cw + c]));
                worst = std::max(worst, std::abs(cr[size_t(r) * (pitch / 2) + c] - tcr[size_t(r) * cw + c]));
            }
        EXPECT_LE(worst, 2) << (format == CS_FORMAT_RGB ? "RGB" : "ARGB") << " " << w << "x" << h;
    }
}

TEST_P(ColorConvertVsSwscale, Yv12ToYuyvMatchesExactly)
{
    // The width must be even because two pixels share a chroma pair; the height may stay odd, and
    // 39x21 is tested as 38x21.
    const int w = GetParam().w & ~1, h = GetParam().h;
    Picture p = MakeYv12(w, h, 5, false);
    std::vector<uint8_t> ours(size_t(w) * h * 2), theirs(ours.size() + kSwscaleSlack);
    CS_FRAME dst = PackedFrame(ours, w, h);
    Convert(CS_FORMAT_YV12, CS_FORMAT_YUYV, Yv12Frame(p), dst);
    const uint8_t* planes[] = {p.y.data(), p.cb.data(), p.cr.data()};
    const int strides[] = {w, p.Cw(), p.Cw()};
    uint8_t* out[] = {theirs.data()};
    const int outStride[] = {w * 2};
    Swscale(AV_PIX_FMT_YUV420P, planes, strides, AV_PIX_FMT_YUYV422, out, outStride, w, h);
    // This conversion only rearranges samples, without arithmetic, so no tolerance is allowed. The
    // slack at the end of theirs lies beyond the compared length.
    EXPECT_EQ(MaxDifference(ours, theirs), 0);
}

// Gtest accepts only letters, digits and underscores in these names, and they must be unique, so
// two cases must not share a size.
INSTANTIATE_TEST_SUITE_P(Sizes, ColorConvertVsSwscale,
                         ::testing::Values(SizeCase{64, 48}, SizeCase{39, 21}, SizeCase{1284, 6}, SizeCase{7, 3},
                                           SizeCase{1279, 5}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
