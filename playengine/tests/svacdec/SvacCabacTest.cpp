// The CABAC engine and syntax elements against the test writer's encoder.
#include <gtest/gtest.h>

#include <random>

#include "SvacCabacSyntax.h"
#include "SvacCabacWriter.h"
#include "SvacTestDecoder.h"

using namespace svactest;

namespace {

// Writes known bins with the test writer's encoder and reads them back through the decoder's CABAC
// engine, so a difference in arithmetic, model choice or model adaptation shows up as a wrong
// value. The first tests drive the engine alone. The CabacElements tests write the bins of syntax
// elements by hand, call start(), and then run the elements' decode functions on a context taken
// from a decoded 2x2 picture. Reads must follow the order of the writes, because both sides adapt
// their models bin by bin. One slice test puts such bytes behind a slice header and runs the whole
// decoder.
enum class Kind { Context, Bypass, Terminate, Weighted };
// c1 selects the model of a Context bin and the first model of a Weighted bin; c2 matters only for
// Weighted. decode_bin ignores value, which the caller compares with its result.
struct Bin {
    Kind kind;
    int c1, c2, value;
};

// Must handle the same kinds as encode_bin, with the same models, or the two sides drift apart.
// The final -1 equals no bin value, so a kind without a case here would fail the comparison.
int decode_bin(SvacCabac* c, const Bin& b)
{
    switch (b.kind) {
    case Kind::Context: return svac_cabac_bin(c, &c->contexts[b.c1]);
    case Kind::Bypass: return svac_cabac_bypass(c);
    case Kind::Terminate: return svac_cabac_terminate(c);
    case Kind::Weighted: return cabac_decode_symbol_weight(c, &c->contexts[b.c1], &c->contexts[b.c2]);
    }
    return -1;
}

void encode_bin(CabacWriter& w, const Bin& b)
{
    switch (b.kind) {
    case Kind::Context: w.bin(b.c1, b.value); break;
    case Kind::Bypass: w.bypass(b.value); break;
    case Kind::Terminate: w.terminate(b.value); break;
    case Kind::Weighted: w.weighted(b.c1, b.c2, b.value); break;
    }
}

TEST(SvacCabac, RandomBinsOfEveryKindRoundTrip)
{
    // A fixed seed gives the same bins on each run, so a reported round and bin index can be
    // reproduced.
    std::mt19937 rng(58);
    for (int round = 0; round < 4; ++round) {
        // Skewed values per model so that models adapt both ways and flip.
        std::vector<double> p_one(kSvacCabacContexts);
        for (double& p : p_one) p = std::uniform_real_distribution<double>(0, 1)(rng);
        std::vector<Bin> bins;
        for (int i = 0; i < 50000; ++i) {
            Bin b{};
            const int k = rng() % 10;
            // Out of ten draws, 0..5 give Context, 6 and 7 Bypass, 8 Weighted and 9 Terminate.
            b.kind = k < 6 ? Kind::Context : k < 8 ? Kind::Bypass : k < 9 ? Kind::Weighted : Kind::Terminate;
            b.c1 = int(rng() % kSvacCabacContexts);
            b.c2 = int(rng() % kSvacCabacContexts);
            // A weighted bin needs two different models here; the remainder wraps the last index
            // round to 0.
            if (b.c2 == b.c1) b.c2 = (b.c1 + 1) % kSvacCabacContexts;
            b.value = std::bernoulli_distribution(p_one[b.c1])(rng);
            // A terminate bin of 1 ends the coded data, so the random ones are forced to 0 and the
            // only 1 is the bin appended after the loop.
            if (b.kind == Kind::Terminate) b.value = 0;
            bins.push_back(b);
        }
        bins.push_back({Kind::Terminate, 0, 0, 1});
        CabacWriter w;
        for (const Bin& b : bins) encode_bin(w, b);
        const auto bytes = w.finish(4);
        SvacCabac c{};
        QX_SVACDEC_cabac_init(&c, bytes.data(), int(bytes.size()));
        for (size_t i = 0; i < bins.size(); ++i) ASSERT_EQ(decode_bin(&c, bins[i]), bins[i].value) << round << " bin " << i;
        // Comparing the final model state with the writer's catches an adaptation error that
        // happened not to change any decoded bin.
        for (int m = 0; m < kSvacCabacContexts; ++m) {
            ASSERT_EQ(c.contexts[m].lgPmps, w.model(m).lgPmps);
            ASSERT_EQ(c.contexts[m].mps, w.model(m).mps);
        }
        // Reading exactly what was written, the closing terminate bin included, must not count as
        // running out of data.
        EXPECT_FALSE(svac_cabac_exhausted(&c));
    }
}

TEST(SvacCabac, ModelsStartFreshAndFlipAt827)
{
    // The starting state is that of a fresh model: most probable symbol 0 and lgPmps 1023. One
    // least probable symbol is enough to flip mps to 1.
    SvacCabacContext m{0, 0, 1023};
    svac_cabac_update_lps(&m);
    EXPECT_EQ(m.lgPmps, 827);
    EXPECT_EQ(m.mps, 1);
    EXPECT_EQ(m.cycno, 1);
    // The two amounts taken off are 827 >> 3 = 103 and 827 >> 5 = 25, which leaves 699.
    svac_cabac_update_mps(&m);  // cwr 3: 827 - 103 - 25
    EXPECT_EQ(m.lgPmps, 699);

    CabacWriter w;
    // Twenty 1 bins on one model flip its most probable symbol, so the second init below has a
    // changed state to clear.
    for (int i = 0; i < 20; ++i) w.bin(5, 1);
    const auto bytes = w.finish();
    SvacCabac c{};
    QX_SVACDEC_cabac_init(&c, bytes.data(), int(bytes.size()));
    for (int i = 0; i < 20; ++i) svac_cabac_bin(&c, &c.contexts[5]);
    EXPECT_EQ(c.contexts[5].mps, 1);
    // Starting the engine again on the same context must reset the models as well as the read
    // position; otherwise one slice would inherit the adaptation of the slice before it.
    QX_SVACDEC_cabac_init(&c, bytes.data(), int(bytes.size()));
    for (const SvacCabacContext& fresh : c.contexts) {
        ASSERT_EQ(fresh.mps, 0);
        ASSERT_EQ(fresh.cycno, 0);
        ASSERT_EQ(fresh.lgPmps, 1023);
    }
}

// The same buffer is read twice and only the stated length differs, so the change from 0 to 1
// comes from the end of the data and not from the bytes.
TEST(SvacCabac, EndOfSliceWhenTheDataIsUsedUp)
{
    const uint8_t data[] = {0x40, 0, 0, 0, 0};
    SvacCabac c{};
    QX_SVACDEC_cabac_init(&c, data, 5);
    EXPECT_EQ(svac_cabac_terminate(&c), 0);
    QX_SVACDEC_cabac_init(&c, data, 1);  // the second byte lies beyond the data
    EXPECT_EQ(svac_cabac_terminate(&c), 1);
}

TEST(SvacCabac, CorruptDataEndsUnaryCodesAtTheEndOfTheData)
{
    // All-zero data decodes most probable zeros for ever: the loops stop at the end.
    const std::vector<uint8_t> zeros(16, 0);
    // The skip flag is decoded from a full decoder context, so a small picture is decoded first
    // and its engine is then restarted on the zero bytes.
    TestDecoder d;
    d.decode(concat({headers(2, 2), intra_slice(0, 4, 1)}));
    SvacContext* s = d.context();
    QX_SVACDEC_cabac_init(&s->cabac, zeros.data(), int(zeros.size()));
    const int skip = QX_SVACDEC_cabac_decode_mb_skip_flag(s);
    EXPECT_GT(skip, 0);
    EXPECT_TRUE(svac_cabac_exhausted(&s->cabac));
    // The read position may pass the end by one at most, even though the unary loop would
    // otherwise go on without limit.
    EXPECT_LE(s->cabac.next, s->cabac.end + 1);
}

// A decoder instance positioned on macroblock 3 of a 2x2 picture, its CABAC
// engine started on the writer's bytes.
class CabacElements : public testing::Test {
protected:
    // Decoding a real picture gives the context valid layers and line arrays. The slice fields are
    // then overridden, because the tests start from P slice rules; those that need a B slice set
    // slice_type themselves.
    void SetUp() override
    {
        d.decode(concat({headers(2, 2), intra_slice(0, 4, 1)}));
        s = d.context();
        s->slice_type = kSvacSliceP;
        s->ref_mode = -1;
    }
    // Call it once, after the last bin of the test: it closes the stream with a terminate bin of
    // 1. A test that ends by expecting 1 from the end of slice flag thereby checks that the
    // elements consumed exactly the bins written for them. The bytes go into a member so that they
    // outlive this call while the engine reads them.
    void start(CabacWriter& w)
    {
        w.terminate(1);
        bytes = w.finish(2);
        QX_SVACDEC_cabac_init(&s->cabac, bytes.data(), int(bytes.size()));
    }
    // Refers to the base layer, which is the layer the element functions work on while
    // current_layer is 0.
    SvacLayer& layer() { return s->layers[0]; }

