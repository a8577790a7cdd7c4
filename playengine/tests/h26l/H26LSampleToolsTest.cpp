// Sample-level tools of the H.26L decoder on a live context: intra
// predictors, inverse transforms, both interpolation sets, the loop filter
// and its strengths, vector prediction, quantiser wrap and direct vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "H26LStreamWriter.h"
#include "H26LTestDecoder.h"
#include "decoders/h26l/H26LContext.h"

using namespace h26lw;

namespace {

constexpr int kPictureWidth = 64, kPictureHeight = 64;

class H26LTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A decoded I frame binds the per-stream tables.
        BitWriter bits;
        std::mt19937 rng(11);
        WriteFlatIntraPicture(bits, kPictureWidth, kPictureHeight, rng);
        m_first = MakeFrame(0, 0, bits);
        img = m_dec.Open(m_first);
        ASSERT_NE(img, nullptr);
        ASSERT_EQ(m_dec.Decode(m_first, 0, 0), 2);
        plane = img->fb->picbuf_short[0]->luma;
        img->cur_luma = plane;
        img->ref_luma[0] = img->fb->picbuf_short[1]->luma;
        img->mb_count = kPictureWidth * kPictureHeight / 256;
    }
    uint8_t& At(uint8_t* p, int x, int y) { return p[y * img->luma_stride + x]; }
    // Places the current macroblock at (mx, my) as the decoder does.
    void AtMacroblock(int mx, int my)
    {
        img->current_mb_nr = my * (kPictureWidth / 16) + mx;
        H26L_start_macroblock(img);
    }
    void SetGrid(int value)
    {
        std::memset(img->ipred, value, sizeof img->ipred);
    }

    TestDecoder m_dec{kPictureWidth, kPictureHeight};
    std::vector<uint8_t> m_first;
    H26LImageContext* img = nullptr;
    uint8_t* plane = nullptr;
};

TEST_F(H26LTools, Intra4x4Predictors)
{
    AtMacroblock(1, 1);
    for (int i = -1; i < 4; ++i) {
        At(plane, 16 + i, 15) = uint8_t(10 * (i + 2));  // X, T0..T3: 10, 20, 30, 40, 50
        At(plane, 15, 16 + i) = uint8_t(100 + 10 * i);  // X, L0..L3: 90 (overwritten as X), 100..130
    }
    At(plane, 15, 15) = 10;
    const int T[4] = {20, 30, 40, 50}, L[4] = {100, 110, 120, 130};
    auto predicted = [&](int r, int c) { return img->mpr[r * 16 + c]; };

    // DC by availability: neither, only the left, only the top, both.
    const struct {
        int up, left, value;
    } dc[] = {{-1, -1, 128}, {-1, 0, (460 + 2) >> 2}, {0, -1, (140 + 2) >> 2}, {0, 0, (140 + 460 + 4) >> 3}};
    for (const auto& c : dc) {
        SetGrid(0);
        img->ipred[0][1] = int8_t(c.up);
        img->ipred[1][0] = int8_t(c.left);
        ASSERT_EQ(H26L_intrapred4x4(img, 0, 0, 0, 0), 0);
        EXPECT_EQ(predicted(3, 3), c.value);
    }
    SetGrid(0);
    img->ipred[1][1] = 1;  // diagonal from the top row only
    ASSERT_EQ(H26L_intrapred4x4(img, 0, 0, 0, 0), 0);
    EXPECT_EQ(predicted(0, 0), (T[0] + T[1]) >> 1);
    EXPECT_EQ(predicted(0, 3), T[3]);
    EXPECT_EQ(predicted(1, 1), T[2]);
    img->ipred[1][1] = 3;  // diagonal down-right
    ASSERT_EQ(H26L_intrapred4x4(img, 0, 0, 0, 0), 0);
    EXPECT_EQ(predicted(0, 0), (L[0] + 2 * 10 + T[0] + 2) >> 2);
    EXPECT_EQ(predicted(1, 1), predicted(0, 0));
    EXPECT_EQ(predicted(3, 0), (L[3] + 2 * L[2] + L[1] + 2) >> 2);
    img->ipred[1][1] = 5;  // diagonal from the left column only
    ASSERT_EQ(H26L_intrapred4x4(img, 0, 0, 0, 0), 0);
    EXPECT_EQ(predicted(0, 0), (L[0] + L[1]) >> 1);
    EXPECT_EQ(predicted(3, 0), L[3]);
    img->ipred[1][1] = 6;
    EXPECT_EQ(H26L_intrapred4x4(img, 0, 0, 0, 0), 1);
}

