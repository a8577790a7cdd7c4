/* A C caller of the RTSP client that sees only its installed header and
 * libstrovin, and keeps the header's start-up and clean-up rules:
 * - ten rounds in one process of start up, create, start, set up, play 25
 *   frames, close, destroy and clean up, each playing and each clean-up back
 *   within a second;
 * - without a start-up in force a handle is refused, and so is a clean-up;
 * - the clean-up of the last start-up is refused while a session is open,
 *   and passes once it is closed; nested pairs keep the threads running;
 * - a start-up that cannot start the network threads (no descriptor left) is
 *   refused and counts nothing.
 * Argument: the URL of a live H.264 stream. It exits 0 when all of these
 * held. */
#define _POSIX_C_SOURCE 200809L /* nanosleep, clock_gettime */
#include <fcntl.h>
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "RtspCallerSteps.h"
#include "StreamApp/RtspClientApi.h"

enum { ROUNDS = 10, FRAMES = 25 };

static void onFrame(const char* data, int length, void* user)
{
    (void)data, (void)user;
    if (length > 0) atomic_fetch_add(&g_frames, 1);
}

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int fail(int round, const char* what)
{
    fprintf(stderr, "rtsp_rounds: round %d: %s (state %d, %d frames)\n", round, what, atomic_load(&g_state),
            atomic_load(&g_frames));
    return 1;
}

static const struct rtsp_client_cb kCallbacks = {onFrame, onState, RTSP_CLIENT_STREAM_RECEIVE};
static const struct rtsp_play_param kPlay = {0, 0.0f, 0.0f, 1.0f};

/* Creates a handle and starts it on the URL over TCP; NULL on failure. */
static rtsp_client_handle* startSession(const char* url)
{
    atomic_store(&g_frames, 0);
    atomic_store(&g_state, 0);
    rtsp_client_handle* handle = create_handler(&kCallbacks, NULL);
    if (handle == NULL) return NULL;
    const struct rtsp_start_param start = tcpStart(url, kPlay);
    if (stream_start(handle, &start) != RTSP_CLIENT_OK) {
        destroy_handler(handle);
        return NULL;
    }
    return handle;
}

/* Sets every medium up, plays and waits for the frames. */
static int play(int round, rtsp_client_handle* handle)
{
    const char* failed = playEveryMedium(handle, &kPlay);
    return failed ? fail(round, failed) : 0;
}

/* A start-up while no descriptor can be opened is refused and not counted. */
static int failedStartUp(void)
{
    struct rlimit kept;
    if (getrlimit(RLIMIT_NOFILE, &kept) != 0) return fail(0, "getrlimit");
    /* No descriptor above the lowest free one: the network threads' poll and
     * pipes cannot be made. */
    const int lowest = open("/dev/null", O_RDONLY);
    if (lowest < 0) return fail(0, "open /dev/null");
    close(lowest);
    struct rlimit none = kept;
    none.rlim_cur = (rlim_t)lowest;
    if (setrlimit(RLIMIT_NOFILE, &none) != 0) return fail(0, "setrlimit");
    const int refused = stream_start_up();
    if (setrlimit(RLIMIT_NOFILE, &kept) != 0) return fail(0, "setrlimit back");
    if (refused != RTSP_CLIENT_START_UP_FAILED) return fail(0, "a start-up without descriptors was not refused");
    if (create_handler(&kCallbacks, NULL) != NULL) return fail(0, "a failed start-up made a handle possible");
    if (stream_clean_up() != RTSP_CLIENT_NOT_STARTED_UP) return fail(0, "a failed start-up was counted");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 2) return fail(0, "usage: rtsp_rounds URL");
    const char* url = argv[1];

    /* Nothing before a start-up. */
    if (create_handler(&kCallbacks, NULL) != NULL) return fail(0, "a handle without a start-up");
    if (stream_clean_up() != RTSP_CLIENT_NOT_STARTED_UP) return fail(0, "a clean-up without a start-up");
    if (failedStartUp() != 0) return 1;

    for (int round = 1; round <= ROUNDS; ++round) {
        if (stream_start_up() != RTSP_CLIENT_OK) return fail(round, "stream_start_up");
        rtsp_client_handle* handle = startSession(url);
        if (handle == NULL) return fail(round, "create_handler or stream_start");
        if (play(round, handle) != 0) return 1;
        if (stream_close(handle) != RTSP_CLIENT_OK) return fail(round, "stream_close");
        destroy_handler(handle);
        const double before = now();
        if (stream_clean_up() != RTSP_CLIENT_OK) return fail(round, "stream_clean_up");
        const double took = now() - before;
        if (took > 1.0) {
            fprintf(stderr, "rtsp_rounds: round %d: the clean-up took %.2f s\n", round, took);
            return 1;
        }
        if (create_handler(&kCallbacks, NULL) != NULL) return fail(round, "a handle after the last clean-up");
    }

    /* A clean-up with a session open: nested pairs pass, the last is refused
     * and leaves the session playing, and passes once it is closed. */
    if (stream_start_up() != RTSP_CLIENT_OK || stream_start_up() != RTSP_CLIENT_OK)
        return fail(ROUNDS + 1, "stream_start_up");
    rtsp_client_handle* open = startSession(url);
    if (open == NULL) return fail(ROUNDS + 1, "create_handler or stream_start");
    if (play(ROUNDS + 1, open) != 0) return 1;
    if (stream_clean_up() != RTSP_CLIENT_OK) return fail(ROUNDS + 1, "the inner clean-up");
    const double before = now();
    if (stream_clean_up() != RTSP_CLIENT_SESSIONS_OPEN)
        return fail(ROUNDS + 1, "the last clean-up with a session open was not refused");
    if (now() - before > 1.0) return fail(ROUNDS + 1, "the refused clean-up waited");
    const int frames = atomic_load(&g_frames);
    for (int i = 0; i < 3000 && atomic_load(&g_frames) < frames + FRAMES; ++i) pause10ms();
    if (atomic_load(&g_frames) < frames + FRAMES) return fail(ROUNDS + 1, "the refused clean-up stopped the session");
    if (stream_close(open) != RTSP_CLIENT_OK) return fail(ROUNDS + 1, "stream_close");
    if (stream_clean_up() != RTSP_CLIENT_OK) return fail(ROUNDS + 1, "the clean-up after the close");
    /* A handle closed but not yet destroyed keeps no session. */
    destroy_handler(open);
    return 0;
}
