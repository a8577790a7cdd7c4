// Live view a user can trust, on a screen as a user has it: the developer
// script under Xvfb with openbox and no compositing manager, its two cameras
// playing in the first two cells. A camera server that dies (SIGKILL) turns
// both cells into the failure notice, their bands keeping the camera's name
// with a bit rate of 0, in a fresh run and after the main window was
// maximised, restored, minimised and restored, and they stay so while the
// page keeps replaying, until the server is back; the replays leave the
// selection on the device's window, where the user put it. The same for the
// device behind the P2P tunnel when its program dies. A
// client starved of processor time shows the cameras' clocks close to the
// wall clock again soon after: each cell's clock overlay is matched against
// the clocks a reference ffmpeg client of the same camera saw, second by
// second. Minimise and restore start no play and keep the grid as it was.
#include "DemoCells.h"
#include "DemoPictures.h"
#include "DemoRun.h"
#include "WindowManager.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <ctime>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using namespace demotest;
using Clock = std::chrono::steady_clock;

// The title bar's maximise button (its green dot).
const char kMaximise[] = "65 9";
// The middle of the third cell's video, the device's window, in the main
// window; and the frame the grid draws round the selected window.
const char kDeviceCell[] = "513 491";
const char kSelectionBlue[] = "#199dff";
// The clocks are read in the maximised main window (1600x1000 at the
// screen's corner), whose cells show the cameras near their own size: a
// cell's video is 627x403 below its band, and the clock's seconds lie at
// (100, 33) of it. Smaller digits are often taken for others (3 and 8).
constexpr int kBigCellWidth = 629, kBigVideoWidth = 627, kBigVideoHeight = 403;
constexpr int kSecondsX = 100, kSecondsY = 33;
const char kSecondsSize[] = "46x32";

