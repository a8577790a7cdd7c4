// The H.26L adapter behind the video decode stage: frames of encode type 129
// come out of the pool frames as contiguous YV12 pictures in display order.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "H26LStreamWriter.h"
#include "RefFramePool.h"
#include "VideoDecode.h"
#include "video/H26LDecoder.h"

using namespace h26lw;

namespace {

// 64 x 64 luma samples make 16 macroblocks of 16 x 16, hence the divisions by 256 below; a 64 x 32
// field has 8, hence those by 512.
constexpr int kFrameWidth = 64, kFrameHeight = 64;

// The info part holds raw pointers into bytes. Moving a Frame keeps them valid because the vector
// hands over its buffer; a copy would still point into the source's buffer.
struct Frame {
    std::vector<uint8_t> bytes;
    __SF_FRAME_INFO info{};
};

Frame MakeRecord(std::vector<uint8_t> bytes, int subType, int bFrames)
{
    Frame f{std::move(bytes), {}};
    f.info.nFrameType = SF_FRAME_TYPE_VIDEO;
    f.info.nFrameSubType = uint8_t(subType);
    f.info.nEncodeType = uint8_t(qxplay::VIDEO_ENCODE_H26L);
    f.info.nWidth = kFrameWidth;
    f.info.nHeight = kFrameHeight;
    f.info.nParserFlag = uint8_t(bFrames);
    // Taken from f.bytes, after the parameter has been moved from.
    f.info.pContent = f.info.pHeader = f.bytes.data();
    f.info.nFrameBodyLength = uint32_t(f.bytes.size());
    return f;
}

// The picture of a delivered output as planes (Cb from pU, Cr from pV).
Planes Delivered(const DEC_OUTPUT_PARAM& out)
{
    // Copies row by row, since a stride may exceed the width, and so the result no longer depends
    // on the pool frame.
    Planes p(out.nWidthY, out.nHeightY);
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) p.Y(x, y) = out.pY[y * out.nStrideY + x];
    for (int y = 0; y < p.h / 2; ++y)
        for (int x = 0; x < p.w / 2; ++x) {
            p.C(0, x, y) = out.pU[y * out.nStrideU + x];
            p.C(1, x, y) = out.pV[y * out.nStrideV + x];
        }
    return p;
}

class H26LAdapter : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pool.Create();
        m_stage.SetInterface(static_cast<qxplay::IGetRefFrame*>(&m_pool));
    }
    void TearDown() override { m_stage.Close(); }

    // Decodes through the stage; answers the delivered picture, if any.
    bool Run(Frame& f, Planes* picture, int* ret = nullptr)
    {
        DEC_INPUT_PARAM in{};
        in.pData = f.bytes.data();
        in.nLen = int(f.bytes.size());
        DEC_OUTPUT_PARAM out{};
        // Run leaves in.pRef unset; the stage has to supply the pool frame, which the checks below
        // read. A failure here returns before ret is written.
        if (m_stage.DecodeBegin(&f.info, &in, &out) < 0) return false;
        const int r = m_stage.Decode(&f.info, &in, &out);
        if (ret) *ret = r;
        // False means either an error or a picture still held back; only ret tells the two apart.
        if (r < 0 || out.nIsUseful != 1) return false;
        // YV12 order: V starts at 64 * 64 = 4096 and U another 32 * 32 = 1024 bytes later, at
        // 5120.
        EXPECT_EQ(out.pV, out.pY + kFrameWidth * kFrameHeight);
        EXPECT_EQ(out.pU, out.pY + kFrameWidth * kFrameHeight * 5 / 4);
        EXPECT_EQ(out.index, in.pRef->index);
        // By the time Decode returns, the pool frame must already be marked released, although its
        // samples are still read below.
        EXPECT_EQ(*in.pRef->pState, DEC_STATE_RELEASED);
        *picture = Delivered(out);
        return true;
    }

    // Declared before the stage so that it is destroyed after it; the stage holds a pointer to
    // this pool.
    qxplay::CRefFramePool m_pool;
    qxplay::CVideoDecode m_stage;
};

