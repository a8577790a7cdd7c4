// Whole H.26L streams from the test writer through the decoder: exact
// reconstruction of intra DC patterns and copied motion, hand-out order with
// B frames, field pairs, failures and their rollback, and hostile input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "decoders/h26l/H26LContext.h"
#include "H26LStreamWriter.h"
#include "H26LTestDecoder.h"

using namespace h26lw;

namespace {

constexpr int kStreamWidth = 64, kStreamHeight = 48, MBS = kStreamWidth * kStreamHeight / 256;
constexpr int HF = 64, FIELD_MBS = kStreamWidth * HF / 2 / 256;  // field-coded pictures

// A decoder that has decoded the intra frame that starts a stream.
struct Started {
    explicit Started(int flags = 0, int bFrames = 0)
    {
        std::mt19937 rng(1234);
        BitWriter bits;
        i0 = WriteFlatIntraPicture(bits, kStreamWidth, kStreamHeight, rng);
        first = MakeFrame(flags, 0, bits);
        opened = dec.Open(first) != nullptr && dec.Decode(first, 0, bFrames, &out) == 2;
    }
    Planes i0;
    std::vector<uint8_t> first;
    TestDecoder dec{kStreamWidth, kStreamHeight};
    std::vector<Planes> out;
    bool opened = false;
};

std::vector<uint8_t> UniformP(int vx, int vy, int flags = 0)
{
    BitWriter bits;
    WriteUniformMotionP(bits, MBS, vx, vy);
    return MakeFrame(flags, 0, bits);
}

std::vector<uint8_t> Skipped(int flags = 0)
{
    BitWriter bits;
    WriteAllSkipped(bits, MBS);
    return MakeFrame(flags, 0, bits);
}

// An I frame of two fields: the first intra, the second a P field that
// copies the first. `field` receives the intended field picture.
std::vector<uint8_t> IntraFieldFrame(uint32_t seed, Planes* field = nullptr)
{
    std::mt19937 rng(seed);
    BitWriter top, bottom;
    const Planes first = WriteFlatIntraPicture(top, kStreamWidth, HF / 2, rng);
    if (field) *field = first;
    WriteAllSkipped(bottom, FIELD_MBS);
    return MakeFrame(FLAG_FIELDS, 0, top, &bottom);
}

int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(a[i] - b[i]));
    return m;
}

TEST(H26LStream, IntraDcPatternsAndCopiedMotionReconstructExactly)
{
    for (int flags : {0, int(FLAG_BICUBIC)}) {
        SCOPED_TRACE(flags);
        Started s(flags);
        ASSERT_TRUE(s.opened);
        EXPECT_TRUE(s.out.empty()) << "the first reference picture waits for the next";
        TestDecoder& dec = s.dec;
        std::vector<Planes>& out = s.out;
        const Planes& i0 = s.i0;
        // Vectors of whole samples, inside and far beyond the 16-sample border
        // (the parse-time range lets a block start 32 samples outside).
        const int vectors[][2] = {{8, -16}, {-128, -128}, {192, 192}, {0, 0}};
        Planes previous = i0;
        for (const auto& v : vectors) {
            SCOPED_TRACE(testing::Message() << v[0] << "," << v[1]);
            std::vector<uint8_t> p = UniformP(v[0], v[1], flags);
            ASSERT_EQ(dec.Decode(p, 1, 0, &out), 2);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_TRUE(out[0] == previous);
            previous = Shifted(previous, v[0] / 4, v[1] / 4);
        }
        std::vector<uint8_t> skip = Skipped(flags);
        ASSERT_EQ(dec.Decode(skip, 1, 0, &out), 2);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(out[0] == previous);
    }
}