    TestDecoder d;
    SvacContext* s = nullptr;
    std::vector<uint8_t> bytes;
};

TEST_F(CabacElements, QuantiserChangesAndTheirContexts)
{
    // The index k is the unary code number: odd k stands for (k + 1) / 2 and even k for -k / 2, so
    // k = 3 gives 2 and k = 4 gives -2.
    const int expected[] = {0, 1, -1, 2, -2, 3};
    CabacWriter w;
    int last = 0;
    for (int k = 0; k < 6; ++k) {
        // The model of the first bin depends on whether the previous difference was non-zero. It
        // is therefore the base model for k = 0 and 1, and the next one from k = 2 on.
        const int first = kCtxQpDelta + (last != 0);
        if (k == 0) {
            w.bin(first, 0);
        } else {
            w.bin(first, 1);
            // For k = 3 the bins are 1, 1, 1, 0 on the models first, 62, 63, 63: model 62 serves
            // the second bin only.
            for (int i = 1; i < k; ++i) w.bin(i == 1 ? 62 : 63, 1);
            w.bin(k == 1 ? 62 : 63, 0);
        }
        last = expected[k];
    }
    start(w);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_qp_delta(s), expected[k]) << k;
        // last_dqp has to be updated after each call, as the next call picks its first model from
        // it.
        EXPECT_EQ(s->cabac.last_dqp, expected[k]);
    }
    EXPECT_EQ(QX_SVACDEC_cabac_decode_end_of_slice_flag(s), 1);
}

