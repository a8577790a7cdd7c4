// Split-screen layouts against ffmpeg's crop, scale and xstack composition,
// and the rules for the regions a caller gives.
#include <gtest/gtest.h>

#include "AlgorithmTestSupport.h"
#include "algorithm/SplitProc.h"

namespace {

using qxplay::CSplitProc;

// A packed yuv420p picture as a decoded picture (stride = width).
DEC_OUTPUT_PARAM Packed(MediaTools::Bytes& bytes, int w, int h)
{
    // The planes lie back to back in the caller's bytes, which have to outlive the result. At 320
    // x 180, U starts at byte 57600 and V at 72000.
    DEC_OUTPUT_PARAM pic{};
    pic.pY = bytes.data();
    pic.pU = pic.pY + w * h;
    pic.pV = pic.pU + w * h / 4;
    pic.nStrideY = pic.nWidthY = w;
    pic.nStrideU = pic.nStrideV = pic.nWidthU = pic.nWidthV = w / 2;
    pic.nHeightY = h;
    pic.nHeightU = pic.nHeightV = h / 2;
    return pic;
}

struct LayoutCase {
    int layout, w, h;
    // Right and bottom are exclusive: {40, 20, 200, 110} is ffmpeg's crop=160:90:40:20.
    std::vector<_tagRECT> regions;
    std::string filters;  // ffmpeg's composition of the same cells
    std::string tag;
};

TEST(SplitProc, LayoutsMatchFfmpegComposition)
{
    // Layout 1 puts the whole picture in the first of four equal cells, layout 4 in a strip along
    // the bottom. The layout 4 cells have to tile the frame: 372 + 268 = 640 across, 104 + 106 =
    // 210 and 210 + 150 = 360 down.
    const LayoutCase cases[] = {
        {1, 320, 180, {{40, 20, 200, 110}, {0, 0, 320, 180}, {80, 40, 240, 130}},
         "split=4[a][b][c][d];[a]scale=160:90:flags=area[w];[b]crop=160:90:40:20[r0];"
         "[c]scale=160:90:flags=area[r1];[d]crop=160:90:80:40[r2];"
         "[w][r0][r1][r2]xstack=inputs=4:layout=0_0|160_0|0_90|160_90",
         "layout1"},
        // Y1 = 210, Yh = 104, X1 = 372 at 640 x 360.
        {4, 640, 360, {{100, 60, 400, 240}, {0, 0, 640, 360}, {320, 180, 640, 360}},
         "split=4[a][b][c][d];[a]scale=640:150:flags=area[w];"
         "[b]crop=300:180:100:60,scale=372:210:flags=area[r0];[c]scale=268:104:flags=area[r1];"
         "[d]crop=320:180:320:180,scale=268:106:flags=area[r2];"
         "[r0][r1][r2][w]xstack=inputs=4:layout=0_0|372_0|372_104|0_210",
         "layout4"},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.tag);
        MediaTools::Bytes source = algotest::SmoothYuv(c.w, c.h);
        const MediaTools::Bytes expected = algotest::FfmpegOnSmooth(c.w, c.h, c.filters, c.tag);
        // The helpers return an empty buffer when ffmpeg fails, so the size check catches that
        // before any plane is read.
        ASSERT_EQ(source.size(), size_t(c.w * c.h * 3 / 2)) << "ffmpeg could not make the picture";
        ASSERT_EQ(expected.size(), source.size()) << "ffmpeg could not compose the layout";
        MediaTools::Bytes output(source.size(), 0);
        DEC_OUTPUT_PARAM src = Packed(source, c.w, c.h), dst = Packed(output, c.w, c.h);

        CSplitProc split;
        int layout = c.layout;
        // Here 1 means started and 0 refused, unlike the 0 and -1 of the other adapters.
        ASSERT_EQ(split.Start(&layout, nullptr), 1);
        ASSERT_EQ(split.IsStart(), 1);
        // A copy, because SetParams rounds the regions in the array it is given and the cases are
        // const.
        std::vector<_tagRECT> regions = c.regions;
        ASSERT_EQ(split.SetParams(0, regions.data(), nullptr), 0);
        ASSERT_EQ(split.Process(&src, &dst), 0);
        // A refused region would point dst at the source, so this proves that a picture was
        // composed.
        EXPECT_EQ(dst.pY, output.data());
        EXPECT_GT(MediaTools::MagickPsnr(output.data(), expected.data(), c.w, c.h, "algorithm", "split-" + c.tag + "-luma"), 40.0);
        // U and V are each w/2 x h/2 and adjacent, so both are compared at once as a single plane
        // of w/2 x h.
        EXPECT_GT(MediaTools::MagickPsnr(output.data() + c.w * c.h, expected.data() + c.w * c.h, c.w / 2, c.h,
                                         "algorithm", "split-" + c.tag + "-chroma"),
                  35.0);  // chroma siting of upscaled cells differs a little
    }
}

