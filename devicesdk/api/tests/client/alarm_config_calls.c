/* A C caller of the alarm, configuration and police-terminal families: it
 * sees only the exported header and libstrovin. Arguments: the device's
 * address and port. It logs in, reads the extension modules, subscribes to
 * restored events and waits for one to be pushed, detaches, stores a user
 * key, passes a JSON-RPC text with binary data through, inserts a red-list
 * vehicle, meets the refusals it must meet, and logs out; it exits 0 when
 * every answer was the one expected. */
#define _POSIX_C_SOURCE 200809L /* nanosleep */
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

/* The user key's record travels as an untyped pointer; the caller lays it out. */
struct UserKey {
    uint32_t dwSize;
    char szUKey[128];
};

/* Set on the SDK's message thread, polled by main. */
static atomic_int g_restored;

static int onMessage(int command, LLONG login, char* buffer, unsigned int length, char* ip, int port, int ack,
                     int eventId, LDWORD user)
{
    (void)command, (void)login, (void)buffer, (void)length, (void)ip, (void)port, (void)ack, (void)user;
    if (eventId == 3) atomic_store(&g_restored, 1);
    return 0;
}

static int waitRestored(void)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 6000 && !atomic_load(&g_restored); ++i) nanosleep(&tick, NULL);
    return atomic_load(&g_restored);
}

/* The request goes as written, JSON-RPC only, with four bytes behind it. */
static int transmit(LLONG login)
{
    char request[] = "{\"method\":\"devVideoInput.adjustFocus\",\"params\":{\"focus\":0.5}}";
    unsigned char bytes[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    char reply[512] = "";
    tagNET_IN_TRANSMIT_INFO in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.emType = 1;
    in.szInJsonBuffer = request;
    in.dwInJsonBufferSize = (uint32_t)strlen(request);
    in.pInBinBuffer = bytes;
    in.dwInBinBufferSize = sizeof bytes;
    tagNET_OUT_TRANSMIT_INFO out;
    memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    out.szOutBuffer = reply;
    out.dwOutBufferSize = sizeof reply;
    if (!CLIENT_TransmitInfoForWebEx(login, &in, &out, 5000)) return fail("web transmit");
    if (!strstr(reply, "\"result\":true") || out.dwOutJsonLen == 0) return fail("web transmit reply");
    return 0;
}

/* A red-list vehicle that may open the gate; the device numbers it. */
static int insertRedListVehicle(LLONG login)
{
    tagNET_TRAFFIC_LIST_RECORD vehicle;
    memset(&vehicle, 0, sizeof vehicle);
    vehicle.dwSize = sizeof vehicle;
    strcpy(vehicle.szMasterOfCar, "c-owner");
    strcpy(vehicle.szPlateNumber, "C-CALL-42");
    vehicle.stuBeginTime = (NET_TIME){2026, 1, 2, 3, 4, 5};
    vehicle.stuCancelTime = (NET_TIME){2027, 1, 2, 3, 4, 5};
    vehicle.nAuthorityNum = 1;
    for (int i = 0; i < 16; ++i) vehicle.stuAuthorityTypes[i].dwSize = sizeof vehicle.stuAuthorityTypes[i];
    vehicle.stuAuthorityTypes[0].emAuthorityType = 1;
    vehicle.stuAuthorityTypes[0].bAuthorityEnable = TRUE;
    NET_INSERT_RECORD_INFO insert = {sizeof insert, &vehicle};
    tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD in = {sizeof in, 0, 1, &insert};
    tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD out = {sizeof out, 0};
    if (!CLIENT_OperateTrafficList(login, &in, &out, 5000)) return fail("red list insert");
    if (out.nRecordNo != 77) return fail("red list record number");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    CLIENT_SetDVRMessCallBackEx1(onMessage, 0);
    int error = 0;
    const LLONG login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
    if (!login) return fail("login");

    tagNET_IN_EXMODULE_INFO in = {sizeof in};
    static tagNET_OUT_EXMODULE_INFO_ALL modules;
    modules.dwSize = sizeof modules;
    if (!CLIENT_GetExModuleState(login, &in, &modules, 5000) || modules.nModuleCount != 1 ||
        modules.stuModule[0].nAddrCount != 2)
        return fail("extension modules");

    tagNET_IN_ATTACH_EVENT_RESTORE restore;
    memset(&restore, 0, sizeof restore);
    restore.dwSize = sizeof restore;
    strcpy(restore.szUUID, "c-caller-uuid");
    const LLONG attached = CLIENT_AttachEventRestore(login, &restore, 5000);
    if (!attached) return fail("event restore attach");
    if (!waitRestored()) return fail("no restored event pushed");
    if (!CLIENT_DetachEventRestore(attached)) return fail("event restore detach");
    if (CLIENT_DetachEventRestore(attached) || CLIENT_GetLastError() != 0x80000004u) return fail("second detach");

    struct UserKey key = {sizeof key, "c-caller-key"};
    struct UserKey keyOut = {sizeof keyOut, ""};
    if (!CLIENT_SetDeviceUkey(login, &key, &keyOut, 1000)) return fail("user key");

    if (transmit(login)) return 1;
    if (insertRedListVehicle(login)) return 1;

    /* Refusals: a withdrawn name, the event log of a login the outside
     * library does not own, a network-application type without a row. */
    if (CLIENT_VT_RegisterVto(login, NULL, NULL, 0) != 0 || CLIENT_GetLastError() != 0x80000017u)
        return fail("withdrawn");
    if (CLIENT_GetEventLog(login, NULL, NULL, 1000) || CLIENT_GetLastError() != 0x80000004u) return fail("event log");
    if (CLIENT_RPC_NetApp(login, 1, &key, &keyOut, 1000) || CLIENT_GetLastError() != 0x80000007u)
        return fail("net app 1");

    if (!CLIENT_Logout(login)) return fail("logout");
    CLIENT_Cleanup();
    return 0;
}
