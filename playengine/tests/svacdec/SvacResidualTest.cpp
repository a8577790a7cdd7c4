// Coded block patterns, quantiser changes and run-level residual blocks read
// with the Exp-Golomb codes, from bits the test writer makes.
#include <gtest/gtest.h>

#include "SvacResidual.h"
#include "SvacTestDecoder.h"

using namespace svactest;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Writes a k-th order Exp-Golomb code: the high part as an ordinary ue code, then the k low bits
// as they are. With k = 2, value 187 becomes ue(46) followed by the bits 11. Order 0 has no low
// bits and is plain ue.
void order_k(BitWriter& w, uint32_t value, int k)
{
    w.ue(value >> k);
    if (k) w.u(k, value & ((1u << k) - 1));
}

// Fixture that decodes a tiny real stream to get a working context, then points its bit reader at
// hand-written codes. A test calls open first, since the context is null until then, and read_from
// before each run of parsing calls.
class Residual : public testing::Test {
protected:
    void open(int chroma_format)
    {
        Sps s;
        s.chroma_format = chroma_format;
        d.decode(concat({nal(kSps, sps(s)), nal(kPps, pps(Pps{})), intra_slice(0, 4, 1)}));
        ctx = d.context();
        // With the flag cleared, quantiser changes are present in the bits; one test sets it again
        // to see them left out.
        ctx->fixed_slice_qp_flag = 0;
        // Replaces the step that would add the residual to the picture with one that records the
        // pairs. It ignores the picture pointer, which is why the tests can pass null as
        // destination.
        ctx->residual.add_block = [](SvacContext*, const int16_t (*pairs)[2], int count, int, int, uint8_t*, int,
                                     int, int size) {
            blocks.push_back({});
            for (int i = 0; i < count; ++i) blocks.back().emplace_back(pairs[i][0], pairs[i][1]);
            sizes.push_back(size);
        };
        // The records are static and outlive a single test, so old ones are dropped here.
        blocks.clear();
        sizes.clear();
    }
    void read_from(BitWriter& w)
    {
        w.trailing();
        // The bytes go into a member so that they outlive this call while the reader works through
        // them; its length is given in bits.
        bits = w.bytes();
        svac_bits_init(&ctx->br, bits.data(), int64_t(bits.size()) * 8);
    }

    TestDecoder d;
    SvacContext* ctx = nullptr;
    std::vector<uint8_t> bits;
    // Static because the recording lambda captures nothing and so has no fixture object to write
    // to.
    static inline std::vector<std::vector<std::pair<int, int>>> blocks;
    static inline std::vector<int> sizes;
};

TEST_F(Residual, IntraPatternsAndQuantisers)
{
    open(1);
    BitWriter w;
    w.se(10);    // intra value 1: pattern code 0 (63) is not read, the change is
    w.ue(4);     // intra value 0, code 4: pattern 0, no change read
    w.ue(1);     // code 1: pattern 15, four sub-block codes
    for (int c : {0, 1, 2, 15}) w.ue(c);
    w.se(-20);
    read_from(w);
    ctx->qp = 50;
    // A non-zero argument is the pattern code plus one, already known to the caller; zero means
    // that the code is read from the bits.
    ASSERT_EQ(QX_SVACDEC_get_cbp_and_qp(ctx, 1), 0);
    EXPECT_EQ(ctx->cbp, 63);
    EXPECT_EQ(ctx->qp, 4);  // 50 + 10 wraps modulo 56
    ASSERT_EQ(QX_SVACDEC_get_cbp_and_qp(ctx, 0), 0);
    EXPECT_EQ(ctx->cbp, 0);
    EXPECT_EQ(ctx->qp, 4);
    ASSERT_EQ(QX_SVACDEC_get_cbp_and_qp(ctx, 0), 0);
    EXPECT_EQ(ctx->cbp, 15);
    // Sub-block codes go through a table of their own: 0, 1, 2 and 15 give 15, 0, 7 and 9. They
    // come before the quantiser change.
    EXPECT_EQ((std::vector<int>(ctx->sub_cbp, ctx->sub_cbp + 4)), (std::vector<int>{15, 0, 7, 9}));
    EXPECT_EQ(ctx->qp, 40);  // 4 - 20 wraps modulo 56

    CaptureStderr();
    // 65 stands for code 64, one past the last legal code, and is refused without reading the
    // bits.
    EXPECT_EQ(QX_SVACDEC_get_cbp_and_qp(ctx, 65), -2);
    EXPECT_EQ(GetCapturedStderr(), "illegal intra cbp code64\n");
}

