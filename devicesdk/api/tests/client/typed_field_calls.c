/* A C caller of the typed-control, traffic, field, camera, access, course,
 * drone and split families: it sees only the exported header and libstrovin.
 * Arguments: the device's address and port. It logs in, sends a test mail
 * through the extended control, starts a POS search, reads the arming modes,
 * asks whether a method is listed, sets a composed channel's temporary split
 * and reads it back into a record of an older, shorter size, sets two split
 * windows' sources in one request, chooses locks to upgrade, reads an
 * attendance user with its photo, receives one drone parameter push, names
 * a smart lock's user and reads a page of its users, reads the parking-space
 * status of two lanes and a video input's capabilities, attaches to a serial
 * device and takes one push of its bytes (saying "serial attached" when the
 * device may push),
 * refuses what must be refused, and logs out; it exits 0 when every answer
 * was the one expected. */
#define _POSIX_C_SOURCE 200809L
#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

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

/* The drone parameters of the first push, copied on the SDK's thread. */
static tagNET_UAVPARAM_VALUE g_params[2];
static unsigned int g_paramCount;
static atomic_int g_pushed;

static void onParams(long attachHandle, struct tagNET_UAVPARAM_VALUE* values, unsigned int count, long long user)
{
    (void)attachHandle;
    (void)user;
    if (atomic_load(&g_pushed)) return;
    g_paramCount = count;
    memcpy(g_params, values, (count < 2 ? count : 2) * sizeof values[0]);
    atomic_store(&g_pushed, 1);
}

/* The push comes when the device sends it: a generous bound, polled. */
static int pushArrived(void)
{
    const struct timespec step = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 6000 && !atomic_load(&g_pushed); ++i) nanosleep(&step, NULL);
    return atomic_load(&g_pushed);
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

static int calls(LLONG login)
{

    struct TestMail mail = {sizeof mail}, mailed = {sizeof mailed};
    if (!CLIENT_ControlDeviceEx(login, 0x10014, &mail, &mailed, 5000)) return fail("test mail");
    struct PosFindIn find;
    memset(&find, 0, sizeof find);
    find.dwSize = sizeof find;
    struct PosFindOut found = {sizeof found, 0, 0};
    if (!CLIENT_StartFind(login, CLIENT_FIND_POS_EXCHANGE, &find, &found, 5000) || found.nToken != 7) return fail("POS search");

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

    tagNET_IN_SELECT_UPDATE_LOCK_INFO locks;
    memset(&locks, 0, sizeof locks);
    locks.dwSize = sizeof locks;
    locks.nLockNum = 3;
    for (int i = 0; i < 3; ++i) locks.nChannel[i] = 5 + i;
    tagNET_OUT_SELECT_UPDATE_LOCK_INFO chosen = {sizeof chosen};
    if (!CLIENT_SelectLockToUpdate(login, &locks, &chosen, 5000)) return fail("lock selection");

    tagNET_IN_ATTENDANCE_GetUSER who;
    memset(&who, 0, sizeof who);
    who.dwSize = sizeof who;
    strcpy(who.szUserID, "u17");
    char photo[16] = {0};
    tagNET_OUT_ATTENDANCE_GetUSER user;
    memset(&user, 0, sizeof user);
    user.dwSize = sizeof user;
    user.nMaxLength = sizeof photo;
    user.pbyPhotoData = photo;
    if (!CLIENT_Attendance_GetUser(login, &who, &user, 5000)) return fail("attendance user");
    if (strcmp(user.stuUserInfo.szUserName, "Ada") != 0 || user.stuUserInfo.emAuthority != 2 ||
        user.stuUserInfo.nPhotoLength != 4 || memcmp(photo, "JPEG", 4) != 0)
        return fail("attendance user's record");

    tagNET_IN_ATTACH_UAVPARAM watch = {sizeof watch, onParams, 0};
    tagNET_OUT_ATTACH_UAVPARAM watching = {sizeof watching};
    const LLONG params = CLIENT_AttachUAVParam(login, &watch, &watching, 5000);
    if (!params) return fail("drone parameter attach");
    if (!pushArrived()) return fail("drone parameter push");
    if (g_paramCount != 2 || g_params[0].emParamType != 17 || g_params[0].fValue != 42.5f ||
        g_params[1].emParamType != 2 || g_params[1].fValue != 1.0f)
        return fail("drone parameter values");
    if (!CLIENT_DetachUAVParam(params)) return fail("drone parameter detach");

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

    return 0;
}

int main(int argc, char** argv)
{
    return runLoggedIn(argc, argv, calls);
}
