// One whole process of the file parser: the library is loaded at start-up
// (linked against libstrovin.so), the file given is scanned to its end,
// every indexed frame is fetched, and the parser is destroyed. Prints the
// number of frames and their bytes. Timed from outside by open_process.
#include "StreamParser/StreamParserApi.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

struct Scan {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    unsigned entries = 0;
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file\n", argv[0]);
        return 2;
    }
    Scan scan;
    const intptr_t h = SP_CreateFileParser(argv[1], OnIndex, &scan);
    if (!h) return 1;
    {
        std::unique_lock<std::mutex> guard(scan.lock);
        scan.ended.wait(guard, [&] { return scan.done; });
    }
    unsigned long long bytes = 0;
    for (unsigned i = 0; i < scan.entries; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof index);
        std::memset(&frame, 0, sizeof frame);
        index.index = i;
        if (SP_GetFrameByIndex(h, &index, &frame) == 0 && frame.frameData) bytes += frame.frameDataLen;
    }
    SP_Destroy(h);
    std::printf("%u frames, %llu bytes\n", scan.entries, bytes);
    return 0;
}
