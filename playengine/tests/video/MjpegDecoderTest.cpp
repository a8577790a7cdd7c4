// The engine's own JPEG decoder against ffmpeg's decoding of JPEGs made by
// ffmpeg and cjpeg, and its refusals and reported results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "RefFramePool.h"
#include "VideoTestSupport.h"
#include "decoders/MjpegDec.h"

using namespace videotest;

namespace {

const int kJpegWidth = 180, kJpegHeight = 100;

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
    const int cw = kJpegWidth >> chromaShiftX, ch = kJpegHeight >> chromaShiftY;
    double sq = 0;
    int maxDiff = 0;
    long count = 0;
    auto add = [&](int a, int b) {
        const int d = std::abs(a - b);
        sq += double(d) * d;
        maxDiff = std::max(maxDiff, d);
        ++count;
    };
    for (int y = 0; y < kJpegHeight; ++y)
        for (int x = 0; x < kJpegWidth; ++x) add(out.pY[y * out.nStrideY + x], ref[size_t(y * kJpegWidth + x)]);
    const uint8_t* planes[2] = {out.pU, out.pV};
    const int strides[2] = {out.nStrideU, out.nStrideV};
    for (int p = 0; p < 2; ++p) {
        const uint8_t* refPlane = ref.data() + kJpegWidth * kJpegHeight + p * cw * ch;
        for (int y = 0; y < kJpegHeight / 2; ++y)
            for (int x = 0; x < kJpegWidth / 2; ++x) {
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
    MjpegPool(int w = kJpegWidth, int h = kJpegHeight)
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
    ASSERT_EQ(ref.size(), size_t(kJpegWidth * kJpegHeight + 2 * (kJpegWidth >> c.shiftX) * (kJpegHeight >> c.shiftY)));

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
    EXPECT_EQ(out.nWidthY, kJpegWidth);
    EXPECT_EQ(out.nHeightY, kJpegHeight);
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

namespace {

std::string CapturedMessages(const std::function<void()>& run)
{
    ::testing::internal::CaptureStderr();
    run();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStderr();
}

// The segments of a JPEG without those of the given marker.
std::vector<uint8_t> WithoutSegments(const std::vector<uint8_t>& jpeg, uint8_t marker)
{
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + 2);
    size_t i = 2;
    while (i + 4 <= jpeg.size() && jpeg[i] == 0xFF && jpeg[i + 1] != 0xDA) {
        const size_t len = size_t(jpeg[i + 2] << 8 | jpeg[i + 3]);
        if (jpeg[i + 1] != marker) out.insert(out.end(), jpeg.begin() + long(i), jpeg.begin() + long(i + 2 + len));
        i += 2 + len;
    }
    out.insert(out.end(), jpeg.begin() + long(i), jpeg.end());
    return out;
}

size_t ScanStart(const std::vector<uint8_t>& jpeg)
{
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i;
    return 0;
}

}  // namespace

struct RefusalCase {
    const char* name;
    const char* cjpegOptions;
    const char* message;
};

class MjpegRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(MjpegRefusals, AreRefusedWithTheirMessage)
{
    const RefusalCase& c = GetParam();
    auto bytes = ReadFile(MakeWithCjpeg(c.name, c.cjpegOptions));
    ASSERT_FALSE(bytes.empty());
    MjpegPool dec;
    DEC_OUTPUT_PARAM out;
    int ret = 0;
    const std::string printed = CapturedMessages([&] { ret = dec.Decode(bytes, out); });
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(out.nIsUseful, 0);
    EXPECT_EQ(out.nWidthY, 0);
    EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Unsupported, MjpegRefusals,
                         ::testing::Values(RefusalCase{"progressive", "-progressive",
                                                       "mjpeg: unsupported coding type (c2)\n"},
                                           RefusalCase{"greyscale", "-grayscale",
                                                       "Unhandled pixel format 0x11000000\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Results that a caller could take for a picture although none was decoded are
// failures: a scan cut short, data that ends before a frame header, an image
// larger than the pool frame. The pool frame's index is still reported.
TEST(MjpegDecoder, ImagesWithoutACompletePictureFail)
{
    const auto full = ReadFile(MakeWithFfmpeg("ffmpeg420", "yuvj420p"));
    ASSERT_FALSE(full.empty());
    const size_t scan = ScanStart(full);
    std::vector<uint8_t> truncated(full.begin(), full.begin() + long(scan + (full.size() - scan) / 2));
    std::vector<uint8_t> headersOnly(full.begin(), full.begin() + 20);  // SOI and the start of APP0
    headersOnly.push_back(0xFF);
    headersOnly.push_back(0xD9);
    std::vector<uint8_t> noSoi(full.begin() + 2, full.end());
    for (auto* bytes : {&truncated, &headersOnly, &noSoi}) {
        MjpegPool dec;
        DEC_OUTPUT_PARAM out;
        EXPECT_EQ(dec.Decode(*bytes, out), -1);
        EXPECT_EQ(out.nIsUseful, 0);
        EXPECT_EQ(out.nWidthY, 0);
        EXPECT_GE(out.index, 1);
    }
    // A picture declaring more samples than the pool frame holds writes nothing.
    auto large = ReadFile(MakeStream("mjpeg_640x480.jpg", "-f lavfi -i testsrc2=size=640x480 -frames:v 1 -c:v mjpeg "
                                                          "-pix_fmt yuvj420p -f image2"));
    ASSERT_FALSE(large.empty());
    MjpegPool small(64, 48);
    DEC_OUTPUT_PARAM out;
    EXPECT_EQ(small.Decode(large, out), -1);
    EXPECT_EQ(out.nIsUseful, 0);
}

TEST(MjpegDecoder, HuffmanTablesOfThePreviousImageServeTheNext)
{
    auto first = ReadFile(MakeWithFfmpeg("ffmpeg420", "yuvj420p"));
    ASSERT_FALSE(first.empty());
    auto second = WithoutSegments(first, 0xC4);
    ASSERT_LT(second.size(), first.size());
    // Leading bytes before the start marker are passed over and not counted.
    second.insert(second.begin(), {0x00, 0x11, 0x22});

    MjpegPool fresh;
    DEC_OUTPUT_PARAM out;
    EXPECT_EQ(fresh.Decode(second, out), -1);  // no tables yet: the scan fails

    MjpegPool dec;
    DEC_OUTPUT_PARAM a, b;
    ASSERT_EQ(dec.Decode(first, a), int(first.size()));
    ASSERT_EQ(dec.Decode(second, b), int(second.size()) - 3);
    ASSERT_EQ(b.nIsUseful, 1);
    EXPECT_EQ(PictureMd5(a), PictureMd5(b));
}

TEST(MjpegDecoder, CallerPlanesAndParser)
{
    auto bytes = ReadFile(MakeWithFfmpeg("ffmpeg422", "yuvj422p"));
    ASSERT_FALSE(bytes.empty());
    MJPEG_DEC_STATE* parser = JPEG_Parser_Open();
    JPEG_DEC_INPUT in{bytes.data(), int(bytes.size()), 0, 1};
    JPEG_PARSER_SIZE size{};
    EXPECT_EQ(JPEG_Parser_Start(parser, &in, &size), 0);
    EXPECT_EQ(size.nWidth, kJpegWidth);
    EXPECT_EQ(size.nHeight, kJpegHeight);
    JPEG_Parser_Close(parser);

    // Full-size chroma (mode 2) of a 4:2:2 image is still halved in height.
    std::vector<uint8_t> y(192 * 112), u(96 * 112), v(96 * 112);
    MJPEG_DEC_STATE* dec = JPEG_Dec_Open();
    in.nOutputFormat = 2;
    JPEG_DEC_OUTPUT out{y.data(), u.data(), v.data(), 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(JPEG_Dec_Decode(dec, &in, &out), int(bytes.size()));
    EXPECT_EQ(out.nIsUseful, 1);
    EXPECT_EQ(out.nWidth, kJpegWidth);
    EXPECT_EQ(out.nStrideY, 192);
    EXPECT_EQ(out.nStrideU, 96);
    // Luma only (mode 3) through the separate fixed-point transform.
    std::vector<uint8_t> lumaOnly(192 * 112);
    JPEG_DEC_OUTPUT luma{lumaOnly.data(), u.data(), v.data(), 0, 0, 0, 0, 0, 0};
    in.nOutputFormat = 3;
    EXPECT_EQ(JPEG_Dec_Decode(dec, &in, &luma), int(bytes.size()));
    double sq = 0;
    for (int r = 0; r < kJpegHeight; ++r)
        for (int c = 0; c < kJpegWidth; ++c) {
            const double d = double(lumaOnly[size_t(r * 192 + c)]) - y[size_t(r * 192 + c)];
            sq += d * d;
        }
    EXPECT_GE(10 * std::log10(255.0 * 255.0 * kJpegWidth * kJpegHeight / std::max(sq, 1.0)), 40.0);
    JPEG_Dec_Close(dec);
}

namespace {

// Each entry point on a fresh state, as a camera's first frame meets it: the
// result of the pool decoder, the caller-plane decoder and the size parser.
struct EntryResults {
    int pool, planes, parser;
};

EntryResults DecodeFresh(std::vector<uint8_t> bytes)
{
    EntryResults r{};
    MjpegPool dec;
    DEC_OUTPUT_PARAM out;
    r.pool = dec.Decode(bytes, out);
    EXPECT_EQ(out.nIsUseful, r.pool > 0 ? 1 : 0);

    std::vector<uint8_t> y(192 * 112), u(192 * 112), v(192 * 112);
    MJPEG_DEC_STATE* state = JPEG_Dec_Open();
    JPEG_DEC_INPUT in{bytes.data(), int(bytes.size()), 0, 1};
    JPEG_DEC_OUTPUT planes{y.data(), u.data(), v.data(), 0, 0, 0, 0, 0, 0};
    r.planes = JPEG_Dec_Decode(state, &in, &planes);
    JPEG_Dec_Close(state);

    MJPEG_DEC_STATE* parser = JPEG_Parser_Open();
    JPEG_PARSER_SIZE size{};
    r.parser = JPEG_Parser_Start(parser, &in, &size);
    JPEG_Parser_Close(parser);
    return r;
}

}  // namespace

// Data that ends at or inside a marker (a start of scan with nothing after
// it, behind stray bytes or a fill byte; every cut of real pictures) is
// refused by every entry point (the size parser reads no size), never read
// or written past.
TEST(MjpegDecoder, DataEndingAtOrInsideAMarkerIsRefused)
{
    const std::vector<std::vector<uint8_t>> bare = {
        {0xFF, 0xD8, 0xFF, 0xDA},
        {0x00, 0x11, 0xFF, 0xD8, 0xFF, 0xDA},
        {0xFF, 0xD8, 0xFF, 0xFF, 0xDA},
        {0xFF, 0xD8, 0xFF, 0xDA, 0xFF},
        {0xFF, 0xD8, 0xFF, 0xDA, 0x00},
        {0xFF, 0xD8, 0xFF, 0xC4},
        {0xFF, 0xD8, 0xFF, 0xDB, 0x00},
        {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11},
    };
    for (const auto& bytes : bare) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const EntryResults r = DecodeFresh(bytes);
        EXPECT_EQ(r.pool, -1);
        EXPECT_EQ(r.planes, -1);
        EXPECT_NE(r.parser, 0);  // 0: a picture size was read
    }
    for (const std::string& path : {MakeWithFfmpeg("ffmpeg420", "yuvj420p"),
                                    MakeWithCjpeg("cjpeg422_restart3", "-quality 90 -sample 2x1 -restart 3B")}) {
        const auto full = ReadFile(path);
        ASSERT_FALSE(full.empty()) << path;
        const size_t scan = ScanStart(full);
        CapturedMessages([&] {
            for (size_t cut = 1; cut < full.size(); ++cut) {
                // Cuts before the scan's data end the image inside its markers.
                const EntryResults r = DecodeFresh(std::vector<uint8_t>(full.begin(), full.begin() + long(cut)));
                if (cut < scan + 16) {
                    EXPECT_EQ(r.pool, -1) << cut;
                    EXPECT_EQ(r.planes, -1) << cut;
                }
            }
        });
    }
}
