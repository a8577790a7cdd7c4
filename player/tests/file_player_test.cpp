// Local recordings played through the window player manager: an MP4 and a TS
// made by ffmpeg, with no view and in an X11 window under a private Xvfb;
// bad and missing files; seek, pause, speed and stop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "KQPlayer/Camera.h"
#include "KQPlayer/FilePlayer.h"
#include "KQPlayer/PlayHandleSet.h"
#include "KQPlayer/WinPlayerManager.h"
#include "MediaTools.h"
#include "PlayerTestSupport.h"
#include "XvfbDisplay.h"
#include "play/PlayApi.h"

// Last: Xlib's macros clash with names of the headers above.
#include <X11/Xlib.h>

using namespace Velkor::KQCommon;
using namespace playertest;

namespace {

std::string fileCamera(const std::string& path, const std::string& context) {
    return "{\"className\":\"FileCamera\",\"fileCamera\":{\"filePath\":\"" + path + "\"},\"context\":\"" + context +
           "\"}";
}

long probedSeconds(const std::string& path) {
    const std::string text =
        run("ffprobe -v error -show_entries format=duration -of csv=p=0 " + MediaTools::Quote(path));
    return std::lround(std::atof(text.c_str()));
}

// A window player manager playing `path` into `view`.
struct Played {
    EventLog events;
    WinPlayerManager manager;
    Played(const std::string& path, const std::string& context, void* view = nullptr) {
        manager.setWinPlayerListener(&events);
        manager.createPlayer(fileCamera(path, context).c_str());
        manager.setView(view);
        manager.playAsync();
    }
};

std::vector<long> times(EventLog& events) {
    std::vector<long> out;
    for (const Event& e : events.named("time"))
        out.push_back(e.a);
    return out;
}

}  // namespace

// A file player stopped or released from its own listener calls, which run
// inside the engine port's callbacks: the close the engine refuses there is
// made once the callbacks are out, so no port is left open.
TEST(FilePlayer, StoppedOrReleasedFromItsOwnCallsLeavesNoPortOpen) {
    const std::string mp4 = colourMp4();
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the file";
    const int first = firstFreePort();
    ASSERT_GT(first, 0);
    struct Case {
        const char* on;
        bool release;
    } const cases[] = {{"time", false}, {"filetime", false}, {"time", true}, {"filetime", true}};
    constexpr int kRounds = 5;
    for (const Case& c : cases) {
        for (int round = 0; round < kRounds; ++round) {
            FilePlayer* player = new FilePlayer;
            std::atomic<int> answer{1};
            std::atomic<bool> playReturned{false};
            ActingLog log(c.on, [&] {
                // The owner stops or lets the player go once its play call
                // is over (the manager's tasks run one after the other): the
                // file's times may come while play() still runs.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (!playReturned && std::chrono::steady_clock::now() < until)
                    std::this_thread::yield();
                if (c.release) {
                    CPlayHandleSet::removePlayHandle(player);
                    delete player;
                } else {
                    answer = player->stop();
                }
            });
            auto* camera = new CFileCamera;
            camera->context = "self";
            camera->filePath = mp4;
            player->setListener(&log);
            player->setCamera(camera);
            CPlayHandleSet::addPlayHandle(player);
            ASSERT_EQ(player->play(), 0);
            playReturned = true;
            ASSERT_TRUE(log.waitFor([&](EventLog&) { return log.acted.load(); })) << c.on;
            if (!c.release) {
                EXPECT_EQ(answer, 0) << "a stop from " << c.on << " did what it owes";
                CPlayHandleSet::removePlayHandle(player);
                delete player;
            }
        }
    }
    // Each port is closed once its callbacks ended: the first free port comes back.
    const int now = firstFreePortBecomes(first);
    EXPECT_EQ(now, first) << now - first << " ports of " << 4 * kRounds << " plays left open";
}

TEST(FilePlayer, Mp4ReportsSpanSizeStartTimesAndEnd) {
    const std::string mp4 = colourMp4();
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the file";
    const long seconds = probedSeconds(mp4);
    ASSERT_EQ(seconds, 4);
    Played p(mp4, "win-1");
    ASSERT_TRUE(p.events.waitForCount("finished", 1));
    EXPECT_EQ(p.manager.getPlayerStatus(), 0);

    const std::vector<Event> spans = p.events.named("filetime");
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].a, 0);
    EXPECT_EQ(spans[0].b, seconds);
    const std::vector<Event> sizes = p.events.named("resolution");
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].a, 320);
    EXPECT_EQ(sizes[0].b, 240);
    EXPECT_EQ(p.events.count("began"), 1u);
    const std::vector<long> t = times(p.events);
    // Reports come about once a second of play; a loaded machine may merge one
    // or two, so only their span and order are held to the second.
    ASSERT_GE(t.size(), 5u);
    EXPECT_LE(t.front(), 500);
    EXPECT_GE(t.back(), 9500);
    EXPECT_LE(t.back(), 10000);
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << "times rise";
    for (const Event& e : p.events.events())
        EXPECT_EQ(e.id, "win-1") << e.name;
    // The first picture event comes after the start.
    const std::vector<Event> all = p.events.events();
    auto began = std::find_if(all.begin(), all.end(), [](const Event& e) { return e.name == "began"; });
    auto firstTime = std::find_if(all.begin(), all.end(), [](const Event& e) { return e.name == "time"; });
    EXPECT_LT(began - all.begin(), firstTime - all.begin());

    p.manager.stopAsync();
    EXPECT_TRUE(p.events.waitFor([&](EventLog&) { return p.manager.getPlayerStatus() == 1; }));
    EXPECT_EQ(p.manager.stop(), -1) << "no port is left to close";
}

