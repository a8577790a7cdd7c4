// First opens of a file, ours against libavformat, the way a player meets a
// file: every round starts a fresh process for each side
// (strovin_parser_first_open_ours: the file parser's index scan to its end,
// then SP_GetFrameByIndex for every entry; strovin_parser_first_open_peer:
// avformat_open_input and an av_read_frame loop), so neither side finds a
// kept buffer or a warm allocator of an earlier round in its process (the
// file's pages are in the kernel's cache for both). Rounds alternate and their order flips each round. Printed
// per row: the medians of the time from the open to the last frame (taken
// inside each process) and of the CPU time (user + system, all threads)
// over the same span, of the whole process (start-up, library load and exit
// included) and of its CPU time, "peer / ours" for each (above 1: we are
// faster), the median peak resident memory and its growth over the memory
// before the open (loading the libraries is the rest), the median read calls
// and bytes of the open, and the frame and byte counts of both sides (the
// peer's packets brought to our frames' form: Annex B H.264, ADTS in front of
// AAC); for our side also the median time from the open to the scan's end;
// and the median CPU time of one bare read of the whole file in large reads
// (FileReadFloor.h), taken once a round between the two sides: the floor of
// every pass over its bytes. Our scan's index callback answers -1 to every
// frame, as a player's does, or with --answer 0 the interface's default (the
// frame data during the scan too); --answer none opens the file with no
// callback at all.
//
// Pin the run with taskset (parser_rows.sh does): the children inherit it.
//
// Usage: strovin_parser_first_open_bench [--answer N|none] <rounds> <type>,<demuxer> <file> [...]
//        (type 0 lets our parser detect, demuxer "-" lets libavformat probe)
#include "FileReadFloor.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    unsigned long frames = 0;
    unsigned long long bytes = 0;
    double openToLast = 0; // microseconds, measured by the child
    double openToScanEnd = 0; // ours only: the rest is the fetching
    double wall = 0;       // microseconds, the whole child process
    double cpu = 0;        // microseconds of user + system time, the whole child process
    double peakMiB = 0;    // peak resident memory of the child
    // Taken by the child from before the open to after its last frame: read
    // system calls and their bytes, CPU time of all its threads; and its
    // resident memory before the open.
    double readCalls = 0;
    double readBytes = 0;
    double openCpu = 0;
    double startMiB = 0;
};

// Runs argv, reading the one line it prints (ProcessCounters.h).
Run Spawn(const std::vector<std::string>& args)
{
    Run run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return run;
    }
    std::string text;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(out[0], buffer, sizeof(buffer))) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    run.peakMiB = usage.ru_maxrss / 1024.0;
    run.wall = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
             std::sscanf(text.c_str(), "%lu %llu %lf %lf %lf %lf %lf %lf", &run.frames, &run.bytes, &run.openToLast,
                         &run.openToScanEnd, &run.readCalls, &run.readBytes, &run.openCpu, &run.startMiB) == 8;
    run.startMiB /= 1024.0;
    return run;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string Beside(const char* self, const char* name)
{
    const std::string path(self);
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string(".") : path.substr(0, slash)) + "/" + name;
}

} // namespace

