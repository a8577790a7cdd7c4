/* The desktop client's road through the device SDK, as a C caller that sees
 * only the exported header and libstrovin: start-up, a login that blocks and
 * one that does not, live view, PTZ, talk, logouts and clean-up. The test
 * that runs it plays the devices; each step waits for what the devices send.
 *
 * usage: client_replay <device A port> <device B port> <live bytes expected> <live output file>
 *   device A: a newer device (live view, PTZ), logged in with CLIENT_LoginEx2
 *   device B: an older device (talk), logged in with CLIENT_StartLogin
 * Steps are a table: add a step function and its row to extend the road. */
#define _POSIX_C_SOURCE 200809L
#include "devicesdk/ClientSdk.h"

#include <math.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct replay {
    int portA, portB;
    long liveExpected;
    const char* liveFile;
    LLONG loginA, loginB;
    FILE* live;
    atomic_long liveBytes;
    atomic_int asyncDone, asyncOnline, asyncError;
    atomic_int heard;
    char heardBytes[64];
};

static const char* const kHost = "127.0.0.1";
static const char* const kPassword = "Replay-Pw-7d1";

static int fail(const char* step, const char* what)
{
    fprintf(stderr, "%s: %s (last error %#x)\n", step, what, CLIENT_GetLastError());
    return 1;
}

static void pause10ms(void)
{
    const struct timespec tenMs = {0, 10000000};
    nanosleep(&tenMs, NULL);
}

/* Polls a condition every 10 ms for up to 10 s. */
#define WAIT_FOR(condition)                                                  \
    do {                                                                     \
        for (int waited = 0; !(condition) && waited < 1000; ++waited) pause10ms(); \
    } while (0)

static void onDisconnect(LLONG lLoginID, char* ip, int port, LDWORD user)
{
    (void)user;
    fprintf(stderr, "disconnected: login %ld from %s:%d\n", lLoginID, ip ? ip : "?", port);
}

static void onLiveData(LLONG handle, unsigned int type, unsigned char* data, unsigned int size, int param, LLONG user)
{
    struct replay* r = (struct replay*)user;
    (void)handle;
    (void)param;
    if (type != 0) return;
    fwrite(data, 1, size, r->live);
    atomic_fetch_add(&r->liveBytes, (long)size);
}

static void onLogin(LLONG lLoginID, char* ip, int port, unsigned int online, NET_DEVICEINFO_Ex info, int error,
                    LLONG user, void* reserved)
{
    struct replay* r = (struct replay*)user;
    (void)ip;
    (void)port;
    (void)info;
    (void)reserved;
    r->loginB = lLoginID;
    atomic_store(&r->asyncOnline, (int)online);
    atomic_store(&r->asyncError, error);
    atomic_store(&r->asyncDone, 1);
}

static void onTalkAudio(LLONG handle, char* data, unsigned int size, unsigned char flag, LLONG user)
{
    struct replay* r = (struct replay*)user;
    (void)handle;
    if (flag != 1 || atomic_load(&r->heard)) return;
    if (size >= sizeof r->heardBytes) size = sizeof r->heardBytes - 1;
    memcpy(r->heardBytes, data, size);
    r->heardBytes[size] = 0;
    atomic_store(&r->heard, 1);
}

static int stepInit(struct replay* r)
{
    (void)r;
    if (!CLIENT_Init(onDisconnect, 0)) return fail("init", "CLIENT_Init failed");
    NET_PARAM param;
    memset(&param, 0, sizeof param);
    param.nWaittime = 5000;
    param.nConnectTryNum = 1;
    param.nGetDevInfoTime = 500; /* the stand-in devices leave information queries unanswered */
    CLIENT_SetNetworkParam(&param);
    CLIENT_SetConnectTime(5000, 1);
    if (!CLIENT_SetOptimizeMode(EM_OPT_TYPE_MOBILE_V1, NULL)) return fail("init", "optimize mode refused");
    return 0;
}

static int stepLoginA(struct replay* r)
{
    NET_DEVICEINFO_Ex info;
    int error = -1;
    memset(&info, 0, sizeof info);
    r->loginA = CLIENT_LoginEx2(kHost, r->portA, "admin", kPassword, 0, NULL, &info, &error);
    if (!r->loginA || error != 0) return fail("login A", "no login");
    fprintf(stderr, "login A: handle %ld, %d channels\n", r->loginA, info.nChanNum);
    return 0;
}

