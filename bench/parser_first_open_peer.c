/* The peer's side of a first open, as a process of its own: libavformat
 * opens the file (with the demuxer named, or probing) and reads every
 * packet. Its packets are brought to the form our frames have, so that both
 * hand out the same bytes: H.264 as Annex B with the parameter sets in front
 * of key frames (the h264_mp4toannexb filter, which passes Annex B input
 * through), AAC with an ADTS header in front. Prints the packets, their
 * bytes and the microseconds from the open to the last packet.
 *
 * usage: strovin_parser_first_open_peer <demuxer or -> <file> */
#define _POSIX_C_SOURCE 200809L /* clock_gettime */

#include "ProcessCounters.h"

#include <libavcodec/bsf.h>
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

#define MAX_STREAMS 16

/* The ADTS header of an AAC packet of `size` bytes; answers its length. */
static unsigned WriteAdts(const AVCodecParameters* codec, int size, unsigned char* out)
{
    static const int kRates[] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350};
    int rate = 4;
    for (int i = 0; i < 13; ++i)
        if (kRates[i] == codec->sample_rate)
            rate = i;
    const int profile = codec->profile >= 0 ? codec->profile : 1; /* AAC LC */
    const int channels = codec->ch_layout.nb_channels;
    const int length = size + 7;
    out[0] = 0xFF;
    out[1] = 0xF1;
    out[2] = (unsigned char)((profile << 6) | (rate << 2) | ((channels >> 2) & 1));
    out[3] = (unsigned char)(((channels & 3) << 6) | (length >> 11));
    out[4] = (unsigned char)(length >> 3);
    out[5] = (unsigned char)(((length & 7) << 5) | 0x1F);
    out[6] = 0xFC;
    return 7;
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s <demuxer or -> <file>\n", argv[0]);
        return 2;
    }
    av_log_set_level(AV_LOG_ERROR);
    const AVInputFormat* format = strcmp(argv[1], "-") == 0 ? NULL : av_find_input_format(argv[1]);
    const struct ProcessCounters before = TakeProcessCounters();
    const double start = Now();
    AVFormatContext* ctx = NULL;
    if (avformat_open_input(&ctx, argv[2], format, NULL) != 0)
        return 1;
    AVBSFContext* annexB[MAX_STREAMS] = {NULL};
    for (unsigned i = 0; i < ctx->nb_streams && i < MAX_STREAMS; ++i) {
        if (ctx->streams[i]->codecpar->codec_id != AV_CODEC_ID_H264)
            continue;
        if (av_bsf_alloc(av_bsf_get_by_name("h264_mp4toannexb"), &annexB[i]) < 0 ||
            avcodec_parameters_copy(annexB[i]->par_in, ctx->streams[i]->codecpar) < 0 || av_bsf_init(annexB[i]) < 0)
            return 1;
    }
    AVPacket* packet = av_packet_alloc();
    unsigned long frames = 0;
    unsigned long long bytes = 0;
    unsigned char adts[7];
    while (av_read_frame(ctx, packet) >= 0) {
        const unsigned index = (unsigned)packet->stream_index;
        AVBSFContext* filter = index < MAX_STREAMS ? annexB[index] : NULL;
        if (!filter) {
            ++frames;
            bytes += (unsigned long long)packet->size;
            if (ctx->streams[index]->codecpar->codec_id == AV_CODEC_ID_AAC)
                bytes += WriteAdts(ctx->streams[index]->codecpar, packet->size, adts);
            av_packet_unref(packet);
            continue;
        }
        if (av_bsf_send_packet(filter, packet) < 0)
            return 1;
        while (av_bsf_receive_packet(filter, packet) == 0) {
            ++frames;
            bytes += (unsigned long long)packet->size;
            av_packet_unref(packet);
        }
    }
    const double end = Now();
    for (unsigned i = 0; i < MAX_STREAMS; ++i)
        av_bsf_free(&annexB[i]);
    av_packet_free(&packet);
    avformat_close_input(&ctx);
    PrintOpen(frames, bytes, end - start, 0, before, TakeProcessCounters());
    return 0;
}
