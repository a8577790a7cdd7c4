// The grid on the screen, as a user sees it: after sign-in the developer
// script plays its two test-pattern cameras in the first two cells of the
// 2x2 grid and the stand-in device's channel in the third. A picture of the
// whole screen (`import -window root`), cut to each cell's video, is
// compared with a frame ffmpeg takes from each camera and one it makes of
// the device's test pattern (`compare -metric PSNR`): each cell shows its
// own source and no other, and the empty fourth cell shows none. The window
// as it first opens shows its whole device list, its log strip and the
// title bar's pictures; the notices of a snapshot and a talk give the video
// back after their time; the tip and message pop-ups come above the grid,
// and the click that closes the message is not lost; and a camera that
// stops shows the failure notice in its cell and plays again once it is
// back.
#include "DemoCells.h"
#include "DemoPictures.h"
#include "DemoRun.h"

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

namespace {

using namespace demotest;

// `screen` cut to the rectangle (x, y, width, height) of the main window at
// `main`, into `out`.
std::string windowPart(const std::string& screen, const std::string& main, int x, int y, int width, int height,
                       const std::string& out) {
    std::istringstream at(main);
    int left = 0, top = 0;
    at >> left >> top;
    return cropped(screen, left + x, top + y, std::to_string(width) + "x" + std::to_string(height), out);
}

// The demo pages' background.
const char kPageBackground[] = "#1d2330";

class DemoScreenTest : public DemoRun {
protected:
    // A picture of the screen now, and the first cell's video in it.
    std::string firstCell(const std::string& main, const std::string& name) {
        const std::string screen = state + "/../" + name + "-screen.png";
        runCommand("import -window root " + screen);
        return cellPicture(screen, main, 0, state + "/../" + name + ".png");
    }
    // The first camera as ffmpeg decodes it, scaled to a cell's video: the
    // window's picture once it plays.
    std::string firstCamera(int rtspPort) {
        const std::string folder = state + "/..";
        const std::string frame = cameraFrames(rtspPort, folder)[0];
        return frame.empty() ? frame : scaled(frame, kVideoSize, folder + "/expected0.png");
    }
    // Waits up to `seconds` until the first cell shows the picture `like`
    // (of the same camera, a moment apart).
    bool firstCellShows(const std::string& main, const std::string& like, int seconds) {
        return waitFor([&] { return psnr(firstCell(main, "now"), like) > kSamePicturePsnr; }, seconds);
    }
};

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

TEST_F(DemoScreenTest, TheFirstWindowShowsItsWholePageAndNoticesGiveTheVideoBack) {
    auto script = start();
    const std::string main = playing();
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));

    // The window's first size, 1022x670, holds the whole page: the three
    // devices' lines below the buttons, the log strip under the grid, and
    // the title bar's pictures (its close button is a red dot, its message
    // and settings buttons grey line drawings).
    const std::string screen = state + "/../window.png";
    runCommand("import -window root " + screen);
    const std::string devices = windowPart(screen, main, 10, 60 + 370, 332, 670 - 60 - 370, state + "/../devices.png");
    EXPECT_GE(textLines(devices), 3) << "see " << screen;
    const std::string below = windowPart(screen, main, 10, 670 - 12, 332, 12, state + "/../below.png");
    EXPECT_EQ(textLines(below), 0) << "a device line is cut at the window's bottom, see " << screen;
    const std::string strip = windowPart(screen, main, 342, 670 - 60, 1022 - 342, 60, state + "/../strip.png");
    EXPECT_GE(textLines(strip), 2) << "see " << screen;
    const std::string title = windowPart(screen, main, 0, 0, 120, 30, state + "/../title.png");
    EXPECT_GT(colourCount(title, "#ff5f57"), 40) << "see " << screen;
    const std::string buttons = windowPart(screen, main, 925, 10, 85, 40, state + "/../buttons.png");
    EXPECT_GT(colourCount(buttons, "#59606e"), 100) << "see " << screen;

    // A snapshot's notice, then a talk's start and end notices: each leaves
    // the window to the video again after its 2 s (a talk's a second after
    // the talk's state). Without a compositing manager a notice that stayed
    // would black the whole window out; the notice's own box in the cell's
    // middle, the clock and the ball leave the picture like the camera's.
    const std::string before = firstCamera(used[kRtspPort]);
    ASSERT_NE(before, "") << "ffmpeg took no frame";
    ASSERT_TRUE(firstCellShows(main, before, 30)) << "see " << state << "/../now-screen.png";
    click(main, kSnapshot);
    ASSERT_TRUE(waitFor([&] { return log().find("call SnapPic ") != std::string::npos; })) << log();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(firstCellShows(main, before, 3)) << "see " << state << "/../now-screen.png";
    for (const char* step : {"StartTalk", "StopTalk"}) {
        const int states = count(log(), "message NotifyTalkState");
        ASSERT_TRUE(clickFor(main, kTalk, step)) << log();
        ASSERT_TRUE(waitFor([&] { return count(log(), "message NotifyTalkState") > states; })) << log();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_TRUE(firstCellShows(main, before, 3)) << step << ", see " << state << "/../now-screen.png";
    }

    // The message pop-up opens at the screen's bottom right, 350x205, over
    // the grid's last cells once the window is in that corner; the tip over
    // the grid at (360, 80) of the window, 300x120. Their pages' background
    // and text are on the screen, not the video's, after a few placement
    // ticks, which raise the grid.
    const std::string corner = moveWindow("1022x670", 1600 - 1022, 1000 - 670);
    ASSERT_EQ(corner, std::to_string(1600 - 1022) + " " + std::to_string(1000 - 670));
    ASSERT_TRUE(clickFor(corner, kMessage, "OpenMessageBox")) << log();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    runCommand("import -window root " + screen);
    const std::string message = cropped(screen, 1600 - 350, 1000 - 205, "350x205", state + "/../message.png");
    EXPECT_GT(colourCount(message, kPageBackground), 350 * 205 / 2) << "see " << screen;
    // The empty last cell's grey is near the page's background: the part of
    // the cell the pop-up covers shows the page's text, not an even grey.
    const int cellTop = (1000 - 670) + kPaneY + 1 + kCellHeight + kBand, popupTop = 1000 - 205;
    const std::string covered =
        cropped(cellPicture(screen, corner, 3, state + "/../cell3.png"), 0, popupTop - cellTop,
                std::to_string(kVideoWidth) + "x" + std::to_string(cellTop + kVideoHeight - popupTop),
                state + "/../covered.png");
    EXPECT_GE(textLines(covered), 1) << "see " << screen;

    // The click that closes the message pop-up is the page's too: one click
    // on a button, not two.
    const std::string snapshot = "query->name:SnapPic,";
    const int snapshots = count(log(), snapshot);
    click(corner, kSnapshot);
    EXPECT_TRUE(waitFor([&] { return count(log(), snapshot) > snapshots; }, 20)) << log();

    ASSERT_TRUE(clickFor(corner, kTip, "ShowTipDlg")) << log();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    runCommand("import -window root " + screen);
    const std::string tip = windowPart(screen, corner, 360, 80, 300, 120, state + "/../tip.png");
    EXPECT_GT(colourCount(tip, kPageBackground), 300 * 120 / 2) << "see " << screen;
    EXPECT_GE(textLines(tip), 1) << "see " << screen;

    quitAndExpectStopped(corner, script, used);
}

