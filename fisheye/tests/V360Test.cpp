// Sanity against an outside implementation: a region looking straight down
// the lens axis agrees with ffmpeg's v360 filter (fisheye input of 180
// degrees, flat output of the same fields).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

    FISHEYE_CreatParam c{};
    c.platform = 2;
    c.yuvFormat = 1;
    c.srcWidth = c.srcHeight = side;
    c.maxOutWidth = c.maxOutHeight = out;
    ASSERT_EQ(Fisheye_GetMemSize(&c), 0);
    std::unique_ptr<uint8_t[]> memory(new uint8_t[c.memTab[0].size]);
    c.memTab[0].base = memory.get();
    void* handle = nullptr;
    ASSERT_EQ(Fisheye_CreateHandle(&handle, &c), 0);
    FISHEYE_WinInfo windows[9] = {};
    FISHEYE_OutputFormat format{};
    format.size = {out, out};
    format.windows = windows;
    FISHEYE_OptParam opt{};
    opt.picRatioW = opt.picRatioH = 1;
    opt.mountMode = FISHEYE_MOUNT_CEIL;
    opt.calibrateMode = FISHEYE_CALIB_1R;
    opt.outputFormat = &format;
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
    Fisheye_DeleteHandle(handle);
}

}  // namespace
