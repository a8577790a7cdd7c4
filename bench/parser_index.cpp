// Index building of every file reader that has an outside writer, against
// libavformat reading every frame of the same file in-process (open, then an
// av_read_frame loop). Three lines of ours per format: the index scan alone
// (SP_CreateFileParserEx to the end-of-scan callback; it reads no payload, so
// its ratio is not like for like), the scan followed by reading every indexed
// frame back in order with SP_GetFrameByIndex, the way a player walks a file,
// and the same read back through SP_GetOneIndex. Rounds alternate ours and
// the peer, the order flipping each round; medians of the rounds are printed
// with the ratio peer / ours (above 1: we are faster).
// It runs unpinned and at 720p; parser_rows.sh runs the 1080p rows of the
// file and stream parsers pinned to one core beside the peer.
// Inputs are made once into the working directory. The maker's own formats
// (QXAV, ZIRU, QXPS) and SVAC have no outside writer and are not measured.
//
// Usage: strovin_parser_index_bench [rounds] [format...]
#include "StreamParser/StreamParserApi.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char kVideo[] = "-f lavfi -i testsrc=size=1280x720:rate=25 -t 300 -pix_fmt yuv420p ";
const char kBoth[] = "-f lavfi -i testsrc=size=1280x720:rate=25 -f lavfi -i sine=frequency=440:sample_rate=48000 "
                     "-t 300 -pix_fmt yuv420p ";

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

using Clock = std::chrono::steady_clock;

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

// The end of the scan is signalled by its callback, so the read-back starts
// the moment the scan ends.
struct Scan {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    std::atomic<size_t> entries{0};

    void Wait()
    {
        std::unique_lock<std::mutex> guard(lock);
        ended.wait(guard, [this] { return done; });
    }
};

int OnIndex(void*, SP_FRAME_INFO* frame, SP_INDEX_INFO* index, int, void* user)
{
    Scan* scan = static_cast<Scan*>(user);
    if (frame || index) {
        ++scan->entries;
        return 0;
    }
    std::lock_guard<std::mutex> guard(scan->lock);
    scan->done = true;
    scan->ended.notify_all();
    return 0;
}

struct Run {
    double seconds = 0;
    size_t frames = 0;
    unsigned long long bytes = 0;
};

enum class ReadBack { None, ByIndex, OneIndex };

// The scan, and then every entry fetched in index order (or none).
Run Ours(const Format& f, ReadBack readBack)
{
    Run run;
    const auto t0 = Clock::now();
    Scan scan;
    const intptr_t h = SP_CreateFileParserEx(f.streamType, f.file, OnIndex, &scan);
    if (!h)
        return run;
    scan.Wait();
    run.frames = scan.entries;
    if (readBack != ReadBack::None) {
        for (size_t i = 0; i < scan.entries; ++i) {
            SP_INDEX_INFO index;
            SP_FRAME_INFO frame;
            std::memset(&index, 0, sizeof(index));
            std::memset(&frame, 0, sizeof(frame));
            index.index = static_cast<uint32_t>(i);
            const int rc = readBack == ReadBack::ByIndex ? SP_GetFrameByIndex(h, &index, &frame)
                                                         : SP_GetOneIndex(h, static_cast<int>(i), &index, &frame);
            if (rc == 0 && frame.frameData)
                run.bytes += frame.frameDataLen;
        }
    }
    SP_Destroy(h);
    run.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return run;
}

Run Peer(const Format& f)
{
    Run run;
    const auto t0 = Clock::now();
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, f.file, nullptr, nullptr) == 0) {
        AVPacket* packet = av_packet_alloc();
        while (av_read_frame(ctx, packet) >= 0) {
            ++run.frames;
            run.bytes += static_cast<unsigned long long>(packet->size);
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        avformat_close_input(&ctx);
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return run;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool Wanted(const Format& f, int argc, char** argv)
{
    if (argc <= 2)
        return true;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], f.name) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    av_log_set_level(AV_LOG_ERROR);
    for (const Format& f : kFormats) {
        if (!Wanted(f, argc, argv))
            continue;
        if (!Make(f)) {
            std::printf("%-5s could not be made\n", f.name);
            continue;
        }
        std::vector<double> scanTimes, readTimes, oneTimes, peerTimes;
        Run scan, read, one, peer;
        for (int r = 0; r < rounds; ++r) {
            auto ours = [&] {
                scan = Ours(f, ReadBack::None);
                scanTimes.push_back(scan.seconds);
                read = Ours(f, ReadBack::ByIndex);
                readTimes.push_back(read.seconds);
                one = Ours(f, ReadBack::OneIndex);
                oneTimes.push_back(one.seconds);
            };
            auto theirs = [&] {
                peer = Peer(f);
                peerTimes.push_back(peer.seconds);
            };
            if (r % 2 == 0) {
                theirs();
                ours();
            } else {
                ours();
                theirs();
            }
        }
        if (peer.frames == 0) {
            std::printf("%-5s libavformat read no frame: no ratio\n", f.name);
            continue;
        }
        const double p = Median(peerTimes), s = Median(scanTimes), b = Median(readTimes), o = Median(oneTimes);
        std::printf("%-5s libavformat %7.1f ms (%zu packets, %llu bytes) | index alone %7.1f ms (%zu entries) "
                    "ratio %.2f | SP_GetFrameByIndex %7.1f ms (%llu bytes) ratio %.2f | SP_GetOneIndex %7.1f ms "
                    "(%llu bytes) ratio %.2f\n",
                    f.name, p * 1000, peer.frames, peer.bytes, s * 1000, scan.frames, p / s, b * 1000, read.bytes,
                    p / b, o * 1000, one.bytes, p / o);
    }
    return 0;
}
