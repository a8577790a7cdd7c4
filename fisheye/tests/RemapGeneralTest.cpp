// The general remap through hand-made maps.
#include <gtest/gtest.h>

#include <vector>

#include "fisheye_general/GeneralVariant.h"

namespace {

struct GeneralPicture {
    std::vector<uint8_t> bytes;
    FISHEYE_Img img{};
    GeneralPicture(int w, int h, int format, uint8_t fill = 0)
    {
        const int cw = format == 2 ? w : w / 2, ch = (h + 1) / 2;
        bytes.assign(size_t(w) * h + 2 * size_t(cw) * ch, fill);
        img.plane[0] = bytes.data();
        img.plane[1] = img.plane[0] + w * h;
        img.plane[2] = format == 2 ? img.plane[1] + 1 : img.plane[1] + cw * ch;
        img.pitch[0] = img.width[0] = w;
        img.pitch[1] = img.pitch[2] = img.width[1] = img.width[2] = cw;
        img.height[0] = h;
        img.height[1] = img.height[2] = ch;
    }
    uint8_t& Y(int x, int y) { return img.plane[0][y * img.pitch[0] + x]; }
    uint8_t& U(int x, int y) { return img.plane[1][y * img.pitch[1] + x]; }
    uint8_t& V(int x, int y) { return img.plane[2][y * img.pitch[2] + x]; }
};

TEST(FisheyeRemap, LumaAndPlanarChromaInEighths)
{
    GeneralPicture src(8, 8, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) src.Y(x, y) = uint8_t(10 * x + 3 * y);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            src.U(x, y) = uint8_t(40 * x + 7 * y);
            src.V(x, y) = uint8_t(200 - 20 * x - 9 * y);
        }
    // Output 3 x 2 (odd width): exact pixel, half-way pixel, the (0, 0) entry.
    std::vector<FISHEYE_Point2D> entries = {{2 * 8, 1 * 8}, {3 * 8 + 4, 2 * 8 + 4}, {0, 0},
                                            {2 * 8 + 4, 3 * 8 + 2}, {5 * 8, 6 * 8}, {7, 7}};
    fisheye::CoordinateMap map{3, 2, entries.data()};
    GeneralPicture dst(3, 2, 1, 0xEE);
    ASSERT_EQ(fisheye::ALG_DeWarpGeneral(nullptr, &map, &src.img, &dst.img, 1, 1), 0);
    EXPECT_EQ(dst.Y(0, 0), 10 * 2 + 3 * 1);  // fractions 0: the source pixel
    EXPECT_EQ(dst.Y(1, 0), (30 + 6 + 40 + 6 + 30 + 9 + 40 + 9) / 4);
    EXPECT_EQ(dst.Y(2, 0), src.Y(0, 0));  // (0, 0) repeats the top-left pixel
    EXPECT_EQ(dst.Y(1, 1), 10 * 5 + 3 * 6);
    // Chroma from the entry of each even row and column: (2, 1) in luma is
    // an odd luma row, so two chroma rows mix by the vertical fraction 0.
    EXPECT_EQ(dst.U(0, 0), src.U(1, 0));
    EXPECT_EQ(dst.V(0, 0), src.V(1, 0));
    // An odd width has one chroma column: nothing is written past it (the
    // second plane follows the first directly).
    EXPECT_EQ(dst.bytes.size(), size_t(3 * 2 + 2 * 1 * 1));
}

TEST(FisheyeRemap, ChromaRowsMixOnlyAtOddLumaRows)
{
    GeneralPicture src(8, 8, 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) src.U(x, y) = uint8_t(100 + 40 * y);
    struct Case {
        int y;  // luma position in eighths
        int expected;
    } cases[] = {
        {2 * 8 + 4, 140},                       // even luma row 2: chroma row 1 alone
        {3 * 8 + 4, (140 * 4 + 180 * 4) / 8},  // odd row 3: rows 1 and 2, half each
    };
    for (const Case& c : cases) {
        std::vector<FISHEYE_Point2D> entries(4, FISHEYE_Point2D{16, int16_t(c.y)});
        fisheye::CoordinateMap map{2, 2, entries.data()};
        GeneralPicture dst(2, 2, 1);
        fisheye::ALG_DeWarpGeneral(nullptr, &map, &src.img, &dst.img, 1, 0);
        EXPECT_EQ(dst.U(0, 0), c.expected) << c.y;
    }
}

TEST(FisheyeRemap, InterleavedChromaStaysInTheFirstPlaneAndLumaOnlyFormats)
{
    GeneralPicture src(8, 8, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) src.U(x, y) = uint8_t(x % 2 ? 200 + y : 50 + x);
    std::vector<FISHEYE_Point2D> entries(4, FISHEYE_Point2D{int16_t(4 * 8 + 5), int16_t(5 * 8 + 7)});
    fisheye::CoordinateMap map{2, 2, entries.data()};
    GeneralPicture dst(2, 2, 2, 0xEE);
    fisheye::ALG_DeWarpGeneral(nullptr, &map, &src.img, &dst.img, 2, 0);
    // Nearest pair: row 5 >> 1 = 2, column (4 >> 1) * 2 = 4.
    EXPECT_EQ(dst.img.plane[1][0], 54);
    EXPECT_EQ(dst.img.plane[1][1], 202);

    GeneralPicture lumaOnly(2, 2, 1, 0xEE);
    for (int format : {3, 4}) {
        fisheye::ALG_DeWarpGeneral(nullptr, &map, &src.img, &lumaOnly.img, format, 0);
        EXPECT_EQ(lumaOnly.U(0, 0), 0xEE);
        EXPECT_EQ(lumaOnly.V(0, 0), 0xEE);
    }
}

}  // namespace