class DemoLiveTest : public DemoRun {
protected:
    void SetUp() override {
        DemoRun::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(videotest::WindowManager::Available()) << "openbox is missing (tools/install-deps)";
        ASSERT_TRUE(windowManager.Start(makeTempDir("openbox") + "/openbox.log"));
    }
    std::string folder() const { return state + "/.."; }
    // The two cameras as ffmpeg decodes them, scaled to a cell's video.
    std::array<std::string, 2> cameras(int rtspPort) {
        std::array<std::string, 2> out;
        const auto frames = cameraFrames(rtspPort, folder());
        for (int i = 0; i < 2; ++i)
            out[i] = frames[i].empty() ? frames[i]
                                       : scaled(frames[i], kVideoSize, folder() + "/expected" + std::to_string(i) + ".png");
        return out;
    }
    std::string screen(const std::string& name) {
        const std::string path = folder() + "/" + name + "-screen.png";
        runCommand("import -window root " + path);
        return path;
    }
    // Whether cells 0 and 1 of `shot` show the pictures `like`.
    bool bothShow(const std::string& shot, const std::string& main, const std::array<std::string, 2>& like) {
        for (int i = 0; i < 2; ++i)
            if (psnr(cellPicture(shot, main, i, folder() + "/cell" + std::to_string(i) + ".png"), like[i]) <=
                kSamePicturePsnr)
                return false;
        return true;
    }
    // Whether cells 0 and 1 of `shot` show the failure notice in place of
    // their cameras' pictures `like`, their bands as `playing` below.
    bool bothFailed(const std::string& shot, const std::string& main, const std::array<std::string, 2>& like,
                    const std::array<std::string, 2>& playing) {
        std::array<std::string, 2> rates;
        for (int i = 0; i < 2; ++i) {
            const std::string cell = cellPicture(shot, main, i, folder() + "/failed" + std::to_string(i) + ".png");
            const std::string band = cellBand(shot, main, i, folder() + "/band" + std::to_string(i) + ".png");
            const double picture = psnr(cell, like[i]);
            const int notice = colourCount(cell, kNoticeGrey);
            if (picture >= kSamePicturePsnr || notice <= 100 || !namedWithNoData(band, playing[i])) {
                std::printf("cell %d: %.1f dB from its camera, %d pixels of notice\n", i, picture, notice);
                return false;
            }
            rates[i] = cropped(band, kRateX, kRateY, kRateSize, folder() + "/rate" + std::to_string(i) + ".png");
        }
        return psnr(rates[0], rates[1]) >= 40;  // both read the same: 0
    }
    // Whether the failed window's `band` still names its camera as its band
    // `playing` did (the name's picture unchanged) and reads a bit rate of
    // 0: some text, narrower than the playing rate by its digits.
    bool namedWithNoData(const std::string& band, const std::string& playing) {
        const std::string base = band.substr(0, band.size() - 4);
        const double name = psnr(cropped(band, kNameX, kNameY, kNameSize, base + "-name.png"),
                                 cropped(playing, kNameX, kNameY, kNameSize, base + "-playing-name.png"));
        const int rate = textWidth(band, kRateX, kRateY, kRateSize);
        const int playingRate = textWidth(playing, kRateX, kRateY, kRateSize);
        if (name >= 30 && rate > 0 && rate + 5 <= playingRate)
            return true;
        std::printf("%s: name %.1f dB from the playing one, rate %d pixels wide, %d playing\n", band.c_str(), name,
                    rate, playingRate);
        return false;
    }
    // The bands of `cells` while they play, once their bit rates have had
    // the seconds they average over.
    std::vector<std::string> playingBands(const std::string& main, std::initializer_list<int> cells) {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const std::string shot = screen("playing-bands");
        std::vector<std::string> bands;
        for (int cell : cells)
            bands.push_back(cellBand(shot, main, cell, folder() + "/playing-band" + std::to_string(cell) + ".png"));
        return bands;
    }
    // The cell of `shot` framed in the selection's colour, -1 for none.
    int selectedCell(const std::string& shot, const std::string& main) {
        std::istringstream at(main);
        int x = 0, y = 0;
        at >> x >> y;
        int best = -1, most = 600;  // a frame is over 1,200 pixels; a neighbour's shares one side
        for (int cell = 0; cell < 4; ++cell) {
            const int framed = colourCount(
                cropped(shot, x + kPaneX + kCellWidth * (cell % 2), y + kPaneY + kCellHeight * (cell / 2),
                        std::to_string(kCellWidth + 2) + "x" + std::to_string(kCellHeight + 2),
                        folder() + "/frame" + std::to_string(cell) + ".png"),
                kSelectionBlue);
            if (framed > most) {
                most = framed;
                best = cell;
            }
        }
        return best;
    }
    // The main window's X id.
    std::string mainWindowId() {
        return runCommand("for w in $(xdotool search --onlyvisible --name '^quentor$'); do xdotool getwindowgeometry "
                          "$w | grep -q 'Geometry: 1022x670$' && echo $w; done | head -n1 | tr -d '\\n'");
    }
    // Maximise, restore, minimise and restore the main window as a user
    // does; its place afterwards, or "".
    std::string maximiseRestoreMinimiseRestore(const std::string& main) {
        const std::string id = mainWindowId();
        click(main, kMaximise);
        if (windowAt("1600x1000").empty())
            return "";
        std::this_thread::sleep_for(std::chrono::seconds(2));
        click("0 0", kMaximise);
        if (windowAt("1022x670").empty())
            return "";
        std::this_thread::sleep_for(std::chrono::seconds(2));
        minimiseAndRestore(id);
        return windowAt("1022x670");
    }
    void minimiseAndRestore(const std::string& id) {
        runCommand("xdotool windowminimize " + id);
        std::this_thread::sleep_for(std::chrono::seconds(3));
        runCommand("xdotool windowactivate " + id);
    }
    // The cameras' RTSP server (the process writing the demo's rtsp.out)
    // and the command that starts it again on its port.
    std::pair<int, std::string> cameraServer() { return standIn("rtsp.out"); }
    // The stand-in writing the demo's `out` and the command that started it.
    std::pair<int, std::string> standIn(const std::string& out) {
        const std::string pid = runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " +
                                           state + "/" + out +
                                           " ] && { f=${f#/proc/}; echo ${f%%/*}; }; done | head -n1 | tr -d "
                                           "'\\n'");
        if (pid.empty())
            return {0, ""};
        std::string relaunch;
        std::istringstream words(readText("/proc/" + pid + "/cmdline"));
        for (std::string word; std::getline(words, word, '\0');)
            relaunch += "'" + word + "' ";
        return {std::stoi(pid), relaunch};
    }

    videotest::WindowManager windowManager;
};