static int stepLiveView(struct replay* r)
{
    r->live = fopen(r->liveFile, "wb");
    if (!r->live) return fail("live view", "cannot write the output file");
    const LLONG view = CLIENT_StartRealPlay(r->loginA, 0, NULL, 0, onLiveData, NULL, (LLONG)r, 10000);
    if (!view) return fail("live view", "no live view");
    WAIT_FOR(atomic_load(&r->liveBytes) >= r->liveExpected);
    const BOOL stopped = CLIENT_StopRealPlay(view);
    fclose(r->live);
    if (!stopped) return fail("live view", "stop refused");
    if (atomic_load(&r->liveBytes) != r->liveExpected) return fail("live view", "not every byte came");
    if (CLIENT_StopRealPlay(view) || CLIENT_GetLastError() != 0x80000004u)
        return fail("live view", "a stopped view stopped again");
    return 0;
}

static int stepPtz(struct replay* r)
{
    /* Left-up on channel 0 at speeds 3 and 5, then its stop. */
    if (!CLIENT_QXPTZControlEx(r->loginA, 0, 6, 3, 5, 0, FALSE)) return fail("ptz", "move refused");
    if (!CLIENT_QXPTZControlEx(r->loginA, 0, 6, 0, 0, 0, TRUE)) return fail("ptz", "stop refused");
    return 0;
}

static int stepLogoutA(struct replay* r)
{
    if (!CLIENT_Logout(r->loginA)) return fail("logout A", "refused");
    if (CLIENT_Logout(r->loginA) || CLIENT_GetLastError() != 0x80000004u)
        return fail("logout A", "a second logout passed");
    return 0;
}

static int stepLoginB(struct replay* r)
{
    const LLONG pending = CLIENT_StartLogin(kHost, r->portB, "admin", kPassword, 0, NULL, onLogin, (LLONG)r);
    if (!pending) return fail("login B", "not started");
    WAIT_FOR(atomic_load(&r->asyncDone));
    if (!atomic_load(&r->asyncOnline) || r->loginB != pending) return fail("login B", "no login");
    return 0;
}

static int stepTalk(struct replay* r)
{
    int format[3] = {1, 8, 8000}; /* PCM, 8 bits, 8000 Hz */
    if (!CLIENT_SetDeviceMode(r->loginB, 2, format)) return fail("talk", "format refused");
    const LLONG talk = CLIENT_StartTalkEx(r->loginB, onTalkAudio, (LLONG)r);
    if (!talk) return fail("talk", "no talk");

    QX_AUDIO_FORMAT pcm;
    memset(&pcm, 0, sizeof pcm);
    pcm.nChannels = 1;
    pcm.wBitsPerSample = 16;
    pcm.nSamplesPerSec = 8000;
    if (!CLIENT_InitAudioEncode(pcm)) return fail("talk", "encoder refused");
    short samples[800]; /* 100 ms of a 500 Hz tone */
    for (int i = 0; i < 800; ++i) samples[i] = (short)(8000 * sin(2 * 3.14159265358979 * 500 * i / 8000.0));
    unsigned char encoded[900];
    unsigned int inLength = sizeof samples, outLength = sizeof encoded;
    if (!CLIENT_AudioEncode(talk, (unsigned char*)samples, &inLength, encoded, &outLength))
        return fail("talk", "encoding failed");
    if (CLIENT_TalkSendData(talk, (char*)encoded, outLength) != (LLONG)outLength) return fail("talk", "not sent");
    WAIT_FOR(atomic_load(&r->heard));
    if (!atomic_load(&r->heard) || strcmp(r->heardBytes, "device says hi") != 0)
        return fail("talk", "the device's audio did not come");
    CLIENT_ReleaseAudioEncode();
    if (!CLIENT_StopTalkEx(talk)) return fail("talk", "stop refused");
    return 0;
}

static int stepLogoutB(struct replay* r)
{
    if (!CLIENT_Logout(r->loginB)) return fail("logout B", "refused");
    return 0;
}

static int stepCleanup(struct replay* r)
{
    (void)r;
    CLIENT_Cleanup();
    if (CLIENT_GetLastError() != 0) return fail("cleanup", "not clean");
    return 0;
}

static const struct {
    const char* name;
    int (*run)(struct replay*);
} kSteps[] = {
    {"init", stepInit},       {"login A", stepLoginA},   {"live view", stepLiveView}, {"ptz", stepPtz},
    {"logout A", stepLogoutA}, {"login B", stepLoginB},  {"talk", stepTalk},          {"logout B", stepLogoutB},
    {"cleanup", stepCleanup},
};

int main(int argc, char** argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: %s <device A port> <device B port> <live bytes> <live file>\n", argv[0]);
        return 2;
    }
    struct replay r;
    memset(&r, 0, sizeof r);
    r.portA = atoi(argv[1]);
    r.portB = atoi(argv[2]);
    r.liveExpected = atol(argv[3]);
    r.liveFile = argv[4];
    for (size_t i = 0; i < sizeof kSteps / sizeof kSteps[0]; ++i) {
        if (kSteps[i].run(&r) != 0) return 1;
        fprintf(stderr, "step %s: done\n", kSteps[i].name);
    }
    return 0;
}
