/* A program that decodes H.264 with FFmpeg itself, beside a play port that
 * plays a file FFmpeg's decoder complains about (its argument: an H.264
 * transport stream with damaged slices). FFmpeg's log is one per process and
 * its level is the program's: quieted with av_log_set_level(AV_LOG_QUIET),
 * neither its own damaged packets nor the port's file may print a line of
 * FFmpeg's, and the level still reads quiet at the end. With the level set
 * to error, its own damaged packet is said on standard error again, unless
 * the caller's console level (STROVIN_LOG_LEVEL=none) takes it away. */
#define _POSIX_C_SOURCE 200809L /* dup, fileno, nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libavcodec/avcodec.h>
#include <libavutil/log.h>

#include "play/PlayApi.h"

static atomic_int g_frames;
static atomic_int g_ended;

static void onDecoded(int port, char* data, int size, FRAME_INFO* info, void* user, int frameID)
{
    (void)port, (void)data, (void)info, (void)user, (void)frameID;
    if (size > 0) atomic_fetch_add(&g_frames, 1);
}

static void onEnd(int port, void* user)
{
    (void)port, (void)user;
    atomic_store(&g_ended, 1);
}

static int fail(const char* what)
{
    fprintf(stderr, "quiet_ffmpeg_host: %s\n", what);
    return 1;
}

/* Standard error goes to a scratch file while the program looks at what is
 * written there; the scratch is passed on when it is given back. */
typedef struct Capture {
    FILE* scratch;
    int saved;
} Capture;

static int captureStart(Capture* c)
{
    fflush(stderr);
    c->scratch = tmpfile();
    c->saved = dup(2);
    return c->scratch && c->saved >= 0 && dup2(fileno(c->scratch), 2) >= 0;
}

/* How many lines of FFmpeg's ("[h264 @ 0x...] ...") were written. */
static int captureEnd(Capture* c)
{
    fflush(stderr);
    dup2(c->saved, 2);
    close(c->saved);
    rewind(c->scratch);
    int lines = 0;
    char line[2048];
    while (fgets(line, sizeof line, c->scratch)) {
        if (strstr(line, " @ 0x")) ++lines;
        fputs(line, stderr);
    }
    fclose(c->scratch);
    return lines;
}

/* One IDR slice whose picture parameter set never came: FFmpeg's decoder
 * says "non-existing PPS 0 referenced" at its error level. */
static void decodeDamaged(AVCodecContext* context, AVPacket* packet)
{
    static const uint8_t slice[] = {0x00, 0x00, 0x00, 0x01, 0x65, 0x88, 0x84, 0x00, 0x21, 0xff, 0xfe, 0xf6,
                                    0xf0, 0xfe, 0x05, 0x36, 0x56, 0x04, 0x50, 0x96, 0x7b, 0x3f, 0x53, 0xe1};
    uint8_t* data = av_malloc(sizeof slice + AV_INPUT_BUFFER_PADDING_SIZE);
    if (data == NULL) return;
    memcpy(data, slice, sizeof slice);
    memset(data + sizeof slice, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    if (av_packet_from_data(packet, data, (int)sizeof slice) < 0) {
        av_free(data);
        return;
    }
    avcodec_send_packet(context, packet);
    av_packet_unref(packet);
    AVFrame* frame = av_frame_alloc();
    if (frame == NULL) return;
    while (avcodec_receive_frame(context, frame) == 0) av_frame_unref(frame);
    av_frame_free(&frame);
}

int main(int argc, char** argv)
{
    if (argc != 2) return fail("usage: quiet_ffmpeg_host FILE");
    av_log_set_level(AV_LOG_QUIET);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : NULL;
    AVPacket* packet = av_packet_alloc();
    if (context == NULL || packet == NULL || avcodec_open2(context, codec, NULL) < 0)
        return fail("FFmpeg's H.264 decoder does not open");

    Capture quiet;
    if (!captureStart(&quiet)) return fail("standard error cannot be looked at");
    unsigned int port = 0;
    int opened = PLAY_GetFreePort(&port) && PLAY_SetDecCallBackEx((int)port, onDecoded, NULL) &&
                 PLAY_SetFileEndCallBack((int)port, onEnd, NULL) && PLAY_OpenFile((int)port, argv[1]) &&
                 PLAY_Play((int)port, NULL);
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; opened && i < 6000 && !atomic_load(&g_ended); ++i) {
        if (i % 10 == 0) decodeDamaged(context, packet);
        nanosleep(&tick, NULL);
    }
    if (opened) {
        PLAY_Stop((int)port);
        PLAY_CloseFile((int)port);
    }
    const int quietLines = captureEnd(&quiet);
    if (!opened) return fail("the port does not play the file");
    if (!atomic_load(&g_ended)) return fail("the file did not end within 60 s");
    if (atomic_load(&g_frames) == 0) return fail("the port decoded no picture");
    if (quietLines != 0) return fail("FFmpeg wrote lines while the program had quieted it");
    if (av_log_get_level() != AV_LOG_QUIET) return fail("the program's FFmpeg level was changed");

    av_log_set_level(AV_LOG_ERROR);
    Capture loud;
    if (!captureStart(&loud)) return fail("standard error cannot be looked at");
    decodeDamaged(context, packet);
    const int loudLines = captureEnd(&loud);
    const char* level = getenv("STROVIN_LOG_LEVEL");
    const int consoleShows = level == NULL || strcmp(level, "none") != 0;
    if (consoleShows && loudLines == 0) return fail("FFmpeg's error at the program's error level was not shown");
    if (!consoleShows && loudLines != 0) return fail("FFmpeg's error was shown at STROVIN_LOG_LEVEL=none");
    if (av_log_get_level() != AV_LOG_ERROR) return fail("the program's FFmpeg level was changed");

    av_packet_free(&packet);
    avcodec_free_context(&context);
    return 0;
}
