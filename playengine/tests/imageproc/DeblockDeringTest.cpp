// Deblocking and deringing: the mode choices at their thresholds, the planes
// each flag touches, and the border that deringing never changes.
#include <gtest/gtest.h>

#include <vector>

#include "PostProcess.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Picture {
    Bytes buffer;
    POSTPROCESS_PICTURE rec{};
    Picture(int w, int h, uint8_t fill)
    {
        buffer.assign(size_t(w) * h * 3 / 2, fill);
        rec = POSTPROCESS_PICTURE{buffer.data(), buffer.data() + w * h, buffer.data() + w * h * 5 / 4, w, h, w,
                                  w / 2,         w / 2};
    }
};

// A 16 x 16 luma area, 100 left of column 8 and 100 + step from it on.
Picture Step(int step)
{
    Picture p(16, 16, 128);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c)
            p.rec.y[r * 16 + c] = uint8_t(c < 8 ? 100 : 100 + step);
    return p;
}

TEST(Deblock, FlatStepIsSpreadAndSteepStepKept)
{
    const int8_t qp[1] = {10};
    // Step 3: flat count 24 over the four rows, |x1 - x8| = 3 < 20: low-pass
    // over columns 4 ... 11.
    Picture small = Step(3), out(16, 16, 0);
    ASSERT_EQ(POSTPROCESS_deblock(&small.rec, &out.rec, nullptr, qp, 1, 1, 0, 0), 0);
    const uint8_t* row = out.rec.y;
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(row[c], 100) << c;
    for (int c = 12; c < 16; ++c)
        EXPECT_EQ(row[c], 103) << c;
    for (int c = 4; c < 12; ++c)
        EXPECT_LE(row[c - 1], row[c]) << c;  // a ramp, no longer a step
    EXPECT_GT(row[7], 100);
    EXPECT_LT(row[8], 103);
    // Step 30: the low-pass is refused and the edge stays.
    Picture steep = Step(30), kept(16, 16, 0);
    POSTPROCESS_deblock(&steep.rec, &kept.rec, nullptr, qp, 1, 1, 0, 0);
    EXPECT_EQ(Bytes(kept.rec.y, kept.rec.y + 256), Bytes(steep.rec.y, steep.rec.y + 256));
    // Flags 1 copy luma only: the output's chroma stays as it was.
    EXPECT_EQ(kept.rec.u[0], 0);
    EXPECT_EQ(kept.rec.v[63], 0);
}

TEST(Deblock, DefaultModeLeavesSmallDifferencesAndCorrectsSteps)
{
    const int8_t qp[1] = {10};
    // x4 - x5 = 1: the correction (d = -2 here) is clamped to nothing.
    uint8_t line[16] = {0, 0, 0, 76, 74, 72, 70, 56, 55, 40, 38, 36, 34, 0, 0, 0};
    const Bytes before(line, line + 16);
    uint8_t band[4 * 16];
    for (int r = 0; r < 4; ++r)
        std::copy(line, line + 16, band + r * 16);
    POSTPROCESS_deblock_horiz(band, 16, 16, qp, 0, 0);
    EXPECT_EQ(Bytes(band, band + 16), before);
    // Ramps of 2 with a step of 10 at the edge: a0 = 22, a1 = a2 = -2, so
    // d = (5 * 20 + 32) >> 6 = 2 moves x4 and x5 toward each other.
    uint8_t step[16] = {0, 0, 0, 48, 50, 52, 54, 56, 66, 68, 70, 72, 74, 0, 0, 0};
    for (int r = 0; r < 4; ++r)
        std::copy(step, step + 16, band + r * 16);
    POSTPROCESS_deblock_horiz(band, 16, 16, qp, 0, 0);
    EXPECT_EQ(band[7], 58);
    EXPECT_EQ(band[8], 64);
    EXPECT_EQ(band[6], 54);
}

TEST(Deblock, RotationTailNeedsATarget)
{
    const int8_t qp[1] = {10};
    Picture in = Step(3), out(16, 16, 0), rotated(16, 16, 7);
    EXPECT_EQ(POSTPROCESS_deblock(&in.rec, &out.rec, nullptr, qp, 1, 3, 1, 0), -1);
    EXPECT_NE(out.rec.y[7], 0);  // filtered before the refusal
    EXPECT_EQ(POSTPROCESS_deblock(&in.rec, &out.rec, &rotated.rec, qp, 1, 3, 3, 0), 0);
    EXPECT_EQ(rotated.rec.y[0], 7);  // code 3: no rotation
    EXPECT_EQ(POSTPROCESS_deblock(&in.rec, &out.rec, &rotated.rec, qp, 1, 3, 2, 0), 0);
    EXPECT_EQ(rotated.rec.y[0], out.rec.y[255]);
}

// A 32 x 32 plane with one 8 x 8 block (rows and columns 9 ... 16) split
// into a dark and a light half differing by `contrast`.
Bytes RingingPlane(int contrast)
{
    Bytes plane(32 * 32, 100);
    for (int r = 9; r <= 16; ++r)
        for (int c = 9; c <= 16; ++c)
            plane[size_t(r * 32 + c)] = uint8_t(c <= 12 ? 100 : 100 + contrast);
    plane[size_t(11 * 32 + 10)] = 104;  // a ripple inside the dark half
    return plane;
}

TEST(Dering, FiltersOnlyBlocksOfStrongContrastInsideTheirBorder)
{
    const int8_t qp[4] = {10, 10, 10, 10};
    Bytes constant(32 * 32, 90);
    POSTPROCESS_dering_one_plane(constant.data(), 32, 32, 32, qp, 2, 0);
    EXPECT_EQ(constant, Bytes(32 * 32, 90));

    Bytes weak = RingingPlane(19);
    const Bytes weakBefore = weak;
    POSTPROCESS_dering_one_plane(weak.data(), 32, 32, 32, qp, 2, 0);
    EXPECT_EQ(weak, weakBefore);

    Bytes strong = RingingPlane(20);
    const Bytes strongBefore = strong;
    POSTPROCESS_dering_one_plane(strong.data(), 32, 32, 32, qp, 2, 0);
    EXPECT_LT(strong[11 * 32 + 10], 104);  // the ripple is smoothed
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            if (r <= 8 || c <= 8 || r >= 25 || c >= 25) {
                EXPECT_EQ(strong[size_t(r * 32 + c)], strongBefore[size_t(r * 32 + c)]) << r << "," << c;
            }
}

TEST(Dering, FlagsChoosePlanes)
{
    // 64 x 64: four macroblocks per row (luma) and four 8 x 8 units (chroma).
    int8_t qp[16];
    std::fill(qp, qp + 16, int8_t(10));
    Picture p(64, 64, 100);
    for (int r = 9; r <= 16; ++r)
        for (int c = 13; c <= 16; ++c)
            p.rec.y[r * 64 + c] = 140;
    p.rec.y[11 * 64 + 10] = 104;
    const Bytes before = p.buffer;
    EXPECT_EQ(POSTPROCESS_dering(&p.rec, nullptr, qp, 4, 0x20, 0, 0), 0);
    EXPECT_EQ(p.buffer, before);  // chroma is flat; luma not asked
    EXPECT_EQ(POSTPROCESS_dering(&p.rec, nullptr, qp, 4, 0x10, 1, 0), -1);
    EXPECT_LT(p.rec.y[11 * 64 + 10], 104);
}

}  // namespace
