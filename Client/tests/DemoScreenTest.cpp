// The grid on the screen, as a user sees it: after sign-in the developer
// script plays its two test-pattern cameras in the first two cells of the
// 2x2 grid. A picture of the whole screen (`import -window root`), cut to
// each cell's video, is compared with a frame ffmpeg takes from each
// camera (`compare -metric PSNR`): each camera's cell shows that camera and
// not the other, and the other cells (the stand-in device's, the empty one)
// show neither.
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
    x += kPaneX + 1 + kCellWidth * (cell % 2);
    y += kPaneY + 1 + kCellHeight * (cell / 2) + kBand;
    runCommand("convert " + screen + " -crop " + kVideoSize + "+" + std::to_string(x) + "+" + std::to_string(y) +
               " +repage " + out);
    return out;
}

using DemoScreenTest = DemoRun;

TEST_F(DemoScreenTest, EachPlayingCellShowsItsCamera) {
    auto script = start();
    const std::string main = signIn(1, 1);
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), 3u);
    for (const char* window : {"0", "1"})
        ASSERT_TRUE(waitFor([&] {
            return log().find(std::string("js: demo message NotifyPlayFirstFrame \"") + window + "\"") !=
                   std::string::npos;
        })) << log();

    // The cameras as ffmpeg sees them, scaled to a cell's video.
    const std::string folder = state + "/..";
    const std::array<std::string, 2> frames = cameraFrames(used[2], folder);
    ASSERT_FALSE(frames[0].empty() || frames[1].empty()) << "ffmpeg took no frame";
    std::array<std::string, 2> expected;
    for (int i = 0; i < 2; ++i) {
        expected[i] = folder + "/expected" + std::to_string(i) + ".png";
        runCommand("convert " + frames[i] + " -resize " + kVideoSize + "! " + expected[i]);
    }

    // The players draw into the cells a moment after their first frame: the
    // screen is taken until both cells show their camera, or the wait ends.
    const std::string screen = folder + "/screen.png";
    std::array<std::string, 4> cells;
    waitFor([&] {
        runCommand("import -window root " + screen);
        for (int cell = 0; cell < 4; ++cell)
            cells[cell] = cellPicture(screen, main, cell, folder + "/cell" + std::to_string(cell) + ".png");
        return psnr(cells[0], expected[0]) > kSamePicturePsnr && psnr(cells[1], expected[1]) > kSamePicturePsnr;
    });
    for (int cell = 0; cell < 4; ++cell)
        for (int camera = 0; camera < 2; ++camera) {
            const double figure = psnr(cells[cell], expected[camera]);
            if (cell == camera)
                EXPECT_GT(figure, kSamePicturePsnr) << "cell " << cell << " camera " << camera << ", see " << screen;
            else
                EXPECT_LT(figure, kSamePicturePsnr) << "cell " << cell << " camera " << camera << ", see " << screen;
        }
    // Qt painted into no window that was gone.
    EXPECT_EQ(log().find("BadDrawable"), std::string::npos) << log();

    quitAndExpectStopped(main, script, used);
}

}  // namespace
