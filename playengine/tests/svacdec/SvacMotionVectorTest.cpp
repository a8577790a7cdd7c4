// Vector prediction and derivation over a table of motion vector cache states.
#include <gtest/gtest.h>

#include "SvacMotionVectors.h"
#include "SvacTestDecoder.h"

using namespace svactest;

namespace {

constexpr SvacMotionEntry kNone{0, 0, 1, kSvacRefUnavailable, 0, 0};
constexpr SvacMotionEntry kIntra{0, 0, 1, kSvacRefIntra, 0, 0};
constexpr SvacMotionEntry kUnused{0, 0, 1, kSvacRefUnused, 0, 0};
SvacMotionEntry mv(int x, int y, int ref = 0) { return {int16_t(x), int16_t(y), 2, int16_t(ref), 0, 0}; }

class MotionVectors : public testing::Test {
protected:
    void SetUp() override
    {
        d.decode(concat({headers(2, 2), intra_slice(0, 4, 1)}));
        s = d.context();
        for (SvacMotionEntry& e : s->layers[0].mv_cache) e = kNone;
        for (int blk : {5, 6, 9, 10, 17, 18, 21, 22}) cache()[blk] = kUnused;
        s->dist[0] = s->dist[1] = 2;
        s->dist_scale[0] = s->dist_scale[1] = 256;
    }
    SvacMotionEntry* cache() { return s->layers[0].mv_cache; }
    void differences(std::initializer_list<int> values)
    {
        BitWriter w;
        for (int v : values) w.se(v);
        w.trailing();
        bits = w.bytes();
        svac_bits_init(&s->br, bits.data(), int64_t(bits.size()) * 8);
    }

