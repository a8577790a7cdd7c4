// Sanity against an outside implementation: ffmpeg's v360 filter (fisheye
// input of 180 degrees) run on the same circle as the library, for a region
// looking straight down the lens axis (flat output of the same fields) and
// for the wall panorama (equirectangular output over the strip's angles).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FisheyeHandle.h"
#include "FisheyeScene.h"
#include "MediaTools.h"
#include "fisheye.h"
#include "fisheye_public/ParaInstance.h"

namespace {

constexpr int kSide = 960;  // the circle fills the square source

class FisheyeAgainstV360 : public ::testing::Test {
protected:
    fisheyescene::Picture source =
        fisheyescene::RenderFisheye(kSide, kSide, kSide / 2, kSide / 2, kSide / 2, 1);

    // v360's luma of the circle for the given output options (made once).
    MediaTools::Bytes V360(const std::string& tag, const std::string& output, int w, int h)
    {
        const std::string dir = MediaTools::FixtureDir("fisheye");
        // One input per output: the tests may run at the same time.
        const std::string in = dir + "/circle960." + tag + ".in.yuv";
        std::vector<uint8_t> packed(source.y);
        packed.insert(packed.end(), source.c1.begin(), source.c1.end());
        packed.insert(packed.end(), source.c2.begin(), source.c2.end());
        MediaTools::WriteFile(in, packed.data(), packed.size());
        const std::string made = MediaTools::MakeOnce(
            dir + "/circle960." + tag + ".yuv",
            MediaTools::Ffmpeg("-f rawvideo -pix_fmt yuv420p -s 960x960 -i " + in +
                               " -vf v360=input=fisheye:ih_fov=180:iv_fov=180:output=" + output +
                               ":w=" + std::to_string(w) + ":h=" + std::to_string(h) + " -f rawvideo {out}"));
        EXPECT_FALSE(made.empty()) << "ffmpeg could not run v360 " << output;
        MediaTools::Bytes expected = MediaTools::ReadFile(made);
        EXPECT_EQ(expected.size(), size_t(w) * h * 3 / 2);
        expected.resize(size_t(w) * h);
        return expected;
    }

    // The library's single window of w x h, the handle's record adjusted by
    // `adjust` after the layout is chosen.
    std::vector<uint8_t> Dewarp(int mount, int calibrate, int w, int h,
                                const std::function<void(FISHEYE_OptParam&)>& adjust = {},
                                fisheye::ParaInstance** instance = nullptr)
    {
        handle = std::make_unique<fisheyescene::OwnedHandle>(fisheyescene::Creation(kSide, kSide, w, h));
        EXPECT_NE(handle->h, nullptr);
        record = std::make_unique<fisheyescene::OptionRecord>(mount, calibrate, w, h);
        FISHEYE_OptParam& opt = record->opt;
        EXPECT_EQ(Fisheye_SetParam(handle->h, &opt), 0);
        if (adjust) {
            adjust(opt);
            EXPECT_EQ(Fisheye_SetParam(handle->h, &opt), 0);
        }
        std::vector<uint8_t> dewarped(size_t(w) * h * 3 / 2);
        FISHEYE_Img src = fisheyescene::SourceOf(source), dst{};
        dst.plane[0] = dewarped.data();
        EXPECT_EQ(Fisheye_DeWarp(handle->h, &src, &dst, nullptr), 0);
        EXPECT_EQ(dst.width[0], w);
        if (instance) *instance = static_cast<fisheye::ParaInstance*>(handle->h);
        dewarped.resize(size_t(w) * h);
        return dewarped;
    }

    std::unique_ptr<fisheyescene::OwnedHandle> handle;
    std::unique_ptr<fisheyescene::OptionRecord> record;
};

TEST_F(FisheyeAgainstV360, CentralRegionMatchesFlatOutput)
{
    const int out = 480;
    const MediaTools::Bytes expected = V360("v360flat90", "flat:h_fov=90:v_fov=90", out, out);
    // The view: the circle's centre, 90 x 90 degrees, turned so that the
    // picture's top stays up (pan 270 degrees).
    const std::vector<uint8_t> got = Dewarp(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1R, out, out, [](FISHEYE_OptParam& opt) {
        opt.presetRestore = 1;
        opt.presetRotation = 11520;
        opt.regionPreset[0] = {4096, 4096, 11520, 11520, 1, {}};
    });
    ASSERT_EQ(expected.size(), got.size());
    EXPECT_GT(MediaTools::MagickPsnr(got.data(), expected.data(), out, out, "fisheye", "v360-centre"), 40.0);
}

TEST_F(FisheyeAgainstV360, WallPanoramaMatchesEquirectangularOutput)
{
    // The wall strip is an upright equirectangular crop of the lens's
    // forward half-sphere: 180 degrees across, rows from 79 degrees above
    // the horizon to 31 below (the wall defaults), both angles linear in the
    // pixel position, spanned from the first pixel's centre to the last
    // one's. v360 centres its fields on the horizon and spreads them over
    // whole pixels, so it renders the symmetric band down to 79 degrees
    // below at the strip's row step and the strip is its top rows; 496 rows
    // (495 steps of 2/9 degree) make that band a whole 712 rows.
    const int w = 960, h = 496, band = 712;
    fisheye::ParaInstance* p = nullptr;
    const std::vector<uint8_t> got = Dewarp(FISHEYE_MOUNT_WALL, FISHEYE_CALIB_1P, w, h, {}, &p);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->panoUpper, 79 * 16384);
    ASSERT_EQ(p->panoLower, 31 * 16384);
    const double rowStepDeg = 110.0 / (h - 1);
    char output[128];
    std::snprintf(output, sizeof output, "equirect:h_fov=%.6f:v_fov=%.6f", 180.0 * w / (w - 1), band * rowStepDeg);
    const MediaTools::Bytes full = V360("v360equirect-wall", output, w, band);
    ASSERT_EQ(full.size(), size_t(w) * band);
    // Compared away from the edges: the outer columns sit on the circle's
    // rim, where the two disagree on what lies just past the lens (20 dB
    // over the outer columns). Inside, the scene is smooth enough that a strip moved by
    // one row or one column drops below the bound (55.5 and 57.9 dB).
    const int margin = 4, iw = w - 2 * margin, ih = h - 2 * margin;
    std::vector<uint8_t> gotInside, expectedInside;
    for (int r = margin; r < h - margin; ++r) {
        const size_t row = size_t(r) * w + margin;
        gotInside.insert(gotInside.end(), got.begin() + row, got.begin() + row + iw);
        expectedInside.insert(expectedInside.end(), full.begin() + row, full.begin() + row + iw);
    }
    EXPECT_GT(MediaTools::MagickPsnr(gotInside.data(), expectedInside.data(), iw, ih, "fisheye", "v360-wall-panorama"),
              58.0);
}

}  // namespace