// ---- A dead camera ----

class DeadCamera : public DemoLiveTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeadCamera, BothWindowsShowTheFailureUntilTheCameraIsBack) {
    auto script = start();
    std::string main = playing();
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    if (GetParam()) {
        main = maximiseRestoreMinimiseRestore(main);
        ASSERT_NE(main, "") << log();
    }
    const auto expected = cameras(used[kRtspPort]);
    ASSERT_FALSE(expected[0].empty() || expected[1].empty()) << "ffmpeg took no frame";
    ASSERT_TRUE(waitFor([&] { return bothShow(screen("playing"), main, expected); }, 30))
        << "see " << folder() << "/playing-screen.png";
    const std::vector<std::string> bands = playingBands(main, {0, 1});
    const std::array<std::string, 2> playing = {bands[0], bands[1]};
    // The user selects the device's window.
    click(main, kDeviceCell);
    ASSERT_TRUE(waitFor([&] { return selectedCell(screen("selected"), main) == 2; }, 10))
        << "see " << folder() << "/selected-screen.png";

    const auto [server, relaunch] = cameraServer();
    ASSERT_GT(server, 0);
    ASSERT_NE(relaunch.find("rtsp_server.py"), std::string::npos) << relaunch;
    const std::string replayed = "stopped playing; playing it again";
    const int replaysBefore = count(log(), replayed);
    kill(server, SIGKILL);
    const auto killed = Clock::now();
    ASSERT_TRUE(waitFor([&] { return bothFailed(screen("failed"), main, expected, playing); }, 10))
        << "see " << folder() << "/failed-screen.png\n" << log();
    std::printf("failure notice in both windows %.1f s after the kill\n",
                std::chrono::duration<double>(Clock::now() - killed).count());
    // The page plays the windows again every 5 s; each attempt fails, the
    // notice stays, and the selection stays where the user put it. The
    // screen is looked at every 5 s until both windows have failed twice
    // more (each window's line of its first failure and of two replays).
    const auto giveUp = Clock::now() + std::chrono::seconds(120);
    int second = 0;
    do {
        std::this_thread::sleep_for(std::chrono::seconds(5));
        second += 5;
        const std::string shot = screen("still-failed");
        EXPECT_TRUE(bothFailed(shot, main, expected, playing))
            << second << " s on, see " << folder() << "/still-failed-screen.png";
        EXPECT_EQ(selectedCell(shot, main), 2) << second << " s on, see " << folder() << "/still-failed-screen.png";
    } while (count(log(), replayed) - replaysBefore < 6 && Clock::now() < giveUp);
    EXPECT_GE(count(log(), replayed) - replaysBefore, 6) << log();

    const std::string port = std::to_string(used[kRtspPort]);
    const auto restarted = Clock::now();
    runCommand("(" + relaunch + "--port=" + port + " < " + state + "/hold > " + state + "/rtsp-again.out 2>&1 &)");
    EXPECT_TRUE(waitFor([&] { return bothShow(screen("again"), main, expected); }, 15))
        << "see " << folder() << "/again-screen.png\n" << log();
    EXPECT_EQ(selectedCell(folder() + "/again-screen.png", main), 2) << "see " << folder() << "/again-screen.png";
    std::printf("both windows playing %.1f s after the server's restart\n",
                std::chrono::duration<double>(Clock::now() - restarted).count());

    runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " + state +
               "/rtsp-again.out ] && { f=${f#/proc/}; kill ${f%%/*}; }; done; true");
    quitAndExpectStopped(main, script, used);
}

INSTANTIATE_TEST_SUITE_P(FreshAndAfterWindowSteps, DeadCamera, ::testing::Bool());

// ---- A dead device ----

// The device's window (cell 2) of `shot`: whether it shows a picture with
// its name and bit rate.
bool devicePlays(const std::string& shot, const std::string& main, const std::string& folder) {
    const std::string cell = cellPicture(shot, main, 2, folder + "/device-cell.png");
    return colourCount(cell, kNoticeGrey) <= 100 && textLines(cellBand(shot, main, 2, folder + "/device-band.png")) == 2;
}