TEST_F(H26LTools, Intra16x16Predictors)
{
    AtMacroblock(1, 1);
    for (int i = 0; i < 4; ++i) img->mb_data[i + 1].slice_nr = img->mb_data[i + 4].slice_nr = 0;
    img->mb_data[img->current_mb_nr].slice_nr = 0;
    // Flat neighbours: the plane gives the flat value.
    for (int i = -1; i < 16; ++i) At(plane, 16 + i, 15) = At(plane, 15, 16 + i) = 77;
    ASSERT_EQ(H26L_intrapred16x16(img, 3), 0);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(img->mpr[i], 77);
    // A steep horizontal ramp: the draft's (5 (H >> 2)) >> 4 slope, not H.264's.
    int T[17], L[17];  // [0] is the sample above-left
    for (int k = 0; k <= 16; ++k) {
        T[k] = 3 * k;
        L[k] = k ? 77 : T[0];
        At(plane, 15 + k, 15) = uint8_t(T[k]);
        At(plane, 15, 15 + k) = uint8_t(L[k]);
    }
    int Hs = 0, Vs = 0;
    for (int j = 1; j <= 8; ++j) {
        Hs += j * (T[8 + j] - T[8 - j]);
        Vs += j * (L[8 + j] - L[8 - j]);
    }
    const int b = (5 * (Hs >> 2)) >> 4, c = (5 * (Vs >> 2)) >> 4, a = 16 * (L[16] + T[16]) + 16;
    EXPECT_NE(b, (5 * Hs + 32) >> 6);
    ASSERT_EQ(H26L_intrapred16x16(img, 3), 0);
    for (int y : {0, 7, 15})
        for (int x : {0, 7, 15}) EXPECT_EQ(img->mpr[y * 16 + x], std::clamp((a + b * (x - 7) + c * (y - 7)) >> 5, 0, 255));
    for (int k = 1; k <= 16; ++k) At(plane, 15, 15 + k) = 77;
    // DC with the macroblock above in another slice: the left column alone.
    img->mb_data[img->current_mb_nr - kPictureWidth / 16].slice_nr = 5;
    ASSERT_EQ(H26L_intrapred16x16(img, 2), 0);
    EXPECT_EQ(img->mpr[0], 77);
    EXPECT_EQ(H26L_intrapred16x16(img, 4), 1);
}

TEST_F(H26LTools, Intra8x8ReplacesOtherModesByDc)
{
    AtMacroblock(1, 1);
    for (int i = 0; i < 8; ++i) {
        At(plane, 16 + i, 15) = 40;
        At(plane, 15, 16 + i) = 80;
    }
    SetGrid(3);
    ASSERT_EQ(H26L_intrapred8x8(img, 0), 0);
    EXPECT_EQ(img->mpr[0], (8 * 40 + 8 * 80 + 8) >> 4);
    img->ipred[0][1] = -1;  // top missing: left DC
    ASSERT_EQ(H26L_intrapred8x8(img, 0), 0);
    EXPECT_EQ(img->mpr[7 * 16 + 7], 80);
    img->ipred[1][1] = 4;  // horizontal stays horizontal
    ASSERT_EQ(H26L_intrapred8x8(img, 0), 0);
    EXPECT_EQ(img->mpr[16 * 3 + 5], 80);
}

