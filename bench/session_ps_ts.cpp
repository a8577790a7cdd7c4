// Program- and transport-stream writing: our writers against
// `ffmpeg -c copy -f mpegts|mpeg` on the same 720p H.264 frames. Both
// report frame bytes per second; ffmpeg's figure includes reading the
// elementary stream and starting the process.
#include "MediaTools.h"
#include "StreamRuv/Frame2Ps.h"
#include "StreamRuv/Frame2Ts.h"
#include "StreamRuv/PrintLog.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using MediaTools::Bytes;

// Times how fast the pack writers turn one set of H.264 access units into packs, with an ffmpeg
// remux as the yardstick. Load builds the clip on first use and keeps it in a static that both
// sides read, so their rates rest on the same byte total. Ours drives a writer in memory, while
// Ffmpeg runs a whole process on the clip's file.
struct Frames {
    std::string path;
    std::vector<Bytes> units;
    size_t bytes = 0;
};

const Frames& Load()
{
    static Frames f;
    // Non-empty units mark the fixture as loaded, so the byte total is summed once; after a failed
    // load the next caller tries again.
    if (!f.units.empty())
        return f;
    ::setenv("STROVIN_BINARY_DIR", STROVIN_BINARY_DIR, 0);
    f.path = MediaTools::MakeOnce(
        MediaTools::FixtureDir("bench") + "/bench_h264_720p_aud.h264",
        MediaTools::Ffmpeg("-f lavfi -i testsrc2=size=1280x720:rate=25 -frames:v 250 -c:v libx264 "
                           "-pix_fmt yuv420p -preset veryfast -b:v 4M -bf 0 -x264-params aud=1 -f h264 {out}"));
    f.units = MediaTools::SplitAccessUnits(MediaTools::ReadFile(f.path));
    for (const Bytes& unit : f.units)
        f.bytes += unit.size();
    return f;
}

template <class Writer>
void Ours(benchmark::State& state)
{
    Velkor::StreamRuv::CPrintLog::instance()->setConsoleLog(false);
    const Frames& f = Load();
    if (f.units.empty()) {
        state.SkipWithError("ffmpeg could not make the fixture");
        return;
    }
    // PutFrame gets a mutable pointer, so the shared const fixture is copied, outside the timed
    // loop.
    std::vector<Bytes> units = f.units;
    Bytes pack(65536);
    for (auto _ : state) {
        Writer writer;
        writer.SetPackParams(2, 6, 8000, 4000000);
        unsigned long long pts = 0;
        for (Bytes& unit : units) {
            // The timestamp grows before it is passed: 25 frames a second gives 40 ms steps, so a
            // fresh writer sees 40, 80 and so on up to 10000 for 250 frames.
            writer.PutFrame(unit.data(), int(unit.size()), 1, pts += 40, 'P');
            // The count is read once per frame; GetPack then overwrites the same buffer for each
            // pack until NextPack has been called that many times.
            for (int i = writer.GetPackCount(); i > 0; --i) {
                writer.GetPack(pack.data());
                writer.NextPack();
            }
            benchmark::DoNotOptimize(pack.data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes));
}

// The TS writer takes (video, audio, packets per pack); adapt it to the
// PS writer's four-argument form.
struct TsWriter : Velkor::StreamRuv::CFrame2Ts {
    // Hides the base method, so Ours must hold the writer by this type. Seven 188-byte packets
    // make a 1316-byte pack, well inside the 65536-byte buffer.
    void SetPackParams(int video, int, int, int) { CFrame2Ts::SetPackParams(video, -1, 7); }
};

void Ffmpeg(benchmark::State& state, const char* format)
{
    const Frames& f = Load();
    if (f.units.empty()) {
        state.SkipWithError("ffmpeg could not make the fixture");
        return;
    }
    const std::string command =
        MediaTools::Ffmpeg("-f h264 -i " + MediaTools::Quote(f.path) + " -c copy -f " + format + " /dev/null");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        // Wall time is set by hand because the work happens in a child process; the registrations
        // need UseManualTime for it to count.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bytes));
}

} // namespace

BENCHMARK_TEMPLATE(Ours, TsWriter)->Name("ours_ts")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Ours, Velkor::StreamRuv::CFrame2Ps)->Name("ours_ps")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ffmpeg, mpegts, "mpegts")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ffmpeg, mpeg, "mpeg")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
