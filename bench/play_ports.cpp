// Sixteen ports each fed a 1080p25 H.264 transport stream at real time
// through PLAY_InputData (window-less at normal speed: every picture is
// decoded and released on time). Prints the engine's total CPU time, the CPU
// time of as many separate `ffmpeg -re -i clip -f null -` processes doing the
// same decoding, and the engine's memory per port.
//
// Usage: strovin_bench_play_ports [seconds] [ports]  (the clip is made with ffmpeg)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "play/PlayApi.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

double CpuSeconds(int who)
{
    rusage usage;
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return 0;
}

std::atomic<int> g_pictures{0};
void CountPicture(int, char*, int, FRAME_INFO* info, void*, int)
{
    if (info->nDataType == 3) ++g_pictures;
}

}  // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int ports = argc > 2 ? std::atoi(argv[2]) : 16;
    // Named by its length, so a clip made for another run length is not reused.
    const std::string clip = "/tmp/strovin_bench_play_1080p25_" + std::to_string(seconds) + "s.ts";
    if (access(clip.c_str(), R_OK) != 0) {
        const std::string make = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=1920x1080:rate=25 -t " +
                                 std::to_string(seconds) +
                                 " -pix_fmt yuv420p -c:v libx264 -preset veryfast -b:v 4M -g 50 -bf 0 -f mpegts " + clip;
        if (std::system(make.c_str()) != 0) return 1;
    }
    const std::vector<uint8_t> bytes = ReadFile(clip);
    if (bytes.empty()) return 1;

    const long rssBefore = ResidentKiB();
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<int> opened;
    for (int i = 0; i < ports; ++i) {
        unsigned int port = 0;
        if (!PLAY_GetFreePort(&port) || !PLAY_OpenStream(static_cast<int>(port), nullptr, 0, 8 << 20)) return 1;
        PLAY_SetDecCallBackEx(static_cast<int>(port), &CountPicture, nullptr);
        PLAY_Play(static_cast<int>(port), reinterpret_cast<void*>(-1));
        opened.push_back(static_cast<int>(port));
    }
    // One feeder per port pushes the bytes at the stream's own rate.
    long peakRss = 0;
    std::vector<std::thread> feeders;
    for (int port : opened) {
        feeders.emplace_back([&bytes, port, seconds] {
            const size_t block = 188 * 64;
            const double bytesPerSecond = static_cast<double>(bytes.size()) / seconds;
            const auto start = std::chrono::steady_clock::now();
            for (size_t at = 0; at < bytes.size();) {
                const double due = at / bytesPerSecond;
                const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
                const size_t n = std::min(block, bytes.size() - at);
                if (PLAY_InputData(port, const_cast<uint8_t*>(bytes.data() + at), static_cast<unsigned int>(n)))
                    at += n;
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            PLAY_Flush(port);
        });
    }
    for (auto& f : feeders) {
        f.join();
        peakRss = std::max(peakRss, ResidentKiB());
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    peakRss = std::max(peakRss, ResidentKiB());
    for (int port : opened) {
        PLAY_Stop(port);
        PLAY_CloseStream(port);
    }
    const double engineCpu = CpuSeconds(RUSAGE_SELF) - cpuBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    // The same decoding by separate ffmpeg processes, at real time.
    const double childBefore = CpuSeconds(RUSAGE_CHILDREN);
    std::vector<pid_t> children;
    for (int i = 0; i < ports; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            execlp("ffmpeg", "ffmpeg", "-nostdin", "-loglevel", "error", "-re", "-i", clip.c_str(), "-f", "null", "-",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) waitpid(pid, nullptr, 0);
    const double ffmpegCpu = CpuSeconds(RUSAGE_CHILDREN) - childBefore;

    std::printf("ports: %d, clip: %d s of 1080p25 H.264, wall %.1f s, pictures decoded: %d of %d\n", ports, seconds,
                wall, g_pictures.load(), ports * seconds * 25);
    std::printf("engine CPU: %.1f s (%.1f%% of one core)\n", engineCpu, 100.0 * engineCpu / wall);
    std::printf("ffmpeg -re x%d CPU: %.1f s; engine / ffmpeg: %.2f\n", ports, ffmpegCpu,
                ffmpegCpu > 0 ? engineCpu / ffmpegCpu : 0.0);
    std::printf("engine memory per port: %.1f MiB (peak RSS growth %.1f MiB)\n",
                (peakRss - rssBefore) / 1024.0 / ports, (peakRss - rssBefore) / 1024.0);
    return 0;
}
