// The engine's own JPEG decoder against ffmpeg's decoding of JPEGs made by
// ffmpeg and cjpeg, and its refusals and reported results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RefFramePool.h"
#include "VideoTestSupport.h"
#include "decoders/MjpegDec.h"

using namespace videotest;

namespace {

const int kWidth = 180, kHeight = 100;

std::string FixturePath(const std::string& name)
{
    return BinaryDir() + "/mjpeg_fixture_" + name;
}

// A still picture as PPM, the input of cjpeg.
std::string SourcePpm()
{
    return MakeStream("mjpeg_source.ppm", "-f lavfi -i testsrc2=size=180x100 -frames:v 1 -c:v ppm -f image2");
}

std::string MakeWithFfmpeg(const std::string& name, const std::string& pixFmt)
{
    return MakeStream(name + ".jpg", "-f lavfi -i testsrc2=size=180x100 -frames:v 1 -c:v mjpeg -q:v 2 -pix_fmt " +
                                         pixFmt + " -f image2");
}

std::string MakeWithCjpeg(const std::string& name, const std::string& options)
{
    const std::string path = FixturePath(name + ".jpg");
    if (!std::ifstream(path).good()) {
        const std::string tmp = path + "." + std::to_string(getpid()) + ".tmp";
        RunCommand("cjpeg " + options + " -outfile " + tmp + " " + SourcePpm() + " && mv " + tmp + " " + path);
    }
    return path;
}

// ffmpeg's planes of the JPEG in its own sampling, as one raw buffer.
std::vector<uint8_t> FfmpegPlanes(const std::string& path, const std::string& pixFmt)
{
    const std::string raw = RunCommand("ffmpeg -nostdin -loglevel error -i " + path + " -f rawvideo -pix_fmt " +
                                       pixFmt + " -");
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

struct Compare {
    double psnr;
    int maxDiff;
};

// Our 4:2:0 output against ffmpeg's picture, whose chroma is reduced the way
// the decoder reduces it: the samples of even rows (and, for 4:4:4, columns).
Compare CompareWith(const DEC_OUTPUT_PARAM& out, const std::vector<uint8_t>& ref, int chromaShiftX, int chromaShiftY)
{
    const int cw = kWidth >> chromaShiftX, ch = kHeight >> chromaShiftY;
    double sq = 0;
    int maxDiff = 0;
    long count = 0;
    auto add = [&](int a, int b) {
        const int d = std::abs(a - b);
        sq += double(d) * d;
        maxDiff = std::max(maxDiff, d);
        ++count;
    };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) add(out.pY[y * out.nStrideY + x], ref[size_t(y * kWidth + x)]);
    const uint8_t* planes[2] = {out.pU, out.pV};
    const int strides[2] = {out.nStrideU, out.nStrideV};
    for (int p = 0; p < 2; ++p) {
        const uint8_t* refPlane = ref.data() + kWidth * kHeight + p * cw * ch;
        for (int y = 0; y < kHeight / 2; ++y)
            for (int x = 0; x < kWidth / 2; ++x) {
                const int ry = chromaShiftY ? y : 2 * y, rx = chromaShiftX ? x : 2 * x;
                add(planes[p][y * strides[p] + x], refPlane[ry * cw + rx]);
            }
    }
    const double mse = sq / double(count);
    return {mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse), maxDiff};
}

struct JpegCase {
    const char* name;
    bool cjpeg;
    const char* options;  // ffmpeg pixel format or cjpeg options
    const char* refFormat;
    int shiftX, shiftY;
};

class MjpegPool {
public:
    MjpegPool(int w = kWidth, int h = kHeight)
    {
        pool.Create();
        pool.Reset(w, h);
        state = MJPEG_Dec_Open(nullptr);
    }
    ~MjpegPool() { MJPEG_Dec_Close(state); }
    int Decode(std::vector<uint8_t>& bytes, DEC_OUTPUT_PARAM& out)
    {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = bytes.data();
        in.nLen = int(bytes.size());
        in.nOutputFormat = 1;
        out = DEC_OUTPUT_PARAM{};
        return MJPEG_Dec_Decode(state, &in, &out);
    }
    qxplay::CRefFramePool pool;
    MJPEG_DEC_STATE* state;
};

}  // namespace

class MjpegPictures : public ::testing::TestWithParam<JpegCase> {};

TEST_P(MjpegPictures, MatchFfmpegWithinTransformAccuracy)
{
    const JpegCase& c = GetParam();
    const std::string path = c.cjpeg ? MakeWithCjpeg(c.name, c.options) : MakeWithFfmpeg(c.name, c.options);
    auto bytes = ReadFile(path);
    ASSERT_FALSE(bytes.empty()) << "could not make " << path;
    const auto ref = FfmpegPlanes(path, c.refFormat);
    ASSERT_EQ(ref.size(), size_t(kWidth * kHeight + 2 * (kWidth >> c.shiftX) * (kHeight >> c.shiftY)));

    MjpegPool dec;
    DEC_OUTPUT_PARAM out;
    // With a restart interval the image ends right after its scan: the bytes
    // after it (EOI included) are not counted.
    const int ret = dec.Decode(bytes, out);
    if (std::string(c.options).find("restart") == std::string::npos) {
        EXPECT_EQ(ret, int(bytes.size()));
    } else {
        EXPECT_GT(ret, int(bytes.size()) - 300);
        EXPECT_LT(ret, int(bytes.size()));
    }
    ASSERT_EQ(out.nIsUseful, 1);
    EXPECT_EQ(out.nWidthY, kWidth);
    EXPECT_EQ(out.nHeightY, kHeight);
    EXPECT_EQ(out.nStrideY, 192);
    EXPECT_EQ(out.nStrideU, 96);
    const Compare cmp = CompareWith(out, ref, c.shiftX, c.shiftY);
    EXPECT_GE(cmp.psnr, 48.0);
    EXPECT_LE(cmp.maxDiff, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Jpegs, MjpegPictures,
    ::testing::Values(JpegCase{"ffmpeg420", false, "yuvj420p", "yuvj420p", 1, 1},
                      JpegCase{"ffmpeg422", false, "yuvj422p", "yuvj422p", 1, 0},
                      JpegCase{"ffmpeg444", false, "yuvj444p", "yuvj444p", 0, 0},
                      JpegCase{"cjpeg420", true, "-quality 90 -sample 2x2", "yuvj420p", 1, 1},
                      JpegCase{"cjpeg422", true, "-quality 90 -sample 2x1", "yuvj422p", 1, 0},
                      JpegCase{"cjpeg444", true, "-quality 90 -sample 1x1", "yuvj444p", 0, 0},
                      JpegCase{"cjpeg420_restart1", true, "-quality 90 -sample 2x2 -restart 1B", "yuvj420p", 1, 1},
                      JpegCase{"cjpeg422_restart3", true, "-quality 90 -sample 2x1 -restart 3B", "yuvj422p", 1, 0},
                      JpegCase{"cjpeg444_restart1row", true, "-quality 90 -sample 1x1 -restart 1", "yuvj444p", 0,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });
