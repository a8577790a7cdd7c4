// Calibrate mode and mount to the internal layout number.
#include <gtest/gtest.h>

#include "fisheye/ShowMode.h"

namespace {

TEST(FisheyeShowMode, TableByMount)
{
    // The columns are in mount order, 1 ceiling, 2 wall, 3 floor, so that mount - 1 picks the
    // expectation: mode 21 on mount 2 must give 46.
    struct Case {
        int calibrate, ceiling, wall, floor;  // -4: refused
    } cases[] = {
        {2, 9, 9, 9},     {3, 2, 1, 4},    {4, 17, -4, 31}, {5, 3, -4, 5},    {7, 16, 14, 30},  {8, -4, 43, -4},
        {9, 21, -4, 35},  {10, 20, -4, 34}, {11, -4, 44, -4}, {12, 18, -4, 32}, {13, 19, -4, 33}, {14, -4, 45, -4},
        {15, 26, -4, 40}, {16, 27, -4, 41}, {18, -4, 47, -4}, {19, 23, -4, 37}, {20, 7, 10, 12},  {21, 24, 46, 38},
        {23, 48, -4, -4}, {24, 15, -4, 29}, {25, 22, -4, 36}, {6, -4, -4, -4},  {17, -4, -4, -4}, {22, -4, -4, -4},
        {1, -4, -4, -4},  {26, -4, -4, -4},
    };
    for (const Case& c : cases) {
        const int expected[3] = {c.ceiling, c.wall, c.floor};
        for (int mount = 1; mount <= 3; ++mount) {
            FISHEYE_OptParam opt{};
            opt.calibrateMode = c.calibrate;
            opt.mountMode = mount;
            // No layout has the number -100, so a call that reports success without setting the
            // mode fails the comparison.
            int mode = -100;
            const int result = fisheye::Fisheye_showMode(&opt, &mode);
            // For a refused pair the result alone is checked; what happens to mode is left open.
            if (expected[mount - 1] < 0) {
                EXPECT_EQ(result, -4) << c.calibrate << " mount " << mount;
            } else {
                EXPECT_EQ(result, 0) << c.calibrate << " mount " << mount;
                EXPECT_EQ(mode, expected[mount - 1]) << c.calibrate << " mount " << mount;
            }
        }
    }
    FISHEYE_OptParam opt{};
    // Mode 3 is accepted on all three mounts in the table, so the refusal below can come from
    // mount 4 alone.
    opt.calibrateMode = 3;
    opt.mountMode = 4;
    int mode = 0;
    EXPECT_EQ(fisheye::Fisheye_showMode(&opt, &mode), -4);
}

}  // namespace
