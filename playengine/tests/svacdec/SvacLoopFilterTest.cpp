// The loop filter on two macroblocks side by side: strengths, thresholds and
// the strong and normal filters against hand-worked samples.
#include <gtest/gtest.h>

#include <vector>

#include "SvacDsp.h"
#include "SvacLoopFilter.h"
#include "decoders/SvacDec.h"

namespace {

// A 32 x 16 luma area: the left macroblock at columns 0..15, the current one
// at 16..31; chroma 16 x 8 (4:2:0) or 16 x 16 (4:2:2) per plane.
template <typename P>
struct TwoMacroblocks {
    std::vector<P> y = std::vector<P>(32 * 16), cb = std::vector<P>(16 * 16), cr = std::vector<P>(16 * 16);
    SvacFilterParams f{};

    TwoMacroblocks(int left_value, int right_value, int chroma_format = 1)
    {
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 32; ++c) y[r * 32 + c] = P(c < 16 ? left_value : right_value);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) cb[r * 16 + c] = cr[r * 16 + c] = P(c < 8 ? left_value : right_value);
        f.luma = reinterpret_cast<uint8_t*>(y.data() + 16);
        f.cb = reinterpret_cast<uint8_t*>(cb.data() + 8);
        f.cr = reinterpret_cast<uint8_t*>(cr.data() + 8);
        f.luma_stride = 32 * int(sizeof(P));
        f.chroma_stride = 16 * int(sizeof(P));
        f.chroma_format = chroma_format;
        f.depth_index = sizeof(P) == 2 ? 2 : 0;
        f.neighbour_flags = 1;
        for (SvacMotionEntry& e : f.motion) e = {0, 0, 1, 0, 0, 0};
    }
    std::vector<int> luma_row(int r) const { return {y.begin() + r * 32 + 12, y.begin() + r * 32 + 20}; }
};

class SvacLoopFilter : public testing::Test {
protected:
    void SetUp() override { QX_SVAC_Dec_Init(0); }
};

TEST_F(SvacLoopFilter, IntraEdgeUsesTheStrongFilterFromIndexSixteen)
{
    for (int qp : {15, 16}) {
        TwoMacroblocks<uint8_t> m(10, 13);
        m.f.qp = m.f.qp_left = qp;
        m.f.mb_type = 1;
        m.f.mb_type_left = 2;
        QX_SVACDEC_svac_filter(&m.f);
        for (int r = 0; r < 16; ++r) {
            // qp 16: alpha 4, beta 2; |p0 - q0| = 3 is not below (4 >> 2) + 2, so only p0 and q0 move.
            const std::vector<int> want = qp == 15 ? std::vector<int>{10, 10, 10, 10, 13, 13, 13, 13}
                                                   : std::vector<int>{10, 10, 10, 11, 12, 13, 13, 13};
            ASSERT_EQ(m.luma_row(r), want) << "qp " << qp << " row " << r;
        }
        // Chroma of qp 16 is 16 as well: its strong filter moves p0 and q0 alike.
        EXPECT_EQ(m.cb[3 * 16 + 7], qp == 15 ? 10 : 11);
        EXPECT_EQ(m.cr[5 * 16 + 8], qp == 15 ? 13 : 12);
    }
}

TEST_F(SvacLoopFilter, SmoothIntraEdgeFiltersThreeSamplesEachSide)
{
    TwoMacroblocks<uint16_t> m(100, 102);
    m.f.qp = m.f.qp_left = 40;  // alpha 80, beta 13
    m.f.mb_type = 0;
    m.f.mb_type_left = 0;
    QX_SVACDEC_svac_filter(&m.f);
    // p0' = (100 + 100 + 300 + 204 + 102 + 4) >> 3 = 101, p1' = (100 + 100 + 100 + 102 + 2) >> 2 = 101,
    // p2' = (200 + 200 + 200 + 100 + 102 + 4) >> 3 = 100; q0' = 814 >> 3 = 101, q1' = 102, q2' = 102.
    EXPECT_EQ(m.luma_row(7), (std::vector<int>{100, 100, 101, 101, 101, 102, 102, 102}));
}

