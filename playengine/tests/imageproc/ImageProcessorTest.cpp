// The play graph's front end to the post-processing library: decoded
// pictures with padded rows through rotation (against ffmpeg), colour
// adjustment, luma stretch and field weaving.
#include <gtest/gtest.h>

#include <string>

#include "ImageFixtures.h"
#include "MediaTools.h"
#include "play/RecordServices.h"

namespace {

using MediaTools::Bytes;

// With these sizes a padded luma row is 80 bytes and a chroma row 40. Both sizes are even, so
// chroma is exactly 32 x 24. The "64x48" strings below must change together with them.
constexpr int kW = 64, kH = 48, kPad = 16;

// The smooth picture with padded rows.
struct Decoded : imagetest::PaddedPicture {
    // The record's plane pointers lead into the object's own buffer, so a copy of a Decoded would
    // still point at the original's bytes. Given no picture, the base fills the buffer with 0x55,
    // which serves as a fresh output.
    explicit Decoded(const Bytes& packed) : PaddedPicture(kW, kH, kPad, packed) {}
};

Bytes Smooth() { return imagetest::SmoothRaw("64x48", "yuv420p"); }

TEST(ImageProcessor, RotateAngleEqualsFfmpegAndPacksTheOutput)
{
    const Bytes packed = Smooth();
    ASSERT_EQ(packed.size(), size_t(kW * kH * 3 / 2)) << "ffmpeg could not make the fixture";
    // A counterclockwise quarter turn is angle 3 here, while POSTPROCESS_rotate knows it as code 4
    // and refuses 3.
    const std::pair<int, const char*> cases[] = {{1, "transpose=clock"}, {2, "hflip,vflip"}, {3, "transpose=cclock"}};
    for (const auto& [angle, filters] : cases) {
        Decoded src(packed);
        Bytes out(packed.size(), 0xAB);
        // Only pY is set for the output. The other pointers, strides and sizes still describe the
        // padded source, so the checks below prove that RotateAngle rewrites them.
        DEC_OUTPUT_PARAM dst = src.pic;
        dst.pY = out.data();
        ASSERT_EQ(qxplay::CImageProcessor::RotateAngle(&src.pic, &dst, angle), 1);
        // The tag is part of the fixture's file name, so each angle needs its own or it would be
        // compared with another angle's picture.
        EXPECT_EQ(out, imagetest::FfmpegFiltered("64x48", "yuv420p", filters, "angle" + std::to_string(angle)))
            << "angle " << angle;
        // A quarter turn exchanges the sides: 64 x 48 becomes 48 x 64, with U at byte 3072 and V
        // at 3840 of the packed output.
        const int w = angle == 2 ? kW : kH, h = angle == 2 ? kH : kW;
        EXPECT_EQ(dst.nWidthY, w);
        EXPECT_EQ(dst.nStrideY, w);
        EXPECT_EQ(dst.nHeightU, h / 2);
        EXPECT_EQ(dst.pU, out.data() + w * h);
        EXPECT_EQ(dst.pV, dst.pU + (w / 2) * (h / 2));
    }
    // No turn packs the picture as it is; codes beyond 3 are refused.
    Decoded src(packed);
    Bytes out(packed.size(), 0xAB);
    DEC_OUTPUT_PARAM dst = src.pic;
    dst.pY = out.data();
    ASSERT_EQ(qxplay::CImageProcessor::RotateAngle(&src.pic, &dst, 0), 1);
    EXPECT_EQ(out, packed);
    EXPECT_EQ(qxplay::CImageProcessor::RotateAngle(&src.pic, &dst, 4), -1);
}

TEST(ImageProcessor, AdjustColorCopiesNeutralPlanesAndAdjustsTheOthers)
{
    const Decoded src(Smooth());
    DEC_OUTPUT_PARAM in = src.pic;
    Decoded out(Bytes{});
    // Contrast 128 with brightness 0 is neutral, as (128 * in + 64) >> 7 gives in back; hue 0 with
    // saturation 64 is neutral for chroma.
    ASSERT_EQ(qxplay::CImageProcessor::AdjustColor(&in, &out.pic, 128, 0, 0, 64), 1);
    EXPECT_EQ(out.buffer, src.buffer);  // whole rows, padding included

    Decoded brighter(Bytes{});
    ASSERT_EQ(qxplay::CImageProcessor::AdjustColor(&in, &brighter.pic, 130, 0, 0, 64), 1);
    // Counts whole rows, 80 * 48 = 3840 bytes, so the split falls exactly where the U plane
    // starts.
    const size_t lumaBytes = size_t(in.nStrideY) * kH;
    EXPECT_NE(Bytes(brighter.buffer.begin(), brighter.buffer.begin() + long(lumaBytes)),
              Bytes(src.buffer.begin(), src.buffer.begin() + long(lumaBytes)));
    EXPECT_EQ(Bytes(brighter.buffer.begin() + long(lumaBytes), brighter.buffer.end()),
              Bytes(src.buffer.begin() + long(lumaBytes), src.buffer.end()));
    // Luma follows out = ((contrast * in + 64) >> 7) + brightness.
    EXPECT_EQ(brighter.buffer[5], uint8_t((130 * src.buffer[5] + 64) >> 7));

    Decoded grey(Bytes{});
    ASSERT_EQ(qxplay::CImageProcessor::AdjustColor(&in, &grey.pic, 128, 0, 0, 0), 1);
    EXPECT_EQ(grey.pic.pU[0], 128);
    // Row 3, column 7 of V: a sample past the first row, which also shows that the stride is
    // followed.
    EXPECT_EQ(grey.pic.pV[in.nStrideV * 3 + 7], 128);
}

TEST(ImageProcessor, LumaStretchChangesOnlyLuma)
{
    const Decoded src(Smooth());
    DEC_OUTPUT_PARAM in = src.pic;
    Decoded out(Bytes{});
    ASSERT_EQ(qxplay::CImageProcessor::LumaStretch(&in, &out.pic), 1);
    const size_t lumaBytes = size_t(in.nStrideY) * kH;
    // The output's chroma began as 0x55, so equality here means the planes were copied and not
    // merely left alone.
    EXPECT_EQ(Bytes(out.buffer.begin() + long(lumaBytes), out.buffer.end()),
              Bytes(src.buffer.begin() + long(lumaBytes), src.buffer.end()));
    Bytes expected(in.pY, in.pY + kW);
    // The null second argument makes the library stretch this one row in place, giving the
    // reference for row 0. Only the 64 visible samples are compared, not the padding.
    POSTPROCESS_lumaStretch(expected.data(), nullptr, kW, 1, kW);
    EXPECT_EQ(Bytes(out.pic.pY, out.pic.pY + kW), expected);
}

// Stacked fields: the top and bottom halves of one picture, woven and
// filtered into a frame of the full height; two whole pictures as fields do
// not fit the frame and are refused.
TEST(ImageProcessor, DeinterlaceWeavesHalvesAndRefusesOversizedFields)
{
    const Decoded src(Smooth());
    DEC_OUTPUT_PARAM top = src.pic;
    // The heights are halved before `bottom` is copied from `top`, because the offsets below use
    // them: 24 luma rows of 80 bytes put the second field 1920 bytes further on.
    top.nHeightY /= 2, top.nHeightU /= 2, top.nHeightV /= 2;
    DEC_OUTPUT_PARAM bottom = top;
    bottom.pY += top.nStrideY * top.nHeightY;
    bottom.pU += top.nStrideU * top.nHeightU;
    bottom.pV += top.nStrideV * top.nHeightV;
    Decoded out(Bytes{});
    ASSERT_EQ(qxplay::CImageProcessor::Deinterlace(&top, &bottom, &out.pic), 1);
    // Rows 0 and 1 can be compared exactly, since the deinterlacing filter first changes row 3.
    EXPECT_EQ(Bytes(out.pic.pY, out.pic.pY + kW), Bytes(top.pY, top.pY + kW));
    EXPECT_EQ(Bytes(out.pic.pY + out.pic.nStrideY, out.pic.pY + out.pic.nStrideY + kW),
              Bytes(bottom.pY, bottom.pY + kW));

    DEC_OUTPUT_PARAM whole = src.pic;
    Decoded untouched(Bytes{});
    const Bytes before = untouched.buffer;
    // Two fields of 48 rows would need a frame of 96, and this one has 48. The refusal has to come
    // before the first write, which the unchanged buffer confirms.
    EXPECT_EQ(qxplay::CImageProcessor::Deinterlace(&whole, &whole, &untouched.pic), -1);
    EXPECT_EQ(untouched.buffer, before);
}

}  // namespace