TEST(SplitProc, RegionsAreMadeEvenInTheCallersArray)
{
    CSplitProc split;
    int layout = 3;
    ASSERT_EQ(split.Start(&layout, nullptr), 1);
    _tagRECT regions[2] = {{3, 5, 101, 77}, {-3, 1, 9, 11}};
    EXPECT_EQ(split.SetParams(0, regions, nullptr), 0);
    // Odd edges go down to the next even value, 3 to 2 and 101 to 100, since a chroma sample
    // covers two luma columns and two rows.
    EXPECT_EQ(regions[0].left, 2);
    EXPECT_EQ(regions[0].top, 4);
    EXPECT_EQ(regions[0].right, 100);
    EXPECT_EQ(regions[0].bottom, 76);
    EXPECT_EQ(split.SetParams(0, nullptr, nullptr), -1);
}

TEST(SplitProc, RefusedLayoutsAndRegionsLeaveThePictureAlone)
{
    CSplitProc split;
    for (int layout : {0, 6, -1}) EXPECT_EQ(split.Start(&layout, nullptr), 0);
    EXPECT_EQ(split.IsStart(), 0);

    int layout = 1;
    ASSERT_EQ(split.Start(&layout, nullptr), 1);
    algotest::Picture in(64, 48, 64, 90), out(64, 48, 64, 0);
    // Past the right edge, or before the left or top one: the output is the input.
    const _tagRECT outside[] = {{0, 0, 66, 48}, {-2, 0, 10, 10}, {0, -2, 10, 10}};
    // One bad region between two good ones is enough to drop the whole composition. The edges are
    // even, so rounding cannot pull them inside: 66 stays beyond the width of 64.
    for (const _tagRECT& bad : outside) {
        _tagRECT regions[3] = {{0, 0, 32, 24}, bad, {0, 0, 32, 24}};
        // Accepted at this point, because the bounds are checked only in Process, against the
        // picture that arrives.
        ASSERT_EQ(split.SetParams(0, regions, nullptr), 0);
        // Taken anew each time, because a refusal redirects the planes of dst to the input.
        DEC_OUTPUT_PARAM dst = out.pic;
        EXPECT_EQ(split.Process(&in.pic, &dst), 0);
        EXPECT_EQ(dst.pY, in.pic.pY);
        EXPECT_EQ(out.pic.pY[0], 0);
    }
    // No regions: the whole picture copied at full size.
    _tagRECT none[3] = {};
    ASSERT_EQ(split.SetParams(0, none, nullptr), 0);
    DEC_OUTPUT_PARAM dst = out.pic;
    EXPECT_EQ(split.Process(&in.pic, &dst), 0);
    // Unlike a refusal, this fills the caller's own buffer, so the result does not depend on the
    // input staying alive.
    EXPECT_EQ(dst.pY, out.pic.pY);
    EXPECT_EQ(out.bytes, in.bytes);
}

}  // namespace
