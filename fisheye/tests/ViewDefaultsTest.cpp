// Default views per layout, their recalculation and the live-view step,
// against the worked values.
#include <gtest/gtest.h>

#include "fisheye/ShowMode.h"
#include "fisheye_public/LayoutCatalogue.h"
#include "fisheye_public/ViewDefaults.h"

namespace {

using namespace fisheye;

// An instance with its own option copy, layout and views, laid out for
// `mount`/`calibrate` at W x H.
struct Instance {
    // Storage that p points into. The constructor links p, opt and format to these members by
    // address, so a copied Instance would still point at the original's; build each one in place.
    ParaInstance p{};
    RegionView views[9]{};
    PresetTable presets{};
    FISHEYE_CreatParam create{};
    FISHEYE_OptParam opt{};
    FISHEYE_OutputFormat format{};
    FISHEYE_WinInfo windows[9]{};

    // The circle is centred in the source with half the source height as radius, so the default
    // 1920 x 1920 gives 960. Checks here are EXPECT because ASSERT returns from the function,
    // which a constructor does not allow.
    Instance(int mount, int calibrate, int W, int H, int srcW = 1920, int srcH = 1920)
    {
        p.self = &p;
        p.views = views;
        p.presets = &presets;
        p.createParam = &create;
        p.optParam = &opt;
        p.srcWidth = int16_t(srcW);
        p.srcHeight = int16_t(srcH);
        p.radius = int16_t(srcH / 2);
        p.centerX = int16_t(srcW / 2);
        p.centerY = int16_t(srcH / 2);
        opt.outputFormat = &format;
        opt.mountMode = mount;
        opt.calibrateMode = calibrate;
        format.windows = windows;
        format.size = {W, H};
        EXPECT_EQ(GetSubModeInfo(&opt), 0);
        int mode = 0;
        EXPECT_EQ(Fisheye_showMode(&opt, &mode), 0);
        p.showMode = mode;
    }
};

// Region angles are in 1/1024 degree (92160 is 90 degrees), panorama limits in 1/16384 degree
// (901120 is 55 degrees). Expected values are whole numbers, with fractions dropped.
TEST(FisheyeViewDefaults, RegionsOfTheWorkedLayouts)
{
    {
        SCOPED_TRACE("ceiling 1O+2R at 1920 x 1080");
        Instance in(1, 9, 1920, 1080);
        ASSERT_EQ(AllParamInit(&in.p), 0);
        // Window 0 is the overview, so the regions start at index 1; in 4R below there is none
        // (-1) and they start at 0.
        EXPECT_EQ(in.p.overviewWindow, 0);
        const RegionView* R = in.presets.region;
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(R[i].vfov, 102400);
            EXPECT_EQ(R[i].tilt, 40960);
            EXPECT_EQ(R[i].hfov, 91683);  // 616 x 102400 / 688
        }
        EXPECT_EQ(R[1].pan, 184320);
        EXPECT_EQ(R[2].pan, 0);
    }
    {
        SCOPED_TRACE("ceiling 4R at 1920 x 1080");
        Instance in(1, 21, 1920, 1080);
        ASSERT_EQ(AllParamInit(&in.p), 0);
        EXPECT_EQ(in.p.overviewWindow, -1);
        const int32_t pans[4] = {230400, 322560, 138240, 46080};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(in.presets.region[i].hfov, 112640);
            EXPECT_EQ(in.presets.region[i].vfov, 62890);
            // The tilt puts the view's outer edge on the horizon: 92160 - 62890 / 2 = 60715.
            EXPECT_EQ(in.presets.region[i].tilt, 60715);
            EXPECT_EQ(in.presets.region[i].pan, pans[i]);
        }
    }
    {
        SCOPED_TRACE("wall 1P");
        Instance wide(2, 3, 1920, 1080);
        ASSERT_EQ(AllParamInit(&wide.p), 0);
        EXPECT_EQ(wide.presets.panoUpper, 901120);
        EXPECT_EQ(wide.presets.panoLower, 901120);
        Instance tall(2, 3, 1280, 1024);
        ASSERT_EQ(AllParamInit(&tall.p), 0);
        // The 55-degree limit grows as the output gets taller than 16:9: 1280 x 1024 gives a
        // factor of 1.422 and 78.2 degrees, just under the cap. The square output would reach 97.8
        // and stops at 79 x 16384 = 1294336.
        EXPECT_EQ(tall.presets.panoUpper, int32_t(901120 * (16.0 * 1024 / (9 * 1280))));
        Instance square(2, 3, 1024, 1024);  // past the 79-degree cap
        ASSERT_EQ(AllParamInit(&square.p), 0);
        EXPECT_EQ(square.presets.panoUpper, 1294336);
    }
    {
        SCOPED_TRACE("phone");
        Instance in(1, 23, 1280, 720);
        ASSERT_EQ(AllParamInit(&in.p), 0);
        EXPECT_EQ(in.p.phoneRadius, 2 * in.p.radius);
        EXPECT_EQ(in.presets.region[0].pan, 276480);
        EXPECT_EQ(in.presets.region[0].hfov, 130048);
        // The phone layout has initial views but refuses recalculation.
        EXPECT_EQ(AllParamReCalc(&in.p), -4);
    }
    Instance none(1, 3, 1920, 1080);
    none.p.showMode = 0;
    EXPECT_EQ(AllParamInit(&none.p), -4);
}

