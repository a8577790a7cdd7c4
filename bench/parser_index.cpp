// Index building by SP_CreateFileParserEx, from the call to the end of the
// scan, for every format with a file reader that ffmpeg (or mkvmerge) can
// write, against libavformat in this process reading every packet of the
// same file (av_read_frame to the end), in alternating rounds. Inputs are
// made once into the working directory. Printed per format: both medians and
// the ratio libavformat / ours (above 1: we are faster). The maker's own formats
// (QXAV, ZIRU, QXPS) and SVAC have no outside writer and are not measured.
#include "AlternatingRounds.h"
#include "StreamParser/StreamParserApi.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

extern "C" {
#include <libavformat/avformat.h>
}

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

// Packets libavformat reads from the file; 0 when it cannot open it.
size_t LibavformatOnce(const Format& f)
{
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, f.file, nullptr, nullptr) != 0)
        return 0;
    size_t packets = 0;
    if (avformat_find_stream_info(context, nullptr) >= 0) {
        AVPacket* packet = av_packet_alloc();
        while (packet && av_read_frame(context, packet) >= 0) {
            ++packets;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&context);
    return packets;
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
        const AlternatingMedians m = TimeAlternating(
            5, [&] { entries = OursOnce(f); }, [&] { return (packets = LibavformatOnce(f)) > 0; });
        std::printf("%-5s ours %8.1f ms (%zu entries), libavformat %8.1f ms (%zu packets), ", f.name, m.ours * 1000,
                    entries, m.peer * 1000, packets);
        PrintRatio("libavformat", m);
    }
    return 0;
}
