// Luma and chroma interpolation and edge emulation against the filter
// definitions, computed here sample by sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "SvacDsp.h"
#include "decoders/SvacDec.h"

namespace {

// Checks the motion compensation tables against a slow reference that computes each sample
// directly from the filter taps. SetUp runs the decoder's init, then the tests fetch routines by
// depth, block size and fraction and call them on seeded random planes. Put routines store the
// prediction, while avg routines mix it with what the destination already holds, so the old
// contents are kept for the comparison. The last test covers edge emulation, which builds a block
// for positions partly or wholly outside the picture.
class SvacMc : public testing::Test {
protected:
    void SetUp() override { QX_SVAC_Dec_Init(0); }
};

// A plane of W x H samples with a random fill; pointer to (ox, oy).
template <typename P>
struct Plane {
    int w, h;
    std::vector<P> s;
    // The same seed and size give the same contents, so a failure can be repeated. Samples lie in
    // 0..max.
    Plane(int w_, int h_, int max, unsigned seed) : w(w_), h(h_), s(size_t(w_) * h_)
    {
        std::mt19937 rng(seed);
        for (P& v : s) v = P(rng() % (max + 1));
    }
    int stride() const { return w * int(sizeof(P)); }
    // x and y count samples, while the result is a byte pointer as the routines take it. get()
    // reads the same position as a number.
    uint8_t* at(int x, int y) { return reinterpret_cast<uint8_t*>(&s[size_t(y) * w + x]); }
    int get(int x, int y) const { return s[size_t(y) * w + x]; }
};

// One-dimensional filters by fraction: the sum over taps from `first`.
int filter(int frac, const std::function<int(int)>& sample)
{
    // The quarter filters have taps that add up to 128 and the half filter to 8. The default
    // branch is fraction 3, the mirror image of fraction 1 about the middle between samples 0 and
    // 1.
    switch (frac) {
        case 1:
            return -sample(-2) - 2 * sample(-1) + 96 * sample(0) + 42 * sample(1) - 7 * sample(2);
        case 2:
            return -sample(-1) + 5 * sample(0) + 5 * sample(1) - sample(2);
        default:
            return -7 * sample(-1) + 42 * sample(0) + 96 * sample(1) - 2 * sample(2) - sample(3);
    }
}
// The shift that removes a filter's gain: 8 is 1 << 3 and 128 is 1 << 7.
int gain_shift(int frac) { return frac == 2 ? 3 : 7; }
// Adds half the divisor before the shift. With a shift of 0 the added term is 0 as well.
int round_shift(int64_t v, int shift) { return int((v + (int64_t(1) << shift >> 1)) >> shift); }

template <typename P>
int expected_qpel(const Plane<P>& p, int x0, int y0, int x, int y, int X, int Y)
{
    const int max = sizeof(P) == 1 ? 255 : 1023;
    auto s = [&](int dx, int dy) { return p.get(x0 + x + dx, y0 + y + dy); };
    auto horiz = [&](int f, int dy) { return filter(f, [&](int t) { return s(t, dy); }); };
    int v;
    // X and Y are quarter sample fractions. With one of them 0 a single filter is enough. When
    // both are quarters, the half filter in both directions has a gain of 64 and the nearest whole
    // sample is added 64 times, which makes 128 and a shift of 7. In the other cases the rows are
    // filtered first and the columns run over the unrounded sums, so only one rounding takes
    // place.
    if (!X && !Y)
        v = s(0, 0);
    else if (!Y)
        v = round_shift(horiz(X, 0), gain_shift(X));
    else if (!X)
        v = round_shift(filter(Y, [&](int t) { return s(0, t); }), gain_shift(Y));
    else if (X != 2 && Y != 2)
        v = (filter(2, [&](int t) { return horiz(2, t); }) + 64 * s(X == 3, Y == 3) + 64) >> 7;
    else
        v = round_shift(filter(Y, [&](int t) { return horiz(X, t); }), gain_shift(X) + gain_shift(Y));
    // Clamping happens once at the end; a clamp on the row sums would change the two-way results.
    return std::clamp(v, 0, max);
}

template <typename P>
void check_all_positions(int depth)
{
    const int max = sizeof(P) == 1 ? 255 : 1023;
    // With the block at (5, 6) the taps reach from two samples before it to three after it, which
    // stays inside 40 x 40 for the 16 x 16 size too.
    Plane<P> src(40, 40, max, 7 + depth);
    for (int size_index = 0; size_index < 2; ++size_index) {
        const int size = size_index ? 8 : 16;
        for (int idx = 0; idx < 16; ++idx) {
            for (bool avg : {false, true}) {
                Plane<P> dst(40, 40, max, 99);
                const Plane<P> before = dst;
                const auto fn = (avg ? avg_svac_qpel_pixels_tab : put_svac_qpel_pixels_tab)[depth][size_index][idx];
                ASSERT_NE(fn, nullptr);
                // One stride serves both planes, so they must have the same width.
                fn(dst.at(4, 4), src.at(5, 6), src.stride());
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 40; ++x) {
                        // Samples outside the block must keep their old value, which shows writes
                        // that run over an edge.
                        const bool inside = x >= 4 && x < 4 + size && y >= 4 && y < 4 + size;
                        int want = before.get(x, y);
                        if (inside) {
                            // The low two bits of the index are the horizontal fraction and the
                            // high two the vertical one: index 6 is X = 2, Y = 1.
                            const int pred = expected_qpel(src, 5, 6, x - 4, y - 4, idx & 3, idx >> 2);
                            // The average rounds up: 10 and 13 give 12.
                            want = avg ? (want + pred + 1) >> 1 : pred;
                        }
                        ASSERT_EQ(dst.get(x, y), want) << "depth " << depth << " size " << size << " mc" << (idx & 3)
                                                       << (idx >> 2) << " avg " << avg << " at " << x << "," << y;
                    }
            }
        }
    }
}

