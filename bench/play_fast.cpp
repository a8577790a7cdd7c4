// Top decode rate of window-less fast playback: a file opened with
// PLAY_OpenFile, its decoder held to one thread with PLAY_SetDecodeThreadNum,
// played without a view at the top speed, against
// `ffmpeg -threads 1 -i clip -f rawvideo -pix_fmt yuv420p /dev/null` decoding
// the same file and handing out the same bytes (the decode callback gets each
// picture as packed planes, which ffmpeg's raw video output makes too; its
// null output would skip that copy), in alternating
// rounds whose order flips each round (medians; ffmpeg's start-up, some tens
// of milliseconds, is in its time). Prints pictures per second of both, their
// ratio, and the CPU seconds of both (this process's against ffmpeg's), for a
// window-less port (speed 60) and for one sped up with PLAY_Fast to the top,
// on CIF, 720p and 1080p H.264 and a 1080p HEVC clip. Both modes keep the
// file's pace times their speed: a 25 fps clip cannot play faster than 1500
// (speed 60) or 1600 (speed 64) pictures a second, so where ffmpeg decodes
// faster than that the wall ratio is bounded by the mode and the CPU ratio
// is the one that compares work; the mode's top rate is printed, and where
// the engine's wall time goes.
//
// Usage: strovin_bench_play_fast [clip...]  (the MP4 clips are made with ffmpeg when absent)
// Pin it, e.g. taskset -c 6,7: ffmpeg inherits the same cores.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "ResourceUsage.h"
#include "play/PlayApi.h"