int main(int argc, char** argv)
{
    const char* self = argv[0];
    std::string answer = "-1";
    if (argc > 2 && std::string(argv[1]) == "--answer") {
        answer = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s [--answer N|none] <rounds> <type>,<demuxer> <file> [...]\n", self);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::string ours = Beside(self, "strovin_parser_first_open_ours");
    const std::string peer = Beside(self, "strovin_parser_first_open_peer");
    bool allEqual = true;
    for (int a = 2; a + 1 < argc; a += 2) {
        const std::string row = argv[a];
        const size_t comma = row.find(',');
        if (comma == std::string::npos) {
            std::printf("%s: not a row\n", row.c_str());
            continue;
        }
        const std::vector<std::string> oursArgs = {ours, row.substr(0, comma), argv[a + 1], answer};
        const std::vector<std::string> peerArgs = {peer, row.substr(comma + 1), argv[a + 1]};
        std::vector<double> oursOpen, oursScan, oursWall, peerOpen, peerWall, oursCpu, peerCpu, oursPeak, peerPeak;
        std::vector<double> oursCalls, peerCalls, oursRead, peerRead, oursOpenCpu, peerOpenCpu, oursGrowth, peerGrowth;
        std::vector<double> floorCpu;
        Run lastOurs, lastPeer;
        bool failed = false;
        for (int round = 0; round < rounds && !failed; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                if (turn == 1)
                    floorCpu.push_back(FileReadFloorMicros(argv[a + 1]));
                const bool oursTurn = (turn == 0) == (round % 2 == 0);
                const Run r = Spawn(oursTurn ? oursArgs : peerArgs);
                failed = failed || !r.ok;
                (oursTurn ? oursOpen : peerOpen).push_back(r.openToLast);
                if (oursTurn)
                    oursScan.push_back(r.openToScanEnd);
                (oursTurn ? oursWall : peerWall).push_back(r.wall);
                (oursTurn ? oursCpu : peerCpu).push_back(r.cpu);
                (oursTurn ? oursPeak : peerPeak).push_back(r.peakMiB);
                (oursTurn ? oursCalls : peerCalls).push_back(r.readCalls);
                (oursTurn ? oursRead : peerRead).push_back(r.readBytes);
                (oursTurn ? oursOpenCpu : peerOpenCpu).push_back(r.openCpu);
                (oursTurn ? oursGrowth : peerGrowth).push_back(r.peakMiB - r.startMiB);
                (oursTurn ? lastOurs : lastPeer) = r;
            }
        }
        if (failed) {
            std::printf("%-6s %-24s a side failed: no ratio\n", row.c_str(), argv[a + 1]);
            allEqual = false;
            continue;
        }
        // Frames must agree; bytes may differ only by the parameter sets in
        // front of key frames, which libavformat's Annex B filter writes with
        // shorter start codes (or, in FLV, leaves out): printed, not hidden.
        const bool equal = lastOurs.frames == lastPeer.frames;
        allEqual = allEqual && equal;
        const long long byteDifference =
            static_cast<long long>(lastOurs.bytes) - static_cast<long long>(lastPeer.bytes);
        const double oo = Median(oursOpen), po = Median(peerOpen), ow = Median(oursWall), pw = Median(peerWall);
        const double oc = Median(oursCpu), pc = Median(peerCpu);
        const double ooc = Median(oursOpenCpu), poc = Median(peerOpenCpu);
        std::printf("%-8s %-22s open to last frame: ours %8.2f ms (scan %.2f), peer %8.2f ms, peer/ours %.2f | cpu "
                    "of the open: ours %8.2f ms, peer %8.2f ms, peer/ours %.2f | whole process: ours %8.2f ms, peer "
                    "%8.2f ms, peer/ours %.2f, cpu ours %8.2f ms, peer %8.2f ms, peer/ours %.2f | peak rss: ours %.1f "
                    "MiB (+%.1f over the start), peer %.1f MiB (+%.1f) | reads of the open: ours %.0f calls %.1f MB, "
                    "peer %.0f calls %.1f MB | one read of the file: cpu %.2f ms | ours %lu frames %llu bytes, peer "
                    "%lu packets %llu bytes (ours - peer %+lld)%s\n",
                    row.c_str(), argv[a + 1], oo / 1e3, Median(oursScan) / 1e3, po / 1e3, po / oo, ooc / 1e3,
                    poc / 1e3, poc / ooc, ow / 1e3, pw / 1e3, pw / ow, oc / 1e3, pc / 1e3, pc / oc, Median(oursPeak),
                    Median(oursGrowth), Median(peerPeak), Median(peerGrowth), Median(oursCalls), Median(oursRead) / 1e6,
                    Median(peerCalls), Median(peerRead) / 1e6, Median(floorCpu) / 1e3, lastOurs.frames,
                    lastOurs.bytes, lastPeer.frames, lastPeer.bytes, byteDifference, equal ? "" : "  FRAME COUNTS DIFFER");
        std::fflush(stdout);
    }
    return allEqual ? 0 : 1;
}