TEST_F(DemoScreenTest, ACameraThatStopsShowsTheFailureNoticeAndPlaysWhenBack) {
    auto script = start();
    const std::string main = playing();
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    const std::string before = firstCamera(used[kRtspPort]);
    ASSERT_NE(before, "") << "ffmpeg took no frame";
    ASSERT_TRUE(firstCellShows(main, before, 30)) << "see " << state << "/../now-screen.png";

    // The cameras' RTSP server: the process whose output is the demo's
    // rtsp.out. Its command line starts it again on the same port.
    const std::string pid = runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " + state +
                                       "/rtsp.out ] && { f=${f#/proc/}; echo ${f%%/*}; }; done | head -n1 | tr -d '\\n'");
    ASSERT_NE(pid, "");
    std::string relaunch;
    {
        const std::string cmdline = readText("/proc/" + pid + "/cmdline");
        std::istringstream words(cmdline);
        for (std::string word; std::getline(words, word, '\0');)
            relaunch += "'" + word + "' ";
    }
    ASSERT_NE(relaunch.find("rtsp_server.py"), std::string::npos) << relaunch;
    kill(std::stoi(pid), SIGTERM);

    // Within 10 s the first cell shows the notice, not the last picture.
    EXPECT_TRUE(waitFor(
        [&] {
            const std::string cell = firstCell(main, "failed");
            return psnr(cell, before) < kSamePicturePsnr && colourCount(cell, kNoticeGrey) > 100;
        },
        10))
        << "see " << state << "/../failed-screen.png\n" << log();
    ASSERT_TRUE(waitFor([&] { return log().find("stopped playing; playing it again") != std::string::npos; }))
        << log();
    // The dead session sends nothing more: its keep-alives went with it.
    const int sendFailures = count(log(), "send failed");
    std::this_thread::sleep_for(std::chrono::seconds(15));
    EXPECT_EQ(count(log(), "send failed"), sendFailures) << log();

    // The camera back on its port: within 30 s the cell plays it again.
    const std::string port = std::to_string(used[kRtspPort]);
    // It reads the demo's hold FIFO, as the demo's own stand-ins do, so it
    // ends with the demo at the latest.
    runCommand("(" + relaunch + "--port=" + port + " < " + state + "/hold > " + state + "/rtsp-again.out 2>&1 &)");
    ASSERT_TRUE(waitFor([&] { return readText(state + "/rtsp-again.out").find("PORT " + port) == 0; }, 30))
        << readText(state + "/rtsp-again.out");
    EXPECT_TRUE(firstCellShows(main, before, 30)) << "see " << state << "/../now-screen.png\n" << log();

    // The camera this test started again goes first: the demo stops only its own.
    runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " + state +
               "/rtsp-again.out ] && { f=${f#/proc/}; kill ${f%%/*}; }; done; true");
    quitAndExpectStopped(main, script, used);
}

}  // namespace
