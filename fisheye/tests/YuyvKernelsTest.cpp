// The processor-form YUYV kernels on small hand-made pictures: exact copies
// at whole-pixel entries with chroma by pixel parity, the staged window's
// guard row, the row steps of the in-place forms, and the decimators.
#include <gtest/gtest.h>

#include <vector>

#include "fisheye_dspc674/DspKernels.h"

namespace {

// A YUYV picture whose bytes tell where they come from: Y = 10 * x + y,
// U = 100 + group + 8 * y, V = 200 + group + 8 * y (group = x / 2).
std::vector<uint8_t> YuyvPicture(int w, int h)
{
    std::vector<uint8_t> p(size_t(2) * w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = &p[size_t(y) * 2 * w + 2 * x];
            px[0] = uint8_t(10 * x + y);
            px[1] = uint8_t(x % 2 == 0 ? 100 + x / 2 + 8 * y : 200 + x / 2 + 8 * y);
        }
    return p;
}

FISHEYE_Point2D At(int x, int y) { return {int16_t(8 * x), int16_t(8 * y)}; }

}  // namespace

TEST(FisheyeYuyvKernels, WholePixelEntriesCopyLumaAndTakeChromaByParity)
{
    const int w = 8, h = 4;
    const std::vector<uint8_t> src = YuyvPicture(w, h);
    // Even pixel (2, 1) then odd pixel (5, 2): an odd first entry takes U
    // from the next group on the right.
    const FISHEYE_Point2D map[4] = {At(2, 1), At(3, 1), At(5, 2), At(0, 0)};
    uint8_t out[8] = {};
    EXPECT_EQ(fisheye::bilinear_insert_module(out, map, src.data(), w, 4, 1), 1);
    const uint8_t expected[8] = {21, 100 + 1 + 8, 31, 200 + 1 + 8, 52, 100 + 3 + 16, 0, 200 + 2 + 16};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], expected[i]) << i;
}

TEST(FisheyeYuyvKernels, StagedWindowsAndRowSteps)
{
    const int w = 8, h = 6;
    const std::vector<uint8_t> picture = YuyvPicture(w, h);
    // A window staged from picture row 2 on, so firstRow is 3: an entry on
    // row 1 (above the window) reads the window's first row.
    const uint8_t* window = picture.data() + size_t(2) * 2 * w;
    const FISHEYE_Point2D map[2] = {At(4, 1), At(4, 3)};
    uint8_t out[4] = {};
    fisheye::block_bilinear_insert_module(out, map, window, w, 2, 3, 1);
    EXPECT_EQ(out[0], 10 * 4 + 2);
    EXPECT_EQ(out[2], 10 * 4 + 3);

    // In place: map rows `step` apart, output rows 2 * step bytes apart,
    // srcWidth / 2 pixels (srcWidth / 4 for _rb) a row.
    const int step = 6;
    std::vector<FISHEYE_Point2D> steps(size_t(step) * 2, At(7, 5));
    for (int c = 0; c < 4; ++c) steps[c] = At(c, 0), steps[step + c] = At(c, 1);
    std::vector<uint8_t> wide(size_t(2) * step * 2, 0xEE), narrow = wide;
    EXPECT_EQ(fisheye::bilinear_insert_module_C(wide.data(), steps.data(), picture.data(), w, step, 2), 2);
    EXPECT_EQ(fisheye::bilinear_insert_module_C_rb(narrow.data(), steps.data(), picture.data(), w, step, 2), 2);
    EXPECT_EQ(wide[2 * step + 2 * 3], 10 * 3 + 1) << "fourth pixel of the second row";
    EXPECT_EQ(wide[2 * 4], 0xEE) << "srcWidth / 2 pixels a row";
    EXPECT_EQ(narrow[2 * step + 2 * 1], 10 * 1 + 1);
    EXPECT_EQ(narrow[2 * 2], 0xEE) << "srcWidth / 4 pixels a row";
}

TEST(FisheyeYuyvKernels, DecimatorsKeepEveryFactorthPixelAndRow)
{
    const int w = 1920, h = 4;
    const std::vector<uint8_t> src = YuyvPicture(w, h);
    const int pitch = 2 * 1000;
    std::vector<uint8_t> dst(size_t(pitch) * 4, 0xEE);
    const fisheye::MapRect rect{10, 1, 0, 0};
    EXPECT_EQ(fisheye::ScaleYuyv(pitch, w, h, src.data(), &rect, dst.data(), 2), 0);
    const uint8_t* row1 = &dst[size_t(2) * pitch + 2 * 10];  // source row 2 on destination row 2
    EXPECT_EQ(row1[2 * 959], uint8_t(10 * 1918 + 2)) << "the 960th pixel is source pixel 1918";
    EXPECT_EQ(row1[2 * 960], 0xEE) << "960 pixels a row";
    EXPECT_EQ(row1[2 * 960 + 1], 0xEE);
    EXPECT_EQ(row1[2 * 1], uint8_t(10 * 2 + 2)) << "Y1 of the first pair from source pixel 2";
    EXPECT_EQ(row1[1], uint8_t(100 + 0 + 16));
    EXPECT_EQ(dst[size_t(3) * pitch + 2 * 10], 0xEE) << "two source rows only";

    std::vector<uint8_t> half(size_t(2) * 4 * 2, 0xEE);
    EXPECT_EQ(fisheye::ScaleW_YUYV422(half.data(), src.data(), 2 * w, 4, 2, 3), 0);
    // Pair j = 1: the group at pixel 6 with its second Y from pixel 9.
    EXPECT_EQ(half[4], uint8_t(60));
    EXPECT_EQ(half[5], uint8_t(100 + 3));
    EXPECT_EQ(half[6], uint8_t(90));
    EXPECT_EQ(half[7], uint8_t(200 + 3));
    EXPECT_EQ(half[8 + 6], uint8_t(90 + 1)) << "second row";
}
