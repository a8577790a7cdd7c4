/* The desktop client's road through the device SDK, as a C caller that sees
 * only the exported header and libstrovin: start-up, a login that blocks and
 * one that does not, live view, PTZ, talk, logouts and clean-up. The test
 * that runs it plays the devices; each step waits for what the devices send.
 *
 * usage: client_replay <host> <device A port> <device B port> <live bytes expected> <live output file>
 *                      <device C port> <device D port> <played output file> [<local address to search from>]
 *   device A: a newer device (live view, PTZ), logged in with CLIENT_LoginEx2
 *   device B: an older device (talk), logged in with CLIENT_StartLogin
 *   device C: the configuration road (state 82, channel titles and names,
 *             push receivers, state 9), a recorded file's tags and a matrix
 *             switch, logged in with CLIENT_Login
 *   device D: a recorder (record query, playback by time with a pause),
 *             logged in with CLIENT_LoginEx2
 *   with a local address the road begins with the device search and the
 *   account initialisation of the device found (inside the network
 *   namespace the test runs this program in)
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
    const char* host;
    const char* localIp;
    int portA, portB, portC, portD;
    LLONG loginC, loginD;
    const char* playedFile;
    FILE* played;
    atomic_int playEnded;
    atomic_int found;
    DEVICE_NET_INFO_EX device;
    long liveExpected;
    const char* liveFile;
    LLONG loginA, loginB;
    FILE* live;
    atomic_long liveBytes;
    atomic_int asyncDone, asyncOnline, asyncError;
    atomic_int heard;
    char heardBytes[64];
    atomic_int registered;
    char regSerial[48], regIp[64];
    uint16_t regPort;
};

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
    r->loginA = CLIENT_LoginEx2(r->host, r->portA, "admin", kPassword, CLIENT_LOGIN_TYPE_TCP, NULL, &info, &error);
    if (!r->loginA || error != 0) return fail("login A", "no login");
    fprintf(stderr, "login A: handle %ld, %d channels\n", r->loginA, info.nChanNum);
    return 0;
}

static int stepLiveView(struct replay* r)
{
    r->live = fopen(r->liveFile, "wb");
    if (!r->live) return fail("live view", "cannot write the output file");
    const LLONG view =
        CLIENT_StartRealPlay(r->loginA, 0, NULL, CLIENT_RTYPE_REALPLAY, onLiveData, NULL, (LLONG)r, 10000);
    if (!view) return fail("live view", "no live view");
    // The device streams once it reads this: packets that beat the start's
    // return reach the picture but no data callback.
    fprintf(stderr, "live view: started\n");
    WAIT_FOR(atomic_load(&r->liveBytes) >= r->liveExpected);
    const BOOL stopped = CLIENT_StopRealPlay(view);
    fclose(r->live);
    if (!stopped) return fail("live view", "stop refused");
    if (atomic_load(&r->liveBytes) != r->liveExpected) return fail("live view", "not every byte came");
    if (CLIENT_StopRealPlay(view) || CLIENT_GetLastError() != CLIENT_ERR_INVALID_HANDLE)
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
    if (CLIENT_Logout(r->loginA) || CLIENT_GetLastError() != CLIENT_ERR_INVALID_HANDLE)
        return fail("logout A", "a second logout passed");
    return 0;
}

static int stepLoginB(struct replay* r)
{
    const LLONG pending =
        CLIENT_StartLogin(r->host, r->portB, "admin", kPassword, CLIENT_LOGIN_TYPE_TCP, NULL, onLogin, (LLONG)r);
    if (!pending) return fail("login B", "not started");
    WAIT_FOR(atomic_load(&r->asyncDone));
    if (!atomic_load(&r->asyncOnline) || r->loginB != pending) return fail("login B", "no login");
    return 0;
}

static int stepTalk(struct replay* r)
{
    int format[3] = {1, 8, 8000}; /* PCM, 8 bits, 8000 Hz */
    if (!CLIENT_SetDeviceMode(r->loginB, CLIENT_DEVMODE_TALK_ENCODE, format)) return fail("talk", "format refused");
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