// The device behind the P2P tunnel dies (SIGKILL of its program: the device,
// its tunnel end and the P2P server go at once): its window shows the
// failure notice while the page keeps playing it again, each try failing
// after the tunnel's own wait, until the device is back on its port.
TEST_F(DemoLiveTest, TheDeviceWindowShowsTheFailureUntilTheDeviceIsBack) {
    auto script = start();
    const std::string main = playing();
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    const int port = devicePort();
    ASSERT_GT(port, 0);
    ASSERT_TRUE(waitFor([&] { return log().find("js: demo message NotifyPlayFirstFrame \"2\"") != std::string::npos; }))
        << log();
    ASSERT_TRUE(waitFor([&] { return devicePlays(screen("device"), main, folder()); }, 30))
        << "see " << folder() << "/device-screen.png";
    const std::string playing = playingBands(main, {2})[0];
    // Whether the window shows the failure notice under its band as it was,
    // but for a bit rate of 0.
    const auto deviceFailed = [&](const std::string& shot) {
        const std::string cell = cellPicture(shot, main, 2, folder() + "/device-cell.png");
        return colourCount(cell, kNoticeGrey) > 100 &&
               namedWithNoData(cellBand(shot, main, 2, folder() + "/device-band.png"), playing);
    };

    const auto [device, relaunch] = standIn("device.out");
    ASSERT_GT(device, 0);
    ASSERT_NE(relaunch.find("strovin_tunnelled_device"), std::string::npos) << relaunch;
    const std::string replayed = "window 2 stopped playing; playing it again";
    const int replaysBefore = count(log(), replayed);
    kill(device, SIGKILL);
    const auto killed = Clock::now();
    ASSERT_TRUE(waitFor([&] { return deviceFailed(screen("device-failed")); }, 10))
        << "see " << folder() << "/device-failed-screen.png\n" << log();
    std::printf("failure notice in the device's window %.1f s after the kill\n",
                std::chrono::duration<double>(Clock::now() - killed).count());
    // Looked at every 3 s until a replay has failed too (its window's
    // second line since the kill), and once after it.
    const auto giveUp = Clock::now() + std::chrono::seconds(120);
    int second = 0;
    do {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        second += 3;
        EXPECT_TRUE(deviceFailed(screen("device-still-failed")))
            << second << " s on, see " << folder() << "/device-still-failed-screen.png";
    } while (count(log(), replayed) - replaysBefore < 2 && Clock::now() < giveUp);
    EXPECT_GE(count(log(), replayed) - replaysBefore, 2) << log();

    const auto restarted = Clock::now();
    runCommand("(" + relaunch + std::to_string(port) + " < " + state + "/hold > " + state +
               "/device-again.out 2>&1 &)");
    EXPECT_TRUE(waitFor([&] { return devicePlays(screen("device-again"), main, folder()); }, 30))
        << "see " << folder() << "/device-again-screen.png\n" << log();
    std::printf("the device's window playing %.1f s after the device's restart\n",
                std::chrono::duration<double>(Clock::now() - restarted).count());

    runCommand("for f in /proc/[0-9]*/fd/1; do [ \"$(readlink $f 2>/dev/null)\" = " + state +
               "/device-again.out ] && { f=${f#/proc/}; kill ${f%%/*}; }; done; true");
    quitAndExpectStopped(main, script, used);
}

// ---- Minimise and restore ----

// `shot`'s grid with each cell's band and video blacked out: its frame
// lines, the selected cell's included.
std::string gridLines(const std::string& shot, const std::string& main, const std::string& out) {
    std::istringstream at(main);
    int x = 0, y = 0;
    at >> x >> y;
    std::string draw;
    for (int cell = 0; cell < 4; ++cell) {
        const int left = kCellWidth * (cell % 2) + 1, top = kCellHeight * (cell / 2) + 1;
        draw += " -draw 'rectangle " + std::to_string(left) + "," + std::to_string(top) + " " +
                std::to_string(left + kVideoWidth - 1) + "," + std::to_string(top + kBand + kVideoHeight - 1) + "'";
    }
    runCommand("convert " + shot + " -crop " + std::to_string(2 * kCellWidth) + "x" + std::to_string(2 * kCellHeight) +
               "+" + std::to_string(x + kPaneX) + "+" + std::to_string(y + kPaneY) + " +repage -fill black" + draw +
               " " + out);
    return out;
}

