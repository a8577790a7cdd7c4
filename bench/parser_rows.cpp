// Whole parser paths against libavformat on the same file, in one process:
//   file rows:   the index scan to its end (its callback answering -1 to
//                every frame, as the play engine's does: no frame data
//                during the scan), then SP_GetFrameByIndex for every entry
//                (the way a player walks a file);
//   stream rows: the file read in 64 KiB blocks and pushed to a stream
//                parser of the given type, every frame pulled, then flushed.
// The peer opens the same file and reads every packet (av_read_frame loop,
// with the raw demuxer named for the elementary streams). Both sides count
// frames and bytes so that a row doing less work shows. Rounds alternate
// ours and the peer, the order flipping each round; the medians and the
// ratio peer / ours (above 1: we are faster) are printed. Pin the process
// with taskset (parser_rows.sh does) so both run on the same cores.
//
// Usage: strovin_parser_rows_bench <rounds> <row> <file> [...]
//        strovin_parser_rows_bench dump|dump-peer <row> <file>
//        (one line per frame of ours or of the peer, to compare outputs)
// A row is file:<type> or stream:<type> with the peer's demuxer after a
// comma (file:15,mov or stream:23,hevc); "-" lets libavformat probe.
#include "AlternatingRounds.h"
#include "ParserScanEnd.h"
#include "StreamParser/StreamParserApi.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Row {
    bool file = true;
    int streamType = 0;
    std::string peerFormat; // empty: probed
};

bool ParseRow(const std::string& text, Row& row)
{
    const size_t colon = text.find(':');
    const size_t comma = text.find(',');
    if (colon == std::string::npos || comma == std::string::npos || comma < colon)
        return false;
    const std::string kind = text.substr(0, colon);
    if (kind != "file" && kind != "stream")
        return false;
    row.file = kind == "file";
    row.streamType = std::atoi(text.substr(colon + 1, comma - colon - 1).c_str());
    row.peerFormat = text.substr(comma + 1);
    if (row.peerFormat == "-")
        row.peerFormat.clear();
    return true;
}

struct Totals {
    size_t frames = 0;
    unsigned long long bytes = 0;
};

// Called with every frame handed out; dump mode prints them.
using FrameSink = void (*)(const SP_FRAME_INFO&, size_t number);

void Count(Totals& t, const SP_FRAME_INFO& frame, FrameSink sink)
{
    if (!frame.frameData)
        return;
    if (sink)
        sink(frame, t.frames);
    ++t.frames;
    t.bytes += frame.frameDataLen;
}

Totals OursFile(const Row& row, const char* path, FrameSink sink)
{
    Totals t;
    ScanEnd scan;
    const intptr_t h = SP_CreateFileParserEx(row.streamType, path, ScanEnd::OnIndex, &scan);
    if (!h)
        return t;
    scan.Wait();
    int count = 0;
    SP_GetIndexCount(h, -1, &count);
    for (int i = 0; i < count; ++i) {
        SP_INDEX_INFO index;
        SP_FRAME_INFO frame;
        std::memset(&index, 0, sizeof(index));
        std::memset(&frame, 0, sizeof(frame));
        index.index = static_cast<uint32_t>(i);
        if (SP_GetFrameByIndex(h, &index, &frame) == 0)
            Count(t, frame, sink);
    }
    SP_Destroy(h);
    return t;
}

Totals OursStream(const Row& row, const char* path, FrameSink sink)
{
    Totals t;
    FILE* in = std::fopen(path, "rb");
    if (!in)
        return t;
    const intptr_t h = row.streamType ? SP_CreateStreamParserEx(row.streamType, 0) : SP_CreateStreamParser(0);
    std::vector<unsigned char> block(64 * 1024);
    auto pull = [&] {
        SP_FRAME_INFO frame;
        while (SP_GetOneFrame(h, &frame) == 0)
            Count(t, frame, sink);
    };
    for (;;) {
        const size_t got = std::fread(block.data(), 1, block.size(), in);
        if (got == 0)
            break;
        SP_ParseData(h, block.data(), static_cast<int>(got));
        pull();
    }
    SP_FlushBuffer(h);
    pull();
    SP_Destroy(h);
    std::fclose(in);
    return t;
}

Totals Ours(const Row& row, const char* path, FrameSink sink = nullptr)
{
    return row.file ? OursFile(row, path, sink) : OursStream(row, path, sink);
}

Totals Peer(const Row& row, const char* path, bool dump = false)
{
    Totals t;
    const AVInputFormat* format = row.peerFormat.empty() ? nullptr : av_find_input_format(row.peerFormat.c_str());
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, path, format, nullptr) != 0)
        return t;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(ctx, packet) >= 0) {
        if (dump)
            std::printf("%zu %d %016llx\n", t.frames, packet->size,
                        static_cast<unsigned long long>(std::hash<std::string>()(
                            std::string(reinterpret_cast<const char*>(packet->data), size_t(packet->size)))));
        ++t.frames;
        t.bytes += static_cast<unsigned long long>(packet->size);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&ctx);
    return t;
}

// One line per frame: what a change must keep (bytes, type, stamps, sizes).
void PrintFrame(const SP_FRAME_INFO& f, size_t number)
{
    const std::string bytes(reinterpret_cast<const char*>(f.frameData), f.frameDataLen);
    // Where the body starts inside the data; -1 when it is elsewhere.
    const bool inside = f.frameBody >= f.frameData && f.frameBody <= f.frameData + f.frameDataLen;
    const long long bodyAt = f.frameBody && inside ? static_cast<long long>(f.frameBody - f.frameData) : -1;
    std::printf("%zu %d %d %d %d %u %016llx %lld %u ts=%d seq=%d rate=%d %dx%d %d/%d/%d st=%u\n", number,
                f.frameType, f.frameSubType, f.encodeType, f.streamType, f.frameDataLen,
                static_cast<unsigned long long>(std::hash<std::string>()(bytes)), bodyAt, f.frameBodyLen,
                f.timeStamp, f.frameSeq, f.frameRate, f.width, f.height, f.samplesPerSec, f.bitsPerSample,
                f.channels, f.frameStatus);
}

} // namespace

int main(int argc, char** argv)
{
    av_log_set_level(AV_LOG_ERROR);
    const bool dumpPeer = argc == 4 && std::strcmp(argv[1], "dump-peer") == 0;
    if (argc == 4 && (dumpPeer || std::strcmp(argv[1], "dump") == 0)) {
        Row row;
        if (!ParseRow(argv[2], row))
            return 2;
        if (dumpPeer)
            Peer(row, argv[3], true);
        else
            Ours(row, argv[3], PrintFrame);
        return 0;
    }
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <rounds> <row> <file> [<row> <file>...] | dump|dump-peer <row> <file>\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    for (int a = 2; a + 1 < argc; a += 2) {
        Row row;
        if (!ParseRow(argv[a], row)) {
            std::printf("%s: not a row\n", argv[a]);
            continue;
        }
        const char* path = argv[a + 1];
        Totals ours, peer;
        const AlternatingMedians m = TimeAlternating(
            rounds, [&] { ours = Ours(row, path); },
            [&] {
                peer = Peer(row, path);
                return peer.frames > 0;
            });
        std::printf("%-14s %-28s ours %8.1f ms (%zu frames, %llu bytes)  libavformat %8.1f ms (%zu packets, "
                    "%llu bytes)  ",
                    argv[a], path, m.ours * 1000, ours.frames, ours.bytes, m.peer * 1000, peer.frames, peer.bytes);
        PrintRatio("libavformat", m);
        std::fflush(stdout);
    }
    return 0;
}
