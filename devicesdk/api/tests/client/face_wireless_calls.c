/* A C caller of the low-rate wireless and face-database families: it sees
 * only the exported header and libstrovin. Arguments: the device's address
 * and port. It logs in, subscribes to the low-rate wireless pairings and
 * waits for one paired peripheral to be pushed, detaches, adds a person with
 * one face picture to the face database, meets the refusals it must meet,
 * and logs out; it exits 0 when every answer was the one expected. */
#define _POSIX_C_SOURCE 200809L /* nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

_Static_assert(sizeof(tagNET_CODEID_INFO) == 144, "the pushed peripheral record");

/* The first pushed peripheral, copied on the SDK's thread: the record lives
 * only during the callback. */
static tagNET_CODEID_INFO g_paired;
static LLONG g_pushLogin, g_pushAttach, g_pushUser;
static int g_pushError = -1;
static atomic_int g_pushed;

static void onPaired(LLONG loginHandle, LLONG attachHandle, tagNET_CODEID_INFO* info, int errorType, LLONG user)
{
    if (atomic_load(&g_pushed)) return;
    g_pushLogin = loginHandle;
    g_pushAttach = attachHandle;
    g_pushUser = user;
    g_pushError = errorType;
    if (info) memcpy(&g_paired, info, sizeof g_paired);
    atomic_store(&g_pushed, 1);
}

/* The push comes when the device sends it: a generous bound, polled. */
static int pushArrived(void)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 6000 && !atomic_load(&g_pushed); ++i) nanosleep(&tick, NULL);
    return atomic_load(&g_pushed);
}

static int lowRateWireless(LLONG login)
{
    tagNET_IN_ATTACH_LOWRATEWPAN in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    tagNET_OUT_ATTACH_LOWRATEWPAN out = {sizeof out};
    if (CLIENT_AttachLowRateWPAN(login, &in, &out, 5000) || CLIENT_GetLastError() != 0x80000007u)
        return fail("attach without a callback");
    in.cbAttachLowRateWPANCB = onPaired;
    in.dwUser = 0x5eed;
    const LLONG attached = CLIENT_AttachLowRateWPAN(login, &in, &out, 5000);
    if (!attached) return fail("low-rate wireless attach");
    if (!pushArrived()) return fail("no paired peripheral pushed");
    if (g_pushLogin != login || g_pushAttach != attached || g_pushUser != 0x5eed || g_pushError != 0)
        return fail("push handles");
    if (g_paired.dwSize != 144 || g_paired.nWirelessId != ((uint64_t)3 << 32) + 17 || g_paired.emType != 2 ||
        strcmp(g_paired.szUser, "guard") || !g_paired.bEnable || strcmp(g_paired.szName, "back door") ||
        g_paired.nChannelID != 6 || g_paired.emMode != 1 || g_paired.emSenseMethod != 1 ||
        strcmp(g_paired.szSN, "LR-0042"))
        return fail("paired peripheral fields");
    if (!CLIENT_DetachLowRateWPAN(attached)) return fail("low-rate wireless detach");
    if (CLIENT_DetachLowRateWPAN(attached) || CLIENT_GetLastError() != 0x80000004u) return fail("second detach");
    return 0;
}

/* One person with one face picture; the picture's bytes travel behind the
 * request, located by the picture entry. */
static int addPerson(LLONG login)
{
    static unsigned char picture[1500];
    for (size_t i = 0; i < sizeof picture; ++i) picture[i] = (unsigned char)(i * 13 + 1);
    static __NET_IN_OPERATE_FACERECONGNITIONDB in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.emOperateType = 1;
    strcpy(in.stPersonInfo.szPersonName, "Mira");
    in.stPersonInfo.wYear = 1990;
    in.stPersonInfo.byMonth = 4;
    in.stPersonInfo.byDay = 9;
    strcpy(in.stPersonInfo.szID, "ID-0042");
    in.stPersonInfo.bySex = 2;
    in.stPersonInfo.byIDType = 2;
    in.stPersonInfo.byType = 4;
    strcpy(in.stPersonInfo.szCity, "Harbour");
    in.stPersonInfo.wFacePicNum = 1;
    in.stPersonInfo.szFacePicInfo[0].dwOffSet = 0;
    in.stPersonInfo.szFacePicInfo[0].dwFileLenth = sizeof picture;
    in.stPersonInfo.szFacePicInfo[0].wWidth = 320;
    in.stPersonInfo.szFacePicInfo[0].wHeight = 240;
    in.pBuffer = (char*)picture;
    in.nBufferLen = sizeof picture;
    __NET_OUT_OPERATE_FACERECONGNITIONDB out = {sizeof out};
    if (!CLIENT_OperateFaceRecognitionDB(login, &in, &out, 5000)) return fail("face database add");

    /* Delete by UID with no UIDs: refused before anything is sent. */
    in.emOperateType = 4;
    in.nUIDNum = 0;
    if (CLIENT_OperateFaceRecognitionDB(login, &in, &out, 5000) || CLIENT_GetLastError() != 0x80000007u)
        return fail("delete by no UID");
    return 0;
}

static int calls(LLONG login)
{
    return lowRateWireless(login) || addPerson(login);
}

int main(int argc, char** argv)
{
    return runLoggedIn(argc, argv, calls);
}