TEST(FisheyeViewDefaults, RecalculationKeepsSteeredViewsInsideTheHemisphere)
{
    Instance in(1, 21, 1920, 1080);
    ASSERT_EQ(AllParamInit(&in.p), 0);
    ASSERT_EQ(Set_Default_Para(&in.p), 0);
    // The centre itself is still below 92160; it is the view's outer edge that passes the horizon.
    // Steering comes after Set_Default_Para, which fills the live views from the presets, and
    // AllParamReCalc then carries it back into the presets.
    in.views[0].tilt = 90000;  // steered past the horizon
    in.views[1].tilt = -500;
    in.views[2].pan = 12345;
    ASSERT_EQ(AllParamReCalc(&in.p), 0);
    const RegionView* R = in.presets.region;
    EXPECT_EQ(R[0].tilt, 92160 - R[0].vfov / 2);
    EXPECT_EQ(R[1].tilt, 0);
    EXPECT_EQ(R[2].pan, 12345);
    EXPECT_EQ(R[0].vfov, 536 * 112640 / 960);
}

TEST(FisheyeDefaultPara, LiveViewsRotationAndGrids)
{
    Instance in(1, 21, 1920, 1080);
    ASSERT_EQ(AllParamInit(&in.p), 0);
    in.presets.origRotation = -8;  // -1/16 degree
    ASSERT_EQ(Set_Default_Para(&in.p), 0);
    // Both are scaled by 16384 and cut toward zero: the cosine 16383.99 gives 16383, the sine
    // -17.87 gives -17, where rounding would give -18.
    EXPECT_EQ(in.p.origRotCos, 16383);
    EXPECT_EQ(in.p.origRotSin, -17);
    EXPECT_EQ(in.views[3].pan, 46080);
    EXPECT_EQ(in.p.map.width, 1920);
    EXPECT_EQ(in.p.map.height, 1072);

    // Block geometry by source class.
    struct ClassCase {
        // Heights 576 and 577 pin the exact edge between two classes.
        int srcHeight, calibrate, shiftX, limitA;
    } classes[] = {{576, 21, 6, 130}, {577, 21, 6, 116}, {1024, 21, 6, 132}, {1080, 5, 7, 118}};
    for (const ClassCase& c : classes) {
        Instance k(1, c.calibrate, 1920, 1080, 1920, c.srcHeight);
        ASSERT_EQ(AllParamInit(&k.p), 0);
        ASSERT_EQ(Set_Default_Para(&k.p), 0);
        EXPECT_EQ(k.p.blockShiftX, c.shiftX) << c.srcHeight;
        EXPECT_EQ(k.p.blockShiftY, 6);
        EXPECT_EQ(k.p.remapParamA, c.limitA) << c.srcHeight;
    }

    // Fine grid up to 576 lines, coarse above.
    for (int height : {576, 577}) {
        Instance one(1, 25, 1024, height);
        ASSERT_EQ(AllParamInit(&one.p), 0);
        one.format.totalWidth = 1024;
        one.format.totalHeight = height;
        ASSERT_EQ(Set_Default_Para(&one.p), 0);
        // One grid point per 8 pixels plus the closing one, 1024 / 8 + 1 = 129, against one per
        // 32, 1024 / 32 + 1 = 33.
        EXPECT_EQ(one.p.gridMap.width, height == 576 ? 129 : 33) << height;
    }

    // 1P ceiling changes neither the block geometry nor any view's map.
    Instance pano(1, 3, 1920, 1080);
    ASSERT_EQ(AllParamInit(&pano.p), 0);
    // Planted marks: mapReady set on each view, and a shift of 9 that none of the cases above
    // yields, so their survival shows that the call wrote neither.
    for (RegionView& v : pano.views) v.mapReady = 1;
    pano.p.blockShiftX = 9;
    ASSERT_EQ(Set_Default_Para(&pano.p), 0);
    EXPECT_EQ(pano.p.blockShiftX, 9);
    for (const RegionView& v : pano.views) EXPECT_EQ(v.mapReady, 1);

    // The presets are already filled, so the mode number alone causes the refusal.
    pano.p.showMode = 25;
    EXPECT_EQ(Set_Default_Para(&pano.p), -4);
}

}  // namespace
