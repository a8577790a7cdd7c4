// The pool under a real decoder: streams made by ffmpeg (libx264) decoded by
// the engine's H.264 front end, with each picture queued until the next one
// comes out, as forward play at VA sync does. Every picture must match
// ffmpeg's own decoding (no buffer was lent while still in use) and the pool
// grows only as far as the stream's references need.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../video/VideoTestSupport.h"
#include "RefFramePool.h"
#include "decoders/H264Dec.h"

using namespace videotest;

namespace {

struct PoolRun {
    std::vector<std::string> digests;
    int recordsInUse = 0;
};

PoolRun DecodeWithQueue(const std::string& path)
{
    PoolRun run;
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_H264);
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.SetSyncType(0);
    pool.Reset(320, 240);
    H264_DEC_OPEN_PARAM param{};
    param.nThreadNum = 1;
    H264_DEC_HANDLE* h = H264_Dec_Open(&param);
    EXPECT_NE(h, nullptr);
    if (h == nullptr) return run;
    int queued = -1;  // pool index of the picture waiting to be shown
    auto deliver = [&](const DEC_OUTPUT_PARAM& out) {
        run.digests.push_back(PictureMd5(out));
        EXPECT_EQ(pool.MarkBuffer(out.index, 1), 1);
        if (queued >= 0) {
            EXPECT_EQ(pool.MarkBuffer(queued, 0), 1);
        }
        queued = out.index;
    };
    for (const auto& unit : units) {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        EXPECT_NE(in.pRef, nullptr);
        if (in.pRef == nullptr) break;
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        in.nStreamMode = 1;
        in.nOutputFormat = 1;
        DEC_OUTPUT_PARAM out{};
        H264_Dec_Decode(h, &in, &out);
        if (out.nIsUseful == 1) deliver(out);
    }
    for (;;) {
        DEC_OUTPUT_PARAM out{};
        H264_Dec_Decode(h, nullptr, &out);
        if (out.nIsUseful != 1) break;
        deliver(out);
    }
    H264_Dec_Close(h);
    run.recordsInUse = pool.RecordsInUse();
    return run;
}

}  // namespace

TEST(RefFramePoolDecode, GrowsOnlyAsFarAsTheReferencesNeed)
{
    const std::string few = MakeStream("pool_refs1.h264",
                                       "-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 60 -c:v libx264 "
                                       "-profile:v baseline -x264-params ref=1 -pix_fmt yuv420p -f h264");
    const std::string many = MakeStream("pool_refs8.h264",
                                        "-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 60 -c:v libx264 "
                                        "-profile:v high -bf 3 -x264-params ref=8 -pix_fmt yuv420p -f h264");
    const auto fewExpected = FrameMd5(few), manyExpected = FrameMd5(many);
    ASSERT_EQ(fewExpected.size(), 60u) << "ffmpeg could not make " << few;
    ASSERT_EQ(manyExpected.size(), 60u) << "ffmpeg could not make " << many;

    const PoolRun small = DecodeWithQueue(few);
    EXPECT_EQ(small.digests, fewExpected);
    const PoolRun large = DecodeWithQueue(many);
    EXPECT_EQ(large.digests, manyExpected);

    // One reference picture, one in decoding and one queued need a handful of
    // buffers; eight references and reordering need clearly more.
    EXPECT_LE(small.recordsInUse, 8);
    EXPECT_GT(large.recordsInUse, small.recordsInUse + 4);
    EXPECT_LE(large.recordsInUse, qxplay::CRefFramePool::FRAME_COUNT);
}
