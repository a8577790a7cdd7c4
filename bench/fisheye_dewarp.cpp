// Fisheye_DeWarp of a 1920 x 1920 circle into 1280 x 1024 (ceiling, one
// panorama and six regions; maps built before timing), and ffmpeg's v360
// filter (fisheye to flat, one filter thread) over the same frames as a
// timed run of the tool, reported per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BestSeconds.h"
#include "FisheyeHandle.h"
#include "FisheyeScene.h"
#include "fisheye.h"

namespace {

constexpr int kSide = 1920, kOutW = 1280, kOutH = 1024, kFrames = 20;

// The handle with its layout set (ceiling, 1P+6R at 1280 x 1024).
struct Dewarper {
    fisheyescene::OwnedHandle owned{fisheyescene::Creation(kSide, kSide, kOutW, kOutH)};
    fisheyescene::OptionRecord record{FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1P_6R, kOutW, kOutH};
    void* handle = nullptr;
    Dewarper()
    {
        if (owned.h != nullptr && Fisheye_SetParam(owned.h, &record.opt) == 0) handle = owned.h;
    }
};

void BM_FisheyeDewarp1P6R(benchmark::State& state)
{
    fisheyescene::Picture source = fisheyescene::RenderFisheye(kSide, kSide, 960, 960, 960, 1);
    Dewarper d;
    if (d.handle == nullptr) {
        state.SkipWithError("the handle could not be made");
        return;
    }
    std::vector<uint8_t> out(size_t(kOutW) * kOutH * 3 / 2);
    FISHEYE_Img src = fisheyescene::SourceOf(source), dst{};
    dst.plane[0] = out.data();
    Fisheye_DeWarp(d.handle, &src, &dst, nullptr);  // builds the maps
    for (auto _ : state) {
        dst.plane[0] = out.data();
        benchmark::DoNotOptimize(Fisheye_DeWarp(d.handle, &src, &dst, nullptr));
    }
}
BENCHMARK(BM_FisheyeDewarp1P6R)->Unit(benchmark::kMillisecond);

// ffmpeg's v360 over kFrames copies of the same circle, per frame.
void BM_FfmpegV360Flat(benchmark::State& state)
{
    fisheyescene::Picture source = fisheyescene::RenderFisheye(kSide, kSide, 960, 960, 960, 1);
    const std::string path = "/tmp/strovin_bench_fisheye_circle.yuv";
    fisheyescene::WriteFrames(path, source, kFrames);
    const std::string command = "ffmpeg -nostdin -loglevel error -f rawvideo -pix_fmt yuv420p -s 1920x1920 -i " + path +
                                " -vf v360=input=fisheye:output=flat:ih_fov=180:iv_fov=180:w=1280:h=1024 "
                                "-filter_threads 1 -f null -";
    for (auto _ : state) {
        const double seconds = BestSeconds([&] {
            if (std::system(command.c_str()) != 0) state.SkipWithError("ffmpeg failed");
        });
        state.SetIterationTime(seconds / kFrames);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_FfmpegV360Flat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
