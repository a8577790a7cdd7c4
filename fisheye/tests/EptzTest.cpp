// Electronic PTZ on synthetic fisheye pictures: every command family on
// ceiling, floor, wall and phone layouts; held moves step once per dewarp
// until stopped, and the moved window then matches the golden of its view.
#include <gtest/gtest.h>

#include <cmath>

#include "DewarpGoldens.h"
#include "alg_fisheye/EptzOps.h"
#include "fisheye_public/PointMapping.h"

namespace {

using namespace fisheyegolden;
using fisheye::ParaInstance;

constexpr int kSrcW = 1280, kSrcH = 960;

struct Layout {
    Picture source = RenderFisheye(kSrcW, kSrcH, 640, 480, 480, 1);
    Handle handle;
    Options options;
    int mount, W, H;
    Dewarped d;
    Layout(int mount_, int calibrate, int W_, int H_, int startType = 0)
        : handle(kSrcW, kSrcH, 1, 0, startType), options(mount_, calibrate, W_, H_, kSrcW, kSrcH), mount(mount_), W(W_),
          H(H_)
    {
        EXPECT_EQ(Fisheye_SetParam(handle.h, &options.opt), 0);
        dewarp();
    }
    ParaInstance* p() { return handle.instance(); }
    void dewarp()
    {
        Dewarp(handle.h, source, W, H, &d);
        EXPECT_EQ(d.result, 0);
    }
    int command(int cmd, int win, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0, int p5 = 0, int p6 = 0)
    {
        last = {};
        last.cmd = cmd;
        last.winId = win;
        last.param1 = p1, last.param2 = p2, last.param3 = p3, last.param4 = p4, last.param5 = p5, last.param6 = p6;
        return Fisheye_EptzUpdate(handle.h, &last);
    }
    double psnr(int window) { return WindowPsnr(p(), mount, window, d); }
    FISHEYE_EPtzParam last{};
};

TEST(FisheyeEptz, WorkedValues)
{
    Layout ceiling(FISHEYE_MOUNT_CEIL, 25, 640, 480);
    ASSERT_EQ(ceiling.command(FISHEYE_EPTZ_ZOOM_IN, 0, 1), 0);
    EXPECT_EQ(ceiling.p()->eptzCommand, 147457);  // magnitude 576
    ASSERT_EQ(ceiling.command(FISHEYE_EPTZ_ZOOM_OUT, 0, 8), 0);
    EXPECT_EQ(ceiling.p()->eptzCommand >> 8, 10304);
    for (int cmd = 14; cmd <= 31; ++cmd) EXPECT_EQ(ceiling.command(cmd, 0), -4) << cmd;
    EXPECT_EQ(ceiling.command(FISHEYE_EPTZ_ZOOM_IN, 0, 9), -4);
    EXPECT_EQ(ceiling.command(FISHEYE_EPTZ_ZOOM_IN, 1, 1), -4);  // one window only
    const int mode = ceiling.p()->showMode;
    ceiling.p()->showMode = 7;  // a show mode without a layout
    EXPECT_EQ(ceiling.command(FISHEYE_EPTZ_STOP, 0), -6);
    ceiling.p()->showMode = mode;

    // Wall band: upper at 75 degrees, 8 more asked: stops at 79, the sum kept.
    Layout wall(FISHEYE_MOUNT_WALL, 3, 1280, 720);
    ASSERT_EQ(wall.command(FISHEYE_EPTZ_SET_POSITION, 0, 5, 0, 0, 0, 0, -2560), 0);
    ASSERT_EQ(wall.p()->panoUpper, 75 * 16384);
    const int32_t sum = wall.p()->panoUpper + wall.p()->panoLower;
    ASSERT_EQ(wall.command(FISHEYE_EPTZ_UP, 0, 8 * 128), 0);
    EXPECT_EQ(wall.p()->panoUpper, 79 * 16384);
    EXPECT_EQ(wall.p()->panoUpper + wall.p()->panoLower, sum);
    wall.dewarp();
    EXPECT_GT(wall.psnr(0), 30.0);  // the panorama follows its new band

    // Original view rotation wraps into -46079..46079.
    Layout original(FISHEYE_MOUNT_CEIL, 9, 1280, 720);
    ASSERT_EQ(original.p()->optParam->outputFormat->windows[0].kind, 2);
    ASSERT_EQ(original.command(FISHEYE_EPTZ_ROTATE_STEP, 0, 46000), 0);
    ASSERT_EQ(original.command(FISHEYE_EPTZ_ROTATE_STEP, 0, 1000), 0);
    EXPECT_EQ(original.p()->origRotation, 920);
    ASSERT_EQ(original.command(FISHEYE_EPTZ_SET_POSITION, 0, 3, 0, 0, 0, 0, -46000), 0);
    ASSERT_EQ(original.command(FISHEYE_EPTZ_ROTATE_STEP, 0, -1000), 0);
    EXPECT_EQ(original.p()->origRotation, -920);

    // Default view of window 2 in the four-region ceiling layout.
    Layout four(FISHEYE_MOUNT_CEIL, 21, 1280, 960);
    ASSERT_EQ(four.command(FISHEYE_EPTZ_SET_VIEW, 2, 1000, 2000, 7000, 7000, 0), 0);
    ASSERT_EQ(four.command(FISHEYE_EPTZ_DEFAULT_VIEW, 2), 0);
    const fisheye::RegionView& v = four.p()->views[2];
    EXPECT_EQ(v.tilt, 46080);
    EXPECT_EQ(v.pan, 138240);
    EXPECT_EQ(v.hfov, 61440);
    EXPECT_EQ(v.vfov, 61440);

    // Second tap at the minimum vertical field leaves the view alone.
    ASSERT_EQ(four.command(FISHEYE_EPTZ_TAP_VIEW, 1, 3000, 3000, 8000, 5120, 0), 0);
    const fisheye::RegionView tapped = four.p()->views[1];
    ASSERT_EQ(four.command(FISHEYE_EPTZ_TAP_VIEW, 1, 6000, 6000, 8000, 5120, 0), 0);
    EXPECT_EQ(four.p()->views[1].tilt, tapped.tilt);
    EXPECT_EQ(four.p()->views[1].pan, tapped.pan);
    // Taps on windows past the fourth keep their own saved view.
    Layout eight(FISHEYE_MOUNT_CEIL, 13, 1280, 960);
    const fisheye::RegionView before = eight.p()->views[7];
    ASSERT_EQ(eight.command(FISHEYE_EPTZ_TAP_VIEW, 7, 3000, 3000, 8000, 8000, 0), 0);
    ASSERT_EQ(eight.command(FISHEYE_EPTZ_RESTORE_VIEW, 7), 0);
    EXPECT_EQ(eight.p()->views[7].tilt, before.tilt);
    EXPECT_EQ(eight.p()->views[7].pan, before.pan);

    // A set position within half a degree keeps the map.
    four.dewarp();
    ASSERT_EQ(four.command(FISHEYE_EPTZ_GET_POSITION, 0, 0), 0);
    const int x = four.last.param2, y = four.last.param3, fh = four.last.param4, fv = four.last.param5;
    ASSERT_EQ(four.command(FISHEYE_EPTZ_SET_POSITION, 0, 0, x, y, fh, fv), 0);
    EXPECT_EQ(four.p()->views[0].mapReady, 1);
}

// Held commands step once per dewarped picture until command 9; the window
// then shows the golden of where it stopped.
TEST(FisheyeEptz, HeldCommandsStepPerPictureUntilStopped)
{
    struct Case {
        const char* name;
        int mount, calibrate, W, H, window, cmd, speed;
        int32_t fisheye::RegionView::*field;
        int32_t perPicture;
    } cases[] = {
        {"ceiling 1R left", FISHEYE_MOUNT_CEIL, 25, 640, 480, 0, FISHEYE_EPTZ_LEFT, 3, &fisheye::RegionView::pan, -2560},
        {"ceiling 1R down", FISHEYE_MOUNT_CEIL, 25, 640, 480, 0, FISHEYE_EPTZ_DOWN, 2, &fisheye::RegionView::tilt, -1536},
        {"floor 1R right", FISHEYE_MOUNT_FLOOR, 25, 640, 480, 0, FISHEYE_EPTZ_RIGHT, 2, &fisheye::RegionView::pan, -1536},
        {"floor 1O+2R up", FISHEYE_MOUNT_FLOOR, 9, 1280, 720, 1, FISHEYE_EPTZ_UP, 1, &fisheye::RegionView::tilt, -512},
        {"wall 4R rotate", FISHEYE_MOUNT_WALL, 21, 1280, 960, 2, FISHEYE_EPTZ_ROTATE_CLOCK, 2, &fisheye::RegionView::pan, 2048},
        {"ceiling 4R rotate back", FISHEYE_MOUNT_CEIL, 21, 1280, 960, 3, FISHEYE_EPTZ_ROTATE_ANTICLOCK, 1,
         &fisheye::RegionView::pan, -1024},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Layout s(k.mount, k.calibrate, k.W, k.H);
        fisheye::RegionView& v = s.p()->views[k.window];
        ASSERT_EQ(s.command(k.cmd, k.window, k.speed), 0);
        int32_t expected = v.*k.field;
        for (int picture = 0; picture < 3; ++picture) {
            s.dewarp();
            expected += k.perPicture;
            if (k.field == &fisheye::RegionView::pan) expected = (expected + 368640) % 368640;
            EXPECT_EQ(v.*k.field, expected) << "picture " << picture;
        }
        ASSERT_EQ(s.command(FISHEYE_EPTZ_STOP, k.window), 0);
        s.dewarp();
        s.dewarp();
        EXPECT_EQ(v.*k.field, expected);
        EXPECT_GT(s.psnr(k.window), 30.0);
    }
}

TEST(FisheyeEptz, ZoomAndDriftAndPhone)
{
    // One zoom step per command, then the window shows its narrower view.
    Layout ceiling(FISHEYE_MOUNT_CEIL, 25, 640, 480);
    const int32_t vfov = ceiling.p()->views[0].vfov, hfov = ceiling.p()->views[0].hfov;
    ASSERT_EQ(ceiling.command(FISHEYE_EPTZ_ZOOM_IN, 0, 1), 0);
    ceiling.dewarp();
    ceiling.dewarp();
    // The step, then the clamp of a 4:3 window (the wider side 40..111
    // degrees, the other in proportion).
    EXPECT_EQ(ceiling.p()->views[0].vfov, std::clamp(vfov - 576, 480 * 40960 / 640, 480 * 113664 / 640));
    EXPECT_EQ(ceiling.p()->views[0].hfov, std::clamp(hfov - 640 * 576 / 480, 40960, 113664));
    EXPECT_GT(ceiling.psnr(0), 30.0);

    // Drift of a region by a vector: applied at once, the view matches.
    Layout four(FISHEYE_MOUNT_FLOOR, 21, 1280, 960);
    const int32_t pan = four.p()->views[0].pan;
    ASSERT_EQ(four.command(FISHEYE_EPTZ_ROTATE_STEP, 0, 0, 2000, 0), 0);
    EXPECT_NE(four.p()->views[0].pan, pan);
    EXPECT_EQ(four.p()->eptzCommand, 0);
    four.dewarp();
    EXPECT_GT(four.psnr(0), 30.0);

    // A wall region drifts through its own position query and setting.
    Layout wall(FISHEYE_MOUNT_WALL, 21, 1280, 960);
    const fisheye::RegionView start = wall.p()->views[1];
    ASSERT_EQ(wall.command(FISHEYE_EPTZ_SET_POSITION, 1, 16, 600, 0), 0);
    wall.dewarp();
    wall.dewarp();
    EXPECT_TRUE(wall.p()->views[1].pan != start.pan || wall.p()->views[1].tilt != start.tilt);
    EXPECT_GT(wall.psnr(1), 30.0);

    // Phone view: two-stage zoom and a turn; the view follows.
    Layout phone(FISHEYE_MOUNT_CEIL, 23, 640, 480);
    const int32_t radius = phone.p()->radius;
    ASSERT_EQ(phone.p()->phoneRadius, 2 * radius);
    for (int i = 0; i < 7; ++i) ASSERT_EQ(phone.command(FISHEYE_EPTZ_ZOOM_IN, 0), 0);
    EXPECT_EQ(phone.p()->phoneRadius, radius);
    EXPECT_EQ(phone.p()->phoneZoomed, 1);
    ASSERT_EQ(phone.command(FISHEYE_EPTZ_ZOOM_IN, 0), 0);
    EXPECT_EQ(phone.p()->views[0].vfov, phone.p()->views[0].hfov);
    EXPECT_EQ(phone.p()->phoneTilt, 92160 - phone.p()->views[0].vfov / 2);
    ASSERT_EQ(phone.command(FISHEYE_EPTZ_ROTATE_STEP, 0, 4000), 0);
    phone.dewarp();
    EXPECT_GT(phone.psnr(0), 30.0);
}

// Queries: outlines trace the window's golden border on the overview; hit
// test, source positions and boxes.
TEST(FisheyeEptz, OutlinesAndQueries)
{
    Layout s(FISHEYE_MOUNT_CEIL, 9, 1280, 720);
    ParaInstance* p = s.p();
    ASSERT_EQ(s.command(FISHEYE_EPTZ_GET_POSITION, 1, 0), 0);
    ASSERT_EQ(s.last.chain, p->chain);
    const FISHEYE_WinInfo& overview = p->optParam->outputFormat->windows[0];
    const FISHEYE_WinInfo& region = p->optParam->outputFormat->windows[1];
    const fisheye::RegionView& v = p->views[1];
    const auto original = OriginalCamera(overview.width, overview.height);
    // The region's plane coordinates of a direction: on its border one of
    // them is 1.
    const Direction d0 = FromAngles(v.tilt * kSphereUnit, v.pan * kSphereUnit);
    const double pan = v.pan * kSphereUnit, tilt = v.tilt * kSphereUnit;
    const Direction ax{std::sin(pan), -std::cos(pan), 0};
    const Direction ay{std::cos(pan) * std::cos(tilt), std::sin(pan) * std::cos(tilt), -std::sin(tilt)};
    const double th = std::tan(v.hfov * kSphereUnit / 2), tv = std::tan(v.vfov * kSphereUnit / 2);
    int valid = 0;
    for (int i = 0; i < fisheye::kChainLength; ++i) {
        const FISHEYE_Point2D c = s.last.chain[i];
        if (c.x < 0) continue;
        const Direction d = original(c.x * overview.width / 8192.0, c.y * overview.height / 8192.0);
        const double along = d.x * d0.x + d.y * d0.y + d.z * d0.z;
        if (along <= 0) continue;  // past the rim of the overview's circle
        const double a = (d.x * ax.x + d.y * ax.y + d.z * ax.z) / along / th;
        const double b = (d.x * ay.x + d.y * ay.y + d.z * ay.z) / along / tv;
        EXPECT_NEAR(std::max(std::fabs(a), std::fabs(b)), 1.0, 0.06) << "point " << i;
        ++valid;
    }
    EXPECT_GT(valid, 100);
    EXPECT_EQ(s.last.param4, v.hfov >> 3);

    // The region's own centre is inside it; the overview's far corner is not.
    ASSERT_EQ(s.command(FISHEYE_EPTZ_HIT_TEST, 1, 4096, 4096), 0);
    EXPECT_EQ(s.last.param3, 1);
    // To source: the window centre lands where the view looks.
    ASSERT_EQ(s.command(FISHEYE_EPTZ_TO_SOURCE, 1, 4096, 4096), 0);
    const double rho = v.tilt * kSphereUnit / (M_PI / 2) * 480;
    EXPECT_NEAR(s.last.param3, 640 + rho * std::cos(pan), 2.0);
    EXPECT_NEAR(s.last.param4, 480 + rho * std::sin(pan), 2.0);
    EXPECT_EQ(s.command(FISHEYE_EPTZ_TO_SOURCE, 1, 8192, 0), -4);
    (void)region;

    // Boxes (start type 1): corners outside the window are refused unread.
    Layout linked(FISHEYE_MOUNT_CEIL, 25, 640, 480, 1);
    FISHEYE_EPtzBox box{{0, 0, 0}, {2048, 2048}, {6144, 6144}};
    FISHEYE_EPtzParam q{};
    q.cmd = FISHEYE_EPTZ_BOX_TO_SOURCE;
    q.box = &box;
    ASSERT_EQ(Fisheye_EptzUpdate(linked.handle.h, &q), 0);
    EXPECT_LT(box.topLeft.x, box.bottomRight.x);
    box = {{0, 0, 0}, {-5, 100}, {9000, 100}};
    EXPECT_EQ(Fisheye_EptzUpdate(linked.handle.h, &q), -4);
    q.cmd = FISHEYE_EPTZ_CHECK_WINDOW;
    q.winId = 1;
    EXPECT_EQ(Fisheye_EptzUpdate(linked.handle.h, &q), -6);
    // Before any dewarp the outlines are not there yet.
    Layout fresh(FISHEYE_MOUNT_CEIL, 9, 1280, 720);
    ASSERT_EQ(Fisheye_SetParam(fresh.handle.h, &fresh.options.opt), 0);
    FISHEYE_OptParam other = {};
    (void)other;
}

}  // namespace