TEST_F(DemoLiveTest, MinimiseAndRestoreKeepPlayingAndKeepTheGrid) {
    auto script = start();
    const std::string main = playing();
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    const auto expected = cameras(used[kRtspPort]);
    ASSERT_FALSE(expected[0].empty() || expected[1].empty()) << "ffmpeg took no frame";
    // The user selects the second camera's window.
    click(main, "540 200");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_TRUE(waitFor([&] { return bothShow(screen("before"), main, expected); }, 30))
        << "see " << folder() << "/before-screen.png";
    const std::string linesBefore = gridLines(folder() + "/before-screen.png", main, folder() + "/lines-before.png");

    const size_t mark = log().size();
    const std::string id = mainWindowId();
    runCommand("xdotool windowminimize " + id);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // Screens taken as fast as they come for 5 s after the restore, judged
    // afterwards: the first on which both cells show their cameras.
    const auto restored = Clock::now();
    runCommand("xdotool windowactivate " + id);
    std::vector<std::pair<double, std::string>> shots;
    while (Clock::now() - restored < std::chrono::seconds(5)) {
        const std::string shot = folder() + "/after" + std::to_string(shots.size()) + "-screen.png";
        runCommand("import -window root " + shot);
        shots.emplace_back(std::chrono::duration<double>(Clock::now() - restored).count(), shot);
    }
    double firstPicture = -1;
    for (const auto& [at, shot] : shots)
        if (bothShow(shot, main, expected)) {
            firstPicture = at;
            break;
        }
    std::printf("both windows' pictures %.2f s after the restore (%zu screens)\n", firstPicture, shots.size());
    // Generous for a loaded machine: the window is shown again 200 ms after
    // the restore, with the pictures it had.
    EXPECT_GE(firstPicture, 0) << "see " << folder() << "/after*-screen.png";
    EXPECT_LT(firstPicture, 3.0) << "see " << folder() << "/after*-screen.png";
    ASSERT_TRUE(waitFor([&] { return bothShow(screen("after"), main, expected); }, 10))
        << "see " << folder() << "/after-screen.png";

    const std::string since = log().substr(mark);
    for (const char* call : {"initVideoPlay", "playRTStreamWithUrl", "playQXRTStream", "making the video windows again"})
        EXPECT_EQ(since.find(call), std::string::npos) << call << "\n" << since;
    // The selection and the grid's colours are as they were.
    const std::string linesAfter = gridLines(folder() + "/after-screen.png", main, folder() + "/lines-after.png");
    EXPECT_GT(psnr(linesBefore, linesAfter), 40.0) << "see " << linesBefore << " and " << linesAfter;

    quitAndExpectStopped(main, script, used);
}

// ---- Catching up after a stall ----

// The clocks a reference client of camera `camera` saw, one picture per
// wall-clock second named by it, while it runs.
int startReferenceClock(int rtspPort, int camera, const std::string& folder) {
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(rtspPort) + "/test" +
                            (camera ? std::to_string(camera) : std::string());
    const std::string out = runCommand(
        "timeout 200 ffmpeg -v error -y -fflags nobuffer -rtsp_transport tcp -i " + url + " -vf 'fps=5,scale=" +
        std::to_string(kBigVideoWidth) + ":" + std::to_string(kBigVideoHeight) + ",crop=" +
        std::string(kSecondsSize).replace(2, 1, ":") + ":" + std::to_string(kSecondsX) + ":" + std::to_string(kSecondsY) +
        "' -strftime 1 -atomic_writing 1 " + folder + "/clock" + std::to_string(camera) +
        "-%H%M%S.png > /dev/null 2>&1 & echo $!");
    return std::atoi(out.c_str());
}