TEST_F(Residual, InterPatternsQuantisersAndFixedQuantiser)
{
    open(1);
    BitWriter w;
    w.ue(2);  // inter 63
    w.se(10);
    w.ue(0);  // inter 0: nothing more
    w.ue(70);  // illegal
    w.ue(2);   // with a fixed quantiser: no change read
    read_from(w);
    ctx->qp = 60;
    decode_cbp_qp_inter(ctx);
    EXPECT_EQ(ctx->cbp, 63);
    // The inter path wraps differently from the intra one: 70 AND 63 is 6, where modulo 56 would
    // give 14.
    EXPECT_EQ(ctx->qp, 6);  // 60 + 10 AND 63
    decode_cbp_qp_inter(ctx);
    EXPECT_EQ(ctx->cbp, 0);
    ctx->cbp = 0;
    CaptureStderr();
    decode_cbp_qp_inter(ctx);
    EXPECT_EQ(GetCapturedStderr(), "illegal inter cbp 70\n");
    EXPECT_EQ(ctx->cbp, 0);
    ctx->fixed_slice_qp_flag = 1;
    // This read gets the right code only if the illegal 70 before it used up its own bits and no
    // more.
    decode_cbp_qp_inter(ctx);
    EXPECT_EQ(ctx->cbp, 63);
    EXPECT_EQ(ctx->qp, 6);
}

TEST_F(Residual, FourTwoTwoCodesItsChromaPatternApart)
{
    open(2);
    BitWriter w;
    w.ue(5);  // 8x8 intra value 4 (luma code 3: 11), chroma code 5: 14, the lower blocks among them
    w.se(1);
    w.ue(3);  // 4x4 intra: luma code 3, chroma code 0 (15)
    w.ue(0);
    // Luma pattern 11 is binary 1011, so block 2 is not coded and has no sub-block code.
    for (int i = 0; i < 3; ++i) w.ue(0);  // sub-block patterns of blocks 0, 1 and 3
    w.se(0);
    read_from(w);
    ctx->qp = 20;
    ASSERT_EQ(QX_SVACDEC_get_cbp_and_qp(ctx, 4), 0);
    // The chroma pattern sits above the four luma bits: 11 + 14 x 16 = 235.
    EXPECT_EQ(ctx->cbp, 11 + 14 * 16);
    EXPECT_EQ(ctx->qp, 21);
    ASSERT_EQ(QX_SVACDEC_get_cbp_and_qp(ctx, 0), 0);
    EXPECT_EQ(ctx->cbp, 11 + 15 * 16);
    // Results are stored by block number, so the third code read lands in entry 3.
    EXPECT_EQ(ctx->sub_cbp[3], 15);
}

TEST_F(Residual, GivenRowsOfTheFirstIntraTable)
{
    struct Row {
        int code, level, step;
    };
    // Codes come in pairs, the even one positive and the odd one negative, for the same step and
    // magnitude.
    const Row rows[] = {{0, 1, 1}, {1, -1, 1}, {2, 1, 2}, {3, -1, 2}, {4, 1, 3}, {5, -1, 3},
                        {22, 2, 1}, {23, -2, 1}, {56, 1, 23}, {57, -1, 23}};
    open(1);
    BitWriter w;
    for (const Row& r : rows) {
        order_k(w, r.code, 2);
        order_k(w, 60 + 2 * 20, 2);  // escape (even: positive), step 21: beyond every table's level_add
        order_k(w, 200, 1);          // magnitude 201 moves to the last table
        order_k(w, 0, 2);            // its end code
    }
    order_k(w, 58, 2);  // an empty block
    read_from(w);
    // All blocks lie back to back in one run of bits, so a code read with the wrong length would
    // also upset the rows after it.
    for (const Row& r : rows) {
        ASSERT_EQ(decode_residual_block(ctx, ctx, SvacTableSet::Intra, 1, 30, nullptr, 0), 0) << r.code;
        const std::vector<std::pair<int, int>> expected{{r.step, r.level}, {21, 201}};
        EXPECT_EQ(blocks.back(), expected) << r.code;
    }
    ASSERT_EQ(decode_residual_block(ctx, ctx, SvacTableSet::Intra, 1, 30, nullptr, 0), 0);
    // An empty block still reaches add_block, with a count of zero; otherwise the last record
    // would be that of the row before.
    EXPECT_TRUE(blocks.back().empty());
    EXPECT_EQ(sizes.back(), 8);
}

