/* A C caller of the RTSP client that sees only its installed header and
 * libstrovin, and follows the sequence the header gives: start up, create a
 * handle, start it on the URL over TCP, set up every announced medium when
 * the session is ready, play, count the frames, close, destroy and clean up.
 * Argument: the URL of a live H.264 stream. It exits 0 when the session
 * reached "playing" and delivered frames, and calls on a null handle were
 * refused. */
#define _POSIX_C_SOURCE 200809L /* nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "StreamApp/RtspClientApi.h"

static atomic_int g_frames;
static atomic_int g_state;

static void onFrame(const char* data, int length, void* user)
{
    (void)data, (void)user;
    if (length > 0) atomic_fetch_add(&g_frames, 1);
}

static void onState(int state, void* user)
{
    (void)user;
    atomic_store(&g_state, state);
}

static void pause10ms(void)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    nanosleep(&tick, NULL);
}

/* Waits up to `seconds` for the state, or a failure. */
static int waitState(int wanted, int seconds)
{
    for (int i = 0; i < seconds * 100; ++i) {
        const int state = atomic_load(&g_state);
        if (state == wanted) return 1;
        if (state == 1) return 0;
        pause10ms();
    }
    return 0;
}

static int fail(const char* what)
{
    fprintf(stderr, "rtsp_play: %s (state %d, %d frames)\n", what, atomic_load(&g_state), atomic_load(&g_frames));
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) return fail("usage: rtsp_play URL");
    if (stream_start_up() != 0) return fail("stream_start_up");

    /* A null handle is refused, and so is a null callback record. */
    struct rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
    if (stream_play(NULL, &play) != -1 || stream_setup(NULL, 0) != -1 || stream_close(NULL) != -1 ||
        stream_getMediaTotal(NULL) != -1 || stream_getSdpInfo(NULL) != NULL || create_handler(NULL, NULL) != NULL)
        return fail("a null handle was not refused");
    stream_pause(NULL);
    destroy_handler(NULL);

    const struct rtsp_client_cb callbacks = {onFrame, onState, 0};
    rtsp_client_handle* handle = create_handler(&callbacks, NULL);
    if (handle == NULL) return fail("create_handler");
    struct rtsp_start_param start;
    memset(&start, 0, sizeof start);
    snprintf(start.url, sizeof start.url, "%s", argv[1]);
    start.conn = 0;
    start.sock = 0;
    start.play = play;
    if (stream_start(handle, &start) != 0) return fail("stream_start");
    if (!waitState(2, 20)) return fail("the session did not become ready");
    const int media = stream_getMediaTotal(handle);
    if (media < 1) return fail("no media announced");
    for (int i = 0; i < media; ++i)
        if (stream_setup(handle, i) != 0) return fail("stream_setup");
    if (stream_play(handle, &play) != 0) return fail("stream_play");
    if (!waitState(4, 20)) return fail("the session did not play");
    for (int i = 0; i < 3000 && atomic_load(&g_frames) < 25; ++i) pause10ms();
    if (atomic_load(&g_frames) < 25) return fail("fewer than 25 frames in 30 s");
    if (stream_close(handle) != 0) return fail("stream_close");
    destroy_handler(handle);
    if (stream_clean_up() != 0) return fail("stream_clean_up");
    return 0;
}
