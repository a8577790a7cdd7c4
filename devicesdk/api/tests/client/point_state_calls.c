/* A C caller of the point-state family: it sees only the exported header and
 * libstrovin. Arguments: the device's address and port. It logs in, runs a
 * SCADA search of two points (start, one page, stop), finds the stopped
 * search refused, and logs out; it exits 0 when every answer was the one
 * expected. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"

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

    tagNET_IN_SCADA_START_FIND in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    strcpy(in.szDeviceID, "dev");
    tagNET_OUT_SCADA_START_FIND out = {sizeof out, 0};
    const LLONG find = CLIENT_StartFindSCADA(login, &in, &out, 5000);
    if (!find || out.nTotalCount != 2) return fail("start SCADA search");

    tagNET_SCADA_POINT_BY_ID_INFO points[4];
    memset(points, 0, sizeof points);
    for (int i = 0; i < 4; ++i) points[i].dwSize = sizeof points[i];
    tagNET_IN_SCADA_DO_FIND page = {sizeof page, 0, 4};
    tagNET_OUT_SCADA_DO_FIND pageOut = {sizeof pageOut, 0, points, 4};
    if (!CLIENT_DoFindSCADA(find, &page, &pageOut, 5000) || pageOut.nRetNum != 2 || strcmp(points[1].szID, "p1"))
        return fail("SCADA page");
    if (!CLIENT_StopFindSCADA(find)) return fail("stop SCADA search");
    if (CLIENT_DoFindSCADA(find, &page, &pageOut, 5000) || CLIENT_GetLastError() != 0x80000004u)
        return fail("a stopped search still pages");

    if (!CLIENT_Logout(login)) return fail("logout");
    CLIENT_Cleanup();
    return 0;
}