TEST_F(H26LTools, InverseTransforms)
{
    uint8_t pred[16 * 16], out[16 * 16];
    for (int i = 0; i < 256; ++i) pred[i] = uint8_t(i);
    int16_t coef[64] = {};
    H26L_Idct_4x4(out, 16, coef, pred, 16, img->clip);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(out[y * 16 + x], pred[y * 16 + x]);
    H26L_luma_idct_8x8(out, pred, coef, 16, img->clip);
    EXPECT_EQ(0, std::memcmp(out + 7 * 16, pred + 7 * 16, 8));
    // One coefficient of the first horizontal frequency: p + 1, 1, 0, -1 along x.
    std::memset(pred, 100, sizeof pred);
    coef[4] = 64;
    H26L_Idct_4x4(out, 16, coef, pred, 16, img->clip);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(out[y * 16 + 0], 101);
        EXPECT_EQ(out[y * 16 + 1], 101);
        EXPECT_EQ(out[y * 16 + 2], 100);
        EXPECT_EQ(out[y * 16 + 3], 99);
    }
    // A DC of 64 d adds d to every sample of an 8x8 block; the result clips.
    coef[4] = 0;
    coef[0] = 64 * 200;
    H26L_luma_idct_8x8(out, pred, coef, 16, img->clip);
    EXPECT_EQ(out[7 * 16 + 7], 255);
    // The intra 16x16 DC transform: one level spreads to all 16 blocks,
    // scaled ((dequant_coef[q % 6][0] * f) << (q / 6)) >> 2 with q = qp + 8.
    std::memset(img->coef_block, 0, sizeof img->coef_block);
    img->coef_block[0] = 3;
    img->qp = 0;
    H26L_itrans_2(img);
    for (int b = 0; b < 16; ++b) EXPECT_EQ(img->coef_block[16 * b], 30) << b;
}

