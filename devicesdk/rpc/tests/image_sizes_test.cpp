// Image-size codes and resolution names, with the rows where they disagree.
#include <gtest/gtest.h>

#include "rpc/ImageSizes.h"

TEST(DevSdkImageSizes, CodesToSizesByStandard)
{
    struct Case {
        int code, standard, width, height;
    } cases[] = {{0, 0, 704, 576}, {0, 1, 704, 480}, {0, 7, 704, 480}, {4, 1, 176, 120}, {5, 1, 640, 480},
                 {23, 0, 2432, 2050}, {28, 1, 960, 576}, {30, 0, 640, 360}, {32, 0, 160, 90}, {33, 0, -1, -1},
                 {-1, 0, -1, -1}};
    for (const Case& c : cases) {
        int width = -1, height = -1;
        Video_ImageSize_ToWH(c.code, c.standard, width, height);
        EXPECT_EQ(c.width, width) << c.code << "/" << c.standard;
        EXPECT_EQ(c.height, height) << c.code << "/" << c.standard;
    }
}

TEST(DevSdkImageSizes, SizesToCodes)
{
    struct Case {
        int standard, width, height, code;
    } cases[] = {{0, 704, 576, 0},   {1, 704, 480, 0},   {0, 704, 480, -1}, {2, 704, 576, -1}, {2, 704, 480, -1},
                 {2, 640, 480, 5},   {0, 960, 576, 28},  {1, 960, 480, 28}, {1, 960, 576, -1}, {0, 2432, 2050, 23},
                 {0, 2432, 2048, -1}, {0, 640, 360, 30}, {0, 1, 1, -1}};
    for (const Case& c : cases) {
        int code = -1;
        Video_WHTo_ImageSize(code, c.standard, c.width, c.height);
        EXPECT_EQ(c.code, code) << c.width << "x" << c.height << "/" << c.standard;
    }
}

TEST(DevSdkImageSizes, ResolutionNames)
{
    struct Case {
        const char* name;
        int code;
    } cases[] = {{"2cif", 2}, {"BCIF", 2}, {"5m", 21},       {"5_0M", 23},       {"2432x2048", 23},
                 {"960h", 28}, {"2560X1600", 30}, {"2592x2048", 32}, {"4K", 255}, {"", 255}, {nullptr, 255}};
    for (const Case& c : cases) EXPECT_EQ(c.code, ParseResolutionString(c.name)) << (c.name ? c.name : "null");
}
