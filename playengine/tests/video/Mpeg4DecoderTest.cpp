// The engine's own MPEG-4 part 2 decoder against ffmpeg's decoding of streams
// made by ffmpeg's mpeg4 encoder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RefFramePool.h"
#include "VideoTestSupport.h"
#include "decoders/Mpeg4Dec.h"

using namespace videotest;

namespace {

struct Picture {
    int width, height;
    std::vector<uint8_t> planes;  // packed yuv420p
};

// ffmpeg's pictures in display order.
std::vector<Picture> FfmpegPictures(const std::string& path, int width, int height)
{
    const std::string raw =
        RunCommand("ffmpeg -nostdin -loglevel error -i " + path + " -f rawvideo -pix_fmt yuv420p -");
    const size_t size = size_t(width * height * 3 / 2);
    std::vector<Picture> pictures;
    for (size_t at = 0; at + size <= raw.size(); at += size)
        pictures.push_back({width, height, std::vector<uint8_t>(raw.begin() + long(at), raw.begin() + long(at + size))});
    return pictures;
}

Picture FromOutput(const DEC_OUTPUT_PARAM& out)
{
    Picture p{out.nWidthY, out.nHeightY, {}};
    const uint8_t* planes[3] = {out.pY, out.pU, out.pV};
    const int strides[3] = {out.nStrideY, out.nStrideU, out.nStrideV};
    const int widths[3] = {out.nWidthY, out.nWidthU, out.nWidthV};
    const int heights[3] = {out.nHeightY, out.nHeightU, out.nHeightV};
    for (int i = 0; i < 3; ++i)
        for (int r = 0; r < heights[i]; ++r)
            p.planes.insert(p.planes.end(), planes[i] + r * strides[i], planes[i] + r * strides[i] + widths[i]);
    return p;
}

double Psnr(const Picture& a, const Picture& b)
{
    if (a.planes.size() != b.planes.size() || a.planes.empty()) return 0;
    double sq = 0;
    for (size_t i = 0; i < a.planes.size(); ++i) {
        const double d = double(a.planes[i]) - double(b.planes[i]);
        sq += d * d;
    }
    const double mse = sq / double(a.planes.size());
    return mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse);
}

class Mpeg4Decoder {
public:
    explicit Mpeg4Decoder(int width, int height, int poolWidth, int poolHeight)
    {
        MP4_Dec_Init(0);
        pool.Create();
        pool.Reset(poolWidth, poolHeight);
        DEC_OPEN_PARAM param{width, height, 1};
        handle = MP4_Dec_Open(&param);
    }
    ~Mpeg4Decoder() { MP4_Dec_Close(handle); }
    int Decode(const std::vector<uint8_t>& unit, DEC_OUTPUT_PARAM& out)
    {
        DEC_INPUT_PARAM in{};
        in.pRef = pool.GetRefFrame(nullptr, 1);
        in.pData = const_cast<uint8_t*>(unit.data());
        in.nLen = int(unit.size());
        in.nOutputFormat = 1;
        out = DEC_OUTPUT_PARAM{};
        return in.pRef ? MP4_Dec_Decode(handle, &in, &out) : -100;
    }
    // Decodes every unit; the pictures in output order.
    std::vector<Picture> DecodeAll(const std::vector<std::vector<uint8_t>>& units)
    {
        std::vector<Picture> pictures;
        for (const auto& unit : units) {
            DEC_OUTPUT_PARAM out;
            const int ret = Decode(unit, out);
            EXPECT_GT(ret, 0) << "unit " << pictures.size();
            if (out.nIsUseful == 1) pictures.push_back(FromOutput(out));
        }
        return pictures;
    }
    qxplay::CRefFramePool pool;
    void* handle = nullptr;
};

struct StreamCase {
    const char* name;
    const char* encoderArgs;
};

const char* const kSource = "-f lavfi -i testsrc2=size=352x288:rate=25 -frames:v 30 ";

std::string MakeMpeg4(const StreamCase& c)
{
    return MakeStream(std::string(c.name) + ".m4v",
                      std::string(kSource) + "-c:v mpeg4 -bf 0 -g 15 -q:v 3 " + c.encoderArgs + " -f m4v");
}

}  // namespace

class Mpeg4Streams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(Mpeg4Streams, PicturesReachFortyDecibelsAgainstFfmpeg)
{
    const std::string path = MakeMpeg4(GetParam());
    const auto expected = FfmpegPictures(path, 352, 288);
    ASSERT_EQ(expected.size(), 30u) << "ffmpeg could not make " << path;
    const auto units = SplitAccessUnits(ReadFile(path), AV_CODEC_ID_MPEG4);
    Mpeg4Decoder dec(352, 288, 352, 288);
    ASSERT_NE(dec.handle, nullptr);
    const auto pictures = dec.DecodeAll(units);
    ASSERT_EQ(pictures.size(), expected.size());
    for (size_t i = 0; i < pictures.size(); ++i) EXPECT_GE(Psnr(pictures[i], expected[i]), 40.0) << "picture " << i;
}

INSTANTIATE_TEST_SUITE_P(Encodings, Mpeg4Streams,
                         ::testing::Values(StreamCase{"mpeg4_ip", ""}, StreamCase{"mpeg4_4mv", "-flags +mv4"},
                                           StreamCase{"mpeg4_resync", "-ps 300"},
                                           StreamCase{"mpeg4_mpegquant", "-mpeg_quant 1"},
                                           StreamCase{"mpeg4_interlaced", "-flags +ildct+ilme"},
                                           StreamCase{"mpeg4_acpred_lowq", "-q:v 1 -flags +aic"}),
                         [](const auto& info) { return std::string(info.param.name); });
