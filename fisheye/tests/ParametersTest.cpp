// Display options against their worked values.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FisheyeHandle.h"
#include "fisheye.h"
#include "fisheye_public/ParaInstance.h"

namespace {

using fisheyescene::Creation;

// Creates a handle for a source size and keeps it in the base class. The start type and channel
// count have to be in the creation record before the base constructor runs, hence the detour
// through WithPtz.
struct ParamHandle : fisheyescene::OwnedHandle {
    explicit ParamHandle(int srcW, int srcH, int startType = 0, int channels = 0)
        : OwnedHandle(WithPtz(Creation(srcW, srcH), startType, channels))
    {
        // Google Test's ASSERT macros return from the function and cannot be used in a
        // constructor, so a failed creation is recorded here and the test runs on with a null
        // handle.
        EXPECT_NE(h, nullptr);
    }
    // Static because it runs while the base is being initialised, before this object's own part
    // exists. It takes the record by value and returns the changed copy.
    static FISHEYE_CreatParam WithPtz(FISHEYE_CreatParam c, int startType, int channels)
    {
        c.startType = startType;
        c.ptzChannelNum = channels;
        return c;
    }
    // Views the handle as the library's internal instance, so the tests can read derived fields.
    // The pointer is not checked, so h must be a created handle.
    fisheye::ParaInstance* p() { return static_cast<fisheye::ParaInstance*>(h); }
};

struct ParamOptions : fisheyescene::OptionRecord {
    ParamOptions(int W, int H, int calibrate = 25) : OptionRecord(FISHEYE_MOUNT_CEIL, calibrate, W, H) {}
};

TEST(FisheyeParameters, CircleRatioAndOutputSize)
{
    ParamHandle handle(1280, 960);
    ParamOptions o(640, 480);
    o.opt.picRatioW = 1280;
    o.opt.picRatioH = 960;
    ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    EXPECT_EQ(handle.p()->centerX, 640);  // default circle: picture centre, half height
    EXPECT_EQ(handle.p()->centerY, 480);
    EXPECT_EQ(handle.p()->radius, 480);
    // 1024 stands for a factor of one: the asked ratio 1280:960 is that of the source.
    EXPECT_EQ(handle.p()->aspectX, 1024);

    // 16:9 on a 4:3 source: the width is stretched.
    ParamOptions wide(640, 480);
    // The stretched width is 960 x 16 / 9 = 1706, truncated. The circle's centre is then counted
    // in these stretched pixels, not in source columns.
    wide.opt.picRatioW = 16;
    wide.opt.picRatioH = 9;
    wide.opt.circleX = 4096;
    wide.opt.circleY = 4096;
    wide.opt.radius = 4096;
    ASSERT_EQ(Fisheye_SetParam(handle.h, &wide.opt), 0);
    EXPECT_EQ(handle.p()->aspectX, 768);  // 1280 x 1024 / 1706
    EXPECT_EQ(handle.p()->centerX, 853);  // 4096 x 1706 / 8192

    // 4096 x 4096 asked of a handle serving 1280 x 1024 pixels.
    ParamOptions big(4096, 4096);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &big.opt), 0);
    // The square is reduced to the largest one within 1280 x 1024 = 1310720 pixels: 1144 squared
    // is 1308736, while 1145 squared is 1311025.
    EXPECT_EQ(handle.p()->optParam->outputFormat->size.width, 1144);
    EXPECT_EQ(handle.p()->optParam->outputFormat->size.height, 1144);

    // A width of 8193 is refused outright, whereas 4096 x 4096 above was accepted and reduced.
    ParamOptions outside(8193, 100);
    EXPECT_EQ(Fisheye_SetParam(handle.h, &outside.opt), -2);
    ParamOptions badMount(640, 480);
    badMount.opt.mountMode = 4;
    EXPECT_EQ(Fisheye_SetParam(handle.h, &badMount.opt), -4);
}

TEST(FisheyeParameters, PresetsAreRestoredOnce)
{
    ParamHandle handle(1280, 960);
    ParamOptions o(1280, 960, 21);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    o.opt.presetRestore = 1;
    // Slot 1 belongs to view 1. The position is in 8192ths of the picture and the fields in 128ths
    // of a degree: 9000 / 128 = 70.3 degrees.
    o.opt.regionPreset[1] = {4096, 2048, 9000, 7000, 1, {}};  // above the centre, 70 x 55 degrees
    ASSERT_EQ(Fisheye_SetParam(handle.h, &o.opt), 0);
    // The flag is cleared in the caller's own record, so passing the same record again does not
    // ask for another restore.
    EXPECT_EQ(o.opt.presetRestore, 0);
    const fisheye::RegionView& v = handle.p()->views[1];
    // Views keep angles in 1024ths of a degree: 9000 / 128 x 1024 = 72000. Likewise the pan below
    // is 270 degrees and the tilt 45.
    EXPECT_EQ(v.hfov, 72000);
    EXPECT_EQ(v.pan, 276480 - 1);  // straight up in the picture (the truncated constants lose one)
    EXPECT_NEAR(v.tilt, 46080, 2);  // half-way to the rim
}

TEST(FisheyeParameters, PtzChannelIndexAndLinkageOnly)
{
    ParamHandle linked(1280, 960, 1, 3);
    ParamOptions o(640, 480);
    o.opt.ptzChannelIndex = 2;
    EXPECT_EQ(Fisheye_SetParam(linked.h, &o.opt), 0);
    // Indexes count from 0, so with three channels 2 is the last one and 3 is refused with -8.
    o.opt.ptzChannelIndex = 3;
    EXPECT_EQ(Fisheye_SetParam(linked.h, &o.opt), -8);

    ParamHandle linkageOnly(1280, 960, 2, 2);
    ParamOptions l(640, 480);
    l.opt.ptzChannelIndex = 1;
    EXPECT_EQ(Fisheye_SetParam(linkageOnly.h, &l.opt), 0);
    // With start type 2 the call succeeds but prepares no dewarping, so a result of 0 alone does
    // not mean that the handle can dewarp.
    EXPECT_EQ(linkageOnly.p()->paramsReady, 0);
}

}  // namespace

namespace {

// A rebuild that fails part-way leaves dewarping off: the windows and sizes
// no longer agree with the maps.
TEST(FisheyeParameters, AFailedRebuildSwitchesDewarpingOff)
{
    ParamHandle handle(1280, 960);
    ParamOptions good(640, 480, 21);
    ASSERT_EQ(Fisheye_SetParam(handle.h, &good.opt), 0);
    // Checked before the failing call, so the 0 further down is a change made by that call and not
    // the initial state.
    ASSERT_EQ(handle.p()->paramsReady, 1);
    ParamOptions tiny(8, 8, 9);  // 1O+2R rounds its windows to nothing
    EXPECT_EQ(Fisheye_SetParam(handle.h, &tiny.opt), -4);
    EXPECT_EQ(handle.p()->paramsReady, 0);
    // The source is complete, so nothing but the handle's state can be the reason for turning it
    // down. The output has just 16 bytes: the call must return before it writes a picture.
    std::vector<uint8_t> y(1280 * 960, 50), c(640 * 480, 128), out(16);
    FISHEYE_Img src{{y.data(), c.data(), c.data()}, {1280, 640, 640}, {1280, 640, 640}, {960, 480, 480}};
    FISHEYE_Img dst{};
    dst.plane[0] = out.data();
    // The result is 1, neither success nor one of the negative codes.
    EXPECT_EQ(Fisheye_DeWarp(handle.h, &src, &dst, nullptr), 1);
}

}  // namespace