TEST_F(H26LTools, BothInterpolationSets)
{
    uint8_t* ref = img->ref_luma[0];
    auto predict = [&](const H26LLumaBlock* table, int dx, int dy) {
        img->mv_frac_x = dx;
        img->mv_frac_y = dy;
        table[4 * dy + dx](0, 8, 8, img, img->mpr, 4, 4);
        return img->mpr[0];
    };
    std::mt19937 rng(1);
    for (int y = -16; y < kPictureHeight + 16; ++y)
        for (int x = -16; x < kPictureWidth + 16; ++x) At(ref, x, y) = uint8_t(rng());
    // (0, 0) copies in either set; its averaging form rounds up.
    for (const H26LLumaBlock* set : {bicubic_block, tap_block}) {
        EXPECT_EQ(predict(set, 0, 0), At(ref, 8, 8));
        img->mpr[0] = 11;
        set == bicubic_block ? bicubic_block_add_ave[0](0, 8, 8, img, img->mpr, 4, 4)
                             : tap_block_add_ave[0](0, 8, 8, img, img->mpr, 4, 4);
        EXPECT_EQ(img->mpr[0], (At(ref, 8, 8) + 11 + 1) >> 1);
    }
    // The two-tap set drops quarter fractions and averages half positions.
    EXPECT_EQ(predict(tap_block, 1, 0), At(ref, 8, 8));
    EXPECT_EQ(predict(tap_block, 3, 3), At(ref, 8, 8));
    EXPECT_EQ(predict(tap_block, 2, 0), (At(ref, 8, 8) + At(ref, 9, 8) + 1) >> 1);
    const int h0 = (At(ref, 8, 8) + At(ref, 9, 8) + 1) >> 1, h1 = (At(ref, 8, 9) + At(ref, 9, 9) + 1) >> 1;
    EXPECT_EQ(predict(tap_block, 2, 2), (h0 + h1 + 1) >> 1);

    // Bicubic: constant areas stay, 0 255 255 0 clips, rounding 7 across and 8 down.
    auto row = [&](int a, int b, int c, int d) {
        At(ref, 7, 8) = uint8_t(a), At(ref, 8, 8) = uint8_t(b), At(ref, 9, 8) = uint8_t(c), At(ref, 10, 8) = uint8_t(d);
    };
    auto column = [&](int a, int b, int c, int d) {
        At(ref, 8, 7) = uint8_t(a), At(ref, 8, 8) = uint8_t(b), At(ref, 8, 9) = uint8_t(c), At(ref, 8, 10) = uint8_t(d);
    };
    row(90, 90, 90, 90);
    EXPECT_EQ(predict(bicubic_block, 2, 0), 90);
    row(0, 255, 255, 0);
    EXPECT_EQ(predict(bicubic_block, 2, 0), 255);
    row(0, 0, 1, 1);  // taps sum to 8
    EXPECT_EQ(predict(bicubic_block, 2, 0), 0);
    column(0, 0, 1, 1);
    EXPECT_EQ(predict(bicubic_block, 0, 2), 1);
    column(0, 10, 20, 30);
    EXPECT_EQ(predict(bicubic_block, 0, 1), (-4 * 0 + 53 * 10 + 18 * 20 - 3 * 30 + 32) >> 6);
    // Two passes at (2, 2): (sum + 1) >> 1 down, then (sum + 63) >> 7 across.
    int t[4];
    for (int c = 0; c < 4; ++c) {
        const int x = 7 + c;
        t[c] = (-At(ref, x, 7) + 9 * At(ref, x, 8) + 9 * At(ref, x, 9) - At(ref, x, 10) + 1) >> 1;
    }
    const int expected = std::clamp((-t[0] + 9 * t[1] + 9 * t[2] - t[3] + 63) >> 7, 0, 255);
    EXPECT_EQ(predict(bicubic_block, 2, 2), expected);

    // Chroma with no fraction copies; with weights it is bilinear.
    uint8_t dst[64];
    uint8_t* cref = img->fb->picbuf_short[1]->chroma[0];
    cref[0] = 50, cref[1] = 150, cref[img->chroma_stride] = 90, cref[img->chroma_stride + 1] = 10;
    H26L_ChromaBlockInterpolate4x4(dst, cref, img->chroma_stride, 64, 0, 0, 0);
    EXPECT_EQ(dst[0], 50);
    EXPECT_EQ(dst[1], 150);
    H26L_ChromaBlockInterpolate4x4(dst, cref, img->chroma_stride, 16, 16, 16, 16);
    EXPECT_EQ(dst[0], (16 * (50 + 150 + 90 + 10) + 32) >> 6);
}

TEST_F(H26LTools, BlocksFarOutsideThePictureReadOnlyReplicatedEdges)
{
    uint8_t* ref = img->ref_luma[0];
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) At(ref, x, y) = uint8_t(x + 3 * y + 7);
    img->mv_frac_x = 1;
    img->mv_frac_y = 3;
    // Far beyond the 16-sample border; with the border unfilled the result
    // must still be that of endless replicated edges.
    bicubic_block[13](0, -40, -40, img, img->mpr, 16, 16);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(img->mpr[i], At(ref, 0, 0));
    bicubic_block[13](0, kPictureWidth + 30, kPictureHeight + 30, img, img->mpr, 16, 16);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(img->mpr[i], At(ref, kPictureWidth - 1, kPictureHeight - 1));
}