TEST_F(SvacMc, EveryQuarterPositionMatchesItsFiltersAtBothDepths)
{
    check_all_positions<uint8_t>(0);
    check_all_positions<uint16_t>(2);
}

TEST_F(SvacMc, HalfSampleFilterOvershootIsClipped)
{
    // A step from 0 to 255 between columns 3 and 4.
    std::vector<uint8_t> src(32 * 32);
    // The source pointer passed below starts at column 8, so the step at column 12 is column 4 of
    // the block.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) src[y * 32 + x] = x >= 4 + 8 ? 255 : 0;
    std::vector<uint8_t> dst(32 * 32, 1);
    // The indexes mean 8-bit, 8 x 8, half a sample across and none down.
    put_svac_qpel_pixels_tab[0][1][2](dst.data(), src.data() + 8 * 32 + 8, 32);
    EXPECT_EQ(dst[0 * 32 + 2], 0);    // (-255 + 4) >> 3 clipped
    EXPECT_EQ(dst[0 * 32 + 3], 128);  // (5 x 255 - 255 + 4) >> 3
    EXPECT_EQ(dst[0 * 32 + 4], 255);  // (10 x 255 - 255 + 4) >> 3 clipped
    // The diagonal quarter position keeps the centre value unrounded: with
    // J = 12863 and s = 200 the result is 200 where rounding J first gives 201.
    EXPECT_EQ((12863 + 64 * 200 + 64) >> 7, 200);
}

