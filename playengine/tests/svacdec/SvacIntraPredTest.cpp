// Intra prediction routines and the base-layer upsampling against worked values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SvacDsp.h"
#include "decoders/SvacDec.h"

namespace {

// Calls the intra prediction and upsampling routines through their function tables and compares
// the samples with values worked out by hand. SetUp runs the decoder's init before a test uses the
// tables. Block holds the output and Neighbours the edge samples; both hand out byte pointers, so
// that one table signature serves 8-bit and 16-bit samples. The tables are indexed by depth first
// and mode second, with depth index 0 for 8 bits and 2 for 10 bits.
class SvacIntraPred : public testing::Test {
protected:
    void SetUp() override { QX_SVAC_Dec_Init(0); }
};

// An 8x8 output area that starts at 0. A 4x4 block uses its upper left corner with the same
// stride.
template <typename P>
struct Block {
    std::vector<P> samples = std::vector<P>(64, P(0));
    uint8_t* data() { return reinterpret_cast<uint8_t*>(samples.data()); }
    // The stride is in bytes, 8 or 16, while at() counts in samples.
    int stride() const { return 8 * int(sizeof(P)); }
    P at(int x, int y) const { return samples[y * 8 + x]; }
};

// Neighbours T[i] = 10 i and L[i] = 100 + 7 i.
template <typename P>
struct Neighbours {
    // Index 0 is the corner and index i + 1 belongs to column or row i. The two corners differ (0
    // and 100), so a result tells which array the routine took it from.
    std::vector<P> T, L;
    Neighbours()
    {
        for (int i = 0; i < 18; ++i) {
            T.push_back(P(10 * i));
            L.push_back(P(100 + 7 * i));
        }
    }
    const uint8_t* top() const { return reinterpret_cast<const uint8_t*>(T.data()); }
    const uint8_t* left() const { return reinterpret_cast<const uint8_t*>(L.data()); }
};

TEST_F(SvacIntraPred, LumaModesGiveTheWorkedSamplesAtBothDepths)
{
    struct Sample {
        int mode, x, y, value;
    };
    // Hand-worked on T[i] = 10 i, L[i] = 100 + 7 i; the same for 4x4 and 8x8 blocks.
    const Sample samples[] = {
        {0, 3, 2, 40},   // vertical: T[x+1]
        {1, 0, 3, 128},  // horizontal: L[y+1]
        {2, 0, 0, 58},   // (F(0,10,20) = 10 + F(100,107,114) = 107) >> 1
        {3, 2, 1, 92},   // (F(40,50,60) = 50 + F(128,135,142) = 135) >> 1
        {4, 2, 0, 20},   // above the diagonal: F(T1, T2, T3)
        {4, 1, 3, 114},  // below: F(L1, L2, L3)
        {4, 2, 2, 29},   // on it: (L1 + 2 T0 + T1 + 2) >> 2
        {5, 3, 1, 114},  // filtered left only: F(L1, L2, L3)
        {6, 2, 3, 30},   // filtered top only: F(T2, T3, T4)
    };
    for (int depth : {0, 2}) {
        for (const Sample& s : samples) {
            for (bool eight : {false, true}) {
                const auto& table = eight ? intra_pred_l : intra_pred_l_4x4;
                if (depth == 0) {
                    Block<uint8_t> b;
                    Neighbours<uint8_t> n;
                    table[s.mode](b.data(), n.top(), n.left(), b.stride());
                    EXPECT_EQ(b.at(s.x, s.y), s.value) << "mode " << s.mode << " 8x8 " << eight;
                } else {
                    Block<uint16_t> b;
                    Neighbours<uint16_t> n;
                    // Each depth takes kSvacLumaModes consecutive entries, so the 10-bit modes
                    // start at twice that number.
                    table[2 * kSvacLumaModes + s.mode](b.data(), n.top(), n.left(), b.stride());
                    EXPECT_EQ(b.at(s.x, s.y), s.value) << "10-bit mode " << s.mode << " 8x8 " << eight;
                }
            }
        }
    }
}

TEST_F(SvacIntraPred, BlocksWriteOnlyTheirOwnSamplesAndConstantsAreMidGrey)
{
    Block<uint8_t> b;
    // The fill of 7 differs from the expected 128, so a write outside the 4x4 block would show.
    std::fill(b.samples.begin(), b.samples.end(), 7);
    Neighbours<uint8_t> n;
    intra_pred_l_4x4[7](b.data(), n.top(), n.left(), b.stride());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(b.at(x, y), x < 4 && y < 4 ? 128 : 7);
    Block<uint16_t> w;
    Neighbours<uint16_t> wn;
    intra_pred_c[2 * kSvacChromaModes + 6](w.data(), wn.top(), wn.left(), w.stride());
    for (uint16_t v : w.samples) ASSERT_EQ(v, 512);
}

TEST_F(SvacIntraPred, TenBitFlatAreasStayFlatInEveryMode)
{
    // 1000 does not fit in 8 bits, so a routine that handled these samples as bytes could not
    // return it.
    std::vector<uint16_t> T(18, 1000), L(18, 1000);
    for (int mode = 0; mode < 7; ++mode) {
        Block<uint16_t> b;
        intra_pred_l[2 * kSvacLumaModes + mode](b.data(), reinterpret_cast<uint8_t*>(T.data()),
                                                reinterpret_cast<uint8_t*>(L.data()), b.stride());
        for (uint16_t v : b.samples) ASSERT_EQ(v, 1000) << "mode " << mode;
        // Chroma mode 6 gives a constant mid-grey whatever its neighbours are, so mode 0 is run
        // again in its place.
        intra_pred_c[2 * kSvacChromaModes + (mode < 6 ? mode : 0)](b.data(), reinterpret_cast<uint8_t*>(T.data()),
                                                                   reinterpret_cast<uint8_t*>(L.data()), b.stride());
        for (uint16_t v : b.samples) ASSERT_EQ(v, 1000) << "chroma mode " << mode;
    }
}

TEST_F(SvacIntraPred, PlanePredictionWorkedValuesAndClipping)
{
    Block<uint8_t> b;
    Neighbours<uint8_t> n;
    // H is 1 x 20 + 2 x 40 + 3 x 60 + 4 x 80 = 600, b is (17 x 600 + 16) >> 5 = 319, and the
    // constant term is 16 x 236 = 3776.
    intra_pred_c[3](b.data(), n.top(), n.left(), b.stride());
    // H = 600, V = 420: b = 319, c = 223, a = 16 (80 + 156).
    EXPECT_EQ(b.at(0, 0), 67);
    EXPECT_EQ(b.at(7, 7), 186);
    // The gradients are measured from sample (3, 3), so only the constant term is left there.
    EXPECT_EQ(b.at(3, 3), (3776 + 16) >> 5);

    std::vector<uint16_t> T(10, 0), L(10, 0);
    // The step gives H = V = 10000 and b = c = 5313. The far corner reaches (32000 + 8 x 5313 +
    // 16) >> 5 = 2328 and must clip to 1023.
    for (int i = 5; i < 10; ++i) T[i] = L[i] = 1000;
    Block<uint16_t> w;
    intra_pred_c[2 * kSvacChromaModes + 3](w.data(), reinterpret_cast<uint8_t*>(T.data()),
                                           reinterpret_cast<uint8_t*>(L.data()), w.stride());
    EXPECT_EQ(w.at(0, 0), 4);  // (32000 - 6 x 5313 + 16) >> 5
    EXPECT_EQ(w.at(7, 7), 1023);
    // Falling edges: b = c = -5312, a = 0.
    for (int i = 0; i < 10; ++i) T[i] = L[i] = i <= 3 ? 1000 : i == 4 ? T[i] : 0;
    intra_pred_c[2 * kSvacChromaModes + 3](w.data(), reinterpret_cast<uint8_t*>(T.data()),
                                           reinterpret_cast<uint8_t*>(L.data()), w.stride());
    EXPECT_EQ(w.at(0, 0), 996);
    EXPECT_EQ(w.at(7, 7), 0);
}

TEST_F(SvacIntraPred, UpsamplingKeepsBaseSamplesAndFiltersBetweenThem)
{
    // Base rows -1..9, columns -1..9 (stride 16): a vertical step at column 4.
    const int stride = 16;
    std::vector<uint8_t> base(16 * stride);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < stride; ++c) base[r * stride + c] = uint8_t(c - 1 >= 4 ? 200 : 0);
    // Starting one row down and one column in leaves real samples on each side for the filter
    // taps.
    const uint8_t* src = base.data() + stride + 1;
    std::vector<uint8_t> out(16 * 16, 77);
    intra_pred_svc_l[0](out.data(), src, 16, stride, 8);
    for (int y = 0; y < 16; ++y) {
        // Even output columns copy the base samples. Odd ones use the taps -1, 9, 9, -1, so column
        // 7 lies between base columns 3 and 4. The rows are alike, so filtering between them
        // changes nothing.
        for (int k = 0; k < 8; ++k) ASSERT_EQ(out[y * 16 + 2 * k], k >= 4 ? 200 : 0) << k << "," << y;
        EXPECT_EQ(out[y * 16 + 5], 0);    // (-200 + 8) >> 4 clipped
        EXPECT_EQ(out[y * 16 + 7], 100);  // (9 x 200 - 200 + 8) >> 4
        EXPECT_EQ(out[y * 16 + 9], 213);  // (18 x 200 - 200 + 8) >> 4
    }

    std::vector<uint16_t> wide(16 * 16, 5);
    std::vector<uint16_t> out10(8 * 8, 9);
    // The offset of 17 samples is one row of 16 plus one column. The strides 16 and 32 are bytes,
    // that is 8 and 16 samples.
    intra_pred_svc_c[2](reinterpret_cast<uint8_t*>(out10.data()), reinterpret_cast<uint8_t*>(wide.data() + 17), 16, 32,
                        4);
    for (uint16_t v : out10) ASSERT_EQ(v, 5);

    testing::internal::CaptureStderr();
    std::vector<uint8_t> untouched(16 * 16, 77);
    // A size of 9 is over the limit: the routine must report it and return before it writes
    // anything.
    intra_pred_svc_l[0](untouched.data(), src, 16, stride, 9);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("n <= 8 failed at ", 0), 0u);
    EXPECT_EQ(untouched, std::vector<uint8_t>(16 * 16, 77));
}

}  // namespace