TEST_F(H26LTools, NormalAndStrongEdgeFilters)
{
    // Rows across a vertical edge at qp 28: alpha 80, beta 13, tC0(bS 2) 5;
    // one strength covers four rows, and a strength of 0 leaves its rows.
    auto rows = [](uint8_t (&b)[16][8], int left, int right) {
        for (auto& r : b)
            for (int i = 0; i < 8; ++i) r[i] = uint8_t(i < 4 ? left : right);
    };
    uint8_t edge[16][8];
    rows(edge, 100, 110);
    const uint8_t strength[4] = {2, 0, 0, 0};
    const uint8_t tc0[5] = {255, 4, 5, 7, 7};
    H26L_H264_EdgeLoop_jm61e_C(&edge[0][4], strength, 80, 13, tc0, 8, 0, 0);
    const uint8_t filtered[8] = {100, 100, 102, 104, 106, 107, 110, 110};
    EXPECT_EQ(0, std::memcmp(edge[3], filtered, 8));
    EXPECT_EQ(edge[4][3], 100);
    // Past alpha nothing changes.
    rows(edge, 0, 200);
    H26L_H264_EdgeLoop_jm61e_C(&edge[0][4], strength, 80, 13, tc0, 8, 0, 0);
    EXPECT_EQ(edge[0][3], 0);
    EXPECT_EQ(edge[0][4], 200);
    // Strong filter on a gentle step smooths three samples each side.
    uint8_t strong[16 * 8];
    for (int r = 0; r < 16; ++r)
        for (int i = 0; i < 8; ++i) strong[r * 8 + i] = i < 4 ? 60 : 64;
    H26L_H264_IntraStrongerEdgeLoop_jm61e_C(strong + 4, 80, 13, 0, 8);
    EXPECT_EQ(strong[3], (60 + 120 + 120 + 128 + 64 + 4) >> 3);
    EXPECT_EQ(strong[1], (120 + 180 + 60 + 60 + 64 + 4) >> 3);
    EXPECT_EQ(strong[4], (64 + 128 + 128 + 120 + 60 + 4) >> 3);
}

TEST_F(H26LTools, BoundaryStrengths)
{
    uint8_t bs[32];
    auto mb = [&](int mx, int my) -> H26LMacroblock& { return img->mb_data[my * (kPictureWidth / 16) + mx]; };
    // An intra macroblock in the first row: no top edge, internal edges 3.
    mb(1, 0) = H26LMacroblock{};
    mb(1, 0).mb_type = MB_I4x4;
    H26L_getbs(img, bs, 1, 0);
    EXPECT_EQ(bs[0], 4);
    EXPECT_EQ(bs[16], 0);
    EXPECT_EQ(bs[5], 3);
    EXPECT_EQ(bs[21], 3);
    // Inter neighbours without coefficients: vectors 4 apart give 1, 3 apart 0.
    img->picture_type = H26L_P;
    img->field_coding = 0;
    mb(0, 1) = mb(1, 1) = H26LMacroblock{};
    mb(0, 1).mb_type = mb(1, 1).mb_type = MB_16x16;
    const int left = H26L_block_index(img, 0, 4), cur = H26L_block_index(img, 4, 4);
    img->p_mv_first[left][0] = 0;
    img->p_mv_first[cur][0] = 4;
    H26L_getbs(img, bs, 1, 1);
    EXPECT_EQ(bs[0], 1);
    EXPECT_EQ(bs[4], 0);
    img->p_mv_first[cur][0] = 3;
    H26L_getbs(img, bs, 1, 1);
    EXPECT_EQ(bs[0], 0);
    // Several-reference P pictures never get strength 1.
    img->p_mv_first[cur][0] = 40;
    img->picture_type = H26L_P_MULTI;
    H26L_getbs(img, bs, 1, 1);
    EXPECT_EQ(bs[0], 0);
    // Coefficients make 2; the alternative tool set keeps only the 8x8 grid.
    mb(1, 1).coded_blocks = 0xFFFF;
    H26L_getbs(img, bs, 1, 1);
    EXPECT_EQ(bs[0], 2);
    EXPECT_EQ(bs[4], 2);
    img->hk_mode = 1;
    H26L_getbs(img, bs, 1, 1);
    EXPECT_EQ(bs[4], 0);
    EXPECT_EQ(bs[8], 2);
    EXPECT_EQ(bs[12], 0);
    EXPECT_EQ(bs[20], 0);
    EXPECT_EQ(bs[24], 2);
    img->hk_mode = 0;
}