TEST(H26LStream, HalfSampleMotionStaysWithinBoundsOfTheTwoTapAverage)
{
    for (int flags : {0, int(FLAG_BICUBIC)}) {
        SCOPED_TRACE(flags);
        Started s(flags);
        ASSERT_TRUE(s.opened);
        TestDecoder& dec = s.dec;
        const Planes& i0 = s.i0;
        std::vector<uint8_t> p = UniformP(2, 0, flags), skip = Skipped(flags);
        ASSERT_EQ(dec.Decode(p, 1, 0), 2);
        std::vector<Planes> out;
        ASSERT_EQ(dec.Decode(skip, 1, 0, &out), 2);
        ASSERT_EQ(out.size(), 1u);
        Planes ideal(kStreamWidth, kStreamHeight);
        for (int y = 0; y < kStreamHeight; ++y)
            for (int x = 0; x < kStreamWidth; ++x) ideal.Y(x, y) = uint8_t((i0.YAt(x, y) + i0.YAt(x + 1, y) + 1) >> 1);
        // The two-tap set averages exactly; the 4-tap filter overshoots next
        // to a block edge by at most a sixteenth of the step.
        const int luma = MaxDifference(out[0].y, ideal.y);
        if (flags == 0)
            EXPECT_EQ(luma, 0);
        else
            EXPECT_LE(luma, 16);
        EXPECT_GT(MaxDifference(out[0].y, i0.y), 0);
    }
}

TEST(H26LStream, OneBFrameHandsOutI0P2B1P4InDisplayOrder)
{
    for (int flags : {0, int(FLAG_BICUBIC)}) {
        SCOPED_TRACE(flags);
        Started s(flags, 1);
        ASSERT_TRUE(s.opened);
        TestDecoder& dec = s.dec;
        std::vector<Planes>& out = s.out;
        const Planes& i0 = s.i0;
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(dec.Context()->tr, 96);

        std::vector<uint8_t> p2 = UniformP(16, 0, flags);  // four samples to the right
        ASSERT_EQ(dec.Decode(p2, 1, 1, &out), 2);
        EXPECT_EQ(dec.Context()->tr, 98);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(out[0] == i0);
        const Planes p2Picture = Shifted(i0, 4, 0);

        // B1 in direct mode: half the P vector forward from I0, minus half
        // backward from P2, averaged.
        std::vector<uint8_t> b1 = Skipped(flags);
        ASSERT_EQ(dec.Decode(b1, 2, 1, &out), 2);
        EXPECT_EQ(dec.Context()->tr, 97);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(out[0] == Average(Shifted(i0, 2, 0), Shifted(p2Picture, -2, 0)));

        std::vector<uint8_t> p4 = Skipped(flags);
        ASSERT_EQ(dec.Decode(p4, 1, 1, &out), 2);
        EXPECT_EQ(dec.Context()->tr, 100);
        // Direct-mode bookkeeping: the gap between the first two references
        // is measured once; the last references' tr values are kept newest first.
        EXPECT_EQ(dec.Context()->tr_first, 96);
        EXPECT_EQ(dec.Context()->tr_ref_gap, 2);
        EXPECT_EQ(dec.Context()->tr_last_ref, 100);
        EXPECT_EQ(dec.Context()->last_P_no[0], 98);
        EXPECT_EQ(dec.Context()->last_P_no[1], 96);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_TRUE(out[0] == p2Picture);
    }
}

TEST(H26LStream, TemporalReferencesWithTwoBFrames)
{
    Started s(0, 2);
    ASSERT_TRUE(s.opened);
    EXPECT_EQ(s.dec.Context()->tr, 96);
    std::vector<uint8_t> skip = Skipped();
    const struct {
        int kind, tr;
    } order[] = {{1, 99}, {2, 97}, {2, 98}, {1, 102}};
    for (const auto& f : order) {
        ASSERT_EQ(s.dec.Decode(skip, f.kind, 2), 2);
        EXPECT_EQ(s.dec.Context()->tr, f.tr);
    }
}

