/* A C caller of the scenic-spot, sniffer and PYRN records: it sees only the
 * exported header and libstrovin. Arguments: the device's address and port.
 * It sets one scenic-spot point, reads the point list back, reads the
 * sniffer captures of a card and a PYRN module's values and capabilities,
 * and logs out; it exits 0 when every record held what the device sent. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

static int scenicSpots(LLONG login)
{
    tagNET_IN_SCENICSPOT_SETPOINTINFO_INFO set;
    memset(&set, 0, sizeof set);
    set.dwSize = sizeof set;
    set.nChannel = 1;
    set.nIndex = 3;
    set.bEnable = 1;
    set.nPosition[0] = 10;
    set.nPosition[2] = 30;
    set.nPoint[1] = 5;
    strcpy(set.szTitleName, "gate");
    set.byTitleType = 2;
    tagNET_OUT_SCENICSPOT_SETPOINTINFO_INFO setOut = {sizeof setOut};
    if (!CLIENT_ScenicSpotSetPointInfo(login, &set, &setOut, 5000)) return fail("scenic-spot set");

    tagNET_IN_SCENICSPOT_GETPOINTINFOS_INFO get = {sizeof get, 1, 0, 8};
    static tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO points;
    points.dwSize = sizeof points;
    if (!CLIENT_ScenicSpotGetPointInfos(login, &get, &points, 5000)) return fail("scenic-spot points");
    const NET_SCENICSPOT_POINT_INFO* second = &points.stuPointInfos[1];
    if (points.nTotal != 5 || points.nRetNum != 2 || !points.stuPointInfos[0].bEnable || second->nIndex != 4 ||
        second->bEnable || !second->bTitleAttribute || second->nPosition[0] != 10 || second->nPoint[0] != 7 ||
        strcmp(second->szTitleName, "tower") || second->byTitleType != 1)
        return fail("scenic-spot point values");
    return 0;
}

static int sniffers(LLONG login)
{
    tagQX_SNIFFER_INFO captures[3];
    memset(captures, 0, sizeof captures);
    for (int i = 0; i < 3; ++i) captures[i].dwSize = sizeof captures[i];
    tagQX_IN_GET_SNIFFER_INFO in = {sizeof in, "eth0"};
    tagQX_OUT_GET_SNIFFER_INFO out = {sizeof out, captures, 3, 0};
    if (!CLIENT_GetSnifferInfo(login, &in, &out, 5000)) return fail("sniffer captures");
    if (out.nRetSnifferInfoNum != 2 || captures[0].nSnifferID != 11 || captures[1].nSnifferID != 12)
        return fail("sniffer capture ids");
    return 0;
}

static int pyrn(LLONG login)
{
    tagNET_IN_PYRN_LIST_INFO in;
    memset(&in, 0, sizeof in);
    in.dwSize = sizeof in;
    in.nIndexNum = 2;
    in.nIndex[0] = 3;
    in.nIndex[1] = 7;
    static tagNET_OUT_PYRN_LIST_INFO out;
    out.dwSize = sizeof out;
    if (!CLIENT_GetPYRNInfo(login, &in, &out, 5000)) return fail("PYRN values");
    const tagNET_PYRN_INFO* seven = &out.stuInfo[1];
    if (out.nRetNum != 2 || seven->nIndex != 7 || seven->nAIMode != 1 || seven->nAINum != 2 || seven->nAI[1] != 40 ||
        seven->nDINum != 3 || seven->nDI[2] != 1 || seven->nDONum != 0)
        return fail("PYRN channel values");

    tagNET_IN_PYRN_CAPS capsIn = {sizeof capsIn};
    tagCFG_PYRN_CAPS caps;
    memset(&caps, 0, sizeof caps);
    caps.dwSize = sizeof caps;
    if (!CLIENT_GetPYRNCaps(login, &capsIn, &caps, 5000)) return fail("PYRN capabilities");
    if (strcmp(caps.szMod, "PY-8") || caps.nVer != 2 || caps.nAnalogs != 8 || caps.nDI != 4 || caps.nDO != 4)
        return fail("PYRN capability values");
    return 0;
}

static int calls(LLONG login)
{
    return scenicSpots(login) || sniffers(login) || pyrn(login);
}

int main(int argc, char** argv)
{
    return runLoggedIn(argc, argv, calls);
}