    TestDecoder d;
    SvacContext* s = nullptr;
    std::vector<uint8_t> bits;
};

TEST_F(MotionVectors, PredictionFromCacheStates)
{
    struct Case {
        const char* what;
        SvacMotionEntry a, b, c, dd;  // positions 4, 1, 3 (or the blk_c given) and 0
        int blk, blk_c, rule, ref_idx;
        int x, y;
    };
    const Case cases[] = {
        {"only the left neighbour: unscaled, whatever the rule", mv(7, -3, 1), kIntra, kNone, kNone, 5, 3, 2, 0, 7, -3},
        {"no neighbour: zero", kNone, kNone, kNone, kNone, 5, 3, 0, 0, 0, 0},
        {"16x8 upper takes B of the same reference", mv(10, 10), mv(-4, 2), mv(10, 12), kNone, 5, 3, 2, 0, -4, 2},
        {"equal pairwise distances: C", mv(0, 0), mv(4, 0), mv(2, 2), kNone, 5, 3, 0, 0, 2, 2},
        {"median: A when dBC is the median", mv(5, 0), mv(0, 0), mv(3, 0), kNone, 5, 3, 0, 0, 5, 0},
        {"unavailable C falls back to D", mv(0, 0), mv(4, 0), kNone, mv(2, 2), 5, 3, 0, 0, 2, 2},
        {"C that is intra stays and is unavailable", mv(0, 0), mv(4, 0), kIntra, mv(2, 2), 5, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        cache()[4] = c.a;
        cache()[1] = c.b;
        cache()[c.blk_c] = c.c;
        cache()[0] = c.dd;
        differences({0, 0});
        QX_SVACDEC_svac_mv(s, c.blk, c.blk_c, c.rule, kMv16x16, c.ref_idx);
        EXPECT_EQ(cache()[c.blk].mv_x, c.x) << c.what;
        EXPECT_EQ(cache()[c.blk].mv_y, c.y) << c.what;
        EXPECT_EQ(cache()[c.blk + 5].mv_x, c.x) << c.what;  // 16x16 fills all four
    }
}

TEST_F(MotionVectors, DifferencesAreReadAndScalingKeepsExactDistances)
{
    differences({3, -2});
    cache()[4] = mv(8, 4, 0);
    cache()[1] = mv(8, 4, 1);
    cache()[3] = mv(-8, 4, 1);
    s->dist[0] = 4;
    s->dist[1] = 2;
    s->dist_scale[0] = 128;
    s->dist_scale[1] = 256;
    // d = dist[0] = 4: A scales by 4 x 128 / 512 = 1; B and C by 4 x 256 / 512 = 2.
    QX_SVACDEC_svac_mv(s, 5, 3, kMvPlain, kMv16x8, 0);
    // sA (8,4), sB (16,8), sC (-16,8): dAB 12, dBC 32, dCA 24: median 24 = dCA: B.
    EXPECT_EQ(cache()[5].mv_x, 16 + 3);
    EXPECT_EQ(cache()[5].mv_y, 8 - 2);
    EXPECT_EQ(cache()[5].mvd_x, 3);
    EXPECT_EQ(cache()[6].mv_x, 19);  // 16x8: the block to the right
    EXPECT_EQ(cache()[9].ref, kSvacRefUnused);
}

TEST_F(MotionVectors, BottomBlocksChooseTheirC)
{
    // Bottom-right always uses D (position 5); bottom-left of an 8x8 macroblock uses the top-right block (6).
    cache()[5] = mv(1, 0);
    cache()[6] = mv(2, 0);
    cache()[8] = mv(3, 0);
    cache()[4] = mv(9, 9);
    QX_SVACDEC_svac_mv(s, 9, 6, kMvPSkip, kMv8x8, 0);  // A 8, B 5, C 6: dAB 2, dBC 1, dCA 1 -> m 1 = dBC: A
    EXPECT_EQ(cache()[9].mv_x, 3);
    cache()[9] = mv(20, 0);
    cache()[6] = mv(-20, 0);
    QX_SVACDEC_svac_mv(s, 10, 3, kMvPSkip, kMv8x8, 0);  // A 9, B 6, C = D 5
    EXPECT_EQ(cache()[10].mv_x, 20);                    // dAB 40, dBC 21, dCA 19: the median is dBC: A
}

TEST_F(MotionVectors, UnusedTopRightStaysCForTheBottomLeftBlock)
{
    cache()[6] = kUnused;  // top-right does not use list 0
    cache()[8] = mv(6, 6);
    cache()[5] = mv(7, 7);
    cache()[1] = mv(100, 100);  // D of block 9 would be position 4
    QX_SVACDEC_svac_mv(s, 9, 6, kMvPSkip, kMv8x8, 0);
    EXPECT_EQ(cache()[9].mv_x, 7);  // A and B available, C unused: median of (6,6) (7,7) (0,0)
}

TEST_F(MotionVectors, TemporalDirectAndSymmetric)
{
    SvacLayer& l = s->layers[0];
    l.mb_index = 3;
    l.lines.col_types[3] = 2;
    l.lines.col_motion[12] = {0, 0, 1, 0, 0, 0};
    l.lines.col_motion[13] = {5, -5, 1, 0, 0, 0};
    s->direct_scale[0] = 16384;
    s->dist[0] = 1;
    s->dist[1] = 1;
    ASSERT_TRUE(svac_mv_temporal_direct(s, 0));
    EXPECT_EQ(cache()[5].mv_x, 0);
    EXPECT_EQ(cache()[17].mv_y, 0);
    ASSERT_TRUE(svac_mv_temporal_direct(s, 1));
    EXPECT_EQ(cache()[6].mv_x, 5);
    EXPECT_EQ(cache()[6].mv_y, -5);
    EXPECT_EQ(cache()[18].mv_x, -5);
    EXPECT_EQ(cache()[6].ref, 1);
    EXPECT_EQ(cache()[18].ref, 0);
    s->direct_scale[0] = 0;  // zero distance
    ASSERT_TRUE(svac_mv_temporal_direct(s, 1));
    EXPECT_EQ(cache()[6].mv_x, -1);
    EXPECT_EQ(cache()[6].mv_y, 1);
    EXPECT_EQ(cache()[18].mv_x, 1);
    EXPECT_EQ(cache()[18].mv_y, -1);
    l.lines.col_types[3] = 0;
    EXPECT_FALSE(svac_mv_temporal_direct(s, 0));

    cache()[5] = mv(-13, 27, 1);
    s->sym_factor = 512;
    s->dist[0] = 3;
    svac_mv_symmetric(s, 5, kMv16x16);
    for (int blk : {17, 18, 21, 22}) {
        EXPECT_EQ(cache()[blk].mv_x, 13);
        EXPECT_EQ(cache()[blk].mv_y, -27);
        EXPECT_EQ(cache()[blk].distance, 3);
    }
}

}  // namespace