static void onFound(const DEVICE_NET_INFO_EX* device, void* user)
{
    struct replay* r = (struct replay*)user;
    if (atomic_load(&r->found)) return;
    r->device = *device;
    atomic_store(&r->found, 1);
}

static int stepSearch(struct replay* r)
{
    const LLONG search = CLIENT_StartSearchDevices(onFound, r, r->localIp);
    if (!search) return fail("search", "not started");
    WAIT_FOR(atomic_load(&r->found));
    /* The search's probes leave from the library's I/O thread, and a stop
       drops those not yet sent: the first answer can come before the last
       probe has left on a loaded machine. The road holds the search open a
       while so that every probe reaches the devices. */
    for (int held = 0; held < 30; ++held) pause10ms();
    if (!CLIENT_StopSearchDevices(search)) return fail("search", "stop refused");
    if (!atomic_load(&r->found)) return fail("search", "no device answered");
    fprintf(stderr, "search: %s at %s:%d\n", r->device.szMac, r->device.szIPAddress, r->device.nPort);
    return 0;
}

static int stepAccountInit(struct replay* r)
{
    tagNET_IN_INIT_DEVICE_ACCOUNT in;
    tagNET_OUT_INIT_DEVICE_ACCOUNT out;
    memset(&in, 0, sizeof in);
    memset(&out, 0, sizeof out);
    in.dwSize = sizeof in;
    out.dwSize = sizeof out;
    snprintf(in.szMac, sizeof in.szMac, "%s", r->device.szMac);
    snprintf(in.szUserName, sizeof in.szUserName, "admin");
    snprintf(in.szPwd, sizeof in.szPwd, "%s", kPassword);
    snprintf(in.szMail, sizeof in.szMail, "owner@example.org");
    in.byInitState = r->device.byInitState;
    in.byFindWays = 2; /* reset by mail */
    if (!CLIENT_InitDevAccount(&in, &out, 5000, r->localIp)) return fail("account init", "refused");
    return 0;
}

static int stepLoginC(struct replay* r)
{
    int error = -1;
    r->loginC = CLIENT_Login(r->host, r->portC, "admin", kPassword, NULL, &error);
    if (!r->loginC || error != 0) return fail("login C", "no login");
    return 0;
}

static int stepChannelCounts(struct replay* r)
{
    tagNET_DEV_CHN_COUNT_INFO counts;
    int returned = 0;
    memset(&counts, 0, sizeof counts);
    counts.dwSize = sizeof counts;
    if (!CLIENT_QueryDevState(r->loginC, 82, (char*)&counts, sizeof counts, &returned, 5000))
        return fail("state 82", "refused");
    if (returned != 60 || counts.stuVideoIn.nMaxTotal != 8 || counts.stuVideoOut.nCurTotal != 1)
        return fail("state 82", "not the device's counts");
    return 0;
}

static int stepChannelTitles(struct replay* r)
{
    const unsigned int size = 1024 * 1024; /* as the client asks */
    char* reply = calloc(1, size);
    AV_CFG_ChannelName names[4];
    unsigned int parsed = 0;
    int error = -1, ok;
    if (!reply) return fail("channel titles", "no memory");
    memset(names, 0, sizeof names);
    for (int i = 0; i < 4; ++i) names[i].nStructSize = sizeof names[i];
    ok = CLIENT_GetNewDevConfig(r->loginC, "ChannelTitle", -1, reply, size, &error, 5000) &&
         CLIENT_ParseData("ChannelTitle", reply, names, sizeof names, &parsed);
    free(reply);
    if (!ok) return fail("channel titles", "not read");
    if (parsed != 2 * sizeof names[0] || strcmp(names[0].szName, "Gate") || strcmp(names[1].szName, "Yard"))
        return fail("channel titles", "not the device's titles");
    return 0;
}

