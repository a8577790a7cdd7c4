// The H.264 front end against ffmpeg's own decoding of streams made by libx264.
#include <gtest/gtest.h>

#include <cstring>

#include "RefFramePool.h"
#include "VideoTestSupport.h"
#include "decoders/H264Dec.h"

using namespace videotest;

namespace {

// The name becomes both the stream's file name and the test's suffix, so it must be unique and
// made of letters, digits and underscores.
struct StreamCase {
    const char* name;
    const char* ffmpegArgs;
    int threads;
};

// The size here must match the 352x288 that the test gives to the pool. Three slices put several
// NAL units into one access unit.
const char* const kBaseline3Slices =
    "-f lavfi -i testsrc=size=352x288:rate=25 -frames:v 24 -c:v libx264 -profile:v baseline "
    "-x264-params slices=3 -pix_fmt yuv420p -f h264";

// Owns the handle and closes it when the scope ends. Do not copy it, since both copies would close
// the same handle. Open may fail, so a test can check handle for null before using it.
class H264Decoder {
public:
    explicit H264Decoder(int threads, int strategy = 0)
    {
        H264_DEC_OPEN_PARAM param{};
        param.nThreadNum = threads;
        param.nStrategy = strategy;
        handle = H264_Dec_Open(&param);
    }
    ~H264Decoder() { H264_Dec_Close(handle); }
    H264_DEC_HANDLE* handle;
};

// Feeds one access unit per call, as the engine does, with a fresh pool frame,
// then drains; collects the digest of every picture handed out.
std::vector<std::string> DecodeAll(H264_DEC_HANDLE* h, const std::vector<std::vector<uint8_t>>& units,
                                   qxplay::CRefFramePool& pool)
{
    std::vector<std::string> digests;
    for (const auto& unit : units) {
        DEC_INPUT_PARAM in{};
        // Each access unit gets its own frame, because pictures decoded earlier may still be
        // waiting for output or serving as references.
        in.pRef = pool.GetRefFrame(nullptr, 1);
        EXPECT_NE(in.pRef, nullptr);
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        in.nStreamMode = 1;
        in.nOutputFormat = 1;
        // The result struct is cleared for each call. The decoder can return without touching it,
        // as the test with junk input shows, and an old nIsUseful would then count a picture
        // twice.
        DEC_OUTPUT_PARAM out{};
        // The return value is the number of bytes taken, whether or not a picture came out. With
        // B-frames the output lags behind the input.
        EXPECT_EQ(H264_Dec_Decode(h, &in, &out), int(unit.size()));
        if (out.nIsUseful == 1) {
            EXPECT_GE(out.index, 0);
            digests.push_back(PictureMd5(out));
        }
    }
    // A null input asks for the pictures still held back, one per call. The return value is 0 both
    // with and without a picture, so nIsUseful is what ends the loop.
    for (;;) {
        DEC_OUTPUT_PARAM out{};
        EXPECT_EQ(H264_Dec_Decode(h, nullptr, &out), 0);
        if (out.nIsUseful != 1) break;
        digests.push_back(PictureMd5(out));
    }
    return digests;
}

}  // namespace

class H264FrontEndStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(H264FrontEndStreams, PicturesMatchFfmpegFrameDigests)
{
    const StreamCase& c = GetParam();
    const std::string path = MakeStream(std::string(c.name) + ".h264", c.ffmpegArgs);
    const auto expected = FrameMd5(path);
    // Without this check, a missing ffmpeg or encoder would give two empty lists, which compare as
    // equal.
    ASSERT_FALSE(expected.empty()) << "ffmpeg could not make " << path;
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_H264);
    // The pool is declared before the decoder and is therefore destroyed after it, so the frames
    // outlive the decoder that refers to them.
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(352, 288);
    H264Decoder decoder(c.threads);
    ASSERT_NE(decoder.handle, nullptr);
    // Comparing the vectors checks the number of pictures and their output order as well as their
    // content.
    EXPECT_EQ(DecodeAll(decoder.handle, units, pool), expected);
}