TEST_F(Residual, BlocksEndAfterTheirLastPairWithoutAnEndCode)
{
    open(1);
    BitWriter w;
    // An 8x8 block stops after 65 pairs and a 4x4 block after 17, one more than their samples. No
    // end code is written, so a decoder looking for one would eat the start of the next block.
    for (int i = 0; i < 65; ++i) {
        order_k(w, 60 + 2 * 30 - (i & 1), 2);  // step 31, alternating signs
        order_k(w, 99, 1);
    }
    for (int i = 0; i < 17; ++i) {
        order_k(w, 60 + 2 * 10, 2);  // step 11: level_add 2 in the first table, then 1
        w.ue(50);                     // order-1 magnitude 2 x 50 + 1
        w.u(1, 1);
    }
    read_from(w);
    ASSERT_EQ(decode_residual_block(ctx, ctx, SvacTableSet::Intra, 1, 30, nullptr, 0), 0);
    ASSERT_EQ(blocks.back().size(), 65u);
    EXPECT_EQ(blocks.back()[0], std::make_pair(31, 100));
    EXPECT_EQ(blocks.back()[1], std::make_pair(31, -100));
    ASSERT_EQ(decode_residual_block_4x4(ctx, ctx, 30, nullptr, 0), 0);
    ASSERT_EQ(blocks.back().size(), 17u);
    // The coded 101 gets the table's level_add: 101 + 2 = 103 for the first pair, 101 + 1 = 102
    // once the table has changed.
    EXPECT_EQ(blocks.back()[0], std::make_pair(11, 103));
    EXPECT_EQ(blocks.back()[1], std::make_pair(11, 102));
    EXPECT_EQ(sizes.back(), 4);
}

TEST_F(Residual, BadCodesFailTheBlock)
{
    open(1);
    struct Case {
        std::function<void(BitWriter&)> write;
        bool four;
        const char* line;
    };
    // An escape code c means step (c - 59) / 2 + 1, so 187 gives 65 and 91 gives 17, each one past
    // the block's size. The third case is a ue code with 31 leading zeros. The missing row comes
    // last, because the check after the loop relies on it having been reported.
    const Case cases[] = {
        {[](BitWriter& w) { order_k(w, 59 + 2 * 64, 2); }, false, "run 65 is too large\n"},
        {[](BitWriter& w) { order_k(w, 59 + 2 * 16, 2); }, true, "run 17 is too large\n"},
        {[](BitWriter& w) { w.u(24, 0); w.u(8, 1); }, false, "log >= 0 failed at lib/bitstream:773.\nget_ue_code: value too larger\n"},
        {[](BitWriter& w) { order_k(w, 0, 2); order_k(w, 7, 2); }, false,
         "svac decoder: run-level code 7 has no known table row\n"},
    };
    for (const Case& c : cases) {
        BitWriter w;
        c.write(w);
        read_from(w);
        CaptureStderr();
        const int r = c.four ? decode_residual_block_4x4(ctx, ctx, 30, nullptr, 0)
                             : decode_residual_block(ctx, ctx, SvacTableSet::Intra, 1, 30, nullptr, 0);
        EXPECT_EQ(r, -8) << c.line;
        EXPECT_EQ(GetCapturedStderr(), c.line);
    }
    // A missing row is reported once per instance.
    BitWriter w;
    order_k(w, 7, 2);
    read_from(w);
    CaptureStderr();
    // The block still fails with the same result; just the message is held back.
    EXPECT_EQ(decode_residual_block(ctx, ctx, SvacTableSet::Intra, 1, 30, nullptr, 0), -8);
    EXPECT_EQ(GetCapturedStderr(), "");
}

}  // namespace
