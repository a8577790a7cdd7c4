// Dequantisation and the inverse transforms against worked values.
#include <gtest/gtest.h>

#include <vector>

#include "SvacDsp.h"
#include "decoders/SvacDec.h"

namespace {

class SvacTransform : public testing::Test {
protected:
    void SetUp() override { QX_SVAC_Dec_Init(0); }
    int32_t block[64];
};

TEST_F(SvacTransform, DequantisationPlacesAndScalesCoefficients)
{
    struct Case {
        bool eight;
        int scan;
        std::vector<std::pair<int, int>> pairs;  // (step, level), last coefficient first
        int qp;
        int position;
        int64_t value;
    };
    const Case cases[] = {
        {true, 0, {{1, 8}}, 0, 0, 256},                             // weight 32
        {true, 0, {{1, 8}}, 7, 0, 512},                             // one step up doubles
        {true, 0, {{1, 3}}, 13, 0, 3 * 60 * 2},                     // weight row 6, shift 1
        {true, 0, {{2, 1}}, 0, 8, 30},                              // scan index 1 is position 8, weight class 1
        {true, 1, {{33, 5}}, 0, 45, 5 * 28},                        // field scan index 32 lands on 45 (class 5)
        {true, 1, {{49, 5}}, 0, 45, 5 * 28},                        // and so does index 48
        {true, 0, {{65, 2}}, 0, 0, 64},                             // a step past the end wraps within the block
        {true, 0, {{1, 32767}}, 63, 0, int64_t(32767) * 32 * 512},  // row 0, shift 9
        {true, 0, {{1, -32768}}, 63, 0, int64_t(-32768) * 32 * 512},
        {false, 0, {{1, 5}, {1, 7}}, 0, 0, 7 * 16},  // stored second: the first of the scan (DC)
        {false, 0, {{1, 5}, {1, 7}}, 0, 4, 5 * 16},
        {false, 1, {{2, 1}}, 6, 1, 31},  // field scan index 1 is position 1, class 4
    };
    for (const Case& c : cases) {
        int16_t pairs[4][2];
        for (size_t i = 0; i < c.pairs.size(); ++i) {
            pairs[i][0] = int16_t(c.pairs[i].first);
            pairs[i][1] = int16_t(c.pairs[i].second);
        }
        std::fill(block, block + 64, 12345);
        (c.eight ? svac_dequant8 : svac_dequant4)(pairs, block, c.qp, int(c.pairs.size()), c.scan);
        const int n = c.eight ? 64 : 16;
        for (int p = 0; p < n; ++p) {
            const bool coded = p == c.position || (c.pairs.size() == 2 && (p == 0 || p == 4));
            if (!coded) {
                ASSERT_EQ(block[p], 0) << "position " << p;
            }
        }
        EXPECT_EQ(block[c.position], c.value) << "position " << c.position << " qp " << c.qp;
    }
}

template <typename P>
std::vector<P> flat(int stride_samples, int rows, int value)
{
    return std::vector<P>(size_t(stride_samples) * rows, P(value));
}

TEST_F(SvacTransform, DcOfEightRaisesEverySampleByOne)
{
    auto pic = flat<uint8_t>(16, 8, 100);
    int16_t pairs[1][2] = {{1, 8}};
    svac_dequant8(pairs, block, 0, 1, 0);
    svac_idct8_add[0](pic.data(), block, 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(pic[y * 16 + x], x < 8 ? 101 : 100) << x << "," << y;
}

TEST_F(SvacTransform, BasisRowsAndClippingAtBothDepths)
{
    // One vertical frequency: the second pass applies the transform's column of weights.
    std::fill(block, block + 64, 0);
    block[1] = 2048;
    auto pic8 = flat<uint8_t>(8, 8, 100);
    svac_idct8_add[0](pic8.data(), block, 8);
    const int t8[8] = {12, 10, 6, 3, -3, -6, -10, -12};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(pic8[y * 8 + x], 100 + t8[y]);

    std::fill(block, block + 16, 0);
    block[1] = 256;
    auto pic4 = flat<uint16_t>(4, 4, 600);
    svac_idct4_add[2](reinterpret_cast<uint8_t*>(pic4.data()), block, 8);
    const int t4[4] = {5, 2, -2, -5};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ASSERT_EQ(pic4[y * 4 + x], 600 + t4[y]);

    // DC 2432 adds 10, DC -1280 subtracts 5: clipped to 1023 and 0.
    std::fill(block, block + 64, 0);
    block[0] = 2432;
    auto high = flat<uint16_t>(8, 8, 1020);
    svac_idct8_add[2](reinterpret_cast<uint8_t*>(high.data()), block, 16);
    for (uint16_t v : high) ASSERT_EQ(v, 1023);
    std::fill(block, block + 64, 0);
    block[0] = -1280;
    auto low = flat<uint8_t>(8, 8, 3);
    svac_idct8_add[0](low.data(), block, 8);
    for (uint8_t v : low) ASSERT_EQ(v, 0);
}

}  // namespace
