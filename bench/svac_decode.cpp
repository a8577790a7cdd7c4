// Codes 50 frames of ffmpeg's testsrc2 at CIF and D1 as SVAC I/P/B CABAC
// streams with the test encoder, decodes each with the SVAC decoder, and
// decodes x264 streams of the same size and length with
// `ffmpeg -benchmark -threads 1 -i ... -f null -`; prints both frame rates.
//
// Usage: strovin_bench_svac_decode
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BestSeconds.h"
#include "SvacEncoder.h"
#include "decoders/SvacDec.h"

namespace {

constexpr int kFrames = 50;

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The SVAC units of the clip in coding order: I0 then P and B pairs.
std::vector<std::vector<uint8_t>> SvacClip(int w, int h)
{
    const std::string raw = "svac_bench_" + Size(w, h) + ".yuv";
    const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + Size(w, h) +
                             ":rate=25 -frames:v " + std::to_string(kFrames) + " -pix_fmt yuv420p -f rawvideo " + raw;
    if (std::system(make.c_str()) != 0) return {};
    const auto bytes = ReadFile(raw);
    const size_t frame = size_t(w) * h * 3 / 2;
    svactest::EncoderConfig c;
    c.mb_width = w / 16;
    c.mb_height = h / 16;
    c.qp = 28;
    c.avoid_poor_skips = true;
    svactest::SvacEncoder enc(c);
    std::vector<std::vector<uint8_t>> units{enc.headers()};
    auto code = [&](svactest::PictureType type, int t, int index) {
        const auto src = svactest::Picture::from_raw(bytes.data() + frame * t, w, h, 1, 8);
        units.push_back(
            enc.encode(src, type, t, svactest::cycling_planner(type, index, true, c.mb_width, c.mb_height, 1)));
    };
    code(svactest::kPictureI, 0, 0);
    for (int t = 2, index = 1; t < kFrames; t += 2) {
        code(svactest::kPictureP, t, index++);
        code(svactest::kPictureB, t - 1, index++);
    }
    code(svactest::kPictureP, kFrames - 1, kFrames);
    return units;
}

double SvacFps(const std::vector<std::vector<uint8_t>>& units)
{
    int pictures = 0;
    const double seconds = BestSeconds([&] {
        void* d = QX_SVAC_Dec_Open();
        static SvacExtInfo ext;
        pictures = 0;
        for (const auto& u : units) {
            SvacInputUnit in{u.data(), int32_t(u.size()), 3};
            SvacPicture pic{};
            QX_SVAC_Dec_Decode(d, &in, &pic, &ext);
            pictures += pic.got_picture;
        }
        QX_SVAC_Dec_Close(d);
    });
    return (pictures - 1) / seconds;  // the headers' call gives none; count the coded pictures
}

double X264Fps(int w, int h)
{
    const std::string clip = "svac_bench_x264_" + Size(w, h) + ".264";
    const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + Size(w, h) +
                             ":rate=25 -frames:v " + std::to_string(kFrames) +
                             " -pix_fmt yuv420p -c:v libx264 -preset medium -bf 2 -crf 23 -f h264 " + clip;
    if (std::system(make.c_str()) != 0) return 0;
    // ffmpeg's own timing of its decode loop (-benchmark rtime), without process start-up.
    const std::string run = "ffmpeg -nostdin -benchmark -threads 1 -i " + clip + " -f null - 2>&1";
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        FILE* pipe = popen(run.c_str(), "r");
        if (!pipe) return 0;
        char line[512];
        while (std::fgets(line, sizeof line, pipe))
            if (const char* at = std::strstr(line, "rtime=")) best = std::min(best, std::atof(at + 6));
        pclose(pipe);
    }
    return best < 1e30 && best > 0 ? kFrames / best : 0;
}

}  // namespace

int main()
{
    QX_SVAC_Dec_Init(QX_SVAC_Dec_GetCPUCaps());
    for (const auto& [w, h] : {std::pair<int, int>{352, 288}, {720, 576}}) {
        const auto units = SvacClip(w, h);
        if (units.empty()) {
            std::fprintf(stderr, "ffmpeg could not make the %s source\n", Size(w, h).c_str());
            return 1;
        }
        const double svac = SvacFps(units), x264 = X264Fps(w, h);
        std::printf("%s: SVAC decoder %.1f frames/s, libavcodec H.264 (ffmpeg -threads 1) %.1f frames/s, ratio %.2f\n",
                    Size(w, h).c_str(), svac, x264, x264 > 0 ? svac / x264 : 0.0);
    }
    return 0;
}
