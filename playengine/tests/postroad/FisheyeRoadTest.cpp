// Fisheye dewarping through the play API: a lossless H.264 stream of a
// synthetic fisheye scene (QXAV with fisheye heads) shows the library's own
// dewarp in the main picture and the second region's; the enhancement
// functions drive the stand-in libraries.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <atomic>
#include <mutex>
#include <thread>

#include "../algorithm/AlgorithmTestSupport.h"
#include "../video/VideoTestSupport.h"
#include "FisheyeHandle.h"
#include "PlayTestSupport.h"
#include "QxavKeyFrames.h"
#include "XvfbDisplay.h"
#include "play/PlayFisheyeApi.h"
#include "play/PlayPositionApi.h"

// Last: Xlib's macros clash with names of the headers above.
#include <X11/Xlib.h>

using namespace playtest;

namespace {

using Bytes = std::vector<uint8_t>;
// The raw file's name and ffmpeg's -s option below spell out 640x480 as text, so a change here
// must be made there too.
constexpr int kW = 640, kH = 480;

// The scene through a lens of radius 240 at the picture centre.
fisheyescene::Picture Scene() { return fisheyescene::RenderFisheye(kW, kH, 320, 240, 240, 1); }

// Eight key frames of the scene, lossless, with the fisheye heads: gain 3,
// denoise 2, installed (0x91); correct mode 1, circle (4096, 4096) radius
// 4096 (0x9A).
Bytes FisheyeStream()
{
    const std::string raw = videotest::BinaryDir() + "/fisheye_scene_640x480.yuv";
    // The writer fills the temporary path it is given and returns false if opening or writing
    // failed. The planes go out as Y, then the two chroma planes, the order yuv420p expects:
    // 460800 bytes in all.
    MediaTools::MakeOnceWith(raw, [](const std::string& temp) {
        fisheyescene::Picture p = Scene();
        std::ofstream out(temp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(p.y.data()), p.y.size());
        out.write(reinterpret_cast<const char*>(p.c1.data()), p.c1.size());
        out.write(reinterpret_cast<const char*>(p.c2.data()), p.c2.size());
        return bool(out);
    });
    // -stream_loop 7 repeats the single raw picture seven times after the first, giving 8 frames.
    // -qp 0 makes x264 lossless, without which the byte-for-byte comparison with the library's
    // dewarp could not hold.
    const std::string path = videotest::MakeStream(
        "fisheye_scene.264", "-f rawvideo -pix_fmt yuv420p -s 640x480 -r 25 -stream_loop 7 -i " + MediaTools::Quote(raw) +
                                 " -frames:v 8 -c:v libx264 -qp 0 -g 1 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    EXPECT_EQ(units.size(), 8u) << "ffmpeg could not make the stream";
    return postroad::QxavKeyFrames(units, kW, kH, 1, [](size_t) {
        // The 16-bit fields are stored low byte first: 0x00, 0x10 is 0x1000 = 4096.
        return ParserTest::Concat({ParserTest::Head({0x91, 3, 2, 1, 0, 0, 0, 0}),
                                   ParserTest::Head({0x9A, 1, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10})});
    });
}

// The library's own dewarp of the scene: the luma of each layout.
std::vector<uint8_t> LibraryDewarp(int calibrate, int W, int H, int* outW, int* outH)
{
    fisheyescene::Picture p = Scene();
    // A new handle for each call, so no view state carries over from one layout to the next.
    fisheyescene::OwnedHandle handle(fisheyescene::Creation(kW, kH));
    fisheyescene::OptionRecord o(FISHEYE_MOUNT_CEIL, calibrate, W, H);
    // The same proportions as Layouts sets for the port; with others the two dewarps would not be
    // comparable.
    o.opt.picRatioW = kW;
    o.opt.picRatioH = kH;
    EXPECT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    // Room for the full 4:2:0 picture at the requested size, 480 * 360 * 3 / 2 = 259200 bytes for
    // the main view. The size really produced is read from dst afterwards.
    std::vector<uint8_t> out(size_t(W) * H * 3 / 2);
    FISHEYE_Img src = fisheyescene::SourceOf(p), dst{};
    dst.plane[0] = out.data();
    EXPECT_EQ(Fisheye_DeWarp(handle.h, &src, &dst, nullptr), 0);
    *outW = dst.width[0];
    *outH = dst.height[0];
    // Drops the chroma: only the first outW * outH bytes are kept, to match what CopyTwinPictures
    // keeps.
    out.resize(size_t(*outW) * *outH);
    return out;
}

double LumaPsnr(const Bytes& a, const Bytes& b)
{
    if (a.size() != b.size() || a.empty()) return -1;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * a.size() / sum);
}

// Filled by the three callbacks below and read by the test, all under the lock. Each call
// overwrites the last, so the final picture and the final figures remain.
struct Seen {
    std::mutex lock;
    Bytes first, second;
    int firstW = 0, firstH = 0, secondW = 0, secondH = 0;
    int sizeW = 0, sizeH = 0;
    int fishMode = -1, fishRadius = 0, fishX = 0, fishY = 0, installed = 0;
};

void CopyTwinPictures(int, char* first, int firstSize, int fw, int fh, char* second, int secondSize, int sw, int sh, void* user)
{
    auto* s = static_cast<Seen*>(user);
    std::lock_guard<std::mutex> guard(s->lock);
    // Keeps the luma alone: of a 480 x 360 picture the first 172800 bytes. The min stops the copy
    // at the buffer's end if the buffer is shorter than that.
    s->first.assign(first, first + std::min(firstSize, fw * fh));
    s->firstW = fw, s->firstH = fh;
    if (second && secondSize > 0) s->second.assign(second, second + std::min(secondSize, sw * sh));
    s->secondW = sw, s->secondH = sh;
}

void OnSize(int, void* user, int w, int h)
{
    auto* s = static_cast<Seen*>(user);
    std::lock_guard<std::mutex> guard(s->lock);
    s->sizeW = w, s->sizeH = h;
}

void OnFishInfo(int, unsigned char mode, unsigned short radius, unsigned short x, unsigned short y, unsigned int,
                unsigned int, unsigned char, unsigned char, unsigned char installed, void* user)
{
    auto* s = static_cast<Seen*>(user);
    std::lock_guard<std::mutex> guard(s->lock);
    s->fishMode = mode, s->fishRadius = radius, s->fishX = x, s->fishY = y, s->installed = installed;
}

// The main view (one region, 480 x 360) and the second region's (four
// regions, 640 x 480), with the picture's proportions as the player passes
// them (a ratio left at 0 would keep the 352 x 288 of a start before the
// first key frame across that frame's restart).
struct Layouts {
    fisheyescene::OptionRecord main{FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1R, 480, 360};
    fisheyescene::OptionRecord second{FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_4R, 640, 480};
    Layouts()
    {
        for (fisheyescene::OptionRecord* o : {&main, &second}) {
            o->opt.picRatioW = kW;
            o->opt.picRatioH = kH;
        }
    }
};

// A stream-mode port that can play into a window. `p` is initialised from `port`, so `port` has to
// stay declared before it.
struct WindowedPort {
    TakenPort port;
    Received ends;
    int p;
    WindowedPort() : p(port.p)
    {
        EXPECT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
        EXPECT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 * 1024 * 1024), 1);
        EXPECT_EQ(PLAY_SetFileEndCallBack(p, &OnFileEnd, &ends), 1);
    }
    // A null window means the pictures reach the test through the callbacks alone. Call it once
    // per port, since the wait is for the first file end.
    void PlayAll(const Bytes& stream, void* window)
    {
        EXPECT_EQ(PLAY_Play(p, window), 1);
        EXPECT_TRUE(PushAll(p, stream, 65536));
        EXPECT_EQ(PLAY_Flush(p), 1);
        EXPECT_TRUE(ends.WaitFor([](Received& r) { return r.fileEnds == 1; }, 60));
    }
    // Play stops before `ends` is destroyed, as the file-end callback writes to it.
    ~WindowedPort()
    {
        PLAY_Stop(p);
        PLAY_CloseStream(p);
    }
};