TEST_F(CabacElements, MotionVectorDifferencesAroundTheEscape)
{
    layer().cur_list = 0;
    // Entry 5 lies to the left of block 6 in the cache. The current block stays the same for the
    // whole test, so the increments 2 and 1 hold for each case of their component.
    layer().cur_block = 6;
    layer().mv_cache[5].mvd_x = 20;  // left neighbour's difference: increment 2
    layer().mv_cache[5].mvd_y = 3;   // increment 1
    struct Case {
        int component, value;
    };
    // The values sit on both sides of the borders: 8 is the last magnitude with a short code, 9 is
    // the first escape with a remainder of 0, and 70000 does not fit in 16 bits.
    const Case cases[] = {{0, 0}, {0, 1}, {0, -7}, {0, 8}, {0, 9}, {1, -9}, {1, 100}, {1, 70000}};
    CabacWriter w;
    for (const Case& c : cases) {
        const int base = c.component ? kCtxMvdY : kCtxMvdX;
        const int inc = c.component ? 1 : 2;
        const int m = std::abs(c.value);
        if (!m) {
            w.bin(base + inc, 0);
            // Zero is a single bin and carries no sign.
            continue;
        }
        w.bin(base + inc, 1);
        if (m <= 8) {
            w.bin(base + 3, 0);
            // Short magnitudes are unary with 0 bins and a closing 1. For -7 that is six 0 bins,
            // the first on base + 4 and the others on base + 5, then a 1 and the sign.
            for (int i = 1; i < m; ++i) w.bin(base + (i == 1 ? 4 : 5), 0);
            if (m < 8) w.bin(base + (m == 1 ? 4 : 5), 1);  // eight ends after seven 0 bins
        } else {
            w.bin(base + 3, 1);
            // From 9 on the remainder is an Exp-Golomb code of order 3 in bypass bins. For 100 the
            // remainder 91 loses 8, 16 and 32, which gives three 1 bins and a 0; the 35 left over
            // follows in k = 6 bits.
            int rest = m - 9, k = 3;
            while (rest >= (1 << k)) {
                w.bypass(1);
                rest -= 1 << k;
                ++k;
            }
            w.bypass(0);
            for (int i = k - 1; i >= 0; --i) w.bypass((rest >> i) & 1);
        }
        w.bypass(c.value < 0);
    }
    start(w);
    for (const Case& c : cases) EXPECT_EQ(QX_SVACDEC_cabac_decode_mv_diff(s, c.component), c.value) << c.value;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_end_of_slice_flag(s), 1);
}