static int stepChannelNames(struct replay* r)
{
    char slots[32 * 16];
    int channels = 0;
    memset(slots, 0, sizeof slots);
    if (!CLIENT_QueryChannelName(r->loginC, slots, sizeof slots, &channels, 5000)) return fail("names", "refused");
    if (channels != 2 || strcmp(slots + 32, "Yard")) return fail("names", "not the device's names");
    return 0;
}

static int stepPushReceivers(struct replay* r)
{
    static const char* const ids[] = {"reg-1", "reg-2"};
    tagNET_MOBILE_PUSH_NOTIFY* cfg = calloc(1, sizeof *cfg);
    int error = 0, restart = 0;
    if (!cfg) return fail("push", "no memory");
    for (int i = 0; i < 2; ++i) {
        memset(cfg, 0, sizeof *cfg);
        cfg->dwSize = sizeof *cfg;
        snprintf(cfg->szRegisterID, sizeof cfg->szRegisterID, "%s", ids[i]);
        cfg->emServerType = 3;
        cfg->nPeriodOfValidity = 3600;
        snprintf(cfg->szPushServerAddr, sizeof cfg->szPushServerAddr, "push.example");
        cfg->nPushServerPort = 2195;
        snprintf(cfg->szUser, sizeof cfg->szUser, "admin");
        snprintf(cfg->szPassword, sizeof cfg->szPassword, "%s", kPassword);
        if (!CLIENT_SetMobileSubscribe(r->loginC, cfg, &error, &restart, 5000)) {
            free(cfg);
            return fail("push", "subscription refused");
        }
    }
    free(cfg);
    return 0;
}

static int stepTalkFormats(struct replay* r)
{
    QXDEV_TALKFORMAT_LIST* formats = calloc(1, sizeof *formats);
    int returned = 0, ok;
    if (!formats) return fail("state 9", "no memory");
    ok = CLIENT_QueryDevState(r->loginC, 9, (char*)formats, sizeof *formats, &returned, 5000) && returned == 4932 &&
         formats->nSupportNum == 1 && formats->type[0].encodeType == 14 && formats->type[0].dwSampleRate == 16000;
    free(formats);
    return ok ? 0 : fail("state 9", "not the device's formats");
}

/* A recorded file opened as a stream object: its tags read through the
 * handle the find wrote, then the stream closed, once only. */
static int stepFileStreamTags(struct replay* r)
{
    __NET_IN_FIND_FRAMEINFO_PRAM in;
    __NET_OUT_FIND_FRAMEINFO_PRAM out;
    tagNET_FILE_STREAM_TAG_INFO_EX tags[4];
    tagNET_IN_FILE_STREAM_GET_TAGS_INFO get;
    tagNET_OUT_FILE_STREAM_GET_TAGS_INFO got;
    memset(&in, 0, sizeof in);
    memset(&out, 0, sizeof out);
    memset(tags, 0, sizeof tags);
    memset(&got, 0, sizeof got);
    in.dwSize = sizeof in;
    in.stuCondition.ch = 2;
    in.stuCondition.starttime.dwYear = in.stuCondition.endtime.dwYear = 2026;
    in.stuCondition.starttime.dwMonth = in.stuCondition.endtime.dwMonth = 12;
    in.stuCondition.starttime.dwDay = in.stuCondition.endtime.dwDay = 17;
    in.stuCondition.starttime.dwHour = in.stuCondition.endtime.dwHour = 8;
    in.stuCondition.endtime.dwMinute = 1;
    out.dwSize = sizeof out;
    for (size_t i = 0; i < sizeof tags / sizeof tags[0]; ++i) tags[i].dwSize = sizeof tags[i];
    get.dwSize = sizeof get;
    got.dwSize = sizeof got;
    got.nMaxNumber = 4;
    got.pstuTagInfoEx = tags;
    if (!CLIENT_FindFrameInfo(r->loginC, &in, &out, 5000) || !out.lFindHandle) return fail("file stream", "not opened");
    if (!CLIENT_FileStreamGetTags(out.lFindHandle, &get, &got, 5000)) return fail("file stream", "tags refused");
    if (got.nRetTagsCount != 1 || strcmp(tags[0].szContext, "door") != 0 || tags[0].stuTime.dwSecond != 1)
        return fail("file stream", "not the device's tags");
    if (!CLIENT_FindFrameInfoClose(out.lFindHandle)) return fail("file stream", "close refused");
    if (CLIENT_FindFrameInfoClose(out.lFindHandle) || CLIENT_GetLastError() != 0x80000004)
        return fail("file stream", "closed twice");
    return 0;
}

