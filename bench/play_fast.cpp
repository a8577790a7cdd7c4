// Top decode rate of window-less fast playback: a file opened with
// PLAY_OpenFile, its decoder held to one thread with PLAY_SetDecodeThreadNum,
// played without a view at the top speed, against
// `ffmpeg -threads 1 -i clip -f null -` decoding the same file, in alternating
// rounds (medians; ffmpeg's start-up, some tens of milliseconds, is in its
// time). Prints pictures per second of both and their ratio, for a
// window-less port (speed 60) and for one sped up with PLAY_Fast to the top,
// on a 720p and a CIF clip.
//
// Usage: strovin_bench_play_fast [clip...]  (the H.264 MP4 clips are made with ffmpeg when absent)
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

#include "play/PlayApi.h"

namespace {

constexpr int kRounds = 3;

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
};

void CountPicture(int, char*, int, FRAME_INFO* info, void* user, int)
{
    if (info->nDataType == 3) ++static_cast<Run*>(user)->pictures;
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
double EngineRate(const std::string& clip, void* window, int* pictures)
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
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    PLAY_Stop(p);
    PLAY_CloseFile(p);
    *pictures = run.pictures.load();
    return *pictures / seconds;
}

double FfmpegRate(const std::string& clip, int pictures)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string command = "ffmpeg -nostdin -loglevel error -threads 1 -i " + clip + " -map 0:v -f null -";
    if (std::system(command.c_str()) != 0) return 0;
    return pictures / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    struct Clip {
        std::string path, size;
    };
    std::vector<Clip> clips;
    for (int i = 1; i < argc; ++i) clips.push_back({argv[i], ""});
    if (clips.empty())
        clips = {{"/tmp/strovin_bench_play_fast_720p25_60s.mp4", "1280x720"},
                 {"/tmp/strovin_bench_play_fast_cif25_60s.mp4", "352x288"}};
    for (const Clip& clip : clips) {
        if (access(clip.path.c_str(), R_OK) != 0) {
            if (clip.size.empty()) return 1;
            const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + clip.size +
                                     ":rate=25 -t 60 -pix_fmt yuv420p -c:v libx264 -preset veryfast -b:v 3M -g 50 -bf 2 "
                                     "-f mp4 " + clip.path;
            if (std::system(make.c_str()) != 0) return 1;
        }
        for (void* window : {static_cast<void*>(nullptr), reinterpret_cast<void*>(-1)}) {
            std::vector<double> engine, ffmpeg;
            int pictures = 0;
            for (int round = 0; round < kRounds; ++round) {
                engine.push_back(EngineRate(clip.path, window, &pictures));
                ffmpeg.push_back(FfmpegRate(clip.path, pictures));
            }
            const double ours = Median(engine), peer = Median(ffmpeg);
            std::printf("%s %-24s %d pictures: engine %.0f/s, ffmpeg -threads 1 %.0f/s, ", clip.path.c_str(),
                        window ? "PLAY_Fast to the top:" : "window-less (speed 60):", pictures, ours, peer);
            if (peer > 0 && ours > 0)
                std::printf("ffmpeg time / ours = %.2f\n", ours / peer);
            else
                std::printf("%s failed: no ratio\n", ours > 0 ? "ffmpeg" : "the engine");
        }
    }
    return 0;
}
