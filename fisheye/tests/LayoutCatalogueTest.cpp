// Window rectangles of the layouts for their worked sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fisheye_public/LayoutCatalogue.h"

namespace {

// One expected window; the fields are compared one to one with kind, x, y, width and height of a
// FISHEYE_WinInfo. In the table below the original has kind 2, a panorama kind 3 and a region kind
// 20.
struct Win {
    int kind, x, y, w, h;
};

// W and H are the requested picture, totalW and totalH what the layout really covers, which can be
// less: the 1O case asks for 1920x1080 and gets 424 + 1072 = 1496 by 1072. An empty floatSize is
// zero by zero and belongs to layouts without a floating window.
struct LayoutCase {
    const char* name;
    int mount, calibrate, W, H;
    FISHEYE_Size floatSize;
    std::vector<Win> windows;  // checked in order, then the total
    int totalW, totalH;
};

// Walks the windowCount entries that the library reported, not the expected ones, so a failure
// message shows the layout actually produced, including surplus windows.
std::string Describe(const FISHEYE_OutputFormat& f)
{
    std::string text;
    for (int k = 0; k < f.windowCount; ++k) {
        const FISHEYE_WinInfo& w = f.windows[k];
        text += std::to_string(w.kind) + "@" + std::to_string(w.x) + "," + std::to_string(w.y) + " " +
                std::to_string(w.width) + "x" + std::to_string(w.height) + "; ";
    }
    return text + "total " + std::to_string(f.totalWidth) + "x" + std::to_string(f.totalHeight);
}

TEST(FisheyeLayouts, WindowsOfTheWorkedSizes)
{
    // The numbers follow a few rules. A panorama strip is six times as wide as high: 1920 gives
    // 320, and a picture only 200 high cuts the width to 1200. Originals and floating windows
    // shrink to multiples of 16: 1080 gives 1072, and 500x300 gives 496x288. That floating window
    // is centred over four regions, (1280 - 496) / 2 = 392, but sits on the bottom edge over two,
    // 720 - 400 = 320. When 1024 rows are split in three, the middle row takes what two rows of
    // 342 leave, 340.
    const LayoutCase cases[] = {
        {"1O+2R", 1, 9, 1920, 1080, {}, {{2, 0, 0, 688, 688}, {20, 688, 0, 616, 688}, {20, 1304, 0, 616, 688}}, 1920, 688},
        {"1P ceiling", 1, 3, 1920, 1080, {}, {{3, 0, 0, 1920, 320}}, 1920, 320},
        {"1P ceiling, low", 1, 3, 1920, 200, {}, {{3, 0, 0, 1200, 200}}, 1200, 200},
        {"1O", 3, 2, 1920, 1080, {}, {{2, 424, 0, 1072, 1072}}, 1496, 1072},
        {"4R ceiling", 1, 21, 1920, 1080, {},
         {{20, 0, 0, 960, 536}, {20, 960, 0, 960, 536}, {20, 0, 536, 960, 536}, {20, 960, 536, 960, 536}}, 1920, 1072},
        {"1P+8R wall", 2, 14, 1920, 1024, {},
         {{20, 0, 0, 640, 342}, {20, 640, 0, 640, 342}, {20, 1280, 0, 640, 342},
          {20, 0, 342, 640, 340}, {3, 640, 342, 640, 340}, {20, 1280, 342, 640, 340},
          {20, 0, 682, 640, 342}, {20, 640, 682, 640, 342}, {20, 1280, 682, 640, 342}},
         1920, 1024},
        {"1F+4R", 3, 16, 1280, 960, {500, 300},
         {{20, 0, 0, 640, 480}, {20, 640, 0, 640, 480}, {20, 0, 480, 640, 480}, {20, 640, 480, 640, 480},
          {2, 392, 336, 496, 288}},
         1280, 960},
        {"1F+2R", 1, 15, 1280, 720, {400, 400},
         {{20, 0, 0, 640, 720}, {20, 640, 0, 640, 720}, {2, 440, 320, 400, 400}}, 1280, 720},
        {"1PF+4R wall", 2, 18, 1280, 960, {320, 160},
         {{20, 0, 0, 640, 480}, {20, 640, 0, 640, 480}, {20, 0, 480, 640, 480}, {20, 640, 480, 640, 480},
          {3, 480, 400, 320, 160}},
         1280, 960},
        // Two rows of 480 and the strip exceed 1080: the rows shrink to (1080 - 320) / 2.
        {"1P+6R", 1, 12, 1920, 1080, {},
         {{20, 0, 0, 640, 380}, {20, 640, 0, 640, 380}, {20, 1280, 0, 640, 380}, {20, 0, 380, 640, 380},
          {20, 640, 380, 640, 380}, {20, 1280, 380, 640, 380}, {3, 0, 760, 1920, 320}},
         1920, 1080},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nine entries hold the largest layout here, 1P+8R. The array is new and zeroed for each
        // case, so no window of an earlier case can satisfy a later one.
        FISHEYE_WinInfo windows[9] = {};
        FISHEYE_OutputFormat format{};
        format.size = {c.W, c.H};
        format.floatSize = c.floatSize;
        format.windows = windows;
        FISHEYE_OptParam opt{};
        opt.mountMode = c.mount;
        opt.calibrateMode = c.calibrate;
        opt.outputFormat = &format;
        ASSERT_EQ(fisheye::GetSubModeInfo(&opt), 0) << Describe(format);
        // The loop below visits the expected windows alone, so a surplus window would go unnoticed
        // without this check. It has to stop the test, because entries past windowCount do not
        // belong to the layout.
        ASSERT_EQ(format.windowCount, int(c.windows.size())) << Describe(format);
        for (size_t k = 0; k < c.windows.size(); ++k) {
            const Win& e = c.windows[k];
            const FISHEYE_WinInfo& w = windows[k];
            EXPECT_TRUE(w.kind == e.kind && w.x == e.x && w.y == e.y && w.width == e.w && w.height == e.h)
                << "window " << k << ": " << Describe(format);
        }
        EXPECT_EQ(format.totalWidth, c.totalW) << Describe(format);
        EXPECT_EQ(format.totalHeight, c.totalH) << Describe(format);
    }
}

TEST(FisheyeLayouts, RefusedSizesMountsAndModes)
{
    // The array, format and options are shared by all calls of this test. Refused calls therefore
    // run on whatever the call before them left, which the last part relies on.
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    format.windows = windows;
    FISHEYE_OptParam opt{};
    opt.outputFormat = &format;
    // A width or height of zero or less gives -2; an unknown mount, a mode the mount does not
    // offer, or a size that leaves no usable window gives -4. In the last row the original would
    // be 1072 wide as in the 1O case, so its x would be (100 - 1072) / 2 = -486. Mode 20 on mount
    // 1 is refused here although Fisheye_showMode has a number for it.
    struct Case {
        int mount, calibrate, W, H, result;
    } cases[] = {
        {1, 3, 0, 1080, -2},   {1, 3, 1920, -1, -2},  {4, 3, 1920, 1080, -4}, {2, 4, 1920, 1080, -4},
        {3, 23, 1920, 1080, -4}, {1, 8, 1920, 1080, -4}, {1, 6, 1920, 1080, -4}, {1, 20, 1920, 1080, -4},
        {1, 3, 4, 4, -4},  // rounds to an empty panorama
        {1, 2, 100, 1080, -4},  // the original wider than the picture: negative x
    };
    for (const Case& c : cases) {
        format.size = {c.W, c.H};
        opt.mountMode = c.mount;
        opt.calibrateMode = c.calibrate;
        EXPECT_EQ(fisheye::GetSubModeInfo(&opt), c.result) << c.mount << "/" << c.calibrate << " " << c.W << "x" << c.H;
    }

    // A floating layout without a floating size leaves the previous layout.
    format.size = {1920, 1080};
    opt.mountMode = 1;
    opt.calibrateMode = 21;
    ASSERT_EQ(fisheye::GetSubModeInfo(&opt), 0);
    // A copy, not a reference: the next call gets the same array and a reference would compare the
    // entry with itself.
    const FISHEYE_WinInfo before = windows[0];
    opt.calibrateMode = 15;
    format.floatSize = {0, 0};
    EXPECT_EQ(fisheye::GetSubModeInfo(&opt), -2);
    // Mode 15 has three windows, so a count of 4 shows that the floating size was checked before
    // the four-region layout was touched.
    EXPECT_EQ(format.windowCount, 4);
    EXPECT_EQ(windows[0].width, before.width);
}

}  // namespace

namespace {

// 1P+6R on a picture lower than its panorama strip: no room for regions.
TEST(FisheyeLayouts, PanoramaWithSixRegionsNeedsRoomAboveTheStrip)
{
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    format.size = {1920, 200};  // the strip alone is 320 high
    format.windows = windows;
    FISHEYE_OptParam opt{};
    opt.mountMode = 1;
    opt.calibrateMode = 12;
    opt.outputFormat = &format;
    EXPECT_EQ(fisheye::GetSubModeInfo(&opt), -4);
    // The array starts zeroed, so 0 shows that the negative row height, (200 - 320) / 2 = -60, was
    // not stored in the first window.
    EXPECT_EQ(windows[0].height, 0);
}

}  // namespace
