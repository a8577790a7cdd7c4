// Opening a large file with PLAY_OpenFile: the time from the open to the
// first decoded picture and to the end of the index scan (the index-finished
// callback), for the same 20 minutes of 640x360 H.264 (with AAC sound where
// the container carries it) in MP4, MKV, AVI, FLV and QXAV, against the time
// `ffprobe -show_packets` takes to list every packet of the same file. ffprobe
// does not read QXAV: its line compares with ffprobe on the MP4 of the same
// pictures.
//
// Usage: strovin_bench_play_open  (the files are made with ffmpeg in /tmp once)
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "BenchClips.h"
#include "QxavBuilder.h"
#include "play/PlayApi.h"

namespace {

using Clock = std::chrono::steady_clock;
const std::string kDir = "/tmp/strovin_bench_open_";
constexpr int kMinutes = 20, kRate = 25, kGroup = 50;

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

// A QXAV file of the same pictures: one frame per access unit, dated one
// second per 25 frames.
bool MakeQxav(const std::string& h264, const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    uint32_t index = 0;
    benchclips::ForEachPacket(benchclips::ReadFile(h264), AV_CODEC_ID_H264, [&](const uint8_t* unit, int size, bool key) {
        ParserTest::QxavFrame f;
        f.type = key ? 0xFD : 0xFC;
        f.seq = ++index;
        f.timeStamp = static_cast<uint16_t>(index * 40);
        const int second = static_cast<int>(index / kRate);
        f.packedTime = ParserTest::PackTime(2024, 3, 1, 12 + second / 3600, second / 60 % 60, second % 60);
        if (key) f.heads = ParserTest::Concat({ParserTest::HeadSize(2, 640, 360), ParserTest::HeadVideo(2, kRate)});
        f.body.assign(unit, unit + size);
        const ParserTest::Bytes frame = ParserTest::BuildFrame(f);
        out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
    });
    return index > 0;
}

bool MakeFiles()
{
    const std::string h264 = kDir + "clip.h264", aac = kDir + "clip.aac";
    if (access(h264.c_str(), R_OK) != 0 &&
        !Run("ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=640x360:rate=25 -t " +
             std::to_string(kMinutes * 60) + " -pix_fmt yuv420p -c:v libx264 -preset ultrafast -bf 0 -g " +
             std::to_string(kGroup) + " -f h264 " + h264))
        return false;
    if (access(aac.c_str(), R_OK) != 0 &&
        !Run("ffmpeg -nostdin -loglevel error -y -f lavfi -i sine=frequency=440:sample_rate=48000 -t " +
             std::to_string(kMinutes * 60) + " -c:a aac -b:a 64k -f adts " + aac))
        return false;
    for (const char* ext : {"mp4", "mkv", "avi", "flv"}) {
        const std::string path = kDir + "clip." + ext;
        if (access(path.c_str(), R_OK) == 0) continue;
        // AVI carries MP3 rather than AAC, as AVI writers do.
        const std::string audio = std::string(ext) == "avi" ? "-c:v copy -c:a libmp3lame -b:a 64k" : "-c copy";
        if (!Run("ffmpeg -nostdin -loglevel error -y -r 25 -i " + h264 + " -i " + aac + " " + audio + " " + path))
            return false;
    }
    const std::string kav = kDir + "clip.kav";
    return access(kav.c_str(), R_OK) == 0 || MakeQxav(h264, kav);
}

struct OpenRun {
    std::mutex lock;
    std::condition_variable changed;
    Clock::time_point firstPicture{}, indexDone{};
    bool sawPicture = false, indexed = false;
};

void OnDecode(int, char*, int, FRAME_INFO* info, void* user, int)
{
    auto* run = static_cast<OpenRun*>(user);
    if (info->nDataType != 3) return;
    std::lock_guard<std::mutex> guard(run->lock);
    if (run->sawPicture) return;
    run->sawPicture = true;
    run->firstPicture = Clock::now();
    run->changed.notify_all();
}

void OnIndexed(int, int, void* user)
{
    auto* run = static_cast<OpenRun*>(user);
    std::lock_guard<std::mutex> guard(run->lock);
    run->indexed = true;
    run->indexDone = Clock::now();
    run->changed.notify_all();
}

// Seconds from the open to the first picture and to the end of the index scan.
bool TimeOpen(const std::string& path, double* first, double* indexed)
{
    OpenRun run;
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return false;
    const int p = static_cast<int>(port);
    PLAY_SetDecCallBackEx(p, &OnDecode, &run);
    PLAY_SetFileRefCallBackEx(p, &OnIndexed, &run);
    const auto start = Clock::now();
    if (!PLAY_OpenFile(p, const_cast<char*>(path.c_str())) || !PLAY_Play(p, reinterpret_cast<void*>(-1))) return false;
    bool ok;
    {
        std::unique_lock<std::mutex> guard(run.lock);
        ok = run.changed.wait_for(guard, std::chrono::minutes(10), [&] { return run.sawPicture && run.indexed; });
    }
    PLAY_Stop(p);
    PLAY_CloseFile(p);
    *first = std::chrono::duration<double>(run.firstPicture - start).count();
    *indexed = std::chrono::duration<double>(run.indexDone - start).count();
    return ok;
}

double TimeFfprobe(const std::string& path)
{
    const auto start = Clock::now();
    Run("ffprobe -loglevel error -show_packets " + path + " > /dev/null");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main()
{
    if (!MakeFiles()) {
        std::fprintf(stderr, "could not make the files with ffmpeg\n");
        return 1;
    }
    std::printf("%d minutes of 640x360 H.264 at 25 fps (%d pictures)\n", kMinutes, kMinutes * 60 * kRate);
    for (const char* ext : {"mp4", "mkv", "avi", "flv", "kav"}) {
        const std::string path = kDir + "clip." + ext;
        const std::string probed = std::string(ext) == "kav" ? kDir + "clip.mp4" : path;
        const double probe = TimeFfprobe(probed);
        double first = 0, indexed = 0;
        if (!TimeOpen(path, &first, &indexed)) {
            std::printf("%-4s PLAY_OpenFile gave no picture or no index within 10 minutes\n", ext);
            continue;
        }
        std::printf("%-4s first picture %.3f s, index done %.3f s; ffprobe -show_packets %.3f s; "
                    "indexing speed / ffprobe's = %.2f\n",
                    ext, first, indexed, probe, probe / indexed);
    }
    return 0;
}