TEST(FisheyeRoad, PortShowsTheLibrarysDewarpAndTheSecondRegion)
{
    const Bytes stream = FisheyeStream();
    int mainW, mainH, secondW, secondH;
    // The expected pictures come straight from the library, without the port, so they are an
    // independent reference.
    const auto expectedMain = LibraryDewarp(FISHEYE_CALIB_1R, 480, 360, &mainW, &mainH);
    const auto expectedSecond = LibraryDewarp(FISHEYE_CALIB_4R, 640, 480, &secondW, &secondH);
    Seen seen;
    {
        WindowedPort port;
        // The callbacks are registered before play so that the stream's first heads and size are
        // not missed; `seen` is declared outside the block and outlives the port.
        ASSERT_EQ(PLAY_SetDoubleVisibleDecCallBack(port.p, &CopyTwinPictures, &seen), 1);
        ASSERT_EQ(PLAY_SetEncTypeChangeCallBackEx(port.p, &OnSize, &seen), 1);
        ASSERT_EQ(PLAY_SetFishEyeInfoCallBack(port.p, &OnFishInfo, &seen), 1);
        ASSERT_EQ(PLAY_StartFisheye(port.p), 1);
        ASSERT_EQ(PLAY_StartFisheye(port.p), 1);  // the first configuration stays
        Layouts layouts;
        // Has to follow PLAY_StartFisheye: operation 0 is refused for this layout while no fisheye
        // runs, as EdgeCasesAndEnhancementFunctions checks.
        ASSERT_EQ(PLAY_OptFisheyeParams(port.p, 0, &layouts.main.opt), 1);
        ASSERT_EQ(PLAY_FisheyeSecondRegion(port.p, nullptr, &layouts.second.opt, 1), 1);
        port.PlayAll(stream, nullptr);

        int w = 0, h = 0;
        EXPECT_EQ(PLAY_GetPictureSize(port.p, &w, &h), 1);
        // The port reports the dewarped size, not the 640 x 480 of the stream.
        EXPECT_EQ(w, mainW);
        EXPECT_EQ(h, mainH);
        // Operation 1 reads the options back; 3 does nothing and succeeds.
        FISHEYE_OPTPARAM read{};
        EXPECT_EQ(PLAY_OptFisheyeParams(port.p, 1, &read), 1);
        EXPECT_EQ(read.calibrateMode, FISHEYE_CALIB_1R);
        // 0x103 has 3 in its low byte and must be accepted as 3 is.
        EXPECT_EQ(PLAY_OptFisheyeParams(port.p, 0x103, &read), 1);
        FISHEYE_EPTZPARAM zoom{};
        zoom.cmd = FISHEYE_EPTZ_ZOOM_IN;
        zoom.param1 = 2;
        // The last argument picks the view: 1 the second region, 0 the main one.
        EXPECT_EQ(PLAY_FisheyeEptzUpdate(port.p, &zoom, 1), 1);
        zoom.param1 = 9;
        EXPECT_EQ(PLAY_FisheyeEptzUpdate(port.p, &zoom, 0), 0);
        EXPECT_EQ(PLAY_StopFisheye(port.p), 1);
        EXPECT_EQ(PLAY_FisheyeEptzUpdate(port.p, &zoom, 1), 0);  // the second stopped too
        EXPECT_EQ(PLAY_StopFisheye(port.p), 0);
    }
    std::lock_guard<std::mutex> guard(seen.lock);
    ASSERT_EQ(seen.firstW, mainW);
    ASSERT_EQ(seen.firstH, mainH);
    // Compared inside EXPECT_TRUE so that a failure prints one PSNR figure and not two vectors of
    // over a hundred thousand bytes.
    EXPECT_TRUE(seen.first == expectedMain) << "the main picture differs from the library's dewarp "
                                            << LumaPsnr(seen.first, expectedMain);
    ASSERT_EQ(seen.secondW, secondW);
    EXPECT_TRUE(seen.second == expectedSecond) << "the second picture differs from the library's dewarp "
                                                << LumaPsnr(seen.second, expectedSecond);
    EXPECT_EQ(seen.sizeW, mainW);
    EXPECT_EQ(seen.sizeH, mainH);
    // Mode, centre and radius come from the 0x9A head, the installed flag from the 0x91 head.
    EXPECT_EQ(seen.fishMode, 1);
    EXPECT_EQ(seen.fishX, 4096);
    EXPECT_EQ(seen.fishRadius, 4096);
    EXPECT_EQ(seen.installed, 1);
}

