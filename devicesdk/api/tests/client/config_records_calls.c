/* A C caller of the configuration codec and of the split, monitor-wall and
 * course exports, built from the exported headers alone (in the tree and
 * from an installed prefix). It packs an "Encode" and a "Record" record to
 * the device's JSON and parses the text back into fresh records, which must
 * hold what was packed; it fills split, monitor-wall and course records and
 * hands them to their exports without a login, which must refuse them with
 * the invalid-handle error. Exits 0 when every answer was the one expected. */
#include <stdio.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"

static int fail(const char* step)
{
    fprintf(stderr, "%s (last error %#x)\n", step, CLIENT_GetLastError());
    return 1;
}

static char g_json[64 * 1024];

static int encodeRoundTrip(void)
{
    static tagCFG_ENCODE_INFO in, out;
    unsigned int length = 0;
    in.nChannelID = 0;
    in.nMainStreamNum = 1;
    in.stuMainStream[0].abVideoEnable = 1;
    in.stuMainStream[0].bVideoEnable = TRUE;
    in.stuMainStream[0].abCompression = 1;
    in.stuMainStream[0].emCompression = 7; /* H.264 */
    in.stuMainStream[0].abWidth = in.stuMainStream[0].abHeight = 1;
    in.stuMainStream[0].nWidth = 1280;
    in.stuMainStream[0].nHeight = 720;
    in.stuMainStream[0].abFrameRate = 1;
    in.stuMainStream[0].fFrameRate = 25;
    if (!CLIENT_PacketData("Encode", &in, sizeof in, g_json, sizeof g_json)) return fail("pack Encode");
    if (!strstr(g_json, "\"H.264\"") || !strstr(g_json, "1280")) return fail(g_json);
    if (!CLIENT_ParseData("Encode", g_json, &out, sizeof out, &length)) return fail("parse Encode");
    if (length != sizeof out) return fail("Encode length");
    if (out.stuMainStream[0].emCompression != 7 || out.stuMainStream[0].nWidth != 1280 ||
        out.stuMainStream[0].nHeight != 720 || out.stuMainStream[0].fFrameRate != 25)
        return fail("Encode read back");
    return 0;
}

static int recordRoundTrip(void)
{
    static tagCFG_RECORD_INFO in, out;
    unsigned int length = 0;
    in.nChannelID = 0;
    in.nPreRecTime = 5;
    in.nStreamType = 0;
    in.stuTimeSection[1][0].dwRecordMask = 1;
    in.stuTimeSection[1][0].nBeginHour = 8;
    in.stuTimeSection[1][0].nEndHour = 17;
    in.stuTimeSection[1][0].nEndMin = 30;
    if (!CLIENT_PacketData("Record", &in, sizeof in, g_json, sizeof g_json)) return fail("pack Record");
    if (!strstr(g_json, "08:00:00-17:30:00")) return fail(g_json);
    if (!CLIENT_ParseData("Record", g_json, &out, sizeof out, &length)) return fail("parse Record");
    if (out.nPreRecTime != 5 || out.stuTimeSection[1][0].nBeginHour != 8 || out.stuTimeSection[1][0].nEndMin != 30)
        return fail("Record read back");
    return 0;
}

/* Without a login every operation is refused before anything is sent. */
static int refusedWithoutLogin(BOOL answer, const char* step)
{
    if (answer || CLIENT_GetLastError() != 0x80000004u) return fail(step);
    return 0;
}

static int operationsWithoutLogin(void)
{
    tagNET_IN_SPLIT_SET_BACKGROUND background = {sizeof background, 1, TRUE, "logo"};
    tagNET_IN_WM_GET_BACKGROUND wmIn = {sizeof wmIn, 0, NULL, 2};
    tagNET_OUT_WM_GET_BACKGROUND wmOut = {sizeof wmOut, 0, {0}};
    tagNET_IN_MONITORWALL_RENAME rename = {sizeof rename, 3, "wall"};
    tagNET_OUT_MONITORWALL_RENAME renamed = {sizeof renamed};
    tagNET_IN_COURSECOMPOSITE_GET_INFO course = {sizeof course, 1};
    tagNET_OUT_COURSECOMPOSITE_GET_INFO courseOut;
    memset(&courseOut, 0, sizeof courseOut);
    courseOut.dwSize = sizeof courseOut;
    return refusedWithoutLogin(CLIENT_OperateSplit(0, 0, &background, NULL, 1000), "split background") ||
           refusedWithoutLogin(CLIENT_OperateSplit(0, 20, &wmIn, &wmOut, 1000), "window background") ||
           refusedWithoutLogin(CLIENT_OperateMonitorWall(0, 9, &rename, &renamed, 1000), "wall rename") ||
           refusedWithoutLogin(CLIENT_OperateCourseCompositeChannel(0, 2, &course, &courseOut, 1000), "course info");
}

int main(void)
{
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    const int failed = encodeRoundTrip() || recordRoundTrip() || operationsWithoutLogin();
    CLIENT_Cleanup();
    if (!failed) puts("all answers as expected");
    return failed;
}
