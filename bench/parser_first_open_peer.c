/* The peer's side of a first open, as a process of its own: libavformat
 * opens the file (with the demuxer named, or probing) and reads every
 * packet. Prints the packets, their bytes and the microseconds from the open
 * to the last packet.
 *
 * usage: strovin_parser_first_open_peer <demuxer or -> <file> */
#include <libavformat/avformat.h>

#include <stdio.h>
#include <string.h>
#include <time.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s <demuxer or -> <file>\n", argv[0]);
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    const AVInputFormat* format = strcmp(argv[1], "-") == 0 ? NULL : av_find_input_format(argv[1]);
    const double start = Now();
    AVFormatContext* ctx = NULL;
    if (avformat_open_input(&ctx, argv[2], format, NULL) != 0)
        return 1;
    AVPacket* packet = av_packet_alloc();
    unsigned long frames = 0;
    unsigned long long bytes = 0;
    while (av_read_frame(ctx, packet) >= 0) {
        ++frames;
        bytes += (unsigned long long)packet->size;
        av_packet_unref(packet);
    }
    const double end = Now();
    av_packet_free(&packet);
    avformat_close_input(&ctx);
    printf("%lu %llu %.1f\n", frames, bytes, end - start);
    return 0;
}
