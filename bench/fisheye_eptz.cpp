// A held electronic-PTZ move (the region's map rebuilt for every picture)
// against the same view held still (no map work), both dewarping a
// 1920 x 1920 circle into one 1280 x 1024 region, and ffmpeg's v360 turned
// for every frame by sendcmd over the same frames, reported per frame.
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

void Dewarp(benchmark::State& state, bool held)
{
    fisheyescene::Picture source = fisheyescene::RenderFisheye(kSide, kSide, 960, 960, 960, 1);
    fisheyescene::OwnedHandle owned(fisheyescene::Creation(kSide, kSide, kOutW, kOutH));
    fisheyescene::OptionRecord record(FISHEYE_MOUNT_CEIL, FISHEYE_CALIB_1R, kOutW, kOutH);
    if (owned.h == nullptr || Fisheye_SetParam(owned.h, &record.opt) != 0) {
        state.SkipWithError("the handle could not be made");
        return;
    }
    std::vector<uint8_t> out(size_t(kOutW) * kOutH * 3 / 2);
    FISHEYE_Img src = fisheyescene::SourceOf(source), dst{};
    dst.plane[0] = out.data();
    Fisheye_DeWarp(owned.h, &src, &dst, nullptr);  // builds the map
    if (held) {
        FISHEYE_EPtzParam left{};
        left.cmd = FISHEYE_EPTZ_LEFT;
        left.param1 = 1;  // half a degree of pan per picture
        Fisheye_EptzUpdate(owned.h, &left);
    }
    for (auto _ : state) {
        dst.plane[0] = out.data();
        benchmark::DoNotOptimize(Fisheye_DeWarp(owned.h, &src, &dst, nullptr));
    }
}

void BM_FisheyeHeldMove(benchmark::State& state) { Dewarp(state, true); }
void BM_FisheyeStillView(benchmark::State& state) { Dewarp(state, false); }
BENCHMARK(BM_FisheyeHeldMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FisheyeStillView)->Unit(benchmark::kMillisecond);

// v360 (fisheye to a flat view, one filter thread) whose yaw sendcmd turns
// by half a degree at every frame.
void BM_FfmpegV360Turned(benchmark::State& state)
{
    fisheyescene::Picture source = fisheyescene::RenderFisheye(kSide, kSide, 960, 960, 960, 1);
    const std::string path = "/tmp/strovin_bench_fisheye_eptz.yuv", commands = "/tmp/strovin_bench_fisheye_eptz.cmd";
    fisheyescene::WriteFrames(path, source, kFrames);
    if (FILE* f = std::fopen(commands.c_str(), "w")) {
        for (int i = 0; i < kFrames; ++i) std::fprintf(f, "%.2f v360 yaw %.1f;\n", i / 25.0, i * 0.5);
        std::fclose(f);
    }
    const std::string command = "ffmpeg -nostdin -loglevel error -f rawvideo -pix_fmt yuv420p -s 1920x1920 -r 25 -i " +
                                path + " -vf sendcmd=f=" + commands +
                                ",v360=input=fisheye:output=flat:ih_fov=180:iv_fov=180:h_fov=90:v_fov=75:w=1280:h=1024 "
                                "-filter_threads 1 -f null -";
    for (auto _ : state) {
        const double seconds = BestSeconds([&] {
            if (std::system(command.c_str()) != 0) state.SkipWithError("ffmpeg failed");
        });
        state.SetIterationTime(seconds / kFrames);
    }
    std::remove(path.c_str());
    std::remove(commands.c_str());
}
BENCHMARK(BM_FfmpegV360Turned)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
