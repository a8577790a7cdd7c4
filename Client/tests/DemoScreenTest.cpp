// The grid on the screen, as a user sees it: after sign-in the developer
// script plays its two test-pattern cameras in the first two cells of the
// 2x2 grid and the stand-in device's channel in the third. A picture of the
// whole screen (`import -window root`), cut to each cell's video, is
// compared with a frame ffmpeg takes from each camera and one it makes of
// the device's test pattern (`compare -metric PSNR`): each cell shows its
// own source and no other, and the empty fourth cell shows none.
#include "DemoPictures.h"
#include "DemoRun.h"

#include <sstream>

namespace {

using namespace demotest;

// The plug-in pane covers the main window right of its 342-pixel column and
// below its 60-pixel title; its 2x2 grid has cells of 340x275 on a 1-pixel
// frame, each a 35-pixel band over a 338x238 video.
constexpr int kPaneX = 342, kPaneY = 60;
constexpr int kCellWidth = 340, kCellHeight = 275, kBand = 35;
constexpr int kVideoWidth = 338, kVideoHeight = 238;
const std::string kVideoSize = std::to_string(kVideoWidth) + "x" + std::to_string(kVideoHeight);

// Cell `cell`'s video cut from `screen`, at the main window's place `main`.
std::string cellPicture(const std::string& screen, const std::string& main, int cell, const std::string& out) {
    std::istringstream at(main);
    int x = 0, y = 0;
    at >> x >> y;
    return cropped(screen, x + kPaneX + 1 + kCellWidth * (cell % 2),
                   y + kPaneY + 1 + kCellHeight * (cell / 2) + kBand, kVideoSize, out);
}

using DemoScreenTest = DemoRun;

TEST_F(DemoScreenTest, EachPlayingCellShowsItsSource) {
    auto script = start();
    const std::string main = signIn(1, 1);
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    for (const char* window : {"0", "1", "2"})
        ASSERT_TRUE(waitFor([&] {
            return log().find(std::string("js: demo message NotifyPlayFirstFrame \"") + window + "\"") !=
                   std::string::npos;
        })) << log() << "\ndevice:\n" << deviceLog();

    // The sources as ffmpeg sees them, scaled to a cell's video: the two
    // cameras and the device, in the order of their cells.
    const std::string folder = state + "/..";
    const std::array<std::string, 2> frames = cameraFrames(used[kRtspPort], folder);
    const std::array<std::string, 3> sources{frames[0], frames[1], deviceFrame(folder)};
    std::array<std::string, 3> expected;
    for (size_t i = 0; i < sources.size(); ++i) {
        ASSERT_FALSE(sources[i].empty()) << "ffmpeg took no frame of source " << i;
        expected[i] = scaled(sources[i], kVideoSize, folder + "/expected" + std::to_string(i) + ".png");
    }

    // The players draw into the cells a moment after their first frame: the
    // screen is taken until every playing cell shows its source, or the wait
    // ends.
    const std::string screen = folder + "/screen.png";
    std::array<std::string, 4> cells;
    waitFor([&] {
        runCommand("import -window root " + screen);
        for (int cell = 0; cell < 4; ++cell)
            cells[cell] = cellPicture(screen, main, cell, folder + "/cell" + std::to_string(cell) + ".png");
        for (size_t i = 0; i < expected.size(); ++i)
            if (psnr(cells[i], expected[i]) <= kSamePicturePsnr)
                return false;
        return true;
    });
    for (size_t cell = 0; cell < cells.size(); ++cell)
        for (size_t source = 0; source < expected.size(); ++source) {
            const double figure = psnr(cells[cell], expected[source]);
            if (cell == source)
                EXPECT_GT(figure, kSamePicturePsnr) << "cell " << cell << " source " << source << ", see " << screen;
            else
                EXPECT_LT(figure, kSamePicturePsnr) << "cell " << cell << " source " << source << ", see " << screen;
        }
    // Qt painted into no window that was gone.
    EXPECT_EQ(log().find("BadDrawable"), std::string::npos) << log();

    quitAndExpectStopped(main, script, used);
}

}  // namespace
