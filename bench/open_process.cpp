// Start-up cost of the file parser as a whole process: a one-frame 1080p
// H.264 Matroska file opened, scanned, its frame fetched and closed, by
// strovin_open_once_ours (linked against libstrovin.so, so the library's
// load, relocations and static initialisers are in its time) against
// strovin_open_once_peer (libavformat doing the same in its own process),
// ffprobe -show_packets and ffmpeg -c copy -f null. Each pair runs in
// alternating rounds whose order flips each round; the medians of the wall
// times and "peer / ours" (above 1: we are faster) are printed.
//
// usage: strovin_bench_open_process [cores [rounds]]  (default cores "0", 21 rounds)
// The cores are taken by this process and inherited by every child.
#include "AlternatingRounds.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char kClip[] = "open_process_one_frame.mkv";

bool Pin(const std::string& cores)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    size_t at = 0;
    while (at < cores.size()) {
        const size_t comma = cores.find(',', at);
        const std::string part = cores.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const size_t dash = part.find('-');
        const int lo = std::atoi(part.c_str());
        const int hi = dash == std::string::npos ? lo : std::atoi(part.c_str() + dash + 1);
        for (int c = lo; c <= hi; ++c) CPU_SET(c, &set);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// Runs argv with its output thrown away; true when it ended with 0.
bool Run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Beside(const char* self, const char* name)
{
    std::string dir(self);
    const size_t slash = dir.rfind('/');
    return (slash == std::string::npos ? std::string(".") : dir.substr(0, slash)) + "/" + name;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string cores = argc > 1 ? argv[1] : "0";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 21;
    if (!Pin(cores)) {
        std::fprintf(stderr, "cannot pin to cores %s\n", cores.c_str());
        return 1;
    }
    if (access(kClip, R_OK) != 0 &&
        !Run({"ffmpeg", "-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=size=1920x1080:rate=25", "-frames:v", "1",
              "-c:v", "libx264", "-preset", "ultrafast", kClip})) {
        std::fprintf(stderr, "ffmpeg could not make %s\n", kClip);
        return 1;
    }
    const std::vector<std::string> ours = {Beside(argv[0], "strovin_open_once_ours"), kClip};
    const struct {
        const char* name;
        std::vector<std::string> args;
    } peers[] = {
        {"libavformat", {Beside(argv[0], "strovin_open_once_peer"), kClip}},
        {"ffprobe", {"ffprobe", "-v", "quiet", "-show_packets", kClip}},
        {"ffmpeg", {"ffmpeg", "-nostdin", "-v", "quiet", "-i", kClip, "-c", "copy", "-f", "null", "-"}},
    };
    if (!Run(ours)) {
        std::fprintf(stderr, "%s failed on %s\n", ours[0].c_str(), kClip);
        return 1;
    }
    std::printf("one-frame MKV, whole process, cores %s, %d rounds (medians)\n", cores.c_str(), rounds);
    for (const auto& peer : peers) {
        const AlternatingMedians m = TimeAlternating(rounds, [&] { Run(ours); }, [&] { return Run(peer.args); });
        std::printf("ours %.1f ms, %s %.1f ms: ", m.ours * 1e3, peer.name, m.peer * 1e3);
        PrintRatio(peer.name, m);
    }
    return 0;
}
