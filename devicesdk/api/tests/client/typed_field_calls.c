/* A C caller of the typed-control, traffic, field, camera, access, course
 * and drone families: it sees only the exported header and libstrovin.
 * Arguments: the device's address and port. It logs in, sends a test mail
 * through the extended control, starts a POS search, reads the arming modes,
 * asks whether a method is listed, names a smart lock's user and reads a
 * page of its users, reads the parking-space status of two lanes and a
 * video input's capabilities, attaches to a serial device and takes one
 * push of its bytes (saying "serial attached" when the device may push),
 * refuses what must be refused, and logs out; it exits 0 when every answer
 * was the one expected. */
#define _POSIX_C_SOURCE 200809L
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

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

/* The bytes of the first serial push, as their sum and count. */
static atomic_int g_serialPushed, g_serialSum, g_serialCount;

static void onSerialData(LLONG login, LLONG attach, tagNET_CB_DEVCOMM_DATA* data, LLONG user)
{
    (void)login;
    (void)attach;
    (void)user;
    if (atomic_load(&g_serialPushed)) return;
    int sum = 0;
    for (int i = 0; i < data->nDataLen; ++i) sum += data->pData[i];
    atomic_store(&g_serialSum, sum);
    atomic_store(&g_serialCount, data->nDataLen);
    atomic_store(&g_serialPushed, 1);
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

    tagNET_IN_SET_SMART_LOCK_USERNAME name;
    memset(&name, 0, sizeof name);
    name.dwSize = sizeof name;
    name.emType = 2;
    strcpy(name.szSN, "LOCK-7");
    strcpy(name.szUserID, "u-1");
    strcpy(name.szName, "Front door");
    tagNET_OUT_SET_SMART_LOCK_USERNAME named = {sizeof named};
    if (!CLIENT_SetSmartLockUsername(login, &name, &named, 5000)) return fail("smart lock user name");
    tagNET_IN_GET_SMART_LOCK_REGISTER_INFO page;
    memset(&page, 0, sizeof page);
    page.dwSize = sizeof page;
    strcpy(page.szSN, "LOCK-7");
    page.nOffset = 3;
    static tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO users;
    users.dwSize = sizeof users;
    if (!CLIENT_GetSmartLockRegisterInfo(login, &page, &users, 5000)) return fail("smart lock users");
    if (users.nTotal != 40 || users.nReturnNum != 2 || users.stuRegisterInfo[0].emType != 1 ||
        strcmp(users.stuRegisterInfo[0].szName, "Front door") || users.stuRegisterInfo[1].emType != 0 ||
        strcmp(users.stuRegisterInfo[1].szUserID, "u-2"))
        return fail("smart lock users: not the device's page");

    /* Two elements of the caller's array: the second one lies a whole
     * record after the first. */
    int lanes[2] = {1, 3};
    tagNET_IN_GET_PARKINGSPACE_STATUS spaceIn = {sizeof spaceIn, 5000, 0, lanes, 2};
    static tagNET_LANE_PARKINGSPACE_STATUS spaces[2];
    for (int i = 0; i < 2; ++i) spaces[i].dwSize = sizeof spaces[i];
    tagNET_OUT_GET_PARKINGSPACE_STATUS spaceOut = {sizeof spaceOut, spaces, 2, 0};
    if (!CLIENT_GetParkingSpaceStatus(login, &spaceIn, &spaceOut)) return fail("parking spaces");
    if (spaceOut.nRetStatus != 2 || spaces[1].nLane != 3 || spaces[1].nPictureId != 12 ||
        strcmp(spaces[1].stuTrafficCar.szPlateNumber, "B456") || spaces[1].stuTrafficCar.nSpeed != 30 ||
        strcmp(spaces[0].stuTrafficCar.szPlateNumber, "A123"))
        return fail("parking spaces: not the device's status");

    tagQX_IN_GET_VIDEO_IN_CAPS capsIn = {sizeof capsIn, 3};
    tagQX_OUT_GET_VIDEO_IN_CAPS capsOut;
    memset(&capsOut, 0, sizeof capsOut);
    capsOut.dwSize = sizeof capsOut;
    capsOut.stuCaps.dwSize = sizeof capsOut.stuCaps;
    if (!CLIENT_GetVideoInCaps(login, &capsIn, &capsOut, 5000)) return fail("video input caps");
    if (capsOut.stuCaps.dwAdapterType != 0x12 || capsOut.stuCaps.nGain != 1 || capsOut.stuCaps.nPhase != 0)
        return fail("video input caps: not the device's");

    tagNET_IN_ATTACH_DEVCOMM serialIn = {sizeof serialIn, 2, onSerialData, 0};
    tagNET_OUT_ATTACH_DEVCOMM serialOut = {sizeof serialOut};
    const LLONG serial = CLIENT_AttachDevComm(login, &serialIn, &serialOut, 5000);
    if (!serial) return fail("serial attach");
    fprintf(stderr, "serial attached\n");
    const struct timespec tenMs = {0, 10000000};
    for (int waited = 0; !atomic_load(&g_serialPushed) && waited < 3000; ++waited) nanosleep(&tenMs, NULL);
    if (!atomic_load(&g_serialPushed) || atomic_load(&g_serialCount) != 3 || atomic_load(&g_serialSum) != 1 + 2 + 255)
        return fail("serial push");
    if (!CLIENT_DetachDevComm(serial)) return fail("serial detach");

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