TEST(H26LStream, FieldPairsDecodeAndComeOutStacked)
{
    Planes field;
    std::vector<uint8_t> iframe = IntraFieldFrame(99, &field);
    TestDecoder dec(kStreamWidth, HF);
    ASSERT_NE(dec.Open(iframe), nullptr);
    std::vector<Planes> out;
    ASSERT_EQ(dec.Decode(iframe, 0, 0, &out), 2);
    EXPECT_TRUE(out.empty());
    // A P frame whose fields copy the fields of the same parity.
    BitWriter p1, p2;
    WriteAllSkipped(p1, FIELD_MBS);
    WriteAllSkipped(p2, FIELD_MBS);
    std::vector<uint8_t> pframe = MakeFrame(FLAG_FIELDS, 0, p1, &p2);
    ASSERT_EQ(dec.Decode(pframe, 1, 0, &out), 2);
    EXPECT_EQ(dec.last.field_pair, 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[0] == field);
    EXPECT_TRUE(out[1] == field);
    ASSERT_EQ(dec.Decode(pframe, 1, 0, &out), 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(out[1] == field);
}

TEST(H26LStream, EveryMacroblockKindParsesToTheLastMacroblock)
{
    // Random well-formed macroblocks of every type, sub-partition, scan and
    // residual layout: the decoder must read exactly what the writer wrote.
    std::mt19937 rng(31);
    for (int round = 0; round < 8; ++round) {
        const bool hk = round >= 4;
        const int flags = (round % 2 ? FLAG_BICUBIC : 0) | (hk ? FLAG_HK : 0);
        const int qp = round % 4 < 2 ? 0 : 28;
        BitWriter bits[4];
        const int kinds[] = {0, 1, 2, 1}, types[] = {2, 0, 3, 0};
        std::vector<uint8_t> frames[4];
        for (int i = 0; i < 4; ++i) {
            WriteRandomPicture(bits[i], types[i], MBS, qp, rng, hk);
            frames[i] = MakeFrame(flags, qp, bits[i]);
        }
        TestDecoder dec(kStreamWidth, kStreamHeight);
        ASSERT_NE(dec.Open(frames[0]), nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(dec.Decode(frames[i], kinds[i], 1), 2) << round << " " << i;
            EXPECT_EQ(size_t(dec.Context()->bs.bit_pos), 160 + bits[i].BitCount()) << "every bit read, no more";
        }
    }
}

// The list of frame stores, newest first.
std::vector<H26LFrameStore*> StoreOrder(const H26LImageContext* img)
{
    return std::vector<H26LFrameStore*>(img->fb->picbuf_short, img->fb->picbuf_short + img->frame_store_count);
}

TEST(H26LStream, FailedPictureRollsTheStoreListBack)
{
    Started s;
    ASSERT_TRUE(s.opened);
    TestDecoder& dec = s.dec;
    const auto before = StoreOrder(dec.Context());
    const int filled = dec.Context()->fb->short_filled;

    BitWriter broken;
    broken.Ue(0);
    broken.Ue(60);  // beyond the P and the B type tables
    std::vector<uint8_t> badP = MakeFrame(0, 0, broken);
    EXPECT_EQ(dec.Decode(badP, 1, 0), -1);
    EXPECT_EQ(StoreOrder(dec.Context()), before);
    EXPECT_EQ(dec.Context()->fb->short_filled, filled);

    // A B picture needs two references; with one it fails and changes nothing.
    std::vector<uint8_t> direct = Skipped();
    EXPECT_EQ(dec.Decode(direct, 2, 1), -1);
    EXPECT_EQ(StoreOrder(dec.Context()), before);

    // A P picture that runs out of data half way fails the same way.
    BitWriter half;
    WriteUniformMotionP(half, MBS / 2, 0, 0);
    std::vector<uint8_t> shortP = MakeFrame(0, 0, half);
    EXPECT_EQ(dec.Decode(shortP, 1, 0), -1);
    EXPECT_EQ(StoreOrder(dec.Context()), before);

    // A failed B picture leaves the list alone as well.
    std::vector<uint8_t> skip = Skipped();
    ASSERT_EQ(dec.Decode(skip, 1, 1), 2);
    const auto withP = StoreOrder(dec.Context());
    EXPECT_EQ(dec.Decode(badP, 2, 1), -1);
    EXPECT_EQ(StoreOrder(dec.Context()), withP);

    // Decoding goes on against the references that stayed.
    std::vector<Planes> out;
    ASSERT_EQ(dec.Decode(skip, 1, 0, &out), 2);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0] == s.i0);
}

TEST(H26LStream, FailedSecondFieldReturnsBothStores)
{
    std::vector<uint8_t> iframe = IntraFieldFrame(7);
    TestDecoder dec(kStreamWidth, HF);
    ASSERT_NE(dec.Open(iframe), nullptr);
    ASSERT_EQ(dec.Decode(iframe, 0, 0), 2);
    const auto before = StoreOrder(dec.Context());
    BitWriter good, bad;
    WriteAllSkipped(good, FIELD_MBS);
    bad.Ue(0);
    bad.Ue(60);
    std::vector<uint8_t> pframe = MakeFrame(FLAG_FIELDS, 0, good, &bad);
    EXPECT_EQ(dec.Decode(pframe, 1, 0), -1);
    // The stores taken for the two fields went back to the tail, in order:
    // with six stores that is exactly the list before the frame.
    EXPECT_EQ(StoreOrder(dec.Context()), before);
}

