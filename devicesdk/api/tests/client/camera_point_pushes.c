/* A C caller of the SCADA, traffic-camera and camera-state subscriptions: it
 * sees only the exported header and libstrovin. Arguments: the device's
 * address and port. For each subscription in turn it attaches, waits for the
 * one push the device then sends, reads the pushed record field by field and
 * detaches; it exits 0 when every record held what the device sent. */
#define _POSIX_C_SOURCE 200809L
#include <math.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

/* What a callback saw: its handle, and whether its record held the pushed values. */
typedef struct Seen {
    atomic_int calls;
    LLONG handle;
    int good;
} Seen;

/* Pushes come on the library's own thread; the device sends each one once it
 * has the attach, so a generous bound only matters when something is wrong. */
static int waitForCall(Seen* seen)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 3000 && atomic_load(&seen->calls) == 0; ++i) nanosleep(&tick, NULL);
    return atomic_load(&seen->calls) == 1;
}

static int near(double a, double b) { return fabs(a - b) < 1e-4; }

static LLONG g_login;

static void onPoints(long lLoginID, long lAttachHandle, tagNET_SCADA_NOTIFY_POINT_INFO_LIST* pInfo, uint32_t nBufLen,
                     long dwUser)
{
    Seen* seen = (Seen*)dwUser;
    const tagNET_SCADA_NOTIFY_POINT_INFO* yc = &pInfo->stuPointInfo[0];
    const tagNET_SCADA_NOTIFY_POINT_INFO* yx = &pInfo->stuPointInfo[1];
    seen->handle = lAttachHandle;
    seen->good = lLoginID == g_login && nBufLen == sizeof *pInfo && pInfo->dwSize == sizeof *pInfo &&
                 pInfo->nPointInfoNum == 2 && yc->dwSize == sizeof *yc && !strcmp(yc->szDevName, "meter") &&
                 yc->emPointType == 2 && !strcmp(yc->szPointName, "volts") && near(yc->fPointValue, 2.5) &&
                 yc->nPointValue == 0 && !strcmp(yc->szFSUID, "fsu1") && !strcmp(yc->szID, "t1") &&
                 !strcmp(yc->szDeviceID, "dev") && yc->stuRecordTime.dwYear == 2024 &&
                 yc->stuRecordTime.dwSecond == 9 && yx->emPointType == 3 && yx->nPointValue == 1 &&
                 yx->fPointValue == 0.0f;
    atomic_fetch_add(&seen->calls, 1);
}

static void onTrafficCamera(long lAttachHandle, tagNET_REMOTECAMERA_NOTIFY_INFO* pInfo, unsigned int nBufLen,
                            long long dwUser)
{
    Seen* seen = (Seen*)dwUser;
    const tagNET_WORKSTATE* work = &pInfo->stuWorkState;
    const tagNET_RS485_FLASH_LAMP_INFO* lamp = &pInfo->stuRS485FlashLamp[0];
    seen->handle = lAttachHandle;
    seen->good = nBufLen == sizeof *pInfo && pInfo->nChannel == 3 && work->bOnline == 1 &&
                 !strcmp(work->szVersion, "v2.1") && work->nCPUUsage == 17 && work->nStorageNum == 1 &&
                 work->stuStorages[0].emState == 3 && work->stuStorages[0].nPartitionNum == 1 &&
                 work->stuStorages[0].stuPartitions[0].dbTotalBytes == 1000.0 && work->nUpTimeTotal == 600 &&
                 work->dbMemFree == 512.0 && work->nNetRemain == 2048 && pInfo->nDetectorNum == 1 &&
                 !strcmp(pInfo->stuDetector[0].stuCommonInfo.szVendor, "acme") &&
                 pInfo->stuDetector[0].nUsageNum == 2 && pInfo->stuDetector[0].nUsage[1] == 7 &&
                 pInfo->stuDetector[0].nWokingState == 2 && pInfo->nStroboscopicLampNum == 0 &&
                 pInfo->nRS485FlashLampNum == 1 && lamp->nAddress == 5 && near(lamp->fPower, 1.5);
    atomic_fetch_add(&seen->calls, 1);
}

static void onCameraState(LLONG lLoginID, LLONG lAttachHandle, const tagNET_CAMERA_STATE_NOTIFY* pBuf, int nBufLen,
                          LLONG dwUser)
{
    Seen* seen = (Seen*)dwUser;
    seen->handle = lAttachHandle;
    seen->good = lLoginID == g_login && nBufLen == 12 && pBuf->dwSize == 12 && pBuf->nChannel == 4 &&
                 pBuf->emConnectState == 2;
    atomic_fetch_add(&seen->calls, 1);
}