namespace {

constexpr int kRounds = 5;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Run {
    std::mutex lock;
    std::condition_variable ended;
    bool fileEnd = false;
    std::atomic<int> pictures{0};
    std::atomic<int64_t> firstNs{0}, lastNs{0};  // steady clock of the first and the last picture
};

int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CountPicture(int, char*, int, FRAME_INFO* info, void* user, int)
{
    if (info->nDataType != 3) return;
    Run* run = static_cast<Run*>(user);
    if (run->pictures++ == 0) run->firstNs = NowNs();
    run->lastNs = NowNs();
}

void OnFileEnd(int, void* user)
{
    auto* run = static_cast<Run*>(user);
    std::lock_guard<std::mutex> guard(run->lock);
    run->fileEnd = true;
    run->ended.notify_all();
}

// Pictures per second of one play of the whole file; `window` null plays at
// speed 60, -1 at the file's own pace until PLAY_Fast raises it to 64.
// Where an engine play's wall time goes: up to the first picture, between the
// first and the last, and from the last to the end-of-file callback.
struct Phases {
    double first = 0, pictures = 0, end = 0;
};

double EngineRate(const std::string& clip, void* window, int* pictures, Phases* phases)
{
    Run run;
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return 0;
    const int p = static_cast<int>(port);
    PLAY_SetDecCallBackEx(p, &CountPicture, &run);
    PLAY_SetFileEndCallBack(p, &OnFileEnd, &run);
    if (!PLAY_OpenFile(p, const_cast<char*>(clip.c_str()))) return 0;
    PLAY_SetDecodeThreadNum(p, 1);
    const auto start = std::chrono::steady_clock::now();
    PLAY_Play(p, window);
    if (window != nullptr)
        while (PLAY_Fast(p)) {
        }
    {
        std::unique_lock<std::mutex> guard(run.lock);
        run.ended.wait_for(guard, std::chrono::minutes(5), [&] { return run.fileEnd; });
    }
    const auto stop = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(stop - start).count();
    const int64_t startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    const int64_t stopNs = std::chrono::duration_cast<std::chrono::nanoseconds>(stop.time_since_epoch()).count();
    phases->first = (run.firstNs - startNs) / 1e9;
    phases->pictures = (run.lastNs - run.firstNs) / 1e9;
    phases->end = (stopNs - run.lastNs) / 1e9;
    PLAY_Stop(p);
    PLAY_CloseFile(p);
    *pictures = run.pictures.load();
    return *pictures / seconds;
}

double FfmpegRate(const std::string& clip, int pictures)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string command = "ffmpeg -nostdin -loglevel error -threads 1 -i " + clip +
                                " -map 0:v -f rawvideo -pix_fmt yuv420p -y /dev/null";
    if (std::system(command.c_str()) != 0) return 0;
    return pictures / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Sample {
    double rate = 0, cpu = 0;
};

template <typename F>
Sample Measure(int who, F run)
{
    const double before = CpuSeconds(who);
    Sample s;
    s.rate = run();
    s.cpu = CpuSeconds(who) - before;
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    struct Clip {
        std::string path, size, codec;
    };
    std::vector<Clip> clips;
    for (int i = 1; i < argc; ++i) clips.push_back({argv[i], "", ""});
    const std::string h264 = "-c:v libx264 -preset veryfast";
    if (clips.empty())
        clips = {{"/tmp/strovin_bench_play_fast_cif25_60s_crf.mp4", "352x288", h264},
                 {"/tmp/strovin_bench_play_fast_720p25_60s_crf.mp4", "1280x720", h264},
                 {"/tmp/strovin_bench_play_fast_1080p25_60s_crf.mp4", "1920x1080", h264},
                 {"/tmp/strovin_bench_play_fast_hevc1080p25_60s.mp4", "1920x1080",
                  "-c:v libx265 -preset ultrafast -x265-params log-level=none -tag:v hvc1"}};
    for (const Clip& clip : clips) {
        if (access(clip.path.c_str(), R_OK) != 0) {
            if (clip.size.empty()) return 1;
            const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + clip.size +
                                     ":rate=25 -t 60 -pix_fmt yuv420p " + clip.codec + " -g 50 -bf 2 -f mp4 " +
                                     clip.path;
            if (std::system(make.c_str()) != 0) return 1;
        }
        for (void* window : {static_cast<void*>(nullptr), reinterpret_cast<void*>(-1)}) {
            std::vector<double> engine, ffmpeg, engineCpu, ffmpegCpu, first, between, end;
            int pictures = 0;
            for (int round = 0; round < kRounds; ++round) {
                auto ours = [&] {
                    Phases phases;
                    const Sample s =
                        Measure(RUSAGE_SELF, [&] { return EngineRate(clip.path, window, &pictures, &phases); });
                    engine.push_back(s.rate);
                    first.push_back(phases.first);
                    between.push_back(phases.pictures);
                    end.push_back(phases.end);
                    engineCpu.push_back(s.cpu);
                };
                auto peer = [&] {
                    const Sample s = Measure(RUSAGE_CHILDREN, [&] { return FfmpegRate(clip.path, pictures); });
                    ffmpeg.push_back(s.rate);
                    ffmpegCpu.push_back(s.cpu);
                };
                // The first round plays ours first, to learn the picture count.
                if (round % 2 == 0) {
                    ours();
                    peer();
                } else {
                    peer();
                    ours();
                }
            }
            const double ours = Median(engine), peer = Median(ffmpeg);
            const double speed = window ? 64 : 60;
            std::printf("%s %-24s %d pictures: engine %.0f/s (the mode's top %.0f/s), ffmpeg -threads 1 -f rawvideo %.0f/s, ",
                        clip.path.c_str(), window ? "PLAY_Fast to the top:" : "window-less (speed 60):", pictures, ours,
                        25 * speed, peer);
            if (peer > 0 && ours > 0)
                std::printf("ffmpeg time / ours = %.2f; CPU ours %.2f s, ffmpeg %.2f s, ffmpeg CPU / ours = %.2f\n",
                            ours / peer, Median(engineCpu), Median(ffmpegCpu), Median(ffmpegCpu) / Median(engineCpu));
            else
                std::printf("%s failed: no ratio\n", ours > 0 ? "ffmpeg" : "the engine");
            std::printf("    engine wall: %.3f s to the first picture, %.3f s to the last (the mode's pace alone: %.3f s), "
                        "%.3f s to the end callback\n",
                        Median(first), Median(between), (pictures - 1) / (25 * speed), Median(end));
        }
    }
    return 0;
}