// The last two cases decode the same content with one and with four threads, and both must give
// ffmpeg's digests.
INSTANTIATE_TEST_SUITE_P(Streams, H264FrontEndStreams,
                         ::testing::Values(StreamCase{"baseline_3slices", kBaseline3Slices, 1},
                                           StreamCase{"main_bframes", kMainBFrames, 1},
                                           StreamCase{"main_bframes_threads", kMainBFrames, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// An input holding two pictures hands out the first and keeps the second queued
// for the next call, behind which that call's own picture waits in turn.
TEST(H264FrontEnd, SecondPictureOfAnInputStaysQueued)
{
    // With -g 1 each picture is an intra picture, so none depends on another and each input yields
    // its picture without reordering delay.
    const std::string path = MakeStream("intra_3slices.h264",
                                        "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v 3 -c:v libx264 "
                                        "-profile:v baseline -g 1 -x264-params slices=3 -pix_fmt yuv420p -f h264");
    const auto expected = FrameMd5(path);
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_H264);
    ASSERT_EQ(units.size(), 3u);
    ASSERT_EQ(expected.size(), 3u);
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(176, 144);
    H264Decoder decoder(1);

    // Joins the first two access units into a single input, to which only one pool frame is
    // attached.
    std::vector<uint8_t> two(units[0]);
    two.insert(two.end(), units[1].begin(), units[1].end());
    DEC_INPUT_PARAM in{};
    in.pRef = pool.GetRefFrame(nullptr, 1);
    in.pData = two.data();
    in.nLen = int(two.size());
    DEC_OUTPUT_PARAM out{};
    // The whole length is reported as taken although only the first picture is handed out.
    EXPECT_EQ(H264_Dec_Decode(decoder.handle, &in, &out), int(two.size()));
    ASSERT_EQ(out.nIsUseful, 1);
    EXPECT_EQ(PictureMd5(out), expected[0]);
    EXPECT_EQ(out.index, in.pRef->index);

    DEC_INPUT_PARAM third{};
    third.pRef = pool.GetRefFrame(in.pRef->pY, 1);
    third.pData = const_cast<uint8_t*>(units[2].data());
    third.nLen = int(units[2].size());
    out = DEC_OUTPUT_PARAM{};
    EXPECT_EQ(H264_Dec_Decode(decoder.handle, &third, &out), third.nLen);
    // The picture from this call's own data is not the one returned. The queue is served first, so
    // the output is one picture behind from here on.
    ASSERT_EQ(out.nIsUseful, 1);
    EXPECT_EQ(PictureMd5(out), expected[1]);
    EXPECT_EQ(out.index, in.pRef->index);  // the frame current when that picture started

    // A call without input empties the queue; the third picture reports the frame that came with
    // its own data.
    out = DEC_OUTPUT_PARAM{};
    EXPECT_EQ(H264_Dec_Decode(decoder.handle, nullptr, &out), 0);
    ASSERT_EQ(out.nIsUseful, 1);
    EXPECT_EQ(PictureMd5(out), expected[2]);
    EXPECT_EQ(out.index, third.pRef->index);
}

// A stream whose parameter sets announce a larger picture than the pool frame
// was made for must fail to decode, never write past the frame's buffers.
TEST(H264FrontEnd, PictureLargerThanPoolFrameIsRefused)
{
    const std::string path = MakeStream("large_640x480.h264",
                                        "-f lavfi -i testsrc=size=640x480:rate=25 -frames:v 2 -c:v libx264 "
                                        "-pix_fmt yuv420p -f h264");
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_H264);
    ASSERT_FALSE(units.empty());
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(176, 144);  // the container claimed a small picture
    H264Decoder decoder(1);
    // Keeps the expected decoder messages out of the test output. It must be paired with
    // GetCapturedStderr below.
    testing::internal::CaptureStderr();
    int failures = 0;
    for (const auto& unit : units) {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        DEC_OUTPUT_PARAM out{};
        // A negative result is a failed decode. The check after the loop asks for at least one
        // failure, not one per unit, while no call at all may hand out a picture.
        if (H264_Dec_Decode(decoder.handle, &in, &out) < 0) ++failures;
        EXPECT_EQ(out.nIsUseful, 0);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(failures, 0);
}

TEST(H264FrontEnd, InputWithoutStartCodeQueuesNothingAndReportsItsLength)
{
    H264Decoder decoder(1);
    uint8_t junk[64];
    // A run of 0x55 cannot contain the start code 00 00 01.
    std::memset(junk, 0x55, sizeof junk);
    DEC_INPUT_PARAM in{};
    in.pData = junk;
    in.nLen = sizeof junk;
    DEC_OUTPUT_PARAM out{};
    // A marker value that neither success nor failure would store, so finding it afterwards proves
    // that the field was not written.
    out.nIsUseful = 77;
    testing::internal::CaptureStderr();
    // The full length is returned even though nothing was decoded, so a caller that advances by
    // the result moves past the junk.
    EXPECT_EQ(H264_Dec_Decode(decoder.handle, &in, &out), int(sizeof junk));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("do not find any start prefix with 0x000001, check the stream file"), std::string::npos);
    EXPECT_NE(printed.find("GetOneNalUnit failed!"), std::string::npos);
    EXPECT_EQ(out.nIsUseful, 77);  // no decoder call was made
}

TEST(H264FrontEnd, NullArgumentsAndNullHandle)
{
    DEC_OUTPUT_PARAM out{};
    EXPECT_EQ(H264_Dec_Decode(nullptr, nullptr, &out), -1);
    H264Decoder decoder(1);
    EXPECT_EQ(H264_Dec_Decode(decoder.handle, nullptr, nullptr), -1);
    EXPECT_EQ(H264_Dec_Open(nullptr), nullptr);
    // Closing null must be harmless, since the wrapper's destructor closes whatever Open returned.
    H264_Dec_Close(nullptr);
}

// Strategy bit 16: after a lost reference picture (frame_num jumps), the
// pictures up to the next IDR are dropped rather than decoded against invented
// frames; losing a non-reference picture is no gap.
TEST(H264FrontEnd, FrameNumGapDropsPicturesUntilTheNextIdr)
{
    // A fixed key frame interval without scene cuts puts the IDR pictures at 0, 10 and 20. With no
    // B-frames, decoding order equals display order, so an index into the access units is also an
    // index into expected.
    const std::string ipPath = MakeStream("gop10_ponly_2slices.h264",
                                          "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v 30 -c:v libx264 "
                                          "-profile:v high -bf 0 -x264-params keyint=10:min-keyint=10:scenecut=0:"
                                          "slices=2 -pix_fmt yuv420p -f h264");
    // With b-adapt=0 and b-pyramid=none, B-frames are placed in a fixed pattern and are not used
    // as references, so the stream contains pictures that can be lost without a gap.
    const std::string bPath = MakeStream("gop10_bframes.h264",
                                         "-f lavfi -i testsrc=size=176x144:rate=25 -frames:v 30 -c:v libx264 "
                                         "-profile:v main -bf 1 -x264-params keyint=10:min-keyint=10:scenecut=0:"
                                         "b-adapt=0:b-pyramid=none -pix_fmt yuv420p -f h264");
    const auto expected = FrameMd5(ipPath);
    ASSERT_EQ(expected.size(), 30u);
    // Finds the first slice NAL unit, type 1 or 5 in the low five bits, and tests the reference
    // bits above them. 0x65 is type 5 with value 3, a reference; 0x01 is type 1 with value 0, not
    // one. Other NAL units, such as parameter sets, are skipped, and a unit without a slice counts
    // as no reference.
    auto isReference = [](const std::vector<uint8_t>& au) {
        for (size_t i = 0; i + 3 < au.size(); ++i)
            if (au[i] == 0 && au[i + 1] == 0 && au[i + 2] == 1 && ((au[i + 3] & 0x1F) == 1 || (au[i + 3] & 0x1F) == 5))
                return (au[i + 3] >> 5) != 0;
        return false;
    };
    // The units are taken by value, so erasing one leaves the caller's list whole. Each run has
    // its own pool and decoder, and no state carries over between strategies.
    auto decode = [](std::vector<std::vector<uint8_t>> units, size_t lost, int strategy) {
        units.erase(units.begin() + long(lost));
        qxplay::CRefFramePool pool;
        pool.Create();
        pool.Reset(176, 144);
        H264Decoder decoder(1, strategy);
        return DecodeAll(decoder.handle, units, pool);
    };

    const auto ip = SplitAccessUnits(ReadFile(ipPath), AV_CODEC_ID_H264);
    ASSERT_EQ(ip.size(), 30u);
    ASSERT_TRUE(isReference(ip[4]));
    // Picture 4 is lost and 5 to 9 are dropped, so 0 to 3 and 10 to 29 remain, 24 in all.
    std::vector<std::string> survivors(expected.begin(), expected.begin() + 4);
    survivors.insert(survivors.end(), expected.begin() + 10, expected.end());
    EXPECT_EQ(decode(ip, 4, 16), survivors);
    // Setting bit 8 as well must not change which pictures are dropped.
    EXPECT_EQ(decode(ip, 4, 16 | 8), survivors);
    const auto concealed = decode(ip, 4, 0);  // without the bit the decoder carries on
    // Only the count is checked, because pictures 5 to 9 are decoded from a replacement for the
    // lost one and need not match ffmpeg's digests.
    EXPECT_EQ(concealed.size(), 29u);

    const auto withB = SplitAccessUnits(ReadFile(bPath), AV_CODEC_ID_H264);
    ASSERT_EQ(withB.size(), 30u);
    // Zero stands for not found. That is unambiguous because the search starts at 1; picture 0 is
    // an IDR and so a reference.
    size_t nonReference = 0;
    for (size_t i = 1; i < withB.size() && nonReference == 0; ++i)
        if (!isReference(withB[i])) nonReference = i;
    ASSERT_NE(nonReference, 0u);
    const auto kept = decode(withB, nonReference, 16);
    EXPECT_EQ(kept.size(), 29u);
    // Losing a non-reference picture must give the same output with and without the bit.
    EXPECT_EQ(kept, decode(withB, nonReference, 0));
}
