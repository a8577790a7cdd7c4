// MJPEG and MPEG-4 part 2 streams through the video decode stage and its
// adapters over the engine's own decoders.
#include <gtest/gtest.h>

#include "RefFramePool.h"
#include "VideoDecode.h"
#include "VideoTestSupport.h"
#include "video/OwnVideoDecoders.h"

using namespace videotest;

namespace {

// Feeds coded pictures to CVideoDecode and counts what comes out, then checks the adapters and the
// frame pool by themselves. MakeFrame fills in the frame description but leaves the data pointer
// and length to CountPictures, which sets them just before running DecodeBegin and then Decode on
// each frame. The remaining tests hand garbage straight to the adapters and measure a pool frame's
// planes.
Frame MakeFrame(std::vector<uint8_t> bytes, int encodeType, bool key, int width, int height)
{
    Frame f{std::move(bytes), {}};
    f.info.nFrameType = SF_FRAME_TYPE_VIDEO;
    f.info.nFrameSubType = key ? 0 : 1;
    f.info.nEncodeType = uint8_t(encodeType);
    f.info.nWidth = uint16_t(width);
    f.info.nHeight = uint16_t(height);
    return f;
}

// Pictures that came out of the stage, in order.
int CountPictures(qxplay::CVideoDecode& stage, std::vector<Frame>& frames)
{
    int pictures = 0;
    for (auto& f : frames) {
        f.info.pContent = f.bytes.data();
        f.info.nFrameBodyLength = uint32_t(f.bytes.size());
        DEC_INPUT_PARAM in{};
        in.pData = f.bytes.data();
        in.nLen = int(f.bytes.size());
        in.nStreamMode = 1;
        in.nOutputFormat = 1;
        DEC_OUTPUT_PARAM out{};
        // A refused frame must not go on to Decode; skipping it lowers the count, which the
        // caller's comparison then reports.
        if (stage.DecodeBegin(&f.info, &in, &out) < 0) continue;
        EXPECT_GT(stage.Decode(&f.info, &in, &out), 0);
        if (out.nIsUseful == 1) {
            EXPECT_EQ(out.nWidthY, f.info.nWidth);
            ++pictures;
        }
    }
    return pictures;
}

}  // namespace

TEST(OwnDecodersStage, Mpeg4AndMjpegStreamsPlay)
{
    qxplay::CRefFramePool pool;
    pool.Create();
    qxplay::CVideoDecode stage;
    stage.SetInterface(static_cast<qxplay::IGetRefFrame*>(&pool));

    const std::string m4v = MakeStream("stage.m4v", "-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 20 "
                                                    "-c:v mpeg4 -g 10 -bf 0 -f m4v");
    std::vector<Frame> frames;
    for (auto& unit : SplitAccessUnits(ReadFile(m4v), AV_CODEC_ID_MPEG4)) {
        bool intra = false;
        // Looks for the VOP start code 00 00 01 B6. The top two bits of the byte after it give the
        // coding type, 0 meaning intra: 0x10 gives 0, 0x50 gives 1. The bound i + 4 keeps that
        // byte inside the unit.
        for (size_t i = 0; i + 4 < unit.size(); ++i)
            if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1 && unit[i + 3] == 0xB6) intra = (unit[i + 4] >> 6) == 0;
        frames.push_back(MakeFrame(std::move(unit), qxplay::VIDEO_ENCODE_MPEG4, intra, 320, 240));
    }
    ASSERT_EQ(frames.size(), 20u);
    // With no B-frames nothing is held back for reordering, so 20 units give 20 pictures without a
    // flush.
    EXPECT_EQ(CountPictures(stage, frames), 20);

    const std::string jpeg = MakeStream("stage.jpg", "-f lavfi -i testsrc2=size=320x240 -frames:v 1 -c:v mjpeg "
                                                     "-pix_fmt yuvj420p -f image2");
    std::vector<Frame> jpegs;
    // Each JPEG is complete in itself, so every frame is marked as a key frame.
    for (int i = 0; i < 3; ++i) jpegs.push_back(MakeFrame(ReadFile(jpeg), qxplay::VIDEO_ENCODE_MJPEG, true, 320, 240));
    EXPECT_EQ(CountPictures(stage, jpegs), 3);
    stage.Close();
}

TEST(OwnDecodersStage, FailedMjpegDecodeStillNamesThePoolFrame)
{
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(64, 64);
    qxplay::MjpegDecode adapter;
    DEC_OPEN_PARAM open{64, 64, qxplay::VIDEO_ENCODE_MJPEG};
    ASSERT_EQ(adapter.Open(&open), 1);
    // Has no JPEG start marker, so no picture can come of it.
    std::vector<uint8_t> garbage(100, 0x55);
    DEC_INPUT_PARAM in{};
    in.pRef = pool.GetRefFrame(nullptr, 1);
    ASSERT_NE(in.pRef, nullptr);
    in.pData = garbage.data();
    in.nLen = int(garbage.size());
    DEC_OUTPUT_PARAM out{};
    // A value unlike the pool frame's index, so that the match below proves Decode wrote the field
    // even though it failed.
    out.index = -7;
    EXPECT_EQ(adapter.Decode(nullptr, &in, &out), -1);
    EXPECT_EQ(out.index, in.pRef->index);
    EXPECT_EQ(out.nIsUseful, 0);
    EXPECT_EQ(adapter.Close(), 1);
    EXPECT_EQ(adapter.Close(), -1);

    qxplay::Mpeg4Decoder mpeg4;
    ASSERT_EQ(mpeg4.Open(&open), 1);
    EXPECT_EQ(mpeg4.Decode(nullptr, &in, &out), -1);
    // A marker value: the refused query has to leave the caller's pointer as it was.
    void* face = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(mpeg4.QueryInterface(qxplay::IID_DecodeGetFrame, &face), 0);
    EXPECT_EQ(face, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(mpeg4.SetInt32(qxplay::DEC_OPT_THREAD_NUM, 4), 0);
}

// The decoders bound their writes by the capacity the pool frame's size fields
// give: the last byte of each plane by that measure lies inside the buffer.
TEST(OwnDecodersStage, PoolFrameCapacityMatchesItsBuffers)
{
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(64, 64);
    DEC_REF_FRAME* frame = pool.GetRefFrame(nullptr, 1);
    ASSERT_NE(frame, nullptr);
    frame->pY[RefFrameLumaBytes(*frame) - 1] = 1;
    frame->pU[RefFrameChromaBytes(*frame) - 1] = 2;
    frame->pV[RefFrameChromaBytes(*frame) - 1] = 3;
    // The planes lie back to back, so a size measured too large for Y or U would run into the next
    // plane.
    EXPECT_EQ(frame->pY + RefFrameLumaBytes(*frame), frame->pU);
    EXPECT_EQ(frame->pU + RefFrameChromaBytes(*frame), frame->pV);
}
