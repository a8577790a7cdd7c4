/* Plays a file whose video FFmpeg's decoder complains about (its argument:
 * an H.264 transport stream with damaged slices) to its end through the
 * play engine, with no window: what FFmpeg's own log says of it reaches
 * standard error at the caller's console level alone. */
#define _POSIX_C_SOURCE 200809L /* nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <time.h>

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
    fprintf(stderr, "damaged_file: %s (%d frames)\n", what, atomic_load(&g_frames));
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) return fail("usage: damaged_file FILE");
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return fail("PLAY_GetFreePort");
    const int p = (int)port;
    if (!PLAY_SetDecCallBackEx(p, onDecoded, NULL)) return fail("PLAY_SetDecCallBackEx");
    if (!PLAY_SetFileEndCallBack(p, onEnd, NULL)) return fail("PLAY_SetFileEndCallBack");
    if (!PLAY_OpenFile(p, argv[1])) return fail("PLAY_OpenFile");
    if (!PLAY_Play(p, NULL)) return fail("PLAY_Play");
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 6000 && !atomic_load(&g_ended); ++i) nanosleep(&tick, NULL);
    if (!atomic_load(&g_ended)) return fail("the file did not end within 60 s");
    if (atomic_load(&g_frames) == 0) return fail("no picture decoded");
    PLAY_Stop(p);
    if (!PLAY_CloseFile(p)) return fail("PLAY_CloseFile");
    return 0;
}