static void onViewRange(LLONG lLoginID, LLONG lAttachHandle, tagQX_OUT_PTZ_VIEW_RANGE_STATUS* pBuf, int nBufLen,
                        LDWORD dwUser)
{
    Seen* seen = (Seen*)(intptr_t)dwUser;
    seen->handle = lAttachHandle;
    seen->good = lLoginID == g_login && nBufLen == (int)sizeof *pBuf && pBuf->dwSize == sizeof *pBuf &&
                 pBuf->dbDistance == 12.5 && pBuf->nAngelH == 123 && pBuf->nAzimuthH == 2700 &&
                 pBuf->nInclinationH == 450;
    atomic_fetch_add(&seen->calls, 1);
}

static void onPtzStatus(LLONG lLoginID, LLONG lAttachHandle, void* pBuf, int nBufLen, LDWORD dwUser)
{
    Seen* seen = (Seen*)(intptr_t)dwUser;
    seen->handle = lAttachHandle;
    seen->good = lLoginID == g_login && pBuf != NULL && nBufLen > 0;
    atomic_fetch_add(&seen->calls, 1);
}

/* The push reached its callback once, with this subscription's handle and the values sent. */
static int delivered(Seen* seen, LLONG handle) { return waitForCall(seen) && seen->handle == handle && seen->good; }

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    int error = 0;
    g_login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
    if (!g_login) return fail("login");

    Seen points = {0}, camera = {0}, state = {0}, range = {0}, status = {0};

    tagNET_IN_SCADA_ATTACH_INFO scadaIn = {sizeof scadaIn, onPoints, 1, (long)&points};
    tagNET_OUT_SCADA_ATTACH_INFO scadaOut = {sizeof scadaOut};
    const LLONG scada = CLIENT_SCADAAttachInfo(g_login, &scadaIn, &scadaOut, 5000);
    if (!scada) return fail("SCADA attach");
    if (!delivered(&points, scada)) return fail("SCADA points");
    if (!CLIENT_SCADADetachInfo(scada)) return fail("SCADA detach");

    tagNET_IN_REMOTECAMERA_ATTACH_INFO cameraIn = {sizeof cameraIn, onTrafficCamera, (long long)(intptr_t)&camera};
    tagNET_OUT_REMOTECAMERA_ATTACH_INFO cameraOut = {sizeof cameraOut};
    const LLONG traffic = CLIENT_AttachRemoteCameraState(g_login, &cameraIn, &cameraOut, 5000);
    if (!traffic) return fail("traffic-camera attach");
    if (!delivered(&camera, traffic)) return fail("traffic-camera state");
    if (!CLIENT_DetachRemoteCameraState(traffic)) return fail("traffic-camera detach");

    int channels[] = {4};
    tagNET_IN_CAMERASTATE stateIn = {sizeof stateIn, channels, 1, onCameraState, (long)&state};
    tagNET_OUT_CAMERASTATE stateOut = {sizeof stateOut, 0};
    const LLONG cameras = CLIENT_AttachCameraState(g_login, &stateIn, &stateOut, 5000);
    if (!cameras || stateOut.nObjectID != 71) return fail("camera-state attach");
    if (!delivered(&state, cameras)) return fail("camera state");
    if (!CLIENT_DetachCameraState(cameras)) return fail("camera-state detach");

    tagNET_IN_VIEW_RANGE_STATE rangeIn = {sizeof rangeIn, 2, onViewRange, (LDWORD)(intptr_t)&range};
    tagNET_OUT_VIEW_RANGE_STATE rangeOut = {sizeof rangeOut};
    const LLONG ranges = CLIENT_AttachViewRangeState(g_login, &rangeIn, &rangeOut, 5000);
    if (!ranges) return fail("view-range attach");
    if (!delivered(&range, ranges)) return fail("view range");
    if (!CLIENT_DetachViewRangeState(ranges)) return fail("view-range detach");

    tagNET_IN_PTZ_STATUS_PROC statusIn = {sizeof statusIn, 2, onPtzStatus, (LDWORD)(intptr_t)&status};
    tagNET_OUT_PTZ_STATUS_PROC statusOut = {sizeof statusOut};
    const LLONG statuses = CLIENT_AttachPTZStatusProc(g_login, &statusIn, &statusOut, 5000);
    if (!statuses) return fail("PTZ status attach");
    if (!delivered(&status, statuses)) return fail("PTZ status");
    if (!CLIENT_DetachPTZStatusProc(statuses)) return fail("PTZ status detach");
    if (CLIENT_DetachPTZStatusProc(statuses) || CLIENT_GetLastError() != 0x80000004u)
        return fail("a second detach");

    if (!CLIENT_Logout(g_login)) return fail("logout");
    CLIENT_Cleanup();
    return 0;
}
