/* A C caller of the configuration codec and of the split, monitor-wall and
 * course exports, built from the exported headers alone (in the tree and
 * from an installed prefix). It packs an "Encode" and a "Record" record, a
 * line-crossing rule of "VideoAnalyseRule", and the "NTP", "VideoColor",
 * "Https" and "RainBrushMode" records to the device's JSON and parses
 * the device's answer holding that text back into fresh records, which must
 * hold what was packed; it fills split, monitor-wall and course records and
 * hands them to their exports without a login, which must refuse them with
 * the invalid-handle error. It sets the decoded-frame callbacks of both the
 * device SDK and the play engine, whose two headers it includes together.
 * Given a device's address and port, it also logs
 * in and runs a split, a monitor-wall and two course operations on it.
 * Exits 0 when every answer was the one expected. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"
#include "LoggedInCalls.h"
#include "play/PlayApi.h"

static char g_json[64 * 1024];
static char g_reply[sizeof g_json + 64];

/* What the device answers a configuration query with: the packed table. */
static char* asReply(void)
{
    snprintf(g_reply, sizeof g_reply, "{\"result\":true,\"channel\":0,\"params\":{\"table\":%s}}", g_json);
    return g_reply;
}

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
    if (!CLIENT_ParseData("Encode", asReply(), &out, sizeof out, &length)) return fail("parse Encode");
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
    if (!CLIENT_ParseData("Record", asReply(), &out, sizeof out, &length)) return fail("parse Record");
    if (out.nPreRecTime != 5 || out.stuTimeSection[1][0].nBeginHour != 8 || out.stuTimeSection[1][0].nEndMin != 30)
        return fail("Record read back");
    return 0;
}

/* One line-crossing rule: its 528-byte header (event code, structure size,
 * rule id), then the rule. */
static int ruleRoundTrip(void)
{
    enum { kHeader = 528, kCrossLine = 2 };
    static char in[kHeader + sizeof(tagCFG_CROSSLINE_INFO)], out[sizeof in];
    const uint32_t code = kCrossLine;
    const int32_t size = sizeof(tagCFG_CROSSLINE_INFO);
    tagCFG_CROSSLINE_INFO rule, back;
    memset(&rule, 0, sizeof rule);
    strcpy(rule.szRuleName, "gate");
    rule.bRuleEnable = true;
    rule.nDirection = 1; /* "RightToLeft" */
    rule.nDetectLinePoint = 2;
    rule.stuDetectLine[1].nX = 8191;
    rule.stuDetectLine[1].nY = 4000;
    memcpy(in, &code, 4);
    memcpy(in + 4, &size, 4);
    in[8] = 3; /* rule id */
    memcpy(in + kHeader, &rule, sizeof rule);
    tagCFG_ANALYSERULES_INFO rules = {1, in, (int)sizeof in};
    if (!CLIENT_PacketData("VideoAnalyseRule", &rules, sizeof rules, g_json, sizeof g_json))
        return fail("pack VideoAnalyseRule");
    if (!strstr(g_json, "\"CrossLineDetection\"") || !strstr(g_json, "\"RightToLeft\"")) return fail(g_json);
    tagCFG_ANALYSERULES_INFO parsed = {0, out, (int)sizeof out};
    unsigned int length = 0;
    if (!CLIENT_ParseData("VideoAnalyseRule", asReply(), &parsed, sizeof parsed, &length)) return fail("parse rules");
    uint32_t codeBack = 0;
    int32_t sizeBack = 0;
    memcpy(&codeBack, out, 4);
    memcpy(&sizeBack, out + 4, 4);
    memcpy(&back, out + kHeader, sizeof back);
    if (parsed.nRuleCount != 1 || codeBack != code || sizeBack != size || out[8] != 3) return fail("rule header");
    if (strcmp(back.szRuleName, "gate") || !back.bRuleEnable || back.nDirection != 1 || back.nDetectLinePoint != 2 ||
        back.stuDetectLine[1].nX != 8191 || back.stuDetectLine[1].nY != 4000)
        return fail("rule read back");
    return 0;
}

