/* A C caller of the typed-control, traffic, field, camera, access, course
 * and drone families: it sees only the exported header and libstrovin.
 * Arguments: the device's address and port. It logs in, sends a test mail
 * through the extended control, starts a POS search, reads the arming modes,
 * asks whether a method is listed, refuses what must be refused, and logs
 * out; it exits 0 when every answer was the one expected. */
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
