// The peer of open_once_ours: libavformat opens the file, reads every packet
// and closes it, as one whole process.
extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file\n", argv[0]);
        return 2;
    }
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, argv[1], nullptr, nullptr) != 0) return 1;
    avformat_find_stream_info(ctx, nullptr);
    AVPacket* packet = av_packet_alloc();
    unsigned frames = 0;
    unsigned long long bytes = 0;
    while (av_read_frame(ctx, packet) == 0) {
        ++frames;
        bytes += unsigned(packet->size);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&ctx);
    std::printf("%u frames, %llu bytes\n", frames, bytes);
    return 0;
}