TEST_F(CabacElements, TypesSkipsAndReferenceIndexes)
{
    CabacWriter w;
    // P mb_type: z = 0..5 give 5, 0, 1, 2, 3, 4.
    for (int z = 0; z <= 5; ++z) w.zeros_then_one(z, [](int i) { return kCtxMbTypeIP + std::min(i, 4); });
    // A run of three skipped macroblocks is three 0 bins and a 1, with a model of its own for the
    // first bin.
    w.zeros_then_one(3, [](int i) { return kCtxSkip + (i ? 1 : 0); });
    // B mb_type 0 with both neighbours' types non-zero (model 9); it stores 0, so
    // the next type 4 sees none (model 7). Then in a B slice a reference index of 1.
    w.bin(kCtxMbTypeB0 + 2, 0);
    // Type 4 is a leading 1 bin followed by three 0 bins and a closing 1.
    w.bin(kCtxMbTypeB0, 1);
    w.zeros_then_one(3, [](int i) { return kCtxMbTypeB + std::min(i, 7); }, 1);
    w.bin(kCtxRefIndex, 0);
    // Chroma modes 0..3 without neighbours, luma modes, part types.
    w.bin(kCtxChromaMode, 0);
    for (int mode = 1; mode <= 3; ++mode) {
        w.bin(kCtxChromaMode, 1);
        for (int i = 1; i < mode; ++i) w.bin(kCtxChromaModeLater, 1);
        // Mode 3 is the largest, so its third 1 bin ends the code and no 0 follows.
        if (mode < 3) w.bin(kCtxChromaModeLater, 0);
    }
    for (int i = 0; i < 3; ++i) w.zeros_then_one(i, [](int j) { return kCtxLumaMode + j; });
    // Three 0 bins without a closing 1 mean mode 0. This is why the read loop expects 1, 2, 3 and
    // then 0.
    for (int i = 0; i < 3; ++i) w.bin(kCtxLumaMode + i, 0);
    for (int t = 0; t < 4; ++t) {
        w.bin(kCtxPartType, t >> 1);
        // The second bit has a separate model for each value of the first: t = 2 writes 1 on
        // kCtxPartType and 0 on kCtxPartType + 2.
        w.bin(kCtxPartType + 1 + (t >> 1), t & 1);
    }
    start(w);
    for (int expected : {5, 0, 1, 2, 3, 4}) EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_p(s), expected);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_skip_flag(s), 3);
    // The neighbour state is set only now because it must match the models chosen by the writer
    // for the B types; the elements read before this point use none of it.
    layer().neighbours = kSvacNeighbourLeft | kSvacNeighbourTop;
    layer().cabac_type_left = 4;
    layer().lines.cabac_type_top[layer().mb_x] = 1;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_b(s), 0);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_b(s), 4);
    // The decoded type has to be stored for both directions, since the macroblocks to the right
    // and below select their model from it.
    EXPECT_EQ(layer().cabac_type_left, 4);
    EXPECT_EQ(layer().lines.cabac_type_top[layer().mb_x], 4);
    s->slice_type = kSvacSliceB;
    // With reference 0 in both cache entries nothing is added to the model number, and the single
    // 0 bin then means index 1 in a B slice.
    layer().mv_cache[1].ref = layer().mv_cache[4].ref = 0;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_reference_index(s, 5), 1);
    layer().neighbours = 0;
    for (int mode = 0; mode <= 3; ++mode) EXPECT_EQ(QX_SVACDEC_cabac_decode_intra_chroma_pred_mode(s, 0), mode);
    for (int mode : {1, 2, 3, 0}) EXPECT_EQ(QX_SVACDEC_cabac_decode_intra_luma_pred_mode(s), mode);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_part_type(s), t);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_end_of_slice_flag(s), 1);
}

