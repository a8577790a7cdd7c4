// The routines beside the layout walk: the 180-degree and NV12 remaps
// against the general remap on the golden fisheye scenes (the same map and
// source give the same luma within one step, the NV12 one packed without row
// padding), the four-quarter map builder and the sampling map.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DewarpGoldens.h"
#include "alg_fisheye/WarpMap.h"
#include "fisheye_general/GeneralVariant.h"

namespace {

using namespace fisheyegolden;

constexpr int kVariantW = 640, kVariantH = 480;

struct VariantLayout {
    const char* name;
    int mount, calibrate;
};

const VariantLayout kLayouts[] = {
    {"floor 4R", FISHEYE_MOUNT_FLOOR, 21},
    {"ceiling 2P", FISHEYE_MOUNT_CEIL, 5},
    {"ceiling 1R", FISHEYE_MOUNT_CEIL, 25},
    {"wall 1P", FISHEYE_MOUNT_WALL, 2},
};

// The largest difference of two W x H luma pictures and the count beyond one step.
struct Difference {
    int largest = 0;
    int beyondOne = 0;
};

Difference Compare(const uint8_t* a, int aPitch, const uint8_t* b, int bPitch, int W, int H)
{
    Difference d;
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c) {
            const int diff = std::abs(int(a[r * aPitch + c]) - int(b[r * bPitch + c]));
            d.largest = std::max(d.largest, diff);
            d.beyondOne += diff > 1;
        }
    return d;
}

} // namespace

TEST(FisheyeRemapVariants, MatchTheGeneralRemapOnTheGoldenScenes)
{
    for (const VariantLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        Handle general(kVariantW, kVariantH, 1);
        Options options(layout.mount, layout.calibrate, kVariantW, kVariantH, kVariantW, kVariantH);
        ASSERT_EQ(Fisheye_SetParam(general.h, &options.opt), 0);
        Picture scene = RenderFisheye(kVariantW, kVariantH, 320, 240, 240, 1);
        Dewarped d;
        Dewarp(general.h, scene, kVariantW, kVariantH, &d);
        ASSERT_EQ(d.result, 0);
        const int W = d.dst.width[0], H = d.dst.height[0];
        fisheye::ParaInstance* p = general.instance();
        ASSERT_EQ(p->map.width, W);
        FISHEYE_Img src = SourceOf(scene);

        // 180 degrees: the general output's layout, planes of its own.
        std::vector<uint8_t> bytes(d.out.size(), 0x55);
        FISHEYE_Img half = d.dst;
        for (int plane = 0; plane < 3; ++plane) half.plane[plane] = bytes.data() + (d.dst.plane[plane] - d.out.data());
        ASSERT_EQ(fisheye::ALG_DeWarpGeneral_180fisheye(&p->map, &src, &half, 1, 0), 0);
        const Difference luma = Compare(half.plane[0], half.pitch[0], d.dst.plane[0], d.dst.pitch[0], W, H - 1);
        EXPECT_LE(luma.largest, 1);
        // The last row is taken by nearest pixel: within one step of the
        // interpolated row wherever the picture is smooth.
        const Difference lastRow =
            Compare(half.plane[0] + (H - 1) * half.pitch[0], 0, d.dst.plane[0] + (H - 1) * d.dst.pitch[0], 0, W, 1);
        EXPECT_LE(lastRow.beyondOne, W / 20);
        for (int plane = 1; plane <= 2; ++plane) {
            const Difference chroma = Compare(half.plane[plane], half.pitch[plane], d.dst.plane[plane],
                                              d.dst.pitch[plane], W / 2, H / 2);
            EXPECT_LE(chroma.beyondOne, W * H / 4 / 100) << "plane " << plane << ", largest " << chroma.largest;
        }

        // NV12: luma packed from the luma address, chroma left alone.
        std::vector<uint8_t> nv12(size_t(W) * H * 3 / 2, 0x55);
        FISHEYE_Img packed = d.dst;
        packed.plane[0] = nv12.data();
        packed.plane[1] = packed.plane[2] = nv12.data() + size_t(W) * H;
        ASSERT_EQ(fisheye::ALG_DeWarpNv12(&p->map, &src, &packed), 0);
        const Difference nv = Compare(nv12.data(), W, d.dst.plane[0], d.dst.pitch[0], W, H);
        EXPECT_LE(nv.largest, 1);
        EXPECT_EQ(nv12[size_t(W) * H], 0x55) << "the chroma plane is not written";
    }
}

// The four-quarter builder fills the quarters of the map with the views'
// perspective maps: for the four-region layout, whose windows are those
// quarters, exactly what the layout's own walk builds.
TEST(FisheyeWarpMap, FourRegionsFillTheQuartersAsTheLayoutDoes)
{
    Handle handle(kVariantW, kVariantH, 1);
    Options options(FISHEYE_MOUNT_FLOOR, 21, kVariantW, kVariantH, kVariantW, kVariantH);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &options.opt), 0);
    Picture scene = RenderFisheye(kVariantW, kVariantH, 320, 240, 240, 1);
    Dewarped d;
    Dewarp(handle.h, scene, kVariantW, kVariantH, &d);
    ASSERT_EQ(d.result, 0);
    fisheye::ParaInstance* p = handle.instance();
    const int W = p->map.width, H = p->map.height;
    for (int i = 0; i < 4; ++i) {
        const FISHEYE_WinInfo& w = p->optParam->outputFormat->windows[i];
        ASSERT_EQ(w.x, (i % 2) * (W / 2));
        ASSERT_EQ(w.y, (i / 2) * (H / 2));
    }
    const std::vector<FISHEYE_Point2D> built(p->map.points, p->map.points + size_t(W) * H);
    std::fill(p->map.points, p->map.points + size_t(W) * H, FISHEYE_Point2D{0, 0});
    for (int i = 0; i < 4; ++i) p->views[i].mapReady = 0;
    ASSERT_EQ(::GetMapFourRegion(handle.h), 0);
    int differ = 0;
    for (size_t k = 0; k < built.size(); ++k) differ += built[k].x != p->map.points[k].x || built[k].y != p->map.points[k].y;
    EXPECT_EQ(differ, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->views[i].mapReady, 1);
}

// The sampling map scales the rectangle's own coordinates by the aspect and
// writes only inside the map.
TEST(FisheyeWarpMap, SampleBlockMapScalesByTheAspect)
{
    Handle handle(kVariantW, kVariantH, 1);
    fisheye::ParaInstance* p = handle.instance();
    p->aspectX = 128;  // two source pixels (16 eighths) per column
    p->aspectY = 64;
    const int W = p->map.width, H = p->map.height;
    fisheye::MapRect rect{int16_t(W - 3), int16_t(H - 2), 5, 4};  // runs past the map's corner
    ASSERT_EQ(::SampleBlockMap(handle.h, &rect), 0);
    const FISHEYE_Point2D& corner = p->map.points[size_t(H - 1) * W + (W - 1)];
    EXPECT_EQ(corner.x, (128 * 2) >> 6);
    EXPECT_EQ(corner.y, (1 * 64) >> 6);
    EXPECT_EQ(p->map.points[size_t(H - 2) * W + (W - 3)].x, 0);
}

// The exported plain kernel leaves the pictures as they are.
TEST(FisheyeWarpMap, ExportedDeWarpKernelDoesNothing)
{
    uint8_t pixel = 7;
    FISHEYE_Img picture{{&pixel, nullptr, nullptr}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(0, ::ALG_DeWarp(nullptr, 1, 1, &picture, 1, 1, &picture));
    EXPECT_EQ(7, pixel);
}
