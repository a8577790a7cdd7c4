// Sanity against an outside implementation: a region looking straight down
// the lens axis agrees with ffmpeg's v360 filter (fisheye input of 180
// degrees, flat output of the same fields).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FisheyeHandle.h"
#include "FisheyeScene.h"
#include "MediaTools.h"
#include "fisheye.h"

namespace {

TEST(FisheyeAgainstV360, CentralRegionMatchesFlatOutput)
{
    const int side = 960, out = 480;
    fisheyescene::Picture source = fisheyescene::RenderFisheye(side, side, side / 2, side / 2, side / 2, 1);
    const std::string dir = MediaTools::FixtureDir("fisheye");
    const std::string in = dir + "/circle960.yuv";
    std::vector<uint8_t> packed(source.y);
    packed.insert(packed.end(), source.c1.begin(), source.c1.end());
    packed.insert(packed.end(), source.c2.begin(), source.c2.end());
    MediaTools::WriteFile(in, packed.data(), packed.size());
    const std::string made = MediaTools::MakeOnce(
        dir + "/circle960.v360flat90.yuv",
        MediaTools::Ffmpeg("-f rawvideo -pix_fmt yuv420p -s 960x960 -i " + in +
                           " -vf v360=input=fisheye:ih_fov=180:iv_fov=180:output=flat:h_fov=90:v_fov=90:w=480:h=480"
                           " -f rawvideo {out}"));
    ASSERT_FALSE(made.empty()) << "ffmpeg could not run v360";
    const MediaTools::Bytes expected = MediaTools::ReadFile(made);
    ASSERT_EQ(expected.size(), size_t(out * out * 3 / 2));

    fisheyescene::OwnedHandle owned(fisheyescene::Creation(side, side, out, out));
    ASSERT_NE(owned.h, nullptr);
    void* handle = owned.h;
    fisheyescene::OptionRecord record(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1R, out, out);
    FISHEYE_OptParam& opt = record.opt;
    ASSERT_EQ(Fisheye_SetParam(handle, &opt), 0);
    // The view: the circle's centre, 90 x 90 degrees, turned so that the
    // picture's top stays up (pan 270 degrees).
    opt.presetRestore = 1;
    opt.presetRotation = 11520;
    opt.regionPreset[0] = {4096, 4096, 11520, 11520, 1, {}};
    ASSERT_EQ(Fisheye_SetParam(handle, &opt), 0);

    std::vector<uint8_t> dewarped(size_t(out) * out * 3 / 2);
    FISHEYE_Img src{{source.y.data(), source.c1.data(), source.c2.data()},
                    {side, side / 2, side / 2},
                    {side, side / 2, side / 2},
                    {side, side / 2, side / 2}};
    FISHEYE_Img dst{};
    dst.plane[0] = dewarped.data();
    ASSERT_EQ(Fisheye_DeWarp(handle, &src, &dst, nullptr), 0);
    ASSERT_EQ(dst.width[0], out);
    const double psnr = MediaTools::MagickPsnr(dewarped.data(), expected.data(), out, out, "fisheye", "v360-centre");
    EXPECT_GT(psnr, 40.0);
}

}  // namespace
