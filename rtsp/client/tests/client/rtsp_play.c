/* A C caller of the RTSP client that sees only its installed header and
 * libstrovin, and follows the sequence the header gives: start up, create a
 * handle, start it on the URL over TCP, set up every announced medium when
 * the session is ready, play, count the frames, close, destroy and clean up.
 * Argument: the URL of a live H.264 stream. It exits 0 when the session
 * reached "playing" and delivered frames, each in the framing the header
 * describes, and calls on a null handle were refused. */
#define _POSIX_C_SOURCE 200809L /* nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "RtspCallerSteps.h"
#include "StreamApp/RtspClientApi.h"

static atomic_int g_framed; /* frames framed as the header says */
static atomic_int g_keys;

static unsigned le32(const unsigned char* p)
{
    return (unsigned)p[0] | (unsigned)p[1] << 8 | (unsigned)p[2] << 16 | (unsigned)p[3] << 24;
}

/* The library's framing: a 24-byte header with the magic, the kind and the
 * whole length, whose byte 23 sums the others, and an 8-byte trailer. */
static int framed(const unsigned char* f, int length)
{
    if (length < 32 || memcmp(f, "QXAV", 4) != 0 || le32(f + 12) != (unsigned)length) return 0;
    unsigned char sum = 0;
    for (int i = 0; i < 23; ++i) sum = (unsigned char)(sum + f[i]);
    return sum == f[23] && memcmp(f + length - 8, "qxav", 4) == 0 && le32(f + length - 4) == (unsigned)length;
}

static void onFrame(const char* data, int length, void* user)
{
    (void)user;
    if (length <= 0) return;
    const unsigned char* f = (const unsigned char*)data;
    if (framed(f, length)) atomic_fetch_add(&g_framed, 1);
    if (length > 4 && f[4] == RTSP_CLIENT_FRAME_VIDEO_KEY) atomic_fetch_add(&g_keys, 1);
    atomic_fetch_add(&g_frames, 1);
}

static int fail(const char* what)
{
    fprintf(stderr, "rtsp_play: %s (state %d, %d frames)\n", what, atomic_load(&g_state), atomic_load(&g_frames));
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) return fail("usage: rtsp_play URL");
    if (stream_start_up() != RTSP_CLIENT_OK) return fail("stream_start_up");

    /* A null handle is refused, and so is a null callback record. */
    struct rtsp_play_param play = {0, 0.0f, 0.0f, 1.0f};
    if (stream_play(NULL, &play) != RTSP_CLIENT_ERROR || stream_setup(NULL, 0) != RTSP_CLIENT_ERROR ||
        stream_close(NULL) != RTSP_CLIENT_ERROR || stream_getMediaTotal(NULL) != RTSP_CLIENT_ERROR ||
        stream_getSdpInfo(NULL) != NULL || create_handler(NULL, NULL) != NULL)
        return fail("a null handle was not refused");
    stream_pause(NULL);
    destroy_handler(NULL);

    const struct rtsp_client_cb callbacks = {onFrame, onState, RTSP_CLIENT_STREAM_RECEIVE};
    rtsp_client_handle* handle = create_handler(&callbacks, NULL);
    if (handle == NULL) return fail("create_handler");
    const struct rtsp_start_param start = tcpStart(argv[1], play);
    if (stream_start(handle, &start) != RTSP_CLIENT_OK) return fail("stream_start");
    const char* failed = playEveryMedium(handle, &play);
    if (failed) return fail(failed);
    if (stream_close(handle) != RTSP_CLIENT_OK) return fail("stream_close");
    if (atomic_load(&g_framed) != atomic_load(&g_frames)) return fail("a frame not in the header's framing");
    if (atomic_load(&g_keys) < 1) return fail("no key picture");
    destroy_handler(handle);
    if (stream_clean_up() != RTSP_CLIENT_OK) return fail("stream_clean_up");
    return 0;
}
