// Colour conversion of 1080p pictures by the engine's converter against
// libswscale (its unscaled converters, same size in and out), for each
// conversion both offer, in alternating rounds. Prints the medians in pictures
// per second and the ratio (libswscale's time / ours, above 1: we are faster).
// Each of our formats is paired with libswscale's format of the same bytes in
// memory: our "ARGB" is B,G,R,A (libswscale's BGRA) and our "RGB" is B,G,R
// (BGR24), so both sides do the same work on the same path.
//
// Usage: strovin_bench_video_colour
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "AlternatingRounds.h"
#include "ColorConvert.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kRounds = 7, kPictures = 20;

// A picture in one of the converter's formats, with its planes' geometry as
// both libraries want it.
struct Picture {
    std::vector<uint8_t> bytes[3];
    CS_FRAME frame{};
    uint8_t* data[4] = {};
    int linesize[4] = {};
};

Picture MakePicture(int format)
{
    Picture p;
    auto plane = [&](int i, int width, int height, int bytesPerPixel) {
        p.bytes[i].resize(static_cast<size_t>(width) * height * bytesPerPixel);
        for (size_t k = 0; k < p.bytes[i].size(); ++k) p.bytes[i][k] = static_cast<uint8_t>(k * 7 + i * 31);
        p.frame.pPlane[i] = p.data[i] = p.bytes[i].data();
        p.frame.nWidth[i] = width;
        p.frame.nHeight[i] = height;
        p.frame.nPitch[i] = width;  // in pixels of the plane's format
        p.linesize[i] = width * bytesPerPixel;
    };
    switch (format) {
    case CS_FORMAT_YV12:
        plane(0, kWidth, kHeight, 1);
        plane(1, kWidth / 2, kHeight / 2, 1);
        plane(2, kWidth / 2, kHeight / 2, 1);
        break;
    case CS_FORMAT_YUYV: plane(0, kWidth, kHeight, 2); break;
    case CS_FORMAT_RGB: plane(0, kWidth, kHeight, 3); break;
    default: plane(0, kWidth, kHeight, 4); break;
    }
    return p;
}

AVPixelFormat SwsFormat(int format)
{
    switch (format) {
    case CS_FORMAT_YV12: return AV_PIX_FMT_YUV420P;
    case CS_FORMAT_YUYV: return AV_PIX_FMT_YUYV422;
    case CS_FORMAT_RGB: return AV_PIX_FMT_BGR24;
    default: return AV_PIX_FMT_BGRA;  // CS_FORMAT_ARGB and CS_FORMAT_BGRA: B,G,R,A
    }
}

}  // namespace

int main()
{
    struct Pair {
        const char* name;
        int from, to;
    };
    const Pair pairs[] = {{"YV12 -> BGRA", CS_FORMAT_YV12, CS_FORMAT_BGRA}, {"YV12 -> ARGB", CS_FORMAT_YV12, CS_FORMAT_ARGB},
                          {"YV12 -> RGB", CS_FORMAT_YV12, CS_FORMAT_RGB},   {"YV12 -> YUYV", CS_FORMAT_YV12, CS_FORMAT_YUYV},
                          {"YUYV -> YV12", CS_FORMAT_YUYV, CS_FORMAT_YV12}, {"RGB -> YV12", CS_FORMAT_RGB, CS_FORMAT_YV12},
                          {"ARGB -> YV12", CS_FORMAT_ARGB, CS_FORMAT_YV12}};
    for (const Pair& pair : pairs) {
        Picture src = MakePicture(pair.from), dst = MakePicture(pair.to);
        CS_HANDLE* handle = nullptr;
        CS_CONVERT_PARAM param{kWidth, kHeight, pair.from, pair.to};
        if (CS_Convert_Open(&handle, &param) != 0 || handle == nullptr) {
            std::printf("%-14s not offered by the converter\n", pair.name);
            continue;
        }
        SwsContext* sws = sws_getContext(kWidth, kHeight, SwsFormat(pair.from), kWidth, kHeight, SwsFormat(pair.to),
                                         SWS_BILINEAR, nullptr, nullptr, nullptr);
        const AlternatingMedians m = TimeAlternating(
            kRounds,
            [&] {
                for (int i = 0; i < kPictures; ++i) CS_Convert_Start(handle, &src.frame, &dst.frame);
            },
            [&] {
                if (sws == nullptr) return false;
                for (int i = 0; i < kPictures; ++i) sws_scale(sws, src.data, src.linesize, 0, kHeight, dst.data, dst.linesize);
                return true;
            });
        std::printf("%-14s 1080p: ours %.0f/s, libswscale %.0f/s, ", pair.name, kPictures / m.ours,
                    m.peer > 0 ? kPictures / m.peer : 0.0);
        PrintRatio("libswscale", m);
        sws_freeContext(sws);
        CS_Convert_Close(handle);
    }
    return 0;
}