TEST_F(H26LTools, LowestQuantiserLeavesEveryEdge)
{
    std::mt19937 rng(2);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) At(plane, x, y) = uint8_t(rng() % 8 + (x / 4 % 2) * 20);
    std::vector<uint8_t> before(plane - 16 * img->luma_stride - 16, plane + (kPictureHeight + 15) * img->luma_stride);
    for (int i = 0; i < img->mb_count; ++i) {
        img->mb_data[i] = H26LMacroblock{};
        img->mb_data[i].mb_type = MB_I16x16;
        img->mb_data[i].qp = -8;
    }
    uint8_t* chroma[2] = {img->fb->picbuf_short[0]->chroma[0], img->fb->picbuf_short[0]->chroma[1]};
    H26L_DeblockFrame(img, plane, chroma);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), plane - 16 * img->luma_stride - 16));
    for (int i = 0; i < img->mb_count; ++i) img->mb_data[i].qp = 30;
    H26L_DeblockFrame(img, plane, chroma);
    EXPECT_FALSE(std::equal(before.begin(), before.end(), plane - 16 * img->luma_stride - 16));
}

TEST_F(H26LTools, MotionVectorPrediction)
{
    AtMacroblock(1, 1);
    for (int i = 0; i < img->mb_count; ++i) img->mb_data[i].slice_nr = 0;
    std::memset(img->p_ref, 0, size_t(kPictureWidth * kPictureHeight / 16));
    auto set = [&](int bx, int by, int x, int y, int ref) {
        const int i = H26L_block_index(img, img->block_x + bx, img->block_y + by);
        img->p_mv_first[i][0] = int16_t(x);
        img->p_mv_first[i][1] = int16_t(y);
        img->p_ref[i] = int8_t(ref);
    };
    int pred[2];
    // Right 8x16 partition: above-right and left both use the reference: above-right wins.
    set(1, 0, 10, 10, 0);    // left of the right partition (inside the macroblock)
    set(2, -1, 20, 20, 0);   // above
    set(4, -1, 30, 30, 0);   // above-right (next macroblock's bottom row)
    H26L_SetMotionVectorPredictor(img, pred, 0, img->p_ref, img->p_mv_first, 2, 0, 8, 16);
    EXPECT_EQ(pred[0], 30);
    // Lower 16x8: above-right unavailable, above-left stands in; left uses
    // another reference, above and above-left do: the median.
    set(-1, 2, 5, 5, 1);
    set(0, 1, 40, 8, 0);
    set(-1, 1, 60, 2, 0);
    H26L_SetMotionVectorPredictor(img, pred, 0, img->p_ref, img->p_mv_first, 0, 2, 16, 8);
    EXPECT_EQ(pred[0], 40);
    EXPECT_EQ(pred[1], 5);
    // A 4x4 block touching the right edge below the top row: above-left stands in.
    set(3, 0, 1, 1, 0);     // above
    set(2, 1, 2, 2, 1);     // left, other reference
    set(2, 0, 7, 7, 1);     // above-left, other reference
    set(4, 0, 99, 99, 0);   // would be above-right, but is not yet decoded
    H26L_SetMotionVectorPredictor(img, pred, 0, img->p_ref, img->p_mv_first, 3, 1, 4, 4);
    EXPECT_EQ(pred[0], 1) << "only the block above uses the reference";
}