/* Two inputs switched to one output in split mode 4. */
static int stepMatrixSwitch(struct replay* r)
{
    int inputs[2] = {1, 2}, outputs[1] = {0};
    tagNET_IN_MATRIX_SWITCH in;
    tagNET_OUT_MATRIX_SWITCH out;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.emSplitMode = 4;
    in.pnInputChannels = inputs;
    in.nInputChannelCount = 2;
    in.pnOutputChannels = outputs;
    in.nOutputChannelCount = 1;
    out.dwSize = sizeof out;
    if (!CLIENT_MatrixSwitch(r->loginC, &in, &out, 5000)) return fail("matrix switch", "refused");
    return 0;
}

/* The leading members of a traffic-flow record: the library fills as much
 * of each entry as its size reaches. */
struct flowRow {
    uint32_t dwSize;
    int nRecNo;
    int nChannel;
    int nLane;
    int nVehicles;
};

/* A record-set search of traffic-flow records: find, count, one page, close. */
static int stepRecordFinder(struct replay* r)
{
    _NET_IN_FIND_RECORD_PARAM find;
    _NET_OUT_FIND_RECORD_PARAM found;
    _NET_IN_QUEYT_RECORD_COUNT_PARAM ask;
    _NET_OUT_QUEYT_RECORD_COUNT_PARAM counted;
    _NET_IN_FIND_NEXT_RECORD_PARAM next;
    _NET_OUT_FIND_NEXT_RECORD_PARAM page;
    struct flowRow rows[4];
    tagFIND_RECORD_TRAFFICFLOW_CONDITION lane;
    memset(&lane, 0, sizeof lane);
    memset(&find, 0, sizeof find);
    memset(&found, 0, sizeof found);
    memset(&ask, 0, sizeof ask);
    memset(&counted, 0, sizeof counted);
    memset(&next, 0, sizeof next);
    memset(&page, 0, sizeof page);
    memset(rows, 0, sizeof rows);
    /* Lane 2 of channel 1; the times are left out. */
    lane.dwSize = sizeof lane;
    lane.abChannel = 1;
    lane.nChannel = 1;
    lane.abLane = 1;
    lane.nLane = 2;
    find.dwSize = sizeof find;
    find.emType = EM_RECORD_TRAFFIC_FLOW;
    find.pQueryCondition = &lane;
    found.dwSize = sizeof found;
    if (!CLIENT_FindRecord(r->loginC, &find, &found, 5000) || !found.lFindHandle)
        return fail("record finder", "not opened");
    ask.dwSize = sizeof ask;
    ask.lFindHandle = found.lFindHandle;
    counted.dwSize = sizeof counted;
    if (!CLIENT_QueryRecordCount(&ask, &counted, 5000) || counted.nRecordCount != 2)
        return fail("record finder", "not the device's count");
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) rows[i].dwSize = sizeof rows[i];
    next.dwSize = sizeof next;
    next.lFindHandle = found.lFindHandle;
    next.nFileCount = 4;
    page.dwSize = sizeof page;
    page.pRecordList = rows;
    page.nMaxRecordNum = 4;
    if (!CLIENT_FindNextRecord(&next, &page, 5000)) return fail("record finder", "page refused");
    if (page.nRetRecordNum != 2 || rows[1].nRecNo != 6 || rows[1].nVehicles != 12 || rows[2].nRecNo != 0)
        return fail("record finder", "not the device's records");
    if (!CLIENT_FindRecordClose(found.lFindHandle)) return fail("record finder", "close refused");
    if (CLIENT_FindRecordClose(found.lFindHandle) || CLIENT_GetLastError() != CLIENT_ERR_INVALID_HANDLE)
        return fail("record finder", "closed twice");
    return 0;
}

