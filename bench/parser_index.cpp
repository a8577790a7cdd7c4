// Index building by SP_CreateFileParserEx, from the call to the end of the
// scan, for every format with a file reader that ffmpeg (or mkvmerge) can
// write, against `ffprobe -show_packets` walking the same file. Inputs are
// made once into the working directory. Printed per format: both times and
// the ratio ffprobe / ours (above 1: we are faster). The maker's own formats
// (QXAV, ZIRU, QXPS) and SVAC have no outside writer and are not measured.
#include "BestSeconds.h"
#include "StreamParser/StreamParserApi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

const char kVideo[] = "-f lavfi -i testsrc=size=1280x720:rate=25 -t 60 -pix_fmt yuv420p ";
const char kBoth[] = "-f lavfi -i testsrc=size=1280x720:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
                     "-t 60 -pix_fmt yuv420p ";

struct Format {
    const char* name;
    const char* file;
    std::string ffmpegArgs; // empty: made by mkvmerge from the MP4
    int streamType;
};

const Format kFormats[] = {
    {"mp4", "parser_index.mp4", std::string(kBoth) + "-c:v libx264 -preset ultrafast -g 50 -b:v 4M -c:a aac", 15},
    {"mkv", "parser_index.mkv", "", 19},
    {"avi", "parser_index.avi", std::string(kBoth) + "-c:v mpeg4 -g 50 -b:v 4M -c:a mp2", 14},
    {"flv", "parser_index.flv", std::string(kBoth) + "-c:v libx264 -preset ultrafast -g 50 -b:v 4M -c:a aac", 18},
    {"wav", "parser_index.wav", "-f lavfi -i sine=frequency=440:sample_rate=48000 -t 600 -c:a pcm_s16le", 17},
    {"h264", "parser_index.h264", std::string(kVideo) + "-c:v libx264 -preset ultrafast -g 50 -b:v 4M -f h264", 22},
    {"h265", "parser_index.h265",
     std::string(kVideo) + "-c:v libx265 -preset ultrafast -x265-params log-level=none:keyint=50 -b:v 4M -f hevc", 23},
    {"m2v", "parser_index.m2v", std::string(kVideo) + "-c:v mpeg2video -g 12 -b:v 4M -f mpeg2video", 25},
    {"m4v", "parser_index.m4v", std::string(kVideo) + "-c:v mpeg4 -g 12 -b:v 4M -f m4v", 21},
};

bool Exists(const char* path)
{
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    return probe.good() && probe.tellg() > 0;
}

bool Make(const Format& f)
{
    if (Exists(f.file))
        return true;
    std::string command;
    if (f.ffmpegArgs.empty()) {
        if (!Make(kFormats[0]))
            return false;
        command = std::string("mkvmerge -q -o ") + f.file + " " + kFormats[0].file + " >/dev/null";
    } else {
        command = "ffmpeg -nostdin -y -loglevel error " + f.ffmpegArgs + " " + f.file;
    }
    return std::system(command.c_str()) == 0 && Exists(f.file);
}

struct Scan {
    std::atomic<bool> done{false};
    std::atomic<size_t> entries{0};
};

int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void* user)
{
    Scan* scan = static_cast<Scan*>(user);
    if (!frame && !index)
        scan->done = true;
    else
        ++scan->entries;
    return 0;
}

size_t OursOnce(const Format& f)
{
    Scan scan;
    const intptr_t h = SP_CreateFileParserEx(f.streamType, f.file, OnIndex, &scan);
    if (!h)
        return 0;
    while (!scan.done)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    SP_Destroy(h);
    return scan.entries;
}

size_t ProbeOnce(const Format& f)
{
    const std::string command = std::string("ffprobe -v error -show_packets -of compact ") + f.file + " | wc -l";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return 0;
    unsigned long lines = 0;
    if (std::fscanf(pipe, "%lu", &lines) != 1)
        lines = 0;
    ::pclose(pipe);
    return lines;
}

} // namespace

int main()
{
    for (const Format& f : kFormats) {
        if (!Make(f)) {
            std::printf("%-5s could not be made\n", f.name);
            continue;
        }
        size_t entries = 0;
        size_t packets = 0;
        const double ours = BestSeconds([&] { entries = OursOnce(f); });
        const double probe = BestSeconds([&] { packets = ProbeOnce(f); });
        std::printf("%-5s ours %8.1f ms (%zu entries), ffprobe -show_packets %8.1f ms (%zu packets), "
                    "ratio ffprobe/ours %.2f\n",
                    f.name, ours * 1000, entries, probe * 1000, packets, probe / ours);
    }
    return 0;
}
