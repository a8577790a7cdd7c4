/* A C caller that meets the SDK's numbers only by their names in the
 * exported header: it sees that header and libstrovin alone. Arguments: the
 * device's address, its port, and a port where nothing listens. It logs in
 * to the closed port and with a wrong password, printing the name of each
 * failure and last error; logs in, steers PTZ up and stops; listens for
 * alarms and names the one the device sends. It exits 0 when every step went
 * as the device was told to answer. */
#define _POSIX_C_SOURCE 200809L
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "devicesdk/ClientSdk.h"

typedef struct Named {
    unsigned int code;
    const char* name;
} Named;

#define NAMED(code) {code, #code}

/* The last errors this program may meet. */
static const Named kLastErrors[] = {
    NAMED(CLIENT_ERR_NONE),           NAMED(CLIENT_ERR_TIMEOUT),          NAMED(CLIENT_ERR_INVALID_HANDLE),
    NAMED(CLIENT_ERR_INVALID_PARAM),  NAMED(CLIENT_ERR_BAD_REPLY),        NAMED(CLIENT_ERR_NOT_SUPPORTED),
    NAMED(CLIENT_ERR_NOT_OFFERED),    NAMED(CLIENT_ERR_NOT_INITIALISED), NAMED(CLIENT_ERR_LOGIN_PASSWORD),
    NAMED(CLIENT_ERR_LOGIN_NO_REPLY), NAMED(CLIENT_ERR_LOGIN_DISCONNECTED), NAMED(CLIENT_ERR_LOGIN_OTHER),
};

/* The login failure numbers of `error`. */
static const Named kLoginFailures[] = {
    NAMED(CLIENT_LOGIN_FAIL_PASSWORD),     NAMED(CLIENT_LOGIN_FAIL_REFUSED_1), NAMED(CLIENT_LOGIN_FAIL_NO_REPLY),
    NAMED(CLIENT_LOGIN_FAIL_NO_DEVICE),    NAMED(CLIENT_LOGIN_FAIL_SUBCONNECTION),
    NAMED(CLIENT_LOGIN_FAIL_DISCONNECTED), NAMED(CLIENT_LOGIN_FAIL_THIRD_PROTOCOL),
};

/* The alarms the message callback may deliver here. */
static const Named kAlarms[] = {
    NAMED(CLIENT_ALARM_LOCAL),        NAMED(CLIENT_ALARM_VIDEO_MOTION), NAMED(CLIENT_ALARM_VIDEO_LOSS),
    NAMED(CLIENT_ALARM_VIDEO_BLIND),  NAMED(CLIENT_ALARM_AUDIO_DETECT), NAMED(CLIENT_EVENT_VIDEO_MOTION),
};

static const char* nameOf(const Named* names, size_t count, unsigned int code)
{
    for (size_t i = 0; i < count; ++i)
        if (names[i].code == code) return names[i].name;
    return "a code this program does not list";
}

#define NAME_OF(table, code) nameOf(table, sizeof table / sizeof table[0], (unsigned int)(code))

static int fail(const char* step)
{
    fprintf(stderr, "%s failed: %s\n", step, NAME_OF(kLastErrors, CLIENT_GetLastError()));
    return 1;
}

/* A login expected to fail: it must, with this failure number and last error. */
static int refused(const char* what, const char* address, int port, const char* password, int failure,
                   unsigned int lastError)
{
    int error = 0;
    const LLONG login = CLIENT_Login(address, port, "admin", password, NULL, &error);
    const unsigned int left = CLIENT_GetLastError();
    fprintf(stderr, "%s: %s, %s\n", what, NAME_OF(kLoginFailures, error), NAME_OF(kLastErrors, left));
    if (login) {
        CLIENT_Logout(login);
        return 0;
    }
    return error == failure && left == lastError;
}

static atomic_int g_alarms;
static atomic_int g_alarmCommand;
static atomic_int g_firstInputsAlarmed;

static int onMessage(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP, int nDVRPort,
                     LDWORD dwUser)
{
    (void)lLoginID, (void)pchDVRIP, (void)nDVRPort, (void)dwUser;
    atomic_store(&g_alarmCommand, lCommand);
    atomic_store(&g_firstInputsAlarmed, dwBufLen >= 2 && pBuf && pBuf[0] == 1 && pBuf[1] == 1);
    atomic_fetch_add(&g_alarms, 1);
    return TRUE;
}

/* Alarms come on the library's own thread once the device sends one. */
static int waitForAlarm(void)
{
    const struct timespec tick = {0, 10 * 1000 * 1000};
    for (int i = 0; i < 3000 && atomic_load(&g_alarms) == 0; ++i) nanosleep(&tick, NULL);
    return atomic_load(&g_alarms) == 1;
}

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    const char* address = argv[1];
    const int port = atoi(argv[2]), closedPort = atoi(argv[3]);
    if (!CLIENT_Init(NULL, 0)) return fail("init");

    if (!refused("closed port", address, closedPort, "secret", CLIENT_LOGIN_FAIL_DISCONNECTED,
                 CLIENT_ERR_LOGIN_DISCONNECTED))
        return 1;
    if (!refused("wrong password", address, port, "wrong", CLIENT_LOGIN_FAIL_PASSWORD, CLIENT_ERR_LOGIN_PASSWORD))
        return 1;

    int error = 0;
    const LLONG login = CLIENT_Login(address, port, "admin", "secret", NULL, &error);
    if (!login) {
        fprintf(stderr, "login: %s\n", NAME_OF(kLoginFailures, error));
        return fail("login");
    }

    const int channel = 0, speed = 4;
    if (!CLIENT_QXPTZControl(login, channel, CLIENT_PTZ_UP, 0, speed, 0, FALSE, NULL)) return fail("PTZ up");
    if (!CLIENT_QXPTZControl(login, channel, CLIENT_PTZ_UP, 0, 0, 0, TRUE, NULL)) return fail("PTZ stop");

    CLIENT_SetDVRMessCallBack(onMessage, 0);
    if (!CLIENT_StartListenEx(login)) return fail("listen");
    if (!waitForAlarm()) return fail("the alarm");
    const int command = atomic_load(&g_alarmCommand);
    fprintf(stderr, "alarm: %s\n", NAME_OF(kAlarms, command));
    if (command != CLIENT_ALARM_AUDIO_DETECT || !atomic_load(&g_firstInputsAlarmed)) return 1;
    if (!CLIENT_StopListen(login)) return fail("stop listening");
    if (CLIENT_StopListen(login) || CLIENT_GetLastError() != CLIENT_ERR_INVALID_HANDLE) {
        fprintf(stderr, "a second stop: %s\n", NAME_OF(kLastErrors, CLIENT_GetLastError()));
        return 1;
    }
    fprintf(stderr, "a second stop: %s\n", NAME_OF(kLastErrors, CLIENT_GetLastError()));
    CLIENT_SetDVRMessCallBack(NULL, 0);
    if (!CLIENT_Logout(login)) return fail("logout");
    CLIENT_Cleanup();
    return 0;
}
