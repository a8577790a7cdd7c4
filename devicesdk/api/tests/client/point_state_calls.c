/* A C caller of the point-state family: it sees only the exported header and
 * libstrovin. Arguments: the device's address and port. It logs in, runs a
 * SCADA search of two points (start, one page, stop), finds the stopped
 * search refused, sets two points' values, reads and sets thresholds, reads
 * a SIM card's traffic, and logs out; it exits 0 when every answer was the
 * one expected. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"

/* A "YT" point takes the real value, a "YK" point the whole number. */
static int setPoints(LLONG login)
{
    static tagNET_IN_SCADA_POINT_SET_INFO_LIST in;
    static tagNET_OUT_SCADA_POINT_SET_INFO_LIST out;
    in.dwSize = sizeof in;
    strcpy(in.szDeviceID, "dev");
    in.nPointNum = 2;
    for (int i = 0; i < 128; ++i) in.stuPointInfo[i].dwSize = sizeof in.stuPointInfo[i];
    in.stuPointInfo[0].emPointType = 4;
    strcpy(in.stuPointInfo[0].szID, "sp1");
    in.stuPointInfo[0].fSetupVal = 2.5f;
    in.stuPointInfo[1].emPointType = 5;
    strcpy(in.stuPointInfo[1].szID, "sp2");
    in.stuPointInfo[1].nSetupVal = 1;
    out.dwSize = sizeof out;
    if (!CLIENT_SCADASetInfo(login, &in, &out, 5000)) return fail("SCADA set-points");
    if (out.nSuccessNum != 1 || strcmp(out.szSuccessIDs[0], "sp1") || out.nFailNum != 1 ||
        strcmp(out.szFailIDs[0], "sp2"))
        return fail("SCADA set-point verdicts");
    return 0;
}

static int thresholds(LLONG login)
{
    static tagNET_IN_SCADA_GET_THRESHOLD in;
    in.dwSize = sizeof in;
    strcpy(in.szDeviceID, "dev");
    in.nIDNum = 2;
    strcpy(in.szIDs[0], "sp1");
    strcpy(in.szIDs[1], "sp2");
    tagNET_SCADA_ID_THRESHOLD_INFO read[4];
    memset(read, 0, sizeof read);
    for (int i = 0; i < 4; ++i) read[i].dwSize = sizeof read[i];
    tagNET_OUT_SCADA_GET_THRESHOLD out = {sizeof out, 4, 0, read};
    if (!CLIENT_SCADAGetThreshold(login, &in, &out, 5000)) return fail("SCADA thresholds");
    if (out.nRetCount != 1 || read[0].emPointType != 2 || strcmp(read[0].szID, "sp1") || read[0].fThreshold != 1.5f ||
        read[0].fAbsoluteVal != 0.25f || read[0].fRelativeVal != 0.5f || read[0].nStatus != 2)
        return fail("SCADA threshold values");

    tagNET_SCADA_ID_THRESHOLD_INFO wanted = {sizeof wanted, 2, "sp1", 3.5f, 0.5f, 0.25f, 1};
    tagNET_IN_SCADA_SET_THRESHOLD set = {sizeof set, "dev", 1, &wanted};
    static tagNET_OUT_SCADA_SET_THRESHOLD verdicts;
    verdicts.dwSize = sizeof verdicts;
    if (!CLIENT_SCADASetThreshold(login, &set, &verdicts, 5000)) return fail("SCADA set thresholds");
    if (verdicts.nSuccessNum != 1 || strcmp(verdicts.szSuccessIDs[0], "sp1") || verdicts.nFailNum != 0)
        return fail("SCADA threshold verdicts");
    return 0;
}

static int simFlux(LLONG login)
{
    tagNET_IN_SIM_CARD_FLUX_INFO in = {sizeof in, 1};
    tagNET_OUT_SIM_CARD_FLUX_INFO out;
    memset(&out, 0, sizeof out);
    out.dwSize = sizeof out;
    if (!CLIENT_GetSimCardFlux(login, &in, &out, 5000)) return fail("SIM traffic");
    const tagNET_SIM_CARD_DAY_FLUX* day = &out.stuRecord[1];
    if (out.nTotalFlux != 900 || out.nSendFlux != 300 || out.nRecvFlux != 600 || out.stuTime.dwYear != 2024 ||
        out.stuTime.dwSecond != 9 || out.nRecordNum != 2 || day->stuDate.dwDay != 6 || day->stuDate.dwHour != 0 ||
        day->nDaySendFlux != 30 || day->nDayRecvFlux != 40 || out.nLastMonthTotalFlux != 5000)
        return fail("SIM traffic values");
    return 0;
}

static int calls(LLONG login)
{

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

    if (setPoints(login) || thresholds(login) || simFlux(login)) return 1;

    return 0;
}

int main(int argc, char** argv)
{
    return runLoggedIn(argc, argv, calls);
}