static int stepLogoutC(struct replay* r)
{
    if (!CLIENT_Logout(r->loginC)) return fail("logout C", "refused");
    return 0;
}

static int onPlayData(LLONG handle, uint32_t type, unsigned char* data, uint32_t size, LLONG user)
{
    struct replay* r = (struct replay*)user;
    (void)handle;
    if (type == 0) fwrite(data, 1, size, r->played);
    return 1;
}

static void onPlayPosition(LLONG handle, uint32_t total, uint32_t done, LLONG user)
{
    (void)handle;
    (void)total;
    if (done == 0xFFFFFFFFu) atomic_store(&((struct replay*)user)->playEnded, 1);
}

static NET_TIME recordTime(uint32_t second)
{
    NET_TIME t = {2026, 12, 17, 8, 0, second};
    return t;
}

static int stepLoginD(struct replay* r)
{
    NET_DEVICEINFO_Ex info;
    int error = -1;
    memset(&info, 0, sizeof info);
    r->loginD = CLIENT_LoginEx2(r->host, r->portD, "admin", kPassword, CLIENT_LOGIN_TYPE_TCP, NULL, &info, &error);
    if (!r->loginD || error != 0) return fail("login D", "no login");
    return 0;
}

static int stepRecordQuery(struct replay* r)
{
    NET_TIME from = recordTime(0), to = recordTime(20);
    NET_RECORDFILE_INFO files[8];
    int count = 0;
    memset(files, 0, sizeof files);
    if (!CLIENT_QueryRecordFile(r->loginD, 0, CLIENT_RECORD_FILE_ALL, &from, &to, NULL, files, sizeof files, &count,
                                5000, FALSE))
        return fail("record query", "refused");
    if (count != 3 || files[1].starttime.dwSecond != 4) return fail("record query", "not the device's recordings");
    return 0;
}

static int stepPlayback(struct replay* r)
{
    NET_TIME from = recordTime(0), to = recordTime(20);
    const struct timespec pause = {0, 100000000};
    r->played = fopen(r->playedFile, "wb");
    if (!r->played) return fail("playback", "cannot write the output file");
    const LLONG play = CLIENT_StartPlayBackByTime(r->loginD, 0, &from, &to, NULL, onPlayPosition, (LLONG)r,
                                                  onPlayData, (LLONG)r, NULL, 0, 5000);
    if (!play) {
        fclose(r->played);
        return fail("playback", "not started");
    }
    const BOOL paused = CLIENT_PausePlayBack(play, TRUE);
    nanosleep(&pause, NULL);
    const BOOL resumed = CLIENT_PausePlayBack(play, FALSE);
    WAIT_FOR(atomic_load(&r->playEnded));
    const BOOL stopped = CLIENT_StopPlayBack(play);
    fclose(r->played);
    if (!paused || !resumed) return fail("playback", "pause refused");
    if (!atomic_load(&r->playEnded)) return fail("playback", "did not reach its end");
    if (!stopped) return fail("playback", "stop refused");
    return 0;
}

static int stepLogoutD(struct replay* r)
{
    if (!CLIENT_Logout(r->loginD)) return fail("logout D", "refused");
    return 0;
}

static int onRegistered(LLONG server, char* ip, uint16_t port, int command, void* param, unsigned int length,
                        LLONG user)
{
    struct replay* r = (struct replay*)user;
    (void)server;
    if (command != CLIENT_LISTEN_REGISTERED || !param || !ip || atomic_load(&r->registered)) return 0;
    snprintf(r->regSerial, sizeof r->regSerial, "%.*s", (int)(length < 47 ? length : 47), (const char*)param);
    snprintf(r->regIp, sizeof r->regIp, "%s", ip);
    r->regPort = port;
    atomic_store(&r->registered, 1);
    return 0;
}

