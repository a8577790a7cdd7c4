// The scaler's colour-space converter against ffmpeg's conversion of the same
// pictures (smooth gradients from lavfi), its handle errors and messages, and
// the fixed-point formulas at known points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "MediaTools.h"
#include "SwColorConvert.h"

namespace {

using MediaTools::Bytes;
using imagetest::Fixture;

struct Format {
    sw_CS_Format code;
    const char* ffmpegName;
    int bytesPerPixel;  // 0 for the 4:2:0 formats
};

const Format kArgb{SW_CS_ARGB, "bgra", 4};
const Format kBgra{SW_CS_BGRA, "bgra", 4};
const Format kRgb{SW_CS_RGB, "bgr24", 3};
const Format kYv12{SW_CS_YV12, "yuv420p", 0};
const Format kYuyv{SW_CS_YUYV, "yuyv422", 2};
const Format kRgb565{SW_CS_RGB565, "bgr565le", 2};
const Format kNv12{SW_CS_NV12, "nv12", 0};

size_t FrameSize(const Format& f, int w, int h)
{
    return f.bytesPerPixel ? size_t(w) * h * f.bytesPerPixel : size_t(w) * h * 3 / 2;
}

// A picture record over one contiguous buffer of the format's packed layout.
sw_CS_Picture Record(const Format& f, uint8_t* data, int w, int h)
{
    sw_CS_Picture p{};
    p.plane[0] = data;
    p.width[0] = w;
    p.height[0] = h;
    p.stride[0] = w;  // pixels for packed formats, bytes for the luma plane
    if (f.code == SW_CS_YV12) {
        p.plane[1] = data + w * h;
        p.plane[2] = p.plane[1] + (w / 2) * (h / 2);
        p.stride[1] = p.stride[2] = w / 2;
    } else if (f.code == SW_CS_NV12) {
        p.plane[1] = data + w * h;
        p.stride[1] = w;
    }
    return p;
}

// The smooth picture in `f`'s layout. ffmpeg dithers whatever it writes as
// RGB565, so that picture is cut from its 24-bit one.
Bytes Gradient(const Format& f, int w, int h)
{
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    if (f.code != SW_CS_RGB565)
        return imagetest::SmoothRaw(size, f.ffmpegName);
    const Bytes bgr = Gradient(kRgb, w, h);
    const std::string name = Fixture("smooth-" + size + "." + f.ffmpegName);
    const bool made = MediaTools::MakeOnceWith(name, [&](const std::string& temp) {
        Bytes words;
        for (size_t i = 0; i + 2 < bgr.size(); i += 3) {
            const unsigned word = unsigned(bgr[i] >> 3) << 11 | unsigned(bgr[i + 1] >> 2) << 5 | unsigned(bgr[i + 2] >> 3);
            words.push_back(uint8_t(word));
            words.push_back(uint8_t(word >> 8));
        }
        MediaTools::WriteFile(temp, words.data(), words.size());
        return !words.empty();
    });
    return made ? MediaTools::ReadFile(name) : Bytes();
}

// ffmpeg's conversion of the smooth picture in `from` to `to`. ffmpeg reads
// RGB565 as 8-bit values with zero low bits; through 24-bit RGB it widens them
// as the converter does (low bits copied from the top). Its unscaled
// YUV-to-RGB565 leaves the columns beyond whole blocks black; the flags of
// FfmpegFiltered take its general path.
Bytes FfmpegConverted(const Format& from, const Format& to, int w, int h)
{
    Gradient(from, w, h);
    const std::string last = std::string("format=") + to.ffmpegName;
    return imagetest::FfmpegFiltered(std::to_string(w) + "x" + std::to_string(h), from.ffmpegName,
                                     from.code == SW_CS_RGB565 ? "format=bgr24," + last : last,
                                     std::string("to-") + to.ffmpegName);
}

Bytes Convert(const Format& from, const Format& to, Bytes source, int w, int h, int flip = 0)
{
    Bytes out(FrameSize(to, w, h), 0xAB);
    sw_CS_Handle* handle = nullptr;
    const sw_CS_Param param{w, h, from.code, to.code};
    EXPECT_EQ(sw_CS_Convert_Open(&handle, &param), 0);
    sw_CS_Picture src = Record(from, source.data(), w, h);
    src.flip = flip;
    sw_CS_Picture dst = Record(to, out.data(), w, h);
    EXPECT_EQ(sw_CS_Convert_Start(handle, &src, &dst), 0);
    EXPECT_EQ(sw_CS_Convert_Close(handle), 0);
    return out;
}

// Largest difference, alpha bytes aside; RGB565 in units of its 5 or 6 bits
// (ffmpeg dithers what it writes as RGB565).
int MaxDifference(const Format& f, const Bytes& a, const Bytes& b)
{
    int worst = 0;
    if (f.code == SW_CS_RGB565) {
        for (size_t i = 0; i + 1 < a.size(); i += 2) {
            const int wa = a[i] | a[i + 1] << 8, wb = b[i] | b[i + 1] << 8;
            for (const auto& [shift, mask] : {std::pair{0, 0x1F}, {5, 0x3F}, {11, 0x1F}})
                worst = std::max(worst, std::abs(((wa >> shift) & mask) - ((wb >> shift) & mask)));
        }
        return worst;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (f.bytesPerPixel == 4 && i % 4 == 3)
            continue;
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    }
    return worst;
}

struct Pair {
    Format from, to;
    int tolerance;  // 0: byte for byte
};

class AgainstFfmpeg : public ::testing::TestWithParam<Pair> {};

TEST_P(AgainstFfmpeg, MatchesOnNarrowAndWidePictures)
{
    const Pair& pair = GetParam();
    for (const int w : {50, 1918}) {
        const int h = 24;
        const Bytes source = Gradient(pair.from, w, h);
        const Bytes expected = FfmpegConverted(pair.from, pair.to, w, h);
        ASSERT_EQ(source.size(), FrameSize(pair.from, w, h)) << "ffmpeg could not make the fixture";
        ASSERT_EQ(expected.size(), FrameSize(pair.to, w, h)) << "ffmpeg could not make the fixture";
        const Bytes ours = Convert(pair.from, pair.to, source, w, h);
        EXPECT_LE(MaxDifference(pair.to, ours, expected), pair.tolerance)
            << pair.from.ffmpegName << " to " << pair.to.ffmpegName << " at width " << w;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, AgainstFfmpeg,
    ::testing::Values(Pair{kYv12, kNv12, 0}, Pair{kNv12, kYv12, 0}, Pair{kArgb, kRgb, 0}, Pair{kYv12, kYuyv, 2},
                      Pair{kNv12, kYuyv, 2}, Pair{kYuyv, kYv12, 2}, Pair{kYv12, kArgb, 2}, Pair{kYv12, kBgra, 2},
                      Pair{kYv12, kRgb, 2}, Pair{kYv12, kRgb565, 2}, Pair{kArgb, kYv12, 2}, Pair{kArgb, kYuyv, 2},
                      Pair{kRgb, kYv12, 2}, Pair{kRgb565, kYv12, 2}),
    [](const ::testing::TestParamInfo<Pair>& info) {
        const std::string from = info.param.from.code == SW_CS_ARGB ? "argb" : info.param.from.ffmpegName;
        return from + "_to_" + (info.param.to.code == SW_CS_ARGB ? "argb" : info.param.to.ffmpegName);
    });

TEST(SwColorConvert, SameFormatCopiesAreExact)
{
    for (const Format& f : {kArgb, kBgra, kRgb, kYv12, kYuyv, kRgb565}) {
        const Bytes source = Gradient(f, 50, 24);
        ASSERT_EQ(source.size(), FrameSize(f, 50, 24));
        EXPECT_EQ(Convert(f, f, source, 50, 24), source) << f.ffmpegName;
    }
}

// Flip stores the first source row last in the packed RGB outputs; ARGB
// ignores it.
TEST(SwColorConvert, FlipStoresUpsideDown)
{
    const int w = 50, h = 24;
    const Bytes source = Gradient(kYv12, w, h);
    ASSERT_EQ(source.size(), FrameSize(kYv12, w, h));
    for (const Format& f : {kBgra, kRgb, kRgb565, kArgb}) {
        const Bytes upright = Convert(kYv12, f, source, w, h);
        const Bytes flipped = Convert(kYv12, f, source, w, h, 1);
        const size_t row = size_t(w) * f.bytesPerPixel;
        Bytes reversed;
        for (int r = h - 1; r >= 0; --r)
            reversed.insert(reversed.end(), upright.begin() + long(r * row), upright.begin() + long((r + 1) * row));
        EXPECT_EQ(flipped, f.code == SW_CS_ARGB ? upright : reversed) << f.ffmpegName;
    }
}

TEST(SwColorConvert, OpenRefusesUnsupportedFormatsAndPairs)
{
    struct Case {
        sw_CS_Format src, dst;
        const char* message;
    };
    const Case cases[] = {
        {7, SW_CS_YV12, "[Error: Unknown format as the source format is not supported]\n"},
        {-1, SW_CS_YV12, "[Error: Unknown format as the source format is not supported]\n"},
        {SW_CS_YV12, 9, "[Error: Unknown format as the destation format is not supported]\n"},
        {SW_CS_NV12, SW_CS_ARGB, "[Error: NV12 convert to ARGB is not supported]\n"},
        {SW_CS_NV12, SW_CS_NV12, "[Error: NV12 convert to NV12 is not supported]\n"},
    };
    for (const Case& c : cases) {
        sw_CS_Handle* handle = nullptr;
        const sw_CS_Param param{16, 16, c.src, c.dst};
        testing::internal::CaptureStderr();
        EXPECT_EQ(sw_CS_Convert_Open(&handle, &param), -3);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        ASSERT_NE(handle, nullptr);  // stored before the checks; Close frees it (ASan)
        // Start on a refused handle converts nothing.
        uint8_t buffer[16 * 16 * 4] = {};
        sw_CS_Picture pic = Record(kArgb, buffer, 16, 16);
        EXPECT_EQ(sw_CS_Convert_Start(handle, &pic, &pic), -1);
        EXPECT_EQ(sw_CS_Convert_Close(handle), 0);
    }
    sw_CS_Handle* handle = nullptr;
    const sw_CS_Param same{16, 16, SW_CS_YV12, SW_CS_YV12};
    EXPECT_EQ(sw_CS_Convert_Open(&handle, &same), 0);
    EXPECT_EQ(sw_CS_Convert_Close(handle), 0);
    EXPECT_EQ(sw_CS_Convert_Close(nullptr), 0);
}

TEST(SwColorConvert, StartRefusesNullHandleAndOtherSizes)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(sw_CS_Convert_Start(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Error: Convert handle is empty]\n");

    sw_CS_Handle* handle = nullptr;
    const sw_CS_Param param{16, 8, SW_CS_YV12, SW_CS_BGRA};
    ASSERT_EQ(sw_CS_Convert_Open(&handle, &param), 0);
    Bytes source(FrameSize(kYv12, 16, 8), 128), out(FrameSize(kBgra, 16, 8), 0xAB);
    const Bytes untouched = out;
    for (const auto& [w, h, message] :
         {std::tuple{18, 8, "[Error: Buffer Width is not equal init configuration]"},
          std::tuple{16, 6, "[Error: Buffer Height is not equal init configuration]"}}) {
        sw_CS_Picture src = Record(kYv12, source.data(), 16, 8);
        src.width[0] = w;
        src.height[0] = h;
        sw_CS_Picture dst = Record(kBgra, out.data(), 16, 8);
        testing::internal::CaptureStderr();
        EXPECT_EQ(sw_CS_Convert_Start(handle, &src, &dst), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), message);
        EXPECT_EQ(out, untouched);
    }
    sw_CS_Convert_Close(handle);
}

// The fixed-point formulas at the points where they clamp or round.
TEST(SwColorConvert, FormulasAtKnownPoints)
{
    struct Yuv {
        uint8_t y, cb, cr, b, g, r;
    };
    for (const Yuv& c : {Yuv{16, 128, 128, 0, 0, 0}, Yuv{235, 128, 128, 253, 253, 253},
                         Yuv{255, 128, 128, 255, 255, 255}, Yuv{255, 255, 128, 255, 226, 255}}) {
        const uint8_t y[4] = {c.y, c.y, c.y, c.y};
        uint8_t out[16];
        sw_yv12_to_bgra_c(out, 2, y, &c.cb, &c.cr, 2, 1, 2, 2, 0);
        EXPECT_EQ(out[0], c.b);
        EXPECT_EQ(out[1], c.g);
        EXPECT_EQ(out[2], c.r);
        EXPECT_EQ(out[3], 0);
    }
    // Pure red through the 10-bit formula: Y 81, Cb 90, Cr 240.
    const uint8_t red[8] = {0, 0, 255, 0, 0, 0, 255, 0};
    uint8_t yuyv[4];
    sw_argb_to_yuyv_sse2(yuyv, 2, red, 2, 1, 2);
    EXPECT_EQ((std::vector<uint8_t>(yuyv, yuyv + 4)), (std::vector<uint8_t>{81, 90, 81, 240}));
    uint8_t yuyvScalar[4];
    sw_argb_to_yuyv_c(yuyvScalar, 2, red, 2, 1, 2);
    EXPECT_EQ((std::vector<uint8_t>(yuyvScalar, yuyvScalar + 4)), (std::vector<uint8_t>{81, 90, 81, 240}));
    // RGB565: all blue bits expand to 251, all red bits to 255.
    const uint8_t blue565[8] = {0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8, 0x00, 0xF8};
    uint8_t yBlue[4], cbBlue, crBlue;
    sw_rgb565_to_yv12_c(yBlue, &cbBlue, &crBlue, 2, blue565, 2, 2, 2);
    EXPECT_EQ(yBlue[0], (100 * 251 + 16896) >> 10);
    EXPECT_EQ(cbBlue, (449 * 251 + 131584) >> 10);
    // 2 x 2 of blue through the 8-bit formula: Cb 239.
    const uint8_t blue24[12] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
    uint8_t y24[4], cb24, cr24;
    sw_rgb_to_yv12_sse2(y24, &cb24, &cr24, blue24, 2, 2, 2);
    EXPECT_EQ(cb24, 239);
}

TEST(SwColorConvert, RepackingEdgeCases)
{
    // YUYV 4x2: the even row's chroma is kept, the odd row's dropped.
    const uint8_t yuyv[16] = {10, 20, 11, 30, 12, 21, 13, 31, 50, 99, 51, 99, 52, 99, 53, 99};
    uint8_t y[8], cb[2], cr[2];
    sw_yuyv_to_yv12_sse2(y, cb, cr, yuyv, 4, 2, 4);
    EXPECT_EQ((std::vector<uint8_t>(cb, cb + 2)), (std::vector<uint8_t>{20, 21}));
    EXPECT_EQ((std::vector<uint8_t>(cr, cr + 2)), (std::vector<uint8_t>{30, 31}));
    EXPECT_EQ((std::vector<uint8_t>(y, y + 8)), (std::vector<uint8_t>{10, 11, 12, 13, 50, 51, 52, 53}));

    // NV12 to YUYV with height -4 reads the source bottom up.
    const uint8_t luma[8] = {0, 1, 10, 11, 20, 21, 30, 31};
    const uint8_t uv[4] = {100, 200, 101, 201};
    uint8_t out[16] = {};
    sw_nv12_to_yuyv_c(out, 2, luma, uv, 2, 2, 2, -4);
    EXPECT_EQ((std::vector<uint8_t>(out, out + 4)), (std::vector<uint8_t>{30, 101, 31, 201}));
    EXPECT_EQ((std::vector<uint8_t>(out + 12, out + 16)), (std::vector<uint8_t>{0, 100, 1, 200}));
    // An odd last row has no chroma row of its own: it is left alone.
    uint8_t odd[3 * 4];
    std::fill(odd, odd + 12, 0xAB);
    sw_nv12_to_yuyv_c(odd, 2, luma, uv, 2, 2, 2, 3);
    EXPECT_EQ((std::vector<uint8_t>(odd + 4, odd + 12)), (std::vector<uint8_t>{10, 100, 11, 200, 0xAB, 0xAB, 0xAB, 0xAB}));
    // Destination aliasing the source writes nothing.
    uint8_t alias[16] = {7};
    sw_nv12_to_yuyv_c(alias, 2, alias, uv, 2, 2, 2, 2);
    EXPECT_EQ(alias[0], 7);

    int32_t strides[3] = {640, 320, 320};
    sw_change_stride(2, strides);
    EXPECT_EQ((std::vector<int32_t>(strides, strides + 3)), (std::vector<int32_t>{1920, 960, 960}));
    sw_re_change_stride(2, strides);
    sw_change_stride(0, strides);
    EXPECT_EQ(strides[0], 640);
}

}  // namespace