TEST_F(CabacElements, CodedBlockPatternsWithNeighbours)
{
    // Left pattern 0x2A (block 1 coded, 3 not; chroma 32..47), top pattern 0x21.
    layer().neighbours = kSvacNeighbourLeft | kSvacNeighbourTop;
    layer().cbp_left = 0x2A;
    layer().lines.cbp_top[layer().mb_x] = 0x21;
    CabacWriter w;
    const int cbp = 0x19;  // blocks 0 and 3, chroma 16
    int so_far = 0;
    for (int b = 0; b < 4; ++b) {
        // l and t are 1 when the neighbouring block is not coded. Blocks on the inner side look at
        // bits of this macroblock decoded so far, the others at the stored patterns. The offsets
        // for blocks 0..3 come out as 2, 2, 0 and 3.
        const int l = (b & 1) ? !((so_far >> (b - 1)) & 1) : !((0x2A >> (b + 1)) & 1);
        const int t = (b & 2) ? !((so_far >> (b - 2)) & 1) : !((0x21 >> (b + 2)) & 1);
        const int v = (cbp >> b) & 1;
        w.bin(kCtxCbpLuma + l + 2 * t, v);
        so_far |= v << b;
    }
    w.bin(kCtxCbpChroma + 1 + 2, 1);  // both neighbours above 15 in 4:2:0
    w.bin(kCtxCbpChroma + 1 + 2 * 1, 0);  // A: left in 32..47; B: top's chroma bits hold 2
    w.bin(kCtxCbpChroma3 + 1 + 2 * 1, 0);
    start(w);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_cbp(s), cbp);
}

TEST_F(CabacElements, CoefficientPairsReachTheResidualSink)
{
    // The sink below is a lambda without captures, which can still use static locals. They survive
    // a repeated run of the test, hence the clear().
    static std::vector<std::pair<int, int>> seen;
    static int seen_size = 0;
    seen.clear();
    s->residual.add_block = [](SvacContext*, const int16_t (*pairs)[2], int count, int, int, uint8_t*, int, int,
                               int size) {
        for (int i = 0; i < count; ++i) seen.emplace_back(pairs[i][0], pairs[i][1]);
        seen_size = size;
    };
    // Each pair is the step to the next coefficient and its signed level, in coding order.
    const std::vector<std::pair<int, int>> pairs = {{1, 3}, {2, -1}, {4, 1}, {1, -6}};
    const int set = kCtxCoefficients;  // luma, ref_mode -1
    static constexpr int T_Chr[5] = {0, 1, 2, 4, 3000};
    CabacWriter w;
    int dd = 0, acc = 0;
    for (const auto& [step, level] : pairs) {
        // No end bin precedes the first pair, as a coded block has at least one coefficient. dd is
        // 0 only there, because a level of any size raises it.
        if (dd > 0) w.weighted(set + 7 * dd, set + 35 + (acc >> 1), 0);
        const int m = std::abs(level);
        w.zeros_then_one(m - 1, [&](int i) { return set + 7 * dd + (i ? 2 : 1); });
        w.bypass(level < 0);
        const int run_base = set + 7 * dd + (m == 1 ? 3 : 5);
        w.zeros_then_one(step - 1, [&](int i) { return run_base + (i ? 1 : 0); });
        // dd only grows. The levels 3, -1, 1, -6 take it from 0 to 3, keep it there twice and then
        // raise it to 4.
        if (m > T_Chr[dd]) dd = m <= 2 ? m : m <= 4 ? 3 : 4;
        // The cap of 15 keeps acc >> 1 within 0..7, so the position models stay in set + 35 to set
        // + 42.
        acc = std::min(acc + step, 15);
    }
    w.weighted(set + 7 * dd, set + 35 + (acc >> 1), 1);
    start(w);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_trans_coefficient_4x4(s, 30, nullptr, 0, 1), 0);
    EXPECT_EQ(seen, pairs);
    EXPECT_EQ(seen_size, 4);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_end_of_slice_flag(s), 1);
}

TEST(SvacCabacSlice, ACabacIntraPictureDecodesThroughThePictureLoop)
{
    TestDecoder d;
    Pps p;
    p.cabac = 1;
    // The parameter sets go in first, as the slice that follows depends on the PPS that switches
    // CABAC on.
    d.decode(concat({nal(kSps, sps(Sps{})), nal(kPps, pps(p))}));
    // The test reader reads a byte from the bit reader, which CABAC leaves at
    // the slice data: every macroblock sees the first data byte.
    CabacWriter w;
    for (int mb = 0; mb < 4; ++mb) {
        w.zeros_then_one(mb & 1 ? 2 : 1, [](int i) { return kCtxMbTypeIP + std::min(i, 4); });
        // An end of slice bin follows each macroblock and is 1 only after the last of the four.
        w.terminate(mb == 3);
    }
    SliceHeader h;
    h.idr = true;
    const auto unit = slice_unit(kIdr, h, [&](BitWriter& bw) {
        while (!bw.aligned()) bw.u(1, 0);
        // The CABAC bytes must start on a byte boundary, so the header is first padded with 1
        // bits.
        for (uint8_t b : w.finish(2)) bw.byte(b);
    });
    d.decode(unit);
    ASSERT_EQ(d.picture.got_picture, 1);
    ASSERT_EQ(d.visits.size(), 4u);
    for (int mb = 0; mb < 4; ++mb) EXPECT_EQ(d.visits[mb].type, mb & 1 ? 1 : 0);
}

}  // namespace

