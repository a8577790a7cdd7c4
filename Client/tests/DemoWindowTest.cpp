// The demo's windows as a new user handles them, under openbox without a
// compositing manager: the sign-in window is dragged by its top strip and
// its cross ends the program; the main window grows by a drag of its
// bottom-right corner and by the window manager's Alt and right-button drag,
// and the grid follows, each playing cell showing its camera as ffmpeg takes
// it at the cell's new size, as it does maximised, after a click on the page
// and after a restore and a second maximise; a double-click fills the grid
// with one window and leaves no strip over its picture; the tip closes on a
// click elsewhere on the page, on a video window and on Escape, the message
// by its close control and on Escape. A whole normal run shows nothing of the
// program's on the terminal. What the program writes while
// it plays stays small and holds no secret: a steady half minute adds few
// lines to quentor.log, the terminal shows no ERROR line, and neither the
// sign-in password nor a device's password stands in the log.
#include "DemoPictures.h"
#include "DemoRun.h"
#include "WindowManager.h"

#include <sstream>
#include <thread>

namespace {

using namespace demotest;

// The main window's first size; the grid covers it right of a 342-pixel
// column, between 60-pixel title and bottom rows, its 2x2 cells a 1-pixel
// frame around a 35-pixel band over the video.
constexpr int kWidth = 1022, kHeight = 670;
constexpr int kPaneX = 342, kPaneY = 60, kBottom = 60, kBand = 35;
const char kPageBackground[] = "#1d2330";
// The cross at the right of the sign-in window's 36-pixel top strip.
const char kCloseCross[] = "310 18";
// The title bar's maximise button (its green dot); maximised, the window
// covers the whole screen of the test's display.
const char kMaximise[] = "65 9";
constexpr int kScreenWidth = 1600, kScreenHeight = 1000;
const char kScreen[] = "1600x1000";

std::pair<int, int> place(const std::string& at) {
    std::istringstream in(at);
    int x = 0, y = 0;
    in >> x >> y;
    return {x, y};
}

class DemoWindowTest : public DemoRun {
protected:
    // Asks `ready` until it holds or `seconds` of the clock have passed: a
    // look at the screen takes a second or more of its own.
    template <typename Ready>
    static bool within(int seconds, Ready ready) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        do {
            if (ready())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    void SetUp() override {
        DemoRun::SetUp();
        ASSERT_TRUE(videotest::WindowManager::Available()) << "openbox is missing (tools/install-deps)";
        ASSERT_TRUE(wm.Start(makeTempDir("openbox") + "/openbox.log"));
    }
    // Signs in and waits until `windows` windows play: `main` is then the
    // main window's place and `used` the run's ports.
    void signInAndPlay(int windows = 2) {
        main = playing(windows);
        ASSERT_NE(main, "");
        used = ports();
        ASSERT_EQ(used.size(), size_t(kPortCount));
    }
    std::string screen(const std::string& name) {
        const std::string path = state + "/../" + name + ".png";
        runCommand("import -window root " + path);
        return path;
    }
    // The size ("WxH") of the visible window "quentor" at `at`, or "".
    std::string sizeAt(const std::string& at) {
        const auto [x, y] = place(at);
        const std::string out =
            runCommand("xdotool search --onlyvisible --name '^quentor$' getwindowgeometry %@ 2>/dev/null");
        const std::string position = "Position: " + std::to_string(x) + "," + std::to_string(y) + " ";
        const auto found = out.find(position);
        if (found == std::string::npos)
            return "";
        const auto from = out.find("Geometry: ", found) + 10;
        return out.substr(from, out.find('\n', from) - from);
    }
    // A drag with `button`, and the key `held` (say "alt") down throughout
    // when one is given.
    void drag(int fromX, int fromY, int toX, int toY, int button = 1, const std::string& held = "") {
        std::ostringstream steps;
        steps << "xdotool mousemove 0 0 mousemove --sync " << fromX << " " << fromY;
        if (!held.empty())
            steps << " keydown " << held;
        steps << " mousedown " << button;
        for (int i = 1; i <= 5; ++i)
            steps << " sleep 0.1 mousemove " << fromX + (toX - fromX) * i / 5 << " " << fromY + (toY - fromY) * i / 5;
        steps << " sleep 0.3 mouseup " << button;
        if (!held.empty())
            steps << " keyup " << held;
        runCommand(steps.str());
    }

    // Drags the main window at `main` 100 x 80 pixels larger by its
    // bottom-right corner, pressed 2 pixels inside it; its new size.
    std::pair<int, int> growByTheCorner(const std::string& main) {
        const auto [x, y] = place(main);
        drag(x + kWidth - 2, y + kHeight - 2, x + kWidth + 98, y + kHeight + 78);
        std::string size;
        waitFor(
            [&] {
                size = sizeAt(main);
                return size != "" && size != std::to_string(kWidth) + "x" + std::to_string(kHeight);
            },
            10);
        int width = 0, height = 0;
        std::sscanf(size.c_str(), "%dx%d", &width, &height);
        return {width, height};
    }

    // Whether the grid of the main window at `main`, `width` x `height`,
    // shows the cameras' `frames` in its first two cells at the cells' size
    // (`across` 2), or the first camera in one window over the whole grid
    // (`across` 1); `shot` is the screen it looked at.
    bool gridShows(const std::string& main, int width, int height, const std::array<std::string, 2>& frames,
                   const std::string& name, std::string& shot, int across = 2) {
        const auto [x, y] = place(main);
        const int cellWidth = (width - kPaneX) / across, cellHeight = (height - kPaneY - kBottom) / across;
        const std::string video = std::to_string(cellWidth - 2) + "x" + std::to_string(cellHeight - 2 - kBand);
        const std::string folder = state + "/..";
        shot = screen(name);
        for (int i = 0; i < across; ++i) {
            if (frames[i].empty())
                return false;
            const std::string tag = name + std::to_string(i) + ".png";
            const std::string expected = scaled(frames[i], video, folder + "/expected-" + tag);
            const std::string cell = cropped(shot, x + kPaneX + 1 + cellWidth * i, y + kPaneY + 1 + kBand, video,
                                             folder + "/cell-" + tag);
            if (psnr(cell, expected) <= kSamePicturePsnr)
                return false;
            // A strip's height of something else over the picture's bottom
            // hardly moves the whole picture's figure: its bottom alone.
            const int bottom = cellHeight - 2 - kBand - kBand;
            const std::string strip = std::to_string(cellWidth - 2) + "x" + std::to_string(kBand);
            if (psnr(cropped(cell, 0, bottom, strip, folder + "/cell-bottom-" + tag),
                     cropped(expected, 0, bottom, strip, folder + "/expected-bottom-" + tag)) <= kSamePicturePsnr)
                return false;
        }
        return true;
    }

    videotest::WindowManager wm;
    std::string main;
    std::vector<int> used;
};

TEST_F(DemoWindowTest, TheSignInWindowDragsByItsStripAndTheMainWindowResizesByItsCornerAndByTheAltDrag) {
    auto script = start();
    // Placed once its page waits for the sign-in.
    ASSERT_NE(windowAt("330x500"), "");
    ASSERT_TRUE(waitFor([&] { return count(log(), "js: demo message Login \"\"") == 1; })) << log();
    // A user's first drag comes a moment after the window shows.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::string login = windowAt("330x500");
    const auto [lx, ly] = place(login);
    drag(lx + 100, ly + 15, lx + 180, ly + 75);
    const std::string moved = std::to_string(lx + 80) + " " + std::to_string(ly + 60);
    EXPECT_TRUE(waitFor([&] { return windowAt("330x500") == moved; }, 10))
        << "from " << login << " to " << windowAt("330x500") << ", not " << moved;
    ASSERT_NO_FATAL_FAILURE(signInAndPlay());

    const auto [width, height] = growByTheCorner(main);
    EXPECT_NEAR(width, kWidth + 100, 8);
    EXPECT_NEAR(height, kHeight + 80, 8);

    // The window manager's own resize, a right-button drag with Alt held,
    // over the page's left column: openbox moves the edge nearest the
    // pointer, here the left one. Over the video the drag would take the
    // plug-in window, whose size the main window fixes.
    const auto [x, y] = place(main);
    drag(x + 150, y + height / 2, x + 90, y + height / 2, 3, "alt");
    main = std::to_string(x - 60) + " " + std::to_string(y);
    std::string size;
    EXPECT_TRUE(waitFor([&] { return !(size = sizeAt(main)).empty(); }, 10)) << "not at " << main;
    EXPECT_EQ(size, std::to_string(width + 60) + "x" + std::to_string(height));

    // Asked for far less, the window keeps the size its page lays out. The
    // request is made again while the size has not changed: xdotool gives up
    // on the whole list when a window it found is gone before it asks for
    // its geometry (a BadWindow error), and then asked nothing.
    const std::string smallest = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    EXPECT_TRUE(waitFor(
        [&] {
            runCommand("for w in $(xdotool search --onlyvisible --name '^quentor$'); do xdotool getwindowgeometry $w | "
                       "grep -q 'Geometry: " + size + "$' && xdotool windowsize $w 561 60; done 2>/dev/null");
            return sizeAt(main) == smallest;
        },
        10))
        << sizeAt(main);
    quitAndExpectStopped(main, script, used);
}

// The cross in the sign-in window's strip closes it; with no other window
// shown the program ends, and the script with it.
TEST_F(DemoWindowTest, TheSignInWindowsCrossEndsTheProgram) {
    auto script = start();
    const std::string login = windowAt("330x500");
    ASSERT_NE(login, "");
    ASSERT_TRUE(waitFor([&] { return count(log(), "js: demo message Login \"\"") == 1; })) << log();
    used = ports();
    click(login, kCloseCross);
    ASSERT_EQ(script.wait_for(std::chrono::seconds(90)), std::future_status::ready) << log();
    const auto [output, status] = script.get();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << output;
    EXPECT_EQ(count(log(), "query->name:CloseFrame,"), 1) << log();
    EXPECT_EQ(count(log(), "query->name:LoginComplete,"), 0) << log();
    expectStopped(used);
}

TEST_F(DemoWindowTest, TheGridFollowsAMouseResize) {
    auto script = start();
    ASSERT_NO_FATAL_FAILURE(signInAndPlay());
    const std::pair<int, int> size = growByTheCorner(main);
    const auto frames = cameraFrames(used[kRtspPort], state + "/..");
    std::string shot;
    EXPECT_TRUE(within(15, [&] { return gridShows(main, size.first, size.second, frames, "resized", shot); }))
        << "see " << shot;
    quitAndExpectStopped(main, script, used);
}

// Maximised, the main window fills the screen without a frame; a click on
// its page must not put it over the video, and a second maximise after a
// restore gives the grid the whole video area again.
TEST_F(DemoWindowTest, TheMaximisedGridStaysOverThePageAndFillsItAgainAfterARestore) {
    auto script = start();
    ASSERT_NO_FATAL_FAILURE(signInAndPlay());
    const auto frames = cameraFrames(used[kRtspPort], state + "/..");
    std::string shot;

    click(main, kMaximise);
    ASSERT_EQ(windowAt(kScreen), "0 0");
    EXPECT_TRUE(within(15, [&] { return gridShows("0 0", kScreenWidth, kScreenHeight, frames, "maximised", shot); }))
        << "see " << shot;
    ASSERT_TRUE(clickFor("0 0", kSteerUp, "QXPTZControl")) << log();
    // The window manager restacks as the focus moves to the page.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(within(15, [&] { return gridShows("0 0", kScreenWidth, kScreenHeight, frames, "clicked", shot); }))
        << "see " << shot;

    click("0 0", kMaximise);
    const std::string restored = windowAt(std::to_string(kWidth) + "x" + std::to_string(kHeight));
    ASSERT_NE(restored, "");
    EXPECT_TRUE(within(15, [&] { return gridShows(restored, kWidth, kHeight, frames, "restored", shot); }))
        << "see " << shot;
    click(restored, kMaximise);
    ASSERT_EQ(windowAt(kScreen), "0 0");
    EXPECT_TRUE(within(15, [&] { return gridShows("0 0", kScreenWidth, kScreenHeight, frames, "again", shot); }))
        << "see " << shot;
    click("0 0", kMaximise);
    const std::string back = windowAt(std::to_string(kWidth) + "x" + std::to_string(kHeight));
    ASSERT_NE(back, "");

    quitAndExpectStopped(back, script, used);
}

// A double-click on a window fills the grid with it and the next one
// restores the grid, after a maximise and a restore of the main window too;
// no strip is left over the picture. The double-clicks come once the grid is
// back on the screen: until then the first click goes to the page.
TEST_F(DemoWindowTest, ADoubleClickFillsTheGridWithAWindowAndTheNextBringsTheGridBack) {
    auto script = start();
    ASSERT_NO_FATAL_FAILURE(signInAndPlay());
    const auto frames = cameraFrames(used[kRtspPort], state + "/..");
    std::string shot;
    click(main, kMaximise);
    ASSERT_EQ(windowAt(kScreen), "0 0");
    ASSERT_TRUE(within(15, [&] { return gridShows("0 0", kScreenWidth, kScreenHeight, frames, "maximised", shot); }))
        << "see " << shot;
    click("0 0", kMaximise);
    main = windowAt(std::to_string(kWidth) + "x" + std::to_string(kHeight));
    ASSERT_NE(main, "");
    ASSERT_TRUE(within(15, [&] { return gridShows(main, kWidth, kHeight, frames, "restored", shot); }))
        << "see " << shot;

    const auto [x, y] = place(main);
    const std::string firstCell = std::to_string(x + kPaneX + 150) + " " + std::to_string(y + kPaneY + 150);
    runCommand("xdotool mousemove 0 0 mousemove --sync " + firstCell + " click --repeat 2 --delay 100 1");
    EXPECT_TRUE(within(15, [&] { return gridShows(main, kWidth, kHeight, frames, "single", shot, 1); }))
        << "see " << shot;
    runCommand("xdotool mousemove 0 0 mousemove --sync " + firstCell + " click --repeat 2 --delay 100 1");
    EXPECT_TRUE(within(15, [&] { return gridShows(main, kWidth, kHeight, frames, "four", shot); })) << "see " << shot;
    quitAndExpectStopped(main, script, used);
}

TEST_F(DemoWindowTest, TheTipClosesOnAClickElsewhereOnAVideoAndOnEscape) {
    auto script = start();
    ASSERT_NO_FATAL_FAILURE(signInAndPlay());
    const auto [x, y] = place(main);
    // The tip's place, 300x120 at (360, 80) of the window, over the grid's
    // first cell: the tip's page while it shows, the video once it is gone.
    const auto tipShown = [&, x = x, y = y](const std::string& name) {
        return colourCount(cropped(screen(name), x + 360, y + 80, "300x120", state + "/../" + name + "-tip.png"),
                           kPageBackground) > 300 * 120 / 2;
    };
    // However it closes, the main page knows: it asked for it (Escape), or
    // it hears of it.
    const auto hidden = [&] { return count(log(), "query->name:HideTipDlg,") + count(log(), "demo hideTipDlg"); };
    for (const std::string how : {"click", "video", "Escape"}) {
        ASSERT_TRUE(clickFor(main, kTip, "ShowTipDlg")) << log();
        ASSERT_TRUE(within(15, [&] { return tipShown("tip-" + how); })) << how;
        const int hides = hidden();
        if (how == "click")
            click(main, "300 600");  // the left column below the device list
        else if (how == "video")
            click(main, "852 250");  // the second camera's picture, which the page never sees
        else
            runCommand("xdotool key Escape");
        EXPECT_TRUE(waitFor([&] { return hidden() > hides; }, 10)) << how << "\n" << log();
        EXPECT_TRUE(within(15, [&] { return !tipShown("closed-" + how); }))
            << how << ", see " << state << "/../closed-" << how << ".png";
    }
    quitAndExpectStopped(main, script, used);
}

TEST_F(DemoWindowTest, TheMessageClosesByItsControlAndOnEscape) {
    auto script = start();
    ASSERT_NO_FATAL_FAILURE(signInAndPlay());
    // The pop-up at the screen's bottom right, 350x205: its page's background
    // while it shows. Its close control lies at its top right.
    const auto messageShown = [&](const std::string& name) {
        return colourCount(cropped(screen(name), kScreenWidth - 350, kScreenHeight - 205, "350x205",
                                   state + "/../" + name + "-message.png"),
                           kPageBackground) > 350 * 205 / 2;
    };
    const std::string closeControl =
        std::to_string(kScreenWidth - 2 - 8 - 12) + " " + std::to_string(kScreenHeight - 1 - 205 + 8 + 12);
    const auto closes = [&] { return count(log(), "query->name:CloseFrame,"); };
    for (const std::string how : {"control", "Escape"}) {
        ASSERT_TRUE(clickFor(main, kMessage, "OpenMessageBox")) << how << "\n" << log();
        ASSERT_TRUE(within(15, [&] { return messageShown("message-" + how); }))
            << how << ", see " << state << "/../message-" << how << ".png";
        const int before = closes();
        if (how == "control")
            runCommand("xdotool mousemove 0 0 mousemove --sync " + closeControl + " click 1");
        else
            runCommand("xdotool key Escape");
        EXPECT_TRUE(waitFor([&] { return closes() > before; }, 10)) << how << "\n" << log();
        EXPECT_TRUE(within(15, [&] { return !messageShown("closed-" + how); }))
            << how << ", see " << state << "/../closed-" << how << ".png";
    }
    quitAndExpectStopped(main, script, used);
}

// A whole normal run, as the README's first command gives it: sign-in, four
// windows live with the device, snapshot, recording, PTZ, talk, cloud
// playback opened and closed, logout, sign-in again and quit. The device's
// tunnel goes every way it takes in a normal run: the first one comes up
// through the relay and moves to the direct way by a link switch, the ones
// after the sign-in again go the direct way. Nothing in it goes wrong, so
// the terminal, by the program's own filter, shows no line of the
// program's; the log keeps its information lines.
TEST_F(DemoWindowTest, ANormalRunShowsNothingOnTheTerminal) {
    auto script = start("DEMO_WINDOWS=3");  // three camera windows, the device in the fourth
    ASSERT_NO_FATAL_FAILURE(signInAndPlay(4));
    const std::pair<const char*, const char*> steps[] = {
        {kSnapshot, "SnapPic"}, {kRecord, "StartRecord"}, {kRecord, "StopRecord"}, {kSteerUp, "QXPTZControl"},
        {kTalk, "StartTalk"}};
    for (const auto& [offset, command] : steps) {
        // Each waits for its reply: the page's buttons toggle on it.
        const std::string replied = std::string("js: demo call ") + command + " ";
        const int before = count(log(), replied);
        ASSERT_TRUE(clickFor(main, offset, command)) << command << "\n" << log();
        ASSERT_TRUE(waitFor([&] { return count(log(), replied) > before; })) << command << "\n" << log();
    }
    ASSERT_TRUE(waitFor([&] { return log().find("message NotifyTalkState \"{\\\"code\\\":4,") != std::string::npos; }))
        << log();
    ASSERT_TRUE(clickFor(main, kTalk, "StopTalk")) << log();
    ASSERT_TRUE(clickFor(main, kCloud, "HideRealPlay")) << log();
    ASSERT_TRUE(waitFor([&] { return log().find("message NotifyPlaybackFirstFrame ") != std::string::npos; }))
        << log();
    ASSERT_TRUE(clickFor(main, kCloud, "CloseCloudRecord")) << log();
    ASSERT_TRUE(waitFor([&] { return count(log(), "call ShowRealPlay  -> \"\"") == 2; })) << log();

    click(main, kLogout);
    main = signIn(2, 2);
    ASSERT_NE(main, "");
    ASSERT_TRUE(waitFor([&] { return count(log(), "js: demo message NotifyPlayFirstFrame ") >= 8; })) << log();
    quitAndExpectStopped(main, script, used);

    // The script's own notes are all the terminal holds.
    std::istringstream terminal(readText(state + ".out"));
    std::string shown;
    for (std::string line; std::getline(terminal, line);)
        if (line.rfind("run-demo: ", 0) != 0)
            shown += line + "\n";
    EXPECT_EQ(shown, "");
    const std::string out = log() + readText(state + "/quentor.log.1");
    for (const char* routine : {"|INFOF|", "] info ", "ICE, Old flow", "Use Relay Link!", "link switch success."})
        EXPECT_NE(out.find(routine), std::string::npos) << routine;
}

TEST_F(DemoWindowTest, APlayingDemoLogsLittleNoSecretAndNoErrorOnTheTerminal) {
    auto script = start();
    ASSERT_NO_FATAL_FAILURE(signInAndPlay(3));

    // Every window's keep-alives come round in half a minute; their requests
    // and replies stay in the cloud SDK's own file.
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const int before = count(log(), "\n");
    const std::string terminalBefore = readText(state + ".out");
    std::this_thread::sleep_for(std::chrono::seconds(30));
    EXPECT_LE(count(log(), "\n") - before, 50) << log().substr(log().size() > 20000 ? log().size() - 20000 : 0);
    const std::string steadyTerminal = readText(state + ".out").substr(terminalBefore.size());
    EXPECT_EQ(steadyTerminal.find("ERROR"), std::string::npos) << steadyTerminal;

    // The sign-in went through with the prefilled password, which the page's
    // log shows masked; the stand-in device's password neither.
    const std::string out = log();
    EXPECT_NE(out.find("call LoginComplete {\"username\":\"demo\",\"password\":\"***\""), std::string::npos) << out;
    EXPECT_EQ(out.find("\"password\":\"demo\""), std::string::npos);
    EXPECT_EQ(out.find("\"Pwd\":\"admin\""), std::string::npos);
    quitAndExpectStopped(main, script, used);
}

}  // namespace