TEST(H26LQuantiser, WrapsFrom39ToMinus8AndDirectVectorsRound)
{
    // One intra 16x16 macroblock at qp 39 with a delta of +1.
    BitWriter bits;
    bits.Ue(1);  // I type 1: intra 16x16, vertical, no coded blocks
    bits.Se(1);
    bits.Eob();
    std::vector<uint8_t> frame = MakeFrame(0, 39, bits);
    TestDecoder dec(16, 16);
    H26LImageContext* img = dec.Open(frame);
    ASSERT_NE(img, nullptr);
    ASSERT_EQ(dec.Decode(frame, 0, 0), 2);
    EXPECT_EQ(img->mb_data[0].qp, -8);

    // A delta far below: the quantiser would leave the tables; the picture fails.
    BitWriter low;
    low.Ue(1);
    low.Se(-60);
    low.Eob();
    std::vector<uint8_t> lowFrame = MakeFrame(0, 0, low);
    EXPECT_EQ(dec.Decode(lowFrame, 0, 0), -1);

    // Direct vectors from a co-located (-3, 5) at ratios 1/2 and -1/2.
    for (int flags : {int(FLAG_BICUBIC), 0}) {
        std::mt19937 rng(4);
        BitWriter i0, p, b;
        WriteFlatIntraPicture(i0, 32, 32, rng);
        WriteUniformMotionP(p, 4, -3, 5);
        WriteAllSkipped(b, 4);
        std::vector<uint8_t> fi = MakeFrame(flags, 0, i0), fp = MakeFrame(flags, 0, p), fb = MakeFrame(flags, 0, b);
        TestDecoder d(32, 32);
        H26LImageContext* c = d.Open(fi);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(d.Decode(fi, 0, 1), 2);
        ASSERT_EQ(d.Decode(fp, 1, 1), 2);
        ASSERT_EQ(d.Decode(fb, 2, 1), 2);
        const int fw[2] = {flags ? -1 : 0, 2}, bw[2] = {flags ? 1 : 0, -2};
        EXPECT_EQ(c->direct_fw_mv[0][0], fw[0]);
        EXPECT_EQ(c->direct_fw_mv[0][1], fw[1]);
        EXPECT_EQ(c->direct_bw_mv[0][0], bw[0]);
        EXPECT_EQ(c->direct_bw_mv[0][1], bw[1]);
    }
}

TEST(H26LIntra16x16, DcOnlyBlocksCarryTheirResidual)
{
    // One intra 16x16 DC macroblock with a single DC level and no AC: every
    // block gets ((16 * 5 << 6) >> 2) / 64 = 20 on top of the 128 prediction.
    BitWriter bits;
    bits.Ue(3);  // I type 3: intra 16x16, DC prediction, no coded blocks
    bits.Se(0);
    bits.LevRun(Mapping::Inter, 5, 0);
    bits.Eob();
    std::vector<uint8_t> frame = MakeFrame(0, 28, bits), skip;
    BitWriter skipped;
    WriteAllSkipped(skipped, 1);
    skip = MakeFrame(0, 28, skipped);
    TestDecoder dec(16, 16);
    ASSERT_NE(dec.Open(frame), nullptr);
    ASSERT_EQ(dec.Decode(frame, 0, 0), 2);
    std::vector<Planes> out;
    ASSERT_EQ(dec.Decode(skip, 1, 0, &out), 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].y, std::vector<uint8_t>(256, 148));
}

TEST(H26LFrameStores, SizesAndBorders)
{
    std::mt19937 rng(8);
    BitWriter bits;
    const Planes pic = WriteFlatIntraPicture(bits, 16, 16, rng);
    std::vector<uint8_t> frame = MakeFrame(0, 0, bits);
    TestDecoder dec(16, 16);
    H26LImageContext* img = dec.Open(frame);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->luma_stride, 48);
    EXPECT_EQ(img->chroma_stride, 24);
    // Planes follow each other in the pool: a 48 x 48 luma and 24 x 24 chroma planes.
    const H26LFrameStore* s = img->fb->picbuf_short[0];
    EXPECT_EQ((s->chroma[0] - 8 * 24 - 8) - (s->luma - 16 * 48 - 16), 48 * 48 + H26L_POOL_REDZONE);
    EXPECT_EQ(s->chroma[1] - s->chroma[0], 24 * 24 + H26L_POOL_REDZONE);
    ASSERT_EQ(dec.Decode(frame, 0, 0), 2);
    const H26LFrameStore* ref = img->fb->picbuf_short[0];
    EXPECT_EQ(ref->luma[-16 * 48 - 16], pic.y[0]);
    EXPECT_EQ(ref->luma[(15 + 16) * 48 + 15 + 16], pic.y[255]);
    EXPECT_EQ(ref->chroma[1][-8 * 24 - 8], pic.v[0]);
}

}  // namespace
