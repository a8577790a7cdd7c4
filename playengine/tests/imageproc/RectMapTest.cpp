// The play graph's whole-picture reduction through the rectangle map: padded
// decoded rows in, a packed smaller picture out, as ffmpeg's area scaling.
#include <gtest/gtest.h>

#include "ImageFixtures.h"
#include "MediaTools.h"
#include "play/RecordServices.h"

namespace {

using MediaTools::Bytes;

TEST(RectMap, ReducesAPaddedPictureAsFfmpegArea)
{
    // The padding makes source rows 1312 bytes for luma and 656 for chroma, so a map that took the
    // width for the stride would shear the picture.
    const int w = 1280, h = 720, pad = 32, ow = 640, oh = 360;
    const Bytes packed = imagetest::SmoothRaw("1280x720", "yuv420p");
    ASSERT_EQ(packed.size(), size_t(w * h * 3 / 2)) << "ffmpeg could not make the fixture";
    imagetest::PaddedPicture padded(w, h, pad, packed);
    DEC_OUTPUT_PARAM src = padded.pic;
    Bytes out(size_t(ow) * oh * 3 / 2, 0xAB);
    // Widths and heights stay 0 in this record; the output size is given to RectMapInit instead.
    DEC_OUTPUT_PARAM dst{};
    dst.pY = out.data();
    dst.pU = out.data() + ow * oh;
    dst.pV = dst.pU + ow * oh / 4;
    dst.nStrideY = ow;
    dst.nStrideU = dst.nStrideV = ow / 2;

    void* map = nullptr;
    ASSERT_EQ(qxplay::InitScalerLibrary(), 1);
    // The return conventions differ: RectMapInit answers nonzero on success and 0 on refusal,
    // RectMapConvert answers 0 on success.
    ASSERT_NE(qxplay::RectMapInit(w, h, src.nStrideY, ow, oh, ow, 0, 0, &map), 0);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(qxplay::RectMapConvert(map, &dst, &src), 0);
    qxplay::RectMapDeInit(map);

    // The scaler front end's area test uses the same size, filter and tag, and so the same fixture
    // file.
    const Bytes expected = imagetest::FfmpegFiltered("1280x720", "yuv420p", "scale=640:360:flags=area", "area-640x360");
    // Must hold before the loop, which indexes `expected` by the size of `out`.
    ASSERT_EQ(expected.size(), out.size()) << "ffmpeg could not make the fixture";
    int worst = 0;
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(expected[i])));
    EXPECT_LE(worst, 1);
    // Sizes the scaler refuses (odd) give no handle.
    void* refused = nullptr;
    // Nothing is released here, because a refused map leaves the handle null.
    EXPECT_EQ(qxplay::RectMapInit(w, h, src.nStrideY, 641, oh, 641, 0, 0, &refused), 0);
    EXPECT_EQ(refused, nullptr);
}

}  // namespace