/* "NTP": a settings record holding a list of standby servers. */
static int ntpRoundTrip(void)
{
    static tagCFG_NTP_SETTING in, out;
    unsigned int length = 0;
    in.bEnable = TRUE;
    strcpy(in.szAddress, "ntp.example.net");
    in.nPort = 123;
    in.nUpdatePeriod = 10;
    in.emTimeZone = 13;
    in.nStandbyServerNum = 1;
    in.stuStandbyServers[0].bEnable = TRUE;
    strcpy(in.stuStandbyServers[0].szAddress, "10.0.0.9");
    in.stuStandbyServers[0].nPort = 1123;
    if (!CLIENT_PacketData("NTP", &in, sizeof in, g_json, sizeof g_json)) return fail("pack NTP");
    if (!strstr(g_json, "\"ntp.example.net\"") || !strstr(g_json, "\"ServerList\"")) return fail(g_json);
    if (!CLIENT_ParseData("NTP", asReply(), &out, sizeof out, &length)) return fail("parse NTP");
    if (!out.bEnable || strcmp(out.szAddress, "ntp.example.net") || out.nPort != 123 || out.nUpdatePeriod != 10 ||
        out.emTimeZone != 13 || out.nStandbyServerNum != 1 || strcmp(out.stuStandbyServers[0].szAddress, "10.0.0.9") ||
        out.stuStandbyServers[0].nPort != 1123)
        return fail("NTP read back");
    return 0;
}

/* "VideoColor": a versioned record, each nested record carrying its own size
 * as the caller's program knows it. */
static int videoColorRoundTrip(void)
{
    static AV_CFG_ChannelVideoColor in, out;
    unsigned int length = 0;
    in.nStructSize = out.nStructSize = sizeof in;
    in.nColorNum = 2;
    for (int i = 0; i < 24; ++i) {
        in.stuColor[i].nStructSize = out.stuColor[i].nStructSize = sizeof in.stuColor[i];
        in.stuColor[i].stuTimeSection.nStructSize = out.stuColor[i].stuTimeSection.nStructSize =
            sizeof in.stuColor[i].stuTimeSection;
    }
    in.stuColor[1].nBrightness = 61;
    in.stuColor[1].nContrast = 45;
    in.stuColor[1].stuTimeSection.nMask = 1;
    in.stuColor[1].stuTimeSection.nBeginHour = 18;
    in.stuColor[1].stuTimeSection.nEndHour = 23;
    if (!CLIENT_PacketData("VideoColor", &in, sizeof in, g_json, sizeof g_json)) return fail("pack VideoColor");
    if (!strstr(g_json, "\"Brightness\" : 61") || !strstr(g_json, "\"1 18:00:00-23:00:00\"")) return fail(g_json);
    if (!CLIENT_ParseData("VideoColor", asReply(), &out, sizeof out, &length)) return fail("parse VideoColor");
    if (length != sizeof out || out.nColorNum != 2 || out.stuColor[1].nBrightness != 61 ||
        out.stuColor[1].nContrast != 45 || out.stuColor[1].stuTimeSection.nBeginHour != 18 ||
        out.stuColor[1].stuTimeSection.nEndHour != 23)
        return fail("VideoColor read back");
    return 0;
}

/* "Https": a row of the generic codec. */
static int httpsRoundTrip(void)
{
    static tagCFG_HTTPS_INFO in, out;
    unsigned int length = 0;
    in.bEnable = TRUE;
    in.nPort = 8443;
    strcpy(in.szCountry, "NL");
    strcpy(in.szCommonName, "camera.local");
    in.nUsefulLife = 365;
    if (!CLIENT_PacketData("Https", &in, sizeof in, g_json, sizeof g_json)) return fail("pack Https");
    if (!strstr(g_json, "\"camera.local\"")) return fail(g_json);
    if (!CLIENT_ParseData("Https", asReply(), &out, sizeof out, &length)) return fail("parse Https");
    if (!out.bEnable || out.nPort != 8443 || strcmp(out.szCountry, "NL") || strcmp(out.szCommonName, "camera.local") ||
        out.nUsefulLife != 365)
        return fail("Https read back");
    return 0;
}

/* "RainBrushMode": the library reads its mode members as enums; a C caller
 * writes them as the ints of the exported record. */