TEST(H26LStream, OpenRefusesWhatItCannotDecode)
{
    std::vector<uint8_t> frame = Skipped();
    struct Case {
        int w, h, refFrames, file_format, partition, arena;
    } cases[] = {
        {kStreamWidth, kStreamHeight, 5, 1, 0, TestDecoder::kArenaBytes},        // input form
        {kStreamWidth, kStreamHeight, 5, 0, 1, TestDecoder::kArenaBytes},        // data partitioning
        {kStreamWidth, kStreamHeight, 5, 0, 2, TestDecoder::kArenaBytes},
        {kStreamWidth, kStreamHeight, 1, 0, 0, TestDecoder::kArenaBytes},        // too few stores
        {kStreamWidth + 8, kStreamHeight, 5, 0, 0, TestDecoder::kArenaBytes},    // not whole macroblocks
        {4096, 4096, 5, 0, 0, TestDecoder::kArenaBytes},  // frame stores beyond the pool
        {kStreamWidth, kStreamHeight, 5, 0, 0, 1 << 20},                         // pool smaller than the copy buffer
    };
    for (const Case& c : cases) {
        H26LFrameParam f{};
        f.width = c.w;
        f.height = c.h;
        f.data = frame.data();
        f.data_len = int(frame.size());
        H26LMemPool pool{};
        std::unique_ptr<uint8_t[]> arena(new uint8_t[size_t(c.arena)]);
        pool.slot[2] = {arena.get(), c.arena};
        H26LOpenParam p{0, 0, c.file_format, c.partition, c.refFrames, &pool, &f};
        EXPECT_EQ(H26L_Dec_Open(&p), nullptr) << c.w << "x" << c.h;
    }
}

TEST(H26LStream, DamagedFramesFailWithoutTouchingMemoryOutsideTheDecoder)
{
    Started s;
    ASSERT_TRUE(s.opened);
    TestDecoder& dec = s.dec;
    std::vector<uint8_t> tooLong(H26L_MAX_FRAME_BYTES + 1, 0);
    EXPECT_EQ(dec.Decode(tooLong, 1, 0), -1);
    std::vector<uint8_t> headerOnly(s.first.begin(), s.first.begin() + 10);
    EXPECT_EQ(dec.Decode(headerOnly, 1, 0), -1);
    // Quantiser outside the tables.
    std::vector<uint8_t> badQp = Skipped();
    badQp[12] = 100;
    EXPECT_EQ(dec.Decode(badQp, 1, 0), -1);
    // A vector one unit beyond the allowed range.
    BitWriter far;
    far.Ue(0);
    far.Ue(0);
    far.Se(-129);
    far.Se(0);
    std::vector<uint8_t> farP = MakeFrame(0, 0, far);
    EXPECT_EQ(dec.Decode(farP, 1, 0), -1);
    // A frame of zeros: every codeword is too long for the window.
    std::vector<uint8_t> zeros(400, 0);
    EXPECT_EQ(dec.Decode(zeros, 0, 0), -1);
    // Random bytes behind a valid header, of every picture kind.
    std::mt19937 rng(5);
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> junk = Skipped();
        junk.resize(20 + rng() % 300);
        for (size_t k = 20; k < junk.size(); ++k) junk[k] = uint8_t(rng());
        dec.Decode(junk, int(rng() % 3), int(rng() % 3));
    }
    std::vector<Planes> out;
    std::vector<uint8_t> skip = Skipped();
    EXPECT_GE(dec.Decode(skip, 1, 0, &out), -1);
}

TEST(H26LStream, FieldLengthsBeyondTheFrameAreRefused)
{
    std::vector<uint8_t> iframe = IntraFieldFrame(3);
    TestDecoder dec(kStreamWidth, HF);
    ASSERT_NE(dec.Open(iframe), nullptr);
    std::vector<uint8_t> lying = iframe;
    lying[16] = 0xFF;  // both fields longer than the frame
    lying[17] = 0xFF;
    EXPECT_EQ(dec.Decode(lying, 0, 0), -1);
    lying = iframe;
    lying[7] = 0x80;  // negative first field length
    EXPECT_EQ(dec.Decode(lying, 0, 0), -1);
    EXPECT_EQ(dec.Decode(iframe, 0, 0), 2);
}

}  // namespace