// Electronic PTZ from the caller's thread while the render path dewarps:
// the chain's lock keeps the two apart (checked under TSan).
TEST(FisheyeRoad, EptzUpdatesWhileDewarping)
{
    const Bytes stream = FisheyeStream();
    WindowedPort port;
    ASSERT_EQ(PLAY_StartFisheye(port.p), 1);
    fisheyescene::OptionRecord options(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_4R, 640, 480);
    options.opt.picRatioW = kW;
    options.opt.picRatioH = kH;
    ASSERT_EQ(PLAY_OptFisheyeParams(port.p, 0, &options.opt), 1);
    std::atomic<bool> done{false};
    std::atomic<int> accepted{0};
    // Starts before any data is pushed, so the updates also run across the restart at the first
    // key frame. No ASSERT may stand between here and the join: returning with the thread still
    // joinable would end the process.
    std::thread steer([&] {
        // Each row is command, window and first parameter; the windows run from 0 to 3 to cover
        // the four regions of the layout.
        const int commands[][3] = {{FISHEYE_EPTZ_LEFT, 0, 3},     {FISHEYE_EPTZ_ZOOM_IN, 1, 2},
                                   {FISHEYE_EPTZ_ROTATE_CLOCK, 2, 1}, {FISHEYE_EPTZ_STOP, 0, 0},
                                   {FISHEYE_EPTZ_GET_POSITION, 3, 0}, {FISHEYE_EPTZ_DEFAULT_VIEW, 1, 0}};
        for (int i = 0; !done; ++i) {
            const int* c = commands[i % 6];
            FISHEYE_EPTZPARAM q{};
            q.cmd = c[0];
            q.winId = c[1];
            q.param1 = c[2];
            // The call returns 1 or 0, so this counts the accepted updates. A refused one is no
            // failure in itself.
            accepted += PLAY_FisheyeEptzUpdate(port.p, &q, 0);
            std::this_thread::yield();
        }
    });
    port.PlayAll(stream, nullptr);
    // Must come before the join, as the loop has no other way out.
    done = true;
    steer.join();
    // Without this the test would also pass if every update had been refused and nothing had met
    // the dewarping.
    EXPECT_GT(accepted.load(), 0);
}