// How far cell `camera`'s clock in `shot` of the maximised window, taken at
// `when`, lies behind the wall clock, in whole seconds as the clocks show
// them (0 when it is ahead of the reference client's); -1 when no reference
// of the last 15 s matches. The reference client is itself up to a second
// late, so the references of the next two seconds take part, once written.
int clockLag(const std::string& shot, int camera, std::time_t when, const std::string& folder) {
    const std::string clock = cropped(shot, kPaneX + 1 + kBigCellWidth * camera + kSecondsX, kPaneY + 1 + kBand + kSecondsY,
                                      kSecondsSize, folder + "/lag-clock" + std::to_string(camera) + ".png");
    int best = -1;
    double bestPsnr = 0;
    for (int back = -2; back <= 15; ++back) {
        const std::time_t second = when - back;
        char name[32];
        std::strftime(name, sizeof name, "%H%M%S", std::localtime(&second));
        const std::string reference = folder + "/clock" + std::to_string(camera) + "-" + name + ".png";
        if (fileSize(reference) <= 0)
            continue;
        const double figure = psnr(clock, reference);
        if (figure > bestPsnr) {
            bestPsnr = figure;
            best = std::max(back, 0);
        }
    }
    return best;
}

// The processors this test may run on, as taskset lists them ("0,1,5"),
// and the last of them: the stall stays on the test's own processors.
std::pair<std::string, std::string> ownProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return {"0", "0"};
    std::string all, last = "0";
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) {
            last = std::to_string(cpu);
            all += (all.empty() ? "" : ",") + last;
        }
    return {all.empty() ? "0" : all, last};
}

TEST_F(DemoLiveTest, AStarvedClientIsBackNearRealTimeSoonAfter) {
    auto script = start();
    const std::string main = playing();
    ASSERT_NE(main, "");
    const std::vector<int> used = ports();
    ASSERT_EQ(used.size(), size_t(kPortCount));
    click(main, kMaximise);
    ASSERT_EQ(windowAt("1600x1000"), "0 0");
    const std::vector<int> program = programs();
    ASSERT_EQ(program.size(), 1u);
    const int references[2] = {startReferenceClock(used[kRtspPort], 0, folder()),
                               startReferenceClock(used[kRtspPort], 1, folder())};
    ASSERT_GT(references[0], 0);
    ASSERT_GT(references[1], 0);
    // ffmpeg writes its first pictures once it has looked into the streams.
    ASSERT_TRUE(waitFor([&] {
        return std::atoi(runCommand("ls " + folder() + " | grep -c '^clock[01]-.*png$'").c_str()) >= 10;
    }, 60));
    int samples = 0;
    auto lags = [&] {
        const std::time_t when = std::time(nullptr);
        const std::string shot = screen("lag" + std::to_string(samples++));
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return std::make_pair(clockLag(shot, 0, when, folder()), clockLag(shot, 1, when, folder()));
    };
    const auto before = lags();
    std::printf("before the stall: %d s and %d s behind\n", before.first, before.second);

    // Ten seconds of eight busy loops on the one processor the program may
    // use. (A stopped program is no test of it here: the cameras' server stops
    // sending to a client whose connection backed up and leaves it frozen for
    // longer than the stall, a GStreamer player as well.)
    const std::string client = std::to_string(program[0]);
    const auto [all, last] = ownProcessors();
    runCommand("taskset -a -cp " + last + " " + client + " > /dev/null");
    runCommand("for i in 1 2 3 4 5 6 7 8; do taskset -c " + last +
               " timeout 10 sh -c 'while :; do :; done' & done; wait");
    runCommand("taskset -a -cp " + all + " " + client + " > /dev/null");
    const auto resumed = Clock::now();
    // Samples from 10 s after the stall on: each camera's median must lie
    // within 2 s of real time, as far as the clocks' whole seconds tell. (The
    // scaled digits are a few pixels wide, and now and then one matches
    // another that shares its strokes, 3 and 8; the median keeps such a
    // stray match from deciding.)
    std::vector<int> settled[2];
    for (;;) {
        const double at = std::chrono::duration<double>(Clock::now() - resumed).count();
        if (at > 22)
            break;
        const auto lag = lags();
        std::printf("%.1f s after the stall: %d s and %d s behind\n", at, lag.first, lag.second);
        if (at >= 10) {
            settled[0].push_back(lag.first);
            settled[1].push_back(lag.second);
        }
    }
    for (auto& samples : settled) {
        ASSERT_FALSE(samples.empty());
        std::sort(samples.begin(), samples.end());
        const int median = samples[samples.size() / 2];
        EXPECT_TRUE(median >= 0 && median <= 2) << median << " s behind, see " << folder() << "/lag*-screen.png";
    }

    for (int pid : references)
        kill(pid, SIGTERM);
    quitAndExpectStopped("0 0", script, used);
}

}  // namespace
