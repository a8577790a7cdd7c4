// The HEVC front end against ffmpeg's own decoding of a stream made by libx265.
#include <gtest/gtest.h>

#include "RefFramePool.h"
#include "VideoTestSupport.h"
#include "decoders/HevcDec.h"

using namespace videotest;

namespace {

// The size must match the pool's 320x240 in DecodeAll. The B-frames make output order differ from
// decoding order.
const char* const kHevcStream =
    "-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 20 -c:v libx265 -x265-params log-level=error:bframes=3 "
    "-pix_fmt yuv420p -f hevc";

// Both numbers go unchanged into the decoder's open parameters. The expected digests do not depend
// on them, so each threading mode has to give identical pictures.
struct HevcCase {
    const char* name;
    int threads;
    int threadType;
};

class HevcFrontEnd : public ::testing::TestWithParam<HevcCase> {};

}  // namespace

// Decodes every access unit of the stream at `path` and drains the decoder;
// the digests of the pictures handed out, in order.
std::vector<std::string> DecodeAll(const std::string& path, const HevcCase& c)
{
    std::vector<std::string> digests;
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_HEVC);
    qxplay::CRefFramePool pool;
    pool.Create();
    pool.Reset(320, 240);
    // The fields are filled by position, so their order in HEVC_DEC_OPEN_PARAM matters here.
    HEVC_DEC_OPEN_PARAM param{c.threads, c.threadType, 0, 7};
    HEVC_DEC_HANDLE* h = Hevc_Dec_Open(&param);
    EXPECT_NE(h, nullptr);
    // ASSERT cannot be used in a function that returns a value. The empty list returned here also
    // fails the caller's comparison.
    if (h == nullptr) return digests;
    for (const auto& unit : units) {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        EXPECT_NE(in.pRef, nullptr);
        // Leaves the feeding loop but still drains and closes the decoder below.
        if (in.pRef == nullptr) break;
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        DEC_OUTPUT_PARAM out{};
        EXPECT_EQ(Hevc_Dec_Decode(h, &in, &out), in.nLen);
        if (out.nIsUseful) digests.push_back(PictureMd5(out));
    }
    for (;;) {
        // Draining takes an empty input struct, unlike the H.264 decoder, which takes a null
        // pointer; here a null input is an error and gives -1.
        DEC_INPUT_PARAM drain{};
        DEC_OUTPUT_PARAM out{};
        const int r = Hevc_Dec_Decode(h, &drain, &out);
        if (!out.nIsUseful) {
            // The value -5 marks the end of the drain. It is expected only when no picture came
            // out; a call that delivers one must not return a negative value.
            EXPECT_EQ(r, -5);
            break;
        }
        EXPECT_GE(r, 0);
        digests.push_back(PictureMd5(out));
    }
    Hevc_Dec_Close(h);
    return digests;
}

TEST_P(HevcFrontEnd, PicturesMatchFfmpegFrameDigestsAndDrainEndsWithMinus5)
{
    // The three threading cases use the same stream name and arguments.
    const std::string path = MakeStream("hevc_bframes.hevc", kHevcStream);
    const auto expected = FrameMd5(path);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(DecodeAll(path, GetParam()), expected);
}

// 8-bit 4:4:4 and 4:2:2 pictures are handed out in 4:2:0, as ffmpeg converts them.
TEST_P(HevcFrontEnd, ChromaOf444And422IsHandedOutAs420)
{
    for (const char* format : {"yuv444p", "yuv422p"}) {
        // Adds the pixel format to failure messages, which otherwise would not tell the two rounds
        // apart.
        SCOPED_TRACE(format);
        const std::string path = MakeStream(std::string("hevc_") + format + ".hevc",
                                            std::string("-f lavfi -i testsrc2=size=320x240:rate=25 -frames:v 20 "
                                                        "-c:v libx265 -x265-params log-level=error:bframes=3 -pix_fmt ") +
                                                format + " -f hevc");
        const auto expected = FrameMd5(path);
        // Checks the reference itself first, so a stream that was not fully made is not mistaken
        // for a decoder error.
        ASSERT_EQ(expected.size(), 20u);
        EXPECT_EQ(DecodeAll(path, GetParam()), expected);
    }
}

// The cases cover one thread, four with thread type 1 and two with thread type 2.
INSTANTIATE_TEST_SUITE_P(Threading, HevcFrontEnd,
                         ::testing::Values(HevcCase{"single", 1, 1}, HevcCase{"frame_threads", 4, 1},
                                           HevcCase{"slice_threads", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HevcFrontEndArgs, NullArgumentsGiveMinus1)
{
    HEVC_DEC_OPEN_PARAM param{1, 1, 0, 7};
    HEVC_DEC_HANDLE* h = Hevc_Dec_Open(&param);
    ASSERT_NE(h, nullptr);
    DEC_INPUT_PARAM in{};
    DEC_OUTPUT_PARAM out{};
    // Each of the three calls has exactly one null argument, so each check is tested on its own.
    EXPECT_EQ(Hevc_Dec_Decode(nullptr, &in, &out), -1);
    EXPECT_EQ(Hevc_Dec_Decode(h, nullptr, &out), -1);
    EXPECT_EQ(Hevc_Dec_Decode(h, &in, nullptr), -1);
    Hevc_Dec_Close(h);
    // Closing a null handle must be harmless.
    Hevc_Dec_Close(nullptr);
}

// Parameter sets announcing a larger picture than the pool frame holds make the
// picture fail instead of writing past the frame.
TEST(HevcFrontEndArgs, PictureLargerThanPoolFrameIsRefused)
{
    const std::string path = MakeStream("large_640x480.hevc",
                                        "-f lavfi -i testsrc=size=640x480:rate=25 -frames:v 2 -c:v libx265 "
                                        "-x265-params log-level=error -pix_fmt yuv420p -f hevc");
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_HEVC);
    ASSERT_FALSE(units.empty());
    qxplay::CRefFramePool pool;
    pool.Create();
    // The pool frames are made for 176x144 while the stream carries 640x480, so a decoded picture
    // could not fit.
    pool.Reset(176, 144);
    HEVC_DEC_OPEN_PARAM param{1, 1, 0, 7};
    HEVC_DEC_HANDLE* h = Hevc_Dec_Open(&param);
    testing::internal::CaptureStderr();
    int failures = 0;
    for (const auto& unit : units) {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        DEC_OUTPUT_PARAM out{};
        // At least one call has to fail, and none may report a picture; which call fails is left
        // open.
        if (Hevc_Dec_Decode(h, &in, &out) < 0) ++failures;
        EXPECT_EQ(out.nIsUseful, 0);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(failures, 0);
    Hevc_Dec_Close(h);
}
