// The block-transfer variant on the same frame as the general one: the
// scene converted to packed 4:2:2 by ffmpeg (-pix_fmt yuyv422), dewarped in
// the layouts whose quadrants the block schedule covers and in one it
// remaps pixel by pixel; maps and pictures compared with the general
// variant's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "DewarpGoldens.h"
#include "MediaTools.h"
#include "fisheye_platform/DspVariant.h"

namespace {

using namespace fisheyegolden;

// Source and requested output share this size in both variants, so map entries and luma samples
// can be compared at equal column and row.
constexpr int kW = 640, kH = 480;

// The scene as ffmpeg packs it into YUYV.
std::vector<uint8_t> SceneYuyv(Picture& planar)
{
    const std::string dir = MediaTools::FixtureDir("fisheye");
    const std::string raw = dir + "/dsp_scene_640x480.yuv", packed = dir + "/dsp_scene_640x480.yuyv";
    // The lambda writes to the temporary path it is handed and returns the stream's state, so a
    // failed write is reported to the caller.
    MediaTools::MakeOnceWith(raw, [&](const std::string& temp) {
        std::ofstream out(temp, std::ios::binary);
        // Raw yuv420p is the three planes back to back, luma first: 640 x 480 plus twice 320 x 240
        // is 460800 bytes. Another order would make ffmpeg read chroma as luma.
        for (const auto* plane : {&planar.y, &planar.c1, &planar.c2})
            out.write(reinterpret_cast<const char*>(plane->data()), plane->size());
        return bool(out);
    });
    MediaTools::MakeOnce(packed, MediaTools::Ffmpeg("-f rawvideo -pix_fmt yuv420p -s 640x480 -i " + MediaTools::Quote(raw) +
                                                    " -pix_fmt yuyv422 -f rawvideo {out}"));
    const MediaTools::Bytes bytes = MediaTools::ReadFile(packed);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Each call returns a fresh record, so a test can size or alter one without changing what the next
// handle is created from.
FISHEYE_CreatParam DspCreation()
{
    FISHEYE_CreatParam c = Creation(kW, kH);
    c.platform = 4;
    return c;
}

// The step of a lets packed and planar luma share this code: 2 skips the chroma byte after each
// YUYV sample, while b is read without gaps. Identical pictures return 99 instead of dividing by
// zero. A mean squared error of 6.5025 gives 65025 / 6.5025 = 10000, which is 40 dB.
double LumaPsnr(const uint8_t* a, int aStep, const uint8_t* b, int n)
{
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += (double(a[size_t(i) * aStep]) - b[i]) * (double(a[size_t(i) * aStep]) - b[i]);
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * n / sum);
}

TEST(FisheyeDsp, SizedAndCarvedFromThreeSpaces)
{
    FISHEYE_CreatParam c = DspCreation();
    ASSERT_EQ(Fisheye_GetMemSize(&c), 0);
    // Fatal on purpose, since the checks below read the first three records.
    ASSERT_EQ(c.memTabNum, 3);
    EXPECT_EQ(c.memTab[0].space, 2);
    EXPECT_EQ(c.memTab[1].space, 3);
    EXPECT_EQ(c.memTab[2].space, 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.memTab[i].alignment, 16);
    OwnedHandle handle(DspCreation());  // exactly sized records
    ASSERT_NE(handle.h, nullptr);
    auto* p = static_cast<fisheye::ParaInstance*>(handle.h);
    EXPECT_EQ(p->mapCapacity, kW * kH);
    // Worked through: 640 / 3 is 213, plus 6 is 219, shifted right by 3 is 27, plus one is 28 grid
    // columns per third, 84 in all.
    EXPECT_EQ(p->gridMap.width, ((((kW / 3) + 6) >> 3) + 1) * 3);  // 8-pixel blocks: 160 rows per third
    FISHEYE_CreatParam tall = DspCreation();
    tall.srcHeight = 1731;
    // The shift depends on the source height: 1728 rows still give 3, blocks of 8 pixels, while
    // 1731 give 5, blocks of 32.
    EXPECT_EQ(fisheye::DspGridShift(tall.srcHeight), 5);
    EXPECT_EQ(fisheye::DspGridShift(1728), 3);
    FISHEYE_CreatParam linked = DspCreation();
    linked.startType = 2;
    linked.ptzChannelNum = 2;
    OwnedHandle linkage(linked);
    EXPECT_NE(linkage.h, nullptr);
}

TEST(FisheyeDsp, MatchesTheGeneralVariantOnTheSameFrame)
{
    // The circle is centred at 320,240 with radius 240, so it just touches the top and bottom of
    // the frame.
    Picture planar = RenderFisheye(kW, kH, 320, 240, 240, 1);
    const std::vector<uint8_t> yuyv = SceneYuyv(planar);
    ASSERT_EQ(yuyv.size(), size_t(kW) * kH * 2) << "ffmpeg could not make the packed picture";
    struct Case {
        const char* name;
        int mount, calibrate;
        bool blocks;  // the schedule remaps its quadrants block by block
    } cases[] = {
        {"floor 4R", FISHEYE_MOUNT_FLOOR, 21, true},
        {"ceiling 2P", FISHEYE_MOUNT_CEIL, 5, true},
        {"floor 2P", FISHEYE_MOUNT_FLOOR, 5, true},
        {"ceiling 1R", FISHEYE_MOUNT_CEIL, 25, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Handle general(kW, kH, 1);
        OwnedHandle dsp(DspCreation());
        ASSERT_NE(dsp.h, nullptr);
        // Two equal option records, one per handle, keep the two calls apart.
        Options a(k.mount, k.calibrate, kW, kH, kW, kH), b(k.mount, k.calibrate, kW, kH, kW, kH);
        ASSERT_EQ(Fisheye_SetParam(general.h, &a.opt), 0);
        ASSERT_EQ(Fisheye_SetParam(dsp.h, &b.opt), 0);

        Picture source = planar;
        Dewarped d;
        Dewarp(general.h, source, kW, kH, &d);
        ASSERT_EQ(d.result, 0);
        // The output starts as 0x55, so samples the dewarp leaves unwritten show up as a flat 85
        // in the luma comparison.
        std::vector<uint8_t> packed = yuyv, out(size_t(kW) * kH * 2, 0x55);
        // Packed bytes run Y U Y V, so luma starts at byte 0, the chroma samples at 1 and 3. All
        // three share the pitch of 1280 bytes; chroma has half the width but full height, as 4:2:2
        // requires.
        FISHEYE_Img src{{packed.data(), packed.data() + 1, packed.data() + 3}, {2 * kW, 2 * kW, 2 * kW},
                        {kW, kW / 2, kW / 2}, {kH, kH, kH}},
            dst{};
        // Only the output pointer is supplied. Width, height and pitch start at zero and are read
        // back after the call.
        dst.plane[0] = out.data();
        ASSERT_EQ(Fisheye_DeWarp(dsp.h, &src, &dst, nullptr), 0);
        // The loops below index both variants' results with this one size, so a mismatch has to
        // end the test here.
        ASSERT_EQ(dst.width[0], d.dst.width[0]);
        ASSERT_EQ(dst.height[0], d.dst.height[0]);
        EXPECT_EQ(dst.pitch[0], 2 * dst.width[0]);

        // Map entries within one pixel (8 eighths) of the general variant's.
        auto* pg = general.instance();
        auto* pd = static_cast<fisheye::ParaInstance*>(dsp.h);
        int far = 0;
        for (int row = 0; row < dst.height[0]; ++row)
            for (int col = 0; col < dst.width[0]; ++col) {
                const FISHEYE_Point2D g = pg->map.points[size_t(row) * pg->map.width + col];
                const FISHEYE_Point2D e = fisheye::DspAbsoluteEntry(pd, col, row);
                // A difference of exactly 8 passes and 9 counts. Totalling the misses gives one
                // failure per case instead of one per pixel.
                far += std::abs(g.x - e.x) > 8 || std::abs(g.y - e.y) > 8;
            }
        EXPECT_EQ(far, 0);
        if (k.blocks) {
            int staged = 0;
            for (int i = 0; i < pd->lineCount; ++i) staged += pd->lineTable[i].srcCols != 0;
            EXPECT_GT(staged, pd->lineCount / 2) << "most blocks come from their own windows";
        }
        // The pictures: luma of the packed output against the general one.
        const int n = dst.width[0] * dst.height[0];
        // Step 2 picks the luma bytes and treats the rows as contiguous, which holds only while
        // the pitch is twice the width, as checked above.
        const double psnr = LumaPsnr(out.data(), 2, d.out.data(), n);
        EXPECT_GT(psnr, 40.0);

        // And the golden of each window, through the packed picture's luma.
        std::vector<uint8_t> luma(n);
        for (int i = 0; i < n; ++i) luma[i] = out[2 * size_t(i)];
        for (int i = 0; i < pd->optParam->outputFormat->windowCount; ++i) {
            const FISHEYE_WinInfo& w = pd->optParam->outputFormat->windows[i];
            // The window starts w.y full picture rows down and w.x samples in. The stride stays
            // the picture's width, not the window's, because windows lie side by side in one
            // picture.
            const double golden = WindowLumaPsnr(luma.data() + size_t(w.y) * dst.width[0] + w.x, dst.width[0], w.width,
                                                 w.height, CameraOf(pd, k.mount, i, w));
            EXPECT_GT(golden, 30.0) << "window " << i;
        }
    }
}

}  // namespace