TEST(FisheyeRoad, EdgeCasesAndEnhancementFunctions)
{
    WindowedPort port;
    const int p = port.p;
    fisheyescene::OptionRecord options(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1R, 320, 240);
    // The mode is judged before the running state: 29 is refused, 26 succeeds with no fisheye
    // running, and the one-region mode needs a running one.
    options.opt.calibrateMode = 29;
    EXPECT_EQ(PLAY_OptFisheyeParams(p, 0, &options.opt), 0);
    options.opt.calibrateMode = 26;
    EXPECT_EQ(PLAY_OptFisheyeParams(p, 0, &options.opt), 1);  // drawn by the render: nothing here
    options.opt.calibrateMode = FISHEYE_CALIB_1R;
    EXPECT_EQ(PLAY_OptFisheyeParams(p, 0, &options.opt), 0);  // no fisheye running
    EXPECT_EQ(PLAY_OptFisheyeParams(p, 0, nullptr), 0);
    FISHEYE_EPTZPARAM stop{};
    stop.cmd = FISHEYE_EPTZ_STOP;
    EXPECT_EQ(PLAY_FisheyeEptzUpdate(p, &stop, 1), 0);  // no second region yet
    EXPECT_EQ(PLAY_StopFisheye(p), 0);
    // Starts the fisheye as PLAY_StartFisheye does: the operation 0 refused above now succeeds.
    EXPECT_EQ(PLAY_StartFisheyeMPTZ(p, 0, 0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(PLAY_OptFisheyeParams(p, 3, &options.opt), 1);
    EXPECT_EQ(PLAY_OptFisheyeParams(p, 0, &options.opt), 1);  // 352 x 288 until the first key frame
    EXPECT_EQ(PLAY_StopFisheye(p), 1);
    EXPECT_EQ(PLAY_StartFisheye(9999), 0);
    EXPECT_EQ(PLAY_SetFisheyeParams(9999, nullptr), 0);
    EXPECT_EQ(PLAY_FisheyeGetPosition(p, nullptr), 0);
    EXPECT_EQ(PLAY_OldFisheyeEptzUpdate(p, nullptr), 0);
    EXPECT_EQ(PLAY_FisheyeTrancFormTrackFrame(p, nullptr, 0), 0);
    FISHRECTIFY_INFO info{4096, 4096, 4096, kW, kH, 640, 480, 0, FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1R, 4096, 2000, 7680, 7680};
    FISHEYE_POINT2D in{4096, 4096}, out{};
    // Takes no port, and here 0 means success, unlike the calls around it. `out` starts at zero,
    // so a positive x shows that it was written.
    EXPECT_EQ(PLAY_FisheyeTrancFormCoordinate(&info, &in, &out), 0);
    EXPECT_GT(out.x, 0);

    // De-haze, IVSE, edge enhancement and stabilisation on the stand-ins.
    for (const char* library : {"libqxdehaze.so", "libqxivse.so", "libqxeis.so"}) algotest::ClearFakeLog(library);
    EXPECT_EQ(PLAY_StartDeHaze(p), 1);
    // A second start is refused while de-haze runs, whereas a second PLAY_StartFisheye is
    // accepted.
    EXPECT_EQ(PLAY_StartDeHaze(p), 0);
    EXPECT_EQ(PLAY_SetDehazeParams(p, 30, 1, 0), 1);
    EXPECT_EQ(PLAY_StopDeHaze(p), 1);
    EXPECT_EQ(PLAY_StopDeHaze(p), 0);
    EXPECT_EQ(PLAY_SetDehazeParams(p, 30, 1, 0), 0);
    const std::string dehaze = algotest::FakeLog("libqxdehaze.so");
    // No picture has been decoded on this port, so the handle is made for the default 352 x 288.
    EXPECT_NE(dehaze.find("DehCreateHandle 352 288"), std::string::npos) << dehaze;
    EXPECT_NE(dehaze.find("DehSetParameter 30 1 1 0"), std::string::npos) << dehaze;
    EXPECT_EQ(PLAY_StartIVSE(p), 1);
    uint8_t ivse[48] = {5};
    // The last argument adds (1) or removes (0) the settings; a removal succeeds only after an
    // add.
    EXPECT_EQ(PLAY_SetIVSEParams(p, ivse, 0), 0);  // never added
    EXPECT_EQ(PLAY_SetIVSEParams(p, ivse, 1), 1);
    EXPECT_EQ(PLAY_SetIVSEParams(p, ivse, 0), 1);
    EXPECT_EQ(PLAY_SetIVSEParams(p, nullptr, 1), 0);
    EXPECT_EQ(PLAY_StopIVSE(p), 1);
    EXPECT_NE(algotest::FakeLog("libqxivse.so").find("IVSE_Init"), std::string::npos);
    EXPECT_EQ(PLAY_StartEdgeEnhance(p, 9, 1), 1);
    // Starting again while running is accepted here and does not nest: one stop ends it and the
    // next is refused.
    EXPECT_EQ(PLAY_StartEdgeEnhance(p, -2, 0), 1);
    EXPECT_EQ(PLAY_StopEdgeEnhance(p), 1);
    EXPECT_EQ(PLAY_StopEdgeEnhance(p), 0);
    EXPECT_EQ(PLAY_StartVideoStable(p), 1);
    EXPECT_EQ(PLAY_StartVideoStable(p), 0);
    EXPECT_EQ(PLAY_StopVideoStable(p), 1);
    EXPECT_EQ(PLAY_StopVideoStable(p), 0);
    EXPECT_NE(algotest::FakeLog("libqxeis.so").find("EIS_CreateHandle 352 288 352"), std::string::npos);
}

// Under a private X server: the windows show the dewarped pictures (read
// with ImageMagick's import, compared with the library's dewarp).
TEST(FisheyeRoad, WindowsShowTheDewarpUnderXvfb)
{
    ASSERT_TRUE(videotest::XvfbDisplay::Available()) << "Xvfb is not installed";
    const Bytes stream = FisheyeStream();
    int mainW, mainH, secondW, secondH;
    const auto expectedMain = LibraryDewarp(FISHEYE_CALIB_1R, 480, 360, &mainW, &mainH);
    const auto expectedSecond = LibraryDewarp(FISHEYE_CALIB_4R, 640, 480, &secondW, &secondH);
    videotest::XvfbDisplay xvfb;
    ASSERT_TRUE(xvfb.Start("1400x600x24"));
    // A null name makes Xlib read DISPLAY, so the private server has to be up first.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // The windows have exactly the dewarped sizes, so the pictures need no scaling before the
    // comparison. The second stands at x = 700, clear of the main one, since an overlap would show
    // up in the captured picture.
    Window main = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, mainW, mainH, 0, 0, 0);
    Window second = XCreateSimpleWindow(display, DefaultRootWindow(display), 700, 0, secondW, secondH, 0, 0, 0);
    XMapWindow(display, main);
    XMapWindow(display, second);
    // Xlib buffers requests; the windows must exist on the server before the port draws into them.
    XSync(display, False);
    {
        WindowedPort port;
        ASSERT_EQ(PLAY_StartFisheye(port.p), 1);
        Layouts layouts;
        ASSERT_EQ(PLAY_OptFisheyeParams(port.p, 0, &layouts.main.opt), 1);
        ASSERT_EQ(PLAY_FisheyeSecondRegion(port.p, reinterpret_cast<void*>(second), &layouts.second.opt, 1), 1);
        port.PlayAll(stream, reinterpret_cast<void*>(main));
        const std::string dir = videotest::BinaryDir();
        // Runs while the port is still open, after the last picture. Writes the expected luma as a
        // PNG, captures the window and compares the two.
        auto check = [&](Window window, const std::vector<uint8_t>& luma, int w, int h, const char* name) {
            const std::string expected = dir + "/fisheye_" + name + "_expected.png";
            const std::string raw = dir + "/fisheye_" + name + "_expected.gray";
            // The temporary stream closes at the end of this statement, so the file is complete
            // when ffmpeg reads it.
            std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(luma.data()), luma.size());
            videotest::RunCommand(MediaTools::Ffmpeg("-f rawvideo -pix_fmt gray -s " + std::to_string(w) + "x" +
                                                     std::to_string(h) + " -i '" + raw + "' '" + expected + "'"));
            const std::string shown = dir + "/fisheye_" + name + "_shown.png";
            videotest::RunCommand("import -window " + std::to_string(window) +
                                  " -colorspace gray '" + shown + "' 2>&1");
            // compare prints its figure on stderr: the redirections send that to the captured
            // output and drop stdout. The final true hides the non-zero status it gives for
            // differing pictures.
            const std::string out = videotest::RunCommand("compare -metric PSNR '" + shown + "' '" + expected +
                                                          "' null: 2>&1 >/dev/null; true");
            // Identical pictures print inf, which becomes 1000; output that does not start with a
            // number reads as 0 and fails the check.
            const double psnr = out.find("inf") != std::string::npos ? 1000 : std::atof(out.c_str());
            // A limit and not equality, as the picture has gone to the screen's RGB and back to
            // grey. 25 dB allows a root mean square error of about 14 levels.
            EXPECT_GE(psnr, 25.0) << name << ": " << out;
        };
        check(main, expectedMain, mainW, mainH, "main");
        check(second, expectedSecond, secondW, secondH, "second");
        PLAY_FisheyeSecondRegion(port.p, nullptr, nullptr, 0);
    }
    // Destroyed only after the block has closed the port, which may draw into them until then.
    XDestroyWindow(display, main);
    XDestroyWindow(display, second);
    XCloseDisplay(display);
}

}  // namespace
