// The post-processing library: rotation and field weaving against ffmpeg's
// transpose, flip and il filters, the point operations and the deinterlacing
// filter at the cases where they clamp, round or refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "MediaTools.h"
#include "PostProcess.h"

namespace {

using MediaTools::Bytes;

// A planar 4:2:0 record over one packed buffer of w x h.
POSTPROCESS_PICTURE Record(Bytes& b, int w, int h)
{
    const int cw = w / 2, ch = h / 2;
    b.resize(size_t(w) * h + 2 * size_t(cw) * ch);
    return POSTPROCESS_PICTURE{b.data(), b.data() + w * h, b.data() + w * h + cw * ch, w, h, w, cw, cw};
}

// ffmpeg's packed yuv420p keeps odd chroma sizes rounded up; this library's
// chroma is w / 2 by h / 2, so the sizes here are even.
Bytes Ffmpeg(const std::string& size, const std::string& filters, const std::string& tag)
{
    return imagetest::FfmpegFiltered(size, "yuv420p", filters, tag);
}

struct RotationCase {
    int code;
    const char* filters;
};

TEST(PostProcessRotate, EqualsFfmpegTransposeAndFlips)
{
    const RotationCase cases[] = {{1, "transpose=clock"}, {2, "hflip,vflip"}, {4, "transpose=cclock"}};
    // 64 x 48 is whole blocks; 52 x 36 leaves columns and rows beyond them
    // (and chroma of 26 x 18), which turn as well.
    for (const auto& [w, h] : {std::pair{64, 48}, std::pair{52, 36}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        Bytes source = imagetest::SmoothRaw(size, "yuv420p");
        ASSERT_EQ(source.size(), size_t(w * h * 3 / 2)) << "ffmpeg could not make the fixture";
        for (const RotationCase& c : cases) {
            const bool turned = c.code != 2;
            Bytes out(source.size(), 0xAB);
            POSTPROCESS_PICTURE src = Record(source, w, h);
            POSTPROCESS_PICTURE dst = Record(out, turned ? h : w, turned ? w : h);
            ASSERT_EQ(POSTPROCESS_rotate(&src, &dst, c.code), 0);
            EXPECT_EQ(out, Ffmpeg(size, c.filters, std::string("rotate") + std::to_string(c.code)))
                << "code " << c.code << " at " << size;
        }
    }
}

TEST(PostProcessRotate, RefusesBadRecordsShapesAndCodes)
{
    Bytes a, b;
    POSTPROCESS_PICTURE src = Record(a, 16, 8);
    POSTPROCESS_PICTURE tall = Record(b, 8, 16);
    POSTPROCESS_PICTURE wide = tall;
    wide.width = 16, wide.height = 8;
    EXPECT_EQ(POSTPROCESS_rotate(nullptr, &tall, 1), -1);
    EXPECT_EQ(POSTPROCESS_rotate(&src, &src, 1), -1);
    EXPECT_EQ(POSTPROCESS_rotate(&src, &wide, 1), -2);
    EXPECT_EQ(POSTPROCESS_rotate(&src, &tall, 2), -2);
    EXPECT_EQ(POSTPROCESS_rotate(&src, &tall, 3), -3);
    POSTPROCESS_PICTURE longRows = tall;
    longRows.strideY = 12;
    EXPECT_EQ(POSTPROCESS_rotate(&src, &longRows, 1), -2);
    POSTPROCESS_PICTURE noU = tall;
    noU.u = nullptr;
    EXPECT_EQ(POSTPROCESS_rotate(&src, &noU, 1), -1);
}

// Stacked fields (top half the first, bottom half the second) woven without
// filtering equal ffmpeg's il in interleave mode.
TEST(PostProcessDeinterlace, WeaveOfStackedFieldsEqualsIl)
{
    const int w = 64, h = 48;
    Bytes source = imagetest::SmoothRaw("64x48", "yuv420p");
    ASSERT_EQ(source.size(), size_t(w * h * 3 / 2));
    POSTPROCESS_PICTURE frame = Record(source, w, h);
    POSTPROCESS_PICTURE top = frame;
    top.height = h / 2;
    POSTPROCESS_PICTURE bottom = top;
    bottom.y += w * h / 2;
    bottom.u += w * h / 8;
    bottom.v += w * h / 8;
    Bytes out;
    POSTPROCESS_PICTURE woven = Record(out, w, h);
    ASSERT_EQ(POSTPROCESS_deInterlace(&top, &bottom, &woven, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(out, Ffmpeg("64x48", "il=l=i:c=i", "il"));
}

TEST(PostProcessDeinterlace, FilterSmoothsOnlyInnerLinesOfTheSecondField)
{
    // 8 rows: only row 3 changes; 9 rows: rows 3 and 5.
    for (const auto& [rows, changed] : {std::pair{8, std::vector<int>{3}}, std::pair{9, std::vector<int>{3, 5}}}) {
        Bytes plane(size_t(rows) * 4);
        for (int r = 0; r < rows; ++r)
            for (int x = 0; x < 4; ++x)
                plane[size_t(r * 4 + x)] = uint8_t(r % 2 ? 200 : 40);
        const Bytes before = plane;
        POSTPROCESS_filter_deinterlace_c(plane.data(), 4, rows, 4);
        for (int r = 0; r < rows; ++r) {
            const bool expectChange = std::find(changed.begin(), changed.end(), r) != changed.end();
            EXPECT_EQ(plane[size_t(r * 4)] != before[size_t(r * 4)], expectChange) << "row " << r;
        }
    }
    // Row 3 of alternating 40/200: (10*200 - 5*200 - 5*200 + 8*40 + 8*40) >> 4 = 40.
    Bytes plane(8 * 4);
    for (int r = 0; r < 8; ++r)
        std::fill_n(plane.begin() + r * 4, 4, uint8_t(r % 2 ? 200 : 40));
    POSTPROCESS_filter_deinterlace_c(plane.data(), 4, 8, 4);
    EXPECT_EQ(plane[12], 40);
    // A flat plane stays flat; fewer than 7 rows are not filtered.
    Bytes flat(16 * 4, 77);
    POSTPROCESS_filter_deinterlace_c(flat.data(), 4, 16, 4);
    EXPECT_EQ(flat, Bytes(16 * 4, 77));
}

TEST(PostProcessDeinterlace, InterpolationDoublesLinesAndRefusesNullPlanes)
{
    const uint8_t src[3 * 2] = {10, 20, 11, 30, 50, 60};
    uint8_t dst[6 * 2] = {};
    POSTPROCESS_filter_deinterlace_inperpolation_c(src, 2, 3, 2, dst, 2);
    EXPECT_EQ(Bytes(dst, dst + 12), (Bytes{10, 20, 11, 25, 11, 30, 31, 45, 50, 60, 50, 60}));
    Bytes a, b;
    POSTPROCESS_PICTURE field = Record(a, 8, 4), out = Record(b, 8, 8);
    field.v = nullptr;
    EXPECT_EQ(POSTPROCESS_deInterlace_interpolation(&field, nullptr, &out, nullptr, 0, 0, 0), -1);
    EXPECT_EQ(POSTPROCESS_deInterlace(&field, &field, &out, nullptr, 4, 0, 0), -1);
}

// The shared tail: code 3 rotates nothing; a target of the wrong shape answers
// -2 after the weave is done.
TEST(PostProcessDeinterlace, TailRotatesOrReportsTheRotation)
{
    Bytes fa(8 * 4 * 3 / 2, 10), fb(8 * 4 * 3 / 2, 20), o, r, bad;
    POSTPROCESS_PICTURE first = Record(fa, 8, 4), second = Record(fb, 8, 4), out = Record(o, 8, 8);
    POSTPROCESS_PICTURE rotated = Record(r, 8, 8), wrong = Record(bad, 16, 4);
    std::fill(r.begin(), r.end(), 0xAB);
    EXPECT_EQ(POSTPROCESS_deInterlace(&first, &second, &out, &rotated, 0, 3, 0), 0);
    EXPECT_EQ(r, Bytes(r.size(), 0xAB));
    EXPECT_EQ(POSTPROCESS_deInterlace(&first, &second, &out, &wrong, 0, 1, 0), -2);
    EXPECT_EQ(o[8], 20);  // row 1 of the woven luma is the second field's
    EXPECT_EQ(POSTPROCESS_deInterlace(&first, &second, &out, &rotated, 0, 2, 0), 0);
    EXPECT_EQ(r[0], 20);  // turned half way: the last woven row comes first
}

TEST(PostProcessPoint, AdjustLumClampsAndHonoursLength)
{
    const Bytes in{0, 16, 100, 128, 200, 255, 7, 9, 33, 64};
    struct Case {
        int contrast, brightness;
        Bytes expected;
    };
    const Case cases[] = {
        {128, 0, in},
        {0, 300, Bytes(10, 255)},
        {256, 0, Bytes{0, 32, 200, 255, 255, 255, 14, 18, 66, 128}},
        {130, -20, Bytes{0, 0, 82, 110, 183, 239, 0, 0, 14, 45}},
    };
    for (const Case& c : cases) {
        Bytes out(in.size());
        POSTPROCESS_adjust_lum(in.data(), out.data(), int(in.size()), c.contrast, c.brightness);
        EXPECT_EQ(out, c.expected) << c.contrast << " " << c.brightness;
    }
    // Fewer than eight bytes: nothing beyond `len` is read or written.
    Bytes shortOut(8, 0xAB);
    POSTPROCESS_adjust_lum(in.data(), shortOut.data(), 3, 0, 300);
    EXPECT_EQ(shortOut, (Bytes{255, 255, 255, 0xAB, 0xAB, 0xAB, 0xAB, 0xAB}));
}

TEST(PostProcessPoint, HueAndSaturation)
{
    struct Case {
        int hue, saturation;
        uint8_t u, v, expectedU, expectedV;
    };
    const Case cases[] = {
        {0, 64, 200, 60, 200, 60},     // neutral: a copy from the first call on
        {180, 64, 200, 60, 56, 195},   // cosine -127 at a half turn: not an exact inversion
        {0, 0, 200, 60, 128, 128},     // no saturation: grey
        {500, 64, 200, 60, 56, 195},   // beyond a half turn: taken as 180
        {-900, 64, 200, 60, 56, 195},  // and as -180, whose tables match 180's
    };
    for (const Case& c : cases) {
        uint8_t u = c.u, v = c.v;
        POSTPROCESS_adjust_hueSat(&u, &v, &u, &v, 1, 1, 1, c.hue, c.saturation);
        EXPECT_EQ(int(u), c.expectedU) << c.hue << " " << c.saturation;
        EXPECT_EQ(int(v), c.expectedV) << c.hue << " " << c.saturation;
    }
}

TEST(PostProcessPoint, LumaStretchCurveInPlace)
{
    Bytes plane{0, 128, 255, 16, 240, 99};
    EXPECT_EQ(POSTPROCESS_lumaStretch(plane.data(), nullptr, 3, 2, 3), 0);
    EXPECT_EQ(plane, (Bytes{0, 128, 255, 10, 246, 96}));
    EXPECT_EQ(POSTPROCESS_lumaStretch(plane.data(), nullptr, 0, 2, 3), -1);
    EXPECT_EQ(POSTPROCESS_lumaStretch(nullptr, nullptr, 3, 2, 3), -1);
    const uint8_t src[6] = {1, 2, 3, 4, 5, 6};
    uint8_t dst[6] = {};
    POSTPROCESS_postprocess_fast_copy(src, 3, dst, 3, 2, 2);
    EXPECT_EQ(Bytes(dst, dst + 6), (Bytes{1, 2, 0, 4, 5, 0}));
}

}  // namespace
