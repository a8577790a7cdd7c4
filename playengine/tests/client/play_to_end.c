/* A C caller of the play engine that sees only the installed headers: it
 * plays a file opened by name, then the bytes of a second file pushed in
 * pieces, each to its end with no window (decoding without showing), and
 * counts the pictures and sound frames the decode callback gets.
 * Arguments: FILE VIDEO AUDIO STREAM VIDEO AUDIO, each count as ffprobe read
 * it. It exits 0 when every count is the expected one. */
#define _POSIX_C_SOURCE 200809L
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "play/PlayApi.h"

typedef struct Counts {
    atomic_int pictures;
    atomic_int sounds;
    atomic_int ends;
} Counts;

static void on_decode(int port, char* data, int size, FRAME_INFO* info, void* user, int frame)
{
    (void)port;
    (void)data;
    (void)size;
    (void)frame;
    Counts* counts = user;
    if (info->nDataType == PLAY_DATA_YUV420)
        atomic_fetch_add(&counts->pictures, 1);
    else if (info->nDataType == PLAY_DATA_AUDIO16 || info->nDataType == PLAY_DATA_AUDIO8)
        atomic_fetch_add(&counts->sounds, 1);
}

static void on_end(int port, void* user)
{
    (void)port;
    atomic_fetch_add(&((Counts*)user)->ends, 1);
}

static void sleep_ms(long ms)
{
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

/* Waits up to two minutes for the file end callback. */
static int wait_for_end(Counts* counts)
{
    for (int waited = 0; waited < 120000; waited += 10) {
        if (atomic_load(&counts->ends) > 0) return 1;
        sleep_ms(10);
    }
    return 0;
}

static int check(int got, int wanted, const char* what)
{
    if (got == wanted) return 0;
    fprintf(stderr, "play_to_end: %s: %d, not %d\n", what, got, wanted);
    return 1;
}

static int take_port(Counts* counts)
{
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return -1;
    if (!PLAY_SetDecCallBackEx((int)port, on_decode, counts) || !PLAY_SetFileEndCallBack((int)port, on_end, counts))
        return -1;
    return (int)port;
}

static int play_file(char* path, int pictures, int sounds)
{
    Counts counts = {0, 0, 0};
    const int port = take_port(&counts);
    if (port < 0 || !PLAY_OpenFile(port, path)) {
        fprintf(stderr, "play_to_end: %s does not open\n", path);
        return 1;
    }
    int failed = check(PLAY_Play(port, NULL), 1, "PLAY_Play of the file with no window");
    failed += check(wait_for_end(&counts), 1, "the file's end is reported");
    failed += check(atomic_load(&counts.pictures), pictures, "pictures of the file");
    failed += check(atomic_load(&counts.sounds), sounds, "sound frames of the file");
    failed += check(PLAY_GetLastError(port), PLAY_NOERROR, "the file port's last error");
    failed += check(PLAY_Stop(port), 1, "PLAY_Stop of the file");
    failed += check(PLAY_CloseFile(port), 1, "PLAY_CloseFile");
    return failed;
}

static int play_pushed(const char* path, int pictures, int sounds)
{
    FILE* in = fopen(path, "rb");
    if (in == NULL) {
        fprintf(stderr, "play_to_end: %s cannot be read\n", path);
        return 1;
    }
    Counts counts = {0, 0, 0};
    const int port = take_port(&counts);
    int failed = check(port >= 0, 1, "a port for the pushed stream");
    /* A recording pushed in pieces: every frame plays, none is dropped as late. */
    failed += check(PLAY_SetStreamOpenMode(port, PLAY_STREAM_FILE_STREAM), 1, "PLAY_SetStreamOpenMode");
    failed += check(PLAY_OpenStream(port, NULL, 0, 1024 * 1024), 1, "PLAY_OpenStream");
    failed += check(PLAY_Play(port, NULL), 1, "PLAY_Play of the pushed stream with no window");
    unsigned char piece[4096];
    size_t got;
    while (failed == 0 && (got = fread(piece, 1, sizeof piece, in)) > 0) {
        /* A full buffer refuses the piece: it is pushed again once some has played. */
        int waited = 0;
        while (!PLAY_InputData(port, piece, (unsigned int)got) && waited < 120000) {
            sleep_ms(5);
            waited += 5;
        }
        failed += check(waited < 120000, 1, "the pushed stream's buffer takes every piece");
    }
    fclose(in);
    /* The end of a pushed stream is told: the parser then plays what it still holds. */
    failed += check(PLAY_Flush(port), 1, "PLAY_Flush");
    failed += check(wait_for_end(&counts), 1, "the pushed stream's end is reported");
    failed += check(atomic_load(&counts.pictures), pictures, "pictures of the pushed stream");
    failed += check(atomic_load(&counts.sounds), sounds, "sound frames of the pushed stream");
    failed += check(PLAY_GetBufferValue(port, PLAY_BUF_VIDEO_RENDER), 0, "pictures left to play");
    failed += check(PLAY_Stop(port), 1, "PLAY_Stop of the pushed stream");
    failed += check(PLAY_CloseStream(port), 1, "PLAY_CloseStream");
    return failed;
}

int main(int argc, char** argv)
{
    if (argc != 7) {
        fprintf(stderr, "usage: play_to_end FILE VIDEO AUDIO STREAM VIDEO AUDIO\n");
        return 2;
    }
    int failed = play_file(argv[1], atoi(argv[2]), atoi(argv[3]));
    failed += play_pushed(argv[4], atoi(argv[5]), atoi(argv[6]));
    return failed == 0 ? 0 : 1;
}
