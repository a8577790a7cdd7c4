/* What the RTSP C callers share: the frame count and the last state the
 * callbacks saw, waiting for a state, the start parameters of a URL over
 * TCP, and the steps from a started session to frames: every announced
 * medium set up, played, and the frames waited for. */
#ifndef RTSP_CALLER_STEPS_H
#define RTSP_CALLER_STEPS_H

#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "StreamApp/RtspClientApi.h"

static atomic_int g_frames;
static atomic_int g_state;

static inline void onState(int state, void* user)
{
    (void)user;
    atomic_store(&g_state, state);
}

static inline void pause10ms(void)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    nanosleep(&tick, NULL);
}

/* Waits up to `seconds` for the state, or a failure. */
static inline int waitState(int wanted, int seconds)
{
    for (int i = 0; i < seconds * 100; ++i) {
        const int state = atomic_load(&g_state);
        if (state == wanted) return 1;
        if (state == RTSP_CLIENT_STATE_FAILED) return 0;
        pause10ms();
    }
    return 0;
}

static inline struct rtsp_start_param tcpStart(const char* url, struct rtsp_play_param play)
{
    struct rtsp_start_param start;
    memset(&start, 0, sizeof start);
    snprintf(start.url, sizeof start.url, "%s", url);
    start.conn = RTSP_CLIENT_CONN_TCP;
    start.sock = RTSP_CLIENT_NO_SOCKET;
    start.play = play;
    return start;
}

/* Once the started session is ready, sets every medium up, plays and waits
 * up to 30 s for 25 frames; NULL when it got them, else the step that
 * failed. */
static inline const char* playEveryMedium(rtsp_client_handle* handle, const struct rtsp_play_param* play)
{
    if (!waitState(RTSP_CLIENT_STATE_READY, 20)) return "the session did not become ready";
    const int media = stream_getMediaTotal(handle);
    if (media < 1) return "no media announced";
    for (int i = 0; i < media; ++i)
        if (stream_setup(handle, i) != RTSP_CLIENT_OK) return "stream_setup";
    if (stream_play(handle, play) != RTSP_CLIENT_OK) return "stream_play";
    if (!waitState(RTSP_CLIENT_STATE_PLAYING, 20)) return "the session did not play";
    for (int i = 0; i < 3000 && atomic_load(&g_frames) < 25; ++i) pause10ms();
    if (atomic_load(&g_frames) < 25) return "fewer than 25 frames in 30 s";
    return NULL;
}

#endif
