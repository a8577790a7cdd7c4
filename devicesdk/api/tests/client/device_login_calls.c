/* A C caller of the device SDK's main job, built from the exported header
 * alone and meeting the SDK's numbers only by their names. Arguments: the
 * device's address, its port, and a port where a program accepts and closes
 * at once. It starts the SDK, logs in to the port that hangs up (that must
 * fail, by name, with the login's failure number and last error), logs in
 * to the device and prints what the login reported of it, logs out, checks
 * that the handle is gone, and cleans up. Every line goes to standard error;
 * it exits 0 when each step went as the SDK's header says. */
#include <stdio.h>
#include <stdlib.h>

#include "devicesdk/ClientSdk.h"

typedef struct Named {
    long long code;
    const char* name;
} Named;

#define NAMED(code) {code, #code}

static const Named kLastErrors[] = {
    NAMED(CLIENT_ERR_NONE),           NAMED(CLIENT_ERR_TIMEOUT),        NAMED(CLIENT_ERR_INVALID_HANDLE),
    NAMED(CLIENT_ERR_INVALID_PARAM),  NAMED(CLIENT_ERR_BAD_REPLY),      NAMED(CLIENT_ERR_NOT_INITIALISED),
    NAMED(CLIENT_ERR_LOGIN_PASSWORD), NAMED(CLIENT_ERR_LOGIN_NO_REPLY), NAMED(CLIENT_ERR_LOGIN_DISCONNECTED),
    NAMED(CLIENT_ERR_LOGIN_OTHER),
};

static const Named kLoginFailures[] = {
    NAMED(CLIENT_LOGIN_FAIL_NOT_SENT),     NAMED(CLIENT_LOGIN_FAIL_PASSWORD),
    NAMED(CLIENT_LOGIN_FAIL_NO_REPLY),     NAMED(CLIENT_LOGIN_FAIL_NO_DEVICE),
    NAMED(CLIENT_LOGIN_FAIL_DISCONNECTED), NAMED(CLIENT_LOGIN_FAIL_NOT_A_DEVICE),
};

static const char* nameOf(const Named* names, size_t count, long long code)
{
    for (size_t i = 0; i < count; ++i)
        if (names[i].code == code) return names[i].name;
    return "a code this program does not list";
}

#define NAME_OF(table, code) nameOf(table, sizeof table / sizeof table[0], (long long)(code))

static int fail(const char* step)
{
    fprintf(stderr, "%s failed: %s\n", step, NAME_OF(kLastErrors, CLIENT_GetLastError()));
    return 1;
}

/* The login to the port that hangs up: it fails at once with the failure
 * number and last error that say the connection ended. */
static int hungUp(const char* address, int port)
{
    NET_DEVICEINFO_Ex info = {0};
    int error = 0;
    const LLONG login = CLIENT_LoginEx2(address, port, "admin", "secret", CLIENT_LOGIN_TYPE_TCP, NULL, &info, &error);
    const unsigned int lastError = CLIENT_GetLastError();
    fprintf(stderr, "hung up: %s, %s\n", NAME_OF(kLoginFailures, error), NAME_OF(kLastErrors, lastError));
    if (login) {
        CLIENT_Logout(login);
        return 1;
    }
    return error == CLIENT_LOGIN_FAIL_DISCONNECTED && lastError == CLIENT_ERR_LOGIN_DISCONNECTED ? 0 : 1;
}

/* The login to the device, what it reported, and the logout. */
static int loggedIn(const char* address, int port)
{
    NET_DEVICEINFO_Ex info = {0};
    int error = 0;
    const LLONG login = CLIENT_LoginEx2(address, port, "admin", "secret", CLIENT_LOGIN_TYPE_TCP, NULL, &info, &error);
    if (!login) {
        fprintf(stderr, "device login: %s\n", NAME_OF(kLoginFailures, error));
        return fail("device login");
    }
    /* The serial number is text within its field; the SDK ends it there. */
    char serial[sizeof info.sSerialNumber + 1];
    for (size_t i = 0; i < sizeof info.sSerialNumber; ++i) serial[i] = (char)info.sSerialNumber[i];
    serial[sizeof info.sSerialNumber] = '\0';
    fprintf(stderr, "device: serial %s, type %d, %d channels, %d alarm inputs, %d alarm outputs, %d disks\n", serial,
            info.nDVRType, info.nChanNum, info.nAlarmInPortNum, info.nAlarmOutPortNum, info.nDiskNum);
    int failed = error != 0;
    if (!CLIENT_Logout(login)) failed = fail("logout");
    /* Logged out, the handle is no longer one the SDK holds. */
    if (CLIENT_Logout(login) || CLIENT_GetLastError() != CLIENT_ERR_INVALID_HANDLE) failed = fail("second logout");
    return failed;
}

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    if (!CLIENT_Init(NULL, 0)) return fail("init");
    int failed = hungUp(argv[1], atoi(argv[3]));
    failed |= loggedIn(argv[1], atoi(argv[2]));
    CLIENT_Cleanup();
    /* Cleaned up, the SDK takes no login. */
    int error = 0;
    if (CLIENT_Login(argv[1], atoi(argv[2]), "admin", "secret", NULL, &error) ||
        error != CLIENT_LOGIN_FAIL_NOT_SENT || CLIENT_GetLastError() != CLIENT_ERR_NOT_INITIALISED)
        failed |= fail("login after clean-up");
    fprintf(stderr, failed ? "failed\n" : "done\n");
    return failed;
}