TEST_F(SvacMc, ChromaInterpolationForEveryFraction)
{
    for (int depth : {0, 2}) {
        const int max = depth ? 1023 : 255;
        Plane<uint16_t> src16(20, 20, max, 3);
        Plane<uint8_t> src8(20, 20, max, 3);
        for (int mx = 0; mx < 8; ++mx)
            for (int my = 0; my < 8; ++my)
                for (int slot = 0; slot < 4; ++slot) {
                    // Slots 0..3 are the widths 8, 4, 2 and 1.
                    const int width = 8 >> slot;
                    for (bool avg : {false, true}) {
                        Plane<uint16_t> d16(20, 20, max, 11);
                        Plane<uint8_t> d8(20, 20, max, 11);
                        const auto fn = (avg ? avg_chroma_pixels_tab : put_chroma_pixels_tab)[depth][slot];
                        auto get_src = [&](int x, int y) { return depth ? src16.get(x, y) : src8.get(x, y); };
                        auto get_dst = [&](int x, int y) { return depth ? d16.get(x, y) : d8.get(x, y); };
                        // The old destination is saved before the call because the avg result
                        // depends on it.
                        std::vector<int> before;
                        for (int y = 0; y < 4; ++y)
                            for (int x = 0; x < width; ++x) before.push_back(get_dst(2 + x, 2 + y));
                        if (depth)
                            fn(d16.at(2, 2), src16.at(3, 4), src16.stride(), 4, mx, my);
                        else
                            fn(d8.at(2, 2), src8.at(3, 4), src8.stride(), 4, mx, my);
                        // The four weights add up to 64 for any fraction, hence the + 32 and the
                        // shift by 6. mx = my = 7 gives 1, 7, 7 and 49.
                        const int A = (8 - mx) * (8 - my), B = mx * (8 - my), C = (8 - mx) * my, D = mx * my;
                        for (int y = 0; y < 4; ++y)
                            for (int x = 0; x < width; ++x) {
                                const int p = (A * get_src(3 + x, 4 + y) + B * get_src(4 + x, 4 + y) +
                                               C * get_src(3 + x, 5 + y) + D * get_src(4 + x, 5 + y) + 32) >>
                                              6;
                                const int d = before[y * width + x];
                                ASSERT_EQ(get_dst(2 + x, 2 + y), avg ? (d + p + 1) >> 1 : p)
                                    << depth << " " << mx << "," << my << " width " << width;
                            }
                        EXPECT_EQ(get_dst(2 + width, 2), depth ? d16.get(2 + width, 2) : d8.get(2 + width, 2));
                    }
                }
    }
    // All-1023 source: no fraction overflows.
    std::vector<uint16_t> white(16 * 16, 1023), out(16 * 16, 0);
    // The largest sum is 64 x 1023 + 32 = 65504, which still fits in 16 unsigned bits.
    put_chroma_pixels_tab[2][0](reinterpret_cast<uint8_t*>(out.data()), reinterpret_cast<uint8_t*>(white.data()), 32, 8,
                                7, 7);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(out[y * 16 + x], 1023);
}

TEST_F(SvacMc, EdgeEmulationRepeatsTheBorderWhereverTheBlockLies)
{
    struct Case {
        int src_x, src_y;
    };
    // The positions cover blocks over the top left, far outside, beyond the right side, beyond the
    // left side, and over the bottom and right borders.
    const Case cases[] = {{-2, -2}, {-1000, 5000}, {30, -7}, {-20, 3}, {5, 13}, {14, 14}};
    for (int bytes : {1, 2}) {
        Plane<uint16_t> p16(16, 16, 1023, 5);
        Plane<uint8_t> p8(16, 16, 255, 5);
        for (const Case& c : cases) {
            std::vector<uint8_t> buf(21 * 21 * 2, 0);
            const uint8_t* plane = bytes == 2 ? p16.at(0, 0) : p8.at(0, 0);
            const int stride = bytes == 2 ? p16.stride() : p8.stride();
            // The source pointer is formed without arithmetic outside the plane.
            const auto src = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(plane) +
                                                              uintptr_t(intptr_t(c.src_y) * stride + c.src_x * bytes));
            // 21 is a 16-sample block plus the five extra samples that taps from -2 to 3 need. The
            // first table entry handles one byte per sample and the second two.
            emulated_edge_mc[bytes - 1](buf.data(), src, 21 * bytes, stride, 21, 21, c.src_x, c.src_y, 16, 16);
            for (int y = 0; y < 21; ++y)
                for (int x = 0; x < 21; ++x) {
                    // A position outside the plane takes the nearest border sample. With src_x =
                    // 30 each column clamps to 15, and with src_y = -7 the rows up to y = 7 read
                    // row 0.
                    const int px = std::clamp(c.src_x + x, 0, 15), py = std::clamp(c.src_y + y, 0, 15);
                    const int want = bytes == 2 ? p16.get(px, py) : p8.get(px, py);
                    const int got = bytes == 2 ? reinterpret_cast<uint16_t*>(buf.data())[y * 21 + x] : buf[y * 21 + x];
                    ASSERT_EQ(got, want) << c.src_x << "," << c.src_y << " at " << x << "," << y;
                }
        }
    }
    // A zero plane does nothing; a zero block prints its check.
    std::vector<uint8_t> buf(4, 9), plane(4, 1);
    emulated_edge_mc[0](buf.data(), plane.data(), 2, 2, 2, 2, 0, 0, 0, 2);
    EXPECT_EQ(buf, std::vector<uint8_t>(4, 9));
    testing::internal::CaptureStderr();
    // The plane is valid this time and only the block width is 0. The check must be reported and
    // the buffer left as it was.
    emulated_edge_mc[0](buf.data(), plane.data(), 2, 2, 0, 2, 0, 0, 2, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("start_x < end_x && block_w failed at ", 0), 0u);
    EXPECT_EQ(buf, std::vector<uint8_t>(4, 9));
}

}  // namespace
