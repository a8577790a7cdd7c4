// 1080p YV12 to packed blue, green, red (3 bytes) and to BGRA (4 bytes):
// the video output's converter (CS_Convert_Start) and the scaler's
// (sw_CS_Convert_Start) against sws_scale converting the same bytes to
// BGR24 and BGRA, unscaled. Each round converts the same picture a fixed
// number of times; ours and libswscale alternate, the order flipping each
// round, and the medians give "libswscale / ours" (above 1: we are faster).
//
// usage: strovin_bench_imageproc_yv12_packed [core [rounds]]  (default core 0, 15 rounds)
#include "AlternatingRounds.h"

#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "ColorConvert.h"
#include "SwColorConvert.h"

namespace {

// kPerRound conversions make up one timed sample, and Measure divides by it again to get the time
// of a single picture.
constexpr int kW = 1920, kH = 1080, kPerRound = 100;

struct Yv12 {
    std::vector<uint8_t> data = std::vector<uint8_t>(size_t(kW) * kH * 3 / 2);
    // Set in the constructor to addresses inside data, so an object must not be copied and then
    // used after the original is gone.
    uint8_t* planes[3];
    int strides[3] = {kW, kW / 2, kW / 2};
    Yv12()
    {
        for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 + i / kW);
        planes[0] = data.data();
        planes[1] = planes[0] + kW * kH;
        planes[2] = planes[1] + kW * kH / 4;
    }
};

// The formats of both converters are held as plain int; swFormat is cast back to sw_CS_Format
// where the scaler is opened.
struct Row {
    const char* name;
    int bytesPerPixel;
    int csFormat, swFormat;
    AVPixelFormat libFormat;
};

// The libswscale format is chosen by byte order in memory: CS_FORMAT_RGB is paired with BGR24
// because the bytes are blue, green, red.
const Row kRows[] = {
    {"YV12 to B,G,R", 3, CS_FORMAT_RGB, SW_CS_RGB, AV_PIX_FMT_BGR24},
    {"YV12 to BGRA", 4, CS_FORMAT_BGRA, SW_CS_BGRA, AV_PIX_FMT_BGRA},
};

template <typename F>
auto Repeat(F convert)
{
    // The callable is captured by value, but the lambdas given to it refer to locals of Measure,
    // so the result must not outlive that call.
    return [convert] {
        for (int i = 0; i < kPerRound; ++i) convert();
    };
}

void Measure(const Row& row, int rounds)
{
    Yv12 src;
    // Both outputs have the same size, 6220800 bytes at 3 bytes a pixel and 8294400 at 4. Both of
    // our converters write into the first buffer in turn, while libswscale has its own.
    std::vector<uint8_t> ours(size_t(kW) * kH * row.bytesPerPixel), theirs(ours.size());
    uint8_t* dstPlanes[1] = {theirs.data()};
    int dstStrides[1] = {kW * row.bytesPerPixel};
    SwsContext* sws =
        sws_getContext(kW, kH, AV_PIX_FMT_YUV420P, kW, kH, row.libFormat, SWS_POINT, nullptr, nullptr, nullptr);
    auto peer = Repeat([&] { sws_scale(sws, src.planes, src.strides, 0, kH, dstPlanes, dstStrides); });
    // The peer callable has to return a success flag; a conversion round has no outcome to report,
    // so the flag is constant.
    auto timedPeer = [&] {
        peer();
        return true;
    };

    CS_CONVERT_PARAM param{kW, kH, CS_FORMAT_YV12, row.csFormat};
    CS_HANDLE* cs = nullptr;
    CS_Convert_Open(&cs, &param);
    CS_FRAME a{}, b{};
    for (int i = 0; i < 3; ++i) {
        a.pPlane[i] = src.planes[i];
        a.nPitch[i] = src.strides[i];
    }
    a.nWidth[0] = kW;
    a.nHeight[0] = kH;
    b.pPlane[0] = ours.data();
    // This pitch counts pixels, so it is kW for either format, whereas dstStrides counts bytes:
    // 5760 or 7680 a row.
    b.nPitch[0] = kW;
    // libswscale is timed anew beside each of our converters, so each ratio compares medians from
    // the same set of rounds. The libswscale time printed below comes from this first set.
    const AlternatingMedians video = TimeAlternating(rounds, Repeat([&] { CS_Convert_Start(cs, &a, &b); }), timedPeer);
    CS_Convert_Close(cs);

    sw_CS_Handle* sw = nullptr;
    const sw_CS_Param swParam{kW, kH, SW_CS_YV12, sw_CS_Format(row.swFormat)};
    sw_CS_Convert_Open(&sw, &swParam);
    sw_CS_Picture c{}, d{};
    for (int i = 0; i < 3; ++i) {
        c.plane[i] = src.planes[i];
        c.stride[i] = src.strides[i];
    }
    c.width[0] = kW;
    c.height[0] = kH;
    d.plane[0] = ours.data();
    d.stride[0] = kW;
    const AlternatingMedians scaler = TimeAlternating(rounds, Repeat([&] { sw_CS_Convert_Start(sw, &c, &d); }), timedPeer);
    sw_CS_Convert_Close(sw);
    sws_freeContext(sws);

    // Turns seconds per round into milliseconds per picture: the factor is 1000 / 100 = 10, so a
    // median of 0.05 s prints as 0.500 ms.
    const double ms = 1e3 / kPerRound;
    std::printf("%s: CS_Convert %.3f ms, sw_CS_Convert %.3f ms, libswscale %.3f ms a picture\n", row.name,
                video.ours * ms, scaler.ours * ms, video.peer * ms);
    std::printf("  CS_Convert: ");
    PrintRatio("libswscale", video);
    std::printf("  sw_CS_Convert: ");
    PrintRatio("libswscale", scaler);
}

}  // namespace

int main(int argc, char** argv)
{
    // atoi yields 0 for text that is not a number, which selects the same core as the default.
    const int core = argc > 1 ? std::atoi(argv[1]) : 0;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    // Pid 0 means the calling thread. Pinning comes before any timing, so both sides run on the
    // same core and no sample includes a migration.
    if (sched_setaffinity(0, sizeof set, &set) != 0) {
        std::fprintf(stderr, "cannot pin to core %d\n", core);
        return 1;
    }
    std::printf("1080p, core %d, %d rounds of %d pictures (medians)\n", core, rounds, kPerRound);
    for (const Row& row : kRows) Measure(row, rounds);
    return 0;
}
