// 1080p YV12 to BGRA, YV12 to YUYV and NV12 to YV12 through
// sw_CS_Convert_Start, against sws_scale doing the same unscaled conversion.
#include <benchmark/benchmark.h>

#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "SwColorConvert.h"

namespace {

// Both sizes are even, so halving them for 4:2:0 chroma is exact: one planar picture takes 1920 *
// 1080 * 3 / 2 = 3110400 bytes.
constexpr int kW = 1920, kH = 1080;

// One conversion named in both libraries' terms. The two halves must describe the same byte
// layouts, or the two benchmarks would time different work.
struct Pair {
    sw_CS_Format from, to;
    AVPixelFormat libFrom, libTo;
};

// The position in this table is the benchmark argument read through state.range(0), so a new row
// also needs a wider DenseRange in both registrations.
const Pair kPairs[] = {
    {SW_CS_YV12, SW_CS_BGRA, AV_PIX_FMT_YUV420P, AV_PIX_FMT_BGRA},
    {SW_CS_YV12, SW_CS_YUYV, AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUYV422},
    {SW_CS_NV12, SW_CS_YV12, AV_PIX_FMT_NV12, AV_PIX_FMT_YUV420P},
};

// One buffer per picture, planes packed; strides in the converter's units
// (pixels for packed formats) and in bytes for libswscale.
struct Picture {
    std::vector<uint8_t> data;
    // These point into data, so a copied Picture would still refer to the buffer of the one it was
    // copied from.
    uint8_t* planes[4] = {};
    int strides[4] = {};      // converter units
    int byteStrides[4] = {};  // libswscale
    explicit Picture(sw_CS_Format f)
    {
        const int bpp = f == SW_CS_BGRA ? 4 : f == SW_CS_YUYV ? 2 : 1;
        const bool planar = f == SW_CS_YV12 || f == SW_CS_NV12;
        data.resize(planar ? size_t(kW) * kH * 3 / 2 : size_t(kW) * kH * bpp);
        // The row number is added so that rows differ: row 0 starts with 0 and row 1 with (1920 *
        // 7 + 1) mod 256 = 129. Destinations are filled too, so their memory has been written
        // before timing starts.
        for (size_t i = 0; i < data.size(); ++i)
            data[i] = uint8_t(i * 7 + i / kW);
        planes[0] = data.data();
        strides[0] = kW;
        byteStrides[0] = planar ? kW : kW * bpp;
        if (f == SW_CS_YV12) {
            // Each chroma plane holds a quarter of the luma count, which puts plane 1 at byte
            // 2073600 and plane 2 at byte 2592000.
            planes[1] = planes[0] + kW * kH;
            planes[2] = planes[1] + kW * kH / 4;
            strides[1] = strides[2] = byteStrides[1] = byteStrides[2] = kW / 2;
        } else if (f == SW_CS_NV12) {
            planes[1] = planes[0] + kW * kH;
            // Interleaved chroma has kW / 2 pairs of two bytes in a row, so its stride equals the
            // luma stride.
            strides[1] = byteStrides[1] = kW;
        }
    }
    sw_CS_Picture Record() const
    {
        sw_CS_Picture p{};
        for (int i = 0; i < 3; ++i) {
            p.plane[i] = planes[i];
            p.stride[i] = strides[i];
        }
        p.width[0] = kW;
        p.height[0] = kH;
        return p;
    }
};

void Converter(benchmark::State& state)
{
    const Pair& pair = kPairs[state.range(0)];
    Picture src(pair.from), dst(pair.to);
    sw_CS_Handle* handle = nullptr;
    const sw_CS_Param param{kW, kH, pair.from, pair.to};
    if (sw_CS_Convert_Open(&handle, &param) != 0) {
        state.SkipWithError("converter refused the pair");
        return;
    }
    const sw_CS_Picture a = src.Record();
    sw_CS_Picture b = dst.Record();
    for (auto _ : state) {
        sw_CS_Convert_Start(handle, &a, &b);
        // Makes the compiler treat the written pixels as observed, so the stores cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    sw_CS_Convert_Close(handle);
}

void Libswscale(benchmark::State& state)
{
    const Pair& pair = kPairs[state.range(0)];
    Picture src(pair.from), dst(pair.to);
    // Equal source and destination sizes leave only the format conversion to do.
    SwsContext* ctx = sws_getContext(kW, kH, pair.libFrom, kW, kH, pair.libTo, SWS_POINT, nullptr, nullptr, nullptr);
    if (!ctx) {
        state.SkipWithError("libswscale refused the pair");
        return;
    }
    for (auto _ : state) {
        sws_scale(ctx, src.planes, src.byteStrides, 0, kH, dst.planes, dst.byteStrides);
        benchmark::ClobberMemory();
    }
    sws_freeContext(ctx);
}

// 0 YV12 to BGRA, 1 YV12 to YUYV, 2 NV12 to YV12.
BENCHMARK(Converter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Libswscale)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
