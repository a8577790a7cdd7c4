// Our side of a first open, as a process of its own (as a player meets a
// file): the file parser scans the index to its end, then every entry is
// fetched with SP_GetFrameByIndex. The scan's index callback answers -1 to
// every frame, as the play engine's file source does (the index is built
// without frame data, and each frame is read once, by its fetch), or the
// answer given, 0 for the interface's default (frame data during the scan),
// or "none": no callback at all, the scan's end told by SP_GetProcess
// reaching 100, as a caller without one learns it. Prints the
// frames, their body bytes, the microseconds from the open to the last frame
// and those from the open to the scan's end (the rest is the fetching), and
// what the open cost (ProcessCounters.h).
//
// usage: strovin_parser_first_open_ours <stream type, 0 to detect> <file> [answer or none, default -1]
#include "ParserScanEnd.h"
#include "ProcessCounters.h"
#include "StreamParser/StreamParserApi.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <stream type, 0 to detect> <file> [answer or none, default -1]\n", argv[0]);
        return 2;
    }
    const int type = std::atoi(argv[1]);
    ScanEnd scan;
    const bool none = argc == 4 && std::strcmp(argv[3], "none") == 0;
    if (argc == 4 && !none)
        scan.answer = std::atoi(argv[3]);
    SP_INDEX_CALLBACK callback = none ? nullptr : ScanEnd::OnIndex;
    void* user = none ? nullptr : &scan;
    const ProcessCounters before = TakeProcessCounters();
    const auto start = std::chrono::steady_clock::now();
    const intptr_t h = type ? SP_CreateFileParserEx(type, argv[2], callback, user) : SP_CreateFileParser(argv[2], callback, user);
    if (!h)
        return 1;
    if (none)
        ScanEnd::WaitForProgress(h);
    else
        scan.Wait();
    const auto scanned = std::chrono::steady_clock::now();
    int count = 0;
    SP_GetIndexCount(h, -1, &count);
    unsigned long frames = 0;
    unsigned long long bytes = 0;
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        std::memset(&frame, 0, sizeof(frame));
        index.index = static_cast<uint32_t>(i);
        // The body: what a decoder is given (AVI's chunk header left out).
        if (SP_GetFrameByIndex(h, &index, &frame) == 0 && frame.frameBody) {
            ++frames;
            bytes += frame.frameBodyLen;
        }
    }
    const auto last = std::chrono::steady_clock::now();
    const double micros = std::chrono::duration<double, std::micro>(last - start).count();
    const double scanMicros = std::chrono::duration<double, std::micro>(scanned - start).count();
    SP_Destroy(h);
    PrintOpen(frames, bytes, micros, scanMicros, before, TakeProcessCounters());
    return 0;
}