namespace {

TEST_F(CabacElements, BTypeTraceIsOffUnlessTheInstanceAsksForIt)
{
    CabacWriter w;
    for (int i = 0; i < 3; ++i) w.bin(kCtxMbTypeB0, 0);
    start(w);
    layer().neighbours = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_b(s), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    s->trace_b_types = 1;
    // A stored row of -1 matches no macroblock row, so the first traced call starts a new row and
    // prints the banner.
    s->trace_mb_y = -1;
    testing::internal::CaptureStderr();
    QX_SVACDEC_cabac_decode_mb_type_b(s);
    QX_SVACDEC_cabac_decode_mb_type_b(s);
    const std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(trace.rfind("##############\n 0-00 ", 0), 0u) << trace;
    // One banner has 14 signs. Finding just 14 after two calls shows that the second call on the
    // same row did not print it again.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), '#'), 14);
}

}  // namespace

namespace {

TEST_F(CabacElements, IntraTypesSvcModesAndNeighbourTerms)
{
    CabacWriter w;
    for (int z : {1, 2, 0}) w.zeros_then_one(z, [](int i) { return kCtxMbTypeIP + std::min(i, 4); });
    w.zeros_then_one(2, [](int i) { return kCtxSvcMode + (i ? 1 : 0); });
    // Chroma mode: left mode non-zero and top block-0 mode non-zero -> model 28; a top
    // marked scalable in the enhancement layer drops the top term -> model 27.
    w.bin(kCtxChromaMode + 2, 0);
    w.bin(kCtxChromaMode + 1, 1);
    w.bin(kCtxChromaModeLater, 0);
    // B-slice difference: the left block predicted the other way does not count (model base + 0).
    w.bin(kCtxMvdX, 0);
    w.bin(kCtxMvdX + 2, 0);  // same direction: |m| = 20 counts
    start(w);
    // Capturing starts before the two valid types, so the exact match below also proves that they
    // print nothing.
    testing::internal::CaptureStderr();
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_i(s), 0);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_i(s), 1);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mb_type_i(s), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "invalid mb_type\n");
    EXPECT_EQ(QX_SVACDEC_cabac_decode_svc_mode_flag(s), 2);
    layer().neighbours = kSvacNeighbourLeft | kSvacNeighbourTop;
    layer().chroma_mode_left[0] = 2;
    layer().lines.chroma_mode_top[0][layer().mb_x] = 1;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_intra_chroma_pred_mode(s, 0), 0);
    // Saved so that the real enhancement layer can be put back before the context is torn down;
    // otherwise two layers would refer to the same arrays.
    const SvacLayer enhancement = s->layers[1];
    s->current_layer = 1;
    s->layers[1] = s->layers[0];  // the same neighbour state in the enhancement layer, for one call
    s->layers[1].lines.svc_mode_top[s->layers[1].mb_x] = 1;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_intra_chroma_pred_mode(s, 0), 1);
    s->layers[1] = enhancement;  // the copy shares the base layer's pictures and arrays
    s->current_layer = 0;
    s->slice_type = kSvacSliceB;
    layer().cur_list = 0;
    layer().cur_block = 6;
    layer().mv_cache[5].mvd_x = 20;
    layer().pred_dir_cache[6] = 0;
    layer().pred_dir_cache[5] = 1;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mv_diff(s, 0), 0);
    // Only the prediction direction changes between the two calls. A direction of 1 hides the
    // neighbour's difference of 20 from list 0, while 2 lets it count and moves the bin to
    // kCtxMvdX + 2.
    layer().pred_dir_cache[5] = 2;
    EXPECT_EQ(QX_SVACDEC_cabac_decode_mv_diff(s, 0), 0);
    EXPECT_EQ(QX_SVACDEC_cabac_decode_end_of_slice_flag(s), 1);
}

}  // namespace