TEST_F(SvacLoopFilter, NormalFilterClipsBySegmentStrength)
{
    TwoMacroblocks<uint8_t> m(20, 24);
    m.f.qp = m.f.qp_left = 30;  // alpha 25, beta 8
    m.f.mb_type = m.f.mb_type_left = 2;
    m.f.motion[8].ref = 1;  // the lower left blocks use another reference: strength 1 there
    QX_SVACDEC_svac_filter(&m.f);
    // Upper rows: strength 0, untouched. Lower rows: tc0 = 2, tc = 4, d = 2.
    EXPECT_EQ(m.luma_row(3), (std::vector<int>{20, 20, 20, 20, 24, 24, 24, 24}));
    EXPECT_EQ(m.luma_row(12), (std::vector<int>{20, 20, 21, 22, 22, 23, 24, 24}));

    // Coefficients in the left block make it strength 2: tc0 = 2 at index 31 as well.
    TwoMacroblocks<uint8_t> c(20, 24);
    c.f.qp = c.f.qp_left = 30;
    c.f.mb_type = c.f.mb_type_left = 2;
    c.f.cbp_left = 0x2;  // top-right block of the left macroblock
    QX_SVACDEC_svac_filter(&c.f);
    EXPECT_EQ(c.luma_row(0), (std::vector<int>{20, 20, 21, 22, 22, 23, 24, 24}));
    EXPECT_EQ(c.luma_row(8), (std::vector<int>{20, 20, 20, 20, 24, 24, 24, 24}));
}

TEST_F(SvacLoopFilter, NothingIsFilteredWithoutStrengthOrWhenDisabled)
{
    TwoMacroblocks<uint8_t> same(20, 24);
    same.f.qp = same.f.qp_left = 40;
    same.f.mb_type = same.f.mb_type_left = 2;
    same.f.motion[4].mv_x = 3;  // within three quarter samples
    const auto before = same.y;
    QX_SVACDEC_svac_filter(&same.f);
    EXPECT_EQ(same.y, before);

    TwoMacroblocks<uint8_t> off(10, 13);
    off.f.qp = off.f.qp_left = 40;
    off.f.mb_type = 0;
    off.f.disable = 1;
    const auto off_before = off.y;
    QX_SVACDEC_svac_filter(&off.f);
    EXPECT_EQ(off.y, off_before);

    // B macroblocks compare list 1 too.
    TwoMacroblocks<uint8_t> b(20, 24);
    b.f.qp = b.f.qp_left = 30;
    b.f.mb_type = b.f.mb_type_left = 8;
    b.f.motion[4 + 12].mv_y = 4;
    QX_SVACDEC_svac_filter(&b.f);
    EXPECT_EQ(b.luma_row(0), (std::vector<int>{20, 20, 21, 22, 22, 23, 24, 24}));
}

TEST_F(SvacLoopFilter, FourTwoTwoChromaFiltersBothHalvesAndItsInnerEdge)
{
    TwoMacroblocks<uint8_t> m(10, 13, 2);
    for (int r = 8; r < 16; ++r)
        for (int c = 8; c < 16; ++c) m.cb[r * 16 + c] = 16;  // inner chroma edge at row 8
    m.f.qp = m.f.qp_left = 16;
    m.f.mb_type = 1;
    m.f.mb_type_left = 1;
    QX_SVACDEC_svac_filter(&m.f);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(m.cr[r * 16 + 7], 11) << r;
    // Inner edge: strength 2, |13 - 16| = 3 < alpha 4, tc0 = 1: d = clip(-2, 2, (12 - 3 + 4) >> 3) = 1.
    EXPECT_EQ(m.cb[7 * 16 + 12], 14);
    EXPECT_EQ(m.cb[8 * 16 + 12], 15);
}

}  // namespace