static int rainBrushRoundTrip(void)
{
    static tagCFG_RAINBRUSHMODE_INFO in, out;
    unsigned int length = 0;
    in.emMode = 2;       /* "Timing" */
    in.emEnableMode = 2; /* the device's 1 */
    in.nPort = 3;
    if (!CLIENT_PacketData("RainBrushMode", &in, sizeof in, g_json, sizeof g_json)) return fail("pack RainBrushMode");
    if (!strstr(g_json, "\"Timing\"") || !strstr(g_json, "\"EnableMode\"")) return fail(g_json);
    if (!CLIENT_ParseData("RainBrushMode", asReply(), &out, sizeof out, &length)) return fail("parse RainBrushMode");
    if (length != sizeof out || out.emMode != 2 || out.emEnableMode != 2 || out.nPort != 3)
        return fail("RainBrushMode read back");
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

static void onClientFrame(LLONG login, LLONG play, tagNET_FRAME_DECODE_INFO* decode, tagNET_FRAME_INFO_EX* info,
                          LLONG user, LLONG reserved)
{
    (void)login, (void)play, (void)decode, (void)info, (void)user, (void)reserved;
}

static void onPlayFrame(int port, char* data, int size, FRAME_INFO* info, void* user, int frameID)
{
    (void)port, (void)data, (void)size, (void)info, (void)user, (void)frameID;
}

/* Each interface's decoded-frame callback has a type of its own. */
static int decodedFrameCallBacks(void)
{
    fClientDecCBFun client = onClientFrame;
    fDecCBFun play = onPlayFrame;
    CLIENT_SetDecCallBack(client, 0, 0);
    CLIENT_SetDecCallBackEx(NULL, 0, 0, 0);
    unsigned int port = 0;
    if (!PLAY_GetFreePort(&port)) return fail("play port");
    int failed = !PLAY_OpenStream((int)port, NULL, 0, 1 << 20) ? fail("play stream")
                 : !PLAY_SetDecCallBackEx((int)port, play, NULL) ? fail("play decode callback")
                                                                 : 0;
    PLAY_CloseStream((int)port);
    PLAY_ReleasePort((int)port);
    return failed;
}

static int operationsOnDevice(LLONG login)
{
    tagNET_IN_SPLIT_SET_BACKGROUND background = {sizeof background, 1, TRUE, "logo"};
    if (!CLIENT_OperateSplit(login, 0, &background, NULL, 5000)) return fail("split background");

    tagNET_IN_MONITORWALL_NAME_EXIST name = {sizeof name, "lobby"};
    tagNET_OUT_MONITORWALL_NAME_EXIST exists = {sizeof exists, FALSE};
    if (!CLIENT_OperateMonitorWall(login, 8, &name, &exists, 5000) || !exists.bExist) return fail("wall name");

    tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO lock = {sizeof lock, 2, 5};
    tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO locked = {sizeof locked, FALSE};
    if (!CLIENT_OperateCourseCompositeChannel(login, 1, &lock, &locked, 5000) || !locked.bIsLocked)
        return fail("course lock state");

    tagNET_IN_GET_COURSE_RECORD_MODE mode = {sizeof mode, 9};
    tagNET_OUT_GET_COURSE_RECORD_MODE modeOut = {sizeof modeOut, 0};
    if (!CLIENT_GetCourseRecordMode(login, &mode, &modeOut, 5000) || modeOut.emRecordMode != 2)
        return fail("course record mode");
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 1 && argc != 3) return 2;
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    int failed = encodeRoundTrip() || recordRoundTrip() || ruleRoundTrip() || ntpRoundTrip() || videoColorRoundTrip() ||
                 httpsRoundTrip() || rainBrushRoundTrip() || operationsWithoutLogin() ||
                 decodedFrameCallBacks();
    if (!failed && argc == 3) {
        int error = 0;
        const LLONG login = CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error);
        failed = !login ? fail("login") : operationsOnDevice(login);
        if (login && !CLIENT_Logout(login)) failed = fail("logout");
    }
    CLIENT_Cleanup();
    if (!failed) puts("all answers as expected");
    return failed;
}