/* A listening server a registering device joins (on the port the test
 * names in CLIENT_REPLAY_LISTEN_PORT), answered, then stopped once. */
static int stepListen(struct replay* r)
{
    const char* port = getenv("CLIENT_REPLAY_LISTEN_PORT");
    char loopback[] = "127.0.0.1";
    if (!port) {
        fprintf(stderr, "listen: skipped (no port)\n");
        return 0;
    }
    const LLONG server = CLIENT_ListenServer(loopback, (uint16_t)atoi(port), 3000, onRegistered, (LLONG)r);
    if (!server) return fail("listen", "no server");
    fprintf(stderr, "listen: listening\n");
    WAIT_FOR(atomic_load(&r->registered));
    if (!atomic_load(&r->registered)) return fail("listen", "nobody registered");
    if (!CLIENT_ResponseDevReg(r->regSerial, r->regIp, r->regPort, TRUE)) return fail("listen", "answer refused");
    if (!CLIENT_StopListenServer(server)) return fail("listen", "stop refused");
    if (CLIENT_StopListenServer(server) || CLIENT_GetLastError() != CLIENT_ERR_INVALID_HANDLE)
        return fail("listen", "stopped twice");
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
    int onLan; /* needs the local address of the search */
} kSteps[] = {
    {"init", stepInit, 0},
    {"search", stepSearch, 1},
    {"account init", stepAccountInit, 1},
    {"login C", stepLoginC, 0},
    {"state 82", stepChannelCounts, 0},
    {"channel titles", stepChannelTitles, 0},
    {"names", stepChannelNames, 0},
    {"push", stepPushReceivers, 0},
    {"state 9", stepTalkFormats, 0},
    {"file stream", stepFileStreamTags, 0},
    {"matrix switch", stepMatrixSwitch, 0},
    {"record finder", stepRecordFinder, 0},
    {"logout C", stepLogoutC, 0},
    {"login A", stepLoginA, 0},
    {"live view", stepLiveView, 0},
    {"ptz", stepPtz, 0},
    {"logout A", stepLogoutA, 0},
    {"login D", stepLoginD, 0},
    {"record query", stepRecordQuery, 0},
    {"playback", stepPlayback, 0},
    {"logout D", stepLogoutD, 0},
    {"login B", stepLoginB, 0},
    {"talk", stepTalk, 0},
    {"logout B", stepLogoutB, 0},
    {"listen server", stepListen, 0},
    {"cleanup", stepCleanup, 0},
};

int main(int argc, char** argv)
{
    if (argc != 9 && argc != 10) {
        fprintf(stderr,
                "usage: %s <host> <device A port> <device B port> <live bytes> <live file> <device C port> "
                "<device D port> <played file> [<local address>]\n",
                argv[0]);
        return 2;
    }
    struct replay r;
    memset(&r, 0, sizeof r);
    r.host = argv[1];
    r.portA = atoi(argv[2]);
    r.portB = atoi(argv[3]);
    r.liveExpected = atol(argv[4]);
    r.liveFile = argv[5];
    r.portC = atoi(argv[6]);
    r.portD = atoi(argv[7]);
    r.playedFile = argv[8];
    r.localIp = argc == 10 ? argv[9] : NULL;
    for (size_t i = 0; i < sizeof kSteps / sizeof kSteps[0]; ++i) {
        if (kSteps[i].onLan && !r.localIp) {
            fprintf(stderr, "step %s: skipped (no local address)\n", kSteps[i].name);
            continue;
        }
        if (kSteps[i].run(&r) != 0) return 1;
        fprintf(stderr, "step %s: done\n", kSteps[i].name);
    }
    return 0;
}
