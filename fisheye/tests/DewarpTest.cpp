// Dewarping synthetic fisheye pictures (a scene painted on the sphere, seen
// through an equidistant lens) into layouts, each window compared with the
// same scene seen through that window's own camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "DewarpGoldens.h"
#include "fisheye.h"
#include "fisheye_public/ParaInstance.h"

namespace {

using namespace fisheyegolden;

// The tests render a synthetic fisheye picture, configure a handle with a layout and run the
// public dewarp call. The first compares every window's luma with a golden camera built from the
// views the handle holds, so the layout must be set before cameras can be made. The other two pin
// down return codes and which buffers the library touches or leaves alone.
struct DewarpCase {
    const char* name;
    int mount, calibrate, W, H, format;
};

TEST(FisheyeDewarp, WindowsMatchTheSceneSeenThroughTheirCameras)
{
    const int srcW = 1280, srcH = 960;  // default circle: centre (640, 480), radius 480
    // Each row gives name, mount, calibrate, output size and picture format. The same calibrate
    // value recurs under several mounts, as 21 does for ceiling, wall and floor, because the views
    // depend on both.
    const DewarpCase cases[] = {
        {"ceiling 1R", 1, 25, 640, 480, 1},          {"ceiling 1R semi-planar", 1, 25, 640, 480, 2},
        {"ceiling 1R coarse grid", 1, 25, 960, 720, 1}, {"ceiling 4R", 1, 21, 1280, 960, 1},
        {"ceiling 1P", 1, 3, 1280, 720, 1},          {"ceiling 2P", 1, 5, 1280, 960, 1},
        {"ceiling 1O", 1, 2, 960, 720, 1},           {"ceiling 1O+2R", 1, 9, 1280, 720, 1},
        {"ceiling 1F+2R", 1, 15, 1280, 720, 1},      {"ceiling 1F+4R semi-planar", 1, 16, 1280, 960, 2},
        {"floor 1R", 3, 25, 640, 480, 1},            {"floor 1P", 3, 3, 1280, 720, 1},
        {"floor 2P", 3, 5, 1280, 960, 1},            {"floor 1O+3R", 3, 7, 1280, 960, 1},
        {"wall 1P", 2, 3, 1280, 720, 1},             {"wall 4R", 2, 21, 1280, 960, 1},
        {"wall 1P+3R", 2, 8, 1280, 960, 1},          {"wall 1P+4R", 2, 11, 1280, 960, 1},
        {"wall 1P+8R", 2, 14, 1280, 960, 1},         {"wall 1PF+4R", 2, 18, 1280, 960, 2},
        {"wall 1O", 2, 2, 960, 720, 1},              {"ceiling 1P+1R", 1, 4, 1280, 960, 1},
        {"floor 1P+1R", 3, 4, 1280, 960, 1},         {"ceiling 1O+3R", 1, 7, 1280, 960, 1},
        {"ceiling 1O+4R", 1, 10, 1280, 720, 1},      {"floor 1O+4R", 3, 10, 1280, 720, 1},
        {"ceiling 1P+6R", 1, 12, 1280, 1024, 1},     {"floor 1P+6R", 3, 12, 1280, 1024, 1},
        {"ceiling 1O+8R", 1, 13, 1280, 960, 1},      {"floor 1O+8R", 3, 13, 1280, 960, 1},
        {"floor 1F+2R", 3, 15, 1280, 720, 1},        {"floor 1F+4R", 3, 16, 1280, 960, 2},
        {"ceiling 2R", 1, 19, 1280, 720, 1},         {"floor 2R", 3, 19, 1280, 720, 1},
        {"floor 4R", 3, 21, 1280, 960, 1},           {"ceiling phone", 1, 23, 640, 480, 1},
        {"ceiling 1O+1R", 1, 24, 1280, 720, 1},      {"floor 1O+1R", 3, 24, 1280, 720, 1},
        {"floor 1O+2R", 3, 9, 1280, 720, 1},         {"floor 1O", 3, 2, 960, 720, 1},
        {"ceiling 1P second size", 1, 3, 1920, 1080, 1}, {"wall 4R second size", 2, 21, 960, 720, 2},
    };
    for (const DewarpCase& k : cases) {
        // Puts the row's name into failure messages, which otherwise show only a window number.
        SCOPED_TRACE(k.name);
        // Rendered anew for each row, since the format varies and dewarping writes into the
        // source's first luma sample.
        Picture source = RenderFisheye(srcW, srcH, 640, 480, 480, k.format);
        Handle handle(srcW, srcH, k.format);
        Options o(k.mount, k.calibrate, k.W, k.H, srcW, srcH);
        // A fatal check: the views and layout read below exist only after success. A failure here
        // ends the whole test, so later rows do not run.
        ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
        fisheye::ParaInstance* p = handle.instance();
        // The 0x55 fill makes pixels the library fails to write show up as a flat grey that lowers
        // the PSNR.
        std::vector<uint8_t> out(size_t(k.W) * k.H * 3, 0x55), second(size_t(k.W) * k.H * 3, 0x55);
        FISHEYE_Img src = SourceOf(source), dst{}, dst2{};
        // Only the plane pointers are supplied; the widths, pitches and further planes checked
        // below are filled in by the dewarp call.
        dst.plane[0] = out.data();
        dst2.plane[0] = second.data();
        ASSERT_EQ(Fisheye_DeWarp(handle.h, &src, &dst, &dst2), 0);
        // The windows come from the handle's own layout, not from the options passed in, as the
        // handle decides their number and places.
        const FISHEYE_OutputFormat& layout = *p->optParam->outputFormat;
        ASSERT_EQ(dst.width[0], layout.totalWidth);
        for (int i = 0; i < layout.windowCount; ++i) {
            const FISHEYE_WinInfo& w = layout.windows[i];
            // These windows are written to the second picture and start at its origin, so their x
            // and y must not be added.
            const bool floating =
                (k.calibrate == 15 && i == 2) || ((k.calibrate == 16 || k.calibrate == 18) && i == 4);
            // Row offset plus column: a window at (640, 480) with pitch 1280 starts at byte
            // 615040.
            const uint8_t* origin = floating ? second.data() : out.data() + size_t(w.y) * dst.pitch[0] + w.x;
            const int pitch = floating ? dst2.pitch[0] : dst.pitch[0];
            const auto camera = CameraOf(p, k.mount, i, w);
            // Luma only. For 8-bit samples, the 30 dB bound allows a mean squared error of about
            // 65 (255 * 255 / 1000).
            const double psnr = WindowLumaPsnr(origin, pitch, w.width, w.height, camera);
            // The original window's corners lie outside the circle (black in
            // both); the lens model is fixed point with 1/8-pixel maps.
            EXPECT_GT(psnr, 30.0) << "window " << i << " kind " << w.kind;
        }
        if (k.format == 2) {
            // Chroma stays interleaved in the first plane, one byte apart.
            EXPECT_EQ(dst.plane[2], dst.plane[1] + 1);
            EXPECT_EQ(dst.width[1], dst.width[0]);
        }
    }
}

TEST(FisheyeDewarp, RefusedLayoutsAndTheOriginalPicture)
{
    const int srcW = 640, srcH = 480;
    Picture source = RenderFisheye(srcW, srcH, 320, 240, 240, 1);
    Handle handle(srcW, srcH, 1);
    // The sizes are valid, so the -4 comes from the layout itself. One handle serves all four,
    // showing that a refusal does not prevent further calls.
    for (int calibrate : {6, 17, 22, 20}) {
        Options o(FISHEYE_MOUNT_CEIL, calibrate, 640, 480, srcW, srcH);
        EXPECT_EQ(Fisheye_SetParam(handle.h, &o.opt), -4) << calibrate;
    }
    Options original(FISHEYE_MOUNT_CEIL, 1, 640, 480, srcW, srcH);
    // The result 1 is neither success nor an error: there is nothing to dewarp. Fisheye_DeWarp
    // then also returns 1 and writes nothing, so a caller must use the source picture itself.
    EXPECT_EQ(Fisheye_SetParam(handle.h, &original.opt), 1);
    FISHEYE_Img src = SourceOf(source), dst{};
    // The fill value serves as a marker: finding it again after the call proves that the output
    // was not written.
    std::vector<uint8_t> out(640 * 480 * 2, 0x55);
    dst.plane[0] = out.data();
    EXPECT_EQ(Fisheye_DeWarp(handle.h, &src, &dst, nullptr), 1);
    EXPECT_EQ(dst.width[0], 0);  // left as passed
    EXPECT_EQ(out[0], 0x55);
    FISHEYE_OptParam read{};
    EXPECT_EQ(Fisheye_GetParam(handle.h, &read), -6);
}

TEST(FisheyeDewarp, PicturesAreCheckedAgainstTheHandle)
{
    Picture source = RenderFisheye(640, 480, 320, 240, 240, 1);
    Handle handle(640, 480, 1);
    Options o(FISHEYE_MOUNT_CEIL, 25, 640, 480, 640, 480);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    FISHEYE_Img src = SourceOf(source), dst{};
    std::vector<uint8_t> out(640 * 480 * 2);
    dst.plane[0] = out.data();
    // Each bad picture is a copy with one field changed, so a refusal has a single cause and src
    // stays valid for the later calls.
    FISHEYE_Img wrong = src;
    wrong.width[0] = 320;
    EXPECT_EQ(Fisheye_DeWarp(handle.h, &wrong, &dst, nullptr), -4);
    FISHEYE_Img shortPitch = src;
    // 100 bytes cannot hold a chroma row of a 640-pixel-wide picture.
    shortPitch.pitch[1] = 100;
    EXPECT_EQ(Fisheye_DeWarp(handle.h, &shortPitch, &dst, nullptr), -4);
    // A missing output picture has its own code, -2, while a missing second picture is accepted
    // for this layout.
    EXPECT_EQ(Fisheye_DeWarp(handle.h, &src, nullptr, nullptr), -2);
    // A bright value makes the change to 4 visible. The library alters the caller's source buffer,
    // so it must be writable.
    source.y[0] = 200;
    ASSERT_EQ(Fisheye_DeWarp(handle.h, &src, &dst, nullptr), 0);
    EXPECT_EQ(source.y[0], 4);  // outside positions read this sample: made black
    // Passing back the handle's own output format is refused.
    FISHEYE_OptParam read{};
    ASSERT_EQ(Fisheye_GetParam(handle.h, &read), 0);
    FISHEYE_OptParam again = o.opt;
    // Only the outputFormat pointer differs from the options accepted above, so the -1 can come
    // from nothing else.
    again.outputFormat = read.outputFormat;
    EXPECT_EQ(Fisheye_SetParam(handle.h, &again), -1);
}

}  // namespace
