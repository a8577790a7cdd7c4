/* A C caller of the typed-control, traffic, field, camera, access, course
 * drone and split families: it sees only the exported header and libstrovin.
 * Arguments: the device's address and port. It logs in, sends a test mail
 * through the extended control, starts a POS search, reads the arming modes,
 * asks whether a method is listed, sets a composed channel's temporary split
 * and reads it back into a record of an older, shorter size, sets two split
 * windows' sources in one request, refuses what must be refused, and logs
 * out; it exits 0 when every answer was the one expected. */
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"

/* The records of these requests travel as untyped pointers; the caller
 * lays them out itself. */
struct TestMail {
    uint32_t dwSize;
};
struct PosFindIn {
    uint32_t dwSize;
    int nChannel;
    NET_TIME_EX stuStartTime;
    NET_TIME_EX stuEndTime;
    char szGoods[4][32];
    int nFuzzy[4];
};
struct PosFindOut {
    uint32_t dwSize;
    uint32_t nToken;
    uint32_t nTotalCount;
};

static int fail(const char* step)
{
    fprintf(stderr, "%s (last error %#x)\n", step, CLIENT_GetLastError());
    return 1;
}

/* Two windows: channel 5 on the left half, channel 6 with its sound on the
 * right; then the device's split, read into a record that ends after its
 * first window, so the second must stay as the caller left it. */
static int temporarySplit(LLONG login)
{
    static tagNET_IN_SET_TEMP_SPLIT split;
    memset(&split, 0, sizeof split);
    split.dwSize = sizeof split;
    split.nComposeChannel = 3;
    split.emSplitMode = 4;
    split.nWindowNum = 2;
    const QX_RECT_REGION left = {0, 0, 4096, 8192}, right = {4096, 0, 8192, 8192};
    split.stuWindows[0].nChannel = 5;
    split.stuWindows[0].stuPosition = left;
    split.stuWindows[1].nChannel = 6;
    split.stuWindows[1].bAudio = TRUE;
    split.stuWindows[1].stuPosition = right;
    tagNET_OUT_SET_TEMP_SPLIT set = {sizeof set};
    if (!CLIENT_SetTempSplit(login, &split, &set, 5000)) return fail("temporary split");

    tagNET_IN_GET_TEMP_SPLIT ask = {sizeof ask, 3};
    static tagNET_OUT_GET_TEMP_SPLIT shown;
    memset(&shown, 0, sizeof shown);
    shown.dwSize = offsetof(tagNET_OUT_GET_TEMP_SPLIT, stuWindows[1]);
    shown.stuWindows[1].nChannel = -1;
    if (!CLIENT_GetTempSplit(login, &ask, &shown, 5000)) return fail("temporary split read");
    if (shown.emSplitMode != 9 || shown.nWindowNum != 2 || shown.stuWindows[0].nChannel != 7 ||
        !shown.stuWindows[0].bAudio || shown.stuWindows[0].stuPosition.nRight != 8192)
        return fail("temporary split as read");
    if (shown.stuWindows[1].nChannel != -1) return fail("temporary split written past the caller's size");
    return 0;
}

/* Windows 0 and 3 of output 1 get a source each, switching it to four
 * windows of group 1 on the way. */
static int multiWindowSources(LLONG login)
{
    static tagQX_SPLIT_SOURCE sources[2];
    memset(sources, 0, sizeof sources);
    const char* const addresses[2] = {"10.0.0.5", "10.0.0.6"};
    for (int i = 0; i < 2; ++i) {
        sources[i].dwSize = sizeof sources[i];
        sources[i].bEnable = TRUE;
        strcpy(sources[i].szIp, addresses[i]);
        sources[i].nPort = 37777;
        sources[i].nVideoChannel = i;
        strcpy(sources[i].szUserEx, "viewer");
    }
    int windows[2] = {0, 3};
    tagNET_IN_SPLIT_SET_MULTI_SOURCE in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.nChannel = 1;
    in.bSplitMode = TRUE;
    in.emSplitMode = 4;
    in.nGroupID = 1;
    in.pnWindows = windows;
    in.nWindowCount = 2;
    in.pstuSources = sources;
    tagNET_OUT_SPLIT_SET_MULTI_SOURCE out = {sizeof out};
    if (!CLIENT_SplitSetMultiSource(login, &in, &out, 5000)) return fail("multi-window sources");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    int error = 0;
    const LLONG login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
    if (!login) return fail("login");

    struct TestMail mail = {sizeof mail}, mailed = {sizeof mailed};
    if (!CLIENT_ControlDeviceEx(login, 0x10014, &mail, &mailed, 5000)) return fail("test mail");
    struct PosFindIn find;
    memset(&find, 0, sizeof find);
    find.dwSize = sizeof find;
    struct PosFindOut found = {sizeof found, 0, 0};
    if (!CLIENT_StartFind(login, 1, &find, &found, 5000) || found.nToken != 7) return fail("POS search");

    tagNET_IN_GET_DEFENCEMODE modeIn;
    memset(&modeIn, 0, sizeof modeIn);
    modeIn.dwSize = sizeof modeIn;
    tagNET_OUT_GET_DEFENCEMODE modeOut;
    memset(&modeOut, 0, sizeof modeOut);
    modeOut.dwSize = sizeof modeOut;
    if (!CLIENT_GetDefenceArmMode(login, &modeIn, &modeOut, 5000)) return fail("defence modes");

    int listed = -1;
    if (!CLIENT_QueryRpcMethod(login, "netApp.sendTestMail", &listed, 5000) || listed != 1) return fail("method");
    if (temporarySplit(login) || multiWindowSources(login)) return 1;

    /* Refusals: a wide-view code without a row, an unknown subscription,
     * the drone count of a login that is not one. */
    if (CLIENT_WideViewCtrl(login, 6, &mail, &mailed, 5000) || CLIENT_GetLastError() != 0x80000007u)
        return fail("wide view 6");
    if (CLIENT_DetachLanesState(12345) || CLIENT_GetLastError() != 0x80000004u) return fail("lanes detach");
    if (CLIENT_GetUAVMissonCount(0, NULL, NULL, 5000) != -1 || CLIENT_GetLastError() != 0x80000004u)
        return fail("drone count");

    if (!CLIENT_Logout(login)) return fail("logout");
    CLIENT_Cleanup();
    return 0;
}
