// The scaler front end: its open errors, each path (copy, one conversion,
// scaling with and without conversions, luma only) against ffmpeg.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ImageFixtures.h"
#include "MediaTools.h"
#include "ScaleFrontEnd.h"
#include "SwColorConvert.h"

namespace {

using MediaTools::Bytes;

// Goes into each parameter record as the scaling method; the ffmpeg references for the scaling
// tests therefore ask for flags=area.
constexpr int kAreaFlag = 0x20;

// Strides are set equal to the widths, so a case about strides has to change the record
// afterwards. Among the format codes, 0 is used with yuv420p data, 1 with yuyv422 and 30 with
// bgra.
SCALE_PARAM Param(int sw, int sh, int dw, int dh, int srcFormat, int dstFormat, int lumaOnly = 0)
{
    return SCALE_PARAM{sw, sh, sw, dw, dh, dw, kAreaFlag, srcFormat, dstFormat, lumaOnly};
}

// Planar 4:2:0 (or NV12 with `nv12`) picture record over one buffer.
SCALE_PICTURE Planar(Bytes& b, int w, int h, bool nv12 = false)
{
    // With `nv12` the second plane holds U and V interleaved, so its rows are as long as luma rows
    // and the third plane stays null. Otherwise V starts at w * h * 5 / 4, after a quarter-size U
    // plane.
    SCALE_PICTURE p{};
    p.plane[0] = b.data();
    p.plane[1] = b.data() + w * h;
    p.plane[2] = nv12 ? nullptr : b.data() + w * h * 5 / 4;
    p.stride[0] = w;
    p.stride[1] = nv12 ? w : w / 2;
    p.stride[2] = nv12 ? 0 : w / 2;
    return p;
}

// The stride is in pixels, not bytes: a 640 pixel YUYV row and a 320 pixel BGRA row both take 1280
// bytes. The caller must size the buffer for the format.
SCALE_PICTURE Packed(Bytes& b, int w)
{
    SCALE_PICTURE p{};
    p.plane[0] = b.data();
    p.stride[0] = w;  // pixels
    return p;
}

// Returns the largest difference between two bytes at the same place. A `skipEvery` of 4 passes
// over indices 3, 7, 11 and so on, which is the alpha byte of BGRA; 0 compares all bytes.
int MaxDifference(const Bytes& a, const Bytes& b, int skipEvery = 0)
{
    // Different sizes start the result at 1000, more than a byte difference can reach, so a short
    // or empty picture fails whatever the tolerance.
    int worst = a.size() == b.size() ? 0 : 1000;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!skipEvery || i % skipEvery != size_t(skipEvery - 1))
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

TEST(ScaleFrontEnd, OpenErrorsPrintTheirLine)
{
    struct Case {
        SCALE_PARAM param;
        std::string message;
    };
    const std::string lumaMessage = "[Error: scale only y, just supported with:\n\tsrc_format(PIX_FMT_YUV420P | "
                                    "PIX_FMT_NV12)\n\tdst_format(PIX_FMT_YUV420P | PIX_FMT_NV12)]";
    SCALE_PARAM narrowStride = Param(64, 64, 32, 32, 0, 0);
    // 62 is even and larger than 1, so only the rule that a row must fit its stride is broken.
    narrowStride.srcStride = 62;
    // The texts are compared exactly, including which of them end in a newline. The unsupported
    // conversion and the failed context are tried at equal sizes, where no scaling is needed.
    const Case cases[] = {
        {Param(1, 64, 32, 32, 0, 0), "[Error: Input/Output buffer width/height/stride should larger than 1]"},
        {Param(64, 64, 32, 1, 0, 0), "[Error: Input/Output buffer width/height/stride should larger than 1]"},
        {Param(63, 64, 32, 32, 0, 0), "[Error: Input/Output buffer width/height should be even number]"},
        {narrowStride, "[Error: Input/Output buffer width larger than stride]"},
        {Param(64, 64, 32, 32, 0, 2, 1), lumaMessage},
        {Param(64, 64, 32, 32, 0, 91), "[Error: Input/Output pixel format code out of range]"},
        {Param(64, 64, 32, 32, -1, 0), "[Error: Input/Output pixel format code out of range]"},
        {Param(64, 64, 64, 64, 0, 0, 1), "[Error: scale only y needs different input and output sizes]"},
        {Param(64, 64, 64, 64, 27, 37), "[Error: ARGB convert to RGB565 is not supported]\n"},
        {Param(64, 64, 32, 32, 0, 3), "[Error: Unknown format as the destation format is not supported]\n"},
        {Param(64, 64, 64, 64, 3, 3), "[Error:Cannot initialize the conversion context]"},
    };
    for (const Case& c : cases) {
        // Capturing is started and read once per case, so each text is matched alone and a second
        // message from the same call would fail the test.
        testing::internal::CaptureStderr();
        EXPECT_EQ(SCALE_open(&c.param), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
    // The luma-only mode accepts code 26 as source when the sizes differ, in contrast to the two
    // luma-only cases refused above.
    const SCALE_PARAM nv21Luma = Param(64, 64, 32, 32, 26, 0, 1);
    SCALE_HANDLE* h = SCALE_open(&nv21Luma);
    EXPECT_NE(h, nullptr);
    SCALE_close(h);
    // Closing a null handle must simply return; the test checks this by getting past the call.
    SCALE_close(nullptr);
}

TEST(ScaleFrontEnd, StartRefusesNullHandleAndSharedBuffers)
{
    Bytes buffer(64 * 64 * 3 / 2);
    SCALE_PICTURE pic = Planar(buffer, 64, 64);
    testing::internal::CaptureStderr();
    // The same picture is given as input and output here too, yet the message is about the handle:
    // the handle is checked first.
    EXPECT_EQ(SCALE_start(nullptr, &pic, &pic), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error: Scale Handler is empty]");
    const SCALE_PARAM param = Param(64, 64, 32, 32, 0, 0);
    SCALE_HANDLE* h = SCALE_open(&param);
    ASSERT_NE(h, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SCALE_start(h, &pic, &pic), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error: Please use different Buffers for Input and Output]");
    SCALE_close(h);
}

// Runs one handle over the smooth picture of `srcSize` in `srcFmt`.
Bytes Scale(const SCALE_PARAM& param, const std::string& srcFmt, SCALE_PICTURE (*record)(Bytes&, int, int),
            size_t dstBytes, SCALE_PICTURE (*dstRecord)(Bytes&, int, int))
{
    Bytes source = imagetest::SmoothRaw(std::to_string(param.srcWidth) + "x" + std::to_string(param.srcHeight), srcFmt);
    EXPECT_FALSE(source.empty()) << "ffmpeg could not make the fixture";
    // The 0xAB fill makes bytes the scaler never wrote show up as differences from the reference.
    Bytes out(dstBytes, 0xAB);
    SCALE_HANDLE* h = SCALE_open(&param);
    EXPECT_NE(h, nullptr);
    // The ASSERT macros need a function returning void, so this helper reports with EXPECT and
    // leaves by hand. The empty result then fails the caller's comparison.
    if (!h || source.empty())
        return {};
    // The two callbacks describe the buffers as planar or packed, which lets one helper serve
    // every pairing of layouts.
    SCALE_PICTURE src = record(source, param.srcWidth, param.srcHeight);
    SCALE_PICTURE dst = dstRecord(out, param.dstWidth, param.dstHeight);
    EXPECT_EQ(SCALE_start(h, &src, &dst), 0);
    SCALE_close(h);
    return out;
}

// A function pointer does not carry Planar's default argument, so these wrappers give both layouts
// the three-parameter signature that Scale expects.
SCALE_PICTURE PlanarOf(Bytes& b, int w, int h) { return Planar(b, w, h); }
SCALE_PICTURE PackedOf(Bytes& b, int w, int) { return Packed(b, w); }

TEST(ScaleFrontEnd, AreaDownscaleMatchesFfmpeg)
{
    const Bytes ours = Scale(Param(1280, 720, 640, 360, 0, 0), "yuv420p", PlanarOf, 640 * 360 * 3 / 2, PlanarOf);
    const Bytes expected = imagetest::FfmpegFiltered("1280x720", "yuv420p", "scale=640:360:flags=area", "area-640x360");
    ASSERT_EQ(expected.size(), size_t(640 * 360 * 3 / 2)) << "ffmpeg could not make the fixture";
    // One level of difference is allowed for rounding.
    EXPECT_LE(MaxDifference(ours, expected), 1);
}

TEST(ScaleFrontEnd, CopyOnlyKeepsThePicture)
{
    const Bytes ours = Scale(Param(320, 240, 320, 240, 0, 0), "yuv420p", PlanarOf, 320 * 240 * 3 / 2, PlanarOf);
    // With equal sizes and formats nothing is computed, so the result must match to the byte, with
    // no tolerance.
    EXPECT_EQ(ours, imagetest::SmoothRaw("320x240", "yuv420p"));
}

// One colour conversion, with the source record's flip: upside down.
TEST(ScaleFrontEnd, ConversionOnlyStoresUpsideDown)
{
    const Bytes ours = Scale(Param(320, 240, 320, 240, 0, 30), "yuv420p", PlanarOf, 320 * 240 * 4, PackedOf);
    const Bytes expected = imagetest::FfmpegFiltered("320x240", "yuv420p", "vflip,format=bgra", "vflip-bgra");
    ASSERT_EQ(expected.size(), size_t(320 * 240 * 4)) << "ffmpeg could not make the fixture";
    // Alpha is left out of the comparison, and two levels are allowed for the rounding of the
    // colour conversion.
    EXPECT_LE(MaxDifference(ours, expected, 4), 2);
}

TEST(ScaleFrontEnd, YuyvSourceIsConvertedThenScaled)
{
    const Bytes ours = Scale(Param(640, 480, 320, 240, 1, 0), "yuyv422", PackedOf, 320 * 240 * 3 / 2, PlanarOf);
    const Bytes expected =
        imagetest::FfmpegFiltered("640x480", "yuyv422", "scale=320:240:flags=area,format=yuv420p", "area-320x240");
    ASSERT_EQ(expected.size(), size_t(320 * 240 * 3 / 2)) << "ffmpeg could not make the fixture";
    // The tolerance is 2 rather than the 1 of plain scaling, because the samples are rounded in
    // the conversion and again in the scaling.
    EXPECT_LE(MaxDifference(ours, expected), 2);
}

// Planar to YUYV is the scaler's own output: the pixel stride is doubled.
TEST(ScaleFrontEnd, YuyvDestinationTakesPixelStride)
{
    // The destination record says 320, meaning pixels, while a YUYV row takes 640 bytes. Using 320
    // as a byte stride would make the rows overlap.
    const Bytes ours = Scale(Param(640, 480, 320, 240, 0, 1), "yuv420p", PlanarOf, 320 * 240 * 2, PackedOf);
    const Bytes expected =
        imagetest::FfmpegFiltered("640x480", "yuv420p", "scale=320:240:flags=area,format=yuyv422", "area-yuyv");
    ASSERT_EQ(expected.size(), size_t(320 * 240 * 2)) << "ffmpeg could not make the fixture";
    EXPECT_LE(MaxDifference(ours, expected), 2);
}

// Scaling to BGRA: planar scaling, then one conversion (upside down).
TEST(ScaleFrontEnd, ScaledThenConvertedToBgra)
{
    const Bytes ours = Scale(Param(640, 480, 320, 240, 0, 30), "yuv420p", PlanarOf, 320 * 240 * 4, PackedOf);
    // The format=yuv420p in the middle makes ffmpeg also scale in planar form and convert
    // afterwards, so both sides round at the same stages.
    const Bytes expected = imagetest::FfmpegFiltered("640x480", "yuv420p",
                                                     "scale=320:240:flags=area,format=yuv420p,vflip,format=bgra", "area-bgra");
    ASSERT_EQ(expected.size(), size_t(320 * 240 * 4)) << "ffmpeg could not make the fixture";
    EXPECT_LE(MaxDifference(ours, expected, 4), 2);
}

TEST(ScaleFrontEnd, LumaOnlyScalesPlaneZeroAndClearsChroma)
{
    Bytes source = imagetest::SmoothRaw("640x480", "nv12");
    ASSERT_FALSE(source.empty());
    const SCALE_PARAM param = Param(640, 480, 320, 240, 26, 0, 1);
    SCALE_HANDLE* h = SCALE_open(&param);
    ASSERT_NE(h, nullptr);
    Bytes out(320 * 240 * 3 / 2, 0xAB);
    // The source is described with interleaved chroma, though only its first plane is scaled.
    SCALE_PICTURE src = Planar(source, 640, 480, true);
    SCALE_PICTURE dst = Planar(out, 320, 240);
    EXPECT_EQ(SCALE_start(h, &src, &dst), 0);
    SCALE_close(h);
    // SCALE_start writes to the caller's record in this mode, clearing chroma pointers and
    // strides. A record must be filled again before it is used for a picture with chroma.
    EXPECT_EQ(dst.plane[1], nullptr);
    EXPECT_EQ(dst.stride[2], 0);
    const Bytes expected =
        imagetest::FfmpegFiltered("640x480", "nv12", "scale=320:240:flags=area", "area-nv12");
    ASSERT_EQ(expected.size(), size_t(320 * 240 * 3 / 2)) << "ffmpeg could not make the fixture";
    // Only the first 76800 bytes are compared. They are the luma in both buffers, even though the
    // reference is nv12 and the output is laid out as planar.
    EXPECT_LE(MaxDifference(Bytes(out.begin(), out.begin() + 320 * 240),
                            Bytes(expected.begin(), expected.begin() + 320 * 240)),
              1);
    EXPECT_EQ(out[320 * 240], 0xAB);  // chroma left alone
}

}  // namespace