TEST_F(H26LAdapter, StageDecodesFramesInDisplayOrder)
{
    std::mt19937 rng(21);
    BitWriter i0Bits, p2Bits, b1Bits, p4Bits;
    const Planes i0 = WriteFlatIntraPicture(i0Bits, kFrameWidth, kFrameHeight, rng);
    // A vector of 16 quarter samples shifts the picture by 4 samples, as in p2 below.
    WriteUniformMotionP(p2Bits, kFrameWidth * kFrameHeight / 256, 16, 0);
    WriteAllSkipped(b1Bits, kFrameWidth * kFrameHeight / 256);
    WriteAllSkipped(p4Bits, kFrameWidth * kFrameHeight / 256);
    Frame frames[] = {MakeRecord(MakeFrame(0, 0, i0Bits), 0, 1), MakeRecord(MakeFrame(0, 0, p2Bits), 1, 1),
                      MakeRecord(MakeFrame(0, 0, b1Bits), 2, 1), MakeRecord(MakeFrame(0, 0, p4Bits), 1, 1)};
    const Planes p2 = Shifted(i0, 4, 0);
    // The skipped B picture lies midway, so it averages i0 moved by 2 and p2 moved back by 2.
    const Planes expected[] = {i0, Average(Shifted(i0, 2, 0), Shifted(p2, -2, 0)), p2};
    Planes picture;
    int ret = 0;
    EXPECT_FALSE(Run(frames[0], &picture, &ret));
    EXPECT_EQ(ret, int(frames[0].bytes.size())) << "the whole input counts as consumed";
    // Each call delivers one picture: P2 releases i0, B1 comes out itself, and P4 releases p2.
    // P4's own picture is never delivered.
    for (int i = 1; i < 4; ++i) {
        ASSERT_TRUE(Run(frames[i], &picture)) << i;
        EXPECT_TRUE(picture == expected[i - 1]) << i;
    }
}

TEST_F(H26LAdapter, FieldPairComesOutAsTwoStackedHalfPictures)
{
    std::mt19937 rng(22);
    BitWriter top, bottom, p1, p2;
    const Planes field = WriteFlatIntraPicture(top, kFrameWidth, kFrameHeight / 2, rng);
    // The second field is all skipped and repeats the first, so both halves of the expected
    // picture are the same field.
    WriteAllSkipped(bottom, kFrameWidth * kFrameHeight / 512);
    WriteAllSkipped(p1, kFrameWidth * kFrameHeight / 512);
    WriteAllSkipped(p2, kFrameWidth * kFrameHeight / 512);
    Frame iframe = MakeRecord(MakeFrame(FLAG_FIELDS, 0, top, &bottom), 0, 0);
    Frame pframe = MakeRecord(MakeFrame(FLAG_FIELDS, 0, p1, &p2), 1, 0);
    Planes picture;
    EXPECT_FALSE(Run(iframe, &picture));
    ASSERT_TRUE(Run(pframe, &picture));
    // Per plane, the rows of the first field, then those of the second.
    Planes stacked(kFrameWidth, kFrameHeight);
    for (int f = 0; f < 2; ++f) {
        std::copy(field.y.begin(), field.y.end(), stacked.y.begin() + f * field.y.size());
        std::copy(field.u.begin(), field.u.end(), stacked.u.begin() + f * field.u.size());
        std::copy(field.v.begin(), field.v.end(), stacked.v.begin() + f * field.v.size());
    }
    EXPECT_TRUE(picture == stacked);
}

TEST(H26LAdapterDirect, FailedOpenIsTriedAgainAndDecodeFailuresGiveMinusOne)
{
    auto adapter = std::make_unique<qxplay::H26LDecoder>();
    DEC_OPEN_PARAM open{kFrameWidth, kFrameHeight, qxplay::VIDEO_ENCODE_H26L};
    ASSERT_EQ(adapter->Open(&open), 1);
    qxplay::CRefFramePool pool;
    pool.Create();
    // Sizes the pool's frames for the picture; without the stage, the test does this itself before
    // taking a frame.
    pool.ResetRefResolution(kFrameWidth, kFrameHeight);
    DEC_OUTPUT_PARAM out{};
    EXPECT_EQ(adapter->Decode(nullptr, nullptr, &out), -1);

    std::vector<uint8_t> truncated(12, 0);  // no whole frame header: the open fails
    Frame bad = MakeRecord(truncated, 0, 0);
    DEC_INPUT_PARAM in{};
    // This one pool frame serves all three decode calls below.
    in.pRef = pool.GetRefFrame(nullptr, 1);
    in.pData = bad.bytes.data();
    in.nLen = int(bad.bytes.size());
    EXPECT_EQ(adapter->Decode(&bad.info, &in, &out), -1);

    std::mt19937 rng(23);
    BitWriter bits;
    WriteFlatIntraPicture(bits, kFrameWidth, kFrameHeight, rng);
    Frame good = MakeRecord(MakeFrame(0, 0, bits), 0, 0);
    in.pData = good.bytes.data();
    in.nLen = int(good.bytes.size());
    // There is no Close or Open since the failure, so the adapter must retry the open with this
    // frame. It consumes everything but holds the first picture back.
    EXPECT_EQ(adapter->Decode(&good.info, &in, &out), in.nLen);
    EXPECT_EQ(out.nIsUseful, 0);

    // The good frame has already opened the decoder, so cutting the data to 24 bytes tests a
    // failure in decoding rather than in opening.
    Frame broken = MakeRecord(std::vector<uint8_t>(good.bytes.begin(), good.bytes.begin() + 24), 1, 0);
    in.pData = broken.bytes.data();
    in.nLen = int(broken.bytes.size());
    EXPECT_EQ(adapter->Decode(&broken.info, &in, &out), -1);
    EXPECT_EQ(adapter->Close(), 1);
}

}  // namespace
