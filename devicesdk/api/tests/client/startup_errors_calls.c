/* A C caller of the errors before start-up and of a login without an
 * address. Before CLIENT_Init, and again after CLIENT_Cleanup, every call
 * given a handle (a login's, a play's, a download's, an upgrade's) fails
 * with CLIENT_ERR_NOT_INITIALISED, as a login does; such a login, and a
 * started login without an address, write CLIENT_LOGIN_FAIL_NOT_SENT to
 * `error`. Once started, a handle the library does not hold is
 * CLIENT_ERR_INVALID_HANDLE and a missing address CLIENT_ERR_INVALID_PARAM.
 * It needs no device. Exits 0 when every answer was the one expected. */
#include <stdio.h>
#include <string.h>

#include "devicesdk/ClientSdk.h"

static int broken;

static void expect(const char* step, BOOL result, unsigned int code)
{
    const unsigned int got = CLIENT_GetLastError();
    if (result || got != code) {
        fprintf(stderr, "broke: %s: result %d, last error %#x, not %#x\n", step, result, got, code);
        ++broken;
    }
}

static void expectLogin(const char* step, LLONG handle, int error, unsigned int code)
{
    expect(step, handle != 0, code);
    if (error != CLIENT_LOGIN_FAIL_NOT_SENT) {
        fprintf(stderr, "broke: %s: error %d, not CLIENT_LOGIN_FAIL_NOT_SENT\n", step, error);
        ++broken;
    }
}

/* Calls given a handle nothing made, and the three logins, with the
 * address given or not. */
static void handlesAndLogins(const char* when, unsigned int handleCode, const char* ip, unsigned int loginCode)
{
    char step[128];
    const LLONG unknown = 0x5eed;
    char state[64];
    int length = 0;
    unsigned char param[16] = {0};
    NET_DEVICEINFO info;
    NET_DEVICEINFO_Ex infoEx;
    int error = 0;
#define HANDLE_CALL(call)                                   \
    do {                                                    \
        snprintf(step, sizeof step, "%s: %s", when, #call); \
        expect(step, call, handleCode);                     \
    } while (0)
    HANDLE_CALL(CLIENT_Logout(unknown));
    HANDLE_CALL(CLIENT_ControlDevice(unknown, QX_CTRL_REBOOT, param, 100));
    HANDLE_CALL(CLIENT_QueryDevState(unknown, 1, state, sizeof state, &length, 100));
    HANDLE_CALL(CLIENT_StopRealPlay(unknown));
    HANDLE_CALL(CLIENT_StopPlayBack(unknown));
    HANDLE_CALL(CLIENT_StopDownload(unknown));
    HANDLE_CALL(CLIENT_StopUpgrade(unknown));
#undef HANDLE_CALL
    memset(&info, 0, sizeof info);
    memset(&infoEx, 0, sizeof infoEx);
    LLONG login = 0;
#define LOGIN(name, call)                                  \
    do {                                                   \
        error = 0;                                         \
        login = call;                                      \
        snprintf(step, sizeof step, "%s: %s", when, name); \
        expectLogin(step, login, error, loginCode);        \
    } while (0)
    LOGIN("CLIENT_Login", CLIENT_Login(ip, 37777, "admin", "admin", &info, &error));
    LOGIN("CLIENT_LoginEx", CLIENT_LoginEx(ip, 37777, "admin", "admin", 0, NULL, &info, &error));
    LOGIN("CLIENT_LoginEx2", CLIENT_LoginEx2(ip, 37777, "admin", "admin", 0, NULL, &infoEx, &error));
#undef LOGIN
}

int main(void)
{
    handlesAndLogins("before CLIENT_Init", CLIENT_ERR_NOT_INITIALISED, "127.0.0.1", CLIENT_ERR_NOT_INITIALISED);
    if (!CLIENT_Init(NULL, 0)) {
        fprintf(stderr, "CLIENT_Init failed (%#x)\n", CLIENT_GetLastError());
        return 2;
    }
    handlesAndLogins("started, no address", CLIENT_ERR_INVALID_HANDLE, NULL, CLIENT_ERR_INVALID_PARAM);
    CLIENT_Cleanup();
    handlesAndLogins("after CLIENT_Cleanup", CLIENT_ERR_NOT_INITIALISED, "127.0.0.1", CLIENT_ERR_NOT_INITIALISED);
    printf("%d broken\n", broken);
    return broken ? 1 : 0;
}