TEST(FilePlayer, TsReportsTheEnginesTimesThenItsLength) {
    const std::string ts = colourTs();
    ASSERT_FALSE(ts.empty()) << "ffmpeg could not make the file";
    Played p(ts, "win-ts");
    ASSERT_TRUE(p.events.waitFor([](EventLog& l) { return l.count("filetime") >= 2 && l.count("finished") >= 1; }));
    const std::vector<Event> spans = p.events.named("filetime");
    ASSERT_EQ(spans.size(), 2u);
    // The engine's first and last picture times span the file.
    EXPECT_EQ(spans[0].b - spans[0].a, probedSeconds(ts));
    EXPECT_EQ(spans[1].a, 0);
    EXPECT_EQ(spans[1].b, probedSeconds(ts));
    EXPECT_EQ(p.manager.seek(1), -1) << "only MP4 files are positioned";
}

TEST(FilePlayer, BadAndMissingFiles) {
    const std::string dir = fixtureDir();
    MediaTools::WriteFile(dir + "/empty.mp4", "", 0);
    const std::string noise = MediaTools::RunOutput("head -c 65536 /dev/urandom | base64");
    MediaTools::WriteFile(dir + "/noise.mp4", noise.data(), noise.size());
    for (const char* name : {"empty.mp4", "noise.mp4"}) {
        Played p(dir + "/" + name, name);
        EXPECT_TRUE(p.events.waitForCount("badfile", 1) || p.events.waitForCount("result", 1)) << name;
        EXPECT_EQ(p.events.count("badfile"), 1u) << name;
        EXPECT_EQ(p.events.count("filetime"), 0u) << name;
        p.manager.stopAsync();
    }
    Played missing(dir + "/no-such-file.mp4", "gone");
    ASSERT_TRUE(missing.events.waitForCount("result", 1));
    const Event result = missing.events.named("result")[0];
    EXPECT_EQ(result.id, "gone");
    EXPECT_EQ(result.a, -1);
    EXPECT_EQ(result.b, 2) << "a local file reports";
    EXPECT_EQ(missing.manager.getPlayerStatus(), 4);
}

TEST(FilePlayer, SeekPauseResumeSpeedAndStopInAWindow) {
    const std::string mp4 = colourMp4();
    ASSERT_FALSE(mp4.empty()) << "ffmpeg could not make the file";
    ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is not installed";
    videotest::XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.Start());
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240, 0, 0, 0);
    XMapWindow(display, window);
    XSync(display, False);

    Played p(mp4, "win-x", reinterpret_cast<void*>(window));
    ASSERT_TRUE(p.events.waitForCount("began", 1));
    ASSERT_TRUE(p.events.waitForCount("filetime", 1));
    // Paused in the red half: the window shows red, the snapshot is a
    // picture of the video's size.
    ASSERT_TRUE(p.events.waitFor([](EventLog& l) { return !times(l).empty() && times(l).back() >= 1000; }));
    const size_t beganBefore = p.events.count("began");
    ASSERT_EQ(p.manager.pause(), 0);
    EXPECT_EQ(p.manager.getPlayerStatus(), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_LT(p.manager.getCurTime(), 5000) << "paused in the red half";
    // Named by process: copies of this test run by hand side by side share the fixture folder.
    const std::string own = std::to_string(getpid());
    const std::string shot = fixtureDir() + "/window-" + own + ".png", snap = fixtureDir() + "/snap-" + own + ".jpg";
    std::remove(snap.c_str());
    run("import -display " + std::string(getenv("DISPLAY")) + " -window " + std::to_string(window) + " " +
        MediaTools::Quote(shot));
    const std::string colour = run("convert " + MediaTools::Quote(shot) + " -resize 1x1! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:");
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(std::sscanf(colour.c_str(), "%d %d %d", &r, &g, &b), 3) << colour;
    EXPECT_GT(r, 200);
    EXPECT_LT(g, 50);
    EXPECT_LT(b, 50);
    ASSERT_EQ(p.manager.snapPic(snap.c_str()), 0);
    EXPECT_EQ(run("identify -format '%m %wx%h' " + MediaTools::Quote(snap)), "JPEG 320x240");
    std::remove(shot.c_str());
    std::remove(snap.c_str());

    // Pausing and resuming raise a new start (the engine may show a picture
    // still on its way while the pause sets in); speed is the engine's
    // range only.
    ASSERT_EQ(p.manager.resume(), 0);
    EXPECT_EQ(p.manager.getPlayerStatus(), 0);
    EXPECT_TRUE(p.events.waitForCount("began", beganBefore + 1));
    p.manager.setPlaySpeed(2.0f);
    EXPECT_FLOAT_EQ(p.manager.getPlaySpeed(), 2.0f);
    p.manager.setPlaySpeed(100.0f);
    EXPECT_FLOAT_EQ(p.manager.getPlaySpeed(), 2.0f);

    // A seek to 3 s of 4 lands in the blue half.
    p.events.clear();
    p.manager.seekAsync(3);
    ASSERT_TRUE(p.events.waitFor([&](EventLog& l) {
        const std::vector<long> t = times(l);
        return !t.empty() && t.back() >= 7000;
    }));
    EXPECT_EQ(p.events.count("result"), 0u) << "the seek succeeded";
    p.manager.stopAsync();
    EXPECT_TRUE(p.events.waitFor([&](EventLog&) { return p.manager.getPlayerStatus() == 1; }));
    EXPECT_EQ(p.manager.getPlaySpeed(), 1.0f) << "stop sets normal speed";
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}
